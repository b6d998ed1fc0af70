// The player's bumps into cells, in SDL's offscreen window: each rule of the
// interaction over a small fixture map, the questions it draws and what it leads
// to (recorded in place of the screens and seats), the role and link dispatch of
// the conversations, and the keys kept afterwards.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogue/bartender.h"
#include "dialogue/dialoguebox.h"
#include "fleets/marketevents.h"
#include "inputscript.h"
#include "mapfixture.h"
#include "onfoot/arrival.h"
#include "onfoot/interaction.h"
#include "onfoot/onfootworld.h"
#include "platform/input.h"
#include "platform/options.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "world/playerstate.h"
#include "world/gamestate.h"
#include "space/flightstate.h"
#include "onfoot/walkkeys.h"
#include "testenv.h"
#include "testwindow.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/missionrecords.h"
#include "world/onfootobjects.h"
#include "world/starmap.h"
#include "world/walkingmap.h"
#include "world/walkingrules.h"

namespace {

// Drives the player's bumps into cells through scripted keys in an offscreen window. The fixture
// swaps InteractionHooks for recorders that append a line to Calls, so each screen a bump would
// open is checked as a string. Reset builds a hall on base 4 with the player alone at (20, 20).
// RunCases runs a table of BumpCase entries: for each, reset, setup, start the key script, call
// InteractWithCell, then compare Calls. The other tests call TalkToCharacter, IsClerkAtCounter,
// ShipTypeOfPicture and DrawConversationPanel directly and read ScreenBuffer, which is indexed
// [column][row].
std::vector<std::string> Calls;
void RecordInventory(uint8_t k, uint8_t mode, uint8_t locker) {
    Calls.push_back("Inventory " + std::to_string(k) + " " + std::to_string(mode) + " " + std::to_string(locker));
}
void RecordTerminal(uint8_t kind) { Calls.push_back("Terminal " + std::to_string(kind)); }
void RecordCargo() { Calls.push_back("Cargo"); }
void RecordControls() { Calls.push_back("Controls"); }
void RecordShipToBase(uint8_t x, uint8_t y) { Calls.push_back("ShipToBase " + std::to_string(x) + " " + std::to_string(y)); }
void RecordSleep(uint8_t choice) { Calls.push_back("Sleep " + std::to_string(choice)); }
void RecordRoulette() { Calls.push_back("Roulette"); }
void RecordBlackjack() { Calls.push_back("Blackjack"); }
void RecordSlots() { Calls.push_back("Slots"); }
void RecordVideoPoker() { Calls.push_back("VideoPoker"); }

// A hall of kind 'A' over most of the map.
MapFixture Hall() {
    MapFixture map;
    map.Room(2, 2, 80, 70, 'A');
    return map;
}

// Taps the key once screen row 21 shows the question.
ScriptStepRecord Answer(SDL_Keycode key, const std::string& question) { return TapKey(key, ScreenShows(21, question)); }
// Enter once the character's box shows the text and has stopped changing: the
// typing is done and the box waits. A typed space changes nothing for one poll, so
// the box must stay as it is for two.
ScriptStepRecord HearOneOf(std::vector<std::string> texts) {
    // Held through a shared_ptr, so the box text and the repeat count survive copies of the step's
    // condition.
    struct Watch {
        std::string Box;
        int Same = 0;
    };
    auto watch = std::make_shared<Watch>();
    return TapKey(SDLK_RETURN, [texts, watch] {
        std::string now;
        // The character's box takes the odd rows 3 to 11.
        for (int row = 3; row <= 11; row += 2) now += ScreenRowText(row);
        // The count goes back to 0 whenever the text changes. Three equal polls give 0, 1, 2, and
        // the key is tapped on the third.
        watch->Same = now == watch->Box ? watch->Same + 1 : 0;
        watch->Box = now;
        return watch->Same >= 2 &&
               std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return now.find(t) != std::string::npos; });
    });
}
ScriptStepRecord Hear(const std::string& text) { return HearOneOf({text}); }

