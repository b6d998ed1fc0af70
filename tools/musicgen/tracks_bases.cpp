// The base themes: one mood for each kind of base.
#include "tracks.h"

// Naval base: a proud, disciplined march for the fleet's home ports.
// B-flat major, oom-pah tuba and horns, trumpet tune, snare and timpani.
TrackRecord Base0001() {
    // The chord line comes to 24 bars of 16 steps: a 2-bar intro, 8-bar sections a and b, and a
    // 6-bar coda. The parts given fixed bar counts below all come to the same 24.
    TrackRecord t;
    t.Name = "base0001";
    t.Key = "Bb major";
    t.Mood = "naval base: proud march";
    t.Tempo = 112;
    t.RoomSize = 0.55f;
    const std::string intro = "Bb:16 | F7:16 | ";
    const std::string a = "Bb:8 F/A:8 | Gm:8 Eb:8 | Bb/F:8 F7:8 | Bb:16 | Eb:8 Bb/D:8 | Cm:8 F:8 | Gm:8 C7:8 | F:8 F7:8 | ";
    const std::string b = "Gm:16 | Dm:16 | Eb:16 | Bb:8 F:8 | Gm:8 D7:8 | Gm:8 Eb:8 | Cm7:8 F7:8 | Bb:16 | ";
    const std::string coda = "Eb:8 F:8 | Dm:8 Gm:8 | Cm:8 F7:8 | Bb:8 Gm:8 | Eb:8 F:8 | Bb:8 F7:8 |";
    // Chords must be set before Voices is filled, because the tuba part reads t.Chords through
    // PerBar inside the initializer list.
    t.Chords = intro + a + b + coda;

    // The lengths after the colons add up to 16 in each bar, so tuneA and tuneB fill 8 bars each
    // and tuneCoda fills 6.
    const std::string tuneA =
        "v0.85 f4:3 bb4:1 d5:4 c5:3 bb4:1 a4:4 | bb4:3 a4:1 g4:4 bb4:4 eb5:4 | d5:6 c5:2 bb4:2 a4:2 c5:4 |"
        " bb4:8 r:2 f4:2 g4:2 a4:2 | bb4:3 g4:1 eb5:4 d5:3 c5:1 bb4:4 | c5:3 d5:1 eb5:4 f5:4 a4:4 |"
        " bb4:3 c5:1 d5:4 e5:4 c5:4 | f5:8 eb5:4 a4:4 | ";
    const std::string tuneB =
        "v0.7 bb4:6 a4:2 g4:4 d5:4 | f5:6 e5:2 d5:4 a4:4 | g4:4 bb4:4 eb5:6 d5:2 | d5:4 bb4:4 c5:8 |"
        " bb4:6 c5:2 d5:3 c5:1 f#4:4 | g4:8 g5:4 eb5:4 | c5:4 eb5:4 f5:3 eb5:1 c5:2 a4:2 | d5:8 r:4 f4:2 a4:2 | ";
    const std::string tuneCoda =
        "v0.9 bb4:3 g4:1 eb5:4 c5:3 a4:1 f5:4 | f5:3 e5:1 d5:4 d5:3 c5:1 bb4:4 | eb5:4 c5:4 a4:4 c5:4 |"
        " bb4:3 c5:1 d5:4 g5:6 f5:2 | eb5:4 g5:4 f5:4 a4:4 | bb4:8 r:8 |";
    // Two rest bars sit out the intro, giving 2 + 8 + 8 + 6 = 24 bars.
    const std::string melody = Silence(2, "r:16") + tuneA + tuneB + tuneCoda;
    // The celesta rests for 18 bars and enters at bar 19 with the coda, playing the trumpet's coda
    // tune with its own Transpose of 12.
    const std::string glock = Silence(18, "r:16") + tuneCoda;

    // Each pattern is one 16-step bar. The fill keeps the first eight steps of the march and turns
    // most of the rest into r steps.
    const std::string march = "X...x..ox...x.r.";
    const std::string marchFill = "X...x..ox.rrrrrr";
    // Two intro bars come first. Then five groups of three march bars and a fill cover bars 3 to
    // 22, and a march and a closing fill make bars 23 and 24.
    const std::string snare = "X..x..x.X..x..x. | rrrrrrrrrrrrrrrr |" +
                              Repeat(Repeat(march + " |", 3) + marchFill + " |", 5) + march + " |" + marchFill;
    const std::string kick = Repeat("x.......x.......|", 24);
    // Crashes fall on bars 1, 3, 11 and 19, the starts of the intro, a, b and the coda:
    // 1+1+1+7+1+7+1+5 = 24 bars.
    const std::string crash = "X...............|" + Silence(1, "................") + "X...............|" +
                              Silence(7, "................") + "X...............|" + Silence(7, "................") +
                              "X...............|" + Silence(5, "................");
    // The low timpani strikes twice in bar 1 over Bb. The high one strikes the four beats of bar 2
    // over F7. Both then rest for the remaining bars.
    const std::string lowTimp = "X.......X.......|" + Silence(23, "................");
    const std::string highTimp = "................|X...X...X...X...|" + Silence(22, "................");

    // Designated initializers must follow the declaration order of the voice fields. A new field
    // has to go in its declared place, or the list will not compile.
    t.Voices = {
        {.Kind = Part::Notes, .Sound = Trumpet(), .Volume = 1.0f, .Pan = 0.1f, .Reverb = 0.25f, .Legato = 0.85f, .Score = melody},
        {.Kind = Part::Notes, .Sound = Celesta(), .Volume = 0.5f, .Pan = 0.4f, .Reverb = 0.3f, .Transpose = 12, .Score = glock},
        {.Kind = Part::Chords, .Sound = Horn(), .Volume = 0.5f, .Pan = -0.3f, .Reverb = 0.3f, .Low = 53, .High = 67, .Legato = 0.8f,
         .Score = Repeat("....x-......x-..|", 24)},
        {.Kind = Part::Bass, .Sound = Tuba(), .Volume = 0.9f, .Reverb = 0.1f, .Low = 34, .Legato = 0.85f,
         .Score = PerBar(t.Chords, 16, "R---....5---....", "R---....R---....")},
        {.Kind = Part::Drums, .Hit = Drum::Snare, .Volume = 0.45f, .Pan = -0.15f, .Reverb = 0.2f, .Score = snare},
        {.Kind = Part::Drums, .Hit = Drum::Kick, .Volume = 0.6f, .Reverb = 0.1f, .Score = kick},
        {.Kind = Part::Drums, .Hit = Drum::Crash, .Volume = 0.35f, .Pan = 0.3f, .Reverb = 0.2f, .Score = crash},
        {.Kind = Part::Drums, .Hit = Drum::Timpani, .Volume = 0.7f, .Pan = -0.2f, .Reverb = 0.3f, .Tune = -4, .Score = lowTimp},
        {.Kind = Part::Drums, .Hit = Drum::Timpani, .Volume = 0.6f, .Pan = -0.2f, .Reverb = 0.3f, .Tune = 3, .Score = highTimp},
    };
    return t;
}

