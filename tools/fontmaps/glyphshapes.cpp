#include "glyphshapes.h"

#include <algorithm>

const BoxBandsRecord EightPixelBands = {
    {3, 4}, {2, 3}, {5, 6},
    {4, 4}, {3, 3}, {5, 5},
};

namespace {

// Line kinds of an arm: none, single, double.
struct LineArmsRecord {
    int Up, Down, Left, Right;
};

const LineArmsRecord LineArms[40] = {
    {1, 1, 0, 0}, {1, 1, 1, 0}, {1, 1, 2, 0}, {2, 2, 1, 0}, {0, 2, 1, 0},  // 179..183
    {0, 1, 2, 0}, {2, 2, 2, 0}, {2, 2, 0, 0}, {0, 2, 2, 0}, {2, 0, 2, 0},  // 184..188
    {2, 0, 1, 0}, {1, 0, 2, 0}, {0, 1, 1, 0}, {1, 0, 0, 1}, {1, 0, 1, 1},  // 189..193
    {0, 1, 1, 1}, {1, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}, {1, 1, 0, 2},  // 194..198
    {2, 2, 0, 1}, {2, 0, 0, 2}, {0, 2, 0, 2}, {2, 0, 2, 2}, {0, 2, 2, 2},  // 199..203
    {2, 2, 0, 2}, {0, 0, 2, 2}, {2, 2, 2, 2}, {1, 0, 2, 2}, {2, 0, 1, 1},  // 204..208
    {0, 1, 2, 2}, {0, 2, 1, 1}, {2, 0, 0, 1}, {1, 0, 0, 2}, {0, 1, 0, 2},  // 209..213
    {0, 2, 0, 1}, {2, 2, 1, 1}, {1, 1, 2, 2}, {1, 0, 1, 0}, {0, 1, 0, 1},  // 214..218
};

void Fill(GlyphRecord& glyph, int x0, int x1, int y0, int y1) {
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++) glyph.Ink[y][x] = true;
}

}  // namespace

namespace {

struct HandGlyphRecord {
    int Code;
    const char* Rows[8];
};

// Pictures the console font lacks, or shows as another character (its Greek letters sit on
// the wrong glyphs, its triangles are arrows). Same weight as the font: upright strokes two
// pixels wide, capitals on rows 0..6, small letters on rows 2..6.
const HandGlyphRecord HandGlyphs[] = {
    {0x10, {"#.......", "###.....", "#####...", "#######.", "#####...", "###.....", "#.......", "........"}},  // right triangle
    {0x11, {"......#.", "....###.", "..#####.", "#######.", "..#####.", "....###.", "......#.", "........"}},  // left triangle
    {0x1E, {"........", "...##...", "..####..", ".######.", "########", "########", "........", "........"}},  // up triangle
    {0x1F, {"........", "########", "########", ".######.", "..####..", "...##...", "........", "........"}},  // down triangle
    {0x9E, {"###.....", "##.#.#..", "##.#.#..", "###.####", "##...#..", "##...#..", "##....##", "........"}},  // peseta
    {0xA9, {"........", "........", "........", "#######.", "##......", "##......", "........", "........"}},  // reversed not
    {0xE0, {"........", "........", ".###.##.", "##.###..", "##..##..", "##.###..", ".###.##.", "........"}},  // alpha
    {0xE2, {"#######.", ".##...#.", ".##.....", ".##.....", ".##.....", ".##.....", "####....", "........"}},  // Gamma
    {0xE3, {"........", "#######.", ".##.##..", ".##.##..", ".##.##..", ".##.##..", ".##.##..", "........"}},  // pi
    {0xE4, {"#######.", "##...##.", ".##.....", "..##....", ".##.....", "##...##.", "#######.", "........"}},  // Sigma
    {0xE5, {"........", "........", ".######.", "##.##...", "##.##...", "##.##...", ".###....", "........"}},  // sigma
    {0xE7, {"........", "........", ".######.", "##.##...", "...##...", "...##...", "....###.", "........"}},  // tau
    {0xE8, {"..####..", "...##...", ".######.", "##.##.##", ".######.", "...##...", "..####..", "........"}},  // Phi
    {0xE9, {"..###...", ".##.##..", "##...##.", "#######.", "##...##.", ".##.##..", "..###...", "........"}},  // Theta
    {0xEA, {"..###...", ".##.##..", "##...##.", "##...##.", ".##.##..", ".##.##..", "###.###.", "........"}},  // Omega
    {0xEB, {"..####..", ".##.....", "..##....", ".#####..", "##...##.", "##...##.", ".#####..", "........"}},  // delta
    {0xEC, {"........", "........", ".##..##.", "#..##..#", "#..##..#", ".##..##.", "........", "........"}},  // infinity
    {0xED, {"...##...", "...##...", ".######.", "##.##.##", "##.##.##", ".######.", "...##...", "...##..."}},  // phi
    {0xEE, {"........", "........", ".#####..", "##......", ".####...", "##......", ".#####..", "........"}},  // epsilon
    {0xEF, {"........", ".#####..", "##...##.", "##...##.", "##...##.", "##...##.", "##...##.", "........"}},  // intersection
    {0xF0, {"........", ".######.", "........", ".######.", "........", ".######.", "........", "........"}},  // identical to
};

}  // namespace

