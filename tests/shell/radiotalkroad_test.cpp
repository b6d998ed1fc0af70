// Radio talk that changes things, in the running game: a new pilot launches
// from Basin, tells a neutral pirate in view "No hassles here, friend." and
// hears its answer; in a second flight Basin bans him for 2 days and answers
// his landing request with its refusal on row 49.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "dialogue/comms.h"
#include "dialogue/messageline.h"
#include "inputscript.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "space/spacescene.h"
#include "space/spawners.h"
#include "testenv.h"
#include "world/bases.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/starmap.h"
#include "world/textlines.h"

namespace {

using RadioTalkRoad = ShellScreenTest;

// Builds the boarding steps from the base view: Left held into the ship, Yes to its question, the
// controls taken, then a check. The caller's launched flag is captured by reference, so it must
// stay alive until the script has finished.
std::vector<ScriptStepRecord> BoardAndLaunch(bool& launched) {
    return {{"hold Left into the ship", BaseLoopShows(), {KeyDownEvent(SDLK_LEFT)}},
            {"the ship asks: Yes", ScreenShows(21, "Enter your ship?"),
             {KeyUpEvent(SDLK_LEFT), KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
            TakeTheControlsAboard(),
            {"launched",
             [&launched] {
                 // The step passes only once all three hold at the same poll, so launched is true
                 // by the time the script moves on.
                 launched = !OnBase && GameRunning && Fighters[0].Active;
                 return launched;
             },
             {}}};
}

// Queues a full press and release for the game's next event pump, so a lambda can tap a key in the
// middle of a step.
void PushKeyTap(SDL_Keycode key) {
    SDL_Event down = KeyDownEvent(key), up = KeyUpEvent(key);
    SDL_PushEvent(&down);
    SDL_PushEvent(&up);
}

TEST_F(RadioTalkRoad, ANeutralPirateToldNoHasslesAnswersAndMayGrowFriendlier) {
    bool launched = false, answered = false;
    uint16_t pirate = NoShip;
    // These counters are shared pointers captured by value, so their counts survive from one poll
    // of a step to the next.
    auto settled = std::make_shared<int>(0);
    auto downs = std::make_shared<int>(0);
    auto picked = std::make_shared<bool>(false);
    StartInputScript(
        NewPilotAlBo() + std::vector<ScriptStepRecord>{CloseWelcomePage()} + BoardAndLaunch(launched) +
        std::vector<ScriptStepRecord>{
            {"a neutral pirate in view: c",
             [&, settled] {
                 // The step returns false for its first 19 polls and spawns on the 20th, some
                 // frames after the launch.
                 if (++*settled < 20) return false;
                 // Seeding right before the spawn makes the spawn and what follows draw the same
                 // random numbers on every run.
                 SeedRandom(6464);
                 pirate = SpawnFighter(81, PlayerSpaceX + 8, PlayerSpaceY + 4, 0, 0, 0);
                 // If no ship could be made, the step tries again on the next poll and reseeds
                 // first.
                 if (pirate == NoShip) return false;
                 FighterRecord& p = Fighters[pirate];
                 // The spawner may place the ship in any free cell near the anchor, so it is moved
                 // to exactly 8 cells right and 4 down of the player.
                 p.X = PlayerSpaceX + 8;
                 p.Y = PlayerSpaceY + 4;
                 p.Faction = 1;  // listed as "Pirate"
                 p.Attitude = 0;
                 p.HailCountdown = 0;
                 return true;
             },
             {KeyDownEvent(SDLK_c)}},
            {"picked from the contacts: the first remark",
             [&, downs, picked] {
                 // Once contacts are listed, and before any Down has been sent, the c held since
                 // the last step is let go.
                 if (!ContactList.empty() && *downs == 0 && !*picked) {
                     SDL_Event up = KeyUpEvent(SDLK_c);
                     SDL_PushEvent(&up);
                 }
                 if (DialogueLines[1] == "No hassles here, friend." && DialogueLines[5] == "Never mind.") return true;
                 // The pirate's place in the contact list. It must be a non-capital entry whose
                 // slot matches; if several match, the last one wins.
                 int index = -1;
                 for (size_t i = 0; i < ContactList.size(); i++)
                     if (!ContactList[i].IsCapital && ContactList[i].Slot == pirate) index = static_cast<int>(i);
                 if (index < 0 || ContactList.size() < 2 || ListLines[1] != ContactList[0].Name || *picked) return false;
                 // Each poll sends one tap. With the pirate at index 2, the polls send Down (downs
                 // 1), Down (downs 2), then Return, and picked stops any further taps.
                 if (*downs == index) {
                     *picked = true;
                     PushKeyTap(SDLK_RETURN);
                 } else {
                     (*downs)++;
                     PushKeyTap(SDLK_DOWN);
                 }
                 return false;
             },
             {KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
            {"it answers on row 49",
             [&] {
                 // The faction set above makes the line start " PIRATE: \"", and the speaker must
                 // be this ship, not a capital.
                 answered = MessageSpeakerShip == pirate && !MessageSpeakerIsCapital &&
                            ScreenRowText(MessageLineRow).rfind(" PIRATE: \"", 0) == 0;
                 return answered;
             },
             {}}} +
        QuitThroughGameMenu(AfterPolls(3)) +
        std::vector<ScriptStepRecord>{{"the menu again", ScreenShows(27, "L O A D   G A M E"), {}}});
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    EXPECT_TRUE(launched);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(Fighters[pirate].Attitude == 0 || Fighters[pirate].Attitude == 5) << int{Fighters[pirate].Attitude};
}

TEST_F(RadioTalkRoad, BasinBanningHimForTwoDaysRefusesHisLandingOnRow49) {
    bool launched = false, refused = false;
    int countdown = 0;
    StartInputScript(
        NewPilotAlBo() + std::vector<ScriptStepRecord>{CloseWelcomePage()} + BoardAndLaunch(launched) +
        std::vector<ScriptStepRecord>{
            {"turn toward Basin", [] { return HeadingToBase4() != 0; }, {KeyDownEvent(SDLK_RIGHT)}},
            {"heading for Basin: throttle up", [] { return Fighters[0].Heading == HeadingToBase4(); },
             {KeyUpEvent(SDLK_RIGHT), KeyDownEvent(SDLK_UP)}},
            {"within 15 cells: let go; Basin bans him for 2 days",
             [] {
                 // The ban is written only when the ship is within reach, so the landing request
                 // made next meets it.
                 if (NearbyBase() == 0) return false;
                 BannedFromBase[Bases[NearbyBase()].BaseNumber] = 2;
                 return true;
             },
             {KeyUpEvent(SDLK_UP)}}} +
        RequestLandingOverTheRadio({}) +
        std::vector<ScriptStepRecord>{
            {"requested: the refusal's delay set",
             [&] {
                 // The last value seen is kept. The step passes once the countdown has dropped
                 // below its idle value, which means the request started the refusal.
                 countdown = LandingDenialCountdown;
                 return LandingDenialCountdown < LandingDenialIdle;
             },
             {}},
            {"the refusal on row 49",
             [&] {
                 // The text must match exactly, including the 2 days written above.
                 if (MessageText != "Landing request denied. You're banned for 2 days.") return false;
                 refused = ScreenRowText(MessageLineRow).rfind(" BASIN: \"", 0) == 0;
                 return refused;
             },
             {}}} +
        QuitThroughGameMenu(AfterPolls(3)) +
        std::vector<ScriptStepRecord>{{"the menu again", ScreenShows(27, "L O A D   G A M E"), {}}});
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    EXPECT_TRUE(launched);
    EXPECT_TRUE(refused);
    EXPECT_FALSE(OnBase);
    // Counted down one a frame from 100..149 (the first poll after the request
    // may come a frame late).
    EXPECT_LE(countdown, 149);
    EXPECT_GE(countdown, 99);
}

}  // namespace
