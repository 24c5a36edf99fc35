#pragma once

#include "platform/media/animated.h"
#include "platform/media/animator_graph.h"
#include "platform/media/pose.h"

namespace Mirel::Platform {

/// Plays an `AnimatorGraph` (the field "controller") on its object and those below it. Later layers lie over earlier
/// ones. A clip that has ended leaves its last values, and the fields are free to be set again.
///
/// Being disabled sends it back to its default states. A state, parameter or layer that it lacks is ignored.
class Animator final : public Animated {
public:
    const std::shared_ptr<AnimatorGraph>& Controller() const { return _controller; }
    void SetController(std::shared_ptr<AnimatorGraph> controller);

    /// Starts that state from its beginning, in the first layer that has it, and shows its first moment at once.
    void Play(std::string_view stateName) { Play(HashName(stateName)); }
    void Play(int32_t stateNameHash);

    int LayerCount() const { return static_cast<int>(_layers.size()); }
    void SetLayerWeight(int layerIndex, float weight);
    /// The clip of the layer's current state, or null.
    std::shared_ptr<AnimationClip> CurrentClip(int layerIndex) const;

    /// Each sets only a parameter of its own type. A trigger stays set until a transition uses it up.
    void SetBool(std::string_view name, bool value) { Set(name, ParameterType::Bool, value); }
    void SetInteger(std::string_view name, int value) { Set(name, ParameterType::Int, value); }
    void SetFloat(std::string_view name, float value) { Set(name, ParameterType::Float, value); }
    void SetTrigger(std::string_view name) { Set(name, ParameterType::Trigger, 1); }
    void ResetTrigger(std::string_view name) { Set(name, ParameterType::Trigger, 0); }

protected:
    void DescribeFields(Fields& fields) override;
    void OnCreate() override { Rewind(); }
    void OnDisable() override { Rewind(); }
    void Advance(float seconds) override;

private:
    using ParameterType = AnimatorGraph::ParameterType;

    struct Layer {
        std::optional<size_t> state;
        float weight = 1;
        float moment = 0;
        bool reachedEnd = false;
    };

    void Rewind();
    void Enter(size_t layer, size_t state);
    void FollowTransition(size_t layer);
    bool IsOpen(const AnimatorGraph::Transition& transition, const Layer& layer) const;
    void Set(std::string_view name, ParameterType type, double value);
    void Show();

    std::shared_ptr<AnimatorGraph> _controller;
    std::vector<Layer> _layers;
    std::vector<double> _parameters;
    Pose _pose;
    bool _changed = false;
};

}  // namespace Mirel::Platform