bool HandDrawnGlyph(int code, GlyphRecord& glyph) {
    for (const HandGlyphRecord& hand : HandGlyphs) {
        if (hand.Code != code) continue;
        glyph = GlyphRecord{8, 8, {}};
        for (int y = 0; y < 8; y++)
            for (int x = 0; x < 8; x++) glyph.Ink[y][x] = hand.Rows[y][x] == '#';
        return true;
    }
    return false;
}

GlyphRecord DrawLineGlyph(int code, int width, int height, const BoxBandsRecord& bands) {
    GlyphRecord glyph{width, height, {}};
    const LineArmsRecord arms = LineArms[code - 179];
    const int vertical = std::max(arms.Up, arms.Down);
    const int horizontal = std::max(arms.Left, arms.Right);
    // How far the crossing lines reach: a single arm runs across all of them, so that it
    // touches both lines of a double crossing line.
    const int crossTop = horizontal == 1 ? bands.SingleRow[0] : bands.TopRow[0];
    const int crossBottom = horizontal == 1 ? bands.SingleRow[1] : bands.BottomRow[1];
    const int crossLeft = vertical == 1 ? bands.SingleColumn[0] : bands.LeftColumn[0];
    const int crossRight = vertical == 1 ? bands.SingleColumn[1] : bands.RightColumn[1];

    // An arm stops at the nearest crossing stroke where double lines meet double lines and
    // the arm on its side turns away (inner corner), and where a single arm ends on a double
    // line that runs straight on (a T). Otherwise it runs on to the far crossing stroke
    // (outer corners, crossings, straight lines).
    const bool horizontalThrough = arms.Left > 0 && arms.Right > 0;
    const bool verticalThrough = arms.Up > 0 && arms.Down > 0;
    for (int up = 0; up < 2; up++) {
        const int kind = up ? arms.Up : arms.Down;
        if (kind == 0) continue;
        const bool tee = kind == 1 && horizontal == 2 && horizontalThrough && !verticalThrough;
        for (int side = 0; side < kind; side++) {
            const int* columns = kind == 1 ? bands.SingleColumn : side == 0 ? bands.LeftColumn : bands.RightColumn;
            const bool inner = kind == 2 && horizontal == 2 && (side == 0 ? arms.Left : arms.Right) > 0;
            const bool near = inner || tee;
            if (up) {
                int end = horizontal == 0 ? height - 1 : near ? bands.TopRow[1] : crossBottom;
                Fill(glyph, columns[0], columns[1], 0, end);
            } else {
                int start = horizontal == 0 ? 0 : near ? bands.BottomRow[0] : crossTop;
                Fill(glyph, columns[0], columns[1], start, height - 1);
            }
        }
    }
    for (int left = 0; left < 2; left++) {
        const int kind = left ? arms.Left : arms.Right;
        if (kind == 0) continue;
        const bool tee = kind == 1 && vertical == 2 && verticalThrough && !horizontalThrough;
        for (int side = 0; side < kind; side++) {
            const int* rows = kind == 1 ? bands.SingleRow : side == 0 ? bands.TopRow : bands.BottomRow;
            const bool inner = kind == 2 && vertical == 2 && (side == 0 ? arms.Up : arms.Down) > 0;
            const bool near = inner || tee;
            if (left) {
                int end = vertical == 0 ? width - 1 : near ? bands.LeftColumn[1] : crossRight;
                Fill(glyph, 0, end, rows[0], rows[1]);
            } else {
                int start = vertical == 0 ? 0 : near ? bands.RightColumn[0] : crossLeft;
                Fill(glyph, start, width - 1, rows[0], rows[1]);
            }
        }
    }
    return glyph;
}

