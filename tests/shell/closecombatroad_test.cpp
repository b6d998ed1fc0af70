// A new pilot on base 4 fights a patron by hand: in combat mode a step into him
// opens the close-combat screen, the left hand's blow at his torso, the result box shows the patron's figure with the blow framed
// beside his torso, and the red frame's time counter runs down to 0. A stunned
// patron at Health 1 is struck through "Attack or manage this character?" and falls
// as a '%' with his knife on the floor.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "inputscript.h"
#include "onfoot/charactermessage.h"
#include "onfoot/combat.h"
#include "onfoot/lines.h"
#include "onfoot/onfootworld.h"
#include "onfoot/place.h"
#include "onfoot/resultboxes.h"
#include "platform/screen.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "testenv.h"
#include "world/characters.h"
#include "world/items.h"
#include "world/onfootobjects.h"
#include "world/walkingmap.h"
#include "world/walkingrules.h"

namespace {

using CloseCombatRoad = ShellScreenTest;

// What the result box showed while it waited: the torso's label, or a box.
bool TorsoLabelSeen = false, FigureSeen = false;
void WatchResultBox(uint16_t frames, uint16_t ms) {
    const ScreenBufferRecord& near = ScreenBuffer[32][13];
    if (near.Glyph == 195 && near.Colour == 4) TorsoLabelSeen = true;
    if (ScreenBuffer[39][9].Glyph == '-' && ScreenBuffer[0][20].Glyph == 179) FigureSeen = true;
    WaitFrames(frames, ms);
}

// The red frame's counter shows units still to be paid out.
bool CounterAboveZero() {
    std::string row;
    for (int x = 0; x < 80; x++) row += static_cast<char>(ScreenBuffer[x][1].Glyph);
    size_t at = row.find("TIME USED ");
    return at != std::string::npos && row[at + 10] >= '1' && row[at + 10] <= '9';
}

bool Hold(SDL_Keycode key) {
    SDL_Event down = KeyDownEvent(key);
    SDL_PushEvent(&down);
    return true;
}

uint8_t FindPatron() {
    for (uint8_t i = 1; i < CharacterCount; i++) {
        const CharacterRecord& c = Characters[i];
        if (c.Present && !c.Dead && IsCharacterHere(i) && c.Stance != CaptiveStance) return i;
    }
    return NoCharacter;
}

TEST_F(CloseCombatRoad, AStepIntoAPatronStrikesAndAStunnedOneFalls) {
    ResultBoxWait = WatchResultBox;
    TorsoLabelSeen = FigureSeen = false;
    uint8_t patron = NoCharacter;
    bool counterRan = false, prompted = false, fell = false;
    StartInputScript(NewPilotAlBo() + std::vector<ScriptStepRecord>{
        CloseWelcomePage(),
        {"into the open, Enter",
         [&] {
             if (!BaseLoopShows()()) return false;
             int x = 0, y = 0;
             if (!FindOpenPair(x, y)) return false;
             PutPlayerAt(x, y);
             patron = FindPatron();
             return patron != NoCharacter;
         },
         {KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
        {"a step into the patron",
         [&, settled = Settled(CombatFrameShows(0))] {
             if (!settled()) return false;
             StandBesideThePlayer(patron);
             return Hold(SDLK_RIGHT);
         },
         {}},
        {"the close-combat screen", ScreenShows(43, "KICK"), {KeyUpEvent(SDLK_RIGHT)}},
        ClickAt(5, 37),
        {"the chances of the left hand", ScreenShows(24, "%"), {}},
        ClickAt(39, 20),
        {"the time of the blow paid out",
         [&] {
             counterRan = counterRan || CounterAboveZero();
             return counterRan;
         },
         {}},
        {"stunned at Health 1 with a knife, a step into him",
         [&, settled = Settled(CombatFrameShows(0))] {
             if (!settled()) return false;
             StandBesideThePlayer(patron);
             CharacterRecord& c = Characters[patron];
             c.Stunned = 95;
             c.Health = 1;
             c.Equipment[LeftHandSlot] = EquipRecord{Knife, 0};
             return Hold(SDLK_RIGHT);
         },
         {}},
        {"Attack",
         [&] {
             prompted = ScreenShows(21, "Attack or manage this character?")();
             return prompted;
         },
         {KeyUpEvent(SDLK_RIGHT), KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}},
        {"the close-combat screen again", ScreenShows(43, "KICK"), {}},
        ClickAt(5, 37),
        {"the chances again", ScreenShows(24, "%"), {}},
        ClickAt(39, 20),
        {"he lies where he fell, Esc",
         [&, settled = Settled(CombatFrameShows(0))] {
             if (!settled()) return false;
             const CharacterRecord& c = Characters[patron];
             int sx = c.X - ViewOriginX, sy = c.Y - ViewOriginY;
             bool knifeDown = false;
             for (const ObjectRecord& o : GroundObjects)
                 knifeDown = knifeDown || (o.Item == Knife && o.X == c.X && o.Y == c.Y);
             fell = c.Dead && ScreenBuffer[sx][sy].Glyph == '%' && knifeDown;
             return fell;
         },
         {KeyDownEvent(SDLK_ESCAPE)}},
    } + QuitThroughGameMenu(Both(BaseLoopShows(), [] { return !CombatMode; })) +
                     std::vector<ScriptStepRecord>{{"the menu again", ScreenShows(27, "L O A D   G A M E"), {}}});
    while (!InputScriptFinished()) ASSERT_FALSE(MainMenuFrame());
    ResultBoxWait = WaitFrames;
    EXPECT_TRUE(FigureSeen) << "the patron's figure in the framed result screen";
    EXPECT_TRUE(TorsoLabelSeen) << "the blow framed beside the torso";
    EXPECT_TRUE(counterRan);
    EXPECT_TRUE(prompted);
    EXPECT_TRUE(fell);
}

}  // namespace
