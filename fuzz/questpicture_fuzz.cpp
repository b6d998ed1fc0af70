// A quest picture (a quest's scrambled ".pic", unscrambled into its scratch file)
// as the game paints it: any file paints only the picture's inner area (columns
// 1..78, rows 1..48), never the frame around it, and stops at a corrupt line.
#include <cstdint>
#include <string>

#include "fuzzsupport.h"
#include "platform/questpicture.h"
#include "platform/scrambler.h"
#include "platform/screen.h"

namespace {

constexpr uint8_t Marker = 1;

bool InsidePicture(int x, int y) { return x >= 1 && x <= QuestPictureColumns && y >= 1 && y <= QuestPictureRows; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string path = FuzzFolder() + PictureScratchFile;
    WriteFuzzFile(path, InputBytes(data, size));
    for (auto& column : ScreenBuffer)
        for (auto& cell : column) cell = {Marker, Marker};
    Require(PaintQuestPicture(path));
    for (int x = 0; x < ScreenColumns; x++)
        for (int y = 0; y < ScreenRows; y++)
            if (!InsidePicture(x, y)) Require(ScreenBuffer[x][y].Glyph == Marker && ScreenBuffer[x][y].Colour == Marker);
    DrawQuestPictureFrame();
    return 0;
}
