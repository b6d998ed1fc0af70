// Writing a rendered track as an Ogg Vorbis file.
#pragma once
#include <string>

#include "synth.h"

// Encodes the buffer (stereo, or its mid channel when `mono`) at the given
// Vorbis quality (-0.1 .. 1). The stream's serial number comes from the file
// name, so encoding the same track again gives the same bytes.
bool WriteOggVorbis(const std::string& path, const MixBufferRecord& mix, bool mono, float quality);
