/*
 * Resolves one blow on a fighter or capital ship. The public entry points check the slot and side
 * and pack the hit into a Blow. ApplyHit sends it through the side's shield and then its armour,
 * where HullHit rolls component and weapon damage, or on to Destroy when the armour cannot hold
 * it. Live hits also play sounds, flash the cockpit and set off taunts, while the player's hits
 * feed PlayerRecord: patrol goodwill, quest events, auto-targeting, victory music, fines and
 * standings. The disabler entry points only drain DisabledTimer.
 */
#include "space/hits.h"

#include <algorithm>
#include <cstdint>

#include "dialogue/shipreactions.h"
#include "dialogue/standings.h"
#include "platform/hooks.h"
#include "platform/music.h"
#include "platform/options.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "quests/questengine.h"
#include "space/fleethooks.h"
#include "space/flightcommands.h"
#include "space/flightstate.h"
#include "space/relations.h"
#include "space/shipremoval.h"
#include "space/spacescene.h"
#include "world/credits.h"
#include "world/geometry.h"
#include "world/playerstate.h"
#include "world/spaceweapons.h"
#include "world/ships.h"
#include "world/starmap.h"
#include "world/texthelpers.h"

IndexedArray<uint8_t, 1, 4> SideHitFrames;
IndexedArray<uint8_t, 1, 9> PatrolGoodwill;

