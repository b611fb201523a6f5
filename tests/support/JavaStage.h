#pragma once

#include "host/JavaSide.h"
#include "tests/support/Stage.h"

namespace vortland {

/// A stage with a Java side on a real virtual machine, under -Xcheck:jni; a warning from that is a logged problem.
/// A process can hold only one of the two sides, so the scripted side's tests are in tests/java and the desktop's in
/// tests/host.
class JavaStage final : public Stage {
public:
    enum class Side { scripted, desktop };

    explicit JavaStage(const StageSetup& setup = {}, Side side = Side::scripted, const std::string& moreGamesUrl = {});

    const std::filesystem::path& picturesFolder() const { return pictures_.path(); }

    /// Sets what the scripted side answers; its classes say which names they read.
    static void script(const std::string& name, const std::string& value);
    /// What the scripted side has been asked since the last time, such as "showAds[4] destroy[]".
    static std::string takeCalls();
    /// Makes the scripted side call that native method of its ads object.
    static void sendAdEvent(const char* nativeMethod, int kind);
    static void answerPermission(bool granted);

private:
    ScratchFolder pictures_;
    std::unique_ptr<JavaSide> java_;
};

} // namespace vortland
