/*
 * Starts a program through a shell, waits for it to print its launched line and kills it, timing
 * the stretch in between. The benchmark takes the game's times as its own result and reports an
 * empty window's beside them, as a mean and as a ratio.
 */
#include "bench/Crowd.h"
#include "host/Options.h"
#include "tests/support/ScratchFolder.h"

#include <benchmark/benchmark.h>

#include <csignal>

namespace vortland {
namespace {

/// Seconds until the program says that it has launched: on the desktop where there is one, else off screen.
double launchTime(const char* program) {
    const ScratchFolder data;
    // The shell prints its own process number and exec then turns that process into the program,
    // so the number read first is the one to kill.
    const std::string command =
        fmt::format("echo $$; exec env VORTLAND_TRACE=1 SDL_AUDIODRIVER=dummy XDG_DATA_HOME='{}' {} '{}' 2>&1",
                    data.path().string(), std::getenv("DISPLAY") ? "" : "SDL_VIDEODRIVER=offscreen",
                    (programFolder() / program).string());
    std::FILE* output = nullptr;
    std::array<char, 512> line{};
    pid_t process = 0;
    bool launched = false;
    const double seconds = secondsFor([&] {
        output = popen(command.c_str(), "r");
        if (std::fgets(line.data(), line.size(), output)) process = std::atoi(line.data());
        while (!launched && std::fgets(line.data(), line.size(), output)) {
            launched = std::string_view(line.data()).ends_with("launched\n");
        }
    });
    // pclose waits for the process to end, so the kill has to come before it.
    if (process > 0) kill(process, SIGKILL);
    pclose(output);
    return launched ? seconds : NAN;
}

void launchToTitle(benchmark::State& state) {
    launchTime("vortland");
    double empty = 0;
    double game = 0;
    for ([[maybe_unused]] auto round : state) {
        empty += launchTime("vortland-empty-window");
        const double time = launchTime("vortland");
        state.SetIterationTime(time);
        game += time;
    }
    // kAvgIterations divides the sum by the rounds: 2 seconds over 10 rounds show as 200.
    state.counters["empty_ms"] = {empty * 1000, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = game / empty;
}

BENCHMARK(launchToTitle)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vortland
