/*
 * Builds sounds by adding notes and noise bursts sample by sample into a Buffer, then reshapes the
 * finished mix. addTone reads a cached wave table, or hands plucked voices to a simulated string,
 * while addNoise runs random samples through a moving filter; both weight their output with
 * Envelope::level. Because parts are added and not overwritten, their sum can pass full scale
 * until normalise or level rescales it. foldLoop belongs before that rescaling, since the tail it
 * adds can raise the peak again.
 */
#include "resources/tools/SoundSynth.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

namespace sound {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr std::size_t kTableSize = 4096;
// Harmonics are cut below this fraction of the Nyquist frequency, so high notes do not alias.
constexpr double kHarmonicHeadroom = 0.9;
// The softened noise that starts a plucked string is quieter than a full-scale wave; this brings a
// pluck to about the loudness of a tone of the same gain.
constexpr double kPluckLevel = 2.5;
// How much of the starting noise's upper range a pluck keeps: lower is a softer, rounder string.
constexpr double kPluckBrightness = 0.35;
// How much of a plucked string's energy survives each trip along it: the ring's length.
constexpr double kPluckDamping = 0.996;
// Fast enough to sound struck, slow enough not to click.
constexpr double kStrikeAttack = 0.002;

int maxHarmonic(Wave wave) {
    switch (wave) {
        case Wave::Sine:
            return 1;
        case Wave::Soft:
            return 3;
        case Wave::Triangle:
            return 9;
        case Wave::Square:
        case Wave::Saw:
            return 15;
        case Wave::Pluck:
            break;
    }
    return 1;
}

// Triangle signs alternate over the odd harmonics, which brings their sum to a point: n = 3 gives
// -1/9 and n = 5 gives +1/25.
double harmonicAmplitude(Wave wave, int n) {
    switch (wave) {
        case Wave::Sine:
            return n == 1 ? 1 : 0;
        case Wave::Soft:
            return n == 1 ? 1 : n == 2 ? 0.25 : 0.08;
        case Wave::Triangle:
            return n % 2 == 0 ? 0 : ((n / 2) % 2 == 0 ? 1.0 : -1.0) / (n * n);
        case Wave::Square:
            return n % 2 == 0 ? 0 : 1.0 / n;
        case Wave::Saw:
            return 1.0 / n;
        case Wave::Pluck:
            break;
    }
    return 0;
}

// One period of a wave with its first harmonics, peak-normalised; built once per wave and count.
const std::vector<float>& waveTable(Wave wave, int harmonics) {
    // addTone holds references to two tables at once. A std::map does not move its elements on
    // insertion, so the first stays valid when the second call adds an entry.
    static std::map<std::pair<Wave, int>, std::vector<float>> tables;
    auto [it, added] = tables.try_emplace({wave, harmonics});
    if (added) {
        auto& table = it->second;
        table.resize(kTableSize);
        double peak = 0;
        for (std::size_t i = 0; i < kTableSize; ++i) {
            const double phase = kTwoPi * static_cast<double>(i) / kTableSize;
            double value = 0;
            for (int n = 1; n <= harmonics; ++n) {
                value += harmonicAmplitude(wave, n) * std::sin(n * phase);
            }
            table[i] = static_cast<float>(value);
            peak = std::max(peak, std::abs(value));
        }
        for (auto& value : table) {
            value = static_cast<float>(value / peak);
        }
    }
    return it->second;
}

// phase in cycles; any real value.
double lookup(const std::vector<float>& table, double phase) {
    // Subtracting the floor also wraps negative phases, which FM can produce: -0.25 becomes 0.75,
    // position 3072. A tiny negative phase can round up to 4096, so i needs the modulo too.
    const double position = (phase - std::floor(phase)) * kTableSize;
    const auto i = static_cast<std::size_t>(position);
    const double fraction = position - static_cast<double>(i);
    const double a = table[i % kTableSize];
    const double b = table[(i + 1) % kTableSize];
    return a + (b - a) * fraction;
}

double glide(double from, double to, double fraction) {
    if (to <= 0 || to == from) {
        return from;
    }
    // Equal ratios take equal times, so 440 to 880 Hz passes 622 Hz halfway. The clamp holds the
    // final frequency through the release, where the fraction goes beyond 1.
    return from * std::pow(to / from, std::clamp(fraction, 0.0, 1.0));
}

std::uint32_t mix(std::uint32_t a, std::uint32_t b) {
    std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u + (a << 6) + (a >> 2));
    return h != 0 ? h : 1;
}

