// What the player's missions put at a nav point when he arrives: the ships
// they meet, join or fight, the ambushes, the pilots and containers, and the
// traffic they keep away, with the missions' own draws scripted.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "missionfixture.h"
#include "space/navpointships.h"
#include "missions/offerdraws.h"
#include "platform/random.h"
#include "space/navpopulation.h"
#include "spacefixture.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/missionrecords.h"
#include "world/playerstate.h"
#include "world/shipclasses.h"
#include "world/ships.h"
#include "world/spaceobjects.h"
#include "world/starmap.h"
#include "world/vocabulary.h"

namespace {

constexpr uint8_t M = 3;  // the mission slot the cases use

// The player at (20000, 20000) in Loye (system 2) with radar range 1000; nav
// points 1..4 lie 100 cells apart eastwards, 3 has a base and 4 is a jump point.
// Every side hates him (-60), so a ship whose attitude is corrected shows it.
struct NavPointShips : MissionTest {
    // Rerun at the top of each table-driven case so every case starts from the same scene; traffic
    // starts all on, so each 0 in a result was switched off by a mission.
    void SetUp() override {
        MissionTest::SetUp();
        ResetSpaceSceneAmongFourNavPoints();
        NavPoints[3].HasBase = true;
        NavPoints[4].IsJumpPoint = true;
        RadarRange = 1000;
        FactionStanding.Fill(-60);
        for (bool& t : TrafficEnabled) t = true;
    }
};

// The computer class a fighter was built as, known by its hull, speeds and side
// (the player's own hulls, below 21, look like the merchants').
int FighterClass(const FighterRecord& f) {
    // Scans classes 21 to 200 and returns the first row matching all six fields, or 0 when none
    // does; capitals are read from ShipClass instead, so this serves fighters only.
    for (int c = 21; c <= 200; c++) {
        const FighterClassRow* row = FighterClassOf(static_cast<uint8_t>(c));
        if (row && row->Glyph == f.Glyph && row->MaxSpeed == f.MaxSpeed && row->TurnDelay == f.TurnDelay &&
            row->AccelerationDelay == f.AccelerationDelay && row->DisabledDuration == f.DisabledDuration &&
            row->Faction == f.Faction)
            return c;
    }
    return 0;
}

// One tagged ship: its slot, which table it lives in, and its class.
struct Seen {
    uint16_t Slot;
    bool IsFighter;
    int Class;
};

// The live computer ships carrying the tag, fighters first, in slot order.
std::vector<Seen> Tagged(uint8_t tag) {
    // The order, fighters then capitals, each by slot, is the order the cases' Classes and
    // SlotParams lists follow.
    std::vector<Seen> seen;
    for (uint16_t i = 1; i < FighterCount; i++)
        if (Fighters[i].Active && Fighters[i].MissionTag == tag) seen.push_back({i, true, FighterClass(Fighters[i])});
    for (uint16_t i = 1; i < CapitalCount; i++)
        if (Capitals[i].Active && Capitals[i].MissionTag == tag) seen.push_back({i, false, Capitals[i].ShipClass});
    return seen;
}

std::string Traffic() {
    std::string t;
    // Faction 1 comes first: "0011011" means factions 3, 4, 6 and 7 still have traffic.
    for (int f = 1; f <= 7; f++) t += TrafficEnabled[f] ? '1' : '0';
    return t;
}

// Amounts are 1-based like Params, so the first listed value lands in Amounts[1]; the fixed names
// and Id let cases check which name a ship was given.
PlayerMissionRecord& Mission(uint8_t kind, std::initializer_list<uint16_t> params, std::initializer_list<int32_t> amounts = {}) {
    PlayerMissionRecord& m = HoldMission(M, kind, params);
    int a = 1;
    for (int32_t v : amounts) m.Amounts[a++] = v;
    m.Name1 = "Kestrel Dawn";
    m.Name2 = "Orsa/Venn/0";
    m.Id = 4242;
    return m;
}

// Ships are added around the nav point's own coordinates, as on a real arrival.
void Arrive(uint8_t system, uint8_t nav) { AddMissionShips(system, nav, NavPoints[nav].X, NavPoints[nav].Y); }

// A person of the mission riding aboard the player's ship (or elsewhere).
void TakeAboard(uint8_t mission, uint16_t place) {
    // CharacterCount follows the vector's size, cast to uint8_t; a place of PlayerShipPlace means
    // aboard the player's ship.
    Characters.emplace_back();
    CharacterCount = static_cast<uint8_t>(Characters.size());
    CharacterRecord& c = Characters.back();
    c.Present = true;
    c.MissionSlot = mission;
    c.ShipIndex = place;
}

}  // namespace

