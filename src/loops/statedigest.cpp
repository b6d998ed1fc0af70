/*
 * Writes the game's state as a text digest of name=value lines and finds where two digests first
 * differ. Digest walks the subsystems in one fixed order. Each helper sets the line prefix through
 * Table or StartEntry and writes fields through the Put overloads, so equal state gives equal
 * text, line for line. Lists the save packs are numbered as packed, skipping unused entries. The
 * as-loaded form writes the player's shields as a load would set them. CompareStateDigests walks
 * two digests together and reports the first line that differs, with both versions of it.
 */
#include "loops/statedigest.h"

#include <algorithm>

#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "casino/casinoship.h"
#include "dialogue/bartender.h"
#include "dialogue/wingmen.h"
#include "fleets/marketevents.h"
#include "fleets/news.h"
#include "loops/savedqueststate.h"
#include "missions/missionboards.h"
#include "onfoot/arrival.h"
#include "onfoot/combat.h"
#include "onfoot/landmark.h"
#include "onfoot/onfootworld.h"
#include "onfoot/walkstep.h"
#include "quests/questclock.h"
#include "quests/questengine.h"
#include "space/flightstate.h"
#include "trade/market.h"
#include "trade/marketlines.h"
#include "world/characters.h"
#include "world/clock.h"
#include "world/credits.h"
#include "world/fleetrecords.h"
#include "world/gamestate.h"
#include "world/missionrecords.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/questrecords.h"
#include "world/records.h"
#include "world/routing.h"
#include "world/ships.h"
#include "world/starmap.h"
#include "world/texthelpers.h"
#include "world/walkingrules.h"

// One field of a record, named as the record names it.
#define DIGEST(d, record, field) Put(d, #field, (record).field)

