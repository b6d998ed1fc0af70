// Stamping a ship's interior onto the walking map: its layout file's three layers,
// then what its fittings and load add (the larger hold, cargo boxes, turret pods).
#include <algorithm>
#include <cmath>

#include "onfoot/basemap.h"
#include "onfoot/shipscene.h"
#include "platform/ioresult.h"
#include "platform/random.h"
#include "platform/scrambler.h"
#include "platform/screen.h"
#include "world/credits.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/shipclasses.h"
#include "world/ships.h"
#include "world/shiptypes.h"
#include "world/walkingmap.h"

namespace {

// The colour every console stamped in this file gets.
constexpr uint8_t ConsoleColour = 120;
constexpr uint8_t WallColour = LightGrey, ChairColour = Brown, FloorColour = DarkGrey;

// The layout cell (c, r) of the interior being stamped, at the origin (X0, Y0).
struct LayoutFrame {
    // Layout cell (c, r) lies on map cell (X0 + c, Y0 + r).
    int X0, Y0;
    bool Holds(int c, int r) const { return IsOnWalkingMap(X0 + c, Y0 + r); }
    // Null for an off-map cell; every writer below checks it, so writes that fall off the map are
    // dropped.
    BaseFieldRecord* At(int c, int r) const { return Holds(c, r) ? &WalkingMap[X0 + c][Y0 + r] : nullptr; }
    void Glyph(int c, int r, uint8_t g) const {
        if (BaseFieldRecord* cell = At(c, r)) cell->Glyph = g;
    }
    void Put(int c, int r, uint8_t g, uint8_t colour) const {
        if (BaseFieldRecord* cell = At(c, r)) {
            cell->Glyph = g;
            cell->Colour = colour;
        }
    }
    void Put(int c, int r, uint8_t g, uint8_t colour, char kind) const {
        if (BaseFieldRecord* cell = At(c, r)) {
            cell->Glyph = g;
            cell->Colour = colour;
            cell->Kind = kind;
        }
    }
    void Floor(int c, int r) const { Put(c, r, FloorGlyph, FloorColour); }
    void Floor(int c, int r, char kind) const { Put(c, r, FloorGlyph, FloorColour, kind); }
    void GlyphKind(int c, int r, uint8_t g, char kind) const {
        if (BaseFieldRecord* cell = At(c, r)) {
            cell->Glyph = g;
            cell->Kind = kind;
        }
    }
    // An off-map cell reads as colour 0.
    uint8_t ColourOf(int c, int r) const { return Holds(c, r) ? At(c, r)->Colour : 0; }
    // Copies glyph, colour and kind; a cell off the map reads as nothing and takes nothing.
    void Copy(int c, int r, int fromC, int fromR) const {
        BaseFieldRecord* to = At(c, r);
        const BaseFieldRecord* from = At(fromC, fromR);
        if (!to || !from) return;
        to->Glyph = from->Glyph;
        to->Colour = from->Colour;
        to->Kind = from->Kind;
    }
};

// The fittings and load of the ship being stamped.
struct ShipFittings {
    // Turret is indexed directly by seat 2..4; entries 0 and 1 stay false.
    bool Expansion = false;
    bool Turret[5] = {};  // seats 2..4
    uint16_t CargoUnits = 0;
    bool Boarded = false;
};

ShipFittings OwnShipFittings() {
    ShipFittings f;
    f.Expansion = CargoExpansion;
    for (int q = 2; q <= 4; q++) f.Turret[q] = TurretMounted[q];
    // Any fraction above 0.1 rounds up: 3.2 gives 4, 3.05 gives 3. The result is then clamped to
    // 0..65535.
    double units = std::floor(CargoUnitsUsedExact() + 0.9);
    f.CargoUnits = units < 0 ? 0 : units > 65535 ? 65535 : static_cast<uint16_t>(units);
    return f;
}

ShipFittings BoardedShipFittings(uint16_t index) {
    ShipFittings f;
    f.Boarded = true;
    // An out-of-range index gives a boarded ship with no expansion, no turrets and no cargo.
    if (index >= BoardedShips.size()) return f;
    const BoardedShipRecord& ship = BoardedShips[index];
    f.Expansion = ship.CargoExpansion;
    for (int q = 2; q <= 4; q++) f.Turret[q] = ship.TurretFitted[q];
    f.CargoUnits = BoardedShipCargoUnits(index);
    return f;
}

// Each listed type reshapes its hold in place; any other type is left as laid out. Copies read
// rows not yet overwritten, except where noted in the cases.
void ExpandHold(uint8_t type, const LayoutFrame& m) {
    switch (type) {
        case 1:
            for (int c = 5; c <= 11; c++) m.Copy(c, 14, c, 15);
            m.Glyph(5, 15, 186);
            m.Put(6, 15, ConsoleGlyph, ConsoleColour, 'C');
            for (int c = 7; c <= 10; c++) m.Floor(c, 15, 'C');
            m.Glyph(11, 15, 186);
            m.Floor(6, 16);
            break;
        case 3:
            // Each row from 16 to 19 takes the row below it before that row is overwritten, which
            // moves the block up one row.
            for (int c = 11; c <= 14; c++)
                for (int r = 16; r <= 19; r++) m.Copy(c, r, c, r + 1);
            m.Glyph(15, 18, 179);
            m.Glyph(15, 17, 194);
            break;
        case 4:
            // Runs downward, so 23 takes old 21, 22 takes old 20 and 21 takes old 19: the block
            // moves down two rows.
            for (int c = 13; c <= 18; c++)
                for (int r = 23; r >= 21; r--) m.Copy(c, r, c, r - 2);
            m.Put(14, 24, 'O', 15);
            m.Put(15, 24, '|', 6);
            break;
        case 5:
            for (int c = 13; c <= 21; c++) {
                // Row 25 then copies the new row 24, so both rows end up as old row 23.
                m.Copy(c, 24, c, 23);
                m.Copy(c, 25, c, 24);
            }
            m.Glyph(13, 26, 202);
            m.Glyph(21, 26, 202);
            break;
        case 21: {
            m.Glyph(9, 12, 199);
            m.Put(10, 12, '-', 15, 'Y');
            m.Glyph(11, 12, 182);
            // The glyph at (9, 12) was just changed but its colour was not, so this is the
            // layout's wall colour.
            uint8_t wall = m.ColourOf(9, 12);
            for (int r = 13; r <= 17; r++) {
                m.Put(8, r, 186, wall, 'Y');
                m.Put(12, r, 186, wall, 'Y');
            }
            m.Put(8, 13, 201, wall, 'Y');
            m.Put(9, 13, 188, wall, 'Y');
            m.Put(11, 13, 200, wall, 'Y');
            m.Put(12, 13, 187, wall, 'Y');
            m.GlyphKind(8, 17, 200, 'Y');
            m.GlyphKind(12, 17, 188, 'Y');
            for (int c = 9; c <= 11; c++) {
                m.Put(c, 17, 205, wall, 'Y');
                for (int r = 14; r <= 16; r++) m.Floor(c, r, 'C');
            }
            m.Floor(10, 13, 'C');
            m.Put(11, 14, ConsoleGlyph, ConsoleColour);
            break;
        }
        case 201:
            // Row 27 takes old row 25, and then rows 25 and 26 both end up as old row 24, because
            // 26 copies the row just rewritten.
            for (int c = 21; c <= 27; c++) m.Copy(c, 27, c, 25);
            for (int c = 21; c <= 27; c++) {
                m.Copy(c, 25, c, 24);
                m.Copy(c, 26, c, 25);
            }
            for (int c = 20; c <= 22; c++) m.Floor(c, 28, 'E');
            m.Put(26, 28, '*', 2);
            m.Put(20, 33, '|', 6);
            m.Put(21, 33, 'O', 15);
            m.Put(22, 33, '|', 6);
            break;
        case 202:
            for (int c = 12; c <= 28; c++) {
                m.Copy(c, 20, c, 29);
                m.Copy(c, 21, c, 30);
            }
            for (int c = 12; c <= 28; c++)
                for (int r = 22; r <= 30; r++) m.Copy(c, r, c, 31);
            for (int r = 25; r <= 31; r++) {
                m.Put(31, r, '|', 6);
                m.Put(32, r, 'O', 15);
                m.Put(33, r, '|', 6);
            }
            break;
        case 205:
            // Row 14 takes old row 11 first; rows 11 to 13 then each copy the row just rewritten,
            // so all three become old row 10.
            for (int c = 23; c <= 29; c++) m.Copy(c, 14, c, 11);
            for (int c = 23; c <= 29; c++) {
                m.Copy(c, 11, c, 10);
                m.Copy(c, 12, c, 11);
                m.Copy(c, 13, c, 12);
            }
            break;
        default:
            break;
    }
}

// The boxes of the load fill rows of CargoRowLength from the left, stacking
// upward; the load seeds their colours, so the same load always looks the same.
// A hold without a row shows none, and a box that would stand off the map or on
// a console is left out.
void StackCargoBoxes(uint8_t type, uint16_t units, const LayoutFrame& m) {
    // A layout with no cargo row shows no boxes and also leaves the random seed alone.
    if (CargoRowLength == 0) return;
    // The seed is the load, so the same load gives the same colours; the clock seed is restored at
    // the end.
    SeedRandom(units);
    // Fighter hulls hold 10 units per box, others 5, rounded up: 23 units on a capital ship make 5
    // boxes.
    int per = IsFighterHull(type) ? 10 : 5;
    int boxes = (units + per - 1) / per;
    for (int i = 1; i <= boxes; i++) {
        // k is the position in the row and n the row upward. With a row length of 6, box 7 is k =
        // 1, n = 1 and box 12 is k = 6, n = 1.
        int k = i <= CargoRowLength ? i : i % CargoRowLength;
        if (k == 0) k = CargoRowLength;
        int n = (i - 1) / CargoRowLength;
        // Drawn before the skip test, so a skipped box does not shift the colours of the boxes
        // after it.
        uint8_t colour = static_cast<uint8_t>(Random(7) + 1);
        BaseFieldRecord* cell = m.At(CargoAreaX - 1 + k, CargoAreaY - n);
        if (!cell || cell->Glyph == ConsoleGlyph) continue;
        cell->Glyph = BoxGlyph;
        cell->Colour = colour;
    }
    SeedRandomFromClock();
}

bool OwnGunAtSeat(uint8_t type, int q) {
    // A fighter checks only gun slot 2 of Fighters[0], whatever the seat; a capital ship checks
    // slot 3 of the seat's guns.
    if (IsFighterHull(type)) return Fighters[0].GunType[2] != 0;
    return Capitals[0].GunType[q][3] != 0;
}

void FitTurretPods(uint8_t type, const ShipFittings& f, const LayoutFrame& m) {
    for (int q = 2; q <= 4; q++) {
        // A fighter hull draws every fitted turret at seat 2's console.
        int seat = IsFighterHull(type) ? 2 : q;
        // A seat the type has no pod for draws nothing, whatever the record says.
        if (!f.Turret[q] || TurretPodLength[seat] == 0) continue;
        // A boarded ship's pods always show the gun.
        bool gun = f.Boarded || OwnGunAtSeat(type, q);
        DrawTurretPod(static_cast<uint8_t>(std::clamp(m.X0 + TurretConsoleX[seat], 0, 255)),
                      static_cast<uint8_t>(std::clamp(m.Y0 + TurretConsoleY[seat], 0, 255)),
                      static_cast<uint8_t>(IsFighterHull(type) ? 2 : q), TurretPodLength[seat], gun);
    }
}

// The own-ship mark: the console of the locker.
void MarkLockerConsole(uint8_t type, const LayoutFrame& m) {
    struct Mark {
        uint8_t Type, C, R;
    };
    static constexpr Mark marks[] = {{1, 6, 7},    {2, 17, 20},   {3, 17, 18},  {4, 22, 16},  {5, 24, 22},
                                     {6, 19, 23},  {201, 16, 33}, {202, 6, 22}, {205, 28, 16}};
    // A type missing from the table gets no locker console.
    for (const Mark& mark : marks)
        if (mark.Type == type) m.Put(mark.C, mark.R, ConsoleGlyph, ConsoleColour);
}

}  // namespace

