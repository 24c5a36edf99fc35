/*
 * Moves a cell between use and pool: the view is changed first and the subclass's hook runs last,
 * so it finds the new state.
 */
#include "framework/scroll/u_loop_cell_base.h"

#include "platform/engine/scene_object.h"

namespace Mirel::Framework {

void ULoopCellBase::SetRoot(Ref<RectTransform> transform) {
    rectTrans = std::move(transform);
    Init();
}

void ULoopCellBase::_Rush(int index) {
    rectTrans->Owner()->SetName(std::to_string(index));
    dataIndex = index;
    rectTrans->Owner()->SetActive(true);
    // Activation can run code that destroys the view, so it is checked again here.
    if (rectTrans) ChangeCell(dataIndex);
}

void ULoopCellBase::SetParent(const Ref<Transform>& parent) {
    rectTrans->SetAnchoredPosition3D({rectTrans->AnchoredPosition(), 0});
    rectTrans->SetLocalScale(Vector3(1));
    rectTrans->SetParent(parent, false);
}

void ULoopCellBase::Reveive() {
    rectTrans->Owner()->SetActive(false);
    if (rectTrans) OnCellReceive();
}

}  // namespace Mirel::Framework
