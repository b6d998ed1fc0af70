/*
 * Shows the end-of-mission notice over the current view. The box is sized to the text and centred
 * on 80 columns; the music matches the outcome. The function waits, choosing the background music
 * each frame, until a confirm key, Esc or a mouse button is held, then blanks the box's frame.
 */
#include "missions/missionresult.h"

#include "platform/hooks.h"
#include "world/basemusic.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/music.h"
#include "platform/options.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "world/gamestate.h"

void (*ResultRepaintSpaceView)() = nullptr;

namespace {

constexpr int BoxTop = 22;
constexpr int BoxBottom = 26;

bool NoticeEnded() {
    return ConfirmKeyHeld() || KeyHeld[KeyEsc] || KeyHeld[KeyAnyMouseButton];
}

void PlayResultMusic(bool completed) {
    int track = completed ? CompleteTrack : FailedTrack;
    if (MusicFileExists[track]) PlayMusicFile(MusicFilePath(track));
}

}  // namespace

void ShowMissionResult(const std::string& title, const std::string& status) {
    StopAfterburnerSound();
    if (!OnBase && !PlayerOnFoot) CALL_HOOK(ResultRepaintSpaceView);
    // Example: "DELIVERY" and "COMPLETED" give 8 + 9 + 13 = 30, so x = 25 and the box spans
    // columns 25..54.
    int length = static_cast<int>(title.size() + status.size()) + 13;
    int x = (80 - length) / 2;
    DrawBox(x, BoxTop, x + length - 1, BoxBottom, 15);
    bool completed = status == "COMPLETED";
    WriteText(x + 2, 24, completed ? 2 : 4, "MISSION " + title + " " + status);
    PlayResultMusic(completed);
    PresentScreen();
    // Cleared first so that a key already held does not end the notice at once.
    ClearKeys();
    do {
        PollInput();
        WaitAndRecordFrame(FrameMs);
        // With the volume at 0 no music is chosen, but input is still polled.
        if (MusicVolume == 0) continue;
        if (OnBase || PlayerOnFoot)
            ChooseBaseMusic();
        else
            ChooseFlightMusic();
    } while (!NoticeEnded());
    // The frame goes; the text stays until the caller draws its next frame.
    DrawBoxFrame(x, BoxTop, x + length - 1, BoxBottom, 0);
    ClearKeys();
}
