// Taking the ship's controls in a window: a passenger left on the base stops the
// seat with a box, and on a base the ship flies off its pad, its waits recorded
// in place of taken.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "onfoot/arrival.h"
#include "onfoot/onfootworld.h"
#include "onfoot/place.h"
#include "onfoot/shipscene.h"
#include "onfoot/takeoff.h"
#include "platform/input.h"
#include "platform/options.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "quests/questengine.h"
#include "space/flightstate.h"
#include "testenv.h"
#include "testwindow.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/missionrecords.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/questrecords.h"
#include "world/starmap.h"
#include "world/walkingmap.h"

namespace {

// Queues an Escape key-down before the call under test, so the scene meets it at its first key
// check and skips its animation.
void PressEscape() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&e);
}

struct TakeOff : ::testing::Test {
    TestFolder Folder;
    // Collects each AnimationWait duration in place of sleeping. It is an inline static so the
    // static RecordWait can reach it.
    static inline std::vector<uint16_t> Waits;
    static void RecordWait(uint16_t ms) { Waits.push_back(ms); }
    void (*SavedWait)(uint16_t) = nullptr;
    // Clears the event queue and the key state first, so an Escape left over from an earlier case
    // cannot skip the next animation. Loops call SetUp and TearDown by hand to rebuild base 4 with
    // the ship on its pad for each case.
    void SetUp() override {
        ASSERT_TRUE(OpenTestWindow(640, 400));
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        ClearKeys();
        SavedWait = AnimationWait;
        AnimationWait = RecordWait;
        Waits.clear();
        GameSpeed = 9;
        ResetCharactersToPlayer();
        Characters[0] = CharacterRecord{};
        Characters[0].Present = true;
        ClearOnFootLists();
        PlayerMissions.Fill({});
        QuestRunning = false;
        PlayerShipType = 1;
        CargoExpansion = false;
        CurrentBase = 4;
        OnBase = true;
        EndBaseLoop = false;
        PlayerSeat = 1;
        SteppedOffShip = false;
        ResetOnFootState();
        LoadBaseMap();
        PlaceShipForNewGame();
        BuildScene(0, OwnShipAlone, 0, 0, 0);
    }
    void TearDown() override {
        AnimationWait = SavedWait;
        QuestRunning = false;
        ResetCharactersToPlayer();
        ClearOnFootLists();
        PlayerOnFoot = false;
        OnBase = false;
        WalkedShip = 0;  // as the program starts
        DockedShip = NoWalkedShip;
        CloseTestWindow();
    }
    // A person on the base or aboard, named as a passenger's key names him.
    static uint8_t Person(const std::string& first, const std::string& last, bool aboard, bool dead = false) {
        uint8_t i = AllocCharacter();
        Characters[i].FirstName = first;
        Characters[i].LastName = last;
        Characters[i].ShipIndex = aboard ? 0 : OnTheBase;
        Characters[i].Dead = dead;
        return i;
    }
    // Adds a passenger entry whose tag is a mission slot and whose key names the person, and keeps
    // PassengerListCount equal to the list's length.
    static void Passenger(uint8_t tag, const std::string& key) {
        Passengers.push_back({true, tag, key});
        PassengerListCount = static_cast<uint16_t>(Passengers.size());
    }
};

// Only two cases block the take-off. One is a living mission passenger of PassengerJobKind who is
// still on the base. The other is a quest character of the same name while a quest runs. Being
// aboard, being dead or belonging to another kind of mission lets the ship go.
TEST_F(TakeOff, APassengerWhoMustFlyAlongHoldsTheShip) {
    struct Case {
        const char* name;
        uint8_t tag, kind;
        bool aboard, dead, quest;
        bool blocked;
    } cases[] = {
        {"a kind-106 passenger waiting on the base", 2, PassengerJobKind, false, false, false, true},
        {"aboard", 2, PassengerJobKind, true, false, false, false},
        {"dead on the base", 2, PassengerJobKind, false, true, false, false},
        {"another mission's passenger", 2, 105, false, false, false, false},
        {"a quest character carried", 0, 0, false, false, true, true},
        {"a person of no mission and no quest", 0, 0, false, false, false, false},
    };
    for (const Case& c : cases) {
        SetUp();
        PlayerMissions[2].Kind = c.kind;
        Person("Ada", "Vole", c.aboard, c.dead);
        Passenger(c.tag, "Ada/Vole/1");
        QuestRunning = c.quest;
        QuestCharacters[1].FirstName = c.quest ? "Ada" : "";
        QuestCharacters[1].LastName = c.quest ? "Vole" : "";
        PressEscape();
        TakeShipControls();
        // A blocked take-off leaves him on foot with the base loop running. Otherwise the loop is
        // told to end.
        EXPECT_EQ(c.blocked, PlayerOnFoot) << c.name;
        EXPECT_EQ(!c.blocked, EndBaseLoop) << c.name;
        if (c.blocked) {
            bool shown = false;
            // Looks for the box text in rows 18 to 30 rather than on one fixed row.
            for (int row = 18; row <= 30; row++)
                shown |= ScreenRowText(row).find("Passenger Ada Vole is not on board!") != std::string::npos;
            EXPECT_TRUE(shown) << c.name;
        }
        // Each case tears down before the next SetUp, so a case's passenger and quest state do not
        // carry over.
        TearDown();
    }
    // Clears the quest character this test named, so later tests do not see it.
    QuestCharacters[1] = QuestCharacterRecord{};
}

