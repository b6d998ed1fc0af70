/*
 * Shows the result of a hit on a character on the full attack screen and applies its damage to the
 * victim's record. The ranged and melee routines both read the shared HitOutcome, scale its damage
 * by region, lower the struck body part, and then drain Health point by point; they rewrite
 * HitText and HitDamage along the way. Drawing is optional: with draw false the body and health
 * changes still happen, but nothing is shown and no wait is spent. All pauses go through
 * ResultBoxWait. An arm hit may make the victim drop what that hand holds, as a ground object at
 * his feet.
 */
#include "onfoot/resultboxes.h"

#include <algorithm>
#include <string>

#include "onfoot/bodyhit.h"
#include "onfoot/charactermessage.h"
#include "onfoot/closeblow.h"
#include "onfoot/groundobjects.h"
#include "onfoot/landingstrips.h"
#include "onfoot/onfootview.h"
#include "onfoot/onfootworld.h"
#include "onfoot/statusline.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/video.h"
#include "quests/questengine.h"
#include "world/characters.h"
#include "world/items.h"
#include "world/onfootobjects.h"
#include "world/texthelpers.h"

// Defaults to WaitFrames and can be swapped at run time, since every pause in this file calls it.
void (*ResultBoxWait)(uint16_t frames, uint16_t ms) = WaitFrames;