namespace {

// Holds the growing text and the prefix that Line writes before each name. The prefix changes only
// through Table, StartEntry or a direct assignment, and stays until the next one.
struct DigestWriter {
    std::string Out;
    std::string Entry;  // what the lines written now begin with: "Table[3]."
};

// Each line is prefix, name, '=', value and a newline. For example, Entry "Wingman." with name
// "Fee" and value 40 writes "Wingman.Fee=40".
void Line(DigestWriter& d, std::string_view name, std::string_view value) {
    d.Out += d.Entry;
    d.Out += name;
    d.Out += '=';
    d.Out += value;
    d.Out += '\n';
}

// Table(d, "Cargo") makes every following line start with "Cargo.".
void Table(DigestWriter& d, const std::string& table) { d.Entry = table + "."; }

// StartEntry(d, "Wounds", 2) makes the following lines start with "Wounds[2].".
void StartEntry(DigestWriter& d, const std::string& table, long long index) {
    d.Entry = table + "[" + std::to_string(index) + "].";
}

// Builds a name with an index, such as "Units[3]". It serves both as a field name and as a piece
// of a prefix.
std::string Indexed(std::string_view name, long long index) {
    return std::string(name) + "[" + std::to_string(index) + "]";
}

// A bool takes this overload rather than the integral template, since a non-template exact match
// wins overload resolution.
void Put(DigestWriter& d, std::string_view name, bool value) { Line(d, name, value ? "T" : "F"); }

// A text stays one line: its line breaks are written as \n and \r.
void Put(DigestWriter& d, std::string_view name, const std::string& value) {
    // Each line break becomes two visible characters, so one field stays one digest line and later
    // line numbers stay aligned.
    std::string text;
    for (char c : value) {
        if (c == '\n')
            text += "\\n";
        else if (c == '\r')
            text += "\\r";
        else
            text += c;
    }
    Line(d, name, text);
}

template <typename T>
    requires std::is_integral_v<T>
void Put(DigestWriter& d, std::string_view name, T value) {
    // The unary plus promotes char-sized types to int, so a uint8_t of 65 prints as "65" and not
    // as a letter.
    Line(d, name, std::to_string(+value));
}

// An equipment slot writes two lines, name.Item and name.Load, with the same promotion as the
// integral Put.
void Put(DigestWriter& d, std::string_view name, const EquipRecord& slot) {
    Line(d, std::string(name) + ".Item", std::to_string(+slot.Item));
    Line(d, std::string(name) + ".Load", std::to_string(+slot.Load));
}

template <typename T, int First, int Last>
void Put(DigestWriter& d, std::string_view name, const IndexedArray<T, First, Last>& values) {
    // Indexes run from First to Last inclusive. Each element goes back through Put, so nested
    // arrays or slots come out as name[i][j] or name[i].Item.
    for (int i = First; i <= Last; i++) Put(d, Indexed(name, i), values[i]);
}

// Money, to the cent the save keeps.
void MoneyLine(DigestWriter& d, std::string_view name, double value) { Line(d, name, FormatTwoDecimals(value)); }

// ---- the pilot ----

void DigestHeader(DigestWriter& d) {
    Table(d, "Game");
    Put(d, "FirstName", PlayerFirstName);
    Put(d, "LastName", PlayerLastName);
    Put(d, "System", CurrentSystem);
    Put(d, "Base", CurrentBase);
    MoneyLine(d, "Credits", PlayerCredits);
    Put(d, "Year", GameYear);
    Put(d, "Day", GameDay);
    Put(d, "Hour", GameHour);
    Put(d, "Minute", GameMinute);
    // For example, 4599 ticks write Second=45.
    Put(d, "Second", GameTicks / 100);  // the save keeps whole seconds
    Put(d, "Quadrant", CurrentQuadrant);
}

void DigestPilot(DigestWriter& d) {
    Table(d, "Pilot");
    Put(d, "MinutesAwake", MinutesAwake);
    Put(d, "MerchantsGuildMember", MerchantsGuildMember);
    Put(d, "MercenariesGuildMember", MercenariesGuildMember);
    Put(d, "GuildMembershipNumber", GuildMembershipNumber);
    Put(d, "Gender", PlayerGender);
    Put(d, "HasPallix5000", HasPallix5000);
    Put(d, "Quickness", PlayerQuickness);
    Put(d, "ZephraneLevel", ZephraneLevel);
    Put(d, "OnFoot", PlayerOnFoot);
    Put(d, "WalkedShip", WalkedShip);
    Put(d, "DockedShip", DockedShip);
    Put(d, "ArriveAtShipHatch", ArriveAtShipHatch);
    Put(d, "Proficiencies", PlayerProficiencies);
    // Wounds are numbered from 1, counting only those written. Wounds in places 1 and 3, with 2
    // healed, come out as Wounds[1] and Wounds[2].
    int n = 0;
    for (const WoundRecord& w : PlayerWounds) {
        if (w.Severity == 0) continue;  // a healed wound is not saved
        StartEntry(d, "Wounds", ++n);
        DIGEST(d, w, Bleeding);
        DIGEST(d, w, Glyph);
        DIGEST(d, w, Severity);
        DIGEST(d, w, X);
        DIGEST(d, w, Y);
        DIGEST(d, w, Region);
    }
}

template <typename R>
void DigestMotion(DigestWriter& d, const R& r) {
    DIGEST(d, r, HostilityPassedOn);
    DIGEST(d, r, AccelerationDelay);
    DIGEST(d, r, AccelerationCounter);
    DIGEST(d, r, Active);
    DIGEST(d, r, Course);
    DIGEST(d, r, DriftCounter);
    DIGEST(d, r, AfterburnerSpeed);
    DIGEST(d, r, Attitude);
}

template <typename R>
void DigestHull(DigestWriter& d, const R& r) {
    DIGEST(d, r, SequenceFrame);
    DIGEST(d, r, Armour);
    DIGEST(d, r, Shield);
    DIGEST(d, r, ComponentDamage);
    DIGEST(d, r, Heading);
    DIGEST(d, r, StepPhase);
    DIGEST(d, r, Transferring);
    DIGEST(d, r, EcmLevel);
    DIGEST(d, r, ExplosionStage);
    DIGEST(d, r, Faction);
    // PeacefulTo is written for factions 1 to 7 only.
    for (int f = 1; f <= 7; f++) Put(d, Indexed("PeacefulTo", f), r.PeacefulTo[f]);
    DIGEST(d, r, GunBoost);
    DIGEST(d, r, GunCooler);
    DIGEST(d, r, GunCharge);
    DIGEST(d, r, GunDamage);
    DIGEST(d, r, GunType);
    DIGEST(d, r, Scanned);
    DIGEST(d, r, InRadarRange);
    DIGEST(d, r, JumpingOut);
    DIGEST(d, r, Landing);
    DIGEST(d, r, MissileType);
    DIGEST(d, r, LauncherDamage);
    DIGEST(d, r, TurnDelay);
    DIGEST(d, r, TurnCounter);
    DIGEST(d, r, MaxArmour);
    DIGEST(d, r, MaxShield);
    DIGEST(d, r, MaxSpeed);
    DIGEST(d, r, TauntedOnHit);
    DIGEST(d, r, TauntedOnKill);
    DIGEST(d, r, LockProgress);
    DIGEST(d, r, MissileLocked);
    DIGEST(d, r, MissileCount);
    DIGEST(d, r, LauncherReload);
    DIGEST(d, r, MissionTag);
    DIGEST(d, r, Name);
    DIGEST(d, r, Order);
    DIGEST(d, r, TacticalOrder);
    DIGEST(d, r, WaypointX);
    DIGEST(d, r, WaypointY);
    DIGEST(d, r, GuardRadius);
    DIGEST(d, r, HailCountdown);
    DIGEST(d, r, WillHail);
    DIGEST(d, r, MissionContacted);
    DIGEST(d, r, SetSpeed);
    DIGEST(d, r, ShieldRegenCounter);
    DIGEST(d, r, Speed);
    DIGEST(d, r, MoveCounter);
    DIGEST(d, r, Spin);
    DIGEST(d, r, SpinStep);
    DIGEST(d, r, Target);
    DIGEST(d, r, TacticalTarget);
    DIGEST(d, r, TargetIsFighter);
    DIGEST(d, r, TacticalTargetIsFighter);
    DIGEST(d, r, TurretFacing);
    DIGEST(d, r, X);
    DIGEST(d, r, Y);
    DIGEST(d, r, AiLevel);
    DIGEST(d, r, AiStyle);
}

// The ship as a load puts it back: with a shield generator fitted, a load
// fills the four shield sides to the maximum (games are saved docked); without
// one it keeps them, but never above the maximum.
template <typename R>
R ShipAsLoaded(const R& ship) {
    // For example, with MaxShield 50 and sides 60, 20, 50 and 10: a fitted generator gives 50 on
    // every side. Without one the sides become 50, 20, 50 and 10.
    R loaded = ship;
    if (ShieldGeneratorLevel > 0) loaded.Shield.Fill(loaded.MaxShield);
    for (auto& side : loaded.Shield) side = std::min(side, loaded.MaxShield);
    return loaded;
}

void DigestShip(DigestWriter& d, bool asLoaded) {
    Table(d, "PlayerShip");
    Put(d, "Type", PlayerShipType);
    // Only slot 0 of the kind the player flies is written, the Fighters or the Capitals table. The
    // two branches differ only in the fields between motion and hull.
    if (PlayerShipIsFighter()) {
        // A copy, so the as-loaded shields never touch the running ship.
        const FighterRecord f = asLoaded ? ShipAsLoaded(Fighters[0]) : Fighters[0];
        DigestMotion(d, f);
        DIGEST(d, f, Glyph);
        DIGEST(d, f, Colour);
        DigestHull(d, f);
    } else {
        const CapitalRecord c = asLoaded ? ShipAsLoaded(Capitals[0]) : Capitals[0];
        DigestMotion(d, c);
        DIGEST(d, c, LargeHull);
        DIGEST(d, c, ShipClass);
        DIGEST(d, c, Colour);
        DigestHull(d, c);
    }
    Table(d, "Fittings");
    Put(d, "ArmourMaterial", ArmourMaterial);
    Put(d, "EngineLevel", EngineLevel);
    Put(d, "HiddenCompartmentCapacity", HiddenCompartmentCapacity);
    Put(d, "Missiles", PlayerMissiles);
    Put(d, "ComponentFitted", ComponentFitted);
    Put(d, "CargoExpansion", CargoExpansion);
    Put(d, "RepairDroidFitted", RepairDroidFitted);
    Put(d, "RadarModel", RadarModel);
    Put(d, "ShieldGeneratorLevel", ShieldGeneratorLevel);
    Put(d, "TurretMounted", TurretMounted);
    Put(d, "TurretAiFitted", TurretAiFitted);
    Put(d, "TurretAiOn", TurretAiOn);
    Put(d, "TurretCapacitor", TurretCapacitor);
    Put(d, "RepairNanobots", RepairNanobots);
    Put(d, "IgnoreNewContacts", IgnoreNewContacts);
    Table(d, "Course");
    Put(d, "FleetIsNavTarget", FleetIsNavTarget);
    // Charted systems are numbered from 1 in course order.
    for (std::size_t k = 0; k < ChartedCourse.size(); k++)
        Put(d, Indexed("Systems", static_cast<long long>(k) + 1), ChartedCourse[k]);
}

void DigestRecords(DigestWriter& d) {
    Table(d, "Records");
    Put(d, "Standings", FactionStanding);
    Put(d, "Kills", FactionKills);
    Put(d, "CharacterKills", CharacterKills);
    Put(d, "Offences", CriminalOffences);
    Put(d, "OutstandingFines", OutstandingFines);
    Put(d, "BannedFromBase", BannedFromBase);
    Put(d, "BaseVisited", BaseVisited);
    Put(d, "MercenaryReputation", MercenaryReputation);
    Put(d, "MerchantReputation", MerchantReputation);
    Put(d, "FixerReputation", FixerReputation);
}

// ---- the hold, missions, wingmen and stacks ----

template <typename R>
void DigestOffer(DigestWriter& d, const R& o) {
    // Fields shared by board offers and player missions. It is a template so both record types go
    // through it.
    DIGEST(d, o, GiverIsClient);
    DIGEST(d, o, Params);
    DIGEST(d, o, Deadline);
    DIGEST(d, o, Kind);
    DIGEST(d, o, Name1);
    DIGEST(d, o, Name2);
    DIGEST(d, o, Text);
    DIGEST(d, o, Amounts);
    DIGEST(d, o, TextVariant);
    DIGEST(d, o, CompanyIndex);
    DIGEST(d, o, Id);
}

// A board's offers in use, numbered as the save packs them.
template <typename Board>
void DigestBoard(DigestWriter& d, const std::string& table, const Board& board) {
    // Offers are numbered from 1, skipping slots with Kind 0. Offers in slots 2 and 5 come out as
    // entries 1 and 2.
    int n = 0;
    for (const auto& offer : board) {
        if (offer.Kind == 0) continue;
        StartEntry(d, table, ++n);
        DigestOffer(d, offer);
    }
}

void DigestHoldAndMissions(DigestWriter& d) {
    int n = 0;
    for (const PassengerRecord& p : Passengers) {
        if (!p.Active) continue;
        StartEntry(d, "Passengers", ++n);
        DIGEST(d, p, Tag);
        DIGEST(d, p, Name);
    }
    Table(d, "Cargo");
    for (int c = 1; c <= CommodityCount; c++) {
        Put(d, Indexed("Units", c), CargoUnits[c]);
        MoneyLine(d, Indexed("PurchasePrice", c), CargoPurchasePrice[c]);
    }
    // Every mission slot is written by its own index, used or not.
    for (int m = 1; m <= MissionSlots; m++) {
        const PlayerMissionRecord& r = PlayerMissions[m];
        StartEntry(d, "PlayerMissions", m);
        DigestOffer(d, r);
        DIGEST(d, r, Completed);
        DIGEST(d, r, Expired);
        DIGEST(d, r, Failed);
        DIGEST(d, r, StepDone);
    }
    Table(d, "ActiveMissions");
    Put(d, "Missions", ActiveMissions);
    Put(d, "Counters", ActiveMissionCounters);
    DigestBoard(d, "MercenaryOffers", MercenaryOffers);
    DigestBoard(d, "MerchantOffers", MerchantOffers);
    DigestBoard(d, "FixerOffers", FixerOffers);
}

void DigestWingmen(DigestWriter& d) {
    int n = 0;
    for (const WingmanRecord& w : WingmenForHire) {
        if (w.Base == 0) continue;  // no candidate
        StartEntry(d, "WingmenForHire", ++n);
        DIGEST(d, w, Colour);
        DIGEST(d, w, Name);
        DIGEST(d, w, Base);
        DIGEST(d, w, RequiredStanding);
        DIGEST(d, w, ShipClass);
        DIGEST(d, w, Gun);
        DIGEST(d, w, GunBooster);
        DIGEST(d, w, GunCooler);
        DIGEST(d, w, Armour);
        DIGEST(d, w, Met);
        DIGEST(d, w, Hired);
        DIGEST(d, w, Fee);
        DIGEST(d, w, Id);
        DIGEST(d, w, Hours);
    }
    Table(d, "Wingman");
    Put(d, "Reputation", WingmanReputation);
    Put(d, "Hired", WingmanHired);
    Put(d, "Name", HiredWingmanName);
    Put(d, "ShipClass", HiredWingmanShipClass);
    Put(d, "Gun", HiredWingmanGun);
    Put(d, "GunBooster", HiredWingmanBooster);
    Put(d, "GunCooler", HiredWingmanCooler);
    Put(d, "Armour", HiredWingmanArmour);
    Put(d, "Id", HiredWingmanId);
    Put(d, "Minutes", HiredWingmanMinutes);
    Put(d, "Hours", HiredWingmanHours);
    Put(d, "Fee", HiredWingmanFee);
}

void DigestStacks(DigestWriter& d, const std::string& table, const std::vector<BackpackItemRecord>& stacks) {
    int n = 0;
    for (const BackpackItemRecord& s : stacks) {
        if (s.Item == 0) continue;  // an empty stack is not saved
        StartEntry(d, table, ++n);
        DIGEST(d, s, Item);
        DIGEST(d, s, Load);
        DIGEST(d, s, Count);
    }
}

void DigestBoardedShips(DigestWriter& d) {
    for (std::size_t k = 0; k < BoardedShips.size(); k++) {
        const BoardedShipRecord& s = BoardedShips[k];
        // Boarded ships are numbered from 0 by position, none skipped.
        StartEntry(d, "BoardedShips", static_cast<long long>(k));
        for (int c = 1; c <= CommodityCount; c++) Put(d, Indexed("Cargo", c), s.Cargo[c]);
        DIGEST(d, s, CargoExpansion);
        // Turret fitting is written for positions 2 to 4 only.
        for (int t = 2; t <= 4; t++) Put(d, Indexed("TurretFitted", t), s.TurretFitted[t]);
        DIGEST(d, s, ShipTag);
        DIGEST(d, s, ShipIndex);
        DIGEST(d, s, ShipInFighterTable);
    }
}

// ---- the people ----

void DigestNameAndCell(DigestWriter& d, const CharacterRecord& c) {
    DIGEST(d, c, Stance);
    DIGEST(d, c, Colour);
    DIGEST(d, c, FirstName);
    DIGEST(d, c, NameTag1);
    DIGEST(d, c, DefaultState);
    DIGEST(d, c, LastName);
    DIGEST(d, c, NameTag2);
    DIGEST(d, c, WillTalk);
    DIGEST(d, c, X);
    DIGEST(d, c, Y);
}

void DigestBody(DigestWriter& d, const CharacterRecord& c) {
    DIGEST(d, c, Equipment);
    DIGEST(d, c, Health);
    DIGEST(d, c, LeftArm);
    DIGEST(d, c, RightArm);
    DIGEST(d, c, Head);
    DIGEST(d, c, Torso);
    DIGEST(d, c, LeftLeg);
    DIGEST(d, c, RightLeg);
    DIGEST(d, c, Fingers);
    DIGEST(d, c, Ears);
    DIGEST(d, c, Eyes);
    DIGEST(d, c, Nose);
    DIGEST(d, c, Dead);
    DIGEST(d, c, Strength);
    DIGEST(d, c, Precision);
    DIGEST(d, c, Speed);
    DIGEST(d, c, Bleeding);
    DIGEST(d, c, GuardedCharacter);
    DIGEST(d, c, Unconscious);
    DIGEST(d, c, Poisoned);
    DIGEST(d, c, Blinded);
    DIGEST(d, c, Drunk);
    DIGEST(d, c, Stunned);
    DIGEST(d, c, State);
    DIGEST(d, c, Target);
    DIGEST(d, c, State2);
    DIGEST(d, c, Target2);
}

void DigestCharacters(DigestWriter& d) {
    if (Characters.empty()) return;
    // The player, entry 0, gets only name, cell and body lines, the same fields
    // ApplyPlayerCharacter takes back.
    StartEntry(d, "Characters", 0);
    DigestNameAndCell(d, Characters[0]);
    DigestBody(d, Characters[0]);
    // Others are written as far as CharacterCount, the bound CapturePeople uses. Each also gets
    // its affiliation and the tail fields AddSavedCharacter restores.
    for (std::size_t i = 1; i < Characters.size() && i < CharacterCount; i++) {
        const CharacterRecord& c = Characters[i];
        StartEntry(d, "Characters", static_cast<long long>(i));
        DIGEST(d, c, Affiliation);
        DigestNameAndCell(d, c);
        DigestBody(d, c);
        DIGEST(d, c, IsMale);
        DIGEST(d, c, Hostile);
        DIGEST(d, c, ShipIndex);
        DIGEST(d, c, ShipTag);
        DIGEST(d, c, ShipInFighterTable);
        DIGEST(d, c, MissionSlot);
        DIGEST(d, c, RandomSeed);
        DIGEST(d, c, Present);
        DIGEST(d, c, InCombat);
        DIGEST(d, c, DestinationX);
        DIGEST(d, c, DestinationY);
    }
}

// ---- the war ----

void DigestFleetShip(DigestWriter& d, const ShipRecord& s) {
    DIGEST(d, s, Exists);
    DIGEST(d, s, Class);
    DIGEST(d, s, Variant);
    DIGEST(d, s, Name);
    // CombatValue is left out: every load works it out again from the ship as
    // stored, whatever a battle's last hit left in it.
    DIGEST(d, s, OriginalClass);
    DIGEST(d, s, OriginalVariant);
    DIGEST(d, s, OriginalName);
    DIGEST(d, s, Order);
    DIGEST(d, s, OrderTarget);
    DIGEST(d, s, Id);
    // Damage entries are numbered from 0 in list order, each written as a Part line and a Value
    // line.
    for (std::size_t k = 0; k < s.Damage.size(); k++) {
        Put(d, Indexed("Damage", static_cast<long long>(k)) + ".Part", s.Damage[k].Part);
        Put(d, Indexed("Damage", static_cast<long long>(k)) + ".Value", s.Damage[k].Value);
    }
}

void DigestWar(DigestWriter& d) {
    // Systems 1 to 32 each write control slots 1 to 3, the owner, and the occupation's faction and
    // countdown.
    for (int s = 1; s <= 32; s++) {
        StartEntry(d, "Systems", s);
        for (int k = 1; k <= 3; k++) Put(d, Indexed("Control", k), SystemControl[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)]);
        Put(d, "Owner", SystemOwner[static_cast<std::size_t>(s)]);
        Put(d, "OccupyingFaction", SystemOccupation[s].Faction);
        Put(d, "OccupationCountdown", SystemOccupation[s].Countdown);
    }
    for (std::size_t f = 0; f < Fleets.size(); f++) {
        const FleetRecord& r = Fleets[f];
        StartEntry(d, "Fleets", static_cast<long long>(f));
        DIGEST(d, r, System);
        DIGEST(d, r, X);
        DIGEST(d, r, Y);
        DIGEST(d, r, Faction);
        DIGEST(d, r, Present);
        DIGEST(d, r, RepairSlots);
        DIGEST(d, r, RebuildShip);
        DIGEST(d, r, RebuildCountdown);
        DIGEST(d, r, Speed);
        DIGEST(d, r, Order);
        DIGEST(d, r, OrderTarget);
        DIGEST(d, r, OrderBase);
        // The ship count is written from the list, as ApplyFleets recomputes ShipCount from it.
        Put(d, "ShipCount", r.Ships.size());
        for (std::size_t s = 0; s < r.Ships.size(); s++) {
            // Ship lines nest under their fleet, so the second fleet's first ship writes lines
            // starting "Fleets[1].Ships[0].".
            d.Entry = Indexed("Fleets", static_cast<long long>(f)) + Indexed(".Ships", static_cast<long long>(s)) + ".";
            DigestFleetShip(d, r.Ships[s]);
        }
    }
    for (std::size_t b = 0; b < FleetBattles.size(); b++) {
        const FleetBattleRecord& r = FleetBattles[b];
        StartEntry(d, "FleetBattles", static_cast<long long>(b));
        DIGEST(d, r, System);
        DIGEST(d, r, Rounds);
        // A battle's fleet indexes are numbered from 0 in list order.
        for (std::size_t k = 0; k < r.Fleets.size(); k++) Put(d, Indexed("Fleets", static_cast<long long>(k)), r.Fleets[k]);
    }
    for (std::size_t c = 0; c < FleetConstructions.size(); c++) {
        StartEntry(d, "FleetConstructions", static_cast<long long>(c));
        DIGEST(d, FleetConstructions[c], Fleet);
        DIGEST(d, FleetConstructions[c], NavPoint);
    }
}

