#pragma once

#include "framework/scroll/u_loop_scroll_base.h"

namespace Mirel::Framework {

/// The recycling list to put on a view. It runs to the right, or down when `LoopHorizontal` is off.
///
///     list->InitWithData(friends.size(), [] { return std::make_shared<FriendCell>(); });
class ULoopScrollView : public ULoopScrollBase {
public:
    /// For a list put together in code: sets the direction, and reads the template and the grid as on creation. They
    /// leave `LoopHorizontal` as it is.
    void InitH() { Wake(LoopScrollDirection::Horizontal); }
    void InitY() { Wake(LoopScrollDirection::Vertical); }

    /// The grid's cell size; without a grid, the size that the cell prefers, or else the one that it has.
    float GetSize(const RectTransform& item) const override;

protected:
    float GetDimension(Vector2 vector) const override { return -Along(ListAxis(), vector); }
    Vector2 GetVector(float value) const override { return VectorAlong(ListAxis(), -value); }

    void OnCreate() override { LoopHorizontal ? InitH() : InitY(); }
    bool UpdateItems(Rect viewBounds, Rect contentBounds) override { return CoverView(viewBounds, contentBounds); }

private:
    void Wake(LoopScrollDirection along);
};

}  // namespace Mirel::Framework
