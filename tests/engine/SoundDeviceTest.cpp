/*
 * Plays six loud effects through an SDL device that records to a file, then checks the peak of the
 * recorded samples.
 */
#include "engine/assets/Files.h"
#include "engine/audio/SoundOutput.h"
#include "tests/support/ScratchFolder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <thread>

namespace vortland {
namespace {

TEST(SoundDevice, ManyLoudEffectsAtOnceAreHeardAndDoNotClip) {
    const ScratchFolder folder;
    const auto recording = folder.path() / "heard.raw";
    // SDL reads these when the device opens, so they are set first. The disk driver writes raw
    // samples to the file, and the short delay between writes lets it run faster than real time.
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    SDL_setenv("SDL_DISKAUDIODELAY", "1", 1);
    {
        auto device = openSoundDevice();
        ASSERT_TRUE(device) << device.reason();
        const std::filesystem::path bomb = VORTLAND_PACKAGE "/td/sound/Sound_Bomb1.wav";
        ASSERT_TRUE((*device)->loadEffect(bomb));
        EXPECT_FALSE((*device)->loadEffect(recording.string() + ".absent"));
        for (SoundId id = 0; id < 6; ++id) (*device)->playEffect(id, bomb, true, 1);
        constexpr std::uintmax_t kBytesPerSecond = 44100 * 4;
        const std::uintmax_t enough = std::filesystem::file_size(recording) + kBytesPerSecond;
        while (std::filesystem::file_size(recording) < enough) std::this_thread::yield();
    }
    const std::string bytes = *readFile(recording);
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The signs promote both values to int, so -32768 becomes 32768 without overflow and max gets
    // two arguments of one type.
    const int peak = std::max(-lowest, +highest);
    EXPECT_GT(peak, 20000);
    EXPECT_LT(peak, 30000);
}

} // namespace
} // namespace vortland
