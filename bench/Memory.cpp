// These measure the whole process, so run each on its own: --benchmark_filter=campaignMemory
#include "Classes/ui/Navigation.h"
#include "engine/assets/Files.h"
#include "tests/support/JavaStage.h"
#include "tests/support/OrderPlayer.h"
#include "tests/support/RobotPlayer.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <fstream>

#include <malloc.h>

namespace vortland {
namespace {

// Takes the number that follows the field's name, which must include its colon. The kernel states
// it in units of 1024 bytes, so 2048 comes back as 2; a field that is not there gives 0.
double mebibytes(const std::string& statusField) {
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        if (word == statusField) status >> kibibytes;
    }
    return kibibytes / 1024;
}

/// The program as the host runs it: with a virtual machine, drawing, and a mixer that holds every effect it has.
class WholeProgram final {
public:
    WholeProgram(App app, Size window, const char* soundFolder)
        : stage({.window = window, .drawing = true}, JavaStage::Side::desktop) {
        constexpr std::uintmax_t kLargestEffect = 1 << 20;
        // Blocks from 1 MiB up get a mapping of their own, which goes back to the system when they
        // are freed. Setting the threshold also stops glibc from raising it by itself, which would
        // change what the resident size shows.
        mallopt(M_MMAP_THRESHOLD, 1 << 20);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        mixer_ = std::move(*openSoundDevice());
        for (const auto& file : std::filesystem::recursive_directory_iterator(files().packageFolder() / soundFolder)) {
            if (file.is_regular_file() && file.file_size() < kLargestEffect) (void)mixer_->loadEffect(file);
        }
        // Four frames a second show every picture that sixty would.
        stage.afterEachFrame = [this, frame = 0]() mutable {
            // The callback holds `this`, so a WholeProgram has to stay where it was built.
            if (++frame % 15 != 0) return;
            stage.draw();
            glFinish();
        };
        stage.launch(app);
        stage.step();
    }

    /// Reports what a second `pass` adds to the memory after a first.
    void measure(benchmark::State& state, const std::function<void()>& pass) const {
        for ([[maybe_unused]] auto round : state) {
            pass();
            const double first = mebibytes("VmRSS:");
            pass();
            // The high-water mark never falls while the process lives, so it covers the launch and
            // both passes, and would also include a benchmark run earlier in the same process.
            state.counters["peak_MiB"] = mebibytes("VmHWM:");
            state.counters["first_pass_MiB"] = first;
            // With 200 MiB after the first pass and 210 after the second, this is (210 / 200 - 1)
            // * 100, or 5 percent.
            state.counters["growth_percent"] = (mebibytes("VmRSS:") / first - 1) * 100;
        }
    }

    // Declared before the mixer, so it is built first and destroyed last; the constructor's body
    // already needs it for files().
    JavaStage stage;

private:
    std::unique_ptr<SoundOutput> mixer_;
};

void campaignMemory(benchmark::State& state) {
    WholeProgram program(App::game, {1136, 640}, "td/sound");
    GameManager::getInstance()->setInstance(1);
    program.measure(state, [&stage = program.stage] {
        for (int level = 0; level < kLevelCount; ++level) {
            goToBattle(level, 0);
            stage.advance(2);
            RobotPlayer(stage).play();
            stage.advance(3);
            goFromBattleToMap();
            stage.advance(10);
        }
    });
}

void iceCreamMemory(benchmark::State& state) {
    WholeProgram program(App::icecream, {640, 960}, "layoutdata/sound");
    program.measure(state, [&] {
        for (int order = 0; order < 20; ++order) {
            // SkipWithError marks the run as failed but does not leave this loop, so the remaining
            // orders are still played.
            if (!OrderPlayer(program.stage, {.flavour = order}).playOrder()) state.SkipWithError("an order got stuck");
        }
    });
}

BENCHMARK(iceCreamMemory)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(campaignMemory)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace vortland
