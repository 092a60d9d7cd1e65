/*
 * Turns an Arrangement into one buffer of looping music. A Score reads the chord names into note
 * numbers, then lays the melody, pad, patterned voices and drums over each other in the same
 * buffer. The patterned parts share one walk over the loop's sixteenth-note steps and look up the
 * chord under each step, while melody and pad keep their own time in beats and chord spans. The
 * buffer is longer than the loop, and folding must come last, so that whatever rings past the
 * loop's end is carried onto its start.
 */
#include "resources/tools/SoundLoop.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace sound {
namespace {

constexpr int kStepsPerBeat = 4;  // the patterns are written in sixteenth notes
// Long enough for the longest release and pluck to ring out before they are folded onto the start.
constexpr double kTailSeconds = 4;
constexpr int kBassLowest = 36;  // C2: bass roots are placed in the octave above it
constexpr double kSoftHit = 0.5;
// Notes sound for this share of their written length: the short gap keeps repeated notes distinct.
constexpr double kLegato = 0.9;

// Keeps the notes in written order, which matters: the first is the bass's root, and the arpeggio
// climbs in this order.
std::vector<int> chordNotes(const std::string& chord) {
    std::istringstream words(chord);
    std::vector<int> notes;
    for (std::string name; words >> name;) {
        notes.push_back(noteNumber(name));
    }
    // The bass takes the chord's first note and the arpeggio indexes into it, so neither could
    // cope with an empty chord.
    if (notes.empty()) {
        throw std::invalid_argument("empty chord");
    }
    return notes;
}

// Holds references to the arrangement and the buffer, so both must outlive it. Chords are parsed
// on construction, so an unreadable chord name throws before any sound is added.
class Score {
public:
    Score(const Arrangement& arrangement, Buffer& buffer)
        : a_(arrangement), buffer_(buffer), beat_(60 / arrangement.bpm) {
        for (const auto& chord : a_.chords) {
            chords_.push_back(chordNotes(chord));
        }
        if (chords_.empty()) {
            throw std::invalid_argument("an arrangement needs chords");
        }
    }

    void render() {
        renderMelody();
        renderPad();
        renderPattern(a_.compPattern, [this](int step, double length, char mark) {
            for (const int note : chordAt(step)) {
                play(a_.comp, step, length, note, mark);
            }
        });
        renderPattern(a_.bassPattern, [this](int step, double length, char mark) {
            // Moves a root at or above 36 into 36 to 47 while keeping its pitch class: C3 is 48,
            // and 36 + 12 % 12 gives 36; A2 is 45 and stays there.
            const int root = kBassLowest + (chordAt(step).front() - kBassLowest) % 12;
            const int note = mark == 'f' ? root + 7 : mark == 'o' ? root + 12 : root;
            // Passes 'x' instead of the mark, because here 'o' means an octave up, while play()
            // would take it for a soft hit and halve the gain.
            play(a_.bass, step, length, note, 'x');
        });
        // Counts struck notes, not steps, and lives outside the lambda so that the climb carries
        // on across pattern repeats and chord changes.
        int arpIndex = 0;
        renderPattern(a_.arpPattern, [this, &arpIndex](int step, double length, char mark) {
            const auto& notes = chordAt(step);
            // Up through the chord and back down, without repeating the turning notes.
            const int span = static_cast<int>(notes.size());
            // Three notes give a cycle of 4 and the indices 0, 1, 2, 1; four give 0, 1, 2, 3, 2,
            // 1. A single note needs a cycle of 1, as the formula would give 0 and the remainder
            // would divide by it.
            const int cycle = span > 1 ? 2 * span - 2 : 1;
            const int at = arpIndex++ % cycle;
            const int note = notes[static_cast<std::size_t>(at < span ? at : cycle - at)] + 12;
            // Marks on neighbouring steps would last only 0.9 of a step; the minimum of 1.5 lets
            // such notes overlap.
            play(a_.arp, step, std::max(length, 1.5 * stepSeconds()), note, mark);
        });
        renderDrums();
    }

private:
    double stepSeconds() const { return beat_ / kStepsPerBeat; }
    int totalSteps() const { return a_.bars * a_.beatsPerBar * kStepsPerBeat; }

    const std::vector<int>& chordAt(int step) const {
        // Multiplies before dividing so that the integer division spreads the chords evenly: with
        // 64 steps and 4 chords, step 15 gives 60 / 64 = 0 and step 16 gives 1. The index stays in
        // range as long as step is below totalSteps().
        const auto index = static_cast<std::size_t>(step) * chords_.size() /
                           static_cast<std::size_t>(totalSteps());
        return chords_[index];
    }

    void play(const Voice& voice, int step, double length, int note, char mark) {
        Tone tone(step * stepSeconds(), length, midiHz(note), voice);
        if (mark == 'o') {
            tone.voice.gain *= kSoftHit;
        }
        addTone(buffer_, tone);
    }

