/*
 * Synthesizes notes and drum hits sample by sample into a stereo mix buffer, and runs the
 * track-wide reverb, echo and DC filter over a finished mix. PlayNote builds a note from
 * oscillators or a plucked string, plus an optional sub-octave and breath noise, then shapes it
 * with an envelope and an optional swept low-pass filter; PlayDrum builds each hit from its own
 * recipe of tones, partials and filtered noise. Both write only through AddToMix, which wraps
 * frames around a circular buffer so the tails at the end of a looping track sound at its start.
 * The effects and the DC filter run a circular mix twice and keep only the second pass, so their
 * state at the loop point matches the end of the track. All noise comes from seeded xorshift
 * generators, so the same seeds render the same audio.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float Pi = 3.14159265358979f;
constexpr float SixtyDecibels = 6.9078f;  // ln(1000)

// Zavalishin's state-variable filter: stable while the cutoff moves, which the
// filter envelopes of the synth voices need.
struct FilterRecord {
    float Ic1 = 0, Ic2 = 0;
    // K = 2 is the damping with no resonance; A1..A3 stay zero until TuneFilter runs, so a filter
    // must be tuned before RunFilter is called on it.
    float A1 = 0, A2 = 0, A3 = 0, K = 2;
};

void TuneFilter(FilterRecord& f, float cutoff, float resonance) {
    // The clamp keeps tan finite and below the Nyquist limit; resonance at most 0.95 keeps K at
    // 0.1 or more, so the filter never loses all damping.
    cutoff = std::clamp(cutoff, 20.0f, 0.45f * SampleRate);
    // g is the prewarped integrator gain; for example, a cutoff of a quarter of SampleRate gives
    // tan(Pi/4) = 1.
    float g = std::tan(Pi * cutoff / SampleRate);
    f.K = 2.0f - 2.0f * std::clamp(resonance, 0.0f, 0.95f);
    f.A1 = 1.0f / (1.0f + g * (g + f.K));
    f.A2 = g * f.A1;
    f.A3 = g * f.A2;
}

struct FilterOutRecord {
    float Low, Band, High;
};

// Advances one sample through the two trapezoidal integrators. Ic1 and Ic2 carry state between
// calls, so each channel needs its own record. Low is v2, band is v1, and high is what is left of
// the input.
FilterOutRecord RunFilter(FilterRecord& f, float in) {
    float v3 = in - f.Ic2;
    float v1 = f.A1 * f.Ic1 + f.A2 * v3;
    float v2 = f.Ic2 + f.A2 * f.Ic1 + f.A3 * v3;
    f.Ic1 = 2 * v1 - f.Ic1;
    f.Ic2 = 2 * v2 - f.Ic2;
    return {v2, v1, in - f.K * v1 - v2};
}

// Rises linearly to 1 over Attack seconds, then falls toward Sustain, closing 60 dB of the gap
// every Decay seconds. For example, with Sustain 0.5 and Decay 1, one second after the attack the
// level is 0.5 + 0.5 * 0.001 = 0.5005.
float AttackDecayLevel(const EnvelopeRecord& e, float t) {
    if (t < e.Attack) return t / e.Attack;
    return e.Sustain + (1 - e.Sustain) * std::exp(-SixtyDecibels * (t - e.Attack) / e.Decay);
}

// The gate is the release moment. A note released mid-attack fades from the level it had reached,
// falling 60 dB every Release seconds.
float EnvelopeLevel(const EnvelopeRecord& e, float t, float gate) {
    if (t < gate) return AttackDecayLevel(e, t);
    return AttackDecayLevel(e, gate) * std::exp(-SixtyDecibels * (t - gate) / e.Release);
}

// Band-limited step correction for the saw and square oscillators.
float PolyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// Keeps only the fractional part, so negative phases wrap too; for example, -0.25 becomes 0.75.
float Wrap(float phase) { return phase - std::floor(phase); }

// dt feeds the PolyBlep edges, t (seconds since the note began) drives the FM index decay, and
// freq drives the organ's alias check. Pluck yields 0 here because PlayNote runs the string itself
// for that shape.
float Oscillator(const InstrumentRecord& in, float phase, float dt, float t, float freq) {
    switch (in.Shape) {
    case Wave::Sine:
        return std::sin(2 * Pi * phase);
    case Wave::Triangle:
        // The triangle is 1 at phase 0 and 1, and -1 at phase 0.5.
        return 4 * std::fabs(phase - 0.5f) - 1;
    case Wave::Saw:
        return 2 * phase - 1 - PolyBlep(phase, dt);
    case Wave::Square: {
        // The square is high for PulseWidth of the cycle. The rising edge at phase 0 gets the
        // positive correction; the falling edge is moved to phase 0 by the shift and gets the
        // negative one.
        float v = phase < in.PulseWidth ? 1.0f : -1.0f;
        v += PolyBlep(phase, dt);
        v -= PolyBlep(Wrap(phase + 1 - in.PulseWidth), dt);
        return v;
    }
    case Wave::Organ: {
        // Drawbars at the octave, twelfth and above, skipped where they would alias.
        static const float harmonic[] = {1, 2, 3, 4, 6, 8};
        static const float weight[] = {1, 0.55f, 0.35f, 0.25f, 0.12f, 0.08f};
        float v = 0;
        for (int i = 0; i < 6; i++)
            if (freq * harmonic[i] < 0.45f * SampleRate) v += weight[i] * std::sin(2 * Pi * Wrap(phase * harmonic[i]));
        // The drawbar weights sum to 2.35, so the scaled peak is at most about 1.41.
        return v * 0.6f;
    }
    case Wave::Fm: {
        // The index glides from FmIndex at the note's start toward FmIndexEnd; after FmIndexTime
        // seconds about 63% of that distance is covered.
        float index = in.FmIndexEnd + (in.FmIndex - in.FmIndexEnd) * std::exp(-t / in.FmIndexTime);
        // The modulator runs at FmRatio times the carrier phase, and is wrapped so the sine
        // argument stays small.
        return std::sin(2 * Pi * phase + index * std::sin(2 * Pi * Wrap(phase * in.FmRatio)));
    }
    case Wave::Pluck:
        break;
    }
    return 0;
}

// Constant-power pan: -1..1 maps to angles 0..Pi/2, so left² + right² = 1 and the centre gives
// about 0.707 on each side.
void PanGains(float pan, float& left, float& right) {
    float angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * Pi / 4;
    left = std::cos(angle);
    right = std::sin(angle);
}

// Karplus-Strong string: a noise burst circulating in a tuned, slightly lossy delay line.
struct StringRecord {
    std::vector<float> Line;
    size_t Index = 0;
    // Loss is applied once per trip around the line. Blend weights the previous sample in the
    // two-point low-pass, AllpassC tunes the fractional part of the delay, and ApIn and ApOut hold
    // the allpass state.
    float Loss = 1, Blend = 0.5f, AllpassC = 0, ApIn = 0, ApOut = 0, Previous = 0;
};

void StartString(StringRecord& s, const InstrumentRecord& in, float freq, NoiseRecord& noise) {
    // PluckBright 0 gives a blend of 0.5 and PluckBright 1 gives 0.2. The two-point average delays
    // the signal by about blend samples, so that amount is taken off the line length.
    float blend = 0.5f - 0.3f * in.PluckBright;
    float delay = SampleRate / freq - blend;
    int whole = static_cast<int>(std::floor(delay));
    float frac = delay - whole;
    // Borrowing a whole sample keeps frac in 0.1..1.1, so the allpass coefficient stays between
    // about -0.05 and 0.82 instead of nearing 1.
    if (frac < 0.1f) {
        whole--;
        frac += 1;
    }
    whole = std::max(whole, 2);
    s.Line.assign(whole, 0.0f);
    s.Blend = blend;
    s.AllpassC = (1 - frac) / (1 + frac);
    // After freq * PluckDecay trips, which is PluckDecay seconds, the product of the losses is
    // 0.001, so the string has fallen 60 dB.
    s.Loss = std::pow(0.001f, 1.0f / (freq * in.PluckDecay));
    // The pick: noise smoothed by the brightness, without a DC offset.
    float smooth = 0, mean = 0, coef = 0.15f + 0.85f * in.PluckBright;
    for (float& v : s.Line) {
        smooth += coef * (NextNoise(noise) - smooth);
        v = smooth;
        mean += v;
    }
    // Removing the mean leaves the pick with no constant offset circulating in the line.
    mean /= s.Line.size();
    for (float& v : s.Line) v -= mean;
}

// Reads the oldest sample, filters it and writes it back into the same slot. The line length plus
// the low-pass and allpass delays therefore set the pitch. Returns the sample before filtering.
float StepString(StringRecord& s) {
    float x = s.Line[s.Index];
    float low = s.Loss * ((1 - s.Blend) * x + s.Blend * s.Previous);
    s.Previous = x;
    float ap = s.AllpassC * low + s.ApIn - s.AllpassC * s.ApOut;
    s.ApIn = low;
    s.ApOut = ap;
    s.Line[s.Index] = ap;
    s.Index = (s.Index + 1) % s.Line.size();
    return x;
}

}  // namespace

// Pitch 69 is 440 Hz and each 12 steps double it; for example, 60 gives about 261.63 Hz.
float MidiToHz(float pitch) { return 440.0f * std::pow(2.0f, (pitch - 69) / 12.0f); }

// Mixes two values into a seed and returns 1 instead of 0, because a zero xorshift state would
// never change.
uint32_t MixSeed(uint32_t a, uint32_t b) {
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u + (a << 6) + (a >> 2));
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h ? h : 1;
}

// A zero state is replaced by a fixed nonzero start. Dividing by 2^31 and subtracting 1 maps the
// 32-bit state into [-1, 1).
float NextNoise(NoiseRecord& noise) {
    uint32_t x = noise.State ? noise.State : 0x1234567u;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    noise.State = x;
    return static_cast<float>(x) / 2147483648.0f - 1.0f;
}

// Circular decides whether AddToMix later wraps out-of-range frames or drops them.
void ResizeMix(MixBufferRecord& mix, long frames, bool circular) {
    mix.Left.assign(frames, 0.0f);
    mix.Right.assign(frames, 0.0f);
    mix.Circular = circular;
}

long MixFrames(const MixBufferRecord& mix) { return static_cast<long>(mix.Left.size()); }

// On a circular buffer every frame wraps; for example, with n = 100, frame 105 goes to 5 and -3
// goes to 97. Otherwise out-of-range samples are dropped, and an empty buffer ignores everything.
void AddToMix(MixBufferRecord& mix, long frame, float left, float right) {
    long n = MixFrames(mix);
    if (n == 0) return;
    if (mix.Circular) {
        frame %= n;
        if (frame < 0) frame += n;
    } else if (frame < 0 || frame >= n) {
        return;
    }
    mix.Left[frame] += left;
    mix.Right[frame] += right;
}

void PlayNote(MixBufferRecord& mix, const InstrumentRecord& in, const NoteRecord& note) {
    float freq = MidiToHz(note.Pitch);
    // Notes at or above 0.45 of the sample rate are skipped entirely.
    if (freq >= 0.45f * SampleRate) return;
    EnvelopeRecord amp = in.Amp;
    // The minimum attack avoids a click at the onset and keeps the attack division in
    // AttackDecayLevel away from zero.
    amp.Attack = std::max(amp.Attack, 0.002f);
    float gate = note.Gate / static_cast<float>(SampleRate);
    // A note never rings longer than the instrument allows; it is released early instead of cut.
    gate = std::min(gate, std::max(0.01f, in.MaxSeconds - amp.Release));
    // Rendering stops when the release has covered 60 dB.
    long frames = static_cast<long>((gate + amp.Release) * SampleRate);

    // Seeding from the note makes its unison phases, pick noise and breath repeat exactly on every
    // render.
    NoiseRecord noise{MixSeed(note.Seed, 77)};
    const int voices = std::max(1, in.Unison);
    float phase[8], ratio[8], panL[8], panR[8];
    for (int v = 0; v < voices && v < 8; v++) {
        // Offsets spread the voices evenly over -1..1; for example, 3 voices get -1, 0 and 1,
        // which scale both the detune in cents and the stereo spread.
        float offset = voices > 1 ? (2.0f * v / (voices - 1) - 1) : 0;
        ratio[v] = std::pow(2.0f, in.Detune * offset / 1200);
        // Unison voices start at random phases so they do not begin in step; a single voice starts
        // at 0.
        phase[v] = voices > 1 ? (NextNoise(noise) + 1) / 2 : 0;
        PanGains(note.Pan + in.Spread * offset, panL[v], panR[v]);
    }
    StringRecord string;
    if (in.Shape == Wave::Pluck) StartString(string, in, freq, noise);

    FilterRecord filterL, filterR;
    const bool filtered = in.Cutoff > 0;
    // Key tracking scales the cutoff from middle C; with KeyTrack 1, a note an octave higher
    // doubles the cutoff.
    const float keyed = filtered ? in.Cutoff * std::pow(freq / 261.63f, in.KeyTrack) : 0;
    float subPhase = 0, gain = note.Velocity * in.Gain;
    float centreL, centreR;
    PanGains(note.Pan, centreL, centreR);

    for (long i = 0; i < frames; i++) {
        float t = i / static_cast<float>(SampleRate);
        float level = EnvelopeLevel(amp, t, gate);
        float bend = 1;
        if (in.VibratoCents > 0 && t > in.VibratoDelay) {
            // The vibrato depth ramps from 0 to VibratoCents over the 0.4 s after VibratoDelay.
            float depth = in.VibratoCents * std::min(1.0f, (t - in.VibratoDelay) / 0.4f);
            bend = std::pow(2.0f, depth * std::sin(2 * Pi * in.VibratoRate * t) / 1200);
        }
        float left = 0, right = 0;
        if (in.Shape == Wave::Pluck) {
            float s = StepString(string);
            left = s * centreL;
            right = s * centreR;
        } else {
            for (int v = 0; v < voices && v < 8; v++) {
                float f = freq * ratio[v] * bend;
                float dt = f / SampleRate;
                float s = Oscillator(in, phase[v], dt, t, f);
                phase[v] = Wrap(phase[v] + dt);
                left += s * panL[v];
                right += s * panR[v];
            }
            // Dividing by the square root of the voice count keeps uncorrelated unison voices at a
            // similar overall level.
            float norm = 1.0f / std::sqrt(static_cast<float>(voices));
            left *= norm;
            right *= norm;
        }
        if (in.SubOctave > 0) {
            float s = in.SubOctave * std::sin(2 * Pi * subPhase);
            // The sub-octave runs at half the bent frequency and sits at the note's centre pan.
            subPhase = Wrap(subPhase + freq * bend / 2 / SampleRate);
            left += s * centreL;
            right += s * centreR;
        }
        if (in.Breath > 0) {
            float s = in.Breath * NextNoise(noise);
            left += s * centreL;
            right += s * centreR;
        }
        if (filtered) {
            // The cutoff is retuned every eighth sample. FilterAmount is in octaves: an amount of
            // 2 with the filter envelope at full raises the cutoff fourfold.
            if ((i & 7) == 0) {
                float open = in.FilterAmount * EnvelopeLevel(in.FilterEnv, t, gate);
                float cutoff = keyed * std::pow(2.0f, open);
                TuneFilter(filterL, cutoff, in.Resonance);
                TuneFilter(filterR, cutoff, in.Resonance);
            }
            left = RunFilter(filterL, left).Low;
            right = RunFilter(filterR, right).Low;
        }
        // Offsetting by note.Start places the note in the mix; on a circular mix AddToMix wraps
        // its tail.
        AddToMix(mix, note.Start + i, left * level * gain, right * level * gain);
    }
}

namespace {

// Six detuned square waves, the metallic source of hats and cymbals.
float Metal(float t, float scale) {
    static const float freqs[] = {205.3f, 304.4f, 369.6f, 522.7f, 540.0f, 800.0f};
    float v = 0;
    // Each square contributes ±1, so dividing by 6 keeps the sum in -1..1; scale and the factor
    // 1.7 move all six tones together.
    for (float f : freqs) v += Wrap(f * scale * 1.7f * t) < 0.5f ? 1.0f : -1.0f;
    return v / 6;
}

// Struck bars and plates: partials with their own decays.
float Partials(float t, float base, const float* ratios, const float* decays, const float* levels, int count) {
    float v = 0;
    for (int i = 0; i < count; i++) {
        float f = base * ratios[i];
        // Partials at or above 0.45 of the sample rate are dropped. Each partial falls to 1/e
        // after its own decay time.
        if (f >= 0.45f * SampleRate) continue;
        v += levels[i] * std::exp(-t / decays[i]) * std::sin(2 * Pi * f * t);
    }
    return v;
}

// Gives the seconds of audio each hit renders; None gives 0, so PlayDrum writes nothing for it.
float DrumLength(Drum d) {
    switch (d) {
    case Drum::Kick: return 0.5f;
    case Drum::Snare: return 0.4f;
    case Drum::ClosedHat: return 0.12f;
    case Drum::OpenHat: return 0.6f;
    case Drum::Clap: return 0.45f;
    case Drum::LowTom: case Drum::MidTom: case Drum::HighTom: return 0.8f;
    case Drum::Crash: return 2.6f;
    case Drum::Ride: return 1.6f;
    case Drum::Rim: return 0.1f;
    case Drum::Shaker: return 0.14f;
    case Drum::Anvil: return 1.2f;
    case Drum::Timpani: return 2.4f;
    case Drum::Steam: return 0.9f;
    case Drum::Chain: return 0.5f;
    case Drum::Brush: return 0.35f;
    case Drum::Gong: return 5.0f;
    case Drum::None: break;
    }
    return 0;
}

}  // namespace

void PlayDrum(MixBufferRecord& mix, Drum drum, long start, float velocity, float pan, float tune,
              uint32_t seed) {
    // Tune is in semitones: +12 doubles the frequencies of the pitched parts.
    const float scale = std::pow(2.0f, tune / 12);
    const long frames = static_cast<long>(DrumLength(drum) * SampleRate);
    NoiseRecord noise{MixSeed(seed, 991)};
    FilterRecord hp, bp;
    float left, right;
    PanGains(pan, left, right);
    float phase = 0;
    // Random moments for the links of a rattled chain.
    float links[5];
    // The five link times fall between 0 and 0.18 s.
    for (float& l : links) l = (NextNoise(noise) + 1) * 0.09f;
    // Each drum uses at most one of the two filters. Drums that use neither fall to the default
    // and never run it.
    switch (drum) {
    case Drum::Snare: TuneFilter(hp, 1400 * scale, 0.1f); break;
    case Drum::ClosedHat: case Drum::OpenHat: TuneFilter(hp, 6500, 0.2f); break;
    case Drum::Clap: TuneFilter(bp, 1300 * scale, 0.5f); break;
    case Drum::Crash: TuneFilter(hp, 3500, 0.1f); break;
    case Drum::Ride: TuneFilter(hp, 5000, 0.1f); break;
    case Drum::Shaker: TuneFilter(bp, 6000, 0.4f); break;
    case Drum::Steam: TuneFilter(bp, 3800 * scale, 0.3f); break;
    case Drum::Brush: TuneFilter(bp, 3000, 0.2f); break;
    case Drum::Rim: TuneFilter(bp, 2200 * scale, 0.6f); break;
    default: TuneFilter(hp, 800, 0.1f); break;
    }
    for (long i = 0; i < frames; i++) {
        const float t = i / static_cast<float>(SampleRate);
        const float n = NextNoise(noise);
        float v = 0;
        switch (drum) {
        case Drum::Kick: {
            // The kick's pitch sweeps from 161 Hz toward 46 Hz (times scale) with a 32 ms time
            // constant. Its phase is accumulated because the frequency keeps changing.
            float f = (46 + 115 * std::exp(-t / 0.032f)) * scale;
            phase = Wrap(phase + f / SampleRate);
            // A 3 ms noise click is added to the sine body.
            v = std::sin(2 * Pi * phase) * std::exp(-t / 0.17f) + 0.25f * n * std::exp(-t / 0.003f);
            break;
        }
        case Drum::Snare: {
            float tone = 0.55f * std::sin(2 * Pi * 186 * scale * t) * std::exp(-t / 0.055f) +
                         0.3f * std::sin(2 * Pi * 331 * scale * t) * std::exp(-t / 0.035f);
            v = tone + 0.8f * RunFilter(hp, n).High * std::exp(-t / 0.11f);
            break;
        }
        case Drum::ClosedHat:
        case Drum::OpenHat: {
            float decay = drum == Drum::ClosedHat ? 0.028f : 0.22f;
            v = RunFilter(hp, 0.6f * n + 0.5f * Metal(t, scale)).High * std::exp(-t / decay) * 1.2f;
            break;
        }
        case Drum::Clap: {
            float e = 0;
            for (float burst : {0.0f, 0.011f, 0.022f})
                if (t >= burst) e += std::exp(-(t - burst) / 0.0045f);
            if (t >= 0.03f) e += 0.7f * std::exp(-(t - 0.03f) / 0.09f);
            v = 1.6f * RunFilter(bp, n).Band * e;
            break;
        }
        case Drum::LowTom:
        case Drum::MidTom:
        case Drum::HighTom: {
            float base = drum == Drum::LowTom ? 88.0f : drum == Drum::MidTom ? 124.0f : 170.0f;
            // The tom starts 45% above its base pitch and settles over about 50 ms.
            float f = base * scale * (1 + 0.45f * std::exp(-t / 0.05f));
            phase = Wrap(phase + f / SampleRate);
            v = std::sin(2 * Pi * phase) * std::exp(-t / 0.22f) + 0.2f * n * std::exp(-t / 0.015f);
            break;
        }
        case Drum::Crash: {
            // The crash opens over a 2 ms linear rise before it decays.
            float e = std::min(1.0f, t / 0.002f) * std::exp(-t / 0.55f);
            v = RunFilter(hp, 0.7f * n + 0.5f * Metal(t, 1.3f * scale)).High * e * 0.7f;
            break;
        }
        case Drum::Ride: {
            static const float r[] = {1, 1.47f, 2.09f, 2.56f};
            static const float d[] = {0.6f, 0.45f, 0.35f, 0.3f};
            static const float l[] = {0.4f, 0.3f, 0.25f, 0.2f};
            v = 0.5f * Partials(t, 2900 * scale, r, d, l, 4) +
                0.25f * RunFilter(hp, n).High * std::exp(-t / 0.3f);
            break;
        }
        case Drum::Rim:
            v = 0.7f * std::sin(2 * Pi * 1750 * scale * t) * std::exp(-t / 0.012f) +
                1.2f * RunFilter(bp, n).Band * std::exp(-t / 0.008f);
            break;
        case Drum::Shaker: {
            float e = t < 0.02f ? t / 0.02f : std::exp(-(t - 0.02f) / 0.03f);
            v = 1.4f * RunFilter(bp, n).Band * e;
            break;
        }
        case Drum::Anvil: {
            static const float r[] = {1, 2.76f, 5.40f, 8.93f};
            static const float d[] = {0.35f, 0.22f, 0.12f, 0.07f};
            static const float l[] = {0.6f, 0.4f, 0.25f, 0.15f};
            v = Partials(t, 620 * scale, r, d, l, 4) + 0.3f * n * std::exp(-t / 0.004f);
            break;
        }
        case Drum::Timpani: {
            static const float r[] = {1, 1.504f, 1.742f, 2.0f, 2.245f};
            static const float d[] = {0.9f, 0.6f, 0.4f, 0.45f, 0.3f};
            static const float l[] = {1.0f, 0.5f, 0.25f, 0.3f, 0.15f};
            // The timpani starts 4% sharp and glides down onto pitch.
            float glide = 1 + 0.04f * std::exp(-t / 0.08f);
            v = 0.5f * Partials(t, 73.4f * scale * glide, r, d, l, 5) + 0.1f * n * std::exp(-t / 0.01f);
            break;
        }
        case Drum::Steam: {
            // The steam rises over 60 ms, holds until 350 ms, then fades.
            float e = t < 0.06f ? t / 0.06f : t < 0.35f ? 1.0f : std::exp(-(t - 0.35f) / 0.1f);
            v = 0.9f * RunFilter(bp, n).Band * e;
            break;
        }
        case Drum::Chain: {
            static const float r[] = {1, 2.41f, 3.93f};
            static const float d[] = {0.03f, 0.02f, 0.015f};
            static const float l[] = {0.5f, 0.35f, 0.25f};
            for (int k = 0; k < 5; k++)
                if (t >= links[k]) v += Partials(t - links[k], (1900 + 260 * k) * scale, r, d, l, 3);
            v *= 0.6f;
            break;
        }
        case Drum::Brush: {
            float e = t < 0.03f ? t / 0.03f : std::exp(-(t - 0.03f) / 0.08f);
            v = 1.1f * RunFilter(bp, n).Band * e;
            break;
        }
        case Drum::Gong: {
            static const float r[] = {1, 1.52f, 2.13f, 2.66f, 3.30f, 4.21f};
            static const float d[] = {2.2f, 1.6f, 1.2f, 1.0f, 0.8f, 0.6f};
            static const float l[] = {0.6f, 0.45f, 0.4f, 0.3f, 0.25f, 0.2f};
            float bloom = std::min(1.0f, t / 0.04f);
            v = bloom * Partials(t, 98 * scale, r, d, l, 6);
            break;
        }
        case Drum::None:
            break;
        }
        // A short fade at the very end, so no hit stops with a click.
        float tail = std::min(1.0f, (frames - i) / (0.01f * SampleRate));
        v *= velocity * tail;
        AddToMix(mix, start + i, v * left, v * right);
    }
}

namespace {

struct CombRecord {
    std::vector<float> Line;
    size_t Index = 0;
    float Store = 0;
};

// Returns the sample delayed by the line's length and low-passes it into Store (damp 0 means no
// filtering). Feeding Store back below 1 makes each comb ring down.
float RunComb(CombRecord& c, float in, float feedback, float damp) {
    float out = c.Line[c.Index];
    c.Store = out * (1 - damp) + c.Store * damp;
    c.Line[c.Index] = in + c.Store * feedback;
    c.Index = (c.Index + 1) % c.Line.size();
    return out;
}

// The output is the delayed sample minus the input; the stored value is the input plus half the
// delayed sample.
float RunAllpass(CombRecord& a, float in) {
    float delayed = a.Line[a.Index];
    float out = delayed - in;
    a.Line[a.Index] = in + delayed * 0.5f;
    a.Index = (a.Index + 1) % a.Line.size();
    return out;
}

// A circular mix runs through two passes so that effect tails can wrap across the loop point.
int Passes(const MixBufferRecord& mix) { return mix.Circular ? 2 : 1; }

}  // namespace

void ApplyReverb(const MixBufferRecord& in, MixBufferRecord& out, float roomSize, float damping, float wet) {
    // Freeverb's tuning, halved for the lower sample rate; the right side is spread by a few samples.
    static const int combs[] = {558, 594, 638, 678, 711, 745, 778, 808};
    static const int allpasses[] = {278, 220, 170, 112};
    const int spread = 12;
    CombRecord cl[8], cr[8], al[4], ar[4];
    for (int i = 0; i < 8; i++) {
        cl[i].Line.assign(combs[i], 0.0f);
        cr[i].Line.assign(combs[i] + spread, 0.0f);
    }
    for (int i = 0; i < 4; i++) {
        al[i].Line.assign(allpasses[i], 0.0f);
        ar[i].Line.assign(allpasses[i] + spread, 0.0f);
    }
    // Feedback spans 0.7..0.98 over roomSize 0..1, and the damping reaches at most 0.4.
    const float feedback = 0.7f + 0.28f * roomSize;
    const float damp = 0.4f * damping;
    const long n = MixFrames(in);
    // The first pass of a circular mix only fills the delay lines with the track's end. The
    // written second pass therefore opens with the tail that wraps over the loop.
    for (int pass = 0; pass < Passes(in); pass++) {
        const bool last = pass == Passes(in) - 1;
        for (long i = 0; i < n; i++) {
            // Both channels are summed into one mono input at a low level, because eight comb
            // outputs are added together.
            float input = (in.Left[i] + in.Right[i]) * 0.015f;
            float l = 0, r = 0;
            for (int k = 0; k < 8; k++) {
                l += RunComb(cl[k], input, feedback, damp);
                r += RunComb(cr[k], input, feedback, damp);
            }
            for (int k = 0; k < 4; k++) {
                l = RunAllpass(al[k], l);
                r = RunAllpass(ar[k], r);
            }
            if (last) {
                out.Left[i] += l * wet;
                out.Right[i] += r * wet;
            }
        }
    }
}

void ApplyDelay(const MixBufferRecord& in, MixBufferRecord& out, long delayFrames, float feedback, float wet) {
    if (delayFrames <= 0) return;
    // Ping-pong: each echo crosses to the other side and loses some treble.
    std::vector<float> lineL(delayFrames, 0.0f), lineR(delayFrames, 0.0f);
    float toneL = 0, toneR = 0;
    size_t index = 0;
    const long n = MixFrames(in);
    for (int pass = 0; pass < Passes(in); pass++) {
        const bool last = pass == Passes(in) - 1;
        for (long i = 0; i < n; i++) {
            float l = lineL[index], r = lineR[index];
            // Each repeat passes through a one-pole low-pass with coefficient 0.45, losing treble
            // every time.
            toneL += 0.45f * (l - toneL);
            toneR += 0.45f * (r - toneR);
            // The input and the filtered right repeat go into the left line, and the filtered left
            // repeat goes into the right line. The echoes therefore alternate: the first sounds on
            // the left, the next on the right.
            lineL[index] = in.Left[i] * 0.7f + in.Right[i] * 0.3f + toneR * feedback;
            lineR[index] = toneL * feedback;
            index = (index + 1) % delayFrames;
            if (last) {
                out.Left[i] += l * wet;
                out.Right[i] += r * wet;
            }
        }
    }
}

void RemoveDcOffset(MixBufferRecord& mix) {
    // A one-pole DC blocker with a corner near 18 Hz: each output is the input minus the previous
    // input, plus coef times the previous output.
    const float coef = 1 - 2 * Pi * 18.0f / SampleRate;
    for (std::vector<float>* channel : {&mix.Left, &mix.Right}) {
        std::vector<float>& x = *channel;
        float previousIn = 0, previousOut = 0;
        std::vector<float> y(x.size());
        // The filter state carries from the first pass into the second, so a circular mix starts
        // already settled on its own end.
        for (int pass = 0; pass < Passes(mix); pass++)
            for (size_t i = 0; i < x.size(); i++) {
                previousOut = x[i] - previousIn + coef * previousOut;
                previousIn = x[i];
                y[i] = previousOut;
            }
        // Results go to a separate buffer because the second pass must still read the unfiltered
        // input.
        x = y;
    }
}
