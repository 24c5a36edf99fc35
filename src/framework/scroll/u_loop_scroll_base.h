#pragma once

#include <optional>
#include <vector>

#include "framework/scroll/line_window.h"
#include "platform/toolkit/grid_layout.h"
#include "platform/toolkit/scroll_rect.h"

namespace Mirel::Framework {

/// A scroll view that has cells only for the items in view, so that a million items cost what ten do. It adds and
/// removes them by lines: one cell of a list, or one row or column of a grid.
///
/// The content needs a linear or a grid layout and a `SizeFitter`. Its anchors and its pivot lie on the edge where
/// the list begins: the top or the left, or the opposite one when it is reversed.
///
/// A cell's hook may destroy the list. A change that it asks of the list waits until the end of the frame, or until
/// the next change from outside.
///
/// Fields, beside those of `ScrollRect`: "cellItem", "LoopHorizontal", "threshold", "reverseDirection",
/// "rubberScale", "outElementSize", "flexibleWidth". "vertical" is off unless it is set.
class ULoopScrollBase : public ScrollRect {
public:
    enum class LoopScrollDirection { Vertical, Horizontal };
    using MovementType = Platform::MovementType;
    using ScrollbarVisibility = Platform::ScrollbarVisibility;
    using ScrollRectEvent = decltype(onValueChanged);

    ULoopScrollBase() { SetMoves(AxisY, false); }

    Ref<SceneObject> cellItem;  ///< What the cells' views are cloned from.
    int totalCount = 0;         ///< Negative for a list without ends. `RefreshData` changes it and shows that.
    bool LoopHorizontal = true;
    float threshold = 0;            ///< How far out of view a line is kept. It grows to 1.5 times the largest line.
    bool reverseDirection = false;  ///< The list begins at its last item.
    float rubberScale = 1;
    float outElementSize = 0;  ///< Above 0, the size of a line when the vertical normalised position is set.
    float flexibleWidth = -1;

    Signal<> OnScrollBeginDrag;
    Signal<> OnScrollEndDrag;

    /// Shows the beginning of `count` items. `createCall` is asked once for each cell that is ever made; `cellObj`,
    /// when given, becomes `cellItem`.
    void InitWithData(int count, CellFactory createCall, const Ref<SceneObject>& cellObj = {});
    /// Takes another count, and goes back to the beginning or stays in place. Ends a scroll to a cell.
    void RefreshData(int count, bool isReset);
    /// Has the cells show their items again. Does nothing while the list is inactive.
    void RefreshCells();

    /// Starts the view at the line `offset` items from the beginning, which is the last item of a reversed list.
    /// `isRush` keeps the content's position, and `fillViewRect` starts earlier when the items run out before the view
    /// is full.
    void RefillCells(int offset = 0, bool fillViewRect = false, bool isRush = false);
    /// Ends the view at the line `offset` items from the end. `alignStart` shows the first of those lines whole
    /// instead of the last.
    void RefillCellsFromEnd(int offset = 0, bool alignStart = false);
    /// Brings the item to the view's leading edge at `speed` units a second, or, when that is not above 0, refills the
    /// view with the item's line at that edge. An index outside the list is logged and ignored.
    void SrollToCell(int index, float speed);

    /// Puts every cell back in the pool.
    void ClearCells();
    void ClearChild() { ClearCells(); }

    /// Null, and an empty box, for an item that has no cell. The box is in the view's space.
    std::shared_ptr<ULoopCellBase> GetCellByIndex(int index) const { return _window.Find(index); }
    Rect GetBounds4Item(int index) const;
    /// Throws `StateError` when there is no cell.
    int GetFirstIndex() const;

    /// The items from the start up to, but not including, the end have cells.
    int ItemTypeStart() const { return _window.Start(); }
    int ItemTypeEnd() const { return _window.End(); }
    int StartLine() const { return LinesOf(_window.Start()); }
    int CurrentLines() const { return LinesOf(_window.Size()); }
    int TotalLines() const { return LinesOf(totalCount); }
    bool IsBounded() const { return totalCount >= 0; }

    /// The gap between lines, and the cells in a line (at least 1). Both are read from the content's layout once.
    float ContentSpacing() const;
    int ContentConstraintCount() const;