namespace {

// The low four bits are the foreground and the high four the background.
constexpr uint8_t ArmourMarkColour = Red + 16 * Blue;

std::string GlyphRun(uint8_t glyph, size_t n) { return std::string(n, static_cast<char>(glyph)); }

// Where the label of a region stands: its three rows from Top, the text from
// Column rightward, or ending at Column leftward; Near is the side of the frame
// that faces the figure.
struct NearSideRecord {
    uint8_t X, Y;
    const char* Text;
};
// Rightward labels start their text at Column. The others end their text at Column and start the
// frame n cells to its left.
struct LabelPlaceRecord {
    uint8_t Top;
    bool Rightward;
    uint8_t Column;
    NearSideRecord Near[3];
};
// There is one row per region 1..6, in region order, and DrawHitLabel indexes it with region - 1.
constexpr LabelPlaceRecord LabelPlaces[] = {
    {11, true, 45, {{44, 11, "\xDA"}, {43, 12, "\xC4\xB4"}, {44, 13, "\xC0"}}},
    {12, false, 31, {{32, 12, "\xBF"}, {32, 13, "\xC3\xC4\xC4\xBF"}, {32, 14, "\xD9  \xB3"}}},
    {23, false, 25, {{26, 23, "\xBF"}, {26, 24, "\xC3\xC4"}, {26, 25, "\xD9"}}},
    {23, true, 53, {{52, 23, "\xDA"}, {51, 24, "\xC4\xB4"}, {52, 25, "\xC0"}}},
    {38, false, 30, {{31, 38, "\xBF"}, {31, 39, "\xC3\xC4"}, {31, 40, "\xD9"}}},
    {38, true, 48, {{47, 38, "\xDA"}, {46, 39, "\xC4\xB4"}, {47, 40, "\xC0"}}},
};

// The wound's text framed beside the part of `region` (1..6).
void DrawHitLabel(uint8_t region) {
    // NoRegion and any out-of-range value draw no label.
    if (region < HeadRegion || region > RightLegRegion) return;
    const LabelPlaceRecord& place = LabelPlaces[region - 1];
    const std::string& text = HitOutcome.HitText;
    int n = static_cast<int>(text.size()), top = place.Top;
    for (const NearSideRecord& near : place.Near) WriteText(near.X, near.Y, Red, near.Text);
    if (place.Rightward) {
        int c = place.Column;
        WriteText(c, top + 1, Red, text + GlyphRun(VerticalLine, 1));
        WriteText(c, top, Red, GlyphRun(HorizontalLine, text.size()) + "\xBF");
        WriteText(c, top + 2, Red, GlyphRun(HorizontalLine, text.size()) + "\xD9");
    } else {
        // For example, region 2 (Column 31) with the text "cut" starts at 28: the line glyph sits
        // at 28 and the text at 29..31.
        int start = place.Column - n;
        WriteText(start, top + 1, Red, GlyphRun(VerticalLine, 1) + text);
        WriteText(start, top, Red, "\xDA" + GlyphRun(HorizontalLine, text.size()));
        WriteText(start, top + 2, Red, "\xC0" + GlyphRun(HorizontalLine, text.size()));
    }
}

// The result screen: the frame, the close mark of the player's own attack, the
// victim's name and health and his figure.
void PrepareResultScreen(uint8_t attacker, uint8_t target) {
    ClearPlayArea();
    // The close mark is drawn only when the attacker is the player, character 0.
    DrawAttackScreenFrame(attacker == 0, false);
    DrawCharacterHeader(target);
    DrawBodyFigure(target, 0, false, true, true, 0, 0);
}

// The hands' labels hang over rows 30..32: blanked before the figure is drawn again.
void RedrawFigureAfterHit(uint8_t attacker, uint8_t target, uint8_t region) {
    // Passing report false selects the sliding-label form of the drop, which is drawn only when
    // the player is attacker or victim.
    DropHeldItemOnArmHit(attacker, target, region, false);
    // Opaque spaces are used because ordinary text would leave the old labels showing.
    for (int y = 30; y <= 32; y++) WriteTextOpaque(1, y, 0, std::string(78, ' '));
    DrawBodyFigure(target, 0, false, true, true, 0, 0);
}

void AppendBleedingMark() {
    if (!HitOutcome.HitBleeds) return;
    // The mark can be cut short: were the limit 12, a 10-letter text would become 14 and then be
    // cut back to 12.
    HitOutcome.HitText += " (!)";
    if (HitOutcome.HitText.size() > HitTextLength) HitOutcome.HitText.resize(HitTextLength);
}

void LowerPart(CharacterRecord& c, uint8_t region, int amount) {
    // Parts floor at 0. A region with no part, such as NoRegion, changes nothing.
    if (uint8_t* part = PartOfRegion(c, region)) *part = static_cast<uint8_t>(std::max(*part - amount, 0));
}

// Health runs down one point at a time, each point shown on the bar.
void DrainHealth(uint8_t target, bool draw) {
    CharacterRecord& c = Characters[target];
    // At most HitDamage points are drained, and the loop stops once Health reaches 0. Without draw
    // there is no wait.
    for (int k = 0; k < HitOutcome.HitDamage && c.Health > 0; k++) {
        c.Health--;
        if (!draw) continue;
        DrawHealthBar(target);
        PresentScreen();
        ResultBoxWait(1, 60);
    }
}

void RaiseHitEvent(uint8_t event, uint8_t attacker, uint8_t target) {
    // Only the player's hits raise an event, and only those that struck a region for some damage
    // while a quest runs.
    if (attacker != 0 || HitOutcome.HitRegion == NoRegion || HitOutcome.HitDamage == 0 || !QuestRunning) return;
    RaiseQuestEvent(event, 0, UpperCaseText(CharacterDisplayName(target)), 0);
}

// Once the head or torso is at 0, further hits lower parts but drain no more health.
bool HasHeadAndTorso(const CharacterRecord& c) { return c.Head > 0 && c.Torso > 0; }

}  // namespace

void DrawAttackScreenFrame(bool closeMark, bool hot) {
    // The top and bottom edges cover columns 1..78 and the sides rows 1..48, so the four corner
    // cells are never written.
    for (int x = 1; x <= 78; x++) {
        PutCell(x, 0, White, HorizontalLine);
        PutCell(x, 49, White, HorizontalLine);
    }
    for (int y = 1; y <= 48; y++) {
        PutCell(0, y, White, VerticalLine);
        PutCell(79, y, White, VerticalLine);
    }
    if (!closeMark) return;
    PutCell(77, 0, White, 194);
    WriteText(77, 1, White, "\xB3X");
    WriteText(77, 2, White, "\xC0\xC4\xB4");
    if (hot) PutCell(78, 1, 14, 'X');
}

