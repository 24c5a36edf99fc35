#pragma once

#include <memory>

#include "framework/scroll/ui_scroll_base.h"
#include "platform/toolkit/scroll_rect.h"

namespace Mirel::Framework {

enum class FixedRowColType { FixedRow, FixedCol };
BOOST_DESCRIBE_ENUM(FixedRowColType, FixedRow, FixedCol)

/// A grid of equal cells in an ordinary `ScrollRect`, with views only for the items on the page. It goes on the
/// content, whose first child is the template: hidden, and anchored to the upper left corner. Nothing is measured;
/// every place follows from the index.
///
/// Fields: "scrollRect", "left" and "top" (the margins), "cellSize", "spacing", "fixedRowCol", "fixedCount".
class LoopScrollView : public Component {
public:
    /// Comes first; the other calls throw `NullError` before it. `callBack` runs for every item on the page, each time
    /// the content has moved.
    void Init(UIScrollBase::RefreshCallBack callBack);

    void ItemCount(int count) { GetUIScrollBase().ItemCount(count); }
    void GoToIndex(int index) { GetUIScrollBase().GoToIndex(index); }
    void ScrollChange(Vector2 position) { GetUIScrollBase().ScrollChange(position); }
    CellShowType GetCellShowType(int index) { return GetUIScrollBase().GetCellShowType(index); }
    void SetScrollRectPos(Vector2 position) { _scrollRect->SetNormalizedPosition(position); }

    /// A `UIScrollCol` or a `UIScrollRow`, made on first use.
    UIScrollBase& GetUIScrollBase();
    const Ref<RectTransform>& ContentRect() const { return _contentRect; }
    /// The scroll rectangle's own, whose size is that of a page.
    const Ref<RectTransform>& ScrollTR() const { return _scrollTR; }

    Vector2 Margin() const { return {_left, _top}; }
    Vector2 CellSize() const { return _cellSize; }
    Vector2 Spacing() const { return _spacing; }
    int FixedCount() const { return _fixedCount; }

protected:
    void DescribeFields(Fields& fields) override;

private:
    std::unique_ptr<UIScrollBase> _uIScrollBase;
    Ref<RectTransform> _contentRect;
    Ref<ScrollRect> _scrollRect;
    Ref<RectTransform> _scrollTR;
    float _left = 0;
    float _top = 0;
    Vector2 _cellSize{100};
    Vector2 _spacing{0};
    FixedRowColType _fixedRowCol = FixedRowColType::FixedCol;
    int _fixedCount = 1;
};

}  // namespace Mirel::Framework
