/*
 * Turns each track's text score into a mastered stereo mix, and checks or reviews the score. The
 * chord line becomes spans of steps. Each voice's score is read either as note tokens (Notes) or
 * as one mark per step against those spans (drums, bass, chords, arpeggio), and both give
 * EventRecords of step, length and pitches. RenderTrack first uses TrackSteps to make sure every
 * voice lasts the same number of whole bars. It then renders each voice into its own buffer, sums
 * them into dry, reverb and echo sends, applies echo and reverb, and masters the level. Any
 * malformed score ends the program through Fail.
 */
#include "score.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Step positions can be fractional (a length of "4/3" gives triplets), so position comparisons
// allow this much slack.
constexpr double Tolerance = 1e-6;
constexpr float CommonRmsDb = -19.0f;  // the level every track is brought to
constexpr float Ceiling = 0.89f;       // -1 dBFS: room for the encoder's overshoot
// Samples up to this magnitude pass Limit unchanged. Louder ones are bent toward Ceiling.
constexpr float LimiterKnee = 0.6f;

// Names the track and the score line at fault (chords, notes, bass and so on), then exits with
// status 1.
[[noreturn]] void Fail(const TrackRecord& track, const char* line, const std::string& message) {
    std::fprintf(stderr, "musicgen: %s, %s: %s\n", track.Name.c_str(), line, message.c_str());
    std::exit(1);
}

// Splits on whitespace, except that a token starting with '[' runs to the next ']' across spaces
// and then on to the next space. So "[c4 e4]:8~" stays one token, and an unclosed '[' takes the
// rest of the text.
std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) i++;
        if (i >= text.size()) break;
        size_t start = i;
        if (text[i] == '[') {
            i = text.find(']', i);
            if (i == std::string::npos) i = text.size();
        }
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) i++;
        out.push_back(text.substr(start, i - start));
    }
    return out;
}

// The position must be a whole number of bars. With 16 steps per bar, position 24 is 1.5 bars and
// fails as "inside bar 2".
void CheckBarLine(const TrackRecord& track, const char* line, double position) {
    double bars = position / track.StepsPerBar;
    if (std::fabs(bars - std::round(bars)) > Tolerance)
        Fail(track, line, "bar line at step " + std::to_string(position) + ", inside bar " +
                              std::to_string(static_cast<int>(bars) + 1));
}

// "4", "4/3" or "" (keep the last length).
bool ParseLength(const std::string& text, double& length) {
    // Returns true and leaves `length` as it was, so the previous length carries over.
    if (text.empty()) return true;
    char* end = nullptr;
    // "4/3" gives 1.333 steps. Zero, negative lengths and trailing characters are rejected.
    double whole = std::strtod(text.c_str(), &end);
    if (*end == '/') {
        double divisor = std::strtod(end + 1, &end);
        if (divisor <= 0) return false;
        whole /= divisor;
    }
    if (*end != '\0' || whole <= 0) return false;
    length = whole;
    return true;
}

// Splits "head:length" into its head and its length; without a length the last one holds.
std::string SplitLength(const TrackRecord& track, const char* line, const std::string& token, double& length) {
    // Splits at the last colon. With no colon, substr(0, npos) returns the whole token as the
    // head.
    size_t colon = token.rfind(':');
    if (!ParseLength(colon == std::string::npos ? "" : token.substr(colon + 1), length))
        Fail(track, line, "bad length in " + token);
    return token.substr(0, colon);
}

