/*
 * Add resolves each curve to a channel, one for each driven field, and mixes its sample into that
 * channel's pending value. Apply takes the pending values out, writes them and then notifies the
 * components that changed. Clips are laid over each other in the order of the calls, so one added
 * last with weight 1 hides the others wherever they share a field.
 */
#include "platform/media/pose.h"

#include <algorithm>

#include "platform/base/scope_exit.h"

namespace Mirel::Platform {

namespace {

// Takes the first component with a matching type name, so a second one of the same type on that
// object is never reached.
Ref<Component> FindComponent(Transform& root, const AnimationCurve& curve) {
    const Ref<Transform> place = root.Find(curve.path);
    if (!place || curve.component == "Transform") return place;
    for (const auto& component : place->Owner()->Components()) {
        const Component& candidate = *component;
        if (SimpleTypeName(typeid(candidate)) == curve.component) return component;
    }
    return {};
}

}  // namespace

void Pose::Add(Transform& root, const std::shared_ptr<AnimationClip>& clip, float moment, float weight) {
    if (weight <= 0) return;
    const auto& curves = clip->Curves();
    // The list's length tells how many curves were looked up. A curve that found nothing keeps an
    // empty entry, so it is not searched for again.
    auto& channels = _channelsOfCurves[clip];
    while (channels.size() < curves.size()) channels.push_back(ChannelFor(root, curves[channels.size()]));

    for (size_t i = 0; i < curves.size(); ++i) {
        if (!channels[i]) continue;
        auto& value = _channels[*channels[i]].value;
        const Vector4 sample = curves[i].ValueAt(moment);
        // A pending 2 and a sample of 4 at weight 0.25 give 2.5.
        value = value && weight < 1 ? glm::mix(*value, sample, weight) : sample;
    }
}

void Pose::Apply() {
    if (_applying) return;  // A component that is being told has started another clip, which shows in the next frame.
    _applying = true;
    const ScopeExit done([this] { _applying = false; });

    _changed.clear();
    for (Channel& channel : _channels) {
        // Emptying the channel keeps a field that no clip drives in the next round from being
        // written again.
        const auto value = std::exchange(channel.value, std::nullopt);
        if (!value || !channel.component || !channel.field.Animate(*value)) continue;
        if (std::ranges::count(_changed, channel.component) == 0) _changed.push_back(channel.component);
    }
    // Comes after all the writes, so no component is told of a half-written pose.
    for (const auto& component : _changed) {
        if (component) component->NotifyFieldsChanged();
    }
}

std::optional<size_t> Pose::ChannelFor(Transform& root, const AnimationCurve& curve) {
    const Ref<Component> component = FindComponent(root, curve);
    if (!component) return std::nullopt;
    // Clips that drive the same field must share its channel, or they could not mix.
    for (size_t i = 0; i < _channels.size(); ++i) {
        if (_channels[i].component == component && _channels[i].field.Name() == curve.field) return i;
    }
    const Fields fields(*component);
    const Field* field = fields.Find(curve.field);
    if (!field) return std::nullopt;
    _channels.push_back({component, *field});
    // An index stays good when the vector grows, where a pointer would not.
    return _channels.size() - 1;
}

}  // namespace Mirel::Platform