// Reset leaves only bartender hint 1 untold, so this is the line a bartender gives.
const char* const GunCoolerHint = "I heard they've got these new gun cooler systems out.";

// The lines of a character who will not talk. Any one of them is accepted.
const std::vector<std::string> BystanderBrushOffs = {"Sorry, I'm busy...", "I ain't got time to chat.", "Go pester somebody else.",
                                                     "I can't help you.", "Whatever you're selling, I ain't interested.",
                                                     "Go away.", "I don't give to beggars..."};

class Interaction : public ::testing::Test {
protected:
    TestFolder Folder;
    InteractionHookRecord SavedHooks{};
    uint8_t SavedSpeed = 0;
    void SetUp() override {
        // Without the window no test here can run, so SetUp stops at once.
        ASSERT_TRUE(OpenOffscreenTestWindow()) << SDL_GetError();
        SavedHooks = InteractionHooks;
        // Positional initialisation, so the order must follow the fields of InteractionHookRecord.
        InteractionHooks = {RecordInventory, RecordTerminal, RecordCargo,    RecordControls, RecordShipToBase,
                            RecordSleep,     RecordRoulette, RecordBlackjack, RecordSlots,    RecordVideoPoker};
        SavedSpeed = DialogueSpeed;
        DialogueSpeed = 9;
        PlayerFirstName = "al";
        PlayerLastName = "bo";
        Reset();
    }
    void TearDown() override {
        StopInputScript();
        // Puts back the saved hooks and dialogue speed, so later tests get the real screens.
        InteractionHooks = SavedHooks;
        DialogueSpeed = SavedSpeed;
        Reset();
        OnBase = false;
        CloseOffscreenTestWindow();
    }
    // A fresh hall on base 4 with the player at (20, 20) and nobody else.
    static void Reset() {
        Hall().Load();
        ResetCharactersToPlayer();
        Characters[0] = CharacterRecord{};
        Characters[0].Present = true;
        PlayerX = Characters[0].X = 20;
        PlayerY = Characters[0].Y = 20;
        // Marks the player's own cell as taken by character 0.
        WalkingMap[20][20].Occupant = 0;
        ViewOriginX = ViewOriginY = 0;
        OnBase = true;
        PlayerOnFoot = false;
        DockedShip = NoWalkedShip;
        EndBaseLoop = false;
        CurrentBase = 4;
        RentedRoom = 0;
        RentedRoomArea = 'X';
        // Welcome on every base: a ban left by an earlier fight turns the staff away.
        BannedFromBase.Fill(0);
        PlayerLandingStrip = 0;
        LandingStrips.Fill(LandingStripRecord{});
        // All zero. The first government clerk spoken to sets them, as in
        // TheFirstGovernmentClerkFixesTheThreeCounters.
        ClerkCounter = SecondClerkCounter = FineClerkCounter = TalkingClerkCounter = 0;
        PlayerSeat = 1;
        ResetWalkCommands();
        ClearKeys();
        ClearScreen();
        Calls.clear();
        DialogueAborted = false;
        // The bartender has one hint left to tell.
        BartenderHintsTold.Fill(true);
        BartenderHintsTold[1] = false;
        BartenderTopicsTold.Fill(true);
        MarketEventTold.Fill(true);
        BartenderQuestLineTold = true;
        // No missions, so no character belongs to one.
        PlayerMissions.Fill({});
    }
    // A non-walkable cell with the given look and kind, for the player to bump.
    static void SetCell(int x, int y, uint8_t glyph, uint8_t colour, char kind) {
        BaseFieldRecord& cell = WalkingMap[x][y];
        cell.Glyph = glyph;
        cell.Colour = colour;
        cell.Kind = kind;
        cell.Walkable = false;
    }
    // Stands the character on the map as its cell's occupant, which is how a bump finds him. He is
    // placed aboard ship 0 while PlayerOnFoot is set, and on the base otherwise.
    static uint8_t Add(int x, int y, const std::string& first, const std::string& last = "", uint8_t colour = 14) {
        uint8_t i = AllocCharacter();
        CharacterRecord& c = Characters[i];
        c.FirstName = first;
        c.LastName = last;
        c.Colour = colour;
        c.Stance = 4;
        c.X = static_cast<uint8_t>(x);
        c.Y = static_cast<uint8_t>(y);
        c.ShipIndex = PlayerOnFoot ? 0 : OnTheBase;
        WalkingMap[x][y].Occupant = i;
        return i;
    }
};

