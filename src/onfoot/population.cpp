/*
 * Builds the population of the current base when the player arrives, appending each person to
 * Characters and standing him on the walking map. PopulateBase runs the steps in a fixed order:
 * quest people at home, mission contacts, passengers and targets, wingmen for hire, staff,
 * patrons, and finally the grid pass. Most steps get a slot from AppendNewPerson, fill the record,
 * then seat or stand the person, and call LeaveOut when no place is found. Mission people are
 * drawn from a seed of their record's identity, so each landing equips them the same way.
 */
#include "onfoot/population.h"

#include "dialogue/wingmen.h"
#include "onfoot/basemap.h"
#include "onfoot/charactercreation.h"
#include "onfoot/characterlinks.h"
#include "onfoot/landingpassengers.h"
#include "onfoot/onfootworld.h"
#include "onfoot/placement.h"
#include "onfoot/staffposts.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "quests/questengine.h"
#include "world/baseprofiles.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/items.h"
#include "world/missionrecords.h"
#include "world/namekeys.h"
#include "world/onfootobjects.h"
#include "world/questrecords.h"
#include "world/starmap.h"
#include "world/texthelpers.h"
#include "world/vocabulary.h"
#include "world/walkingmap.h"

namespace {

constexpr uint8_t LawColour = LightBlue;

// The common fields of everyone placed here but the staff.
void MakeAtHome(CharacterRecord& c, uint8_t colour) {
    // Shared by quest-free people: mission contacts, wingmen and patrons. Staff get their own
    // fields in AddStaff, and quest people get theirs in GiveQuestIdentity.
    c.Present = true;
    c.DefaultState = NoDefaultState;
    c.Colour = colour;
    c.WillTalk = true;
}

// Clips of the weapon in slots from the left shoulder down to slot `last`.
void GiveClips(CharacterRecord& c, uint8_t weapon, int last) {
    // The range is inclusive. Callers pass Random(2) + 4 for police and Random(3) + 4 for guards
    // and the administrator. Each clip is item weapon + ClipOffset, filled with the weapon's
    // default load.
    for (int slot = FirstCarrySlot; slot <= last; slot++)
        c.Equipment[slot] = {static_cast<uint8_t>(weapon + ClipOffset), DefaultItemLoad(weapon)};
}

// Any item other than a stun rod replaces the whole slot, so its load becomes that item's default.
void InHand(CharacterRecord& c, int hand, uint8_t item) {
    // A stun rod keeps whatever load its slot had.
    if (item == StunRod)
        c.Equipment[hand].Item = item;
    else
        c.Equipment[hand] = {item, DefaultItemLoad(item)};
}

// Police officers, guards and the prison administrator: able, and standing
// together when one of them is attacked.
void MakeLawman(CharacterRecord& c) {
    // The three skills are drawn separately, and each overwrites what the random equipment step or
    // earlier code left.
    c.Speed = static_cast<uint8_t>(Random(20) + 40);
    c.Precision = static_cast<uint8_t>(Random(20) + 40);
    c.Strength = static_cast<uint8_t>(Random(20) + 40);
    c.GuardedCharacter = PoliceGroup;
}

// ---- Quest characters ----

// The cell a quest character lives on, or a free floor cell when his own is off
// the map (0 means anywhere) or is where the player stands.
bool PutAtHome(uint8_t i, const QuestCharacterRecord& q) {
    if (!IsOnWalkingMap(q.MapX, q.MapY) || WalkingMap[q.MapX][q.MapY].Occupant == 0) return PutOnFreeFloorCell(i);
    // Whoever stood there leaves the place.
    if (CharacterRecord* other = OccupantAt(q.MapX, q.MapY)) other->Present = false;
    // The evicted person stays in Characters and is only marked absent. This cell then belongs to
    // i.
    StandOnCell(i, q.MapX, q.MapY);
    return true;
}

// The first other person whose name in upper case is the order's target; 250 none.
uint16_t OrderTargetIndex(const std::string& target, uint8_t self) {
    // Targets are matched against upper-cased names, so the order's target is expected in upper
    // case. Self is skipped so a person cannot be his own target, and on duplicate names the
    // lowest index wins.
    if (target == "PLAYER") return 0;
    for (uint8_t k = 1; k < CharacterCount; k++)
        if (k != self && UpperCaseText(CharacterDisplayName(k)) == target) return k;
    return NoCharacter;
}

void GiveQuestOrder(uint8_t i, const QuestCharacterRecord& q) {
    CharacterRecord& c = Characters[i];
    // An empty order or NONE leaves State, Target and GuardedCharacter untouched.
    if (q.Order.empty() || q.Order == "NONE") return;
    // The state is set before the target is resolved, so an unknown target must undo it below.
    if (q.Order == "ATTACK") c.State = RangedFightState;
    if (q.Order == "TALK") c.State = TalkState;
    uint16_t t = OrderTargetIndex(q.OrderTarget, i);
    // An unknown target idles the person under any order. For example, ATTACK on "BOB" with no Bob
    // present sets State to RangedFightState and then resets it to 0, leaving Target unchanged.
    if (t == NoCharacter) {
        c.State = 0;
        return;
    }
    if (q.Order == "ATTACK" || q.Order == "TALK") c.Target = t;
    // t is below CharacterCount here, so the narrowing keeps the index.
    if (q.Order == "PROTECT") c.GuardedCharacter = static_cast<uint8_t>(t);
}

// ---- Mission contacts ----

uint8_t LowByte(uint16_t value) { return static_cast<uint8_t>(value & 0xFF); }

// A person of a mission record: seeded with its identity for the common start,
// so that he carries the same things at every landing; then his name and colour.
uint8_t AddMissionPerson(uint16_t seed, const std::string& key, uint8_t colour) {
    // A full list returns NoCharacter before any drawing, so callers must check it before indexing
    // Characters.
    uint8_t i = AppendNewPerson();
    if (i == NoCharacter) return i;
    // The seeded draw wraps only the equipment, so the random draws before and after it are not
    // tied to the seed.
    DrawSeeded(seed, [i] { GiveRandomEquipment(i, true); });
    TakeNameKey(Characters[i], key);
    MakeAtHome(Characters[i], colour);
    return i;
}

void SeatOrWalk(uint8_t i) {
    // A free dock chair wins. Otherwise he walks on a free floor cell, or is left out when none is
    // free.
    if (FreeDockChairExists()) return TakeBarSeat(i);
    Characters[i].Stance = WalkingStance;
    if (!PutOnFreeFloorCell(i)) LeaveOut(i);
}

// The fixer job's giver waits here for the player while the job is under way.
bool GiverWaitsHere(const PlayerMissionRecord& m) {
    // Kinds 101..105, 107, 108 and 114 count only when the giver is the client. The passenger kind
    // counts only when he is not, and 111..113 count either way.
    bool fixerJob = ((m.Kind >= 101 && m.Kind <= 105) || m.Kind == 107 || m.Kind == 108 || m.Kind == 114) && m.GiverIsClient;
    fixerJob |= m.Kind == PassengerJobKind && !m.GiverIsClient;
    fixerJob |= m.Kind >= 111 && m.Kind <= 113;
    uint16_t stage = m.Params[FixerStageParam];
    // For example, kind 103 with GiverIsClient, stage 3, Params[1] nonzero and a place on
    // CurrentBase waits here. The same job at stage 1 or 5 does not. Params[1] == 0 means the job
    // names no place.
    return fixerJob && stage >= 2 && stage <= 4 && m.Params[1] != 0 && BaseOfPlace(m.Params[1], m.Params[2]) == CurrentBase;
}

void PlaceFixerOffer(const MissionRecord2& o) {
    // The giver appears only while a dock chair is free and the list has room. The passenger below
    // does not depend on this.
    if (FreeDockChairExists() && CharacterCount < MaxCharacters) {
        uint8_t giver = AddMissionPerson(o.Id, o.Name1, LowByte(o.Params[11]));
        TakeBarSeat(giver);
    }
    if (o.Kind != PassengerJobKind || o.GiverIsClient) return;
    // Seeding with Id + 1 gives the passenger his own draw, distinct from the giver's but the same
    // at every landing.
    uint8_t i = AddMissionPerson(static_cast<uint16_t>(o.Id + 1), o.Name2, LowByte(o.Params[12]));
    if (i == NoCharacter) return;
    if (!SometimesChairElseFloor(i)) LeaveOut(i);
}

// ---- Patrons ----

void MakePoliceOfficer(CharacterRecord& c) {
    // This runs after MakeAtHome, so the law colour and role name replace the patron's colour and
    // drawn name.
    c.Affiliation = PoliceFaction;
    MakeLawman(c);
    c.FirstName = "Police Officer";
    c.LastName.clear();
    c.Colour = LawColour;
    // The side arm is pepper spray when Random(3) draws 0, and a stun rod otherwise. One lambda
    // call per officer fills whichever hand the pistol leaves free.
    auto sideArm = [] { return Random(3) == 0 ? PepperSpray : StunRod; };
    if (Random(2) == 0) {
        InHand(c, LeftHandSlot, Pistol);
        InHand(c, RightHandSlot, sideArm());
    } else {
        InHand(c, LeftHandSlot, sideArm());
        InHand(c, RightHandSlot, Pistol);
    }
    GiveClips(c, Pistol, Random(2) + 4);
    c.Equipment[HeadSlot] = {PlasteelHelmet, 100};
    c.Equipment[BodySlot] = {AramidVest, 100};
}

void PlacePatron(bool policeOfficer) {
    uint8_t i = AppendNewPerson();
    if (i == NoCharacter) return;
    std::string key;
    // The name key is drawn from the base's nationality before the equipment draw and the naming
    // below.
    RandomNameKey(key, BaseNationality);
    CharacterRecord& c = Characters[i];
    c.Stance = WalkingStance;
    GiveRandomEquipment(i, true);
    TakeNameKey(c, key);
    if (BaseSecurity == MilitarySecurity) {
        // On a military base a rank replaces the first name only when RankOfDraw returns text for
        // the draw.
        std::string rank = RankOfDraw(Random(100));
        if (!rank.empty()) c.FirstName = rank;
    }
    MakeAtHome(c, RandomPersonColour());
    if (policeOfficer) MakePoliceOfficer(c);
    // Police never try a chair. Others try one when Random(4) draws 0 and the base has chairs.
    bool triesChair = Random(4) == 0 && !policeOfficer && ChairCount > 0;
    bool placed = triesChair ? TryChairElseFloor(i) : PutOnFreeFloorCell(i);
    if (!placed) LeaveOut(i);
}

// ---- Staff ----

void ArmGuard(CharacterRecord& c) {
    // Which hand takes the rifle is drawn; the other always holds a stun rod.
    if (Random(2) == 0) {
        InHand(c, LeftHandSlot, AssaultRifle);
        InHand(c, RightHandSlot, StunRod);
    } else {
        InHand(c, LeftHandSlot, StunRod);
        InHand(c, RightHandSlot, AssaultRifle);
    }
    GiveClips(c, AssaultRifle, Random(3) + 4);
    c.Equipment[HeadSlot] = {PlasteelHelmet, 100};
    c.Equipment[BodySlot] = {TitaniumVest, 100};
}

void ArmPrisonAdministrator(CharacterRecord& c) {
    // The administrator carries a single pistol in a randomly chosen hand, leaving the other hand
    // as the random draw left it.
    InHand(c, Random(2) == 0 ? LeftHandSlot : RightHandSlot, Pistol);
    GiveClips(c, Pistol, Random(3) + 4);
    c.Equipment[BodySlot] = {AramidVest, 100};
}

}  // namespace