// Each row holds one mission in slot M, arrives somewhere and checks the tagged ships' classes,
// the Params given their slots and the traffic left on. For example "7 the convoy" yields fighters
// 81 and 82 then capital 202, so Params 6, 8 and 4 get their slots, and only faction 6 keeps
// traffic.
TEST_F(NavPointShips, EveryKindPutsItsShipsAtItsPointAndKeepsItsTrafficAway) {
    struct Case {
        const char* Name;
        uint8_t Kind;
        std::vector<uint16_t> Params;
        std::vector<int32_t> Amounts;
        uint8_t StepSet;       // a StepDone entry set, 0 none
        char Outcome;          // 'c' completed, 'e' expired, 'f' failed, else live
        bool Aboard;           // the mission's person rides aboard the player's ship
        uint8_t System, Nav;   // where the player arrives
        std::vector<int32_t> Draws;
        std::vector<int> Classes;  // of the tagged ships, fighters first
        std::vector<int> SlotParams;  // the Params receiving their slots, in the same order
        const char* ShipName;  // of the first tagged ship ("" not checked)
        int Guard;             // its GuardRadius, -1 not checked
        int Hails;             // its WillHail, -1 not checked
        bool Corrected;        // every tagged ship's hostility raised to 0
        const char* Traffic;   // TrafficEnabled 1..7 afterwards
    } cases[] = {
        {"3 at its point", 3, {2, 2, 0, 0, 0, 21}, {}, 0, ' ', false, 2, 2, {}, {21}, {5}, "Kestrel Dawn", 1000, 1, true, "0011011"},
        {"3 at another point", 3, {2, 2, 0, 0, 0, 21}, {}, 0, ' ', false, 2, 3, {}, {}, {}, "", -1, -1, false, "1111111"},
        {"3 in another system", 3, {2, 2, 0, 0, 0, 21}, {}, 0, ' ', false, 5, 2, {}, {}, {}, "", -1, -1, false, "1111111"},
        {"3 completed", 3, {2, 2, 0, 0, 0, 21}, {}, 0, 'c', false, 2, 2, {}, {}, {}, "", -1, -1, false, "1111111"},
        {"3 expired", 3, {2, 2, 0, 0, 0, 21}, {}, 0, 'e', false, 2, 2, {}, {}, {}, "", -1, -1, false, "1111111"},
        {"3 failed", 3, {2, 2, 0, 0, 0, 21}, {}, 0, 'f', false, 2, 2, {}, {}, {}, "", -1, -1, false, "1111111"},
        {"5 its ship", 5, {2, 2, 0, 0, 0, 0, 0, 0, 82}, {}, 0, ' ', false, 2, 2, {}, {82}, {8}, "Kestrel Dawn", 1000, 1, true, "0011011"},
        {"6 its ship", 6, {2, 2, 0, 0, 0, 0, 0, 0, 202}, {}, 0, ' ', false, 2, 2, {}, {202}, {8}, "Kestrel Dawn", 1000, 1, true, "0011011"},
        {"7 the convoy", 7, {2, 1, 0, 0, 2, 0, 81, 0, 82}, {0, 0, 202}, 0, ' ', false, 2, 2, {}, {81, 82, 202}, {6, 8, 4}, "", 65500, 1, true, "0000010"},
        {"7 started", 7, {2, 1, 0, 0, 2, 0, 81}, {0, 0, 202}, 1, ' ', false, 2, 2, {}, {}, {}, "", -1, -1, false, "1111111"},
        {"51 ambush", 51, {2, 1, 4, 2}, {}, 0, ' ', false, 2, 2, {0, 50, 49, 99}, {21, 21}, {}, "", 500, -1, false, "0000000"},
        {"51 quiet", 51, {2, 1, 4, 2}, {}, 0, ' ', false, 2, 2, {1}, {}, {}, "", -1, -1, false, "0111111"},
        {"51 visited", 51, {2, 1, 4, 2}, {}, 2, ' ', false, 2, 2, {}, {}, {}, "", -1, -1, false, "1111111"},
        {"52 ambush", 52, {2, 2, 5}, {}, 0, ' ', false, 2, 2, {0, 99, 99, 99}, {101}, {}, "", 500, -1, false, "0001000"},
        {"52 quiet", 52, {2, 2, 5}, {}, 0, ' ', false, 2, 2, {1}, {}, {}, "", -1, -1, false, "1111011"},
        {"53 Grathuun at 100", 53, {2, 2, 2, 100}, {}, 0, ' ', false, 2, 2, {0, 0, 0, 1, 1, 1, 1}, {41, 41, 41, 42}, {}, "", 500, -1, false, "0000000"},
        {"54 done", 54, {2, 2, 2, 100}, {}, 1, ' ', false, 2, 2, {}, {}, {}, "", -1, -1, false, "1111111"},
        {"55 its ship", 55, {2, 0, 2, 0, 141}, {}, 0, ' ', false, 2, 2, {}, {141}, {4}, "Kestrel Dawn", 1000, 1, true, "0011011"},
        {"56 and its partner", 56, {2, 2, 3, 0, 0, 21, 0, 83}, {}, 0, ' ', false, 2, 2, {}, {21, 83}, {5, 7}, "Kestrel Dawn", 1000, 1, true, "0011011"},
        {"57 the bounty, pirates back", 57, {0, 0, 0, 0, 0, 21, 1, 1}, {1000, 2, 2}, 0, ' ', false, 2, 2, {}, {21}, {5}, "Kestrel Dawn", 1000, 0, false, "1000000"},
        {"58 taken aboard", 58, {0, 0, 0, 0, 0, 21, 1, 1}, {1000, 2, 2}, 0, ' ', true, 2, 2, {}, {}, {}, "", -1, -1, false, "1111111"},
        {"59 the raiding party", 59, {2, 2, 5, 3, 4, 1, 21, 21}, {}, 0, ' ', false, 2, 2, {}, {21, 21}, {9, 10}, "", 65500, 1, true, "1111111"},
        {"59 another raid point", 59, {2, 2, 5, 3, 4, 1, 21, 21}, {}, 0, ' ', false, 2, 3, {0, 0, 0, 1, 1, 1}, {101, 101, 101, 101}, {}, "", 500, -1, false, "0001000"},
        {"60 the target", 60, {2, 2, 4, 201, 0, 0, 0, 0, 0, 0, 0, 0, 2}, {}, 0, ' ', false, 2, 2, {}, {201}, {5}, "", -1, -1, false, "0000000"},
        {"60 the helpers", 60, {2, 2, 4, 201, 0, 21, 141}, {}, 0, ' ', false, 2, 4, {}, {21, 141}, {}, "", 65500, 1, true, "1111111"},
        {"102 its ship", 102, {0, 0, 2, 2, 0, 83}, {}, 0, ' ', false, 2, 2, {}, {83}, {5}, "Orsa/Venn/0", 1000, 1, true, "0011011"},
        {"104 its ship", 104, {0, 0, 2, 2, 0, 83}, {}, 0, ' ', false, 2, 2, {}, {83}, {5}, "Orsa/Venn/0", 1000, 1, true, "0011011"},
        {"108 its ship", 108, {0, 0, 2, 2, 0, 83}, {}, 0, ' ', false, 2, 2, {}, {83}, {5}, "Orsa/Venn/0", 1000, 1, true, "0011011"},
        {"105 the victim", 105, {0, 0, 0, 0, 0, 0, 0, 21}, {1000, 2, 2}, 0, ' ', false, 2, 2, {}, {21}, {7}, "Orsa Venn", 1000, 0, false, "0011011"},
        {"113 the moving ship", 113, {0, 0, 2, 2, 3, 0, 0, 82}, {}, 0, ' ', false, 2, 2, {}, {82}, {7}, "Orsa/Venn/0", 65500, 1, false, "0011011"},
        {"1 makes nothing", 1, {2, 2, 0, 0, 0, 21}, {}, 0, ' ', false, 2, 2, {}, {}, {}, "", -1, -1, false, "1111111"},
        {"109 makes no ship", 109, {0, 0, 2}, {1000, 2}, 0, ' ', false, 2, 2, {}, {}, {}, "", -1, -1, false, "1111111"},
    };
    for (const Case& c : cases) {
        // Rebuilds the scene for every row, since a row's ships and traffic changes would
        // otherwise carry into the next.
        SetUp();
        // Params and Amounts are filled from index 1, so a row's first value is Params[1].
        PlayerMissionRecord& m = HoldMission(M, c.Kind, {});
        for (size_t p = 0; p < c.Params.size(); p++) m.Params[static_cast<int>(p + 1)] = c.Params[p];
        for (size_t a = 0; a < c.Amounts.size(); a++) m.Amounts[static_cast<int>(a + 1)] = c.Amounts[a];
        m.Name1 = "Kestrel Dawn";
        m.Name2 = "Orsa/Venn/0";
        m.Id = 4242;
        if (c.StepSet) m.StepDone[c.StepSet] = true;
        m.Completed = c.Outcome == 'c';
        m.Expired = c.Outcome == 'e';
        m.Failed = c.Outcome == 'f';
        // Only the "58 taken aboard" row sets this; with its person already on the player's ship,
        // no ship is met.
        if (c.Aboard) TakeAboard(M, PlayerShipPlace);
        {
            // The script feeds the row's draws to the mission code for this one arrival, and must
            // report Used afterwards.
            MissionDrawScript script(c.Draws);
            Arrive(c.System, c.Nav);
            EXPECT_TRUE(script.Used()) << c.Name;
        }
        std::vector<Seen> seen = Tagged(M);
        std::vector<int> classes;
        for (const Seen& s : seen) classes.push_back(s.Class);
        EXPECT_EQ(c.Classes, classes) << c.Name;
        // Only as many slots as both lists hold are compared, so a row that places too few ships
        // fails on its classes rather than here.
        for (size_t i = 0; i < c.SlotParams.size() && i < seen.size(); i++)
            EXPECT_EQ(seen[i].Slot, m.Params[c.SlotParams[i]]) << c.Name << " slot " << i;
        EXPECT_EQ(c.Traffic, Traffic()) << c.Name;
        // Rows with no tagged ship have nothing more to check.
        if (seen.empty()) continue;
        // Generic so one check serves a FighterRecord or a CapitalRecord; an empty ShipName, a
        // negative Guard or a negative Hails skips its check.
        auto check = [&](const auto& s) {
            if (*c.ShipName) {
                EXPECT_EQ(c.ShipName, s.Name) << c.Name;
            }
            if (c.Guard >= 0) {
                EXPECT_EQ(c.Guard, s.GuardRadius) << c.Name;
            }
            if (c.Hails >= 0) {
                EXPECT_EQ(c.Hails == 1, s.WillHail) << c.Name;
            }
            // Only kind 113, the moving ship, may start out contacted.
            EXPECT_FALSE(s.MissionContacted && c.Kind != 113) << c.Name;
        };
        if (seen[0].IsFighter)
            check(Fighters[seen[0].Slot]);
        else
            check(Capitals[seen[0].Slot]);
        // Standing is -60 for every side, so an Attitude of 0 shows the arrival corrected it.
        if (!c.Corrected) continue;
        for (const Seen& s : seen) {
            EXPECT_EQ(0, s.IsFighter ? Fighters[s.Slot].Attitude : Capitals[s.Slot].Attitude) << c.Name;
        }
    }
}

