// The on-foot screens' frame and the body figure: the status line around the
// walking view (hands, health), the stick figure coloured by the condition of each
// body part, the player's wound marks and what their treatment costs.
#pragma once
#include <cstdint>

// Steps once a frame on every screen that blinks something; each loop wraps it
// at its own period.
extern uint8_t BlinkPhase;
constexpr uint8_t OnFootBlinkPeriod = 30;  // the period on foot and in combat

// The colour of a body part by its condition 0..100.
uint8_t BodyPartColour(uint8_t condition);
// Character i's health bar on row 5 from column 24, in his colour.
void DrawHealthBar(uint8_t i);
// The stick figure of character i, every row raised by `shift`. Plain: all in green
// without armour (the medical terminal); items: the names of what the hands hold;
// states: drunk, stunned, blinded, poisoned; zone 1, 2, 7..10 is drawn in the zone
// colour (the close-combat target).
void DrawBodyFigure(uint8_t i, uint8_t shift, bool plain, bool items, bool states, uint8_t zone, uint8_t zoneColour);
// The mark of the player's wound w (1..20) on the figure, by severity, blinking
// while it bleeds. Any other w draws nothing.
void DrawWoundMark(uint8_t w);
// Credits to treat the player's wound w (1..20); 0 for any other w.
uint16_t WoundTreatmentPrice(uint8_t w);
// The frame of the walking view with the hands and the health bar: white single
// lines walking, red double lines with the time units used in combat mode.
void DrawStatusLine();
// The walking frame alone.
void DrawScreenBorder();
// The status line while the game goes on, the walking frame alone once it is over.
void DrawStatusLineOrBorder();
// A framed header with character i's name and health bar.
void DrawCharacterHeader(uint8_t i);
