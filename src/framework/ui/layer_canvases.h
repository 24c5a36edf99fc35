#pragma once

#include <map>
#include <string_view>

#include "framework/ui/ui_canvas.h"

namespace Mirel::Framework {

/// One canvas for each layer order in use, as the first children of a root and in ascending order.
class LayerCanvases {
public:
    /// `canvasTemplate` is a literal that names a built-in template with a `UICanvas`.
    explicit LayerCanvases(std::string_view canvasTemplate) : _canvasTemplate(canvasTemplate) {}

    /// The canvas of a layer. When there is none yet it is made under `root`, to be seen by `camera`.
    Ref<Transform> LayerTransform(int layerOrder, const Ref<Transform>& root, const Ref<Camera>& camera);

    /// These reach every canvas made so far.
    void SetCamera(const Ref<Camera>& camera);
    void UpdateState(ScreenOrientation orientation);

private:
    void ForgetDestroyed();

    std::string_view _canvasTemplate;
    std::map<int, Ref<UICanvas>> _layerDic;
};

}  // namespace Mirel::Framework