    void renderMelody() {
        std::istringstream words(a_.melody);
        double at = 0;
        for (std::string word; words >> word;) {
            const auto colon = word.find(':');
            if (colon == std::string::npos) {
                throw std::invalid_argument("melody note without a length: " + word);
            }
            const double beats = std::stod(word.substr(colon + 1));
            const std::string name = word.substr(0, colon);
            if (name != "r") {
                addTone(buffer_,
                        {at * beat_, beats * beat_ * kLegato, midiHz(noteNumber(name)), a_.lead});
            }
            // Advances by the full written length, rests included, so the legato gap shortens the
            // sound without shifting later notes.
            at += beats;
        }
        const double loopBeats = a_.bars * a_.beatsPerBar;
        // An empty melody is allowed and simply leaves the lead out. The tolerance absorbs
        // rounding in the summed fractions of a beat.
        if (!a_.melody.empty() && std::abs(at - loopBeats) > 1e-9) {
            throw std::invalid_argument("the melody lasts " + std::to_string(at) +
                                        " beats, the loop " + std::to_string(loopBeats));
        }
    }

    void renderPad() {
        if (a_.pad.gain <= 0) {
            return;
        }
        const double span = loopSeconds(a_) / static_cast<double>(chords_.size());
        for (std::size_t i = 0; i < chords_.size(); ++i) {
            for (const int note : chords_[i]) {
                addTone(buffer_, {static_cast<double>(i) * span, span, midiHz(note), a_.pad});
            }
        }
    }

    // Calls strike(step, length, mark) for every mark of the pattern over the whole loop; a
    // note lasts until the pattern's next mark.
    template <typename Strike>
    void renderPattern(const std::string& pattern, Strike strike) {
        if (pattern.empty()) {
            return;
        }
        const int steps = static_cast<int>(pattern.size());
        for (int step = 0; step < totalSteps(); ++step) {
            const char mark = pattern[static_cast<std::size_t>(step % steps)];
            if (mark == '.') {
                continue;
            }
            int next = step + 1;
            // The search wraps round the pattern's end: in "..x...x...x...x." the mark at 14 runs
            // to 18, the next repeat's first mark. A lone mark lasts one whole pattern.
            while (next < step + steps && pattern[static_cast<std::size_t>(next % steps)] == '.') {
                ++next;
            }
            strike(step, (next - step) * stepSeconds() * kLegato, mark);
        }
    }

    void renderDrums() {
        renderPattern(a_.kickPattern, [this](int step, double, char mark) {
            const Voice kick(Wave::Sine, hitGain(mark), Envelope::percussive(0.06, 0.04));
            addTone(buffer_, {step * stepSeconds(), 0.12, 130, kick, 45});
        });
        renderPattern(a_.snarePattern, [this](int step, double, char mark) {
            // Deriving the seed from the step gives each hit its own seed, yet the same ones on
            // every render. The hats start from a distant offset to keep clear of the snare's
            // seeds.
            const auto seed = static_cast<std::uint32_t>(step + 101);
            addNoise(buffer_, NoiseBurst(step * stepSeconds(), 0.1, hitGain(mark) * 1.4,
                                         Envelope::percussive(0.045, 0.05), seed)
                                  .through(Band::Pass, 1900));
            const Voice body(Wave::Sine, hitGain(mark) * 0.5, Envelope::percussive(0.03, 0.03));
            addTone(buffer_, {step * stepSeconds(), 0.06, 190, body, 160});
        });
        renderPattern(a_.hatPattern, [this](int step, double, char mark) {
            const auto seed = static_cast<std::uint32_t>(step + 7001);
            addNoise(buffer_, NoiseBurst(step * stepSeconds(), 0.025, hitGain(mark) * 0.6,
                                         Envelope::percussive(0.012, 0.02), seed)
                                  .through(Band::High, 7000));
        });
    }

    // Already includes the soft-hit factor, so drums go straight to the buffer and not through
    // play(), which would apply it again.
    double hitGain(char mark) const { return a_.drumGain * (mark == 'o' ? kSoftHit : 1); }

    const Arrangement& a_;
    Buffer& buffer_;
    const double beat_;
    std::vector<std::vector<int>> chords_;
};

}  // namespace

double loopSeconds(const Arrangement& arrangement) {
    return arrangement.bars * arrangement.beatsPerBar * 60 / arrangement.bpm;
}

Buffer renderLoop(const Arrangement& arrangement, int rate) {
    const double seconds = loopSeconds(arrangement);
    Buffer buffer(rate, seconds + kTailSeconds);
    Score(arrangement, buffer).render();
    foldLoop(buffer, seconds);
    return buffer;
}

int noteNumber(const std::string& name) {
    static constexpr int kPitch[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') {
        throw std::invalid_argument("not a note name: " + name);
    }
    int pitch = kPitch[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#' || name[at] == 'b') {
        pitch += name[at] == '#' ? 1 : -1;
        ++at;
    }
    // Exactly one octave digit must remain, so "C#", "C10" and "C-1" are all rejected. The length
    // is tested first, before the digit is read.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '9') {
        throw std::invalid_argument("not a note name: " + name);
    }
    // C4 gives 12 * 5 + 0 = 60 and Bb5 gives 12 * 6 + 10 = 82. The octave belongs to the letter,
    // so Cb4 is 59, just below C4.
    return 12 * (name[at] - '0' + 1) + pitch;
}

}  // namespace sound
