// The short event pieces: played once, each ending in its own tail.
#include "tracks.h"

// The hyperspace jump: a whole-tone climb that bursts into D major, the key of
// the theme that follows the jump.
TrackRecord Jump() {
    // Each event track builds one TrackRecord field by field and returns it by value. The chord
    // chart and every voice score cover the same bars, so lengthening one of them means
    // lengthening all the others.
    TrackRecord t;
    t.Name = "jump";
    t.Key = "whole-tone to D major";
    t.Mood = "jump: rising rush and burst";
    t.Tempo = 120;
    // All six tracks in this file set Loops to false explicitly rather than leaving it at the
    // TrackRecord default.
    t.Loops = false;
    t.RoomSize = 0.85f;
    t.ReverbLevel = 1.3f;
    t.EchoSteps = 3;
    t.EchoFeedback = 0.4f;
    // There are four 16-step bars: the first two split into four 4-step augmented chords (4 × 4 =
    // 16), then D fills two whole bars, 64 steps in all. The held parts sum to the same: the
    // trumpet gives 16 + 16 + 24 + 8 = 64 and the horn gives 16 + 16 + 32 = 64.
    t.Chords = "Caug:4 Daug:4 Eaug:4 F#aug:4 | G#aug:4 A#aug:4 Caug:4 Daug:4 | D:16 | D:16 |";
    // The first two bars hold 16 notes each, one per chart step, with every four-note group
    // starting a whole tone above the last. The line lands on a5:16 as the chart turns to D. The
    // saw lead and the celesta both play it, the celesta with Transpose 12.
    const std::string climb =
        "v0.6 c4:1 d4 e4 f#4 d4 e4 f#4 g#4 e4 f#4 g#4 a#4 f#4 g#4 a#4 c5 |"
        " v0.8 g#4 a#4 c5 d5 a#4 c5 d5 e5 c5 d5 e5 f#5 d5 e5 f#5 g#5 | a5:16 | r:16 |";
    // C++ designated initializers must follow the member order of the voice struct, so a field
    // added to an entry goes where the other entries place it. The crash, gong and kick each put
    // Silence(2, ...) of the empty 16-step bar before their one struck bar, which places the hit
    // on bar 3, where the chart turns to D.
    t.Voices = {
        {.Kind = Part::Notes, .Sound = SawLead(), .Volume = 1.0f, .Pan = 0.2f, .Reverb = 0.3f, .Echo = 0.35f, .Legato = 0.8f, .Score = climb},
        {.Kind = Part::Notes, .Sound = Celesta(), .Volume = 0.9f, .Pan = -0.3f, .Reverb = 0.4f, .Echo = 0.3f, .Transpose = 12, .Score = climb},
        {.Kind = Part::Chords, .Sound = Strings(), .Volume = 0.6f, .Reverb = 0.5f, .Low = 55, .High = 72, .Legato = 1.0f},
        {.Kind = Part::Notes, .Sound = Trumpet(), .Volume = 1.0f, .Pan = 0.1f, .Reverb = 0.4f, .Legato = 1.0f,
         .Score = "r:16 | r:16 | v1.0 [d4 f#4 a4 d5]:24 r:8 |"},
        {.Kind = Part::Notes, .Sound = Horn(), .Volume = 0.8f, .Pan = -0.2f, .Reverb = 0.4f, .Legato = 1.0f,
         .Score = "r:16 | r:16 | v1.0 [d3 a3 f#4]:32 | |"},
        {.Kind = Part::Drums, .Hit = Drum::Timpani, .Volume = 0.7f, .Reverb = 0.4f,
         .Score = "................|oooooooorrrrrrrr|X...............|................|"},
        {.Kind = Part::Drums, .Hit = Drum::Steam, .Volume = 0.4f, .Pan = 0.3f, .Reverb = 0.5f, .Tune = 0,
         .Score = "o.......x.......|x...x...X.X.X.X.|................|................|"},
        {.Kind = Part::Drums, .Hit = Drum::Crash, .Volume = 0.5f, .Pan = 0.2f, .Reverb = 0.4f, .Score = Silence(2, "................") + "X...............|................|"},
        {.Kind = Part::Drums, .Hit = Drum::Gong, .Volume = 0.45f, .Pan = -0.2f, .Reverb = 0.5f, .Score = Silence(2, "................") + "X...............|................|"},
        {.Kind = Part::Drums, .Hit = Drum::Kick, .Volume = 0.7f, .Reverb = 0.2f, .Score = Silence(2, "................") + "X...............|................|"},
    };
    return t;
}

