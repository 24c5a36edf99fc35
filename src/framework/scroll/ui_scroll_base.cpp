/*
 * Turns the content's anchored position into a range of item indexes and keeps the views for it in
 * a map keyed by index. ItemCount sizes the content, hides the old views, shows the first page and
 * then scrolls to the start; after that, ScrollChange shows the page for wherever the content is.
 * Create gets each view from TakeItem, which moves one from outside the range before it clones the
 * template. Indexes become lines through LineLength and lines become distances through Pitch, so
 * both axes share the code.
 */
#include "framework/scroll/ui_scroll_base.h"

#include <algorithm>

#include "framework/scroll/loop_scroll_view.h"
#include "platform/base/numbers.h"
#include "platform/engine/scene.h"
#include "sdk/scene/transform_utils.h"

namespace Mirel::Framework {

UIScrollBase::UIScrollBase(LoopScrollView& owner, Axis axis)
    : _loopScrollView(owner), _axis(axis), _cloneItem(owner.ContentRect()->GetChild(0)) {}

void UIScrollBase::ItemCount(int count) {
    _totalCount = std::max(count, 0);
    CalculateContent(_totalCount);
    const Page first = PageMinMax(0);
    // Views left from an earlier count stay in the map for reuse; Create switches on again those
    // that the page needs.
    HideAllItems();
    Create(first.min, first.max);
    ScrollToFraction(0, 0);
}

void UIScrollBase::CalculateContent(int count) {
    RectTransform& content = *_loopScrollView.ContentRect();
    Vector2 size(0);
    // No spacing follows the last line: 4 lines with a pitch of 110 and a spacing of 10 take 430.
    // An empty list would come to -10 without the limit.
    size[_axis] = std::max(static_cast<float>(LinesOf(count)) * Pitch() - _loopScrollView.Spacing()[_axis], 0.0f);
    _axis == AxisY ? content.SetAnchors({0, 1}, {1, 1}) : content.SetAnchors({0, 0}, {0, 1});
    content.SetPivot({0, 1});
    content.SetAnchoredPosition({0, 0});
    content.SetSizeDelta(size);
}

void UIScrollBase::ScrollChange(Vector2 /*position*/) {
    const Page page = CurrentPageMinMax();
    Create(page.min, page.max);
}

void UIScrollBase::GoToIndex(int index) {
    const int line = index / LineLength();
    const float hiddenLines = std::max(static_cast<float>(LinesOf(_totalCount)) - LinesPerPage(), 0.0f);
    ScrollToFraction(std::clamp(DivideOr(static_cast<float>(line), hiddenLines), 0.0f, 1.0f), _axis == AxisY ? 1 : 0);
}

UIScrollBase::Page UIScrollBase::PageMinMax(float position) const {
    const float passed = -Along(_axis, Vector2(position));
    const double first = std::floor(LinesAt(position));
    const double end = std::ceil(DivideOr(passed + _loopScrollView.ScrollTR()->Size()[_axis], Pitch()));
    return {ToInteger<int>(first * LineLength()), ToInteger<int>(end * LineLength() - 1)};
}

UIScrollBase::Page UIScrollBase::CurrentPageMinMax() const {
    return PageMinMax(_loopScrollView.ContentRect()->AnchoredPosition()[_axis]);
}

CellShowType UIScrollBase::GetCellShowType(int index) const {
    const auto [min, max] = CurrentPageMinMax();
    return index >= min && index <= max ? CellShowType::Center : GetCellShowType(index, min, max);
}

UIScrollBase::RowCol UIScrollBase::IndexToRowCol(int index) const {
    const int line = index / LineLength(), place = index % LineLength();
    return _axis == AxisY ? RowCol{line, place} : RowCol{place, line};
}

Vector2 UIScrollBase::CalculateItemPosition(int index) const {
    const auto [row, col] = IndexToRowCol(index);
    const Vector2 cell(col, row);
    const LoopScrollView& grid = _loopScrollView;
    // With a margin of 10, cells of 100 and a spacing of 20, row 1 has its middle at 10 + 150 + 20
    // = 180, which is -180 as y points up.
    return (grid.Margin() + grid.CellSize() * (cell + 0.5f) + grid.Spacing() * cell) * Vector2(1, -1);
}

void UIScrollBase::Create(int min, int max) {
    // Without items the last index is -1, and the loop does not run.
    const Page shown{std::max(min, 0), std::min(max, _totalCount - 1)};
    const uint64_t thisPage = ++_pagesShown;
    // A callback that shows another page has the last word.
    for (int index = shown.min; index <= shown.max && _pagesShown == thisPage && _loopScrollView.IsAlive(); ++index) {
        // The Ref is copied because the callback may rearrange the map that TakeItem's reference
        // points into.
        const Ref<Transform> view = TakeItem(index, shown).ItemTr();
        if (view) SetActive(view->Owner(), true);
        if (view && _refreshItemCallBack) _refreshItemCallBack(view, index);
    }
}

Ref<Transform> UIScrollBase::CreateItem() {
    const auto clone = _loopScrollView.GetScene().Instantiate(*_cloneItem->Owner(), _loopScrollView.ContentRect());
    const Ref<Transform> view = clone->GetTransform();
    view->SetLocalScale(Vector3(1));
    view->SetLocalRotation(NoRotation);
    view->SetLocalPosition(Vector3(0));
    SetActive(clone, true);
    return view;
}

void UIScrollBase::HideAllItems() {
    // The loop runs over a copy, so changes to the map while objects are switched off cannot
    // disturb it.
    for (const auto& [index, item] : std::map(_dic)) {
        if (item.ItemTr()) SetActive(item.ItemTr()->Owner(), false);
    }
}

void UIScrollBase::SetActive(const Ref<SceneObject>& object, bool value) { TransformUtils::SetActive(object, value); }

float UIScrollBase::LinesAt(float position) const { return DivideOr(-Along(_axis, Vector2(position)), Pitch()); }

int UIScrollBase::LinesOf(int count) const { return count > 0 ? (count - 1) / LineLength() + 1 : 0; }

float UIScrollBase::LinesPerPage() const { return DivideOr(_loopScrollView.ScrollTR()->Size()[_axis], Pitch()); }

int UIScrollBase::LineLength() const { return std::max(_loopScrollView.FixedCount(), 1); }

float UIScrollBase::Pitch() const { return (_loopScrollView.CellSize() + _loopScrollView.Spacing())[_axis]; }

// The scroll rectangle counts from the bottom, and the lines from the top.
void UIScrollBase::ScrollToFraction(float fraction, float across) {
    // The callbacks that ItemCount runs through Create may have destroyed the list by now.
    if (!_loopScrollView.IsAlive()) return;
    _loopScrollView.SetScrollRectPos(_axis == AxisY ? Vector2(across, 1 - fraction) : Vector2(fraction, across));
}

UIScrollItem& UIScrollBase::TakeItem(int index, Page shown) {
    if (const auto live = _dic.find(index); live != _dic.end()) return live->second;

    UIScrollItem item;
    // Views after the page go first, the farthest one foremost, then the nearest before it. If 0
    // to 11 have views and 6 to 14 are wanted, item 12 takes the view of 5, and 13 that of 4.
    if (!_dic.empty() && _dic.rbegin()->first > shown.max) {
        item = _dic.extract(_dic.rbegin()->first).mapped();
    } else if (const auto first = _dic.lower_bound(shown.min); first != _dic.begin()) {
        item = _dic.extract(std::prev(first)).mapped();
    }
    // Reached without a view when none lies outside the range, or when the entry taken has lost
    // its own.
    if (!item.ItemTr()) item.SetItemTr(CreateItem());
    item.SetIndex(index);
    item.SetPosition(CalculateItemPosition(index));
    return _dic[index] = item;
}

}  // namespace Mirel::Framework
