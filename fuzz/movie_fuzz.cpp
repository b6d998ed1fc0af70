// A movie file ("movies/movieNNN.qvr") as the movie player reads it, frame by
// frame: any file paints cells of the screen only, ends at a corrupt line, and
// the screen it leaves, written as a movie frame of all 40 blocks, plays back
// as the same screen.
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzzsupport.h"
#include "platform/movie.h"
#include "platform/screen.h"

namespace {

// Plays the movie at path into the screen; the time lines are not waited for.
void PlayInto(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    Require(f != nullptr);
    MoviePlaybackRecord playback;
    for (int frame = 0; frame < 100000 && DecodeMovieFrame(f, playback) >= 0; frame++) {
    }
    std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string path = FuzzFolder() + "movies/movie001.qvr";
    WriteFuzzFile(path, InputBytes(data, size));
    ClearScreen();
    PlayInto(path);

    std::string movie;
    for (int block = 1; block <= MovieBlockCount; block++)
        movie += "a" + std::to_string(block) + "\n" + MovieBlockLines(ScreenBuffer, block);
    movie += "d0\n";
    for (int x = 0; x < ScreenColumns; x++)
        for (int y = 0; y < ScreenRows; y++) ShadowScreen[x][y] = ScreenBuffer[x][y];
    WriteFuzzFile(path, movie);
    ClearScreen();
    PlayInto(path);
    for (int x = 0; x < ScreenColumns; x++)
        for (int y = 0; y < ScreenRows; y++)
            Require(ScreenBuffer[x][y].Glyph == ShadowScreen[x][y].Glyph &&
                    ScreenBuffer[x][y].Colour == ShadowScreen[x][y].Colour);
    return 0;
}
