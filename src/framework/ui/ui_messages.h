#pragma once

namespace Mirel::Framework {

/// The panel manager's keys on `MessageDispatch`, with what each carries.
enum class MessageFrameType {
    UIPanelOpen = 2,      ///< std::string: the name of a panel that has joined the open list.
    UIPanelPreClose = 4,  ///< std::string: the name of a panel whose closing starts.
    UIPanelClose = 5,     ///< std::string: the same, once its close animation has started.
    DoChainFinish = 6,    ///< int: the to-do token of a panel that is destroyed.
};

enum class UIMessageType {
    OnWindowFocus = 1,  ///< std::shared_ptr<UIPanelBase>, bool: the panel gained or lost the focus.
};

}  // namespace Mirel::Framework
