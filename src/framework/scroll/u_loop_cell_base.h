#pragma once

#include <memory>

#include "platform/base/delegate.h"
#include "platform/toolkit/rect_transform.h"
#include "sdk/core/prelude.h"

namespace Mirel::Framework {

/// The code behind one cell of a `ULoopScrollView`. A cell lives as long as its list and shows many items in turn.
class ULoopCellBase : public std::enable_shared_from_this<ULoopCellBase> {
public:
    ULoopCellBase() = default;
    ULoopCellBase(const ULoopCellBase&) = delete;
    ULoopCellBase& operator=(const ULoopCellBase&) = delete;
    virtual ~ULoopCellBase() = default;

    const Ref<RectTransform>& RectTrans() const { return rectTrans; }
    /// The item that it shows, or showed last.
    int DataIndex() const { return dataIndex; }

    /// The steps through which the list takes a cell: it gets its view, is bound to an item, moves, goes back to the
    /// pool, and ends.
    void SetRoot(Ref<RectTransform> transform);
    void _Rush(int index);
    void SetParent(const Ref<Transform>& parent);
    void Reveive();
    void OnDestroy() { OnCellDestory(); }

protected:
    /// Once, when the cell has its view: find the widgets.
    virtual void Init() {}
    /// Show that item.
    virtual void ChangeCell(int /*dataIndex*/) {}
    /// The cell has gone back to the pool.
    virtual void OnCellReceive() {}
    /// The list is being destroyed.
    virtual void OnCellDestory() {}

private:
    Ref<RectTransform> rectTrans;
    int dataIndex = 0;
};

using CellFactory = Delegate<std::shared_ptr<ULoopCellBase>()>;

}  // namespace Mirel::Framework
