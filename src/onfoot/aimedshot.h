// The aimed-shot screen: the victim's body figure (or a paper target of the shooting
// range) under a wandering aim. A shot lands where the aim is when the bullet
// arrives; bursts fire on at the same point; the range scores its rings.
#pragma once
#include <array>
#include <cstdint>

// A bullet hole of the range card: a screen cell, (0, 0) free.
struct RangeHoleRecord {
    uint8_t X = 0;
    uint8_t Y = 0;
};
extern std::array<RangeHoleRecord, 10> RangeHoles;
extern uint8_t RangeScore;  // the sum of the card's scores

// The target area of the screen: shots are fired and the aim wanders only there.
constexpr int ShotAreaLeft = 20, ShotAreaTop = 6, ShotAreaRight = 60, ShotAreaBottom = 47;

// The distance of a shot at target (a character, or the range's 254 near or 255 far
// target): whole cells to a character, 8 and 16 on the range.
uint16_t ShotDistance(uint8_t target);
// How still the player's aim stays (0..100) with the gun in his left or right hand
// at distance s: his skill with it, less the distance beyond 8, the shooting arm's
// hurt and his blindness.
uint8_t ShotSteadiness(bool left, uint16_t s);

// The player's shot at target, fired from the left (slot 7) or right hand: true when
// a shot landed or the weapon was knocked away.
bool RunAimedShotScreen(uint8_t target, uint8_t shooter, bool left);
// The landing of one shot at screen cell (x, y): on the body figure of a character,
// or on the range's paper target.
void ResolveAimedShot(uint8_t target, uint8_t shooter, int x, int y, bool left);
// The score 0..10 of a range shot at (x, y) on the target as the screen shows it;
// it is also left in the hit's damage.
uint8_t ShotScore(int x, int y);
// The score line, the paper target (254 near, 255 far) and the card's holes.
void DrawRangeTarget(uint8_t code);
