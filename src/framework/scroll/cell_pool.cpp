/*
 * Hands out cells for the list and takes them back through two queues. Marked cells still stand in
 * the content and go out again as they are; ClearTempPool moves the rest to the pool, under the
 * list's own transform. Factories and cell hooks may destroy the list or a view, so both are
 * checked again after such calls.
 */
#include "framework/scroll/cell_pool.h"

#include "framework/scroll/u_loop_scroll_base.h"
#include "platform/base/scope_exit.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"

namespace Mirel::Framework {

namespace {

// Restores the earlier value instead of false, so the end of a nested step does not clear the flag
// for the outer one.
auto Raise(bool& flag) {
    return ScopeExit([&flag, before = std::exchange(flag, true)] { flag = before; });
}

// The first cell whose view the game has not destroyed, or null.
CellPool::Cell Dequeue(std::deque<CellPool::Cell>& cells) {
    while (!cells.empty()) {
        CellPool::Cell cell = std::move(cells.front());
        cells.pop_front();
        if (cell->RectTrans()) return cell;
    }
    return nullptr;
}

}  // namespace

CellPool::Cell CellPool::Take(Side side, int index) {
    const auto callingOut = Raise(_callingOut);
    Cell cell = Dequeue(_marked);
    if (!cell) {
        cell = Dequeue(unUseCells);
        if (!cell) cell = MakeCell(index);
        if (!_list.IsAlive()) return nullptr;
        // Pooled cells and new clones stand under the list itself; marked ones skip this because
        // they never left the content.
        if (cell->RectTrans()) cell->SetParent(_list.Content());
    }
    if (const auto& rect = cell->RectTrans())
        side == Side::Start ? rect->SetAsFirstSibling() : rect->SetAsLastSibling();
    // Also null when the cell got no view or has lost it.
    return cell->RectTrans() ? cell : nullptr;
}

void CellPool::Bind(ULoopCellBase& cell, int index) {
    const auto callingOut = Raise(_callingOut);
    Guarded([&] { cell._Rush(index); });
}

void CellPool::ClearTempPool() {
    const auto callingOut = Raise(_callingOut);
    while (const Cell cell = Dequeue(_marked)) {
        // Pooled before its hook runs, so that Destroy still finds the cell if the hook destroys
        // the list.
        unUseCells.push_back(cell);
        Guarded([&] { cell->Reveive(); });
        if (cell->RectTrans()) cell->SetParent(_list.GetTransform());
    }
}

void CellPool::Destroy() {
    const auto callingOut = Raise(_callingOut);
    for (auto* cells : {&_marked, &unUseCells}) {
        // The exchange empties the queue before the first hook runs, so a hook that reaches the
        // pool cannot disturb this loop.
        for (const Cell& cell : std::exchange(*cells, {})) Guarded([&] { cell->OnDestroy(); });
    }
    createCellLuaCall = nullptr;
}

CellPool::Cell CellPool::MakeCell(int index) {
    // Taken before the factory runs, so a template that the factory changes counts only from the
    // next cell on.
    const Ref<SceneObject> original = _list.cellItem;
    Cell cell = createCellLuaCall();
    if (!cell) throw NullError("The factory of a list made no cell");
    if (!_list.IsAlive()) return cell;
    if (!AsRect(original->GetTransform())) throw TypeMismatchError("The cell template of a list has no RectTransform");
    const auto clone = _list.GetScene().Instantiate(*original, _list.GetTransform());
    if (!clone) return cell;
    // The index it was made for; this pool does not rename a cell when it is used again.
    clone->SetName(std::to_string(index));
    Guarded([&] { cell->SetRoot(AsRect(clone->GetTransform())); });
    if (!_list.IsAlive()) Guarded([&] { cell->OnDestroy(); });  // The list went without knowing of this cell.
    return cell;
}

}  // namespace Mirel::Framework
