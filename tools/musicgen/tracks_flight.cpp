// The flight themes and the theme for walking aboard the player's ship.
#include "tracks.h"

// After launch and after a jump: heroic and wide, setting out. D major with
// the Mixolydian C, trumpet over driving horns and strings, timpani. Played
// once; it ends on D, the key of the calm-flight theme that follows.
TrackRecord FlyingA() {
    TrackRecord t;
    t.Name = "flyinga";
    t.Key = "D major (Mixolydian C)";
    t.Mood = "launch: heroic departure";
    t.Tempo = 100;
    // Of the flight themes and OnShip, only this one sets Loops to false; the rest leave Loops at
    // the TrackRecord default.
    t.Loops = false;
    t.RoomSize = 0.8f;
    t.ReverbLevel = 1.2f;
    const std::string intro = "D:16 | Dsus4:8 D:8 | ";
    const std::string a = "D:8 A/C#:8 | Bm:8 G:8 | D/A:8 A:8 | D:16 | G:8 D/F#:8 | Em:8 A:8 | Bm:8 C:8 | A:16 | ";
    const std::string b = "G:16 | D/F#:16 | Em:8 Bm:8 | C:8 A:8 | G:16 | D/F#:16 | Em7:8 A:8 | D:16 | ";
    const std::string coda = "D:8 C/D:8 | D:16 |";
    // The chart has 2 intro bars, 8 in section a, 8 in section b and 2 of coda, making 20 bars of
    // 16 steps. Each voice score below is assembled to the same 20 bars, so a change to one
    // section's length must be repeated in every voice.
    t.Chords = intro + a + b + coda;
    const std::string tuneA =
        "v0.85 a4:6 d5:2 e5:6 c#5:2 | d5:4 f#5:4 g5:4 d5:4 | f#5:6 e5:2 d5:4 c#5:4 | d5:12 a4:4 |"
        " b4:6 c#5:2 d5:6 f#5:2 | g5:6 f#5:2 e5:4 a4:4 | f#5:6 d5:2 e5:4 g5:4 | a5:12 r:4 | ";
    const std::string tuneB =
        "v0.95 b4:4 d5:4 g5:8 | f#5:6 e5:2 d5:8 | e5:6 g5:2 f#5:8 | e5:4 g5:4 a5:8 | g5:6 f#5:2 e5:4 d5:4 |"
        " a5:12 f#5:4 | g5:6 e5:2 c#5:4 e5:4 | d5:16 | ";
    // Counting bars: two r:16 rests cover the intro, tuneA (8 bars) plays over section a from bar
    // 3, tuneB (8 bars) plays over section b from bar 11, and a two-bar tag covers the coda, for 2
    // + 8 + 8 + 2 = 20.
    const std::string melody = Silence(2, "r:16") + tuneA + tuneB + "v0.6 r:4 a4:4 d5:4 e5:4 | d5:16 |";
    // Ten silent bars bring tuneB in at bar 11, the same bar where the trumpet reaches it. The
    // celesta therefore doubles the trumpet through section b, shifted by its Transpose of 12, and
    // then rests for the two coda bars.
    const std::string glock = Silence(10, "r:16") + tuneB + Silence(2, "r:16");
    // Each pattern is one 16-step bar. The horn and tuba repeat it 16 times, once for each bar of
    // sections a and b, between two-bar openings and closings of their own.
    const std::string drive = "X--x--x-X--x--x-|";
    const std::string bassDrive = "R--R--R-R--R--R-|";

    // The drum scores reach 20 bars by counting. The snare is 9 silent bars, one patterned bar
    // (bar 10, just before section b) and 10 more. The crash strikes bars 3, 11 and 18 (2 + 1 + 7
    // + 1 + 6 + 1 + 2). Both timpani repeat a four-bar unit four times between two-bar ends.
    t.Voices = {
        {.Kind = Part::Notes, .Sound = Trumpet(), .Volume = 1.2f, .Pan = 0.1f, .Reverb = 0.3f, .Legato = 0.9f, .Score = melody},
        {.Kind = Part::Notes, .Sound = Celesta(), .Volume = 0.5f, .Pan = 0.35f, .Reverb = 0.35f, .Transpose = 12, .Score = glock},
        {.Kind = Part::Chords, .Sound = Strings(), .Volume = 0.6f, .Pan = -0.1f, .Reverb = 0.45f, .Low = 50, .High = 69, .Legato = 1.0f},
        {.Kind = Part::Chords, .Sound = Horn(), .Volume = 0.45f, .Pan = -0.3f, .Reverb = 0.3f, .Low = 50, .High = 64, .Legato = 0.75f,
         .Score = "x---------------|x-------x-------|" + Repeat(drive, 16) + "x-------x-------|x---------------|"},
        {.Kind = Part::Bass, .Sound = Tuba(), .Volume = 0.9f, .Reverb = 0.15f, .Low = 33, .Legato = 0.8f,
         .Score = "R---------------|R-------R-------|" + Repeat(bassDrive, 16) + "R-------R-------|R---------------|"},
        {.Kind = Part::Drums, .Hit = Drum::Timpani, .Volume = 0.55f, .Pan = -0.2f, .Reverb = 0.35f,
         .Score = "ooooooooooooxxxx|X.......x.......|" + Repeat("X...............|" + Silence(3, "................"), 4) +
                  "X...............|X...............|"},
        {.Kind = Part::Drums, .Hit = Drum::Timpani, .Volume = 0.5f, .Pan = -0.2f, .Reverb = 0.35f, .Tune = -5,
         .Score = Silence(2, "................") + Repeat("........x.......|" + Silence(3, "................"), 4) +
                  Silence(2, "................")},
        {.Kind = Part::Drums, .Hit = Drum::Snare, .Volume = 0.3f, .Pan = 0.2f, .Reverb = 0.3f,
         .Score = Silence(9, "................") + "..........rrrrrr|" + Silence(10, "................")},
        {.Kind = Part::Drums, .Hit = Drum::Crash, .Volume = 0.35f, .Pan = 0.3f, .Reverb = 0.3f,
         .Score = Silence(2, "................") + "X...............|" + Silence(7, "................") +
                  "X...............|" + Silence(6, "................") + "X...............|" + Silence(2, "................")},
        {.Kind = Part::Drums, .Hit = Drum::Kick, .Volume = 0.45f, .Reverb = 0.1f,
         .Score = Silence(2, "................") + Repeat("x.......x.......|", 16) + Silence(2, "................")},
    };
    return t;
}

