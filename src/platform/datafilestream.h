// The game's data files as SDL streams, for SDL's own loaders (pictures, sounds, music).
#pragma once
#include <SDL.h>

#include <string>

// The data file at path as a stream, opened as OpenRegularFile opens a file
// within LargestDataFileBytes: a named pipe, a device, a folder or a file too
// large is refused before SDL reads a byte of it. Null, with SDL's error set,
// when refused or missing; the loaders handed a null stream fail at once.
SDL_RWops* OpenDataFileStream(const std::string& path);
