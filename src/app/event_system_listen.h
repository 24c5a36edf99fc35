#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "app/object_pool.h"
#include "platform/engine/scene_object.h"

namespace Mirel::App {

/// The click filter: when a click on an interactable control completes, the clicks pending on other pointers are
/// cancelled, so that two fingers cannot work two buttons. A control tagged "Ignore" cancels nothing.
class EventSystemListen final : public Component {
protected:
    void OnCreate() override;

private:
    struct EventData {
        Ref<SceneObject> pointerEnter;
        Ref<SceneObject> pointerPress;
    };

    void Filter();
    Ref<SceneObject> GetClickGo(int id) const;

    ObjectPool<EventData> _eventDataPool{10, [] { return std::make_unique<EventData>(); }};
    // By pointer id, those that could click in the last frame. The event system has forgotten a pointer by the time
    // that the filter hears of its release.
    std::vector<std::pair<int, std::unique_ptr<EventData>>> _clickPointerDatas;
};

}  // namespace Mirel::App