// A setup, the keys to press (each waiting for its condition) and the hook lines expected. Empty
// steps mean no question may be asked.
struct BumpCase {
    const char* name;
    std::function<void()> setup;
    std::vector<ScriptStepRecord> steps;
    std::vector<std::string> calls;
    int x = 21, y = 20;  // the cell bumped
};

void RunCases(Interaction& fixture, std::vector<BumpCase>& cases, void (*reset)()) {
    (void)fixture;
    for (BumpCase& c : cases) {
        reset();
        c.setup();
        bool quiet = c.steps.empty();
        StartInputScript(c.steps);
        InteractWithCell(c.x, c.y);
        EXPECT_TRUE(InputScriptFinished()) << c.name;
        if (quiet) {
            // No polls means no prompt ever waited for a key.
            EXPECT_EQ(0, InputScriptPolls()) << c.name << ": nothing is asked";
        }
        EXPECT_EQ(c.calls, Calls) << c.name;
        // Stopped between cases, so a step left over from one case cannot answer the next.
        StopInputScript();
    }
}

TEST_F(Interaction, TheBumpsOnTheBaseMap) {
    auto ownShip = [](bool capital) {
        return [capital] {
            PlayerLandingStrip = 3;
            // Strip 3 at column 21 for a small ship, or column 23 for a capital one. Either way
            // the ship cell is bumped at (21, 20).
            LandingStrips[3] = {1, capital, static_cast<uint8_t>(capital ? 23 : 21), 20, 0};
            SetCell(21, 20, '#', 2, 'Z');
        };
    };
    auto staffAt = [](char kind, const char* role) {
        return [kind, role] {
            SetCell(21, 20, 186, 7, kind);
            Add(23, 20, role);
        };
    };
    std::vector<BumpCase> cases = {
        // Yes builds the ship's interior around the player (the ship scene's own tests).
        {"own ship: Yes", ownShip(false), {Answer(SDLK_RETURN, "Enter your ship?")}, {}},
        {"own ship: No", ownShip(false), {TapKey(SDLK_DOWN, ScreenShows(21, "Enter your ship?")), TapKey(SDLK_RETURN)}, {}},
        {"own capital ship, a cell off its centre", ownShip(true), {Answer(SDLK_RETURN, "Enter your ship?")}, {}},
        {"a stray green ship cell off the pad is no way aboard",
         [] {
             PlayerLandingStrip = 3;
             // The pad is at (40, 40), far from the bumped green cell.
             LandingStrips[3] = {1, false, 40, 40, 0};
             SetCell(21, 20, '#', 2, 'Z');
         },
         {},
         {}},
        {"a character on the ship's ground is talked to first",
         [&] {
             ownShip(false)();
             // The character standing on the ship's cell takes the bump before the ship does.
             Add(21, 20, "Bartender");
         },
         {Answer(SDLK_ESCAPE, "Talk to Bartender?")},
         {}},
        {"a blind player gets nothing from a character",
         [] {
             Characters[0].Blinded = 91;
             Add(21, 20, "Ann", "Lee");
         },
         {},
         {}},
        {"a stunned character is managed at once", [] { Characters[Add(21, 20, "Ann", "Lee")].Stunned = 91; }, {}, {"Inventory 1 1 0"}},
        {"a captive: Manage",
         [] { Characters[Add(21, 20, "Ann", "Lee")].Stance = CaptiveStance; },
         {TapKey(SDLK_DOWN, ScreenShows(21, "Talk to or manage this character?")), TapKey(SDLK_RETURN)},
         {"Inventory 1 1 0"}},
        {"a captive: Escape",
         [] { Characters[Add(21, 20, "Ann", "Lee")].Stance = CaptiveStance; },
         {Answer(SDLK_ESCAPE, "Talk to or manage this character?")},
         {}},
        {"a captive out of his senses answers nothing",
         [] {
             CharacterRecord& c = Characters[Add(21, 20, "Ann", "Lee")];
             c.Stance = CaptiveStance;
             c.Unconscious = 51;
         },
         {Answer(SDLK_RETURN, "Talk to or manage this character?")},
         {}},
        {"one out of his senses is not asked", [] { Characters[Add(21, 20, "Ann", "Lee")].Unconscious = 51; }, {}, {}},
        {"a bar counter calls the bartender", staffAt('D', "Bartender"), {Answer(SDLK_ESCAPE, "Talk to Bartender?")}, {}},
        {"nobody serves the counter", staffAt('D', "Receptionist"), {}, {}},
        {"a blind player gets nothing from a counter",
         [&] {
             staffAt('D', "Bartender")();
             Characters[0].Blinded = 95;
         },
         {},
         {}},
        {"base 30's shops only there", staffAt('Q', "Furniture Shopkeeper"), {}, {}},
        {"base 30's furniture shop",
         [&] {
             staffAt('Q', "Furniture Shopkeeper")();
             CurrentBase = 30;
         },
         {Answer(SDLK_ESCAPE, "Talk to Furniture Shopkeeper?")},
         {}},
        {"a terminal", [] { SetCell(21, 20, 22, 7, 'B'); }, {Answer(SDLK_RETURN, "Use computer terminal?")}, {"Terminal 1"}},
        {"the exchange", [] { SetCell(21, 20, 22, 7, 'C'); }, {Answer(SDLK_RETURN, "Use computer terminal?")}, {"Terminal 2"}},
        {"the store", [] { SetCell(21, 20, 22, 7, 'J'); }, {Answer(SDLK_RETURN, "Use computer terminal?")}, {"Terminal 6"}},
        {"a console of no terminal asks and opens nothing", [] { SetCell(21, 20, 22, 7, 'K'); },
         {Answer(SDLK_RETURN, "Use computer terminal?")}, {}},
        {"No to a terminal", [] { SetCell(21, 20, 22, 7, 'B'); },
         {TapKey(SDLK_DOWN, ScreenShows(21, "Use computer terminal?")), TapKey(SDLK_RETURN)}, {}},
        {"a blind player gets nothing from a console",
         [] {
             SetCell(21, 20, 22, 7, 'B');
             Characters[0].Blinded = 91;
         },
         {},
         {}},
        {"the rented room's bed: four hours",
         [] {
             SetCell(21, 20, 177, 7, 'H');
             RentedRoom = 1;
             RentedRoomArea = 'H';
         },
         {TapKey(SDLK_UP, [] { return ScreenShows(18, "Sleep for how long?")(); }), TapKey(SDLK_UP), TapKey(SDLK_RETURN)},
         {"Sleep 3"}},
        {"the bed: Escape", [] {
             SetCell(21, 20, 177, 7, 'H');
             RentedRoom = 1;
             RentedRoomArea = 'H';
         },
         {TapKey(SDLK_ESCAPE, ScreenShows(18, "Sleep for how long?"))}, {}},
        {"another room's bed", [] {
             SetCell(21, 20, 177, 7, 'I');
             RentedRoom = 1;
             RentedRoomArea = 'H';
         },
         {}, {}},
        {"a ship for sale without a dealer", [] { SetCell(21, 20, 'M', 2, 'B'); }, {}, {}},
        {"a wall", [] { SetCell(21, 20, 219, 7, 'Y'); }, {}, {}},
    };
    RunCases(*this, cases, Reset);
}