// The landing: settling down, a plagal close (C over G, then home to G major)
// with a falling harp and a chime on arrival.
TrackRecord Landing() {
    TrackRecord t;
    t.Name = "landing";
    t.Key = "G major";
    t.Mood = "landing: settling arrival";
    t.Tempo = 80;
    t.Loops = false;
    t.RoomSize = 0.7f;
    // There are three 16-step bars, the middle one split 8 + 4 + 4. The horn follows them bar for
    // bar (8 + 4 + 4, then 6 + 2 + 4 + 4, then 16). The bell's [g5 b5 d6] triad and the single
    // timpani stroke wait for bar 3, the G:16 arrival.
    t.Chords = "C/G:16 | Am7:8 D7sus4:4 D7:4 | G:16 |";
    t.Voices = {
        {.Kind = Part::Notes, .Sound = Horn(), .Volume = 1.3f, .Pan = 0.1f, .Reverb = 0.35f, .Legato = 0.95f,
         .Score = "v0.8 e5:8 d5:4 c5:4 | c5:6 b4:2 a4:4 c5:4 | b4:16 |"},
        {.Kind = Part::Arp, .Sound = Harp(), .Volume = 0.7f, .Pan = -0.3f, .Reverb = 0.35f, .Low = 55,
         .Score = "5.4.3.2.4.3.2.1.|5.4.3.2.4.3.2.1.|1.2.3.4.5-------|"},
        {.Kind = Part::Chords, .Sound = Strings(), .Volume = 0.5f, .Reverb = 0.45f, .Low = 52, .High = 67, .Legato = 1.0f},
        {.Kind = Part::Bass, .Sound = DeepBass(), .Volume = 0.5f, .Reverb = 0.15f, .Low = 36, .Legato = 1.0f,
         .Score = "R---------------|R-------R---R---|R---------------|"},
        {.Kind = Part::Notes, .Sound = Bell(), .Volume = 0.8f, .Pan = 0.3f, .Reverb = 0.5f, .Legato = 1.0f,
         .Score = "r:16 | r:16 | v0.7 [g5 b5 d6]:16 |"},
        {.Kind = Part::Drums, .Hit = Drum::Timpani, .Volume = 0.5f, .Reverb = 0.4f, .Tune = 5,
         .Score = "................|................|x...............|"},
    };
    return t;
}

// The ship destroyed: a lament over the falling bass D, C, B flat, A and a
// tolling bell, closing on D minor.
TrackRecord Dead() {
    TrackRecord t;
    t.Name = "dead";
    t.Key = "D minor";
    t.Mood = "death: lament";
    t.Tempo = 60;
    t.Loops = false;
    t.RoomSize = 0.9f;
    t.ReverbLevel = 1.3f;
    // There are two bars: four 4-step chords, then Dm for 16. The choir and cello each take one
    // 4-step note per chord, so under the A chord the cello's c#3 is that chord's third. The gong
    // sounds in bar 1, and the timpani only in bar 2.
    t.Chords = "Dm:4 C:4 Bb:4 A:4 | Dm:16 |";
    t.Voices = {
        {.Kind = Part::Notes, .Sound = Choir(), .Volume = 1.3f, .Pan = 0.1f, .Reverb = 0.5f, .Legato = 1.0f,
         .Score = "v0.8 a4:4 g4:4 f4:4 e4:4 | d4:16 |"},
        {.Kind = Part::Notes, .Sound = Cello(), .Volume = 0.9f, .Pan = -0.2f, .Reverb = 0.45f, .Legato = 1.0f,
         .Score = "v0.75 f3:4 e3:4 d3:4 c#3:4 | d3:16 |"},
        {.Kind = Part::Bass, .Sound = DeepBass(), .Volume = 0.5f, .Reverb = 0.2f, .Low = 33, .Legato = 1.0f,
         .Score = "R---R---R---R---|R---------------|"},
        {.Kind = Part::Notes, .Sound = Bell(), .Volume = 0.8f, .Pan = 0.3f, .Reverb = 0.6f, .Legato = 1.0f,
         .Score = "v0.7 d4:8 d4:8 | d4:16 |"},
        {.Kind = Part::Drums, .Hit = Drum::Gong, .Volume = 0.5f, .Pan = -0.1f, .Reverb = 0.5f, .Tune = -3,
         .Score = "X...............|................|"},
        {.Kind = Part::Drums, .Hit = Drum::Timpani, .Volume = 0.6f, .Reverb = 0.4f, .Score = "................|x...............|"},
    };
    return t;
}