// Calm flight: spacious and gentle, the track heard most. D major with
// major sevenths, flute over echoing electric-piano arpeggios and a glass pad.
TrackRecord FlyingB() {
    TrackRecord t;
    t.Name = "flyingb";
    t.Key = "D major";
    t.Mood = "calm flight: spacious, serene";
    t.Tempo = 80;
    t.RoomSize = 0.85f;
    t.Damping = 0.4f;
    t.ReverbLevel = 1.2f;
    t.EchoSteps = 3;
    t.EchoFeedback = 0.4f;
    t.Loudness = -1.5f;
    const std::string a = "Dmaj7:16 | Gmaj7:16 | Dmaj7:16 | Gmaj7:16 | Bm7:16 | Gmaj7:16 | Em7:16 | A7sus4:16 | ";
    const std::string b = "Gmaj7:16 | A/G:16 | F#m7:16 | Bm7:16 | Gmaj7:16 | A:16 | Bm7:8 A:8 | Gmaj7:16 | ";
    const std::string c = "Em7:16 | F#m7:16 | Gmaj7:16 | A:16 | Bm7:16 | F#m7:16 | Gmaj7:16 | Asus4:8 A:8 |";
    // There are three eight-bar sections, 24 bars of 16 steps. The arpeggio repeats its bar 24
    // times and the tune spans 24 bars. The shaker and ride each add 16 patterned bars after 8
    // silent ones, so they join at section b.
    t.Chords = a + b + c;
    const std::string tune =
        "v0.7 f#5:8 a5:4 e5:4 | d5:12 b4:4 | a4:8 c#5:4 e5:4 | f#5:16 | d5:8 f#5:4 a5:4 | g5:8 f#5:4 d5:4 | e5:12 d5:4 | e5:16 |"
        " v0.75 b5:8 a5:4 f#5:4 | e5:8 c#5:4 a4:4 | c#5:8 e5:4 a5:4 | f#5:16 | g5:8 b5:4 d6:4 | c#6:12 a5:4 | b5:8 a5:8 | f#5:16 |"
        " v0.7 r:16 | r:8 a4:4 c#5:4 | d5:8 f#5:4 b5:4 | a5:12 e5:4 | f#5:8 d5:4 b4:4 | c#5:8 a4:4 e5:4 | d5:16 | r:16 |";

    // PerBar reads t.Chords here, so Chords must be assigned before this list is built. Both bass
    // patterns are 16 steps, the length passed as PerBar's second argument. The chart mixes bars
    // of one 16-step chord with bars split 8 + 8, such as Bm7:8 A:8.
    t.Voices = {
        {.Kind = Part::Notes, .Sound = Flute(), .Volume = 1.0f, .Pan = 0.1f, .Reverb = 0.4f, .Echo = 0.25f, .Legato = 0.97f, .Score = tune},
        {.Kind = Part::Arp, .Sound = ElectricPiano(), .Volume = 0.5f, .Pan = -0.25f, .Reverb = 0.35f, .Echo = 0.4f, .Low = 50,
         .Legato = 0.9f, .Score = Repeat("1.2.3.4.5.4.3.2.|", 24)},
        {.Kind = Part::Chords, .Sound = GlassPad(), .Volume = 0.4f, .Reverb = 0.6f, .Low = 55, .High = 71, .Legato = 1.0f},
        {.Kind = Part::Bass, .Sound = DeepBass(), .Volume = 0.45f, .Reverb = 0.2f, .Low = 38, .Legato = 0.97f,
         .Score = PerBar(t.Chords, 16, "R---------------", "R-------R-------")},
        {.Kind = Part::Drums, .Hit = Drum::Shaker, .Volume = 0.35f, .Pan = 0.4f, .Reverb = 0.3f,
         .Score = Silence(8, "................") + Repeat("..o...o...o...o.|", 16)},
        {.Kind = Part::Drums, .Hit = Drum::Ride, .Volume = 0.2f, .Pan = -0.4f, .Reverb = 0.5f,
         .Score = Silence(8, "................") + Repeat("x...............|", 16)},
    };
    return t;
}