// ---- the place ----

template <typename R>
void DigestPlaceTriple(DigestWriter& d, const R& r) {
    DIGEST(d, r, ShipIndex);
    DIGEST(d, r, ShipTag);
    DIGEST(d, r, ShipInFighterTable);
}

void DigestPlace(DigestWriter& d) {
    Table(d, "Location");
    Put(d, "PlayerX", PlayerX);
    Put(d, "PlayerY", PlayerY);
    Put(d, "RentedRoom", RentedRoom);
    // Area letters go out as one-character strings so they print as letters. Through the integral
    // Put they would print as numbers.
    Put(d, "RentedRoomArea", std::string(1, RentedRoomArea));
    Put(d, "SurfaceFeatureX", SurfaceFeatureX);
    Put(d, "SurfaceFeatureY", SurfaceFeatureY);
    Put(d, "ViewOriginX", ViewOriginX);
    Put(d, "ViewOriginY", ViewOriginY);
    Put(d, "PreviousPlayerArea", std::string(1, PreviousPlayerArea));
    Put(d, "PlayerArea", std::string(1, PlayerArea));
    Put(d, "NeighbourArea", std::string(1, NeighbourArea));
    Put(d, "FightLeftOnBase", FightLeftOnBase);
    Put(d, "FightLeftAboard", FightLeftAboard);
    Put(d, "PlayerLandingStrip", PlayerLandingStrip);
    // Parked classes stop at the first strip with Direction 0, the same run CapturePlace saves.
    for (int s = 1; s <= MaxLandingStrips && LandingStrips[s].Direction != 0; s++)
        Put(d, Indexed("ParkedClass", s), LandingStrips[s].ParkedClass);
    int n = 0;
    // Ground objects are numbered from 1, skipping those with Item 0.
    for (const ObjectRecord& o : GroundObjects) {
        if (o.Item == 0) continue;
        StartEntry(d, "GroundObjects", ++n);
        DIGEST(d, o, Item);
        DIGEST(d, o, Load);
        DIGEST(d, o, X);
        DIGEST(d, o, Y);
        DigestPlaceTriple(d, o);
    }
    // Blood is numbered from 0 and written whole. The smoke below skips entries with Density 0 and
    // numbers from 1.
    for (std::size_t b = 0; b < Blood.size(); b++) {
        StartEntry(d, "Blood", static_cast<long long>(b));
        DIGEST(d, Blood[b], X);
        DIGEST(d, Blood[b], Y);
        DigestPlaceTriple(d, Blood[b]);
    }
    n = 0;
    for (const SmokeRecord& s : Smoke) {
        if (s.Density == 0) continue;
        StartEntry(d, "Smoke", ++n);
        DIGEST(d, s, Density);
        DIGEST(d, s, Colour);
        DIGEST(d, s, X);
        DIGEST(d, s, Y);
        DigestPlaceTriple(d, s);
    }
    Table(d, "Bartender");
    Put(d, "RumourTold", BartenderHintsTold);
    Put(d, "LocalTipTold", BartenderTopicsTold);
}

