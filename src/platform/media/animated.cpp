/*
 * Advances components from one shared list in each frame's animation phase. A component joins the
 * list when first enabled and stays while disabled, merely skipped, until its handle turns empty.
 */
#include "platform/media/animated.h"

#include "platform/engine/engine.h"
#include "platform/engine/fields.h"

namespace Mirel::Platform {

struct Animated::Runner {
    Runner() { Engine::Current().EveryFrame(FramePhase::Animation, {this, &Runner::Step}); }

    void Step() {
        const Engine& engine = Engine::Current();
        // Advance may enable other components and so grow the list. Indexing survives a
        // reallocation, and the fixed count leaves newcomers for the next frame.
        for (size_t i = 0, count = listed.size(); i < count; ++i) {
            Animated* animated = listed[i].Get();
            if (!animated || !animated->IsActiveAndEnabled()) continue;
            const float seconds = animated->unscaledTime ? engine.UnscaledDeltaTime() : engine.DeltaTime();
            Guarded([&] { animated->Advance(seconds * animated->speed); });
        }
        std::erase_if(listed, [](const auto& animated) { return !animated; });
    }

    std::vector<Ref<Animated>> listed;
};

void Animated::DescribeFields(Fields& fields) {
    fields("speed", speed);
    fields("unscaledTime", unscaledTime);
}

void Animated::OnEnable() {
    if (!std::exchange(_listed, true)) Engine::Current().State<Runner>().listed.emplace_back(this);
}

}  // namespace Mirel::Platform
