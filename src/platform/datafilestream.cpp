/*
 * Opens a data file through OpenRegularFile's size and type checks and wraps it in an SDL stream
 * that closes the file itself; on failure returns null with SDL's error set.
 */
#include "platform/datafilestream.h"

#include <cstdio>

#include "platform/dialogs.h"
#include "platform/filehelpers.h"
#include "platform/ioresult.h"
#include "platform/video.h"

SDL_RWops* OpenDataFileStream(const std::string& path) {
    int16_t code = IoOk;
    std::FILE* file = OpenRegularFile(ToCString(path), LargestDataFileBytes, code);
    if (!file) {
        SDL_SetError("%s: %s", ToCString(path).c_str(), IoErrorMessage(code).c_str());
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromFP(file, SDL_TRUE);
    if (!stream) std::fclose(file);
    return stream;
}
