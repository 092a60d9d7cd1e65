#include "resources/tools/SoundRecipes.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "resources/tools/SoundLoop.hpp"

namespace sound {
namespace {

// Effects leave headroom, as several may sound at once; a firework plays its burst six times over.
constexpr double kEffectPeak = 0.8;
constexpr double kFireworkPeak = 0.35;
// A held buzz sounds far louder than a short strike of the same peak.
constexpr double kBuzzPeak = 0.5;
// Music sits under the effects and the words, every piece about as loud as the others.
constexpr double kMusicLoudness = 0.14;
constexpr double kMusicPeak = 0.85;
// The last moments of every effect fade, so it ends in silence whatever its last note does.
constexpr double kEffectFadeOut = 0.01;

Buffer finish(Buffer buffer, double peak = kEffectPeak) {
    fadeOut(buffer, kEffectFadeOut);
    normalise(buffer, peak);
    return buffer;
}

Voice sine(double gain, Envelope envelope) {
    return {Wave::Sine, gain, envelope};
}

// A struck metal bar: a sine brightened by a quickly fading FM modulation.
Voice bell(double gain, double decay, double fmRatio = 2, double fmIndex = 1.2) {
    return Voice(Wave::Sine, gain, Envelope::percussive(decay, decay))
        .withFm(fmRatio, fmIndex, decay / 2);
}

Voice brass(double gain, Wave wave = Wave::Saw) {
    return Voice(wave, gain, {0.02, 0.25, 0.7, 0.08}).withVibrato(5.5, 0.003);
}

NoiseBurst noise(double start, double length, double gain, Envelope envelope, std::uint32_t seed) {
    return {start, length, gain, envelope, seed};
}

// --- Effects ---

Buffer buttonPress() {
    Buffer b(kEffectRate, 0.06);
    addTone(b, {0, 0.02, 1400, sine(0.8, Envelope::percussive(0.01, 0.02)), 700});
    addNoise(b,
             noise(0, 0.004, 0.3, Envelope::percussive(0.002, 0.004), 11).through(Band::Low, 3000));
    return finish(std::move(b));
}

Buffer buttonPress03() {
    // A rounder, lower tock than the plain press, for toggles and big buttons.
    Buffer b(kEffectRate, 0.08);
    addTone(b, {0, 0.035, 900, sine(0.8, Envelope::percussive(0.018, 0.03)), 620});
    addTone(b, {0, 0.01, 1850, {Wave::Triangle, 0.2, Envelope::percussive(0.006, 0.01)}});
    return finish(std::move(b));
}

Buffer bubbleBreak01() {
    Buffer b(kEffectRate, 0.15);
    addTone(b, {0, 0.045, 500, sine(0.8, Envelope::percussive(0.03, 0.03)), 1600});
    addTone(b, {0.05, 0.04, 700, sine(0.4, Envelope::percussive(0.025, 0.03)), 2000});
    return finish(std::move(b));
}

Buffer bubbleBreak03() {
    Buffer b(kEffectRate, 0.12);
    addTone(b, {0, 0.04, 350, sine(0.8, Envelope::percussive(0.03, 0.04)), 1300});
    addNoise(
        b,
        noise(0.03, 0.006, 0.15, Envelope::percussive(0.003, 0.006), 31).through(Band::High, 4000));
    return finish(std::move(b));
}

Buffer correct5() {
    Buffer b(kEffectRate, 0.8);
    constexpr std::array kNotes{72, 76, 79, 84};  // C5 E5 G5 C6, rising
    for (std::size_t i = 0; i < kNotes.size(); ++i) {
        const double length = i + 1 == kNotes.size() ? 0.4 : 0.25;
        addTone(b, {0.07 * static_cast<double>(i), length, midiHz(kNotes[i]), bell(0.5, 0.18)});
    }
    return finish(std::move(b));
}

Buffer correct02() {
    // Two bright chimes a fifth apart over a thin shimmer, for the upgrade's shine.
    Buffer b(kEffectRate, 0.75);
    addTone(b, {0, 0.3, midiHz(88), bell(0.5, 0.2, 3.5, 0.8)});      // E6
    addTone(b, {0.12, 0.4, midiHz(95), bell(0.5, 0.25, 3.5, 0.8)});  // B6
    addNoise(b, noise(0, 0.45, 0.06, {0.1, 0.2, 0, 0.2}, 21).through(Band::High, 5000, 9000));
    return finish(std::move(b));
}

Buffer wrong5() {
    // Two low, buzzing "uh-uh" pulses, the second lower.
    Buffer b(kEffectRate, 0.5);
    const Envelope buzz{0.006, 0.1, 0.8, 0.05};
    struct Pulse {
        double start, length, freq;
    };
    for (const Pulse& pulse : {Pulse{0, 0.13, 98}, Pulse{0.2, 0.2, 87}}) {
        addTone(b,
                {pulse.start, pulse.length, pulse.freq, {Wave::Saw, 0.4, buzz}, pulse.freq * 0.95});
        addTone(b, {pulse.start,
                    pulse.length,
                    pulse.freq * 1.012,
                    {Wave::Square, 0.25, buzz},
                    pulse.freq * 0.96});
    }
    return finish(std::move(b), kBuzzPeak);
}

Buffer magic01() {
    // Pings from a high pentatonic scale tumbling upwards over a rising shimmer.
    Buffer b(kEffectRate, 1.0);
    constexpr std::array kScale{84, 86, 88, 91, 93, 96, 98, 100, 103};  // C6 to G7
    constexpr int kPings = 26;
    Noise random(0x5eed01);
    for (int i = 0; i < kPings; ++i) {
        const double progress = static_cast<double>(i) / kPings;
        const double start = 0.7 * progress + random.between(0, 0.03);
        const auto step = std::min(kScale.size() - 1,
                                   static_cast<std::size_t>(progress * 6 + random.between(0, 3)));
        addTone(
            b, {start, 0.12, midiHz(kScale[step]), bell(random.between(0.15, 0.35), 0.08, 3, 0.6)});
    }
    addNoise(b, noise(0, 0.6, 0.2, {0.25, 0.3, 0, 0.3}, 41).through(Band::Pass, 2000, 8000, 2));
    addTone(b, {0, 0.6, 600, sine(0.12, {0.2, 0.4, 0, 0.3}), 1800});
    return finish(std::move(b));
}

// Air rushing past: noise through a band that sweeps from one pitch to another, swelling and
// fading.
Buffer woosh(double seconds, double swell, double fromHz, double toHz, std::uint32_t seed) {
    Buffer b(kEffectRate, seconds);
    const auto shape = Envelope::swell(swell, seconds - swell - kEffectFadeOut);
    addNoise(b, noise(0, swell, 1, shape, seed).through(Band::Pass, fromHz, toHz, 1.4));
    addNoise(b, noise(0, swell, 0.3, shape, seed + 1).through(Band::Low, fromHz / 2, toHz / 2));
    return finish(std::move(b));
}

Buffer woosh01() {
    return woosh(0.4, 0.18, 400, 2500, 51);
}
Buffer woosh02() {
    return woosh(0.45, 0.14, 2600, 500, 61);
}
Buffer woosh03() {
    return woosh(0.55, 0.26, 250, 1800, 71);
}

Buffer explode01() {
    // A crack, a rumble of darkening noise and a low thump under it.
    Buffer b(kEffectRate, 1.4);
    addNoise(b,
             noise(0, 1.2, 1, Envelope::percussive(0.3, 0.15), 81).through(Band::Low, 4000, 150));
    addNoise(b,
             noise(0, 0.03, 0.5, Envelope::percussive(0.015, 0.03), 82).through(Band::High, 2000));
    addTone(b, {0, 0.5, 90, sine(1, Envelope::percussive(0.18, 0.1)), 35});
    return finish(std::move(b));
}

Buffer explode02() {
    // A firework: a bright pop, then crackles scattering and thinning out.
    Buffer b(kEffectRate, 0.9);
    addNoise(b,
             noise(0, 0.15, 1, Envelope::percussive(0.05, 0.05), 91).through(Band::Low, 5000, 800));
    constexpr int kCrackles = 30;
    Noise random(0x5eed02);
    for (int i = 0; i < kCrackles; ++i) {
        const double start = random.between(0.05, 0.8);
        const auto seed = static_cast<std::uint32_t>(100 + i);
        addNoise(b, noise(start, 0.004, 0.8 * (1 - start), Envelope::percussive(0.003, 0.004), seed)
                        .through(Band::High, random.between(2500, 6000)));
    }
    return finish(std::move(b), kFireworkPeak);
}

Buffer positiveString() {
    // A harp run up the major scale that lands on the chord.
    Buffer b(kEffectRate, 1.6);
    const Voice harp(Wave::Pluck, 0.35, Envelope::swell(0.002, 0.2));
    constexpr std::array kRun{72, 74, 76, 79, 81, 84, 86, 88, 91};  // C5 D5 E5 G5 A5 C6 D6 E6 G6
    for (std::size_t i = 0; i < kRun.size(); ++i) {
        const double start = 0.05 * static_cast<double>(i);
        addTone(b, {start, 1.3 - start, midiHz(kRun[i]), harp});
    }
    for (const int chord : {60, 64, 67, 72}) {  // C4 E4 G4 C5
        addTone(b, {0.5, 0.85, midiHz(chord), harp});
    }
    return finish(std::move(b));
}

Buffer starDing() {
    // A small bell: its fundamental with the inharmonic partials of a struck bar.
    Buffer b(kEffectRate, 0.9);
    constexpr double kFundamental = 1760;
    addTone(b, {0, 0.6, kFundamental, sine(0.6, Envelope::percussive(0.3, 0.3))});
    addTone(b, {0, 0.3, kFundamental * 2.76, sine(0.2, Envelope::percussive(0.12, 0.1))});
    addTone(b, {0, 0.1, kFundamental * 5.4, sine(0.08, Envelope::percussive(0.05, 0.05))});
    return finish(std::move(b));
}

Buffer upgrade01() {
    // A quick power-up climb, then a ringing major chord as the cards appear.
    Buffer b(kEffectRate, 1.2);
    constexpr std::array kClimb{72, 76, 79, 84, 88, 91};  // C5 E5 G5 C6 E6 G6
    const Voice chip(Wave::Square, 0.35, Envelope::percussive(0.04, 0.03));
    for (std::size_t i = 0; i < kClimb.size(); ++i) {
        addTone(b, {0.04 * static_cast<double>(i), 0.05, midiHz(kClimb[i]), chip});
    }
    for (const int chime : {84, 88, 91}) {
        addTone(b, {0.28, 0.5, midiHz(chime), bell(0.35, 0.35)});
    }
    return finish(std::move(b));
}

Buffer victory02() {
    // A short prize fanfare: a rising brass call held on its top note over the chord.
    Buffer b(kEffectRate, 1.3);
    constexpr std::array kCall{67, 72, 76};  // G4 C5 E5
    for (std::size_t i = 0; i < kCall.size(); ++i) {
        addTone(b, {0.15 * static_cast<double>(i), 0.12, midiHz(kCall[i]), brass(0.4)});
    }
    addTone(b, {0.45, 0.65, midiHz(79), brass(0.45)});  // G5
    for (const int chord : {60, 64, 67}) {
        addTone(b, {0.45, 0.65, midiHz(chord), brass(0.15)});
    }
    addNoise(
        b, noise(0.45, 0.6, 0.15, Envelope::percussive(0.3, 0.15), 111).through(Band::High, 5000));
    return finish(std::move(b));
}

Buffer victory03() {
    // The victory fanfare: three quick calls, a held note, a step down and the final chord, with
    // timpani and a cymbal on the strong beats.
    Buffer b(kEffectRate, 1.9);
    for (const double start : {0.0, 0.12, 0.24}) {
        addTone(b, {start, 0.09, midiHz(67), brass(0.4)});  // G4
    }
    addTone(b, {0.36, 0.33, midiHz(76), brass(0.45)});  // E5
    addTone(b, {0.72, 0.14, midiHz(74), brass(0.4)});   // D5
    addTone(b, {0.9, 0.85, midiHz(79), brass(0.45)});   // G5
    for (const int chord : {60, 64, 67}) {
        addTone(b, {0.36, 0.33, midiHz(chord), brass(0.13)});
        addTone(b, {0.9, 0.85, midiHz(chord), brass(0.13)});
    }
    for (const double start : {0.36, 0.9}) {
        addTone(b, {start, 0.3, 98, sine(0.6, Envelope::percussive(0.15, 0.1)), 80});
    }
    addNoise(b,
             noise(0.9, 0.8, 0.15, Envelope::percussive(0.35, 0.1), 121).through(Band::High, 6000));
    return finish(std::move(b));
}

Buffer waitingDrum() {
    // A snare roll that speeds up and swells while the prize reel spins.
    constexpr double kSeconds = 1.8;
    Buffer b(kEffectRate, kSeconds);
    std::uint32_t seed = 131;
    for (double t = 0; t < kSeconds - 0.1;) {
        const double progress = t / kSeconds;
        const double gain = 0.3 + 0.7 * progress;
        addNoise(b, noise(t, 0.03, gain, Envelope::percussive(0.02, 0.03), seed++)
                        .through(Band::Pass, 1800, 0, 0.7));
        addTone(b, {t, 0.02, 200, sine(0.25 * gain, Envelope::percussive(0.015, 0.02))});
        t += 0.09 - 0.045 * progress;
    }
    return finish(std::move(b));
}

Buffer applause01() {
    // Many single claps at random moments: the crowd joins in, claps and trails off.
    constexpr double kSeconds = 2.0;
    constexpr int kClaps = 220;
    Buffer b(kEffectRate, kSeconds);
    Noise random(0x5eed03);
    for (int i = 0; i < kClaps; ++i) {
        const double start = random.between(0, kSeconds - 0.05);
        const double crowd = std::min({1.0, start / 0.2, (kSeconds - start) / 0.7});
        const auto seed = static_cast<std::uint32_t>(200 + i);
        addNoise(b, noise(start, 0.012, crowd * random.between(0.3, 1.0),
                          Envelope::percussive(0.008, 0.01), seed)
                        .through(Band::Pass, random.between(900, 2500), 0, 1.2));
    }
    addNoise(b, noise(0, 1.3, 0.08, Envelope::swell(0.2, 0.6), 199).through(Band::Low, 3000));
    return finish(std::move(b));
}

// --- Music ---

Voice pluck(double gain) {
    return {Wave::Pluck, gain, Envelope::swell(0.002, 0.15)};
}
Voice softPad(Wave wave, double gain) {
    return {wave, gain, Envelope::swell(0.6, 0.8)};
}
Voice roundBass(Wave wave, double gain) {
    return {wave, gain, {0.01, 0.3, 0.6, 0.08}};
}

Buffer music(const Arrangement& arrangement) {
    Buffer buffer = renderLoop(arrangement, kMusicRate);
    level(buffer, kMusicLoudness, kMusicPeak);
    return buffer;
}

Arrangement loop(double bpm, int bars) {
    Arrangement a;
    a.bpm = bpm;
    a.bars = bars;
    return a;
}

// The title screen: slow and dreamy, a music box over a soft pad.
Buffer musicIndex() {
    Arrangement a = loop(80, 4);
    a.chords = {"C4 E4 G4 B4", "A3 C4 E4 G4", "F3 A3 C4 E4", "G3 B3 D4 G4"};
    a.melody =
        "E5:1.5 D5:.5 C5:1 G4:1  A4:1.5 C5:.5 E5:2  F5:1 E5:1 C5:1 A4:1  B4:1.5 C5:.5 D5:1 r:1";
    a.lead = bell(0.3, 0.5, 3, 0.7);
    a.pad = softPad(Wave::Triangle, 0.08);
    a.arp = bell(0.08, 0.35);
    a.arpPattern = "x.x.x.x.x.x.x.x.";
    a.bass = roundBass(Wave::Sine, 0.3);
    a.bassPattern = "r.......f.......";
    return music(a);
}

// The hub: bright and bouncy, where the learner spends most time.
Buffer musicFront() {
    Arrangement a = loop(128, 8);
    a.chords = {"F3 C4 A4", "C3 G3 E4", "D3 A3 F4",  "Bb2 F3 D4",
                "F3 C4 A4", "C3 G3 E4", "Bb2 F3 D4", "C3 G3 E4"};
    a.melody =
        "A4:1 C5:1 F5:1.5 E5:.5  D5:1 C5:1 G4:2  A4:1 D5:1 F5:1 E5:1  D5:1.5 C5:.5 Bb4:1 D5:1 "
        "C5:1 A4:1 C5:1 F5:1  G5:1.5 F5:.5 E5:1 C5:1  D5:1 F5:1 Bb4:1 D5:1  E5:1 G5:1 C5:2";
    a.lead = Voice(Wave::Triangle, 0.22, {0.01, 0.3, 0.6, 0.08}).withVibrato(5, 0.003);
    a.comp = pluck(0.12);
    a.compPattern = "..x...x...x...x.";
    a.bass = roundBass(Wave::Triangle, 0.35);
    a.bassPattern = "r...o...r...f...";
    a.kickPattern = "x.......x.......";
    a.snarePattern = "....o.......o...";
    a.hatPattern = "..o...o...o...o.";
    a.drumGain = 0.25;
    return music(a);
}

// The store: relaxed and a little jazzy, an electric piano and a vibraphone.
Buffer musicStore() {
    Arrangement a = loop(96, 4);
    a.chords = {"C3 Eb4 G4 Bb4", "F3 Eb4 A4 C5", "Bb2 D4 F4 A4", "G3 D4 F4 Bb4"};
    a.melody =
        "r:.5 G4:.5 Bb4:.5 C5:.5 D5:1 Eb5:1  C5:1.5 A4:.5 F4:2  r:.5 D5:.5 F5:.5 A5:.5 G5:1 F5:1 "
        "D5:1.5 Bb4:.5 G4:1 r:1";
    a.lead = bell(0.25, 0.4, 4, 0.8);
    a.comp = Voice(Wave::Sine, 0.1, {0.004, 0.4, 0.3, 0.15}).withFm(1, 2.2, 0.15);
    a.compPattern = "x.....x...x.....";
    a.bass = roundBass(Wave::Triangle, 0.35);
    a.bassPattern = "r...f...o...f...";
    a.kickPattern = "x.........x.....";
    a.snarePattern = "....o.......o...";
    a.hatPattern = "o.oo..oo..oo..o.";
    a.drumGain = 0.15;
    return music(a);
}

// The reading pages (news, story, how-to, upgrades, missions): calm and thoughtful, in a minor key.
Buffer musicOthers() {
    Arrangement a = loop(72, 4);
    a.chords = {"A3 C4 E4", "F3 A3 C4", "C3 G3 E4", "G3 B3 D4"};
    a.melody = "E5:2 D5:1 C5:1  A4:3 C5:1  G4:1.5 E5:.5 D5:1 C5:1  B4:2 D5:1 r:1";
    a.lead = Voice(Wave::Triangle, 0.2, {0.06, 0.5, 0.7, 0.2}).withVibrato(5, 0.004);
    a.pad = softPad(Wave::Soft, 0.1);
    a.arp = pluck(0.1);
    a.arpPattern = "x.x.x.x.x.x.x.x.";
    a.bass = roundBass(Wave::Sine, 0.3);
    a.bassPattern = "r.......r.......";
    return music(a);
}

// The ranking and events pages: an adventurous march, setting out.
Buffer gameMenu() {
    Arrangement a = loop(132, 8);
    a.chords = {"D3 A3 F4", "C3 G3 E4", "Bb2 F3 D4", "C3 G3 E4",
                "D3 A3 F4", "C3 G3 E4", "Bb2 F3 D4", "A2 E3 C#4"};
    a.melody =
        "D5:1 A4:.5 D5:.5 F5:1 E5:1  G5:1.5 F5:.5 E5:1 C5:1  D5:1 F5:1 Bb5:1 A5:1  G5:2 E5:1 C5:1 "
        "D5:1 A4:.5 D5:.5 F5:1 A5:1  G5:1 E5:.5 G5:.5 C6:1 G5:1  F5:1 D5:1 Bb4:1 D5:1  "
        "C#5:1 E5:1 A5:2";
    a.lead = brass(0.14, Wave::Square);
    a.comp = {Wave::Saw, 0.06, Envelope::percussive(0.08, 0.05)};
    a.compPattern = "x..x..x...x..x..";
    a.bass = {Wave::Square, 0.2, Envelope::percussive(0.12, 0.05)};
    a.bassPattern = "r.r.r.r.r.r.o.r.";
    a.kickPattern = "x...x...x...x...";
    a.snarePattern = "....x.......x...";
    a.hatPattern = "o.o.o.o.o.o.o.o.";
    a.drumGain = 0.25;
    return music(a);
}

// The battle: fast and driving.
Buffer battle01() {
    Arrangement a = loop(140, 8);
    a.chords = {"E3 B3 G4", "C3 G3 E4", "D3 A3 F#4", "B2 F#3 D#4",
                "E3 B3 G4", "C3 G3 E4", "D3 A3 F#4", "B2 F#3 D#4"};
    a.melody =
        "E5:1 G5:1 B5:1 G5:1  E5:1 C5:1 E5:1 G5:1  F#5:1 A5:1 D5:1 F#5:1  D#5:1 F#5:1 B5:2 "
        "B5:1 A5:.5 G5:.5 F#5:1 E5:1  G5:1 E5:1 C5:1 E5:1  D5:.5 E5:.5 F#5:.5 G5:.5 A5:1 F#5:1 "
        "B4:1 D#5:1 F#5:1 r:1";
    a.lead = brass(0.12);
    a.arp = {Wave::Square, 0.05, Envelope::percussive(0.06, 0.04)};
    a.arpPattern = "x.x.x.x.x.x.x.x.";
    a.bass = {Wave::Saw, 0.18, Envelope::percussive(0.1, 0.04)};
    a.bassPattern = "r.r.o.r.r.r.o.r.";
    a.kickPattern = "x...x...x...x...";
    a.snarePattern = "....x.......x...";
    a.hatPattern = "o.x.o.x.o.x.o.x.";
    a.drumGain = 0.22;
    return music(a);
}

// After a won battle: a triumphant brass theme.
Buffer victory01() {
    Arrangement a = loop(120, 4);
    a.chords = {"C3 G3 E4", "F3 C4 A4", "G3 D4 B4", "G3 D4 F4 B4"};
    a.melody =
        "G4:.5 C5:.5 E5:.5 G5:.5 E5:1 G5:1  A5:1.5 G5:.5 F5:1 A5:1  G5:1 F5:.5 E5:.5 D5:1 B4:1 "
        "C5:.5 D5:.5 E5:.5 F5:.5 D5:2";
    a.lead = brass(0.18);
    a.pad = {Wave::Saw, 0.05, Envelope::swell(0.05, 0.3)};
    a.bass = roundBass(Wave::Triangle, 0.35);
    a.bassPattern = "r.......f.......";
    a.kickPattern = "x.......x.......";
    a.snarePattern = "....x.......x..o";
    a.hatPattern = "o.o.o.o.o.o.o.o.";
    a.drumGain = 0.25;
    return music(a);
}

constexpr std::array kRecipes{
    Recipe{"applause01", Kind::Effect, applause01},
    Recipe{"battle_01", Kind::Music, battle01},
    Recipe{"bubble_break01", Kind::Effect, bubbleBreak01},
    Recipe{"bubble_break03", Kind::Effect, bubbleBreak03},
    Recipe{"button_press", Kind::Effect, buttonPress},
    Recipe{"button_press03", Kind::Effect, buttonPress03},
    Recipe{"correct02", Kind::Effect, correct02},
    Recipe{"correct5", Kind::Effect, correct5},
    Recipe{"explode_01", Kind::Effect, explode01},
    Recipe{"explode_02", Kind::Effect, explode02},
    Recipe{"gamemenu", Kind::Music, gameMenu},
    Recipe{"magic01", Kind::Effect, magic01},
    Recipe{"music_front", Kind::Music, musicFront},
    Recipe{"music_index", Kind::Music, musicIndex},
    Recipe{"music_others", Kind::Music, musicOthers},
    Recipe{"music_store", Kind::Music, musicStore},
    Recipe{"positive_string", Kind::Effect, positiveString},
    Recipe{"star_ding", Kind::Effect, starDing},
    Recipe{"upgrade01", Kind::Effect, upgrade01},
    Recipe{"victory01", Kind::Music, victory01},
    Recipe{"victory02", Kind::Effect, victory02},
    Recipe{"victory03", Kind::Effect, victory03},
    Recipe{"waiting_drum", Kind::Effect, waitingDrum},
    Recipe{"woosh01", Kind::Effect, woosh01},
    Recipe{"woosh02", Kind::Effect, woosh02},
    Recipe{"woosh03", Kind::Effect, woosh03},
    Recipe{"wrong5", Kind::Effect, wrong5},
};

}  // namespace

std::span<const Recipe> recipes() {
    return kRecipes;
}

}  // namespace sound
