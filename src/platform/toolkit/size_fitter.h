#pragma once

#include "platform/toolkit/widget.h"

namespace Mirel::Platform {

enum class FitMode { Unconstrained, MinSize, PreferredSize };
BOOST_DESCRIBE_ENUM(FitMode, Unconstrained, MinSize, PreferredSize)

/// Gives its object the size that the object's text, image or layout asks for.
///
/// Fields: "horizontalFit", "verticalFit".
class SizeFitter : public Widget {
public:
    FitMode Fit(Axis axis) const { return _fit[axis]; }
    void SetFit(Axis axis, FitMode mode) { SetLayoutField(_fit[axis], mode); }

protected:
    void DescribeFields(Fields& fields) override;
    void FitSelf(Axis axis) override;

private:
    FitMode _fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace Mirel::Platform
