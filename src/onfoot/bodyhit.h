// Where a shot lands on the body figure and what it does there: the wound's text,
// the body region, bleeding, the damage after a helmet or a vest took its share,
// the eye, ear, nose or finger it may cost, and the marks of the player's wounds.
// A close blow (closeblow.h) writes the same outcome.
#pragma once
#include <cstdint>
#include <string>

struct CharacterRecord;

constexpr uint8_t NoAttackingCharacter = 255;    // a hit with nobody behind it: grenade shrapnel
constexpr uint8_t NoWeaponSlot = 255;  // a hit with no weapon in a hand
constexpr size_t HitTextLength = 60;

// BodyRegion: 0 the point missed the body.
enum BodyRegion : uint8_t { NoRegion = 0, HeadRegion, TorsoRegion, LeftArmRegion, RightArmRegion, LeftLegRegion, RightLegRegion };

// HitMessageKind: how the attack code words the hit over the victim.
enum HitMessageKindCode : uint8_t { OrdinaryWound = 1, FleshWoundKind = 2, PartLostKind = 3, ArmourHitKind = 4 };

// The outcome of the last hit or blow; each resolution overwrites it and its
// caller reads it at once.
struct HitOutcomeRecord {
    std::string HitText;         // the wound, an armour line, "MISS" or "BLOCKED"; at most 60 characters
    uint8_t HitRegion = 0;       // BodyRegion
    bool HitBleeds = false;
    uint8_t HitDamage = 0;       // after armour
    uint8_t HitMessageKind = OrdinaryWound;
    bool CloseAttackCut = false;  // the blow cut (a blade)
    uint16_t BlowPointX = 0;      // the figure cell of a blow's wound on the player
    uint16_t BlowPointY = 0;
};
extern HitOutcomeRecord HitOutcome;
// Set when a shot's weapon was knocked out of the shooter's hand instead of firing
// (the player's aimed shot and a character's alike).
extern bool WeaponKnockedAway;
// A new resolution starts from nothing; the blow point stays until a blow draws one.
void ClearHitOutcome();

// Turns a hit at figure cell (x, y) of `target` into HitOutcome. The attacker's
// weapon in `weaponSlot` (7 or 8; 255 none) gives the damage range and loses a
// round; without attacker (255) or weapon the caller has set WeaponDamageMin and
// WeaponDamageMax. May cost the target an eye, an ear, the nose or a finger and
// wear down or destroy his helmet or vest; changes no condition nor Health.
void ResolveBodyHit(uint8_t x, uint8_t y, uint8_t attacker, uint8_t target, uint8_t weaponSlot);

// Whether a hit of that region at figure cell (x, y) strikes the target's armour:
// a helmet outside the throat's cells, a vest on the torso or on its lower rim.
bool PointStrikesArmour(const CharacterRecord& target, uint8_t region, uint8_t x, uint8_t y);
// The vest's lower rim on the figure: the belt row and the middle below it.
bool IsOnArmourRim(uint16_t x, uint16_t y);

// Helmet (slot 1) or vest (slot 2) takes the hit: it absorbs its condition's share
// of HitDamage and loses `wear`; HitText becomes its line, in the long form
// (" is hit", " is destroyed") when `longForm`. A condition above 100 counts as 100.
void ArmourTakesHit(CharacterRecord& target, uint8_t slot, uint8_t wear, bool longForm);
// What a vest loses of a hit's damage d on the torso, or on its rim (the reverse).
uint8_t VestWear(uint8_t vest, uint8_t d, bool rim);
// A helmet or vest worn down to 0 leaves its slot, and the player's load.
void RemoveWornOutArmour(uint8_t target);
// The condition of a region's body part; nullptr for region 0 or above 6.
uint8_t* PartOfRegion(CharacterRecord& c, uint8_t region);

// How a wound of the player came: each marks and deepens it its own way.
enum WoundCause : uint8_t { ShotWound, BluntBlowWound, CutBlowWound, ShrapnelWound };
// Records the player's wound of the last hit at figure cell (x, y), when it is one
// worth a mark (a shot or shrapnel above 5 damage or bleeding, a cut or bleeding
// blow): a wound already at that cell deepens, else the first free of the 20
// slots takes it (none free: nothing). May set HitBleeds and count the player's
// bleeding wounds. True when a slot was written.
bool RecordPlayerWound(uint8_t x, uint8_t y, WoundCause cause);
