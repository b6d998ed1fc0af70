// One drawing function per effect. Times are in seconds, frequencies in Hz;
// everything above about 5 kHz is filtered away on the way to 11025 Hz, so
// the designs keep their character below that.
#include "effects.h"

#include <algorithm>
#include <cmath>

namespace {

double TimeOf(int i) { return i / double(SynthRate); }

void SaturateAll(Wave& w, float drive) {
    for (float& x : w) x = Saturate(x, drive);
}

// Draws an explosion into a wave of its own and mixes it in at `gain`, so
// that secondary blasts can be quieter than the first.
void MixExplosion(Wave& w, double start, double size, uint32_t seed, double gain) {
    Wave blast(w.size(), 0.0f);
    AddExplosion(blast, start, size, seed);
    Mix(w, blast, gain);
}

// Renders a noise layer over a longer stretch (with a lead-in, so that its
// filters have settled) and folds it into a seamless loop of `loop` seconds.
template <class Draw>
Wave SeamlessLayer(double loop, Draw draw) {
    const double leadIn = 0.3, fold = 0.3;
    Wave w = MakeWave(leadIn + loop + fold);
    draw(w);
    w.erase(w.begin(), w.begin() + SampleCount(leadIn));
    return MakeSeamless(w, loop, fold);
}

// ---- Flight ------------------------------------------------------------------

// Afterburner: a steady roar of filtered noise over a low combustion hum.
// Every periodic part repeats a whole number of times per loop.
Wave MakeAburn() {
    const double loop = 2.0;
    Wave w = SeamlessLayer(loop, [](Wave& layer) {
        AddNoiseBand(layer, {.Length = 9, .Attack = 0.0001, .Tau = 1e9, .LowFrom = 260, .LowTo = 260,
                             .Resonance = 0.8, .Amp = 0.8, .Seed = 101});
        AddNoiseBand(layer, {.Length = 9, .Attack = 0.0001, .Tau = 1e9, .LowFrom = 5000, .LowTo = 5000,
                             .HighFrom = 2200, .HighTo = 2200, .Amp = 0.12, .Seed = 102});
        // The mid roar breathes with a slow sweep of its band (1 Hz: two per loop).
        NoiseRecord n = SeededNoise(103);
        FilterRecord f;
        for (size_t i = 0; i < layer.size(); i++) {
            double hz = 700 * (1 + 0.2 * std::sin(2 * Pi * 1.0 * TimeOf(int(i))));
            layer[i] += 0.9f * RunFilter(f, NextNoise(n), hz, 1.1).Band;
        }
    });
    for (size_t i = 0; i < w.size(); i++) {
        double t = TimeOf(int(i));
        double flutter = 1 + 0.12 * std::sin(2 * Pi * 7 * t) + 0.08 * std::sin(2 * Pi * 11.5 * t + 1.3);
        double hum = 0;
        for (int k = 1; k <= 8; k++) hum += std::sin(2 * Pi * 55 * k * t + k * 0.7) / k;
        hum *= 0.9 + 0.1 * std::sin(2 * Pi * 5 * t);
        double whine = std::sin(2 * Pi * 660 * t);
        w[i] = static_cast<float>(w[i] * flutter + 0.12 * hum + 0.015 * whine);
    }
    return w;
}

// Static of the communication screen: band-limited hiss that flutters, with
// crackles and a faint heterodyne whistle.
Wave MakeStatic() {
    const double loop = 1.6;
    Wave w = SeamlessLayer(loop, [](Wave& layer) {
        AddNoiseBand(layer, {.Length = 9, .Attack = 0.0001, .Tau = 1e9, .LowFrom = 3400, .LowTo = 3400,
                             .HighFrom = 350, .HighTo = 350, .Amp = 0.5, .Seed = 151});
    });
    for (size_t i = 0; i < w.size(); i++) {
        double t = TimeOf(int(i));
        // Frequencies of k / 1.6 Hz: each repeats a whole number of times per loop.
        double flutter = 1 + 0.2 * std::sin(2 * Pi * 5 / loop * t) + 0.15 * std::sin(2 * Pi * 13 / loop * t + 2.1) +
                         0.1 * std::sin(2 * Pi * 29 / loop * t + 0.4);
        double whistle = 0.05 * std::sin(2 * Pi * 1200 * t) * (1 + std::sin(2 * Pi * 2 / loop * t));
        w[i] = static_cast<float>(w[i] * flutter + whistle);
    }
    AddCrackle(w, 0, loop, 80, 2500, 1.5, 152, true);
    // Bring the hiss up and let the loudest crackles clip softly, as on a
    // receiver, so that a few pops do not decide the level of the whole loop.
    double power = 0;
    for (float x : w) power += double(x) * x;
    Scale(w, 0.4 / std::sqrt(power / w.size()));
    SaturateAll(w, 1.0f);
    return w;
}

Wave MakeScooped() {
    Wave w = MakeWave(0.5);
    // The tractor beam whirrs up, then the container knocks into the hold.
    AddTone(w, {.Length = 0.24, .Attack = 0.03, .Tau = 1.0, .Form = Shape::Triangle, .FreqFrom = 260,
                .FreqTo = 1040, .GlideLength = 0.22, .VibratoHz = 32, .VibratoDepth = 0.06, .Amp = 0.45});
    AddThump(w, 0.22, 220, 90, 0.035, 0.8);
    AddModes(w, 0.22, 740, {{1, 1, 0.06}, {2.3, 0.6, 0.04}, {3.9, 0.4, 0.03}}, 0.3);
    AddNoiseBand(w, {.Start = 0.22, .Length = 0.05, .Attack = 0.0003, .Tau = 0.01, .LowFrom = 3000, .LowTo = 3000,
                     .HighFrom = 500, .HighTo = 500, .Amp = 0.4, .Seed = 141});
    return w;
}

Wave MakeMissile() {
    Wave w = MakeWave(1.5);
    // Released from the rack, then the motor lights and the missile roars off.
    AddThump(w, 0, 150, 60, 0.04, 0.7);
    AddModes(w, 0, 520, {{1, 1, 0.05}, {2.7, 0.6, 0.03}}, 0.2);
    AddNoiseBand(w, {.Start = 0.06, .Length = 0.1, .Attack = 0.0005, .Tau = 0.02, .LowFrom = 5000, .LowTo = 5000,
                     .HighFrom = 800, .HighTo = 800, .Amp = 0.6, .Seed = 161});
    AddNoiseBand(w, {.Start = 0.06, .Length = 1.44, .Attack = 0.08, .Tau = 0.45, .LowFrom = 3000, .LowTo = 500,
                     .HighFrom = 150, .HighTo = 150, .Resonance = 1.2, .Amp = 0.8, .Seed = 162});
    AddTone(w, {.Start = 0.06, .Length = 1.44, .Attack = 0.1, .Tau = 0.35, .Form = Shape::Saw, .FreqFrom = 1100,
                .FreqTo = 600, .GlideLength = 1.2, .Amp = 0.08});
    AddCrackle(w, 0.06, 1.0, 120, 1500, 0.3, 163);
    return w;
}

// ---- Space guns ---------------------------------------------------------------

// Laser: the classic falling "pew" of a square and a saw a hair apart.
Wave MakeGun1() {
    Wave w = MakeWave(0.3);
    AddTone(w, {.Length = 0.28, .Attack = 0.001, .Tau = 0.07, .Form = Shape::Square, .FreqFrom = 1700,
                .FreqTo = 240, .GlideLength = 0.2, .Amp = 0.6});
    AddTone(w, {.Length = 0.28, .Attack = 0.001, .Tau = 0.07, .Form = Shape::Saw, .FreqFrom = 1720, .FreqTo = 245,
                .GlideLength = 0.2, .Amp = 0.35});
    AddTone(w, {.Length = 0.28, .Attack = 0.001, .Tau = 0.04, .FreqFrom = 3400, .FreqTo = 480, .GlideLength = 0.2,
                .Amp = 0.2});
    return w;
}

// Mass driver: the coils whine up in a blink, then the slug leaves with a
// metallic crack and a thud of recoil.
Wave MakeGun2() {
    Wave w = MakeWave(0.5);
    AddTone(w, {.Length = 0.05, .Attack = 0.03, .Tau = 0.005, .Form = Shape::Saw, .FreqFrom = 250, .FreqTo = 2400,
                .GlideLength = 0.04, .Amp = 0.35});
    AddNoiseBand(w, {.Start = 0.03, .Length = 0.2, .Attack = 0.0003, .Tau = 0.018, .LowFrom = 5000, .LowTo = 2500,
                     .HighFrom = 1200, .HighTo = 800, .Amp = 0.9, .Seed = 21});
    AddThump(w, 0.03, 190, 50, 0.08, 1.0);
    AddModes(w, 0.03, 620, {{1, 0.5, 0.05}, {2.41, 0.35, 0.035}, {3.93, 0.25, 0.025}, {5.8, 0.15, 0.02}}, 0.5);
    return w;
}

// Meson blaster: a snap from high to low, then a gritty frequency-modulated
// buzz that sags and fades: "tzzzrr".
Wave MakeGun3() {
    Wave w = MakeWave(0.34);
    OscillatorRecord carrier, mod, buzz;
    for (size_t i = 0; i < w.size(); i++) {
        double t = TimeOf(int(i));
        double fc = t < 0.05 ? Glide(t, 0.05, 2200, 320) : Glide(t - 0.05, 0.25, 320, 190);
        float m = RunOscillator(mod, Shape::Sine, fc * 1.48);
        RunOscillator(carrier, Shape::Sine, fc);
        double fm = std::sin(2 * Pi * carrier.Phase + 4 * m);
        double b = RunOscillator(buzz, Shape::Square, fc / 2);
        double ripple = 0.75 + 0.25 * std::sin(2 * Pi * 90 * t);
        w[i] = static_cast<float>(Decay(t, 0.002, 0.09) * ripple * (0.7 * fm + 0.25 * b));
    }
    SaturateAll(w, 1.5f);
    return w;
}

// Neutron gun: a deep, heavy "thoom" with a thin hiss of ionised gas on top.
Wave MakeGun4() {
    Wave w = MakeWave(0.55);
    AddThump(w, 0, 300, 55, 0.14, 1.0);
    AddTone(w, {.Length = 0.5, .Attack = 0.003, .Tau = 0.12, .FreqFrom = 520, .FreqTo = 110, .GlideLength = 0.25,
                .Amp = 0.4});
    AddTone(w, {.Length = 0.5, .Attack = 0.003, .Tau = 0.1, .Form = Shape::Square, .FreqFrom = 80, .FreqTo = 40,
                .GlideLength = 0.3, .Amp = 0.2});
    AddNoiseBand(w, {.Length = 0.5, .Attack = 0.002, .Tau = 0.1, .LowFrom = 1200, .LowTo = 150, .Resonance = 2.0,
                     .Amp = 0.4, .Seed = 41});
    AddNoiseBand(w, {.Length = 0.15, .Attack = 0.001, .Tau = 0.03, .LowFrom = 5000, .LowTo = 5000,
                     .HighFrom = 2500, .HighTo = 2500, .Amp = 0.25, .Seed = 42});
    SaturateAll(w, 1.3f);
    return w;
}

// Particle cannon: a crackling stream, noise chopped into sparks over a buzz.
Wave MakeGun5() {
    Wave w = MakeWave(0.4);
    NoiseRecord n = SeededNoise(51);
    FilterRecord f;
    OscillatorRecord buzz;
    const int block = SampleCount(0.002);
    double gate = 1;
    for (size_t i = 0; i < w.size(); i++) {
        double t = TimeOf(int(i));
        if (i % block == 0) gate = NextUniform(n) < 0.7 ? 0.4 + 0.6 * NextUniform(n) : 0.1;
        double centre = Glide(t, 0.3, 2800, 500);
        double spark = RunFilter(f, NextNoise(n), centre, 3).Band / 3 * 3.5;
        double b = RunOscillator(buzz, Shape::Saw, 150);
        w[i] = static_cast<float>(Decay(t, 0.001, 0.1) * (gate * spark + 0.3 * b));
    }
    AddCrackle(w, 0, 0.3, 400, 3000, 0.5, 52);
    return w;
}

// Ionic pulse cannon: three quick falling pulses, "bew-bew-bew".
Wave MakeGun6() {
    Wave w = MakeWave(0.25);
    const double starts[3] = {0, 0.055, 0.11};
    const double pitches[3] = {880, 780, 690};
    for (int k = 0; k < 3; k++) {
        double s = starts[k], p = pitches[k];
        AddTone(w, {.Start = s, .Length = 0.06, .Attack = 0.001, .Tau = 0.018, .Form = Shape::Square, .FreqFrom = p,
                    .FreqTo = p * 0.55, .GlideLength = 0.05, .Amp = 0.5});
        AddTone(w, {.Start = s, .Length = 0.06, .Attack = 0.001, .Tau = 0.015, .FreqFrom = 2 * p, .FreqTo = p * 1.1,
                    .GlideLength = 0.05, .Amp = 0.3});
        AddThump(w, s, 200, 90, 0.02, 0.5);
    }
    return w;
}

// Tachyon cannon: the only gun whose pitch climbs, a beating shriek that
// rises and vanishes, leaving a falling ring.
Wave MakeGun7() {
    Wave w = MakeWave(0.32);
    AddTone(w, {.Length = 0.3, .Attack = 0.07, .Tau = 0.06, .FreqFrom = 500, .FreqTo = 3600, .GlideLength = 0.09,
                .Amp = 0.5});
    AddTone(w, {.Length = 0.3, .Attack = 0.07, .Tau = 0.06, .Form = Shape::Triangle, .FreqFrom = 512, .FreqTo = 3680,
                .GlideLength = 0.09, .Amp = 0.4});
    AddTone(w, {.Start = 0.07, .Length = 0.25, .Attack = 0.001, .Tau = 0.06, .FreqFrom = 3600, .FreqTo = 1800,
                .GlideLength = 0.2, .Amp = 0.3});
    AddNoiseBand(w, {.Length = 0.3, .Attack = 0.06, .Tau = 0.04, .LowFrom = 1500, .LowTo = 5000, .HighFrom = 800,
                     .HighTo = 3000, .Amp = 0.15, .Seed = 71});
    return w;
}

// Plasma gun: a thick, hot "fwoom" of resonant noise and a growling saw.
Wave MakeGun8() {
    Wave w = MakeWave(0.55);
    AddNoiseBand(w, {.Length = 0.5, .Attack = 0.004, .Tau = 0.14, .LowFrom = 3200, .LowTo = 180, .Resonance = 9,
                     .Amp = 0.8, .Seed = 81});
    AddTone(w, {.Length = 0.5, .Attack = 0.003, .Tau = 0.13, .Form = Shape::Saw, .FreqFrom = 240, .FreqTo = 70,
                .GlideLength = 0.3, .VibratoHz = 25, .VibratoDepth = 0.04, .Amp = 0.6});
    AddThump(w, 0, 160, 50, 0.07, 0.6);
    SaturateAll(w, 1.6f);
    return w;
}

// Fusion cannon: a short charging whine, then the heaviest blast of the guns.
Wave MakeGun9() {
    Wave w = MakeWave(0.85);
    AddTone(w, {.Length = 0.1, .Attack = 0.09, .Tau = 0.005, .FreqFrom = 180, .FreqTo = 1100, .GlideLength = 0.09,
                .Amp = 0.3});
    AddTone(w, {.Length = 0.1, .Attack = 0.09, .Tau = 0.005, .Form = Shape::Square, .FreqFrom = 180, .FreqTo = 1100,
                .GlideLength = 0.09, .Amp = 0.15});
    AddThump(w, 0.09, 130, 38, 0.22, 1.0);
    AddNoiseBand(w, {.Start = 0.09, .Length = 0.7, .Attack = 0.002, .Tau = 0.16, .LowFrom = 4500, .LowTo = 250,
                     .Resonance = 1.2, .Amp = 0.9, .Seed = 91});
    AddTone(w, {.Start = 0.09, .Length = 0.6, .Attack = 0.002, .Tau = 0.18, .Form = Shape::Saw, .FreqFrom = 340,
                .FreqTo = 70, .GlideLength = 0.35, .Amp = 0.5});
    AddCrackle(w, 0.1, 0.4, 150, 2000, 0.3, 92);
    SaturateAll(w, 2.0f);
    return w;
}

// ---- Explosions and hits ------------------------------------------------------

Wave MakeFighterExplosion() {
    Wave w = MakeWave(2.6);
    AddExplosion(w, 0, 0.6, 111);
    SaturateAll(w, 1.5f);
    return w;
}

Wave MakeMissileExplosion() {
    Wave w = MakeWave(1.4);
    AddExplosion(w, 0, 0.25, 171);
    AddThump(w, 0, 200, 60, 0.05, 0.7);  // a sharper pop than the bigger blasts
    SaturateAll(w, 1.5f);
    return w;
}

// A capital ship: a huge blast, secondary explosions and a long groan of
// breaking structure under the rumble.
Wave MakeCapitalExplosion() {
    Wave w = MakeWave(4.5);
    AddExplosion(w, 0, 1.0, 181);
    MixExplosion(w, 0.45, 0.4, 185, 0.6);
    MixExplosion(w, 1.0, 0.35, 189, 0.5);
    MixExplosion(w, 1.7, 0.3, 193, 0.4);
    AddTone(w, {.Start = 0.3, .Length = 3.0, .Attack = 0.5, .Tau = 0.9, .Form = Shape::Triangle, .FreqFrom = 70,
                .FreqTo = 45, .GlideLength = 2.5, .VibratoHz = 3, .VibratoDepth = 0.05, .Amp = 0.2});
    SaturateAll(w, 1.6f);
    return w;
}

// Grenade on foot: a sharper crack than in space, falling debris and the
// echo of the surroundings.
Wave MakeGrenadeExplosion() {
    Wave w = MakeWave(2.2);
    AddExplosion(w, 0, 0.45, 301);
    AddNoiseBand(w, {.Length = 0.1, .Attack = 0.0002, .Tau = 0.008, .LowFrom = 5000, .LowTo = 5000,
                     .HighFrom = 1500, .HighTo = 1500, .Amp = 1.2, .Seed = 302});
    AddCrackle(w, 0.15, 0.8, 70, 3200, 0.35, 303);
    SaturateAll(w, 1.7f);
    AddReverb(w, 0.35, 1.2);
    return w;
}

// Jump: energy winds up in a rising whine and bursts with a deep "whump"
// and a fading shimmer.
Wave MakeJumpExplosion() {
    Wave w = MakeWave(1.9);
    AddTone(w, {.Length = 0.6, .Attack = 0.5, .Tau = 0.03, .Form = Shape::Saw, .FreqFrom = 120, .FreqTo = 1400,
                .GlideLength = 0.55, .VibratoHz = 9, .VibratoDepth = 0.02, .Amp = 0.35});
    AddTone(w, {.Length = 0.6, .Attack = 0.5, .Tau = 0.03, .FreqFrom = 240, .FreqTo = 2800, .GlideLength = 0.55,
                .Amp = 0.25});
    AddNoiseBand(w, {.Length = 0.6, .Attack = 0.5, .Tau = 0.03, .LowFrom = 300, .LowTo = 4000, .HighFrom = 150,
                     .HighTo = 1500, .Resonance = 4, .Amp = 0.4, .Seed = 281});
    AddThump(w, 0.52, 160, 36, 0.3, 1.0);
    AddNoiseBand(w, {.Start = 0.52, .Length = 1.3, .Attack = 0.003, .Tau = 0.3, .LowFrom = 4000, .LowTo = 150,
                     .Amp = 1.0, .Seed = 282});
    AddTone(w, {.Start = 0.52, .Length = 1.3, .Attack = 0.005, .Tau = 0.35, .FreqFrom = 1400, .FreqTo = 700,
                .GlideLength = 1.0, .Amp = 0.2});
    AddTone(w, {.Start = 0.52, .Length = 1.3, .Attack = 0.005, .Tau = 0.35, .FreqFrom = 1407, .FreqTo = 704,
                .GlideLength = 1.0, .Amp = 0.2});
    AddCrackle(w, 0.52, 0.8, 100, 2200, 0.3, 283);
    SaturateAll(w, 1.5f);
    return w;
}

// EMP: an electric crack, then a buzzing "vwoom" that sinks into the floor,
// with arcs crackling all through it.
Wave MakeEmpBlast() {
    Wave w = MakeWave(1.6);
    OscillatorRecord tone, fifth, chop, hum1, hum2;
    for (size_t i = 0; i < w.size(); i++) {
        double t = TimeOf(int(i));
        double f = Glide(t, 1.0, 420, 45);
        double ring = 0.75 + 0.25 * RunOscillator(chop, Shape::Square, 60);
        double v = RunOscillator(tone, Shape::Sine, f) * ring + 0.2 * RunOscillator(fifth, Shape::Saw, f * 1.5);
        double hum = RunOscillator(hum1, Shape::Saw, 100) + RunOscillator(hum2, Shape::Saw, 103);
        w[i] = static_cast<float>(0.8 * Decay(t, 0.005, 0.35) * v + 0.1 * Decay(t, 0.01, 0.4) * hum);
    }
    AddNoiseBand(w, {.Length = 0.05, .Attack = 0.0002, .Tau = 0.006, .LowFrom = 5000, .LowTo = 5000,
                     .HighFrom = 2000, .HighTo = 2000, .Amp = 1.0, .Seed = 351});
    AddCrackle(w, 0, 1.2, 300, 2800, 0.6, 352);
    AddThump(w, 0, 90, 30, 0.3, 0.7);
    SaturateAll(w, 1.8f);
    return w;
}

// Armour: the hull rings like struck steel plate over a dull crunch.
Wave MakeArmorHit() {
    Wave w = MakeWave(0.6);
    AddNoiseBand(w, {.Length = 0.05, .Attack = 0.0003, .Tau = 0.008, .LowFrom = 4500, .LowTo = 4500,
                     .HighFrom = 1200, .HighTo = 1200, .Amp = 0.8, .Seed = 121});
    AddThump(w, 0, 170, 60, 0.06, 0.9);
    AddModes(w, 0, 287, {{1, 1, 0.16}, {2.76, 0.7, 0.1}, {5.40, 0.5, 0.07}, {8.93, 0.35, 0.05}, {13.34, 0.2, 0.03}},
             0.35);
    AddModes(w, 0, 466, {{1, 0.8, 0.12}, {1.59, 0.6, 0.1}, {2.14, 0.5, 0.08}, {2.65, 0.4, 0.06}, {3.6, 0.3, 0.05}},
             0.3);
    AddNoiseBand(w, {.Length = 0.25, .Attack = 0.001, .Tau = 0.04, .LowFrom = 2000, .LowTo = 600, .Amp = 0.4,
                     .Seed = 122});
    SaturateAll(w, 1.3f);
    return w;
}

// Shield: the energy screen absorbs the hit with a beating, humming
// "shwoom" and a resonant sizzle; no metal, no thud.
Wave MakeShieldHit() {
    Wave w = MakeWave(0.55);
    OscillatorRecord a, b, c, m;
    for (size_t i = 0; i < w.size(); i++) {
        double t = TimeOf(int(i));
        double f = Glide(t, 0.3, 1500, 420);
        double pair = RunOscillator(a, Shape::Sine, f) + RunOscillator(b, Shape::Sine, f * 1.013);
        double hum = 0.65 + 0.35 * std::sin(2 * Pi * 70 * t);
        double fc = Glide(t, 0.3, 2200, 900);
        double mod = RunOscillator(m, Shape::Sine, fc * 0.5);
        RunOscillator(c, Shape::Sine, fc);
        double shimmer = std::sin(2 * Pi * c.Phase + 2 * mod);
        w[i] = static_cast<float>(0.5 * Decay(t, 0.004, 0.12) * pair * hum + 0.2 * Decay(t, 0.002, 0.05) * shimmer);
    }
    AddNoiseBand(w, {.Length = 0.4, .Attack = 0.003, .Tau = 0.1, .LowFrom = 3500, .LowTo = 900, .HighFrom = 1500,
                     .HighTo = 500, .Resonance = 5, .Amp = 0.35, .Seed = 131});
    return w;
}

// Asteroid: a heavy knock with rock grinding and gravel scattering off.
Wave MakeAsteroidHit() {
    Wave w = MakeWave(0.8);
    AddThump(w, 0, 110, 40, 0.12, 1.0);
    AddNoiseBand(w, {.Length = 0.6, .Attack = 0.002, .Tau = 0.15, .LowFrom = 500, .LowTo = 150, .Resonance = 1.2,
                     .Amp = 0.6, .Seed = 191});
    AddNoiseBand(w, {.Length = 0.05, .Attack = 0.0003, .Tau = 0.01, .LowFrom = 3500, .LowTo = 3500,
                     .HighFrom = 600, .HighTo = 600, .Amp = 0.7, .Seed = 192});
    NoiseRecord n = SeededNoise(193);
    for (int k = 0; k < 30; k++) {
        double u = NextUniform(n);
        double at = 0.3 * u * u;  // most grains right after the impact
        double v = NextUniform(n);
        AddNoiseBand(w, {.Start = at, .Length = 0.03, .Attack = 0.0005, .Tau = 0.004 + 0.006 * v,
                         .LowFrom = 800 + 2200 * v, .LowTo = 800 + 2200 * v, .HighFrom = 300, .HighTo = 300,
                         .Amp = 0.35 * (1 - at / 0.35), .Seed = 200u + k});
    }
    SaturateAll(w, 1.5f);
    return w;
}

// ---- On foot ------------------------------------------------------------------

// Death scream: a strained voice on the vowel "ah", made of a buzzing
// glottal source through four formant resonators. The pitch leaps up, wavers
// and breaks downward as the breath runs out.
Wave MakeScream() {
    const double length = 1.05;
    Wave w = MakeWave(length);
    const double formantHz[4] = {900, 1400, 2800, 3600};
    const double endHz[4] = {700, 1100, 2600, 3400};
    const double width[4] = {110, 130, 180, 250};
    const double gain[4] = {1.0, 0.7, 0.35, 0.2};
    FilterRecord formants[4];
    OscillatorRecord glottis, sub;
    NoiseRecord n = SeededNoise(201);
    double jitter = 0;
    for (size_t i = 0; i < w.size(); i++) {
        double t = TimeOf(int(i));
        double pitch = t < 0.12 ? Glide(t, 0.12, 350, 650)
                     : t < 0.5  ? 650 + 50 * (t - 0.12) / 0.38
                                : Glide(t - 0.5, 0.5, 700, 250);
        jitter = 0.995 * jitter + 0.005 * NextNoise(n);  // slow random drift of the voice
        pitch *= 1 + 0.03 * std::sin(2 * Pi * 6 * t) + 0.3 * jitter;
        double source = RunOscillator(glottis, Shape::Saw, pitch);
        source *= 1 + 0.2 * RunOscillator(sub, Shape::Sine, pitch / 2);  // roughness of a strained throat
        double breath = NextNoise(n) * (0.08 + 0.25 * std::max(0.0, (t - 0.6) / 0.45));
        double x = source + breath * 3;
        double shift = std::clamp((t - 0.5) / 0.5, 0.0, 1.0);
        double voice = 0;
        for (int k = 0; k < 4; k++) {
            double hz = formantHz[k] + (endHz[k] - formantHz[k]) * shift;
            double q = hz / width[k];
            voice += gain[k] * RunFilter(formants[k], static_cast<float>(x), hz, q).Band / q;
        }
        double env = std::min(t / 0.05, 1.0);
        if (t > 0.7) env *= 0.5 + 0.5 * std::cos(Pi * std::min((t - 0.7) / 0.35, 1.0));
        w[i] = static_cast<float>(env * voice);
    }
    Normalise(w, 0.8);
    SaturateAll(w, 1.5f);
    return w;
}

Wave MakePunch() {
    Wave w = MakeWave(0.3);
    AddThump(w, 0, 140, 55, 0.055, 1.0);
    AddNoiseBand(w, {.Length = 0.05, .Attack = 0.0005, .Tau = 0.01, .LowFrom = 2800, .LowTo = 2800, .HighFrom = 400,
                     .HighTo = 400, .Amp = 0.6, .Seed = 211});
    AddNoiseBand(w, {.Length = 0.15, .Attack = 0.001, .Tau = 0.035, .LowFrom = 700, .LowTo = 300, .Amp = 0.5,
                     .Seed = 212});
    SaturateAll(w, 1.4f);
    return w;
}

// A kick: the leg swishes through the air, then lands heavier than a fist.
Wave MakeKick() {
    Wave w = MakeWave(0.45);
    AddNoiseBand(w, {.Length = 0.1, .Attack = 0.07, .Tau = 0.01, .LowFrom = 700, .LowTo = 2200, .HighFrom = 300,
                     .HighTo = 900, .Resonance = 2, .Amp = 0.25, .Seed = 271});
    AddThump(w, 0.09, 110, 42, 0.085, 1.0);
    AddNoiseBand(w, {.Start = 0.09, .Length = 0.2, .Attack = 0.001, .Tau = 0.05, .LowFrom = 900, .LowTo = 350,
                     .Amp = 0.6, .Seed = 272});
    AddNoiseBand(w, {.Start = 0.09, .Length = 0.05, .Attack = 0.0005, .Tau = 0.014, .LowFrom = 1800, .LowTo = 1800,
                     .HighFrom = 250, .HighTo = 250, .Amp = 0.5, .Seed = 273});
    SaturateAll(w, 1.5f);
    return w;
}

// A stab: a quick swish of the blade, a dry "shk" and a wet, muffled thud.
Wave MakeStab() {
    Wave w = MakeWave(0.35);
    AddNoiseBand(w, {.Length = 0.07, .Attack = 0.05, .Tau = 0.008, .LowFrom = 2000, .LowTo = 4500, .HighFrom = 1000,
                     .HighTo = 2500, .Resonance = 1.5, .Amp = 0.3, .Seed = 311});
    AddNoiseBand(w, {.Start = 0.055, .Length = 0.08, .Attack = 0.0005, .Tau = 0.018, .LowFrom = 3500, .LowTo = 1500,
                     .HighFrom = 900, .HighTo = 900, .Resonance = 2, .Amp = 0.55, .Seed = 312});
    AddNoiseBand(w, {.Start = 0.055, .Length = 0.2, .Attack = 0.002, .Tau = 0.045, .LowFrom = 500, .LowTo = 250,
                     .Resonance = 2.5, .Amp = 0.55, .Seed = 313});
    AddThump(w, 0.055, 190, 85, 0.04, 0.5);
    AddModes(w, 0.05, 2950, {{1, 1, 0.035}, {1.27, 0.7, 0.03}}, 0.12);
    return w;
}

// Stunrod: a flickering mains-like buzz with arcs snapping through it.
Wave MakeZap() {
    Wave w = MakeWave(0.5);
    OscillatorRecord a, b;
    FilterRecord high;
    NoiseRecord n = SeededNoise(321);
    const int block = SampleCount(0.006);
    double flicker = 1;
    for (size_t i = 0; i < w.size(); i++) {
        double t = TimeOf(int(i));
        if (i % block == 0) flicker = 0.3 + 0.7 * NextUniform(n);
        double buzz = 0.5 * (RunOscillator(a, Shape::Saw, 118) + RunOscillator(b, Shape::Saw, 121.5));
        buzz = RunFilter(high, Saturate(static_cast<float>(buzz), 4), 250, 0.7).High;
        double env = std::min(t / 0.004, 1.0) * std::clamp((0.44 - t) / 0.06, 0.0, 1.0);
        w[i] = static_cast<float>(0.6 * env * flicker * buzz);
    }
    AddCrackle(w, 0, 0.42, 900, 3200, 0.6, 322);
    AddNoiseBand(w, {.Length = 0.03, .Attack = 0.0002, .Tau = 0.005, .LowFrom = 5000, .LowTo = 5000,
                     .HighFrom = 2000, .HighTo = 2000, .Amp = 0.7, .Seed = 323});
    return w;
}

// Pepper spray: the valve pops and the aerosol hisses, sputtering a little.
Wave MakeSpray() {
    Wave w = MakeWave(0.65);
    NoiseRecord n = SeededNoise(331);
    FilterRecord high, peak;
    const int block = SampleCount(0.015);
    double wobble = 1;
    for (size_t i = 0; i < w.size(); i++) {
        double t = TimeOf(int(i));
        if (i % block == 0) wobble = 0.85 + 0.3 * NextUniform(n);
        float x = NextNoise(n);
        double hiss = RunFilter(high, x, 2200, 0.7).High;
        hiss += 0.8 * RunFilter(peak, x, 3800, 2).Band / 2;
        double env = std::min(t / 0.03, 1.0) * (t < 0.45 ? 1.0 : std::exp(-(t - 0.45) / 0.05));
        w[i] = static_cast<float>(0.5 * env * wobble * hiss);
    }
    AddNoiseBand(w, {.Length = 0.04, .Attack = 0.001, .Tau = 0.01, .LowFrom = 1500, .LowTo = 1500, .HighFrom = 300,
                     .HighTo = 300, .Amp = 0.3, .Seed = 332});
    return w;
}

// A throw: one whoosh of the arm, rising and falling in pitch.
Wave MakeThrow() {
    const double length = 0.32;
    Wave w = MakeWave(0.4);
    NoiseRecord n = SeededNoise(291);
    FilterRecord f;
    for (size_t i = 0; i < w.size(); i++) {
        double t = TimeOf(int(i));
        double centre = t < 0.15 ? Glide(t, 0.15, 450, 1500) : Glide(t - 0.15, length - 0.15, 1500, 700);
        double band = RunFilter(f, NextNoise(n), centre, 1.8).Band / 1.8;
        w[i] = static_cast<float>(3 * Bell(t, length) * band);
    }
    return w;
}

// Credits taken: the ratchet of a drawer, a bump, a bright bell and a
// jingle of coins.
Wave MakeKaching() {
    Wave w = MakeWave(1.2);
    for (double at : {0.0, 0.025, 0.05}) {
        AddModes(w, at, 2000, {{1, 1, 0.008}, {1.45, 0.8, 0.006}, {2.05, 0.6, 0.005}}, 0.3);
    }
    AddThump(w, 0.06, 150, 90, 0.03, 0.5);
    AddNoiseBand(w, {.Start = 0.06, .Length = 0.1, .Attack = 0.0005, .Tau = 0.03, .LowFrom = 1200, .LowTo = 1200,
                     .Amp = 0.3, .Seed = 341});
    AddModes(w, 0.09, 1480,
             {{1, 1, 0.7}, {1.004, 0.6, 0.7}, {2.01, 0.5, 0.35}, {2.63, 0.35, 0.25}, {3.28, 0.25, 0.15}}, 0.4);
    NoiseRecord n = SeededNoise(342);
    for (int k = 0; k < 6; k++) {
        double at = 0.15 + 0.25 * NextUniform(n);
        double hz = 2500 + 2000 * NextUniform(n);
        AddModes(w, at, hz, {{1, 1, 0.03}, {1.34, 0.5, 0.02}}, 0.12);
    }
    return w;
}

// Clip: the old clip clicks out, slides, and the new one snaps home.
Wave MakeClip() {
    Wave w = MakeWave(0.25);
    AddModes(w, 0, 2100, {{1, 1, 0.012}, {1.6, 0.8, 0.01}, {2.2, 0.6, 0.008}}, 0.35);
    AddNoiseBand(w, {.Length = 0.01, .Attack = 0.0002, .Tau = 0.002, .LowFrom = 5000, .LowTo = 5000,
                     .HighFrom = 1500, .HighTo = 1500, .Amp = 0.5, .Seed = 231});
    AddNoiseBand(w, {.Start = 0.01, .Length = 0.07, .Attack = 0.035, .Tau = 0.02, .LowFrom = 2500, .LowTo = 2500,
                     .HighFrom = 900, .HighTo = 900, .Amp = 0.08, .Seed = 232});
    AddModes(w, 0.085, 1350, {{1, 1, 0.018}, {1.47, 0.7, 0.014}, {2.3, 0.6, 0.01}, {3.1, 0.4, 0.008}}, 0.45);
    AddThump(w, 0.085, 320, 160, 0.018, 0.5);
    AddNoiseBand(w, {.Start = 0.085, .Length = 0.015, .Attack = 0.0002, .Tau = 0.003, .LowFrom = 4500,
                     .LowTo = 4500, .HighFrom = 800, .HighTo = 800, .Amp = 0.6, .Seed = 233});
    return w;
}

// Handgun: a sharp, light crack with a short room tail.
Wave MakeHandgun() {
    Wave w = MakeWave(0.7);
    AddNoiseBand(w, {.Length = 0.1, .Attack = 0.0003, .Tau = 0.012, .LowFrom = 5000, .LowTo = 3000,
                     .HighFrom = 700, .HighTo = 700, .Amp = 1.0, .Seed = 241});
    AddThump(w, 0, 220, 85, 0.03, 0.7);
    AddNoiseBand(w, {.Length = 0.3, .Attack = 0.001, .Tau = 0.05, .LowFrom = 2200, .LowTo = 500, .Amp = 0.5,
                     .Seed = 242});
    SaturateAll(w, 2.0f);
    AddReverb(w, 0.4, 0.5);
    return w;
}

// Rifle: a harder crack, a deeper boom and a longer echo than the handgun.
Wave MakeRifle() {
    Wave w = MakeWave(1.1);
    AddNoiseBand(w, {.Length = 0.12, .Attack = 0.0002, .Tau = 0.016, .LowFrom = 5000, .LowTo = 2500,
                     .HighFrom = 500, .HighTo = 500, .Amp = 1.1, .Seed = 251});
    AddThump(w, 0, 150, 45, 0.07, 1.0);
    AddNoiseBand(w, {.Length = 0.6, .Attack = 0.002, .Tau = 0.12, .LowFrom = 2500, .LowTo = 250, .Resonance = 1.0,
                     .Amp = 0.7, .Seed = 252});
    SaturateAll(w, 2.2f);
    AddReverb(w, 0.5, 0.9);
    return w;
}

// Pulse gun: a punchy energy blast, its tone throbbing at 50 Hz.
Wave MakePulse() {
    Wave w = MakeWave(0.35);
    AddTone(w, {.Length = 0.3, .Attack = 0.001, .Tau = 0.06, .Form = Shape::Square, .FreqFrom = 620, .FreqTo = 140,
                .GlideLength = 0.14, .Amp = 0.45});
    AddTone(w, {.Length = 0.3, .Attack = 0.001, .Tau = 0.05, .FreqFrom = 1240, .FreqTo = 280, .GlideLength = 0.14,
                .Amp = 0.3});
    AddNoiseBand(w, {.Length = 0.1, .Attack = 0.0005, .Tau = 0.025, .LowFrom = 4000, .LowTo = 1200, .HighFrom = 600,
                     .HighTo = 600, .Amp = 0.5, .Seed = 221});
    for (size_t i = 0; i < w.size(); i++) w[i] *= static_cast<float>(0.75 + 0.25 * std::sin(2 * Pi * 50 * TimeOf(int(i))));
    AddThump(w, 0, 170, 55, 0.05, 0.6);
    SaturateAll(w, 1.6f);
    return w;
}

// Hand laser: a thin, tiny "tsiu", far lighter than a ship's laser.
Wave MakeLaser() {
    Wave w = MakeWave(0.2);
    AddTone(w, {.Length = 0.18, .Attack = 0.0008, .Tau = 0.045, .FreqFrom = 3400, .FreqTo = 850, .GlideLength = 0.11,
                .Amp = 0.6});
    AddTone(w, {.Length = 0.18, .Attack = 0.0008, .Tau = 0.035, .Form = Shape::Triangle, .FreqFrom = 2300,
                .FreqTo = 600, .GlideLength = 0.11, .Amp = 0.35});
    AddTone(w, {.Length = 0.18, .Attack = 0.0008, .Tau = 0.03, .Form = Shape::Square, .FreqFrom = 1700,
                .FreqTo = 420, .GlideLength = 0.11, .Amp = 0.12});
    return w;
}

// Grathuun handgun: an alien "bwee-oo" that warbles fast as it falls, a
// square a fifth below it and a liquid resonant bloop.
Wave MakeGrathuunHandgun() {
    Wave w = MakeWave(0.4);
    OscillatorRecord high, low;
    for (size_t i = 0; i < w.size(); i++) {
        double t = TimeOf(int(i));
        double f = Glide(t, 0.25, 1400, 350) * (1 + 0.22 * std::sin(2 * Pi * 30 * t));
        double v = RunOscillator(high, Shape::Sine, f) + 0.35 * RunOscillator(low, Shape::Square, f * 2 / 3);
        w[i] = static_cast<float>(0.6 * Decay(t, 0.004, 0.09) * v);
    }
    AddNoiseBand(w, {.Length = 0.3, .Attack = 0.002, .Tau = 0.06, .LowFrom = 2500, .LowTo = 300, .Resonance = 8,
                     .Amp = 0.15, .Seed = 361});
    SaturateAll(w, 1.5f);
    return w;
}

// Grathuun rifle: a warbling charge, then a deep ring-modulated growl.
Wave MakeGrathuunRifle() {
    Wave w = MakeWave(0.75);
    AddTone(w, {.Length = 0.12, .Attack = 0.1, .Tau = 0.01, .FreqFrom = 300, .FreqTo = 1100, .GlideLength = 0.1,
                .VibratoHz = 45, .VibratoDepth = 0.08, .Amp = 0.3});
    OscillatorRecord saw, ring, carrier, mod;
    const int start = SampleCount(0.1);
    for (size_t i = start; i < w.size(); i++) {
        double t = TimeOf(int(i) - start);
        double f = Glide(t, 0.35, 300, 55);
        double growl = RunOscillator(saw, Shape::Saw, f) * RunOscillator(ring, Shape::Sine, 337);
        float m = RunOscillator(mod, Shape::Sine, f * 0.5);
        RunOscillator(carrier, Shape::Sine, f * 2);
        double fm = std::sin(2 * Pi * carrier.Phase + 4 * m);
        w[i] += static_cast<float>(Decay(t, 0.002, 0.17) * (0.6 * growl + 0.3 * fm));
    }
    AddNoiseBand(w, {.Start = 0.1, .Length = 0.6, .Attack = 0.002, .Tau = 0.12, .LowFrom = 3000, .LowTo = 200,
                     .Resonance = 7, .Amp = 0.4, .Seed = 371});
    AddThump(w, 0.1, 140, 45, 0.1, 0.6);
    SaturateAll(w, 1.8f);
    return w;
}

}  // namespace