void ShowMissBox() {
    DrawBox(26, 19, 52, 27, LightBlue);
    WriteText(36, 23, LightBlue, "M I S S");
}

void ShowBlockedBox(uint8_t zone) {
    // Head and torso get a flat three-row box, at row 11 or 22.
    if (zone == HeadZone || zone == TorsoZone) {
        int top = zone == HeadZone ? 11 : 22;
        WriteText(35, top, LightBlue, "\xDA" + GlyphRun(HorizontalLine, 7) + "\xBF");
        WriteText(35, top + 1, LightBlue, "\xB3" "BLOCKED" "\xB3");
        WriteText(35, top + 2, LightBlue, "\xC0" + GlyphRun(HorizontalLine, 7) + "\xD9");
        return;
    }
    int x = 0, top = 0;
    if (zone == LeftArmZone) x = 29, top = 19;
    if (zone == RightArmZone) x = 47, top = 19;
    if (zone == LeftLegZone) x = 35, top = 35;
    if (zone == RightLegZone) x = 41, top = 35;
    // A zone with no box leaves x at 0 and draws nothing.
    if (x == 0) return;
    WriteText(x, top, LightBlue, "\xDA\xC4\xBF");
    const std::string word = "BLOCKED";
    // Upright boxes hold one letter per row. For LeftArmZone the top edge is row 19, the letters
    // fill rows 20..26, and the bottom is row 27.
    for (size_t k = 0; k < word.size(); k++)
        WriteText(x, top + 1 + static_cast<int>(k), LightBlue, "\xB3" + word.substr(k, 1) + "\xB3");
    WriteText(x, top + 8, LightBlue, "\xC0\xC4\xD9");
}

void ShowRangedHitBox(uint8_t attacker, uint8_t target, uint8_t x, uint8_t y, bool draw) {
    CharacterRecord* t = CharacterAt(target);
    if (!t) return;
    AppendBleedingMark();
    if (draw) PrepareResultScreen(attacker, target);
    uint8_t region = HitOutcome.HitRegion;
    if (draw) DrawHitLabel(region);
    int d = HitOutcome.HitDamage;
    // A head shot doubles the damage. Arms and legs get half again, so 7 becomes 10 by integer
    // division; other regions keep the drawn damage.
    if (region == HeadRegion) d *= 2;
    if (region >= LeftArmRegion && region <= RightLegRegion) d = d * 3 / 2;
    if (region != NoRegion) LowerPart(*t, region, d);
    // The scaled value is what lowers the part and, clamped, what drains Health below.
    HitOutcome.HitDamage = ClampByte(d);
    if (draw) {
        RedrawFigureAfterHit(attacker, target, region);
        if (region != NoRegion) {
            // The armour mark needs both the armour test and a full block at the struck screen
            // cell. The modulo keeps the buffer index in range.
            bool onArmour = PointStrikesArmour(*t, region, x, y) && ScreenBuffer[x % 80][y % 50].Glyph == FullBlock;
            PutCell(x, y, onArmour ? ArmourMarkColour : Red, '+');
        } else {
            ShowMissBox();
        }
        PresentScreen();
    }
    // The quest event is raised before any health drains.
    RaiseHitEvent(QuestEventCharacterShotByPlayer, attacker, target);
    if (draw) ResultBoxWait(5, 50);
    if (HasHeadAndTorso(*t) && region != NoRegion && HitOutcome.HitDamage > 0) DrainHealth(target, draw);
    if (draw) ResultBoxWait(50, 40);
}