// The letter must be lowercase 'a' to 'g'. The table is indexed by its distance from 'a'.
int PitchClassOf(char letter) {
    static const int classes[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    return classes[letter - 'a'];
}

// "f#4" -> 66; returns false when the text is no pitch.
bool ParsePitch(const std::string& text, int& midi) {
    if (text.empty() || text[0] < 'a' || text[0] > 'g') return false;
    int pc = PitchClassOf(text[0]);
    size_t i = 1;
    if (i < text.size() && text[i] == '#') {
        pc++;
        i++;
    } else if (i + 1 < text.size() && text[i] == 'b' && (std::isdigit(static_cast<unsigned char>(text[i + 1])) || text[i + 1] == '-')) {
        pc--;
        i++;
    }
    if (i >= text.size()) return false;
    char* end = nullptr;
    long octave = std::strtol(text.c_str() + i, &end, 10);
    if (*end != '\0' || end == text.c_str() + i) return false;
    midi = static_cast<int>(12 * (octave + 1) + pc);
    return true;
}

// Start and Length are in steps. Silent marks an "N" span. Bass differs from Root only for slash
// chords.
struct ChordSpanRecord {
    double Start = 0, Length = 0;
    bool Silent = true;
    int Root = 0, Bass = 0;        // pitch classes
    std::vector<int> Intervals;    // above the root, ascending
};

struct QualityRecord {
    const char* Name;
    std::vector<int> Intervals;
};

// Suffixes are matched against the whole text between the root and any '/'. The empty suffix is
// the major triad. Intervals are semitones above the root, and some pass the octave (14 for the
// ninth, 18 for the sharp eleventh).
const std::vector<QualityRecord>& Qualities() {
    static const std::vector<QualityRecord> table = {
        {"", {0, 4, 7}},          {"m", {0, 3, 7}},          {"7", {0, 4, 7, 10}},
        {"maj7", {0, 4, 7, 11}},  {"m7", {0, 3, 7, 10}},     {"dim", {0, 3, 6}},
        {"dim7", {0, 3, 6, 9}},   {"aug", {0, 4, 8}},        {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},      {"6", {0, 4, 7, 9}},       {"m6", {0, 3, 7, 9}},
        {"add9", {0, 4, 7, 14}},  {"madd9", {0, 3, 7, 14}},  {"m9", {0, 3, 7, 10, 14}},
        {"9", {0, 4, 7, 10, 14}}, {"maj9", {0, 4, 7, 11, 14}}, {"5", {0, 7}},
        {"m7b5", {0, 3, 6, 10}},  {"7b9", {0, 4, 7, 10, 13}}, {"7sus4", {0, 5, 7, 10}},
        {"mmaj7", {0, 3, 7, 11}}, {"maj7#11", {0, 4, 7, 11, 18}},
    };
    return table;
}

// Reads an uppercase root with an optional '#' or 'b', and advances `i` past it. The result wraps
// into 0..11, so "Cb" gives 11 and "B#" gives 0.
bool ParseRoot(const std::string& text, size_t& i, int& pc) {
    if (i >= text.size() || text[i] < 'A' || text[i] > 'G') return false;
    pc = PitchClassOf(static_cast<char>(text[i] - 'A' + 'a'));
    i++;
    if (i < text.size() && text[i] == '#') {
        pc++;
        i++;
    } else if (i < text.size() && text[i] == 'b') {
        pc--;
        i++;
    }
    pc = (pc + 12) % 12;
    return true;
}

// Each token is a chord symbol or "N", with an optional ":length". Lengths start at one bar and
// carry over. With 16 steps per bar, "C | Am:8 F |" gives C over steps 0-16, Am over 16-24 and F
// over 24-32.
std::vector<ChordSpanRecord> ParseChords(const TrackRecord& track) {
    std::vector<ChordSpanRecord> spans;
    double position = 0, length = track.StepsPerBar;
    for (const std::string& token : Tokens(track.Chords)) {
        if (token == "|") {
            CheckBarLine(track, "chords", position);
            continue;
        }
        const std::string symbol = SplitLength(track, "chords", token, length);
        ChordSpanRecord span;
        span.Start = position;
        span.Length = length;
        if (symbol != "N") {
            size_t i = 0;
            if (!ParseRoot(symbol, i, span.Root)) Fail(track, "chords", "bad root in " + token);
            // In "Am7/G", the root is A, the quality "m7" lies between the root and the '/', and
            // the bass is G.
            size_t slash = symbol.find('/', i);
            std::string quality = symbol.substr(i, slash == std::string::npos ? std::string::npos : slash - i);
            span.Bass = span.Root;
            if (slash != std::string::npos) {
                size_t j = slash + 1;
                if (!ParseRoot(symbol, j, span.Bass) || j != symbol.size())
                    Fail(track, "chords", "bad bass in " + token);
            }
            const QualityRecord* found = nullptr;
            // The suffixes are all distinct, so at most one entry matches.
            for (const QualityRecord& q : Qualities())
                if (quality == q.Name) found = &q;
            if (!found) Fail(track, "chords", "unknown chord " + token);
            span.Intervals = found->Intervals;
            span.Silent = false;
        }
        spans.push_back(span);
        position += length;
    }
    return spans;
}

// The sounding time is Length times GateFactor. Roll adds a second, softer drum hit halfway
// through the event.
struct EventRecord {
    double Step = 0, Length = 0;
    std::vector<int> Pitches;
    float Velocity = 0.8f;
    float GateFactor = 0.9f;
    bool Roll = false;
};

// Returns the first span holding the step, or -1 past the end of the chord line.
int SpanAt(const std::vector<ChordSpanRecord>& spans, double step) {
    for (size_t i = 0; i < spans.size(); i++)
        if (step >= spans[i].Start - Tolerance && step < spans[i].Start + spans[i].Length - Tolerance)
            return static_cast<int>(i);
    return -1;
}

// The pitch classes a chord voicing uses: at most four, dropping the fifth first.
std::vector<int> VoicingClasses(const ChordSpanRecord& span) {
    // A chord with five intervals loses its fifth. For example, m9 {0, 3, 7, 10, 14} becomes {0,
    // 3, 10, 14}, and 14 then gives the class root + 2.
    std::vector<int> intervals = span.Intervals;
    if (intervals.size() > 4) intervals.erase(std::find(intervals.begin(), intervals.end(), 7));
    std::vector<int> classes;
    for (int i : intervals) classes.push_back((span.Root + i) % 12);
    return classes;
}

// Picks the placement of the chord's notes inside [low, high] that moves the
// voices least from the previous chord and avoids half-step clusters.
std::vector<int> VoiceChord(const ChordSpanRecord& span, const std::vector<int>& previous, int low, int high) {
    std::vector<int> classes = VoicingClasses(span);
    std::vector<std::vector<int>> choices(classes.size());
    for (size_t i = 0; i < classes.size(); i++)
        for (int p = low; p <= high; p++)
            if (p % 12 == classes[i]) choices[i].push_back(p);
    std::vector<int> best;
    double bestCost = 1e9;
    std::vector<size_t> pick(classes.size(), 0);
    const double centre = (low + high) / 2.0;
    while (true) {
        bool complete = true;
        for (size_t i = 0; i < classes.size(); i++)
            if (choices[i].empty()) complete = false;
        if (!complete) break;
        std::vector<int> notes;
        for (size_t i = 0; i < classes.size(); i++) notes.push_back(choices[i][pick[i]]);
        std::sort(notes.begin(), notes.end());
        double cost = 0;
        if (notes.back() - notes.front() > 16) cost += 20;
        for (size_t i = 1; i < notes.size(); i++) {
            if (notes[i] == notes[i - 1]) cost += 100;
            if (notes[i] - notes[i - 1] == 1) cost += 4;
        }
        if (previous.size() == notes.size()) {
            for (size_t i = 0; i < notes.size(); i++) cost += std::abs(notes[i] - previous[i]);
        } else {
            double mean = 0;
            for (int n : notes) mean += n;
            cost += std::fabs(mean / notes.size() - centre);
        }
        if (cost < bestCost) {
            bestCost = cost;
            best = notes;
        }
        size_t k = 0;
        while (k < pick.size() && ++pick[k] == choices[k].size()) pick[k++] = 0;
        if (k == pick.size()) break;
    }
    return best;
}

// The lowest pitch at or above `low` with this pitch class. For class 2 and low 40: ((2 - 40) % 12
// + 12) % 12 = 10, giving 50.
int PlaceAbove(int pitchClass, int low) { return low + ((pitchClass - low) % 12 + 12) % 12; }

// Counts chord tones upward from the root, placed above `low`, and wraps into higher octaves. For
// C major with low 48, the classes are {0, 4, 7}, so index 4 gives 48 + 4 + 12 = 64.
int ChordTone(const ChordSpanRecord& span, int low, int index) {
    std::vector<int> classes;
    for (int i : span.Intervals) classes.push_back(i % 12);
    std::sort(classes.begin(), classes.end());
    classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
    int root = PlaceAbove(span.Root, low);
    int n = static_cast<int>(classes.size());
    return root + classes[index % n] + 12 * (index / n);
}

// Tries the wanted intervals in order and returns the first the chord contains. For example, '3'
// on a sus4 chord finds neither 3 nor 4, then finds 5.
int Interval(const ChordSpanRecord& span, std::initializer_list<int> wanted, int fallback) {
    for (int w : wanted)
        for (int i : span.Intervals)
            if (i == w) return i;
    return fallback;
}

// 'R'/'r' play the chord's bass note, which is the slash bass when there is one. '3', '5' and '7'
// play degrees above the root, and '8' plays the root an octave up. 'a'/'A' play a half step below
// or above the next sounding chord's bass. After the last span, that is the first span when the
// track loops, and this same chord when it does not. Any other mark returns -1.
int BassTone(const TrackRecord& track, const VoiceRecord& voice, const std::vector<ChordSpanRecord>& spans,
             int index, char symbol) {
    const ChordSpanRecord& span = spans[index];
    int root = PlaceAbove(span.Root, voice.Low);
    switch (symbol) {
    case 'R': case 'r': return PlaceAbove(span.Bass, voice.Low);
    case '3': return root + Interval(span, {3, 4, 5, 2}, 4);
    case '5': return root + Interval(span, {7, 6, 8}, 7);
    case '7': return root + Interval(span, {10, 11, 9}, 12);
    case '8': return root + 12;
    case 'a': case 'A': {
        int next = index + 1 < static_cast<int>(spans.size()) ? index + 1 : (track.Loops ? 0 : index);
        while (spans[next].Silent && next != index) next = (next + 1) % spans.size();
        int target = PlaceAbove(spans[next].Bass, voice.Low);
        return symbol == 'a' ? target - 1 : target + 1;
    }
    }
    return -1;
}

// Tokens are "|", "vN" (the velocity for the following notes), or a pitch, "[...]" chord, "r" rest
// or "-" tie. Each takes an optional ":length" and trailing marks: '>' accents by 1.3, '\''
// shortens the gate to 0.45, and '~' stretches it to 1.04. The length starts at 4 steps and
// carries over. Every token except "|" and "v" moves the position on, and the end position is
// returned through `position`.
std::vector<EventRecord> ParseNotes(const TrackRecord& track, const VoiceRecord& voice, double& position) {
    std::vector<EventRecord> events;
    double length = 4;
    float velocity = 0.8f;
    for (const std::string& token : Tokens(voice.Score)) {
        if (token == "|") {
            CheckBarLine(track, "notes", position);
            continue;
        }
        if (token[0] == 'v') {
            velocity = std::strtof(token.c_str() + 1, nullptr);
            continue;
        }
        // Split off the marks, then the length.
        std::string body = token;
        float gate = voice.Legato, accent = 1;
        while (!body.empty() && std::strchr(">'~", body.back())) {
            if (body.back() == '>') accent = 1.3f;
            if (body.back() == '\'') gate = 0.45f;
            if (body.back() == '~') gate = 1.04f;
            body.pop_back();
        }
        const std::string head = SplitLength(track, "notes", body, length);
        EventRecord e;
        e.Step = position;
        e.Length = length;
        e.Velocity = std::min(1.0f, velocity * accent);
        e.GateFactor = gate;
        // A tie lengthens the previous event. Its mark replaces the gate only when it differs from
        // the voice's default.
        if (head == "-") {
            if (events.empty()) Fail(track, "notes", "tie with no note before it");
            events.back().Length += length;
            if (gate != voice.Legato) events.back().GateFactor = gate;
        } else if (head != "r") {
            std::vector<std::string> names;
            if (head.front() == '[' && head.back() == ']') names = Tokens(head.substr(1, head.size() - 2));
            else names.push_back(head);
            for (const std::string& name : names) {
                int midi;
                if (!ParsePitch(name, midi)) Fail(track, "notes", "bad pitch " + name + " in " + token);
                e.Pitches.push_back(midi + voice.Transpose);
            }
            events.push_back(e);
        }
        position += length;
    }
    return events;
}

std::vector<EventRecord> ParsePattern(const TrackRecord& track, const VoiceRecord& voice,
                                      const std::vector<ChordSpanRecord>& spans, double& position) {
    std::vector<EventRecord> events;
    // Voicings are chosen for every sounding span in order, each led from the previous sounding
    // one, whatever the pattern plays.
    std::vector<std::vector<int>> voicings(spans.size());
    std::vector<int> previous;
    for (size_t i = 0; i < spans.size(); i++) {
        if (spans[i].Silent) continue;
        voicings[i] = VoiceChord(spans[i], previous, voice.Low, voice.High);
        previous = voicings[i];
    }
    // A chords voice with no pattern holds each voicing for its whole span.
    if (voice.Kind == Part::Chords && voice.Score.empty()) {
        for (size_t i = 0; i < spans.size(); i++) {
            if (spans[i].Silent) continue;
            EventRecord e;
            e.Step = spans[i].Start;
            e.Length = spans[i].Length;
            e.Pitches = voicings[i];
            e.GateFactor = voice.Legato;
            events.push_back(e);
        }
        // The voice then ends where the chord line ends.
        position = spans.empty() ? 0 : spans.back().Start + spans.back().Length;
        return events;
    }
    const char* line = voice.Kind == Part::Drums ? "drums" : voice.Kind == Part::Bass ? "bass"
                       : voice.Kind == Part::Arp ? "arpeggio" : "chords";
    // Each mark other than a space or '|' is one step. '-' lengthens the last event, and '.' is a
    // rest.
    for (char c : voice.Score) {
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        if (c == '|') {
            CheckBarLine(track, line, position);
            continue;
        }
        if (c == '-') {
            if (!events.empty()) events.back().Length += 1;
            position += 1;
            continue;
        }
        if (c == '.') {
            position += 1;
            continue;
        }
        EventRecord e;
        e.Step = position;
        e.Length = 1;
        e.GateFactor = voice.Legato;
        int index = SpanAt(spans, position);
        // A non-drum mark over an "N" span, or past the chord line, still makes an event, but with
        // no pitch.
        bool silent = voice.Kind != Part::Drums && (index < 0 || spans[index].Silent);
        bool ok = true;
        switch (voice.Kind) {
        case Part::Drums:
            // 'X', 'x', 'o' and 'r' give 1.0, 0.75, 0.4 and 0.6, and 'r' also doubles the hit. The
            // single pitch 0 is never read, since RenderVoice plays drums without pitches.
            e.Velocity = c == 'X' ? 1.0f : c == 'x' ? 0.75f : c == 'o' ? 0.4f : c == 'r' ? 0.6f : -1;
            e.Roll = c == 'r';
            e.Pitches.push_back(0);
            ok = e.Velocity > 0;
            break;
        case Part::Bass: {
            // 'r' plays the chord's bass note more softly than 'R'.
            e.Velocity = c == 'r' ? 0.55f : 0.8f;
            int p = silent ? 0 : BassTone(track, voice, spans, index, c);
            ok = silent || p >= 0;
            if (!silent) e.Pitches.push_back(p);
            break;
        }
        case Part::Chords:
            e.Velocity = c == 'X' ? 1.0f : c == 'x' ? 0.8f : c == 'o' ? 0.5f : -1;
            ok = e.Velocity > 0;
            if (!silent) e.Pitches = voicings[index];
            break;
        case Part::Arp:
            e.Velocity = 0.8f;
            // Digits 1 to 9 pick chord tones 0 to 8, as counted by ChordTone.
            ok = c >= '1' && c <= '9';
            if (!silent && ok) e.Pitches.push_back(ChordTone(spans[index], voice.Low, c - '1'));
            break;
        default:
            ok = false;
        }
        if (!ok) Fail(track, line, std::string("unknown mark '") + c + "' at step " + std::to_string(position));
        events.push_back(e);  // a silent chord still takes the holds that follow
        position += 1;
    }
    return events;
}

// Seconds from the start at a step, with the off-beat eighths delayed by the swing.
double StepSeconds(const TrackRecord& track, double step) {
    // The length of a step in seconds is 60 / (tempo * steps per beat).
    const double stepLength = 60.0 / (track.Tempo * track.StepsPerBeat);
    // Swing applies only with four steps per beat. The first half of each beat is stretched by (2
    // + s) / 2 and the second half squeezed, so beats keep their place. With s = 0.5, step 2 lands
    // at 2.5, step 3 at 3.25 and step 4 at 4.
    if (track.Swing <= 0 || track.StepsPerBeat != 4) return step * stepLength;
    double beat = std::floor(step / 4);
    double local = step - beat * 4;
    double s = track.Swing;
    double mapped = local < 2 ? local * (2 + s) / 2 : (2 + s) + (local - 2) * (2 - s) / 2;
    return (beat * 4 + mapped) * stepLength;
}

// A fixed hash of the track name, so each track's random variation comes out the same on every
// run.
uint32_t NameSeed(const std::string& name) {
    uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

std::vector<EventRecord> VoiceEvents(const TrackRecord& track, const VoiceRecord& voice,
                                     const std::vector<ChordSpanRecord>& spans, double& length) {
    // `length` comes back as the number of steps the voice's score covers.
    length = 0;
    if (voice.Kind == Part::Notes) return ParseNotes(track, voice, length);
    return ParsePattern(track, voice, spans, length);
}

void RenderVoice(const TrackRecord& track, const VoiceRecord& voice, const std::vector<EventRecord>& events,
                 uint32_t seed, MixBufferRecord& out) {
    // All timing and velocity variation comes from one noise stream seeded per voice, so renders
    // repeat exactly.
    NoiseRecord wander{seed};
    for (size_t k = 0; k < events.size(); k++) {
        const EventRecord& e = events[k];
        double start = StepSeconds(track, e.Step);
        double end = StepSeconds(track, e.Step + e.Length);
        double jitter = voice.Humanize * NextNoise(wander);
        float velocity = e.Velocity * voice.Volume * (1 + 0.06f * NextNoise(wander));
        long startFrame = std::lround((start + jitter) * SampleRate);
        // A one-shot track clamps early starts to frame 0. A looping track passes negative starts
        // through as they are.
        if (!track.Loops) startFrame = std::max(0L, startFrame);
        uint32_t noteSeed = MixSeed(seed, static_cast<uint32_t>(k));
        if (voice.Kind == Part::Drums) {
            PlayDrum(out, voice.Hit, startFrame, velocity, voice.Pan, voice.Tune, noteSeed);
            if (e.Roll) {
                long half = std::lround((end - start) / 2 * SampleRate);
                PlayDrum(out, voice.Hit, startFrame + half, velocity * 0.8f, voice.Pan, voice.Tune, noteSeed + 1);
            }
            continue;
        }
        // For example, at 120 beats per minute with 4 steps per beat, a 4-step event lasts 0.5 s,
        // and with a gate of 0.9 it sounds for 0.45 s.
        long gate = std::lround((end - start) * e.GateFactor * SampleRate);
        // Chord notes spread a little across the stereo field around the voice's place.
        for (size_t p = 0; p < e.Pitches.size(); p++) {
            float pan = voice.Pan;
            // Notes of a chord spread from pan - 0.3 to pan + 0.3. Three notes get offsets of
            // -0.3, 0 and +0.3.
            if (e.Pitches.size() > 1) pan += 0.3f * (2.0f * p / (e.Pitches.size() - 1) - 1);
            // Note p starts p * Strum seconds late and is shortened by as much, so all notes of
            // the chord end together.
            long strum = std::lround(voice.Strum * p * SampleRate);
            PlayNote(out, voice.Sound, {static_cast<float>(e.Pitches[p]), startFrame + strum, gate - strum, velocity, pan,
                                        MixSeed(noteSeed, static_cast<uint32_t>(p))});
        }
    }
}

// Walks the length of `to`, so `from` must be at least that long.
void AddScaled(MixBufferRecord& to, const MixBufferRecord& from, float scale) {
    for (size_t i = 0; i < to.Left.size(); i++) {
        to.Left[i] += from.Left[i] * scale;
        to.Right[i] += from.Right[i] * scale;
    }
}

// The 1e-9 floor makes silence read as -180 dB rather than minus infinity.
float Decibels(double level) { return static_cast<float>(20 * std::log10(std::max(level, 1e-9))); }

// Indices wrap around the buffer, so a range can start below zero. -seam..seam covers the loop's
// end and start. Both channels count in a single mean.
double RmsOf(const MixBufferRecord& mix, long from, long to) {
    double sum = 0;
    long n = MixFrames(mix);
    for (long i = from; i < to; i++) {
        long k = ((i % n) + n) % n;
        sum += mix.Left[k] * mix.Left[k] + mix.Right[k] * mix.Right[k];
    }
    return std::sqrt(sum / std::max(1L, 2 * (to - from)));
}

// A tanh curve brings magnitudes above the knee ever closer to Ceiling without reaching it. For
// example, 0.75 becomes 0.6 + 0.29 * tanh(0.15 / 0.29), about 0.738. Each bent sample increments
// `bent`.
float Limit(float x, long& bent) {
    float a = std::fabs(x);
    if (a <= LimiterKnee) return x;
    bent++;
    float room = Ceiling - LimiterKnee;
    return std::copysign(LimiterKnee + room * std::tanh((a - LimiterKnee) / room), x);
}

// Brings the track to the common level, bends the few peaks above the knee
// under the ceiling, and ends a one-shot track where its sound has died away.
void Master(const TrackRecord& track, MixBufferRecord& mix, long contentFrames, RenderStatsRecord& stats) {
    RemoveDcOffset(mix);
    // The level is measured over the score's length only, not the silent tail of a one-shot track.
    double rms = RmsOf(mix, 0, contentFrames);
    float peak = 0;
    for (long i = 0; i < MixFrames(mix); i++) peak = std::max({peak, std::fabs(mix.Left[i]), std::fabs(mix.Right[i])});
    double target = std::pow(10.0, (CommonRmsDb + track.Loudness) / 20);
    // Takes the smaller of two gains: the one that brings the RMS to the target, and the one that
    // puts the peak at 1.5 times Ceiling. The second caps how far above the knee the limiter must
    // bend.
    double gain = std::min(target / std::max(rms, 1e-9), 1.5 * Ceiling / std::max(peak, 1e-9f));
    long bent = 0;
    for (long i = 0; i < MixFrames(mix); i++) {
        mix.Left[i] = Limit(static_cast<float>(mix.Left[i] * gain), bent);
        mix.Right[i] = Limit(static_cast<float>(mix.Right[i] * gain), bent);
    }
    // The share of all samples, from both channels, that the limiter bent.
    stats.ClippedPercent = 100.0f * bent / (2.0f * MixFrames(mix));
    const long fade = SampleRate / 300;
    if (track.Loops) {
        long seam = SampleRate / 40;
        // Compares the level over the last and first 1/40 s, across the loop point, with the whole
        // track's level. It is taken before the fades below.
        stats.SeamDb = Decibels(RmsOf(mix, -seam, seam)) - Decibels(RmsOf(mix, 0, contentFrames));
        // A few milliseconds of fade at both ends: silent starts and stops are click-free,
        // and the loop point dips for an instant only.
        long n = MixFrames(mix);
        for (long i = 0; i < fade; i++) {
            float g = static_cast<float>(i) / fade;
            mix.Left[i] *= g;
            mix.Right[i] *= g;
            mix.Left[n - 1 - i] *= g;
            mix.Right[n - 1 - i] *= g;
        }
    } else {
        // Walks back from the end to the last frame above 3e-4, never into the score's length. It
        // then keeps 1/20 s more and fades that last 1/20 s to zero.
        long end = MixFrames(mix) - 1;
        while (end > contentFrames && std::max(std::fabs(mix.Left[end]), std::fabs(mix.Right[end])) < 3e-4f) end--;
        long length = std::min(MixFrames(mix), end + SampleRate / 20);
        mix.Left.resize(length);
        mix.Right.resize(length);
        long tail = SampleRate / 20;
        for (long i = 0; i < tail && i < length; i++) {
            float g = static_cast<float>(i) / tail;
            mix.Left[length - 1 - i] *= g;
            mix.Right[length - 1 - i] *= g;
        }
    }
    stats.Seconds = MixFrames(mix) / static_cast<double>(SampleRate);
    stats.RmsDb = Decibels(RmsOf(mix, 0, contentFrames));
    float finalPeak = 0;
    for (long i = 0; i < MixFrames(mix); i++)
        finalPeak = std::max({finalPeak, std::fabs(mix.Left[i]), std::fabs(mix.Right[i])});
    stats.PeakDb = Decibels(finalPeak);
}

// Spells sharps and flats as ParsePitch reads them. For example, 66 gives "f#4".
std::string PitchName(int midi) {
    static const char* names[] = {"c", "c#", "d", "eb", "e", "f", "f#", "g", "ab", "a", "bb", "b"};
    return names[(midi % 12 + 12) % 12] + std::to_string(midi / 12 - 1);
}

}  // namespace

// Set by main from the "-v" argument.
bool ReportVoiceLevels = false;

// For each bar, true when a chord starts inside it rather than on its first step. With 16 steps
// per bar, "C:24 F:8" gives {false, true}, because F starts at step 24 in bar 2.
std::vector<bool> ChordChangesByBar(const std::string& chords, int stepsPerBar) {
    TrackRecord track;
    track.Name = "chord line";
    track.Chords = chords;
    track.StepsPerBar = stepsPerBar;
    std::vector<bool> changes;
    for (const ChordSpanRecord& span : ParseChords(track)) {
        size_t bar = static_cast<size_t>(span.Start / stepsPerBar + Tolerance);
        size_t last = static_cast<size_t>((span.Start + span.Length) / stepsPerBar - Tolerance);
        if (changes.size() <= last) changes.resize(last + 1, false);
        if (span.Start > bar * stepsPerBar + Tolerance) changes[bar] = true;
    }
    return changes;
}

// Reviews only Notes voices and prints each one's range. The chord-tone share weighs every pitch
// by its event's length, judged against the chord at the event's start. It then flags long on-beat
// pitches that are outside the chord and lie a half step from one of its tones.
void ReviewScore(const TrackRecord& track) {
    const std::vector<ChordSpanRecord> spans = ParseChords(track);
    for (size_t v = 0; v < track.Voices.size(); v++) {
        const VoiceRecord& voice = track.Voices[v];
        if (voice.Kind != Part::Notes) continue;
        double length = 0;
        std::vector<EventRecord> events = ParseNotes(track, voice, length);
        int low = 200, high = -1;
        for (const EventRecord& e : events)
            for (int p : e.Pitches) {
                low = std::min(low, p);
                high = std::max(high, p);
            }
        // A voice made only of rests has no range, so it is skipped.
        if (high < 0) continue;
        // How much of the voice's sounding time sits on tones of the chord under it.
        double onChord = 0, sounding = 0;
        for (const EventRecord& e : events) {
            int index = SpanAt(spans, e.Step);
            if (index < 0 || spans[index].Silent) continue;
            for (int p : e.Pitches) {
                sounding += e.Length;
                for (int i : spans[index].Intervals)
                    if (((p - spans[index].Root - i) % 12 + 12) % 12 == 0) {
                        onChord += e.Length;
                        break;
                    }
            }
        }
        std::printf("  %s voice %zu: %s .. %s, %.0f%% on chord tones\n", track.Name.c_str(), v, PitchName(low).c_str(),
                    PitchName(high).c_str(), sounding > 0 ? 100 * onChord / sounding : 0.0);
        for (const EventRecord& e : events) {
            // On a beat and at least a quarter note long (an eighth in 7/8).
            const int beat = track.StepsPerBeat;
            bool onBeat = std::fmod(e.Step, beat) < Tolerance;
            if (!onBeat || e.Length < std::min(beat, 4)) continue;
            int index = SpanAt(spans, e.Step);
            if (index < 0 || spans[index].Silent) continue;
            for (int p : e.Pitches) {
                bool rubs = false, member = false;
                for (int i : spans[index].Intervals) {
                    int d = ((p - spans[index].Root - i) % 12 + 12) % 12;
                    if (d == 0) member = true;
                    if (d == 1 || d == 11) rubs = true;
                }
                if (!member && rubs)
                    std::printf("    bar %d step %g: %s rubs against the chord\n",
                                static_cast<int>(e.Step / track.StepsPerBar) + 1,
                                std::fmod(e.Step, track.StepsPerBar), PitchName(p).c_str());
            }
        }
    }
}

// The track's length is the chord line's end, or the first voice's length when there are no
// chords. Every voice must match it, and it must end on a bar line; otherwise the program exits.
double TrackSteps(const TrackRecord& track) {
    std::vector<ChordSpanRecord> spans = ParseChords(track);
    double steps = spans.empty() ? -1 : spans.back().Start + spans.back().Length;
    for (const VoiceRecord& voice : track.Voices) {
        double length = 0;
        VoiceEvents(track, voice, spans, length);
        if (steps < 0) steps = length;
        if (std::fabs(length - steps) > Tolerance)
            Fail(track, voice.Kind == Part::Notes ? "notes" : "pattern",
                 "lasts " + std::to_string(length) + " steps, the track " + std::to_string(steps));
    }
    CheckBarLine(track, "end", steps);
    return steps;
}

void RenderTrack(const TrackRecord& track, MixBufferRecord& out, RenderStatsRecord& stats) {
    const double steps = TrackSteps(track);
    const std::vector<ChordSpanRecord> spans = ParseChords(track);
    const long content = std::lround(StepSeconds(track, steps) * SampleRate);
    // A one-shot track keeps room after its last bar for the notes and the reverb to die away.
    const long frames = track.Loops ? content : content + 6 * SampleRate;
    MixBufferRecord dry, reverbSend, echoSend, voiceMix;
    ResizeMix(dry, frames, track.Loops);
    ResizeMix(reverbSend, frames, track.Loops);
    ResizeMix(echoSend, frames, track.Loops);
    const uint32_t seed = NameSeed(track.Name);
    for (size_t v = 0; v < track.Voices.size(); v++) {
        const VoiceRecord& voice = track.Voices[v];
        double length = 0;
        std::vector<EventRecord> events = VoiceEvents(track, voice, spans, length);
        ResizeMix(voiceMix, frames, track.Loops);
        // Each voice gets its own seed from the track seed and its index.
        RenderVoice(track, voice, events, MixSeed(seed, static_cast<uint32_t>(v)), voiceMix);
        if (ReportVoiceLevels)
            std::printf("  %s voice %zu: %6.1f dB\n", track.Name.c_str(), v, Decibels(RmsOf(voiceMix, 0, content)));
        // Each voice goes fully to the dry mix, and into the reverb and echo sends by its own
        // amounts.
        AddScaled(dry, voiceMix, 1);
        AddScaled(reverbSend, voiceMix, voice.Reverb);
        AddScaled(echoSend, voiceMix, voice.Echo);
    }
    MixBufferRecord echoes;
    ResizeMix(echoes, frames, track.Loops);
    // The echo time is EchoSteps converted with the track's tempo and swing.
    long echoFrames = std::lround((StepSeconds(track, track.EchoSteps) - StepSeconds(track, 0)) * SampleRate);
    ApplyDelay(echoSend, echoes, echoFrames, track.EchoFeedback, 1);
    AddScaled(dry, echoes, 1);
    // Echoes join the dry mix and feed the reverb at half level. The reverb then writes into the
    // dry mix, and mastering comes last.
    AddScaled(reverbSend, echoes, 0.5f);
    ApplyReverb(reverbSend, dry, track.RoomSize, track.Damping, track.ReverbLevel);
    Master(track, dry, content, stats);
    out = std::move(dry);
}
