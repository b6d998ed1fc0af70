#include "onfoot/ticks.h"

#include <algorithm>

#include "onfoot/onfootworld.h"
#include "platform/runstate.h"
#include "world/characters.h"
#include "world/clock.h"
#include "world/gamestate.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/walkingmap.h"

namespace {

constexpr uint8_t PartLimit = 100;

bool AtMinuteStart() { return GameTicks == 0; }
bool AtEvenMinute() { return GameTicks == 0 && GameMinute % 2 == 0; }

void Lower(uint8_t& level) {
    if (level > 0) level--;
}

// One recovery step of stun (every minute) and blindness (every other minute).
void RecoverStunAndBlindness(CharacterRecord& c) {
    if (AtMinuteStart()) Lower(c.Stunned);
    if (AtEvenMinute()) Lower(c.Blinded);
}

void Fade(uint8_t& level) { level = level >= 2 ? static_cast<uint8_t>(level - 2) : 0; }

uint8_t& PartOfRegion(CharacterRecord& p, uint8_t region) {
    switch (region) {
        case 1: return p.Head;
        case 2: return p.Torso;
        case 3: return p.LeftArm;
        case 4: return p.RightArm;
        case 5: return p.LeftLeg;
        default: return p.RightLeg;
    }
}

void GainHealth(CharacterRecord& p) {
    if (p.Health < UnhurtHealth) p.Health++;
}

// A part never heals past whole: the figure has no colour above 100.
void GainPart(uint8_t& part) {
    if (part < PartLimit) part++;
}

// A quarter hour's healing of the player: one wound step per wounded region at :15
// and :45, and every unwounded part below whole recovers a point.
void HealPlayer() {
    CharacterRecord& p = Characters[0];
    bool marked[7] = {};
    bool healingMinute = GameMinute == 15 || GameMinute == 45;
    for (WoundRecord& wound : PlayerWounds) {
        if (wound.Severity == 0) continue;
        uint8_t region = wound.Region;
        if (region < 1 || region > 6) continue;
        if (healingMinute && !marked[region]) {
            wound.Severity--;
            GainHealth(p);
            GainPart(PartOfRegion(p, region));
        }
        marked[region] = true;
    }
    bool anyMarked = std::any_of(marked + 1, marked + 7, [](bool m) { return m; });
    for (uint8_t region = 1; region <= 6; region++) {
        if (marked[region]) continue;
        uint8_t& part = PartOfRegion(p, region);
        if (part < PartLimit) {
            part++;
            GainHealth(p);
            marked[region] = anyMarked = true;
        }
    }
    if (!anyMarked) GainHealth(p);
}

void CleanOneStainAboard() {
    for (BloodRecord& stain : Blood)
        if (stain.X != 0 && stain.ShipIndex == PlayerShipPlace) {
            stain.X = 0;
            return;
        }
}

}  // namespace

// interim: wounds do not bleed yet; bleeding comes with the on-foot combat.
void BleedPlayer(uint8_t) {}

void TickPlayerEffects() {
    if (!AtMinuteStart()) return;
    Fade(PlayerQuickness);
    Fade(ZephraneLevel);
    if (GameMinute % 15 != 0) return;
    if (RepairDroidFitted) CleanOneStainAboard();
    if (Characters[0].Bleeding == 0) HealPlayer();
}

void TickPlayerTimers() {
    CharacterRecord& p = Characters[0];
    if (AtMinuteStart()) Lower(p.Stunned);
    if (p.Blinded == 0 || !AtEvenMinute()) return;
    p.Blinded--;
    if (p.Blinded == 0 && (OnBase || PlayerOnFoot))
        for (int x = 1; x <= WalkingMapWidth; x++)
            for (int y = 1; y <= WalkingMapHeight; y++) WalkingMap[x][y].Dark = false;
}

void TickCharacterTimers() {
    for (size_t i = 1; i < Characters.size(); i++) RecoverStunAndBlindness(Characters[i]);
}

void TickBaseAlerts() {
    if (GameTicks != 0 || GameMinute != 0 || GameHour != 0) return;
    for (uint8_t& days : BannedFromBase) Lower(days);
    Lower(CasinoBanDays);
}
