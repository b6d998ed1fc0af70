// Scripted input for the game's loops: each step waits until the screen (or anything
// else) shows what it is waiting for, then hands its events to the next PollInput, so a
// loop that runs its own frames can be driven to its end as a player would.
#pragma once
#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

struct ScriptStepRecord {
    std::string Name;             // names the step in a failure
    std::function<bool()> Ready;  // tested at the start of every poll; empty: at once
    std::vector<SDL_Event> Events;
};

// Drops the window system's own mouse events, so that only pushed ones move the mouse:
// under a shared X server other tests' windows move the one pointer. Every scripted
// poll sets it again, since SDL forgets it when the game shuts SDL down.
void TakeMouseOnlyFromScript();

// Starts a script; every PollInput from now on runs it. A step that stays unready for
// pollLimit polls ends the test program with a message, so that no test can hang.
void StartInputScript(std::vector<ScriptStepRecord> steps, int pollLimit = 800);
// True when every step has handed over its events.
bool InputScriptFinished();
// Removes the script from PollInput.
void StopInputScript();
// The polls run since the script started.
int InputScriptPolls();

// Events as the window system delivers them. A key or button pressed and let go in the
// same poll still counts as down for that poll.
SDL_Event KeyDownEvent(SDL_Keycode key);
SDL_Event KeyUpEvent(SDL_Keycode key);
SDL_Event MotionToCellEvent(int column, int row);
// A mouse button going down or up with the pointer on a cell.
SDL_Event ButtonEvent(bool down, int column, int row, Uint8 button = SDL_BUTTON_LEFT);
SDL_Event WheelEvent(int amount);
SDL_Event QuitEvent();

// Steps: a key tapped; the mouse moved onto a cell; a click on a cell, made once the game
// has read the mouse there; each after ready (or at once).
ScriptStepRecord TapKey(SDL_Keycode key, std::function<bool()> ready = {});
ScriptStepRecord MoveMouseTo(int column, int row, std::function<bool()> ready = {});
ScriptStepRecord ClickAt(int column, int row, std::function<bool()> ready = {});
ScriptStepRecord RequestQuit(std::function<bool()> ready = {});

// Conditions: a text on a screen row; the mouse cell the game last read.
std::function<bool()> ScreenShows(int row, const std::string& text);
std::function<bool()> MouseOn(int column, int row);
std::function<bool()> Both(std::function<bool()> a, std::function<bool()> b);
