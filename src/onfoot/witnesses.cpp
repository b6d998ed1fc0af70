// Who sees the player's attacks on a base, what they cost him, what the witness
// says over his head, who turns on him; and the victim's cry for help.
#include "onfoot/combat.h"

#include <string>

#include "onfoot/characterattacks.h"
#include "onfoot/charactermessage.h"
#include "onfoot/groundobjects.h"
#include "onfoot/lines.h"
#include "onfoot/onfootview.h"
#include "onfoot/place.h"
#include "onfoot/sight.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/video.h"
#include "world/baseprofiles.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/geometry.h"
#include "world/playerstate.h"

namespace {

// The wait passed to WaitAnnouncement while a witness's speech box stays up.
constexpr uint16_t WitnessBoxCycles = 100;
// Fines for assault and murder, with higher amounts when the victim is a police officer.
constexpr int32_t AssaultFine = 2000, PoliceAssaultFine = 5000, MurderFine = 30000, PoliceKillingFine = 50000;

// Exact, case-sensitive match against each name.
bool IsOneOf(const std::string& role, std::initializer_list<const char*> roles) {
    for (const char* r : roles)
        if (role == r) return true;
    return false;
}

// Speech keeps its quotation marks: around one line, or opening the first of
// two and closing the second.
void SetSpeech(const std::string& first, const std::string& second) {
    // With an empty second line, the single line gets both quotation marks.
    if (second.empty())
        SetMessageBoxLines("\"" + first + "\"", "", "");
    else
        SetMessageBoxLines("\"" + first, second + "\"", "");
}

// The player's word for himself in a witness's mouth.
std::string GuyOrWoman() { return PlayerGender != 0 ? "guy" : "woman"; }

// A bystander turns on the attacker: at range when the attacker holds a gun,
// else hand to hand when his nerve holds.
void JoinAgainst(CharacterRecord& j, uint8_t attacker, bool setInCombat) {
    // Characters at or past FirstErrandState are left alone. Someone with no gun fights hand to
    // hand only when Random(100) falls below his Health, so healthier bystanders join more often.
    if (j.State >= FirstErrandState) return;
    if (HoldsFirearm(Characters[attacker]))
        j.State = RangedFightState;
    else if (Random(100) < j.Health)
        j.State = MeleeFightState;
    // A bystander already in a fight state keeps that state and is retargeted at the attacker even
    // when his nerve fails.
    if (j.State != RangedFightState && j.State != MeleeFightState) return;
    j.Target = attacker;
    if (setInCombat) j.InCombat = true;
}

bool SeesAttack(uint8_t n, uint8_t victim, uint8_t attacker) {
    const CharacterRecord& i = Characters[n];
    // The victim, the attacker and anyone absent or dead never witness.
    if (!i.Present || !IsCharacterHere(n) || i.Dead || n == victim || n == attacker) return false;
    // The attacker's own bodyguard looks away.
    if (i.GuardedCharacter == attacker) return false;
    // When Random(3) gives 0, an ordinary witness misses the attack; police officers and
    // bodyguards always look.
    if (Random(3) == 0 && !IsPoliceOfficer(i) && i.FirstName != "Bodyguard") return false;
    // The blind, the dazed and the senseless see nothing.
    if (i.Blinded >= 91 || i.Stunned >= 91 || i.Unconscious >= 51) return false;
    const CharacterRecord& a = Characters[attacker];
    // Sight runs from the attacker's cell to the witness's cell.
    return CanSee(a.X, a.Y, i.X, i.Y);
}

// Called by a bystander who is nobody in particular, the police of the place come
// running, whether they see the player or not.
void CallPolice() {
    // Every present officer who is neither blinded nor stunned and not busy with an errand turns
    // on the player (index 0), except when Random(3) gives 0. InCombat is left unchanged.
    for (uint8_t n = 1; n < CharacterCount && n < Characters.size(); n++) {
        CharacterRecord& i = Characters[n];
        if (!i.Present || !IsCharacterHere(n) || i.Dead || i.Blinded >= 91 || i.Stunned >= 91) continue;
        if (!IsPoliceOfficer(i) || i.State >= FirstErrandState || Random(3) == 0) continue;
        JoinAgainst(i, 0, false);
    }
}

// Does nothing when the speaker's cell is not visible. Otherwise the box stays up for
// WitnessBoxCycles, then the view is redrawn and presented again to wipe it.
void ShowWitnessBox(uint8_t speaker) {
    const CharacterRecord& s = Characters[speaker];
    if (!IsCellVisible(s.X, s.Y)) return;
    ShowCharacterMessage(speaker);
    PresentScreen();
    WaitAnnouncement(WitnessBoxCycles);
    RedrawOnFootView();
    PresentScreen();
}

enum class WitnessKind { Police, Bodyguard, Bystander };
// Police are checked first. A bodyguard speaks as one only when he guards this victim; a bodyguard
// guarding someone else speaks as a bystander.
WitnessKind KindOfWitness(uint8_t w, uint8_t victim) {
    const CharacterRecord& c = Characters[w];
    if (IsPoliceOfficer(c)) return WitnessKind::Police;
    if (c.FirstName == "Bodyguard" && c.GuardedCharacter == victim) return WitnessKind::Bodyguard;
    return WitnessKind::Bystander;
}

void SayAssaultLine(WitnessKind kind) {
    if (kind == WitnessKind::Police) {
        SetSpeech(Random(2) == 0 ? "You're not getting away with that!" : "You just earned yourself a fine!", "");
    } else if (kind == WitnessKind::Bodyguard) {
        SetSpeech(Random(2) == 0 ? "You're gonna regret doing that!" : "Big mistake, " + std::string(PlayerGender != 0 ? "buddy" : "girl") + "!", "");
    } else {
        int r = Random(3);
        if (r == 0) SetSpeech("Somebody help!", "This " + GuyOrWoman() + " just attacked somebody!");
        if (r == 1) SetSpeech("Hey! I saw that!", "");
        if (r == 2) SetSpeech("Help! Assault!", "");
    }
}

void SayMurderLine(WitnessKind kind, const CharacterRecord& victim) {
    if (kind == WitnessKind::Police) {
        if (Random(2) == 0)
            SetSpeech("Freeze, killer!", "");
        else
            SetSpeech("You're not gonna get away", "with murder on my watch!");
    } else if (kind == WitnessKind::Bodyguard) {
        if (Random(2) == 0)
            SetSpeech("Damn you straight to Hell!", "");
        else
            SetSpeech("Dammit! That's the first", "client I've ever lost!");
    } else {
        int r = Random(3);
        if (r == 0) SetSpeech("Somebody help!", "This " + GuyOrWoman() + " just killed somebody!");
        if (r == 1) SetSpeech(std::string("Hey! You just killed that ") + (victim.IsMale ? "guy" : "woman") + "!", "");
        if (r == 2) SetSpeech("Help! Murder! Police!", "");
    }
}

// Idle characters (below FirstErrandState) are free. States above PickUpState are busy. In
// between, a character is free with no secondary state, or when his secondary fight state
// (RangedFightState to 14) aims at someone missing, dead, down or gone.
bool IsFreeToAnswer(const CharacterRecord& c) {
    if (c.State < FirstErrandState) return true;
    if (c.State > PickUpState) return false;
    if (c.State2 == 0) return true;
    if (c.State2 < RangedFightState || c.State2 > 14) return false;
    const CharacterRecord* t = CharacterAt(c.Target2);
    return !t || t->Dead || t->Unconscious >= 51 || t->Stunned >= 91 || !t->Present ||
           !IsCharacterHere(static_cast<uint8_t>(c.Target2));
}

bool HearsCry(const CharacterRecord& i, const CharacterRecord& v) {
    // The cry is heard within 5 + Random(20) cells; police get a second chance within 10 +
    // Random(35). Example: at distance 12 an ordinary character hears it only when Random(20) is
    // above 7.
    int d = CellDistance(i.X, v.X, i.Y, v.Y);
    if (d < Random(20) + 5) return true;
    return IsPoliceOfficer(i) && d < Random(35) + 10;
}

void AnswerCry(CharacterRecord& i) {
    // Only idle characters pick a fight state: ranged with a gun, melee with a hand weapon, ranged
    // for bodyguards and police. Any new fight state targets the player (0). StandUpToFight runs
    // for everyone who answers.
    if (i.State < FirstErrandState) {
        if (HoldsFirearm(i))
            i.State = RangedFightState;
        else if (HoldsHandWeapon(i))
            i.State = MeleeFightState;
        else if (i.FirstName == "Bodyguard" || IsPoliceOfficer(i))
            i.State = RangedFightState;
        if (i.State == RangedFightState || i.State == MeleeFightState) {
            i.Target = 0;
            i.InCombat = true;
        }
    }
    StandUpToFight(i);
}

// The victim's chance of crying out: the weaker and the emptier-handed, the likelier.
int CryChance(const CharacterRecord& v) {
    // The integer ratio UnhurtHealth / Health grows as the victim weakens, and CryForHelp uses the
    // result e as the range for Random. Example: an unhurt victim gives 6 - 1 = 5; with both hands
    // empty that drops to 1. A victim at a third of his health with empty hands comes out below
    // zero and is clamped to 0.
    int e = 6 - UnhurtHealth / v.Health;
    if (!IsWeaponItem(v.Equipment[RightHandSlot].Item)) e -= 2;
    if (!IsWeaponItem(v.Equipment[LeftHandSlot].Item)) e -= 2;
    return e < 0 ? 0 : e;
}

}  // namespace

