// Batching needs no GL, so these look at every single frame.
#include "engine/render/Canvas.h"
#include "tests/support/OrderPlayer.h"
#include "tests/support/RandomPlayer.h"
#include "tests/support/RobotPlayer.h"

#include <benchmark/benchmark.h>

namespace vortland {
namespace {

// Plays on a fresh stage and returns the highest count that any one frame reached. The callback is
// in place before `play` runs, so frames made while it launches the program count too.
int mostSwitches(const StageSetup& setup, const std::function<void(Stage&)>& play) {
    Stage stage(setup);
    int most = 0;
    stage.afterEachFrame = [&] {
        stage.draw();
        most = std::max(most, canvas().textureSwitches());
    };
    play(stage);
    return most;
}

int inBattles() {
    int most = 0;
    // One number stands for a level and a mode: the quotient is the level and the remainder the
    // mode. With three modes, battle 7 would be level 2 in mode 1.
    for (int battle = 0; battle < kLevelCount * kModeCount; ++battle) {
        const auto play = [battle](Stage& stage) {
            RobotPlayer(stage, battle / kModeCount, battle % kModeCount).play();
        };
        most = std::max(most, mostSwitches({}, play));
    }
    return most;
}

int inMenus() {
    int most = 0;
    for (int seed = 1; seed <= 12; ++seed) {
        const auto play = [seed](Stage& stage) {
            stage.launch();
            RandomPlayer(stage, seed).play(400);
        };
        most = std::max(most, mostSwitches({}, play));
    }
    return most;
}

void textureSwitches(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        // These are maxima and not sums, so a single frame is enough to raise one, and playing
        // more can never lower it.
        state.counters["battles"] = inBattles();
        state.counters["menus"] = inMenus();
        state.counters["ice_cream"] = mostSwitches({.window = {640, 960}}, [&](Stage& stage) {
            stage.launch(App::icecream);
            for (int order = 0; order < 12; ++order) {
                if (!OrderPlayer(stage, {.flavour = order}).playOrder()) state.SkipWithError("an order got stuck");
            }
        });
    }
}

BENCHMARK(textureSwitches)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace vortland