// Mission completed: a bright brass fanfare in C major, I-IV-V-I.
TrackRecord Complete() {
    TrackRecord t;
    t.Name = "complete";
    t.Key = "C major";
    t.Mood = "mission complete: bright fanfare";
    t.Tempo = 120;
    t.Loops = false;
    t.RoomSize = 0.6f;
    // Bar 1 gives C 8 steps, F 4 and G 4, and the trumpet follows that split. Its c5 e5 g5 fill
    // steps 0–7 over C, a5 f5 fill steps 8–11 over F, and b5 d5 fill steps 12–15 over G. Bar 2
    // holds c6 for 12 steps and rests 4.
    t.Chords = "C:8 F:4 G:4 | C:16 |";
    // The two timpani voices, set to different Tune values, share the chord changes of bar 1. The
    // first strikes step 0 (C) and step 8 (F), counting from 0; the second strikes step 12, where
    // G:4 begins.
    t.Voices = {
        {.Kind = Part::Notes, .Sound = Trumpet(), .Volume = 1.2f, .Pan = 0.1f, .Reverb = 0.3f, .Legato = 0.85f,
         .Score = "v0.85 c5:2 e5:2 g5:4 a5:2 f5:2 b5:2 d5:2 | v1.0 c6:12 r:4 |"},
        {.Kind = Part::Chords, .Sound = Horn(), .Volume = 0.6f, .Pan = -0.25f, .Reverb = 0.3f, .Low = 52, .High = 67, .Legato = 0.9f,
         .Score = "x-x-x---x---x---|x-----------....|"},
        {.Kind = Part::Bass, .Sound = Tuba(), .Volume = 0.8f, .Reverb = 0.15f, .Low = 36, .Legato = 0.9f,
         .Score = "R-------R---R---|R-----------....|"},
        {.Kind = Part::Drums, .Hit = Drum::Timpani, .Volume = 0.6f, .Reverb = 0.3f, .Tune = -2, .Score = "X.......x.......|X...............|"},
        {.Kind = Part::Drums, .Hit = Drum::Timpani, .Volume = 0.55f, .Reverb = 0.3f, .Tune = 5, .Score = "............x...|................|"},
        {.Kind = Part::Drums, .Hit = Drum::Snare, .Volume = 0.35f, .Pan = 0.2f, .Reverb = 0.25f, .Score = "........rrrrrrrr|X...............|"},
        {.Kind = Part::Drums, .Hit = Drum::Crash, .Volume = 0.4f, .Pan = 0.3f, .Reverb = 0.3f, .Score = "................|X...............|"},
    };
    return t;
}

