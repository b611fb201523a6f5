/*
 * Has the espeak-ng program speak a line and turns the WAV data it prints into samples at the
 * bake's rate. If the program cannot be run or fails, the result is empty rather than an error.
 */
#include "tools/bake/audio/Speech.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstring>

namespace vortland::bake {
namespace {

// The header is skipped unread, so format and rate are taken as given: 16-bit samples, one
// channel, 22050 Hz.
constexpr std::size_t kWavHeaderBytes = 44;
constexpr double kSpeechRate = 22050;

/// What the command prints; nothing if it fails.
std::string outputOf(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    std::array<int, 2> ends;
    // The flag keeps the child from inheriting both ends; the copy made on its standard output
    // does not carry it.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) return {};
    const auto [readEnd, writeEnd] = ends;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, writeEnd, STDOUT_FILENO);
    pid_t child = 0;
    const bool started = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this end open, `read` would never report the end of the output.
    close(writeEnd);

    std::string output;
    std::array<char, 4096> buffer;
    // Reads everything before waiting, because a child facing a full pipe would never exit.
    for (ssize_t count; (count = read(readEnd, buffer.data(), buffer.size())) > 0;) output.append(buffer.data(), count);
    close(readEnd);
    int status = 0;
    return started && waitpid(child, &status, 0) == child && status == 0 ? output : std::string();
}

} // namespace

Samples speak(const Utterance& utterance) {
    // A process for each line: the library keeps global state, so one line would change the sound of the next.
    const std::string wav = outputOf({"espeak-ng", "--stdout", "-z", "-v", utterance.voice, "-s",
                                      std::to_string(utterance.wordsPerMinute), "--", utterance.text});
    Samples speech;
    // An odd last byte is ignored.
    for (std::size_t at = kWavHeaderBytes; at + 1 < wav.size(); at += 2) {
        std::int16_t sample;
        std::memcpy(&sample, &wav[at], sizeof sample);
        speech.push_back(sample / 32768.0f);
    }
    // The ratio is 0.5, which doubles the number of samples and keeps the pitch.
    return resampled(speech, kSpeechRate / kSampleRate);
}

} // namespace vortland::bake
