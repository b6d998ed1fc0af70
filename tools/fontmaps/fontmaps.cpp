// Makes the game's three font maps (graphics/8x8.png, 12x12.png, 16x16.png) and its window
// icon (graphics/icon.bmp) from two public-domain bitmap fonts.
//
//   fontmaps <8x8 PSF font> <6x12 BDF font> <output folder> [preview folder]
//
// With a preview folder it also writes each map enlarged, gutters shaded, for checking by eye.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "cp437.h"
#include "glyphbitmap.h"
#include "glyphshapes.h"
#include "platform/glyphs.h"

namespace {

SourceFontRecord ConsoleFont;  // 8 by 8
SourceFontRecord FixedFont;    // 6 by 12

// One font map: the cell size, the image size and the glyph of every code.
struct FontMapRecord {
    int Cell;
    int Size;
    GlyphRecord Glyphs[256];
};

FontMapRecord EightMap{8, 256, {}};
FontMapRecord TwelveMap{12, 256, {}};
FontMapRecord SixteenMap{16, 512, {}};

constexpr int Gutter = 2;

// Codes 0 (no picture) and the two blanks (space, no-break space) hold no ink.
bool IsBlankCode(int code) { return code == 0 || code == 32 || code == 255; }

bool BuildEightPixelGlyphs(std::string& error) {
    for (int code = 1; code < 256; code++) {
        GlyphRecord& glyph = EightMap.Glyphs[code];
        if (IsLineGlyph(code)) {
            // The console font draws double lines as single ones.
            glyph = DrawLineGlyph(code, 8, 8, EightPixelBands);
        } else if (IsBlockGlyph(code)) {
            glyph = DrawBlockGlyph(code, 8, 8);
        } else if (!HandDrawnGlyph(code, glyph) && !FindGlyph(ConsoleFont, Cp437ToUnicode[code], glyph)) {
            error = "the 8-pixel font has no glyph for code " + std::to_string(code);
            return false;
        }
    }
    return true;
}

// The 6 by 12 font, each pixel doubled in width.
bool BuildTwelvePixelGlyphs(std::string& error) {
    for (int code = 1; code < 256; code++) {
        GlyphRecord narrow;
        if (IsBlockGlyph(code)) {
            narrow = DrawBlockGlyph(code, FixedFont.Width, FixedFont.Height);
        } else if (!FindGlyph(FixedFont, Cp437ToUnicode[code], narrow)) {
            error = "the 12-pixel font has no glyph for code " + std::to_string(code);
            return false;
        }
        TwelveMap.Glyphs[code] = ScaleGlyph(narrow, 2, 1);
    }
    return true;
}

void BuildSixteenPixelGlyphs() {
    for (int code = 1; code < 256; code++) SixteenMap.Glyphs[code] = ScaleGlyph(EightMap.Glyphs[code], 2, 2);
}

// Every glyph has the map's cell size, ink where it should and none where it should not,
// and the lines join.
bool CheckFontMap(const FontMapRecord& map, std::string& error) {
    const std::string name = std::to_string(map.Cell) + "-pixel map: ";
    for (int code = 1; code < 256; code++) {
        const GlyphRecord& glyph = map.Glyphs[code];
        if (glyph.Width != map.Cell || glyph.Height != map.Cell) {
            error = name + "code " + std::to_string(code) + " has the wrong size";
            return false;
        }
        bool inked = false;
        for (int y = 0; y < glyph.Height; y++)
            for (int x = 0; x < glyph.Width; x++) inked = inked || glyph.Ink[y][x];
        if (inked == IsBlankCode(code)) {
            error = name + "code " + std::to_string(code) + (inked ? " should be blank" : " is blank");
            return false;
        }
        // A glyph a font shares between two codes usually stands for neither of them (the
        // console font once showed Greek letters as line pieces); the 6x12 font draws both
        // middle dots alike, which is harmless.
        for (int other = 1; other < code; other++)
            if (!IsBlankCode(code) && SameGlyph(glyph, map.Glyphs[other]) && !(other == 249 && code == 250))
                std::fprintf(stderr, "%scodes %d and %d look the same\n", name.c_str(), other, code);
    }
    std::string seams = CheckLineSeams(map.Glyphs);
    if (!seams.empty()) {
        error = name + seams;
        return false;
    }
    return true;
}

int CellOrigin(int index, int cell) { return index * (cell + Gutter) + Gutter; }

// White opaque ink on fully transparent texels, RGBA bytes in that order.
bool WriteFontMap(const FontMapRecord& map, const std::filesystem::path& path, std::string& error) {
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, map.Size, map.Size, 32, SDL_PIXELFORMAT_RGBA32);
    if (!image) {
        error = SDL_GetError();
        return false;
    }
    SDL_FillRect(image, nullptr, 0);
    auto* pixels = static_cast<uint8_t*>(image->pixels);
    for (int position = 0; position < 256; position++) {
        const GlyphRecord& glyph = map.Glyphs[GlyphTable[position]];
        const int left = CellOrigin(position % 16, map.Cell), top = CellOrigin(position / 16, map.Cell);
        for (int y = 0; y < glyph.Height; y++)
            for (int x = 0; x < glyph.Width; x++)
                if (glyph.Ink[y][x]) SDL_memset(pixels + (top + y) * image->pitch + (left + x) * 4, 0xFF, 4);
    }
    bool saved = IMG_SavePNG(image, path.c_str()) == 0;
    if (!saved) error = "cannot write " + path.string() + ": " + IMG_GetError();
    SDL_FreeSurface(image);
    return saved;
}