// Mission failed: major chords sliding down a half step at a time (A flat, G,
// G flat, F), then C minor; a sigh rather than a crash.
TrackRecord Failed() {
    TrackRecord t;
    t.Name = "failed";
    t.Key = "C minor";
    t.Mood = "mission failed: deflating sigh";
    t.Tempo = 84;
    t.Loops = false;
    t.RoomSize = 0.6f;
    // Each 4-step chord in bar 1 gets one 4-step horn note: c5 over Ab, b4 over G, bb4 over Gb and
    // a4 over F. The melody thus falls by half steps with the chords, and bar 2 outlines C minor
    // with g4, eb4 and c4.
    t.Chords = "Ab:4 G:4 Gb:4 F:4 | Cm:16 |";
    t.Voices = {
        {.Kind = Part::Notes, .Sound = Horn(), .Volume = 1.3f, .Pan = 0.1f, .Reverb = 0.3f, .Legato = 0.95f,
         .Score = "v0.8 c5:4 b4:4 bb4:4 a4:4 | v0.7 g4:4 eb4:4 c4:8 |"},
        {.Kind = Part::Chords, .Sound = Strings(), .Volume = 0.55f, .Pan = -0.2f, .Reverb = 0.35f, .Low = 50, .High = 65, .Legato = 1.0f},
        {.Kind = Part::Bass, .Sound = Tuba(), .Volume = 0.8f, .Reverb = 0.15f, .Low = 36, .Legato = 0.95f,
         .Score = "R---R---R---R---|R---------------|"},
        {.Kind = Part::Drums, .Hit = Drum::Timpani, .Volume = 0.5f, .Reverb = 0.35f, .Tune = -2, .Score = "................|x...............|"},
    };
    return t;
}

// The last hostile destroyed: a triumphant triplet fanfare ending on D major,
// the key of the calm-flight theme that comes after it.
TrackRecord Victory() {
    TrackRecord t;
    t.Name = "victory";
    t.Key = "D major";
    t.Mood = "victory: triumphant fanfare";
    t.Tempo = 132;
    t.Loops = false;
    t.RoomSize = 0.65f;
    // There are three 16-step bars, the first two split 8 + 8. In the trumpet, three notes of :4/3
    // make up 4 steps, so three a4 notes plus d5:4 c#5:4 e5:4 give 4 + 12 = 16, the same total as
    // the chart bar.
    t.Chords = "D:8 A:8 | G:8 A:8 | D:16 |";
    // The second timpani (Tune -5) strikes step 8 of bars 1 and 2, where A:8 begins in both. The
    // first timpani, the crash and the celesta's [d6 f#6 a6] all come in on bar 3, the closing D.
    t.Voices = {
        {.Kind = Part::Notes, .Sound = Trumpet(), .Volume = 1.2f, .Pan = 0.1f, .Reverb = 0.3f, .Legato = 0.85f,
         .Score = "v0.85 a4:4/3 a4:4/3 a4:4/3 d5:4 c#5:4 e5:4 | g5:4/3 f#5:4/3 e5:4/3 d5:4 c#5:4 e5:4 | v1.0 d5:16 |"},
        {.Kind = Part::Notes, .Sound = Celesta(), .Volume = 0.5f, .Pan = 0.35f, .Reverb = 0.35f, .Score = "r:16 | r:16 | v0.8 [d6 f#6 a6]:16 |"},
        {.Kind = Part::Chords, .Sound = Horn(), .Volume = 0.6f, .Pan = -0.25f, .Reverb = 0.3f, .Low = 50, .High = 66, .Legato = 0.9f,
         .Score = "x---x---x---x---|x---x---x---x---|X---------------|"},
        {.Kind = Part::Bass, .Sound = Tuba(), .Volume = 0.8f, .Reverb = 0.15f, .Low = 33, .Legato = 0.9f,
         .Score = "R-------R-------|R-------R-------|R---------------|"},
        {.Kind = Part::Drums, .Hit = Drum::Snare, .Volume = 0.35f, .Pan = 0.2f, .Reverb = 0.25f,
         .Score = "X...............|rrrrrrrrrrrrrrrr|X...............|"},
        {.Kind = Part::Drums, .Hit = Drum::Timpani, .Volume = 0.6f, .Reverb = 0.3f, .Score = "X...............|................|X...............|"},
        {.Kind = Part::Drums, .Hit = Drum::Timpani, .Volume = 0.55f, .Reverb = 0.3f, .Tune = -5, .Score = "........x.......|........x.......|................|"},
        {.Kind = Part::Drums, .Hit = Drum::Crash, .Volume = 0.45f, .Pan = 0.3f, .Reverb = 0.3f, .Score = "................|................|X...............|"},
    };
    return t;
}
