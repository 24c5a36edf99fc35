#pragma once

#include <any>
#include <memory>
#include <string>

#include "framework/ui/ui_animation_name.h"
#include "framework/ui/ui_base.h"
#include "framework/ui/ui_info.h"
#include "framework/ui/ui_messages.h"
#include "platform/base/delegate.h"

namespace Mirel::Framework {

class AnimatorController;

/// `Invalid` until the panel is loaded, and again from the start of its closing.
enum class UIPanelState { Invalid, Show, Hungup };

/// Why a panel opens or closes: the player did something, or code decided it.
enum class UIOperation { Click = 1, Auto = 2 };

/// A panel. Derive from it, name the view in `AssetPath`, and open it with `UIManager::Open`. Its hooks run in the
/// order in which they are declared, and any of them may open and close panels, this one included.
///
/// A panel is used once: opening its class after it has closed makes a new one.
class UIPanelBase : public UIBase {
public:
    /// The name of its class, which stands for it in messages and analytics.
    std::string Name() const;

    UIPanelState State() const { return _state; }
    void SetState(UIPanelState state) { _state = state; }

    /// The data that it was opened with.
    const std::any& UIParameter() const { return _parameter; }
    const Ref<UIInfo>& GetUIInfo() const { return _info; }
    /// Null when the root of the view has no animator.
    const std::shared_ptr<AnimatorController>& GetAnimatorController() const { return _animatorController; }

    /// A token of 0 or more is sent as `DoChainFinish` when the panel is destroyed.
    int ToDoToken() const { return _toDoToken; }
    int GetToDoToken() const { return _toDoToken; }
    void SetToDoToken(int token) { _toDoToken = token; }

    /// Whether the app depends on this panel right now, so that it stays when a server save clears the screen.
    virtual bool IsEssential() const { return false; }

    /// Asks the manager to close it. Does nothing unless it is open or opening; one that is opening closes as soon as
    /// it has opened.
    void Close(UIOperation operation);

    /// Ends the panel without waiting for an animation, running its closing hooks first if it has been shown. Called
    /// during those hooks, it ends the panel once they are done. Acts only once.
    void Destroy();

    /// Plays an animator state and runs `finishCB` when its clip has had its real time; at once without an animator.
    /// An animation that is still pending is cancelled, and its finish action dropped; a closed panel still goes, and a
    /// hung-up one still leaves the screen, when the last of its animations ends.
    void PlayAnimation(int stateNameHash, Action finishCB = nullptr);
    /// Ends the wait for a pending animation, and runs its finish action now.
    void StopAnimationTimer();

    /// The steps through which the manager takes a panel. `LoadAsset` does not use its argument.
    void Init(std::any parameter) { _parameter = std::move(parameter); }
    void LoadAsset(const Ref<Transform>& parent) override;
    void HangUp();
    void Resume();
    void OnClose();

protected:
    /// The parameter when it is a `T`, and null otherwise.
    template <class T>
    const T* FindParameter() const {
        return std::any_cast<T>(&_parameter);
    }

    /// The same for a panel that cannot do without it. Throws `ArgumentError`.
    template <class T>
    const T& Parameter() const {
        if (const T* parameter = FindParameter<T>()) return *parameter;
        throw ArgumentError(Name() + " must be opened with a " + SimpleTypeName(typeid(T)));
    }

    /// The view is loaded and on its layer: find the widgets. What this and the next three throw ends the panel as
    /// `Destroy` from there would, and goes on to the caller of `UIManager::Open`.
    virtual void OnPostUIAssemble() = 0;
    virtual void OnInit() {}
    virtual void RegisterEvents() {}
    virtual void OnShow() {}
    /// Its class was opened again while it is open. `data` is lost unless this hook uses it.
    virtual void OnOpenedAgain(UIOperation /*operation*/, const std::any& /*data*/) {}
    /// What this throws is logged, and the panel leaves the screen all the same.
    virtual void OnHungUp() {}
    virtual void OnResume() {}
    /// The panel is closing. What these and the next one throw is logged, and the close goes on.
    virtual void UnRegisterEvents() {}
    virtual void OnHide() {}
    /// The close animation is over. The view goes at the end of the frame.
    virtual void OnDestroy() {}

private:
    friend class UIManager;

    std::shared_ptr<UIPanelBase> Self();
    bool CanBeHungUp() const { return _info && _info->canBeHungUpByOthers; }
    /// Its close or its destruction has begun, though it may still be running its opening hooks.
    bool IsEnding() const { return _closing != Closing::No || _destroyed; }
    void Play(UIAnimationType type, Action finishCB = nullptr);
    void CancelAnimationTimer();
    void FinishAnimation();

    Ref<UIInfo> _info;
    std::shared_ptr<AnimatorController> _animatorController;
    UIPanelState _state = UIPanelState::Invalid;
    std::any _parameter;
    int _animationTimeId = -1;
    Action _animationFinishCB;
    int _toDoToken = -1;
    /// How far its close has come: the hooks, then the last animation.
    enum class Closing { No, Hooks, Animation };
    Closing _closing = Closing::No;
    bool _hurried = false;  ///< `Destroy` was asked for: animations end at once.
    bool _destroyed = false;
};

}  // namespace Mirel::Framework