void ApplyInteriorLayoutLines(const std::vector<std::string>& lines, int height, int x0, int y0) {
    static const std::string empty;
    auto line = [&](int index) -> const std::string& {
        return index >= 0 && static_cast<size_t>(index) < lines.size() ? lines[static_cast<size_t>(index)] : empty;
    };
    for (int r = 1; r <= height; r++) {
        const std::string& glyphs = line(r - 1);
        const std::string& colours = line(height + r - 1);
        const std::string& kinds = line(2 * height + r - 1);
        for (int c = 1; c <= static_cast<int>(MapLineLimit); c++) {
            if (!IsOnWalkingMap(x0 + c, y0 + r)) continue;
            BaseFieldRecord& cell = WalkingMap[x0 + c][y0 + r];
            size_t i = static_cast<size_t>(c - 1);
            // A space in the glyph or colour layer keeps the cell's current value.
            if (i < glyphs.size() && glyphs[i] != ' ') cell.Glyph = static_cast<uint8_t>(glyphs[i]);
            if (i < colours.size() && colours[i] != ' ') cell.Colour = ColourFromLetter(colours[i]);
            // The kind layer is taken as it stands, spaces included.
            if (i < kinds.size()) cell.Kind = kinds[i];
        }
    }
}

void StampInteriorLayout(uint8_t shipType, uint16_t boarded, int left, int top, bool own) {
    // Ship type 0 means the player's own type.
    uint8_t type = shipType == 0 ? PlayerShipType : shipType;
    std::string text;
    std::vector<std::string> lines;
    // A type without a geometry has no layout to read (nor a file to miss).
    if (LayoutHeight > 0 && UnscrambleShipLayout(type, LargestShipLayoutBytes, text) == IoOk)
        SplitStoredMap(text, MostShipLayoutLines, ShipLayoutFilePath(type), lines);
    StampInteriorLayoutLines(lines, shipType, boarded, left, top, own);
}

