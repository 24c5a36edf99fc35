// What the game asks for when its data is new or has changed.

#include <algorithm>

#include "framework/scroll/u_loop_scroll_base.h"
#include "platform/base/numbers.h"
#include "platform/toolkit/layout.h"

namespace Mirel::Framework {

void ULoopScrollBase::InitWithData(int count, CellFactory createCall, const Ref<SceneObject>& cellObj) {
    if (Postpone([=, this] { InitWithData(count, createCall, cellObj); })) return;
    if (cellObj) {
        cellItem = cellObj;
        AdoptTemplate();
    }
    CaculateCount();
    totalCount = count;
    _pool.SetFactory(std::move(createCall));
    RefillCells();
}

void ULoopScrollBase::RefreshData(int count, bool isReset) {
    if (Postpone([=, this] { RefreshData(count, isReset); })) return;
    StopAllRoutines();
    lastCount = std::exchange(totalCount, count);
    isReset ? RefillCells() : RefreshCells();
}

void ULoopScrollBase::RefreshCells() {
    if (Postpone([this] { RefreshCells(); }) || !IsActiveAndEnabled() || !Content()) return;
    if (lastCount < totalCount && CoveredLength() < ViewLength()) {
        // The line at the pinned edge stays there, and the content where it is. A reversed list counts the offset from
        // its end. One that showed nothing has nothing to keep in place, and starts at its beginning as a new one.
        if (_window.Size() == 0) return RefillCells();
        return RefillCells(reverseDirection ? totalCount - _window.End() : _window.Start(), false, true);
    }
    KeepPlaceWithout(Side::End, _window.Rebind());
    _pool.ClearTempPool();
    if (Content()) Layout::Rebuild(*Content());
    if (IsAlive()) UpdateBounds(true);
    if (IsAlive()) UpdateScrollbars({0, 0});
}

void ULoopScrollBase::RefillCells(int offset, bool fillViewRect, bool isRush) {
    if (Postpone([=, this] { RefillCells(offset, fillViewRect, isRush); }) || !Content()) return;
    StopMovement();
    // The list begins at the pinned edge, with its last item when it is reversed. The window opens at that edge of the
    // item's line, so that the line is the first to be added.
    _window.MoveTo(reverseDirection ? int64_t{totalCount} - 1 - offset : offset, Leading());
    const float length = ViewLength();
    float filled = Fill(Opposite(Leading()), length);
    filled += Fill(Leading(), length - filled);
    if (!Content()) return;

    if (fillViewRect && filled > 0 && filled < length) {
        const int lacking = ToInteger<int>((length - filled) / filled * static_cast<float>(CurrentLines()));
        const int earlier = offset > lacking ? offset - lacking : 0;
        if (earlier != offset) return RefillCells(earlier);
    }
    if (!isRush) PlaceContent(0);
    FinishRefill();
}

void ULoopScrollBase::RefillCellsFromEnd(int offset, bool alignStart) {
    if (Postpone([=, this] { RefillCellsFromEnd(offset, alignStart); }) || !Content()) return;
    StopMovement();
    const int64_t item = reverseDirection ? offset : int64_t{totalCount} - offset;
    _window.MoveTo(item);
    const float length = ViewLength();
    float filled = _window.Start() < item ? NewItemAt(Side::End) : 0;  // The line that the end lies in.
    filled += Fill(Leading(), length - filled);
    filled += Fill(Opposite(Leading()), length - filled);
    if (!Content()) return;

    const Span margins = Margins();
    const float overflow = filled - ContentSpacing() + margins.start + margins.end - length;
    PlaceContent(alignStart || overflow < 0 ? 0 : Outward(Leading()) * overflow);
    FinishRefill();
}

void ULoopScrollBase::ClearCells() {
    if (Postpone([this] { ClearCells(); })) return;
    _coveredSize = ViewRect()->Size();  // The gap is wanted.
    _window.MoveTo(0);
    _pool.ClearTempPool();
}

// Adds lines until they are that long together or one answers no size, and answers how long they are.
float ULoopScrollBase::Fill(Side side, float length) {
    float filled = 0;
    for (float size = 0; filled < length && (size = NewItemAt(side)) > 0;) filled += size;
    return filled;
}

// An estimate: a grid's cells are taken to be alike.
float ULoopScrollBase::CoveredLength() const {
    const auto sizeOf = [this](const ULoopCellBase& cell) { return cell.RectTrans() ? GetSize(*cell.RectTrans()) : 0; };
    if (Grid() && _window.Size() > 0) return static_cast<float>(CurrentLines()) * sizeOf(*_window.Cells().front());
    float length = 0;
    for (const auto& cell : _window.Cells()) length += sizeOf(*cell);
    return length;
}

void ULoopScrollBase::PlaceContent(float position) {
    const Axis axis = DirectionAxis();
    Vector2 place = Content()->AnchoredPosition();
    place[axis] = VectorAlong(axis, position)[axis];
    Content()->SetAnchoredPosition(place);
}

void ULoopScrollBase::FinishRefill() {
    RestartDragFromContent();
    _coveredSize.reset();
    _pool.ClearTempPool();
    if (Content()) Layout::Rebuild(*Content());
    if (IsAlive()) UpdateBounds();
    if (IsAlive()) UpdateScrollbars({0, 0});
}

}  // namespace Mirel::Framework
