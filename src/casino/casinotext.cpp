/*
 * Converts UTF-8 source text to one screen byte per character. Each sequence is decoded to a code
 * point, which GlyphOfCode maps through CasinoGlyphs. Example: ─ is E2 94 80, which decodes to
 * U+2500 and then glyph 196.
 */
#include "casino/casinotext.h"

#include <cstdint>

namespace {

struct GlyphOf {
    char32_t Code;
    uint8_t Glyph;
};

constexpr GlyphOf CasinoGlyphs[] = {
    {U'─', 196}, {U'│', 179}, {U'┌', 218}, {U'┐', 191}, {U'└', 192}, {U'┘', 217}, {U'├', 195}, {U'┤', 180},
    {U'┬', 194}, {U'┴', 193}, {U'┼', 197}, {U'█', 219}, {U'▓', 178}, {U'▒', 177}, {U'░', 176}, {U'═', 205},
    {U'║', 186}, {U'╗', 187}, {U'╝', 188}, {U'╔', 201}, {U'╚', 200}, {U'╠', 204}, {U'╣', 185}, {U'§', 21},
};

uint8_t GlyphOfCode(char32_t code) {
    if (code < 128) return static_cast<uint8_t>(code);
    for (const GlyphOf& g : CasinoGlyphs)
        if (g.Code == code) return g.Glyph;
    return '?';
}

}  // namespace

std::string CasinoText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        auto b = static_cast<uint8_t>(utf8[i]);
        // The lead byte sets how many continuation bytes follow. A sequence cut off by the end of
        // the input decodes from the bytes present, and i then steps past the end, ending the
        // loop.
        int extra = b < 0x80 ? 0 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : 1;
        char32_t code = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; k <= extra && i + k < utf8.size(); k++)
            code = (code << 6) | (static_cast<uint8_t>(utf8[i + k]) & 0x3F);
        out += static_cast<char>(GlyphOfCode(code));
        i += 1 + extra;
    }
    return out;
}
