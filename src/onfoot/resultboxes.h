// The result of a hit on the whole screen: the victim's body figure with the wound
// framed beside the part it struck, the "M I S S" and "BLOCKED" boxes, and the
// health bar running down point by point. The same routines apply the hit to the
// victim's body when nothing is drawn.
#pragma once
#include <cstdint>

// The waits of the boxes: `frames` of `ms` milliseconds each, during which the
// window, the music and the movie recorder keep running but no key is read.
// Tests put a counter in its place so that nothing waits.
extern void (*ResultBoxWait)(uint16_t frames, uint16_t ms);

// Applies a shot's or shrapnel's HitOutcome at figure cell (x, y) to `target` and,
// with `draw`, shows it: the label, the '+' where it struck (dark red on blue on
// armour), or the miss box; then Health drains.
void ShowRangedHitBox(uint8_t attacker, uint8_t target, uint8_t x, uint8_t y, bool draw);
// The frame of the attack screens, its corners blank; with the close mark at the
// top right, its X yellow when hot.
void DrawAttackScreenFrame(bool closeMark, bool hot);
// The same for a close blow aimed at `zone`; "BLOCKED" and "MISS" show their boxes.
void ShowMeleeHitBox(uint8_t attacker, uint8_t defender, uint8_t zone, bool draw);
// The upright or flat "BLOCKED" box over the aimed zone.
void ShowBlockedBox(uint8_t zone);
// The 27 x 9 "M I S S" box in the middle of the figure.
void ShowMissBox();
// A hit on an arm (region 3 or 4) may make the hand let go of what it holds: it
// falls at the victim's feet. With `report` the on-foot view tells of it over the
// victim; without it, a result box on the screen shows the label sliding down.
void DropHeldItemOnArmHit(uint8_t attacker, uint8_t victim, uint8_t region, bool report);