void addPluck(Buffer& buffer, const Tone& tone) {
    const auto& voice = tone.voice;
    // The line's length in samples sets the pitch: 441 Hz at a rate of 44100 gives 100. The 20 Hz
    // floor bounds its size. Glide, vibrato and FM settings are not read here.
    const auto period = std::max<std::size_t>(
        2, static_cast<std::size_t>(std::lround(buffer.rate / std::max(tone.freq, 20.0))));
    // The string's first shape is a burst of softened noise, seeded by the note so that repeated
    // notes still differ slightly, as real plucks do.
    Noise noise(mix(static_cast<std::uint32_t>(tone.freq * 100),
                    static_cast<std::uint32_t>(tone.start * buffer.rate)));
    std::vector<double> line(period);
    double smooth = 0;
    for (auto& value : line) {
        smooth += kPluckBrightness * (noise.next() - smooth);
        value = smooth;
    }
    const std::size_t begin = buffer.index(tone.start);
    const double duration = tone.length + voice.envelope.release;
    const std::size_t end = buffer.index(tone.start + duration);
    for (std::size_t i = begin, k = 0; i < end; ++i, ++k) {
        const double t = static_cast<double>(k) / buffer.rate;
        const std::size_t at = k % period;
        const double value = line[at];
        // Averaging with the neighbour wears down high frequencies faster than low ones, so the
        // string mellows as it rings. The old value was saved above because it is still to be
        // output.
        line[at] = kPluckDamping * 0.5 * (value + line[(at + 1) % period]);
        buffer.samples[i] += static_cast<float>(voice.gain * voice.envelope.level(t, tone.length) *
                                                value * kPluckLevel);
    }
}

// A resonant state-variable filter in the topology-preserving form, which stays stable while its
// cutoff moves.
class Filter {
public:
    // Feed samples one at a time in order, because ic1_ and ic2_ carry the filter's memory between
    // calls. q must be above 0; a larger q rings more around the cutoff.
    double process(double input, double cutoffHz, double q, int rate, Band band) {
        // tan grows without limit as the cutoff nears half the rate, so the cutoff is held at 0.45
        // of the rate, 19845 Hz at 44100.
        const double g = std::tan(std::numbers::pi * std::min(cutoffHz, 0.45 * rate) / rate);
        const double k = 1 / q;
        const double a1 = 1 / (1 + g * (g + k));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v3 = input - ic2_;
        const double v1 = a1 * ic1_ + a2 * v3;
        const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        switch (band) {
            case Band::Low:
                return v2;
            case Band::Pass:
                return v1;
            case Band::High:
                return input - k * v1 - v2;
        }
        return v2;
    }

private:
    double ic1_ = 0;
    double ic2_ = 0;
};

}  // namespace

Buffer::Buffer(int rate, double seconds)
    : rate(rate), samples(static_cast<std::size_t>(std::lround(seconds * rate)), 0.0f) {}

std::size_t Buffer::index(double seconds) const {
    const double at = std::round(seconds * rate);
    // Checked before the cast, since converting a negative double to an unsigned type is
    // undefined. The result may equal samples.size(), so use it as an exclusive end.
    if (at <= 0) {
        return 0;
    }
    return std::min(samples.size(), static_cast<std::size_t>(at));
}