// The used part of a map enlarged to about 1000 pixels: ink white, cells dark blue, gutters grey.
bool WritePreview(const FontMapRecord& map, const std::filesystem::path& path, std::string& error) {
    const int used = CellOrigin(16, map.Cell);
    const int Zoom = 1000 / used;
    const int size = used * Zoom;
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    if (!image) {
        error = SDL_GetError();
        return false;
    }
    SDL_FillRect(image, nullptr, SDL_MapRGB(image->format, 70, 70, 70));
    for (int position = 0; position < 256; position++) {
        const GlyphRecord& glyph = map.Glyphs[GlyphTable[position]];
        const int left = CellOrigin(position % 16, map.Cell), top = CellOrigin(position / 16, map.Cell);
        for (int y = 0; y < map.Cell; y++)
            for (int x = 0; x < map.Cell; x++) {
                SDL_Rect texel{(left + x) * Zoom, (top + y) * Zoom, Zoom, Zoom};
                bool ink = glyph.Ink[y][x];
                SDL_FillRect(image, &texel, ink ? SDL_MapRGB(image->format, 255, 255, 255)
                                                : SDL_MapRGB(image->format, 0, 0, 110));
            }
    }
    bool saved = IMG_SavePNG(image, path.c_str()) == 0;
    if (!saved) error = "cannot write " + path.string() + ": " + IMG_GetError();
    SDL_FreeSurface(image);
    return saved;
}

// The window icon: a ship climbing through a star field.
const char* const IconPattern[32] = {
    "............+...................",
    "...*............................",
    "...........................+....",
    "...............WW...............",
    "...............WW.....*.........",
    "......+.......HWWH..............",
    "..............HWWH..............",
    ".........*....HccH..............",
    ".............HcCCcH.............",
    ".............HcCCcH..........*..",
    ".............HcCCcH.............",
    "..+..........HHccHH.............",
    "............DHHHHHHD............",
    "............DHHWWHHD.....+......",
    "...........DDHHWWHHDD...........",
    "..........RDDHHWWHHDDR..........",
    ".........RDDHHHWWHHHDDR.........",
    "........RDDDHHHWWHHHDDDR......+.",
    ".......RDDDDHHHWWHHHDDDDR.......",
    "......RDDDDHHHHWWHHHHDDDDR......",
    ".+...RDDDDDHHHHWWHHHHDDDDDR.....",
    "....RDDDDDDHHHHWWHHHHDDDDDDR....",
    "...RRRRRRDDHHHHWWHHHHDDRRRRRR...",
    "........RDDHHHHWWHHHHDDR........",
    "..........DDHHHDDHHHDD..........",
    "...*......DD.DDDDDD.DD..........",
    "..........OF..OOOO..FO..........",
    "..........OF...OO...FO.......*..",
    "...........O........O...+.......",
    "...........O........O...........",
    "..............+.................",
    "......+.........................",
};

