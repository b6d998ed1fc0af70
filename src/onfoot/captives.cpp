/*
 * Offers and carries out the inventory screen's actions on another character: capturing with
 * ElectroCuffs, releasing, enslaving into cargo, and moving him between the player's ship and the
 * walked ship of a two-ship scene. CaptiveButtonsOf decides from his stance, stun and side of the
 * seam which buttons appear, and drawing, the cursor test and clicks all call it, so they always
 * agree. A click with MoveContext Apply false only reports the hit button and, for a capture,
 * passes the time through ChargeTime. A bounty-alive mission's second step follows whether the
 * captive is held.
 */
#include "onfoot/captives.h"

#include <string>

#include "casino/casinoship.h"
#include "dialogue/standings.h"
#include "missions/lifecycle.h"
#include "world/carrieditems.h"
#include "onfoot/landingstrips.h"
#include "onfoot/onfootworld.h"
#include "onfoot/walkedship.h"
#include "platform/dialogs.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/items.h"
#include "world/missionrecords.h"
#include "world/missionslots.h"
#include "world/namekeys.h"
#include "world/ships.h"
#include "world/starmap.h"
#include "world/walkingmap.h"

// CollectCabinCells empties and refills this list for each transfer.
std::vector<XYRecord> FreeCabinCells;
// A pointer so the enslave question can be answered by something other than AskYesNo.
bool (*InventoryAskYesNo)(bool initial) = AskYesNo;

namespace {

constexpr uint8_t SlavesCommodity = 38;
constexpr uint8_t CabinLayoutWithBunks = 41;

PlayerMissionRecord* MissionOf(const CharacterRecord& c) {
    return PlayerMissions.Holds(c.MissionSlot) ? &PlayerMissions[c.MissionSlot] : nullptr;
}

void MarkCaptiveHeld(const CharacterRecord& c, bool held) {
    PlayerMissionRecord* mission = MissionOf(c);
    // Only a bounty-alive mission tracks a held captive, in its StepDone[1].
    if (mission && mission->Kind == BountyAliveKind) mission->StepDone[1] = held;
}

// A button covers the three rows around its label, from column 3 to `right`.
bool OnButton(int right, int row) { return MouseIn(3, row - 1, right, row + 1); }

void DrawCaptiveButton(int row, const char* text, bool hot) {
    uint8_t colour = hot ? 14 : 15;
    PutCell(3, row - 1, colour, 218);
    PutCell(3, row, colour, 179);
    PutCell(3, row + 1, colour, 192);
    DrawLabelBox(3, row, false, text, false, false, colour, colour);
}

// Waits, with the music and the recorder going, for the box to be taken away.
void WaitForBoxAnswer() {
    PresentScreen();
    ClearKeys();
    while (!QuitRequested) {
        PollInput();
        WaitAndRecordFrame(FrameMs);
        ChooseMusicOfPlace();
        // A confirm key, Esc or any mouse button ends the wait, and so does a quit request.
        if (ConfirmKeyHeld() || KeyHeld[KeyEsc] || KeyHeld[KeyAnyMouseButton]) break;
    }
    ClearKeys();
}

bool IsCabinCell(int x, int y, bool ownShip) {
    const BaseFieldRecord& cell = WalkingMap[x][y];
    // A cabin cell must be walkable and free of anyone.
    if (!cell.Walkable || cell.Occupant != NoOccupant) return false;
    // Kinds A and C count on either ship; Q counts only on the player's ship of the two listed
    // types, and B only on a walked ship with the bunk layout.
    if (cell.Kind == 'A' || cell.Kind == 'C') return true;
    if (ownShip) return cell.Kind == 'Q' && (PlayerShipType == 5 || PlayerShipType == 202);
    return cell.Kind == 'B' && WalkedShipLayoutType() == CabinLayoutWithBunks;
}

void CollectCabinCells(bool ownShip) {
    FreeCabinCells.clear();
    // The player's ship lies right of the seam and the walked ship on it and left of it.
    int first = ownShip ? SeamColumn + 1 : 1, last = ownShip ? WalkingMapWidth : SeamColumn;
    for (int x = first; x <= last; x++)
        for (int y = 1; y <= WalkingMapHeight; y++)
            if (IsCabinCell(x, y, ownShip)) FreeCabinCells.push_back({static_cast<uint8_t>(x), static_cast<uint8_t>(y)});
}

uint8_t WalkedCraftMissionTag() {
    if (WalkedShipIsFighter) return Fighters.Holds(WalkedShip) ? Fighters[WalkedShip].MissionTag : 0;
    return Capitals.Holds(WalkedShip) ? Capitals[WalkedShip].MissionTag : 0;
}

void MoveToCabin(uint8_t index) {
    CharacterRecord& c = Characters[index];
    // The list must not be empty; TransferCharacterBetweenShips checks this before calling.
    const XYRecord cell = FreeCabinCells[Random(static_cast<int32_t>(FreeCabinCells.size()))];
    // The old cell is freed before the new one is taken, so the map never shows him twice.
    if (IsOnWalkingMap(c.X, c.Y)) WalkingMap[c.X][c.Y].Occupant = NoOccupant;
    c.X = cell.X;
    c.Y = cell.Y;
    WalkingMap[c.X][c.Y].Occupant = index;
}

// What ENSLAVE leaves on the ground keeps its load only where the load is the
// thing itself: rounds and doses, credits, armour condition.
uint8_t LeftLoad(const EquipRecord& e) {
    bool keeps = DefaultItemLoad(e.Item) > 0 || e.Item == CreditsItem || (e.Item >= 1 && e.Item <= 50);
    return keeps ? e.Load : 0;
}

}  // namespace