Envelope Envelope::percussive(double decay, double release) {
    return {kStrikeAttack, decay, 0, release};
}

Envelope Envelope::swell(double attack, double release) {
    return {attack, 0, 1, release};
}

Voice::Voice(Wave wave, double gain, Envelope envelope)
    : wave(wave), gain(gain), envelope(envelope) {}

Voice Voice::withVibrato(double hz, double depth) const {
    Voice voice = *this;
    voice.vibratoHz = hz;
    voice.vibratoDepth = depth;
    return voice;
}

Voice Voice::withFm(double ratio, double index, double decay) const {
    Voice voice = *this;
    voice.fmRatio = ratio;
    voice.fmIndex = index;
    voice.fmDecay = decay;
    return voice;
}

Tone::Tone(double start, double length, double freq, const Voice& voice, double endFreq)
    : start(start), length(length), freq(freq), voice(voice), endFreq(endFreq) {}

NoiseBurst::NoiseBurst(double start, double length, double gain, Envelope envelope,
                       std::uint32_t seed)
    : start(start), length(length), gain(gain), envelope(envelope), seed(seed) {}

NoiseBurst NoiseBurst::through(Band band, double fromHz, double toHz, double q) const {
    NoiseBurst burst = *this;
    burst.band = band;
    burst.fromHz = fromHz;
    burst.toHz = toHz;
    burst.q = q;
    return burst;
}

// Xorshift maps 0 to 0 for ever, so a zero seed is replaced.
Noise::Noise(std::uint32_t seed) : state_(seed != 0 ? seed : 1) {}

double Noise::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The state runs from 1 to 2^32 - 1, so dividing by 2^31 gives a value above 0 and below 2,
    // and subtracting 1 centres it.
    return state_ / 2147483648.0 - 1;
}

double Noise::between(double low, double high) {
    return low + (high - low) * (next() + 1) / 2;
}

double Envelope::level(double t, double held) const {
    if (t < 0) {
        return 0;
    }
    double value = attack > 0 && t < attack ? t / attack : 1;
    if (decay > 0) {
        value *= sustain + (1 - sustain) * std::exp(-std::max(0.0, t - attack) / decay);
    }
    if (t > held) {
        // The release multiplies the running curve and needs no stored level at let-go. With a
        // release of 0.05, a note held for 0.3 s has this factor at one half at 0.325 s.
        value *= release > 0 ? std::max(0.0, 1 - (t - held) / release) : 0;
    }
    return value;
}

void addTone(Buffer& buffer, const Tone& tone) {
    const auto& voice = tone.voice;
    if (voice.wave == Wave::Pluck) {
        addPluck(buffer, tone);
        return;
    }
    // One table serves the whole note, so its harmonics are picked for the highest pitch that
    // glide and vibrato reach. A 2000 Hz saw at a rate of 44100 gets 0.9 * 22050 / 2000, cut to 9
    // harmonics, the top one at 18000 Hz.
    const double highest = std::max(tone.freq, tone.endFreq) * (1 + voice.vibratoDepth);
    const int harmonics =
        std::clamp(static_cast<int>(kHarmonicHeadroom * buffer.rate / 2 / highest), 1,
                   maxHarmonic(voice.wave));
    const auto& table = waveTable(voice.wave, harmonics);
    const auto& sine = waveTable(Wave::Sine, 1);

    const std::size_t begin = buffer.index(tone.start);
    const std::size_t end = buffer.index(tone.start + tone.length + voice.envelope.release);
    // Phases are summed step by step, in cycles. Computing them as frequency times time would make
    // the wave jump whenever glide or vibrato changed the frequency.
    double phase = 0, modulatorPhase = 0;
    for (std::size_t i = begin, k = 0; i < end; ++i, ++k) {
        const double t = static_cast<double>(k) / buffer.rate;
        double freq = glide(tone.freq, tone.endFreq, t / tone.length);
        if (voice.vibratoDepth > 0) {
            freq *= 1 + voice.vibratoDepth * std::sin(kTwoPi * voice.vibratoHz * t);
        }
        double modulation = 0;
        if (voice.fmRatio > 0) {
            const double index =
                voice.fmIndex * (voice.fmDecay > 0 ? std::exp(-t / voice.fmDecay) : 1);
            // The index is in radians while lookup takes cycles, hence the division: an index of 2
            // shifts the phase by up to 0.32 of a cycle.
            modulation = index * lookup(sine, modulatorPhase) / kTwoPi;
            modulatorPhase += voice.fmRatio * freq / buffer.rate;
        }
        const double value = lookup(table, phase + modulation);
        phase += freq / buffer.rate;
        buffer.samples[i] +=
            static_cast<float>(voice.gain * voice.envelope.level(t, tone.length) * value);
    }
}

