/*
 * Makes ships in space answer the player's fire and other combat events, by changing attitudes and
 * by speaking faction lines on the radio. ReactToPlayerHit lowers the hit ship's attitude. The
 * first time a crewed ship becomes hostile enough, its attitude spreads to its escorts, its fleet
 * and lawful witnesses in reach, and the player is fined when the law takes part. SayDamageLine,
 * SayHitTaunt and SayKillTaunt draw lines from tables indexed by faction code 1..7 and send them
 * through SpeakAsShip, and each stays silent while MessageTypedChars is non-zero. The TauntedOnHit
 * and TauntedOnKill flags on each ship limit how often it speaks.
 */
#include "dialogue/shipreactions.h"

#include <algorithm>
#include <array>

#include "dialogue/messageline.h"
#include "platform/random.h"
#include "space/spacescene.h"
#include "world/geometry.h"
#include "world/playerstate.h"
#include "world/shiporders.h"
#include "world/ships.h"
#include "world/vocabulary.h"

namespace {

// Applied per axis and to CellDistance, each strictly below 500.
constexpr int WitnessReach = 500;  // cells within which lawful ships see an attack

// The attitude after the player's blow: down by 50 for a heavy one, else by 3, 6
// or 9; never below -120 and never above -11.
template <typename Ship>
int8_t DropAttitude(Ship& s, uint8_t heavy) {
    // The clamp always leaves the ship hostile. A ship at 10 hit lightly for 6 would reach 4 but
    // is pushed down to −11; one at −118 hit for 9 would reach −127 but stops at −120.
    int drop = heavy != 0 ? 50 : 3 * (Random(3) + 1);
    s.Attitude = static_cast<int8_t>(std::min(std::max(s.Attitude - drop, -120), -11));
    return s.Attitude;
}

// The ship whose hostility spreads: its table, slot, fleet, cell, faction and attitude.
struct HitShip {
    // IsFighter and Slot name the ship in Fighters or Capitals; Fleet is its FleetIndex.
    bool IsFighter;
    uint16_t Slot, Fleet, X, Y;
    uint8_t Faction;
    int8_t Attitude;
};

bool FliesWith(const auto& s, const HitShip& hit) {
    // An escort is a ship on a formation order whose target is this exact ship, in the same table.
    // Fleet membership needs a real index below NoShip.
    bool escorts = IsFormationOrder(OrderCode(s.Order)) && s.Target == hit.Slot && s.TargetIsFighter == hit.IsFighter;
    return escorts || (s.FleetIndex < NoShip && s.FleetIndex == hit.Fleet);
}

bool WithinReach(const auto& s, const HitShip& hit) {
    return AbsDiff(s.X, hit.X) < WitnessReach && AbsDiff(s.Y, hit.Y) < WitnessReach &&
           CellDistance(s.X, hit.X, s.Y, hit.Y) < WitnessReach;
}

// Its escorts and fleet take its attitude; the law near an attack on the law or
// on a merchant turns on the player too. True when the law has seen it.
template <typename Table>
bool SpreadShipHostility(Table& table, uint16_t count, const HitShip& hit) {
    // Vessari, merchant and militia victims are lawful, but only Vessari and militia ships join in
    // as witnesses.
    bool lawful = hit.Faction == VessariFaction || hit.Faction == MerchantFaction || hit.Faction == MilitiaFaction;
    bool joined = false;
    // Slot 0 is skipped, and the loop stops at count or at the first slot the table does not hold.
    // The hit ship is scanned too; it passes the tests only in ways that leave its attitude
    // unchanged.
    for (uint16_t slot = 1; slot < count && table.Holds(slot); slot++) {
        auto& s = table[slot];
        if (!s.Active) continue;
        // Escorts and fleet mates take the attitude outright, even when that raises their own.
        if (FliesWith(s, hit)) s.Attitude = hit.Attitude;
        if ((s.Faction == VessariFaction || s.Faction == MilitiaFaction) && lawful && WithinReach(s, hit)) {
            // Witnesses only ever grow more hostile.
            s.Attitude = std::min(s.Attitude, hit.Attitude);
            joined = true;
        }
    }
    return joined;
}

// Once per ship: the first hit that makes a crewed ship hostile spreads, and an
// attack the law sees is fined.
template <typename Ship>
void PassOnHostility(Ship& s, const HitShip& hit) {
    // Attitudes of −19 and above never spread. A light hit clamped to −11 stays with the ship,
    // while a heavy one taking 30 down to −20 does spread.
    if (!s.PilotAboard || s.HostilityPassedOn || hit.Attitude >= -19) return;
    s.HostilityPassedOn = true;
    // An attack on a Vessari or militia ship counts as seen by the law even with no witness in
    // reach.
    bool joined = hit.Faction == VessariFaction || hit.Faction == MilitiaFaction;
    joined |= SpreadShipHostility(Fighters, FighterCount, hit);
    joined |= SpreadShipHostility(Capitals, CapitalCount, hit);
    if (!joined) return;
    // A seen attack on a merchant costs 1000 and one on Vessari or militia costs 2000; no other
    // faction gets this far.
    if (hit.Faction == MerchantFaction)
        AddFine(1000, AttackingCivilianOffence);
    else
        AddFine(2000, AttackingGovernmentOffence);
}

template <typename Ship>
void React(Ship& s, bool isFighter, uint16_t slot, uint8_t heavy) {
    int8_t attitude = DropAttitude(s, heavy);
    // ShipFaction takes a capital flag, hence !isFighter.
    HitShip hit{isFighter, slot, s.FleetIndex, s.X, s.Y, ShipFaction(!isFighter, slot), attitude};
    PassOnHostility(s, hit);
}

}  // namespace