// Mining base: a gritty work song. E minor pentatonic tune on a reed over
// strummed guitar, a walking-pace bass, and hammer blows on the off-beats.
TrackRecord Base0002() {
    // Twenty bars of 16 steps: a 4-bar intro, then 8-bar sections a and b.
    TrackRecord t;
    t.Name = "base0002";
    t.Key = "E minor";
    t.Mood = "mining base: gritty work song";
    t.Tempo = 92;
    t.RoomSize = 0.7f;
    t.Damping = 0.6f;
    const std::string intro = "Em:16 | Em:16 | C:16 | D:16 | ";
    const std::string a = "Em:16 | G:8 D:8 | Em:16 | C:8 D:8 | Em:16 | G:8 D:8 | C:8 B7:8 | Em:16 | ";
    const std::string b = "Am:16 | Em:16 | Am:8 D:8 | G:8 B7:8 | C:16 | G:8 D:8 | Am:8 B7:8 | Em:16 |";
    t.Chords = intro + a + b;

    // Four bars, one for each intro chord: two on E, then one on C and one on D.
    const std::string riff =
        "v0.8 e3:2 e3:1 e3:1 g3:2 e3:2 a3:2 g3:2 e3:2 d3:2 | e3:2 e3:1 e3:1 g3:2 e3:2 b3:2 a3:2 g3:2 d3:2 |"
        " c3:2 c3:1 c3:1 e3:2 c3:2 g3:2 e3:2 c3:2 b2:2 | d3:2 d3:1 d3:1 f#3:2 d3:2 a3:2 f#3:2 d3:2 b2:2 | ";
    // Sixteen bars, one for each chord bar of sections a and b. The v0.9 token falls on the first
    // bar of b.
    const std::string song =
        "v0.8 b3:2 e4:2 e4:2 g4:2 b4:4 a4:2 g4:2 | b4:4 d5:4 a4:6 f#4:2 | g4:3 f#4:1 e4:4 d4:2 e4:2 g4:4 |"
        " e4:6 g4:2 f#4:8 | b3:2 e4:2 e4:2 g4:2 b4:4 d5:4 | e5:4 d5:2 b4:2 a4:4 d5:4 | c5:4 b4:2 a4:2 b4:4 d#4:4 |"
        " e4:12 r:4 |"
        " v0.9 a4:4 c5:4 e5:6 d5:2 | b4:6 a4:2 g4:4 e4:4 | c5:4 a4:4 d5:4 f#4:4 | g4:6 a4:2 b4:8 |"
        " e5:6 d5:2 c5:4 g4:4 | b4:4 d5:4 a4:4 f#4:4 | a4:3 b4:1 c5:4 b4:4 a4:2 f#4:2 | e4:8 r:8 |";
    // The two lines take turns. The reed rests through the 4 intro bars while the riff plays, and
    // the riff rests for the 16 bars the reed plays, so each comes to 20.
    const std::string melody = Silence(4, "r:16") + song;
    const std::string riffLine = riff + Silence(16, "r:16");

    // The strummed chords also wait out the intro before playing 16 bars. The first anvil line
    // adds a hit at step 14 in every fourth bar, and the chain strikes once every fourth bar; both
    // reach 20 bars.
    t.Voices = {
        {.Kind = Part::Notes, .Sound = Accordion(), .Volume = 1.0f, .Pan = 0.15f, .Reverb = 0.25f, .Legato = 0.92f, .Score = melody},
        {.Kind = Part::Notes, .Sound = Guitar(), .Volume = 0.9f, .Pan = -0.1f, .Reverb = 0.2f, .Legato = 0.95f, .Score = riffLine},
        {.Kind = Part::Chords, .Sound = Guitar(), .Volume = 0.5f, .Pan = -0.35f, .Reverb = 0.2f, .Low = 52, .High = 67,
         .Strum = 0.012f, .Score = Silence(4, "................") + Repeat("x..x..x.x..x.x..|", 16)},
        {.Kind = Part::Bass, .Sound = DeepBass(), .Volume = 0.9f, .Reverb = 0.05f, .Low = 33, .Legato = 0.8f,
         .Score = Repeat("R..R..R.R..R..5.|", 20)},
        {.Kind = Part::Drums, .Hit = Drum::Kick, .Volume = 0.7f, .Reverb = 0.1f, .Score = Repeat("x.......x.......|", 20)},
        {.Kind = Part::Drums, .Hit = Drum::Anvil, .Volume = 0.3f, .Pan = 0.35f, .Reverb = 0.35f,
         .Score = Repeat(Repeat("....x.......x...|", 3) + "....x.......x.x.|", 5)},
        {.Kind = Part::Drums, .Hit = Drum::Anvil, .Volume = 0.2f, .Pan = -0.35f, .Reverb = 0.35f, .Tune = -3,
         .Score = Silence(4, "................") + Repeat("..........x.....|", 16)},
        {.Kind = Part::Drums, .Hit = Drum::ClosedHat, .Volume = 0.3f, .Pan = -0.3f, .Reverb = 0.1f,
         .Score = Repeat("..x...x...x...x.|", 20)},
        {.Kind = Part::Drums, .Hit = Drum::Chain, .Volume = 0.35f, .Pan = -0.5f, .Reverb = 0.4f,
         .Score = Repeat("................|................|................|..........x.....|", 5)},
    };
    return t;
}

