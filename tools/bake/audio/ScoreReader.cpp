/*
 * Reads a score line by line and writes out its arrangement as timed notes for each voice.
 * Patterns hold strokes in steps; a section lays them end to end for each voice under its chords;
 * a `play` line turns sections into keys and seconds. Everything is looked up as its line is read,
 * so a name must be defined above the line that uses it. The 'music' line comes first because
 * tempo and bar length enter into all that follows.
 */
#include "tools/bake/audio/AudioFile.h"
#include "tools/bake/audio/Oscillator.h"
#include "tools/bake/audio/Score.h"

#include <map>
#include <utility>

namespace vortland::bake {
namespace {

/// No player is exact, and a piece whose players are sounds like a machine.
constexpr double kLooseSeconds = 0.006;
constexpr double kLooseVelocity = 5;
constexpr int kDynamicStep = 16;

/// What one voice plays in a section.
struct Part {
    // An index into the score's voices, since a pointer would dangle when a later voice makes the
    // vector grow.
    std::size_t voice;
    std::vector<Stroke> strokes;
    // In semitones, added once the keys are found, so it can move a chord out of the octave that
    // starts at the voice's `lowest`.
    int up = 0;
    int force = 0;
};

struct Section {
    std::vector<std::vector<Chord>> bars; ///< the chords of a bar share it evenly
    std::vector<Part> parts;
};

class ScoreReader final {
public:
    void read(Block& block) {
        enum class Heading { music, voice, pattern, section, play };
        Words& head = block.head;
        const auto heading = head.choice<Heading>(head.word(), {"music", "voice", "pattern", "section", "play"});
        // The name is empty only until the 'music' line is read, so this catches both a first line
        // of another kind and a second 'music' line.
        if (score_.name.empty() != (heading == Heading::music)) head.fail("a score has one 'music' line, its first");
        switch (heading) {
        case Heading::music: readMusic(head); break;
        case Heading::voice: readVoice(head); break;
        // Patterns and sections read their indented lines themselves and return; the other
        // headings go on to the check that there are none.
        case Heading::pattern: return readPattern(block);
        case Heading::section: return readSection(block);
        case Heading::play: readArrangement(head); break;
        }
        if (!block.body.empty()) block.body.front().fail("only patterns and sections have indented lines");
    }

    Score finish() && { return std::move(score_); }

private:
    template <class Map>
    static auto& define(Map& map, Words& line) {
        // The entry is created empty and filled in by the caller. References to it stay good
        // because a map does not move its elements.
        const auto [entry, isNew] = map.try_emplace(line.word());
        if (!isNew) line.fail("'{}' is defined twice", entry->first);
        return entry->second;
    }

    template <class Map>
    static const auto& lookUp(const Map& map, const Words& line, std::string_view kind, std::string_view name) {
        const auto entry = map.find(std::string(name));
        if (entry == map.end()) line.fail("there is no {} '{}'", kind, name);
        return entry->second;
    }

    void readMusic(Words& line) {
        score_.name = readAudioName(line);
        while (!line.atEnd()) {
            if (line.accept("tempo"))
                tempo_ = line.number(20, 300);
            else if (line.accept("beats"))
                beatsPerBar_ = line.number(1, 12);
            else if (line.accept("steps"))
                stepsPerBeat_ = line.number(1, 12);
            else if (line.accept("level"))
                score_.level = line.number(-20, 10);
            else if (line.accept("loop"))
                score_.loops = true;
            else
                line.expectEnd();
        }
    }

    void readVoice(Words& line) {
        // The right side is evaluated first, so this is the index that the voice appended next
        // will get.
        define(voices_, line) = score_.voices.size();
        Voice& voice = score_.voices.emplace_back(Voice{.instrument = readInstrument(line)});
        while (!line.atEnd()) {
            if (line.accept("gain"))
                voice.gain = line.number(-40, 10);
            else if (line.accept("pan"))
                voice.pan = line.number(-1, 1);
            else if (line.accept("from"))
                voice.lowest = keyIn(line, line.word());
            else
                line.expectEnd();
        }
    }

    void readPattern(Block& block) {
        Phrase& phrase = define(patterns_, block.head);
        phrase.read(block.head, barSteps());
        // The same phrase reads every line, so a note length carries over from one line to the
        // next.
        for (Words& line : block.body) phrase.read(line, barSteps());
        // `readPart` repeats patterns until a section is full, and would never get there with one
        // of no length.
        if (phrase.steps == 0) block.head.fail("the pattern is empty");
    }

