// The instruments of the music generator: synthesised voices and drums that
// play one note at a time into a stereo mix buffer.
#pragma once
#include <cstdint>
#include <vector>

constexpr int SampleRate = 22050;

// A stereo buffer of float samples. A circular buffer wraps whatever is
// written past its end onto its start, so the tails of the last notes of a
// looping track ring on into its first bar and the end joins the start.
struct MixBufferRecord {
    std::vector<float> Left, Right;
    bool Circular = false;
};

void ResizeMix(MixBufferRecord& mix, long frames, bool circular);
long MixFrames(const MixBufferRecord& mix);
void AddToMix(MixBufferRecord& mix, long frame, float left, float right);

// Attack and release in seconds; decay is the time the level takes to fall
// 60 dB toward the sustain level, release the time to fall 60 dB to silence.
struct EnvelopeRecord {
    float Attack = 0.005f, Decay = 0.3f, Sustain = 1.0f, Release = 0.2f;
};

enum class Wave { Sine, Triangle, Saw, Square, Organ, Fm, Pluck };

struct InstrumentRecord {
    Wave Shape = Wave::Sine;
    int Unison = 1;             // oscillators per note
    float Detune = 0;           // spread of the unison oscillators in cents
    float Spread = 0;           // stereo width of the unison oscillators 0..1
    float PulseWidth = 0.5f;    // of the square wave
    EnvelopeRecord Amp;
    float Cutoff = 0;           // low-pass cutoff in Hz at middle C; 0 = no filter
    float KeyTrack = 0.5f;      // how far the cutoff follows the pitch (1 = fully)
    float Resonance = 0.1f;     // 0..0.9
    EnvelopeRecord FilterEnv;   // shapes the cutoff
    float FilterAmount = 0;     // octaves the filter envelope opens the cutoff
    float FmRatio = 1, FmIndex = 0, FmIndexEnd = 0, FmIndexTime = 0.5f;
    float VibratoCents = 0, VibratoRate = 5, VibratoDelay = 0.3f;
    float PluckDecay = 3;       // seconds for a plucked string to fall 60 dB
    float PluckBright = 0.6f;   // 0 dull .. 1 bright pick
    float SubOctave = 0;        // level of a sine an octave below
    float Breath = 0;           // noise mixed in, following the envelope
    float Gain = 1;
    float MaxSeconds = 8;       // longest a note may ring, release included
};

// One note: pitch as a MIDI number (69 = A4 at 440 Hz), start frame, gate
// length in frames, velocity 0..1 and pan -1 (left) .. 1 (right).
struct NoteRecord {
    float Pitch;
    long Start;
    long Gate;
    float Velocity;
    float Pan;
    uint32_t Seed;
};

void PlayNote(MixBufferRecord& mix, const InstrumentRecord& instrument, const NoteRecord& note);

enum class Drum {
    None, Kick, Snare, ClosedHat, OpenHat, Clap, LowTom, MidTom, HighTom, Crash, Ride,
    Rim, Shaker, Anvil, Timpani, Steam, Chain, Brush, Gong
};

// Plays a drum hit; `tune` shifts its pitch in semitones.
void PlayDrum(MixBufferRecord& mix, Drum drum, long start, float velocity, float pan, float tune,
              uint32_t seed);

// A small deterministic noise source, so a regenerated track is identical.
struct NoiseRecord {
    uint32_t State;
};
float NextNoise(NoiseRecord& noise);  // -1 .. 1
uint32_t MixSeed(uint32_t a, uint32_t b);

// Effects on a whole buffer. On a circular buffer they run over it twice and
// keep the second pass, so their state at the start equals that at the end.
void ApplyReverb(const MixBufferRecord& in, MixBufferRecord& out, float roomSize, float damping,
                 float wet);
void ApplyDelay(const MixBufferRecord& in, MixBufferRecord& out, long delayFrames, float feedback,
                float wet);
void RemoveDcOffset(MixBufferRecord& mix);

float MidiToHz(float pitch);