void ReactToPlayerHit(uint8_t kind, uint16_t ship, uint8_t heavy) {
    bool isFighter = kind == 1;
    // kind 1 selects Fighters and any other kind Capitals; slot 0 never reacts.
    if (!IsLiveShip(ship, isFighter) || ship == 0) return;
    if (isFighter)
        React(Fighters[ship], true, ship, heavy);
    else
        React(Capitals[ship], false, ship, heavy);
}

namespace {

// Every table has an empty row 0, so a faction code indexes it directly.
constexpr int RadioFactions = 7;  // the lines below are by FactionCode 1..7
using FactionLines = std::array<std::array<const char*, 2>, RadioFactions + 1>;

const FactionLines DamageLines = {{
    {"", ""},
    {"Damn, you're ripping me apart!", "This crate's about to explode!"},
    {"A deadly blow! I salute you!", "I am battered, Human, yet unbeaten!"},
    {"Mayday! We've sustained massive damage!", "Unless we get some help, we're finished!"},
    {"You maniac! The Guild will hear about this!", "Oh, my poor ship! I'll have to sell it for scrap!"},
    {"Can it be? Has the God of Man abandoned us?", "Deliver us, O Lord, for we are in need!"},
    {"No! It can't end like this!", "Oh, this is not good..."},
    {"Militia forces in need of assistance!", "We're in trouble!"},
}};

const FactionLines HitTaunts = {{
    {"", ""},
    {"Dump your cargo before you blow, will ya?", "Yeah! You're nailed, pal!"},
    {"Fight back! There is no honor in slaughter!", "Pah! You are hardly worthy of my fire."},
    {"Die, you smuggling scum!", "You're beaten. Want to surrender?"},
    {"Not bad for a lowly merchant, eh pirate?", "Serves you right, attacking an honest dealer."},
    {"Your destruction is the will of God!", "Heathen, taste righteous fire!"},
    {"Hey, what can I say? I'm a professional.", "Your death is my living, buddy."},
    {"You cannot win. Withdraw or be destroyed.", "Retreat, fool."},
}};

const FactionLines KillBoasts = {{
    {"", ""},
    {"A clean kill! Should've been a bounty hunter...", "You're dead, chump."},
    {"I have gained another slave in the afterworld!", "Ahhh, I feed another enemy to the void."},
    {"One bogie terminated.", "Enemy target destroyed."},
    {"Ahhh, another dissatisfied customer.", "And one more loser cashes in their chips."},
    {"Death to heathens! Glory be unto the Most High!", "Righteousness has prevailed again. Die devil!"},
    {"Another day, another kill.", "One more for the resume."},
    {"Target eliminated, Command.", "Militia to base, enemy dispatched."},
}};

const std::array<const char*, RadioFactions + 1> KillRegrets = {
    "",
    "I didn't mean to do that!",
    "Why were you shielding that lowly human, brother?",
    "Damn! I guess I can forget about that promotion now...",
    "I didn't mean to do that!",
    "It was the Hand of God, not me!",
    "I didn't mean to do that!",
    "Damn! I guess I can forget about that promotion now...",
};

const std::array<const char*, 3> StrayApologies = {
    "Sorry. Didn't mean to hit you.", "Sorry about that, buddy!", "Oh, my aim is terrible today!"};

// Faction 0 and codes above 7 have no lines, which keeps every table index in range.
bool HasRadioLines(uint8_t faction) { return faction >= 1 && faction <= RadioFactions; }

// One of the faction's two lines: the first when the draw below 2 is 0.
const char* EitherLine(const FactionLines& lines, uint8_t faction) {
    return lines[faction][Random(2) == 0 ? 0 : 1];
}

// Armour below a share of its side's maximum, in whole numbers: below a half
// when share is 1 of 2, below three quarters when 3 of 4. A side whose maximum
// is 0 is never below a share of it.
bool ArmourBelow(const SideWords& armour, const SideWords& maxArmour, uint8_t side, int part, int whole) {
    // Sides outside 1..4 are refused. Cross-multiplying keeps the test in integers: with maximum
    // 100 and 1 of 2, armour 49 gives 98 < 100 (below), while 50 gives 100 (not below).
    if (side < 1 || side > 4 || maxArmour[side] == 0) return false;
    return whole * armour[side] < part * maxArmour[side];
}

template <typename Ship>
void CallOutDamage(Ship& s, bool isCapital, uint16_t slot, uint8_t side) {
    // A typed message, an earlier call-out or armour still at half or more ends the call before
    // any random draw.
    if (MessageTypedChars != 0 || s.TauntedOnHit || !ArmourBelow(s.Armour, s.MaxArmour, side, 1, 2)) return;
    // A one-in-six chance per qualifying hit. The flag is then set even if no line follows for a
    // ship with no pilot or no faction lines, so that ship never calls out later.
    if (Random(6) != 0) return;
    s.TauntedOnHit = true;
    uint8_t faction = ShipFaction(isCapital, slot);
    if (!s.PilotAboard || !HasRadioLines(faction)) return;
    SpeakAsShip(!isCapital, slot, EitherLine(DamageLines, faction));
}

// Whether the player's ship has lost a quarter of the armour of that side.
bool PlayerSideBelowThreeQuarters(uint8_t side) {
    // With maximum 80, armour 59 gives 236 < 240 (below three quarters), while 60 gives 240 (not
    // below).
    return WithPlayerShip([side](const auto& p) { return ArmourBelow(p.Armour, p.MaxArmour, side, 3, 4); });
}

template <typename Ship>
void TauntAfterHit(Ship& s, bool isFighter, uint16_t slot, uint8_t side, bool stray) {
    // After its first taunt a ship stays silent on true hits, while stray hits still have an even
    // chance to go on.
    if (s.TauntedOnKill && (!stray || Random(2) != 0)) return;
    // A true hit also needs the player's side below three quarters and a second coin flip.
    if (!stray && !(PlayerSideBelowThreeQuarters(side) && Random(2) == 0)) return;
    if (MessageTypedChars != 0) return;
    // Marked before the line is chosen, so a ship whose faction has no lines is silenced as well.
    s.TauntedOnKill = true;
    if (stray) {
        SpeakAsShip(isFighter, slot, StrayApologies[Random(3)]);
        return;
    }
    uint8_t faction = ShipFaction(!isFighter, slot);
    if (HasRadioLines(faction)) SpeakAsShip(isFighter, slot, EitherLine(HitTaunts, faction));
}

template <typename Ship>
bool InSpaceView(const Ship& s) {
    return IsCellInSpaceView(s.X, s.Y);
}

}  // namespace

