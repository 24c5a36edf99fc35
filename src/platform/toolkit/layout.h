#pragma once

#include "platform/toolkit/widget.h"

namespace Mirel::Platform {

/// Lays out what has changed, once a frame before drawing, or at once for code that needs the sizes.
class Layout {
public:
    /// Queues a rebuild of the rectangle, with all below it and the layouts above that depend on it.
    static void MarkDirty(RectTransform& rect);

    /// Runs the passes over the rectangle and all that is active below it, now.
    static void Rebuild(RectTransform& rect);

    /// Fits the canvases to the screen and does the queued rebuilds, now. Inside a rebuild it does nothing.
    static void UpdateNow();

    /// What the object's widgets ask for together: nothing is negative, and `preferred` is at least `min`.
    static SizeRequest RequestOf(const RectTransform& rect, Axis axis);
    static float PreferredSize(const RectTransform& rect, Axis axis) { return RequestOf(rect, axis).preferred; }

private:
    friend class RectTransform;

    static void Resized(RectTransform& rect);
};

}  // namespace Mirel::Platform
