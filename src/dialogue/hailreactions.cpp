#include "dialogue/hailreactions.h"

#include <array>

#include "dialogue/commsengine.h"
#include "dialogue/questshipradio.h"
#include "dialogue/shipreplies.h"
#include "dialogue/wingmen.h"
#include "platform/random.h"
#include "space/flightstate.h"
#include "space/relations.h"
#include "space/spacescene.h"
#include "world/credits.h"
#include "world/missionrecords.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/vocabulary.h"

namespace {

// The attitude a sentence leaves: A on entry, N the new one, H the answer
// already on its way on entry (0 none).
struct TalkRecord {
    int A = 0;
    uint8_t H = 0;
    int N = 0;
};

// ---- Convoys and escorts of the player's missions ----

// "Defend yourself against hostiles." lets the ship engage on its way; "Head
// straight for your destination." flies on without engaging.
template <typename Ship>
void ConvoyManner(Ship& s, uint8_t choice) {
    uint8_t order = OrderCode(s.Order);
    if (choice == 1) {
        if (order >= MoveToNoEngageOrder && order <= LandNoEngageOrder) s.Order = order - 12;
        if (order == DockNoEngageOrder) s.Order = DockOrder;
    } else if (choice == 2) {
        if (order >= MoveToOrder && order <= LandOrder) s.Order = order + 12;
        if (order == DockOrder) s.Order = DockNoEngageOrder;
        s.TacticalOrder = NoTacticalOrder;
    }
}

void MissionContactTalk(bool isCapital, uint16_t slot, uint8_t choice) {
    WithShip(isCapital, slot, [choice](auto& s) {
        if (!PlayerMissions.Holds(s.MissionTag)) return;
        uint8_t kind = PlayerMissions[s.MissionTag].Kind;
        if ((kind == 7 || kind == 55 || kind == 56) && s.MissionContacted) ConvoyManner(s, choice);
    });
}

// ---- The hired wingman ----

// A ship another record names: it counts only when it is a live ship.
struct ShipRefRecord {
    uint16_t Slot = NoShip;
    bool IsFighter = true;
    bool Valid = false;
};

// The player's target, unless it names no live ship or the wingman himself.
ShipRefRecord PlayersTarget() {
    ShipRefRecord t;
    WithPlayerShip([&t](const auto& s) {
        t.Slot = s.Target;
        t.IsFighter = s.TargetIsFighter;
    });
    bool himself = t.IsFighter && t.Slot == WingmanShip;
    t.Valid = t.Slot < NoShip && !himself && IsLiveShip(t.Slot, t.IsFighter);
    return t;
}

// The factions the wingman will not attack: the law and honest trade.
bool IsProtectedFaction(uint8_t faction) {
    return faction == VessariFaction || faction == MerchantFaction || faction == HunterFaction ||
           faction == MilitiaFaction;
}

// The ship the wingman fights is let go: it leaves off too unless it is a
// Grathuun, a Kelvite or a guerilla.
void LetOff(uint16_t slot, bool isFighter) {
    if (!IsLiveShip(slot, isFighter)) return;
    uint8_t faction = ShipFaction(!isFighter, slot);
    WithShip(!isFighter, slot, [faction](auto& s) {
        s.Fanatic = false;
        s.PlayerOwned = true;
        if (faction != PirateFaction && !IsProtectedFaction(faction)) return;
        if (IsAttackOrder(s.TacticalOrder)) s.TacticalOrder = NoTacticalOrder;
        if (IsAttackOrder(OrderCode(s.Order))) s.Order = FreeFlightOrder;
    });
}

// Only targets in the first hundred slots are let off, as the wingman's own
// fights have always been told apart.
constexpr uint16_t DisengageSlots = 100;

void Disengage(FighterRecord& w) {
    if (IsAttackOrder(w.TacticalOrder)) {
        if (w.TacticalTarget < DisengageSlots) LetOff(w.TacticalTarget, w.TacticalTargetIsFighter);
        w.TacticalOrder = NoTacticalOrder;
        w.TacticalTarget = NoShip;
    }
    if (IsAttackOrder(OrderCode(w.Order))) {
        if (w.Target < DisengageSlots) LetOff(w.Target, w.TargetIsFighter);
        w.Order = FreeFlightOrder;
        w.Target = NoShip;
    }
}

void CoverPlayer(FighterRecord& w) {
    w.Order = EscortSouthEastOrder;
    w.Target = 0;
    w.TargetIsFighter = PlayerShipIsFighter();
    w.TacticalOrder = NoTacticalOrder;
    w.TacticalTarget = NoShip;
}

// The seven orders of the wingman menu, choice 1..7.
void WingmanOrder(FighterRecord& w, uint8_t choice) {
    WingmanInFormation = false;
    ShipRefRecord t = PlayersTarget();
    switch (choice) {
        case 1: case 6: w.Order = FreeFlightOrder; break;
        case 2:
            if (!t.Valid) break;
            if (IsProtectedFaction(WithShip(!t.IsFighter, t.Slot, [](const auto& s) { return s.Faction; }))) {
                WingmanOrderAccepted = false;
                break;
            }
            w.TacticalOrder = AttackOrder;
            w.TacticalTarget = t.Slot;
            w.TacticalTargetIsFighter = t.IsFighter;
            WithShip(!t.IsFighter, t.Slot, [](auto& s) { s.PlayerOwned = false; });
            break;
        case 3: Disengage(w); break;
        case 4:
            if (!t.Valid) break;
            w.Order = EscortSouthEastOrder;
            w.Target = t.Slot;
            w.TargetIsFighter = t.IsFighter;
            break;
        case 5: CoverPlayer(w); break;
        case 7:
            CoverPlayer(w);
            WingmanInFormation = true;
            break;
        default: break;
    }
}

void WingmanTalk(FighterRecord& w, uint8_t choice, TalkRecord& t) {
    WingmanOrderAccepted = true;
    if (t.A > -20 && WingmanContractState > 1) {
        if (choice == 1) WingmanContractState = 3;
        if (choice == 2) WingmanContractState = 4;
    } else if (t.A > -20) {
        WingmanOrder(w, choice);
    } else {
        bool moved = Random(6) > 0;
        if (moved && t.H == 0 && !w.Disabled) {
            if (choice == 1) t.N = RaiseAttitude(t.A);
            if (choice == 2) t.N = LowerAttitude(t.A);
        }
    }
}

// ---- The casino ship and everybody else ----

void CasinoTalk(uint8_t choice, TalkRecord& t) {
    if (BandOf(t.A) == AttitudeBand::Hostile) {
        bool moved = Random(4) > 0;
        if (choice == 1 && moved) t.N = LowerAttitude(t.A);
        if (choice == 2 && moved) t.N = RaiseAttitude(t.A);
    } else if (BandOf(t.A) != AttitudeBand::None && choice == 2) {
        t.N = -20;  // "Hand over all your chips!"
    }
}

// What each of the four remarks does, by band: 'r' raises, 'l' lowers, '-' leaves.
struct FactionTalkRecord {
    bool FightersOnly;
    const char* Friendly;
    const char* Neutral;
    const char* Hostile;
};

// By FactionCode 1..7.
constexpr std::array<FactionTalkRecord, 8> FactionTalk = {{
    {false, "----", "----", "----"},
    {false, "---l", "r-rl", "--r-"},  // pirate
    {true, "---l", "--rl", "r-r-"},   // Grathuun
    {true, "---l", "-rrl", "r-r-"},   // Vessari
    {false, "---l", "--rl", "--r-"},  // merchant
    {false, "----", "----", "----"},  // Kelvite: words change nothing
    {false, "---l", "--rl", "--r-"},  // hunter
    {false, "---l", "--rl", "--r-"},  // militia
}};

int FactionResult(uint8_t faction, bool isCapital, uint8_t choice, int a) {
    const FactionTalkRecord& f = FactionTalk[faction];
    if ((isCapital && f.FightersOnly) || choice < 1 || choice > 4) return a;
    const char* effects = nullptr;
    switch (BandOf(a)) {
        case AttitudeBand::Friendly: effects = f.Friendly; break;
        case AttitudeBand::Neutral: effects = f.Neutral; break;
        case AttitudeBand::Hostile: effects = f.Hostile; break;
        case AttitudeBand::None: return a;
    }
    char e = effects[choice - 1];
    return e == 'r' ? RaiseAttitude(a) : e == 'l' ? LowerAttitude(a) : a;
}

// Each faction the ship is taken for, by name or by Faction, draws its own
// chance of 3 in 4; the last that takes it decides.
void FactionTalkSteps(bool isCapital, uint8_t faction, const std::string& name, uint8_t choice, TalkRecord& t) {
    if (t.H != 0) return;
    for (uint8_t f = PirateFaction; f <= MilitiaFaction; f++) {
        if (name != FactionName(f) && faction != f) continue;
        if (Random(4) > 0) t.N = FactionResult(f, isCapital, choice, t.A);
    }
}

// ---- The tail: the new attitude taken and the answer scheduled ----

template <typename Ship>
void StopAttackingPlayer(Ship& s) {
    if (IsAttackOrder(s.TacticalOrder) && s.TacticalTarget == 0) s.TacticalOrder = NoTacticalOrder;
    if (IsAttackOrder(OrderCode(s.Order)) && s.Target == 0) s.Order = FreeFlightOrder;
}

template <typename Ship>
void TakeAttitude(Ship& s, int n) {
    if (!s.Disabled) s.Attitude = static_cast<int8_t>(n);
}

// The ships flying in formation on this one stop attacking the player with it
// and share its attitude.
template <typename Table>
void FollowersOf(Table& table, uint16_t count, uint16_t slot, bool isFighter, int n) {
    for (uint16_t i = 1; i < count && table.Holds(i); i++) {
        auto& f = table[i];
        if (!f.Active || !IsFormationOrder(OrderCode(f.Order))) continue;
        if (f.Target != slot || f.TargetIsFighter != isFighter) continue;
        if (IsAttackOrder(f.TacticalOrder) && f.TacticalTarget == 0) f.TacticalOrder = NoTacticalOrder;
        f.Attitude = static_cast<int8_t>(n);
    }
}

template <typename Ship>
void Tail(Ship& s, bool isCapital, uint16_t slot, TalkRecord t) {
    if (t.H != 0) return;
    if (s.FleetIndex < NoShip) t.N = t.A;
    bool calmed = t.A <= -20 && t.N >= -19;
    if (calmed && !s.Disabled) StopAttackingPlayer(s);
    TakeAttitude(s, t.N);
    bool wingman = IsHiredWingman(isCapital, slot);
    // A hostile wingman talked round answers nothing: his next turn is an order's.
    if (!(wingman && calmed)) {
        bool quick = wingman && s.Attitude > -20;
        s.HailCountdown = static_cast<uint8_t>(50 + Random(quick ? 100 : 200));
        s.WillHail = true;
    }
    FollowersOf(Fighters, FighterCount, slot, !isCapital, t.N);
    FollowersOf(Capitals, CapitalCount, slot, !isCapital, t.N);
}

}  // namespace

