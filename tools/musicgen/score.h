// The score format of the music generator and the rendering of a whole track.
//
// A track has a chord line and voices. Every line is a text of tokens; a '|'
// marks a bar line and is checked to fall on one, and every line must last
// exactly as long as the chord line, so a slip in a score stops the generator
// instead of putting a voice out of step.
//
// Chord line: symbol:steps, for example "Am:16 | F:8 G:8 |". A step is a
// sixteenth note (in 6/8 and 7/8 too). Symbols: root A..G with # or b, then a
// quality (m, 7, maj7, m7, dim, aug, sus2, sus4, 6, m6, add9, m9, 9, 5, m7b5,
// 7b9, maj9), then an optional /bass. "N" is no chord.
//
// Notes voice: pitches like c4, f#5, bb3 (octave 4 holds middle C), each with
// an optional :steps (a fraction like 4/3 makes triplets; without it the last
// length holds). [c4 e4 g4]:8 is a chord, r:4 a rest, -:4 ties four more
// steps to the last note. After a note, > accents it, ' makes it short and ~
// makes it overlap the next. v0.7 sets the velocity of the notes that follow.
//
// Pattern voices have one character per step; '-' holds, '.' is silent:
//   Bass:   R root (or the slash bass), 3 third, 5 fifth, 7 seventh, 8 octave,
//           a / A a half step below / above the next chord's root, r soft root.
//   Chords: x strikes the chord, X strikes it accented, o softly. An empty
//           pattern holds each chord for its whole length.
//   Arp:    1..9 the n-th chord tone counted up from the root.
//   Drums:  x hit, X accent, o ghost, r a two-stroke roll.
#pragma once
#include <string>
#include <vector>

#include "synth.h"

enum class Part { None, Notes, Bass, Chords, Arp, Drums };

struct VoiceRecord {
    Part Kind = Part::None;
    InstrumentRecord Sound;
    Drum Hit = Drum::None;
    float Volume = 1, Pan = 0;
    float Reverb = 0.2f;    // send to the track's reverb
    float Echo = 0;         // send to the track's echo
    int Low = 48, High = 72;  // range for bass, chord voicings and arpeggios (MIDI)
    float Legato = 0.9f;    // part of a note's length that it sounds
    float Tune = 0;         // drum pitch in semitones
    float Humanize = 0.004f;  // timing wander in seconds
    int Transpose = 0;      // semitones added to the pitches of a notes voice
    float Strum = 0;        // seconds between the notes of a chord, low to high
    std::string Score;
};

struct TrackRecord {
    std::string Name, Key, Mood;
    float Tempo = 120;       // beats a minute
    int StepsPerBeat = 4;    // 4 for a quarter-note beat, 6 for dotted quarters, 2 for eighths
    int StepsPerBar = 16;
    float Swing = 0;         // delay of the off-beat eighth, in steps (0.67 is a triplet swing)
    bool Loops = true;
    float RoomSize = 0.6f, Damping = 0.5f, ReverbLevel = 1;
    int EchoSteps = 3;
    float EchoFeedback = 0.35f;
    float Loudness = 0;      // dB against the common level
    std::string Chords;
    std::vector<VoiceRecord> Voices;
};

struct RenderStatsRecord {
    double Seconds = 0;
    float PeakDb = 0, RmsDb = 0;
    float SeamDb = 0;        // level at the loop point against the whole track
    float ClippedPercent = 0;  // samples the soft limiter had to bend
};

// Renders a track to a stereo buffer at the common level, or stops the
// program with the message of a score error.
void RenderTrack(const TrackRecord& track, MixBufferRecord& out, RenderStatsRecord& stats);

// The score's length in steps, checked across all voices.
double TrackSteps(const TrackRecord& track);

// Prints, for a composer's eye, each notes voice's range and the long notes on
// a beat that rub a half step against the chord under them.
void ReviewScore(const TrackRecord& track);

// For each bar of a chord line: whether a chord starts inside it.
std::vector<bool> ChordChangesByBar(const std::string& chords, int stepsPerBar);

// When set, RenderTrack prints the level of each voice against the whole mix.
extern bool ReportVoiceLevels;
