/*
 * Collects rectangles whose layout is out of date and rebuilds them once a frame. MarkDirty climbs
 * to the topmost layout that depends on the change and queues that one; UpdateNow empties the
 * queue in rounds, and Rebuild runs the passes over one subtree. Sizes that change meanwhile come
 * back through Resized, which queues only what the running rebuild won't reach. The lists and
 * flags are shared through the engine's state.
 */
#include "platform/toolkit/layout.h"

#include <algorithm>
#include <limits>

#include "platform/base/scope_exit.h"
#include "platform/engine/engine.h"
#include "platform/toolkit/canvas.h"

namespace Mirel::Platform {

namespace {

// A rebuild may call for another. One that never settles goes on in the next frame instead of hanging this one.
constexpr int MostRoundsPerUpdate = 8;

struct LayoutQueue {
    LayoutQueue() { Engine::Current().EveryFrame(FramePhase::Layout, &Layout::UpdateNow); }

    std::vector<Ref<RectTransform>> waiting;
    // Swapped with `waiting` for each round, so that marks made during a rebuild never change the
    // list being walked.
    std::vector<Ref<RectTransform>> round;
    // The top of the innermost running rebuild; empty outside of one.
    Ref<Transform> rebuilding;
    bool updating = false;
};

LayoutQueue& Queue() { return Engine::Current().State<LayoutQueue>(); }

int Depth(const Ref<RectTransform>& rect) {
    int depth = 0;
    for (const Transform* at = rect.Get(); at; at = at->Parent().Get()) ++depth;
    return depth;
}

template <class Visit>
void TopDown(RectTransform& rect, const Visit& visit) {
    visit(rect);
    // The hooks may destroy the rectangle or change its children, so both are looked at afresh in
    // each step.
    for (size_t i = 0; rect.IsAlive() && i < rect.Children().size(); ++i) {
        RectTransform* child = AsRect(rect.Children()[i]);
        if (child && child->Owner()->ActiveSelf()) TopDown(*child, visit);
    }
}

template <class Hook, class... Args>
void CallWidgets(const RectTransform& rect, Hook hook, Args... args) {
    ForEachEnabled<Widget>(rect, [&](Widget& widget) { Guarded([&] { (widget.*hook)(args...); }); });
}

}  // namespace

void Layout::MarkDirty(RectTransform& rect) {
    if (!rect.IsAlive()) return;
    RectTransform* top = &rect;
    // Stops at the first parent without a widget that depends on its children, even if one further
    // up has such a widget.
    while (RectTransform* parent = AsRect(top->Parent())) {
        bool depends = false;
        ForEachEnabled<Widget>(*parent, [&](const Widget& widget) { depends |= widget.DependsOnChildren(); });
        if (!depends) break;
        top = parent;
    }
    // The flag keeps a rectangle from being queued twice; a rebuild that passes over it clears the
    // flag.
    if (!std::exchange(top->_awaitsLayout, true)) Queue().waiting.emplace_back(top);
}

void Layout::Rebuild(RectTransform& rect) {
    LayoutQueue& queue = Queue();
    const Ref<Transform> outer = std::exchange(queue.rebuilding, &rect);
    const ScopeExit done([&] { queue.rebuilding = outer; });

    TopDown(rect, [](RectTransform& at) {
        at._awaitsLayout = false;
        CallWidgets(at, &Widget::OnLayoutStarting);
    });
    // Widths are settled in the whole subtree before heights, so a height may follow from a width.
    // Within an axis a parent arranges its children before they are visited, so each arranges its
    // own in its new size.
    for (const Axis axis : BothAxes) {
        TopDown(rect, [axis](RectTransform& at) {
            CallWidgets(at, &Widget::FitSelf, axis);
            CallWidgets(at, &Widget::ArrangeChildren, axis);
        });
    }
    TopDown(rect, [](RectTransform& at) { CallWidgets(at, &Widget::OnLayoutComplete); });
}

void Layout::UpdateNow() {
    LayoutQueue& queue = Queue();
    if (queue.updating || queue.rebuilding) return;
    queue.updating = true;
    const ScopeExit done([&] { queue.updating = false; });

    Canvas::FitAllToScreen();
    for (int round = 0; round < MostRoundsPerUpdate && !queue.waiting.empty(); ++round) {
        queue.round.swap(queue.waiting);
        std::ranges::sort(queue.round, {}, Depth);  // A rebuild settles whatever waits below it.
        for (const auto& rect : queue.round) {
            // Passes over what is gone, and what a rebuild higher up has laid out in this round.
            if (rect && rect->_awaitsLayout) Guarded([&] { Rebuild(*rect); });
        }
        queue.round.clear();
    }
}

SizeRequest Layout::RequestOf(const RectTransform& rect, Axis axis) {
    struct Best {
        float value = 0;
        int priority = std::numeric_limits<int>::min();

        void Offer(float offered, int offeredPriority) {
            // A higher priority replaces the value, an equal one keeps the larger. After 30 at
            // priority 0, an offer of 20 at priority 1 gives 20, while -1 at priority 1 leaves the
            // 30.
            if (offered < 0 || offeredPriority < priority) return;
            value = offeredPriority > priority ? offered : std::max(value, offered);
            priority = offeredPriority;
        }
    } min, preferred, flexible;

    ForEachEnabled<Widget>(rect, [&](Widget& widget) {
        const SizeRequest request = widget.Request(axis);
        min.Offer(request.min, widget.LayoutPriority());
        preferred.Offer(request.preferred, widget.LayoutPriority());
        flexible.Offer(request.flexible, widget.LayoutPriority());
    });
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

void Layout::Resized(RectTransform& rect) {
    // What a rebuild resizes below its top, it also goes on to lay out.
    const Ref<Transform>& rebuilding = Queue().rebuilding;
    // The top of a rebuild is marked again, as layouts above it may depend on its new size and
    // this rebuild doesn't reach them.
    if (rebuilding.Get() == &rect || !rect.IsChildOf(rebuilding)) MarkDirty(rect);
    CallWidgets(rect, &Widget::OnResized);
}

}  // namespace Mirel::Platform