    void readSection(Block& block) {
        Words& head = block.head;
        Section& section = define(sections_, head);
        // Copies bars and parts alike. Chords that follow on this line are added after the copied
        // bars.
        if (head.accept("like")) section = lookUp(sections_, head, "section", head.word());
        while (!head.atEnd()) {
            auto& bar = section.bars.emplace_back();
            // One word is one bar: "D,A" gives each chord half of it.
            for (const std::string& chord : splitAt(',', head.word())) bar.push_back(chordIn(head, chord));
        }
        if (section.bars.empty()) head.fail("a section needs a chord for each bar");

        // The section's own lines come first and replace the inherited parts of the same voice.
        // The check is made against a copy of the own parts, so that two inherited parts for one
        // voice both survive.
        const auto inherited = std::exchange(section.parts, {});
        for (Words& line : block.body) section.parts.push_back(readPart(line, section.bars.size() * barSteps()));
        const auto own = section.parts;
        for (const Part& part : inherited)
            if (std::ranges::count(own, part.voice, &Part::voice) == 0) section.parts.push_back(part);
    }

    Part readPart(Words& line, double sectionSteps) const {
        Part part{.voice = lookUp(voices_, line, "voice", line.word())};
        std::vector<const Phrase*> row;
        while (!line.atEnd()) {
            if (line.accept("up")) {
                part.up = line.number(-36, 36);
            } else if (line.accept("soft")) {
                // Repeating the word adds up: two `soft` lower the velocity by 32.
                part.force -= kDynamicStep;
            } else if (line.accept("loud")) {
                part.force += kDynamicStep;
            } else {
                const std::string word = line.word();
                std::string_view name = word;
                const int repeats = takeRepeats(line, name);
                row.insert(row.end(), repeats, &lookUp(patterns_, line, "pattern", name));
            }
        }
        double steps = 0;
        // The whole row repeats until the section is full and has to end exactly there: 32 steps
        // fit twice into 64, but 48 run to 96 and fail. A voice named without patterns gets no
        // strokes, which is how a section silences an inherited voice.
        while (!row.empty() && steps < sectionSteps) {
            for (const Phrase* phrase : row) {
                for (const Stroke& stroke : phrase->strokes) part.strokes.emplace_back(stroke).start += steps;
                steps += phrase->steps;
            }
        }
        if (steps > sectionSteps) line.fail("the patterns run to step {}, but the section has {}", steps, sectionSteps);
        return part;
    }

    void readArrangement(Words& line) {
        while (!line.atEnd()) {
            const Section& section = lookUp(sections_, line, "section", line.word());
            const int up = line.accept("up") ? line.number(-12, 12) : 0;
            for (const Part& part : section.parts)
                for (const Stroke& stroke : part.strokes) play(section, part, stroke, up);
            // `seconds` is both the length so far and the start of the next section, so it must
            // not move until all parts have been played.
            score_.seconds += section.bars.size() * barSteps() * stepSeconds();
        }
    }

    void play(const Section& section, const Part& part, const Stroke& stroke, int up) {
        // With 16 steps to the bar, a stroke at step 24 falls in bar 1, 8 steps in; if that bar
        // has two chords, 8 * 2 / 16 picks the second.
        const auto& bar = section.bars[static_cast<std::size_t>(stroke.start / barSteps())];
        const Chord& chord =
            bar[static_cast<std::size_t>(std::fmod(stroke.start, barSteps()) * bar.size() / barSteps())];
        Voice& voice = score_.voices[part.voice];
        for (const Pitch& pitch : stroke.pitches) {
            for (int key : pitch.keys(chord, voice.lowest, up)) {
                // Each key throws its own dice, so the notes of a chord differ slightly in force
                // and start.
                const int velocity = stroke.velocity + part.force + kLooseVelocity * dice_();
                voice.notes.push_back(
                    {.start = score_.seconds + stroke.start * stepSeconds() + kLooseSeconds * std::abs(dice_()),
                     .length = stroke.heldFor() * stepSeconds(),
                     .key = key + part.up,
                     .velocity = std::clamp(velocity, 1, 127)});
            }
        }
    }

    [[nodiscard]] double barSteps() const { return beatsPerBar_ * stepsPerBeat_; }
    // At tempo 120 with 4 steps to the beat, a step lasts 0.125 s.
    [[nodiscard]] double stepSeconds() const { return 60 / tempo_ / stepsPerBeat_; }

    Score score_;
    double tempo_ = 120;
    double beatsPerBar_ = 4;
    double stepsPerBeat_ = 4;
    std::map<std::string, std::size_t> voices_;
    std::map<std::string, Phrase> patterns_;
    std::map<std::string, Section> sections_;
    Dice dice_{1};
};

} // namespace

Score readScore(const Source& source) {
    ScoreReader reader;
    for (Block& block : readBlocks(source)) reader.read(block);
    Score score = std::move(reader).finish();
    // Voices can go only now that no part refers to them by index any more.
    std::erase_if(score.voices, [](const Voice& voice) { return voice.notes.empty(); });
    if (score.voices.empty()) throw Mistake(source.locate(), "the score plays no notes");
    return score;
}

} // namespace vortland::bake
