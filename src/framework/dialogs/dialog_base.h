#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "framework/locale/locale_manager.h"
#include "framework/ui/ui_panel_base.h"
#include "platform/toolkit/button.h"

namespace Mirel::Framework {

/// What the system's dialogs share: their buttons act from the opening until the closing starts.
class DialogBase : public UIPanelBase {
protected:
    /// For `RegisterEvents`: has a click on the button at `path` run `handler`.
    void Wire(std::string_view path, Action handler);
    void UnRegisterEvents() final;

private:
    std::vector<std::pair<Ref<Button>, Action>> _wired;
};

}  // namespace Mirel::Framework
