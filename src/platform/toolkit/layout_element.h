#pragma once

#include "platform/toolkit/widget.h"

namespace Mirel::Platform {

/// Overrules what the object's other widgets ask for, or keeps the object out of its parent's layout.
///
/// Fields: "minWidth", "preferredWidth", "flexibleWidth", the same for the height, and "ignoreLayout".
class LayoutElement : public Widget {
public:
    SizeRequest Request(Axis axis) override { return _requests[axis]; }
    void SetRequest(Axis axis, SizeRequest request);

    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { SetLayoutField(_ignoreLayout, ignore); }

protected:
    void DescribeFields(Fields& fields) override;
    int LayoutPriority() const override { return 1; }

private:
    SizeRequest _requests[2];
    bool _ignoreLayout = false;
};

}  // namespace Mirel::Platform
