/*
 * Builds the cargo list the ship screens show, one line and one code per entry, and returns how
 * many lines it made. BuildCargoList clears the list and resets the shared line counter. It then
 * lists either the passengers or the corpses. For the player's own hold it lists mission cargo and
 * the nanobots next, then every commodity that has units left. One hidden-compartment allowance is
 * passed first through the mission goods and then through the hold's own contraband, so job goods
 * fill the compartment first. Each line goes through AddLine, which stores from index 1 upward and
 * stops at ListLineCapacity.
 */
#include "onfoot/cargomanifest.h"

#include <string>

#include "onfoot/onfootworld.h"
#include "onfoot/place.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/missionrecords.h"
#include "world/namekeys.h"
#include "world/onfootobjects.h"
#include "world/textlines.h"
#include "world/vocabulary.h"

namespace {

constexpr int MaxPassengerLines = 25;

int LineCount = 0;

void AddLine(uint16_t code, const std::string& text) {
    // Once the list is full, later lines are dropped without notice, so the count never passes
    // ListLineCapacity.
    if (LineCount >= ListLineCapacity) return;
    LineCount++;
    ListLines[LineCount] = text.substr(0, ListLineLength);
    ListLineCodes[LineCount] = code;
}

// A mission's commodity parameter as a code the name tables know.
uint8_t MissionCommodity(const PlayerMissionRecord& mission) {
    // A parameter above 255 cannot name a commodity and becomes code 0.
    uint16_t code = mission.Params[5];
    return code <= 255 ? static_cast<uint8_t>(code) : 0;
}

// Transport jobs whose goods ride in the hold.
bool CarriesGoods(const PlayerMissionRecord& mission) {
    return IsMissionUnderWay(mission) && IsGoodsDelivery(mission.Kind) && mission.Amounts[3] > 0;
}

void ListPassengers() {
    // Passengers come before anything else, so LineCount here counts only passenger lines, and it
    // stops them at 25.
    for (size_t p = 0; p < Passengers.size() && LineCount < MaxPassengerLines; p++) {
        if (!Passengers[p].Active) continue;
        std::string name = NameKeyFullName(Passengers[p].Name);
        // Only the first character on the player's ship whose display name matches is checked for
        // the captive stance.
        for (uint16_t c = 1; c < CharacterCount; c++) {
            if (Characters[c].ShipIndex != PlayerShipPlace || CharacterDisplayName(c) != name) continue;
            if (Characters[c].Stance == CaptiveStance) name += " (Captive)";
            break;
        }
        // The code carries the passenger's index, so skipped inactive entries leave gaps in the
        // codes.
        AddLine(static_cast<uint16_t>(PassengerLineCode + p), name);
    }
}

bool CorpseLiesInListedShip(const CharacterRecord& body, uint16_t boardedShip) {
    // Outside the two-docked-ships case, a corpse counts only when it lies in the player's ship.
    if (!PlayerOnFoot || DockedShip != 0) return body.ShipIndex == PlayerShipPlace;
    // Two docked ships side by side: the player's own on the right.
    return SideOfColumn(body.X) == (boardedShip == OwnHold);
}

void ListCorpses(uint16_t boardedShip) {
    for (uint16_t c = 1; c < CharacterCount; c++) {
        const CharacterRecord& body = Characters[c];
        if (!body.Present || !body.Dead || !CorpseLiesInListedShip(body, boardedShip)) continue;
        AddLine(static_cast<uint16_t>(CorpseLineCode + c), "Corpse of " + CharacterDisplayName(c));
    }
}

// Goods of a transport job, hidden first where the compartment has room.
void ListMissionGoods(int slot, const PlayerMissionRecord& mission, int& hiddenLeft) {
    int32_t units = mission.Amounts[3];
    uint8_t commodity = MissionCommodity(mission);
    std::string text = std::to_string(units) + " Mission " + CommodityShortName(commodity);
    // With 10 hidden units left, 6 units read "(Hidden)" and leave 4, while 15 units read "(10
    // hidden)" and leave 0.
    if (IsContraband(commodity) && HiddenCompartmentCapacity > 0) {
        if (units <= hiddenLeft) {
            text += " (Hidden)";
            hiddenLeft -= units;
        } else {
            text += " (" + std::to_string(hiddenLeft) + " hidden)";
            hiddenLeft = 0;
        }
    }
    AddLine(static_cast<uint16_t>(MissionCargoLineCode + slot), text);
}

void ListMissionCargo(int& hiddenLeft) {
    for (int m = 1; m <= MissionSlots; m++) {
        const PlayerMissionRecord& mission = PlayerMissions[m];
        if (!IsMissionUnderWay(mission)) continue;
        // Jobs without goods get a line only for the kinds and finished steps tested below.
        uint16_t code = static_cast<uint16_t>(MissionCargoLineCode + m);
        if (CarriesGoods(mission))
            ListMissionGoods(m, mission, hiddenLeft);
        else if (mission.Kind == ItemToPersonKind)
            AddLine(code, "Item for " + NameKeyFullName(mission.Name2));
        else if (mission.Kind == ItemToShipKind)
            AddLine(code, "Item for the " + mission.Name2);
        else if (((mission.Kind == RecoverContainerKind || mission.Kind == RecoverToldContainerKind) &&
                  mission.StepDone[1]) ||
                 (mission.Kind == ShipRunBetweenNavPointsKind && mission.StepDone[2]))
            AddLine(code, "Cargo for " + NameKeyFullName(mission.Name1));
    }
    // The nanobots take the bare base code, with no slot added.
    if (RepairNanobots > 0) AddLine(MissionCargoLineCode, std::to_string(RepairNanobots) + " Repair NanoBots");
}

// The hold's units of a commodity that are its own trade, not a job's goods.
int64_t OwnUnits(int commodity) {
    // Each running goods job of this commodity is taken off, so a hold holding only job goods
    // comes to 0 and is skipped.
    int64_t units = CargoUnits[commodity];
    for (const PlayerMissionRecord& mission : PlayerMissions)
        if (CarriesGoods(mission) && MissionCommodity(mission) == commodity) units -= mission.Amounts[3];
    return units;
}

// With 4 hidden units left, 10 units of contraband give "4 ... (Hidden)" under code 40+c and "6
// ... (Unhidden)" under code c.
void ListOwnCommodity(int c, int64_t units, int& hiddenLeft) {
    std::string name = " " + CommodityName(static_cast<uint8_t>(c));
    if (!IsContraband(c) || HiddenCompartmentCapacity == 0) {
        AddLine(static_cast<uint16_t>(c), std::to_string(units) + name);
        return;
    }
    if (units <= hiddenLeft) {
        AddLine(static_cast<uint16_t>(HiddenCargoCode + c), std::to_string(units) + name + " (Hidden)");
        hiddenLeft -= static_cast<int>(units);
        return;
    }
    if (hiddenLeft > 0)
        AddLine(static_cast<uint16_t>(HiddenCargoCode + c), std::to_string(hiddenLeft) + name + " (Hidden)");
    AddLine(static_cast<uint16_t>(c), std::to_string(units - hiddenLeft) + name + " (Unhidden)");
    hiddenLeft = 0;
}

}  // namespace

int BuildCargoList(bool includePassengers, uint16_t boardedShip) {
    ClearListLines();
    // LineCount is state shared by the whole file, so it must start at 0 before any line is added.
    LineCount = 0;
    bool ownHold = boardedShip == OwnHold;
    // A boarded ship past the end of the list still leaves the lines cleared, with a count of 0.
    if (!ownHold && boardedShip >= BoardedShips.size()) return 0;
    if (includePassengers)
        ListPassengers();
    else
        ListCorpses(boardedShip);
    int hiddenLeft = HiddenCompartmentCapacity;
    if (ownHold) ListMissionCargo(hiddenLeft);
    for (int c = 1; c <= CommodityCount; c++) {
        // A boarded ship's cargo is listed as it stands: no jobs are taken off and nothing is
        // marked hidden.
        int64_t units = ownHold ? OwnUnits(c) : BoardedShips[boardedShip].Cargo[c];
        if (units <= 0) continue;
        if (ownHold)
            ListOwnCommodity(c, units, hiddenLeft);
        else
            AddLine(static_cast<uint16_t>(c), std::to_string(units) + " " + CommodityName(static_cast<uint8_t>(c)));
    }
    return LineCount;
}
