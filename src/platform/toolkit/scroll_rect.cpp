#include "platform/toolkit/scroll_rect.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/engine/engine.h"
#include "platform/engine/fields.h"
#include "platform/toolkit/canvas.h"
#include "platform/toolkit/layout.h"

namespace Mirel::Platform {

namespace {

// How far the content follows a drag of `over` beyond its end: less and less, and never a whole view.
float RubberDelta(float over, float viewSize) {
    return std::copysign((1 - 1 / (DivideOr(std::abs(over) * 0.55f, viewSize) + 1)) * viewSize, over);
}

// One step of a critically damped spring that is `stretch` away from rest. Answers the new stretch.
float Spring(float stretch, float& velocity, float smoothTime, float seconds) {
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-omega * seconds);
    const float drift = (velocity + omega * stretch) * seconds;
    const float next = (stretch + drift) * decay;
    const bool atRest = std::abs(next) < 0.5f;
    velocity = atRest ? 0 : (velocity - omega * drift) * decay;
    return atRest ? 0 : next;
}

bool Differ(Vector2 a, Vector2 b) { return glm::dot(a - b, a - b) >= 1e-10f; }
bool Differ(Rect a, Rect b) { return Differ(a.Min(), b.Min()) || Differ(a.Size(), b.Size()); }

}  // namespace