// The market file as a save takes it.
void DigestMarket(DigestWriter& d) {
    // OpenMarket fills a fresh record, and its text is split into lines numbered from 1, as the
    // save takes the market file.
    auto market = std::make_unique<MarketLinesRecord>();
    OpenMarket(*market);
    std::vector<std::string> lines = SplitMarketText(MarketText(*market));
    Table(d, "Market");
    for (std::size_t k = 0; k < lines.size(); k++) Put(d, Indexed("Lines", static_cast<long long>(k) + 1), lines[k]);
}

// ---- the quest and the news ----

void DigestQuestCharacter(DigestWriter& d, const QuestCharacterRecord& c) {
    DIGEST(d, c, Active);
    DIGEST(d, c, Colour);
    DIGEST(d, c, FirstName);
    DIGEST(d, c, HomeName);
    DIGEST(d, c, HomeIsBase);
    DIGEST(d, c, IsMale);
    DIGEST(d, c, MapX);
    DIGEST(d, c, MapY);
    DIGEST(d, c, LastName);
    DIGEST(d, c, Stance);
    DIGEST(d, c, Equipment);
    DIGEST(d, c, TotalHealth);
    DIGEST(d, c, LeftArm);
    DIGEST(d, c, RightArm);
    DIGEST(d, c, Head);
    DIGEST(d, c, Torso);
    DIGEST(d, c, LeftLeg);
    DIGEST(d, c, RightLeg);
    DIGEST(d, c, GuardedCharacter);
    DIGEST(d, c, Blinded);
    DIGEST(d, c, Bleeding);
    DIGEST(d, c, Drunk);
    DIGEST(d, c, Fingers);
    DIGEST(d, c, Ears);
    DIGEST(d, c, Eyes);
    DIGEST(d, c, Nose);
    DIGEST(d, c, InCombat);
    DIGEST(d, c, Order);
    DIGEST(d, c, Spare1);
    DIGEST(d, c, Unconscious);
    DIGEST(d, c, Poisoned);
    DIGEST(d, c, Precision);
    DIGEST(d, c, Speed);
    DIGEST(d, c, Strength);
    DIGEST(d, c, Stunned);
    DIGEST(d, c, OrderTarget);
    DIGEST(d, c, Spare2);
    DIGEST(d, c, TimeBudget);
    DIGEST(d, c, Template);
    DIGEST(d, c, Faction);
}