// Hostile ships near: tense and driving. E minor with the harmonic-minor B
// major and a Neapolitan F, galloping bass, string stabs, brass call, full kit.
TrackRecord Combat() {
    TrackRecord t;
    t.Name = "combat";
    t.Key = "E minor (harmonic)";
    t.Mood = "space combat: tense, driving";
    t.Tempo = 150;
    t.RoomSize = 0.5f;
    t.Loudness = 0.5f;
    const std::string intro = "Em:16 | Em:16 | C:16 | B:16 | ";
    const std::string a = "Em:16 | C:16 | D:16 | B:16 | Em:16 | C:16 | Am:8 B:8 | Em:16 | ";
    const std::string b = "C:16 | D:16 | Bm:16 | Em:16 | C:16 | D:16 | F:16 | B7:16 | ";
    const std::string a2 = "Em:16 | C:16 | D:16 | B:16 | Em:16 | G:16 | C:8 B:8 | Em:16 | ";
    const std::string bridge = "C:16 | Am:16 | F:16 | B:16 |";
    // The chart has 4 intro bars, three 8-bar sections (a, b, a2) and a 4-bar bridge, 32 bars in
    // all. The stab strings and bass repeat one bar 32 times, and the kick and hats each reach 4 +
    // 24 + 4.
    t.Chords = intro + a + b + a2 + bridge;
    // The brass rests through the 4 intro bars, plays 24 bars over a, b and a2, then rests again
    // for the 4 bridge bars. Each d#5 falls on a B or B7 chord, for example the d#5:12 over B:16
    // in the fourth bar of a.
    const std::string brass = Silence(4, "r:16") +
        "v0.85 e4:6 g4:2 b4:8 | c5:6 b4:2 g4:8 | a4:6 b4:2 d5:4 f#4:4 | d#5:12 b4:4 | e5:6 d5:2 b4:4 g4:4 |"
        " e5:6 g5:2 e5:4 c5:4 | a4:4 c5:4 b4:4 d#5:4 | e5:12 r:4 |"
        " v0.9 g5:6 e5:2 c5:8 | f#5:6 d5:2 a4:8 | b4:6 d5:2 f#5:8 | e5:8 b4:8 | c5:4 e5:4 g5:8 | a5:6 f#5:2 d5:8 |"
        " f5:6 e5:2 c5:4 a4:4 | b4:6 d#5:2 f#5:4 a5:4 |"
        " v0.95 g5:6 f#5:2 e5:8 | e5:6 d5:2 c5:8 | d5:6 e5:2 f#5:8 | d#5:12 f#5:4 | g5:6 f#5:2 e5:4 b4:4 |"
        " d5:6 e5:2 g5:8 | e5:4 g5:4 f#5:4 d#5:4 | e5:12 r:4 | " + Silence(4, "r:16");
    // Twenty-eight silent bars bring the saw lead in at bar 29, so it plays only over the 4-bar
    // bridge, where the brass rests.
    const std::string high = Silence(28, "r:16") + "v0.8 c5:4 e5:4 g5:8 | a5:8 e5:8 | f5:4 a5:4 c6:8 | b5:8 f#5:4 d#5:4 |";
    // The section is eight bars, the length of one section. The snare lays three of them over a, b
    // and a2 after 4 silent intro bars, then 3 plain bars and a closing bar cover the bridge: 4 +
    // 24 + 4 = 32.
    const std::string section = Repeat("....x.......x...|", 7) + "....x.......xrrr|";

    // The low tom plays only in the intro (3 + 1 bars, then 28 silent ones). The crash strikes the
    // first bar of each section after the intro, bars 5, 13, 21 and 29: 4 silent bars, three 8-bar
    // units, then 1 + 3.
    t.Voices = {
        {.Kind = Part::Notes, .Sound = Trumpet(), .Volume = 1.2f, .Pan = 0.1f, .Reverb = 0.25f, .Legato = 0.9f, .Score = brass},
        {.Kind = Part::Notes, .Sound = SawLead(), .Volume = 1.0f, .Pan = -0.1f, .Reverb = 0.3f, .Legato = 0.9f, .Score = high},
        {.Kind = Part::Chords, .Sound = StabStrings(), .Volume = 0.6f, .Pan = -0.3f, .Reverb = 0.25f, .Low = 52, .High = 67, .Legato = 0.6f,
         .Score = Repeat("X..x..x.X..x..x.|", 32)},
        {.Kind = Part::Bass, .Sound = SynthBass(), .Volume = 0.7f, .Reverb = 0.05f, .Low = 28, .Legato = 0.8f,
         .Score = Repeat("R.RRR.RRR.RRR.RR|", 32)},
        {.Kind = Part::Drums, .Hit = Drum::Kick, .Volume = 0.6f, .Reverb = 0.1f,
         .Score = Repeat("x.......x.......|", 4) + Repeat("x.......x.x.....|", 24) + Repeat("x...x...x...x...|", 4)},
        {.Kind = Part::Drums, .Hit = Drum::Snare, .Volume = 0.45f, .Pan = 0.1f, .Reverb = 0.2f,
         .Score = Silence(4, "................") + section + section + section +
                  Repeat("....x.......x...|", 3) + "x.x.x.x.rrrrrrrr|"},
        {.Kind = Part::Drums, .Hit = Drum::ClosedHat, .Volume = 0.35f, .Pan = -0.35f, .Reverb = 0.05f,
         .Score = Silence(4, "................") + Repeat("x.x.x.x.x.x.x.x.|", 24) + Repeat("xoxoxoxoxoxoxoxo|", 4)},
        {.Kind = Part::Drums, .Hit = Drum::LowTom, .Volume = 0.5f, .Pan = -0.2f, .Reverb = 0.2f,
         .Score = Repeat("x..x..x.x..x..x.|", 3) + "x..x..x.x.x.xxxx|" + Silence(28, "................")},
        {.Kind = Part::Drums, .Hit = Drum::Crash, .Volume = 0.35f, .Pan = 0.35f, .Reverb = 0.2f,
         .Score = Silence(4, "................") + Repeat("X...............|" + Silence(7, "................"), 3) +
                  "X...............|" + Silence(3, "................")},
    };
    return t;
}

