/*
 * Forwards a component's requests to its owner object and to the engine's routine list, where
 * routines are kept per component and name.
 */
#include "platform/Component.h"

#include "platform/Engine.h"

namespace ruvo {

Transform& Component::transform() const { return owner_->transform(); }

const std::string& Component::Name() const { return owner_->Name(); }

void Component::SetEnabled(bool enabled) {
    // Setting the same value again returns before Refresh.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    engine().Refresh(*this);
}

RoutineId Component::StartRoutine(Routine routine, std::string name) {
    if (!IsAlive() || !owner_->ActiveInHierarchy()) {
        engine().log().Warning("routine '{}' not started: '{}' is inactive or destroyed", name, Name());
        return 0;
    }
    return engine().routines().Start(*this, std::move(routine), std::move(name));
}

void Component::StopRoutine(RoutineId id) { engine().routines().Stop(id); }

void Component::StopRoutine(std::string_view name) { engine().routines().Stop(*this, name); }

void Component::StopAllRoutines() { engine().routines().StopAll(*this); }

bool Component::IsRunning(std::string_view name) const { return engine().routines().IsRunning(*this, name); }

RoutineId Component::Invoke(std::string name, float seconds, std::function<void()> call) {
    // A delayed call is an ordinary routine, so StopRoutine with its name cancels it, and on an
    // inactive object it is refused with 0 and the call never runs.
    return StartRoutine(DelayedCall(seconds, std::move(call)), std::move(name));
}

}  // namespace ruvo
