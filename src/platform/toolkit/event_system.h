#pragma once

#include <map>
#include <optional>

#include "platform/toolkit/pointer_handler.h"

namespace Mirel::Platform {

/// While the scene has an enabled one, pointer input reaches the graphics. When none is left, the pointers that are
/// down are let go without a click.
class EventSystem : public Component {
public:
    /// How many pixels a pointer moves before that is a drag.
    static constexpr float DragThreshold = 10;

    /// The one that was enabled first, or an empty handle.
    static Ref<EventSystem> Current();

    /// The pointers that are down, by id. Callers may change the data, but not add or remove entries.
    std::map<int, PointerEventData>& Pointers();

    /// The control that was pressed last; empty after a press on anything else.
    Ref<SceneObject> SelectedObject() const;

    /// A point of the screen where a press would now reach an object whose path ends like that, or something below
    /// it; none when there is no such object, when it is covered or clipped away, or when input is off.
    static std::optional<Vector2> FindPointOn(std::string_view pathEnd);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Mirel::Platform
