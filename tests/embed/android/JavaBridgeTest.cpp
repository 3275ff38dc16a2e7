// The Java bridge in a real Java VM: loaded as System.loadLibrary loads it, sending to the
// stand-in host class, failing as the Java method fails, and a module's handshake end to end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <jni.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "embed/android/JavaBridge.h"
#include "embed/android/JavaLink.h"
#include "module/Module.h"
#include "tests/embed/android/JavaTestVm.h"

namespace ruvo {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using testing::TestEnv;
using testing::TestVm;
using testing::VmOutput;
namespace standin = testing::standin;

// The first warning the VM printed after `before` (empty when none): -Xcheck:jni warns of a local
// reference table grown past its capacity and of calls made with an exception pending.
std::string FirstVmWarningSince(const std::string& before) {
    const std::string output = VmOutput();
    // Captured VM output only ever grows by appending, so `before` serves purely as a length: the
    // search starts where the earlier snapshot ended.
    const std::size_t at = output.find("WARNING", before.size());
    if (at == std::string::npos) return "";
    // Without a newline after the match, find returns npos, and substr then clamps to the end of
    // the text.
    return output.substr(at, output.find('\n', at) - at);
}

// EXPECT_EQ, except that a long text that differs is reported by its first difference only.
void ExpectSameText(const std::string& actual, const std::string& expected, const char* what) {
    if (expected.size() <= 200) {
        EXPECT_EQ(actual, expected) << what;
        return;
    }
    // The four-iterator form stops at the shorter text, so both iterators must reach their end: a
    // text that is merely a prefix of the other counts as different.
    const auto [a, e] = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    EXPECT_TRUE(a == actual.end() && e == expected.end())
        << what << ": " << actual.size() << " bytes for " << expected.size() << ", first difference at "
        << (a - actual.begin());
}

class JavaBridge : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(JNI_OnLoad(&TestVm(), nullptr), JNI_VERSION_1_6);
        standin::Clear();
        bridge = AttachedJavaBridge();
        ASSERT_NE(bridge, nullptr) << JavaBridgeLoadError();
        // Taken last, so anything the VM prints while loading and clearing is not charged to the
        // test.
        vmOutputBefore = VmOutput();
    }
    void TearDown() override {
        EXPECT_FALSE(TestEnv().ExceptionCheck()) << "a Java exception was left pending";
        // If SetUp stopped early, vmOutputBefore is still empty and the search covers everything
        // since the VM started.
        EXPECT_EQ(FirstVmWarningSince(vmOutputBefore), "");
        JNI_OnUnload(&TestVm(), nullptr);
    }

    std::shared_ptr<HostBridge> bridge;
    std::string vmOutputBefore;
};

TEST_F(JavaBridge, MessagesArriveExactlyWhateverTheirCharacters) {
    const std::string emoji = "\xF0\x9F\x98\x80";  // U+1F600, outside the BMP: two UTF-16 units
    struct Case {
        const char* what;
        std::string message;
        // Counted in UTF-16 units, not bytes: "café " is 5 units and the emoji 2, giving 7, while
        // the same text takes 10 bytes in UTF-8.
        int utf16Length;
    };
    const std::vector<Case> cases = {
        {"ASCII", "UnityLoaded", 11},
        {"JSON", R"({"type":"SetEnded","score":12})", 30},
        {"é and an emoji", "caf\xC3\xA9 " + emoji, 7},
        {"an embedded NUL", std::string("a\0b", 3), 3},
        {"empty", "", 0},
        {"long", std::string(1 << 20, 'x') + emoji, (1 << 20) + 2},
    };
    for (const Case& c : cases) bridge->Send(c.message);

    const std::vector<std::string> received = standin::Received();
    // Fatal on purpose, because the loop below indexes `received` by case number.
    ASSERT_EQ(received.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        ExpectSameText(received[i], cases[i].message, cases[i].what);
        // The text check compares UTF-8 bytes; this one compares the length on the Java side,
        // where the long case is 1048576 + 2 units.
        EXPECT_EQ(standin::ReceivedLength(static_cast<int>(i)), cases[i].utf16Length) << cases[i].what;
    }
}