bool IsTwoShipScene() {
    return AboardInFlight() && WalkedShip != 0 && !WalkedShipIsCasinoShip();
}

bool PlayerHasCuffs() {
    for (int slot = 1; slot <= 8; slot++)
        if (PlayerCharacter().Equipment[slot].Item == ElectroCuffs) return true;
    for (const BackpackItemRecord& stack : Backpack)
        if (stack.Item == ElectroCuffs && stack.Count > 0) return true;
    return false;
}

CaptiveButtonsRecord CaptiveButtonsOf(const InventoryScreenRecord& s) {
    CaptiveButtonsRecord b;
    const CharacterRecord* c = CharacterAt(s.Character);
    // The player himself and an unknown index get no buttons.
    if (s.Character == 0 || !c) return b;
    bool twoShips = IsTwoShipScene();
    if (c->Stance == CaptiveStance) {
        b.Transfer = twoShips;
        b.Release = true;
        // On two ships a captive can be enslaved only on the player's side with cargo room;
        // otherwise only while the player is on foot.
        b.Enslave = twoShips ? c->X > SeamColumn && s.FreeCargoUnits > 0 : PlayerOnFoot;
    } else if (c->Stunned > 90) {
        b.Transfer = twoShips;
        b.Capture = true;
        b.Enslave = PlayerOnFoot;
    }
    return b;
}

void DrawCaptiveButtons(const InventoryScreenRecord& s) {
    CaptiveButtonsRecord b = CaptiveButtonsOf(s);
    if (b.Transfer) DrawCaptiveButton(TransferRow, "TRANSFER", OnButton(12, TransferRow));
    if (b.Release) DrawCaptiveButton(ReleaseRow, "RELEASE", OnButton(11, ReleaseRow));
    if (b.Capture) DrawCaptiveButton(CaptureRow, "CAPTURE", OnButton(11, CaptureRow));
    if (b.Enslave) DrawCaptiveButton(EnslaveRow, "ENSLAVE", OnButton(11, EnslaveRow));
}

