#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "sdk/core/prelude.h"

namespace Mirel::Framework {

/// A piece of game logic that its owner drives.
class ISystem {
public:
    virtual ~ISystem() = default;

    virtual void Init() = 0;
    virtual void Start() = 0;
    virtual void Event(int eventType) = 0;
    virtual void Update() = 0;
    virtual void Release() = 0;
};

/// Systems that are driven as one, in the order in which they were added.
///
/// A child may add to the list, release it or destroy its owner while it is being called. One that is added gets the
/// call in progress too, and after a release nobody does.
class SystemComponent {
public:
    /// Throws `NullError` for no system.
    void AddSystem(std::shared_ptr<ISystem> system);
    const std::vector<std::shared_ptr<ISystem>>& SystemList() const { return *_systemList; }

    void Init();
    void Start();
    void Event(int eventType);
    void Update();
    /// Releases every child, and keeps none.
    void Release();

private:
    using List = std::vector<std::shared_ptr<ISystem>>;

    template <class... Args>
    void CallAll(void (ISystem::*operation)(Args...), Args... arguments);

    std::shared_ptr<List> _systemList = std::make_shared<List>();
};

/// A system made of systems. An override calls its base if the children are to get the call.
class SystemBase : public ISystem {
public:
    SystemBase() = default;
    SystemBase(const SystemBase&) = delete;
    SystemBase& operator=(const SystemBase&) = delete;

    void Init() override { systemComponent.Init(); }
    void Start() override { systemComponent.Start(); }
    void Event(int eventType) override { systemComponent.Event(eventType); }
    void Update() override { systemComponent.Update(); }
    void Release() override { systemComponent.Release(); }

    /// Creates a `T` as the last child.
    template <std::derived_from<ISystem> T>
    std::shared_ptr<T> AddSystem() {
        auto system = std::make_shared<T>();
        systemComponent.AddSystem(system);
        return system;
    }

protected:
    SystemComponent systemComponent;
};

}  // namespace Mirel::Framework