TEST_F(JavaBridge, BytesThatAreNotUtf8ArriveAsReplacementCharacters) {
    // The literal is split because `b` is a hex digit and would otherwise be read as part of the
    // \xFF escape. 0xFF is never valid in UTF-8, and 0xC3 starts a two-byte sequence that the end
    // of the text cuts short.
    bridge->Send("a\xFF" "b\xC3");
    EXPECT_THAT(standin::Received(), ElementsAre("a\xEF\xBF\xBD" "b\xEF\xBF\xBD"));
}

TEST_F(JavaBridge, AThrowingJavaMethodThrowsItsTextToTheSenderAndTheNextMessageArrives) {
    struct Case {
        std::string javaText;
        std::string error;
    };
    // With an empty text the expected error ends at the class name, with no colon after it.
    const std::vector<Case> cases = {
        {"no listener", "Java bridge: sendMessageToMobileApp threw java.lang.IllegalStateException: no listener"},
        {"vue d\xC3\xA9truite", "Java bridge: sendMessageToMobileApp threw java.lang.IllegalStateException: vue d\xC3\xA9truite"},
        {"", "Java bridge: sendMessageToMobileApp threw java.lang.IllegalStateException"},
    };
    for (const Case& c : cases) {
        standin::FailNextWith(c.javaText);
        try {
            bridge->Send("lost");
            ADD_FAILURE() << "Send did not throw for " << c.javaText;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), c.error);
        }
        EXPECT_FALSE(TestEnv().ExceptionCheck()) << c.javaText;
        // Shows that the failure was used up by one message. "lost" must be missing from the list
        // checked at the end.
        bridge->Send("after " + c.javaText);
    }
    EXPECT_THAT(standin::Received(),
                ElementsAre("after no listener", "after vue d\xC3\xA9truite", "after "));
}

// A send that kept one local reference per call, or called on past an exception, shows in the
// VM's checks long before the loops end; the fixture's TearDown reads them.
TEST_F(JavaBridge, ManySendsAndFailuresKeepNoLocalReference) {
    // This thread never returns to Java code, which is when the VM would free local references by
    // itself, so a reference kept by Send would pile up over these 400 calls.
    for (int i = 0; i < 200; ++i) {
        standin::FailNextWith("refused");
        EXPECT_THROW(bridge->Send("refused"), std::runtime_error);
        bridge->Send("accepted");
    }
    // Only the accepted half of the sends is recorded.
    EXPECT_EQ(standin::ReceivedCount(), 200);
}

