#pragma once
// Music loops written as a small score (chords, a melody and rhythm patterns) and rendered so that
// the end runs on into the beginning without a seam.

#include <string>
#include <vector>

#include "resources/tools/SoundSynth.hpp"

namespace sound {

/// A piece that loops after bars bars. Rhythm patterns hold one character per sixteenth note ('.'
/// for none) and repeat over the loop, usually a bar long; an empty pattern leaves that part out.
struct Arrangement {
    double bpm = 100;
    int bars = 4;
    int beatsPerBar = 4;

    /// Chords spread evenly over the loop, each its notes by name ("C4 E4 G4 B4").
    std::vector<std::string> chords;
    /// Notes by name with their length in beats ("E5:1 D5:.5 r:.5"; r is a rest); the lengths
    /// add up to the whole loop.
    std::string melody;

    Voice lead;
    Voice pad;  // holds each chord for its whole span; silent when its gain is 0
    Voice comp;
    std::string compPattern;  // x strikes the chord
    Voice bass;
    std::string bassPattern;  // r the chord's root, f its fifth, o the root an octave up
    Voice arp;
    std::string arpPattern;  // x plays the chord's next note, an octave up, going up and down

    std::string kickPattern;  // x a hit, o a soft hit, for each of the three drums
    std::string snarePattern;
    std::string hatPattern;
    double drumGain = 0.3;
};

/// The loop's length in seconds.
double loopSeconds(const Arrangement& arrangement);

/// Renders the whole loop at rate, at its natural level. Throws std::invalid_argument for a note
/// name that cannot be read or a melody whose length is not the loop's.
Buffer renderLoop(const Arrangement& arrangement, int rate);

/// The MIDI number of a note name such as "C4", "F#3" or "Bb5".
int noteNumber(const std::string& name);

}  // namespace sound