void ShowMeleeHitBox(uint8_t attacker, uint8_t defender, uint8_t zone, bool draw) {
    CharacterRecord* d = CharacterAt(defender);
    if (!d) return;
    AppendBleedingMark();
    std::string& text = HitOutcome.HitText;
    if (draw) {
        // The first letter is capitalised only when drawing, before the exact BLOCKED and MISS
        // comparisons below.
        if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
        PrepareResultScreen(attacker, defender);
    }
    uint8_t region = HitOutcome.HitRegion;
    if (text == "BLOCKED" || text == "MISS") {
        if (draw) {
            if (text == "BLOCKED")
                ShowBlockedBox(zone);
            else
                ShowMissBox();
            PresentScreen();
        }
    } else if (region != NoRegion) {
        if (draw) DrawHitLabel(region);
        int damage = HitOutcome.HitDamage;
        // A melee head blow gains a quarter, so 8 becomes 10. Other regions are not scaled.
        if (region == HeadRegion) damage = damage * 5 / 4;
        LowerPart(*d, region, damage);
        HitOutcome.HitDamage = ClampByte(damage);
        if (draw) {
            RedrawFigureAfterHit(attacker, defender, region);
            PresentScreen();
        }
    }
    RaiseHitEvent(QuestEventCharacterHitByPlayer, attacker, defender);
    if (HasHeadAndTorso(*d)) {
        if (draw) ResultBoxWait(10, 50);
        if (region != NoRegion && HitOutcome.HitDamage > 0) {
            // Bleeding grows only from the player's blows, and stops at 255.
            if (HitOutcome.HitBleeds && attacker == 0 && d->Bleeding < 255) d->Bleeding++;
            DrainHealth(defender, draw);
        }
    }
    if (draw) ResultBoxWait(50, 40);
}

namespace {

// The dropped item's label slides down from the hand in 16 steps of 35 ms.
void SlideDroppedLabel(bool left, const std::string& label) {
    int blankFrom = left ? 1 : 46;
    // There are 16 steps. Each one after the first blanks the three rows of the previous position
    // before drawing one row lower.
    for (int k = 0; k <= 15; k++) {
        if (k > 0)
            for (int y = 29 + k; y <= 31 + k; y++) WriteTextOpaque(blankFrom, y, 0, std::string(32, ' '));
        int x = left ? 32 : 46;
        PutCell(x, 30 + k, White, left ? 191 : 218);
        PutCell(x, 31 + k, White, VerticalLine);
        PutCell(x, 32 + k, White, left ? 217 : 192);
        DrawLabelBox(x, 31 + k, left, label, false, false, White, White);
        PresentScreen();
        ResultBoxWait(1, 35);
    }
}

}  // namespace

void DropHeldItemOnArmHit(uint8_t attacker, uint8_t victim, uint8_t region, bool report) {
    CharacterRecord* v = CharacterAt(victim);
    if (!v || (region != LeftArmRegion && region != RightArmRegion)) return;
    bool left = region == LeftArmRegion;
    uint8_t slot = left ? LeftHandSlot : RightHandSlot;
    EquipRecord held = v->Equipment[slot];
    if (held.Item == NoItem) return;
    uint8_t arm = left ? v->LeftArm : v->RightArm;
    // The hand keeps hold when the arm's value reaches Random(100) + 1, so a more damaged arm
    // drops more often.
    if (arm >= Random(100) + 1) return;
    uint16_t n = AllocGroundObject();
    // Without a free ground object nothing falls and the item stays in the hand.
    if (n == 0) return;
    std::string plain = ItemLabel(true, held.Item, held.Load);
    // Whatever leaves the player's hand leaves his load.
    if (victim == 0) CarriedWeight -= ItemWeightLoaded(held.Item, held.Load);
    if ((attacker == 0 || victim == 0) && !report)
        SlideDroppedLabel(left, victim == 0 ? EquippedItemLabel(false, slot, 0, false) : plain);
    if (report) {
        RedrawOnFootView();
        PresentScreen();
        ResultBoxWait(10, 50);
    }
    SetMessageBoxLines(CharacterDisplayName(victim), "drops " + plain, "");
    // AllocGroundObject counts from 1, with 0 meaning none, so the array index is n - 1.
    ObjectRecord& object = GroundObjects[n - 1];
    PlaceDroppedObject(object, *v);
    object.Item = held.Item;
    object.Load = held.Load;
    // The slot is emptied only after the ground object has taken the item and its load.
    v->Equipment[slot] = EquipRecord{};
    if (!report) return;
    DrawAttackScreenFrame(false, false);
    ShowCharacterMessage(victim);
    PresentScreen();
    ResultBoxWait(50, 60);
}
