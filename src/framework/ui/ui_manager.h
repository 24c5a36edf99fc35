#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/ui/layer_canvases.h"
#include "framework/ui/ui_mask.h"
#include "framework/ui/ui_panel_base.h"
#include "platform/base/signal.h"
#include "sdk/core/singleton_mono.h"

namespace Mirel::Framework {

/// Opens and closes panels, at most one of each class. It stands in the start-up scene, with a child "UICamera".
///
/// Messages and analytics are sent from inside `Open` and `Close`, and their listeners may open and close panels. Main
/// thread only.
class UIManager final : public SingletonMono<UIManager> {
public:
    using Panel = std::shared_ptr<UIPanelBase>;

    /// Opens a new `T` with `data` as its parameter; or resumes the open one, which keeps its own. What loading the
    /// view or an opening hook throws is passed on, and the panel is then not opened. What the open one's `OnResume`
    /// or `OnOpenedAgain`, a panel that it hangs up, or a listener of its opening or of the focus throws is logged,
    /// and the opening goes on.
    template <std::derived_from<UIPanelBase> T>
    std::shared_ptr<T> Open(UIOperation operation, std::any data = {}) {
        const auto create = []() -> Panel { return std::make_shared<T>(); };
        return std::static_pointer_cast<T>(OpenPanel(typeid(T), create, operation, std::move(data)));
    }

    /// Ignores a panel that is not open or whose state is `Invalid`. One that `Open` has not yet returned is closed
    /// as soon as it has opened, unless it is opened again before that. What a hook or a listener throws during a
    /// close is logged, and the close goes on, since nothing could close the panel again.
    void Close(UIOperation operation, Panel panel);
    template <std::derived_from<UIPanelBase> T>
    void Close(UIOperation operation) {
        Close(operation, FindOpenOrOpening(typeid(T)));
    }

    /// Closes from the bottom up, panels that open meanwhile included. Each class is tried once, so it always ends.
    void CloseAll();
    void CloseAllExceptEssential();
    /// Closes those that are open now, except "UISceneTileLoadingPanel".
    void CloseAllExceptTile();

    /// These go by the exact class: a subclass does not match. They answer null when there is no such panel.
    template <std::derived_from<UIPanelBase> T>
    std::shared_ptr<T> GetOpenPanel() const {
        return std::static_pointer_cast<T>(GetOpenPanel(typeid(T)));
    }
    Panel GetOpenPanel(std::type_index type) const;
    Panel GetOpenPanel(std::string_view name) const;

    template <std::derived_from<UIPanelBase> T>
    bool IsOpen() const {
        return GetOpenPanel(typeid(T)) != nullptr;
    }
    /// Whether any panel of the same class is open.
    bool IsOpen(const Panel& panel) const;

    /// The top panel, and the one `num` places from the top, counting from 1.
    Panel LastOpenPanelInfo() const { return LastNumOpenPanelInfo(1); }
    Panel LastNumOpenPanelInfo(int num) const;
    /// The open panels from the bottom up, as they are now.
    std::vector<Panel> OpenList() const { return _opeList; }

    /// What the opening and the closing of a panel with `hungUpOthers` do to the rest.
    void HungUpOthers(const UIPanelBase& panel);
    void ResumeOthers(const UIPanelBase& panel);

    /// The canvas of a layer, which is made on first use.
    Ref<Transform> LayerTransform(int layerOrder);

    void OrientationToPortrait();
    void OrientationToLandscape();

    /// Raised in every frame step. The HUD layer runs on it.
    Signal<> onFrame;

protected:
    void OnCreate() override;
    void OnFrame() override { onFrame(); }

private:
    /// A new panel until `Open` returns it, how it was last asked to close before it was listed, unless it has been
    /// opened again since, and whether it holds the focus.
    struct Opening {
        Panel panel;
        std::optional<UIOperation> closeBy;
        bool focused = false;
    };
    /// How an opening finds its panel: as it was, back from hanging up, or new.
    enum class Arrival { Stayed, Resumed, New };

    Panel OpenPanel(std::type_index type, Panel (*create)(), UIOperation operation, std::any data);
    void LoadAndList(const Panel& panel, std::any data);
    void Announce(const Panel& panel, Arrival arrival, UIOperation operation);
    void TakeFocus(const Panel& panel, Arrival arrival);
    void SendFocus(const Panel& panel, bool focused);
    std::optional<UIOperation> EndOpening(const Panel& panel);
    Panel FindOpenOrOpening(std::type_index type) const;
    void CloseAllWhere(bool (*shouldClose)(const UIPanelBase&));
    Panel TopFocusable(size_t skippingTop) const;
    /// The first panel under this one that can take the focus, passing over new ones that do not hold it.
    Panel FocusedUnder(const Panel& panel) const;
    /// Whether a panel that is still opening is hanging the others up: every listed panel is about to be under it.
    bool HangingOthersUp() const;
    void ReCheckMask();
    void CreateMask();
    void UseProfile(ScreenOrientation orientation);

    std::shared_ptr<UIMask> _uiMask;
    LayerCanvases _layers{"Common/UICanvas"};
    std::vector<Panel> _opeList;
    std::vector<Opening> _opening;
    /// The panels whose `HungUpOthers` is running, the latest last.
    std::vector<const UIPanelBase*> _hangingOthersUp;
};

}  // namespace Mirel::Framework
