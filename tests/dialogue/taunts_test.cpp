// What ships say in a fight: calling out when badly hit, taunting or
// apologising after hitting the player, boasting of kills, and the transfer lines.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "dialogue/messageline.h"
#include "dialogue/shipreactions.h"
#include "radiofixture.h"
#include "world/ships.h"

namespace {

using Taunts = RadioTest;

void LineFree() {
    // The shown calls only speak when MessageTypedChars is 0, so this frees the line before each
    // trial.
    MessageTypedChars = 0;
    MessageText.clear();
}

// How often a call made `trials` times from fresh ships speaks, and what was said.
template <typename Call>
int Spoken(int trials, Call call, std::set<std::string>* heard = nullptr) {
    // A trial counts as spoken when MessageTypedChars is nonzero afterward.
    int spoke = 0;
    for (int t = 0; t < trials; t++) {
        LineFree();
        call();
        if (MessageTypedChars == 0) continue;
        spoke++;
        if (heard) heard->insert(MessageText);
    }
    return spoke;
}

uint16_t DamagedFighter(uint8_t faction, uint16_t armour, uint16_t maxArmour) {
    // Every side is filled to maxArmour and only side 2 is lowered, so only that side can fall
    // below half.
    uint16_t s = RadioTest::Fighter(faction, 0);
    Fighters[s].Armour.Fill(maxArmour);
    Fighters[s].MaxArmour.Fill(maxArmour);
    Fighters[s].Armour[2] = armour;
    return s;
}

// Below half is strict against half of maxArmour: 49 of 100, 50 of 101 and 0 of 1 speak; 50 of 100
// and 1 of 2 do not; 0 of 0 never does. About 100 of 600 trials speak, one in six, and the test
// allows 60 to 140.
TEST_F(Taunts, ADamagedShipCallsOutBelowHalfItsArmourOnceWithChanceOneInSix) {
    struct Case {
        uint16_t armour, maxArmour;
        bool below;
    } cases[] = {{50, 100, false}, {49, 100, true}, {50, 101, true}, {0, 1, true}, {1, 2, false}, {0, 0, false}};
    for (const Case& c : cases) {
        std::set<std::string> heard;
        int spoke = Spoken(600, [&] { SayDamageLine(0, DamagedFighter(1, c.armour, c.maxArmour), 2); }, &heard);
        // Spoken added a fresh ship on every trial, so the count goes back before the next case.
        FighterCount = 1;
        if (!c.below) {
            EXPECT_EQ(0, spoke) << c.armour << " of " << c.maxArmour;
            continue;
        }
        EXPECT_GT(spoke, 60) << c.armour << " of " << c.maxArmour;  // about 100 of 600
        EXPECT_LT(spoke, 140) << c.armour << " of " << c.maxArmour;
        EXPECT_EQ((std::set<std::string>{"Damn, you're ripping me apart!", "This crate's about to explode!"}), heard);
    }
    // Once it has called out, never again; the other sides do not count.
    uint16_t s = DamagedFighter(4, 10, 100);
    // The calls repeat until the chance lands and sets the flag. Fresh ships hit on side 1 or 5
    // stay silent because only side 2 is damaged.
    for (int t = 0; t < 1000 && !Fighters[s].TauntedOnHit; t++) SayDamageLine(0, s, 2);
    ASSERT_TRUE(Fighters[s].TauntedOnHit);
    EXPECT_EQ(0, Spoken(100, [&] { SayDamageLine(0, s, 2); }));
    EXPECT_EQ(0, Spoken(100, [&] { SayDamageLine(0, DamagedFighter(4, 10, 100), 1); }));
    EXPECT_EQ(0, Spoken(50, [&] { SayDamageLine(0, DamagedFighter(4, 10, 100), 5); }));
}

TEST_F(Taunts, ACallOutWaitsForAFreeLineAndAShipWithoutPilotOrLinesUsesItUpInSilence) {
    uint16_t s = DamagedFighter(3, 10, 100);
    // With 4 characters already on the line, 100 calls leave the flag unset, so the call-out waits
    // rather than being used up.
    MessageTypedChars = 4;
    for (int t = 0; t < 100; t++) SayDamageLine(0, s, 2);
    EXPECT_FALSE(Fighters[s].TauntedOnHit);
    // Factions 0, 8 and 9, like a ship with no pilot, set the flag without speaking, so they never
    // try again.
    for (uint8_t faction : {0, 8, 9}) {
        uint16_t silent = DamagedFighter(faction, 10, 100);
        EXPECT_EQ(0, Spoken(200, [&] { SayDamageLine(0, silent, 2); })) << int(faction);
        EXPECT_TRUE(Fighters[silent].TauntedOnHit) << int(faction);
    }
    uint16_t pilotless = DamagedFighter(3, 10, 100);
    Fighters[pilotless].PilotAboard = false;
    EXPECT_EQ(0, Spoken(200, [&] { SayDamageLine(0, pilotless, 2); }));
    EXPECT_TRUE(Fighters[pilotless].TauntedOnHit);
    // A capital ship calls out under its name, marked as the speaker.
    uint16_t c = Capital(3, 0, "Resolute");
    Capitals[c].Armour.Fill(0);
    Capitals[c].MaxArmour.Fill(400);
    LineFree();
    // A capital passes 1 as the first argument, and its name is given as the speaker in capitals.
    for (int t = 0; t < 1000 && !Capitals[c].TauntedOnHit; t++) SayDamageLine(1, c, 4);
    ASSERT_TRUE(Capitals[c].TauntedOnHit);
    EXPECT_EQ("RESOLUTE", MessageSpeaker);
    EXPECT_EQ(c, MessageSpeakerShip);
    EXPECT_TRUE(MessageSpeakerIsCapital);
    SayDamageLine(1, 600, 1);  // past the table: nothing
    SayDamageLine(0, 0, 1);    // the player's own ship: nothing
}

// Three quarters is also strict: 74 of 100 and 2 of 4 taunt, while 75 of 100, 3 of 4 and 0 of 0 do
// not. About half of 400 trials speak.
TEST_F(Taunts, AnAimedHitTauntsOnceWhenThePlayerIsBelowThreeQuartersOfThatSide) {
    struct Case {
        uint16_t armour, maxArmour;
        bool below;
    } cases[] = {{75, 100, false}, {74, 100, true}, {3, 4, false}, {2, 4, true}, {0, 0, false}};
    for (const Case& c : cases) {
        Fighters[0].Armour.Fill(100);
        Fighters[0].MaxArmour.Fill(100);
        Fighters[0].Armour[3] = c.armour;
        Fighters[0].MaxArmour[3] = c.maxArmour;
        std::set<std::string> heard;
        int spoke = Spoken(400, [&] { SayHitTaunt(3, Fighter(2, -50), true, false); }, &heard);
        FighterCount = 1;
        if (!c.below) {
            EXPECT_EQ(0, spoke) << c.armour << " of " << c.maxArmour;
            continue;
        }
        EXPECT_GT(spoke, 150) << c.armour;  // about half
        EXPECT_LT(spoke, 250) << c.armour;
        EXPECT_EQ((std::set<std::string>{"Fight back! There is no honor in slaughter!", "Pah! You are hardly worthy of my fire."}),
                  heard);
    }
    Fighters[0].Armour[3] = 10;
    Fighters[0].MaxArmour[3] = 100;
    uint16_t s = Fighter(7, -50);
    // An aimed hit marks its one taunt on TauntedOnKill.
    for (int t = 0; t < 1000 && !Fighters[s].TauntedOnKill; t++) SayHitTaunt(3, s, true, false);
    ASSERT_TRUE(Fighters[s].TauntedOnKill);
    EXPECT_EQ(0, Spoken(100, [&] { SayHitTaunt(3, s, true, false); })) << "taunted once";
}

TEST_F(Taunts, AStrayHitBringsAnApologyTheFirstTimeAndThenWithChanceOneInTwo) {
    std::set<std::string> heard;
    // Whatever the player's armour: a stray hit is never a taunt.
    EXPECT_EQ(300, Spoken(300, [&] { SayHitTaunt(1, Fighter(4, 30), true, true); }, &heard));
    EXPECT_EQ((std::set<std::string>{"Sorry. Didn't mean to hit you.", "Sorry about that, buddy!", "Oh, my aim is terrible today!"}),
              heard);
    FighterCount = 1;
    uint16_t s = Fighter(4, 30);
    LineFree();
    SayHitTaunt(1, s, true, true);
    ASSERT_TRUE(Fighters[s].TauntedOnKill);
    // Once the flag is set, a further stray hit speaks about half the time, 150 to 250 of 400.
    int again = Spoken(400, [&] { SayHitTaunt(1, s, true, true); });
    EXPECT_GT(again, 150);
    EXPECT_LT(again, 250);
    // With the line busy, the first apology is not spent and the flag stays clear.
    MessageTypedChars = 2;
    uint16_t busy = Fighter(4, 30);
    SayHitTaunt(1, busy, true, true);
    EXPECT_FALSE(Fighters[busy].TauntedOnKill) << "the line was taken";
}

TEST_F(Taunts, AKillerInViewBoastsOrRegretsButNotAmongItsOwnFactionNorOutOfView) {
    uint16_t victim = Fighter(1, 0);
    uint16_t vessari = Fighter(3, 0);
    std::set<std::string> heard;
    EXPECT_EQ(100, Spoken(100, [&] { SayKillTaunt(vessari, victim, true, true, false); }, &heard));
    EXPECT_EQ((std::set<std::string>{"One bogie terminated.", "Enemy target destroyed."}), heard);
    LineFree();
    // With the last argument true, the Vessari line is the regret instead of the boast.
    SayKillTaunt(vessari, victim, true, true, true);
    EXPECT_EQ("Damn! I guess I can forget about that promotion now...", MessageText);
    uint16_t kelvite = Capital(5, 0, "Zealot");
    LineFree();
    SayKillTaunt(kelvite, victim, false, true, true);
    EXPECT_EQ("It was the Hand of God, not me!", MessageText);
    EXPECT_EQ("ZEALOT", MessageSpeaker);

    uint16_t pirate = Fighter(1, 0);
    // A fighter 60 cells from the player's cell counts as out of view.
    uint16_t far = Fighter(3, 0, "", PlayerCellX + 60, PlayerCellY);
    uint16_t nameless = Fighter(3, 0);
    Fighters[nameless].Name.clear();
    uint16_t guerilla = Fighter(0, 0, "Rebel");
    EXPECT_EQ(0, Spoken(50, [&] { SayKillTaunt(pirate, victim, true, true, false); })) << "one faction";
    EXPECT_EQ(0, Spoken(50, [&] { SayKillTaunt(far, victim, true, true, false); })) << "out of view";
    EXPECT_EQ(0, Spoken(50, [&] { SayKillTaunt(nameless, victim, true, true, false); })) << "no name";
    EXPECT_EQ(0, Spoken(50, [&] { SayKillTaunt(guerilla, victim, true, true, false); })) << "no lines";
    // Two kills in a row: the second killer waits for the first line to be typed.
    LineFree();
    // The first line is still being typed, so the second killer leaves MessageText as it was.
    SayKillTaunt(vessari, victim, true, true, false);
    std::string first = MessageText;
    SayKillTaunt(kelvite, victim, false, true, false);
    EXPECT_EQ(first, MessageText);
}

TEST_F(Taunts, TransferLinesGoOutAtOnceEvenOverTyping) {
    uint16_t s = Fighter(4, 0, "Blue Heron");
    // Although 7 characters are already typed, the transfer line replaces the text and restarts
    // the count at 1.
    MessageTypedChars = 7;
    SayTransferStarted(true, s);
    EXPECT_EQ("Initiating transfer procedure.", MessageText);
    EXPECT_EQ("BLUE HERON", MessageSpeaker);
    EXPECT_EQ(s, MessageSpeakerShip);
    EXPECT_EQ(1, MessageTypedChars);
    uint16_t c = Capital(4, 0, "Big Heron");
    SayTransferComplete(false, c);
    EXPECT_EQ("Transfer procedure complete.", MessageText);
    EXPECT_TRUE(MessageSpeakerIsCapital);
}

}  // namespace