void addNoise(Buffer& buffer, const NoiseBurst& burst) {
    Noise noise(burst.seed);
    Filter filter;
    const std::size_t begin = buffer.index(burst.start);
    const std::size_t end = buffer.index(burst.start + burst.length + burst.envelope.release);
    for (std::size_t i = begin, k = 0; i < end; ++i, ++k) {
        const double t = static_cast<double>(k) / buffer.rate;
        const double cutoff = glide(burst.fromHz, burst.toHz, t / burst.length);
        const double value = filter.process(noise.next(), cutoff, burst.q, buffer.rate, burst.band);
        buffer.samples[i] +=
            static_cast<float>(burst.gain * burst.envelope.level(t, burst.length) * value);
    }
}

double midiHz(double note) {
    return 440 * std::pow(2.0, (note - 69) / 12);
}

void foldLoop(Buffer& buffer, double loopEnd) {
    const std::size_t length = buffer.index(loopEnd);
    for (std::size_t i = length; i < buffer.samples.size(); ++i) {
        // The modulo lets a tail longer than the loop wrap more than once: with a length of 1000,
        // sample 2300 lands on 300. It also means loopEnd must leave at least one sample.
        buffer.samples[(i - length) % length] += buffer.samples[i];
    }
    buffer.samples.resize(length);
}

void fadeOut(Buffer& buffer, double seconds) {
    const std::size_t count = std::min(buffer.samples.size(), buffer.index(seconds));
    const std::size_t first = buffer.samples.size() - count;
    for (std::size_t k = 0; k < count; ++k) {
        // With a count of 4 the factors are 0.75, 0.5, 0.25 and 0, so the last sample is exactly
        // silent. A count of 0 skips the loop and with it the division.
        buffer.samples[first + k] *= static_cast<float>(static_cast<double>(count - 1 - k) / count);
    }
}

namespace {

double largestMagnitude(const Buffer& buffer) {
    float largest = 0;
    for (const float value : buffer.samples) {
        largest = std::max(largest, std::abs(value));
    }
    return largest;
}

void scale(Buffer& buffer, double factor) {
    for (auto& value : buffer.samples) {
        value = static_cast<float>(value * factor);
    }
}

}  // namespace

void normalise(Buffer& buffer, double peak) {
    const double largest = largestMagnitude(buffer);
    if (largest > 0) {
        scale(buffer, peak / largest);
    }
}

void level(Buffer& buffer, double rms, double maxPeak) {
    double sum = 0;
    for (const float value : buffer.samples) {
        sum += static_cast<double>(value) * value;
    }
    const double largest = largestMagnitude(buffer);
    if (largest > 0) {
        const double current = std::sqrt(sum / static_cast<double>(buffer.samples.size()));
        // The smaller factor wins. For an RMS of 0.1 and a peak of 0.8, asking for 0.2 with
        // maxPeak 0.9 offers 2 and 1.125, so 1.125 is used and the RMS ends at 0.1125.
        scale(buffer, std::min(rms / current, maxPeak / largest));
    }
}

}  // namespace sound
