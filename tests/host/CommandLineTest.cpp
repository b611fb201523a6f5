/*
 * Starts the built program through a shell, reads what it prints line by line and checks its exit
 * status. One test passes mistaken arguments, the other sends a signal to a running program. A run
 * is constructed, then read or signalled, and finished once at the end, since finishing closes the
 * pipe.
 */
#include "host/Options.h"
#include "tests/support/ScratchFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>

#include <sys/wait.h>

namespace vortland {
namespace {

using testing::HasSubstr;

/// The real executable, started in an empty folder with no display and no sound card.
class Program final {
public:
    Program(std::string_view environment, std::string_view arguments) {
        // The shell prints its own process number, and exec then puts env and the program in its
        // place, so the number stays right for signals. 2>&1 brings complaints into the same pipe.
        const std::string command =
            fmt::format("cd '{0}' && echo $$ && exec env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME='{0}' "
                        "SDL_AUDIODRIVER=none {1} '{2}' {3} 2>&1",
                        folder.path().string(), environment, (programFolder() / "vortland").string(), arguments);
        output_ = popen(command.c_str(), "r");
        process_ = std::stoi(nextLine());
    }

    // Keeps the newline, so a blank line is not empty and an empty string means the end of the
    // output.
    std::string nextLine() {
        std::array<char, 1024> line{};
        return std::fgets(line.data(), line.size(), output_) ? line.data() : "";
    }

    void send(int signal) const { kill(process_, signal); }

    /// The remaining lines, and the exit status.
    std::pair<std::vector<std::string>, int> finish() {
        std::vector<std::string> lines;
        for (std::string line; !(line = nextLine()).empty();) lines.push_back(line);
        const int status = pclose(output_);
        // -1 marks a program that did not exit by itself, so a crash fails both tests.
        return {lines, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    }

    ScratchFolder folder;

private:
    std::FILE* output_;
    pid_t process_;
};

TEST(CommandLine, AMistakeGetsOneClearLine) {
    for (const auto& [arguments, complaint] : {std::pair{"--app chess", "chess"},
                                               {"--size 100", "WxH"},
                                               {"--size 800x60O", "WxH"},
                                               {"--sideways", "--sideways"},
                                               {"--content nowhere", "not a content package"},
                                               {"", "no display"}}) {
        const auto [lines, status] = Program("", arguments).finish();
        EXPECT_THAT(lines, testing::ElementsAre(HasSubstr(complaint))) << arguments;
        EXPECT_GT(status, 0);
    }
}

TEST(CommandLine, ItPlaysOnWithoutSoundAndEndsCleanlyOnASignal) {
    for (const int signal : {SIGINT, SIGTERM}) {
        // A sanitizer's leak report would add lines and change the exit status, so it is turned
        // off.
        Program run("SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=handle_segv=0:detect_leaks=0", "");
        // Waiting for this line holds the signal back until the program is under way.
        EXPECT_THAT(run.nextLine(), HasSubstr("without sound"));
        run.send(signal);
        const auto [lines, status] = run.finish();
        EXPECT_THAT(lines, testing::IsEmpty());
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(std::filesystem::is_directory(run.folder.path() / "vortland"));
    }
}

} // namespace
} // namespace vortland
