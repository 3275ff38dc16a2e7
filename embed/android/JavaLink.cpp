#include "embed/android/JavaLink.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>

namespace ruvo::java {
namespace {

struct LinkState {
    std::mutex mutex;
    std::condition_variable idle;  // notified when the last send in flight ends
    std::optional<JavaTarget> target;
    int sendsInFlight = 0;
    std::string loadError = "no Java VM has loaded the library";
};

// The one link of the process (see the header for why it cannot live in an object).
LinkState& State() {
    static LinkState state;
    return state;
}

// Installs `next` (or none) and returns the global class reference it replaces, once no send
// uses it any more.
jclass Replace(std::optional<JavaTarget> next, std::string error) {
    LinkState& state = State();
    std::unique_lock lock(state.mutex);
    state.idle.wait(lock, [&] { return state.sendsInFlight == 0; });
    jclass previous = state.target ? state.target->owner : nullptr;
    state.target = next;
    state.loadError = std::move(error);
    return previous;
}

}  // namespace

bool Link(JavaVM& vm, JNIEnv& env, const char* className) {
    std::optional<JavaTarget> next;
    std::string error;
    jclass local = env.FindClass(className);
    if (local == nullptr) {
        env.ExceptionClear();
        error = std::string("class ") + className + " not found";
    } else {
        jmethodID send = env.GetStaticMethodID(local, kSendMethod, kSendSignature);
        if (send == nullptr) {
            env.ExceptionClear();
            error = std::string("class ") + className + " has no static " + kSendMethod + kSendSignature;
        } else if (auto owner = static_cast<jclass>(env.NewGlobalRef(local)); owner == nullptr) {
            env.ExceptionClear();
            error = "out of Java memory for a global reference";
        } else {
            next = JavaTarget{&vm, owner, send};
        }
        env.DeleteLocalRef(local);
    }
    const bool linked = next.has_value();
    if (jclass previous = Replace(next, std::move(error)); previous != nullptr) env.DeleteGlobalRef(previous);
    return linked;
}

void Unlink(JNIEnv& env) {
    if (!Linked()) return;  // an unload without a load changes nothing, not even the reason
    if (jclass previous = Replace(std::nullopt, "the Java VM has unloaded the library"); previous != nullptr)
        env.DeleteGlobalRef(previous);
}

bool Linked() {
    LinkState& state = State();
    std::lock_guard lock(state.mutex);
    return state.target.has_value();
}

std::string LoadError() {
    LinkState& state = State();
    std::lock_guard lock(state.mutex);
    return state.target ? std::string() : state.loadError;
}

LinkUse::LinkUse() {
    LinkState& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.target) {
        reason_ = state.loadError;
        return;
    }
    target_ = *state.target;
    linked_ = true;
    ++state.sendsInFlight;
}

LinkUse::~LinkUse() {
    if (!linked_) return;
    LinkState& state = State();
    std::lock_guard lock(state.mutex);
    if (--state.sendsInFlight == 0) state.idle.notify_all();
}

}  // namespace ruvo::java