// Agricultural base: pastoral and warm. G major in a lilting 6/8, flute tune
// over harp arpeggios, plucked bass, soft strings and a shaker.
TrackRecord Base0003() {
    // Bars of 12 steps in four 8-bar sections make 32 bars. StepsPerBeat 6 divides each bar into
    // two beats of six steps, as in 6/8.
    TrackRecord t;
    t.Name = "base0003";
    t.Key = "G major";
    t.Mood = "agricultural base: pastoral";
    t.Tempo = 66;
    t.StepsPerBeat = 6;
    t.StepsPerBar = 12;
    t.RoomSize = 0.65f;
    t.Loudness = -1;
    const std::string a1 = "G:12 | C:12 | G:12 | D:12 | G:12 | C:12 | Am:6 D:6 | G:12 | ";
    const std::string a2 = "G:12 | C:12 | Em:12 | Bm:12 | C:12 | G:12 | Am:6 D:6 | G:12 | ";
    const std::string b = "Em:12 | C:12 | G:12 | D:12 | Em:12 | C:12 | Am:12 | D:12 | ";
    const std::string a3 = "G:12 | C:12 | G:12 | Em:12 | C:12 | D:12 | C:6 D:6 | G:12 |";
    t.Chords = a1 + a2 + b + a3;

    // Each bar's lengths add up to 12, so eight lines of four bars fill all 32.
    const std::string tune =
        "v0.75 d4:4 g4:2 b4:4 a4:2 | g4:4 e4:2 c5:6 | b4:4 a4:2 g4:4 b4:2 | a4:6 f#4:4 d4:2 |"
        " d4:4 g4:2 b4:4 d5:2 | e5:4 d5:2 c5:4 a4:2 | c5:4 b4:2 a4:4 f#4:2 | g4:12 |"
        " v0.8 b4:4 d5:2 g5:4 d5:2 | e5:4 g5:2 e5:4 c5:2 | b4:6 e5:4 d5:2 | d5:4 b4:2 f#4:6 |"
        " e4:4 g4:2 c5:4 e5:2 | d5:4 b4:2 g4:4 b4:2 | c5:4 b4:2 a4:4 c5:2 | b4:6 g4:6 |"
        " v0.85 e5:4 f#5:2 g5:4 e5:2 | c5:4 d5:2 e5:4 c5:2 | d5:4 b4:2 g4:4 b4:2 | a4:6 d5:6 |"
        " g5:4 f#5:2 e5:4 b4:2 | c5:4 e5:2 g5:4 e5:2 | a4:4 c5:2 e5:4 c5:2 | d5:6 c5:4 a4:2 |"
        " v0.75 d4:4 g4:2 b4:4 a4:2 | g4:4 e4:2 c5:6 | b4:4 a4:2 g4:4 b4:2 | e5:6 b4:6 |"
        " c5:4 e5:2 g5:4 e5:2 | f#5:4 e5:2 d5:4 a4:2 | g4:4 e4:2 f#4:4 a4:2 | g4:12 |";
    // A whistled answer in the second half, a sixth below the tune's peaks.
    const std::string answer = Silence(16, "r:12") +
        "v0.6 b4:12 | g4:12 | d5:12 | f#4:12 | b4:12 | e4:12 | c5:6 a4:6 | f#4:12 |" + Silence(8, "r:12");

    // The 12-step patterns and the 12 passed to PerBar must match StepsPerBar. The shaker rests 8
    // bars and then plays 24, entering with section a2.
    t.Voices = {
        {.Kind = Part::Notes, .Sound = Flute(), .Volume = 1.0f, .Pan = 0.1f, .Reverb = 0.3f, .Legato = 0.95f, .Score = tune},
        {.Kind = Part::Notes, .Sound = Whistle(), .Volume = 0.45f, .Pan = -0.4f, .Reverb = 0.35f, .Legato = 0.9f, .Score = answer},
        {.Kind = Part::Arp, .Sound = Harp(), .Volume = 0.75f, .Pan = -0.2f, .Reverb = 0.3f, .Low = 55,
         .Score = Repeat("1.2.3.4.3.2.|", 32)},
        {.Kind = Part::Chords, .Sound = Strings(), .Volume = 0.3f, .Pan = 0.2f, .Reverb = 0.4f, .Low = 52, .High = 67, .Legato = 1.0f},
        {.Kind = Part::Bass, .Sound = UprightBass(), .Volume = 0.9f, .Reverb = 0.1f, .Low = 36, .Legato = 0.9f,
         .Score = PerBar(t.Chords, 12, "R-----5-----", "R-----R-----")},
        {.Kind = Part::Drums, .Hit = Drum::Shaker, .Volume = 0.35f, .Pan = 0.4f, .Reverb = 0.15f,
         .Score = Silence(8, "............") + Repeat("x.o.o.x.o.o.|", 24)},
        {.Kind = Part::Drums, .Hit = Drum::Kick, .Volume = 0.35f, .Reverb = 0.1f, .Score = Repeat("x.....o.....|", 32)},
    };
    return t;
}

// Pleasure base: a smoky lounge. F major jazz changes in swing, saxophone over
// electric piano, a walking bass, ride cymbal and brushes.
TrackRecord Base0004() {
    // Twenty-four bars of 16 steps: sections a1, b and a2 of eight bars each, with two chords in
    // most bars.
    TrackRecord t;
    t.Name = "base0004";
    t.Key = "F major";
    t.Mood = "pleasure base: swinging lounge";
    t.Tempo = 100;
    t.Swing = 0.6f;
    t.RoomSize = 0.5f;
    t.Damping = 0.6f;
    const std::string a1 = "Fmaj7:8 D7:8 | Gm7:8 C7:8 | Am7:8 D7:8 | Gm7:8 C7:8 | Fmaj7:8 F7:8 | Bbmaj7:8 Bbm6:8 | Am7:8 D7:8 | Gm7:8 C7:8 | ";
    const std::string b = "Cm7:8 F7:8 | Bbmaj7:16 | Dm7:8 G7:8 | Gm7:8 C7:8 | Cm7:8 F7:8 | Bbmaj7:8 Bbm6:8 | Am7:8 D7:8 | Gm7:8 C7:8 | ";
    const std::string a2 = "Fmaj7:8 D7:8 | Gm7:8 C7:8 | Am7:8 D7:8 | Gm7:8 C7:8 | Fmaj7:8 F7:8 | Bbmaj7:8 Bbm6:8 | Gm7:8 C7:8 | Fmaj7:8 C7:8 |";
    t.Chords = a1 + b + a2;

    // Six lines of four bars make up the 24 bars, and the lengths in each bar add up to 16.
    const std::string sax =
        "v0.75 a4:6 g4:2 f#4:4 a4:4 | bb4:6 a4:2 g4:4 e4:4 | c5:4 a4:2 e4:2 f#4:4 c5:4 | bb4:4 d5:4 c5:4 bb4:4 |"
        " a4:3 c5:1 e5:4 eb5:6 c5:2 | d5:6 c5:2 db5:4 bb4:4 | c5:4 a4:4 f#4:2 a4:2 c5:2 eb5:2 | d5:8 c5:2 bb4:2 g4:2 e4:2 |"
        " v0.8 eb5:6 d5:2 c5:4 a4:4 | bb4:4 d5:4 f5:6 e5:2 | f5:4 e5:2 d5:2 b4:4 d5:4 | bb4:6 a4:2 g4:8 |"
        " g4:2 bb4:2 eb5:4 d5:2 c5:2 a4:4 | d5:8 db5:6 c5:2 | c5:4 e5:4 d5:4 c5:4 | bb4:4 a4:4 g4:4 e4:4 |"
        " v0.75 a4:6 g4:2 f#4:4 a4:4 | bb4:6 a4:2 g4:4 e4:4 | c5:4 e5:4 f#5:4 d5:4 | f5:6 e5:2 d5:4 c5:4 |"
        " c5:4 a4:4 eb5:4 c5:4 | d5:6 f5:2 db5:4 bb4:4 | d5:4 bb4:4 c5:4 e4:4 | f4:8 r:8 |";

    // PerBar picks between the two walking-bass patterns bar by bar from the chord line. The brush
    // part alternates two bars, so repeating it 12 times gives 24.
    t.Voices = {
        {.Kind = Part::Notes, .Sound = Saxophone(), .Volume = 1.0f, .Pan = 0.15f, .Reverb = 0.3f, .Legato = 0.9f, .Humanize = 0.008f, .Score = sax},
        {.Kind = Part::Chords, .Sound = ElectricPiano(), .Volume = 0.4f, .Pan = -0.25f, .Reverb = 0.25f, .Low = 53, .High = 69,
         .Legato = 0.85f, .Score = Repeat("x---..x.x---..x.|", 24)},
        {.Kind = Part::Bass, .Sound = UprightBass(), .Volume = 1.0f, .Reverb = 0.1f, .Low = 36, .Legato = 0.9f,
         .Score = PerBar(t.Chords, 16, "R---3---5---a---", "R---5---R---a---")},
        {.Kind = Part::Drums, .Hit = Drum::Ride, .Volume = 0.3f, .Pan = 0.35f, .Reverb = 0.2f, .Score = Repeat("x...x.o.x...x.o.|", 24)},
        {.Kind = Part::Drums, .Hit = Drum::ClosedHat, .Volume = 0.25f, .Pan = 0.2f, .Reverb = 0.1f, .Score = Repeat("....x.......x...|", 24)},
        {.Kind = Part::Drums, .Hit = Drum::Brush, .Volume = 0.45f, .Pan = -0.2f, .Reverb = 0.2f,
         .Score = Repeat("....x.....o.x...|....x...o...x.o.|", 12)},
        {.Kind = Part::Drums, .Hit = Drum::Kick, .Volume = 0.3f, .Reverb = 0.1f, .Score = Repeat("o.......o.......|", 24)},
    };
    return t;
}

