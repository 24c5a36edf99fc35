#pragma once

#include "platform/device/screen.h"
#include "platform/engine/camera.h"
#include "platform/toolkit/canvas.h"
#include "platform/toolkit/canvas_scaler.h"
#include "sdk/core/prelude.h"

namespace Mirel::Framework {

/// Sets up the canvas and the scaler of its object as one layer of the UI.
class UICanvas final : public Component {
public:
    /// Names the object like "UICanvas_100", and has it at the right scale before the call returns.
    void Init(const Ref<Camera>& cam, int sortingOrder);

    /// Takes the reference size from the active screen profile, if there is one. A phone fits that size along its
    /// short side, and a tablet along its long side.
    void UpdateState(ScreenOrientation orientation);

protected:
    void OnCreate() override;

private:
    Ref<Canvas> canvas;
    Ref<CanvasScaler> scaler;
};

}  // namespace Mirel::Framework