// Two missions in slots 2 and 5 meet at nav point 2, and Tagged counts each by its own slot. The
// bounty switches back on the side in its Params[7], here 5, just as row 57's Params[7] of 1 gives
// "1000000".
TEST_F(NavPointShips, TwoMissionsAtOnePointBothGetTheirShipsAndTheBountysSideComesBack) {
    HoldMission(2, MessageToShipKind, {0, 0, 2, 2, 0, 83}).Name2 = "Lumen";
    PlayerMissionRecord& b = HoldMission(5, BountyDeadKind, {0, 0, 0, 0, 0, 21, 5, 2});
    b.Amounts[2] = 2;
    b.Amounts[3] = 2;
    b.Name1 = "Dax/Morrow/0";
    Arrive(2, 2);
    EXPECT_EQ(1u, Tagged(2).size());
    EXPECT_EQ(1u, Tagged(5).size());
    // The bounty turns all seven off and only the Kelvites back on; the
    // message's ship had the pirates, Grathuun and Kelvites off.
    EXPECT_EQ("0000100", Traffic());
}

// Params[8] is the level: levels 1 to 5 raise gun, ECM, boost, cooler and from 3 the missiles,
// with armour +200 up to level 4 and +300 at 5 and shields +100, +200, +300 from level 3; level 6
// leaves the fighter as its class built it.
TEST_F(NavPointShips, ABountyIsToughenedByItsLevel) {
    struct Case {
        uint16_t Class, Level;
        uint8_t Gun, Ecm, Boost, Cooler, Missile, Missiles;
        uint16_t ArmourAdded, ShieldAdded;
    };
    const FighterClassRow& skerrit = *FighterClassOf(21);
    const CapitalClassRow& tovallis = *CapitalClassOf(201);
    Case cases[] = {
        {21, 1, 3, 1, 1, 1, skerrit.MissileType, skerrit.MissileCount, 200, 0},
        {21, 2, 4, 1, 2, 1, skerrit.MissileType, skerrit.MissileCount, 200, 0},
        {21, 3, 5, 2, 2, 2, 4, skerrit.MissileCount, 200, 100},
        {21, 4, 6, 2, 3, 2, 4, 3, 200, 200},
        {21, 5, 7, 3, 3, 3, 4, 5, 300, 300},
        {21, 6, skerrit.Guns[0].Type, 0, skerrit.Guns[0].Boost, skerrit.Guns[0].Cooler, skerrit.MissileType,
         skerrit.MissileCount, 0, 0},
        {201, 5, 0, 3, 0, 0, 0, 0, 300, 300},
    };
    for (const Case& c : cases) {
        SetUp();
        PlayerMissionRecord& m = Mission(BountyAliveKind, {0, 0, 0, 0, 0, c.Class, 9, c.Level}, {1000, 2, 2});
        m.Name1 = "Dax/Morrow/0";
        Arrive(2, 2);
        std::vector<Seen> seen = Tagged(M);
        ASSERT_EQ(1u, seen.size()) << c.Level;
        // Also checks every side's armour and shield start full, and that Name1 "Dax/Morrow/0"
        // comes out as "Dax Morrow".
        auto check = [&](const auto& s, const auto& row) {
            for (int side = 1; side <= 4; side++) {
                EXPECT_EQ(row.Armour[side - 1] + c.ArmourAdded, s.MaxArmour[side]) << c.Class << "/" << c.Level;
                EXPECT_EQ(s.MaxArmour[side], s.Armour[side]);
                EXPECT_EQ(s.MaxShield, s.Shield[side]);
            }
            EXPECT_EQ(row.Shield + c.ShieldAdded, s.MaxShield) << c.Class << "/" << c.Level;
            EXPECT_EQ(3, s.AiLevel);
            EXPECT_EQ(3, s.AiStyle);
            EXPECT_EQ("Dax Morrow", s.Name);
        };
        if (IsFighterHull(c.Class)) {
            const FighterRecord& f = Fighters[seen[0].Slot];
            check(f, skerrit);
            EXPECT_EQ(c.Gun, f.GunType[1]) << c.Level;
            // ECM is pinned only for levels up to 5; at level 6 the check compares the field with
            // itself.
            EXPECT_EQ(c.Level <= 5 ? c.Ecm : f.EcmLevel, f.EcmLevel) << c.Level;
            EXPECT_EQ(c.Boost, f.GunBoost[1]) << c.Level;
            EXPECT_EQ(c.Cooler, f.GunCooler[1]) << c.Level;
            EXPECT_EQ(c.Missile, f.MissileType) << c.Level;
            EXPECT_EQ(c.Missiles, f.MissileCount) << c.Level;
        } else {
            const CapitalRecord& s = Capitals[seen[0].Slot];
            check(s, tovallis);
            EXPECT_EQ(c.Ecm, s.EcmLevel);
        }
        // Any other side than 1, 2, 5 and the lawful ones leaves all seven off.
        EXPECT_EQ("0000000", Traffic());
    }
}