// Capital city: grand and busy. C major with a Lydian lift (D over C), a horn
// tune handed to the strings, marimba bustle and an octave-bouncing bass.
TrackRecord Base0005() {
    // Four 8-bar sections of 16-step bars make 32 bars, with one chord in most bars.
    TrackRecord t;
    t.Name = "base0005";
    t.Key = "C major (Lydian touches)";
    t.Mood = "capital city: grand and bustling";
    t.Tempo = 120;
    t.RoomSize = 0.75f;
    const std::string a = "C:16 | C:16 | D/C:16 | D/C:16 | Am7:16 | Am7:16 | Fmaj7:16 | G:16 | ";
    const std::string b = "F:16 | G:16 | Em7:16 | Am:16 | Dm7:16 | G:16 | C/E:8 F:8 | Gsus4:8 G:8 | ";
    const std::string a2 = "C:16 | D/C:16 | Am7:16 | Em:16 | F:16 | D/F#:16 | G:16 | G7sus4:16 | ";
    const std::string c = "F:16 | G:16 | Am:16 | Em:16 | F:16 | G:16 | Fmaj7:8 G:8 | C:16 |";
    t.Chords = a + b + a2 + c;

    // hornA and hornB are 8 bars each. The horn plays them over bars 1 to 16 and then rests while
    // the strings carry the tune.
    const std::string hornA =
        "v0.8 g4:8 c5:4 d5:4 | e5:12 d5:2 c5:2 | d5:8 f#5:4 e5:4 | d5:12 a4:4 | c5:8 e5:4 a4:4 | g4:12 e4:4 |"
        " f4:4 a4:4 c5:4 e5:4 | d5:12 r:4 | ";
    const std::string hornB =
        "c5:6 a4:2 f4:4 a4:4 | b4:6 g4:2 d5:8 | e5:6 d5:2 b4:4 g4:4 | a4:4 c5:4 e5:8 | f5:6 e5:2 d5:4 a4:4 |"
        " b4:8 g4:8 | e5:4 c5:4 f5:4 c5:4 | d5:8 d5:4 b4:4 | ";
    const std::string stringsA2 =
        "v0.8 g4:8 c5:4 d5:4 | e5:4 f#5:4 a5:8 | g5:6 e5:2 c5:8 | b4:6 e5:2 g5:8 | a5:6 g5:2 f5:4 c5:4 |"
        " d5:6 e5:2 f#5:8 | g5:12 d5:4 | f5:8 d5:8 | ";
    const std::string climax =
        "v0.9 c5:4 f5:4 a5:8 | g5:6 f5:2 d5:8 | e5:4 a5:4 c6:8 | b5:8 g5:8 | a5:6 g5:2 f5:4 c5:4 | d5:4 g5:4 b5:8 |"
        " a5:6 g5:2 f5:4 d5:4 | e5:12 r:4 |";
    // One 8-bar rest string is joined in different numbers so that each tune part still totals 32.
    // The strings use 8 + 8 + stringsA2 + climax, and the low horn uses 8 + 8 + 8 + climax,
    // joining only for bars 25 to 32.
    const std::string rest8 = Silence(8, "r:16");

    // The crash pattern is one hit bar followed by seven silent bars, repeated 4 times, so crashes
    // land on bars 1, 9, 17 and 25, each a section start. The marimba's digit order changes every
    // 8 bars, and the clap enters at bar 9.
    t.Voices = {
        {.Kind = Part::Notes, .Sound = Horn(), .Volume = 1.6f, .Pan = -0.1f, .Reverb = 0.3f, .Legato = 0.92f,
         .Score = hornA + hornB + rest8 + rest8},
        {.Kind = Part::Notes, .Sound = Strings(), .Volume = 1.5f, .Pan = 0.1f, .Reverb = 0.35f, .Legato = 0.98f,
         .Score = rest8 + rest8 + stringsA2 + climax},
        {.Kind = Part::Notes, .Sound = Horn(), .Volume = 0.6f, .Pan = -0.2f, .Reverb = 0.3f, .Legato = 0.92f, .Transpose = -12,
         .Score = rest8 + rest8 + rest8 + climax},
        {.Kind = Part::Arp, .Sound = Marimba(), .Volume = 0.35f, .Pan = 0.35f, .Reverb = 0.2f, .Low = 60,
         .Score = Repeat("1234123412341234|", 8) + Repeat("1324132413241324|", 8) + Repeat("1234123412341234|", 8) +
                  Repeat("4321432143214321|", 8)},
        {.Kind = Part::Chords, .Sound = WarmPad(), .Volume = 0.35f, .Pan = 0.0f, .Reverb = 0.4f, .Low = 52, .High = 67, .Legato = 1.0f},
        {.Kind = Part::Bass, .Sound = SynthBass(), .Volume = 0.6f, .Reverb = 0.05f, .Low = 36, .Legato = 0.7f,
         .Score = Repeat("R.8.R.8.R.8.R.8.|", 32)},
        {.Kind = Part::Drums, .Hit = Drum::Kick, .Volume = 0.55f, .Reverb = 0.1f, .Score = Repeat("x.......x.......|", 32)},
        {.Kind = Part::Drums, .Hit = Drum::Clap, .Volume = 0.35f, .Pan = 0.1f, .Reverb = 0.3f,
         .Score = Silence(8, "................") + Repeat("....x.......x...|", 24)},
        {.Kind = Part::Drums, .Hit = Drum::ClosedHat, .Volume = 0.25f, .Pan = -0.3f, .Reverb = 0.1f, .Score = Repeat("..x...x...x...x.|", 32)},
        {.Kind = Part::Drums, .Hit = Drum::Crash, .Volume = 0.3f, .Pan = 0.3f, .Reverb = 0.25f,
         .Score = Repeat("X...............|" + Silence(7, "................"), 4)},
    };
    return t;
}