void GiveQuestIdentity(CharacterRecord& c, const QuestCharacterRecord& q) {
    c.Present = true;
    c.Affiliation = q.Faction;
    c.FirstName = q.FirstName;
    c.LastName = q.LastName;
    c.Colour = q.Colour;
    c.IsMale = q.IsMale;
    c.Stance = q.Stance;
    c.DefaultState = NoDefaultState;
    c.WillTalk = true;
}

void CopyQuestCondition(CharacterRecord& c, const QuestCharacterRecord& q) {
    c.NameTag1 = c.NameTag2 = 1;
    // Only slots 1..8 come from the record; any other slot keeps what GiveRandomEquipment drew.
    for (int slot = 1; slot <= 8; slot++) c.Equipment[slot] = q.Equipment[slot];
    c.Health = q.TotalHealth;
    c.LeftArm = q.LeftArm;
    c.RightArm = q.RightArm;
    c.Head = q.Head;
    c.Torso = q.Torso;
    c.LeftLeg = q.LeftLeg;
    c.RightLeg = q.RightLeg;
    c.GuardedCharacter = q.GuardedCharacter;
    c.Blinded = q.Blinded;
    c.Bleeding = q.Bleeding;
    c.Drunk = q.Drunk;
    c.Fingers = q.Fingers;
    c.Ears = q.Ears;
    c.Eyes = q.Eyes;
    c.Nose = q.Nose;
    c.InCombat = q.InCombat;
    c.Unconscious = q.Unconscious;
    c.Poisoned = q.Poisoned;
    c.Precision = q.Precision;
    c.Speed = q.Speed;
    c.Strength = q.Strength;
    c.Stunned = q.Stunned;
    c.TimeBudget = q.TimeBudget;
}