TEST_F(Interaction, TheBumpsAboardTheShip) {
    auto aboard = [](bool landed) {
        // PlayerOnFoot marks the player as aboard the ship. OnBase tells landed from flying.
        PlayerOnFoot = true;
        OnBase = landed;
        DockedShip = NoWalkedShip;
    };
    std::vector<BumpCase> cases = {
        {"the airlock of the landed ship", [&] {
             aboard(true);
             // Both the airlock and the locker are kind 'D'. The airlock here is colour 15 with
             // the ship landed, and the locker is colour 7 in flight.
             SetCell(21, 20, 186, 15, 'D');
         },
         {Answer(SDLK_RETURN, "Leave your ship?")}, {"ShipToBase 21 20"}},
        {"the pilot's seat", [&] {
             aboard(true);
             SetCell(21, 20, 22, 7, 'B');
         },
         {Answer(SDLK_RETURN, "Use ship controls?")}, {"Controls"}},
        {"a turret in flight", [&] {
             aboard(false);
             SetCell(21, 20, 22, 7, 'A');
         },
         {Answer(SDLK_RETURN, "Use turret controls?")}, {"Controls"}},
        {"no turret while landed", [&] {
             aboard(true);
             SetCell(21, 20, 22, 7, 'A');
         },
         {}, {}},
        {"the locker", [&] {
             aboard(false);
             SetCell(21, 20, 22, 7, 'D');
         },
         {Answer(SDLK_RETURN, "Access your locker?")}, {"Inventory 0 3 1"}},
        {"the cargo console", [&] {
             aboard(false);
             SetCell(21, 20, 22, 7, 'C');
         },
         {Answer(SDLK_RETURN, "Use computer terminal?")}, {"Cargo"}},
        {"a bed aboard offers no sleep", [&] {
             aboard(true);
             SetCell(21, 20, 177, 7, 'H');
             RentedRoom = 1;
             RentedRoomArea = 'H';
         },
         {}, {}},
    };
    RunCases(*this, cases, Reset);
}

