/*
 * Turns one line of a recipe into a Step that later adds a layer to the mix. A reader for the kind
 * of source takes the first words and returns a Generator, while a Treatment collects the options
 * that may follow. finishLayer reads what is left and binds the two together. Words are taken
 * strictly from left to right, so the order of the reads is the syntax of the line. No sound is
 * made while reading; the lambdas therefore hold copies of all they need.
 */
#include "tools/bake/audio/Layer.h"

#include "tools/bake/audio/Filter.h"
#include "tools/bake/audio/Loudness.h"
#include "tools/bake/audio/Speech.h"

namespace vortland::bake {
namespace {

constexpr double kLongestSeconds = 30;
/// A click is too short to be loud; this keeps it from being turned up without end. In decibels.
constexpr double kHighestCrest = 20;

// Takes one word such as "200>800>400", which rises and then falls; a single number stays steady.
// The lower bound also keeps Glide::at from dividing by zero.
Glide readGlide(Words& line) {
    Glide glide;
    for (const std::string& hz : splitAt('>', line.word())) glide.points.push_back(line.numberIn(hz, 10, 18000));
    return glide;
}

// The rate comes first, then the depth, whose limit depends on the use: 1 for a tremolo, 24 for a
// vibrato.
Wobble readWobble(Words& line, double deepest) {
    return {.hz = line.number(0.1, 500), .depth = line.number(0, deepest)};
}

/// Everything that may be said of any layer, whatever its source.
class Treatment final {
public:
    /// Reads one option, if the next word starts one.
    bool read(Words& line) { return readNumber(line) || readProcess(line); }

    /// Tones and noises have no shape of their own, so they always get an envelope.
    void setLength(double seconds) { seconds_ = seconds; }

    void mix(Samples& into, const Generator& source, Dice& dice) const {
        // The source is generated and shaped once; the repeats are copies that differ only in
        // place, pitch and gain.
        const Samples shaped = shape(source(dice));
        for (int i = 0; i < times_; ++i) {
            // The first one is never scattered, so `at` holds exactly. With `at` 1 and `every` 0.1
            // the others start at 1.1, 1.2 and so on.
            const double start = at_ + every_ * (i + (i > 0 ? scatter_ * dice() / 2 : 0));
            // With `pitch` -12 and `rise` 2, the third repeat plays at -8, before any spread.
            const double pitch = pitch_ + rise_ * i + spread_ * dice();
            mixInto(into, resampled(shaped, ratioOf(pitch)), samplesIn(start), gainOf(gain_ + fade_ * i));
        }
    }

private:
    bool readNumber(Words& line) {
        // Ties a word to the field it sets and to its range. The reference is why times_ is a
        // double although it counts.
        struct Option {
            std::string_view name;
            double& value;
            double lowest, highest;
        };
        // A new number is added here and as a field. Naming an option twice keeps the last value.
        // `cut` sets the same field as setLength, so it also overrides the length of a tone or
        // noise.
        for (const Option& option : std::initializer_list<Option>{{"at", at_, 0, kLongestSeconds},
                                                                  {"cut", seconds_, 0.005, kLongestSeconds},
                                                                  {"attack", attack_, 0, kLongestSeconds},
                                                                  {"hold", hold_, 0, kLongestSeconds},
                                                                  {"gain", gain_, -60, 20},
                                                                  {"pitch", pitch_, -36, 36},
                                                                  {"times", times_, 1, 200},
                                                                  {"every", every_, 0, kLongestSeconds},
                                                                  {"rise", rise_, -12, 12},
                                                                  {"fade", fade_, -20, 20},
                                                                  {"scatter", scatter_, 0, 2},
                                                                  {"spread", spread_, 0, 24}}) {
            if (!line.accept(option.name)) continue;
            option.value = line.number(option.lowest, option.highest);
            return true;
        }
        return false;
    }

    // Unlike the numbers, processes add up and run in the order written, so a lowpass before a
    // drive sounds different from one after it. Their arguments are read here, in the captures,
    // and not when the process runs.
    bool readProcess(Words& line) {
        if (line.accept("lowpass"))
            readFilter(line, Pass::low);
        else if (line.accept("bandpass"))
            readFilter(line, Pass::band);
        else if (line.accept("highpass"))
            readFilter(line, Pass::high);
        else if (line.accept("mouth"))
            readMouth(line);
        else if (line.accept("tremolo"))
            processes_.push_back([wobble = readWobble(line, 1)](Samples& s) { applyTremolo(s, wobble); });
        else if (line.accept("drive"))
            processes_.push_back([amount = line.number(0.1, 50)](Samples& s) { applyDrive(s, amount); });
        else
            return false;
        return true;
    }

    void readFilter(Words& line, Pass pass) {
        const Glide hz = readGlide(line);
        // About the square root of one half, the highest resonance that does not yet lift the
        // frequencies around the cutoff.
        const double resonance = line.accept("q") ? line.number(0.1, 100) : 0.7;
        processes_.push_back([=](Samples& s) { filter(s, pass, hz, resonance); });
    }

    void readMouth(Words& line) {
        std::vector<Vowel> vowels;
        for (const std::string& vowel : splitAt('>', line.word()))
            vowels.push_back(line.choice<Vowel>(vowel, {"a", "e", "i", "o", "u"}));
        const double size = line.accept("size") ? line.number(0.3, 4) : 1;
        processes_.push_back([=](Samples& s) { applyMouth(s, vowels, size); });
    }

