/*
 * Turns an animator file into layers whose states and parameters are already resolved from names
 * to indices. `Decode` reads the parameters before the layers, because `ReadLayer` looks up in
 * them what a transition waits for. Clips come from the asset source or from the JSON itself.
 */
#include "platform/media/animator_graph.h"

#include <algorithm>

#include <zlib.h>

#include "platform/base/json.h"

namespace Mirel::Platform {

namespace {

// The first match wins. An unknown name is reported at the JSON node that holds it.
template <class Named>
size_t IndexOf(const JsonNode& name, const std::vector<Named>& all) {
    const auto found = std::ranges::find(all, name.As<std::string>(), &Named::name);
    if (found == all.end()) name.Fail("nothing has that name");
    return static_cast<size_t>(found - all.begin());
}

std::shared_ptr<AnimationClip> ReadClip(const std::string& state, const JsonNode& node, AssetSource& assets) {
    if (node.IsNull()) return nullptr;
    if (node.IsText()) {
        auto clip = assets.Load<AnimationClip>(node.As<std::string>());
        if (!clip) node.Fail("there is no such clip");
        return clip;
    }
    auto clip = std::make_shared<AnimationClip>(node);
    clip->SetName(state);
    return clip;
}

}  // namespace

int32_t HashName(std::string_view name) {
    // The cast keeps the 32 bits, so a checksum from 2^31 up turns negative: "123456789" gives
    // 0xCBF43926, which is -873187034 here.
    return static_cast<int32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(name.data()), name.size()));
}

std::shared_ptr<AnimatorGraph> AnimatorGraph::Decode(AssetFile file) {
    const JsonNode document = JsonNode::Parse(file.bytes, file.path);
    auto graph = std::make_shared<AnimatorGraph>();
    if (const auto parameters = document.Find("parameters")) {
        for (const auto& [name, type] : parameters->Members()) {
            graph->_parameters.push_back({name, type.As<ParameterType>()});
        }
    }
    for (const JsonNode& layer : document.At("layers").Items()) graph->ReadLayer(layer, file.source);
    return graph;
}

void AnimatorGraph::ReadLayer(const JsonNode& node, AssetSource& assets) {
    Layer& layer = _layers.emplace_back();
    node.Read("weight", layer.weight);
    for (const auto& [name, state] : node.At("states").Members()) {
        const auto clip = ReadClip(name, state, assets);
        layer.states.push_back({name, clip});
        // States without a clip are left out, so positions in this list are not state indices.
        if (clip) _clips.push_back(clip);
    }
    // All states must have been read by now, since the default and the transitions may name any of
    // them.
    if (const auto name = node.Find("default")) layer.defaultState = IndexOf(*name, layer.states);

    const auto transitions = node.Find("transitions");
    if (!transitions) return;
    for (const JsonNode& item : transitions->Items()) {
        Transition& transition = layer.transitions.emplace_back();
        transition.to = IndexOf(item.At("to"), layer.states);
        if (const auto from = item.Find("from")) transition.from = IndexOf(*from, layer.states);
        if (const auto when = item.Find("when")) transition.parameter = IndexOf(*when, _parameters);
        if (const auto below = item.Find("below")) transition.below = below->As<float>();
        if (const auto above = item.Find("above")) transition.above = above->As<float>();
        // Makes a bare "when" work for flags: true and a set trigger are stored as 1, which is
        // above 0. A transition with only "below" gets no lower bound.
        if (!transition.above && !transition.below) transition.above = 0.0f;
    }
}

}  // namespace Mirel::Platform