void DigestScript(DigestWriter& d, const std::vector<std::string>& lines) {
    // Script lines are numbered from 0.
    for (std::size_t k = 0; k < lines.size(); k++) Put(d, Indexed("Lines", static_cast<long long>(k)), lines[k]);
}

void DigestDialogues(DigestWriter& d) {
    for (int i = 1; i <= QuestCharacterSlots; i++) {
        const QuestCharacterDialogueRecord& r = QuestCharacterDialogues[i];
        StartEntry(d, "QuestCharacterDialogues", i);
        DIGEST(d, r, CharacterName);
        DigestScript(d, r.Lines);
        // Each step writes its number and its chosen replies, numbered from 0.
        for (std::size_t s = 0; s < r.Steps.size(); s++) {
            std::string step = Indexed("Steps", static_cast<long long>(s));
            Put(d, step + ".StepNumber", r.Steps[s].StepNumber);
            for (std::size_t k = 0; k < r.Steps[s].RepliesChosen.size(); k++)
                Put(d, step + Indexed(".RepliesChosen", static_cast<long long>(k)), static_cast<bool>(r.Steps[s].RepliesChosen[k]));
        }
    }
    for (int i = 1; i <= QuestShipSlots; i++) {
        const QuestShipDialogueRecord& r = QuestShipDialogues[i];
        StartEntry(d, "QuestShipDialogues", i);
        DIGEST(d, r, ShipName);
        DIGEST(d, r, Step);
        DIGEST(d, r, Line);
        DigestScript(d, r.Lines);
    }
}

