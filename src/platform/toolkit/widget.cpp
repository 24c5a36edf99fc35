/*
 * Marks the widget's rectangle for a new layout; without an owner or a `RectTransform`, nothing
 * happens.
 */
#include "platform/toolkit/widget.h"

#include "platform/toolkit/layout.h"

namespace Mirel::Platform {

void Widget::SetLayoutDirty() {
    if (!Owner()) return;
    if (RectTransform* rect = AsRect(GetTransform())) Layout::MarkDirty(*rect);
}

void Widget::OnChildrenChanged() {
    if (DependsOnChildren()) SetLayoutDirty();
}

}  // namespace Mirel::Platform
