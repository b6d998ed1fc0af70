/*
 * Checks a ship interior layout's text lines against the rules the walking code relies on.
 * CheckShipLayout sets the type's geometry and checks the raw shape of the lines. Only if that
 * passes does CheckEveryForm stamp the layout into WalkingMap once per form, using the same
 * stamping calls the scenes use, and run the cell checks on the stamped map. A Checker carries the
 * type, the stamp origin, the current form and the fault list into every check. Stamping
 * overwrites WalkingMap and the player's ship state, so each round of checks reads only the stamp
 * just made.
 */
#include "onfoot/shiplayoutcheck.h"

#include <algorithm>
#include <set>
#include <vector>

#include "onfoot/basemap.h"
#include "onfoot/onfootworld.h"
#include "onfoot/shipscene.h"
#include "onfoot/shipscenepeople.h"
#include "world/credits.h"
#include "world/playerstate.h"
#include "world/shipclasses.h"
#include "world/ships.h"
#include "world/shiptypes.h"
#include "world/walkingmap.h"

namespace {

// One combination of cargo expansion, full hold and mounted pods; Name tags each fault with the
// form it was first found in.
struct Form {
    bool Expansion, FullHold, Pods;
    std::string Name() const {
        return std::string(Expansion ? "expanded" : "plain") + (FullHold ? ", full hold" : "") + (Pods ? ", pods" : "");
    }
};

// Shared by every check of one layout: X0 and Y0 are set by the stamp, and F is set by
// CheckEveryForm before each stamp.
struct Checker {
    uint8_t Type;
    int X0 = 0, Y0 = 0;
    Form F{};
    std::vector<BaseMapFaultRecord>* Faults;
    std::set<std::string> Seen;

