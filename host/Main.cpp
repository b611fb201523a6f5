/*
 * Turns the command line into a running program: main parses the options, and run starts the
 * optional Java side, the application, the window and the engine before handing control to the
 * desktop loop. Sound and Java may fail, which is logged and played on without; a missing content
 * package or window ends the run with a failure status. The order matters, because the window
 * needs the application's surface and the engine needs the window's size. Locals in run go in
 * reverse order, so the engine is gone before the window and its context.
 */
#include "Classes/common/screens/BaseHomeLayer.h"
#include "engine/core/Log.h"
#include "host/Desktop.h"
#include "host/JavaSide.h"
#include "host/Options.h"

#include <chrono>

#include <malloc.h>

namespace vortland {
namespace {

constexpr Size kLandscapeWindow{1136, 640};
constexpr Size kPortraitWindow{640, 960};

std::int64_t millisecondsSinceEpoch() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// A plain SoundOutput stands in for the missing device, so the engine is handed an object either
// way.
std::unique_ptr<SoundOutput> soundOrSilence() {
    auto device = openSoundDevice();
    if (device) return std::move(*device);
    logNotice("no sound device ({}); playing on without sound", device.reason());
    return std::make_unique<SoundOutput>();
}

std::unique_ptr<JavaSide> javaOrNone(const Options& options) {
    if (!options.java) return nullptr;
    // The pictures folder stays empty unless a data folder was given. With --data-dir /tmp/v the
    // pictures go to /tmp/v/pictures.
    auto java = JavaSide::start({.classPath = {programFolder() / "vortland.jar"},
                                 .package = options.package,
                                 .picturesFolder = options.dataFolderWasGiven ? options.dataFolder / "pictures" : "",
                                 .moreGamesUrl = options.moreGamesUrl});
    if (java) return std::move(*java);
    logNotice("no Java side ({}); playing on without the album, mail and web pages", java.reason());
    return nullptr;
}

int run(const Options& options) {
    std::error_code unreadable;
    // One font stands for the whole package. With the error code, an unreadable path counts as
    // missing instead of throwing.
    if (!std::filesystem::exists(options.package / "fonts/default.ttf", unreadable)) {
        logProblem("{} is not a content package; ./play bakes one", options.package.string());
        return EXIT_FAILURE;
    }

    const std::unique_ptr<JavaSide> java = javaOrNone(options);
    BaseHomeLayer::privacyUrlSetting = options.privacyUrl;
    Application& application = startApplication(options.app);
    const Size usualSize = options.app == App::game ? kLandscapeWindow : kPortraitWindow;
    const auto window = Window::open({.size = options.windowSize.value_or(usualSize),
                                      .fitDesktop = !options.windowSize,
                                      .fullscreen = options.fullscreen,
                                      .surface = application.surface()});
    if (!window) {
        logProblem("cannot open a window: {}", window.reason());
        return EXIT_FAILURE;
    }

    // Built while the window's context is current. The static openPage can be passed even when
    // java is null, as it then reports that it cannot open the page.
    Engine engine({.package = options.package,
                   .dataFolder = options.dataFolder,
                   .windowPixels = (*window)->pixels(),
                   .renderDevice = makeGlDevice(),
                   .soundOutput = soundOrSilence(),
                   .calendarTime = millisecondsSinceEpoch,
                   .openUrl = JavaSide::openPage});
    application.launched();
    Desktop(**window, application).run(engine);
    return EXIT_SUCCESS;
}

} // namespace
} // namespace vortland

int main(int count, char** arguments) {
    // Pictures come and go in blocks of megabytes, which should go back to the system and not fragment the heap.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    const auto parsed = vortland::parseCommandLine(count, arguments);
    // An int means that the parser has already printed what the user needs to see. Past this line
    // the variant must hold Options, so the pointer below is not null.
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    return vortland::run(*std::get_if<vortland::Options>(&parsed));
}
