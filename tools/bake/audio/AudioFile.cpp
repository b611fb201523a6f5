/*
 * Turns channels of float samples into the bytes of a sound file, kept in a string. The ending of
 * the name picks the encoder: whatever is not ".mp3" becomes WAV, so other endings have to be
 * refused by readAudioName beforehand. Both encoders take the length from the first channel, so
 * there must be at least one channel and all must be equally long.
 */
#include "tools/bake/audio/AudioFile.h"

#include <lame/lame.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace vortland::bake {
namespace {

std::string encodeWav(const Channels& channels) {
    const std::size_t frameBytes = 2 * channels.size();
    const std::size_t dataBytes = frameBytes * channels.front().size();
    std::string file;
    // Writes the low byte first, as RIFF wants: 36 in four bytes is 24 00 00 00 in hex. A negative
    // sample wraps in std::size_t, but its low two bytes are still its two's complement, so -1
    // gives FF FF.
    const auto put = [&](std::size_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) file.push_back(static_cast<char>(value >> 8 * i));
    };
    file += "RIFF";
    put(36 + dataBytes, 4); // all that follows
    file += "WAVEfmt ";
    put(16, 4); // the size of the format
    put(1, 2);  // uncompressed
    put(channels.size(), 2);
    put(kSampleRate, 4);
    put(kSampleRate * frameBytes, 4);
    put(frameBytes, 2);
    put(16, 2); // bits per sample
    file += "data";
    put(dataBytes, 4);
    // Frames interleave the channels. Without the clamp, a sample beyond full scale would wrap
    // round to the opposite sign.
    for (std::size_t i = 0; i < channels.front().size(); ++i)
        for (const Samples& channel : channels) put(std::lrint(std::clamp(channel[i], -1.0f, 1.0f) * 32767), 2);
    return file;
}

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

Encoder makeEncoder(int channelCount) {
    constexpr int kKilobitsPerChannel = 96;
    // Setting up an encoder rewrites tables that all encoders share.
    static std::mutex setUp;
    const std::lock_guard lock(setUp);
    Encoder encoder(lame_init(), lame_close);
    lame_set_num_channels(encoder.get(), channelCount);
    lame_set_in_samplerate(encoder.get(), kSampleRate);
    lame_set_out_samplerate(encoder.get(), kSampleRate);
    // Mono gets 96 kbit/s and stereo 192.
    lame_set_brate(encoder.get(), kKilobitsPerChannel * channelCount);
    lame_set_quality(encoder.get(), 5);
    if (lame_init_params(encoder.get()) < 0) throw std::runtime_error("the MP3 encoder does not start");
    return encoder;
}

std::string encodeMp3(const Channels& channels) {
    const Encoder encoder = makeEncoder(channels.size());
    const int count = channels.front().size();
    std::vector<unsigned char> file(count * 5 / 4 + 2 * 7200); // LAME's stated worst case, and its flush
    // With one channel, front and back are the same samples.
    int size = lame_encode_buffer_ieee_float(encoder.get(), channels.front().data(), channels.back().data(), count,
                                             file.data(), file.size());
    if (size < 0) throw std::runtime_error("the MP3 encoder failed");
    size += lame_encode_flush(encoder.get(), file.data() + size, file.size() - size);
    // The first frame tells a player how much padding to drop; without it a loop would stutter.
    lame_get_lametag_frame(encoder.get(), file.data(), file.size());
    // The tag frame replaces a placeholder at the start, so the size stays as it was; only the
    // unused end of the buffer is cut off.
    return {file.begin(), file.begin() + size};
}

} // namespace

std::string readAudioName(Words& line) {
    std::string name = line.word();
    if (!name.ends_with(".wav") && !name.ends_with(".mp3")) line.fail("'{}' must end in .wav or .mp3", name);
    return name;
}

std::string encodeAudio(std::string_view name, const Channels& channels) {
    return name.ends_with(".mp3") ? encodeMp3(channels) : encodeWav(channels);
}

} // namespace vortland::bake
