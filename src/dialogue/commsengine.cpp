/*
 * Each frame UpdateComms runs the landing refusal step, then one pass over the fighters and one
 * over the capital ships. A ship with a pending HailCountdown counts it down to 1 and holds there
 * until no message characters are being typed. It then picks its answer by kind, in the same
 * precedence the comms menu uses, and says it on the radio. IsMissionContact is shared with the
 * comms screen, which builds mission menus from it.
 */
#include "dialogue/commsengine.h"

#include "dialogue/landingcontract.h"
#include "dialogue/messageline.h"
#include "dialogue/questshipradio.h"
#include "dialogue/shipreplies.h"
#include "dialogue/wingmen.h"
#include "platform/random.h"
#include "space/flightstate.h"
#include "world/missionrecords.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/vocabulary.h"

namespace {

// The variant 1..3 of a turn, never the last one's.
uint8_t DrawReplyVariant() {
    auto v = static_cast<uint8_t>(1 + Random(3));
    // Drawn 1..3 and stepped on past a repeat: after 2, a draw of 2 gives 3; after 3, a draw of 3
    // wraps to 1.
    if (v == LastReplyVariant) v = v == 3 ? 1 : static_cast<uint8_t>(v + 1);
    LastReplyVariant = v;
    return v;
}

// The kind of answer the ship gives, the first that applies.
template <typename Ship>
RadioLineRecord ChooseAnswer(const Ship& s, bool isCapital, uint16_t slot, uint8_t variant) {
    if (IsMissionContact(isCapital, slot, s.Name)) return MissionAnswer(isCapital, slot);
    if (uint8_t d = ShipSpeaksNext(isCapital, slot, s.Name); d > 0) return {s.Name, QuestShipScriptTurn(d, isCapital, slot)};
    if (IsHiredWingman(isCapital, slot))
        return {s.Name, WingmanAnswerLine(s.Attitude)};
    if (IsCasinoShipSlot(isCapital, slot, s.Name)) return {s.Name, CasinoShipLine(s.Attitude, variant)};
    return {ShipDisplayName(!isCapital, slot), ShipReplyLine(s.Faction, s.Attitude, variant, isCapital)};
}

// One ship's turn: its delay counted down; when due and the line is free, it speaks.
template <typename Ship>
void ShipTurn(Ship& s, bool isCapital, uint16_t slot) {
    if (!s.Active || !s.PilotAboard || s.HailCountdown == 0 || s.Transferring || s.JumpingOut || s.Landing) return;
    if (s.HailCountdown > 1) s.HailCountdown--;
    // From a countdown of 4 the ship reaches 1 on the third frame and speaks then, if no message
    // is still being typed; otherwise it waits at 1.
    if (s.HailCountdown != 1 || MessageTypedChars != 0) return;
    s.HailCountdown = 0;
    // A variant is drawn on each turn that comes due, even when the answer does not use it, so
    // LastReplyVariant moves on.
    uint8_t variant = DrawReplyVariant();
    RadioLineRecord answer = ChooseAnswer(s, isCapital, slot, variant);
    // A turn without a line of its own says nothing; its delay is spent all the same.
    if (!answer.Text.empty()) SayOnRadio(isCapital, slot, answer.Speaker, answer.Text);
}

template <typename Table>
void TablePass(Table& table, uint16_t count, bool isCapital) {
    for (uint16_t i = 1; i < count && table.Holds(i); i++) ShipTurn(table[i], isCapital, i);
}

template <typename Ship>
bool IsContactOf(const Ship& s, const PlayerMissionRecord& m, const std::string& name) {
    // At -20 or below a ship is no contact, for any kind.
    bool willing = s.Attitude >= -19;
    switch (m.Kind) {
        // Kind 7 accepts any willing ship, and 55 and 56 keep matching after contact so the ship
        // keeps its orders menu; the other kinds need a ship not yet contacted.
        case 3: case 5: case 6: return name == m.Name1 && willing && !s.MissionContacted;
        case 7: return willing;
        case 55: case 56: return name == m.Name1 && willing;
        case 59: case 60: return s.Faction == HunterFaction && willing && !s.MissionContacted;
        case 102: case 104: case 108: return name == m.Name2 && willing && !s.MissionContacted;
        default: return false;
    }
}

}  // namespace

bool IsMissionContact(bool isCapital, uint16_t slot, const std::string& name) {
    // A slot outside its table, a tag outside the missions, or a mission completed, expired or
    // failed gives false before the name is compared.
    if (isCapital ? !Capitals.Holds(slot) : !Fighters.Holds(slot)) return false;
    uint8_t tag = isCapital ? Capitals[slot].MissionTag : Fighters[slot].MissionTag;
    if (!PlayerMissions.Holds(tag)) return false;
    const PlayerMissionRecord& m = PlayerMissions[tag];
    if (m.Completed || m.Expired || m.Failed) return false;
    return isCapital ? IsContactOf(Capitals[slot], m, name) : IsContactOf(Fighters[slot], m, name);
}

void UpdateComms() {
    LandingRefusalStep();
    TablePass(Fighters, FighterCount, false);
    TablePass(Capitals, CapitalCount, true);
}
