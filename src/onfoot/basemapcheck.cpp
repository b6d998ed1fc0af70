/*
 * Checks a base map's lines against numbered rules and returns every fault found, each with its
 * rule, cell and text. CheckBaseMapRules sets the order: it checks the file's shape, reads the
 * lines into the shared WalkingMap grid, paints the landing strips, derives walk flags, seats the
 * staff, then runs the look, door, reach, reserved-mark and landmark rules. With `content` false
 * it stops there; otherwise it goes on to strips and reservations, staff posts, services and
 * per-base demands. The rules work on the live grid, so a check replaces the map the grid held,
 * and the landmark test draws into it and restores it.
 */
#include "onfoot/basemapcheck.h"

#include <array>
#include <functional>

#include "onfoot/basemap.h"
#include "onfoot/basestrips.h"
#include "onfoot/landmark.h"
#include "onfoot/staffposts.h"
#include "world/baseprofiles.h"

namespace {

using FaultList = std::vector<BaseMapFaultRecord>;

void Fault(FaultList& faults, uint8_t rule, int x, int y, std::string text) {
    faults.push_back({rule, x, y, std::move(text)});
}

// Loads the base's profile into the shared profile state as a side effect, then reads BaseClass
// from it.
bool IsMiningBase(int base) {
    LoadBaseProfile(static_cast<uint8_t>(base));
    return BaseClass == MiningBase;
}

BaseFieldRecord& MapCellAt(int x, int y) { return WalkingMap[x][y]; }

void SeatStaff(int base);

// The eight neighbour steps: up, right, down, left, then the four diagonals; every 8-neighbour
// walk here uses them in this order.
constexpr int StepX[8] = {0, 1, 0, -1, -1, 1, 1, -1};
constexpr int StepY[8] = {-1, 0, 1, 0, -1, -1, 1, 1};

// ---- rule 1: the file's shape -------------------------------------------------------

bool IsUndrawableGlyph(uint8_t g) { return g == 0 || g == 9 || g == 10 || g == 13 || g == 26; }

// False when the layers cannot be told apart, so that nothing else is worth checking.
bool CheckMapShape(const std::vector<std::string>& lines, FaultList& faults) {
    // Only an exact count of MapFileLines lets each line be placed in its layer; a fault with X 0
    // carries a file line number in Y, which DescribeFault prints as a line.
    if (lines.size() != static_cast<size_t>(MapFileLines)) {
        Fault(faults, 1, 0, static_cast<int>(lines.size()),
              "the file has " + std::to_string(lines.size()) + " lines, not " + std::to_string(MapFileLines));
        return false;
    }
    for (int i = 0; i < MapFileLines; i++) {
        const std::string& line = lines[static_cast<size_t>(i)];
        // Example: line index MapLayerLines+2 is layer 1, the colours, for row 3. The fourth
        // layer, the reserved marks, is checked by CheckReservedMarks instead.
        int layer = i / MapLayerLines, y = i % MapLayerLines + 1;
        if (line.size() > static_cast<size_t>(WalkingMapWidth))
            Fault(faults, 1, 0, i + 1, "line longer than " + std::to_string(WalkingMapWidth) + " columns");
        for (size_t c = 0; c < line.size() && c < static_cast<size_t>(WalkingMapWidth); c++) {
            auto ch = static_cast<uint8_t>(line[c]);
            int x = static_cast<int>(c) + 1;
            if (layer == 0 && IsUndrawableGlyph(ch))
                Fault(faults, 1, x, y, "glyph " + std::to_string(ch) + " cannot stand in a map");
            if (layer == 1 && (ch < 'a' || ch > 'r'))
                Fault(faults, 1, x, y, std::string("colour letter '") + static_cast<char>(ch) + "' is not a..r");
            if (layer == 2 && (ch < 'A' || ch > 'Z'))
                Fault(faults, 1, x, y, std::string("kind letter '") + static_cast<char>(ch) + "' is not A..Z");
        }
    }
    // Character faults do not stop the check; only a wrong line count does.
    return true;
}

// ---- the strips, painted as the game paints them ---------------------------------------

void PaintStrips(int base, FaultList& faults) {
    // Pads of base 17 must be colour 6; every other base's pads are colour 8.
    uint8_t padColour = base == 17 ? 6 : 8;
    for (const BaseStripRecord& strip : StripsOfBase(base)) {
        ForEachStripPadCell(strip, [&](int x, int y) {
            if (!IsOnWalkingMap(x, y)) return Fault(faults, 5, x, y, "pad cell off the map");
            const BaseFieldRecord& c = MapCellAt(x, y);
            if (c.Glyph != FloorGlyph || c.Kind != 'A' || c.Colour != padColour)
                Fault(faults, 5, x, y, "pad cell is not floor 250 of kind A in colour " + std::to_string(padColour));
        });
        ForEachStripMarkCell(strip, [&](int x, int y) {
            if (!IsOnWalkingMap(x, y)) return Fault(faults, 5, x, y, "strip marking off the map");
            BaseFieldRecord& c = MapCellAt(x, y);
            if (c.Kind == 'X' || c.Kind == 'Y') Fault(faults, 5, x, y, "strip marking crosses a wall or the outside");
            // Each marking cell is painted even after a fault, and before RebuildWalkFlags runs,
            // so the derived flags and later rules see the strip as painted.
            c.Glyph = FloorGlyph;
            c.Colour = strip.Colour;
        });
    }
}

// ---- rule 2: what a cell may show -------------------------------------------------------

bool IsShipForSaleGlyph(uint8_t g) {
    constexpr std::array<uint8_t, 16> glyphs = {4, 15, '#', 'M', 'X', 'O', '(', ')', '8', '<', '>', '0', 'A', 'V', '{', '}'};
    for (uint8_t s : glyphs)
        if (s == g) return true;
    return false;
}

bool IsConsoleKind(char k) { return k == 'B' || k == 'C' || k == 'E' || k == 'F' || k == 'H' || k == 'J'; }

void CheckCellLooks(FaultList& faults) {
    for (int x = 1; x <= WalkingMapWidth; x++)
        for (int y = 1; y <= WalkingMapHeight; y++) {
            const BaseFieldRecord& c = MapCellAt(x, y);
            // Glyph 255 is grouped with the space here: a walkable cell may show neither.
            if (c.Walkable && (c.Glyph == ' ' || c.Glyph == 255)) Fault(faults, 2, x, y, "walkable cell drawn empty");
            if (c.Kind == 'Y' && c.Colour == 15 && IsSingleLineGlyph(c.Glyph))
                Fault(faults, 2, x, y, "white single-line glyph on a wall is floor");
            if (c.Kind == 'Z') Fault(faults, 2, x, y, "kind Z belongs to the player's ship");
            if (c.Colour == 2 && c.Glyph != '*' && !IsShipForSaleGlyph(c.Glyph))
                Fault(faults, 2, x, y, "colour 2 on something that is no ship for sale");
            // Colour 120 is what ColourFromLetter gives for 'r', so a console must be lettered 'r'
            // in the colour layer.
            if (c.Glyph == 22 && (c.Colour != 120 || !IsConsoleKind(c.Kind)))
                Fault(faults, 2, x, y, "glyph 22 is a console: colour r, kind B, C, E, F, H or J");
        }
}

// ---- rule 3: areas and doors -----------------------------------------------------------

bool IsFloor(int x, int y) { return IsOnWalkingMap(x, y) && MapCellAt(x, y).Walkable && !MapCellAt(x, y).IsDoor; }
// Off-map cells count as solid, so a door beside the map's edge can still have its solid sides.
bool IsSolid(int x, int y) { return !IsOnWalkingMap(x, y) || !MapCellAt(x, y).Walkable; }

void CheckAreasMeetAtDoorways(FaultList& faults) {
    for (int x = 1; x <= WalkingMapWidth; x++)
        for (int y = 1; y <= WalkingMapHeight; y++) {
            const BaseFieldRecord& c = MapCellAt(x, y);
            // Wall cells of kind 'Y', doors among them, are where areas may meet, so they are
            // skipped on both sides of each pair.
            if (!c.Walkable || c.Kind == 'Y') continue;
            // Right, down-right, down and down-left: each touching pair once.
            constexpr int dx[4] = {1, 1, 0, -1}, dy[4] = {0, 1, 1, 1};
            for (int d = 0; d < 4; d++) {
                int nx = x + dx[d], ny = y + dy[d];
                if (!IsOnWalkingMap(nx, ny)) continue;
                const BaseFieldRecord& n = MapCellAt(nx, ny);
                // Example: a walkable 'D' cell touching a walkable 'G' cell is one fault, reported
                // at the upper cell of the pair, or the left one when they share a row.
                if (n.Walkable && n.Kind != 'Y' && n.Kind != c.Kind)
                    Fault(faults, 3, x, y,
                          std::string("areas ") + c.Kind + " and " + n.Kind + " touch without a doorway at " +
                              std::to_string(nx) + "," + std::to_string(ny));
            }
        }
}

bool IsDoorGlyph(const BaseFieldRecord& c) { return (c.Glyph == '-' || c.Glyph == '|') && c.Colour == 15; }

// The target of a shooting range: a white '-' of area 'I' between solid cells
// above and below, so that it never opens as a door.
bool IsRangeTargetCell(int x, int y) {
    const BaseFieldRecord& c = MapCellAt(x, y);
    return c.Glyph == '-' && c.Colour == 15 && c.Kind == 'I' && IsSolid(x, y - 1) && IsSolid(x, y + 1);
}

void CheckDoors(FaultList& faults) {
    int doors = 0;
    for (int x = 1; x <= WalkingMapWidth; x++)
        for (int y = 1; y <= WalkingMapHeight; y++) {
            const BaseFieldRecord& c = MapCellAt(x, y);
            // Range targets look like white '-' doors but are left out of the door count and the
            // door rules.
            if (!IsDoorGlyph(c) || IsRangeTargetCell(x, y)) continue;
            // The count reaches 256 only once, so the fault is recorded once, at the 256th door,
            // however many follow.
            if (++doors == 256) Fault(faults, 3, x, y, "more than 255 doors");
            if (c.Kind != 'Y') {
                Fault(faults, 3, x, y, "a door must be of kind Y");
                continue;
            }
            bool vertical = c.Glyph == '|';
            // The crossing runs across the glyph: a '|' at (10,5) is crossed from (9,5) to (11,5)
            // and needs solid cells at (10,4) and (10,6); a '-' is crossed vertically.
            int ax = vertical ? 1 : 0, ay = vertical ? 0 : 1;  // the crossing
            if (!IsFloor(x - ax, y - ay) || !IsFloor(x + ax, y + ay))
                Fault(faults, 3, x, y, "a door needs floor on both sides of its crossing");
            if (!IsSolid(x - ay, y - ax) || !IsSolid(x + ay, y + ax))
                Fault(faults, 3, x, y, "a door needs solid cells beside its crossing");
        }
}

// ---- rule 4: everything is reached from the pads ----------------------------------------

bool IsHotelDoor(int x, int y) {
    // A hotel door is a '+' with a lobby cell of kind 'G' on any of its four sides.
    if (MapCellAt(x, y).Glyph != '+') return false;
    return MapCellAt(x + 1, y).Kind == 'G' || MapCellAt(x - 1, y).Kind == 'G' || MapCellAt(x, y + 1).Kind == 'G' ||
           MapCellAt(x, y - 1).Kind == 'G';
}

// A door is crossed straight: entered from, and left to, the cells of its crossing.
bool IsCrossing(int x, int y, int dx, int dy) {
    const BaseFieldRecord& c = MapCellAt(x, y);
    // A hotel door admits any straight step; a '|' only a step along its row; every other door,
    // '-' included, only a step along its column. A diagonal step never enters or leaves one.
    if (IsHotelDoor(x, y)) return dx == 0 || dy == 0;
    if (c.Glyph == '|') return dy == 0;
    return dx == 0;
}

bool IsPassage(int x, int y) { return IsOnWalkingMap(x, y) && (MapCellAt(x, y).IsDoor || IsHotelDoor(x, y)); }

using ReachGrid = std::array<std::array<bool, WalkingMapHeight + 2>, WalkingMapWidth + 2>;

ReachGrid Reach(const std::vector<std::pair<int, int>>& starts) {
    // A depth-first flood from the given floor cells; doors and hotel doors are passed only along
    // their crossing, and the frame stays unreached.
    ReachGrid reached{};
    std::vector<std::pair<int, int>> open;
    for (auto [x, y] : starts)
        if (IsFloor(x, y) && !reached[x][y]) {
            reached[x][y] = true;
            open.emplace_back(x, y);
        }
    while (!open.empty()) {
        auto [x, y] = open.back();
        open.pop_back();
        bool fromPassage = IsPassage(x, y);
        for (int d = 0; d < 8; d++) {
            int nx = x + StepX[d], ny = y + StepY[d];
            if (!IsOnWalkingMap(nx, ny) || reached[nx][ny]) continue;
            // A passage entered along its crossing can only be left along it too, so no step turns
            // aside inside a doorway.
            if (fromPassage && !IsCrossing(x, y, StepX[d], StepY[d])) continue;
            bool ok = IsPassage(nx, ny) ? IsCrossing(nx, ny, StepX[d], StepY[d]) : IsFloor(nx, ny);
            if (!ok) continue;
            reached[nx][ny] = true;
            open.emplace_back(nx, ny);
        }
    }
    return reached;
}

bool HasReachedNeighbour(const ReachGrid& reached, int x, int y, const std::function<bool(int, int)>& counts) {
    for (int d = 0; d < 8; d++) {
        int nx = x + StepX[d], ny = y + StepY[d];
        if (IsOnWalkingMap(nx, ny) && reached[nx][ny] && counts(nx, ny)) return true;
    }
    return false;
}

bool IsShipForSale(int x, int y) {
    return IsOnWalkingMap(x, y) && MapCellAt(x, y).Colour == 2 && MapCellAt(x, y).Glyph != '*';
}

// Every cell of a ship for sale (its picture's cells touching one another) is served
// when one of them can be bumped.
void CheckShipsForSale(const ReachGrid& reached, FaultList& faults) {
    // Groups 8-connected cells of colour 2 that are not '*' into one ship; one fault per unserved
    // group, at its first cell in the column-by-column scan.
    ReachGrid seen{};
    for (int x = 1; x <= WalkingMapWidth; x++)
        for (int y = 1; y <= WalkingMapHeight; y++) {
            if (!IsShipForSale(x, y) || seen[x][y]) continue;
            bool served = false;
            std::vector<std::pair<int, int>> open{{x, y}};
            seen[x][y] = true;
            while (!open.empty()) {
                auto [cx, cy] = open.back();
                open.pop_back();
                // Any reached neighbour serves; the flood still runs on so every cell of the group
                // is marked seen and not judged again.
                served = served || HasReachedNeighbour(reached, cx, cy, [](int, int) { return true; });
                for (int d = 0; d < 8; d++) {
                    int nx = cx + StepX[d], ny = cy + StepY[d];
                    if (IsShipForSale(nx, ny) && !seen[nx][ny]) {
                        seen[nx][ny] = true;
                        open.emplace_back(nx, ny);
                    }
                }
            }
            if (!served) Fault(faults, 4, x, y, "ship for sale cannot be reached");
        }
}

void CheckReached(const ReachGrid& reached, FaultList& faults) {
    auto any = [](int, int) { return true; };
    auto notBed = [](int x, int y) { return MapCellAt(x, y).Glyph != BedGlyph; };
    for (int x = 1; x <= WalkingMapWidth; x++)
        for (int y = 1; y <= WalkingMapHeight; y++) {
            const BaseFieldRecord& c = MapCellAt(x, y);
            // Reach cannot enter a range target, whose cells above and below are solid, so targets
            // are exempt here.
            if (c.Walkable && !reached[x][y] && !IsRangeTargetCell(x, y))
                Fault(faults, 4, x, y, "walkable cell not reached from the pads");
            if (c.Glyph == 22 && !HasReachedNeighbour(reached, x, y, any))
                Fault(faults, 4, x, y, "console cannot be reached");
            if (IsDoubleLineGlyph(c.Glyph) && c.Kind != 'X' && c.Kind != 'Y' && !HasReachedNeighbour(reached, x, y, any))
                Fault(faults, 4, x, y, "counter cannot be reached");
            // A bed counts as reached only through a reached neighbour whose glyph is not a bed.
            if (c.Glyph == BedGlyph && !HasReachedNeighbour(reached, x, y, notBed))
                Fault(faults, 4, x, y, "bed cannot be reached from beside it");
        }
    CheckShipsForSale(reached, faults);
}

// ---- rule 5: the player's cells beside the pads -----------------------------------------

std::vector<std::pair<int, int>> PlayerStarts(int base, FaultList* faults) {
    std::vector<std::pair<int, int>> starts;
    for (const BaseStripRecord& strip : StripsOfBase(base))
        ForEachPlayerCellBesidePad(strip, [&](int x, int y) {
            if (IsFloor(x, y)) starts.emplace_back(x, y);
            else if (faults) Fault(*faults, 5, x, y, "the player's cell beside the pad is not floor");
        });
    return starts;
}

// ---- rule 6: reserved marks and the landmark ---------------------------------------------

void CheckReservedMarks(const std::vector<std::string>& lines, FaultList& faults) {
    // Same row numbering as ReadWalkingMapText, which drops off-map marks silently, so they are
    // reported here; an 'X' in column WalkingMapWidth+1 of any reserved row is a fault.
    for (size_t k = 1; 3 * MapLayerLines + k - 1 < lines.size(); k++) {
        const std::string& marks = lines[3 * MapLayerLines + k - 1];
        for (size_t x = 1; x <= marks.size(); x++)
            if (marks[x - 1] == 'X' && (x > static_cast<size_t>(WalkingMapWidth) || k > static_cast<size_t>(WalkingMapHeight)))
                Fault(faults, 6, static_cast<int>(x), static_cast<int>(k), "reserved mark off the map");
    }
}

bool AllReached(int base) {
    // The trial's faults are collected apart and only their absence matters; their texts are
    // discarded.
    FaultList faults;
    CheckReached(Reach(PlayerStarts(base, nullptr)), faults);
    return faults.empty();
}

void CheckLandmarks(int base, FaultList& faults) {
    auto spots = ListLandmarkSpots();
    // An empty spot list is one fault at (1,1) and skips the trial.
    if (spots.empty()) return Fault(faults, 6, 1, 1, "a mining base needs room for its landmark");
    for (auto [x, y] : spots) {
        // Each spot is tried alone: the 4 by 5 block from (x, y) is saved, drawn over, judged with
        // fresh flags and seated staff, and written back before the next spot.
        BaseFieldRecord saved[4][5];
        for (int i = 0; i < 4; i++)
            for (int j = 0; j < 5; j++) saved[i][j] = MapCellAt(x + i, y + j);
        DrawLandmark(x, y);
        RebuildWalkFlags();
        SeatStaff(base);
        if (!AllReached(base)) Fault(faults, 6, x, y, "the landmark here would cut off part of the base");
        for (int i = 0; i < 4; i++)
            for (int j = 0; j < 5; j++) MapCellAt(x + i, y + j) = saved[i][j];
    }
    // Cells outside the saved block still hold the flags of the last trial, so flags and seated
    // staff are rebuilt for the checks that follow.
    RebuildWalkFlags();
    SeatStaff(base);
}

// ---- rule 7: the strips lie in the landing field; what must stay free is reserved --------

bool IsMarked(const std::vector<XYRecord>& reserved, int x, int y) {
    for (const XYRecord& r : reserved)
        if (r.X == x && r.Y == y) return true;
    return false;
}

// The area behind a hotel room door: its neighbour that is neither the lobby nor wall.
char RoomBehindDoor(int x, int y) {
    // Looks right, left, down, then up and takes the first neighbour that is not lobby 'G', wall
    // 'Y' or outside 'X'; 0 when there is none.
    constexpr int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
    for (int d = 0; d < 4; d++) {
        if (!IsOnWalkingMap(x + dx[d], y + dy[d])) continue;
        char k = MapCellAt(x + dx[d], y + dy[d]).Kind;
        if (k != 'G' && k != 'Y' && k != 'X') return k;
    }
    return 0;
}

std::vector<std::pair<int, int>> HotelDoors() {
    std::vector<std::pair<int, int>> doors;
    for (int x = 1; x <= WalkingMapWidth; x++)
        for (int y = 1; y <= WalkingMapHeight; y++)
            if (IsHotelDoor(x, y)) doors.emplace_back(x, y);
    return doors;
}

void CheckStripsAndReserved(int base, const std::vector<XYRecord>& reserved, FaultList& faults) {
    auto mustBeReserved = [&](int x, int y, const char* what) {
        // Cells off the map are not required to be reserved.
        if (IsOnWalkingMap(x, y) && !IsMarked(reserved, x, y)) Fault(faults, 7, x, y, std::string(what) + " is not reserved");
    };
    for (const BaseStripRecord& strip : StripsOfBase(base)) {
        ForEachStripMarkCell(strip, [&](int x, int y) {
            if (IsOnWalkingMap(x, y) && MapCellAt(x, y).Kind != 'A')
                Fault(faults, 7, x, y, "strip marking outside the landing field 'A'");
            mustBeReserved(x, y, "strip marking");
        });
        ForEachStripPadCell(strip, [&](int x, int y) { mustBeReserved(x, y, "pad cell"); });
        ForEachPlayerCellBesidePad(strip, [&](int x, int y) { mustBeReserved(x, y, "the cell beside the pad"); });
    }
    // Every walkable cell of the room letter behind each hotel door must be reserved; a door with
    // no room behind it requires nothing here, and CheckHotel reports it.
    for (auto [dx, dy] : HotelDoors()) {
        char room = RoomBehindDoor(dx, dy);
        for (int x = 1; x <= WalkingMapWidth; x++)
            for (int y = 1; y <= WalkingMapHeight; y++)
                if (room != 0 && MapCellAt(x, y).Kind == room && MapCellAt(x, y).Walkable)
                    mustBeReserved(x, y, "hotel room cell");
    }
}

// ---- rule 8: the staff at their posts ------------------------------------------------------

bool HasCounterBeside(int x, int y, char kind) {
    for (int d = 0; d < 8; d++) {
        int nx = x + StepX[d], ny = y + StepY[d];
        // A counter is built of the double-line pieces.
        if (IsOnWalkingMap(nx, ny) && IsDoubleLineGlyph(MapCellAt(nx, ny).Glyph) && MapCellAt(nx, ny).Kind == kind)
            return true;
    }
    return false;
}

void CheckStaffPosts(int base, FaultList& faults) {
    for (const StaffPostRecord& post : StaffPostsOfBase(base)) {
        std::string role = post.Role;
        // SeatStaff has already made a seated post unwalkable in this mode, so IsFloor fails
        // there; a seated post on a floor glyph outside walls and the outside is accepted instead.
        bool seatedOnFloor = post.Stance == SeatedStance && IsOnWalkingMap(post.X, post.Y) &&
                             MapCellAt(post.X, post.Y).Glyph == FloorGlyph && MapCellAt(post.X, post.Y).Kind != 'Y' &&
                             MapCellAt(post.X, post.Y).Kind != 'X';
        if (!IsFloor(post.X, post.Y) && !seatedOnFloor) {
            Fault(faults, 8, post.X, post.Y, "the post of the " + role + " is not floor");
            continue;
        }
        // A kind of 0 skips the counter test.
        char kind = CounterKindOfRole(role);
        if (kind != 0 && !HasCounterBeside(post.X, post.Y, kind))
            Fault(faults, 8, post.X, post.Y, "the " + role + " has no counter of kind " + std::string(1, kind) + " beside him");
        if (role == "Ship Dealer" && MapCellAt(post.X, post.Y).Kind != 'B')
            Fault(faults, 8, post.X, post.Y, "the Ship Dealer stands outside the shipyard 'B'");
    }
}

// A seated guard's cell is solid: nobody walks through it.
void SeatStaff(int base) {
    for (const StaffPostRecord& post : StaffPostsOfBase(base))
        if (post.Stance == SeatedStance && IsOnWalkingMap(post.X, post.Y)) MapCellAt(post.X, post.Y).Walkable = false;
}

// ---- rule 9: what the base offers ----------------------------------------------------------

bool HasRole(int base, const char* role) {
    for (const StaffPostRecord& post : StaffPostsOfBase(base))
        if (std::string(post.Role) == role) return true;
    return false;
}

// A kind or colour of 0 matches any, so colour 0 itself cannot be asked for.
bool HasGlyphOfKind(uint8_t glyph, char kind, uint8_t colour = 0) {
    for (int x = 1; x <= WalkingMapWidth; x++)
        for (int y = 1; y <= WalkingMapHeight; y++) {
            const BaseFieldRecord& c = MapCellAt(x, y);
            if (c.Glyph == glyph && (kind == 0 || c.Kind == kind) && (colour == 0 || c.Colour == colour)) return true;
        }
    return false;
}

int BarChairs() {
    int counted = 0, inBar = 0;
    // Scans column by column and stops at the 40th chair counted in kinds 'D' or 'G'; only those
    // in 'D' are returned. Example: 35 lobby chairs met first leave at most 5 bar chairs, short of
    // the 8 needed.
    for (int x = 1; x <= WalkingMapWidth && counted < 40; x++)
        for (int y = 1; y <= WalkingMapHeight && counted < 40; y++) {
            const BaseFieldRecord& c = MapCellAt(x, y);
            if ((c.Glyph != '-' && c.Glyph != '|') || c.Colour != 6 || (c.Kind != 'D' && c.Kind != 'G')) continue;
            counted++;
            inBar += c.Kind == 'D';
        }
    return inBar;
}

void CheckHotel(FaultList& faults) {
    auto doors = HotelDoors();
    // Zero doors or more than ten give one fault; the doors found are still checked one by one.
    if (doors.empty() || doors.size() > 10) Fault(faults, 9, 1, 1, "a hotel needs 1..10 room doors beside its lobby");
    std::string letters;
    for (auto [x, y] : doors) {
        char room = RoomBehindDoor(x, y);
        // A door whose room letter an earlier door already claimed is faulted, and that room is
        // not checked again for a bed.
        if (room == 0 || letters.find(room) != std::string::npos) {
            Fault(faults, 9, x, y, "a hotel room door needs a room of its own letter");
            continue;
        }
        letters += room;
        if (!HasGlyphOfKind(BedGlyph, room)) Fault(faults, 9, x, y, "the hotel room has no bed");
    }
}

void CheckShipyard(FaultList& faults) {
    // The six fighters, and one cell of each of the three capital pictures.
    constexpr uint8_t classes[9] = {'#', 'M', 'O', 'X', 15, 4, '<', '(', '{'};
    // Each glyph must appear somewhere in kind 'B' in colour 2.
    for (uint8_t g : classes)
        if (!HasGlyphOfKind(g, 'B', 2)) Fault(faults, 9, 1, 1, "the shipyard lacks the class shown by glyph " + std::to_string(g));
}

void CheckServices(int base, const std::vector<XYRecord>& reserved, FaultList& faults) {
    auto console = [&](char kind, const char* what) {
        if (!HasGlyphOfKind(22, kind)) Fault(faults, 9, 1, 1, std::string("no console of ") + what + " (kind " + kind + ")");
    };
    // Bases 20 and 38 need no exchange, equipment or autodoc console; bases 26 and 27 need no
    // exchange.
    bool special = base == 20 || base == 38;
    if (HasRole(base, "Bartender") && BarChairs() < 8) Fault(faults, 9, 1, 1, "the bar needs 8 chairs among the first 40");
    if (HasRole(base, "Hotel Concierge")) CheckHotel(faults);
    if (HasRole(base, "Ship Dealer")) CheckShipyard(faults);
    if (HasRole(base, "Receptionist")) console('E', "the Mercenaries' Guild");
    if (HasRole(base, "Guild Master")) console('F', "the Merchants' Guild");
    if (HasRole(base, "Shopkeeper")) console('J', "the store");
    if (!special && base != 26 && base != 27) console('C', "the exchange");
    if (!special) {
        console('B', "equipment");
        console('H', "the autodoc");
    }
    // Free floor is walkable non-door floor not on the reserved list; with BasePopulationMax 10
    // the need is 100 + 40 = 140 cells.
    int free = 0;
    for (int x = 1; x <= WalkingMapWidth; x++)
        for (int y = 1; y <= WalkingMapHeight; y++)
            free += IsFloor(x, y) && !IsMarked(reserved, x, y);
    // Reloaded here so BasePopulationMax holds this base's value.
    LoadBaseProfile(static_cast<uint8_t>(base));
    int needed = 100 + 4 * BasePopulationMax;
    if (free < needed)
        Fault(faults, 9, 1, 1, std::to_string(free) + " free floor cells, " + std::to_string(needed) + " needed");
}

// ---- rule 10: what the kind of base asks for -------------------------------------------------

// A target that can be aimed at along its row over floor of the range, both from
// within 12 cells and from beyond.
bool RangeTargetAimable(int x, int y) {
    for (int side : {-1, 1}) {
        int run = 0;
        while (IsFloor(x + side * (run + 1), y) && MapCellAt(x + side * (run + 1), y).Kind == 'I') run++;
        if (run > 12) return true;
    }
    return false;
}

void CheckRange(FaultList& faults) {
    for (int x = 1; x <= WalkingMapWidth; x++)
        for (int y = 1; y <= WalkingMapHeight; y++)
            if (IsRangeTargetCell(x, y) && RangeTargetAimable(x, y)) return;
    Fault(faults, 10, 1, 1, "a naval base needs a shooting range 'I' with a target aimed at from near and far");
}

void CheckGovernment(FaultList& faults) {
    // Seven columns, 35 to 59 in steps of 4, on rows 47 and 59: fourteen fixed counter cells, each
    // faulted on its own.
    for (int x = 35; x <= 59; x += 4)
        for (int y : {47, 59})
            if (!IsDoubleLineGlyph(MapCellAt(x, y).Glyph) || MapCellAt(x, y).Kind != 'U')
                Fault(faults, 10, x, y, "a government counter of kind U belongs here");
    // Each of the fourteen labels must be drawn somewhere in kind 'U'.
    for (char label : std::string("1234567ABCDEFG"))
        if (!HasGlyphOfKind(static_cast<uint8_t>(label), 'U'))
            Fault(faults, 10, 1, 1, std::string("the government counter label ") + label + " is missing");
}

void CheckKindOfBase(int base, FaultList& faults) {
    if (base == 1 || base == 39) CheckRange(faults);
    if (base == 20 || base == 38) {
        for (int x = 1; x <= WalkingMapWidth; x++)
            for (int y = 1; y <= WalkingMapHeight; y++)
                if (MapCellAt(x, y).Kind == 'D') return Fault(faults, 10, x, y, "a prison or research base has no bar");
    }
    if (base == 30)
        for (char shop : std::string("QRSV")) {
            bool onTop = false;
            for (int x = 1; x <= WalkingMapWidth; x++)
                for (int y = 1; y <= 10; y++) onTop = onTop || (MapCellAt(x, y).Kind == shop && MapCellAt(x, y).Walkable);
            if (!onTop) Fault(faults, 10, 1, 1, std::string("the shop ") + shop + " belongs on the top edge");
        }
    if (base == 46) CheckGovernment(faults);
}

}  // namespace

