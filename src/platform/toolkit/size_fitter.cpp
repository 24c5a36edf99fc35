#include "platform/toolkit/size_fitter.h"

#include "platform/engine/fields.h"
#include "platform/toolkit/layout.h"

namespace Mirel::Platform {

void SizeFitter::DescribeFields(Fields& fields) {
    fields("horizontalFit", _fit[AxisX]);
    fields("verticalFit", _fit[AxisY]);
}

void SizeFitter::FitSelf(Axis axis) {
    if (_fit[axis] == FitMode::Unconstrained) return;
    RectTransform& rect = *GetRectTransform();
    const SizeRequest request = Layout::RequestOf(rect, axis);
    rect.SetSize(axis, _fit[axis] == FitMode::MinSize ? request.min : request.preferred);
}

}  // namespace Mirel::Platform
