#include "embed/android/JavaBridge.h"

#include <jni.h>

#include <limits>
#include <stdexcept>
#include <string_view>

#include "embed/android/JavaLink.h"
#include "embed/android/Utf16.h"

namespace ruvo {
namespace {

using java::kJniVersion;

// Java's UTF-16 units are 16-bit units laid out as char16_t is, so the VM reads and writes the
// buffer of a std::u16string directly; only the VM touches it through jchar.
static_assert(sizeof(jchar) == sizeof(char16_t) && alignof(jchar) == alignof(char16_t));

[[noreturn]] void Fail(std::string_view why) { throw std::runtime_error("Java bridge: " + std::string(why)); }

// OpenJDK's jni.h declares AttachCurrentThread's out parameter void**, the NDK's JNIEnv**; this
// converts to either.
struct EnvOut {
    JNIEnv** env;
    operator void**() const { return reinterpret_cast<void**>(env); }
    operator JNIEnv**() const { return env; }
};

// The calling thread's JNIEnv for one send. A thread the VM does not know is attached for the
// send and detached after it: no thread is ever left attached (Android aborts a thread that ends
// attached), and threads of the VM — the usual game-loop thread — pay nothing.
class ThreadEnv {
public:
    explicit ThreadEnv(JavaVM& vm) : vm_(vm) {
        const jint got = vm.GetEnv(reinterpret_cast<void**>(&env_), kJniVersion);
        if (got == JNI_EDETACHED) {
            JavaVMAttachArgs args{kJniVersion, const_cast<char*>("ruvo"), nullptr};
            if (vm.AttachCurrentThread(EnvOut{&env_}, &args) != JNI_OK || env_ == nullptr)
                Fail("cannot attach this thread to the Java VM");
            attached_ = true;
        } else if (got != JNI_OK || env_ == nullptr) {
            Fail("the Java VM does not offer JNI 1.6");
        }
    }
    ~ThreadEnv() {
        if (attached_) vm_.DetachCurrentThread();
    }
    ThreadEnv(const ThreadEnv&) = delete;
    ThreadEnv& operator=(const ThreadEnv&) = delete;

    JNIEnv& env() const { return *env_; }

private:
    JavaVM& vm_;
    JNIEnv* env_ = nullptr;
    bool attached_ = false;
};

// Every local reference a send makes lives in this frame and goes with it, also when the send
// throws: a thread that sends for ever never fills its local reference table.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv& env) : env_(env) {
        constexpr jint kCapacity = 8;  // the string, the exception, its class and its text
        if (env.PushLocalFrame(kCapacity) < 0) {
            env.ExceptionClear();
            Fail("out of Java memory for local references");
        }
    }
    ~LocalFrame() { env_.PopLocalFrame(nullptr); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv& env_;
};

std::string Utf8Of(JNIEnv& env, jstring text) {
    const jsize length = env.GetStringLength(text);
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    env.GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return Utf8FromUtf16(units);
}

// "class: message" (Throwable.toString), or a plain description when even that fails.
std::string DescribeAndClear(JNIEnv& env) {
    jthrowable error = env.ExceptionOccurred();
    env.ExceptionClear();
    if (error == nullptr) return "a Java exception";
    jclass type = env.GetObjectClass(error);
    jmethodID toString = type ? env.GetMethodID(type, "toString", "()Ljava/lang/String;") : nullptr;
    auto text = toString ? static_cast<jstring>(env.CallObjectMethod(error, toString)) : nullptr;
    if (env.ExceptionCheck() || text == nullptr) {
        env.ExceptionClear();
        return "a Java exception";
    }
    return Utf8Of(env, text);
}

class JavaBridge final : public HostBridge {
public:
    void Send(std::string_view message) override {
        if (message.size() > static_cast<std::size_t>(std::numeric_limits<jsize>::max()))
            Fail("message too long for a Java string");
        const java::LinkUse link;
        const java::JavaTarget* target = link.target();
        if (target == nullptr) Fail(link.reason());

        const ThreadEnv thread(*target->vm);
        JNIEnv& env = thread.env();
        // Calling into Java now would be undefined; the exception belongs to whoever raised it.
        if (env.ExceptionCheck()) Fail("a Java exception is already pending on this thread");

        const std::u16string utf16 = Utf16FromUtf8(message);
        const LocalFrame frame(env);
        jstring text =
            env.NewString(reinterpret_cast<const jchar*>(utf16.data()), static_cast<jsize>(utf16.size()));
        if (text == nullptr) Fail("no Java string for the message: " + DescribeAndClear(env));
        env.CallStaticVoidMethod(target->owner, target->send, text);
        if (env.ExceptionCheck()) Fail(std::string(java::kSendMethod) + " threw " + DescribeAndClear(env));
    }
};

}  // namespace

std::shared_ptr<HostBridge> AttachedJavaBridge() {
    if (!java::Linked()) return nullptr;
    return std::make_shared<JavaBridge>();
}

std::string JavaBridgeLoadError() { return java::LoadError(); }

}  // namespace ruvo

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    JNIEnv* env = nullptr;
    if (vm == nullptr || vm->GetEnv(reinterpret_cast<void**>(&env), ruvo::java::kJniVersion) != JNI_OK ||
        env == nullptr)
        return JNI_ERR;  // a VM without JNI 1.6 could not run the bridge at all
    try {
        ruvo::java::Link(*vm, *env, ruvo::java::kHostClass);
    } catch (...) {  // nothing may unwind into the VM
        return JNI_ERR;
    }
    // Without the class the library still loads: the games run and their messages are dropped,
    // as off Android (JavaBridgeLoadError() keeps why). JNI_ERR would make System.loadLibrary
    // throw UnsatisfiedLinkError, which takes the whole host app down unless it catches it.
    return ruvo::java::kJniVersion;
}

extern "C" JNIEXPORT void JNICALL JNI_OnUnload(JavaVM* vm, void* /*reserved*/) {
    JNIEnv* env = nullptr;
    if (vm == nullptr || vm->GetEnv(reinterpret_cast<void**>(&env), ruvo::java::kJniVersion) != JNI_OK ||
        env == nullptr)
        return;
    try {
        ruvo::java::Unlink(*env);
    } catch (...) {  // nothing may unwind into the VM
    }
}
