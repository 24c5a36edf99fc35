/*
 * Finds the hash of a panel's animator state by using the enum value as an index into a table of
 * names, so both must keep the same order.
 */
#include "framework/ui/ui_animation_name.h"

#include "platform/media/animator_graph.h"

namespace Mirel::Framework {

int UIAnimationName::AnimationHash(UIAnimationType type) {
    static constexpr std::string_view Names[] = {"open", "close", "hangup", "resume"};
    const auto index = static_cast<size_t>(type);
    return index < std::size(Names) ? Platform::HashName(Names[index]) : 0;
}

}  // namespace Mirel::Framework