TEST_F(JavaBridge, AHundredThousandSendsArrive) {
    for (int i = 0; i < 100'000; ++i) bridge->Send("{\"type\":\"Tick\"}");
    EXPECT_EQ(standin::ReceivedCount(), 100'000);
}

TEST_F(JavaBridge, AJavaExceptionAlreadyPendingIsRefusedAndLeftToItsOwner) {
    JNIEnv& env = TestEnv();
    jclass type = env.FindClass("java/lang/IllegalArgumentException");
    ASSERT_NE(type, nullptr);
    ASSERT_EQ(env.ThrowNew(type, "the caller's own"), 0);
    // JNI allows very few calls while an exception is pending, so Send has to notice it before
    // calling the Java method, and must not clear what it did not raise.
    EXPECT_THROW(bridge->Send("not now"), std::runtime_error);
    EXPECT_TRUE(env.ExceptionCheck()) << "the caller's exception stays pending";
    // Has to come before ReceivedCount, which calls into Java itself, and before TearDown, which
    // expects nothing pending.
    env.ExceptionClear();
    env.DeleteLocalRef(type);
    EXPECT_EQ(standin::ReceivedCount(), 0);
}

TEST_F(JavaBridge, AThreadTheVmDoesNotKnowSendsAndIsDetachedAfterwards) {
    struct PerThread {
        std::string error;  // what a Send threw, if one did
        // Starts as JNI_OK so that a thread that never reaches GetEnv fails the JNI_EDETACHED
        // check below.
        jint envAfterSends = JNI_OK;
    };
    // Sized up front: the threads hold references to the elements, which a later reallocation
    // would invalidate. Each thread writes only its own element, so no lock is needed, and the
    // results are read only after the joins.
    std::vector<PerThread> results(4);
    std::vector<std::thread> threads;
    for (PerThread& result : results) {
        threads.emplace_back([&] {
            // An exception leaving a thread's function would end the process through
            // std::terminate, so its text is carried out in the result.
            try {
                for (int i = 0; i < 250; ++i) bridge->Send("from a native thread");
            } catch (const std::exception& error) {
                result.error = error.what();
            }
            JNIEnv* env = nullptr;
            // GetEnv reports the thread's state without attaching it, so asking does not disturb
            // what is being tested.
            result.envAfterSends = TestVm().GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (const PerThread& result : results) {
        EXPECT_EQ(result.error, "");
        EXPECT_EQ(result.envAfterSends, JNI_EDETACHED) << "the thread was left attached";
    }
    // 4 threads with 250 sends each.
    EXPECT_EQ(standin::ReceivedCount(), 1000);
}

TEST_F(JavaBridge, AModuleWithTheBridgeSendsUnityLoadedOnItsFirstFrame) {
    Module module;
    module.AttachBridge(bridge);
    module.Frame(1.0 / 60);
    EXPECT_TRUE(module.Call("IntroManager", "UnityLoadedAck").Ok());
    // After the acknowledgement a further frame must send nothing new, hence the single entry
    // expected below.
    module.Frame(1.0 / 60);
    EXPECT_THAT(standin::Received(), ElementsAre("UnityLoaded"));
}

TEST_F(JavaBridge, AModuleWhoseJavaMethodThrowsFailsTheCallThatSentAndRunsOn) {
    Module module;
    module.AttachBridge(bridge);
    module.Frame(1.0 / 60);
    // Armed after the first frame, whose own send has to succeed, so that the failure hits the
    // send made inside the Call.
    standin::FailNextWith("view gone");
    const CallResult result = module.Call("IntroManager", "UnityLoaded");
    EXPECT_EQ(result.outcome, CallResult::Outcome::Failed);
    EXPECT_EQ(result.error, "Java bridge: sendMessageToMobileApp threw java.lang.IllegalStateException: view gone");
    EXPECT_FALSE(TestEnv().ExceptionCheck());
    module.Frame(1.0 / 60);
    EXPECT_TRUE(module.Call("ScenesManager", "LoadGame", "KANGAROO_SURFING").Ok());
    module.Frame(1.0 / 60);
    // UnityLoaded appears once, from the first frame: the send that threw leaves no entry, and
    // later frames do not repeat it.
    EXPECT_THAT(standin::Received(), ElementsAre("UnityLoaded", "GameLoaded_KANGAROO_SURFING"));
}

// Loading and unloading, as the VM does it; each case ends loaded or unloaded as it likes, since
// the next one loads afresh.
class JavaBridgeLoading : public ::testing::Test {
protected:
    void TearDown() override {
        EXPECT_FALSE(TestEnv().ExceptionCheck()) << "a Java exception was left pending";
        // May be a second unload for tests that already ended unloaded, which has to be harmless.
        JNI_OnUnload(&TestVm(), nullptr);
    }
};

TEST_F(JavaBridgeLoading, WithoutALoadOrAfterTheUnloadThereIsNoBridgeAndTheReasonSaysWhy) {
    // An earlier test's state is not relied on: this puts the library in the unloaded state
    // whatever came before.
    JNI_OnUnload(&TestVm(), nullptr);
    EXPECT_EQ(AttachedJavaBridge(), nullptr);
    EXPECT_THAT(JavaBridgeLoadError(), Not(IsEmpty()));

    ASSERT_EQ(JNI_OnLoad(&TestVm(), nullptr), JNI_VERSION_1_6);
    EXPECT_NE(AttachedJavaBridge(), nullptr);
    EXPECT_EQ(JavaBridgeLoadError(), "");
    JNI_OnUnload(&TestVm(), nullptr);
    EXPECT_EQ(AttachedJavaBridge(), nullptr);
    EXPECT_EQ(JavaBridgeLoadError(), "the Java VM has unloaded the library");
}

TEST_F(JavaBridgeLoading, ABridgeKeptAcrossAnUnloadRefusesToSendUntilTheNextLoad) {
    ASSERT_EQ(JNI_OnLoad(&TestVm(), nullptr), JNI_VERSION_1_6);
    standin::Clear();
    const std::shared_ptr<HostBridge> kept = AttachedJavaBridge();
    ASSERT_NE(kept, nullptr);
    JNI_OnUnload(&TestVm(), nullptr);
    try {
        kept->Send("unheard");
        ADD_FAILURE() << "Send did not throw";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Java bridge: the Java VM has unloaded the library");
    }
    ASSERT_EQ(JNI_OnLoad(&TestVm(), nullptr), JNI_VERSION_1_6);
    // The same bridge object works again without being fetched anew, so it must follow the current
    // link and not the one it was obtained under.
    kept->Send("heard");
    EXPECT_THAT(standin::Received(), ElementsAre("heard"));
}

TEST_F(JavaBridgeLoading, AMissingClassOrMethodLeavesNoBridgeNoPendingExceptionAndTheReason) {
    struct Case {
        const char* className;
        const char* error;
    };
    // The first case fails at the class lookup. The second names a class every VM has, so it gets
    // past that and fails at the method lookup.
    const Case cases[] = {
        {"com/azesmwayreactnativeunity/Missing", "class com/azesmwayreactnativeunity/Missing not found"},
        {"java/lang/Object",
         "class java/lang/Object has no static sendMessageToMobileApp(Ljava/lang/String;)V"},
    };
    for (const Case& c : cases) {
        // Loads afresh for each case, so that there is a working link for the failed one to drop.
        ASSERT_EQ(JNI_OnLoad(&TestVm(), nullptr), JNI_VERSION_1_6);
        EXPECT_FALSE(java::Link(TestVm(), TestEnv(), c.className)) << c.className;
        // A failed FindClass or GetStaticMethodID leaves a Java error pending, which Link has to
        // clear before returning false.
        EXPECT_FALSE(TestEnv().ExceptionCheck()) << c.className;
        EXPECT_EQ(AttachedJavaBridge(), nullptr) << "a failed load drops the earlier link too";
        EXPECT_EQ(JavaBridgeLoadError(), c.error);
    }
}

TEST_F(JavaBridgeLoading, CallsOutOfOrderOrWithoutAVmChangeNothing) {
    JNI_OnUnload(&TestVm(), nullptr);
    // Kept to show that the repeated unload and the calls without a VM leave the recorded reason
    // as it was.
    const std::string reason = JavaBridgeLoadError();
    JNI_OnUnload(&TestVm(), nullptr);
    JNI_OnUnload(nullptr, nullptr);
    EXPECT_EQ(JNI_OnLoad(nullptr, nullptr), JNI_ERR);
    EXPECT_EQ(AttachedJavaBridge(), nullptr);
    EXPECT_EQ(JavaBridgeLoadError(), reason);

    ASSERT_EQ(JNI_OnLoad(&TestVm(), nullptr), JNI_VERSION_1_6);
    EXPECT_EQ(JNI_OnLoad(nullptr, nullptr), JNI_ERR);
    EXPECT_NE(AttachedJavaBridge(), nullptr) << "a load without a VM keeps the link there is";
}

TEST_F(JavaBridgeLoading, LoadingTwiceKeepsOneWorkingLink) {
    ASSERT_EQ(JNI_OnLoad(&TestVm(), nullptr), JNI_VERSION_1_6);
    // No unload comes between the two loads. The message sent below must still arrive exactly
    // once.
    ASSERT_EQ(JNI_OnLoad(&TestVm(), nullptr), JNI_VERSION_1_6);
    standin::Clear();
    const std::shared_ptr<HostBridge> bridge = AttachedJavaBridge();
    ASSERT_NE(bridge, nullptr);
    bridge->Send("once");
    EXPECT_THAT(standin::Received(), ElementsAre("once"));
}

}  // namespace
}  // namespace ruvo