void DigestQuestShip(DigestWriter& d, const QuestShipRecord& s) {
    DIGEST(d, s, Active);
    DIGEST(d, s, Attitude);
    DIGEST(d, s, Faction);
    DIGEST(d, s, NavPoint);
    DIGEST(d, s, System);
    DIGEST(d, s, ClassName);
    DIGEST(d, s, ShipName);
    DIGEST(d, s, Template);
    DIGEST(d, s, Order);
    DIGEST(d, s, OrderTarget);
    DIGEST(d, s, X);
    DIGEST(d, s, Y);
    DIGEST(d, s, Armour);
    DIGEST(d, s, Ecm);
    DIGEST(d, s, Gun);
    DIGEST(d, s, GunBoost);
    DIGEST(d, s, GunCooler);
    DIGEST(d, s, Experience);
    DIGEST(d, s, MissileAmount);
    DIGEST(d, s, MissileType);
    DIGEST(d, s, Morale);
    DIGEST(d, s, Shields);
    DIGEST(d, s, TurretLeft);
    DIGEST(d, s, TurretLeftBoost);
    DIGEST(d, s, TurretLeftCooler);
    DIGEST(d, s, TurretRear);
    DIGEST(d, s, TurretRearBoost);
    DIGEST(d, s, TurretRearCooler);
    DIGEST(d, s, TurretRight);
    DIGEST(d, s, TurretRightBoost);
    DIGEST(d, s, TurretRightCooler);
    DIGEST(d, s, SpawnCharacters);
}

