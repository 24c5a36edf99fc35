#pragma once

#include <deque>

#include "framework/scroll/span.h"
#include "framework/scroll/u_loop_cell_base.h"

namespace Mirel::Framework {

class ULoopScrollBase;

/// Where the cells of a list come from and go to. The cheapest comes first: one that was marked for removal in the
/// same update and still stands in the content, then a pooled one, and only then a clone of the template.
///
/// What a cell's hook throws is logged, so that one bad item cannot tear the list.
class CellPool {
public:
    using Cell = std::shared_ptr<ULoopCellBase>;

    explicit CellPool(ULoopScrollBase& list) : _list(list) {}

    void SetFactory(CellFactory factory) { createCellLuaCall = std::move(factory); }

    /// A cell at that side of the content, yet to be bound to `index`. Null when the list has been destroyed meanwhile.
    /// Throws `NullError` when one must be made and the template or the factory is missing.
    Cell Take(Side side, int index);
    void Bind(ULoopCellBase& cell, int index);

    void Mark(Cell cell) { _marked.push_back(std::move(cell)); }
    /// Hides and pools the marked cells that were not taken again.
    void ClearTempPool();
    /// Tells every marked and pooled cell that the list is going, and drops it.
    void Destroy();

    /// Whether the game's code is running in the middle of one of these steps.
    bool IsCallingOut() const { return _callingOut; }

private:
    Cell MakeCell(int index);

    ULoopScrollBase& _list;
    CellFactory createCellLuaCall;
    std::deque<Cell> _marked;
    std::deque<Cell> unUseCells;
    bool _callingOut = false;
};

}  // namespace Mirel::Framework
