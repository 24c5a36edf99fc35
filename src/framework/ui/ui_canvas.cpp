/*
 * Sets up one UI layer's canvas and how it scales. Creation looks up the two components that the
 * other methods use without checks, so it has to come before `Init`.
 */
#include "framework/ui/ui_canvas.h"

#include "framework/ui/screen_resolution.h"
#include "platform/base/format.h"
#include "sdk/device/utils_device.h"

namespace Mirel::Framework {

void UICanvas::OnCreate() {
    canvas = Owner()->GetComponent<Canvas>();
    scaler = Owner()->GetComponent<CanvasScaler>();
    scaler->SetMode(ScaleMode::ScaleWithScreenSize);
}

void UICanvas::Init(const Ref<Camera>& cam, int sortingOrder) {
    canvas->SetCamera(cam);
    canvas->SetPlaneDistance(10);
    canvas->SetSortingOrder(sortingOrder);
    Owner()->SetName(Format("UICanvas_{0}", sortingOrder));
    // Comes before the fit, which is to use the new reference size and match.
    UpdateState(ScreenResolution::Orientation());
    canvas->FitToScreen();
}

void UICanvas::UpdateState(ScreenOrientation orientation) {
    if (const auto profile = ScreenResolution::ActiveScreenResolutionInfo()) {
        scaler->SetReferenceResolution(profile->canvasSize);
    }
    const bool upright =
        orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
    // True when both flags agree: an upright tablet and a phone on its side match the height (1),
    // an upright phone and a tablet on its side the width (0).
    const bool matchHeight = upright == UtilsDevice::IsPad();
    scaler->SetMatchWidthOrHeight(matchHeight ? 1 : 0);
}

}  // namespace Mirel::Framework
