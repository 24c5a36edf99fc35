#pragma once

#include <utility>

namespace Mirel::Platform {

/// Runs an action, which must not throw, when the scope ends, however it ends.
template <class Undo>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Undo undo) : _undo(std::move(undo)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { _undo(); }

private:
    Undo _undo;
};

}  // namespace Mirel::Platform
