#pragma once

#include <cstdint>
#include <optional>

#include "platform/media/animation_clip.h"

namespace Mirel::Platform {

/// The number that stands for the name of a state or a clip; the same in every run.
int32_t HashName(std::string_view name);

/// What an `Animator` plays: layers of named states, each showing a clip, and the parameters that lead between them.
///
///     {"parameters": {"speed": "Float", "Pressed": "Trigger"},
///      "layers": [{
///        "default": "idle", "weight": 1,
///        "states": {"idle": "Clips/idle", "open": {"curves": [...]}, "rest": null},
///        "transitions": [{"from": "open", "to": "idle"}, {"to": "run", "when": "speed", "above": 0.5}]}]}
///
/// A state is the path of a clip, a clip of its own that takes its name, or nothing. A layer without a default starts
/// in no state. A transition leaves `from`, or any state, while its parameter is "above" or "below" a number (by
/// default: while it is above 0, or set); one without a parameter waits for the end of the clip.
class AnimatorGraph final : public Asset {
public:
    static constexpr std::string_view Extensions[] = {".animator"};
    static std::shared_ptr<AnimatorGraph> Decode(AssetFile file);

    enum class ParameterType { Bool, Int, Float, Trigger };
    BOOST_DESCRIBE_NESTED_ENUM(ParameterType, Bool, Int, Float, Trigger)

    struct Parameter {
        std::string name;
        ParameterType type;
    };

    struct State {
        std::string name;
        std::shared_ptr<AnimationClip> clip;
    };

    /// States go by their index in the layer, and parameters by theirs in the graph.
    struct Transition {
        std::optional<size_t> from;
        size_t to = 0;
        std::optional<size_t> parameter;
        std::optional<float> above, below;
    };

    struct Layer {
        std::vector<State> states;
        std::vector<Transition> transitions;
        std::optional<size_t> defaultState;
        float weight = 1;
    };

    const std::vector<Parameter>& Parameters() const { return _parameters; }
    const std::vector<Layer>& Layers() const { return _layers; }
    /// The clips of all states, layer by layer.
    const std::vector<std::shared_ptr<AnimationClip>>& Clips() const { return _clips; }

private:
    void ReadLayer(const JsonNode& node, AssetSource& assets);

    std::vector<Parameter> _parameters;
    std::vector<Layer> _layers;
    std::vector<std::shared_ptr<AnimationClip>> _clips;
};

}  // namespace Mirel::Platform
