// The list as a component: its life, its events, and what it reads from the content's layout.

#include "framework/scroll/u_loop_scroll_base.h"

#include "platform/base/numbers.h"
#include "platform/engine/engine.h"
#include "platform/engine/fields.h"
#include "platform/toolkit/layout.h"
#include "platform/toolkit/linear_layout.h"

namespace Mirel::Framework {

Rect ULoopScrollBase::GetBounds4Item(int index) const {
    const auto cell = _window.Find(index);
    return cell && cell->RectTrans() ? cell->RectTrans()->BoundsIn(*ViewRect()) : Rect{};
}

int ULoopScrollBase::GetFirstIndex() const {
    if (_window.Size() == 0) throw StateError("The list has no cell");
    return _window.Start();
}

float ULoopScrollBase::ContentSpacing() const {
    if (!m_ContentSpacing && Content()) {
        const auto linear = Content()->Owner()->GetComponent<LinearLayout>();
        m_ContentSpacing = linear ? linear->Spacing() : 0;
        if (const auto grid = Grid()) m_ContentSpacing = std::abs(GetDimension(grid->Spacing()));
    }
    return m_ContentSpacing.value_or(0);
}

int ULoopScrollBase::ContentConstraintCount() const {
    if (!m_ContentConstraintCount && Content()) m_ContentConstraintCount = Grid() ? Grid()->ConstraintCount() : 1;
    return m_ContentConstraintCount.value_or(1);
}

void ULoopScrollBase::OnBeginDrag(PointerEventData& event) {
    const bool wasDragging = IsDragging();  // Another finger takes the same drag over.
    ScrollRect::OnBeginDrag(event);
    if (!wasDragging && IsDragging()) OnScrollBeginDrag();
}

void ULoopScrollBase::OnEndDrag(PointerEventData& event) {
    const bool wasDragging = IsDragging();
    ScrollRect::OnEndDrag(event);
    if (wasDragging && !IsDragging()) OnScrollEndDrag();
}

void ULoopScrollBase::DescribeFields(Fields& fields) {
    ScrollRect::DescribeFields(fields);
    fields("cellItem", cellItem);
    fields("LoopHorizontal", LoopHorizontal);
    fields("threshold", threshold);
    fields("reverseDirection", reverseDirection);
    fields("rubberScale", rubberScale);
    fields("outElementSize", outElementSize);
    fields("flexibleWidth", flexibleWidth);
}

void ULoopScrollBase::OnCreate() {
    AdoptTemplate();
    if (const auto grid = Grid()) initOffect = LoopHorizontal ? grid->GetPadding().top : grid->GetPadding().left;
}

void ULoopScrollBase::OnEnable() {
    ScrollRect::OnEnable();
    _coveredSize.reset();
}

// Lines follow every move of the content by themselves. This is for what leaves a gap without one: a view of another
// size, a refill, or a count that changed while the list was hidden.
void ULoopScrollBase::OnLateFrame() {
    RunPostponed();
    Layout::UpdateNow();
    if (!IsActiveAndEnabled()) return;
    const Vector2 size = ViewRect()->Size();
    if (std::exchange(_coveredSize, size) != size || _window.IsStale())
        _window.IsStale() || _window.HasOpenLine() ? RefreshCells() : UpdateBounds(true);
    ScrollRect::OnLateFrame();
}

void ULoopScrollBase::OnDestroy() {
    OnScrollBeginDrag.Clear();
    OnScrollEndDrag.Clear();
    _window.MoveTo(0);
    _pool.Destroy();
    _postponed.clear();
}

void ULoopScrollBase::OnResized() {
    if (!Grid() || totalCount <= 0 || Postpone([this] { OnResized(); })) return;
    CaculateCount();
    RefillCells();
}

void ULoopScrollBase::OnLayoutComplete() {
    ScrollRect::OnLayoutComplete();
    RememberState();
}

// What these changes have the cells ask for in turn waits for the next round, so that none overtakes an older one.
void ULoopScrollBase::RunPostponed() {
    if (std::exchange(_runningPostponed, true)) return;
    for (const Action& change : std::exchange(_postponed, {})) Guarded(change);
    _runningPostponed = false;
}

// The original in a template file can be cloned as it is, and must not be moved out of the file.
void ULoopScrollBase::AdoptTemplate() {
    if (!cellItem || &cellItem->GetScene() != &GetScene()) return;
    cellItem->GetTransform()->SetParent(GetTransform(), false);
    if (cellItem) cellItem->SetActive(false);
}

// Gives a flexible grid as many cells in a line as fit across the view, once and for all.
void ULoopScrollBase::CaculateCount() {
    const auto grid = Grid();
    if (!grid || grid->Constraint() != GridConstraint::Flexible) return;
    const Axis across = Across(ListAxis());
    const RectTransform* parent = AsRect(Content()->Parent());
    Padding padding = grid->GetPadding();
    int& first = LoopHorizontal ? padding.top : padding.left;
    const int second = LoopHorizontal ? padding.bottom : padding.right;

    // The second padding is added, not taken away. Authored views are laid out to that.
    const float room = (parent ? parent->Size()[across] : 0) - static_cast<float>(first - second);
    const float pitch = grid->CellSize()[across] + grid->Spacing()[across];
    const int count = std::max(ToInteger<int>(DivideOr(room, pitch)), 1);
    if (LeadingShare(grid->ChildAlignment(), AxisX) != 0.5f)
        first = initOffect + ToInteger<int>((room - pitch * static_cast<float>(count)) / 2);

    grid->SetPadding(padding);
    grid->SetConstraint(LoopHorizontal ? GridConstraint::FixedRowCount : GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(count);
    m_ContentConstraintCount = count;
}

int ULoopScrollBase::LinesOf(int items) const {
    const int length = ContentConstraintCount();
    return items / length + (items % length > 0 ? 1 : 0);
}

Span ULoopScrollBase::Margins() const {
    const auto layout = Content()->Owner()->GetComponent<LayoutGroup>();
    const Padding padding = layout ? layout->GetPadding() : Padding{};
    return {padding.Leading(ListAxis()), padding.Total(ListAxis()) - padding.Leading(ListAxis())};
}

// From the content's own size: its box in the view is too coarse once a jump has taken it millions of units away.
double ULoopScrollBase::Pitch() const {
    const Span margins = Margins();
    const double length = Content()->Size()[ListAxis()] - margins.start - margins.end + ContentSpacing();
    return _window.Size() > 0 ? std::max(length / CurrentLines(), 0.0) : 0;
}

}  // namespace Mirel::Framework
