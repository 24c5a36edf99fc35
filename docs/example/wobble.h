#pragma once

#include "platform/engine/component.h"
#include "platform/engine/fields.h"

namespace Bakery {

using namespace Mirel::Platform;

/// Sways its object's scale a little, once every `period` seconds of game time.
///
/// Fields: "period".
class Wobble final : public Component {
public:
    float period = 2;

protected:
    void DescribeFields(Fields& fields) override { fields("period", period); }
    void OnFrame() override;
};

}  // namespace Bakery
