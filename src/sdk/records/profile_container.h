#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>

#include "sdk/records/profile_base.h"

namespace MirelSDK::Profile {

/// How a container keeps a `T`: records and arrays are shared and compare by identity, anything else is a value.
template <class T>
using Held = std::conditional_t<DocumentPart<T> || IsArray<T>, std::shared_ptr<T>, T>;

/// What `ProfileList` and `ProfileDict` share: reporting changes, and loops that notice one. Main thread only.
class ProfileContainer {
public:
    /// With `syncForce` each change has the profile saved on the next frame; with `syncForceRemote`, pushed.
    explicit ProfileContainer(bool syncForce = false, bool syncForceRemote = false)
        : _syncForce(syncForce), _syncForceRemote(syncForceRemote) {}
    ProfileContainer(const ProfileContainer&) = delete;
    ProfileContainer& operator=(const ProfileContainer&) = delete;

protected:
    ~ProfileContainer() = default;

    /// Hands out constant copies, and throws `StateError` once entries have been added, removed or moved under it.
    template <class Container, class Value>
    class Cursor {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Value;
        using difference_type = std::ptrdiff_t;

        Cursor() = default;
        Cursor(const Container& container, size_t slot)
            : _container(&container), _slot(container.FirstSlotFrom(slot)), _layout(container._layout) {}

        const Value operator*() const { return Checked().ValueIn(_slot); }
        Cursor& operator++() {
            _slot = Checked().FirstSlotFrom(_slot + 1);
            return *this;
        }
        Cursor operator++(int) {
            const Cursor before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Cursor& other) const { return _slot == other._slot; }

    private:
        const Container& Checked() const {
            if (!_container || _container->_layout != _layout) throw StateError("The container changed during a loop");
            return *_container;
        }

        const Container* _container = nullptr;
        size_t _slot = 0;
        uint64_t _layout = 0;
    };

    void OnStorageChanged() const { ProfileChanges::Report(_syncForce, _syncForceRemote); }
    void EndLoops() { ++_layout; }
    void OnRearranged() {
        EndLoops();
        OnStorageChanged();
    }

private:
    bool _syncForce;
    bool _syncForceRemote;
    uint64_t _layout = 0;
};

}  // namespace MirelSDK::Profile
