#pragma once

#include "platform/toolkit/scrollbar.h"

namespace Mirel::Platform {

enum class MovementType { Unrestricted, Elastic, Clamped };
BOOST_DESCRIBE_ENUM(MovementType, Unrestricted, Elastic, Clamped)

enum class ScrollbarVisibility { Permanent, AutoHide, AutoHideAndExpandViewport };
BOOST_DESCRIBE_ENUM(ScrollbarVisibility, Permanent, AutoHide, AutoHideAndExpandViewport)

/// Moves a content rectangle behind a view, by drag, wheel and scrollbars, with inertia and elastic ends. It runs on
/// unscaled time. A list that makes its cells as they come into view derives from it.
///
/// Fields: "content", "viewport", "horizontal", "vertical", "movementType", "elasticity", "inertia",
/// "decelerationRate", "scrollSensitivity", "horizontalScrollbar", "horizontalScrollbarVisibility",
/// "horizontalScrollbarSpacing", and the same three for the vertical one.
class ScrollRect : public Widget, public PointerHandler {
public:
    /// Raised with the normalised position, late in each frame in which the content or the view has changed.
    Signal<Vector2> onValueChanged;

    const Ref<RectTransform>& Content() const { return _content; }
    void SetContent(Ref<RectTransform> content) { _content = std::move(content); }
    /// The view is the object's own rectangle when there is no viewport.
    const Ref<RectTransform>& Viewport() const { return _viewport; }
    void SetViewport(Ref<RectTransform> viewport) { SetLayoutField(_viewport, std::move(viewport)); }
    Ref<RectTransform> ViewRect() const { return _viewport ? _viewport : GetRectTransform(); }

    bool Moves(Axis axis) const { return _moves[axis]; }
    void SetMoves(Axis axis, bool moves) { _moves[axis] = moves; }
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    /// The time of the spring that brings the content back, in seconds.
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool inertia) { _inertia = inertia; }
    /// What is left of the velocity after a second of coasting.
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }
    /// How far the content moves for each unit of the wheel.
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float sensitivity) { _scrollSensitivity = sensitivity; }

    const Ref<Scrollbar>& GetScrollbar(Axis axis) const { return _bars[axis].scrollbar; }
    void SetScrollbar(Axis axis, Ref<Scrollbar> scrollbar);
    /// The viewport expands only when it and the scrollbars are children of this object.
    ScrollbarVisibility GetScrollbarVisibility(Axis axis) const { return _bars[axis].visibility; }
    void SetScrollbarVisibility(Axis axis, ScrollbarVisibility value) { SetLayoutField(_bars[axis].visibility, value); }
    float ScrollbarSpacing(Axis axis) const { return _bars[axis].spacing; }
    void SetScrollbarSpacing(Axis axis, float spacing) { SetLayoutField(_bars[axis].spacing, spacing); }

    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    virtual void StopMovement() { _velocity = {0, 0}; }
    bool IsDragging() const { return _dragPointer.has_value(); }

    /// From 0 with the content's left or lower end in view to 1 with its right or upper end.
    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    virtual void SetNormalizedPosition(Axis axis, float value);

    bool Handles(PointerEventType type) const override;
    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;

protected:
    void DescribeFields(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void ArrangeChildren(Axis axis) override;
    void OnLayoutComplete() override;

    /// For a list: adds and removes cells so that the content covers the view, and answers whether it changed any.
    virtual bool UpdateItems(Rect /*viewBounds*/, Rect /*contentBounds*/) { return false; }
    /// What would bring the content back to the view's edges after a move by `delta`.
    virtual Vector2 CalculateOffset(Vector2 delta) const;
    /// A factor on how far the content gives when it is dragged beyond its end.
    virtual float RubberScale() const { return 1; }
    /// The length of all there is to scroll through, or 0 for a scrollbar that is all handle.
    virtual float TotalLength(Axis axis) const { return _contentBounds.Size()[axis]; }
    /// The normalised position from the bounds as last measured, and how far the content must move to reach one.
    virtual float NormalizedOn(Axis axis) const;
    virtual float DistanceToNormalized(Axis axis, float value) const;
    /// Moves the content on the axes that are free, and then updates the bounds and the items.
    virtual void SetContentAnchoredPosition(Vector2 position);

    /// Both in the view's space, as last measured. Content smaller than the view counts as large as it.
    Rect ViewBounds() const { return _viewBounds; }
    Rect ContentBounds() const { return _contentBounds; }
    void UpdateBounds(bool updateItems = false);
    void UpdateScrollbars(Vector2 offset);

    /// Moves the content without that counting as movement: a drag goes on from there, and the velocity stays.
    void ShiftContent(Vector2 delta);
    /// Makes the content's position the one that a drag counts from.
    void RestartDragFromContent() { _contentStart = _content->AnchoredPosition(); }
    /// Takes the state as reported, so that it raises no `onValueChanged`.
    void RememberState();

private:
    struct Bar {
        Ref<Scrollbar> scrollbar;
        ScrollbarVisibility visibility = ScrollbarVisibility::Permanent;
        float spacing = 0;
    };

    void Coast(Vector2 offset, float seconds);
    void ReportChange(Vector2 offset);

    void ListenToBar(Axis axis, bool listen);
    template <Axis Along>
    void OnBarMoved(float value) {
        SetNormalizedPosition(Along, value);
    }
    bool NeedsScrolling(Axis axis) const;
    bool MakesRoomFor(Axis bar) const;
    float RoomTakenBy(Axis bar) const;
    void ShowNeededBars();
    void FitViewport();
    void StretchBars();

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _moves[2] = {true, true};
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 1;
    Bar _bars[2];

    Rect _viewBounds, _contentBounds;
    Rect _reportedViewBounds, _reportedContentBounds;
    Vector2 _reportedPosition{0};
    Vector2 _pointerStart{0}, _contentStart{0};
    Vector2 _velocity{0};
    std::optional<int> _dragPointer;
};

}  // namespace Mirel::Platform
