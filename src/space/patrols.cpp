/*
 * Runs patrol searches and the radar scan of the player's target. RunPatrolSearch is called once
 * per step. While PatrolShip is 0, ChoosePatrol rolls SearchChance for each nearby nav point not
 * yet done. A winning roll sends the nearest willing patrol to an escort place beside the player,
 * and PatrolNavPoint records which nav point it came from. ContrabandSearchTimer then drives the
 * rest: StartSearch hails and fixes the verdict flags, the timer counts down, and EndSearch
 * announces the verdict. A guilty verdict fines the player and turns the nav point's lawful ships
 * on him. ScanTarget is separate: on every 26th call it rolls whether the radar identifies the
 * current target.
 */
#include "space/patrols.h"

#include <string>

#include "dialogue/messageline.h"
#include "platform/random.h"
#include "quests/questengine.h"
#include "space/flightstate.h"
#include "space/spacescene.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/geometry.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/spaceobjects.h"
#include "world/starmap.h"
#include "world/texthelpers.h"
#include "world/vocabulary.h"

// SearchChance subtracts the value held for a nav point from its percent chance of a search.
IndexedArray<uint8_t, 1, 9> NavPointIncidents;
uint8_t PatrolNavPoint = 0;
bool SearchFoundContraband = false;
bool SearchFoundCompartments = false;
bool SearchFoundCorpse = false;
uint8_t ScanStepCounter = 0;

