// Timed routines: C++20 coroutines owned by a component, resumed by the engine's frame loop.
//
//     Routine Blink() {
//         while (true) { Toggle(); co_await Seconds(0.4f); }
//     }
//     StartRoutine(Blink());
//
// A routine runs at once up to its first co_await. `Seconds(d)` resumes it in the first frame
// whose game time has reached (the current game time when the wait began) + d; `NextFrame{}` in
// the next frame; `NextFixedStep{}` after the physics callbacks of the next fixed step. A routine
// ends with its owner (destroyed or deactivated) and can be stopped by id or name; its frame is
// destroyed only while suspended, never from inside its own body.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Object.h"

namespace ruvo {

class Time;

/// Identifies one started routine; 0 is "none".
using RoutineId = std::uint64_t;

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { Frame, Seconds, FixedStep };
    Kind kind = Kind::Frame;
    double until = 0.0;       // Seconds: the game time to reach
    std::int64_t after = 0;   // Frame / FixedStep: the counter value when the wait began
};

/// The return type of a routine's coroutine function.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        const Time* time = nullptr;
        RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle Release() { return std::exchange(handle_, {}); }
    Handle handle_;
};

/// Waits `duration` seconds of game time (paused time does not count).
struct Seconds {
    explicit Seconds(float seconds) : duration(seconds) {}
    float duration;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits for the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits until the next fixed step's physics callbacks have run.
struct NextFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
};

/// Runs `call` after `seconds` of game time: the body of a named delayed call.
Routine DelayedCall(float seconds, std::function<void()> call);

/// Keeps every running routine of one engine, in the order they were started.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    /// Runs `routine` up to its first wait; returns its id, or 0 when it has already finished.
    RoutineId Start(const Object& owner, Routine routine, std::string name);
    void Stop(RoutineId id);
    void Stop(const Object& owner, std::string_view name);
    void StopAll(const Object& owner);
    bool IsRunning(RoutineId id) const;
    bool IsRunning(const Object& owner, std::string_view name) const;
    /// Routines still waiting.
    std::size_t Count() const;

    /// Frame step 5: resumes frame waits, and seconds waits when game time moved this frame.
    void ResumeFrameWaits(bool gameTimeMoved);
    /// After a fixed step's physics callbacks: resumes waits begun before this step.
    void ResumeFixedStepWaits();
    /// Destroys the frames of stopped routines. Call only while no routine runs.
    void Collect();

private:
    struct Entry {
        Routine::Handle handle;
        const Object* owner;
        std::shared_ptr<const Lifeline> ownerLife;
        std::string name;
        RoutineId id;
        bool stopped = false;
    };
    template <class Ready>
    void ResumeWhere(Ready ready);
    void Resume(Entry& entry);

    const Time& time_;
    std::vector<std::unique_ptr<Entry>> entries_;
    RoutineId nextId_ = 1;
    int running_ = 0;
};

}  // namespace ruvo
