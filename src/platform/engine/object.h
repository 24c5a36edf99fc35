#pragma once

#include <cstdint>
#include <memory>

namespace Mirel::Platform {

class Scene;

/// What scene objects and components have in common: a scene owns them, and everyone else holds a `Ref`.
///
/// The memory of a destroyed object stays until the frame ends, so a method whose callback destroyed `this` may
/// still read its own fields and ask `IsAlive`.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Unique within the scene, and never given again.
    uint64_t Id() const { return _id; }

    /// True until the destruction hooks have run.
    bool IsAlive() const { return _life != nullptr; }

    /// Destroys the object near the end of the frame. Asking twice does no harm.
    void Destroy();

    /// Destroys the object before returning.
    virtual void DestroyNow() = 0;

    /// Expires when the object is destroyed. `Ref` and `Delegate` watch it.
    std::weak_ptr<const void> Lifeline() const { return _lifeline; }

    /// Throws `StateError` in a constructor, which runs before the object is in a scene.
    Scene& GetScene() const;

protected:
    Object() = default;

    /// For destruction: answers true the first time only.
    bool BeginDying();
    bool IsDying() const { return _dying; }
    void FinishDying();

private:
    friend class Scene;

    std::shared_ptr<const void> _life = std::make_shared<char>();
    std::weak_ptr<const void> _lifeline = _life;
    Scene* _scene = nullptr;
    uint64_t _id = 0;
    bool _dying = false;
};

}  // namespace Mirel::Platform
