// Building blocks of the sound-effect generator. Every effect is drawn as a
// mono float wave at SynthRate, then filtered down to OutputRate and written
// as 16-bit PCM. Nothing here reads a sample from anywhere: all of it is
// oscillators, noise, envelopes and filters.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int SynthRate = 44100;
constexpr int OutputRate = 11025;
constexpr double Pi = 3.14159265358979323846;

using Wave = std::vector<float>;

int SampleCount(double seconds);
Wave MakeWave(double seconds);

// Deterministic noise, so that every run writes byte-identical files.
struct NoiseRecord {
    uint32_t State = 1;
};
NoiseRecord SeededNoise(uint32_t seed);
float NextNoise(NoiseRecord& n);    // uniform in -1..1
float NextUniform(NoiseRecord& n);  // uniform in 0..1

// Zero-delay state-variable filter; stays stable while its cutoff moves every sample.
struct FilterRecord {
    float Ic1 = 0, Ic2 = 0;
};
struct FilterOutput {
    float Low, Band, High;
};
FilterOutput RunFilter(FilterRecord& f, float in, double cutoffHz, double q);

// Phase-accumulating oscillator; the waveforms are band-limited with PolyBLEP
// so that fast sweeps do not fold back as whistles.
struct OscillatorRecord {
    double Phase = 0;
};
enum class Shape { Sine, Saw, Square, Triangle };
float RunOscillator(OscillatorRecord& o, Shape shape, double hz);

// Envelope and sweep helpers, all functions of the time t in seconds.
double Decay(double t, double attack, double tau);  // linear rise, exponential fall
double Glide(double t, double length, double from, double to);  // exponential sweep, held at `to`
double Bell(double t, double length);  // sin² hump over [0, length]
float Saturate(float x, float drive);  // tanh soft clip with unity gain at 0

// A band of filtered noise with an attack-decay envelope. Cutoffs sweep
// exponentially from ...From to ...To over the length; a 0 high-pass cutoff
// means none, Resonance is the low-pass Q.
struct NoiseBandRecord {
    double Start = 0, Length = 0.2, Attack = 0.001, Tau = 0.05;
    double LowFrom = 4000, LowTo = 4000, HighFrom = 0, HighTo = 0;
    double Resonance = 0.7, Amp = 1;
    uint32_t Seed = 1;
};
void AddNoiseBand(Wave& w, const NoiseBandRecord& b);

// A pitched voice: an oscillator gliding from FreqFrom to FreqTo over
// GlideLength, with an attack-decay envelope and optional vibrato.
struct ToneRecord {
    double Start = 0, Length = 0.2, Attack = 0.002, Tau = 0.05;
    Shape Form = Shape::Sine;
    double FreqFrom = 440, FreqTo = 440, GlideLength = 0.1;
    double VibratoHz = 0, VibratoDepth = 0;  // depth as a fraction of the pitch
    double Amp = 1;
};
void AddTone(Wave& w, const ToneRecord& t);

// A dropping sine with a fast decay: the body of every impact.
void AddThump(Wave& w, double start, double freqFrom, double freqTo, double tau, double amp);

// Decaying sine partials at the given ratios of a base frequency: struck
// metal, bells, clicks.
struct ModeRecord {
    double Ratio, Amp, Tau;
};
void AddModes(Wave& w, double start, double baseHz, const std::vector<ModeRecord>& modes, double amp);

// Random short noise ticks between start and start + length, their density
// falling from `density` per second towards zero; band-passed around toneHz.
// With `wrap` set the ticks wrap around the end of the wave (for loops).
void AddCrackle(Wave& w, double start, double length, double density, double toneHz, double amp,
                uint32_t seed, bool wrap = false);

// One explosion of the given size (0.2 small .. 1 huge), starting at `start`.
void AddExplosion(Wave& w, double start, double size, uint32_t seed);

// Small room: a Schroeder reverb mixed in at `mix`, with the given decay time.
void AddReverb(Wave& w, double mix, double decaySeconds);

void Scale(Wave& w, double gain);
void Mix(Wave& into, const Wave& from, double gain);
float Peak(const Wave& w);

// Turns a wave rendered for loopLength + crossfade seconds into one of
// loopLength seconds whose end runs on into its start: the tail after the loop
// point is cross-faded (equal power, for uncorrelated noise) over the head.
Wave MakeSeamless(const Wave& w, double loopLength, double crossfade);

// Low-pass filter and decimate from SynthRate to OutputRate; `circular`
// treats the wave as one period of a loop so that the seam stays clean.
Wave Downsample(const Wave& w, bool circular);

// Cuts the silent tail (below `floor` of the peak) and fades both edges.
void TrimAndFade(Wave& w, double floor, double fadeInSeconds, double fadeOutSeconds, int rate);

// Scales the wave so that its peak is `peak` (of full scale).
void Normalise(Wave& w, double peak);

// Writes 16-bit mono PCM WAV at the given rate; false when the file cannot be written.
bool WriteWav(const std::string& path, const Wave& w, int rate);