// Refinery: machines that never stop. D minor with Phrygian E-flat, an
// ostinato in 7/8 (2+2+3), metal clanks, steam and a terse synth motif.
TrackRecord Base0006() {
    // Tempo counts eighth notes and StepsPerBeat is 2, so a 14-step bar holds seven eighths. The
    // 2+2+3 grouping shows up as 4+4+6 steps, as in the motif's first bar and in the kick's hits
    // at steps 0, 4 and 8.
    TrackRecord t;
    t.Name = "base0006";
    t.Key = "D minor (Phrygian colour)";
    t.Mood = "refinery: mechanical ostinato";
    t.Tempo = 240;  // eighth notes
    t.StepsPerBeat = 2;
    t.StepsPerBar = 14;
    t.RoomSize = 0.8f;
    t.Damping = 0.3f;
    // EchoSteps is 6, the length of the bar's three-eighth group.
    t.EchoSteps = 6;
    t.EchoFeedback = 0.3f;
    // Thirty-two bars with one chord each; most chords are held for two bars.
    const std::string chords =
        "Dm:14 | Dm:14 | Dm:14 | Dm:14 | Eb:14 | Eb:14 | Dm:14 | Dm:14 | Bb:14 | Bb:14 | C:14 | C:14 | Dm:14 | Dm:14 | Dm:14 | Dm:14 |"
        " Gm:14 | Gm:14 | Dm:14 | Dm:14 | Eb:14 | Eb:14 | C:14 | C:14 | Bb:14 | Bb:14 | Eb:14 | A7:14 | Dm:14 | Dm:14 | Dm:14 | Dm:14 |";
    t.Chords = chords;
    // Both motifs are 8 bars long. The lead rests 8 bars before each one, giving 8 + 8 + 8 + 8 =
    // 32.
    const std::string motif1 =
        "v0.75 d4:4 f4:4 bb4:6 | bb4:4 f4:4 d4:6 | e4:4 g4:4 c5:6 | bb4:4 g4:4 e4:6 | f4:4 a4:4 d5:6 | c5:4 a4:4 f4:6 |"
        " c5:4 a4:4 g4:2 e4:2 f4:2 | d4:14 | ";
    const std::string motif2 =
        "v0.85 d5:4 bb4:4 f4:6 | d5:4 f5:4 d5:6 | eb5:4 g5:4 bb4:6 | c#5:4 e5:4 g5:6 | f5:4 e5:2 d5:2 a4:6 | d5:14 | r:14 | r:14 |";
    const std::string lead = Silence(8, "r:14") + motif1 + Silence(8, "r:14") + motif2;
    // Both arp patterns are 14 steps. The slow one plays on every other step and the fast one on
    // every step, and the part switches to fast at bar 17.
    const std::string slow = "1.4.3.4.1.3.5.";
    const std::string fast = "14341434143543";

    // The hats rest for 16 bars and enter with the fast arp at bar 17. The anvil and steam
    // patterns span 2 and 4 bars and are repeated 16 and 8 times to reach 32.
    t.Voices = {
        {.Kind = Part::Notes, .Sound = SquareLead(), .Volume = 1.2f, .Pan = 0.2f, .Reverb = 0.3f, .Echo = 0.3f, .Legato = 0.85f, .Score = lead},
        {.Kind = Part::Arp, .Sound = Marimba(), .Volume = 0.5f, .Pan = -0.3f, .Reverb = 0.25f, .Low = 57, .Legato = 0.8f,
         .Score = Repeat(slow + "|", 16) + Repeat(fast + "|", 16)},
        {.Kind = Part::Bass, .Sound = SynthBass(), .Volume = 0.6f, .Reverb = 0.05f, .Low = 38, .Legato = 0.7f,
         .Score = Repeat("R-r-R-r-R-r-r-|", 32)},
        {.Kind = Part::Chords, .Sound = WarmPad(), .Volume = 0.3f, .Reverb = 0.4f, .Low = 50, .High = 65, .Legato = 1.0f},
        {.Kind = Part::Drums, .Hit = Drum::Kick, .Volume = 0.45f, .Reverb = 0.1f, .Score = Repeat("x...x...x.....|", 32)},
        {.Kind = Part::Drums, .Hit = Drum::Rim, .Volume = 0.3f, .Pan = 0.3f, .Reverb = 0.2f, .Score = Repeat("..x...x...x.x.|", 32)},
        {.Kind = Part::Drums, .Hit = Drum::Anvil, .Volume = 0.22f, .Pan = -0.45f, .Reverb = 0.4f, .Tune = -5,
         .Score = Repeat("x.............|......x.......|", 16)},
        {.Kind = Part::Drums, .Hit = Drum::ClosedHat, .Volume = 0.2f, .Pan = 0.45f, .Reverb = 0.1f,
         .Score = Silence(16, "..............") + Repeat("xoxoxoxoxoxoxo|", 16)},
        {.Kind = Part::Drums, .Hit = Drum::Steam, .Volume = 0.3f, .Pan = 0.5f, .Reverb = 0.3f,
         .Score = Repeat("..............|..............|..............|........x.....|", 8)},
    };
    return t;
}