struct IconColourRecord {
    char Key;
    uint8_t Red, Green, Blue;
};

const IconColourRecord IconColours[] = {
    {'.', 6, 8, 24},      {'*', 255, 255, 255}, {'+', 130, 140, 190}, {'W', 240, 244, 255},
    {'H', 170, 178, 198}, {'D', 88, 96, 122},   {'c', 0, 150, 180},   {'C', 120, 255, 255},
    {'R', 220, 50, 40},   {'F', 255, 236, 120}, {'O', 255, 140, 20},
};

// Writes the icon, and with a preview path also the icon enlarged 16 times as PNG.
bool WriteIcon(const std::filesystem::path& path, const std::filesystem::path& preview, std::string& error) {
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* large = SDL_CreateRGBSurfaceWithFormat(0, 512, 512, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = image && large;
    if (!ok) error = SDL_GetError();
    for (int y = 0; ok && y < 32; y++)
        for (int x = 0; x < 32; x++) {
            Uint32 colour = 0;
            for (const IconColourRecord& c : IconColours)
                if (c.Key == IconPattern[y][x]) colour = SDL_MapRGBA(image->format, c.Red, c.Green, c.Blue, 255);
            static_cast<Uint32*>(image->pixels)[y * image->pitch / 4 + x] = colour;
        }
    if (ok && SDL_SaveBMP(image, path.c_str()) != 0) {
        error = "cannot write " + path.string() + ": " + SDL_GetError();
        ok = false;
    }
    if (ok && !preview.empty() && (SDL_BlitScaled(image, nullptr, large, nullptr) != 0 ||
                                   IMG_SavePNG(large, preview.c_str()) != 0)) {
        error = "cannot write " + preview.string() + ": " + SDL_GetError();
        ok = false;
    }
    SDL_FreeSurface(image);
    SDL_FreeSurface(large);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: %s <8x8 PSF font> <6x12 BDF font> <output folder> [preview folder]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path output = argv[3];
    std::string error;
    bool ok = ReadPsfFont(argv[1], ConsoleFont, error) && ReadBdfFont(argv[2], FixedFont, error);
    if (ok && (ConsoleFont.Width != 8 || ConsoleFont.Height != 8 || FixedFont.Width != 6 || FixedFont.Height != 12)) {
        error = "the fonts must be 8 by 8 and 6 by 12 pixels";
        ok = false;
    }
    ok = ok && BuildEightPixelGlyphs(error) && BuildTwelvePixelGlyphs(error);
    if (ok) BuildSixteenPixelGlyphs();
    for (const FontMapRecord* map : {&EightMap, &TwelveMap, &SixteenMap}) {
        const std::string name = std::to_string(map->Cell) + "x" + std::to_string(map->Cell);
        ok = ok && CheckFontMap(*map, error) && WriteFontMap(*map, output / (name + ".png"), error);
        if (argc == 5) ok = ok && WritePreview(*map, std::filesystem::path(argv[4]) / (name + "-preview.png"), error);
    }
    const std::filesystem::path iconPreview = argc == 5 ? std::filesystem::path(argv[4]) / "icon-preview.png" : "";
    ok = ok && WriteIcon(output / "icon.bmp", iconPreview, error);
    if (!ok) {
        std::fprintf(stderr, "fontmaps: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
