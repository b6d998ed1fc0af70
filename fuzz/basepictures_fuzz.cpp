// The base pictures file ("data/bases.txt", 21 lines a base, in base order) as
// the game reads it when a system's bases are put into space: any file gives
// pictures of 21 lines of 29 cells, which the space view draws.
#include <cstdint>
#include <string>

#include "fuzzsupport.h"
#include "space/asteroidfields.h"
#include "space/spacescene.h"
#include "space/spacescenery.h"
#include "world/bases.h"
#include "world/spaceobjects.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    WriteFuzzFile(FuzzFolder() + "data/bases.txt", InputBytes(data + 1, size - 1));
    ResetSpaceObjects();
    // Four bases side by side, from the base the first byte names on (0 and
    // numbers past the last base included: the file is read as far as it goes).
    for (int i = 0; i < MaxSystemBases; i++) {
        uint8_t number = static_cast<uint8_t>(data[0] + i);
        AddBaseToSystem("Base", number, static_cast<uint8_t>(1 + (data[0] + i) % 16),
                        static_cast<uint16_t>(20000 + 30 * i), 20000);
    }
    Require(BaseCount == MaxSystemBases);
    for (int slot = 1; slot <= BaseCount; slot++)
        for (int line = 1; line <= BasePictureLines; line++)
            Require(BasePictures[slot][line].empty() || BasePictures[slot][line].size() == BasePictureWidth);
    PlayerSpaceX = 20040;
    PlayerSpaceY = 20000;
    CentreViewOnPlayer();
    DrawBases();
    DrawBaseLights();
    return 0;
}
