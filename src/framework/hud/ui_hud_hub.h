#pragma once

#include <any>
#include <memory>
#include <vector>

#include "framework/hud/ui_hud_base.h"
#include "sdk/core/singleton.h"

namespace Mirel::Framework {

/// Creates HUD widgets, steps them in the panel manager's frame step, and finds and destroys them by id. Main thread
/// only.
class UIHudHub final : public Singleton<UIHudHub> {
public:
    using Hud = std::shared_ptr<UIHudBase>;

    /// A widget that releases itself while it starts is answered, but never listed.
    template <std::derived_from<UIHudBase> T>
    std::shared_ptr<T> CreateHud(std::any hudData = {}) {
        auto hud = std::make_shared<T>();
        Start(hud, std::move(hudData));
        return hud;
    }

    /// Null when there is none with that id, or it is no `T`.
    template <std::derived_from<UIHudBase> T>
    std::shared_ptr<T> GetHud(int instanceId) const {
        return std::dynamic_pointer_cast<T>(Find(instanceId));
    }
    bool IsExist(int instanceId) const { return Find(instanceId) != nullptr; }

    /// Ignores an unknown id.
    void DestroyHud(int instanceId);

    /// Updates the widgets from the newest to the oldest. They may create and destroy any widgets meanwhile; one that
    /// is created waits for the next update.
    void Update();

    /// The widgets in the order of their creation, as they are now.
    std::vector<Hud> Iterate() const { return _hudList; }

    /// The camera that sees the widgets in the world.
    void SetCamera(const Ref<Camera>& camera) { _space3D.SetCamera(camera); }
    Ref<Transform> LayerTransform(UIHudSpaceType spaceType, int layerOrder);

    /// Takes the next id. None is given twice.
    int NewInstanceId() { return _newInstanceId++; }

protected:
    void InitFirst() override;
    void Destroy() override;

private:
    void Start(const Hud& hud, std::any hudData);
    Hud Find(int instanceId) const;

    UIHudSpace2D _space2D;
    UIHudSpace3D _space3D;
    std::vector<Hud> _hudList;
    std::vector<Hud> _scratch;
    int _newInstanceId = 1000;
};

}  // namespace Mirel::Framework
