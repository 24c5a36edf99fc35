#include "platform/toolkit/selectable.h"

#include "platform/engine/fields.h"
#include "platform/media/animator.h"

namespace Mirel::Platform {

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    ShowState();
}

void Selectable::SetTransition(Transition transition) {
    _transition = transition;
    ShowState();
}

void Selectable::SetTargetGraphic(Ref<Graphic> graphic) {
    if (_targetGraphic) _targetGraphic->SetTint({});
    _targetGraphic = std::move(graphic);
    ShowState();
}

bool Selectable::Handles(PointerEventType type) const {
    using enum PointerEventType;
    return type == PointerDown || type == PointerUp || type == PointerClick;
}

void Selectable::OnPointerDown(PointerEventData&) {
    _pressed = true;
    ShowState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    _pressed = false;
    ShowState();
}

void Selectable::DescribeFields(Fields& fields) {
    fields("interactable", _interactable);
    fields("transition", _transition);
    fields("targetGraphic", _targetGraphic);
}

void Selectable::OnCreate() {
    if (!_targetGraphic) _targetGraphic = Owner()->GetComponent<Graphic>();
}

void Selectable::OnEnable() { ShowState(); }

void Selectable::OnDisable() {
    _pressed = false;
    _animatedLook = Look::Normal;
    ShowState();
}

void Selectable::ShowState() {
    const Look look = !_interactable ? Look::Disabled : _pressed ? Look::Pressed : Look::Normal;
    if (_targetGraphic) {
        // An animation shows a press in its own way, but every control that cannot be used should look it.
        const bool faded = look == Look::Disabled && _transition != Transition::None;
        const float shade = faded || (look == Look::Pressed && _transition == Transition::ColorTint) ? 0.78f : 1;
        _targetGraphic->SetTint({shade, shade, shade, faded ? 0.5f : 1});
    }
    if (_transition != Transition::Animation || !IsActiveAndEnabled() || look == _animatedLook) return;
    const Look former = std::exchange(_animatedLook, look);
    if (const auto animator = Owner()->GetComponent<Animator>()) {
        constexpr std::string_view Triggers[] = {"Normal", "Pressed", "Disabled"};
        animator->ResetTrigger(Triggers[static_cast<int>(former)]);
        animator->SetTrigger(Triggers[static_cast<int>(look)]);
    }
}

}  // namespace Mirel::Platform
