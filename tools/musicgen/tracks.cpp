/*
 * Helpers that build score strings by repetition and per-bar choice, plus the list of all composed
 * tracks.
 */
#include "tracks.h"

#include <string>

std::string Repeat(const std::string& text, int times) {
    std::string out;
    // Each copy is padded with a space on both sides, so neighbouring copies can never run
    // together into one token.
    for (int i = 0; i < times; i++) out += " " + text + " ";
    return out;
}

std::string PerBar(const std::string& chords, int stepsPerBar, const std::string& one, const std::string& two) {
    std::string out;
    // Appends one pattern and a bar line for each entry ChordChangesByBar returns, `two` for true
    // and `one` for false.
    for (bool change : ChordChangesByBar(chords, stepsPerBar)) out += (change ? two : one) + "|";
    return out;
}

std::string Silence(int bars, const std::string& bar) { return Repeat(bar + " |", bars); }

std::vector<TrackRecord> ComposeTracks() {
    return {Base0001(), Base0002(), Base0003(), Base0004(), Base0005(), Base0006(),
            Base0007(), Base0008(), Base0009(), Base0010(), Combat(),   Complete(),
            Dead(),     Failed(),   Fighting(), FlyingA(),  FlyingB(),  Jump(),
            Landing(),  OnShip(),   Pirates(),  Victory(),  Base0011()};
}
