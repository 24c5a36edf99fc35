#pragma once

#include "platform/engine/component.h"
#include "platform/engine/fields.h"

namespace Mirel::Platform {

/// Something that shows in the world, as opposed to the UI. It only holds its place in the order; nothing is drawn.
class Renderer : public Component {
public:
    int sortingOrder = 0;  ///< Higher ones are in front.

protected:
    void DescribeFields(Fields& fields) override { fields("sortingOrder", sortingOrder); }
};

}  // namespace Mirel::Platform
