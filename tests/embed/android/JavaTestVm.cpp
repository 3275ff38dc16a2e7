// The test binary's main: creates the Java VM once, runs every test, destroys the VM.
#include "tests/embed/android/JavaTestVm.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <stdexcept>

// The VM uses SIGSEGV on purpose (null checks, safepoints) and installs its own handler; its
// memory at exit is not this project's to account for.
extern "C" const char* __asan_default_options() { return "handle_segv=0:allow_user_segv_handler=1"; }
// LeakSanitizer finds this function by its name, hence the C linkage. Leaks with libjvm.so in
// their allocation stack are dropped, and others are still reported.
extern "C" const char* __lsan_default_suppressions() { return "leak:libjvm.so\n"; }

namespace ruvo::testing {
namespace {

constexpr const char* kStandIn = "com/azesmwayreactnativeunity/ReactNativeUnityViewManager";

// The VM's print hook is a plain function, so what it captures lives here.
struct CapturedOutput {
    // The VM may print from its own threads while a test reads the text.
    std::mutex mutex;
    std::string text;
};
CapturedOutput& Captured() {
    // Built on first use, so the hook can run at any point after the VM starts to be created.
    static CapturedOutput captured;
    return captured;
}

jint JNICALL CaptureVmOutput(FILE* stream, const char* format, va_list args) {
    // Formatting consumes a va_list, and the arguments are needed twice: here for the capture and
    // below for the real output.
    va_list copy;
    va_copy(copy, args);
    char buffer[4096];
    const int length = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    if (length > 0) {
        CapturedOutput& captured = Captured();
        std::lock_guard lock(captured.mutex);
        // vsnprintf returns the full length even when it had to cut the text: a 5000-byte message
        // fills the buffer with 4095 bytes plus the NUL, and only those 4095 are kept.
        captured.text.append(buffer, std::min(static_cast<std::size_t>(length), sizeof buffer - 1));
    }
    return std::vfprintf(stream, format, args);
}

class JavaVmEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // The options hold a bare pointer into this string, so it must live until JNI_CreateJavaVM
        // returns.
        std::string classPath = std::string("-Djava.class.path=") + RUVO_JAVA_TEST_CLASSES;
        JavaVMOption options[] = {
            {classPath.data(), nullptr},
            {const_cast<char*>("-Xcheck:jni"), nullptr},
            {const_cast<char*>("-Xrs"), nullptr},  // leave the process's signals alone
            {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&CaptureVmOutput)},
        };
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = static_cast<jint>(std::size(options));
        args.options = options;
        // An option the VM does not know makes creation fail instead of being skipped, so the
        // tests cannot run unnoticed without the JNI checks.
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* vm = nullptr;
        JNIEnv* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args), JNI_OK) << "no Java VM";
    }
    void TearDown() override { TestVm().DestroyJavaVM(); }
};

struct LocalClass {
    JNIEnv& env;
    jclass type;
    LocalClass() : env(TestEnv()), type(env.FindClass(kStandIn)) {
        if (type == nullptr) throw std::runtime_error("the stand-in host class is not on the class path");
    }
    ~LocalClass() { env.DeleteLocalRef(type); }
    jmethodID Method(const char* name, const char* signature) const {
        return env.GetStaticMethodID(type, name, signature);
    }
};

// Every call into Java is checked, so -Xcheck:jni has nothing to say about the tests' own calls.
template <typename T>
T Checked(JNIEnv& env, T result) {
    // The Java call is evaluated as the argument, so this check runs right after it. The exception
    // is cleared before the C++ throw because the JNI calls that follow must not find it pending.
    if (env.ExceptionCheck()) {
        env.ExceptionDescribe();
        env.ExceptionClear();
        throw std::runtime_error("the stand-in host class threw");
    }
    return result;
}
// For void Java methods, called right after them; the 0 is only a placeholder result.
void Checked(JNIEnv& env) { Checked(env, 0); }

}  // namespace

JavaVM& TestVm() {
    JavaVM* vm = nullptr;
    jsize count = 0;
    if (JNI_GetCreatedJavaVMs(&vm, 1, &count) != JNI_OK || count != 1) throw std::runtime_error("no Java VM");
    return *vm;
}

JNIEnv& TestEnv() {
    JNIEnv* env = nullptr;
    // GetEnv answers for the calling thread and never attaches it, so the helpers built on this
    // work only on threads the VM already knows.
    if (TestVm().GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK)
        throw std::runtime_error("this thread is not the VM's");
    return *env;
}

std::string VmOutput() {
    CapturedOutput& captured = Captured();
    std::lock_guard lock(captured.mutex);
    // Returns a copy made under the lock, so callers can keep it as a snapshot while the VM goes
    // on printing.
    return captured.text;
}

namespace standin {

std::vector<std::string> Received() {
    const LocalClass standIn;
    JNIEnv& env = standIn.env;
    const jint count = Checked(env, env.CallStaticIntMethod(standIn.type, standIn.Method("receivedCount", "()I")));
    const jmethodID utf8 = standIn.Method("receivedUtf8", "(I)[B");
    std::vector<std::string> messages;
    for (jint i = 0; i < count; ++i) {
        // Messages come back as byte arrays because JNI's own string functions use modified UTF-8,
        // which encodes NUL and characters outside the BMP differently.
        auto bytes = static_cast<jbyteArray>(Checked(env, env.CallStaticObjectMethod(standIn.type, utf8, i)));
        std::string message(static_cast<std::size_t>(env.GetArrayLength(bytes)), '\0');
        env.GetByteArrayRegion(bytes, 0, static_cast<jsize>(message.size()), reinterpret_cast<jbyte*>(message.data()));
        // Released in each round, so the number of live references does not grow with the number
        // of messages.
        env.DeleteLocalRef(bytes);
        messages.push_back(std::move(message));
    }
    return messages;
}

int ReceivedLength(int index) {
    const LocalClass standIn;
    return Checked(standIn.env, standIn.env.CallStaticIntMethod(standIn.type, standIn.Method("receivedLength", "(I)I"), index));
}

int ReceivedCount() {
    const LocalClass standIn;
    return Checked(standIn.env, standIn.env.CallStaticIntMethod(standIn.type, standIn.Method("receivedCount", "()I")));
}

void Clear() {
    const LocalClass standIn;
    standIn.env.CallStaticVoidMethod(standIn.type, standIn.Method("clear", "()V"));
    Checked(standIn.env);
}

void FailNextWith(std::string_view text) {
    const LocalClass standIn;
    JNIEnv& env = standIn.env;
    // Passed as bytes with a length, since a string_view need not end in a NUL and the text is
    // plain UTF-8.
    jbyteArray bytes = env.NewByteArray(static_cast<jsize>(text.size()));
    env.SetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<const jbyte*>(text.data()));
    env.CallStaticVoidMethod(standIn.type, standIn.Method("failNextWith", "([B)V"), bytes);
    // DeleteLocalRef is allowed while an exception is pending, so the array is released before
    // Checked, which may throw.
    env.DeleteLocalRef(bytes);
    Checked(env);
}

}  // namespace standin
}  // namespace ruvo::testing

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new ruvo::testing::JavaVmEnvironment);
    // GoogleTest owns the registered environment and runs its SetUp before the first test and its
    // TearDown after the last.
    return RUN_ALL_TESTS();
}