TEST_F(Interaction, ASecondBartenderInServiceAnswersWhenTheFirstIsFighting) {
    SetCell(21, 20, 186, 7, 'D');
    // The first bartender, colour 4, is in state 10. The second, colour 5, should answer.
    Characters[Add(23, 20, "Bartender", "", 4)].State = 10;
    Add(25, 20, "Bartender", "", 5);
    StartInputScript({Answer(SDLK_RETURN, "Talk to Bartender?"), Hear(GunCoolerHint)});
    InteractWithCell(21, 20);
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_EQ(5, ScreenBuffer[3][3].Colour);
    EXPECT_TRUE(ScreenShows(1, " Bartender ")());
    // The box text and the title both take the answering bartender's colour 5.
    EXPECT_EQ(5, ScreenBuffer[36][1].Colour) << "the title in the colour of the one who answered";
}

TEST_F(Interaction, TheFirstGovernmentClerkFixesTheThreeCounters) {
    CurrentBase = 46;
    // Counter 7's cell at (34, 47); a clerk behind counter 5 comes first in the table.
    SetCell(34, 47, 205, 7, 'U');
    // Added first, so this clerk comes first in the table, though he stands behind counter 5.
    Add(42, 45, "Government Clerk");
    Add(35, 46, "Government Clerk");
    PlayerX = Characters[0].X = 34;
    PlayerY = Characters[0].Y = 48;
    StartInputScript({Answer(SDLK_ESCAPE, "Talk to Government Clerk?")});
    InteractWithCell(34, 47);
    EXPECT_TRUE(InputScriptFinished());
    // The clerk spoken to sets his own counter, 7, as both the talking and the main counter. The
    // other two are drawn from 1 to 14, distinct from each other and from 7.
    EXPECT_EQ(7, TalkingClerkCounter);
    EXPECT_EQ(7, ClerkCounter);
    EXPECT_GE(SecondClerkCounter, 1);
    EXPECT_LE(SecondClerkCounter, 14);
    EXPECT_GE(FineClerkCounter, 1);
    EXPECT_LE(FineClerkCounter, 14);
    EXPECT_NE(ClerkCounter, SecondClerkCounter);
    EXPECT_NE(FineClerkCounter, ClerkCounter);
    EXPECT_NE(FineClerkCounter, SecondClerkCounter);
}

