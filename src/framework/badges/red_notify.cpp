#include "framework/badges/red_notify.h"

#include "framework/badges/red_dot_hub.h"
#include "platform/engine/fields.h"
#include "sdk/scene/transform_utils.h"

namespace Mirel::Framework {

void RedNotify::DescribeFields(Fields& fields) {
    fields("path", path);
    fields("txtCount", txtCount);
}

void RedNotify::OnFirstFrame() {
    root = GetTransform()->Find("Root");
    RedDotHub::Instance().AddNotify(this);
}

void RedNotify::OnDestroy() { RedDotHub::Instance().RemoveNotify(this); }

void RedNotify::Modify(int count) {
    // The text comes first: what wakes with the root may change the count again, and must have the last word.
    if (txtCount) txtCount->SetText(std::to_string(count));
    TransformUtils::SetActive(root, count > 0);
}

}  // namespace Mirel::Framework
