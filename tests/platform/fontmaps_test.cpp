#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/glyphs.h"
#include "testenv.h"

namespace {

struct FontMapCase {
    const char* Path;
    int Cell;
    int Size;
};

const FontMapCase FontMaps[] = {
    {"graphics/8x8.png", 8, 256},
    {"graphics/12x12.png", 12, 256},
    {"graphics/16x16.png", 16, 512},
};

const uint8_t* Texel(const SDL_Surface* image, int x, int y) {
    return static_cast<const uint8_t*>(image->pixels) + y * image->pitch + x * 4;
}

// Top-left texel of the font-map cell holding a code.
int CellLeft(int code, int cell) { return GlyphPosition(code) % 16 * (cell + 2) + 2; }
int CellTop(int code, int cell) { return GlyphPosition(code) / 16 * (cell + 2) + 2; }

// The ink along one edge of a code's cell ('L', 'R', 'T' or 'B') as '#' and '.'.
std::string CellEdge(const SDL_Surface* image, int cell, int code, char edge) {
    std::string ink;
    for (int i = 0; i < cell; i++) {
        int x = edge == 'L' ? 0 : edge == 'R' ? cell - 1 : i;
        int y = edge == 'T' ? 0 : edge == 'B' ? cell - 1 : i;
        ink += Texel(image, CellLeft(code, cell) + x, CellTop(code, cell) + y)[3] ? '#' : '.';
    }
    return ink;
}

}  // namespace

// The renderer hands the decoded pixels to OpenGL as they are, tints the ink and draws every
// cell's background with the full block.
TEST(FontMaps, HoldWhiteGlyphsInTheirCellsOnTransparentTexels) {
    TestFolder folder;
    for (const FontMapCase& map : FontMaps) {
        SCOPED_TRACE(map.Path);
        SDL_Surface* image = IMG_Load(map.Path);
        ASSERT_NE(nullptr, image) << IMG_GetError();
        ASSERT_EQ(map.Size, image->w);
        ASSERT_EQ(map.Size, image->h);
        ASSERT_EQ(uint32_t(SDL_PIXELFORMAT_RGBA32), image->format->format);
        ASSERT_EQ(map.Size * 4, image->pitch);

        // Owner cell position of every texel, -1 in gutters and beyond the last cell.
        std::vector<int> owner(map.Size * map.Size, -1);
        for (int p = 0; p < 256; p++)
            for (int y = 0; y < map.Cell; y++)
                for (int x = 0; x < map.Cell; x++)
                    owner[(p / 16 * (map.Cell + 2) + 2 + y) * map.Size + p % 16 * (map.Cell + 2) + 2 + x] = p;
        int ink[256] = {}, strays = 0, badTexels = 0;
        for (int y = 0; y < map.Size; y++)
            for (int x = 0; x < map.Size; x++) {
                const uint8_t* t = Texel(image, x, y);
                if (t[3] == 0) continue;
                if (t[0] != 255 || t[1] != 255 || t[2] != 255 || t[3] != 255) badTexels++;
                if (owner[y * map.Size + x] < 0) strays++;
                else ink[owner[y * map.Size + x]]++;
            }
        EXPECT_EQ(0, badTexels) << "texels neither transparent nor opaque white";
        EXPECT_EQ(0, strays) << "ink in the gutters";
        EXPECT_EQ(map.Cell * map.Cell, ink[GlyphPosition(219)]) << "the full block is not solid";
        for (int p = 0; p < 256; p++) {
            bool blank = GlyphTable[p] == 32 || GlyphTable[p] == 255;  // space and no-break space
            if (blank) {
                EXPECT_EQ(0, ink[p]) << "position " << p;
            } else {
                EXPECT_GT(ink[p], 0) << "position " << p << " (code " << int(GlyphTable[p]) << ") is empty";
            }
        }
        SDL_FreeSurface(image);
    }
}

// Frames are drawn from line and block glyphs side by side: facing edges must carry the
// same line, or a frame shows gaps and steps.
TEST(FontMaps, FramePiecesJoinAcrossNeighbouringCells) {
    TestFolder folder;
    const struct { int First, Second; } sideBySide[] = {
        {218, 196}, {196, 191}, {196, 196}, {201, 205}, {205, 187}, {205, 205}, {199, 196},
        {196, 182}, {204, 205}, {205, 185}, {196, 197}, {205, 206}, {220, 220}, {223, 223},
    };
    const struct { int First, Second; } stacked[] = {
        {218, 179}, {179, 192}, {179, 179}, {201, 186}, {186, 200}, {186, 186}, {209, 179},
        {179, 207}, {203, 186}, {186, 202}, {197, 179}, {206, 186}, {221, 221}, {222, 222},
    };
    for (const FontMapCase& map : FontMaps) {
        SCOPED_TRACE(map.Path);
        SDL_Surface* image = IMG_Load(map.Path);
        ASSERT_NE(nullptr, image) << IMG_GetError();
        const std::string empty(map.Cell, '.');
        for (auto pair : sideBySide) {
            std::string right = CellEdge(image, map.Cell, pair.First, 'R');
            EXPECT_NE(empty, right) << pair.First;
            EXPECT_EQ(right, CellEdge(image, map.Cell, pair.Second, 'L')) << pair.First << " | " << pair.Second;
        }
        for (auto pair : stacked) {
            std::string bottom = CellEdge(image, map.Cell, pair.First, 'B');
            EXPECT_NE(empty, bottom) << pair.First;
            EXPECT_EQ(bottom, CellEdge(image, map.Cell, pair.Second, 'T')) << pair.First << " over " << pair.Second;
        }
        SDL_FreeSurface(image);
    }
}

TEST(FontMaps, WindowIconLoadsAsBitmap) {
    TestFolder folder;
    SDL_Surface* icon = SDL_LoadBMP("graphics/icon.bmp");
    ASSERT_NE(nullptr, icon) << SDL_GetError();
    EXPECT_EQ(32, icon->w);
    EXPECT_EQ(32, icon->h);
    SDL_FreeSurface(icon);
}
