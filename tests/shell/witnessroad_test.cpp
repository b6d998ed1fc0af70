// A new pilot on base 4 strikes a patron (the close-combat screen, the left hand at
// his torso) in front of a police officer: the officer
// calls the fine, the patron and the officer fight back (the officer's blow shown
// on the player's own figure), Esc cannot end combat mode while he is attacked, and
// once the player lies stunned the officer takes his arms and throws him off the
// planet: the flight begins.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "inputscript.h"
#include "onfoot/charactermessage.h"
#include "onfoot/combat.h"
#include "onfoot/combatbehaviour.h"
#include "onfoot/combatmode.h"
#include "onfoot/onfootworld.h"
#include "onfoot/place.h"
#include "onfoot/resultboxes.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "testenv.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/items.h"
#include "world/playerstate.h"
#include "world/walkingmap.h"
#include "world/walkingrules.h"

namespace {

using WitnessRoad = ShellScreenTest;

std::vector<std::string> Told;  // every box over a character, its lines joined by '|'
bool OfficerStruck = false, PlayerFigureSeen = false;

std::string Trimmed(const std::string& s) {
    size_t a = s.find_first_not_of(' ');
    return a == std::string::npos ? "" : s.substr(a);
}
void KeepTold(uint16_t) {
    std::string box = Trimmed(MessageBoxLines[1].Text) + "|" + Trimmed(MessageBoxLines[2].Text) + "|" +
                      Trimmed(MessageBoxLines[3].Text);
    Told.push_back(box);
    if (box.rfind("Police Officer|attacks", 0) == 0 || box.rfind("Police Officer|lunges", 0) == 0) OfficerStruck = true;
}
// The result screen of a blow on the player: his figure in the framed screen.
void WatchResultBox(uint16_t, uint16_t) {
    if (OfficerStruck && ScreenBuffer[39][9].Glyph == '-' && ScreenBuffer[0][20].Glyph == 179) PlayerFigureSeen = true;
}
void NoWait(uint16_t, uint16_t) {}

bool ToldOf(const std::string& text) {
    for (const std::string& box : Told)
        if (box.find(text) != std::string::npos) return true;
    return false;
}

uint8_t FindPatron() {
    for (uint8_t i = 1; i < CharacterCount; i++) {
        const CharacterRecord& c = Characters[i];
        if (c.Present && !c.Dead && IsCharacterHere(i) && c.Stance != CaptiveStance && c.FirstName != "Police Officer")
            return i;
    }
    return NoCharacter;
}

TEST_F(WitnessRoad, APoliceOfficerFinesFightsStripsAndEvictsThePlayer) {
    Told.clear();
    OfficerStruck = PlayerFigureSeen = false;
    WaitAnnouncement = KeepTold;
    ResultBoxWait = WatchResultBox;
    EvictionWait = NoWait;
    uint8_t patron = NoCharacter, officer = NoCharacter;
    int32_t fined = 0;
    bool refused = false, stripped = false, evicted = false;
    StartInputScript(NewPilotAlBo() + std::vector<ScriptStepRecord>{
        CloseWelcomePage(),
        {"a patron and a police officer beside the player in the open, Enter",
         [&] {
             if (!BaseLoopShows()()) return false;
             int x = 0, y = 0;
             if (!FindOpenPair(x, y)) return false;
             PutPlayerAt(x, y);
             patron = FindPatron();
             officer = AllocCharacter();
             if (patron == NoCharacter || officer == NoCharacter) return false;
             PlaceCharacterAt(patron, x + 1, y);
             Characters[patron].Speed = Characters[patron].Strength = 0;  // neither dodges nor blocks
             Characters[patron].Equipment[LeftHandSlot] = Characters[patron].Equipment[RightHandSlot] = EquipRecord{};
             CharacterRecord& o = Characters[PlaceCharacterAt(officer, x - 1, y + 1)];
             o.FirstName = "Police Officer";
             o.LastName.clear();
             o.GuardedCharacter = PoliceGroup;
             o.Colour = 9;
             // Arms in his belt, not in his hands: the officer comes at him hand to hand.
             Characters[0].Equipment[5] = EquipRecord{Pistol, 6};
             Characters[0].Equipment[4] = EquipRecord{Pistol + ClipOffset, 10};
             BannedFromBase[4] = 0;
             OutstandingFines = 0;
             return true;
         },
         {KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
        {"a step into the patron", Settled(CombatFrameShows(0)), {KeyDownEvent(SDLK_RIGHT)}},
        {"the close-combat screen", ScreenShows(43, "KICK"), {KeyUpEvent(SDLK_RIGHT)}},
        ClickAt(5, 37),
        {"the chances of the left hand", ScreenShows(24, "%"), {}},
        ClickAt(39, 20),
        {"the officer strikes back",
         [&] {
             fined = OutstandingFines;
             return OfficerStruck;
         },
         {}},
        {"Esc while he is attacked",
         [&, settled = Settled(CombatFrameShows(0))] {
             if (!settled() || !BlocksLeavingCombat(officer)) return false;
             // The patron has played his part; only the officer goes on.
             if (Characters[patron].Present) RemoveCharacter(patron);
             return true;
         },
         {KeyDownEvent(SDLK_ESCAPE), KeyUpEvent(SDLK_ESCAPE)}},
        {"refused: Enter",
         [&] {
             refused = ScreenShows(23, "You cannot exit Combat Mode while under attack!")();
             return refused;
         },
         {KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
        {"the player lies stunned; his arms taken, he is thrown off the base",
         [&] {
             CharacterRecord& p = Characters[0];
             if (OnBase && !evicted) p.Stunned = 100;
             if (ToldOf("I'm booting you off this planet!") && !evicted) {
                 evicted = true;
                 stripped = p.Equipment[5].Item == NoItem && p.Equipment[4].Item == NoItem;
             }
             return evicted && !OnBase && GameRunning;
         },
         {}},
    } + QuitThroughGameMenu(Both(AfterPolls(10), [] { return !OnBase; })) +
                     std::vector<ScriptStepRecord>{{"the menu again", ScreenShows(27, "L O A D   G A M E"), {}}});
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    WaitAnnouncement = WaitAnnouncementCycles;
    ResultBoxWait = WaitFrames;
    EvictionWait = WaitFrames;
    EXPECT_EQ(fined, 2000) << "the officer saw the assault";
    EXPECT_TRUE(ToldOf("\"You're not getting away with that!\"") || ToldOf("\"You just earned yourself a fine!\""));
    EXPECT_TRUE(PlayerFigureSeen) << "the officer's blow on the player's figure";
    EXPECT_TRUE(refused);
    EXPECT_TRUE(ToldOf("Police Officer|takes C-244 Pistol from|"));
    EXPECT_TRUE(stripped);
    EXPECT_TRUE(evicted);
}

}  // namespace
