/*
 * Measures the game with whole battles and with a made-up crowd. A robot plays each level in each
 * mode without drawing, which gives the speed and the number of monsters. The busiest of these
 * battles is then played again with drawing, and its frame times are set against a raw OpenGL
 * crowd. The last benchmark compares a step with 100 monsters to one with 1000.
 */
#include "Classes/battle/monsters/Monsters.h"
#include "bench/Crowd.h"
#include "tests/support/RobotPlayer.h"
#include "tests/support/Skirmish.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

namespace vortland {
namespace {

struct Battle {
    int level = 0;
    int mode = 0;
    /// Game time over real time, the robot's thinking included.
    double speed = 0;
    /// The 99th percentile of the number of monsters on the map.
    double crowd = 0;
};

// Takes a copy to sort, so the caller's order stays. `values` must not be empty. Of 200 values it
// gives the one at index 198, and of 100 or fewer the greatest.
double percentile99(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() * 99 / 100];
}

Battle playUnseen(int level, int mode) {
    Stage stage({.window = kBenchWindow});
    RobotPlayer robot(stage, level, mode);
    std::vector<double> crowds;
    const auto& monsters = GameManager::getInstance()->monsters;
    // Runs after each frame and notes the size the list has at that moment.
    stage.afterEachFrame = [&] { crowds.push_back(static_cast<double>(monsters.size())); };
    const double seconds = secondsFor([&] { robot.play(); });
    return {level, mode, director().now() / seconds, percentile99(crowds)};
}

std::vector<Battle> playAllUnseen() {
    std::vector<Battle> battles;
    for (int level = 0; level < kLevelCount; ++level) {
        for (int mode = 0; mode < kModeCount; ++mode) battles.push_back(playUnseen(level, mode));
    }
    return battles;
}

void battlesWithoutDrawing(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        // The vector is a temporary, but minmax returns copies of the two battles, so they outlive
        // it.
        const auto [slowest, fastest] = std::ranges::minmax(playAllUnseen(), {}, &Battle::speed);
        state.counters["slowest_times_real"] = slowest.speed;
        state.counters["fastest_times_real"] = fastest.speed;
    }
}

void busiestBattle(benchmark::State& state) {
    // Found before the timed loop, by playing all battles once without drawing.
    const Battle busiest = std::ranges::max(playAllUnseen(), {}, &Battle::crowd);
    state.SetLabel(fmt::format("level {} mode {}, {} monsters", busiest.level, busiest.mode, busiest.crowd));
    for ([[maybe_unused]] auto round : state) {
        // The mean of three runs, to even out the noise in the measure that the ratio divides by.
        // They finish before the Stage is set up.
        const double raw = (rawFrameTime(500) + rawFrameTime(500) + rawFrameTime(500)) / 3;
        Stage stage({.window = kBenchWindow, .drawing = true});
        RobotPlayer robot(stage, busiest.level, busiest.mode);
        std::vector<double> frames;
        auto last = std::chrono::steady_clock::now();
        stage.afterEachFrame = [&] {
            stage.draw();
            // Waits for the drawing to be done, so that its cost falls into this frame and not a
            // later one.
            glFinish();
            const auto now = std::chrono::steady_clock::now();
            // exchange hands back the previous time and keeps the new one, so a sample spans
            // everything from one callback to the next: the robot, the step and the drawing.
            frames.push_back(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        };
        robot.play();
        state.counters["p99_ms"] = percentile99(frames) * 1000;
        state.counters["worst_ms"] = std::ranges::max(frames) * 1000;
        state.counters["raw_ms"] = raw * 1000;
        state.counters["ratio"] = percentile99(frames) / raw;
    }
}

/// Ten seconds of monsters too tough to die, walking past towers of all four lines.
double stepTime(int monsters) {
    Skirmish fight;
    const std::array towers{kTowerCrossbow, kTowerArchMage, kTowerTemplars, kTowerEarthquake};
    for (const kq::Terrain* site : fight.hands.sites()) fight.build(*site, towers[site->tag() % towers.size()]);
    for (int i = 0; i < monsters; ++i) {
        // The multipliers share no factor with 900 and 500, so a place comes round again after
        // 4500 monsters, and 1000 all start on different ones. They spread over x from 0 to 899
        // and y from 200 to 699.
        fight.walker<Executioner>({static_cast<float>(i * 137 % 900), static_cast<float>(200 + i * 89 % 500)});
    }
    constexpr int kFrames = 600;
    // Building and placing stay outside the timing. The result is the mean for one step.
    return secondsFor([&] { fight.stage.step(kFrames); }) / kFrames;
}

void stepFrom100To1000Monsters(benchmark::State& state) {
    double few = 0;
    double many = 0;
    for ([[maybe_unused]] auto round : state) {
        few += stepTime(100);
        many += stepTime(1000);
    }
    // The sums are in seconds. The factor makes them microseconds, and kAvgIterations divides them
    // by the number of rounds.
    state.counters["100_us"] = {few * 1e6, benchmark::Counter::kAvgIterations};
    state.counters["1000_us"] = {many * 1e6, benchmark::Counter::kAvgIterations};
    // For ten times the monsters, 10 means that the cost grows in line with their number, and 100
    // that it grows with its square.
    state.counters["ratio"] = many / few;
}

// The count is fixed at one, since a single round already plays every battle.
BENCHMARK(battlesWithoutDrawing)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(busiestBattle)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(stepFrom100To1000Monsters)->Iterations(10)->Unit(benchmark::kSecond);

} // namespace
} // namespace vortland
