#pragma once

#include "platform/base/signal.h"
#include "platform/toolkit/selectable.h"

namespace Mirel::Platform {

class Toggle;

/// Keeps exactly one of its toggles on.
class ToggleGroup : public Component {
public:
    /// The toggle that is on; empty while the group is empty.
    Ref<Toggle> ActiveToggle() const;

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> _toggles;
};

/// A switch that a click turns over.
///
/// Fields: "isOn", "group", "graphic" (a check mark, which is enabled while the toggle is on).
class Toggle : public Selectable {
public:
    Signal<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    /// The toggle of a group that is on goes off only when another goes on.
    void SetIsOn(bool on);

    const Ref<ToggleGroup>& Group() const { return _group; }
    /// The first to join a group goes on; a later one that is on takes over.
    void SetGroup(Ref<ToggleGroup> group);

    void OnPointerClick(PointerEventData& event) override;

protected:
    void DescribeFields(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    void JoinGroup();
    void LeaveGroup();
    void Switch(bool on);

    bool _isOn = false;
    Ref<ToggleGroup> _group;
    Ref<Graphic> _graphic;
};

}  // namespace Mirel::Platform