TEST_F(Interaction, ClerksStandBehindTheirCounters) {
    // The clerk stands at (47, 61), in the back rows.
    uint8_t k = Add(47, 61, "Government Clerk");
    struct {
        int x, y;
        bool at;
        uint8_t counter;
    } cases[] = {
        {46, 50, true, 11},  // the back row: clerk rows 60..61
        {48, 50, true, 11},
        {50, 50, false, 10},
        {46, 47, false, 4},  // the front row: clerk rows 45..46
        {34, 50, false, 14},
        {60, 47, false, 1},
        {45, 50, false, 99},  // between counters: no counter, the number kept
    };
    for (const auto& c : cases) {
        // Set before each call to show whether the call overwrote it.
        TalkingClerkCounter = 99;
        // The number of the counter at (x, y) is stored even when this clerk does not stand behind
        // it.
        EXPECT_EQ(c.at, IsClerkAtCounter(k, static_cast<uint8_t>(c.x), static_cast<uint8_t>(c.y))) << c.x << "," << c.y;
        EXPECT_EQ(c.counter, TalkingClerkCounter) << c.x << "," << c.y;
    }
    // Character 200 is not present, so no clerk is found.
    EXPECT_FALSE(IsClerkAtCounter(200, 46, 50)) << "nobody";
}

TEST_F(Interaction, EveryShipPictureGlyphNamesItsType) {
    struct {
        uint8_t glyph;
        uint8_t neighbour;  // put at the offset below
        int dx, dy;
        uint8_t type;
    } cases[] = {
        {4, 0, 0, 0, 6},     {15, 0, 0, 0, 5},    {'#', 0, 0, 0, 1},   {'M', 0, 0, 0, 2},  {'X', 0, 0, 0, 4},
        {'O', 0, 0, 0, 3},   {'O', 'A', 0, -1, 201}, {'(', 0, 0, 0, 202}, {')', 0, 0, 0, 202}, {'8', 0, 0, 0, 202},
        {'<', 0, 0, 0, 201}, {'>', 0, 0, 0, 201}, {'0', 0, 0, 0, 205}, {'0', '<', -1, 0, 201}, {'A', 0, 0, 0, 205},
        {'A', '<', -1, 1, 201}, {'V', 0, 0, 0, 205}, {'V', '<', -1, -1, 201}, {'{', 0, 0, 0, 205}, {'}', 0, 0, 0, 205},
        {'*', 0, 0, 0, 0},   {'Q', 0, 0, 0, 0},
    };
    // Reset for each case, so the neighbour cell of one case cannot change the next.
    for (const auto& c : cases) {
        Reset();
        SetCell(30, 30, c.glyph, 2, 'B');
        if (c.neighbour) SetCell(30 + c.dx, 30 + c.dy, c.neighbour, 2, 'B');
        // A neighbour can change the type. 'O' alone gives 3 but gives 201 with 'A' above it, and
        // '0', 'A' and 'V' give 205 alone but 201 with '<' at the given offset. Unknown glyphs
        // give 0.
        EXPECT_EQ(c.type, ShipTypeOfPicture(30, 30)) << "glyph " << int(c.glyph) << " beside " << int(c.neighbour);
    }
}

