/*
 * Runs coroutines in steps: an awaiter records in the routine's promise what it waits for, and a
 * scheduler pass resumes the entries whose wait is met. Frame and seconds waits share one pass,
 * fixed-step waits have their own. Stopping or finishing only marks an entry; its coroutine frame
 * is destroyed at the end of a pass, once no routine is executing.
 */
#include "platform/Routine.h"

#include <algorithm>
#include <cmath>

#include "platform/Time.h"

namespace ruvo {

void Seconds::await_suspend(Routine::Handle routine) const noexcept {
    auto& promise = routine.promise();
    const double seconds = std::isnan(duration) ? 0.0 : Time::ToSeconds(duration);  // NaN would never come
    promise.wait = {RoutineWait::Kind::Seconds, promise.time->Now() + seconds, 0};
}

void NextFrame::await_suspend(Routine::Handle routine) const noexcept {
    auto& promise = routine.promise();
    // Stores the current count, which the pass must exceed: a wait begun in frame 10 stays put
    // while the count is 10 and resumes at 11.
    promise.wait = {RoutineWait::Kind::Frame, 0.0, promise.time->FrameCount()};
}

void NextFixedStep::await_suspend(Routine::Handle routine) const noexcept {
    auto& promise = routine.promise();
    promise.wait = {RoutineWait::Kind::FixedStep, 0.0, promise.time->FixedStepCount()};
}

Routine DelayedCall(float seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

RoutineScheduler::~RoutineScheduler() {
    // Entries don't destroy their own handles, so frames still suspended here would leak.
    for (auto& entry : entries_) entry->handle.destroy();
}

RoutineId RoutineScheduler::Start(const Object& owner, Routine routine, std::string name) {
    Routine::Handle handle = routine.Release();
    // Must precede the first resume, because the awaiters read the clock through the promise.
    handle.promise().time = &time_;
    entries_.push_back(std::make_unique<Entry>(
        Entry{handle, &owner, owner.lifeline(), std::move(name), nextId_++}));
    Entry& entry = *entries_.back();
    const RoutineId id = entry.id;
    Resume(entry);
    // 0 when the routine ended or was stopped during its first run; the entry itself stays until a
    // pass collects it.
    return entry.stopped ? 0 : id;
}

void RoutineScheduler::Resume(Entry& entry) {
    // A count, not a flag: a routine can start another, nesting this call.
    ++running_;
    entry.handle.resume();
    --running_;
    if (!entry.handle.done()) return;
    entry.stopped = true;
    if (auto error = entry.handle.promise().error) {
        try {
            // Rethrown so that the reporter finds an exception being handled.
            std::rethrow_exception(error);
        } catch (...) {
            // The raw owner pointer is followed only after the shared lifeline shows the owner
            // isn't dead.
            if (entry.ownerLife->state != LifeState::Dead) ReportCurrentFailure(*entry.owner, "routine");
        }
    }
}

template <class Ready>
void RoutineScheduler::ResumeWhere(Ready ready) {
    // Routines started while this pass runs wait for the next pass.
    const std::size_t count = entries_.size();
    // Indexed because a resumed routine may append entries and reallocate the vector.
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (entry.stopped) continue;
        // A doomed owner already ends its routines, without another resume.
        if (entry.ownerLife->state != LifeState::Alive) {
            entry.stopped = true;
            continue;
        }
        if (ready(entry.handle.promise().wait)) Resume(entry);
    }
    Collect();
}

void RoutineScheduler::ResumeFrameWaits(bool gameTimeMoved) {
    ResumeWhere([&](const RoutineWait& wait) {
        switch (wait.kind) {
            case RoutineWait::Kind::Frame: return time_.FrameCount() > wait.after;
            // Without game time moving, seconds waits hold while frame waits go on.
            case RoutineWait::Kind::Seconds: return gameTimeMoved && time_.Reached(wait.until);
            case RoutineWait::Kind::FixedStep: return false;
        }
        return false;
    });
}

void RoutineScheduler::ResumeFixedStepWaits() {
    ResumeWhere([&](const RoutineWait& wait) {
        return wait.kind == RoutineWait::Kind::FixedStep && time_.FixedStepCount() > wait.after;
    });
}

void RoutineScheduler::Collect() {
    if (running_ > 0) return;  // a routine's own body asked; the next pass collects
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& entry) {
        if (!entry->stopped) return false;
        entry->handle.destroy();
        return true;
    });
}

// Only marks, so a routine may stop itself: it runs on to its next suspension and is never
// resumed.
void RoutineScheduler::Stop(RoutineId id) {
    for (auto& entry : entries_)
        if (entry->id == id) entry->stopped = true;
}

void RoutineScheduler::Stop(const Object& owner, std::string_view name) {
    for (auto& entry : entries_)
        if (entry->owner == &owner && entry->name == name) entry->stopped = true;
}

void RoutineScheduler::StopAll(const Object& owner) {
    for (auto& entry : entries_)
        if (entry->owner == &owner) entry->stopped = true;
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return e->id == id && !e->stopped; });
}

bool RoutineScheduler::IsRunning(const Object& owner, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
        return e->owner == &owner && e->name == name && !e->stopped;
    });
}

// Leaves out stopped entries still awaiting collection.
std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped; }));
}

}  // namespace ruvo