// Pirate ships near: a menacing chase in 6/8. A minor with the Phrygian
// B flat, the pirate-base tune turned dark over a galloping bass and
// trembling strings; a low horn prowls where the tune rests.
TrackRecord Pirates() {
    TrackRecord t;
    t.Name = "pirates";
    t.Key = "A minor (Phrygian B flat)";
    t.Mood = "pirates near: menacing chase";
    t.Tempo = 112;
    t.StepsPerBeat = 6;
    // Twelve steps per bar at 6 per beat gives two beats of six steps. Every chord in the chart is
    // :12, and every drum, bass and stab bar below is 12 characters long to match.
    t.StepsPerBar = 12;
    t.RoomSize = 0.55f;
    t.Loudness = 0.5f;
    const std::string s1 = "Am:12 | Bb:12 | Am:12 | Bb:12 | Am:12 | Bb:12 | Gm:12 | A:12 | ";
    const std::string s2 = "Am:12 | Am:12 | G:12 | G:12 | F:12 | F:12 | E:12 | E:12 | Am:12 | Am:12 | G:12 | C:12 | F:12 | Bb:12 | E:12 | E7:12 | ";
    const std::string s3 = "Dm:12 | Dm:12 | Am:12 | Am:12 | Bb:12 | Bb:12 | E:12 | E:12 | Dm:12 | F:12 | Am:12 | C:12 | Bb:12 | Gm:12 | E:12 | E:12 | ";
    const std::string s4 = "Am:12 | Bb:12 | Am:12 | Bb:12 | F:12 | Bb:12 | E:12 | E7:12 |";
    // The chart totals 8 + 16 + 16 + 8 = 48 bars. The repeated voices use 48 copies of one bar,
    // while the lead and horn reach 48 by their own sums.
    t.Chords = s1 + s2 + s3 + s4;
    const std::string prowl1 = "v0.8 a3:6 e4:6 | f4:6 d4:6 | e4:6 c4:6 | d4:12 | a3:6 e4:6 | f4:6 bb4:6 | g4:6 d4:6 | c#4:6 e4:6 | ";
    const std::string prowl4 = "v0.85 a3:6 e4:6 | f4:6 d4:6 | e4:6 c4:6 | d4:12 | c4:6 f4:6 | f4:6 d4:6 | e4:6 g#4:6 | b4:6 d5:6 |";
    // The head is one 12-step bar (2 + 4 + 2 + 2 + 2), used twice in the chase, at chase bars 1
    // and 9, both over Am.
    const std::string head = "e4:2 a4:4 a4:2 b4:2 c5:2 | ";
    // The chase runs 32 bars, covering s2 and s3. With 8 silent bars on each side, the lead totals
    // 8 + 32 + 8 = 48, so it sits out s1 and s4.
    const std::string chase =
        "v0.85 " + head + "e5:4 c5:2 a4:6 | d5:4 b4:2 g4:4 b4:2 | d5:6 g4:6 | c5:4 a4:2 f4:4 a4:2 | c5:6 f5:6 |"
        " e5:4 d5:2 b4:4 g#4:2 | b4:6 e4:6 | " + head + "e5:4 c5:2 a5:6 | g5:4 d5:2 b4:6 | c5:4 e5:2 g5:6 |"
        " a5:4 g5:2 f5:4 e5:2 | d5:4 f5:2 bb4:6 | g#4:4 b4:2 e5:6 | d5:6 b4:4 g#4:2 |"
        " v0.9 a4:4 d5:2 f5:6 | f5:4 e5:2 d5:6 | c5:4 e5:2 a5:6 | g5:4 e5:2 c5:6 | bb4:4 d5:2 f5:6 | f5:4 d5:2 bb4:6 |"
        " b4:4 g#4:2 e4:6 | g#4:4 b4:2 d5:6 | f5:6 e5:2 d5:2 c5:2 | a5:6 g5:2 f5:2 e5:2 | e5:6 c5:6 | g5:6 e5:6 |"
        " f5:6 d5:6 | bb4:4 d5:2 g5:6 | g#5:6 e5:6 | b4:6 r:6 | ";

    // The horn does the reverse: prowl1 over s1, 32 silent bars, then prowl4 over s4. The snare's
    // 31 + 1 bars and the mid tom's 32-bar gap follow the same section edges. The crash strikes
    // bars 9 and 25, the first bars of s2 and s3.
    t.Voices = {
        {.Kind = Part::Notes, .Sound = SawLead(), .Volume = 1.4f, .Pan = 0.1f, .Reverb = 0.25f, .Legato = 0.88f,
         .Score = Silence(8, "r:12") + chase + Silence(8, "r:12")},
        {.Kind = Part::Notes, .Sound = Horn(), .Volume = 1.2f, .Pan = -0.15f, .Reverb = 0.3f, .Legato = 0.92f,
         .Score = prowl1 + Silence(32, "r:12") + prowl4},
        {.Kind = Part::Chords, .Sound = StabStrings(), .Volume = 0.45f, .Pan = -0.3f, .Reverb = 0.3f, .Low = 52, .High = 67, .Legato = 0.7f,
         .Score = Repeat("x-x-x-x-x-x-|", 48)},
        {.Kind = Part::Bass, .Sound = SynthBass(), .Volume = 0.6f, .Reverb = 0.05f, .Low = 33, .Legato = 0.85f,
         .Score = Repeat("R---R-R---5-|", 48)},
        {.Kind = Part::Drums, .Hit = Drum::Kick, .Volume = 0.45f, .Reverb = 0.1f, .Score = Repeat("X.....x.....|", 48)},
        {.Kind = Part::Drums, .Hit = Drum::Snare, .Volume = 0.4f, .Pan = 0.1f, .Reverb = 0.25f,
         .Score = Silence(8, "............") + Repeat("......X.....|", 31) + "......X.rrrr|" + Silence(8, "............")},
        {.Kind = Part::Drums, .Hit = Drum::MidTom, .Volume = 0.45f, .Pan = -0.25f, .Reverb = 0.2f,
         .Score = Repeat("......x..x..|", 7) + "......x.x.xx|" + Silence(32, "............") +
                  Repeat("......x..x..|", 7) + "......x.x.xx|"},
        {.Kind = Part::Drums, .Hit = Drum::Shaker, .Volume = 0.35f, .Pan = 0.4f, .Reverb = 0.1f, .Score = Repeat("x.o.o.x.o.o.|", 48)},
        {.Kind = Part::Drums, .Hit = Drum::Crash, .Volume = 0.35f, .Pan = 0.3f, .Reverb = 0.2f,
         .Score = Silence(8, "............") + "X...........|" + Silence(15, "............") + "X...........|" +
                  Silence(23, "............")},
    };
    return t;
}

