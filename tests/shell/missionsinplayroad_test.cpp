// Missions played out in the game's real window by a new pilot on Basin: a
// Merchants' delivery taken at the terminal, its goods bought at the exchange,
// flown to another base of Loye and landed there; a scouting job red on the nav
// map with its objective, done on arrival; and a fixer in the bar who tells his
// job and gives it on Accept. The flights between places are jumps of the
// ship (the flying is the flight tests' own); every key and click is the
// player's.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "onfoot/basemap.h"
#include "onfoot/characterlinks.h"
#include "onfoot/onfootworld.h"
#include "onfoot/population.h"
#include "platform/options.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "space/navmap.h"
#include "space/proximitygrid.h"
#include "space/spaceframe.h"
#include "space/spacescene.h"
#include "trade/market.h"
#include "trade/terminalstate.h"
#include "world/bases.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/missionrecords.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/starmap.h"
#include "world/walkingmap.h"

namespace {

using MissionsInPlayRoad = ShellScreenTest;

// These are the rows on which the fixer's box and the player's box are read.
constexpr int HeRow = 3, PlayerRow = 38;
// This is the system number that the delivery and scout parameters use for Loye.
constexpr uint8_t Loye = 2;
// The pays must reach the credits exactly, and the units bought must be taken off on landing.
constexpr int32_t DeliveryPay = 1200, DeliveryUnits = 10, ScoutPay = 900;

// The player is counted in flight only off base, with the game running, the space view active and
// the player's ship (Fighters[0]) active. Steps use this to wait out launch and scene changes.
bool InFlight() { return !OnBase && GameRunning && SpaceViewActive && Fighters[0].Active; }

// A nav point of the system to scout: one with neither base nor jump point,
// else one of a base that is neither of these two (Loye's are all bases and
// jump points); 0 none.
uint8_t NavPointToScout(uint8_t notBase, uint8_t norBase) {
    // First pass: a nav point with neither a base nor a jump point. Both NavPointCount and
    // MaxNavPoints bound the loop, so NavPoints is not read past its end.
    for (uint8_t v = 1; v <= NavPointCount && v <= MaxNavPoints; v++)
        if (!NavPoints[v].HasBase && !NavPoints[v].IsJumpPoint) return v;
    // Second pass: base nav points only, skipping targets outside 1..MaxSystemBases. For example,
    // with start base 4 and destination 7, the first base nav point whose base number is neither 4
    // nor 7 is returned.
    for (uint8_t v = 1; v <= NavPointCount && v <= MaxNavPoints; v++) {
        const NavPointRecord& nav = NavPoints[v];
        if (!nav.HasBase || nav.Target < 1 || nav.Target > MaxSystemBases) continue;
        if (Bases[nav.Target].BaseNumber != notBase && Bases[nav.Target].BaseNumber != norBase) return v;
    }
    // A result of 0 keeps the in-flight step returning false, so the script waits instead of
    // posting a scout to no point.
    return 0;
}

// The notice of a mission's end: Space once it shows.
ScriptStepRecord AnswerNotice(const std::string& text, std::function<void()> seen = {}) {
    // The seen callback runs once, on the poll where the text first appears, so values captured in
    // it belong to that moment. Space is then pressed and released.
    return {"the notice " + text + ": Space",
            [text, seen] {
                if (!ScreenHolds(text)()) return false;
                if (seen) seen();
                return true;
            },
            {KeyDownEvent(SDLK_SPACE), KeyUpEvent(SDLK_SPACE)}};
}

// The fixer's first words when he offers his job.
const std::vector<std::string> Openers = {
    "You came at just the right time.", "Yeah, I have a job for you.", "Sure. You seem reliable enough.",
    "You bet. Here's the deal...", "I've been sitting here for ages waiting for a pilot to hire.",
    "I guess you'll have to do.", "Hey, how did you know?"};

// The first row from `from` on which the text starts at the column; -1 none.
int RowStarting(int from, int to, int column, const std::string& text) {
    // Each row is compared over exactly the text's width. A 21-character text at column 51 reads
    // columns 51 to 71, so the match is on the row's start and not anywhere in the row.
    for (int row = from; row <= to; row++)
        if (ScreenRowText(row, column, column + static_cast<int>(text.size()) - 1) == text) return row;
    return -1;
}

}  // namespace

