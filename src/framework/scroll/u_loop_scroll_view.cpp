/*
 * Measures a cell along the list's axis with the spacing added, and sets the direction before
 * creation passes to the base class.
 */
#include "framework/scroll/u_loop_scroll_view.h"

#include "platform/toolkit/layout.h"

namespace Mirel::Framework {

float ULoopScrollView::GetSize(const RectTransform& item) const {
    if (const auto grid = Grid()) return ContentSpacing() + grid->CellSize()[ListAxis()];
    const float preferred = Layout::PreferredSize(item, ListAxis());
    return ContentSpacing() + (preferred > 0 ? preferred : item.Size()[ListAxis()]);
}

void ULoopScrollView::Wake(LoopScrollDirection along) {
    direction = along;
    ULoopScrollBase::OnCreate();
}

}  // namespace Mirel::Framework
