#pragma once

#include "framework/sorting/sorting_layer_runtime.h"

namespace Mirel::Framework {

/// Has every object below its own sort itself by height.
class SortingLayerGroup final : public Component {
public:
    /// Gives each an enabled `SortingLayerRuntime` on `initLayer` that sorts in every frame.
    void AllChildOpen();
    /// Disables their runtimes.
    void AllChildClose();
    /// Destroys their runtimes at once.
    void AllChildRemove();

    int initLayer = 1;

protected:
    void DescribeFields(Fields& fields) override { fields("initLayer", initLayer); }

private:
    std::vector<Ref<SceneObject>> Descendants() const;
};

}  // namespace Mirel::Framework