uint8_t RallyBystanders(uint8_t victim, uint8_t attacker, bool fightGoingOn) {
    // Returns 0, meaning no reporter, with fewer than two characters or an invalid index.
    if (CharacterCount < 2 || !IsCharacterIndex(victim) || !IsCharacterIndex(attacker)) return 0;
    uint8_t reporter = 0;
    for (uint8_t n = 1; n < CharacterCount && n < Characters.size(); n++) {
        if (!SeesAttack(n, victim, attacker)) continue;
        CharacterRecord& i = Characters[n];
        // The reporter is the first witness whose cell is visible; if the attacker is not the
        // player, the first witness at all.
        if (reporter == 0 && (IsCellVisible(i.X, i.Y) || attacker != 0)) reporter = n;
        // Only when no fight is going on: each witness turns on the attacker when Random(3) gives
        // 0, and police officers always do, subject to JoinAgainst's own errand and nerve rules.
        if (Random(3) == 0 && !fightGoingOn) JoinAgainst(i, attacker, true);
        if (IsPoliceOfficer(i) && !fightGoingOn) JoinAgainst(i, attacker, true);
    }
    return reporter;
}

void WitnessAssault(uint8_t victim, uint8_t attacker, bool fightGoingOn) {
    const CharacterRecord* v = CharacterAt(victim);
    // Only the player's attacks on a base have consequences here.
    if (!v || !OnBase || attacker != 0) return;
    if (IsPirateBase(BaseClass) || BaseClass == PrisonBase || BaseClass == ResearchFacility)
        return;
    // Assaulting an officer brings the fine at once, with no witness, speech or bystanders joining
    // in.
    if (IsPoliceOfficer(*v)) {
        AddFine(PoliceAssaultFine, PoliceAssaultOffence);
        return;
    }
    // Without a reporter there is no fine and no speech.
    uint8_t w = RallyBystanders(victim, 0, fightGoingOn);
    if (w == 0) return;
    AddFine(AssaultFine, AssaultOffence);
    WitnessKind kind = KindOfWitness(w, victim);
    SayAssaultLine(kind);
    // A plain bystander calls the police; officers and bodyguards only speak.
    if (kind == WitnessKind::Bystander) CallPolice();
    ShowWitnessBox(w);
}