void DigestQuestMission(DigestWriter& d, const QuestMissionRecord& m) {
    DIGEST(d, m, Completed);
    DIGEST(d, m, Description);
    DIGEST(d, m, Expired);
    DIGEST(d, m, ExpiryDate);
    DIGEST(d, m, Failed);
    DIGEST(d, m, Name);
    DIGEST(d, m, ObjectiveDone);
    DIGEST(d, m, Objectives);
    DIGEST(d, m, ObjectiveGap);
}

void DigestTrigger(DigestWriter& d, const QuestTriggerRecord& t) {
    DIGEST(d, t, Repeats);
    // Every event and result slot is written, from 1 to its slot count, used or not.
    for (int k = 1; k <= QuestTriggerEvents; k++) {
        std::string e = Indexed("Events", k);
        Put(d, e + ".Kind", t.Events[k].Kind);
        Put(d, e + ".Name", t.Events[k].Name);
        Put(d, e + ".Number", t.Events[k].Number);
        Put(d, e + ".Value", t.Events[k].Value);
    }
    for (int k = 1; k <= QuestTriggerResults; k++) {
        std::string r = Indexed("Results", k);
        Put(d, r + ".Kind", t.Results[k].Kind);
        Put(d, r + ".Name", t.Results[k].Name);
        Put(d, r + ".Text", t.Results[k].Text);
        Put(d, r + ".Value", t.Results[k].Value);
    }
}

void DigestQuestTables(DigestWriter& d) {
    for (int i = 1; i <= QuestCharacterSlots; i++) {
        StartEntry(d, "QuestCharacters", i);
        DigestQuestCharacter(d, QuestCharacters[i]);
    }
    DigestDialogues(d);
    Table(d, "QuestBartender");
    Put(d, "ExemptBase", QuestBartenderExemptBase);
    Put(d, "Told", BartenderQuestLineTold);
    Put(d, "Lines", QuestBartenderLines);
    for (int i = 1; i <= QuestMissionSlots; i++) {
        StartEntry(d, "QuestMissions", i);
        DigestQuestMission(d, QuestMissions[i]);
    }
    for (int i = 1; i <= QuestShipSlots; i++) {
        StartEntry(d, "QuestShips", i);
        DigestQuestShip(d, QuestShips[i]);
    }
    for (int i = 1; i <= QuestVariableSlots; i++) {
        StartEntry(d, "QuestVariables", i);
        DIGEST(d, QuestVariables[i], Name);
        DIGEST(d, QuestVariables[i], Value);
    }
    for (int i = 1; i <= QuestTriggerSlots; i++) {
        StartEntry(d, "QuestTriggers", i);
        DigestTrigger(d, QuestTriggers[i]);
    }
    for (int i = 1; i <= QuestTimerSlots; i++) {
        StartEntry(d, "QuestTimers", i);
        DIGEST(d, QuestTimers[i], Value);
        DIGEST(d, QuestTimers[i], Running);
    }
    for (int i = 1; i <= QuestItemSlots; i++) {
        const QuestItemRecord& item = QuestItems[i];
        StartEntry(d, "QuestItems", i);
        DIGEST(d, item, Name);
        DIGEST(d, item, Location);
        DIGEST(d, item, LocationName);
        DIGEST(d, item, X);
        DIGEST(d, item, Y);
        DIGEST(d, item, Weight);
    }
    // Cleared navs and nav markers are numbered from 0 in list order.
    for (std::size_t k = 0; k < QuestClearNavs.size(); k++) {
        StartEntry(d, "QuestClearNavs", static_cast<long long>(k));
        DIGEST(d, QuestClearNavs[k], System);
        DIGEST(d, QuestClearNavs[k], NavPoint);
    }
    for (std::size_t k = 0; k < QuestNavMarkers.size(); k++) {
        StartEntry(d, "QuestNavMarkers", static_cast<long long>(k));
        DIGEST(d, QuestNavMarkers[k], System);
        DIGEST(d, QuestNavMarkers[k], NavPoint);
    }
    Table(d, "Quest");
    Put(d, "Running", QuestRunning);
    // The name is blank when no quest runs, as CaptureQuestTables saves it.
    Put(d, "Name", QuestRunning ? CurrentQuestName : std::string());
    Put(d, "DoneCountdown", QuestDoneCountdown);
}