    /// The result is always equally loud, so that the gains of a recipe state its balance.
    [[nodiscard]] Samples shape(Samples samples) const {
        // Cutting comes first and the envelope after the processes, so that a drive cannot flatten
        // the fades. The loudness is measured last, on what will really be heard.
        if (seconds_ > 0) samples.resize(samplesIn(seconds_));
        for (const auto& process : processes_) process(samples);
        if (seconds_ > 0) applyEnvelope(samples, attack_, hold_);
        Channels layer{std::move(samples)};
        closeEnds(layer);
        // Aims at a loudness of 0 dB, unless that lifts the peak above 10 times full scale. At -18
        // dB with a peak of 0.5, the gain of about 8 is below the limit of 20 and stands; a click
        // at -40 dB with a peak of 1 would need 100 and gets 10.
        amplify(layer[0], std::min(gainOf(-momentaryLoudness(layer)), gainOf(kHighestCrest) / peakOf(layer[0])));
        return std::move(layer[0]);
    }

    std::vector<std::function<void(Samples&)>> processes_;
    // Seconds, decibels and semitones.
    double at_ = 0, gain_ = 0, pitch_ = 0;
    // A length of 0 leaves the source as long as it is and without an envelope, so `attack` and
    // `hold` do nothing there unless `cut` is given.
    double seconds_ = 0, attack_ = 0.002, hold_ = 0;
    double times_ = 1, every_ = 0.1, rise_ = 0, fade_ = 0, scatter_ = 0, spread_ = 0;
};

Generator readTone(Words& line, Treatment& treatment) {
    // The place of the word in the list becomes the value, so the list must keep the order of the
    // enum.
    const auto wave = line.choice<Wave>(line.word(), {"sine", "triangle", "square", "saw", "metal"});
    const double seconds = line.number(0.005, kLongestSeconds);
    const Glide hz = readGlide(line);
    // Only a tone knows this word, so it has to stand before the general options.
    const Wobble vibrato = line.accept("vibrato") ? readWobble(line, 24) : Wobble{};
    treatment.setLength(seconds);
    return [=](Dice&) { return tone(wave, seconds, hz, vibrato); };
}

Generator readNoise(Words& line, Treatment& treatment) {
    const auto kind = line.choice<Noise>(line.word(), {"white", "pink", "brown", "crackle"});
    const double seconds = line.number(0.005, kLongestSeconds);
    treatment.setLength(seconds);
    return [=](Dice& dice) { return noise(kind, seconds, dice); };
}

Generator readNotes(Words& line, Treatment& treatment) {
    const Instrument instrument = readInstrument(line);
    const double stepSeconds = line.number(0.005, kLongestSeconds);
    // Options must come before the colon, because the phrase takes all words up to the end of the
    // line. finishLayer then finds none left.
    while (treatment.read(line)) {
    }
    if (!line.accept(":")) line.fail("expected an option, or ':' and the notes");
    Phrase phrase;
    // Bars of one step let a bar line stand after any whole number of steps.
    phrase.read(line, 1);
    std::vector<Note> notes;
    for (const Stroke& stroke : phrase.strokes) {
        for (const Pitch& pitch : stroke.pitches) {
            if (pitch.needsChord()) line.fail("only a score has chords to take notes from");
            // Steps become seconds here: at 0.25 s a step, a stroke that starts at step 2 and is
            // held for 1 sounds from 0.5 s to 0.75 s.
            notes.push_back({stroke.start * stepSeconds, stroke.heldFor() * stepSeconds, pitch.value, stroke.velocity});
        }
    }
    return [=](Dice&) { return monoOf(perform(instrument, notes)); };
}

Generator readSpeech(Words& line) {
    Utterance utterance{.text = line.word()};
    if (line.accept("voice")) utterance.voice = line.word();
    if (line.accept("speed")) utterance.wordsPerMinute = line.number(80, 400);
    // An unknown voice shows only when the speech is made. The capture copies the line itself, not
    // the reference, so the failure can still be reported through it then.
    return [=](Dice&) {
        Samples speech = speak(utterance);
        if (speech.empty()) line.fail("espeak-ng cannot speak with the voice '{}'", utterance.voice);
        return speech;
    };
}

// The step owns copies of the source and the treatment, so it can run after the reading is over,
// and more than once.
Step finishLayer(const Generator& source, Treatment treatment, Words& line) {
    while (treatment.read(line)) {
    }
    line.expectEnd();
    return [=](Samples& mix, Dice& dice) { treatment.mix(mix, source, dice); };
}

} // namespace

Step readLayer(std::string_view kind, Words& line) {
    Treatment treatment;
    Generator source;
    if (kind == "tone")
        source = readTone(line, treatment);
    else if (kind == "noise")
        source = readNoise(line, treatment);
    else if (kind == "notes")
        source = readNotes(line, treatment);
    else if (kind == "say")
        source = readSpeech(line);
    else
        line.fail("'{}' is not one of: tone, noise, notes, say, use, echo, reverb", kind);
    return finishLayer(source, treatment, line);
}

Step readLayer(const Generator& source, Words& line) {
    // With a fresh treatment, a ready-made source keeps its own length and shape unless the line
    // cuts it.
    return finishLayer(source, {}, line);
}

} // namespace vortland::bake
