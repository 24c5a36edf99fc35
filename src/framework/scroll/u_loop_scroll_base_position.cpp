// Where the view is in the whole list, and how it gets somewhere else.

#include <algorithm>
#include <climits>

#include "framework/scroll/u_loop_scroll_base.h"
#include "platform/base/format.h"
#include "platform/engine/engine.h"
#include "platform/toolkit/layout.h"

namespace Mirel::Framework {

namespace {

constexpr float Negligible = 0.01f;
constexpr int MostJumpsToAnEnd = 4;

}  // namespace

void ULoopScrollBase::SrollToCell(int index, float speed) {
    if (Postpone([=, this] { SrollToCell(index, speed); })) return;
    if (!HasItem(index)) return LogError(Format("invalid index {0}", index));
    StopAllRoutines();
    if (speed > 0) {
        StartRoutine(ScrollTo(index, speed));
    } else {
        // A refill counts from the beginning of the list, which in a reversed one is its last item.
        const int64_t offset = reverseDirection ? int64_t{totalCount} - 1 - index : index;
        RefillCells(static_cast<int>(std::clamp<int64_t>(offset, INT_MIN, INT_MAX)));
    }
}

// A jump goes by an estimate. That will do anywhere but at the ends, which are approached until they line up.
void ULoopScrollBase::SetNormalizedPosition(Axis axis, float value) {
    if (Postpone([=, this] { SetNormalizedPosition(axis, value); })) return;
    if (_window.IsStale()) RefreshCells();
    const bool exact = (value == 0 || value == 1) && (axis == AxisX || outElementSize <= 0);
    for (int jumps = exact ? MostJumpsToAnEnd : 1; jumps > 0; --jumps) ScrollRect::SetNormalizedPosition(axis, value);
}

Vector2 ULoopScrollBase::CalculateOffset(Vector2 delta) const {
    const float move = GetDimension(delta);
    const bool moreAhead = move != 0 && !_window.Touches(move > 0 ? Side::End : Side::Start);
    if (GetMovementType() == MovementType::Clamped && (!IsBounded() || moreAhead)) return {0, 0};
    return ScrollRect::CalculateOffset(delta);
}

float ULoopScrollBase::TotalLength(Axis axis) const {
    return HasPosition() ? static_cast<float>(ExtentOn(axis).hidden) + ViewBounds().Size()[axis] : 0;
}

float ULoopScrollBase::NormalizedOn(Axis axis) const {
    if (!HasPosition()) return 0.5f;
    const auto [passed, hidden] = ExtentOn(axis);
    if (hidden <= Negligible) return passed > Negligible ? 1 : 0;
    return static_cast<float>(passed / hidden);
}

float ULoopScrollBase::DistanceToNormalized(Axis axis, float value) const {
    if (!HasPosition()) return 0;
    const auto [passed, hidden] = ExtentOn(axis, axis == AxisY ? outElementSize : 0);
    return VectorAlong(axis, static_cast<float>(passed - hidden * value))[axis];
}

ULoopScrollBase::Extent ULoopScrollBase::ExtentOn(Axis axis, float lineSize) const {
    const Span view = Span::Of(ViewBounds(), axis), content = Span::Of(ContentBounds(), axis);
    Extent extent{view.start - content.start, content.Length() - view.Length()};
    if (axis != ListAxis()) return extent;
    const double pitch = lineSize > 0 ? lineSize + ContentSpacing() : Pitch();
    extent.passed += pitch * StartLine();
    extent.hidden += pitch * TotalLines() - Pitch() * CurrentLines();
    return extent;
}

Routine ULoopScrollBase::ScrollTo(int index, float speed) {
    while (IsDragging() || !Owner()->ActiveInHierarchy() || StepTowards(index, speed * Engine::Current().DeltaTime()))
        co_await NextFrame();
    StopMovement();
    RememberState();
}

// Moves by `step` at most, and answers whether there is further to go.
bool ULoopScrollBase::StepTowards(int index, float step) {
    if (_window.IsStale()) RefreshCells();
    Layout::UpdateNow();
    if (!IsAlive() || !Content() || !HasItem(index)) return false;
    const Span view = Span::Of(ViewRect()->GetRect(), DirectionAxis());
    const auto spanOf = [this](int item) { return Span::Of(GetBounds4Item(item), DirectionAxis()); };

    const bool inWindow = _window.Find(index) != nullptr;
    float distance = spanOf(index)[Leading()] - view[Leading()];
    if (!inWindow) {
        // No further than brings the item into view, or a high speed would swing across it for ever.
        const Side side = index < _window.Start() ? Side::Start : Side::End;
        const double items =
            std::abs(static_cast<double>(index) - (side == Side::End ? _window.End() : _window.Start()));
        distance = Outward(side) * static_cast<float>(items / ContentConstraintCount() * Pitch() + view.Length() / 2);
    }

    const Side trailing = Opposite(Leading());
    if (Outward(trailing) * distance > 0 && _window.Touches(trailing)) {
        const Span last = spanOf(reverseDirection ? _window.Start() : _window.End() - 1);
        if (_window.Size() == 0 || last.Beyond(view, trailing) <= Negligible) return false;
    }

    ShiftContent(GetVector(std::clamp(distance, -step, step)));
    UpdateBounds(true);
    if (IsAlive()) UpdateScrollbars({0, 0});
    return !inWindow || std::abs(distance) > step;
}

}  // namespace Mirel::Framework