std::vector<BaseMapFaultRecord> CheckBaseMap(int base, const std::vector<std::string>& lines) {
    // Full check: staff, reservations, services and per-base rules included.
    return CheckBaseMapRules(base, lines, true);
}

std::vector<BaseMapFaultRecord> CheckBaseMapLayout(int base, const std::vector<std::string>& lines) {
    // Layout-only check; it stops after the landmark rule, and staff are not seated before the
    // reach test.
    return CheckBaseMapRules(base, lines, false);
}

std::vector<BaseMapFaultRecord> CheckBaseMapRules(int base, const std::vector<std::string>& lines, bool content) {
    FaultList faults;
    bool layersFound = CheckMapShape(lines, faults);
    std::vector<XYRecord> reserved;
    // The grid is read even when the shape fails, so it holds whatever the lines gave; the
    // reserved list kept here serves the content rules.
    ReadWalkingMapText(lines, reserved);
    if (!layersFound) return faults;
    // Strips are painted before flags are derived so that painted cells get their flags from the
    // painted look.
    PaintStrips(base, faults);
    RebuildWalkFlags();
    // Seated staff block their cells before the reach test, so a seated guard in a one-cell
    // passage leaves the far side unreached.
    if (content) SeatStaff(base);
    CheckCellLooks(faults);
    CheckAreasMeetAtDoorways(faults);
    CheckDoors(faults);
    CheckReached(Reach(PlayerStarts(base, &faults)), faults);
    CheckReservedMarks(lines, faults);
    // Loads the base's profile as well; CheckServices reloads it.
    if (IsMiningBase(base)) CheckLandmarks(base, faults);
    if (!content) return faults;
    CheckStripsAndReserved(base, reserved, faults);
    CheckStaffPosts(base, faults);
    CheckServices(base, reserved, faults);
    CheckKindOfBase(base, faults);
    return faults;
}

std::string DescribeFault(const BaseMapFaultRecord& f) {
    std::string where = f.X == 0 ? "line " + std::to_string(f.Y) : std::to_string(f.X) + "," + std::to_string(f.Y);
    return where + ": rule " + std::to_string(f.Rule) + ": " + f.Text;
}
