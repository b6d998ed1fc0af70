#include "onfoot/landingpassengers.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "onfoot/characterlinks.h"
#include "onfoot/onfootworld.h"
#include "onfoot/placement.h"
#include "platform/random.h"
#include "quests/questengine.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/items.h"
#include "world/missionrecords.h"
#include "world/namekeys.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/spaceobjects.h"
#include "world/walkingmap.h"
#include "world/starmap.h"

namespace {

constexpr uint8_t DangerousTargetKind = 114;
constexpr uint8_t ChairGlyphA = '-', ChairGlyphB = '|';

// ---- The people aboard ----

bool IsFreeToLeave(const CharacterRecord& c) { return !FightsPlayer(c) && c.Stance != CaptiveStance && c.Stunned < 91; }

// The first person aboard the player's ship who bears the name (and, when asked,
// is able to leave it); NoCharacter none.
uint8_t PersonAboard(const std::string& nameKey, bool mustBeAble) {
    std::string name = NameKeyFullName(nameKey);
    for (uint8_t k = 1; k < CharacterCount && k < Characters.size(); k++) {
        const CharacterRecord& c = Characters[k];
        if (c.ShipIndex != PlayerShipPlace || CharacterDisplayName(k) != name) continue;
        if (!mustBeAble || IsFreeToLeave(c)) return k;
    }
    return NoCharacter;
}

// The person steps off the ship onto the base beside it; false when no cell is
// free anywhere and he stays aboard.
bool SetDown(uint8_t k, std::initializer_list<uint8_t> glyphs) {
    CharacterRecord saved = Characters[k];
    if (!PutBesideShip(k, glyphs)) {
        Characters[k] = saved;
        return false;
    }
    CharacterRecord& c = Characters[k];
    c.DefaultState = NoDefaultState;
    c.ShipIndex = OnTheBase;
    c.ShipTag = NoShipTag;
    return true;
}

}  // namespace

int32_t RescueReward(uint16_t seed) {
    int32_t reward = 0;
    DrawSeeded(seed, [&] { reward = Random(3000) + 500; });
    return reward;
}

