/*
 * Sets up the flight the radio tests share and undoes it afterwards. EmptyFlight leaves only the
 * player's crewed fighter, in the middle of the view. QuietRadio clears the message line and log,
 * the wingman, the landing denial and the flight controls. SetUp and TearDown run both; SetUp
 * seeds the generator with 42 so that chances repeat, and TearDown reseeds it from the clock.
 * RadioScreenTest opens the offscreen window before that setup and closes it last, after stopping
 * the input script.
 */
#include "radiofixture.h"

#include <SDL.h>

#include <memory>

#include "casino/casinoship.h"
#include "dialogue/messageline.h"
#include "dialogue/wingmen.h"
#include "inputscript.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "space/flightcommands.h"
#include "space/flightstate.h"
#include "space/spacescene.h"
#include "testwindow.h"
#include "world/bases.h"
#include "world/credits.h"
#include "world/gamestate.h"
#include "world/missionrecords.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/starmap.h"
#include "world/vocabulary.h"

namespace {

void EmptyFlight() {
    Fighters.Fill(FighterRecord{});
    Capitals.Fill(CapitalRecord{});
    // Both counts start at 1: fighter slot 0 is the player's, and capital slot 0 stays empty, so
    // the first Capital added lands in slot 1.
    FighterCount = CapitalCount = 1;
    PlayerShipType = 1;
    FighterRecord& player = Fighters[0];
    player.Active = player.PilotAboard = true;
    player.X = PlayerSpaceX = PlayerCellX;
    player.Y = PlayerSpaceY = PlayerCellY;
    player.Target = NoShip;
    player.Armour.Fill(100);
    player.MaxArmour.Fill(100);
    // The view starts 40 columns left of the player and 24 rows above, which puts the player at
    // view column 40, row 24.
    SpaceViewOriginX = PlayerCellX - 40;
    SpaceViewOriginY = PlayerCellY - 24;
    for (BaseRecord& b : Bases) b = BaseRecord{};
    BaseCount = 0;
    PlayerMissions.Fill({});
    BannedFromBase.Fill(0);
    CasinoBanDays = 0;
    OutstandingFines = 0;
    CriminalOffences.Fill(0);
    CurrentSystem = 2;
    CasinoShipAfloat = true;
}

void QuietRadio() {
    ForgetMessageLine();
    ClearMessageLog();
    LastReplyVariant = 0;
    LandingDenialCountdown = LandingDenialIdle;
    LandingDenialBaseSlot = 0;
    WingmanHired = false;
    WingmanShip = 0;
    WingmanContractState = 0;
    WingmanOrderAccepted = false;
    HiredWingmanName.clear();
    JumpFrame = LandingFrame = 0;
    DeathFrame = 0;
    ContrabandSearchTimer = 0;
    ThrottleSetting = 0;
    TargetIsContainer = TargetIsPilot = false;
    ClearFlightCommands();
    RadarModel = 1;
    PlayerGender = 1;
    OnBase = false;
    PlayerOnFoot = false;
    AutopilotEngaged = false;
}

template <typename Table>
uint16_t AddShip(Table& table, uint16_t& count, uint8_t faction, int8_t attitude, const std::string& name, uint16_t x,
                 uint16_t y) {
    // Takes the next slot and advances the count; the record is emptied before its fields are set.
    uint16_t s = count++;
    auto& ship = table[s];
    ship = {};
    ship.Active = ship.PilotAboard = true;
    ship.Faction = faction;
    ship.Attitude = attitude;
    ship.Name = name.empty() ? FactionName(faction) : name;  // as a ship known by its class is listed
    ship.Colour = 3;
    ship.X = x;
    ship.Y = y;
    ship.Target = NoShip;
    return s;
}

}  // namespace

void RadioTest::SetUp() {
    EmptyFlight();
    QuietRadio();
    SeedRandom(42);
}

void RadioTest::TearDown() {
    EmptyFlight();
    QuietRadio();
    SeedRandomFromClock();
}

uint16_t RadioTest::Fighter(uint8_t faction, int8_t attitude, const std::string& name, uint16_t x, uint16_t y) {
    return AddShip(Fighters, FighterCount, faction, attitude, name, x, y);
}

uint16_t RadioTest::Capital(uint8_t faction, int8_t attitude, const std::string& name, uint16_t x, uint16_t y) {
    return AddShip(Capitals, CapitalCount, faction, attitude, name, x, y);
}

void RadioScreenTest::SetUp() {
    // The window comes first; if it fails to open, the assert ends SetUp before any game state is
    // touched.
    ASSERT_TRUE(OpenOffscreenTestWindow()) << SDL_GetError();
    RadioTest::SetUp();
    ClearScreen();
}

void RadioScreenTest::TearDown() {
    StopInputScript();
    RadioTest::TearDown();
    CloseOffscreenTestWindow();
}

std::string MessageRow() { return ScreenRowText(MessageLineRow); }
uint8_t GlyphAt(int x, int y) { return ScreenBuffer[x][y].Glyph; }
uint8_t ColourAt(int x, int y) { return ScreenBuffer[x][y].Colour; }

std::function<bool()> AfterPollsOf(std::function<bool()> condition, int polls) {
    // seen stays -1 until the condition first holds and then counts polls. With polls 2 the
    // readings are false, false, true, the first being the poll where the condition held; after
    // that the condition is not asked again.
    auto seen = std::make_shared<int>(-1);
    return [=] {
        if (*seen < 0 && condition()) *seen = 0;
        if (*seen < 0) return false;
        return (*seen)++ >= polls;
    };
}
