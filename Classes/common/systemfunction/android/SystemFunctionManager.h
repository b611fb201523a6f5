#pragma once

#include "Classes/common/jni/JavaCall.h"

namespace vortland {

/// The Java side's system-function object. Without one, every call is logged and does nothing.
class SystemFunctionManager final {
public:
    /// It lasts as long as the process, since the object is handed over before the engine exists.
    static SystemFunctionManager* getInstance();

    void nativeInit(JNIEnv& env, jobject functions) { java_.keep(env, functions); }
    void nativeDestroy() { java_.release(); }

    JavaReply call(std::string_view method, JavaArguments arguments = {}) const {
        return java_.call(method, arguments);
    }

private:
    SystemFunctionManager();

    JavaObject java_;
};

} // namespace vortland
