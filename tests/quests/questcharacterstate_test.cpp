// The quest remembers its people as they stand when the player leaves a base:
// found by their full name exactly, every field of their condition copied and
// the rest of their record kept.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "quests/questcharacterstate.h"
#include "world/characters.h"
#include "world/questrecords.h"

namespace {

std::string Num(int v) { return std::to_string(v); }
// An equipment slot reads as "item/load", so both parts are compared in one string.
std::string Slot(const EquipRecord& e) { return Num(e.Item) + "/" + Num(e.Load); }

// Field n of a quest record, in the numbering the scene's CHARACTER blocks mark.
std::string QuestField(const QuestCharacterRecord& q, int n) {
    // Fingers, ears and eyes are indexed from 1. For example, field 15 is Fingers[1] and field 24
    // is Fingers[10].
    if (n >= 15 && n <= 24) return Num(q.Fingers[n - 14]);
    if (n >= 25 && n <= 26) return Num(q.Ears[n - 24]);
    if (n >= 27 && n <= 28) return Num(q.Eyes[n - 26]);
    static constexpr int equipment[8] = {1, 5, 7, 3, 6, 8, 4, 2};  // 34..41, by keyword
    // Fields 34..41 map to slots through the table: field 34 reads slot 1 and field 35 reads slot
    // 5.
    if (n >= 34 && n <= 41) return Slot(q.Equipment[equipment[n - 34]]);
    switch (n) {
        case 1: return Num(q.Active);
        case 2: return Num(q.GuardedCharacter);
        case 3: return Num(q.Blinded);
        case 4: return Num(q.Colour);
        case 5: return Num(q.Bleeding);
        case 6: return Num(q.Drunk);
        case 7: return q.FirstName;
        case 8: return Num(q.TotalHealth);
        case 9: return Num(q.LeftArm);
        case 10: return Num(q.RightArm);
        case 11: return Num(q.Head);
        case 12: return Num(q.Torso);
        case 13: return Num(q.LeftLeg);
        case 14: return Num(q.RightLeg);
        case 29: return Num(q.Nose);
        case 30: return q.HomeName;
        case 31: return Num(q.HomeIsBase);
        case 32: return Num(q.InCombat);
        case 33: return Num(q.IsMale);
        case 42: return q.Order;
        case 43: return Num(q.Spare1);
        case 44: return Num(q.Unconscious);
        case 45: return Num(q.Poisoned);
        case 46: return Num(q.Precision);
        case 47: return Num(q.Speed);
        case 48: return Num(q.Strength);
        case 49: return Num(q.Stunned);
        case 50: return q.OrderTarget;
        case 51: return Num(q.Spare2);
        case 52: return Num(q.TimeBudget);
        case 53: return Num(q.MapX);
        case 54: return Num(q.MapY);
        case 55: return q.LastName;
        case 56: return Num(q.Stance);
        case 57: return Num(q.Template);
        case 58: return Num(q.Faction);
        // Unknown numbers give "?", which never equals a person field.
        default: return "?";
    }
}

// The field of a person on foot that field n takes its value from; empty where
// the quest record keeps its own.
std::string PersonField(const CharacterRecord& c, int n) {
    // This uses the same numbering as QuestField. Field 8 comes from Health into TotalHealth, and
    // 53 and 54 come from X and Y into MapX and MapY.
    if (n >= 15 && n <= 24) return Num(c.Fingers[n - 14]);
    if (n >= 25 && n <= 26) return Num(c.Ears[n - 24]);
    if (n >= 27 && n <= 28) return Num(c.Eyes[n - 26]);
    static constexpr int equipment[8] = {1, 5, 7, 3, 6, 8, 4, 2};
    if (n >= 34 && n <= 41) return Slot(c.Equipment[equipment[n - 34]]);
    switch (n) {
        case 2: return Num(c.GuardedCharacter);
        case 3: return Num(c.Blinded);
        case 5: return Num(c.Bleeding);
        case 6: return Num(c.Drunk);
        case 8: return Num(c.Health);
        case 9: return Num(c.LeftArm);
        case 10: return Num(c.RightArm);
        case 11: return Num(c.Head);
        case 12: return Num(c.Torso);
        case 13: return Num(c.LeftLeg);
        case 14: return Num(c.RightLeg);
        case 29: return Num(c.Nose);
        case 32: return Num(c.InCombat);
        case 44: return Num(c.Unconscious);
        case 45: return Num(c.Poisoned);
        case 46: return Num(c.Precision);
        case 47: return Num(c.Speed);
        case 48: return Num(c.Strength);
        case 49: return Num(c.Stunned);
        case 52: return Num(c.TimeBudget);
        case 53: return Num(c.X);
        case 54: return Num(c.Y);
        // An empty result marks a field the store leaves alone. The first test checks these
        // empties against its copied set, so the two tables stay in step.
        default: return "";
    }
}

struct StoreStates : ::testing::Test {
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    // This leaves the player as the only character with a blank record, and empties every quest
    // record. It runs before and after each test because these tables are global.
    static void Clear() {
        ResetCharactersToPlayer();
        Characters[0] = CharacterRecord{};
        QuestCharacters.Fill({});
    }
    static CharacterRecord& Person(const std::string& first, const std::string& last, uint16_t place = OnTheBase) {
        uint8_t i = AllocCharacter();
        CharacterRecord& c = Characters[i];
        c.FirstName = first;
        c.LastName = last;
        c.ShipIndex = place;
        return c;
    }
    // The slot is reset whole before naming, so values from an earlier case cannot leak in.
    static QuestCharacterRecord& Quester(int q, const std::string& first, const std::string& last) {
        QuestCharacters[q] = {};
        QuestCharacters[q].FirstName = first;
        QuestCharacters[q].LastName = last;
        return QuestCharacters[q];
    }
};

// A person whose every field of table A differs from the quest record's
// defaults, and a record whose kept fields differ from anything a person has.
void Wound(CharacterRecord& c) {
    // Equipment slot s gets item 30+s and load s, so every slot differs and a wrong slot mapping
    // shows up. Fingers, ears, eyes and nose are set false to differ from the record's defaults.
    c.GuardedCharacter = 7, c.Blinded = 3, c.Bleeding = 4, c.Drunk = 5, c.Health = 61;
    c.LeftArm = 21, c.RightArm = 22, c.Head = 23, c.Torso = 24, c.LeftLeg = 25, c.RightLeg = 26;
    c.Fingers.Fill(false), c.Ears.Fill(false), c.Eyes.Fill(false);
    c.Nose = false, c.InCombat = true;
    for (int s = 1; s <= 8; s++) c.Equipment[s] = {static_cast<uint8_t>(30 + s), static_cast<uint8_t>(s)};
    c.Unconscious = 31, c.Poisoned = 32, c.Precision = 33, c.Speed = 34, c.Strength = 35, c.Stunned = 36;
    c.TimeBudget = 4321, c.X = 44, c.Y = 55;
    c.Colour = 3, c.IsMale = false, c.Stance = 7, c.Affiliation = 2;  // none of these is taken
}

void Mark(QuestCharacterRecord& q) {
    // These are kept fields, given values no wounded person supplies, so a field copied by mistake
    // would change them.
    q.Active = true, q.Colour = 12, q.HomeName = "BASIN", q.HomeIsBase = false, q.IsMale = true;
    q.Order = "ATTACK", q.OrderTarget = "PLAYER", q.Spare1 = 91, q.Spare2 = 92, q.MapX = 9, q.MapY = 8;
    q.Stance = 8, q.Template = 2, q.Faction = 6;
}

TEST_F(StoreStates, EveryFieldIsCopiedOrKeptByItsNumber) {
    // These are the 44 field numbers that have a person counterpart.
    const std::set<int> copied = {2,  3,  5,  6,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                                  26, 27, 28, 29, 32, 34, 35, 36, 37, 38, 39, 40, 41, 44, 45, 46, 47, 48, 49, 52, 53, 54};
    // Each round runs once for a person on the base and once for one aboard the player's ship.
    for (uint16_t place : {OnTheBase, PlayerShipPlace}) {
        Clear();
        CharacterRecord& c = Person("Ilse", "Varga", place);
        Wound(c);
        QuestCharacterRecord& q = Quester(3, "Ilse", "Varga");
        Mark(q);
        // A copy of the record is taken before storing, so kept fields can be compared afterwards.
        const QuestCharacterRecord before = q;
        StoreQuestCharacterStates();
        // A passenger's cell is one of the ship: the record keeps its own.
        bool onBase = place == OnTheBase;
        for (int n = 1; n <= 58; n++) {
            bool taken = copied.count(n) && (onBase || (n != 53 && n != 54));
            EXPECT_EQ(!PersonField(c, n).empty(), copied.count(n) == 1) << "field " << n;
            if (taken) {
                // This fails if the person's value equals the record's old one, since then the
                // equality below would prove nothing.
                EXPECT_NE(QuestField(before, n), PersonField(c, n)) << "field " << n << " shows nothing";
                EXPECT_EQ(PersonField(c, n), QuestField(q, n)) << "field " << n;
            } else {
                EXPECT_EQ(QuestField(before, n), QuestField(q, n)) << "field " << n;
            }
        }
    }
}

TEST_F(StoreStates, APersonIsFoundByHisFullNameExactlyWithCase) {
    struct Case {
        const char *questFirst, *questLast, *first, *last;
        bool found;
    } cases[] = {
        {"Jo", "", "Jo", "", true},
        {"Jo", "", "Jo", "Kay", false},
        {"Jo", "", "jo", "", false},
        {"Jo", "Kay", "Jo", "Kay", true},
        {"Jo", "Kay", "JO", "KAY", false},
        {"Jo", "Kay", "Jo Kay", "", true},  // the same full name
        {"Jo", "Kay", "Jo", "", false},
    };
    for (const Case& k : cases) {
        Clear();
        Person(k.first, k.last).Health = 40;
        Quester(1, k.questFirst, k.questLast);
        StoreQuestCharacterStates();
        std::string name = std::string(k.first) + "/" + k.last + " as " + k.questFirst + "/" + k.questLast;
        // A record that is not matched keeps UnhurtHealth, the health a reset record holds.
        EXPECT_EQ(k.found ? 40 : UnhurtHealth, QuestCharacters[1].TotalHealth) << name;
    }
}

TEST_F(StoreStates, OnlyThePresentReachTheFirstRecordOfTheirName) {
    // Two records share one name. Only slot 2, the first, takes the person's 50, and slot 5 keeps
    // UnhurtHealth.
    Quester(2, "Ilse", "Varga");
    Quester(5, "Ilse", "Varga");
    Quester(6, "Bo", "Tull").TotalHealth = 80;  // not on this base
    QuestCharacterRecord& gone = Quester(7, "Cy", "Dorn");
    gone.Active = false;  // a scene change cleared him; his person still reports
    Person("Ilse", "Varga").Health = 50;
    Person("Cy", "Dorn").Health = 30;
    Person("Ed", "Patron").Health = 10;  // no quest record of his
    CharacterRecord& absent = Person("Bo", "Tull");
    absent.Health = 5;
    // A person marked not present is skipped, so record 6 keeps its 80.
    absent.Present = false;
    StoreQuestCharacterStates();
    EXPECT_EQ(50, QuestCharacters[2].TotalHealth);
    EXPECT_EQ(UnhurtHealth, QuestCharacters[5].TotalHealth);
    EXPECT_EQ(80, QuestCharacters[6].TotalHealth);
    // Record 7 is inactive but still takes its person's health, and its Active flag is left false.
    EXPECT_EQ(30, QuestCharacters[7].TotalHealth);
    EXPECT_FALSE(QuestCharacters[7].Active);
    EXPECT_EQ(UnhurtHealth, QuestCharacters[11].TotalHealth) << "the block being read is no character";
    // Ed Patron has no record, and none of these empty slots is given his name.
    for (int q : {1, 3, 4, 8, 9, 10}) EXPECT_TRUE(QuestCharacters[q].FirstName.empty());
}

TEST_F(StoreStates, ThePlayerAloneStoresNothing) {
    // The player's own record never reaches a quest record, even one of his name.
    Characters[0].FirstName = "Ilse";
    Characters[0].LastName = "Varga";
    // Characters[0] holds the player. Even with a matching name and health 3, record 1 stays
    // unhurt.
    Characters[0].Health = 3;
    Quester(1, "Ilse", "Varga");
    StoreQuestCharacterStates();
    EXPECT_EQ(UnhurtHealth, QuestCharacters[1].TotalHealth);
}

}  // namespace
