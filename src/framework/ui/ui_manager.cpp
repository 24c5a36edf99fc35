#include "framework/ui/ui_manager.h"

#include <algorithm>
#include <set>

#include "framework/analytics/bi.h"
#include "framework/ui/screen_resolution.h"
#include "platform/base/format.h"
#include "platform/base/scope_exit.h"
#include "platform/content/built_in_resources.h"
#include "platform/content/object_template.h"
#include "sdk/core/message_dispatch.h"
#include "sdk/scene/camera_utils.h"
#include "sdk/scene/transform_utils.h"

namespace Mirel::Framework {

namespace {

using Panel = UIManager::Panel;

std::type_index ClassOf(const UIPanelBase& panel) { return typeid(panel); }

// A panel whose view was destroyed from outside has no settings left, and takes part in nothing.
bool Has(const UIPanelBase& panel, bool UIInfo::* setting) { return panel.GetUIInfo() && *panel.GetUIInfo().*setting; }

void Track(const char* event, const UIPanelBase& panel, const char* operationKey, UIOperation operation) {
    BI::TrackEvent(event, {{"ui_name", panel.Name()}, {operationKey, static_cast<int>(operation)}});
}

}  // namespace

void UIManager::OnCreate() {
    CreateMask();
    const auto camera = TransformUtils::Find<Camera>(GetTransform(), "UICamera");
    if (!camera) throw StateError("The UIManager needs a child \"UICamera\" with a camera");
    CameraUtils::SetUICamera(camera);
    camera->GetTransform()->SetPosition({0, 100, 0});
}

Panel UIManager::OpenPanel(std::type_index type, Panel (*create)(), UIOperation operation, std::any data) {
    if (Panel panel = FindOpenOrOpening(type)) {
        const UIPanelState state = panel->State();
        if (state < UIPanelState::Invalid || state > UIPanelState::Hungup) {
            throw RangeError(Format("{0} is in the unknown state {1}", panel->Name(), state));
        }
        // Asked again while it opens, it stays open, whatever was asked in between.
        if (const auto opening = std::ranges::find(_opening, panel, &Opening::panel); opening != _opening.end()) {
            opening->closeBy.reset();
        }
        // Under a panel that is hanging the others up, it stays hung up, and comes back with the others.
        const bool resumes = state == UIPanelState::Hungup && !HangingOthersUp();
        // It is back on the screen whatever its hooks throw, and must get the rest of its opening.
        if (resumes) Guarded([&] { panel->Resume(); });
        if (!panel->IsEnding()) Guarded([&] { panel->OnOpenedAgain(operation, data); });  // `OnResume` may end it.
        Announce(panel, resumes ? Arrival::Resumed : Arrival::Stayed, operation);
        return panel;
    }

    Panel panel = create();
    _opening.push_back({.panel = panel});
    try {
        LoadAndList(panel, std::move(data));
        Announce(panel, Arrival::New, operation);
    } catch (...) {
        EndOpening(panel);
        throw;
    }
    if (const auto closeBy = EndOpening(panel)) Close(*closeBy, panel);
    return panel;
}

void UIManager::LoadAndList(const Panel& panel, std::any data) {
    try {
        panel->Init(std::move(data));
        panel->LoadAsset(nullptr);
        if (panel->State() != UIPanelState::Invalid) {
            HungUpOthers(*panel);
            if (panel->State() == UIPanelState::Invalid) ResumeOthers(*panel);  // A hook destroyed it meanwhile.
        }
    } catch (...) {
        TransformUtils::Destroy(panel->GetTransform());  // Nothing could close it any more.
        throw;
    }
    if (panel->State() == UIPanelState::Invalid) return;  // It destroyed itself before it was shown.

    _opeList.push_back(panel);
    // It is open now: a listener's failure must not leave its opening half done, nor lose a close asked meanwhile.
    Guarded([&] { MessageDispatch::Instance().Dispatch(MessageFrameType::UIPanelOpen, panel->Name()); });
}

void UIManager::Announce(const Panel& panel, Arrival arrival, UIOperation operation) {
    if (arrival != Arrival::Stayed && Has(*panel, &UIInfo::canFocus)) TakeFocus(panel, arrival);
    ReCheckMask();
    Track("ui_open", *panel, "open_type", operation);
}

// A panel takes the focus as the top panel that can, since a listener of its opening may have opened another above it,
// which has taken the focus already. One brought back takes it also where it stands, as long as it is on the screen.
void UIManager::TakeFocus(const Panel& panel, Arrival arrival) {
    const auto mayTake = [&] {
        return TopFocusable(0) == panel || (arrival == Arrival::Resumed && panel->State() == UIPanelState::Show);
    };
    if (!mayTake()) return;
    const Panel top = TopFocusable(0);
    Guarded([&] { SendFocus(arrival == Arrival::New ? FocusedUnder(panel) : TopFocusable(1), false); });
    // A panel that a listener of the blur opened above it has taken the focus.
    if (!mayTake() || TopFocusable(0) != top) return;
    Guarded([&] { SendFocus(panel, true); });
}

// A new panel may be given the focus before its own turn, by a close that its hooks or listeners ask for.
void UIManager::SendFocus(const Panel& panel, bool focused) {
    if (!panel) return;
    if (const auto opening = std::ranges::find(_opening, panel, &Opening::panel); opening != _opening.end()) {
        opening->focused = focused;
    }
    MessageDispatch::Instance().Dispatch(UIMessageType::OnWindowFocus, panel, focused);
}

std::optional<UIOperation> UIManager::EndOpening(const Panel& panel) {
    const auto opening = std::ranges::find(_opening, panel, &Opening::panel);
    const auto closeBy = opening->closeBy;
    _opening.erase(opening);
    return closeBy;
}

void UIManager::Close(UIOperation operation, Panel panel) {
    if (!panel) return;
    // Its opening hooks are still running: it closes once they are done, unless it is opened again meanwhile.
    const auto opening = std::ranges::find(_opening, panel, &Opening::panel);
    if (opening != _opening.end() && std::ranges::find(_opeList, panel) == _opeList.end()) {
        opening->closeBy = operation;
        return;
    }
    if (panel->State() == UIPanelState::Invalid || std::erase(_opeList, panel) == 0) return;

    const bool canFocus = Has(*panel, &UIInfo::canFocus);
    ResumeOthers(*panel);
    ReCheckMask();
    panel->OnClose();
    if (canFocus) {
        Guarded([&] { SendFocus(panel, false); });
        Guarded([&] { SendFocus(TopFocusable(0), true); });
    }
    Track("ui_close", *panel, "close_type", operation);
}

void UIManager::CloseAll() {
    CloseAllWhere([](const UIPanelBase&) { return true; });
}

void UIManager::CloseAllExceptEssential() {
    CloseAllWhere([](const UIPanelBase& panel) { return !panel.IsEssential(); });
}

void UIManager::CloseAllWhere(bool (*shouldClose)(const UIPanelBase&)) {
    std::set<std::type_index> tried;
    const auto isNext = [&](const Panel& panel) { return !tried.contains(ClassOf(*panel)) && shouldClose(*panel); };
    for (auto next = std::ranges::find_if(_opeList, isNext); next != _opeList.end();
         next = std::ranges::find_if(_opeList, isNext)) {
        tried.insert(ClassOf(**next));
        Close(UIOperation::Auto, *next);
    }
}

void UIManager::CloseAllExceptTile() {
    for (const Panel& panel : OpenList()) {
        if (panel->Name() != "UISceneTileLoadingPanel") Close(UIOperation::Auto, panel);
    }
}

Panel UIManager::GetOpenPanel(std::type_index type) const {
    const auto found = std::ranges::find_if(_opeList, [type](const Panel& panel) { return ClassOf(*panel) == type; });
    return found == _opeList.end() ? nullptr : *found;
}

Panel UIManager::GetOpenPanel(std::string_view name) const {
    const auto found = std::ranges::find(_opeList, name, &UIPanelBase::Name);
    return found == _opeList.end() ? nullptr : *found;
}

Panel UIManager::FindOpenOrOpening(std::type_index type) const {
    // One that is already on its way out is still opening only in name: its class opens anew.
    for (const Opening& opening : _opening) {
        if (ClassOf(*opening.panel) == type && !opening.panel->IsEnding()) return opening.panel;
    }
    return GetOpenPanel(type);
}

bool UIManager::IsOpen(const Panel& panel) const { return panel && GetOpenPanel(ClassOf(*panel)); }

Panel UIManager::LastNumOpenPanelInfo(int num) const {
    return num >= 1 && num <= std::ssize(_opeList) ? _opeList.end()[-num] : nullptr;
}

Panel UIManager::FocusedUnder(const Panel& panel) const {
    const auto mayHaveFocus = [this](const Panel& other) {
        const auto opening = std::ranges::find(_opening, other, &Opening::panel);
        return (opening == _opening.end() || opening->focused) && Has(*other, &UIInfo::canFocus);
    };
    const auto found =
        std::find_if(std::make_reverse_iterator(std::ranges::find(_opeList, panel)), _opeList.rend(), mayHaveFocus);
    return found == _opeList.rend() ? nullptr : *found;
}

Panel UIManager::TopFocusable(size_t skippingTop) const {
    for (size_t above = _opeList.size(); above > skippingTop; --above) {
        const Panel& panel = _opeList[above - skippingTop - 1];
        if (Has(*panel, &UIInfo::canFocus)) return panel;
    }
    return nullptr;
}

void UIManager::HungUpOthers(const UIPanelBase& panel) {
    if (!Has(panel, &UIInfo::hungUpOthers)) return;
    // The list is read afresh at each step, since a hung-up panel may open one, which goes under the new panel too.
    _hangingOthersUp.push_back(&panel);
    const ScopeExit done([this] { _hangingOthersUp.pop_back(); });
    std::set<Panel> passed;
    for (auto at = _opeList.rbegin(); at != _opeList.rend() && panel.State() != UIPanelState::Invalid;) {
        if (const Panel other = *at; passed.insert(other).second) {
            other->HangUp();
            at = _opeList.rbegin();
        } else {
            ++at;
        }
    }
}

bool UIManager::HangingOthersUp() const {
    return std::ranges::any_of(_hangingOthersUp,
                               [](const UIPanelBase* other) { return other->State() != UIPanelState::Invalid; });
}

void UIManager::ResumeOthers(const UIPanelBase& panel) {
    if (!Has(panel, &UIInfo::hungUpOthers)) return;
    // A panel that is hanging the others up is about to cover them all: what closes meanwhile brings none back.
    if (HangingOthersUp()) return;
    // The list is read afresh at each step, since a resumed panel may close itself or open one that covers the rest.
    std::set<Panel> passed;
    for (auto at = _opeList.rbegin(); at != _opeList.rend();) {
        if (const Panel other = *at; passed.insert(other).second) {
            Guarded([&] { other->Resume(); });  // The closing panel has left the list, and must still go.
            at = _opeList.rbegin();
        } else if (Has(*other, &UIInfo::hungUpOthers)) {
            return;
        } else {
            ++at;
        }
    }
}

void UIManager::CreateMask() {
    const auto mask = BuiltInResources::Current().Require<ObjectTemplate>("Common/UIWinBG")->Instantiate();
    _uiMask = std::make_shared<UIMask>(GetTransform(), mask->GetTransform());
    _uiMask->Hide();  // Under the manager it outlives scene loads.
}

void UIManager::ReCheckMask() {
    if (!_uiMask || !_uiMask->Exists()) CreateMask();  // It goes along when its panel's view is destroyed from outside.
    _uiMask->ReCheck();
}

Ref<Transform> UIManager::LayerTransform(int layerOrder) {
    return _layers.LayerTransform(layerOrder, GetTransform(), CameraUtils::UICamera());
}

void UIManager::OrientationToPortrait() {
    Screen::Current().RequestOrientation(ScreenOrientation::Portrait);
    UseProfile(ScreenOrientation::Portrait);
}

void UIManager::OrientationToLandscape() {
    Screen& screen = Screen::Current();
    screen.RequestOrientation(ScreenOrientation::LandscapeLeft);
    screen.mayRotateTo = {
        .portrait = false, .portraitUpsideDown = false, .landscapeLeft = true, .landscapeRight = true};
    screen.RequestOrientation(ScreenOrientation::AutoRotation);
    UseProfile(ScreenOrientation::LandscapeLeft);
}

void UIManager::UseProfile(ScreenOrientation orientation) {
    ScreenResolution::Init(orientation);
    _layers.UpdateState(orientation);
}

}  // namespace Mirel::Framework
