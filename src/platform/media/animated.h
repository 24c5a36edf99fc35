#pragma once

#include "platform/engine/component.h"

namespace Mirel::Platform {

/// A component that moves on in each frame's animation phase, while it is active and enabled.
class Animated : public Component {
public:
    /// Multiplies the clock's pace.
    float speed = 1;
    /// Keeps it moving whatever the time scale, as a pause menu must.
    bool unscaledTime = false;

protected:
    /// What it throws is logged.
    virtual void Advance(float seconds) = 0;

    /// An override calls these.
    void DescribeFields(Fields& fields) override;
    void OnEnable() override;

private:
    struct Runner;

    bool _listed = false;
};

}  // namespace Mirel::Platform
