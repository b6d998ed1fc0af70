/*
 * Chooses the music each frame: the base chooser on a base or on foot, else the flight chooser.
 */
#include "world/basemusic.h"

#include <algorithm>

#include "platform/music.h"
#include "platform/options.h"
#include "platform/runstate.h"
#include "world/gamestate.h"
#include "world/starmap.h"

void KeepMusicGoing() {
    if (OnBase || PlayerOnFoot)
        ChooseBaseMusic();
    else
        ChooseFlightMusic();
}

void ChooseBaseMusic() {
    if (MusicVolume == 0) return;
    int flag;
    int track = WantedBaseTrack(CombatMode, PlayerOnFoot, CurrentBase, flag);
    // While a track is playing for the same flag, nothing restarts it. Otherwise every flag is
    // cleared and only the current one is set, even when no file was started.
    if (Mix_PlayingMusic() && BaseMusicState[flag]) return;
    if (track != NoMusicTrack && MusicFileExists[track]) PlayMusicFile(MusicFilePath(track));
    std::fill(std::begin(BaseMusicState), std::end(BaseMusicState), false);
    BaseMusicState[flag] = true;
}
