// The hired wingman's orders in the running game: a new pilot hires him on
// Basin, launches beside him, targets a pirate and tells him "Attack my
// target.": he acknowledges and attacks it. Then a merchant is the target, and
// the same order is refused.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "dialogue/comms.h"
#include "dialogue/messageline.h"
#include "dialogue/wingmen.h"
#include "inputscript.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "space/flightstate.h"
#include "space/spacescene.h"
#include "space/spawners.h"
#include "world/gamestate.h"
#include "world/playerstate.h"
#include "world/shiporders.h"
#include "world/ships.h"
#include "world/textlines.h"
#include "world/vocabulary.h"

namespace {

using WingmanOrdersRoad = ShellScreenTest;

// True only while the player flies his own ship: off the base, the game running, his fighter in
// slot 0 active and he not on foot.
bool InFlight() { return !OnBase && GameRunning && Fighters[0].Active && !PlayerOnFoot; }

// Queues a full keypress, down then up, on SDL's event queue, so the game's frame loop reads it as
// one tap of the key.
void PushKeyTap(SDL_Keycode key) {
    SDL_Event down = KeyDownEvent(key), up = KeyUpEvent(key);
    SDL_PushEvent(&down);
    SDL_PushEvent(&up);
}

// The hire is made in code during the first step, once the base view shows; Left is then held
// until the ship's question appears, when it is released and Enter answers Yes.
std::vector<ScriptStepRecord> HireAndLaunch(bool& hired) {
    return {{"on Basin: a wingman hired",
             [&hired] {
                 // Until the base view shows, the check returns false and the step is polled
                 // again.
                 if (!BaseLoopShows()()) return false;
                 WingmanRecord w;
                 w.Name = "Idris/Kallowen/0";
                 w.Base = 4;
                 w.ShipClass[2] = true;
                 w.Gun[3] = true;
                 w.Hours = 5;
                 w.Fee = 10;
                 w.Id = 55;
                 WingmenForHire[1] = w;
                 HireWingman(1);
                 // The caller's flag takes WingmanHired as it stands after HireWingman, so a
                 // failed hire shows up in the test's expectations rather than stopping the
                 // script.
                 hired = WingmanHired;
                 return true;
             },
             {KeyDownEvent(SDLK_LEFT)}},
            {"the ship asks: Yes", ScreenShows(21, "Enter your ship?"),
             {KeyUpEvent(SDLK_LEFT), KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
            TakeTheControlsAboard()};
}

// A ship of the faction in view, neutral, the player's target.
uint16_t TargetedShipOf(uint8_t faction, int dx) {
    // The ship appears dx cells along x from the player (negative dx puts it on the other side)
    // and 4 along y; with no free slot NoShip comes back and the caller's check fails, so its step
    // retries.
    uint16_t slot = SpawnFighter(81, static_cast<uint16_t>(PlayerSpaceX + dx), PlayerSpaceY + 4, 0, 0, 0);
    if (slot == NoShip) return NoShip;
    FighterRecord& s = Fighters[slot];
    s.Faction = faction;
    s.Attitude = 0;
    s.HailCountdown = 0;
    // The player's target is set directly, so the order "Attack my target." has this ship to name.
    Fighters[0].Target = slot;
    Fighters[0].TargetIsFighter = true;
    return slot;
}

// c, the wingman picked from the contacts, his orders: "Attack my target.".
std::vector<ScriptStepRecord> OrderTheAttack(const std::string& name) {
    // Shared, because the check is copied into the step record yet must keep its count across
    // polls; each call makes fresh ones, so the second order starts again from the top of the
    // list.
    auto downs = std::make_shared<int>(0);
    auto picked = std::make_shared<bool>(false);
    // The lines of an earlier menu stay till the next: cleared, his orders are new.
    return {TapKey(SDLK_c, [] {
                // Without this, the "Attack my target." left from the first order would end the
                // second order's step at once.
                DialogueLines[2].clear();
                return true;
            }),
            {name + ": his orders",
             [downs, picked] {
                 if (DialogueLines[2] == "Attack my target.") return true;
                 // The wingman is the contact that is neither a capital ship nor a base and sits
                 // in his fighter slot.
                 auto he = std::find_if(ContactList.begin(), ContactList.end(), [](const ShipInViewRecord& c) {
                     return !c.IsCapital && !c.IsBase && c.Slot == WingmanShip;
                 });
                 // Waits until the contact list is drawn, with at least two entries and its first
                 // name on screen, and pushes nothing more once Return has gone.
                 if (he == ContactList.end() || ContactList.size() < 2 || ListLines[1] != ContactList[0].Name || *picked)
                     return false;
                 // One key per poll: with the wingman third in the list, two polls push Down and
                 // the third pushes Return.
                 if (*downs == he - ContactList.begin()) {
                     *picked = true;
                     PushKeyTap(SDLK_RETURN);
                 } else {
                     (*downs)++;
                     PushKeyTap(SDLK_DOWN);
                 }
                 // Only the check of the orders text above ever ends this step.
                 return false;
             },
             {KeyDownEvent(SDLK_DOWN), KeyUpEvent(SDLK_DOWN)}},
            TapKey(SDLK_RETURN, AfterPolls(3))};
}

// True only for a message from the wingman's fighter, not a capital ship, whose text is one of the
// given lines.
bool WingmanSays(const std::vector<std::string>& lines) {
    return MessageSpeakerShip == WingmanShip && !MessageSpeakerIsCapital &&
           std::find(lines.begin(), lines.end(), MessageText) != lines.end();
}

}  // namespace

TEST_F(WingmanOrdersRoad, HeAttacksAPirateOnOrderAndRefusesAMerchant) {
    bool hired = false, acknowledged = false, attacking = false, refused = false, spared = false;
    uint16_t pirate = NoShip, merchant = NoShip;
    // Counts the polls spent in flight beside a live wingman; 20 of them must pass before the
    // pirate is made.
    auto settled = std::make_shared<int>(0);
    const std::vector<std::string> acknowledgements = {
        "Copy that.",       "You got it.",       "Sure thing.", "Affirmative.", "Whatever you say, boss.",
        "You're the boss.", "Consider it done.", "No problem.", "My pleasure.", "Understood."};
    const std::vector<std::string> refusals = {"Sorry, can't do that.", "That's a negative.", "Don't ask me to do that.",
                                               "I'm a mercenary, not a criminal.",
                                               "What do you think I am? A pirate?"};
    StartInputScript(
        NewPilotAlBo() + std::vector<ScriptStepRecord>{CloseWelcomePage()} + HireAndLaunch(hired) +
            std::vector<ScriptStepRecord>{{"beside his wingman, a pirate targeted",
                                           [&, settled] {
                                               // Thanks to short-circuiting, the count grows only
                                               // on polls where the player flies and the wingman
                                               // lives.
                                               if (!InFlight() || !IsLiveShip(WingmanShip, true) || ++*settled < 20)
                                                   return false;
                                               // Fixes the random sequence from here on, so the
                                               // rest of the run repeats the same way.
                                               SeedRandom(6464);
                                               pirate = TargetedShipOf(PirateFaction, 8);
                                               return pirate != NoShip;
                                           },
                                           {}}} +
            OrderTheAttack("attack the pirate") +
            std::vector<ScriptStepRecord>{
                {"he acknowledges over the radio and attacks it",
                 [&] {
                     if (!WingmanSays(acknowledgements)) return false;
                     const FighterRecord& w = Fighters[WingmanShip];
                     acknowledged = true;
                     // Recorded, not asserted, so the script goes on to the merchant either way;
                     // the expectations at the end judge it.
                     attacking = w.TacticalOrder == AttackOrder && w.TacticalTarget == pirate && w.TacticalTargetIsFighter;
                     return true;
                 },
                 {}},
                {"a merchant targeted",
                 [&] {
                     merchant = TargetedShipOf(MerchantFaction, -8);
                     return merchant != NoShip;
                 },
                 {}}} +
            OrderTheAttack("attack the merchant") +
            std::vector<ScriptStepRecord>{{"he refuses",
                                           [&] {
                                               if (!WingmanSays(refusals)) return false;
                                               refused = true;
                                               // Spared means the wingman's tactical target is
                                               // anything but the merchant after his refusal.
                                               spared = Fighters[WingmanShip].TacticalTarget != merchant;
                                               return true;
                                           },
                                           {}}} +
            QuitThroughGameMenu(AfterPolls(3)) +
            std::vector<ScriptStepRecord>{{"the menu again", ScreenShows(27, "L O A D   G A M E"), {}}},
        2000);
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    // Every flag starts false, so a step never reached leaves its expectation failing.
    EXPECT_TRUE(hired);
    EXPECT_TRUE(acknowledged);
    EXPECT_TRUE(attacking);
    EXPECT_TRUE(refused);
    EXPECT_TRUE(spared);
}