// Pirate base: a rowdy tavern shanty. A minor in 6/8 with an E major
// dominant, accordion tune, strummed banjo, stomping drum.
TrackRecord Base0007() {
    // Thirty-two bars of 12 steps in four 8-bar sections, with one chord in most bars.
    TrackRecord t;
    t.Name = "base0007";
    t.Key = "A minor (harmonic)";
    t.Mood = "pirate base: rowdy shanty";
    t.Tempo = 84;
    t.StepsPerBeat = 6;
    t.StepsPerBar = 12;
    t.RoomSize = 0.45f;
    t.Damping = 0.7f;
    const std::string a = "Am:12 | Am:12 | G:12 | G:12 | Am:12 | F:12 | E:12 | E7:12 | ";
    const std::string a2 = "Am:12 | Am:12 | G:12 | C:12 | F:12 | Dm:6 E:6 | Am:12 | Am:12 | ";
    const std::string b = "C:12 | G:12 | Am:12 | E:12 | F:12 | C:12 | Dm:12 | E:12 | ";
    const std::string a3 = "Am:12 | Am:12 | G:12 | C:12 | F:12 | Dm:6 E:6 | Am:6 E:6 | Am:12 |";
    t.Chords = a + a2 + b + a3;

    // Three bars that open the first, second and fourth verses. The string ends in a bar line and
    // a space, so it joins cleanly to the bars that follow it.
    const std::string head = "e4:2 a4:4 a4:2 b4:2 c5:2 | e5:4 c5:2 a4:6 | d5:4 b4:2 g4:4 b4:2 | ";
    // Each verse is 8 bars. Three verses are head plus five bars, and the third verse has eight
    // bars of its own, so 4 × 8 = 32.
    const std::string tune =
        "v0.8 " + head + "d5:6 g4:6 | e5:4 e5:2 e5:4 d5:2 | c5:4 a4:2 f4:4 a4:2 | b4:4 g#4:2 e4:4 g#4:2 | b4:6 d5:6 |"
        " " + head + "c5:4 e5:2 g5:6 | a5:4 g5:2 f5:4 e5:2 | d5:4 c5:2 b4:4 g#4:2 | a4:12 | r:6 g4:2 a4:2 b4:2 |"
        " v0.9 c5:4 e5:2 g5:4 e5:2 | d5:4 b4:2 g4:6 | c5:4 e5:2 a5:4 e5:2 | g#5:6 e5:6 | f5:4 e5:2 c5:6 |"
        " e5:4 g5:2 e5:4 c5:2 | d5:4 f5:2 a5:4 f5:2 | e5:6 b4:4 g#4:2 |"
        " v0.85 " + head + "c5:4 e5:2 g5:6 | a5:4 g5:2 f5:4 e5:2 | d5:4 c5:2 b4:4 g#4:2 | a4:4 c5:2 b4:4 g#4:2 | a4:6 r:6 |";
    // A whistle joins an octave above in the last verse, for the drunken chorus.
    const std::string chorus = Silence(24, "r:12") + "v0.55 " + head +
        "c5:4 e5:2 g5:6 | a5:4 g5:2 f5:4 e5:2 | d5:4 c5:2 b4:4 g#4:2 | a4:4 c5:2 b4:4 g#4:2 | a4:6 r:6 |";

    // The chorus part rests 24 bars so that its head lines up with the tune's last head at bar 25.
    // The clap rests for the first 8 bars.
    t.Voices = {
        {.Kind = Part::Notes, .Sound = Accordion(), .Volume = 1.0f, .Pan = 0.1f, .Reverb = 0.2f, .Legato = 0.88f, .Score = tune},
        {.Kind = Part::Notes, .Sound = Whistle(), .Volume = 0.5f, .Pan = -0.4f, .Reverb = 0.25f, .Legato = 0.85f, .Transpose = 12, .Score = chorus},
        {.Kind = Part::Chords, .Sound = Banjo(), .Volume = 0.6f, .Pan = -0.3f, .Reverb = 0.15f, .Low = 55, .High = 70,
         .Strum = 0.01f, .Score = Repeat("X.o.o.x.o.o.|", 32)},
        {.Kind = Part::Bass, .Sound = UprightBass(), .Volume = 1.0f, .Reverb = 0.1f, .Low = 33, .Legato = 0.85f,
         .Score = PerBar(t.Chords, 12, "R-----5-----", "R-----R-----")},
        {.Kind = Part::Drums, .Hit = Drum::LowTom, .Volume = 0.4f, .Reverb = 0.2f, .Tune = -3, .Score = Repeat("X.....x.....|", 32)},
        {.Kind = Part::Drums, .Hit = Drum::Clap, .Volume = 0.3f, .Pan = 0.2f, .Reverb = 0.3f,
         .Score = Silence(8, "............") + Repeat("......x.....|", 24)},
        {.Kind = Part::Drums, .Hit = Drum::Shaker, .Volume = 0.35f, .Pan = 0.45f, .Reverb = 0.1f, .Score = Repeat("x.o.o.x.o.o.|", 32)},
    };
    return t;
}

