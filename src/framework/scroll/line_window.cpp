/*
 * Keeps the cells of a run of consecutive indices, from Start up to but not including End, and
 * grows or shrinks it by lines of ContentConstraintCount cells, which must not be zero. Removed
 * cells are only marked, so a following AddLine can take them back from the pool. Each cell joins
 * the window before it is bound, and since binding runs the game's code, AddLine then checks that
 * the view and the list are still there.
 */
#include "framework/scroll/line_window.h"

#include <algorithm>
#include <limits>

#include "framework/scroll/u_loop_scroll_base.h"

namespace Mirel::Framework {

LineWindow::Cell LineWindow::Find(int index) const {
    return index >= Start() && index < End() ? usingCells[static_cast<size_t>(index - Start())] : nullptr;
}

// Adds to the first index instead of subtracting from Start, which could overflow near the lowest
// int in a list without ends.
bool LineWindow::Touches(Side side) const {
    return side == Side::Start ? Start() < FirstIndex() + LineBefore() : End() >= IndexLimit();
}

bool LineWindow::HasOpenLine() const { return Size() % _list.ContentConstraintCount() != 0 && !Touches(Side::End); }

float LineWindow::AddLine(Side side) {
    if (Touches(side) || !_list.IsAlive()) return 0;
    const int length = _list.ContentConstraintCount();
    float size = 0;
    // At the end this completes an open line: with 7 cells in lines of 3, it adds 2. The limit may
    // stop it sooner.
    for (int left = side == Side::Start ? LineBefore() : length - Size() % length; left > 0; --left) {
        if (side == Side::End && Touches(side)) break;
        const int index = side == Side::Start ? Start() - 1 : End();
        const Cell cell = _pool.Take(side, index);
        if (!cell) return 0;
        // Start moves together with the push, so that Find gives the right cell if the binding
        // code asks for it.
        if (side == Side::Start) itemTypeStart = index;
        side == Side::Start ? usingCells.push_front(cell) : usingCells.push_back(cell);
        _pool.Bind(*cell, index);
        if (!cell->RectTrans() || !_list.IsAlive()) return 0;
        size = std::max(size, _list.GetSize(*cell->RectTrans()));
    }
    return size;
}

float LineWindow::RemoveLine(Side side) {
    const int length = _list.ContentConstraintCount();
    // A short line cannot go from the start: the window would no longer start on a whole one.
    if (Size() < (side == Side::Start ? length : 1)) return 0;
    float size = 0;
    for (int left = side == Side::Start ? length : LastLine(); left > 0; --left) {
        Cell cell = Pop(side);
        if (cell->RectTrans()) size = std::max(size, _list.GetSize(*cell->RectTrans()));
        _pool.Mark(std::move(cell));
    }
    return size;
}

void LineWindow::MoveTo(int64_t index, Side side) {
    while (Size() > 0) _pool.Mark(Pop(Side::Start));
    // The lines of a list without ends begin wherever the window does.
    const int length = _list.IsBounded() ? _list.ContentConstraintCount() : 1;
    // In 64 bits, because adding a line near the highest int would overflow.
    int64_t start = std::clamp<int64_t>(index, FirstIndex(), IndexLimit());
    start -= start % length;
    // The window is to grow backwards from here, so it starts after the line that holds `index`.
    // With 8 items in lines of 3, index 7 gives line start 6, then min(9, 8) = 8, and AddLine at
    // the start adds 7 and 6.
    if (side == Side::End) start = std::min<int64_t>(start + length, IndexLimit());
    itemTypeStart = static_cast<int>(start);
}

float LineWindow::Rebind() {
    if (_list.IsBounded()) {
        const int length = _list.ContentConstraintCount();
        if (Start() >= IndexLimit()) {
            // An empty window would land beyond a short last line.
            const int64_t linesBefore = std::max(_list.TotalLines() - _list.CurrentLines(), 0);
            // The cells stay and only their indices shift. With 3 lines in all, 2 of them shown
            // and 3 cells to a line, the window now starts at 3.
            itemTypeStart = static_cast<int>(std::min<int64_t>(linesBefore * length, IndexLimit()));
        }
        itemTypeStart = std::max(Start() - Start() % length, 0);  // The list may have been unbounded until now.
    }
    // Counts whole lines only. With 7 items in lines of 3 and a window from 0 to 12, the line from
    // 9 goes and is counted; then 8 and 7 are cut from the line at 6, which stays and adds
    // nothing.
    float removed = 0;
    while (Size() > 0 && End() - LastLine() >= IndexLimit()) removed += RemoveLine(Side::End);
    while (End() > IndexLimit()) _pool.Mark(Pop(Side::End));
    // Asks Find anew for each index, because the binding code may change the window.
    for (int index = Start(); const Cell cell = Find(index); ++index) _pool.Bind(*cell, index);
    // A count that has grown from 7 to 9 leaves the line at 6 open, and this adds 7 and 8.
    if (HasOpenLine()) AddLine(Side::End);
    return removed;
}

int LineWindow::LastLine() const { return Size() > 0 ? (Size() - 1) % _list.ContentConstraintCount() + 1 : 0; }

// Only the list's last line can be short, and an empty window may lie just after it.
int LineWindow::LineBefore() const {
    // The length of the line that ends just before Start: in lines of 3, a Start of 8 gives 2 and
    // a Start of 6 gives 3.
    const int length = _list.ContentConstraintCount();
    return _list.IsBounded() && Start() > 0 ? (Start() - 1) % length + 1 : length;
}

int LineWindow::FirstIndex() const { return _list.IsBounded() ? 0 : std::numeric_limits<int>::min(); }

int LineWindow::IndexLimit() const { return _list.IsBounded() ? _list.totalCount : std::numeric_limits<int>::max(); }

// The window must not be empty. Taking from the front moves Start up by one, so the other cells
// keep their indices.
LineWindow::Cell LineWindow::Pop(Side side) {
    Cell cell = std::move(side == Side::Start ? usingCells.front() : usingCells.back());
    side == Side::Start ? usingCells.pop_front() : usingCells.pop_back();
    if (side == Side::Start) ++itemTypeStart;
    return cell;
}

}  // namespace Mirel::Framework