namespace {

constexpr uint16_t PatrolReach = 500;      // nav points nearer than this may send a patrol
// FindPatrol starts its best distance here, so a fighter is taken only when it is at most 40000
// cells from the player.
constexpr uint16_t PatrolShipReach = 40000;
constexpr uint16_t HailReach = 40;         // the patrol hails once this near, or in view
// ScanTarget returns early while the counter climbs from 0 to 25. It acts on the next call and
// resets, so it works once every 26 calls.
constexpr uint8_t ScanCalls = 25;

// Sums the cargo units of every commodity 1..CommodityCount that IsContraband marks.
int ContrabandUnits() {
    int units = 0;
    for (int c = 1; c <= CommodityCount; c++)
        if (IsContraband(c)) units += CargoUnits[c];
    return units;
}

// A lawful patrol ship of a faction that does not yet hold the player for an enemy.
bool IsWillingPatrol(const FighterRecord& s) {
    // Only these two factions can search, and each only while the player's standing with it is
    // above -20.
    return (s.Faction == MilitiaFaction && FactionStanding[MilitiaFaction] > -20) ||
           (s.Faction == VessariFaction && FactionStanding[VessariFaction] > -20);
}

bool HoldsAtNavPoint(const FighterRecord& s, const NavPointRecord& nav) {
    uint8_t tactical = OrderCode(s.TacticalOrder);
    // The ship must be active, have no tactical order in force, and fly free with its waypoint
    // exactly on the nav point's coordinates.
    return s.Active && !IsTacticalOrder(tactical) && OrderCode(s.Order) == FreeFlightOrder && s.WaypointX == nav.X &&
           s.WaypointY == nav.Y;
}

// Percent chance that the patrols of a nav point stop the player: their
// numbers, his record and his standing with the law, less what happened there.
int SearchChance(uint8_t n) {
    const NavPointRecord& nav = NavPoints[n];
    int offences = 0;
    for (int k = 1; k <= OffenceKinds; k++) offences += CriminalOffences[k];
    // Example: encounter chances 20 and 10, two offences (+10), standings 40 and 20 (-60/4 = -15)
    // give 25. Integer division truncates the standing term toward zero.
    int chance = nav.EncounterChance[MilitiaFaction] + nav.EncounterChance[VessariFaction] + 5 * offences -
                 (FactionStanding[VessariFaction] + FactionStanding[MilitiaFaction]) / 4;
    if (chance < 0) chance = 0;
    // Incidents are subtracted after the first clamp, so they cannot pull a negative base lower. A
    // nav point outside 1..9 has no entry and loses nothing.
    chance -= NavPointIncidents.Holds(n) ? NavPointIncidents[n] : 0;
    if (chance < 0) chance = 0;
    // The result is never below 5. For example, 25 less 30 incidents clamps to 0 and returns 5.
    return chance < 5 ? 5 : chance;
}

// The nearest willing patrol fighter waiting at the nav point; 0 none.
uint16_t FindPatrol(const NavPointRecord& nav) {
    uint16_t best = 0;
    uint16_t bestDistance = PatrolShipReach;
    for (uint16_t i = 1; i < FighterCount && i < FighterSlots; i++) {
        const FighterRecord& s = Fighters[i];
        if (!HoldsAtNavPoint(s, nav) || !IsWillingPatrol(s)) continue;
        uint16_t d = CellDistance(s.X, PlayerSpaceX, s.Y, PlayerSpaceY);
        // Because the test is <=, a later fighter at the same distance replaces an earlier one.
        if (d <= bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

void ChoosePatrol() {
    for (uint8_t n = 1; n <= NavPointCount && n <= MaxNavPoints; n++) {
        NavPointRecord& nav = NavPoints[n];
        // Nav points 500 cells or more away are skipped without being marked, so they can still be
        // rolled once the player comes near.
        if (nav.EncounterDone || CellDistance(nav.X, PlayerSpaceX, nav.Y, PlayerSpaceY) >= PatrolReach) continue;
        // A failed roll marks the nav point done, so it is rolled at most once until EncounterDone
        // is cleared.
        if (Random(100) >= SearchChance(n)) {
            nav.EncounterDone = true;
            continue;
        }
        uint16_t patrol = FindPatrol(nav);
        // The nav point stays unmarked, so its chance is rolled afresh on the next step.
        if (patrol == 0) return;  // asked again at the next step
        nav.EncounterDone = true;
        FighterRecord& s = Fighters[patrol];
        PatrolShip = patrol;
        // One of the four diagonal places beside the player's ship.
        s.TacticalOrder = static_cast<uint16_t>(EscortNorthEastOrder + 2 * Random(4));
        s.TacticalTarget = 0;
        s.TacticalTargetIsFighter = PlayerShipIsFighter();
        PatrolNavPoint = n;
        return;
    }
}

std::string PatrolName(const FighterRecord& s) {
    // These ship names are shown under the faction's title. Any other patrol speaks under its own
    // name in capitals.
    if (s.Faction == MilitiaFaction && (s.Name == "Skerrit" || s.Name == "Arrowen")) return "MILITIA";
    if (s.Faction == VessariFaction && (s.Name == "Halvbrand" || s.Name == "Arrowen" || s.Name == "Fennick"))
        return "VESSARI";
    return UpperCaseText(s.Name);
}

void PatrolSays(const FighterRecord& s, const std::string& text) {
    MessageSpeakerShip = PatrolShip;
    MessageSpeakerIsCapital = false;
    ShowMessageLine(RadarColour(false, PatrolShip), PatrolName(s), text);
}

bool CorpseAboard() {
    for (uint16_t i = 1; i < CharacterCount && i < Characters.size(); i++) {
        const CharacterRecord& c = Characters[i];
        if (c.Present && c.Dead && c.ShipIndex == PlayerShipPlace) return true;
    }
    return false;
}

void StartSearch(const FighterRecord& s) {
    // The hail waits until the patrol is in view or within HailReach cells and no message is being
    // typed. Until then the timer stays 0 and the hail is tried again next step.
    bool near = IsCellInSpaceView(s.X, s.Y) || CellDistance(s.X, PlayerSpaceX, s.Y, PlayerSpaceY) < HailReach;
    if (!near || MessageTypedChars != 0) return;
    PatrolSays(s, Random(2) == 0 ? "Maintain speed and course for contraband search."
                                 : "Prepare to be searched. Maintain speed and course.");
    // The search lasts 30..39 steps, because RunPatrolSearch decrements the timer down to 1 before
    // ending it.
    ContrabandSearchTimer = static_cast<uint8_t>(30 + Random(10));
    // Contraband counts as found only when it exceeds what the hidden compartments can hold. For
    // example, 12 units against a capacity of 10 are found.
    SearchFoundContraband = ContrabandUnits() > HiddenCompartmentCapacity;
    // The larger the share of the hold that is hidden, the likelier it is
    // found; a ship without a hold has none to find.
    int roll = Random(100) + 1;
    uint16_t capacity = PlayerCargoCapacity();
    // Example: 10 hidden of a 50-unit hold gives 10/50*10 = 2, and the roll 1..100 is below 2 only
    // on a 1, which is a 1% chance.
    SearchFoundCompartments = capacity > 0 && roll < static_cast<double>(HiddenCompartmentCapacity) / capacity * 10;
    SearchFoundCorpse = CorpseAboard();
}

struct VerdictRecord {
    const char* Text;
    int32_t Fine;
    uint8_t Offence;
    int8_t StandingLoss;
};

// The checks run in order of precedence: corpse, then contraband, then compartments. Only the
// clean verdict carries no fine.
VerdictRecord Verdict() {
    if (SearchFoundCorpse) return {"Corpse detected on ship! Neutralize offender!", 1000, CorpseOffence, 4};
    // Contraband was found at the start, but the units have since fallen to the hidden capacity or
    // below.
    if (SearchFoundContraband && ContrabandUnits() <= HiddenCompartmentCapacity)
        return {"Dumping your contraband won't save you, smuggler!", 1500, SmugglingOffence, 5};
    if (SearchFoundContraband)
        return {"Contraband detected! Target offender and fire at will!", 1500, SmugglingOffence, 5};
    if (SearchFoundCompartments)
        return {"Illegal compartments detected! Engage offender!", 1000, IllegalCompartmentsOffence, 4};
    return {"No contraband detected. You may proceed.", 0, 0, 0};
}

void LowerStanding(uint8_t faction, int8_t loss) {
    int8_t& s = FactionStanding[faction];
    // Standing at -116 or lower drops straight to -120. Otherwise the loss is subtracted, and with
    // losses of at most 5 the result stays at -120 or above, for example -115 - 5 = -120.
    s = s > -116 ? static_cast<int8_t>(s - loss) : -120;
}

void Punish(const VerdictRecord& v) {
    AddFine(v.Fine, v.Offence);
    LowerStanding(VessariFaction, v.StandingLoss);
    LowerStanding(MilitiaFaction, v.StandingLoss);
}

void TurnOnPlayer(FighterRecord& s) {
    s.Attitude = -120;
    s.TacticalOrder = AttackOrder;
    s.TacticalTarget = 0;
    s.TacticalTargetIsFighter = PlayerShipIsFighter();
}

// The patrol and the lawful ships waiting with it at its nav point attack.
void PatrolAttacks() {
    // The patrol is taken by its slot because its escort tactical order keeps HoldsAtNavPoint from
    // matching it. The other lawful ships must still hold at its nav point.
    const NavPointRecord& nav = NavPoints[PatrolNavPoint];
    for (uint16_t i = 1; i < FighterCount && i < FighterSlots; i++) {
        FighterRecord& s = Fighters[i];
        bool lawful = s.Faction == MilitiaFaction || s.Faction == VessariFaction;
        if (i == PatrolShip || (lawful && HoldsAtNavPoint(s, nav))) TurnOnPlayer(s);
    }
}

void EndSearch(FighterRecord& s) {
    // While a message is being typed the timer stays at 1, so the verdict is retried next step.
    if (MessageTypedChars != 0) return;
    VerdictRecord v = Verdict();
    PatrolSays(s, v.Text);
    if (v.Fine > 0) {
        Punish(v);
        PatrolAttacks();
    } else {
        // After a clean search the patrol's escort order is dropped and it returns to its standing
        // order.
        s.TacticalOrder = NoTacticalOrder;
    }
    PatrolShip = 0;
    ContrabandSearchTimer = 0;
    NavPoints[PatrolNavPoint].EncounterDone = true;
}

void EndPatrolSilently() {
    // The nav point is left unmarked and the verdict flags are left as they were. The next
    // StartSearch sets them again.
    PatrolShip = 0;
    ContrabandSearchTimer = 0;
}

}  // namespace

void RunPatrolSearch() {
    if (PatrolShip == 0) {
        ChoosePatrol();
        return;
    }
    // The patrol may be gone, and its slot freed for another ship.
    if (!IsLiveShip(PatrolShip, true) || PatrolNavPoint < 1 || PatrolNavPoint > NavPointCount) {
        EndPatrolSilently();
        return;
    }
    FighterRecord& s = Fighters[PatrolShip];
    // Timer 0 means no hail yet, above 1 means the search is running, and exactly 1 means the
    // verdict is due.
    if (ContrabandSearchTimer == 0)
        StartSearch(s);
    else if (ContrabandSearchTimer > 1)
        ContrabandSearchTimer--;
    else
        EndSearch(s);
}

namespace {

// Percent chance of one working call to identify the target, by radar model 0..9.
constexpr uint8_t ScanThreshold[10] = {0, 10, 30, 55, 10, 30, 55, 30, 55, 80};

template <typename Ship>
void ScanShip(Ship& s, bool isCapital, uint16_t slot, bool identified) {
    // Once identified, a ship is never rolled again, so the quest event is raised once per ship.
    if (s.Scanned) return;
    s.Scanned = identified;
    if (identified && QuestRunning)
        RaiseQuestEvent(QuestEventShipIdentified, ShipFaction(isCapital, slot), UpperCaseText(s.Name), 0);
}

}  // namespace

void ScanTarget() {
    if (ScanStepCounter < ScanCalls) {
        ScanStepCounter++;
        return;
    }
    ScanStepCounter = 0;
    uint16_t target = 0;
    bool targetIsFighter = false;
    WithPlayerShip([&](const auto& p) {
        target = p.Target;
        targetIsFighter = p.TargetIsFighter;
    });
    // NoShip or above means there is no target. Radar models outside 1..9 never identify anything.
    if (target >= NoShip || RadarModel == 0 || RadarModel > 9) return;
    // Example: model 3 succeeds on 55 of the 100 values of Random(100).
    bool identified = Random(100) < ScanThreshold[RadarModel];
    // Container and pilot targets are decided by their flags first. Holds keeps the index inside
    // those tables.
    if (TargetIsContainer) {
        if (CargoContainers.Holds(target) && !CargoContainers[target].Scanned) CargoContainers[target].Scanned = identified;
    } else if (TargetIsPilot) {
        if (EjectedPilots.Holds(target) && !EjectedPilots[target].Scanned) EjectedPilots[target].Scanned = identified;
    } else if (IsLiveShip(target, targetIsFighter)) {
        if (targetIsFighter)
            ScanShip(Fighters[target], false, target, identified);
        else
            ScanShip(Capitals[target], true, target, identified);
    }
}
