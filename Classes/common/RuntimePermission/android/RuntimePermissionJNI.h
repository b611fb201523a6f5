#pragma once

#include "Classes/common/jni/JavaCall.h"

namespace vortland {

/// The Java side's permission object.
class RuntimePermissionJNI final {
public:
    /// It lasts as long as the process, since the object is handed over before the engine exists.
    static RuntimePermissionJNI* getInstance();

    void nativeInit(JNIEnv& env, jobject permissions) { java_.keep(env, permissions); }
    void requestRuntimePermissions(int requestCode, std::int64_t extra) const;

private:
    RuntimePermissionJNI();

    JavaObject java_;
};

} // namespace vortland
