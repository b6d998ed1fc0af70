// The few places where a platform screen must ask the running game something: the
// music of where the player is, and the stars a full-screen page draws over a game.
// The shell fills this record at start-up; a hook left empty does nothing.
#pragma once

struct PlatformHookRecord {
    void (*ChooseMusicOfPlace)() = nullptr;  // one frame of the chooser of the place the player is in
    void (*BeforeStarScreen)() = nullptr;    // a page drawing the menu stars opens over the game
    void (*AfterStarScreen)() = nullptr;     // and has closed
};
extern PlatformHookRecord PlatformHooks;