namespace {

// What is left of a side's armour (shield), 0..1; a maximum of 0 leaves nothing.
double Ratio(uint16_t value, uint16_t maximum) { return maximum == 0 ? 0.0 : static_cast<double>(value) / maximum; }

// The first draw counts only in proportion to the armour already gone; the second is added whole
// or, for weapons, halved. With amount 40, armour left 0.75 and draws 20 and 30: int(20 × 0.25) =
// 5, plus 30 gives 35, or plus 15 gives 20.
uint16_t IncreaseFrom(uint16_t amount, double armourLeft, bool halfSecond) {
    int r1 = Random(amount);
    int r2 = Random(amount);
    return static_cast<uint16_t>(static_cast<int>(r1 * (1.0 - armourLeft)) + (halfSecond ? r2 / 2 : r2));
}

// Step 1 of the component roll, the same for both tables.
template <typename Ship>
void DamageComponents(Ship& s, bool isPlayer, uint16_t amount, uint8_t side) {
    double armourLeft = Ratio(s.Armour[side], s.MaxArmour[side]);
    for (int k = 1; k <= 8; k++) {
        // Components 3, 4 and 8 top out at 99, the others at 100.
        int cap = (k == 3 || k == 4 || k == 8) ? 99 : 100;
        uint8_t& damage = s.ComponentDamage[k];
        // A component already at its cap takes no more, and on the player's ship a component that
        // is not fitted never rolls.
        if (damage >= cap || (isPlayer && !ComponentFitted[k])) continue;
        // A component is struck when Random(5) draws 0, or, only if that draw missed, an already
        // damaged one is struck when Random(3) draws 0.
        if (!(Random(5) == 0 || (Random(3) == 0 && damage > 0))) continue;
        int increase = IncreaseFrom(amount, armourLeft, false);
        // The sum is taken in int, so the byte cannot wrap; a sum that reaches the cap falls
        // through to losing the component.
        if (damage + increase < cap) {
            damage = static_cast<uint8_t>(damage + increase);
            continue;
        }
        // A lost shields component empties every side's shield and costs the player the generator.
        // Lost targeting drops the missile lock and its progress, and the player's radar model
        // goes to 0, which also stops auto-targeting in PlayerRecord.
        damage = static_cast<uint8_t>(cap);
        if (k == ShieldsComponent) {
            s.Shield.Fill(0);
            if (isPlayer) LoseShieldGenerator(s.MaxShield);
        } else if (k == TargetingComponent) {
            s.MissileLocked = false;
            s.LockProgress = 0;
            if (isPlayer) RadarModel = 0;
        }
    }
}

// One weapon's roll: true when it was destroyed.
bool DamageWeapon(uint8_t& type, uint8_t& damage, uint16_t amount, double armourLeft) {
    // An empty slot (type 0) never rolls; a filled one is struck only when Random(6) draws 0.
    if (type == 0 || Random(6) != 0) return false;
    int increase = IncreaseFrom(amount, armourLeft, true);
    // Landing exactly on 100 keeps the weapon; only going past 100 removes it. From 90, an
    // increase of 10 keeps it and 11 removes it.
    if (damage + increase <= 100) {
        damage = static_cast<uint8_t>(damage + increase);
        return false;
    }
    type = 0;
    damage = 100;
    return true;
}

void DamageFighterWeapons(FighterRecord& s, bool isPlayer, uint16_t amount, uint8_t side) {
    double armourLeft = Ratio(s.Armour[side], s.MaxArmour[side]);
    // The rear takes only the turret gun; any other side the forward gun and the launcher.
    // A fighter's gun slot 1 is fired from seat 1, slot 2 from seat 2.
    if (side == 3) {
        if (DamageWeapon(s.GunType[2], s.GunDamage[2], amount, armourLeft) && isPlayer) SeatGunSelected[2][3] = false;
        return;
    }
    if (DamageWeapon(s.GunType[1], s.GunDamage[1], amount, armourLeft) && isPlayer) SeatGunSelected[1][3] = false;
    if (DamageWeapon(s.MissileType, s.LauncherDamage, amount, armourLeft) && isPlayer) LauncherArmed[1] = false;
}

void DamageCapitalWeapons(CapitalRecord& s, bool isPlayer, uint16_t amount, uint8_t side) {
    double armourLeft = Ratio(s.Armour[side], s.MaxArmour[side]);
    // Launcher 1 rolls for front and left hits, launcher 2 for front and right hits, so a front
    // hit rolls both.
    if ((side == 1 || side == 4) && DamageWeapon(s.MissileType[1], s.LauncherDamage[1], amount, armourLeft) && isPlayer)
        LauncherArmed[1] = false;
    if ((side == 1 || side == 2) && DamageWeapon(s.MissileType[2], s.LauncherDamage[2], amount, armourLeft) && isPlayer)
        LauncherArmed[2] = false;
    // The mount facing the side: front the forward mount, right turret 3, rear turret 2, left turret 4.
    uint8_t mount = side == 2 ? 3 : side == 3 ? 2 : side;
    double mountArmourLeft = Ratio(s.Armour[mount], s.MaxArmour[mount]);
    for (int slot = 1; slot <= 5; slot++)
        DamageWeapon(s.GunType[mount][slot], s.GunDamage[mount][slot], amount, mountArmourLeft);
}

void DamageWeapons(FighterRecord& s, bool isPlayer, uint16_t amount, uint8_t side) {
    DamageFighterWeapons(s, isPlayer, amount, side);
}
void DamageWeapons(CapitalRecord& s, bool isPlayer, uint16_t amount, uint8_t side) {
    DamageCapitalWeapons(s, isPlayer, amount, side);
}

bool ValidSide(uint8_t side) { return side >= 1 && side <= 4; }

// Slot 0 is the player's ship, which turns on the fitted-component checks and the player's losses;
// an invalid side does nothing.
template <typename Ship>
void DamageShipComponents(Ship& s, uint16_t ship, uint16_t amount, uint8_t side) {
    if (!ValidSide(side)) return;
    DamageComponents(s, ship == 0, amount, side);
    DamageWeapons(s, ship == 0, amount, side);
}

// Everything one hit needs to know besides the ship's record.
struct Blow {
    uint16_t Ship;
    bool IsFighter;
    uint16_t Damage;
    uint8_t Side;
    uint16_t Attacker;
    bool AttackerIsFighter;
    bool GunHit;
    bool NoAutoTarget;
    bool Live;
};

// A hit makes no sound under the autopilot or outside live space. The player's ship is heard at
// volume 100, and other ships at 50 less their cell distance from the player: a ship 20 away gives
// 30, and 50 or more gives 0.
template <typename Ship>
void HitSound(const Ship& s, const Blow& b, uint8_t effect) {
    if (AutopilotEngaged || !b.Live) return;
    if (b.Ship == 0) {
        PlaySound(effect, 100);
        return;
    }
    uint16_t d = CellDistance(PlayerSpaceX, s.X, PlayerSpaceY, s.Y);
    PlaySound(effect, static_cast<uint8_t>(d > 50 ? 0 : 50 - d));
}

// A hit by a ship that does not count it hostile to its victim is a stray hit.
bool IsStray(const Blow& b) { return !AreHostile(b.Attacker, b.Ship, !b.AttackerIsFighter, !b.IsFighter); }

template <typename Ship>
void HullHit(Ship& s, const Blow& b, uint16_t n) {
    // Component damage is rolled before this hit comes off the armour, so the ratio uses the
    // armour as it stood when the ship was struck.
    DamageShipComponents(s, b.Ship, n, b.Side);
    if (b.Ship == 0 && b.Live && !AutopilotEngaged) {
        HitFlashFrames = 11;
        HitFlashSeed = static_cast<uint16_t>(Random(65500));
    }
    // ShieldAndArmour calls this only with n below the side's armour, so the subtraction cannot
    // wrap.
    s.Armour[b.Side] = static_cast<uint16_t>(s.Armour[b.Side] - n);
    HitSound(s, b, ArmourSound);
    // Only live gun hits outside the autopilot speak. A hit by the player brings the damage line
    // and a hit on the player brings a taunt; hits between other ships say nothing.
    if (!b.GunHit || !b.Live || AutopilotEngaged) return;
    if (b.Attacker == 0)
        SayDamageLine(b.IsFighter ? 0 : 1, b.Ship, b.Side);
    else if (b.Ship == 0)
        SayHitTaunt(b.Side, b.Attacker, b.AttackerIsFighter, IsStray(b));
}

template <typename Ship>
void Destroy(Ship& s, const Blow& b) {
    // Only a ship of the tables gloats: a fleet battle's 65500 is nobody.
    if (b.Attacker > 0 && InShipTable(b.Attacker, b.AttackerIsFighter) && b.GunHit && b.Live && !AutopilotEngaged)
        SayKillTaunt(b.Attacker, b.Ship, b.AttackerIsFighter, b.IsFighter, IsStray(b));
    s.ExplosionStage = 1;
    if (s.FleetIndex < NoShip) CALL_HOOK(FleetHooks.ShipLost, s.FleetIndex, s.FleetShipIndex, b.IsFighter, b.Ship, b.Live);
}

// The player's wingman, told to attack the ship hit, turns on a hostile
// attacker the player is at odds with, whatever its peace flags say.
void MarkForWingman(const Blow& b) {
    // A wingman reacts only if he is hired, his jump-in is done, his slot is a live fighter, and
    // his order is EscortSouthEastOrder against the very ship hit. Even then he reacts only to gun
    // hits by a ship in the tables.
    if (!WingmanHired || WingmanJumpStage != 0 || !IsLiveShip(WingmanShip, true)) return;
    const FighterRecord& w = Fighters[WingmanShip];
    if (w.Order != EscortSouthEastOrder || w.Target != b.Ship || w.TargetIsFighter != b.IsFighter) return;
    if (b.Attacker == 0 || !b.GunHit || !InShipTable(b.Attacker, b.AttackerIsFighter)) return;
    auto mark = [](auto& attacker) {
        // The attacker is marked only when its own attitude and the player's standing with its
        // faction are both below -19; a faction outside FactionStanding is left alone.
        if (attacker.Attitude >= -19 || !FactionStanding.Holds(attacker.Faction)) return;
        if (FactionStanding[attacker.Faction] < -19) attacker.Fanatic = true;
    };
    if (b.AttackerIsFighter)
        mark(Fighters[b.Attacker]);
    else
        mark(Capitals[b.Attacker]);
}

template <typename Ship>
void ShieldAndArmour(Ship& s, const Blow& b) {
    uint16_t& shield = s.Shield[b.Side];
    uint16_t armour = s.Armour[b.Side];
    // The player's ship has no armour on a side without armour plating.
    bool armoured = b.Ship != 0 || ArmourMaterial[b.Side] != 0;
    // Take shield 30 and armour 50. Damage up to 30 only lowers the shield. Damage 70 overflows by
    // 40, below 50, so the hull takes 40 and the shield empties. Damage 80 overflows by 50, not
    // below 50, and destroys the ship. With no shield, the armour must exceed the whole damage.
    if (shield == 0) {
        if (armour > b.Damage && armoured)
            HullHit(s, b, b.Damage);
        else
            Destroy(s, b);
    } else if (shield >= b.Damage) {
        shield = static_cast<uint16_t>(shield - b.Damage);
        HitSound(s, b, ShieldSound);
    } else {
        uint16_t overflow = static_cast<uint16_t>(b.Damage - shield);
        if (overflow < armour && armoured) {
            HullHit(s, b, overflow);
            shield = 0;
        } else {
            Destroy(s, b);
        }
    }
}

bool IsOutlawFaction(uint8_t f) { return f == 1 || f == 2 || f == 5; }

// Every nav point within 500 cells of the player gains the amount, capped at the ceiling. The sum
// is taken in int, so 250 plus 30 stops at 255 instead of wrapping.
void RaiseGoodwill(uint8_t amount, uint8_t ceiling) {
    for (int n = 1; n <= NavPointCount && n <= MaxNavPoints; n++) {
        const NavPointRecord& nav = NavPoints[n];
        if (CellDistance(PlayerSpaceX, nav.X, PlayerSpaceY, nav.Y) >= 500) continue;
        PatrolGoodwill[n] = static_cast<uint8_t>(std::min<int>(PatrolGoodwill[n] + amount, ceiling));
    }
}

template <typename Ship, int Slots>
bool HostileInRadar(const IndexedArray<Ship, 0, Slots>& table, uint16_t count, bool skipExploding) {
    for (int i = 1; i < count && i < Slots + 1; i++) {
        const Ship& s = table[i];
        if (!s.Active || (skipExploding && s.ExplosionStage != 0) || !IsHostileToPlayer(s.Attitude)) continue;
        if (InPlayersRadarRange(s.X, s.Y)) return true;
    }
    return false;
}

// The combat music gives way to the victory track when no hostile ship is left on the radar.
void VictoryMusic(bool isFighter) {
    if (MusicVolume == 0 || !MusicState[CombatMusicFlag]) return;
    // Exploding ships are skipped only in the table of the ship just destroyed, so that kill is
    // not counted as a hostile still on the radar.
    if (HostileInRadar(Fighters, FighterCount, isFighter) || HostileInRadar(Capitals, CapitalCount, !isFighter))
        return;
    if (MusicFileExists[VictoryTrack]) PlayMusicFile(MusicFilePath(VictoryTrack));
    ClearMusicState();
    MusicState[FlyingMusicFlag] = true;
}

template <typename Ship, int Slots>
bool LawfulWitness(const IndexedArray<Ship, 0, Slots>& table, uint16_t count, bool skipExploding, uint16_t x,
                   uint16_t y) {
    for (int i = 1; i < count && i < Slots + 1; i++) {
        const Ship& s = table[i];
        if (!s.Active || (skipExploding && s.ExplosionStage != 0) || (s.Faction != 3 && s.Faction != 7)) continue;
        if (AbsDiff(s.X, x) < 500 && AbsDiff(s.Y, y) < 500 && CellDistance(s.X, x, s.Y, y) < 500) return true;
    }
    return false;
}

template <typename Ship>
void ChargeForKill(const Ship& s, const Blow& b, uint8_t f) {
    // Killing a ship of faction 3 or 7 is always fined; killing one of faction 4 is fined only
    // when a ship of faction 3 or 7 is within 500 cells of the wreck.
    if (f == 3 || f == 7) {
        AddFine(20000, DestroyingGovernmentOffence);
    } else if (f == 4) {
        bool witnessed = LawfulWitness(Fighters, FighterCount, b.IsFighter, s.X, s.Y) ||
                         LawfulWitness(Capitals, CapitalCount, !b.IsFighter, s.X, s.Y);
        if (witnessed) AddFine(10000, DestroyingCivilianOffence);
    }
}

void MakePlayerTarget(const Blow& b) {
    WithPlayerShip([&](auto& p) {
        p.Target = b.Ship;
        p.TargetIsFighter = b.IsFighter;
    });
    TargetIsPilot = false;
    TargetIsContainer = false;
    ReadoutScrollForward = true;
    ReadoutScrollOffset = 0;
    TargetPanelShowsTarget = true;
}

template <typename Ship>
void PlayerRecord(Ship& s, const Blow& b) {
    // Every hit by the player counts before any kill: goodwill 3 near nav points for factions 1, 2
    // and 5, the quest event, and the ship's reaction, which is passed 0 for gun hits and 50
    // otherwise.
    uint8_t f = ShipFaction(!b.IsFighter, b.Ship);
    if (IsOutlawFaction(f)) RaiseGoodwill(3, 255);
    if (QuestRunning) RaiseQuestEvent(QuestEventShipHitByPlayer, f, UpperCaseText(s.Name), 0);
    ReactToPlayerHit(b.IsFighter ? 1 : 0, b.Ship, b.GunHit ? 0 : 50);
    // A surviving ship other than the player's own becomes his target only with a radar fitted, no
    // lock held and auto-targeting allowed. The early return cannot skip the kill branch, which
    // needs stage 1.
    if (s.ExplosionStage == 0 && b.Ship != 0 && RadarModel > 0 && !TargetLocked && !b.NoAutoTarget) {
        MakePlayerTarget(b);
        return;
    }
    if (s.ExplosionStage != 1) return;
    if (IsOutlawFaction(f)) RaiseGoodwill(30, 255);
    if (QuestRunning) RaiseQuestEvent(QuestEventShipDestroyedByPlayer, f, UpperCaseText(s.Name), 0);
    VictoryMusic(b.IsFighter);
    ChargeForKill(s, b, f);
    // Only factions held in FactionKills adjust standings and count the kill. A ship with a fleet
    // index uses the fleet adjustment, and the count stops at 65535.
    if (FactionKills.Holds(f)) {
        if (s.FleetIndex < NoShip)
            AdjustStandingsForFleetKill(f);
        else
            AdjustStandingsForKill(f);
        if (FactionKills[f] < 65535) FactionKills[f]++;
    }
}

template <typename Ship>
bool ApplyHit(Ship& s, const Blow& b) {
    // An inactive or already exploding ship takes nothing and reports survival, so a later blow
    // cannot destroy it a second time.
    if (!s.Active || s.ExplosionStage != 0) return true;
    if (b.Live && !AutopilotEngaged) {
        MarkForWingman(b);
        if (b.Ship == 0) SideHitFrames[b.Side] = 41;
    }
    ShieldAndArmour(s, b);
    // Capital ships hit by the player under the autopilot are left out of his record.
    if (b.Attacker == 0 && b.Live && (b.IsFighter || !AutopilotEngaged)) PlayerRecord(s, b);
    if (s.ExplosionStage != 1) return true;
    if (b.Live && AutopilotEngaged) {
        // Under the autopilot nothing is drawn: the ship leaves at once.
        s.ExplosionStage = 0;
        RemoveShip(b.IsFighter ? 0 : 1, b.Ship);
    }
    return false;
}

// The side's shield and armour percentages are summed and halved into r. With the shield at 40%
// and the armour at 60%, r is 50: a disabler drains 50 from the timer and an EMP torpedo drains
// 250. A negative drain counts as 0, the timer stops at 0, and whenever it reads 0 the ship is
// marked disabled.
template <typename Ship>
void Disable(Ship& s, uint8_t side, uint8_t missileType) {
    if ((missileType != MissileDisa && missileType != MissileEmpt) || !ValidSide(side)) return;
    double left = Ratio(s.Shield[side], s.MaxShield) * 100 + Ratio(s.Armour[side], s.MaxArmour[side]) * 100;
    int r = static_cast<uint8_t>(static_cast<int>(left / 2));
    int drain = missileType == MissileDisa ? 100 - r : 500 - 5 * r;
    s.DisabledTimer = static_cast<uint16_t>(std::max(0, s.DisabledTimer - std::max(drain, 0)));
    if (s.DisabledTimer == 0) s.Disabled = true;
}

}  // namespace