GlyphRecord DrawBlockGlyph(int code, int width, int height) {
    GlyphRecord glyph{width, height, {}};
    const int midX = width / 2, midY = height / 2;
    switch (code) {
    case 219: Fill(glyph, 0, width - 1, 0, height - 1); break;     // full block
    case 220: Fill(glyph, 0, width - 1, midY, height - 1); break;  // lower half
    case 221: Fill(glyph, 0, midX - 1, 0, height - 1); break;      // left half
    case 222: Fill(glyph, midX, width - 1, 0, height - 1); break;  // right half
    case 223: Fill(glyph, 0, width - 1, 0, midY - 1); break;       // upper half
    }
    return glyph;
}

namespace {

// The pixels of one edge of a glyph, read along the edge.
std::string Edge(const GlyphRecord& glyph, char which) {
    std::string pixels;
    const bool column = which == 'L' || which == 'R';
    const int length = column ? glyph.Height : glyph.Width;
    for (int i = 0; i < length; i++) {
        bool ink = which == 'L' ? glyph.Ink[i][0]
                 : which == 'R' ? glyph.Ink[i][glyph.Width - 1]
                 : which == 'T' ? glyph.Ink[0][i]
                                : glyph.Ink[glyph.Height - 1][i];
        pixels += ink ? '#' : '.';
    }
    return pixels;
}

}  // namespace

std::string CheckLineSeams(const GlyphRecord (&glyphs)[256]) {
    // A line leaves a cell exactly as the straight line of its kind does, and straight
    // lines are the same all along, so any two glyphs whose arms face each other join.
    const GlyphRecord& single = glyphs[196];
    const GlyphRecord& twin = glyphs[205];
    const GlyphRecord& upright = glyphs[179];
    const GlyphRecord& twinUpright = glyphs[186];
    const std::string none(single.Height, '.');
    const std::string acrossProfile[3] = {none, Edge(single, 'L'), Edge(twin, 'L')};
    const std::string noneV(upright.Width, '.');
    const std::string downProfile[3] = {noneV, Edge(upright, 'T'), Edge(twinUpright, 'T')};
    for (int code : {196, 205})
        for (int x = 0; x < glyphs[code].Width; x++)
            for (int y = 0; y < glyphs[code].Height; y++)
                if (glyphs[code].Ink[y][x] != glyphs[code].Ink[y][0])
                    return "code " + std::to_string(code) + " is not straight";
    for (int code : {179, 186})
        for (int y = 0; y < glyphs[code].Height; y++)
            for (int x = 0; x < glyphs[code].Width; x++)
                if (glyphs[code].Ink[y][x] != glyphs[code].Ink[0][x])
                    return "code " + std::to_string(code) + " is not straight";
    if (acrossProfile[1] == none || acrossProfile[2] == none || acrossProfile[1] == acrossProfile[2] ||
        downProfile[1] == noneV || downProfile[2] == noneV || downProfile[1] == downProfile[2])
        return "single and double lines are not told apart";
    for (int code = 179; code <= 218; code++) {
        const LineArmsRecord arms = LineArms[code - 179];
        const GlyphRecord& glyph = glyphs[code];
        struct { char edge; const std::string& wanted; } edges[] = {
            {'L', acrossProfile[arms.Left]}, {'R', acrossProfile[arms.Right]},
            {'T', downProfile[arms.Up]}, {'B', downProfile[arms.Down]},
        };
        for (auto e : edges)
            if (Edge(glyph, e.edge) != e.wanted)
                return "code " + std::to_string(code) + " edge " + e.edge + " is " + Edge(glyph, e.edge) +
                       ", lines need " + e.wanted;
    }
    return "";
}
