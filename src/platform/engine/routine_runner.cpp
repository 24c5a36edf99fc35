/*
 * Keeps started routines as tasks and resumes each at the point where its innermost awaited
 * routine stands. `Start` runs the first step at once, and `Resume` gives later turns. Stopping
 * only marks a task, which may be running just then; the end of `Resume` erases it.
 */
#include "platform/engine/routine_runner.h"

#include "platform/engine/engine.h"

namespace Mirel::Platform {

RoutineId RoutineRunner::Start(const Ref<Component>& owner, Routine routine) {
    if (!owner || routine.await_ready()) return RoutineId::None;
    const Routine::Handle handle = routine._handle;
    const RoutineId id{++_lastId};
    const auto task = _tasks.insert(_tasks.end(), Task{id, owner, std::move(routine), {handle}});
    // The routine keeps this pointer and hands it to those it awaits. It stays valid because list
    // nodes do not move, even when spliced.
    handle.promise().suspension = &task->suspension;
    Run(task);
    return id;
}

void RoutineRunner::Stop(const Ref<Component>& owner, RoutineId id) {
    for (Task& task : _tasks) task.over |= task.id == id && task.owner == owner;
}

void RoutineRunner::StopAll(const Ref<Component>& owner) {
    for (Task& task : _tasks) task.over |= task.owner == owner;
}

void RoutineRunner::Resume() {
    // Tasks that run or start during the pass go to the back, behind the ones counted here.
    const uint64_t frame = Engine::Current().FrameCount();
    auto next = _tasks.begin();
    for (size_t left = _tasks.size(); left > 0; --left) {
        // Steps on first, because `Run` moves the task to the back of the list.
        const auto task = next++;
        const auto isWanted = [&] { return !task->over && task->owner; };
        if (!isWanted() || task->suspendedInFrame == frame) continue;

        const Routine::Suspension& suspension = task->suspension;
        bool due = !suspension.isOver;
        if (!due && !Guarded([&] { due = suspension.isOver(suspension.wait); })) task->over = true;
        // Asks again, since the condition may have stopped the routine or destroyed its owner.
        if (due && isWanted()) Run(task);
    }
    _tasks.remove_if([](const Task& task) { return task.over || !task.owner; });
}

void RoutineRunner::Run(Tasks::iterator task) {
    task->suspension.at.resume();
    task->suspendedInFrame = Engine::Current().FrameCount();
    _tasks.splice(_tasks.end(), _tasks, task);
    if (task->routine.await_ready()) {
        task->over = true;
        // Rethrows what the routine threw, inside the guard.
        Guarded([&] { task->routine.await_resume(); });
    }
}

}  // namespace Mirel::Platform
