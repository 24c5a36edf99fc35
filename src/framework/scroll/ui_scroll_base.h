#pragma once

#include <map>

#include "framework/scroll/span.h"
#include "platform/base/delegate.h"
#include "platform/engine/scene_object.h"

namespace Mirel::Framework {

class LoopScrollView;

/// Where an item is: on the current page, or off it to one side.
enum class CellShowType { Top, Bottom, Left, Right, Center };
BOOST_DESCRIBE_ENUM(CellShowType, Top, Bottom, Left, Right, Center)

/// The view of one item of a `LoopScrollView`.
class UIScrollItem {
public:
    int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }
    const Ref<Transform>& ItemTr() const { return _itemTr; }
    void SetItemTr(Ref<Transform> transform) { _itemTr = std::move(transform); }
    void SetPosition(Vector2 position) const { _itemTr.As<RectTransform>()->SetAnchoredPosition(position); }

private:
    int _index = 0;
    Ref<Transform> _itemTr;
};

/// Lays out the items of a `LoopScrollView` in lines along one axis, and keeps views for those on the page.
class UIScrollBase {
public:
    /// Fills the view of the item with that index. It may change the count or destroy the list.
    using RefreshCallBack = Callback<const Ref<Transform>&, int>;

    /// The first and the last index. They are not limited to the items that there are.
    struct Page {
        int min, max;
    };
    struct RowCol {
        int row, col;
    };

    UIScrollBase(const UIScrollBase&) = delete;
    UIScrollBase& operator=(const UIScrollBase&) = delete;
    virtual ~UIScrollBase() = default;

    void SetRefreshCallBack(RefreshCallBack callBack) { _refreshItemCallBack = std::move(callBack); }

    /// Sizes the content for that many items and shows the first page.
    void ItemCount(int count);
    void CalculateContent(int count);
    void ScrollChange(Vector2 position);
    /// Scrolls the item's line to the start of the page, or as near as the content allows.
    void GoToIndex(int index);

    /// The page when the content is at that anchored x or y, and where it is now.
    Page PageMinMax(float position) const;
    Page CurrentPageMinMax() const;
    CellShowType GetCellShowType(int index) const;

    RowCol IndexToRowCol(int index) const;
    /// The middle of the cell, from the content's upper left corner.
    Vector2 CalculateItemPosition(int index) const;

    /// Shows and refreshes those items, in the views of items outside the range before any new one.
    void Create(int min, int max);
    Ref<Transform> CreateItem();
    void HideAllItems();
    static void SetActive(const Ref<SceneObject>& object, bool value);

protected:
    /// The content's first child is the template. Throws `RangeError` when there is none.
    UIScrollBase(LoopScrollView& owner, Axis axis);

    /// Which side an item is on that is not on the page.
    virtual CellShowType GetCellShowType(int index, int pageMin, int pageMax) const = 0;

    /// How many lines have passed at that position of the content, a count makes, and a page holds.
    float LinesAt(float position) const;
    int LinesOf(int count) const;
    float LinesPerPage() const;

private:
    int LineLength() const;
    float Pitch() const;
    void ScrollToFraction(float fraction, float across);
    UIScrollItem& TakeItem(int index, Page shown);

    LoopScrollView& _loopScrollView;
    Axis _axis;
    std::map<int, UIScrollItem> _dic;
    Ref<Transform> _cloneItem;
    int _totalCount = 0;
    RefreshCallBack _refreshItemCallBack;
    uint64_t _pagesShown = 0;
};

/// A fixed number of columns, which scroll vertically.
class UIScrollCol final : public UIScrollBase {
public:
    explicit UIScrollCol(LoopScrollView& owner) : UIScrollBase(owner, AxisY) {}

    float OffsetYToRow(float y) const { return LinesAt(y); }
    int TotalRow(int count) const { return LinesOf(count); }
    float PageRow() const { return LinesPerPage(); }

    using UIScrollBase::GetCellShowType;
    CellShowType GetCellShowType(int index, int pageMin, int /*pageMax*/) const override {
        return index >= pageMin ? CellShowType::Bottom : CellShowType::Top;
    }
};

/// A fixed number of rows, which scroll horizontally.
class UIScrollRow final : public UIScrollBase {
public:
    explicit UIScrollRow(LoopScrollView& owner) : UIScrollBase(owner, AxisX) {}

    float OffsetXToCol(float x) const { return LinesAt(x); }
    int TotalCol(int count) const { return LinesOf(count); }
    float PageCol() const { return LinesPerPage(); }

    using UIScrollBase::GetCellShowType;
    CellShowType GetCellShowType(int index, int pageMin, int /*pageMax*/) const override {
        return index >= pageMin ? CellShowType::Right : CellShowType::Left;
    }
};

}  // namespace Mirel::Framework