// The test expects strip 3 to point in direction 3, and the take-off moves the ship along it from
// the row after the pad down to row 85.
TEST_F(TakeOff, TheShipFliesOffAlongItsStripWaitingOnlyInView) {
    const LandingStripRecord strip = LandingStrips[3];
    ASSERT_EQ(3, strip.Direction);
    TakeShipControls();
    EXPECT_TRUE(EndBaseLoop);
    EXPECT_FALSE(PlayerOnFoot);
    EXPECT_EQ(OnTheBase, Characters[0].ShipIndex);
    int inView = 0;
    for (int y = strip.Y + 1; y <= 85; y++) inView += IsCellOnScreen(strip.X, y);
    int pauses = 0, steps = 0;
    // Waits of 100 ms count as pauses, of which there are ten. Every other wait is one ship step,
    // and there is one such step for each strip cell that is on screen, so steps out of view cost
    // no wait.
    for (uint16_t w : Waits) (w == 100 ? pauses : steps)++;
    EXPECT_EQ(10, pauses);
    EXPECT_EQ(inView, steps);
    EXPECT_EQ(250, WalkingMap[strip.X][strip.Y].Glyph) << "the pad is bare";
    // Escape skips the show; the take-off itself completes.
    SetUp();
    PressEscape();
    TakeShipControls();
    EXPECT_TRUE(Waits.empty());
    EXPECT_TRUE(EndBaseLoop);
}

TEST_F(TakeOff, TheQuestRemembersItsPeopleAsTheyStoodOnTheBase) {
    // A quest person wounded on the base and one carried aboard: both are
    // remembered before those left on the base are dropped, the passenger
    // without his ship cell.
    uint8_t ilse = Person("Ilse", "Varga", false);
    Characters[ilse].X = 30;
    Characters[ilse].Y = 40;
    Characters[ilse].Health = 44;
    Characters[ilse].Equipment[8] = {};
    uint8_t bo = Person("Bo", "Tull", true);
    Characters[bo].X = 3;
    Characters[bo].Y = 4;
    Characters[bo].Health = 55;
    QuestCharacters[1] = QuestCharacterRecord{};
    QuestCharacters[1].FirstName = "Ilse";
    QuestCharacters[1].LastName = "Varga";
    QuestCharacters[1].Equipment[8] = {52, 7};
    QuestCharacters[2] = QuestCharacterRecord{};
    QuestCharacters[2].FirstName = "Bo";
    QuestCharacters[2].LastName = "Tull";
    QuestCharacters[2].MapX = 12;
    QuestCharacters[2].MapY = 13;
    QuestRunning = true;
    PressEscape();
    TakeShipControls();
    ASSERT_TRUE(EndBaseLoop);
    EXPECT_EQ(44, QuestCharacters[1].TotalHealth);
    EXPECT_EQ(30, QuestCharacters[1].MapX);
    EXPECT_EQ(40, QuestCharacters[1].MapY);
    // Ilse's record takes her empty right hand from the base, dropping the item 52 it had before.
    EXPECT_EQ(0, QuestCharacters[1].Equipment[8].Item) << "disarmed he stays";
    EXPECT_EQ(55, QuestCharacters[2].TotalHealth);
    EXPECT_EQ(12, QuestCharacters[2].MapX);
    // Bo was aboard, so only his health is copied and his record keeps its old map cell (12, 13).
    EXPECT_EQ(13, QuestCharacters[2].MapY);
    QuestCharacters.Fill({});
}

TEST_F(TakeOff, OutThroughTheAirlockPeopleInTheWayStepAside) {
    const LandingStripRecord strip = LandingStrips[3];
    // A patron standing where the ship is stamped again.
    uint8_t patron = Person("Bo", "Tull", false);
    Characters[patron].X = strip.X;
    Characters[patron].Y = strip.Y;
    // These centre a 15 × 23 ship in an 88 × 84 map: x0 = 36 and y0 = 30, so the step is made from
    // (41, 42).
    int x0 = (88 - 15) / 2, y0 = (84 - 23) / 2;
    StepShipToBase(static_cast<uint8_t>(x0 + 5), static_cast<uint8_t>(y0 + 12));
    EXPECT_EQ(strip.X - 1, PlayerX) << "the left airlock lets him out left of the pad";
    EXPECT_EQ('Z', WalkingMap[strip.X][strip.Y].Kind);
    EXPECT_EQ('A', WalkingMap[Characters[patron].X][Characters[patron].Y].Kind);
    // The patron who stood on the pad is moved to a neighbouring cell, one step away in any
    // direction, and that cell is of area 'A'.
    EXPECT_EQ(1, std::max(std::abs(Characters[patron].X - strip.X), std::abs(Characters[patron].Y - strip.Y)));
    EXPECT_TRUE(BaseArrivalPending);
    EXPECT_EQ('A', PlayerArea);
}

}  // namespace
