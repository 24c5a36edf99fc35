#pragma once

#include "platform/toolkit/graphic.h"
#include "platform/toolkit/pointer_handler.h"

namespace Mirel::Platform {

/// How a control shows that it is pressed or not interactable.
enum class Transition {
    None,
    ColorTint,  ///< Tints its target graphic.
    Animation,  ///< Sets the trigger "Normal", "Pressed" or "Disabled" of the animator on its object, if there is one.
};
BOOST_DESCRIBE_ENUM(Transition, None, ColorTint, Animation)

/// The base of the controls.
///
/// Fields: "interactable", "transition", "targetGraphic" (the object's own graphic when left out).
class Selectable : public Widget, public PointerHandler {
public:
    /// One that is not still takes pointer events, and does nothing with them.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition transition);
    const Ref<Graphic>& TargetGraphic() const { return _targetGraphic; }
    void SetTargetGraphic(Ref<Graphic> graphic);

    bool Handles(PointerEventType type) const override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;

protected:
    void DescribeFields(Fields& fields) override;
    void OnFieldsChanged() override { ShowState(); }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool TakesInput() const { return _interactable && IsActiveAndEnabled(); }

private:
    enum class Look { Normal, Pressed, Disabled };

    void ShowState();

    bool _interactable = true;
    Transition _transition = Transition::ColorTint;
    Ref<Graphic> _targetGraphic;
    bool _pressed = false;
    Look _animatedLook = Look::Normal;
};

}  // namespace Mirel::Platform