// Ganim: a lone moon station, mysterious and still. E Lydian (the raised
// fourth, A sharp, in F sharp over E), slow 3/4, celesta over a glass pad, harp
// and long echoes.
TrackRecord Base0008() {
    // Bars are 12 steps long. StepsPerBeat is left at its default here, unlike the other 12-step
    // tracks.
    TrackRecord t;
    t.Name = "base0008";
    t.Key = "E Lydian";
    t.Mood = "Ganim: mysterious, weightless";
    t.Tempo = 72;
    t.StepsPerBar = 12;
    t.RoomSize = 0.9f;
    t.Damping = 0.3f;
    t.ReverbLevel = 1.3f;
    t.EchoSteps = 6;
    t.EchoFeedback = 0.45f;
    t.Loudness = -2;
    // A 24-step chord spans two bars, and the empty "| |" stands for its second bar. That gives
    // eight two-bar chords, then Bsus4 and B for a bar each, then three more two-bar chords: 24
    // bars.
    t.Chords = "Emaj7:24 | | F#/E:24 | | G#m7:24 | | C#m7:24 | | Emaj7:24 | | F#/E:24 | | D#m7:24 | | C#m7:24 | |"
               " Bsus4:12 | B:12 | G#m7:24 | | C#m9:24 | | F#/E:24 | |";
    // Three lines of eight 12-step bars match the 24 bars of the chord line.
    const std::string tune =
        "v0.7 b4:8 e5:4 | d#5:12 | c#5:8 a#4:4 | f#5:12 | d#5:8 b4:4 | f#5:8 d#5:4 | e5:8 g#5:4 | b5:12 |"
        " g#5:8 f#5:4 | e5:12 | a#5:8 f#5:4 | c#6:12 | c#6:8 a#5:4 | f#5:12 | g#5:8 e5:4 | b4:12 |"
        " e5:12 | d#5:12 | b4:8 d#5:4 | f#5:12 | g#5:8 d#5:4 | e5:12 | a#4:8 c#5:4 | f#5:8 r:4 |";
    // Two bars of arpeggio, repeated 12 times to make 24.
    const std::string twoBars = "1...2...3...|4...3...2...|";

    // The bass comes in two-bar pairs with one R per pair, except bars 13 and 14, which have an R
    // in each bar. The gong strikes on bars 1 and 17: 1 + 15 + 1 + 7 = 24.
    t.Voices = {
        {.Kind = Part::Notes, .Sound = Celesta(), .Volume = 1.6f, .Pan = 0.15f, .Reverb = 0.5f, .Echo = 0.45f, .Legato = 1.0f, .Score = tune},
        {.Kind = Part::Arp, .Sound = Harp(), .Volume = 0.6f, .Pan = -0.3f, .Reverb = 0.45f, .Echo = 0.2f, .Low = 52,
         .Score = Repeat(twoBars, 12)},
        {.Kind = Part::Chords, .Sound = GlassPad(), .Volume = 0.3f, .Reverb = 0.6f, .Low = 56, .High = 71, .Legato = 1.0f},
        {.Kind = Part::Bass, .Sound = DeepBass(), .Volume = 0.4f, .Reverb = 0.2f, .Low = 40, .Legato = 0.98f,
         .Score = Repeat("R-----------|------------|", 6) + "R-----------|R-----------|" + Repeat("R-----------|------------|", 5)},
        {.Kind = Part::Drums, .Hit = Drum::Gong, .Volume = 0.25f, .Pan = -0.2f, .Reverb = 0.6f, .Tune = -5,
         .Score = "x...........|" + Silence(15, "............") + "x...........|" + Silence(7, "............")},
    };
    return t;
}

// Prison: heavy and bleak. C minor over a low C pedal, with the Phrygian D flat,
// a cello lament, a slow heartbeat, chains and a far-off door.
TrackRecord Base0009() {
    // Sixteen bars of 16 steps with one chord in most bars, two in the second-last.
    TrackRecord t;
    t.Name = "base0009";
    t.Key = "C minor (Phrygian D flat)";
    t.Mood = "prison: oppressive lament";
    t.Tempo = 63;
    t.RoomSize = 0.85f;
    t.Damping = 0.6f;
    t.ReverbLevel = 1.2f;
    t.Loudness = -2;
    t.Chords = "Cm:16 | Cm:16 | Ab:16 | G7:16 | Cm:16 | Db/C:16 | Fm:16 | G:16 | Ab:16 | Fm:16 | Cm:16 | G7:16 |"
               " Ab:16 | Db:16 | Cm:8 G:8 | Cm:16 |";
    // Sixteen bars in all; the v0.8 token falls on bar 9, where the lament climbs higher.
    const std::string lament =
        "v0.7 r:8 g3:4 c4:4 | eb4:8 d4:4 c4:4 | c4:8 bb3:4 ab3:4 | b3:12 g3:4 | c4:6 d4:2 eb4:8 | f4:8 db4:8 |"
        " c4:8 ab3:4 f3:4 | g3:12 r:4 | v0.8 eb4:8 c4:4 ab3:4 | f4:8 eb4:4 c4:4 | g4:8 f4:4 eb4:4 | d4:8 f4:4 b3:4 |"
        " c4:8 eb4:8 | f4:8 ab4:4 db4:4 | c4:6 bb3:2 b3:8 | c4:12 r:4 |";
    // Each c2:64 runs over four 16-step bars, and the three empty bars after it hold their place,
    // so four of them cover all 16 bars.
    const std::string pedal = "v0.8 c2:64 | | | | c2:64 | | | | c2:64 | | | | c2:64 | | | |";

    // The chain strikes in every second bar, and the anvil strikes on bars 1 and 9.
    t.Voices = {
        {.Kind = Part::Notes, .Sound = Cello(), .Volume = 1.0f, .Pan = 0.1f, .Reverb = 0.4f, .Legato = 0.97f, .Score = lament},
        {.Kind = Part::Notes, .Sound = Drone(), .Volume = 0.5f, .Reverb = 0.3f, .Legato = 1.0f, .Score = pedal},
        {.Kind = Part::Chords, .Sound = WarmPad(), .Volume = 0.35f, .Pan = -0.1f, .Reverb = 0.5f, .Low = 48, .High = 63, .Legato = 1.0f},
        {.Kind = Part::Drums, .Hit = Drum::Kick, .Volume = 0.55f, .Reverb = 0.2f, .Tune = -3, .Score = Repeat("x..o............|", 16)},
        {.Kind = Part::Drums, .Hit = Drum::Chain, .Volume = 0.3f, .Pan = 0.5f, .Reverb = 0.5f,
         .Score = Repeat("................|........x.......|", 8)},
        {.Kind = Part::Drums, .Hit = Drum::Anvil, .Volume = 0.3f, .Pan = -0.5f, .Reverb = 0.8f, .Tune = -12,
         .Score = Repeat("x...............|" + Silence(7, "................"), 2)},
    };
    return t;
}

