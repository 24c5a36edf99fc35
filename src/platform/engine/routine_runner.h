#pragma once

#include <list>

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace Mirel::Platform {

class Component;

/// Keeps a scene's started routines, in the order in which they suspended, and resumes them.
class RoutineRunner {
public:
    /// Runs the routine's first step before returning.
    RoutineId Start(const Ref<Component>& owner, Routine routine);

    /// Stops one routine of `owner`, or all of them. One that is running goes on until it next suspends.
    void Stop(const Ref<Component>& owner, RoutineId id);
    void StopAll(const Ref<Component>& owner);

    /// Gives a turn to every routine that suspended before this frame, and frees those that have ended.
    void Resume();

    void Abandon() { _tasks.clear(); }

private:
    struct Task {
        RoutineId id;
        Ref<Component> owner;
        Routine routine;
        Routine::Suspension suspension;
        uint64_t suspendedInFrame = 0;
        bool over = false;
    };
    using Tasks = std::list<Task>;

    void Run(Tasks::iterator task);

    Tasks _tasks;
    uint64_t _lastId = 0;
};

}  // namespace Mirel::Platform
