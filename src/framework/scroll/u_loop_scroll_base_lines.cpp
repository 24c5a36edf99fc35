// How the lines follow the content as it moves.

#include <algorithm>

#include <glm/geometric.hpp>

#include "framework/scroll/u_loop_scroll_base.h"
#include "platform/base/numbers.h"

namespace Mirel::Framework {

namespace {

// An edge that lines up with the view's must not call for another line through rounding.
constexpr float Tolerance = 0.001f;

}  // namespace

bool ULoopScrollBase::CoverView(Rect viewBounds, Rect contentBounds) {
    // A hidden content is not laid out, so its box would say nothing about the lines. Lines next to a stale window
    // would be bound to items that are gone.
    if (_pool.IsCallingOut() || !Owner()->ActiveInHierarchy() || _window.IsStale()) return false;
    const Span view = Span::Of(viewBounds, ListAxis());
    Span lines = LinesIn(contentBounds);

    const auto uncovered = [&](Side side) { return WithinList(view, lines).Beyond(lines, side); };
    const auto items = [this] { return std::pair(_window.Start(), _window.End()); };
    const auto before = items();
    bool jumped = false;

    for (const Side side : {Side::End, Side::Start}) {
        const float distance = uncovered(side) - view.Length();
        if (distance <= 0 || Pitch() <= 0 || _window.Touches(side)) continue;
        lines = JumpOver(distance, side);
        jumped = true;
    }
    for (const Side side : {Side::End, Side::Start}) {
        for (float size = 0; uncovered(side) < -threshold && (size = DeleteItemAt(side)) > 0;)
            lines[side] -= Outward(side) * size;
    }
    // Reaching the list's start may call for more lines at the end.
    for (const Side side : {Side::End, Side::Start, Side::End}) {
        for (float size = 0; uncovered(side) > Tolerance && (size = NewItemAt(side)) > 0;)
            lines[side] += Outward(side) * size;
    }
    _pool.ClearTempPool();
    return jumped || items() != before;
}

// An empty window is one spacing shorter than nothing, since every line that is added brings one along.
Span ULoopScrollBase::LinesIn(Rect contentBounds) const {
    const Span content = Span::Of(contentBounds, ListAxis()), margins = Margins();
    Span lines{content.start + margins.start, content.end - margins.end};
    if (_window.Size() == 0) lines[Opposite(Leading())] = lines[Leading()] + Outward(Leading()) * ContentSpacing();
    return lines;
}

// Where the view will be once it has sprung back from beyond an end of the list. Covering that keeps the content as
// long as the view, so that it comes to rest with the list's end at the view's edge.
Span ULoopScrollBase::WithinList(Span view, Span lines) const {
    for (const Side side : {Side::Start, Side::End}) {
        if (!_window.Touches(side) || view.Beyond(lines, side) <= 0) continue;
        const float length = view.Length();
        view[side] = lines[side];
        view[Opposite(side)] = lines[side] - Outward(side) * length;
        break;
    }
    return view;
}

// Drops every line and skips those that fit into `distance` on that side. Answers where the empty window then lies.
Span ULoopScrollBase::JumpOver(float distance, Side side) {
    const double pitch = Pitch();
    const int length = ContentConstraintCount(), held = CurrentLines();
    const int64_t skipped = ToInteger<int>(distance / pitch);
    int64_t target = _window.Start() + (side == Side::End ? held + skipped : -skipped) * length;
    if (IsBounded()) target = std::min<int64_t>(target, std::max(totalCount - _window.Size(), 0));

    const int64_t from = _window.Start();
    _window.MoveTo(target);
    const int64_t movedLines = (_window.Start() - from) / length;

    // The pinned edge is all that is left of an empty content. Measuring it again sheds the rounding of a long move.
    const auto pinnedMove = static_cast<double>(reverseDirection ? movedLines - held : movedLines) * pitch;
    ShiftContent(GetVector(static_cast<float>(-pinnedMove)));
    return LinesIn(Content()->BoundsIn(*ViewRect()));
}

float ULoopScrollBase::NewItemAt(Side side) {
    const float size = _window.AddLine(side);
    if (size <= 0 || !Content()) return 0;
    threshold = std::max(threshold, 1.5f * size);
    if (side == Leading()) ShiftContent(GetVector(-Outward(side) * size));
    return size;
}

float ULoopScrollBase::DeleteItemAt(Side side) {
    // Near the other end of the list, the line would only be made again when the content bounces back.
    const int length = ContentConstraintCount();
    const bool nearOtherEnd = side == Side::Start ? _window.End() >= totalCount - length : _window.Start() < length;
    const bool moving = IsDragging() || glm::dot(Velocity(), Velocity()) >= 1e-10f;
    if (moving && IsBounded() && nearOtherEnd) return 0;

    return KeepPlaceWithout(side, _window.RemoveLine(side));
}

float ULoopScrollBase::KeepPlaceWithout(Side side, float removed) {
    if (side == Leading()) ShiftContent(GetVector(Outward(side) * removed));
    return removed;
}

}  // namespace Mirel::Framework