TEST_F(MissionsInPlayRoad, ADeliveryAndAScoutAreTakenFlownAndCompleted) {
    ConsoleWalk merchants{'F'}, exchange{'C'};
    PlaceRecord destination;
    uint8_t startBase = 0;
    uint8_t scoutNav = 0;
    bool found = false, navRed = false, objectiveShown = false, scoutDone = false, landed = false, deliveryDone = false;
    double creditsBeforeScout = 0, creditsAfterScout = 0, creditsBeforeLanding = 0, creditsAfterLanding = 0;
    uint16_t unitsAfterLanding = 0;
    // The counter is shared rather than captured by value, so it keeps counting across polls of
    // the copied step. The scout is posted only after 20 polls in flight.
    auto settled = std::make_shared<int>(0);
    StartInputScript(
        NewPilotAlBo() +
            std::vector<ScriptStepRecord>{CloseWelcomePage(), WalkToConsole(merchants, [&] {
                                              // Before the terminal opens: guild membership,
                                              // enough credits to buy the goods, a destination at
                                              // another base of Loye, and a delivery of commodity
                                              // 1 for DeliveryUnits units posted there.
                                              MerchantsGuildMember = true;
                                              startBase = CurrentBase;
                                              PlayerCredits = 5000;
                                              destination = OtherBaseOf(Loye, CurrentBase);
                                              PostTheDelivery(Loye, destination, 1, DeliveryPay, DeliveryUnits);  // grain
                                          }),
                                          BumpTheConsole(merchants)} +
            AnswerYes(merchants) +
            std::vector<ScriptStepRecord>{
                ClickAt(39, 26, ScreenShows(16, "PRESS THUMB AGAINST")),
                ClickAt(30, 13, Both(ScreenShows(4, "Welcome, AL BO!"), [] { return TerminalPage == 3 && TerminalRowCount > 0; })),
                ClickAt(35, 46, Both(ScreenShows(13, "MISSION 1"), [] { return TerminalPage == 4; })),
                TapKey(SDLK_ESCAPE, [] { return PlayerMissions[1].Kind == DeliveryKind; }),
                WalkToConsole(exchange, [] { SetBaseStock(CurrentBase, 1, 500); }),
                BumpTheConsole(exchange),
            } +
            AnswerYes(exchange) +
            std::vector<ScriptStepRecord>{
                ClickAt(38, 30, ScreenShows(8, "PLACE PALM ON")),
                TapKey(SDLK_1, ScreenShows(8, "COMMODITY")),  // buys one
                ClickAt(55, 3, [] { return CargoUnits[1] == 1; }),  // BUY 10
                TapKey(SDLK_ESCAPE, [] { return CargoUnits[1] == DeliveryUnits + 1; }),
            } +
            WalkInto("the ship",
                     [](int x, int y) {
                         // The ship is found on the player's own landing strip, not on any ship
                         // cell.
                         const LandingStripRecord& strip = LandingStrips[PlayerLandingStrip];
                         return x == strip.X && y == strip.Y;
                     },
                     21, "Enter your ship?", found) +
            std::vector<ScriptStepRecord>{
                TakeTheControlsAboard(),
                // Launched: a scouting job for an empty nav point of Loye; n held until the map opens.
                {"in flight: a scout, n",
                 [&, settled] {
                     // Besides the 20-poll wait, the step also holds while no nav point to scout
                     // exists.
                     if (!InFlight() || ++*settled < 20) return false;
                     scoutNav = NavPointToScout(startBase, destination.Base);
                     if (scoutNav == 0) return false;
                     // Slot 2 is reset before it is filled, so nothing from an earlier record
                     // remains. Params[1] holds the system, Params[2] the nav point and Amounts[1]
                     // the pay.
                     PlayerMissions[2] = PlayerMissionRecord{};
                     PlayerMissions[2].Kind = ScoutKind;
                     PlayerMissions[2].Deadline = "2671.030.00";
                     PlayerMissions[2].Params[1] = Loye;
                     PlayerMissions[2].Params[2] = scoutNav;
                     PlayerMissions[2].Amounts[1] = ScoutPay;
                     return true;
                 },
                 {KeyDownEvent(SDLK_n)}},
                {"the nav map opens: let go of n, Tab to the system's map if the sector's shows",
                 [] {
                     // "IGNORE NEW CONTACTS" on row 46 shows that the map is open. The key-up for
                     // n, held since the step before, is pushed here. Tab is pushed only in sector
                     // mode, to switch to the system's map.
                     if (!ScreenShows(46, "IGNORE NEW CONTACTS")()) return false;
                     SDL_Event up = KeyUpEvent(SDLK_n);
                     SDL_PushEvent(&up);
                     if (NavMapSectorMode) {
                         SDL_Event down = KeyDownEvent(SDLK_TAB), tabUp = KeyUpEvent(SDLK_TAB);
                         SDL_PushEvent(&down);
                         SDL_PushEvent(&tabUp);
                     }
                     return true;
                 },
                 {}},
                {"the system's map: its point red; m for the MISSIONS panel",
                 [&] {
                     if (!ScreenShows(3, "Loye System")()) return false;
                     // The label sits two rows below the point, starting two columns left. For nav
                     // 3 at column 40, row 10, "Nav 3" is read on row 12 in columns 38 to 42. Both
                     // the label and the point must be in colour 4.
                     const NavMapEntryRecord& e = NavMapEntries[scoutNav];
                     std::string label = "Nav " + std::to_string(scoutNav);
                     navRed = ScreenRowText(e.Row + 2, e.Column - 2, e.Column - 3 + static_cast<int>(label.size())) ==
                                  label &&
                              ScreenBuffer[e.Column - 2][e.Row + 2].Colour == 4 && ScreenBuffer[e.Column][e.Row].Colour == 4;
                     return true;
                 },
                 {KeyDownEvent(SDLK_m), KeyUpEvent(SDLK_m)}},
                TapKey(SDLK_HOME, ScreenShows(3, "MISSION 1/2")),
                {"the scout's objective: Esc",
                 [&] {
                     if (!ScreenShows(3, "MISSION 2/2")()) return false;
                     std::string go = "Go to Loye, Nav " + std::to_string(scoutNav);
                     // The objective is searched in rows 4 to 22 at column 51. Its second line
                     // must come after the "Go to" line, and both must be in colour 12.
                     int row = RowStarting(4, 22, 51, go);
                     // "Pass through this nav point." wraps at the panel's 26 columns.
                     int pass = RowStarting(4, 22, 51, "Pass through this nav");
                     objectiveShown = row > 0 && pass > row && ScreenBuffer[51][row].Colour == 12 &&
                                      ScreenBuffer[51][pass].Colour == 12;
                     return true;
                 },
                 {KeyDownEvent(SDLK_ESCAPE), KeyUpEvent(SDLK_ESCAPE)}},
                {"back in flight: on to the nav point",
                 [&] {
                     if (!InFlight()) return false;
                     creditsBeforeScout = PlayerCredits;
                     // The ship is put four cells east of the nav point, so arriving there
                     // completes the scout.
                     PutShipAt(static_cast<uint16_t>(NavPoints[scoutNav].X + 4), NavPoints[scoutNav].Y);
                     return true;
                 },
                 {}},
                AnswerNotice("MISSION 2 COMPLETED",
                             [&] {
                                 scoutDone = PlayerMissions[2].Completed;
                                 creditsAfterScout = PlayerCredits;
                             }),
                {"on to the other base",
                 [&] {
                     if (!InFlight()) return false;
                     // The destination is found by its base number among existing bases, and the
                     // ship is put ten cells east of it. The step waits until NearbyBase reports a
                     // base, so the radio request has one to land at.
                     for (int b = 1; b <= BaseCount; b++)
                         if (Bases[b].Exists && Bases[b].BaseNumber == destination.Base)
                             PutShipAt(static_cast<uint16_t>(Bases[b].X + 10), Bases[b].Y);
                     // The credits are read before landing, so the check below sees only the
                     // delivery's pay.
                     creditsBeforeLanding = PlayerCredits;
                     return NearbyBase() != 0;
                 },
                 {}},
            } +
            RequestLandingOverTheRadio(AfterPolls(5)) +
            std::vector<ScriptStepRecord>{AnswerNotice("MISSION 1 COMPLETED", [&] {
                // These are read when the delivery notice shows, right after landing.
                landed = OnBase && CurrentBase == destination.Base;
                deliveryDone = PlayerMissions[1].Completed;
                creditsAfterLanding = PlayerCredits;
                unitsAfterLanding = CargoUnits[1];
            })} +
            QuitThroughGameMenu(BaseLoopShows()) +
            std::vector<ScriptStepRecord>{{"the menu again", ScreenShows(27, "L O A D   G A M E"), {}}},
        6000);
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    EXPECT_NE(0, destination.Base);
    EXPECT_TRUE(found) << "the ship on its strip";
    EXPECT_NE(0, scoutNav);
    EXPECT_TRUE(navRed);
    EXPECT_TRUE(objectiveShown);
    EXPECT_TRUE(scoutDone);
    // The credits rise by exactly the scout's pay.
    EXPECT_EQ(creditsBeforeScout + ScoutPay, creditsAfterScout);
    EXPECT_TRUE(landed);
    EXPECT_TRUE(deliveryDone);
    EXPECT_EQ(creditsBeforeLanding + DeliveryPay, creditsAfterLanding);
    // Eleven units were bought and ten delivered, so one is left.
    EXPECT_EQ(1, unitsAfterLanding) << "the ten units delivered";
}

