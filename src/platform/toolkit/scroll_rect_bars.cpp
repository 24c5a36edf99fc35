#include <algorithm>

#include "platform/base/numbers.h"
#include "platform/toolkit/layout.h"
#include "platform/toolkit/scroll_rect.h"

namespace Mirel::Platform {

void ScrollRect::SetScrollbar(Axis axis, Ref<Scrollbar> scrollbar) {
    ListenToBar(axis, false);
    SetLayoutField(_bars[axis].scrollbar, std::move(scrollbar));
    ListenToBar(axis, IsActiveAndEnabled());
}

void ScrollRect::ArrangeChildren(Axis axis) {
    if (!_content || (!MakesRoomFor(AxisX) && !MakesRoomFor(AxisY))) return;
    axis == AxisX ? FitViewport() : StretchBars();
}

void ScrollRect::OnLayoutComplete() {
    UpdateBounds();
    UpdateScrollbars({0, 0});
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    for (const Axis axis : BothAxes) {
        const Ref<Scrollbar>& scrollbar = _bars[axis].scrollbar;
        if (scrollbar)
            scrollbar->SetSize(DivideOr(_viewBounds.Size()[axis] - std::abs(offset[axis]), TotalLength(axis), 1));
        if (scrollbar) scrollbar->SetValueWithoutNotify(NormalizedOn(axis));
    }
}

void ScrollRect::ListenToBar(Axis axis, bool listen) {
    const Ref<Scrollbar>& scrollbar = _bars[axis].scrollbar;
    if (!scrollbar) return;
    const Callback<float> listener{this,
                                   axis == AxisX ? &ScrollRect::OnBarMoved<AxisX> : &ScrollRect::OnBarMoved<AxisY>};
    listen ? scrollbar->onValueChanged.Add(listener) : scrollbar->onValueChanged.Remove(listener);
}

bool ScrollRect::NeedsScrolling(Axis axis) const {
    return std::max(_contentBounds.Size()[axis], TotalLength(axis)) > _viewBounds.Size()[axis] + 0.01f;
}

bool ScrollRect::MakesRoomFor(Axis bar) const {
    const auto isChild = [this](const Component& part) { return part.GetTransform()->Parent() == GetTransform(); };
    const Ref<Scrollbar>& other = _bars[Across(bar)].scrollbar;
    return _bars[bar].visibility == ScrollbarVisibility::AutoHideAndExpandViewport && _bars[bar].scrollbar &&
           isChild(*_bars[bar].scrollbar) && _viewport && isChild(*_viewport) && (!other || isChild(*other));
}

float ScrollRect::RoomTakenBy(Axis bar) const {
    if (!MakesRoomFor(bar) || !NeedsScrolling(bar)) return 0;
    return _bars[bar].scrollbar->GetRectTransform()->Size()[Across(bar)] + _bars[bar].spacing;
}

void ScrollRect::ShowNeededBars() {
    for (const Axis axis : BothAxes) {
        if (!_bars[axis].scrollbar) continue;
        SceneObject& bar = *_bars[axis].scrollbar->Owner();
        const bool shown = _bars[axis].visibility == ScrollbarVisibility::Permanent || NeedsScrolling(axis);
        if (bar.ActiveSelf() == shown) continue;
        bar.SetActive(shown);
        SetLayoutDirty();
    }
}

// The vertical bar is on the right and the horizontal one below. Either may be needed only once the other is there.
void ScrollRect::FitViewport() {
    _viewport->SetAnchors({0, 0}, {1, 1});
    Vector2 taken(0);
    for (int attempt = 0; attempt < 3; ++attempt) {
        _viewport->SetOffsets({0, taken.y}, {-taken.x, 0});
        Layout::Rebuild(*_content);
        UpdateBounds();
        const Vector2 needed = glm::max(taken, Vector2(RoomTakenBy(AxisY), RoomTakenBy(AxisX)));
        if (std::exchange(taken, needed) == needed) break;
    }
}

void ScrollRect::StretchBars() {
    for (const Axis axis : BothAxes) {
        if (!MakesRoomFor(axis)) continue;
        RectTransform& bar = *_bars[axis].scrollbar->GetRectTransform();
        Vector2 anchorMin = bar.AnchorMin(), anchorMax = bar.AnchorMax();
        Vector2 offsetMin = bar.OffsetMin(), offsetMax = bar.OffsetMax();
        anchorMin[axis] = 0;
        anchorMax[axis] = 1;
        offsetMin[axis] = axis == AxisY ? RoomTakenBy(AxisX) : 0;
        offsetMax[axis] = axis == AxisX ? -RoomTakenBy(AxisY) : 0;
        bar.SetAnchors(anchorMin, anchorMax);
        bar.SetOffsets(offsetMin, offsetMax);
    }
}

}  // namespace Mirel::Platform
