// Test support: the one Java VM of the test process (a process can create only one), made before
// the first test with the stand-in host class on its class path and -Xcheck:jni, its diagnostic
// output captured; and the calls that read and steer the stand-in class.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>
#include <vector>

namespace ruvo::testing {

JavaVM& TestVm();
/// The JNIEnv of the thread that created the VM (the one the tests run on).
JNIEnv& TestEnv();
/// Everything the VM has printed so far (-Xcheck:jni warnings among it).
std::string VmOutput();

/// The stand-in for the host app's class, com.azesmwayreactnativeunity.ReactNativeUnityViewManager.
namespace standin {
/// The messages it has received, in order, in UTF-8 as Java encodes them.
std::vector<std::string> Received();
/// The length of message `index` in UTF-16 code units.
int ReceivedLength(int index);
int ReceivedCount();
/// Forgets the messages and any armed failure.
void Clear();
/// The next call throws IllegalStateException with `text` (no message when empty).
void FailNextWith(std::string_view text);
}  // namespace standin

}  // namespace ruvo::testing
