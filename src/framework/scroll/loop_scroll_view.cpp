/*
 * Connects a scroll rectangle to a column or row layout object. Init caches both transforms and
 * hands over the callback; from then on a scroll event reaches that object through ScrollChange.
 */
#include "framework/scroll/loop_scroll_view.h"

#include "platform/engine/fields.h"

namespace Mirel::Framework {

void LoopScrollView::Init(UIScrollBase::RefreshCallBack callBack) {
    _contentRect = GetTransform().As<RectTransform>();
    _scrollTR = _scrollRect->GetRectTransform();
    GetUIScrollBase().SetRefreshCallBack(std::move(callBack));

    const Callback<Vector2> listener{this, &LoopScrollView::ScrollChange};
    // Taken off first, so that a repeated Init leaves one listener and not two.
    _scrollRect->onValueChanged.Remove(listener);
    _scrollRect->onValueChanged.Add(listener);
}

UIScrollBase& LoopScrollView::GetUIScrollBase() {
    // The kind is settled by the first call; a later change of _fixedRowCol has no effect.
    if (_uIScrollBase) return *_uIScrollBase;
    if (_fixedRowCol == FixedRowColType::FixedCol) return *(_uIScrollBase = std::make_unique<UIScrollCol>(*this));
    return *(_uIScrollBase = std::make_unique<UIScrollRow>(*this));
}

void LoopScrollView::DescribeFields(Fields& fields) {
    fields("scrollRect", _scrollRect);
    fields("left", _left);
    fields("top", _top);
    fields("cellSize", _cellSize);
    fields("spacing", _spacing);
    fields("fixedRowCol", _fixedRowCol);
    fields("fixedCount", _fixedCount);
}

}  // namespace Mirel::Framework
