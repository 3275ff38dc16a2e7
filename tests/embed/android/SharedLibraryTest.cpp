// libruvo.so as an Android app uses it: loaded into the Java VM by System.load (the VM calls the
// library's own JNI_OnLoad), then driven through the C interface, its messages arriving at the
// stand-in host class.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <jni.h>

#include "embed/ruvo.h"
#include "tests/embed/android/JavaTestVm.h"

namespace ruvo {
namespace {

using ::testing::ElementsAre;
using testing::TestEnv;
namespace standin = testing::standin;

// java.lang.System.load(path), as System.loadLibrary ends up doing in the app.
void LoadIntoTheVm(const char* path) {
    JNIEnv& env = TestEnv();
    jclass system = env.FindClass("java/lang/System");
    ASSERT_NE(system, nullptr);
    jmethodID load = env.GetStaticMethodID(system, "load", "(Ljava/lang/String;)V");
    jstring text = env.NewStringUTF(path);
    env.CallStaticVoidMethod(system, load, text);
    const bool threw = env.ExceptionCheck();
    if (threw) env.ExceptionDescribe();
    env.DeleteLocalRef(text);
    env.DeleteLocalRef(system);
    ASSERT_FALSE(threw) << "System.load(" << path << ")";
}

TEST(SharedLibraryInTheVm, AModuleCreatedAfterTheLoadSendsThroughTheHostClass) {
    LoadIntoTheVm(RUVO_EMBED_LIBRARY);
    standin::Clear();
    ruvo_module* module = nullptr;
    ASSERT_EQ(ruvo_create(nullptr, &module), RUVO_OK);
    ASSERT_EQ(ruvo_frame(module, 1.0 / 60), RUVO_OK);
    EXPECT_EQ(ruvo_call(module, "IntroManager", "UnityLoadedAck", nullptr), RUVO_OK);
    EXPECT_EQ(ruvo_call(module, "ScenesManager", "LoadGame", "KANGAROO_SURFING"), RUVO_OK);
    ASSERT_EQ(ruvo_frame(module, 1.0 / 60), RUVO_OK);
    EXPECT_THAT(standin::Received(), ElementsAre("UnityLoaded", "GameLoaded_KANGAROO_SURFING"));

    // A bridge of the host's own replaces the Java one.
    standin::Clear();
    EXPECT_EQ(ruvo_set_bridge(module, nullptr, nullptr), RUVO_OK);
    EXPECT_EQ(ruvo_call(module, "ScenesManager", "LoadGame", "KANGAROO_MEMORY"), RUVO_OK);
    ASSERT_EQ(ruvo_frame(module, 1.0 / 60), RUVO_OK);
    EXPECT_TRUE(standin::Received().empty());
    EXPECT_EQ(ruvo_destroy(module), RUVO_OK);
}

}  // namespace
}  // namespace ruvo
