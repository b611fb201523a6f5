/*
 * Reads the notation for notes, chords, phrases and instruments. A phrase takes its words one by
 * one and peels each from the back: first the repeats, then the length, then the marks, until only
 * pitches joined by '+' remain. A pitch may be a fixed key, a drum, a degree or a whole chord; the
 * last two become keys only when Pitch::keys is given a chord. The helpers shorten the view they
 * are passed, so the order of the calls matters.
 */
#include "tools/bake/audio/Notation.h"

#include <cctype>
#include <map>

namespace vortland::bake {
namespace {

constexpr int kOctave = 12;
constexpr int kAccent = 20;

// Semitones above the root. Each shape needs at least three, since Pitch::keys picks among the
// first three.
const std::map<std::string_view, std::vector<int>> kChordShapes{{"", {0, 4, 7}},         {"m", {0, 3, 7}},
                                                                {"7", {0, 4, 7, 10}},    {"m7", {0, 3, 7, 10}},
                                                                {"maj7", {0, 4, 7, 11}}, {"sus", {0, 5, 7}}};

/// Takes a letter, with its sharp or flat, off the front of the word and returns the semitones above C.
std::optional<int> takeNoteName(std::string_view& word, std::string_view letters) {
    // The spaces in `letters` stand for the black keys, so the place of a letter is its distance
    // from C: g is at 7.
    const std::size_t place = word.empty() ? letters.npos : letters.find(word.front());
    if (place == letters.npos) return std::nullopt;
    word.remove_prefix(1);
    // One sharp gives 1 and one flat -1: "Bb7" returns 10 and leaves "7". C flat gives -1, which
    // callers must cope with.
    const int shift = word.starts_with('#') - word.starts_with('b');
    word.remove_prefix(std::abs(shift));
    return static_cast<int>(place) + shift;
}

std::optional<double> takeNumberAfter(char mark, const Words& line, std::string_view& word, double lowest) {
    // The number must reach to the end of the word, so in "c4:2*3" the '*' has to be taken before
    // the ':'.
    const std::size_t place = word.rfind(mark);
    if (place == word.npos) return std::nullopt;
    const double number = line.numberIn(word.substr(place + 1), lowest, 256);
    word = word.substr(0, place);
    return number;
}

Pitch pitchIn(const Words& line, std::string_view word) {
    if (word == "all") return {.kind = Pitch::Kind::wholeChord};
    // Drums are tried before notes, because "clap" and "conga" also begin with the letter of a
    // note.
    if (const auto drum = drumNamed(word)) return {.kind = Pitch::Kind::drum, .value = *drum};
    if (word.empty() || !std::isdigit(static_cast<unsigned char>(word.front()))) return {.value = keyIn(line, word)};
    return {.kind = Pitch::Kind::degree, .value = line.choice<int>(word, {"1", "3", "5", "8", "10", "12", "15"})};
}

int inOctaveFrom(int lowest, int key) {
    // The remainder of a negative number is negative, hence the second one: from 48, key 10 gives
    // -2, then 10, and so 58.
    return lowest + ((key - lowest) % kOctave + kOctave) % kOctave;
}

} // namespace

std::vector<int> Pitch::keys(const Chord& chord, int lowest, int up) const {
    constexpr int kTriad = 3;
    if (kind == Kind::drum) return {value};
    if (kind == Kind::key) return {value + up};
    // The value is a place in the list of degrees: "10" is 4, which is the chord's third (4 % 3 =
    // 1) one octave up (4 / 3 = 1).
    if (kind == Kind::degree)
        return {inOctaveFrom(lowest, chord.root + up) + chord.intervals[value % kTriad] + value / kTriad * kOctave};
    std::vector<int> all;
    // Every tone is folded into the octave by itself, so the chord may be inverted: C major from
    // 52 gives 60, 52 and 55.
    for (int interval : chord.intervals) all.push_back(inOctaveFrom(lowest, chord.root + up + interval));
    return all;
}

void Phrase::read(Words& line, double barSteps) {
    while (!line.atEnd()) {
        const std::string written = line.word();
        std::string_view word = written;
        if (word != "|")
            for (int i = takeRepeats(line, word); i > 0; --i) append(line, word);
        else if (const double over = std::fmod(steps, barSteps); over != 0)
            line.fail("a bar line falls {} steps into a bar of {}", over, barSteps);
    }
}

void Phrase::append(const Words& line, std::string_view word) {
    Stroke stroke{.start = steps};
    // A length stays in force for the words after it until another is written: in "c4:2 e4" both
    // last 2 steps.
    stroke.length = length_ = takeNumberAfter(':', line, word, 0.25).value_or(length_);
    steps += length_;
    // Marks may be piled up in any order; "!!" adds 40 to the velocity, which is clamped below.
    for (; word.ends_with('!') || word.ends_with('?') || word.ends_with('\''); word.remove_suffix(1)) {
        stroke.velocity += kAccent * (word.ends_with('!') - word.ends_with('?'));
        stroke.staccato |= word.ends_with('\'');
    }
    // A rest has already moved the time on and set the length, but leaves no stroke.
    if (word == "r") return;
    for (const std::string& pitch : splitAt('+', word)) stroke.pitches.push_back(pitchIn(line, pitch));
    stroke.velocity = std::clamp(stroke.velocity, 1, 127);
    strokes.push_back(std::move(stroke));
}

Instrument readInstrument(Words& line) {
    const std::string name = line.word();
    const auto instrument = instrumentNamed(name);
    if (!instrument) line.fail("there is no instrument '{}'", name);
    return *instrument;
}

int keyIn(const Words& line, std::string_view word) {
    std::string_view octave = word;
    const auto note = takeNoteName(octave, "c d ef g a b");
    if (!note || octave.size() != 1 || octave < "0" || octave > "8") line.fail("'{}' is not a note", word);
    // Octaves start at C, and c4 is 60: (4 + 1) * 12 + 0. In the same way a4 is 69.
    return (octave.front() - '0' + 1) * kOctave + *note;
}

Chord chordIn(const Words& line, std::string_view word) {
    std::string_view shape = word;
    // What is left after the root must be a known shape: "F#m7" gives 6 and "m7", and a bare "F"
    // is major.
    const auto root = takeNoteName(shape, "C D EF G A B");
    if (!root || !kChordShapes.contains(shape)) line.fail("'{}' is not a chord", word);
    return {.root = *root, .intervals = kChordShapes.at(shape)};
}

int takeRepeats(const Words& line, std::string_view& word) {
    // Without a '*' the word is played once; a fraction is dropped.
    return static_cast<int>(takeNumberAfter('*', line, word, 1).value_or(1));
}

} // namespace vortland::bake