void SayDamageLine(uint8_t kind, uint16_t ship, uint8_t side) {
    bool isCapital = kind == 1;
    // Here kind 1 means a capital, the reverse of ReactToPlayerHit, where 1 means a fighter.
    if (ship == 0 || !IsLiveShip(ship, !isCapital)) return;
    if (isCapital)
        CallOutDamage(Capitals[ship], true, ship, side);
    else
        CallOutDamage(Fighters[ship], false, ship, side);
}

void SayHitTaunt(uint8_t side, uint16_t attacker, bool attackerIsFighter, bool stray) {
    if (attacker == 0 || !IsLiveShip(attacker, attackerIsFighter)) return;
    if (attackerIsFighter)
        TauntAfterHit(Fighters[attacker], true, attacker, side, stray);
    else
        TauntAfterHit(Capitals[attacker], false, attacker, side, stray);
}

void SayKillTaunt(uint16_t killer, uint16_t victim, bool killerIsFighter, bool victimIsFighter, bool friendly) {
    if (killer == 0 || !IsLiveShip(killer, killerIsFighter)) return;
    // Only a killer inside the space view with a display name speaks.
    bool inView = killerIsFighter ? InSpaceView(Fighters[killer]) : InSpaceView(Capitals[killer]);
    if (!inView || MessageTypedChars != 0 || ShipDisplayName(killerIsFighter, killer).empty()) return;
    uint8_t faction = ShipFaction(!killerIsFighter, killer);
    // Kills within one faction give no line at all; `friendly` chooses a regret over a boast only
    // across factions.
    if (faction == ShipFaction(!victimIsFighter, victim) || !HasRadioLines(faction)) return;
    SpeakAsShip(killerIsFighter, killer, friendly ? KillRegrets[faction] : EitherLine(KillBoasts, faction));
}

void SpeakAsShip(bool isFighter, uint16_t ship, const std::string& line) {
    // SayOnRadio takes a capital flag first, hence the negation; the ship's display name goes with
    // the line.
    SayOnRadio(!isFighter, ship, ShipDisplayName(isFighter, ship), line);
}

void SayTransferStarted(bool isFighter, uint16_t ship) { SpeakAsShip(isFighter, ship, "Initiating transfer procedure."); }

void SayTransferComplete(bool isFighter, uint16_t ship) { SpeakAsShip(isFighter, ship, "Transfer procedure complete."); }
