// A new pilot buys grain at the exchange of base 4, rents a room, saves on the
// handheld, quits and resumes: the same credits, clock, stock, cell, hold, open
// room door and staff at their posts. A damaged slot is then refused.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/options.h"
#include "platform/runstate.h"
#include "platform/scrambler.h"
#include "platform/video.h"
#include "savefixtures.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "trade/market.h"
#include "trade/marketlines.h"
#include "world/clock.h"
#include "world/credits.h"
#include "dialogue/basestaff.h"
#include "onfoot/onfootworld.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/onfootobjects.h"
#include "world/walkingmap.h"
#include "world/walkingrules.h"

namespace {

using SaveRoad = ShellScreenTest;

int StoredGrain() {
    std::string text;
    if (UnscrambleMarketText(text) != 0) return -1;
    std::vector<std::string> lines = SplitMarketText(text);
    std::size_t n = static_cast<std::size_t>(BaseLineNumber(4, 1));
    return n <= lines.size() ? std::stoi(std::string(MarketField(lines[n - 1], 1))) : -1;
}

// The staff at their posts: who stands where, in what colour.
std::string StaffAtPosts() {
    std::string staff;
    for (std::size_t i = 1; i < Characters.size(); i++) {
        const CharacterRecord& c = Characters[i];
        if (!c.Present || c.Stance != PostStance) continue;
        staff += c.FirstName + "@" + std::to_string(c.X) + "," + std::to_string(c.Y) + "/" + std::to_string(c.Colour) + " ";
    }
    return staff;
}

// The rented room's door: its room, glyph and whether it is one of the doors
// that open as he comes (opened or shut as people pass).
std::string RoomDoor() {
    if (RentedRoom == 0 || RentedRoom > HotelRoomDoorCount) return "no room";
    XYRecord door = HotelRoomDoors[RentedRoom];
    bool automatic = false;
    for (const AutomaticDoorRecord& d : AutomaticDoors) automatic |= d.X == door.X && d.Y == door.Y;
    return std::to_string(RentedRoom) + " " + RentedRoomArea + " " + std::to_string(WalkingMap[door.X][door.Y].Glyph) +
           (automatic && WalkingMap[door.X][door.Y].IsDoor ? " a door" : " a wall");
}

// What the player sees of his game: credits, the clock to the second, his grain
// and the base's stock, his cell, his room's door and the staff.
struct GameShown {
    double Credits = -1;
    std::string Clock;
    int Cargo = -1;
    int Stock = -1;
    int X = -1, Y = -1;
    std::string Door;
    std::string Staff;
    bool operator==(const GameShown&) const = default;
};

GameShown Now() {
    return {PlayerCredits, FormatDateTimeSeconds(), CargoUnits[1], StoredGrain(), PlayerX, PlayerY, RoomDoor(),
            StaffAtPosts()};
}

std::ostream& operator<<(std::ostream& out, const GameShown& g) {
    return out << g.Credits << " credits, " << g.Clock << ", " << g.Cargo << " grain held, " << g.Stock
               << " in stock, at " << g.X << "," << g.Y << ", room " << g.Door << ", staff " << g.Staff;
}

}  // namespace

TEST_F(SaveRoad, APilotSavesQuitsAndResumesWhereHeWas) {
    ConsoleWalk walk{'C'};
    GameShown atSave, resumed;
    std::string banner;  // the save's name
    StartInputScript(
        NewPilotAlBo() +
            std::vector<ScriptStepRecord>{CloseWelcomePage(),
                                          WalkToConsole(walk, [] { SetBaseStock(4, 1, 500); }),
                                          BumpTheConsole(walk)} +
            AnswerYes(walk) +
            std::vector<ScriptStepRecord>{
                ClickAt(38, 30, ScreenShows(8, "PLACE PALM ON")),
                TapKey(SDLK_1, ScreenShows(8, "COMMODITY            AMOUNT")),
                TapKey(SDLK_ESCAPE, [] { return CargoUnits[1] == 1; }),
                {"c on the base",
                 [&] {
                     if (!BaseLoopShows()()) return false;
                     // The concierge's draw of a room, as a rent at his counter makes it.
                     if (RentedRoom == 0 && !OpenRentedRoom()) return false;
                     atSave = Now();
                     return true;
                 },
                 {KeyDownEvent(SDLK_c)}},
                {"c let go", ScreenShows(47, "PWR"), {KeyUpEvent(SDLK_c)}},
                ClickAt(56, 7),
                ClickAt(20, 12, ScreenShows(8, "SELECT A SAVED GAME SLOT")),
            } +
            TypeLetters("grain", AfterPolls(3)) +
            std::vector<ScriptStepRecord>{
                TapKey(SDLK_RETURN, ScreenShows(12, "grain")),
                TapKey(SDLK_ESCAPE, ScreenShows(8, "GAME SAVED")),
            } +
            QuitThroughGameMenu([&] {
                if (!BaseLoopShows()()) return false;
                banner = SaveName;
                return true;
            }) +
            std::vector<ScriptStepRecord>{ClickAt(39, 21, ScreenShows(25, "N E W   G A M E"))} +
            QuitThroughGameMenu([&] {
                if (!BaseLoopShows()()) return false;
                resumed = Now();
                return true;
            }) +
            std::vector<ScriptStepRecord>{{"the menu again", ScreenShows(25, "N E W   G A M E"), {}}},
        3000);
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    EXPECT_EQ("grain", banner);
    EXPECT_EQ(1, ResumeSlot);
    EXPECT_EQ(1, atSave.Cargo);
    EXPECT_NE("no room", atSave.Door);
    EXPECT_NE("", atSave.Staff);
    EXPECT_EQ(atSave, resumed);

    // A damaged slot: RESUME shows why and no game starts.
    WriteSave(1, "Cut short\nJonathan\nQuill\n2\n4\n3500\n2671.015.08:30:12\n1\n[GAME VERSION]\n0.7.2\n[KILLS]\n1");
    bool refused = false;
    StartInputScript({ClickAt(39, 21, ScreenShows(25, "N E W   G A M E")),
                      TapKey(SDLK_SPACE,
                             [&] {
                                 refused = ScreenShows(22, "damaged")();
                                 return refused;
                             }),
                      {"the menu again", ScreenShows(25, "N E W   G A M E"), {}}},
                     800);
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    EXPECT_TRUE(refused);
    EXPECT_FALSE(GameRunning);
}
