#pragma once

#include <vector>

#include "platform/media/renderer.h"
#include "sdk/core/prelude.h"

namespace Mirel::Framework {

/// Marks a renderer that keeps its own order.
class SortingLayerIgnore final : public Component {};

/// Sorts the renderers on and below its object by world height, so that what is lower is in front.
///
/// Runtimes can be linked into a group, such as a character and what it holds, which takes the order of its topmost
/// member. A link that would make a cycle, authored or not, is refused with a warning.
class SortingLayerRuntime final : public Component {
public:
    /// The difference in order between two layers, and between two heights one world unit apart.
    static constexpr float STEP_LAYER = 2000;
    static constexpr float STEP_UNIT = 20;

    /// The order for its layer and height, clamped to 16 bits. An order of positive infinity, from a height run off to
    /// minus infinity, is the lowest of all; a height that is not a number gives 0.
    int CalculateLayer() const;

    /// Applies its order, then that of each runtime above it.
    void UpdatePosition(bool force = false);
    void CalculatePosition(bool updateRenderer = false);
    /// Gives this order to its renderers and to the runtimes linked under it.
    void SetSortingOrder(int sortingOrder);
    /// Takes on the renderers that have appeared since it was created.
    void UpdateRenderer();

    /// A runtime that has a parent keeps it, and warns.
    void SetParent(const Ref<SortingLayerRuntime>& parent);
    /// Also clears `SortingOrder`.
    void RemoveFromParent();

    int SortingOrder = 0;     ///< Used in place of the calculated order, unless it is 0.
    bool autoUpdate = false;  ///< Sorts again late in every frame.

protected:
    void DescribeFields(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;

private:
    friend class SortingLayerGroup;

    bool AcceptParent(const Ref<SortingLayerRuntime>& parent);
    void JoinParent();

    int _initLayer = 1;
    float _floorOffset = 0;
    Ref<SortingLayerRuntime> _authoredParent;  // Becomes `_parent` only if it makes no cycle.
    Ref<SortingLayerRuntime> _parent;
    std::vector<Ref<SortingLayerRuntime>> _children;
    Ref<Renderer> _renderer;
    std::vector<Ref<Renderer>> _subRenderersList;
};

}  // namespace Mirel::Framework