void StampInteriorLayoutLines(const std::vector<std::string>& lines, uint8_t shipType, uint16_t boarded, int left,
                              int top, bool own) {
    uint8_t type = shipType == 0 ? PlayerShipType : shipType;
    // Ship type 0 takes the player's own fittings; any other type takes the boarded ship's at
    // index boarded.
    ShipFittings f = shipType == 0 ? OwnShipFittings() : BoardedShipFittings(boarded);
    LayoutFrame m{left, top};
    ApplyInteriorLayoutLines(lines, LayoutHeight, left, top);
    // The casino layout gets no hold, boxes or pods, but an own ship still gets the locker mark.
    if (type != CasinoLayoutType) {
        if (f.Expansion && CargoExpansionFits(type)) ExpandHold(type, m);
        StackCargoBoxes(type, f.CargoUnits, m);
        FitTurretPods(type, f, m);
        // Type 205 with turret 2 fitted gets three extra glyphs of kind 'A' at (left + 19, top +
        // 29).
        if (type == 205 && f.Turret[2]) WriteMapText(left + 19, top + 29, FloorColour, 'A', "\xFA\xFA\xFA");
    }
    if (own) MarkLockerConsole(type, m);
}

// (a, b) is the console cell. Direction 2 runs the pod upward, 3 to the left and 4 to the right;
// any other direction draws nothing. The inner cells take the kind of the cell just past the pod's
// open end, and an off-map cell reads as 'X'.
void DrawTurretPod(uint8_t a, uint8_t b, uint8_t direction, uint8_t length, bool gun) {
    int L = length;
    auto inside = [](int x, int y) { return IsOnWalkingMap(x, y) ? WalkingMap[x][y].Kind : 'X'; };
    auto wall = [](int x, int y, uint8_t g) { PutMapTile(x, y, WallColour, 'Y', g); };
    if (direction == 2) {
        // For example, L = 4 and b = 20 give h = 18: floor on row 18, chair on 19, console on 20,
        // the end wall on 21, the gun on 22, and the kind from (a, 17).
        int h = b - L + 2;
        char k = inside(a, b - L + 1);
        wall(a - 1, h, 187);
        wall(a + 1, h, 201);
        for (int y = h + 1; y <= b; y++) {
            wall(a - 1, y, 186);
            wall(a + 1, y, 186);
        }
        wall(a - 1, b + 1, 200);
        wall(a + 1, b + 1, 188);
        for (int y = h; y <= b - 2; y++) PutMapTile(a, y, FloorColour, k, FloorGlyph);
        PutMapTile(a, b - 1, ChairColour, k, '-');
        PutMapTile(a, b, ConsoleColour, k, ConsoleGlyph);
        wall(a, b + 1, 209);
        if (gun) PutMapTile(a, b + 2, WallColour, 'X', 179);
    } else if (direction == 3) {
        // Same layout along the row: floor from h to a - 2, the chair at a - 1, the console at a,
        // and the gun two columns to the right.
        int h = a - L + 2;
        char k = inside(a - L + 1, b);
        wall(h, b - 1, 200);
        wall(h, b + 1, 201);
        for (int x = h + 1; x <= a; x++) {
            wall(x, b - 1, 205);
            wall(x, b + 1, 205);
        }
        wall(a + 1, b - 1, 187);
        wall(a + 1, b + 1, 188);
        for (int x = h; x <= a - 2; x++) PutMapTile(x, b, FloorColour, k, FloorGlyph);
        PutMapTile(a - 1, b, ChairColour, k, '|');
        PutMapTile(a, b, ConsoleColour, k, ConsoleGlyph);
        wall(a + 1, b, 199);
        if (gun) PutMapTile(a + 2, b, WallColour, 'X', 196);
    } else if (direction == 4) {
        // Mirror of direction 3: floor from a + 2 to h, the chair at a + 1, and the gun two
        // columns to the left.
        int h = a + L - 2;
        char k = inside(a + L - 1, b);
        wall(a - 1, b - 1, 201);
        wall(a - 1, b + 1, 200);
        for (int x = a; x <= h - 1; x++) {
            wall(x, b - 1, 205);
            wall(x, b + 1, 205);
        }
        wall(h, b - 1, 188);
        wall(h, b + 1, 187);
        for (int x = a + 2; x <= h; x++) PutMapTile(x, b, FloorColour, k, FloorGlyph);
        PutMapTile(a + 1, b, ChairColour, k, '|');
        PutMapTile(a, b, ConsoleColour, k, ConsoleGlyph);
        wall(a - 1, b, 182);
        if (gun) PutMapTile(a - 2, b, WallColour, 'X', 196);
    }
}
