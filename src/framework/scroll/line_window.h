#pragma once

#include <deque>

#include "framework/scroll/cell_pool.h"

namespace Mirel::Framework {

/// The items of a list that have cells: a run of indices that grows and shrinks by lines. In a bounded list it starts
/// on a whole line, or lies empty at the list's end, and only the list's last line can be short. It knows nothing of
/// where the lines are.
class LineWindow {
public:
    using Cell = CellPool::Cell;

    LineWindow(ULoopScrollBase& list, CellPool& pool) : _list(list), _pool(pool) {}

    int Start() const { return itemTypeStart; }
    int End() const { return itemTypeStart + Size(); }
    int Size() const { return static_cast<int>(usingCells.size()); }
    const std::deque<Cell>& Cells() const { return usingCells; }
    /// Null for an item outside the window.
    Cell Find(int index) const;

    /// Whether the list has no more items on that side.
    bool Touches(Side side) const;
    /// Whether its last line lacks items that the list has.
    bool HasOpenLine() const;
    /// Whether it holds items that the list no longer has. `Rebind` mends that.
    bool IsStale() const { return Start() < FirstIndex() || End() > IndexLimit(); }

    /// Both answer the size of the line, which is that of its largest cell, or 0 when there is no line to add or to
    /// remove. An open line is completed instead of adding another.
    float AddLine(Side side);
    float RemoveLine(Side side);

    /// Marks every cell for removal and starts again, empty, at that side of the line of that item or of the nearest
    /// one there is.
    void MoveTo(int64_t index, Side side = Side::Start);

    /// Binds the cells again for the present count, and marks those that are left without an item. A window that lies
    /// beyond the list moves back to its last lines. Answers the size of the whole lines that it removed at the end.
    float Rebind();

private:
    /// How many items the line just before the window holds, and how many its own last line holds.
    int LineBefore() const;
    int LastLine() const;
    /// An unbounded list ends where its indices do.
    int FirstIndex() const;
    int IndexLimit() const;
    Cell Pop(Side side);

    ULoopScrollBase& _list;
    CellPool& _pool;
    std::deque<Cell> usingCells;
    int itemTypeStart = 0;
};

}  // namespace Mirel::Framework
