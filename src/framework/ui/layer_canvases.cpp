/*
 * Keeps one canvas for each layer order, made at the first request and reused after that. Each
 * public call first drops the entries whose canvas was destroyed, so that the rest of it can use
 * the map without checks.
 */
#include "framework/ui/layer_canvases.h"

#include "platform/content/built_in_resources.h"
#include "platform/content/object_template.h"

namespace Mirel::Framework {

Ref<Transform> LayerCanvases::LayerTransform(int layerOrder, const Ref<Transform>& root, const Ref<Camera>& camera) {
    ForgetDestroyed();
    if (const auto found = _layerDic.find(layerOrder); found != _layerDic.end()) return found->second->GetTransform();

    const auto object = BuiltInResources::Current().Require<ObjectTemplate>(_canvasTemplate)->Instantiate(root);
    const auto canvas = object->GetComponent<UICanvas>();
    canvas->Init(camera, layerOrder);
    _layerDic[layerOrder] = canvas;
    int index = 0;
    // The map runs in ascending order: when 150 joins 100 and 200, it takes index 1 and 200 moves
    // to 2.
    for (const auto& [order, layer] : _layerDic) layer->GetTransform()->SetSiblingIndex(index++);
    return object->GetTransform();
}

void LayerCanvases::SetCamera(const Ref<Camera>& camera) {
    ForgetDestroyed();
    // The key goes back in as the sorting order, so only the camera changes hands while the scale
    // is worked out again.
    for (const auto& [order, layer] : _layerDic) layer->Init(camera, order);
}

void LayerCanvases::UpdateState(ScreenOrientation orientation) {
    ForgetDestroyed();
    for (const auto& [order, layer] : _layerDic) layer->UpdateState(orientation);
}

void LayerCanvases::ForgetDestroyed() {
    std::erase_if(_layerDic, [](const auto& entry) { return !entry.second; });
}

}  // namespace Mirel::Framework