Vector2 ScrollRect::NormalizedPosition() {
    UpdateBounds();
    return {NormalizedOn(AxisX), NormalizedOn(AxisY)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    for (const Axis axis : BothAxes) SetNormalizedPosition(axis, position[axis]);
}

void ScrollRect::SetNormalizedPosition(Axis axis, float value) {
    Layout::UpdateNow();
    if (!IsAlive() || !_content) return;
    UpdateBounds();
    Vector2 move(0);
    move[axis] = DistanceToNormalized(axis, value);
    if (!std::isfinite(move[axis]) || std::abs(move[axis]) <= 0.01f) return;
    _content->SetAnchoredPosition(_content->AnchoredPosition() + move);
    _velocity[axis] = 0;
    UpdateBounds(true);
}

bool ScrollRect::Handles(PointerEventType type) const {
    using enum PointerEventType;
    return type != PointerDown && type != PointerUp && type != PointerClick;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { _velocity = {0, 0}; }

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    if (!_content) return;
    UpdateBounds();
    _pointerStart = ScreenToLocalPoint(*ViewRect(), event.position).value_or(Vector2(0));
    RestartDragFromContent();
    _dragPointer = event.pointerId;
}

void ScrollRect::OnDrag(PointerEventData& event) {
    if (!_content || _dragPointer != event.pointerId) return;
    const auto pointer = ScreenToLocalPoint(*ViewRect(), event.position);
    if (!pointer) return;
    UpdateBounds();
    Vector2 position = _contentStart + *pointer - _pointerStart;
    const Vector2 offset = CalculateOffset(position - _content->AnchoredPosition());
    position += offset;
    if (_movementType == MovementType::Elastic) {
        for (const Axis axis : BothAxes)
            position[axis] -= RubberScale() * RubberDelta(offset[axis], _viewBounds.Size()[axis]);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& event) {
    if (_dragPointer == event.pointerId) _dragPointer.reset();
}

void ScrollRect::OnScroll(PointerEventData& event) {
    Layout::UpdateNow();
    if (!IsAlive() || !_content) return;
    UpdateBounds();
    Vector2 delta(event.scrollDelta.x, -event.scrollDelta.y);
    if (_moves[AxisX] != _moves[AxisY]) {
        const float larger = std::abs(delta.x) > std::abs(delta.y) ? delta.x : delta.y;
        delta = _moves[AxisX] ? Vector2(larger, 0) : Vector2(0, larger);
    }
    delta *= _scrollSensitivity;
    if (_movementType == MovementType::Clamped) delta += CalculateOffset(delta);
    SetContentAnchoredPosition(_content->AnchoredPosition() + delta);
}

void ScrollRect::DescribeFields(Fields& fields) {
    fields("content", _content);
    fields("viewport", _viewport);
    fields("horizontal", _moves[AxisX]);
    fields("vertical", _moves[AxisY]);
    fields("movementType", _movementType);
    fields("elasticity", _elasticity);
    fields("inertia", _inertia);
    fields("decelerationRate", _decelerationRate);
    fields("scrollSensitivity", _scrollSensitivity);
    fields("horizontalScrollbar", _bars[AxisX].scrollbar);
    fields("horizontalScrollbarVisibility", _bars[AxisX].visibility);
    fields("horizontalScrollbarSpacing", _bars[AxisX].spacing);
    fields("verticalScrollbar", _bars[AxisY].scrollbar);
    fields("verticalScrollbarVisibility", _bars[AxisY].visibility);
    fields("verticalScrollbarSpacing", _bars[AxisY].spacing);
}

void ScrollRect::OnEnable() {
    Widget::OnEnable();
    for (const Axis axis : BothAxes) ListenToBar(axis, true);
}

void ScrollRect::OnDisable() {
    Widget::OnDisable();
    for (const Axis axis : BothAxes) ListenToBar(axis, false);
    _velocity = {0, 0};
    _dragPointer.reset();
}

void ScrollRect::OnLateFrame() {
    const auto stillThere = [this] { return IsActiveAndEnabled() && _content; };
    Layout::UpdateNow();
    if (!stillThere()) return;
    UpdateBounds();
    ShowNeededBars();
    if (!stillThere()) return;

    const Vector2 offset = CalculateOffset({0, 0});
    const float seconds = Engine::Current().UnscaledDeltaTime();
    if (!IsDragging()) {
        if (offset != Vector2(0) || _velocity != Vector2(0)) Coast(offset, seconds);
    } else if (_inertia && seconds > 0) {
        const Vector2 current = (_content->AnchoredPosition() - _reportedPosition) / seconds;
        _velocity = glm::mix(_velocity, current, std::min(seconds * 10, 1.0f));
    }
    if (stillThere()) ReportChange(offset);
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset(0);
    if (_movementType == MovementType::Unrestricted) return offset;
    for (const Axis axis : BothAxes) {
        if (!_moves[axis]) continue;
        const float gapBefore = _contentBounds.Min()[axis] + delta[axis] - _viewBounds.Min()[axis];
        const float gapAfter = _viewBounds.Max()[axis] - _contentBounds.Max()[axis] - delta[axis];
        offset[axis] = gapBefore > 0 ? -gapBefore : std::max(gapAfter, 0.0f);
    }
    return offset;
}

float ScrollRect::NormalizedOn(Axis axis) const {
    const float passed = _viewBounds.Min()[axis] - _contentBounds.Min()[axis];
    if (!NeedsScrolling(axis)) return passed > 0 ? 1 : 0;
    return passed / (_contentBounds.Size()[axis] - _viewBounds.Size()[axis]);
}

float ScrollRect::DistanceToNormalized(Axis axis, float value) const {
    const float hidden = _contentBounds.Size()[axis] - _viewBounds.Size()[axis];
    return _viewBounds.Min()[axis] - value * hidden - _contentBounds.Min()[axis];
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    const Vector2 current = _content->AnchoredPosition();
    for (const Axis axis : BothAxes) {
        if (!_moves[axis]) position[axis] = current[axis];
    }
    if (glm::dot(position - current, position - current) <= 0.001f) return;
    _content->SetAnchoredPosition(position);
    UpdateBounds(true);
}

void ScrollRect::UpdateBounds(bool updateItems) {
    const Ref<RectTransform> view = ViewRect();
    _viewBounds = view->GetRect();
    if (!_content) {
        _contentBounds = _viewBounds;
        return;
    }
    Rect bounds = _content->BoundsIn(*view);
    if (updateItems && UpdateItems(_viewBounds, bounds)) {
        if (_content) Layout::Rebuild(*_content);
        if (view && _content) bounds = _content->BoundsIn(*view);
    }
    if (!_content) return;
    const Vector2 lacking = glm::max(_viewBounds.Size() - bounds.Size(), 0.0f);
    const Vector2 min = bounds.Min() - lacking * _content->Pivot();
    _contentBounds = Rect::Between(min, min + bounds.Size() + lacking);
}

void ScrollRect::ShiftContent(Vector2 delta) {
    _content->SetAnchoredPosition(_content->AnchoredPosition() + delta);
    _reportedPosition += delta;
    _contentStart += delta;
}

void ScrollRect::RememberState() {
    if (_content) _reportedPosition = _content->AnchoredPosition();
    _reportedViewBounds = _viewBounds;
    _reportedContentBounds = _contentBounds;
}

void ScrollRect::Coast(Vector2 offset, float seconds) {
    Vector2 move(0);
    for (const Axis axis : BothAxes) {
        float& velocity = _velocity[axis];
        if (_movementType == MovementType::Elastic && offset[axis] != 0) {
            move[axis] = offset[axis] + Spring(-offset[axis], velocity, _elasticity, seconds);
            continue;
        }
        velocity = _inertia ? velocity * std::pow(_decelerationRate, seconds) : 0;
        if (std::abs(velocity) < 1) velocity = 0;
        move[axis] = velocity * seconds;
    }
    if (_movementType == MovementType::Clamped) move += CalculateOffset(move);
    SetContentAnchoredPosition(_content->AnchoredPosition() + move);
}

void ScrollRect::ReportChange(Vector2 offset) {
    if (!Differ(_viewBounds, _reportedViewBounds) && !Differ(_contentBounds, _reportedContentBounds) &&
        !Differ(_content->AnchoredPosition(), _reportedPosition)) {
        return;
    }
    UpdateScrollbars(offset);
    RememberState();
    onValueChanged({NormalizedOn(AxisX), NormalizedOn(AxisY)});
}

}  // namespace Mirel::Platform
