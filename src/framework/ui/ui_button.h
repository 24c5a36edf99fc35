#pragma once

#include <string>

#include "platform/toolkit/button.h"
#include "sdk/core/prelude.h"

namespace Mirel::Framework {

/// A button with a click sound and a haptic. All of them together accept one click in a frame.
class UIButton : public Button {
public:
    std::string SoundPath = "Assets/Module/Sound/AudioClip/Common/SFX_btn_click.mp3";
    bool mIsCanPlayVibrate = true;

    void OnPointerClick(PointerEventData& eventData) override;

    void PlaySound();
    void PlayVibrate();

protected:
    void DescribeFields(Fields& fields) override;
    void OnCreate() override;
};

}  // namespace Mirel::Framework