bool CursorOnCapture(const InventoryScreenRecord& s) { return CaptiveButtonsOf(s).Capture && OnButton(11, CaptureRow); }

bool ClickCaptiveButton(InventoryScreenRecord& s, MoveContext& m) {
    CaptiveButtonsRecord b = CaptiveButtonsOf(s);
    if (b.Transfer && OnButton(12, TransferRow)) {
        if (m.Apply && TransferCharacterBetweenShips(s.Character)) s.Leave = true;
        return true;
    }
    if (b.Release && OnButton(11, ReleaseRow)) {
        if (m.Apply) ReleaseCharacter(s);
        return true;
    }
    if (b.Capture && OnButton(11, CaptureRow)) {
        CaptureCharacter(s, m);
        return true;
    }
    if (b.Enslave && OnButton(11, EnslaveRow)) {
        if (m.Apply) EnslaveCharacter(s);
        return true;
    }
    return false;
}

void CaptureCharacter(InventoryScreenRecord& s, MoveContext& m) {
    CharacterRecord* c = CharacterAt(s.Character);
    if (!c || s.Character == 0) return;
    if (!PlayerHasCuffs()) {
        if (m.Apply) ShowNoCuffsBox();
        return;
    }
    ChargeTime(m, 550);
    if (!m.Apply) return;
    CarriedWeightKeeper keep;
    c->Stance = CaptiveStance;
    bool used = false;
    // One pair of cuffs is used: the equipment from RightHandSlot down to BodySlot is searched
    // first, then the backpack.
    for (int slot = RightHandSlot; slot >= BodySlot && !used; slot--) {
        if (PlayerCharacter().Equipment[slot].Item != ElectroCuffs) continue;
        PlayerCharacter().Equipment[slot] = {};
        used = true;
    }
    for (size_t e = 0; e < Backpack.size() && !used; e++) {
        if (Backpack[e].Item != ElectroCuffs) continue;
        if (--Backpack[e].Count == 0) RemoveBackpackEntry(static_cast<uint16_t>(e));
        used = true;
    }
    // The captive counts as held only with no walked ship, or when he is already on the player's
    // side.
    if (WalkedShip == 0 || c->X > SeamColumn) MarkCaptiveHeld(*c, true);
}

void ReleaseCharacter(InventoryScreenRecord& s) {
    CharacterRecord* c = CharacterAt(s.Character);
    if (!c || s.Character == 0) return;
    CarriedWeightKeeper keep;
    c->Stance = WalkingStance;
    c->State = DockedRangedFightState;  // fights the player at range
    c->Target = 0;
    MarkCaptiveHeld(*c, false);
    // The cuffs go back to the backpack with load 0.
    AddToBackpack(ElectroCuffs, 0);
    // The screen closes only when the released character is not still stunned past 90.
    if (c->Stunned < 91) s.Leave = true;
}