bool ApplyHitToFighter(uint16_t ship, uint16_t damage, uint8_t side, uint16_t attacker, bool attackerIsFighter,
                       bool gunHit, bool noAutoTarget, bool live) {
    if (!InShipTable(ship, true) || !ValidSide(side)) return true;
    return ApplyHit(Fighters[ship], {ship, true, damage, side, attacker, attackerIsFighter, gunHit, noAutoTarget, live});
}

bool ApplyHitToCapital(uint16_t ship, uint16_t damage, uint8_t side, uint16_t attacker, bool attackerIsFighter,
                       bool gunHit, bool noAutoTarget, bool live) {
    if (!InShipTable(ship, false) || !ValidSide(side)) return true;
    return ApplyHit(Capitals[ship],
                    {ship, false, damage, side, attacker, attackerIsFighter, gunHit, noAutoTarget, live});
}

void DamageFighterComponents(uint16_t ship, uint16_t amount, uint8_t side) {
    if (InShipTable(ship, true)) DamageShipComponents(Fighters[ship], ship, amount, side);
}

void DamageCapitalComponents(uint16_t ship, uint16_t amount, uint8_t side) {
    if (InShipTable(ship, false)) DamageShipComponents(Capitals[ship], ship, amount, side);
}

void ApplyDisablerToFighter(uint16_t ship, uint8_t side, uint8_t missileType) {
    if (InShipTable(ship, true)) Disable(Fighters[ship], side, missileType);
}

void ApplyDisablerToCapital(uint16_t ship, uint8_t side, uint8_t missileType) {
    if (InShipTable(ship, false)) Disable(Capitals[ship], side, missileType);
}