// On-foot combat: urgent and close. G minor at a run, a staccato synth riff,
// brass stabs and calls, a hard kit with tom fills; A flat (the Neapolitan)
// tightens the last section.
TrackRecord Fighting() {
    TrackRecord t;
    t.Name = "fighting";
    t.Key = "G minor";
    t.Mood = "on-foot combat: urgent, percussive";
    t.Tempo = 160;
    t.RoomSize = 0.4f;
    t.Damping = 0.6f;
    t.Loudness = 0.5f;
    const std::string a = "Gm:16 | Gm:16 | Eb:16 | F:16 | Gm:16 | Gm:16 | Eb:8 F:8 | D:16 | ";
    const std::string b = "Cm:16 | Gm:16 | Cm:16 | D:16 | Eb:16 | Bb:16 | Cm:8 D:8 | Gm:16 | ";
    const std::string a2 = "Gm:16 | Gm:16 | Eb:16 | F:16 | Gm:16 | Bb:16 | Eb:8 F:8 | D:16 | ";
    const std::string c = "Eb:16 | F:16 | Gm:16 | Gm:16 | Ab:16 | Ab:16 | D:16 | D7:16 |";
    // There are four 8-bar sections, 32 bars of 16 steps. The snare, both toms and the crash are
    // each built as four 8-bar units, one per section.
    t.Chords = a + b + a2 + c;
    const std::string riffStart = "g4:2 g4:2 bb4:2 g4:2 d5:4 c5:2 bb4:2 | a4:2 bb4:2 a4:2 g4:2 d4:8 |"
                                  " g4:2 g4:2 bb4:2 g4:2 eb5:4 d5:2 c5:2 | c5:4 a4:4 f4:8 | g5:2 g5:2 f5:2 d5:2 bb4:4 d5:4 | ";
    const std::string riffEnd = "bb4:4 g4:4 c5:4 a4:4 | f#4:4 a4:4 d5:8 | ";
    // riffStart is 5 bars; one ending bar and riffEnd's 2 bring it to 8, then 8 rest bars make 16,
    // twice over for 32. The square lead therefore plays sections a and a2 and is silent through b
    // and c. The two passes differ in their sixth bar.
    const std::string riff = "v0.85 " + riffStart + "c5:2 bb4:2 a4:2 bb4:2 g4:8 | " + riffEnd + Silence(8, "r:16") +
                             riffStart + "d5:2 c5:2 bb4:2 c5:2 d5:8 | " + riffEnd + Silence(8, "r:16");
    // The trumpet calls fill the riff's gaps: 8 rests, 8 bars over b, 8 rests, then 8 bars over c.
    // In c, the ab4:8 starts the first Ab:16 bar, d5 and f#5 sit on the D bar, and a5 and c5 sit
    // on D7.
    const std::string calls = Silence(8, "r:16") +
        "v0.9 c5:8 eb5:8 | d5:8 bb4:8 | g4:4 c5:4 eb5:8 | f#5:8 d5:8 | g5:8 eb5:8 | f5:8 d5:8 | eb5:8 d5:8 | g4:16 |" +
        Silence(8, "r:16") + "bb4:16 | c5:16 | d5:16 | g5:16 | ab4:8 c5:8 | eb5:16 | d5:8 f#5:8 | a5:8 c5:8 |";
    // This bar is the eighth of each snare unit, the last bar of every section. The mid and low
    // toms add to the same bar, the mid tom at steps 12 and 14 and the low tom at 13 and 15
    // (counting from 0), so their hits alternate.
    const std::string fillBar = "....X...X.X.....|";

    t.Voices = {
        {.Kind = Part::Notes, .Sound = SquareLead(), .Volume = 1.3f, .Pan = 0.15f, .Reverb = 0.2f, .Legato = 0.7f, .Score = riff},
        {.Kind = Part::Notes, .Sound = Trumpet(), .Volume = 1.2f, .Pan = -0.1f, .Reverb = 0.3f, .Legato = 0.92f, .Score = calls},
        {.Kind = Part::Chords, .Sound = Horn(), .Volume = 0.5f, .Pan = -0.3f, .Reverb = 0.2f, .Low = 50, .High = 65, .Legato = 0.6f,
         .Score = Repeat("X..X..X.......X.|", 32)},
        {.Kind = Part::Bass, .Sound = SynthBass(), .Volume = 0.75f, .Reverb = 0.05f, .Low = 31, .Legato = 0.75f,
         .Score = Repeat("R.RR.RR.R.RR.R8.|", 32)},
        {.Kind = Part::Drums, .Hit = Drum::Kick, .Volume = 0.45f, .Reverb = 0.1f, .Score = Repeat("x.....x.x.....x.|", 32)},
        {.Kind = Part::Drums, .Hit = Drum::Snare, .Volume = 0.45f, .Pan = 0.1f, .Reverb = 0.2f,
         .Score = Repeat(Repeat("....X.......X...|", 7) + fillBar, 4)},
        {.Kind = Part::Drums, .Hit = Drum::MidTom, .Volume = 0.45f, .Pan = -0.2f, .Reverb = 0.2f,
         .Score = Repeat(Silence(7, "................") + "............x.x.|", 4)},
        {.Kind = Part::Drums, .Hit = Drum::LowTom, .Volume = 0.5f, .Pan = 0.2f, .Reverb = 0.2f,
         .Score = Repeat(Silence(7, "................") + ".............x.x|", 4)},
        {.Kind = Part::Drums, .Hit = Drum::ClosedHat, .Volume = 0.35f, .Pan = -0.35f, .Reverb = 0.05f, .Score = Repeat("x.x.x.x.x.x.x.x.|", 32)},
        {.Kind = Part::Drums, .Hit = Drum::Crash, .Volume = 0.35f, .Pan = 0.35f, .Reverb = 0.2f,
         .Score = Repeat("X...............|" + Silence(7, "................"), 4)},
    };
    return t;
}