// Params[4] selects the target: 1 and 2 give class 205 for sides 1 and 5, 201 and 204 give those
// classes, and 7 gives nothing and adds no fighters. Standings of -33 and 12 make the copied
// Attitude visible.
TEST_F(NavPointShips, ACapitalStrikeTargetsByItsSelector) {
    struct Case {
        uint16_t Selector;
        int Class;          // 0: no target
        uint8_t Faction;    // 0: as built
        int EscortClass;
        bool NamedByJob;
    } cases[] = {
        {1, 205, 1, 21, true}, {2, 205, 5, 101, true}, {201, 201, 1, 21, true}, {204, 204, 0, 41, false}, {7, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SetUp();
        FactionStanding[1] = -33;
        FactionStanding[5] = 12;
        PlayerMissionRecord& m = Mission(DestroyCapitalKind, {2, 2, 4, c.Selector, 0, 0, 0, 0, 0, 0, 0, 0, 9});
        uint16_t fightersBefore = FighterCount;
        Arrive(2, 2);
        std::vector<Seen> seen = Tagged(M);
        if (c.Class == 0) {
            EXPECT_TRUE(seen.empty());
            EXPECT_EQ(fightersBefore, FighterCount);
            continue;
        }
        ASSERT_EQ(1u, seen.size()) << c.Selector;
        const CapitalRecord& t = Capitals[seen[0].Slot];
        const CapitalClassRow& row = *CapitalClassOf(static_cast<uint8_t>(c.Class));
        EXPECT_EQ(c.Class, t.ShipClass);
        EXPECT_EQ(seen[0].Slot, m.Params[5]);
        EXPECT_EQ(c.NamedByJob ? std::string("Kestrel Dawn") : std::string(row.Name), t.Name);
        // Class 204 keeps its class armour and shield; every other target gets three times both,
        // so a row armour of 100 becomes 300.
        int factor = c.Class == 204 ? 1 : 3;
        EXPECT_EQ(row.Armour[0] * factor, t.MaxArmour[1]) << c.Selector;
        EXPECT_EQ(t.MaxArmour[1], t.Armour[1]);
        EXPECT_EQ(row.Shield * factor, t.MaxShield);
        if (c.Faction) {
            EXPECT_EQ(c.Faction, t.Faction);
            for (int f = 1; f <= 7; f++) EXPECT_EQ(f == c.Faction, t.PeacefulTo[f]) << c.Selector << " " << f;
            // Only sides 1 and 5 appear here, giving colours 4 and 5.
            EXPECT_EQ(c.Faction == 1 ? 4 : 5, t.Colour);
            EXPECT_EQ(FactionStanding[c.Faction], t.Attitude);
        }
        EXPECT_EQ(3, t.AiLevel);
        EXPECT_EQ(3, t.GunBoost[4][5]);
        EXPECT_EQ(3, t.GunCooler[2][1]);
        if (c.Class == 201) {
            EXPECT_EQ(3, t.GunType[1][2]);
            EXPECT_EQ(5, t.GunType[1][3]);
            EXPECT_EQ(3, t.GunType[1][4]);
            EXPECT_EQ(2, t.GunType[2][3]);
        }
        if (c.Class == 205) {
            EXPECT_EQ(3, t.GunType[2][3]);
            EXPECT_EQ(2, t.GunType[3][3]);
            EXPECT_EQ(2, t.GunType[4][3]);
        }
        // At most four escorts, untagged, in the formation slots around it.
        std::vector<uint16_t> orders;
        // Escorts are the fighters added by the arrival, found from the count taken before it.
        for (uint16_t i = fightersBefore; i < FighterCount; i++) {
            const FighterRecord& e = Fighters[i];
            if (!e.Active) continue;
            EXPECT_EQ(0, e.MissionTag);
            EXPECT_EQ(c.EscortClass, FighterClass(e));
            EXPECT_EQ(seen[0].Slot, e.Target);
            EXPECT_FALSE(e.TargetIsFighter);
            orders.push_back(e.Order);
        }
        // Exactly four escorts, on orders 7, 9, 11 and 13, all aimed at the target capital.
        EXPECT_EQ((std::vector<uint16_t>{7, 9, 11, 13}), orders) << c.Selector;
    }
}

// Each kind arrives twice under different seeds; identical ships both times and an unchanged
// generator state show the mission ships do not depend on the seed and leave the shared generator
// where it was.
TEST_F(NavPointShips, ConvoysAndRaidsComeOutAlikeOnEveryArrivalAndPutTheGeneratorBack) {
    auto arriveTwice = [&](uint8_t kind, std::initializer_list<uint16_t> params, std::initializer_list<int32_t> amounts) {
        std::vector<std::string> first;
        for (int round = 0; round < 2; round++) {
            // A plain scene reset rather than SetUp, with the mission held again each round.
            ResetSpaceScene(20000, 20000);
            Mission(kind, params, amounts);
            SeedRandom(round == 0 ? 11 : 99);
            uint32_t before = RandomGeneratorState();
            Arrive(2, 2);
            std::vector<std::string> ships;
            for (const Seen& s : Tagged(M)) {
                const auto& name = s.IsFighter ? Fighters[s.Slot].Name : Capitals[s.Slot].Name;
                uint16_t x = s.IsFighter ? Fighters[s.Slot].X : Capitals[s.Slot].X;
                uint16_t y = s.IsFighter ? Fighters[s.Slot].Y : Capitals[s.Slot].Y;
                ships.push_back(std::to_string(s.Class) + " " + name + " " + std::to_string(x) + "," +
                                std::to_string(y));
            }
            EXPECT_EQ(before, RandomGeneratorState()) << "kind " << int(kind);
            if (round == 0) {
                first = ships;
            } else {
                EXPECT_EQ(first, ships) << "kind " << int(kind);
            }
        }
        return first;
    };
    // Params 7, 9 and 11 hold classes 1, 81 and 83, whose slots go to Params 6, 8 and 10;
    // Amounts[3] adds capital 202, four ships in all.
    std::vector<std::string> convoy = arriveTwice(ConvoyKind, {2, 1, 0, 0, 2, 0, 1, 0, 81, 0, 83}, {0, 0, 202});
    ASSERT_EQ(4u, convoy.size());
    // The Tessarn, by either of its classes (1 and 81), gets a heavy rear, the
    // Pellamy (83) not; every fighter a person's name.
    const PlayerMissionRecord& m = PlayerMissions[M];
    for (auto [slotParam, shipClass] : {std::pair{6, 1}, {8, 81}, {10, 83}}) {
        ASSERT_TRUE(IsLiveShip(m.Params[slotParam], true)) << shipClass;
        const FighterRecord& f = Fighters[m.Params[slotParam]];
        const FighterClassRow& row = *FighterClassOf(static_cast<uint8_t>(shipClass));
        EXPECT_NE(row.Name, f.Name);
        EXPECT_NE(std::string::npos, f.Name.find(' ')) << f.Name;
        // Class 83 keeps its class's rear armour; classes 1 and 81 get 200.
        EXPECT_EQ(shipClass == 83 ? row.Armour[2] : 200, f.MaxArmour[3]) << shipClass;
        EXPECT_EQ(f.MaxArmour[3], f.Armour[3]);
    }
    EXPECT_EQ(4u, arriveTwice(RaidKind, {2, 2, 5, 3, 4, 1, 21, 141}, {0, 121, 202}).size());
    // Params[3] is 2, so arriving at nav point 2 brings the helpers of classes 21 and 141.
    EXPECT_EQ(2u, arriveTwice(DestroyCapitalKind, {2, 3, 2, 1, 0, 21, 141}, {}).size());
}

// The peace holds only for standings above -20: at -20 the raider stays hostile to pirates, at -19
// it is peaceful.
TEST_F(NavPointShips, RaidersMakePeaceWithPiratesOnlyWhileThePlayerIsNotHated) {
    for (int standing : {-20, -19}) {
        SetUp();
        FactionStanding[PirateFaction] = static_cast<int8_t>(standing);
        Mission(RaidKind, {2, 2, 5, 3, 4, 1, 21});  // a pirate, at peace with pirates by class
        Arrive(2, 2);
        std::vector<Seen> seen = Tagged(M);
        ASSERT_EQ(1u, seen.size());
        EXPECT_EQ(standing > -20, Fighters[seen[0].Slot].PeacefulTo[PirateFaction]) << standing;
    }
}

// Params[5] is the goal: nav point 3 with its base means landing, 4 and 1 mean jumping out there,
// and 0 or 9, outside points 1 to 4, mean free flight.
TEST_F(NavPointShips, TheMovingShipLandsAtABaseJumpsOutOrFliesFreeByItsGoal) {
    struct Case {
        uint16_t Goal;
        uint16_t Order, Target;
    } cases[] = {{3, LandOrder, 3}, {4, JumpOutOrder, 4}, {1, JumpOutOrder, 1}, {0, FreeFlightOrder, 0}, {9, FreeFlightOrder, 0}};
    for (const Case& c : cases) {
        SetUp();
        Mission(ShipRunBetweenNavPointsKind, {0, 0, 2, 2, c.Goal, 0, 0, 82});
        Arrive(2, 2);
        std::vector<Seen> seen = Tagged(M);
        ASSERT_EQ(1u, seen.size());
        const FighterRecord& f = Fighters[seen[0].Slot];
        EXPECT_EQ(c.Order, f.Order) << c.Goal;
        if (c.Order != FreeFlightOrder) {
            EXPECT_EQ(c.Target, f.Target) << c.Goal;
        }
        EXPECT_TRUE(f.MissionContacted);
        EXPECT_EQ(-60, f.Attitude);  // no hostility correction
    }
}

// Faction is Params[3] and chance Params[4]; classes are sorted so the comparison ignores
// placement order, and faction 4 places nothing and uses no draws.
TEST_F(NavPointShips, AmbushesGrowWithTheirChance) {
    // (faction, chance, draws) -> the classes waiting.
    struct Case {
        uint16_t Faction, Chance;
        std::vector<int32_t> Draws;
        std::vector<int> Classes;
    } cases[] = {
        {1, 50, {49, 50, 0}, {21, 21, 21}},
        {1, 91, {99, 99, 99, 0, 1, 0}, {21, 21, 21}},
        {1, 90, {0, 0, 0}, {21, 21, 21, 21}},
        {1, 100, {0, 0, 0, 0, 0, 0}, {21, 21, 21, 21, 21, 21, 21}},
        {2, 50, {10, 60, 20}, {41, 41, 42}},
        {2, 100, {0, 0, 0, 1, 0, 1, 0}, {41, 41, 41, 41, 42, 42}},
        {5, 91, {0, 99, 99, 1, 1, 0}, {101, 101, 101}},
        {4, 100, {}, {}},
    };
    for (const Case& c : cases) {
        SetUp();
        Mission(AttackHostilesKind, {2, 2, c.Faction, c.Chance});
        {
            MissionDrawScript script(c.Draws);
            Arrive(2, 2);
            EXPECT_TRUE(script.Used()) << c.Faction << "/" << c.Chance;
        }
        std::vector<int> classes;
        for (const Seen& s : Tagged(M)) {
            classes.push_back(s.Class);
            EXPECT_EQ(500, Fighters[s.Slot].GuardRadius);
        }
        std::sort(classes.begin(), classes.end());
        EXPECT_EQ(c.Classes, classes) << c.Faction << "/" << c.Chance;
    }
}

// Each draw d becomes an offset of 40 - d from the point: draw 0 gives +40, 40 gives 0, 79 gives
// -39. Both adders run in every case, and only the kind's own one places something.
TEST_F(NavPointShips, PilotsAndContainersDriftWithin40OfTheirPoint) {
    struct Case {
        uint8_t Kind;
        int32_t DrawX, DrawY;
        int Dx, Dy;
    } cases[] = {{109, 0, 79, 40, -39}, {110, 40, 40, 0, 0}, {111, 79, 0, -39, 40}, {112, 5, 75, 35, -35}};
    for (const Case& c : cases) {
        SetUp();
        PlayerMissionRecord& m = Mission(c.Kind, {0, 0, 2}, {1000, 2});
        m.Name2 = "Pell Harrow";
        {
            MissionDrawScript script({c.DrawX, c.DrawY});
            AddMissionEjectedPilots(2, 2, 20200, 20000);
            AddMissionCargoContainers(2, 2, 20200, 20000);
            EXPECT_TRUE(script.Used()) << int(c.Kind);
        }
        // Kinds 109 and 110 leave an ejected pilot, 111 and 112 a cargo container.
        bool pilot = c.Kind <= 110;
        int found = 0;
        if (pilot) {
            for (const EjectedPilotRecord& p : EjectedPilots) {
                if (!p.Active) continue;
                found++;
                EXPECT_EQ(20200 + c.Dx, p.X);
                EXPECT_EQ(20000 + c.Dy, p.Y);
                EXPECT_EQ(M, p.MissionSlot);
                EXPECT_EQ("Pell Harrow", p.Name);
                EXPECT_EQ(0, p.Kind);
                EXPECT_EQ(9, p.Faction);
            }
        } else {
            for (const CargoContainerRecord& k : CargoContainers) {
                if (!k.Active) continue;
                found++;
                EXPECT_EQ(20200 + c.Dx, k.X);
                EXPECT_EQ(20000 + c.Dy, k.Y);
                EXPECT_EQ(M, k.MissionSlot);
                EXPECT_EQ(250, k.Commodity);  // a mission's cargo
                EXPECT_EQ(1, k.Amount);
            }
        }
        EXPECT_EQ(1, found) << int(c.Kind);
    }
    // Found already, elsewhere, or in another system: nothing, and no draw.
    for (auto change : {+[](PlayerMissionRecord& m) { m.StepDone[1] = true; },
                        +[](PlayerMissionRecord& m) { m.Amounts[2] = 3; },
                        +[](PlayerMissionRecord& m) { m.Params[3] = 5; }}) {
        // Each of the three changes must stop the pilot from appearing, with an empty draw script.
        SetUp();
        change(Mission(RescuePilotKind, {0, 0, 2}, {1000, 2}));
        MissionDrawScript script({});
        AddMissionEjectedPilots(2, 2, 20200, 20000);
        EXPECT_EQ(0, std::count_if(EjectedPilots.begin(), EjectedPilots.end(), [](const auto& p) { return p.Active; }));
    }
}

// Slots 1 to 998 are marked active with FighterCount 999, so no fighter slot is free.
TEST_F(NavPointShips, AShipThatFindsNoRoomIsSetUpNowhereAndItsSlotReadsNoShip) {
    // The fighters' table full.
    for (uint16_t i = 1; i < 999; i++) Fighters[i].Active = true;
    FighterCount = 999;
    // The delivery ship's slot goes to Params[5]; with no room it reads NoShip and nothing is
    // tagged.
    Mission(DeliveryToShipKind, {2, 2, 0, 0, 0, 21});
    Arrive(2, 2);
    EXPECT_EQ(NoShip, PlayerMissions[M].Params[5]);
    EXPECT_TRUE(Tagged(M).empty());
    // SpawnMissionShipAt reports the lack of room directly as NoShip.
    EXPECT_EQ(NoShip, SpawnMissionShipAt(21, M, 20200, 20000));
    // The escorted ship's partner at a rendezvous point the system lacks is not placed.
    SetUp();
    // Params[3] names nav point 7 and the scene has only points 1 to 4, so the partner for
    // Params[7] is not placed while the escorted ship still is.
    Mission(EscortToRendezvousKind, {2, 2, 7, 0, 0, 21, 0, 83});
    Arrive(2, 2);
    EXPECT_EQ(NoShip, PlayerMissions[M].Params[7]);
    EXPECT_EQ(1u, Tagged(M).size());
}

// Only a present character of this mission at PlayerShipPlace counts; the characters accumulate,
// so the last step hides the one match.
TEST_F(NavPointShips, APersonAboardThePlayersShipIsNotMetAgain) {
    EXPECT_FALSE(MissionCharacterAboard(M));
    TakeAboard(M, 7);  // aboard another ship
    EXPECT_FALSE(MissionCharacterAboard(M));
    TakeAboard(4, PlayerShipPlace);  // another mission's
    EXPECT_FALSE(MissionCharacterAboard(M));
    TakeAboard(M, PlayerShipPlace);
    EXPECT_TRUE(MissionCharacterAboard(M));
    Characters.back().Present = false;
    EXPECT_FALSE(MissionCharacterAboard(M));
}