    // Column c and row r count from 1, so At(1, 1) is the map cell just right of and below the
    // origin. There is no bounds check, so callers keep to 1..LayoutWidth and 1..LayoutHeight or
    // test Inside first.
    BaseFieldRecord& At(int c, int r) const { return WalkingMap[X0 + c][Y0 + r]; }
    bool Inside(int c, int r) const { return IsOnWalkingMap(X0 + c, Y0 + r); }
    void Fault(int rule, int c, int r, const std::string& text) {
        // The key leaves out the form, so a fault that every form shows is reported once, under
        // the first form's name; rule 2 at (3, 4) with text "t" has the key "2:3,4t".
        std::string key = std::to_string(rule) + ":" + std::to_string(c) + "," + std::to_string(r) + text;
        if (!Seen.insert(key).second) return;
        Faults->push_back({static_cast<uint8_t>(rule), c, r, text + " (" + F.Name() + ")"});
    }
};

bool IsOwnType(uint8_t type) {
    for (uint8_t t : OwnShipLayoutTypes)
        if (t == type) return true;
    return false;
}

// True for glyph codes 185 to 188 and 200 to 206.
bool IsDoubleLine(uint8_t g) { return g >= 185 && g <= 188 ? true : g >= 200 && g <= 206; }

// The file holds three layers of LayoutHeight lines each: glyphs, then colour letters, then kinds.
// A wrong line count is reported, but the per-line checks still run. Each fault names the file
// line from 1 with X 0, and only the first bad character of a line is reported.
void CheckLayoutShape(uint8_t type, const std::vector<std::string>& lines, std::vector<BaseMapFaultRecord>& faults) {
    int h = LayoutHeight, w = LayoutWidth;
    if (lines.size() != static_cast<size_t>(3 * h))
        faults.push_back({1, 0, static_cast<int>(lines.size()), "a layout of type " + std::to_string(type) + " has " +
                                                                    std::to_string(3 * h) + " lines"});
    for (size_t i = 0; i < lines.size(); i++) {
        const std::string& line = lines[i];
        int row = static_cast<int>(i) + 1;
        if (line.size() > static_cast<size_t>(w)) faults.push_back({1, 0, row, "wider than the layout"});
        // With a height of 20, line index 25 falls in layer 1, and lines past the third layer also
        // get the kind rule. std::max keeps a zero height from dividing by zero.
        int layer = static_cast<int>(i) / std::max(h, 1);
        for (char ch : line) {
            bool ok = layer == 0   ? ch != 0 && ch != '\t' && ch != '\r' && ch != 26
                      : layer == 1 ? ch == ' ' || (ch >= 'a' && ch <= 'r')
                                   : ch >= 'A' && ch <= 'Z';
            if (!ok) {
                faults.push_back({1, 0, row, layer == 1 ? "colour letters are a..r" : layer == 2 ? "kinds are A..Z" : "a control glyph"});
                break;
            }
        }
    }
}

// The airlocks are mirrored on row LayoutEntranceY + 1, at columns LayoutEntranceX + 1 and
// LayoutWidth - LayoutEntranceX. With width 40 and entrance 3 they are columns 4 and 37, and floor
// is required at 5 and 36.
void CheckAirlocks(Checker& k) {
    int ex = LayoutEntranceX, ey = LayoutEntranceY, w = LayoutWidth;
    int locks[2] = {ex + 1, w - ex};
    for (int i = 0; i < 2; i++) {
        int c = locks[i], r = ey + 1;
        const BaseFieldRecord& cell = k.At(c, r);
        if (!IsDoubleLine(cell.Glyph) || cell.Colour != 15 || cell.Kind != 'Y')
            k.Fault(2, c, r, "an airlock is a white double line of kind Y");
        int in = i == 0 ? c + 1 : c - 1;
        if (!k.At(in, r).Walkable || k.At(in, r).Glyph != FloorGlyph) k.Fault(2, in, r, "floor inside the airlock");
    }
    if (k.At(w - ex + 1, ey + 1).Kind != 'X') k.Fault(2, w - ex + 1, ey + 1, "outside right of the right airlock");
    // On the three rows around the airlock row, every cell left of the left airlock and right of
    // the right one must stay kind X.
    for (int r = ey; r <= ey + 2; r++)
        for (int c = 1; c <= w; c++)
            if ((c <= ex || c > w - ex) && k.At(c, r).Kind != 'X') k.Fault(2, c, r, "the docking tube's cells are outside");
    for (int c = 1; c <= w; c++)
        for (int r = 1; r <= LayoutHeight; r++) {
            const BaseFieldRecord& cell = k.At(c, r);
            bool lock = r == ey + 1 && (c == locks[0] || c == locks[1]);
            if (!lock && cell.Colour == 15 && IsDoubleLine(cell.Glyph)) k.Fault(2, c, r, "a white double line not an airlock");
        }
}

bool IsPodConsole(int c, int r) {
    for (int q = 2; q <= 4; q++)
        if (TurretPodLength[q] != 0 && c == TurretConsoleX[q] && r == TurretConsoleY[q]) return true;
    return false;
}

// Pilot consoles need kind B and a walkable cell below them, the chair SeatChairCell uses, and no
// other console may be kind B. Any other console must be kind C or D, a pod's console, or kind E
// on the casino ship.
void CheckConsoles(Checker& k) {
    for (int c = 1; c <= LayoutWidth; c++)
        for (int r = 1; r <= LayoutHeight; r++) {
            const BaseFieldRecord& cell = k.At(c, r);
            bool pilot = (c == PilotConsoleX && r == PilotConsoleY) ||
                         (SecondPilotConsoleX != 0 && c == SecondPilotConsoleX && r == SecondPilotConsoleY);
            if (pilot) {
                if (cell.Glyph != ConsoleGlyph || cell.Kind != 'B') k.Fault(2, c, r, "a pilot console of kind B");
                if (!k.At(c, r + 1).Walkable) k.Fault(2, c, r + 1, "the pilot's seat below his console");
                continue;
            }
            if (cell.Glyph == BoxGlyph && cell.Kind != 'C') k.Fault(2, c, r, "a cargo box off the hold's floor");
            if (cell.Glyph != ConsoleGlyph) continue;
            if (cell.Kind == 'B') k.Fault(2, c, r, "a console of kind B not a pilot's");
            else if (cell.Kind != 'C' && cell.Kind != 'D' && !IsPodConsole(c, r) && !(k.Type == CasinoLayoutType && cell.Kind == 'E'))
                k.Fault(2, c, r, "a console of no use");
        }
}

// Each pod runs from its console: pod 2 upward, pod 3 to the left and pod 4 to the right, with its
// barrel two cells the other way. With console (10, 5) and length 4, pod 3's inner end is (7, 5)
// and its barrel (12, 5). The inner end must be walkable and not of kind B, C or D, and a barrel
// cell inside the map must be kind X. A fighter hull is checked for pod 2 only.
void CheckPods(Checker& k) {
    if (!k.F.Pods || k.Type == CasinoLayoutType) return;  // the casino ship shows no pods
    for (int q = 2; q <= 4; q++) {
        int len = TurretPodLength[q];
        if (len == 0 || (IsFighterHull(k.Type) && q != 2)) continue;
        int a = TurretConsoleX[q], b = TurretConsoleY[q];
        int ic = q == 2 ? a : q == 3 ? a - len + 1 : a + len - 1, ir = q == 2 ? b - len + 1 : b;
        int bc = q == 2 ? a : q == 3 ? a + 2 : a - 2, br = q == 2 ? b + 2 : b;
        char in = k.At(ic, ir).Kind;
        if (!k.At(ic, ir).Walkable || in == 'B' || in == 'C' || in == 'D')
            k.Fault(2, ic, ir, "a pod opens onto floor of the bridge, hold or airlock room");
        if (k.Inside(bc, br) && k.At(bc, br).Kind != 'X') k.Fault(2, bc, br, "a pod's barrel stands outside");
    }
}

// Walkable cells of two areas touch only across doorways and doors.
void CheckAreas(Checker& k) {
    for (int c = 1; c <= LayoutWidth; c++)
        for (int r = 1; r <= LayoutHeight; r++) {
            const BaseFieldRecord& cell = k.At(c, r);
            // A walkable cell drawn as a blank of colour 0 would look like empty space.
            if (cell.Walkable && cell.Glyph == ' ' && cell.Colour == 0 && cell.Kind != 'X')
                k.Fault(2, c, r, "a walkable cell drawn empty");
            if (!cell.Walkable || cell.Kind == 'Y' || cell.Kind == 'X') continue;
            // Diagonal neighbours count too; the key in Fault keeps this to one fault per cell.
            for (int dc = -1; dc <= 1; dc++)
                for (int dr = -1; dr <= 1; dr++) {
                    if (!k.Inside(c + dc, r + dr)) continue;
                    const BaseFieldRecord& n = k.At(c + dc, r + dr);
                    if (n.Walkable && n.Kind != 'Y' && n.Kind != 'X' && n.Kind != cell.Kind)
                        k.Fault(3, c, r, "two areas touch without a door");
                }
        }
}

// Floods in four directions over walkable cells that are not kind X, starting from the cell just
// inside each airlock, the cells PutPlayerAboard uses when the player comes aboard.
void CheckReach(Checker& k) {
    int w = LayoutWidth, h = LayoutHeight;
    // The grid has one spare cell on each side and is indexed r * (w + 2) + c, so every 1-based
    // cell fits.
    std::vector<char> reached(static_cast<size_t>((w + 2) * (h + 2)), 0);
    auto id = [&](int c, int r) { return static_cast<size_t>(r * (w + 2) + c); };
    std::vector<std::pair<int, int>> todo = {{LayoutEntranceX + 2, LayoutEntranceY + 1},
                                             {w - LayoutEntranceX - 1, LayoutEntranceY + 1}};
    for (auto [c, r] : todo) reached[id(c, r)] = 1;
    for (size_t i = 0; i < todo.size(); i++) {
        auto [c, r] = todo[i];
        for (int d = 0; d < 4; d++) {
            int nc = c + (d == 0) - (d == 1), nr = r + (d == 2) - (d == 3);
            if (nc < 1 || nr < 1 || nc > w || nr > h || reached[id(nc, nr)] || !k.Inside(nc, nr)) continue;
            if (!k.At(nc, nr).Walkable || k.At(nc, nr).Kind == 'X') continue;
            reached[id(nc, nr)] = 1;
            todo.push_back({nc, nr});
        }
    }
    auto besideReached = [&](int c, int r) {
        for (int d = 0; d < 4; d++) {
            int nc = c + (d == 0) - (d == 1), nr = r + (d == 2) - (d == 3);
            if (nc >= 1 && nr >= 1 && nc <= w && nr <= h && reached[id(nc, nr)]) return true;
        }
        return false;
    };
    for (int c = 1; c <= w; c++)
        for (int r = 1; r <= h; r++) {
            const BaseFieldRecord& cell = k.At(c, r);
            if (cell.Walkable && cell.Kind != 'X' && !reached[id(c, r)]) k.Fault(4, c, r, "a walkable cell not reached");
            // Each console and each airlock must have a reached cell beside it in one of the four
            // directions.
            bool lock = r == LayoutEntranceY + 1 && (c == LayoutEntranceX + 1 || c == w - LayoutEntranceX);
            // A boarded craft's full hold may box in its cargo console; it is never the way out.
            bool boxedIn = k.F.FullHold && !IsOwnType(k.Type) && cell.Kind == 'C';
            if ((cell.Glyph == ConsoleGlyph || lock) && !boxedIn && !besideReached(c, r))
                k.Fault(4, c, r, "no reached cell beside it");
        }
}

// For own ships, a floor cell of kind D must exist to take stray things. An empty hold must give
// two free floor cells per passenger place: a capacity of 6 needs 12 walkable floor cells of kind
// A or C, or of kind Q on types 5 and 202.
void CheckRooms(Checker& k) {
    bool lockerFloor = false;
    int free = 0;
    char spare = k.Type == 5 || k.Type == 202 ? 'Q' : 0;
    for (int c = 1; c <= LayoutWidth; c++)
        for (int r = 1; r <= LayoutHeight; r++) {
            const BaseFieldRecord& cell = k.At(c, r);
            bool floor = cell.Glyph == FloorGlyph && cell.Walkable;
            lockerFloor |= floor && cell.Kind == 'D';
            if (floor && (cell.Kind == 'A' || cell.Kind == 'C' || cell.Kind == spare)) free++;
        }
    if (!lockerFloor) k.Fault(5, 0, 0, "no floor of kind D for stray things");
    struct Stray {
        uint8_t Type;
        int C, R;
    };
    // The same fixed cells GatherStrayObjects uses for types 1, 2, 4 and 6; each must be floor.
    static constexpr Stray strays[] = {{1, 8, 7}, {2, 15, 20}, {4, 20, 16}, {6, 21, 23}};
    for (const Stray& s : strays)
        if (s.Type == k.Type && (k.At(s.C, s.R).Glyph != FloorGlyph || !k.At(s.C, s.R).Walkable))
            k.Fault(5, s.C, s.R, "the cell stray things go to is floor");
    if (!k.F.FullHold && free < 2 * PlayerPassengerCapacity()) k.Fault(5, 0, 0, "too little free floor for the cabins");
}

// A boarded craft as a docked scene stamps it: its right edge at map column 43,
// its airlocks on row 42, with the hold, pods and load of the form.
void StampBoardedForm(uint8_t type, const Form& f, const std::vector<std::string>& lines, Checker& k) {
    // The capacity grows by half with the expansion, so 40 becomes 60, and a full hold puts all of
    // it into Cargo[1].
    BoardedShipRecord entry{};
    entry.CargoExpansion = f.Expansion;
    for (int q = 2; q <= 4; q++) entry.TurretFitted[q] = f.Pods;
    uint32_t capacity = ShipTypeCargoCapacity(type);
    if (f.Expansion) capacity += capacity / 2;
    if (f.FullHold) entry.Cargo[1] = static_cast<uint16_t>(capacity);
    // While the layout is stamped, BoardedShips holds only this entry, at index 0; the real list
    // is swapped back once the stamp is done.
    std::vector<BoardedShipRecord> kept;
    kept.swap(BoardedShips);
    BoardedShips.push_back(entry);
    for (auto& column : WalkingMap)
        for (BaseFieldRecord& cell : column) cell = BaseFieldRecord{'X', ' ', 0};
    SetShipInteriorGeometry(type, f.Expansion);
    DockedCraftOrigin(k.X0, k.Y0);
    StampInteriorLayoutLines(lines, type, 0, k.X0, k.Y0, false);
    RebuildWalkFlags();
    BoardedShips.swap(kept);
}

bool IsCrewFloor(const BaseFieldRecord& cell) {
    bool glyph = cell.Glyph == '-' || cell.Glyph == '|' || cell.Glyph == FloorGlyph;
    return glyph && ((cell.Kind >= 'A' && cell.Kind <= 'V') || cell.Kind == 'Y');
}

// The first kind D cell met, going column by column from the left, must be floor. The count needs
// LargestCrew plus ten cells: a CrewOfLayoutType of 5 gives 6, so 16 cells are needed.
void CheckCrewRoom(Checker& k) {
    int floor = 0;
    bool anchorSeen = false;
    for (int c = 1; c <= LayoutWidth; c++)
        for (int r = 1; r <= LayoutHeight; r++) {
            const BaseFieldRecord& cell = k.At(c, r);
            if (IsCrewFloor(cell)) floor++;
            if (cell.Kind != 'D' || anchorSeen) continue;
            anchorSeen = true;
            if (cell.Glyph != FloorGlyph || !cell.Walkable) k.Fault(5, c, r, "the weapons' anchor (the first D cell) is floor");
        }
    if (!anchorSeen) k.Fault(5, 0, 0, "no cell of kind D for the weapons lying about");
    if (floor < LargestCrew(k.Type) + 10) k.Fault(5, 0, 0, "too little floor for the crew");
}

struct MapCell {
    int X, Y;
};

// The casino's fixed cells are map cells of the docked scene (its origin at (4, 4)).
void CheckCasino(Checker& k) {
    // These lambdas read map coordinates directly; fault turns them back into layout cells by
    // subtracting the origin.
    auto at = [&](MapCell m) -> const BaseFieldRecord& { return WalkingMap[m.X][m.Y]; };
    auto fault = [&](MapCell m, const std::string& text) { k.Fault(5, m.X - k.X0, m.Y - k.Y0, text); };
    static constexpr MapCell posts[] = {{33, 44}, {33, 40}, {15, 44}, {15, 40}, {24, 54}, {22, 63}, {34, 34}, {17, 34},
                                        {24, 38}, {24, 44}, {17, 49}, {17, 53}, {17, 57}, {31, 49}, {31, 53}, {31, 57},
                                        {28, 21}, {32, 23}};
    for (MapCell m : posts)
        if (at(m).Glyph != FloorGlyph || !at(m).Walkable) fault(m, "a casino staff post is floor");
    // Each of these map rows needs at least one 'O' table of colour 2 and kind E within columns 1
    // to 44; a missing one is reported at layout column 1.
    for (int row : {39, 45, 49, 53, 57}) {
        bool table = false;
        for (int x = 1; x <= 44; x++) table |= WalkingMap[x][row].Glyph == 'O' && WalkingMap[x][row].Colour == 2 && WalkingMap[x][row].Kind == 'E';
        if (!table) fault({k.X0 + 1, row}, "a green table of kind E on the row");
    }
    for (int column : {10, 38}) {
        bool machine = false;
        for (int y = 1; y <= WalkingMapHeight; y++)
            machine |= WalkingMap[column][y].Glyph == ConsoleGlyph && WalkingMap[column][y].Kind == 'E';
        if (!machine) fault({column, k.Y0 + 1}, "a machine (console of kind E) in the column");
    }
    const BaseFieldRecord& counter = WalkingMap[27][21];
    if (!IsDoubleLine(counter.Glyph) || counter.Kind != 'E' || counter.Colour == 15) fault({27, 21}, "the bar's counter beside the bartender");
    for (MapCell m : {MapCell{20, 19}, MapCell{16, 41}, MapCell{16, 42}, MapCell{16, 43}, MapCell{32, 41}, MapCell{32, 42},
                      MapCell{32, 43}})
        if (!at(m).IsDoor) fault(m, "a white door");
    for (MapCell m : {MapCell{10, 42}, MapCell{38, 42}})
        if (at(m).Kind != 'Q') fault(m, "the hall inside the airlock is of kind Q");
    // Chairs are '-' or '|' cells of kind E and colour 6. Guest floor is walkable kind E floor
    // that is neither a chair nor a bar cell on rows 20 to 23, and at least 135 such cells are
    // needed.
    int chairs = 0, guests = 0;
    for (int x = 1; x <= 44; x++)
        for (int y = 1; y <= WalkingMapHeight; y++) {
            const BaseFieldRecord& cell = WalkingMap[x][y];
            bool seat = (cell.Glyph == '-' || cell.Glyph == '|') && cell.Kind == 'E' && cell.Colour == 6;
            chairs += seat ? 1 : 0;
            bool bar = (y == 20 && x >= 28 && x <= 29) || (y >= 21 && y <= 23 && x >= 28 && x <= 34);
            if (cell.Kind == 'E' && cell.Walkable && !seat && cell.Glyph == FloorGlyph && !bar) guests++;
        }
    if (chairs == 0 || chairs > MaxChairs) k.Fault(5, 0, 0, "1 to 40 brown chairs of kind E");
    if (guests < 35 + 100) k.Fault(5, 0, 0, "too little floor for the guests");
}


// Sets the player's ship to the form's type, expansion and pods, empties cargo and nanobots, fills
// the hold if the form asks, and sets pod guns in both the fighter and capital records. It then
// stamps the layout at the origin the ship has when walked alone.
void StampForm(uint8_t type, const Form& f, const std::vector<std::string>& lines, Checker& k) {
    PlayerShipType = type;
    CargoExpansion = f.Expansion;
    for (int q = 2; q <= 4; q++) TurretMounted[q] = f.Pods;
    std::fill(std::begin(CargoUnits), std::end(CargoUnits), 0);
    RepairNanobots = 0;
    uint32_t capacity = ShipTypeCargoCapacity(type);
    if (f.Expansion) capacity += capacity / 2;
    if (f.FullHold) CargoUnits[1] = static_cast<uint16_t>(capacity);
    Fighters[0].GunType[2] = 1;
    for (int q = 2; q <= 4; q++) Capitals[0].GunType[q][3] = 1;
    for (auto& column : WalkingMap)
        for (BaseFieldRecord& cell : column) cell = BaseFieldRecord{'X', ' ', 0};
    OwnShipAloneOrigin(k.X0, k.Y0);
    StampInteriorLayoutLines(lines, 0, 0, k.X0, k.Y0, true);
    RebuildWalkFlags();
}

// Stamps each form the layout can take (expansion, full hold, turret pods) and checks it: an own
// ship as the player walks it, any other as a docked scene stamps it.
void CheckEveryForm(Checker& k, const std::vector<std::string>& lines, bool own) {
    for (bool expansion : {false, true}) {
        if (expansion && !CargoExpansionFits(k.Type)) continue;
        for (bool full : {false, true})
            for (bool pods : {false, true}) {
                k.F = {expansion, full, pods};
                if (own)
                    StampForm(k.Type, k.F, lines, k);
                else
                    StampBoardedForm(k.Type, k.F, lines, k);
                CheckAirlocks(k);
                CheckConsoles(k);
                CheckPods(k);
                CheckAreas(k);
                CheckReach(k);
                if (own)
                    CheckRooms(k);
                else if (k.Type == CasinoLayoutType)
                    CheckCasino(k);
                else
                    CheckCrewRoom(k);
            }
    }
}

}  // namespace

// Geometry is set for the plain form first; a width of 0 means the type has no interior, and
// nothing else is checked.
std::vector<BaseMapFaultRecord> CheckShipLayout(uint8_t type, const std::vector<std::string>& lines) {
    std::vector<BaseMapFaultRecord> faults;
    SetShipInteriorGeometry(type, false);
    if (LayoutWidth == 0) {
        faults.push_back({1, 0, 0, "no ship of type " + std::to_string(type) + " is walked"});
        return faults;
    }
    CheckLayoutShape(type, lines, faults);
    // Shape faults stop here, so a malformed line is never stamped.
    if (!faults.empty()) return faults;
    Checker k{type, 0, 0, {}, &faults, {}};
    CheckEveryForm(k, lines, IsOwnType(type));
    return faults;
}

uint8_t LargestCrew(uint8_t type) { return static_cast<uint8_t>(CrewOfLayoutType(type) + 1); }
