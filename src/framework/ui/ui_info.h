#pragma once

#include <boost/describe/enum.hpp>

#include "platform/engine/component.h"
#include "sdk/core/prelude.h"

namespace Mirel::Framework {

/// Whether the shared mask lies behind a panel, and whether a click on it closes the panel.
enum class UIMaskType { None, Normal, AutoClose };
BOOST_DESCRIBE_ENUM(UIMaskType, None, Normal, AutoClose)

/// A classification for the game; the framework does not read it.
enum class PanelType { None, Popup, FullScreenTransparency, FullScreenOpaque };
BOOST_DESCRIBE_ENUM(PanelType, None, Popup, FullScreenTransparency, FullScreenOpaque)

/// A panel's settings, authored on the root of its view.
class UIInfo final : public Component {
public:
    int layerOrder = 100;  ///< A higher layer is drawn on top, and has the first claim on the mask.
    UIMaskType maskType = UIMaskType::None;
    bool hungUpOthers = false;  ///< Opening it hangs the open panels up, and closing it resumes them.
    bool canBeHungUpByOthers = true;
    bool canFocus = true;  ///< It takes part in the window-focus messages.
    PanelType type = PanelType::None;

protected:
    void DescribeFields(Fields& fields) override;
};

}  // namespace Mirel::Framework
