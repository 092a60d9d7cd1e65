#pragma once
// The building blocks of the synthesised sounds: oscillators, envelopes, filtered noise and plucked
// strings, each added into a mono buffer of samples in -1 to 1.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sound {

/// Mono samples at a fixed rate; every time below is in seconds from the buffer's start.
struct Buffer {
    Buffer(int rate, double seconds);

    int rate;
    std::vector<float> samples;

    /// The sample index of a time, clamped to the buffer.
    std::size_t index(double seconds) const;
};

/// A deterministic white-noise source (xorshift), so every build writes the same files.
class Noise {
public:
    explicit Noise(std::uint32_t seed);
    /// Uniform in [-1, 1).
    double next();
    /// Uniform in [low, high).
    double between(double low, double high);

private:
    std::uint32_t state_;
};

/// Rises linearly over attack, falls exponentially (time constant decay, none when 0) towards
/// sustain, and fades linearly to silence over release once the note is let go.
struct Envelope {
    double attack = 0.005;
    double decay = 0;
    double sustain = 1;
    double release = 0.05;

    /// A strike that dies away: a quick attack, then decay towards silence.
    static Envelope percussive(double decay, double release);
    /// A steady level reached over attack.
    static Envelope swell(double attack, double release);

    /// The level at t seconds into a note held for held seconds.
    double level(double t, double held) const;
};

enum class Wave {
    Sine,
    Soft,      // a sine with a little of the second and third harmonics
    Triangle,  // odd harmonics falling as 1/n^2: flute-like
    Square,    // odd harmonics falling as 1/n: reedy
    Saw,       // every harmonic falling as 1/n: brassy and bright
    Pluck,     // a plucked string (Karplus-Strong); the envelope only shapes its start and end
};

/// How a note sounds: its wave, loudness and shape, and optional vibrato and two-operator FM.
struct Voice {
    Voice() = default;
    Voice(Wave wave, double gain, Envelope envelope);

    Voice withVibrato(double hz, double depth) const;
    Voice withFm(double ratio, double index, double decay) const;

    Wave wave = Wave::Sine;
    double gain = 0;  // a part of gain 0 is left out
    Envelope envelope;
    double vibratoHz = 0;
    double vibratoDepth = 0;  // as a fraction of the frequency
    double fmRatio = 0;       // modulator frequency over carrier frequency; 0 for no FM
    double fmIndex = 0;
    double fmDecay = 0;  // time constant of the modulation index; 0 keeps it steady
};

/// One note: it sounds from start for length seconds plus its release, gliding exponentially from
/// freq to endFreq (when set) over its length.
struct Tone {
    Tone(double start, double length, double freq, const Voice& voice, double endFreq = 0);

    double start;
    double length;
    double freq;
    Voice voice;
    double endFreq;
};

void addTone(Buffer& buffer, const Tone& tone);

enum class Band { Low, Pass, High };

/// Noise shaped by an envelope, through a resonant filter whose cutoff glides exponentially from
/// fromHz to toHz (when set) over the burst's length.
struct NoiseBurst {
    NoiseBurst(double start, double length, double gain, Envelope envelope, std::uint32_t seed);

    NoiseBurst through(Band band, double fromHz, double toHz = 0, double q = 0.8) const;

    double start;
    double length;
    double gain;
    Envelope envelope;
    std::uint32_t seed;
    Band band = Band::Low;
    double fromHz = 1000;
    double toHz = 0;
    double q = 0.8;
};

void addNoise(Buffer& buffer, const NoiseBurst& burst);

/// The frequency of a MIDI note number (69 is A4 at 440 Hz).
double midiHz(double note);

/// Adds what was rendered past loopEnd onto the start and cuts it off there, so that the notes
/// still ringing at the end carry on into the beginning: the loop has no seam.
void foldLoop(Buffer& buffer, double loopEnd);

/// Fades the last seconds out linearly, so the sound ends in silence.
void fadeOut(Buffer& buffer, double seconds);

/// Scales the buffer so that its largest magnitude is peak.
void normalise(Buffer& buffer, double peak);

/// Scales the buffer to a root-mean-square level of rms, or less where that would take its largest
/// magnitude above maxPeak: pieces of different make-up come out about equally loud.
void level(Buffer& buffer, double rms, double maxPeak);

}  // namespace sound