void BringQuestCharacter(const QuestCharacterRecord& q, bool (*place)(uint8_t i, const QuestCharacterRecord& q)) {
    // A quest person who died is kept with no health left: he stays dead.
    if (q.TotalHealth == 0) return;
    // The random equipment drawn next is a base that the quest record overwrites after placement.
    uint8_t i = AppendNewPerson();
    if (i == NoCharacter) return;
    GiveRandomEquipment(i, false);
    CharacterRecord& c = Characters[i];
    GiveQuestIdentity(c, q);
    // Identity comes before placement and condition after it, so a person with no cell is left out
    // without copying the rest.
    if (!place(i, q)) return LeaveOut(i);
    CopyQuestCondition(c, q);
    GiveQuestOrder(i, q);
    if (q.Order == "ATTACK" && q.OrderTarget == "PLAYER") c.Hostile = true;
    // Chairs are numbered from 1. Marking the chair under his cell as taken keeps later arrivals
    // from being seated on him. The loop stops at the first number Chairs does not hold.
    for (int k = 1; k <= ChairCount && Chairs.Holds(k); k++)
        if (Chairs[k].X == c.X && Chairs[k].Y == c.Y) Chairs[k].Taken = true;
}

void PlaceQuestCharactersAtHome() {
    // The base name is upper-cased and cut to its first 30 characters before it is compared with
    // each upper-cased HomeName.
    std::string home = UpperCaseText(BaseNameInSystem(CurrentSystem, CurrentBase)).substr(0, 30);
    // Only template-0 people live at a home. Templated ones arrive through SpawnQuestCharacter
    // instead.
    for (const QuestCharacterRecord& q : QuestCharacters)
        if (q.Active && q.HomeIsBase && q.Template == 0 && UpperCaseText(q.HomeName) == home)
            BringQuestCharacter(q, PutAtHome);
}

