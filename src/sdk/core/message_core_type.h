#pragma once

namespace MirelSDK {

/// The SDK's keys on `MessageDispatch`, with what each carries.
enum class MessageCoreType {
    VersionCheckAppVersion = 1,
    VersionCheckResVersion = 2,
    VersionCheckMsgInfo = 3,       ///< std::string: the loading panel's info line.
    VersionCheckProgress = 4,      ///< float: from 0 to 1.
    VersionCheckDownloadInfo = 5,  ///< std::string: the loading panel's download line.
    Application_Focus = 100,       ///< bool: has the focus.
    Application_Pause = 101,       ///< bool: is paused.
    Application_Quit = 102,        ///< bool: always true.
    ReleaseResoure = 103,          ///< Nothing: a restart begins.
    SceneLoadProgress = 104,
    InputEnable = 105,  ///< bool: UI input is now on.
};

}  // namespace MirelSDK