TEST_F(Interaction, AShipForSaleIsOfferedByEveryDealerInTheShipyard) {
    SetCell(21, 20, 'M', 2, 'B');
    // Only the cells of kind 'B' count as the shipyard. (33, 30) stays kind 'A'.
    WalkingMap[30][30].Kind = 'B';
    WalkingMap[32][30].Kind = 'B';
    Add(30, 30, "Ship Dealer");
    Characters[Add(31, 30, "Ship Dealer")].Stunned = 95;  // out of service
    Add(32, 30, "Ship Dealer");
    Add(33, 30, "Ship Dealer");  // not in the shipyard
    PlayerShipType = 2;  // he flies the Vorkal on display: the dealer's short reply
    std::string greeting = "You're already flying a Vorkal.";
    // Two offers are expected, one from each dealer in service in the shipyard, at (30, 30) and
    // (32, 30). Return to the first gives his reply. Down then Return refuses the second.
    StartInputScript({Answer(SDLK_RETURN, "Enquire about new ship?"), Hear(greeting), Answer(SDLK_DOWN, "Enquire about new ship?"),
                      TapKey(SDLK_RETURN)});
    InteractWithCell(21, 20);
    EXPECT_TRUE(InputScriptFinished());
    // The dealer speaks in yellow whatever his own colour.
    EXPECT_EQ(14, ScreenBuffer[3][3].Colour);
    // Puts back the ship type that other tests rely on.
    PlayerShipType = 1;
}

TEST_F(Interaction, PromptsAndPanelsStandWhereTheyShould) {
    SetCell(21, 20, 22, 7, 'B');
    StartInputScript({Answer(SDLK_ESCAPE, "Use computer terminal?")});
    InteractWithCell(21, 20);
    // The panel's frame corners: top-left at column 26, row 18, and bottom-right at column 53, row
    // 30.
    EXPECT_EQ(218, ScreenBuffer[26][18].Glyph);
    EXPECT_EQ(217, ScreenBuffer[53][30].Glyph);
    EXPECT_EQ(15, ScreenBuffer[26][18].Colour);
    // The question starts at column 29 of row 21, in colour 2.
    EXPECT_EQ("Use computer terminal?", ScreenRowText(21, 29, 50));
    EXPECT_EQ(2, ScreenBuffer[29][21].Colour);
    // Talk to a person with two names: the box fits the question.
    Reset();
    uint8_t k = Add(21, 20, "Ann", "Lee", 11);
    Characters[k].WillTalk = false;
    StartInputScript({Answer(SDLK_RETURN, "Talk to Ann Lee?"), HearOneOf(BystanderBrushOffs)});
    InteractWithCell(21, 20);
    EXPECT_TRUE(InputScriptFinished());
    // The panels: the character's above, the player's below, names on their frames.
    EXPECT_EQ(" Ann Lee ", ScreenRowText(1, 36, 44));
    EXPECT_EQ(11, ScreenBuffer[37][1].Colour);
    EXPECT_EQ(" al bo ", ScreenRowText(48, 37, 43));
    EXPECT_EQ(2, ScreenBuffer[38][48].Colour);
    EXPECT_EQ(218, ScreenBuffer[1][36].Glyph);
    EXPECT_TRUE(ScreenJustClosed);
    // The flag is cleared, so a later check cannot see it still set from this test.
    ScreenJustClosed = false;
    (void)k;
    // A one-name character's title is centred on its own length.
    Reset();
    DrawConversationPanel(Add(30, 30, "Bartender"));
    // Eleven characters centred over columns 35 to 45.
    EXPECT_EQ(" Bartender ", ScreenRowText(1, 35, 45));
}