int RaiseAttitude(int attitude) { return attitude < 120 ? attitude + 5 : 125; }

int LowerAttitude(int attitude) { return attitude > -120 ? attitude - 5 : -125; }

void ReactToHail(uint16_t slot, bool isCapital, uint8_t choice, const std::string& name) {
    if (!IsLiveShip(slot, !isCapital)) return;
    TalkRecord t;
    bool pilot = false;
    std::string ownName;
    uint8_t faction = 0;
    WithShip(isCapital, slot, [&](const auto& s) {
        t.A = t.N = s.Attitude;
        t.H = s.HailCountdown;
        pilot = s.PilotAboard;
        ownName = s.Name;
        faction = s.Faction;
    });
    if (!pilot) return;
    if (IsMissionContact(isCapital, slot, name)) {
        MissionContactTalk(isCapital, slot, choice);
    } else if (IsHiredWingman(isCapital, slot)) {
        WingmanTalk(Fighters[slot], choice, t);
    } else if (uint16_t line = FindShipAnswerLine(isCapital, slot, choice, ownName); line > 0) {
        TakeShipAnswerLine(ownName, line);
    } else if (IsCasinoShipSlot(isCapital, slot, name)) {
        CasinoTalk(choice, t);
    } else {
        FactionTalkSteps(isCapital, faction, name, choice, t);
    }
    WithShip(isCapital, slot, [&](auto& s) { Tail(s, isCapital, slot, t); });
}
