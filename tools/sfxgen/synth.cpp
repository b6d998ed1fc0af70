/*
 * Draws sound effects sample by sample into float waves at SynthRate, then finishes them for
 * output as 16-bit WAV files. The generators (AddNoiseBand, AddTone, AddThump, AddModes,
 * AddCrackle, AddExplosion) each add into an existing wave over a span clipped to its size. Voices
 * therefore layer by summing and never grow the wave, so the caller sizes it first with MakeWave.
 * Each call starts fresh oscillator, filter and seeded noise state, so the same arguments always
 * give the same samples. Finishing goes Downsample, then TrimAndFade for one-shots, then Normalise
 * and WriteWav.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// Rounds to the nearest sample: 0.25 s gives 11025 samples at 44100 Hz.
int SampleCount(double seconds) { return static_cast<int>(std::lround(seconds * SynthRate)); }

Wave MakeWave(double seconds) { return Wave(static_cast<size_t>(SampleCount(seconds)), 0.0f); }

// Scrambles the seed with a multiply and add so that the consecutive seeds AddExplosion passes
// (seed, seed + 1, ...) start from different states.
NoiseRecord SeededNoise(uint32_t seed) {
    NoiseRecord n;
    n.State = seed * 2654435761u + 0x9E3779B9u;
    // Xorshift maps a zero state to zero forever, so zero is replaced.
    if (n.State == 0) n.State = 1;
    return n;
}

float NextUniform(NoiseRecord& n) {
    // xorshift32: cheap, and good enough for audio noise.
    n.State ^= n.State << 13;
    n.State ^= n.State >> 17;
    n.State ^= n.State << 5;
    // Keeps the top 24 bits and scales by 2^-24, giving [0, 1) with every value exact in a float.
    return static_cast<float>((n.State >> 8) * (1.0 / 16777216.0));
}

// Maps [0, 1) onto [-1, 1).
float NextNoise(NoiseRecord& n) { return NextUniform(n) * 2.0f - 1.0f; }

// Trapezoidal state-variable filter: g is the prewarped integrator gain, k = 1/q the damping, and
// Ic1 and Ic2 carry the integrator states into the next call. The high output is in - k*band -
// low.
FilterOutput RunFilter(FilterRecord& f, float in, double cutoffHz, double q) {
    // The clamp to 10..19845 Hz keeps tan finite. The 0.05 floor on q caps the damping k at 20.
    double fc = std::clamp(cutoffHz, 10.0, SynthRate * 0.45);
    double g = std::tan(Pi * fc / SynthRate);
    double k = 1.0 / std::max(q, 0.05);
    double a1 = 1.0 / (1.0 + g * (g + k));
    double a2 = g * a1;
    double a3 = g * a2;
    double v3 = in - f.Ic2;
    double v1 = a1 * f.Ic1 + a2 * v3;
    double v2 = f.Ic2 + a2 * f.Ic1 + a3 * v3;
    f.Ic1 = static_cast<float>(2 * v1 - f.Ic1);
    f.Ic2 = static_cast<float>(2 * v2 - f.Ic2);
    return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(in - k * v1 - v2)};
}

// Correction of a hard edge at phase t for a step of one period per sample dt.
static double PolyBlep(double t, double dt) {
    // Inside one step after the wrap or one step before it, a two-sample polynomial residual
    // rounds off the jump; elsewhere the correction is 0. For a saw at t = 0 the correction is -1,
    // so the sample lands at 0, halfway between +1 and -1.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

float RunOscillator(OscillatorRecord& o, Shape shape, double hz) {
    // The 0.49 ceiling keeps dt below half a cycle per sample, so the two PolyBlep regions never
    // overlap. A negative hz clamps to 0 and freezes the phase.
    double dt = std::clamp(hz / SynthRate, 0.0, 0.49);
    double t = o.Phase;
    double v = 0;
    switch (shape) {
        case Shape::Sine: v = std::sin(2 * Pi * t); break;
        case Shape::Saw: v = 2 * t - 1 - PolyBlep(t, dt); break;
        case Shape::Square:
            // The rising edge sits at phase 0 and the falling one at 0.5, so the second correction
            // is taken at the phase shifted by half and subtracted.
            v = (t < 0.5 ? 1.0 : -1.0) + PolyBlep(t, dt) - PolyBlep(std::fmod(t + 0.5, 1.0), dt);
            break;
        case Shape::Triangle: v = 1.0 - 4.0 * std::fabs(t - 0.5); break;
    }
    o.Phase += dt;
    // Since dt is below 0.49, one subtraction always brings the phase back into [0, 1).
    if (o.Phase >= 1.0) o.Phase -= 1.0;
    return static_cast<float>(v);
}

// With attack 0.002 and tau 0.05: t = 0.001 gives 0.5, and t = 0.052 gives e^-1, about 0.37.
double Decay(double t, double attack, double tau) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

// Geometric interpolation, so from and to must be nonzero and of the same sign. From 3000 to 400
// it passes about 1095 at the midpoint.
double Glide(double t, double length, double from, double to) {
    if (t <= 0) return from;
    if (t >= length) return to;
    return from * std::pow(to / from, t / length);
}

double Bell(double t, double length) {
    if (t <= 0 || t >= length) return 0;
    double s = std::sin(Pi * t / length);
    return s * s;
}

// Dividing by drive restores slope 1 near zero; the output stays within ±1/drive.
float Saturate(float x, float drive) { return std::tanh(x * drive) / drive; }

// Closes a voice over its last 5 ms, so that cutting it off does not click.
static double Release(double t, double length) { return std::clamp((length - t) / 0.005, 0.0, 1.0); }

// Index range [first, last) of a stretch of the wave, clipped to its size.
static void Span(const Wave& w, double start, double length, int& first, int& last) {
    // A start before 0 or past the end leaves first >= last after clipping, and the callers' loops
    // then run zero times.
    first = std::max(0, SampleCount(start));
    last = std::min(static_cast<int>(w.size()), SampleCount(start + length));
}

void AddNoiseBand(Wave& w, const NoiseBandRecord& b) {
    NoiseRecord n = SeededNoise(b.Seed);
    FilterRecord high, low;
    int first, last;
    Span(w, b.Start, b.Length, first, last);
    for (int i = first; i < last; i++) {
        double t = (i - first) / double(SynthRate);
        double lc = Glide(t, b.Length, b.LowFrom, b.LowTo);
        // A zero HighFrom skips the high-pass, and hc = 0 then also widens the band down to 0 Hz.
        double hc = b.HighFrom > 0 ? Glide(t, b.Length, b.HighFrom, b.HighTo) : 0;
        float x = NextNoise(n);
        // The high-pass always uses Q 0.7; only the low-pass takes Resonance.
        if (hc > 0) x = RunFilter(high, x, hc, 0.7).High;
        x = RunFilter(low, x, lc, b.Resonance).Low;
        // Narrow bands of white noise are faint: keep the level set by Amp
        // whatever the band, so the envelope alone shapes the loudness.
        double width = std::max(lc - hc, 30.0);
        // A 0..4000 Hz band gets sqrt(22050/4000), about 2.35. The 30 Hz floor caps the gain near
        // 27.
        double gain = std::sqrt(SynthRate * 0.5 / width);
        w[i] += static_cast<float>(b.Amp * gain * Decay(t, b.Attack, b.Tau) * Release(t, b.Length) * x);
    }
}

void AddTone(Wave& w, const ToneRecord& tone) {
    OscillatorRecord o;
    int first, last;
    Span(w, tone.Start, tone.Length, first, last);
    for (int i = first; i < last; i++) {
        double t = (i - first) / double(SynthRate);
        // The pitch glides over GlideLength, then holds FreqTo for the rest of Length.
        double f = Glide(t, tone.GlideLength, tone.FreqFrom, tone.FreqTo);
        // A VibratoDepth of 0.02 swings the pitch by ±2 % around the glide.
        if (tone.VibratoHz > 0) f *= 1.0 + tone.VibratoDepth * std::sin(2 * Pi * tone.VibratoHz * t);
        double env = Decay(t, tone.Attack, tone.Tau) * Release(t, tone.Length);
        w[i] += static_cast<float>(tone.Amp * env * RunOscillator(o, tone.Form, f));
    }
}

void AddThump(Wave& w, double start, double freqFrom, double freqTo, double tau, double amp) {
    OscillatorRecord o;
    int first, last;
    // The span is 7 tau long, by which point the envelope is e^-7, under a thousandth.
    Span(w, start, tau * 7, first, last);
    for (int i = first; i < last; i++) {
        double t = (i - first) / double(SynthRate);
        // The pitch falls from freqFrom towards freqTo with time constant 0.6 tau, faster than the
        // amplitude decays.
        double f = freqTo + (freqFrom - freqTo) * std::exp(-t / (tau * 0.6));
        w[i] += static_cast<float>(amp * Decay(t, 0.001, tau) * RunOscillator(o, Shape::Sine, f));
    }
}

void AddModes(Wave& w, double start, double baseHz, const std::vector<ModeRecord>& modes, double amp) {
    for (const ModeRecord& m : modes) {
        double hz = baseHz * m.Ratio;
        // The limit is 5181.75 Hz, above the 4900 Hz cutoff Downsample applies.
        if (hz > OutputRate * 0.47) continue;  // would be filtered away anyway
        int first, last;
        Span(w, start, m.Tau * 7, first, last);
        for (int i = first; i < last; i++) {
            double t = (i - first) / double(SynthRate);
            // The sine runs on the span's own time, so every partial starts at phase 0 together.
            w[i] += static_cast<float>(amp * m.Amp * Decay(t, 0.0005, m.Tau) * std::sin(2 * Pi * hz * t));
        }
    }
}

void AddCrackle(Wave& w, double start, double length, double density, double toneHz, double amp, uint32_t seed,
                bool wrap) {
    NoiseRecord n = SeededNoise(seed);
    int size = static_cast<int>(w.size());
    // With a falling density the mean count is half the full-density count.
    int ticks = static_cast<int>(density * length * (wrap ? 1.0 : 0.5));
    for (int k = 0; k < ticks; k++) {
        // Without wrap the redraw loop keeps a position with probability 1 - at/length, thinning
        // ticks linearly towards the end. With wrap, positions stay uniform.
        double at = NextUniform(n) * length;
        while (!wrap && NextUniform(n) < at / length) at = NextUniform(n) * length;
        double dur = 0.0004 + 0.0025 * NextUniform(n);
        // The product of two uniforms skews levels towards quiet, between 0.15 and 1.0 of amp.
        double a = amp * (0.15 + 0.85 * NextUniform(n) * NextUniform(n));
        double hz = toneHz * (0.6 + 0.8 * NextUniform(n));
        FilterRecord f;
        int first = SampleCount(start + at);
        // Each tick runs four decay constants, down to e^-4, about 0.018.
        int count = SampleCount(dur * 4);
        for (int j = 0; j < count; j++) {
            int i = first + j;
            // With wrap, indices past the end fold to the start; without it the tick stops at the
            // wave's end.
            if (wrap) i %= size;
            if (i < 0 || i >= size) break;
            double t = j / double(SynthRate);
            double x = NextNoise(n) * std::exp(-t / dur);
            w[i] += static_cast<float>(a * 3.0 * RunFilter(f, static_cast<float>(x), hz, 1.2).Band / 1.2);
        }
    }
}

void AddExplosion(Wave& w, double start, double size, uint32_t seed) {
    // The body and rumble last from 1.12 s at size 0.2 up to 3.2 s at size 1.
    double len = 0.6 + 2.6 * size;
    // The flash: a short bright crack.
    AddNoiseBand(w, {.Start = start, .Length = 0.2, .Attack = 0.0005, .Tau = 0.012 + 0.03 * size,
                     .LowFrom = 5000, .LowTo = 1800, .HighFrom = 250, .HighTo = 250, .Amp = 0.9, .Seed = seed});
    // The blast: bright at first, its top closing fast as the fireball cools...
    AddNoiseBand(w, {.Start = start, .Length = 0.25 + 0.8 * size, .Attack = 0.003, .Tau = 0.06 + 0.2 * size,
                     .LowFrom = 3000, .LowTo = 400, .Resonance = 0.9, .Amp = 1.0, .Seed = seed + 1});
    // ...over a darker body that lasts...
    AddNoiseBand(w, {.Start = start, .Length = len, .Attack = 0.006, .Tau = 0.15 + 0.5 * size,
                     .LowFrom = 1000, .LowTo = 110, .Resonance = 0.9, .Amp = 1.0, .Seed = seed + 4});
    // ...and the rumble that carries on below it.
    AddNoiseBand(w, {.Start = start, .Length = len, .Attack = 0.03, .Tau = 0.2 + 0.8 * size,
                     .LowFrom = 260, .LowTo = 80, .Resonance = 1.4, .Amp = 0.4 + 0.9 * size, .Seed = seed + 2});
    // The thump's tau runs from 0.16 s to 0.4 s with size, covering 7 tau.
    AddThump(w, start, 120, 34, 0.1 + 0.3 * size, 0.9);
    // Debris and burning fragments.
    AddCrackle(w, start + 0.02, 0.2 + 0.7 * size, 70, 1300, 0.35, seed + 3);
}

// Four parallel feedback combs with one-pole damping in their loops are summed at a quarter each,
// then two allpasses in series diffuse the sum. Only this wet signal is added, at mix, on top of
// the dry wave.
void AddReverb(Wave& w, double mix, double decaySeconds) {
    const double combMs[4] = {29.7, 37.1, 41.1, 43.7};
    const double passMs[2] = {5.0, 1.7};
    Wave wet(w.size(), 0.0f);
    for (double ms : combMs) {
        int d = SampleCount(ms / 1000.0);
        // Each pass round a loop of ms milliseconds scales by 10^(-3 ms/decay), so the echo falls
        // 60 dB after decaySeconds. With 29.7 ms and a 1 s decay, g is about 0.81.
        double g = std::pow(10.0, -3.0 * (ms / 1000.0) / decaySeconds);
        std::vector<float> line(d, 0.0f);
        float damp = 0;
        for (size_t i = 0; i < w.size(); i++) {
            // The slot is read before it is overwritten, so the delay is exactly d samples.
            float out = line[i % d];
            damp = 0.7f * out + 0.3f * damp;  // walls swallow the highs first
            line[i % d] = static_cast<float>(w[i] + g * damp);
            wet[i] += out * 0.25f;
        }
    }
    for (double ms : passMs) {
        int d = SampleCount(ms / 1000.0);
        std::vector<float> line(d, 0.0f);
        for (size_t i = 0; i < w.size(); i++) {
            float delayed = line[i % d];
            float in = wet[i] + 0.7f * delayed;
            line[i % d] = in;
            // Schroeder allpass with gain 0.7: it passes all frequencies at equal level but smears
            // them in time.
            wet[i] = delayed - 0.7f * in;
        }
    }
    for (size_t i = 0; i < w.size(); i++) w[i] += static_cast<float>(mix * wet[i]);
}

void Scale(Wave& w, double gain) {
    for (float& x : w) x = static_cast<float>(x * gain);
}

void Mix(Wave& into, const Wave& from, double gain) {
    size_t n = std::min(into.size(), from.size());
    for (size_t i = 0; i < n; i++) into[i] += static_cast<float>(gain * from[i]);
}

float Peak(const Wave& w) {
    float p = 0;
    for (float x : w) p = std::max(p, std::fabs(x));
    return p;
}

// w must hold at least n + f samples. The head fades w[i] in while the tail w[n + i] fades out, so
// out[n - 1] runs on into out[0] just as w[n - 1] ran into w[n].
Wave MakeSeamless(const Wave& w, double loopLength, double crossfade) {
    int n = SampleCount(loopLength);
    int f = SampleCount(crossfade);
    Wave out(w.begin(), w.begin() + n);
    for (int i = 0; i < f; i++) {
        // The half-sample offset keeps both weights strictly between 0 and 1.
        double a = (i + 0.5) / f * Pi / 2;
        out[i] = static_cast<float>(w[i] * std::sin(a) + w[n + i] * std::cos(a));
    }
    return out;
}

Wave Downsample(const Wave& w, bool circular) {
    // 44100 / 11025 = 4.
    const int factor = SynthRate / OutputRate;
    const int half = 127;
    // 4900 Hz, normalised to SynthRate, lies below the 5512.5 Hz limit of the output rate.
    const double cutoff = 4900.0 / SynthRate;
    std::vector<double> taps(2 * half + 1);
    for (int k = -half; k <= half; k++) {
        double x = 2 * cutoff * k;
        double sinc = k == 0 ? 1.0 : std::sin(Pi * x) / (Pi * x);
        double p = (k + half) / double(2 * half);
        double window = 0.42 - 0.5 * std::cos(2 * Pi * p) + 0.08 * std::cos(4 * Pi * p);
        // A 255-tap Blackman-windowed sinc, scaled by 2*cutoff for unit gain at DC.
        taps[k + half] = 2 * cutoff * sinc * window;
    }
    int size = static_cast<int>(w.size());
    // Circular mode drops a partial last group, since Finish rejects loops that leave one.
    // One-shots round up: 10 samples give 3.
    int count = circular ? size / factor : (size + factor - 1) / factor;
    Wave out(count, 0.0f);
    for (int j = 0; j < count; j++) {
        double acc = 0;
        for (int k = -half; k <= half; k++) {
            int i = j * factor + k;
            // The double modulo also wraps negative indices, so taps near the seam read the other
            // end of the loop.
            if (circular) i = ((i % size) + size) % size;
            else if (i < 0 || i >= size) continue;
            acc += taps[k + half] * w[i];
        }
        out[j] = static_cast<float>(acc);
    }
    return out;
}

void TrimAndFade(Wave& w, double floor, double fadeInSeconds, double fadeOutSeconds, int rate) {
    // The floor is relative to the peak. 10 ms, 110 samples at 11025 Hz, is kept after the last
    // louder sample.
    float limit = Peak(w) * static_cast<float>(floor);
    size_t end = w.size();
    while (end > 0 && std::fabs(w[end - 1]) <= limit) end--;
    end = std::min(w.size(), end + static_cast<size_t>(rate * 0.01));
    w.resize(end);
    // Both fades are capped at the wave's size: at 11025 Hz, 0.001 s is 11 samples and 0.02 s is
    // 220.
    size_t in = std::min(w.size(), static_cast<size_t>(fadeInSeconds * rate));
    for (size_t i = 0; i < in; i++) w[i] *= static_cast<float>(0.5 - 0.5 * std::cos(Pi * i / in));
    size_t out = std::min(w.size(), static_cast<size_t>(fadeOutSeconds * rate));
    for (size_t i = 0; i < out; i++) {
        // Reaches exactly 0 on the last sample, so the sound stops without a click.
        w[w.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(Pi * i / out));
    }
}

void Normalise(Wave& w, double peak) {
    float p = Peak(w);
    // An all-zero wave is left unchanged rather than divided by zero.
    if (p > 0) Scale(w, peak / p);
}

static void PutLittleEndian(std::FILE* f, uint32_t v, int bytes) {
    // Writes the low byte first.
    for (int i = 0; i < bytes; i++) std::fputc(static_cast<int>((v >> (8 * i)) & 0xFF), f);
}

bool WriteWav(const std::string& path, const Wave& w, int rate) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    uint32_t dataBytes = static_cast<uint32_t>(w.size() * 2);
    std::fputs("RIFF", f);
    // The RIFF size covers "WAVE" (4), the format chunk (8 + 16) and the data header (8), hence 36
    // plus the samples.
    PutLittleEndian(f, 36 + dataBytes, 4);
    std::fputs("WAVEfmt ", f);
    PutLittleEndian(f, 16, 4);        // size of the format block
    PutLittleEndian(f, 1, 2);         // PCM
    PutLittleEndian(f, 1, 2);         // mono
    PutLittleEndian(f, rate, 4);
    PutLittleEndian(f, rate * 2, 4);  // bytes per second
    PutLittleEndian(f, 2, 2);         // bytes per frame
    PutLittleEndian(f, 16, 2);        // bits per sample
    std::fputs("data", f);
    PutLittleEndian(f, dataBytes, 4);
    for (float x : w) {
        // Clamping first keeps the product within ±32767, so the int16 cast cannot overflow. Its
        // two's-complement low bytes are what get written.
        long v = std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f);
        PutLittleEndian(f, static_cast<uint32_t>(static_cast<int16_t>(v)), 2);
    }
    // fclose reports write errors still held in the buffer.
    return std::fclose(f) == 0;
}
