/*
 * Tests the audio side of the baker: sound recipes, musical scores and the encoded files. Text is
 * read by a Cookbook or by readScore and then rendered, and the samples are judged by measurement,
 * such as pitch, loudness and length, and not against stored recordings. Faulty text must throw a
 * Mistake that begins with its file and line.
 */
#include "tools/bake/audio/AudioFile.h"
#include "tools/bake/audio/Loudness.h"
#include "tools/bake/audio/Recipe.h"
#include "tools/bake/audio/Score.h"

#include <gmock/gmock.h>

#include <cstring>

namespace vortland::bake {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

// Renders nothing yet: it resolves the first sound in the text. Recipes may stand before or after
// it and are not counted among the blocks.
Sound soundOf(const std::string& text) {
    Cookbook cookbook;
    const std::vector<Block> blocks = cookbook.read({.path = "a.sounds", .text = text});
    return cookbook.soundOf(blocks.at(0));
}

Score scoreOf(const std::string& text) {
    return readScore({.path = "a.score", .text = text});
}

// A steady tone rises through zero once a cycle, so the count divided by the seconds is its
// frequency. Each step also reads the next sample, so `to` must lie before the end.
int risingCrossings(const Samples& samples, double from, double to) {
    int count = 0;
    for (std::size_t i = samplesIn(from); i < samplesIn(to); ++i) count += samples.at(i) < 0 && samples.at(i + 1) >= 0;
    return count;
}

std::vector<int> keysOf(const Voice& voice) {
    std::vector<int> keys;
    for (const Note& note : voice.notes) keys.push_back(note.key);
    return keys;
}

TEST(Sounds, LayersSoundAtTheirTimeAndPitch) {
    // 440 Hz over a tenth of a second makes 44 crossings. The second beep starts at 1 second, 12
    // semitones higher, which doubles that to 88; between the two there must be silence.
    const Samples samples = render(soundOf("recipe beep\n  tone sine .4 440 hold .3\n"
                                           "sound a.wav\n  use beep\n  use beep at 1 pitch 12"))[0];
    EXPECT_NEAR(risingCrossings(samples, 0.05, 0.15), 44, 1);
    EXPECT_NEAR(samples[samplesIn(0.7)], 0, 1e-5);
    EXPECT_NEAR(risingCrossings(samples, 1.05, 1.15), 88, 1);
}

TEST(Sounds, EveryKindOfLayerComesOutLevelRepeatableAndWithoutClicks) {
    // The layers differ widely in gain, from -40 to 20, and must still come out equally loud.
    for (const std::string layer : {"tone square .5 300>900 hold .5 gain -40", "noise pink 1 gain 20\n  reverb 1 -6",
                                    "notes trumpet .2 : c5+e5:3", "say \"Well done\""}) {
        SCOPED_TRACE(layer);
        const Sound sound = soundOf("sound a.wav level -4\n  " + layer);
        const Channels channels = render(sound);
        EXPECT_NEAR(momentaryLoudness(channels), -24, 0.5);
        // A sound that starts or ends away from zero would click.
        EXPECT_EQ(channels[0].front(), 0);
        EXPECT_EQ(channels[0].back(), 0);
        // A second rendering must match sample for sample, noise included.
        EXPECT_TRUE(channels == render(sound));
    }
}

// Five milliseconds are too short to be judged by loudness, so here the limit on the peak decides.
TEST(Sounds, AClickIsHeldUnderTheCeiling) {
    EXPECT_NEAR(peakOf(render(soundOf("sound a.wav\n  noise white .005"))[0]), gainOf(-8), 1e-4);
}

TEST(Sounds, ALoopRunsOnAcrossItsSeam) {
    // The tone starts at .7 and runs past the end of the one-second loop, so its rest must be
    // heard at the start: 200.5 Hz gives about 20 crossings in the first tenth.
    const Samples loop = render(soundOf("sound a.wav loop 1\n  tone sine .6 200.5 at .7 hold .5"))[0];
    ASSERT_EQ(loop.size(), samplesIn(1));
    EXPECT_NEAR(risingCrossings(loop, 0, 0.1), 20, 1);
    // Continues the line through the last two samples by one step; the first sample must meet it
    // within a hundredth of the peak.
    EXPECT_NEAR(loop.front(), 2 * loop.back() - loop[loop.size() - 2], peakOf(loop) / 100);
}

// The sound uses recipe a alone, so a change to a must alter its wording and a change to b must
// not.
TEST(Sounds, ChangingARecipeChangesTheWordingOfItsUsersAlone) {
    const auto wording = [](std::string used, std::string other) {
        return soundOf("sound a.wav\n  use a\nrecipe a\n  noise " + used + " 1\nrecipe b\n  noise " + other + " 1")
            .wording;
    };
    EXPECT_NE(wording("pink", "pink"), wording("white", "pink"));
    EXPECT_EQ(wording("pink", "pink"), wording("pink", "white"));
}

TEST(Sounds, MistakesNameTheirLine) {
    // Blank lines and comments count towards the line number. A recipe that uses itself is
    // reported at the line inside the recipe, not where the sound calls it.
    const std::pair<std::string, std::string> cases[] = {
        {"sound a.ogg\n  noise pink 1", "1: 'a.ogg' must end"},
        {"sound a.wav\n\n  # a comment\n  tone sine 1 400>", "4: '' is not a number"},
        {"sound a.wav\n  noise pink 1 gian 3", "2: 'gian' is not expected"},
        {"sound a.wav\n  notes kazoo .1 : c4", "2: there is no instrument 'kazoo'"},
        {"sound a.wav\n  say \"Hello", "2: a quotation is not closed"},
        {"sound a.wav\n  use b", "2: there is no recipe 'b'"},
        {"sound a.wav\n  use b\nrecipe b\n  use b", "3: the recipe uses itself"}};
    for (const auto& bad : cases)
        EXPECT_THAT([&] { soundOf(bad.first); }, ThrowsMessage<Mistake>(StartsWith("a.sounds:" + bad.second)));
}

const std::string kBand = R"(music a.wav tempo 120 beats 2 steps 2 loop
voice lead flute
voice backing harp from g3
pattern tune c5:3 bb4:1 |
pattern figure 3:2 all |
)";