const EffectRecord Effects[EffectCount] = {
    {"aburn", MakeAburn, 0.6, true},
    {"gun1", MakeGun1, 0.8, false},
    {"gun2", MakeGun2, 0.8, false},
    {"gun3", MakeGun3, 0.8, false},
    {"gun4", MakeGun4, 0.85, false},
    {"gun5", MakeGun5, 0.8, false},
    {"gun6", MakeGun6, 0.8, false},
    {"gun7", MakeGun7, 0.75, false},
    {"gun8", MakeGun8, 0.85, false},
    {"gun9", MakeGun9, 0.88, false},
    {"fexplode", MakeFighterExplosion, 0.88, false},
    {"armor", MakeArmorHit, 0.85, false},
    {"shield", MakeShieldHit, 0.8, false},
    {"scooped", MakeScooped, 0.7, false},
    {"static", MakeStatic, 0.45, true},
    {"missile", MakeMissile, 0.85, false},
    {"mexplode", MakeMissileExplosion, 0.85, false},
    {"cexplode", MakeCapitalExplosion, 0.9, false},
    {"asthit", MakeAsteroidHit, 0.85, false},
    {"dscream", MakeScream, 0.8, false},
    {"punch", MakePunch, 0.85, false},
    {"pulse", MakePulse, 0.8, false},
    {"clip", MakeClip, 0.6, false},
    {"handgun", MakeHandgun, 0.85, false},
    {"rifle", MakeRifle, 0.88, false},
    {"laser", MakeLaser, 0.7, false},
    {"kick", MakeKick, 0.85, false},
    {"jumpexp", MakeJumpExplosion, 0.88, false},
    {"throw", MakeThrow, 0.6, false},
    {"gexplode", MakeGrenadeExplosion, 0.88, false},
    {"stab", MakeStab, 0.8, false},
    {"zap", MakeZap, 0.75, false},
    {"spray", MakeSpray, 0.6, false},
    {"kaching", MakeKaching, 0.7, false},
    {"empblast", MakeEmpBlast, 0.88, false},
    {"ghandgun", MakeGrathuunHandgun, 0.8, false},
    {"grifle", MakeGrathuunRifle, 0.85, false},
};
