/*
 * Carries permission requests to a Java object and brings its answers back to the game. The Java
 * side first hands over its object through nativeInit. A request then goes from RuntimePermission
 * through the single RuntimePermissionJNI to that object, and the answer arrives in
 * nativeNotifyGranted, which runs the manager's callback with the request code it was given.
 */
#include "Classes/common/RuntimePermission/android/RuntimePermissionJNI.h"

#include "Classes/common/RuntimePermission/RuntimePermission.h"
#include "Classes/common/RuntimePermission/RuntimePermissionManager.h"

#include <fmt/core.h>

namespace vortland {
namespace {

// The signature stands for an int and a long with no result, so the arguments of the call below
// must keep that order and those types.
constexpr JavaMethod kMethods[] = {{"requestRuntimePermissions", "(IJ)V"}};

} // namespace

RuntimePermissionJNI::RuntimePermissionJNI() : java_("RuntimePermissionJNI", kMethods) {}

RuntimePermissionJNI* RuntimePermissionJNI::getInstance() {
    static RuntimePermissionJNI instance;
    return &instance;
}

void RuntimePermissionJNI::requestRuntimePermissions(int requestCode, std::int64_t extra) const {
    logFromJni(fmt::format("RuntimePermissionJNI.cpp: request {} ({})", requestCode, extra));
    java_.call("requestRuntimePermissions", {requestCode, extra});
}

void RuntimePermission::requestRuntimePermissions(int requestCode, std::int64_t extra) {
    RuntimePermissionJNI::getInstance()->requestRuntimePermissions(requestCode, extra);
}

extern "C" {

JNIEXPORT void JNICALL Java_com_common_android_permission_PermissionJNI_nativeInit(JNIEnv* env, jobject permissions) {
    RuntimePermissionJNI::getInstance()->nativeInit(*env, permissions);
}

/// The Java side makes this call on the game thread.
JNIEXPORT void JNICALL Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted(JNIEnv*, jobject,
                                                                                            jint requestCode,
                                                                                            jboolean granted) {
    // An answer that comes while no callback is set is only logged.
    logFromJni(fmt::format("request {} was {}", requestCode, granted ? "granted" : "refused"));
    // A copy, since the function may replace itself.
    if (const auto callback = RuntimePermissionManager::getInstance()->callback) callback(requestCode, granted);
}

} // extern "C"

} // namespace vortland