void PlaceMissionContacts() {
    for (const PlayerMissionRecord& m : PlayerMissions) {
        if (!GiverWaitsHere(m)) continue;
        uint8_t i = AddMissionPerson(m.Id, m.Name1, LowByte(m.Params[11]));
        if (i != NoCharacter) SeatOrWalk(i);
    }
    // Offers with Params[1] == 0 name no place and are skipped.
    for (const MissionRecord2& o : FixerOffers)
        if (o.Params[1] != 0 && BaseOfPlace(o.Params[1], o.Params[2]) == CurrentBase) PlaceFixerOffer(o);
}

void PlaceWingmenForHire() {
    for (const WingmanRecord& w : WingmenForHire) {
        if (w.Base != CurrentBase || w.Hired) continue;
        // The first wingman who finds no free chair, or no free slot, ends the loop, so later
        // candidates are not placed.
        if (!FreeDockChairExists()) return;
        uint8_t i = AddMissionPerson(w.Id, w.Name, w.Colour);
        if (i == NoCharacter) return;
        TakeBarSeat(i);
    }
}

void PlacePatrons() {
    if (BasePopulationMax == 0) return;
    // For example, min 5 and max 15 give 6 + Random(10) patrons.
    int n = BasePopulationMin + 1 + Random(BasePopulationMax - BasePopulationMin);
    // Police are a tenth of the maximum, rounded down (15 gives 1), and none on a pirate base.
    // When n is smaller than this count, every patron is an officer.
    int police = IsPirateBase(BaseClass) ? 0 : BasePopulationMax / 10;
    for (int k = 1; k <= n; k++) PlacePatron(k <= police);
}

void AddStaff(const std::string& first, const std::string& last, uint8_t stance, uint8_t colour, uint8_t x, uint8_t y) {
    uint8_t i = AppendNewPerson();
    // An off-map post leaves the new person out.
    if (i == NoCharacter || !IsOnWalkingMap(x, y)) return LeaveOut(i);
    GiveRandomEquipment(i, false);
    CharacterRecord& c = Characters[i];
    c.FirstName = first;
    c.LastName = last;
    c.Present = true;
    // A colour of 0 means a random one.
    c.Colour = colour != 0 ? colour : RandomPersonColour();
    c.Stance = stance;
    c.X = x;
    c.Y = y;
    WalkingMap[x][y].Occupant = i;
    // Only the exact role names Guard, Security Guard and Prison Administrator are armed and made
    // lawmen. Other staff keep their random equipment and skills.
    bool guard = first == "Guard" || first == "Security Guard", administrator = first == "Prison Administrator";
    if (!guard && !administrator) return;
    MakeLawman(c);
    c.WillTalk = true;
    if (guard)
        ArmGuard(c);
    else
        ArmPrisonAdministrator(c);
}

void PlaceBaseStaff() {
    for (const StaffPostRecord& post : StaffPostsOfBase(CurrentBase))
        AddStaff(post.Role, "", post.Stance, post.Colour, post.X, post.Y);
}

void PopulateBase() {
    // The profile is loaded before any placement step, and the steps below run in this order.
    LoadBaseProfile(CurrentBase);
    // With a load pending, Characters is cut back to the player before anyone is added.
    if (PendingLoadSlot != 0) ResetCharactersToPlayer();
    if (QuestRunning) PlaceQuestCharactersAtHome();
    PlaceMissionContacts();
    PlacePassengersAndTargets();
    if (!IsPirateBase(BaseClass)) PlaceWingmenForHire();
    PlaceBaseStaff();
    PlacePatrons();
    // Runs last, after every person has been appended and placed.
    PlaceCharactersOnGrid();
}
