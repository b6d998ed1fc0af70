#include "space/docking.h"

#include <string>

#include "casino/casinoship.h"
#include "onfoot/shipscene.h"
#include "platform/dialogs.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "space/flightcommands.h"
#include "space/flightstate.h"
#include "space/spacescene.h"
#include "world/gamestate.h"
#include "world/geometry.h"
#include "world/playerstate.h"
#include "world/ships.h"

namespace {

constexpr uint8_t PromptIdle = 250;
constexpr uint8_t PromptFrames = 100;  // frames stopped beside the target before the question

// What docking with the target would mean: whether it is possible now, and
// whether boarding it bans the player from the casino ship.
struct DockingRecord {
    bool Possible = false;
    uint16_t Slot = NoShip;
    bool IsFighter = false;
    bool BansFromCasino = false;
};

// The ship's place and state as docking reads them, whichever table holds it.
struct Berth {
    bool Boardable = false;
    bool Exploding = false;
    uint16_t X = 0, Y = 0;
    uint8_t Speed = 0;
    uint8_t Reach = 0;  // cells between the centres when the hulls touch in line
};

Berth BerthOf(uint16_t slot, bool isFighter, bool& bansFromCasino) {
    Berth b;
    if (isFighter) {
        const FighterRecord& f = Fighters[slot];
        b = {f.Disabled || OrderCode(f.Order) == StopOrder || !f.PilotAboard, f.ExplosionStage != 0, f.X, f.Y, f.Speed, 1};
        return b;
    }
    const CapitalRecord& c = Capitals[slot];
    b = {c.Disabled || OrderCode(c.Order) == StopOrder || !c.PilotAboard, c.ExplosionStage != 0, c.X, c.Y, c.Speed,
         static_cast<uint8_t>(c.LargeHull ? 3 : 2)};
    if (IsCasinoShip(c, slot)) {
        bool friendly = c.Attitude > -20;
        if (friendly && CasinoBanDays == 0) b.Boardable = true;
        bansFromCasino = !friendly;
    }
    return b;
}

DockingRecord Docking() {
    DockingRecord d;
    if (TargetIsContainer || TargetIsPilot) return d;
    uint16_t target = NoShip;
    bool targetIsFighter = false;
    uint8_t ownReach = 0;
    WithPlayerShip([&](const auto& p) {
        target = p.Target;
        targetIsFighter = p.TargetIsFighter;
    });
    if (!PlayerShipIsFighter()) ownReach = Capitals[0].LargeHull ? 2 : 1;
    // Only a live ship can be boarded: the target may name a freed slot.
    if (target >= NoShip || !IsLiveShip(target, targetIsFighter)) return d;
    bool bans = false;
    Berth b = BerthOf(target, targetIsFighter, bans);
    bool inLine = b.X == PlayerSpaceX || b.Y == PlayerSpaceY;
    double distance = CellDistanceReal(b.X, PlayerSpaceX, b.Y, PlayerSpaceY);
    d.Possible = b.Boardable && !b.Exploding && inLine && distance == b.Reach + ownReach && b.Speed == 0;
    d.Slot = target;
    d.IsFighter = targetIsFighter;
    d.BansFromCasino = bans;
    return d;
}

void GoAboard(const DockingRecord& d) {
    // Boarding the casino ship by force keeps the player off it for a while.
    if (d.BansFromCasino) CasinoBanDays = CasinoBan;
    PlayerOnFoot = true;
    for (int i = CmdExitGame + 1; i < FlightCommandCount; i++) FlightCommands[i] = false;
    ClearKeys();
    // The scene notes the craft (DockedBesideShip) itself; unset till then, the tube grows.
    BuildScene(d.Slot, 0, d.IsFighter ? 1 : 0, 0, 0);
}

}  // namespace

void CheckDocking() {
    DockingRecord d = Docking();
    if (!d.Possible) {
        DockPromptDelay = PromptIdle;
        return;
    }
    if (DockPromptDelay > PromptFrames) DockPromptDelay = PromptFrames;
    if (DockPromptDelay != 0) return;
    DrawBox(28, 18, 50, 30, 15);
    WriteText(31, 21, 2, "Dock with target?");
    bool yes = AskYesNo(true);
    DockPromptDelay = PromptIdle;
    if (yes) GoAboard(d);
}
