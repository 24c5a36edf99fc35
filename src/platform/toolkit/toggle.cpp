/*
 * Turns toggles on and off, and lets the toggles of a group displace one another through the list
 * they share. Clicks reach `Switch` by way of `SetIsOn`, while joining a group calls it directly,
 * because `SetIsOn` refuses to turn a grouped toggle off.
 */
#include "platform/toolkit/toggle.h"

#include <algorithm>

#include "platform/engine/fields.h"

namespace Mirel::Platform {

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    const auto on = std::ranges::find_if(_toggles, [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
    return on == _toggles.end() ? nullptr : *on;
}

void Toggle::SetIsOn(bool on) {
    if (on == _isOn || (!on && _group)) return;
    Switch(on);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    if (group == _group) return;
    LeaveGroup();
    _group = std::move(group);
    JoinGroup();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (TakesInput()) SetIsOn(!_isOn);
}

void Toggle::DescribeFields(Fields& fields) {
    Selectable::DescribeFields(fields);
    fields("isOn", _isOn);
    fields("group", _group);
    fields("graphic", _graphic);
}

void Toggle::OnCreate() {
    Selectable::OnCreate();
    if (_graphic) _graphic->SetEnabled(_isOn);
    JoinGroup();
}

// Nobody is switched on in its place, because the others are usually on their way out too.
void Toggle::OnDestroy() {
    if (_group) std::erase(_group->_toggles, Ref(this));
}

void Toggle::JoinGroup() {
    if (!_group) return;
    // Looked up before this toggle is in the list, or it could find itself.
    const Ref<Toggle> active = _group->ActiveToggle();
    _group->_toggles.emplace_back(this);
    if (active && _isOn) active->Switch(false);
    if (!active && !_isOn) Switch(true);
}

void Toggle::LeaveGroup() {
    const Ref<ToggleGroup> group = std::exchange(_group, nullptr);
    if (!group) return;
    std::erase(group->_toggles, Ref(this));
    // The toggle that left stays on, so the oldest remaining member takes its place in the group.
    if (_isOn && !group->_toggles.empty()) group->_toggles.front()->SetIsOn(true);
}

void Toggle::Switch(bool on) {
    // Has to be found while this toggle is still off, for the same reason as in `JoinGroup`.
    const Ref<Toggle> displaced = on && _group ? _group->ActiveToggle() : nullptr;
    _isOn = on;
    if (_graphic) _graphic->SetEnabled(on);
    if (displaced) displaced->Switch(false);
    // Listeners of the displaced toggle have run by now and may have switched this one back or
    // destroyed it.
    if (_isOn == on && IsAlive()) onValueChanged(on);
}

}  // namespace Mirel::Platform
