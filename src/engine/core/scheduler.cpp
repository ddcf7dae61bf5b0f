/*
 * Runs coroutines across frames. Start resumes a task at once; a Wait it reaches calls Suspend,
 * which notes the wait on the running entry, and a later resume pass picks it up. Ended entries
 * stay in the list until ResumeAtEndOfFrame sweeps them out.
 */
#include "engine/core/scheduler.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

#include <typeinfo>

namespace engine {

class Scheduler::Entry : public Object {
public:
    Entry(const Object& owner, Task<> task)
        : owner(owner.GetHandle()), source(typeid(owner).name()), task(std::move(task)),
          waiter(this->task.await_suspend(std::noop_coroutine())) {}

    bool IsLive() const { return GetHandle().IsAlive() && owner.IsAlive(); }
    void End() { Expire(); }

    /// Counts this frame against the wait.
    bool IsDueAfterUpdate() {
        // Summing steps of 1/60 must not cost a whole-frame wait one frame more.
        constexpr double tolerance = 1e-5;
        if (kind == Wait::Kind::EndOfFrame || waitingSince == Time::Frame())
            return false;
        // At time scale 0.5, a Seconds wait of 0.05 takes six frames and a RealSeconds one three.
        // NextFrame starts at 0, so its first count makes it due.
        secondsLeft -= kind == Wait::Kind::Seconds ? Time::Delta() : Time::step;
        return secondsLeft <= tolerance;
    }

    Handle owner;
    const char* source;
    Task<> task;
    // Must stay declared after task, whose handle it starts from. Later it is the innermost
    // coroutine that waits.
    std::coroutine_handle<> waiter;
    Wait::Kind kind = Wait::Kind::NextFrame;
    double secondsLeft = 0;
    std::int64_t waitingSince = 0;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Routine Scheduler::Start(const Object& owner, Task<> task) {
    Entry& entry = *entries.emplace_back(std::make_unique<Entry>(owner, std::move(task)));
    Resume(entry);
    return Routine(entry.GetHandle());
}

void Scheduler::Stop(Handle routine) {
    for (const auto& entry : entries)
        if (entry->GetHandle() == routine)
            entry->End();
}

void Scheduler::Suspend(std::coroutine_handle<> waiter, Wait::Kind kind, float seconds) {
    running->waiter = waiter;
    running->kind = kind;
    running->secondsLeft = seconds;
    running->waitingSince = Time::Frame();
}

void Scheduler::ResumeAfterUpdate() {
    // A resumed routine may start others: the fixed count leaves those for a later pass, and
    // indexing survives the vector growing.
    for (std::size_t i = 0, count = entries.size(); i < count; ++i)
        if (entries[i]->IsLive() && entries[i]->IsDueAfterUpdate())
            Resume(*entries[i]);
}

void Scheduler::ResumeAtEndOfFrame() {
    for (std::size_t i = 0, count = entries.size(); i < count; ++i)
        if (entries[i]->kind == Wait::Kind::EndOfFrame)
            Resume(*entries[i]);
    std::erase_if(entries, [](const auto& entry) { return !entry->IsLive(); });
}

void Scheduler::Resume(Entry& entry) {
    if (!entry.IsLive())
        return;
    // A routine can start another while it runs, so the outer entry has to come back, or its next
    // wait would be noted on the wrong one.
    Entry* const outer = std::exchange(running, &entry);
    entry.waiter.resume();
    running = outer;

    if (entry.task.await_ready()) {
        // Ended first, so the routine no longer counts as running when await_resume rethrows what
        // the task threw.
        entry.End();
        Log::Guarded(entry.source, [&] { entry.task.await_resume(); });
    }
}

void Wait::await_suspend(std::coroutine_handle<> waiter) const {
    Scheduler::Instance().Suspend(waiter, kind, seconds);
}

void Routine::Stop() {
    if (IsRunning())
        Scheduler::Instance().Stop(handle);
}

Routine StartRoutine(const Object& owner, Task<> task) {
    return Scheduler::Instance().Start(owner, std::move(task));
}

} // namespace engine
