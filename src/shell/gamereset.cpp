#include "shell/gamereset.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <type_traits>

#include "shell/gamestatelists.h"
#include "onfoot/smoke.h"
#include "space/proximitygrid.h"

namespace {

// One copy of each global of a game's state, under the global's own name.
struct FreshGameStateRecord {
#define KEEP_FRESH(name) std::remove_cv_t<decltype(::name)> name;
    GAME_STATE_GLOBALS(KEEP_FRESH)
#undef KEEP_FRESH
};

std::unique_ptr<FreshGameStateRecord> FreshGameState;

// A table that is a plain array (BasePictures is one of arrays) is copied
// element by element.
template <class T>
void CopyValue(T& to, const T& from) {
    if constexpr (std::is_array_v<T>) {
        for (std::size_t i = 0; i < std::extent_v<T>; i++) CopyValue(to[i], from[i]);
    } else {
        to = from;
    }
}

}  // namespace

void KeepFreshGameState() {
    if (FreshGameState) return;
    FreshGameState = std::make_unique<FreshGameStateRecord>();
#define COPY_IN(name) CopyValue(FreshGameState->name, ::name);
    GAME_STATE_GLOBALS(COPY_IN)
#undef COPY_IN
}

void ResetGameState() {
    // The program keeps the copy at its start; without it there is nothing to
    // go back to, and a game would start from the last one's leftovers.
    if (!FreshGameState) {
        std::fputs("ResetGameState: no fresh copy of the game's state was kept (KeepFreshGameState at the "
                   "program's start)\n",
                   stderr);
        std::abort();
    }
#define COPY_OUT(name) CopyValue(::name, FreshGameState->name);
    GAME_STATE_GLOBALS(COPY_OUT)
#undef COPY_OUT
    // What the units keep of those globals, to spare work, follows them: the
    // ships the proximity grid placed and the smoke counted per cell.
    ClearProximityGrid();
    RebuildSmokeCells();
}
