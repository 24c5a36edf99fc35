/*
 * Runs one toast view: pops it up, lets it stay, then hides it. `SetKey` and `SetTips` both go
 * through `Tween`, whose sequence ends in `DoScaleCb`. `Init` must come first, since it finds the
 * widgets that they use.
 */
#include "framework/ui/ui_tips_item.h"

#include "sdk/scene/transform_utils.h"

namespace Mirel::Framework {

namespace {

// The content grows from 0 to 1.1, dips to 0.98 and settles at 1: three steps of 0.1 s, then 1 s
// of rest, so 1.3 s in all.
constexpr float PopScales[] = {1.1f, 0.98f, 1};
constexpr float PopStepSeconds = 0.1f;
constexpr float StaySeconds = 1;

}  // namespace

void UITipsItem::Init(const Ref<Transform>& parent) {
    LoadAsset(parent);
    _content = Widget<Transform>("Content");
    _uiText = Widget<UIText>("Content/text");
}

void UITipsItem::SetKey(std::string_view key, std::string_view group) {
    Tween();
    _uiText->SetLocale(std::string(key), std::string(group));
}

void UITipsItem::SetTips(std::string msg) {
    Tween();
    _uiText->localeKey.clear();  // Or a switch of language would bring an earlier toast back.
    _uiText->SetText(std::move(msg));
}

void UITipsItem::Tween() {
    // The earlier sequence has to go first, or its completion would hide the new toast too soon.
    KillSequence();
    _content->SetLocalScale(Vector3(0));
    TransformUtils::SetActive(GetTransform(), true);
    _seq = TweenUtils::DoSequence();
    for (const float scale : PopScales) {
        TweenUtils::SequenceAppend(_seq, TweenUtils::DoScale(_content, Vector3(scale), PopStepSeconds, Ease::InBack));
    }
    _seq->AppendInterval(StaySeconds);
    _seq->OnComplete({this, &UITipsItem::DoScaleCb});
}

void UITipsItem::DoScaleCb() {
    TransformUtils::SetActive(GetTransform(), false);
    KillSequence();
}

void UITipsItem::Release() {
    KillSequence();
    TweenUtils::Kill(GetTransform());
    TransformUtils::Destroy(GetTransform());
}

void UITipsItem::KillSequence() {
    if (const auto sequence = std::exchange(_seq, nullptr)) sequence->Kill();
}

}  // namespace Mirel::Framework
