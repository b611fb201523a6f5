/*
 * Starts a Java virtual machine for a stage and then steers it through static Java calls. The
 * constructor sets the class path and options, starts the machine and, for the scripted side,
 * resets the script class. The static helpers take no stage, so one must have started its Java
 * side before they are called.
 */
#include "tests/support/JavaStage.h"

#include "Classes/common/jni/JavaCall.h"
#include "host/Options.h"

namespace vortland {
namespace {

constexpr const char* kScript = "com/common/desktop/Script";
/// The periodic check of signal handlers reads freed memory while the process exits, and then warns falsely.
constexpr const char* kNoSignalChecks = "-XX:+AllowUserSignalHandlers";

} // namespace

JavaStage::JavaStage(const StageSetup& setup, Side side, const std::string& moreGamesUrl) : Stage(setup) {
    JavaSetup java{.package = VORTLAND_PACKAGE,
                   .picturesFolder = pictures_.path(),
                   .moreGamesUrl = moreGamesUrl,
                   .options = {"-Xcheck:jni", kNoSignalChecks, "-Djava.awt.headless=true"}};
    // Java takes a class from the first jar on the path that has it, so scripted.jar must come
    // first for its classes to stand in for those of the same name in vortland.jar.
    if (side == Side::scripted) java.classPath.push_back(programFolder() / "scripted.jar");
    java.classPath.push_back(programFolder() / "vortland.jar");

    auto started = JavaSide::start(java);
    if (!started) {
        logProblem("no Java side: {}", started.reason());
        // java_ stays null here, and the script is not reset.
        return;
    }
    java_ = std::move(*started);
    if (side == Side::scripted) callStaticJava(kScript, {"reset", "()V"});
}

void JavaStage::script(const std::string& name, const std::string& value) {
    callStaticJava(kScript, {"set", "(Ljava/lang/String;Ljava/lang/String;)V"}, {name, value});
}

std::string JavaStage::takeCalls() {
    return callStaticJava(kScript, {"takeCalls", "()Ljava/lang/String;"}).as<std::string>();
}

void JavaStage::sendAdEvent(const char* nativeMethod, int kind) {
    callStaticJava("com/common/ads/AdsManager", {nativeMethod, "(I)V"}, {kind});
}

void JavaStage::answerPermission(bool granted) {
    callStaticJava("com/common/android/permission/PermissionJNI", {"answer", "(Z)V"}, {granted});
}

} // namespace vortland