void WitnessMurder(uint8_t victim, uint8_t killer, bool fightGoingOn) {
    const CharacterRecord* v = CharacterAt(victim);
    // Unlike assault, murder is still punished at prisons and research facilities; only pirate
    // bases are exempt.
    if (!v || !OnBase || killer != 0 || IsPirateBase(BaseClass)) return;
    if (IsPoliceOfficer(*v)) {
        // Killing an officer brings the ban and the fine whether anyone saw it or not.
        AddBanDays(MurderBan);
        AddFine(PoliceKillingFine, PoliceKillingOffence);
        return;
    }
    uint8_t w = RallyBystanders(victim, 0, fightGoingOn);
    if (w == 0) return;
    AddBanDays(MurderBan);
    AddFine(MurderFine, MurderOffence);
    WitnessKind kind = KindOfWitness(w, victim);
    SayMurderLine(kind, *v);
    if (kind == WitnessKind::Bystander) CallPolice();
    ShowWitnessBox(w);
}

void CryForHelp(uint8_t victim) {
    CharacterRecord* found = CharacterAt(victim);
    // Index 0 is the player, who never cries for help.
    if (!found || victim == 0) return;
    CharacterRecord& v = *found;
    if (v.Health == 0 || v.Stunned >= 91 || v.Dead) return;
    // Health is known to be nonzero here, so the division in CryChance is safe.
    int e = CryChance(v);
    if (!OnBase || IsPirateBase(BaseClass)) return;
    if (Random(e) != 0) return;
    // Officers, guards, administrators and clerks never cry for help.
    if (IsOneOf(v.FirstName, {"Police Officer", "Bodyguard", "Guard", "Security Guard", "Prison Administrator", "Clerk"}))
        return;
    // The null entry stands for the line built from the player's gender when it is chosen.
    static const char* const Cries[] = {"Help! Somebody help!", nullptr, "Help!", "Somebody call the police!"};
    int r = Random(4);
    SetSpeech(Cries[r] ? Cries[r] : "This " + GuyOrWoman() + " is trying to kill me!", "");
    for (uint8_t n = 1; n < CharacterCount && n < Characters.size(); n++) {
        CharacterRecord& i = Characters[n];
        // Characters already in combat and counter staff do not answer the cry.
        if (n == victim || i.InCombat || !i.Present || i.Dead || !IsCharacterHere(n)) continue;
        if (IsCounterStaff(i.FirstName)) continue;
        if (!IsFreeToAnswer(i) || !HearsCry(i, v)) continue;
        AnswerCry(i);
    }
    // The victim's box is shown only in combat mode; otherwise the speech is only set.
    if (CombatMode) ShowWitnessBox(victim);
}
