#include "onfoot/ticks.h"

#include <algorithm>

#include "onfoot/bodyhit.h"
#include "onfoot/charactermessage.h"
#include "onfoot/death.h"
#include "onfoot/onfootworld.h"
#include "onfoot/place.h"
#include "onfoot/shipscene.h"
#include "space/flightstate.h"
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

void LowerLevel(uint8_t& level) {
    if (level > 0) level--;
}

// One recovery step of stun (every minute) and blindness (every other minute).
void RecoverStunAndBlindness(CharacterRecord& c) {
    if (AtMinuteStart()) LowerLevel(c.Stunned);
    if (AtEvenMinute()) LowerLevel(c.Blinded);
}

void Fade(uint8_t& level) { level = level >= 2 ? static_cast<uint8_t>(level - 2) : 0; }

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
            GainPart(*PartOfRegion(p, region));
        }
        marked[region] = true;
    }
    bool anyMarked = std::any_of(marked + 1, marked + 7, [](bool m) { return m; });
    for (uint8_t region = 1; region <= 6; region++) {
        if (marked[region]) continue;
        uint8_t& part = *PartOfRegion(p, region);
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

namespace {

constexpr uint16_t BledToDeathCycles = 50;

bool IsDying(const CharacterRecord& p) { return p.Health == 0 || p.Head == 0 || p.Torso == 0; }

// Every ten game minutes each bleeding wound of the player costs a point of
// Health and of its part; a wound that ends him ends the round.
void BleedPlayerWounds() {
    if (GameMinute % 10 != 0 || GameTicks != 0 || GameOver) return;
    CharacterRecord& p = Characters[0];
    for (WoundRecord& wound : PlayerWounds) {
        if (IsDying(p)) return;
        if (wound.Severity == 0 || !wound.Bleeding) continue;
        if (p.Health > 0) p.Health--;
        if (wound.Region >= 1 && wound.Region <= 6) LowerLevel(*PartOfRegion(p, wound.Region));
        // Dying at the controls, he is found on the floor of his own ship.
        if (IsDying(p) && !OnBase && !PlayerOnFoot) {
            AutopilotEngaged = false;
            BuildScene(0, OwnShipAlone, 0, 0, 0);
        }
        KillCharacter(0, NoKiller);
    }
}

void TellBledToDeath(uint8_t i, bool show) {
    if (!show || !IsCharacterHere(i) || !IsCharacterSeen(i)) return;
    SetMessageBoxLines(CharacterDisplayName(i), "has bled to death", "");
    AnnounceOverCharacter(i, BledToDeathCycles);
}

// Every game minute each other person loses a point of Health per bleeding wound.
void BleedCharacters(bool show) {
    if (GameTicks != 0) return;
    for (size_t n = 1; n < CharacterCount && n < Characters.size(); n++) {
        CharacterRecord& c = Characters[n];
        if (!c.Present || c.Dead || c.Bleeding == 0) continue;
        auto i = static_cast<uint8_t>(n);
        for (int k = 0; k < c.Bleeding && !c.Dead; k++) {
            // One already at 0 (a save, a quest) is ended, never lowered past it.
            if (c.Health > 0 && --c.Health == 0) TellBledToDeath(i, show);
            KillCharacter(i, NoKiller);
        }
    }
}

}  // namespace

void BleedPlayer(uint8_t show) {
    BleedPlayerWounds();
    BleedCharacters(show != 0);
}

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
    if (AtMinuteStart()) LowerLevel(p.Stunned);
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
    for (uint8_t& days : BannedFromBase) LowerLevel(days);
    LowerLevel(CasinoBanDays);
}