    /// From 0 with the first item at the top or the left to 1 with the last at the other edge; 0.5 for a list that is
    /// empty or unbounded. The lines without cells are taken to be like those with.
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(AxisX, value); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(AxisY, value); }
    void SetNormalizedPosition(Axis axis, float value) override;
    using ScrollRect::SetNormalizedPosition;

    /// A mark of validity for the game's use. Setting it again has the list laid out.
    void EraseElement(int /*depth*/) { m_commitReBuild = false; }
    void ResetElement(int /*depth*/) { SetLayoutField(m_commitReBuild, true); }
    bool ElementValid(bool /*bRender*/) const { return m_commitReBuild; }

    void OnBeginDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

    /// The size of a cell along the list, with the spacing.
    virtual float GetSize(const RectTransform& item) const = 0;

protected:
    /// A move of the content as a distance, and back. A positive one brings later items into view.
    virtual float GetDimension(Vector2 vector) const = 0;
    virtual Vector2 GetVector(float value) const = 0;

    void DescribeFields(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDestroy() override;
    void OnResized() override;
    void OnLayoutComplete() override;
    SizeRequest Request(Axis axis) override { return {.flexible = axis == AxisX ? flexibleWidth : -1}; }
    int LayoutPriority() const override { return -1; }

    Vector2 CalculateOffset(Vector2 delta) const override;
    float RubberScale() const override { return rubberScale; }
    float TotalLength(Axis axis) const override;
    float NormalizedOn(Axis axis) const override;
    float DistanceToNormalized(Axis axis, float value) const override;

    /// Adds and removes lines until they cover the view, and answers whether any changed.
    bool CoverView(Rect viewBounds, Rect contentBounds);

    Axis ListAxis() const { return LoopHorizontal ? AxisX : AxisY; }
    Ref<GridLayout> Grid() const { return Content() ? Content()->Owner()->GetComponent<GridLayout>() : nullptr; }

    /// The axis on which a refill places the content and a scroll to a cell measures.
    LoopScrollDirection direction = LoopScrollDirection::Horizontal;

private:
    /// The whole list as it would be if every item had a cell.
    struct Extent {
        double passed;  ///< From its start to the view's.
        double hidden;  ///< How much longer than the view it is.
    };

    /// Keeps a change for later when a cell's hook asks for it, and answers whether it did.
    template <class Change>
    bool Postpone(const Change& change) {
        if (!_pool.IsCallingOut()) {
            RunPostponed();
            return !IsAlive();
        }
        _postponed.emplace_back(change);
        return true;
    }
    void RunPostponed();

    void AdoptTemplate();
    void CaculateCount();
    int LinesOf(int items) const;
    Axis DirectionAxis() const { return direction == LoopScrollDirection::Horizontal ? AxisX : AxisY; }
    float ViewLength() const { return std::abs(GetDimension(ViewRect()->Size())); }
    /// Where the content is pinned. It grows and shrinks at the other side.
    Side Leading() const { return reverseDirection ? Side::End : Side::Start; }
    /// The room that the content's layout leaves at either side of the lines.
    Span Margins() const;
    /// From one line to the next, on average.
    double Pitch() const;

    /// Both answer the line's size, or 0, and keep the other lines where they are.
    float NewItemAt(Side side);
    float DeleteItemAt(Side side);
    /// Moves the content so that what is left stays in place after lines of that size went from that side.
    float KeepPlaceWithout(Side side, float removed);
    Span JumpOver(float distance, Side side);
    Span LinesIn(Rect contentBounds) const;
    Span WithinList(Span view, Span lines) const;

    float Fill(Side side, float length);
    float CoveredLength() const;
    void PlaceContent(float position);
    void FinishRefill();

    bool HasItem(int index) const { return !IsBounded() || (index >= 0 && index < totalCount); }
    bool HasPosition() const { return totalCount > 0 && _window.Size() > 0 && Content(); }
    Extent ExtentOn(Axis axis, float lineSize = 0) const;
    Routine ScrollTo(int index, float speed);
    bool StepTowards(int index, float step);

    CellPool _pool{*this};
    LineWindow _window{*this, _pool};
    std::vector<Action> _postponed;
    bool _runningPostponed = false;
    int lastCount = 0;
    int initOffect = 0;
    mutable std::optional<float> m_ContentSpacing;
    mutable std::optional<int> m_ContentConstraintCount;
    std::optional<Vector2> _coveredSize;  // The size of the view when the lines were last checked against it.
    bool m_commitReBuild = true;
};

}  // namespace Mirel::Framework
