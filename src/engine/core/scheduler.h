#pragma once

#include "engine/core/single_instance.h"
#include "engine/core/task.h"

#include <memory>
#include <vector>

namespace engine {

/// Keeps the started tasks and resumes each when its wait is over, oldest first.
class Scheduler : public SingleInstance<Scheduler> {
public:
    Scheduler();
    ~Scheduler();

    Routine Start(const Object& owner, Task<> task);
    void Stop(Handle routine);
    /// Notes what the routine that is running now waits for.
    void Suspend(std::coroutine_handle<> waiter, Wait::Kind kind, float seconds);

    void ResumeAfterUpdate();
    void ResumeAtEndOfFrame();

private:
    class Entry;

    void Resume(Entry& entry);

    std::vector<std::unique_ptr<Entry>> entries;
    Entry* running = nullptr;
};

} // namespace engine