// Walking aboard the player's own ship: homely and intimate, a quiet waltz.
// E flat major, electric piano tune over harp, a soft bass and brushes.
TrackRecord OnShip() {
    TrackRecord t;
    t.Name = "onship";
    t.Key = "Eb major";
    t.Mood = "aboard the ship: homely waltz";
    t.Tempo = 84;
    // The bar has twelve steps; StepsPerBeat is left unset here, unlike Pirates. The chart's
    // chords are :12, or 6 + 6 in one bar, and the bass, harp and brush bars are 12 characters
    // long.
    t.StepsPerBar = 12;
    t.RoomSize = 0.45f;
    t.Damping = 0.6f;
    t.Loudness = -1.5f;
    const std::string a = "Eb:12 | Ab/Eb:12 | Eb:12 | Bb/D:12 | Cm:12 | Ab:12 | Fm7:12 | Bb7:12 | ";
    const std::string b = "Eb:12 | Gm:12 | Ab:12 | Eb/G:12 | Fm:12 | Bb:12 | Eb/G:6 Ab:6 | Bb:12 | ";
    const std::string c = "Cm:12 | Gm:12 | Ab:12 | Eb:12 | Ab:12 | Bb:12 | Eb:12 | Bb7sus4:12 |";
    // There are three 8-bar sections, 24 bars in all. The tune covers 24 bars, the harp repeats
    // its two-bar pattern 12 times (2 × 12 = 24), and the brushes add 16 bars after 8 silent ones.
    t.Chords = a + b + c;
    const std::string tune =
        "v0.75 g4:8 bb4:4 | c5:8 ab4:4 | g4:4 f4:4 eb4:4 | f4:12 | eb4:4 g4:4 c5:4 | c5:8 bb4:4 | ab4:8 c5:4 | f4:12 |"
        " v0.8 bb4:8 eb5:4 | d5:8 bb4:4 | c5:8 eb5:4 | bb4:12 | ab4:8 c5:4 | d5:8 f4:4 | g4:6 c5:6 | bb4:12 |"
        " v0.75 c5:8 eb5:4 | d5:8 bb4:4 | ab4:8 c5:4 | g4:12 | ab4:4 c5:4 eb5:4 | d5:8 f5:4 | eb5:8 bb4:4 | ab4:8 f4:4 |";

    // PerBar reads t.Chords and is passed 12, the bar length, so Chords must be set first. Its two
    // patterns are 12 steps each, and the chart has one bar split 6 + 6, Eb/G:6 Ab:6, among bars
    // of a single 12-step chord.
    t.Voices = {
        {.Kind = Part::Notes, .Sound = ElectricPiano(), .Volume = 1.4f, .Pan = 0.1f, .Reverb = 0.3f, .Legato = 1.0f, .Score = tune},
        {.Kind = Part::Arp, .Sound = Harp(), .Volume = 1.0f, .Pan = -0.3f, .Reverb = 0.3f, .Low = 51,
         .Score = Repeat("1...3...4...|2...3...4...|", 12)},
        {.Kind = Part::Chords, .Sound = WarmPad(), .Volume = 0.3f, .Pan = 0.2f, .Reverb = 0.4f, .Low = 51, .High = 65, .Legato = 1.0f},
        {.Kind = Part::Bass, .Sound = UprightBass(), .Volume = 0.9f, .Reverb = 0.1f, .Low = 34, .Legato = 0.9f,
         .Score = PerBar(t.Chords, 12, "R-----------", "R-----R-----")},
        {.Kind = Part::Drums, .Hit = Drum::Brush, .Volume = 0.3f, .Pan = 0.3f, .Reverb = 0.2f,
         .Score = Silence(8, "............") + Repeat("....o...o...|", 16)},
    };
    return t;
}
