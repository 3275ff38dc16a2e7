// JavaBridge: the way out inside the Android host app. Each outbound message becomes one call of
// the app's static Java method
//     com.azesmwayreactnativeunity.ReactNativeUnityViewManager.sendMessageToMobileApp(String)
// resolved when the Java VM loads this library (JNI_OnLoad, defined with the bridge; jni.h
// declares it). Any thread may send: one the VM does not know is attached for that one call.
#pragma once

#include <memory>
#include <string>

#include "platform/HostBridge.h"

namespace ruvo {

/// A bridge to the Java method, or nullptr when no Java VM has loaded this library (off
/// Android), the method was missing at load, or the VM has unloaded it since. Its Send throws
/// std::runtime_error when the Java method throws (the text names the Java exception).
std::shared_ptr<HostBridge> AttachedJavaBridge();

/// Why AttachedJavaBridge() is nullptr (nothing logs it); empty while a bridge is available.
std::string JavaBridgeLoadError();

}  // namespace ruvo
