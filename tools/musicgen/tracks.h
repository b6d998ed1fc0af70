// The scores of the game's music, one function a track.
#pragma once
#include <string>
#include <vector>

#include "instruments.h"
#include "score.h"

// Every track in the order of the game's music table.
std::vector<TrackRecord> ComposeTracks();

// Score writing helpers.
std::string Repeat(const std::string& text, int times);
// A pattern for every bar of the chord line: `one` where a single chord fills
// the bar, `two` where the chord changes inside it.
std::string PerBar(const std::string& chords, int stepsPerBar, const std::string& one, const std::string& two);
// The same bar, a rest for example, `bars` times over with its bar lines.
std::string Silence(int bars, const std::string& bar);

TrackRecord Base0001();  // naval base
TrackRecord Base0002();  // mining base
TrackRecord Base0003();  // agricultural base
TrackRecord Base0004();  // pleasure base
TrackRecord Base0005();  // capital city
TrackRecord Base0006();  // refinery
TrackRecord Base0007();  // pirate base
TrackRecord Base0008();  // Ganim
TrackRecord Base0009();  // prison
TrackRecord Base0010();  // refuelling depot
TrackRecord Base0011();  // research facility
TrackRecord Combat();
TrackRecord Complete();
TrackRecord Dead();
TrackRecord Failed();
TrackRecord Fighting();
TrackRecord FlyingA();
TrackRecord FlyingB();
TrackRecord Jump();
TrackRecord Landing();
TrackRecord OnShip();
TrackRecord Pirates();
TrackRecord Victory();