TEST_F(Interaction, TheRoleOrTheLinkPicksTheConversation) {
    struct {
        const char* first;
        const char* line;
        const char* reply = nullptr;  // the player's answer
    } roles[] = {
        {"Bartender", GunCoolerHint},
        {"Receptionist", "The Mercenaries' Guild offers only"},  // to a member
        {"Guild Master", "If you're ready for a cargo run"},
        {"Ship Dealer", "Take a look at my ships"},
        {"Shopkeeper", "Hi there."},
        {"Flower Shopkeeper", "Welcome to my shop."},
        {"Furniture Shopkeeper", "Hello. Have a look"},
        {"Box Shopkeeper", "Red boxes"},
        {"Prison Administrator", "Can I help you?", "No, I'm just looking around."},
        {"Blackjack Croupier", "Please have a seat"},
        {"Roulette Croupier", "Step right up"},
    };
    // The receptionist's line is the one for a guild member, so both memberships are set.
    MerchantsGuildMember = MercenariesGuildMember = true;
    for (const auto& r : roles) {
        Reset();
        uint8_t k = Add(30, 30, r.first);
        std::vector<ScriptStepRecord> steps = {Hear(r.line)};
        // The prison administrator waits for the player's reply on row 38.
        if (r.reply) steps.push_back(TapKey(SDLK_RETURN, ScreenShows(38, r.reply)));
        StartInputScript(steps);
        TalkToCharacter(k, false);
        EXPECT_TRUE(InputScriptFinished()) << r.first;
        StopInputScript();
    }
    // Not quite a role: a bystander.
    Reset();
    // The trailing space makes the name match no role, so the character is a bystander and brushes
    // the player off.
    uint8_t shopkeeper = Add(30, 30, "Shopkeeper ");
    Characters[shopkeeper].WillTalk = false;
    StartInputScript({HearOneOf(BystanderBrushOffs)});
    TalkToCharacter(shopkeeper, false);
    EXPECT_TRUE(InputScriptFinished());
    MerchantsGuildMember = MercenariesGuildMember = false;
    // Someone of a mission is the mission's; attacking the player he is a bystander.
    Reset();
    uint8_t k = Add(30, 30, "Ann", "Lee");
    Characters[k].MissionSlot = 3;
    PlayerMissions[3].Kind = BountyAliveKind;
    // A character tied to a bounty-alive mission speaks as a captive. Any one of these lines is
    // accepted.
    StartInputScript({HearOneOf({"I'll make sure you regret capturing me!", "Let me go! Now!", "You have no idea who you're messing with!",
                                 "When I get free, I'm gonna cut you up!", "This is the last mistake you'll ever make!"})});
    TalkToCharacter(k, false);
    EXPECT_TRUE(InputScriptFinished());
    // In state 11 with the player as target, he answers as a bystander, with attack lines.
    Characters[k].State = 11;
    Characters[k].Target = 0;
    StartInputScript({HearOneOf({"I'm gonna mess you up!", "You'll regret messing with me!", "Say your last prayer, loser!"})});
    TalkToCharacter(k, false);
    EXPECT_TRUE(InputScriptFinished());
}

TEST_F(Interaction, HeldWalkingKeysOutlastABumpAndEverythingElseIsForgotten) {
    SetCell(21, 20, 219, 7, 'Y');
    KeyHeld[KeyRight] = KeyHeld[KeyTab] = KeyHeld[KeyLetterA + ('s' - 'a')] = true;
    KeyHeld[KeyEnter] = KeyHeld[KeyLetterA + ('e' - 'a')] = true;
    WalkCommands[WalkCmdRight] = WalkCommands[WalkCmdUpLeft] = true;
    // A wall: nothing is asked. The key state is checked afterwards.
    InteractWithCell(21, 20);
    // Right, Tab and S stay held. Enter, E and every walk command are cleared.
    EXPECT_TRUE(KeyHeld[KeyRight]);
    EXPECT_TRUE(KeyHeld[KeyTab]);
    EXPECT_TRUE(KeyHeld[KeyLetterA + ('s' - 'a')]);
    EXPECT_FALSE(KeyHeld[KeyEnter]);
    EXPECT_FALSE(KeyHeld[KeyLetterA + ('e' - 'a')]);
    EXPECT_FALSE(WalkCommands[WalkCmdRight]);
    EXPECT_FALSE(WalkCommands[WalkCmdUpLeft]);
}

}  // namespace
