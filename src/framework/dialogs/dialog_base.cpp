/*
 * Keeps each handler beside its button, since removing it takes both.
 */
#include "framework/dialogs/dialog_base.h"

namespace Mirel::Framework {

void DialogBase::Wire(std::string_view path, Action handler) {
    const auto button = Widget<Button>(path);
    button->onClick.Add(handler);
    _wired.emplace_back(button, std::move(handler));
}

void DialogBase::UnRegisterEvents() {
    // The list is emptied first, so a second call finds nothing.
    for (const auto& [button, handler] : std::exchange(_wired, {})) {
        if (button) button->onClick.Remove(handler);
    }
}

}  // namespace Mirel::Framework
