#pragma once

#include <string>

namespace Mirel::Framework {

/// The two sides of a save conflict.
enum class SelectProfileType { ServerProfile = 1, DeviceProfile = 2 };

/// The parameter of `UISelectProfilePanel`: the server save in brief, and the side to select at first.
struct ServerProfileData {
    int level = 0;
    int coins = 0;
    int diamod = 0;
    SelectProfileType currentProfileType = SelectProfileType::ServerProfile;
};

/// One save as it is shown.
struct SelectProfileData {
    std::string titleKey;
    int level = 0;
    int coins = 0;
    int diamod = 0;
};

/// The parameter of `UISelectProfiletConfirmPanel`: the chosen side, and what is needed to go back and choose again.
struct SelectProfiletConfirm {
    SelectProfileData profileData;
    SelectProfileType profileType = SelectProfileType::ServerProfile;
    ServerProfileData SelectProfileUIParameter;
};

}  // namespace Mirel::Framework