void DigestNews(DigestWriter& d) {
    SavedQuestRecord quest;
    // The finished quests' list is read from its file on each digest. When no list file exists, no
    // lines are written for it.
    CaptureSavedQuest(quest);  // the finished quests' list is read from its file
    Table(d, "CompletedQuests");
    for (std::size_t k = 0; k < quest.DoneList.size(); k++)
        Put(d, Indexed("Lines", static_cast<long long>(k) + 1), quest.DoneList[k]);
    for (int i = 1; i <= MarketEventSlots; i++) {
        StartEntry(d, "MarketEvents", i);
        Put(d, "Base", MarketEventBases[i]);
        Put(d, "Hours", MarketEventHours[i]);
        Put(d, "Stage", MarketEventStages[i]);
        Put(d, "Kind", MarketEventKinds[i]);
        Put(d, "Subject", MarketEventSubjects[i]);
        Put(d, "Told", MarketEventTold[i]);
    }
    Table(d, "News");
    Put(d, "RecentKinds", RecentMarketEventKinds);
    // Lines are bounded by the smallest of NewsLineCount and the two list sizes, the bound
    // CaptureNews uses, and numbered from 0.
    for (std::size_t k = 0; k < NewsLineCount && k < NewsLines.size() && k < NewsKinds.size(); k++) {
        Put(d, Indexed("Lines", static_cast<long long>(k)), NewsLines[k]);
        Put(d, Indexed("Kinds", static_cast<long long>(k)), NewsKinds[k]);
    }
    Put(d, "PageMode", NewsPageMode);
    // Achievements are numbered from 0 in list order.
    for (std::size_t k = 0; k < AchievementList.size(); k++)
        Put(d, Indexed("Achievements", static_cast<long long>(k)), AchievementList[k]);
}

void DigestOtherStuff(DigestWriter& d) {
    Table(d, "Other");
    Put(d, "MarketHoursPending", MarketHoursPending);
    Put(d, "MarketHourLatch", MarketHourLatch);
    Put(d, "BoardRefreshPending", BoardRefreshPending);
    Put(d, "BoardRefreshLatch", BoardRefreshLatch);
    Put(d, "CasinoShipAfloat", CasinoShipAfloat);
    Put(d, "CasinoBanDays", CasinoBanDays);
    Put(d, "SelectedNavPoint", SelectedNavPoint);
    Put(d, "SelectedFleetMarker", SelectedFleetMarker);
    Put(d, "ClerkCounter", ClerkCounter);
    Put(d, "SecondClerkCounter", SecondClerkCounter);
    Put(d, "FineClerkCounter", FineClerkCounter);
    Put(d, "MissionCharacterHintShown", MissionCharacterHintShown);
}

// Line k (1-based) of a text, "" past its end.
std::string_view LineOf(std::string_view text, int k) {
    // For "a\nb\n": k = 1 gives "a" and k = 2 gives "b". For k = 3, start reaches 4, the text's
    // size, and the result is empty.
    std::size_t start = 0;
    for (int n = 1; n < k; n++) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) return {};
        start = end + 1;
    }
    if (start >= text.size()) return {};
    std::size_t end = text.find('\n', start);
    return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

std::string Digest(bool asLoaded) {
    // The sections go in one fixed order. A comparison's line number therefore points to the same
    // field in both digests up to the first difference.
    DigestWriter d;
    DigestHeader(d);
    DigestPilot(d);
    DigestShip(d, asLoaded);
    DigestRecords(d);
    DigestHoldAndMissions(d);
    DigestWingmen(d);
    DigestStacks(d, "Backpack", Backpack);
    DigestStacks(d, "Locker", Locker);
    DigestCharacters(d);
    DigestBoardedShips(d);
    DigestWar(d);
    DigestPlace(d);
    DigestMarket(d);
    DigestQuestTables(d);
    DigestNews(d);
    DigestOtherStuff(d);
    return d.Out;
}

}  // namespace

// The game as it stands, shields as they are.
std::string WriteStateDigest() { return Digest(false); }

// The same digest with the player's shields as a load would set them, so it can be set against a
// digest taken after a load.
std::string WriteStateDigestAsLoaded() { return Digest(true); }

DigestDifferenceRecord CompareStateDigests(const std::string& before, const std::string& after) {
    DigestDifferenceRecord result;
    std::size_t at = 0;
    // Lines are counted from 1.
    int line = 1;
    // The first line that differs: walk both texts together to the first byte apart.
    while (at < before.size() && at < after.size() && before[at] == after[at]) {
        // Each shared newline passed moves to the next line, so line ends as the line holding the
        // first differing byte.
        if (before[at] == '\n') line++;
        at++;
    }
    // Both texts ended together with no difference, so the result is returned as constructed.
    if (at == before.size() && at == after.size()) return result;
    result.Differs = true;
    result.Line = line;
    result.Before = std::string(LineOf(before, line));
    result.After = std::string(LineOf(after, line));
    return result;
}

std::string DigestDifferenceText(const DigestDifferenceRecord& difference) {
    if (!difference.Differs) return "";
    return "line " + std::to_string(difference.Line) + ": " + difference.Before + " / " + difference.After;
}