namespace {

// A rescued person of a faction is thanked by his faction and pays a reward that
// his identity fixes; a rescued pilot speaks well of the player among pilots.
void ThankRescuer(CharacterRecord& c, uint8_t tag) {
    if (tag == WingmanTag) {
        WingmanReputation = WingmanReputation < 135 ? static_cast<uint8_t>(WingmanReputation + 10) : 145;
        return;
    }
    uint8_t faction = CrewTagFaction(tag);
    if (FactionStanding.Holds(faction))
        FactionStanding[faction] = FactionStanding[faction] < 100 ? static_cast<int8_t>(FactionStanding[faction] + 20) : 120;
    c.MissionSlot = tag;
    int32_t reward = RescueReward(c.RandomSeed);
    double before = PlayerCredits;
    AddCredits(reward);
    RaiseCreditsEvent(before);
}

void SetDownRescuedPeople() {
    for (PassengerRecord& p : Passengers) {
        if (!p.Active || !IsRescuedPersonTag(p.Tag)) continue;
        uint8_t k = PersonAboard(p.Name, true);
        if (k == NoCharacter || !SetDown(k, {FloorGlyph})) continue;
        ThankRescuer(Characters[k], p.Tag);
        Characters[k].Stance = TravellingStance;
        p.Active = false;
    }
}

// The passenger's job is over (or no longer his): he leaves the ship.
bool JobIsOver(const PassengerRecord& p) {
    const PlayerMissionRecord& m = PlayerMissions[p.Tag];
    if (m.Expired || m.Kind == 0) return true;
    if (m.Kind == PassengerJobKind) return (m.GiverIsClient ? m.Name1 : m.Name2) != p.Name;
    if (m.Kind == 109 || m.Kind == 110) return m.Name2 != p.Name;
    return m.Kind != 57 && m.Kind != 58;
}

void ReleaseFinishedPassengers() {
    for (PassengerRecord& p : Passengers) {
        if (!p.Active || !PlayerMissions.Holds(p.Tag) || !JobIsOver(p)) continue;
        uint8_t k = PersonAboard(p.Name, true);
        if (k != NoCharacter) {
            if (!SetDown(k, {ChairGlyphA, ChairGlyphB, BedGlyph, FloorGlyph})) continue;
            Characters[k].MissionSlot = 0;
        }
        p.Active = false;
    }
}

// ---- The persons of the missions ----

bool IsOpen(const PlayerMissionRecord& m) { return !m.Failed && !m.Expired && !m.Completed; }

bool HasClips(uint8_t item) { return item >= FirstFirearm && item <= GrathuunRifle; }

// Both hands as the text gives them, then the clips of each firearm in hand from
// the left shoulder on (the right hand's win where both have some).
void ArmHands(CharacterRecord& c, const ArmedPersonRecord& arms) {
    c.Equipment[LeftHandSlot] = {arms.LeftHand, DefaultItemLoad(arms.LeftHand)};
    c.Equipment[RightHandSlot] = {arms.RightHand, DefaultItemLoad(arms.RightHand)};
    for (uint8_t weapon : {arms.LeftHand, arms.RightHand}) {
        if (!HasClips(weapon)) continue;
        int last = std::min<int>(arms.Clips + FirstCarrySlot - 1, LastCarrySlot);
        for (int slot = FirstCarrySlot; slot <= last; slot++)
            c.Equipment[slot] = {static_cast<uint8_t>(weapon + ClipOffset), DefaultItemLoad(weapon)};
    }
}

void AddBodyguard(uint8_t target, const ArmedPersonRecord& arms) {
    uint8_t i = AppendNewPerson();
    if (i == NoCharacter) return;
    GiveRandomEquipment(i, false);
    CharacterRecord& c = Characters[i];
    c.FirstName = "Bodyguard";
    c.LastName.clear();
    c.Present = true;
    c.DefaultState = NoDefaultState;
    c.WillTalk = true;
    c.Stance = WalkingStance;
    c.Colour = arms.Colour;
    ArmHands(c, arms);
    if (arms.Armour > 0) c.Equipment[BodySlot] = {arms.Armour, 100};
    c.Precision = arms.Precision;
    c.Speed = arms.Speed;
    c.Strength = arms.Strength;
    c.GuardedCharacter = target;
    if (!PutNear(i, Characters[target].X, Characters[target].Y)) LeaveOut(i);
}

// A dangerous person carries what his mission says and has his bodyguards about him.
void ArmDangerousTarget(uint8_t t, const PlayerMissionRecord& m) {
    GiveRandomEquipment(t, false);
    Characters[t].Speed = 50;
    TargetArmsRecord arms = ReadTargetArms(m.Text, m.Params[5]);
    ArmHands(Characters[t], arms.Target);
    Characters[t].Precision = arms.Target.Precision;
    Characters[t].Strength = arms.Target.Strength;
    for (const ArmedPersonRecord& guard : arms.Bodyguards) AddBodyguard(t, guard);
}

// The person the player must find; drawn from the mission's identity, so that he,
// his seat and his bodyguards come out the same at every landing.
void PlaceSoughtPerson(const PlayerMissionRecord& m) {
    DrawSeeded(m.Id, [&m] {
        uint8_t i = AppendNewPerson();
        if (i == NoCharacter) return;
        GiveRandomEquipment(i, true);
        CharacterRecord& c = Characters[i];
        TakeNameKey(c, m.Name2);
        c.Present = true;
        c.DefaultState = NoDefaultState;
        c.Colour = static_cast<uint8_t>(m.Params[12] & 0xFF);
        c.WillTalk = true;
        if (!SometimesChairElseFloor(i)) return LeaveOut(i);
        if (m.Kind == DangerousTargetKind) ArmDangerousTarget(i, m);
    });
}

// The person the player brings here steps off once he has arrived.
void SetDownArrival(const PlayerMissionRecord& m) {
    bool passengerJob = m.Kind == PassengerJobKind;
    uint16_t system = passengerJob ? m.Params[3] : m.Params[5], nav = passengerJob ? m.Params[4] : m.Params[6];
    if (BaseOfPlace(system, nav) != CurrentBase || (!passengerJob && !m.StepDone[1])) return;
    uint8_t k = PersonAboard(passengerJob && m.GiverIsClient ? m.Name1 : m.Name2, false);
    if (k != NoCharacter && SetDown(k, {FloorGlyph})) Characters[k].MissionSlot = 0;
}

void PlaceMissionTargetsAndArrivals() {
    for (const PlayerMissionRecord& m : PlayerMissions) {
        if (!IsOpen(m)) continue;
        bool sought = m.Kind == 101 || m.Kind == 103 || m.Kind == 107 || m.Kind == DangerousTargetKind;
        if (sought && BaseOfPlace(m.Params[3], m.Params[4]) == CurrentBase) PlaceSoughtPerson(m);
        if (m.Kind == PassengerJobKind || m.Kind == 109 || m.Kind == 110) SetDownArrival(m);
    }
}

// ---- The mission text ----

uint8_t FieldValue(const std::string& field) {
    if (field.empty() || field.find_first_not_of("0123456789") != std::string::npos) return 0;
    return static_cast<uint8_t>(std::min<size_t>(field.size() > 3 ? 256 : std::stoul(field), 255));
}

// The fields of record `index` (from 0); missing ones are empty.
std::vector<std::string> RecordFields(const std::string& text, int index, size_t count) {
    std::vector<std::string> fields(count);
    size_t start = 0;
    for (int r = 0; r < index && start != std::string::npos; r++) {
        start = text.find('/', start);
        if (start != std::string::npos) start++;
    }
    if (start == std::string::npos || start > text.size()) return fields;
    std::string record = text.substr(start, text.find('/', start) - start);
    size_t from = 0;
    for (size_t f = 0; f < count && from <= record.size(); f++) {
        size_t dash = record.find('-', from);
        fields[f] = record.substr(from, dash == std::string::npos ? std::string::npos : dash - from);
        if (dash == std::string::npos) break;
        from = dash + 1;
    }
    return fields;
}

uint8_t CatalogueItem(const std::string& field) {
    uint8_t code = FieldValue(field);
    return ItemLabel(true, code, 0).empty() ? NoItem : code;
}

}  // namespace

TargetArmsRecord ReadTargetArms(const std::string& text, int bodyguards) {
    TargetArmsRecord arms;
    std::vector<std::string> f = RecordFields(text, 0, 5);
    arms.Target = {0, CatalogueItem(f[0]), CatalogueItem(f[1]), std::min<uint8_t>(FieldValue(f[2]), 4), 0,
                   FieldValue(f[3]), 0, FieldValue(f[4])};
    int count = std::clamp(bodyguards, 0, static_cast<int>(MaxCharacters));
    for (int g = 1; g <= count; g++) {
        f = RecordFields(text, g, 8);
        arms.Bodyguards.push_back({FieldValue(f[0]), CatalogueItem(f[1]), CatalogueItem(f[2]),
                                   std::min<uint8_t>(FieldValue(f[3]), 4), CatalogueItem(f[4]), FieldValue(f[5]),
                                   FieldValue(f[6]), FieldValue(f[7])});
    }
    return arms;
}

void PlacePassengersAndTargets() {
    SetDownRescuedPeople();
    ReleaseFinishedPassengers();
    PlaceMissionTargetsAndArrivals();
}