TEST_F(MissionsInPlayRoad, AFixerInTheBarOffersHisJobAndAcceptMakesItThePlayers) {
    DialogueSpeed = 9;
    // offerLeft starts at 255, so unless it is read from the emptied offer slot, the last check
    // fails.
    uint8_t offer = 0, kind = 0, offerLeft = 255;
    PlayerMissionRecord taken;
    bool asked = false, opened = false;
    // A fixer's job at Basin other than a passenger's (the new ship may have no
    // free cabin), its giver in the bar; a standing any job is open to.
    auto giverHere = [](int k) {
        // A job has a giver here when some present character is the contact for that offer slot.
        for (uint8_t i = 1; i < CharacterCount; i++)
            if (Characters[i].Present && FixerContactMission(i) == k) return true;
        return false;
    };
    auto arrange = [&] {
        // A reputation of 100 is set so that any job is open to the player.
        FixerReputation = 100;
        // The loop condition stops at the first match, so offer holds the lowest fitting slot.
        for (int k = 1; k <= FixerOfferSlots && offer == 0; k++) {
            const MissionRecord2& o = FixerOffers[k];
            if (o.Kind != NoMissionKind && o.Kind != PassengerJobKind && giverHere(k)) offer = static_cast<uint8_t>(k);
        }
        if (offer != 0) return;
        // No giver sits here in this game: the first other job moves here, as a new board would place it.
        for (int k = 1; k <= FixerOfferSlots && offer == 0; k++)
            if (FixerOffers[k].Kind != NoMissionKind && FixerOffers[k].Kind != PassengerJobKind) offer = static_cast<uint8_t>(k);
        if (offer == 0) return;
        // The offer is moved to this system and to the nav point of the current base. If several
        // match, the last one wins. Contacts and characters are then placed again, so its giver
        // appears in the bar.
        FixerOffers[offer].Params[1] = CurrentSystem;
        for (uint8_t v = 1; v <= MaxNavPoints; v++) {
            LookUpUniverse(CurrentSystem, v);
            if (UniverseBaseNumber == CurrentBase) FixerOffers[offer].Params[2] = v;
        }
        PlaceMissionContacts();
        PlaceCharactersOnGrid();
    };
    auto isGiver = [&](int x, int y) {
        // An occupant of 0 or 255 is taken as no character.
        uint8_t i = WalkingMap[x][y].Occupant;
        return offer != 0 && i != 0 && i != 255 && FixerContactMission(i) == offer;
    };
    StartInputScript(
        NewPilotAlBo() + std::vector<ScriptStepRecord>{CloseWelcomePage(), {"a fixer's job here", [&] {
                                                                                  if (!BaseLoopShows()()) return false;
                                                                                  arrange();
                                                                                  // The offered kind is kept so that it can be
                                                                                  // compared with the mission the player ends up
                                                                                  // holding.
                                                                                  kind = offer ? FixerOffers[offer].Kind : 0;
                                                                                  return true;
                                                                              },
                                                                              {}}} +
            WalkInto("the fixer", isGiver, 21, "Talk to ", asked) +
            std::vector<ScriptStepRecord>{
                TapKey(SDLK_RETURN, BoxHoldsOneOf(PlayerRow, {"I'm looking for work. You offering any?",
                                                              "You here for the beer, or do you need a pilot for hire?",
                                                              "You looking for somebody to do a job?"})),
                ListenToTheQuestion(HeRow, BoxHoldsOneOf(HeRow, {"What do you say, interested?",
                                                                 "Does that sound like something you could do?",
                                                                 "Have we got a deal?"}),
                                    [&] { opened = opened || BoxHoldsOneOf(HeRow, Openers)(); }),
                TapKey(SDLK_RETURN, AcceptChosen),
                TapKey(SDLK_RETURN, BoxHoldsOneOf(PlayerRow, {"Sure. I need the cash.", "You've got yourself a deal.",
                                                              "Yeah. Sounds like a piece of cake."})),
                TapKey(SDLK_RETURN, BoxHoldsOneOf(HeRow, {"Excellent!", "Great!", "Good. Don't screw up.", "Good luck."})),
            } +
            // The mission as the game holds it, read before the game ends: its end leaves nothing of it.
            QuitThroughGameMenu([&] {
                // The step waits until the accepted job appears in mission slot 1, then copies it
                // before the game's end clears it.
                if (!BaseLoopShows()() || PlayerMissions[1].Kind == NoMissionKind) return false;
                taken = PlayerMissions[1];
                // Accepting must empty the fixer's offer slot.
                if (offer != 0) offerLeft = FixerOffers[offer].Kind;
                return true;
            }) +
            std::vector<ScriptStepRecord>{{"the menu again", ScreenShows(27, "L O A D   G A M E"), {}}},
        4000);
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    ASSERT_NE(0, offer) << "a new game has fixers' jobs";
    EXPECT_TRUE(asked);
    EXPECT_TRUE(opened);
    EXPECT_EQ(kind, taken.Kind);
    // The accepted fixer job holds stage 2 in its stage parameter.
    EXPECT_EQ(2, taken.Params[FixerStageParam]);
    EXPECT_EQ(NoMissionKind, offerLeft);
}
