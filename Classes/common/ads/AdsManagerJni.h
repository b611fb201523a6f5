#pragma once

#include "Classes/common/jni/JavaCall.h"

namespace vortland {

/// The Java side's ads object. Without one, every call is logged and answers false.
class AdsManagerJni final {
public:
    /// It lasts as long as the process, since the object is handed over before the engine exists.
    static AdsManagerJni* getInstance();

    void init(JNIEnv& env, jobject ads) { java_.keep(env, ads); }

    void preLoadAds(int kind) const { java_.call("preLoadAds", {kind}); }
    bool showAds(int kind) const { return java_.call("showAds", {kind}).as<bool>(); }
    bool isPreloaded(int kind) const { return java_.call("isPreloaded", {kind}).as<bool>(); }
    void setVisible(int kind, bool visible) const { java_.call("setVisible", {kind, visible}); }
    void setAutoShow(int kind, bool autoShow) const { java_.call("setAutoShow", {kind, autoShow}); }
    bool isFullScreenShowing() const { return java_.call("isFullScreenShowing").as<bool>(); }
    void destroy() const { java_.call("destroy"); }

private:
    AdsManagerJni();

    JavaObject java_;
};

} // namespace vortland
