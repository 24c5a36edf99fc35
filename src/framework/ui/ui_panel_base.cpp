#include "framework/ui/ui_panel_base.h"

#include "framework/animation/animator_controller.h"
#include "framework/ui/ui_manager.h"
#include "sdk/core/message_dispatch.h"
#include "sdk/core/timer_hub.h"
#include "sdk/core/utils_log.h"
#include "sdk/scene/transform_utils.h"

namespace Mirel::Framework {

std::string UIPanelBase::Name() const { return SimpleTypeName(typeid(*this)); }

void UIPanelBase::LoadAsset(const Ref<Transform>& /*parent*/) {
    const auto self = Self();
    UIBase::LoadAsset(nullptr);
    const auto root = GetTransform()->Owner();
    _info = root->GetComponent<UIInfo>();
    if (!_info) {
        UtilsLog::W("Panel not UIInfo:{0}", Name());
        _info = root->AddComponent<UIInfo>();
    }
    TransformUtils::SetParent(GetTransform(), UIManager::Instance().LayerTransform(_info->layerOrder));
    GetTransform()->SetAsLastSibling();
    if (const auto animator = root->GetComponent<Animator>()) {
        _animatorController = std::make_shared<AnimatorController>(animator);
    }

    // Each hook may destroy the panel, and none runs after its end. One that throws ends it the same way, since the
    // hooks before it may have taken what only the closing hooks give back.
    try {
        OnPostUIAssemble();
        if (_destroyed) return;
        OnInit();
        if (_destroyed) return;
        _state = UIPanelState::Show;
        Play(UIAnimationType::Open);
        RegisterEvents();
        if (_destroyed) return;
        OnShow();
    } catch (...) {
        Guarded([this] { Destroy(); });
        throw;
    }
}

void UIPanelBase::HangUp() {
    if (_state != UIPanelState::Show || !CanBeHungUp()) return;
    const auto self = Self();
    _state = UIPanelState::Hungup;
    // It is hung up now, and must leave the screen as any other, whatever its hook throws.
    Guarded([this] { OnHungUp(); });
    if (_state == UIPanelState::Hungup) Play(UIAnimationType::HangUp);  // Unless the hook closed or resumed it.
}

void UIPanelBase::Resume() {
    if (_state != UIPanelState::Hungup || !CanBeHungUp()) return;
    const auto self = Self();
    _state = UIPanelState::Show;
    TransformUtils::SetActive(GetTransform(), true);
    if (_state != UIPanelState::Show) return;  // A component of the view closed it on waking.
    Play(UIAnimationType::Resume);
    OnResume();
}

// Not by the state: a panel that is still running its first hooks is `Invalid`, and the manager closes it once it has
// opened.
void UIPanelBase::Close(UIOperation operation) {
    if (UIManager::HaveInstance()) UIManager::Instance().Close(operation, Self());
}

void UIPanelBase::OnClose() {
    if (_closing != Closing::No) return;  // It was destroyed while the manager was closing it.
    const auto self = Self();
    _closing = Closing::Hooks;
    // It has left the open list, so nothing could close it again: what its hooks and listeners throw must not keep it
    // on the screen.
    Guarded([this] { MessageDispatch::Instance().Dispatch(MessageFrameType::UIPanelPreClose, Name()); });
    _state = UIPanelState::Invalid;
    Guarded([this] { UnRegisterEvents(); });
    Guarded([this] { OnHide(); });
    _closing = Closing::Animation;
    Play(UIAnimationType::Close);
    Guarded([this] { MessageDispatch::Instance().Dispatch(MessageFrameType::UIPanelClose, Name()); });
}

void UIPanelBase::Destroy() {
    const auto self = Self();
    _hurried = true;
    Close(UIOperation::Auto);
    // The manager closes a panel that is still running its opening hooks only once they are done, and none that has
    // already left its list.
    if (_state != UIPanelState::Invalid && _closing == Closing::No) OnClose();
    if (_closing == Closing::Hooks) return;  // The close under way ends it, once its hooks are done.
    if (std::exchange(_destroyed, true)) return;
    if (_toDoToken >= 0) {
        Guarded([token = std::exchange(_toDoToken, -1)] {
            MessageDispatch::Instance().Dispatch(MessageFrameType::DoChainFinish, token);
        });
    }
    Guarded([this] { OnDestroy(); });  // This is its only chance to go.
    TransformUtils::Destroy(GetTransform());
    StopAnimationTimer();
}

void UIPanelBase::PlayAnimation(int stateNameHash, Action finishCB) {
    const auto self = Self();
    CancelAnimationTimer();
    _animationFinishCB = std::move(finishCB);
    if (!_animatorController || !GetTransform() || _hurried) return FinishAnimation();

    _animatorController->Play(stateNameHash);
    // The timer is what keeps a closed panel alive until its animation is over.
    _animationTimeId = TimerHub::Instance().StartTimer(_animatorController->GetClipLength(stateNameHash), [self] {
        self->_animationTimeId = -1;
        self->FinishAnimation();
    });
}

void UIPanelBase::StopAnimationTimer() {
    if (_animationTimeId < 0) return;
    const auto self = Self();
    CancelAnimationTimer();
    FinishAnimation();
}

std::shared_ptr<UIPanelBase> UIPanelBase::Self() {
    auto self = std::static_pointer_cast<UIPanelBase>(weak_from_this().lock());
    if (!self) throw StateError(Name() + " must be opened through the UIManager");
    return self;
}

void UIPanelBase::Play(UIAnimationType type, Action finishCB) {
    PlayAnimation(UIAnimationName::AnimationHash(type), std::move(finishCB));
}

void UIPanelBase::CancelAnimationTimer() {
    if (_animationTimeId >= 0) TimerHub::Instance().RemoveId(std::exchange(_animationTimeId, -1));
}

// Neither destruction nor leaving the screen is the finish action of the close or the hang-up animation, which a later
// animation could cancel: a closed panel goes, and a hung-up one leaves the screen, when its last animation ends,
// whichever that is.
void UIPanelBase::FinishAnimation() {
    CallOnce(_animationFinishCB);
    if (_animationTimeId >= 0) return;  // The finish action began another.
    if (_closing == Closing::Animation) {
        Destroy();
    } else if (_state == UIPanelState::Hungup) {
        TransformUtils::SetActive(GetTransform(), false);
    }
}

}  // namespace Mirel::Framework