void EnslaveCharacter(InventoryScreenRecord& s) {
    CharacterRecord* c = CharacterAt(s.Character);
    if (!c || s.Character == 0) return;
    // Without cargo room only the box shows and nothing changes.
    if (s.FreeCargoUnits <= 0) {
        ShowNoCargoSpaceBox();
        return;
    }
    PlayerMissionRecord* mission = MissionOf(*c);
    // Only a live mission (not completed, failed or expired) asks first; answering no leaves
    // everything as it was.
    if (mission && mission->Kind != 0 && !mission->Completed && !mission->Failed && !mission->Expired &&
        !ConfirmEnslave(c->MissionSlot))
        return;
    if (c->Affiliation >= 1 && c->Affiliation <= 7) AdjustStandingsForKill(c->Affiliation);
    RemovePassenger(CharacterNameKey(s.Character), c->MissionSlot);
    c->Present = false;
    if (IsOnWalkingMap(c->X, c->Y)) WalkingMap[c->X][c->Y].Occupant = NoOccupant;
    CarriedWeightKeeper keep;
    for (int slot = 1; slot <= 8; slot++) {
        EquipRecord& e = c->Equipment[slot];
        if (e.Item == 0) continue;
        uint16_t n = AllocGroundObject();
        // AllocGroundObject numbers from 1, and 0 means no record was free.
        if (n != 0) {
            GroundObjects[n - 1] = {e.Item, LeftLoad(e), c->X, c->Y, c->ShipIndex, c->ShipTag, c->ShipInFighterTable};
        } else {
            // No ground record left: the player keeps it rather than losing it.
            AddToBackpack(e.Item, LeftLoad(e));
        }
        e = {};
    }
    // The stance is still captive here, so a captive's cuffs come back.
    if (c->Stance == CaptiveStance) AddToBackpack(ElectroCuffs, 0);
    if (mission) {
        uint8_t kind = mission->Kind;
        // These mission kinds need the person himself, so enslaving him fails them.
        if (kind == BountyDeadKind || kind == BountyAliveKind || kind == AssassinationKind || kind == RescuePilotKind ||
            kind == RescueToldPilotKind)
            FailMission(c->MissionSlot);
    }
    // He becomes one unit of the slaves commodity, and the screen's free count follows.
    AddCargo(SlavesCommodity, 1);
    s.FreeCargoUnits--;
    s.Leave = true;
}

bool TransferCharacterBetweenShips(uint8_t index) {
    CharacterRecord* c = CharacterAt(index);
    if (!c || index == 0) return false;
    // A character on the walked ship's side, at or left of the seam, goes to the player's ship;
    // anyone else goes the other way.
    bool toOwnShip = c->X <= SeamColumn;
    CollectCabinCells(toOwnShip);
    // With no free cabin cell nothing moves and the call reports false.
    if (FreeCabinCells.empty()) return false;
    std::string key = CharacterNameKey(index);
    if (toOwnShip) {
        AddPassenger(key, c->MissionSlot);
        MoveToCabin(index);
        // His ship fields are rewritten so he belongs to the ship he now stands on.
        c->ShipIndex = PlayerShipPlace;
        c->ShipTag = 0;
        c->ShipInFighterTable = PlayerShipIsFighter();
        if (c->Stance == CaptiveStance) MarkCaptiveHeld(*c, true);
        return true;
    }
    // Only the first active passenger with his name key is dropped.
    for (PassengerRecord& p : Passengers) {
        if (!p.Active || p.Name != key) continue;
        p.Active = false;
        break;
    }
    MoveToCabin(index);
    c->ShipIndex = WalkedShip;
    c->ShipTag = WalkedCraftMissionTag();
    c->ShipInFighterTable = WalkedShipIsFighter;
    MarkCaptiveHeld(*c, false);
    return true;
}

bool ConfirmEnslave(uint8_t mission) {
    int n = 0;
    // The number shown is this mission's place among the filled slots: with slots 1 and 3 filled,
    // slot 3 reads as mission 2.
    for (int slot = 1; slot <= mission && slot <= MissionSlots; slot++)
        if (PlayerMissions[slot].Kind != 0) n++;
    // The box is one column wider when the number has two digits.
    DrawBox(14, 16, n >= 10 ? 65 : 64, 30, 15);
    WriteText(17, 19, 2, "Enslaving this character will fail mission " + std::to_string(n) + ".");
    WriteText(30, 21, 2, "Enslave character?");
    // The question starts on no.
    return InventoryAskYesNo(false);
}

void ShowNoCuffsBox() {
    DrawBox(20, 21, 57, 27, 15);
    WriteText(23, 24, 2, "You don't have any ElectroCuffs!");
    WaitForBoxAnswer();
}

void ShowNoCargoSpaceBox() {
    DrawBox(24, 21, 54, 27, 15);
    WriteText(27, 24, 2, "Insufficient cargo space!");
    WaitForBoxAnswer();
}
