// The people the player's landing brings or finds: rescued people and pilots
// paid off and set down beside his ship, passengers whose job is over, the
// persons his missions send him to find (a dangerous one with his bodyguards)
// and the persons he brings to this base.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The credits a rescued person of a faction pays when set down, fixed by his seed.
int32_t RescueReward(uint16_t seed);

// The three passes over the passengers and the player's missions.
void PlacePassengersAndTargets();

// One armed person of a dangerous target's mission text: the target himself
// (colour, armour and speed unused) or one of his bodyguards. Item codes outside
// the catalogue read 0.
struct ArmedPersonRecord {
    uint8_t Colour = 0;
    uint8_t LeftHand = 0, RightHand = 0;
    uint8_t Clips = 0;   // clips of each firearm in hand, at most 4
    uint8_t Armour = 0;  // body armour, 0 none
    uint8_t Precision = 0, Speed = 0, Strength = 0;
};
struct TargetArmsRecord {
    ArmedPersonRecord Target;
    std::vector<ArmedPersonRecord> Bodyguards;
};
// Reads the mission text: records ending in '/', fields separated by '-'; the
// target's record (left hand, right hand, clips, precision, strength), then one
// per bodyguard (colour, left hand, right hand, clips, armour, precision, speed,
// strength). The text comes from saved games, so it is read leniently: a missing
// or non-numeric field reads 0, a number above 255 reads 255.
TargetArmsRecord ReadTargetArms(const std::string& text, int bodyguards);
