/*
 * Fills the world part of the known saved game. The helpers in the anonymous namespace each build
 * one mission, offer, wingman, person or fleet from fixed values plus a few parameters.
 * FillKnownWorld places these into the world's tables and changes single fields of some copies so
 * that entries built by the same helper still differ. No state is shared between calls.
 */
#include "savedworldfixtures.h"

namespace {

// The parameters follow k * 7 + kind. For example, kind 2 gives 9, 16, 23 and so on, and Expired
// is set only for even kinds.
PlayerMissionRecord KnownMission(uint8_t kind, uint16_t id) {
    PlayerMissionRecord m;
    m.GiverIsClient = true;
    for (int k = 1; k <= 13; k++) m.Params[k] = static_cast<uint16_t>(k * 7 + kind);
    m.Expired = kind % 2 == 0;
    m.Deadline = "2671.040.12";
    m.Kind = kind;
    // Only steps 2 and 9 are marked done.
    m.StepDone[2] = true;
    m.StepDone[9] = true;
    m.Name1 = "Orla Venn";
    m.Name2 = "Kessa Drum";
    m.Text = "Carry the crates to Basin before the fortieth day.";
    m.Amounts = {{-1500, 40, 12}};
    m.TextVariant = 2;
    m.CompanyIndex = 17;
    m.Id = id;
    return m;
}

// Serves both MissionRecord and MissionRecord2, since it touches only the fields that both expose
// under the same names. The parameters are k + kind, and GiverIsClient holds for odd kinds.
template <typename Offer>
Offer KnownOffer(uint8_t kind, uint16_t id) {
    Offer o;
    o.GiverIsClient = kind % 2 == 1;
    for (int k = 1; k <= 13; k++) o.Params[k] = static_cast<uint16_t>(k + kind);
    o.Deadline = "2671.020.08";
    o.Kind = kind;
    o.Name1 = "Tam Orrin";
    // Name2 is left empty, so an empty text line is written and read back.
    o.Name2 = "";
    o.Text = "A job of kind " + std::to_string(kind);
    o.Amounts[1] = 900;
    o.Amounts[2] = 3;
    o.TextVariant = 1;
    o.CompanyIndex = 4;
    o.Id = id;
    return o;
}

// Only the base and the id vary between calls, and exactly one entry is set in each of the
// equipment tables touched here.
WingmanRecord KnownWingman(uint8_t base, uint16_t id) {
    WingmanRecord w;
    w.Colour = 11;
    w.Name = "Brand Holloway";
    w.Base = base;
    w.RequiredStanding = 14;
    w.ShipClass[2] = true;
    w.Gun[5] = true;
    w.GunBooster[1] = true;
    w.Armour[2] = true;
    w.Met = true;
    w.Hours = 7;
    w.Fee = 2400;
    w.Id = id;
    return w;
}

// Only the first name and the position vary between calls. Every other field takes the same fixed
// value each time.
CharacterRecord KnownPerson(const std::string& first, uint8_t x, uint8_t y) {
    CharacterRecord c;
    c.Present = true;
    c.Stance = 6;
    c.Colour = 14;
    c.Affiliation = 4;
    c.FirstName = first;
    c.NameTag1 = 3;
    c.DefaultState = 2;
    c.LastName = "Varro";
    c.NameTag2 = 5;
    c.WillTalk = false;
    c.X = x;
    c.Y = y;
    c.Equipment[3] = {52, 6};
    c.Equipment[8] = {7, 30};
    c.Health = 90;
    c.LeftArm = 80;
    c.Head = 70;
    c.Fingers[4] = false;
    c.Ears[2] = false;
    c.Eyes[1] = false;
    c.Nose = false;
    c.Strength = 61;
    c.Precision = 72;
    c.Speed = 55;
    c.Bleeding = 3;
    c.GuardedCharacter = 100;
    c.Unconscious = 1;
    c.Poisoned = 2;
    c.Blinded = 3;
    c.Drunk = 4;
    c.Stunned = 5;
    c.State = 9;
    c.Target = 0;
    c.State2 = 1;
    c.Target2 = 250;
    c.IsMale = false;
    c.Hostile = true;
    c.MissionSlot = 2;
    c.RandomSeed = 4321;
    c.InCombat = true;
    c.DestinationX = 30;
    c.DestinationY = 31;
    return c;
}

// The fleet holds two ships with a matching ShipCount of 2.
FleetRecord KnownFleet() {
    FleetRecord f;
    f.System = 5;
    f.X = 4000;
    f.Y = 5200;
    f.Faction = 3;
    f.Present = true;
    f.RepairSlots = {{1, 65500, 65500}};
    f.RebuildShip = 0;
    f.RebuildCountdown = 12;
    f.Speed = 70;
    f.Order = 4;
    f.OrderTarget = 9;
    f.OrderBase = 2;
    ShipRecord lost;
    lost.Class = 61;
    lost.Name = "Ashen Veil";
    lost.OriginalClass = 61;
    lost.OriginalName = "Ashen Veil";
    lost.Id = 777;
    // Copied from lost after lost's fields are set, so hurt shares its class and original name,
    // then differs in Exists, Name, orders, Id and damage.
    ShipRecord hurt = lost;
    hurt.Exists = true;
    hurt.Name = "Ashen Veil II";
    hurt.Order = 30;
    hurt.OrderTarget = 300;
    hurt.Id = 778;
    hurt.Damage = {{2, 40}, {19, 100}};
    // This matches the two damage entries just set.
    hurt.DamageCount = 2;
    f.Ships = {lost, hurt};
    f.ShipCount = 2;
    return f;
}

}  // namespace