// Refuelling depot: an easy truck-stop groove while the tanks fill. D
// Mixolydian (C natural), a whistled tune, clean guitar, organ and brushes.
TrackRecord Base0010() {
    // Twenty-four bars of 16 steps in three 8-bar sections.
    TrackRecord t;
    t.Name = "base0010";
    t.Key = "D Mixolydian";
    t.Mood = "refuelling depot: easy-going";
    t.Tempo = 96;
    t.RoomSize = 0.4f;
    t.Damping = 0.6f;
    const std::string a = "D:16 | C:16 | G:16 | D:16 | D:16 | C:16 | G:8 A:8 | D:16 | ";
    const std::string b = "G:16 | D:16 | Em:16 | A:16 | G:16 | D:16 | Em:8 A:8 | D:16 | ";
    const std::string c = "Bm:16 | G:16 | D:16 | A:16 | Bm:16 | G:16 | C:8 G:8 | A7:16 |";
    t.Chords = a + b + c;
    // The whistle has 16 bars of tune and 8 of rest. guitarLead rests for 16 bars and plays 8, so
    // the tune passes to the guitar for section c.
    const std::string whistle =
        "v0.75 f#5:4 a5:4 d6:6 a5:2 | g5:4 e5:4 c5:8 | d5:4 g5:4 b5:6 g5:2 | a5:12 r:4 | f#5:4 a5:2 f#5:2 d5:4 f#5:4 |"
        " e5:4 g5:2 e5:2 c5:8 | d5:4 b4:4 c#5:4 e5:4 | d5:12 r:4 |"
        " b5:6 a5:2 g5:4 d5:4 | f#5:6 e5:2 d5:8 | e5:4 g5:4 b5:4 g5:4 | a5:8 e5:4 c#5:4 | b5:4 d6:4 b5:4 g5:4 |"
        " a5:6 f#5:2 d5:8 | e5:4 g5:4 a5:4 c#5:4 | d5:12 r:4 | " + Silence(8, "r:16");
    const std::string guitarLead = Silence(16, "r:16") +
        "v0.85 f#4:4 b4:4 d5:6 b4:2 | d5:4 b4:4 g4:8 | a4:4 d5:4 f#5:6 e5:2 | e5:12 c#5:4 | d5:4 f#5:4 b5:6 a5:2 |"
        " g5:4 d5:4 b4:8 | c5:4 e5:4 d5:4 b4:4 | c#5:4 e5:4 g5:4 e5:4 |";

    // This bass pattern repeats every bar whatever the chord line holds, unlike the PerBar basses
    // in other tracks.
    t.Voices = {
        {.Kind = Part::Notes, .Sound = Whistle(), .Volume = 0.8f, .Pan = 0.15f, .Reverb = 0.25f, .Legato = 0.9f, .Score = whistle},
        {.Kind = Part::Notes, .Sound = Guitar(), .Volume = 1.0f, .Pan = 0.2f, .Reverb = 0.25f, .Legato = 0.95f, .Score = guitarLead},
        {.Kind = Part::Chords, .Sound = Guitar(), .Volume = 0.55f, .Pan = -0.35f, .Reverb = 0.2f, .Low = 50, .High = 66,
         .Strum = 0.012f, .Score = Repeat("x...x.x...x.x.x.|", 24)},
        {.Kind = Part::Chords, .Sound = Organ(), .Volume = 0.35f, .Pan = 0.3f, .Reverb = 0.3f, .Low = 55, .High = 69, .Legato = 1.0f},
        {.Kind = Part::Bass, .Sound = DeepBass(), .Volume = 0.9f, .Reverb = 0.05f, .Low = 38, .Legato = 0.6f,
         .Score = Repeat("R...5...R...5...|", 24)},
        {.Kind = Part::Drums, .Hit = Drum::Kick, .Volume = 0.5f, .Reverb = 0.1f, .Score = Repeat("x.......x.......|", 24)},
        {.Kind = Part::Drums, .Hit = Drum::Rim, .Volume = 0.3f, .Pan = -0.1f, .Reverb = 0.2f, .Score = Repeat("....x.......x...|", 24)},
        {.Kind = Part::Drums, .Hit = Drum::Shaker, .Volume = 0.3f, .Pan = 0.4f, .Reverb = 0.1f, .Score = Repeat("x.o.x.o.x.o.x.o.|", 24)},
    };
    return t;
}

// Research facility: clean, curious minimalism. F sharp minor and A major with
// added ninths, marimba sixteenths, celesta tune, glass pad, light clicks.
TrackRecord Base0011() {
    // Thirty-two bars of 16 steps. Most chords run 32 steps and span two bars, and each section
    // ends with two one-bar chords.
    TrackRecord t;
    t.Name = "base0011";
    t.Key = "F# minor / A major";
    t.Mood = "research facility: curious minimalism";
    t.Tempo = 126;
    t.RoomSize = 0.6f;
    t.EchoSteps = 3;
    t.EchoFeedback = 0.35f;
    const std::string a = "F#madd9:32 | | Dmaj7:32 | | A:32 | | E:32 | | F#madd9:32 | | Dmaj7:32 | | Bm7:32 | | Esus4:16 | E:16 | ";
    const std::string b = "D:32 | | E:32 | | C#m7:32 | | F#m:32 | | D:32 | | E:32 | | A/C#:32 | | Dmaj7:16 | E:16 |";
    t.Chords = a + b;
    // Four lines of eight bars fill the 32 bars, with the v0.8 token on bar 17, the start of
    // section b.
    const std::string tune =
        "v0.7 c#6:8 b5:4 a5:4 | g#5:16 | a5:8 f#5:4 e5:4 | c#5:16 | e5:4 a5:4 c#6:8 | b5:8 a5:8 | g#5:12 f#5:4 | e5:16 |"
        " c#6:8 b5:4 a5:4 | g#5:8 f#5:8 | a5:8 c#6:8 | e6:16 | d6:8 b5:4 a5:4 | f#5:16 | a5:16 | g#5:16 |"
        " v0.8 f#5:8 a5:8 | d6:16 | e6:8 b5:8 | g#5:16 | e5:8 g#5:8 | b5:16 | a5:8 c#6:8 | f#6:16 |"
        " f#6:8 e6:4 d6:4 | a5:16 | g#5:8 b5:8 | e6:16 | c#6:8 b5:4 a5:4 | e5:16 | f#5:16 | g#5:16 |";

    // The marimba's digit order changes at bar 17 with section b. The kick enters at bar 9 and the
    // hats at bar 17, so the texture builds over the first half.
    t.Voices = {
        {.Kind = Part::Notes, .Sound = Celesta(), .Volume = 1.8f, .Pan = 0.2f, .Reverb = 0.35f, .Echo = 0.35f, .Legato = 1.0f, .Score = tune},
        {.Kind = Part::Arp, .Sound = Marimba(), .Volume = 0.55f, .Pan = -0.25f, .Reverb = 0.25f, .Low = 54, .Legato = 0.9f,
         .Score = Repeat("1352135213521352|", 16) + Repeat("1325132513251325|", 16)},
        {.Kind = Part::Chords, .Sound = GlassPad(), .Volume = 0.3f, .Reverb = 0.5f, .Low = 57, .High = 72, .Legato = 1.0f},
        {.Kind = Part::Bass, .Sound = SynthBass(), .Volume = 0.45f, .Reverb = 0.1f, .Low = 38, .Legato = 0.95f,
         .Score = Repeat("R-------R-------|", 32)},
        {.Kind = Part::Drums, .Hit = Drum::Rim, .Volume = 0.22f, .Pan = 0.4f, .Reverb = 0.2f, .Tune = 5,
         .Score = Repeat("..x...x...x...x.|", 32)},
        {.Kind = Part::Drums, .Hit = Drum::Kick, .Volume = 0.4f, .Reverb = 0.1f,
         .Score = Silence(8, "................") + Repeat("x.......x.......|", 24)},
        {.Kind = Part::Drums, .Hit = Drum::ClosedHat, .Volume = 0.18f, .Pan = -0.4f, .Reverb = 0.1f,
         .Score = Silence(16, "................") + Repeat("oxoxoxoxoxoxoxox|", 16)},
    };
    return t;
}