TEST(Music, TheArrangementRepeatsTransposesAndFollowsTheChords) {
    const Score score = scoreOf(kBand + R"(section duet C F,Dm
  lead tune up 12
  backing figure
section solo like duet
  backing
play duet solo up 2)");
    EXPECT_DOUBLE_EQ(score.seconds, 4);
    // The tune's 72 and 70 go up 12 to 84 and 82 and repeat to fill two bars; the solo, played up
    // 2, gives 86 and 84.
    EXPECT_THAT(keysOf(score.voices[0]), ElementsAre(84, 82, 84, 82, 86, 84, 86, 84));
    // The 3 is the chord's third above its root: 64 over C and 69 over F. `all` gives the chord's
    // notes from g3 (55) up, so Dm, which takes over in mid-bar, gives 62, 65, 57. The empty
    // backing line silences the harp in the solo.
    EXPECT_THAT(keysOf(score.voices[1]), ElementsAre(64, 60, 64, 55, 69, 62, 65, 57));
    // The sixth note is the second of bar three: 2 seconds plus 3 steps of 0.25.
    EXPECT_NEAR(score.voices[0].notes[5].start, 2.75, 0.01);
}

TEST(Music, ALoopKeepsItsLengthAndStaysUnderTheEffects) {
    const Channels music = render(scoreOf(kBand + "section a C C\n  lead tune\n  backing figure\nplay a"));
    ASSERT_EQ(music.size(), 2u);
    // Two bars make two seconds; the ringing of the last notes must not lengthen the loop.
    EXPECT_EQ(music[1].size(), samplesIn(2));
    EXPECT_NEAR(sustainedLoudness(music), -27, 0.5);
}

TEST(Music, MistakesNameTheirLine) {
    // In the case of step 16, three chords make 12 steps, while a pattern of 8 repeated to fill
    // them overshoots to 16.
    const std::pair<std::string, std::string> cases[] = {
        {"pattern short\n  c4:2 d4:1 |", "7: a bar line falls 3 steps into a bar of 4"},
        {"pattern odd h4", "6: 'h4' is not a note"},
        {"pattern tune c4", "6: 'tune' is defined twice"},
        {"section a Cx", "6: 'Cx' is not a chord"},
        {"section a C C C\n  lead tune*2", "7: the patterns run to step 16"},
        {"play b", "6: there is no section 'b'"}};
    for (const auto& bad : cases)
        EXPECT_THAT([&] { scoreOf(kBand + bad.first); }, ThrowsMessage<Mistake>(StartsWith("a.score:" + bad.second)));
}

TEST(AudioFiles, TheEndingChoosesTheFormat) {
    // The two channels come out interleaved after a 44-byte header. The 2.0 is clipped to full
    // scale, and 0.25 * 32767 rounds to 8192.
    const std::string wav = encodeAudio("a.wav", {{0.0f, 2.0f}, {-1.0f, 0.25f}});
    std::int16_t samples[4];
    ASSERT_EQ(wav.size(), 44 + sizeof samples);
    std::memcpy(samples, &wav[44], sizeof samples);
    EXPECT_THAT(samples, ElementsAre(0, -32767, 32767, 8192));

    // The tag in the first frame is what makes a loop gapless.
    EXPECT_THAT(encodeAudio("a.mp3", {Samples(kSampleRate)}).substr(0, 64), testing::HasSubstr("Info"));
}

} // namespace
} // namespace vortland::bake