void FillKnownWorld(SavedWorldRecord& w) {
    w.Passengers = {{true, 3, "Ilsa Marrow"}, {true, 250, "Dov Keel"}};
    w.Cargo.Units[1] = 12;
    w.Cargo.PurchasePrice[1] = 12.5;
    w.Cargo.Units[40] = 3;
    // Slots 1 and 3 are filled and slot 2 keeps its defaults. The active list below refers to
    // exactly those two slots.
    w.PlayerMissions[1] = KnownMission(2, 101);
    w.PlayerMissions[3] = KnownMission(57, 103);
    w.Active.Missions[1] = 1;
    w.Active.Missions[2] = 3;
    w.Active.Counters[1] = 2;
    w.Active.CountersRead = true;
    w.MercenaryOffers = {KnownOffer<MissionRecord>(53, 201)};
    w.MerchantOffers = {KnownOffer<MissionRecord2>(1, 301), KnownOffer<MissionRecord2>(4, 302)};
    // This is the second merchant offer, since the vector index starts at 0. Its first amount
    // becomes negative.
    w.MerchantOffers[1].Amounts[1] = -5;
    w.FixerOffers = {KnownOffer<MissionRecord2>(101, 401)};
    w.WingmenForHire = {KnownWingman(4, 501), KnownWingman(5, 502)};
    SavedWingmanRecord& hired = w.Wingman;
    hired.Reputation = 30;
    hired.Hired = true;
    hired.Name = "Cato Reyne";
    hired.ShipClass[3] = true;
    hired.Gun[9] = true;
    hired.GunCooler[2] = true;
    hired.Armour[1] = true;
    hired.Id = 601;
    hired.Minutes = 250;
    hired.Hours = 5;
    hired.Fee = 1800;
    w.Backpack = {{20, 0, 2}, {52, 6, 1}};
    w.Locker = {{7, 30, 4}};
    w.Player.Person = KnownPerson("Ann", 20, 20);
    w.Player.Person.GuardedCharacter = 250;
    w.Player.Person.Affiliation = 9;
    w.Characters = {{KnownPerson("Mirela", 21, 20), true}, {KnownPerson("Oskar", 22, 20), true}};
    // This is the second person in the vector, and ShipIndex 0 refers to the player's own ship.
    w.Characters[1].Person.ShipIndex = 0;  // aboard the player's own ship
    w.Characters[1].Person.ShipTag = 250;
    w.Characters[1].Person.Target = 1;
    BoardedShipRecord boarded{};
    // Cargo entries 1 to 40 hold 3, 6 and so on up to 120.
    for (int c = 1; c <= 40; c++) boarded.Cargo[c] = static_cast<uint16_t>(c * 3);
    boarded.CargoExpansion = true;
    boarded.TurretFitted[3] = true;
    boarded.ShipTag = 8;
    boarded.ShipIndex = 14;
    boarded.ShipInFighterTable = true;
    w.BoardedShips = {boarded};
    // For each system, Control[2] is 1 on multiples of 3 and 250 otherwise, and only system 7 is
    // occupied.
    for (int s = 1; s <= SavedSystemCount; s++) {
        SavedSystemControlRecord group;
        group.Control[1] = static_cast<uint8_t>(s % 10);
        group.Control[2] = s % 3 == 0 ? 1 : 250;
        group.Owner = static_cast<uint8_t>(s % 10);
        if (s == 7) group.Occupation = {120, 2};
        w.Systems.push_back(group);
    }
    // A default fleet sits between two known ones as a free slot. The third fleet is then moved to
    // system 9 so that it differs from the first.
    FleetRecord freeSlot;
    w.Fleets = {KnownFleet(), freeSlot, KnownFleet()};
    w.Fleets[2].System = 9;
    w.Battles = {{5, {0, 2}, 2, 3}};
    w.Constructions = {{2, 4}};
    SavedLocationRecord& l = w.Location;
    l = {20, 20, 0, 'X', 0, 0, -3, 4, 'B', 'A', 'D', true, true, false, 1};
    w.Strips = {2, {0, 82, 0}};
    w.Objects = {{52, 6, 23, 24, 65500, 250, true}, {7, 0, 5, 6, 0, 250, true}};
    w.Blood = {{20, 21, 65500, 250, true}, {3, 3, 0, 250, true}};
    w.Smoke = {{24, 25, 7, 150, 65500, 250, true}};
    w.RumourTold[2] = true;
    w.RumourTold[9] = true;
    w.LocalTipTold[6] = true;
}
