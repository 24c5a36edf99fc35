/*
 * Runs a state machine for each layer of the graph and mixes the clips of the current states into
 * one pose. `Rewind` sizes the layers and parameters after the controller, so the loops over them
 * are empty without one. Setting a parameter only records its value; `Advance` then follows at
 * most one transition per layer, moves the clips on, and calls `Show` if anything changed.
 */
#include "platform/media/animator.h"

namespace Mirel::Platform {

void Animator::SetController(std::shared_ptr<AnimatorGraph> controller) {
    _controller = std::move(controller);
    // The current states and parameters are indices into the old graph, so they must not outlive
    // it.
    Rewind();
}

void Animator::Play(int32_t stateNameHash) {
    for (size_t layer = 0; layer < _layers.size(); ++layer) {
        const auto& states = _controller->Layers()[layer].states;
        for (size_t state = 0; state < states.size(); ++state) {
            if (HashName(states[state].name) != stateNameHash) continue;
            Enter(layer, state);
            if (IsActiveAndEnabled()) Show();
            return;
        }
    }
}

void Animator::SetLayerWeight(int layerIndex, float weight) {
    if (layerIndex < 0 || layerIndex >= LayerCount()) return;
    _layers[layerIndex].weight = weight;
    _changed = true;
}

std::shared_ptr<AnimationClip> Animator::CurrentClip(int layerIndex) const {
    if (layerIndex < 0 || layerIndex >= LayerCount() || !_layers[layerIndex].state) return nullptr;
    return _controller->Layers()[layerIndex].states[*_layers[layerIndex].state].clip;
}

void Animator::DescribeFields(Fields& fields) {
    Animated::DescribeFields(fields);
    fields("controller", _controller);
}

void Animator::Advance(float seconds) {
    for (int index = 0; index < LayerCount(); ++index) {
        // Tests the `reachedEnd` of the previous call, so an ended clip is shown once before it is
        // left: at 0.9 s of a 1 s clip, a step of 0.2 sets the flag, and the next call takes the
        // transition.
        FollowTransition(index);
        Layer& layer = _layers[index];
        const auto clip = CurrentClip(index);
        const float time = layer.moment + seconds;
        // A state without a clip counts as ended at once.
        layer.reachedEnd = !clip || time >= clip->Length();
        const float moment = clip ? clip->MomentAt(time) : 0;
        if (std::exchange(layer.moment, moment) != moment) _changed = true;
    }
    // One change shows all layers again, as they share the pose. With none, the animated fields
    // are left alone.
    if (std::exchange(_changed, false)) Show();
}

void Animator::Rewind() {
    _layers.clear();
    _parameters.assign(_controller ? _controller->Parameters().size() : 0, 0);
    if (!_controller) return;
    for (const auto& layer : _controller->Layers()) _layers.push_back({layer.defaultState, layer.weight});
    _changed = true;
}

void Animator::Enter(size_t layer, size_t state) {
    // Only the weight is carried over; the moment and `reachedEnd` fall back to their defaults,
    // even if the state is the same.
    _layers[layer] = {state, _layers[layer].weight};
    _changed = true;
}

void Animator::FollowTransition(size_t layer) {
    for (const auto& transition : _controller->Layers()[layer].transitions) {
        if (!IsOpen(transition, _layers[layer])) continue;
        const auto& parameter = transition.parameter;
        if (parameter && _controller->Parameters()[*parameter].type == ParameterType::Trigger) {
            // Layers further on no longer see the trigger in this frame.
            _parameters[*parameter] = 0;
        } else if (!transition.from && _layers[layer].state == transition.to) {
            continue;  // A condition that goes on holding must not restart its state in every frame.
        }
        return Enter(layer, transition.to);
    }
}

bool Animator::IsOpen(const AnimatorGraph::Transition& transition, const Layer& layer) const {
    // A layer in no state fails here for every transition that names a `from`.
    if (transition.from && transition.from != layer.state) return false;
    if (!transition.parameter) return layer.reachedEnd;
    const double value = _parameters[*transition.parameter];
    // Both bounds are exclusive: with above 0.2 and below 0.5, a value of 0.3 passes and 0.5 does
    // not.
    return (!transition.above || value > *transition.above) && (!transition.below || value < *transition.below);
}

void Animator::Set(std::string_view name, ParameterType type, double value) {
    for (size_t i = 0; i < _parameters.size(); ++i) {
        const auto& parameter = _controller->Parameters()[i];
        if (parameter.name == name && parameter.type == type) _parameters[i] = value;
    }
}

void Animator::Show() {
    for (int index = 0; index < LayerCount(); ++index) {
        const Layer& layer = _layers[index];
        if (const auto clip = CurrentClip(index)) _pose.Add(*GetTransform(), clip, layer.moment, layer.weight);
    }
    _pose.Apply();
}

}  // namespace Mirel::Platform
