// JavaLink: the link to the Java VM that loaded this library — the VM, a global reference to the
// host app's class and its static method. It is state of the process by nature: a process has
// one Java VM, and the VM calls JNI_OnLoad/JNI_OnUnload as plain functions with no object to
// hold anything. It is guarded by one mutex; replacing or dropping the link waits for the sends
// in flight, which the VM never makes wait on themselves: it loads a library once per class
// loader and unloads it only once that loader is unreachable.
#pragma once

#include <jni.h>

#include <string>

namespace ruvo::java {

/// The host app's class, in JNI form, and the static method every message goes to.
inline constexpr const char* kHostClass = "com/azesmwayreactnativeunity/ReactNativeUnityViewManager";
inline constexpr const char* kSendMethod = "sendMessageToMobileApp";
inline constexpr const char* kSendSignature = "(Ljava/lang/String;)V";
/// The JNI version the bridge asks for and reports to the VM (every Android VM has it).
inline constexpr jint kJniVersion = JNI_VERSION_1_6;

struct JavaTarget {
    JavaVM* vm = nullptr;
    jclass owner = nullptr;  // a global reference
    jmethodID send = nullptr;
};

/// Resolves `className` and its static send method with `env` (of a thread of `vm`) and makes
/// them the process's link, replacing an earlier one. When either is missing, the Java exception
/// is cleared, no link remains and the reason is kept for LoadError(). True when linked.
bool Link(JavaVM& vm, JNIEnv& env, const char* className);
/// Drops the link and its global reference once no send uses it. Nothing when not linked.
void Unlink(JNIEnv& env);
bool Linked();
/// Why there is no link (empty while linked).
std::string LoadError();

/// Holds the link for the duration of one send, so that Unlink waits for it.
class LinkUse {
public:
    LinkUse();
    ~LinkUse();
    LinkUse(const LinkUse&) = delete;
    LinkUse& operator=(const LinkUse&) = delete;

    /// The target, or nullptr when not linked.
    const JavaTarget* target() const { return linked_ ? &target_ : nullptr; }
    /// Why there is no target, as LoadError() said when this use began.
    const std::string& reason() const { return reason_; }

private:
    JavaTarget target_;
    std::string reason_;
    bool linked_ = false;
};

}  // namespace ruvo::java
