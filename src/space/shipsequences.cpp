#include "space/shipsequences.h"

#include "dialogue/messageline.h"
#include "dialogue/shipreactions.h"
#include "missions/missionships.h"
#include "platform/hooks.h"
#include "platform/random.h"
#include "quests/questengine.h"
#include "space/convoys.h"
#include "space/fleethooks.h"
#include "space/flightstate.h"
#include "space/specialships.h"
#include "space/proximitygrid.h"
#include "space/shipdeparture.h"
#include "space/spacescene.h"
#include "space/spaceview.h"
#include "space/steering.h"
#include "world/fleetrecords.h"
#include "world/geometry.h"
#include "world/playerstate.h"
#include "world/shiporders.h"
#include "world/ships.h"
#include "world/starmap.h"
#include "world/texthelpers.h"
#include "world/vocabulary.h"

uint8_t WingmanArrivalNavPoint = 0;

namespace {

constexpr uint16_t ThanksFrame = 50;
constexpr uint16_t WingmanFlashStart = 181;
constexpr uint16_t FlashEnd = 192;
constexpr uint16_t LandingFrames = 180;     // a landing ship may be gone after this
constexpr uint16_t TransferOpening = 50;
constexpr uint16_t TransferStart = 101;
constexpr uint16_t TransferEnd = 750;       // a transfer may end after this
constexpr uint8_t WingmanTravelFrames = 180;
constexpr uint16_t ArrivalClearance = 6;    // the player must be farther from the arrival point

// ---- The jump flash ----

void DrawFlashColumn(uint16_t x, uint16_t y, int from, int to) {
    for (int dy = from; dy <= to; dy++) PutSpaceGlyph(x, static_cast<uint16_t>(y + dy), 179);
}

void Text(uint16_t x, uint16_t y, int dx, int dy, const char* text) {
    WriteSpaceText(static_cast<uint16_t>(x + dx), static_cast<uint16_t>(y + dy), text);
}

// The white star a ship jumps through, growing over four stages of three frames.
void DrawJumpStar(uint16_t x, uint16_t y, uint16_t frame) {
    if (frame < WingmanFlashStart || frame > FlashEnd) return;
    switch ((frame - WingmanFlashStart) / 3) {
    case 0:
        DrawFlashColumn(x, y, -1, -1);
        Text(x, y, -1, 0, "-*-");
        DrawFlashColumn(x, y, 1, 1);
        break;
    case 1:
        DrawFlashColumn(x, y, -2, -2);
        Text(x, y, 0, -1, "A");
        Text(x, y, -2, 0, "-<M>-");
        Text(x, y, 0, 1, "V");
        DrawFlashColumn(x, y, 2, 2);
        break;
    case 2:
        DrawFlashColumn(x, y, -4, -3);
        Text(x, y, 0, -2, "A");
        Text(x, y, -1, -1, "\\M/");
        Text(x, y, -3, 0, "\xC4<MMM>\xC4");
        Text(x, y, -1, 1, "/M\\");
        Text(x, y, 0, 2, "V");
        DrawFlashColumn(x, y, 3, 4);
        break;
    default:
        DrawFlashColumn(x, y, -5, -4);
        Text(x, y, 0, -3, "A");
        Text(x, y, -2, -2, "\\dMb/");
        Text(x, y, -2, -1, "dM*Mb");
        Text(x, y, -4, 0, "\xC4<M***M>\xC4");
        Text(x, y, -2, 1, "VM*MP");
        Text(x, y, -2, 2, "/VMP\\");
        Text(x, y, 0, 3, "V");
        DrawFlashColumn(x, y, 4, 5);
        break;
    }
}

// ---- The wingman following the player through hyperspace ----

// The nav point he arrives at: the one near the player, else the nearest.
uint8_t ArrivalNavPoint() {
    if (CloseNavPoint >= 1 && CloseNavPoint <= NavPointCount) return CloseNavPoint;
    uint8_t best = 0;
    uint16_t bestDistance = 0;
    for (uint8_t n = 1; n <= NavPointCount && n <= MaxNavPoints; n++) {
        uint16_t d = CellDistance(NavPoints[n].X, PlayerSpaceX, NavPoints[n].Y, PlayerSpaceY);
        if (best == 0 || d < bestDistance) {
            best = n;
            bestDistance = d;
        }
    }
    return best;
}

bool ArrivalPointClear(uint8_t nav) {
    const NavPointRecord& n = NavPoints[nav];
    return CellDistance(PlayerSpaceX, n.X, PlayerSpaceY, n.Y) > ArrivalClearance && IsSpaceCellFree(n.X, n.Y);
}

void BringWingman() {
    if (!WingmanHired || WingmanJumpStage == 0) return;
    if (WingmanJumpStage < WingmanTravelFrames) {
        WingmanJumpStage++;
        return;
    }
    if (WingmanJumpStage == WingmanTravelFrames) {
        uint8_t nav = ArrivalNavPoint();
        if (nav == 0 || !ArrivalPointClear(nav)) return;
        // Fixed here: the flash and the ship stay where the wait ended.
        WingmanArrivalNavPoint = nav;
        WingmanJumpStage = WingmanFlashStart;
        return;
    }
    uint8_t nav = WingmanArrivalNavPoint;
    if (nav < 1 || nav > NavPointCount) {
        WingmanJumpStage = WingmanTravelFrames;
        return;
    }
    const NavPointRecord& n = NavPoints[nav];
    DrawJumpStar(n.X, n.Y, WingmanJumpStage);
    if (WingmanJumpStage < FlashEnd) {
        WingmanJumpStage++;
        return;
    }
    SpawnEscorts(n.X, n.Y);
    if (IsLiveShip(WingmanShip, true)) Fighters[WingmanShip].Speed = 0;
    WingmanJumpStage = 0;
}

// ---- The sequences of computer ships ----

template <typename Ship>
uint8_t KindOf() {
    return IsFighterRecord<Ship> ? 0 : 1;
}

void TellQuestOrderDone(const std::string& name) {
    if (QuestRunning) RaiseQuestEvent(QuestEventShipOrderCompleted, 0, UpperCaseLetters(name), 0);
}

// The ship the player escorts thanks him, when the message line is free.
template <typename Ship>
void ThankForEscort(const Ship& s, uint16_t slot) {
    if (MessageTypedChars != 0) return;
    MessageSpeakerShip = slot;
    MessageSpeakerIsCapital = !IsFighterRecord<Ship>;
    ShowMessageLine(RadarColour(!IsFighterRecord<Ship>, slot), UpperCaseText(s.Name), "Thanks for the escort!");
}

// The ship takes what the player's mission brings it, or says what is missing.
template <typename Ship>
void TakeMissionCargo(const Ship& s, uint16_t slot) {
    std::string said = HandOverMissionCargo(KindOf<Ship>(), slot);
    if (!said.empty()) ShowMessageLine(RadarColour(!IsFighterRecord<Ship>, slot), UpperCaseText(s.Name), said);
}

// Halfway to leaving, an escorted ship thanks the player and its mission is settled.
template <typename Ship>
void SettleEscort(const Ship& s, uint16_t slot) {
    if (!IsEscortedMissionShip(KindOf<Ship>(), slot)) return;
    ThankForEscort(s, slot);
    TakeMissionCargo(s, slot);
}

// The ship is gone from the scene; it was not destroyed, but nothing may
// follow its slot to the next ship built there.
template <typename Ship>
void RemoveFromScene(Ship& s, uint16_t slot) {
    s.Active = false;
    RemoveFromProximityGrid(slot, s.GridX, s.GridY, IsFighterRecord<Ship>);
    ForgetShip(IsFighterRecord<Ship>, slot);
}

template <typename Ship>
void RunJumpOut(Ship& s, uint16_t slot) {
    s.SequenceFrame++;
    if (s.SequenceFrame == ThanksFrame) SettleEscort(s, slot);
    DrawJumpStar(s.X, s.Y, s.SequenceFrame);
    if (s.SequenceFrame < FlashEnd) return;
    RemoveFromScene(s, slot);
    bool fleetJump = IsJumpOutOrder(OrderCode(s.Order)) || IsJumpOutOrder(OrderCode(s.TacticalOrder));
    if (s.FleetIndex < NoShip && fleetJump)
        CALL_HOOK(FleetHooks.ShipJumpedOut, IsFighterRecord<Ship>, slot);
    else
        ReleaseFollowers(IsFighterRecord<Ship>, slot);
    TellQuestOrderDone(s.Name);
}

template <typename Ship>
void RunLanding(Ship& s, uint16_t slot) {
    s.SequenceFrame++;
    if (s.SequenceFrame == ThanksFrame) SettleEscort(s, slot);
    if (s.SequenceFrame <= LandingFrames || Random(100) != 0) return;
    RemoveFromScene(s, slot);
    ReleaseFollowers(IsFighterRecord<Ship>, slot);
    TellQuestOrderDone(s.Name);
}

template <typename Ship>
bool TransfersWithPlayer(const Ship& s) {
    if (IsDockingOrder(OrderCode(s.TacticalOrder))) return s.TacticalTarget == 0;
    return s.Target == 0;
}

template <typename Ship>
void EndTransfer(Ship& s, uint16_t slot) {
    if (IsEscortedMissionShip(KindOf<Ship>(), slot)) ThankForEscort(s, slot);
    if (IsDockingOrder(OrderCode(s.TacticalOrder))) {
        s.TacticalOrder = NoTacticalOrder;
    } else {
        s.Order = FreeFlightOrder;
        ReleaseFollowers(IsFighterRecord<Ship>, slot);
    }
    TakeMissionCargo(s, slot);
    s.SequenceFrame = 0;
    s.Transferring = false;
}

template <typename Ship>
void RunTransfer(Ship& s, uint16_t slot) {
    constexpr bool isFighter = IsFighterRecord<Ship>;
    if ((s.SequenceFrame >= TransferStart && s.SequenceFrame <= TransferEnd) || s.SequenceFrame < TransferOpening)
        s.SequenceFrame++;
    bool withPlayer = TransfersWithPlayer(s);
    bool fighting = IsAttackOrder(OrderCode(s.Order)) || IsAttackOrder(OrderCode(s.TacticalOrder));
    if (withPlayer && !fighting) {
        // The player must hold his heading while the cargo goes across.
        if (PlayerTurnedThisFrame) s.SequenceFrame = 0;
        if (MessageTypedChars == 0 && s.SequenceFrame == TransferOpening) {
            SayTransferStarted(isFighter, slot);
            s.SequenceFrame = TransferStart;
        }
    } else if (s.SequenceFrame == TransferOpening) {
        s.SequenceFrame = TransferStart;
    }
    if (s.SequenceFrame <= TransferEnd || Random(400) != 0) return;
    if (withPlayer) {
        if (MessageTypedChars != 0) return;
        SayTransferComplete(isFighter, slot);
        TellQuestOrderDone(s.Name);
    }
    EndTransfer(s, slot);
}

// A ship runs its sequences only while whole, crewed and working: a disabled
// or abandoned ship pauses, and an exploding one leaves by its explosion.
template <typename Ship>
void RunSequences(Ship& s, uint16_t slot) {
    if (!s.Active || s.Disabled || !s.PilotAboard || s.ExplosionStage != 0) return;
    if (s.JumpingOut) RunJumpOut(s, slot);
    if (s.Active && s.Landing) RunLanding(s, slot);
    if (s.Active && s.Transferring) RunTransfer(s, slot);
}

}  // namespace

void RunShipSequences() {
    BringWingman();
    for (uint16_t i = 1; i < FighterCount && i < FighterSlots; i++) RunSequences(Fighters[i], i);
    for (uint16_t i = 1; i < CapitalCount && i < CapitalSlots; i++) RunSequences(Capitals[i], i);
}
