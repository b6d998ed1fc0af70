/*
 * Composes a regular base map from the base's strips, staff posts and profile. Composer lays a
 * field, takes the strip cells and marks the posts, then builds rooms in a Grid around the posts
 * or in free ground, draws the walls last and flattens the grid into the four layers of lines.
 * ComposeBaseMap runs a fresh Composer for every order of the four movable steps under five room
 * biases, then for each candidate shipyard room in turn, and returns the first map that composes
 * without failure and passes CheckBaseMap. BiasX, BiasY, ShipyardPick and ShipyardPicksLeft are
 * globals shared between ComposeBaseMap and the room search.
 */
#include "compose.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <tuple>
#include <optional>

#include "onfoot/basemapcheck.h"
#include "onfoot/basestrips.h"
#include "onfoot/staffposts.h"
#include "world/baseprofiles.h"

namespace {

// Map size in cells; the Grid arrays add one border cell on each side, so x-1 and x+1 stay in
// bounds for every cell of 1..W by 1..H.
constexpr int W = 88, H = 84;

// One map being composed: the three drawn layers plus bookkeeping only the composer reads. Field
// fills Glyph, Colour and Kind for every cell of the map before any other step reads them.
struct Grid {
    unsigned char Glyph[W + 2][H + 2];
    char Colour[W + 2][H + 2];
    char Kind[W + 2][H + 2];
    // Cells that Lines writes as 'X' in the fourth layer: strip cells and the inside of the
    // hotel's bed room.
    bool Reserved[W + 2][H + 2] = {};
    bool Taken[W + 2][H + 2] = {};     // a room (walls included), a strip or a post of the field
    int Object[W + 2][H + 2] = {};     // the solid thing standing on a cell, 0 none
    bool KeepFree[W + 2][H + 2] = {};  // posts and the cells inside doors
    bool Post[W + 2][H + 2] = {};      // a staff post: only its own room may hold it
    // Objects placed so far; each new object takes ++Objects as its number, so all cells of one
    // picture share a number.
    int Objects = 0;
};

// True for cells of the map proper; the border cells are never drawn.
bool In(int x, int y) { return x >= 1 && x <= W && y >= 1 && y <= H; }

// Writes outside the map are dropped, so callers may draw pieces that run past the edge.
void Put(Grid& g, int x, int y, unsigned char glyph, char colour, char kind) {
    if (!In(x, y)) return;
    g.Glyph[x][y] = glyph;
    g.Colour[x][y] = colour;
    g.Kind[x][y] = kind;
}

// Contains counts the wall cells, Inside only the floor within them.
struct Rect {
    int X1, Y1, X2, Y2;  // walls included
    bool Contains(int x, int y) const { return x >= X1 && x <= X2 && y >= Y1 && y <= Y2; }
    bool Inside(int x, int y) const { return x > X1 && x < X2 && y > Y1 && y < Y2; }
};

// A room keeps a cell of field between itself and every other room and strip.
bool Fits(const Grid& g, const Rect& r, const std::vector<std::pair<int, int>>& mustHold) {
    // The rectangle and a one-cell ring round it must hold no Taken cell and no post outside the
    // room's floor; every post the rectangle covers must be one of mustHold, and every mustHold
    // cell must be on the floor, not on a wall.
    if (r.X1 < 1 || r.Y1 < 1 || r.X2 > W || r.Y2 > H) return false;
    // Checking the ring as well as the rectangle keeps a cell of field between rooms, since Taken
    // covers walls too.
    for (int x = r.X1 - 1; x <= r.X2 + 1; x++)
        for (int y = r.Y1 - 1; y <= r.Y2 + 1; y++)
            if (In(x, y) && (g.Taken[x][y] || (g.Post[x][y] && !r.Inside(x, y)))) return false;
    for (int x = r.X1; x <= r.X2; x++)
        for (int y = r.Y1; y <= r.Y2; y++)
            if (g.Post[x][y] && std::find(mustHold.begin(), mustHold.end(), std::pair{x, y}) == mustHold.end()) return false;
    for (auto [x, y] : mustHold)
        if (!r.Inside(x, y)) return false;
    return true;
}

void MarkTaken(Grid& g, const Rect& r) {
    for (int x = r.X1; x <= r.X2; x++)
        for (int y = r.Y1; y <= r.Y2; y++) g.Taken[x][y] = true;
}

// Picks a junction glyph from which of the four neighbours are wall cells, meaning kind 'Y' with
// any glyph but 250; the doorway TwinRooms cuts keeps kind 'Y' with glyph 250, so walls do not
// join through it, while doors drawn as '-', '|' or '+' still count as wall.
unsigned char WallGlyph(const Grid& g, int x, int y) {
    auto wall = [&](int cx, int cy) { return In(cx, cy) && g.Kind[cx][cy] == 'Y' && g.Glyph[cx][cy] != 250; };
    bool n = wall(x, y - 1), s = wall(x, y + 1), e = wall(x + 1, y), w = wall(x - 1, y);
    // The tests run from four neighbours down to one, so the first match wins: walls north, south
    // and east but not west give 204, and a cell with no wall neighbours, or only east and west,
    // gives 205.
    if (n && s && e && w) return 206;
    if (n && s && e) return 204;
    if (n && s && w) return 185;
    if (e && w && s) return 203;
    if (e && w && n) return 202;
    if (s && e) return 201;
    if (s && w) return 187;
    if (n && e) return 200;
    if (n && w) return 188;
    if (n || s) return 186;
    return 205;
}

// Walls drawn, the inside floor of the room's letter.
void BuildRoom(Grid& g, const Rect& r, char kind, char floorColour = 'i') {
    // Wall cells are first drawn as '#' of kind 'Y'; DrawWalls turns them into junction glyphs
    // only after every room is built, so walls added later, such as a shared hotel wall, are seen.
    for (int x = r.X1; x <= r.X2; x++)
        for (int y = r.Y1; y <= r.Y2; y++) {
            if (r.Inside(x, y)) Put(g, x, y, 250, floorColour, kind);
            else Put(g, x, y, '#', 'h', 'Y');
        }
    MarkTaken(g, r);
}

// Only '#' cells of kind 'Y' are rewritten; the '#' blocks of kind 'I' beside the range target
// keep their glyph.
void DrawWalls(Grid& g) {
    for (int x = 1; x <= W; x++)
        for (int y = 1; y <= H; y++)
            if (g.Kind[x][y] == 'Y' && g.Glyph[x][y] == '#') g.Glyph[x][y] = WallGlyph(g, x, y);
}

// A door in a wall, not at a corner, with the field outside: '-' across a
// horizontal wall, '|' across a vertical one.
bool AddDoor(Grid& g, const Rect& r) {
    // The candidates are every wall cell but the four corners, sorted by Manhattan distance from
    // the room's centre; stable_sort keeps ties in listing order, the horizontal walls first with
    // the bottom before the top, then left before right.
    std::vector<std::pair<int, int>> spots;
    int cx = (r.X1 + r.X2) / 2, cy = (r.Y1 + r.Y2) / 2;
    for (int x = r.X1 + 1; x < r.X2; x++) {
        spots.emplace_back(x, r.Y2);
        spots.emplace_back(x, r.Y1);
    }
    for (int y = r.Y1 + 1; y < r.Y2; y++) {
        spots.emplace_back(r.X1, y);
        spots.emplace_back(r.X2, y);
    }
    std::stable_sort(spots.begin(), spots.end(), [&](auto a, auto b) {
        return std::abs(a.first - cx) + std::abs(a.second - cy) < std::abs(b.first - cx) + std::abs(b.second - cy);
    });
    for (auto [x, y] : spots) {
        bool horizontal = y == r.Y1 || y == r.Y2;
        // ox, oy point out of the room and ix, iy is the floor cell just inside. Example: a spot
        // on the top wall gives ox 0 and oy -1, so the field cell checked is one row up and the
        // inside cell one row down.
        int ox = horizontal ? 0 : (x == r.X1 ? -1 : 1), oy = horizontal ? (y == r.Y1 ? -1 : 1) : 0;
        int ix = x - ox, iy = y - oy;
        // The field just outside, reached from further out as well.
        if (!In(x + ox, y + oy) || g.Kind[x + ox][y + oy] != 'A' || g.Glyph[x + ox][y + oy] != 250) continue;
        // The inside cell must be bare floor with no object on it, or the door would open onto
        // something solid.
        if (g.Object[ix][iy] != 0 || g.Kind[ix][iy] == 'Y' || g.Glyph[ix][iy] != 250) continue;
        Put(g, x, y, horizontal ? '-' : '|', 'p', 'Y');
        // The cell inside the door is kept free so no later object or chair blocks the way in.
        g.KeepFree[ix][iy] = true;
        return true;
    }
    return false;
}

// Places a solid object (cells relative to its corner) inside the room, a free cell
// apart from every other object, off the cells kept free.
bool PlaceObject(Grid& g, const Rect& room, const std::vector<std::tuple<int, int, unsigned char, char>>& cells, char kind,
                 const std::function<bool(int, int)>& where = {}) {
    // A picture of several cells keeps off the walls, so that no floor is caught
    // between its arms and a wall.
    Rect inner = cells.size() > 1 ? Rect{room.X1 + 1, room.Y1 + 1, room.X2 - 1, room.Y2 - 1} : room;
    // Tries each floor cell as the picture's corner, row by row from the top left, and takes the
    // first where every cell is inside inner, not kept free, of the given kind, and has no object
    // anywhere in its 3x3 neighbourhood.
    for (int y = room.Y1 + 1; y < room.Y2; y++)
        for (int x = room.X1 + 1; x < room.X2; x++) {
            // where restricts only the corner cell, which for a one-cell object is the whole
            // object.
            if (where && !where(x, y)) continue;
            bool ok = true;
            for (auto [dx, dy, glyph, colour] : cells) {
                int cx = x + dx, cy = y + dy;
                if (!inner.Inside(cx, cy) || g.KeepFree[cx][cy] || g.Kind[cx][cy] != kind) ok = false;
                // The 3x3 check includes the cell itself, so objects never touch, not even
                // diagonally.
                for (int ax = cx - 1; ax <= cx + 1 && ok; ax++)
                    for (int ay = cy - 1; ay <= cy + 1 && ok; ay++)
                        if (g.Object[ax][ay] != 0) ok = false;
                if (!ok) break;
            }
            if (!ok) continue;
            g.Objects++;
            for (auto [dx, dy, glyph, colour] : cells) {
                Put(g, x + dx, y + dy, glyph, colour, kind);
                g.Object[x + dx][y + dy] = g.Objects;
            }
            return true;
        }
    return false;
}

// A one-cell console of glyph 22 and colour 'r', placed at the first fitting cell.
bool PlaceConsole(Grid& g, const Rect& room, char kind) { return PlaceObject(g, room, {{0, 0, 22, 'r'}}, kind); }

// A counter cell of the room's kind beside the post.
bool PlaceCounter(Grid& g, const Rect& room, int px, int py, char kind) {
    // The counter may take any of the eight cells round the post (Chebyshev distance 1); when none
    // of them fits, the counter fails.
    return PlaceObject(g, room, {{0, 0, 205, 'h'}}, kind,
                       [&](int x, int y) { return std::max(std::abs(x - px), std::abs(y - py)) == 1; });
}

struct RoomNeed {
    int MinW, MinH, PrefW, PrefH;  // inside sizes
};

// The room of the given inside size that holds the posts, nearest to centring them.
// Where rooms lean when several places fit: -1, 0 or 1 in each direction.
int BiasX = 0, BiasY = 0;

// Every room of the given inside size that holds the posts, best first by the same score.
std::vector<Rect> RoomsAround(const Grid& g, const std::vector<std::pair<int, int>>& posts, int w, int h) {
    // mx, my is the integer mean of the posts. Every corner with x1 in mx-w-1..mx and y1 in
    // my-h-1..my gives a room of inside w by h that still spans the mean; each room Fits accepts
    // is scored by twice the distance of its centre from the mean plus 1000 times the bias term.
    int mx = 0, my = 0;
    for (auto [x, y] : posts) mx += x, my += y;
    mx /= static_cast<int>(posts.size());
    my /= static_cast<int>(posts.size());
    std::vector<std::pair<int, Rect>> found;
    for (int x1 = mx - w - 1; x1 <= mx; x1++)
        for (int y1 = my - h - 1; y1 <= my; y1++) {
            Rect r{x1, y1, x1 + w + 1, y1 + h + 1};
            if (!Fits(g, r, posts)) continue;
            // Example: with BiasX -1 the score drops by 1000 for each unit X1+X2 moves left, so
            // any room further left outranks every better-centred one; with both biases 0 only
            // centring counts.
            found.emplace_back(std::abs((r.X1 + r.X2) - 2 * mx) + std::abs((r.Y1 + r.Y2) - 2 * my) +
                                   1000 * (BiasX * (r.X1 + r.X2) + BiasY * (r.Y1 + r.Y2)),
                               r);
        }
    // Stable, so rooms with equal scores keep the search order, smaller x1 and then smaller y1
    // first.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Rect> rooms;
    for (const auto& f : found) rooms.push_back(f.second);
    return rooms;
}

std::optional<Rect> FindRoom(const Grid& g, const std::vector<std::pair<int, int>>& posts, int w, int h) {
    auto rooms = RoomsAround(g, posts, w, h);
    if (rooms.empty()) return std::nullopt;
    return rooms.front();
}

// When the best-centred rooms leave no order that keeps every rule (the posts crowd
// round a pad), the shipyard is tried in each room that holds its dealers in turn: the
// pick-th of them, -1 for the best-centred one.
int ShipyardPick = -1;
// Cleared by Shipyard when the pick runs past the last room, or when there are no dealers; that
// ends ComposeBaseMap's pick loop.
bool ShipyardPicksLeft = true;

// A room anywhere on the map, searched from the given corner outwards.
std::optional<Rect> FindFreeRoom(const Grid& g, int w, int h, int fromX, int fromY) {
    // Tries every room of inside w by h on the map and keeps the one whose top-left corner is
    // nearest to fromX, fromY by Manhattan distance; on equal distance the first found, smaller x1
    // then y1, stays. The distance test comes before Fits, so corners no nearer than the best are
    // skipped cheaply.
    std::optional<Rect> best;
    int bestDistance = 1 << 30;
    for (int x1 = 1; x1 + w + 1 <= W; x1++)
        for (int y1 = 1; y1 + h + 1 <= H; y1++) {
            Rect r{x1, y1, x1 + w + 1, y1 + h + 1};
            int d = std::abs(x1 - fromX) + std::abs(y1 - fromY);
            if (d >= bestDistance || !Fits(g, r, {})) continue;
            bestDistance = d, best = r;
        }
    return best;
}

// One composition attempt: Ok falls at the first failure and Why keeps its reason, but later steps
// still run on the partial map so that Lines always yields a full map.
struct Composer {
    int Base;
    Grid G;
    bool Ok = true;
    std::vector<StaffPostRecord> Posts;

    std::string Why;
    // Only the first failure's text is kept; the default text is "a room".
    void Fail(const char* what = "a room") {
        if (Ok) Why = what;
        Ok = false;
    }

    // Fills the whole map with floor of kind 'A', colour 'g' on base 17 and 'i' on the others,
    // then takes and reserves each strip's mark cells, its pad cells and the player cells beside
    // its pad, so no room is built over them.
    void Field() {
        char floor = Base == 17 ? 'g' : 'i';
        for (int x = 1; x <= W; x++)
            for (int y = 1; y <= H; y++) Put(G, x, y, 250, floor, 'A');
        for (const BaseStripRecord& s : StripsOfBase(Base)) {
            auto take = [&](int x, int y) {
                if (!In(x, y)) return;
                G.Taken[x][y] = G.Reserved[x][y] = true;
            };
            ForEachStripMarkCell(s, take);
            ForEachStripPadCell(s, take);
            ForEachPlayerCellBesidePad(s, take);
        }
    }

    // The cells of the posts whose role has the given counter kind.
    std::vector<std::pair<int, int>> PostsOfKind(char kind) const {
        std::vector<std::pair<int, int>> cells;
        for (const StaffPostRecord& p : Posts)
            if (CounterKindOfRole(p.Role) == kind) cells.emplace_back(p.X, p.Y);
        return cells;
    }

    // Every post is kept free and marked as a post; a seated post also gets an object number of
    // its own, so other objects stay a cell away from it.
    void KeepPostsFree() {
        for (const StaffPostRecord& p : Posts) {
            G.KeepFree[p.X][p.Y] = true;
            G.Post[p.X][p.Y] = true;
            if (p.Stance == SeatedStance) G.Object[p.X][p.Y] = ++G.Objects;  // a seated guard is solid
        }
    }

    // Tries the sizes in the order given and returns the first size for which FindRoom finds a
    // room.
    std::optional<Rect> RoomAround(const std::vector<std::pair<int, int>>& posts, std::vector<std::pair<int, int>> sizes) {
        for (auto [w, h] : sizes)
            if (auto r = FindRoom(G, posts, w, h)) return r;
        return std::nullopt;
    }

    // A room around posts that serve at counters of its kind, with its console.
    std::optional<Rect> CounterRoom(char kind, bool console, std::vector<std::pair<int, int>> sizes) {
        auto posts = PostsOfKind(kind);
        if (posts.empty()) return std::nullopt;
        auto r = RoomAround(posts, sizes);
        // The comma operator records the failure and then returns nullopt.
        if (!r) return Fail(kind == 'D' ? "the bar" : kind == 'E' ? "the Mercenaries' Guild" : kind == 'F' ? "the Merchants' Guild" : kind == 'J' ? "the store" : "a shop"), std::nullopt;
        BuildRoom(G, *r, kind);
        if (!AddDoor(G, *r)) Fail("a counter room's door");
        for (auto [x, y] : posts)
            if (!PlaceCounter(G, *r, x, y, kind)) Fail("a counter");
        if (console && !PlaceConsole(G, *r, kind)) Fail("a console");
        return r;
    }

    // Chairs go on floor cells where x+y is even that are bare, not kept free and hold no object,
    // drawn as '|' or '-' by (x/2)%2: x 4 gives '-', x 6 gives '|'. Fewer than eight chairs fails.
    void Bar() {
        auto r = CounterRoom('D', false, {{11, 6}, {10, 6}, {9, 6}, {9, 5}, {8, 5}, {8, 4}, {6, 4}, {5, 5}, {4, 6}, {3, 8}, {3, 10}, {6, 3}, {8, 3}, {10, 3}});
        if (!r) return;
        int chairs = 0;
        for (int x = r->X1 + 1; x < r->X2; x++)
            for (int y = r->Y1 + 1; y < r->Y2; y++)
                if ((x + y) % 2 == 0 && G.Glyph[x][y] == 250 && !G.KeepFree[x][y] && G.Object[x][y] == 0) {
                    Put(G, x, y, (x / 2) % 2 ? '|' : '-', 'g', 'D');
                    chairs++;
                }
        if (chairs < 8) Fail("the bar's chairs");
    }

    // The lobby and, through the wall above or below it, a room with a bed.
    void Hotel() {
        auto posts = PostsOfKind('G');
        if (posts.empty()) return;
        for (auto [w, h] : std::vector<std::pair<int, int>>{{7, 4}, {6, 4}, {5, 3}, {4, 3}, {3, 3}})
            for (int side : {-1, 1}) {
                auto lobby = FindRoom(G, posts, w, h);
                if (!lobby) continue;
                Rect room = side < 0 ? Rect{lobby->X1, lobby->Y1 - 3, lobby->X2, lobby->Y1}
                                     : Rect{lobby->X1, lobby->Y2, lobby->X2, lobby->Y2 + 3};
                // whole spans both rooms, so Fits checks the bed room's ground and its ring as
                // well as the lobby's.
                Rect whole{lobby->X1, std::min(lobby->Y1, room.Y1), lobby->X2, std::max(lobby->Y2, room.Y2)};
                if (!Fits(G, whole, posts)) continue;
                BuildRoom(G, *lobby, 'G');
                BuildRoom(G, room, 'K');
                // The inner door goes on the shared wall at the first column from the left whose
                // lobby-side cell is not kept free; wallY - side is that lobby row, so side -1
                // gives the row just below the top wall.
                int wallY = side < 0 ? lobby->Y1 : lobby->Y2;
                int doorX = lobby->X1 + 1;
                while (doorX < lobby->X2 && G.KeepFree[doorX][wallY - side]) doorX++;
                Put(G, doorX, wallY, '+', 'h', 'Y');
                // The lobby cell in front of the inner door is kept free so the way into the bed
                // room stays open.
                G.KeepFree[doorX][wallY - side] = true;
                for (int x = room.X1 + 1; x < room.X2; x++)
                    for (int y = room.Y1 + 1; y < room.Y2; y++) G.Reserved[x][y] = true;
                // The bed stands at the room's right end in the floor row away from the lobby: the
                // top row when the room is above, the bottom row when below.
                int bedY = side < 0 ? room.Y1 + 1 : room.Y2 - 1;
                Put(G, room.X2 - 1, bedY, 177, 'h', 'K');
                if (!AddDoor(G, *lobby)) Fail();
                for (auto [x, y] : posts)
                    if (!PlaceCounter(G, *lobby, x, y, 'G')) Fail();
                return;
            }
        // Reached only when no lobby size on either side fits.
        Fail("the hotel");
    }

    // Dealers are the posts whose role is "Ship Dealer". Without any, a 5 by 3 room nearest 40,40
    // gets only a door and a console, with no hulls.
    void Shipyard() {
        std::vector<std::pair<int, int>> dealers;
        for (const StaffPostRecord& p : Posts)
            if (std::string(p.Role) == "Ship Dealer") dealers.emplace_back(p.X, p.Y);
        std::optional<Rect> r;
        if (dealers.empty()) {
            if (ShipyardPick >= 0) ShipyardPicksLeft = false;  // one shipyard only to try
            r = FindFreeRoom(G, 5, 3, 40, 40);
            if (!r) return Fail();
            BuildRoom(G, *r, 'B');
            if (!AddDoor(G, *r) || !PlaceConsole(G, *r, 'B')) Fail();
            return;
        }
        const std::vector<std::pair<int, int>> sizes = {{17, 10}, {15, 10}, {15, 9}, {13, 9}, {13, 8}, {12, 10}, {11, 11}, {16, 7}, {19, 6}, {12, 8}};
        // During the pick loop the rooms of all sizes are pooled in size order, each size's rooms
        // best-centred first, and the pick-th room is built; running past the end clears
        // ShipyardPicksLeft.
        if (ShipyardPick >= 0) {
            // Every room that holds the dealers, the best-centred first; the pick-th one.
            std::vector<Rect> rooms;
            for (auto [w, h] : sizes)
                for (const Rect& room : RoomsAround(G, dealers, w, h)) rooms.push_back(room);
            if (ShipyardPick >= static_cast<int>(rooms.size())) {
                ShipyardPicksLeft = false;
                return Fail("the shipyard");
            }
            if (!BuildShipyard(rooms[static_cast<size_t>(ShipyardPick)])) Fail("the shipyard");
            return;
        }
        // Otherwise each size's best-centred room is tried until BuildShipyard succeeds in one.
        for (auto [w, h] : sizes)
            if ((r = FindRoom(G, dealers, w, h)) && BuildShipyard(*r)) return;
        Fail("the shipyard");
    }

    // The shipyard in the given room, its door, the nine hulls for sale and its
    // console; the map is left as it was when they do not fit.
    bool BuildShipyard(const Rect& room) {
        const Rect* r = &room;
        {
            // The whole grid is copied so that a half-built shipyard can be undone by one
            // assignment.
            Grid saved = G;
            BuildRoom(G, *r, 'B');
            bool placed = AddDoor(G, *r);
            using Cells = std::vector<std::tuple<int, int, unsigned char, char>>;
            // Nine pictures in placing order: three 3x3 hulls, the first drawn with five cells,
            // then six one-cell hulls; PlaceObject puts each at the first corner where it fits.
            const Cells ships[] = {
                {{1, 0, 'A', 'c'}, {0, 1, '<', 'c'}, {1, 1, '0', 'c'}, {2, 1, '>', 'c'}, {1, 2, 'V', 'c'}},
                {{0, 0, '(', 'c'}, {1, 0, '8', 'c'}, {2, 0, ')', 'c'}, {0, 1, '8', 'c'}, {1, 1, 'X', 'c'}, {2, 1, '8', 'c'},
                 {0, 2, '(', 'c'}, {1, 2, '8', 'c'}, {2, 2, ')', 'c'}},
                {{0, 0, '{', 'c'}, {1, 0, 'A', 'c'}, {2, 0, '}', 'c'}, {0, 1, '0', 'c'}, {1, 1, '0', 'c'}, {2, 1, '0', 'c'},
                 {0, 2, '{', 'c'}, {1, 2, 'V', 'c'}, {2, 2, '}', 'c'}},
                {{0, 0, '#', 'c'}}, {{0, 0, 'M', 'c'}}, {{0, 0, 'O', 'c'}}, {{0, 0, 'X', 'c'}}, {{0, 0, 15, 'c'}}, {{0, 0, 4, 'c'}},
            };
            // The && stops placing once one picture fails; the grid is then restored below.
            for (const Cells& ship : ships) placed = placed && PlaceObject(G, *r, ship, 'B');
            placed = placed && PlaceConsole(G, *r, 'B');
            if (placed) return true;
            G = saved;
        }
        return false;
    }

    // A 4 by 3 room nearest fromX, fromY, with a door and a console.
    void ServiceRoom(char kind, int fromX, int fromY) {
        auto r = FindFreeRoom(G, 4, 3, fromX, fromY);
        if (!r) return Fail();
        BuildRoom(G, *r, kind);
        if (!AddDoor(G, *r) || !PlaceConsole(G, *r, kind)) Fail();
    }

    // A long room with the target at its far end, between solid blocks.
    void ShootingRange() {
        // An 18 by 3 room searched from the top-left corner. The target '-' stands in the last
        // floor column of the middle row between two '#' blocks of kind 'I'; each of the three
        // cells is an object of its own, and the cell in front of the target is kept free.
        auto r = FindFreeRoom(G, 18, 3, 1, 1);
        if (!r) return Fail();
        BuildRoom(G, *r, 'I');
        int ty = r->Y1 + 2, tx = r->X2 - 1;
        Put(G, tx, ty, '-', 'p', 'I');
        Put(G, tx, ty - 1, '#', 'h', 'I');
        Put(G, tx, ty + 1, '#', 'h', 'I');
        for (int y = ty - 1; y <= ty + 1; y++) G.Object[tx][y] = ++G.Objects;
        G.KeepFree[tx - 1][ty] = true;
        if (!AddDoor(G, *r)) Fail();
    }

    // A stage for the dancer: a raised floor of its own.
    void Stage() {
        // Each post with role "Pole Dancer" gets its own room of kind 'T' with floor colour 'n';
        // the first room that cannot be found ends the step.
        for (const StaffPostRecord& p : Posts) {
            if (std::string(p.Role) != "Pole Dancer") continue;
            auto r = RoomAround({{p.X, p.Y}}, {{5, 4}, {4, 3}, {3, 3}});
            if (!r) return Fail();
            BuildRoom(G, *r, 'T', 'n');
            if (!AddDoor(G, *r)) Fail();
        }
    }

    // A fixed hall from 23,43 to 63,63 of kind 'U'. For k 0..6 at x = 35+4k, three-cell bars of
    // glyph 205 stand on rows 47 and 59, one object per cell, with '1'..'7' on row 45 and 'A'..'G'
    // on row 61; k 6 gives x 59, bars on 58..60. The door '|' is on the left wall at row 53, and
    // the cell inside it is kept free.
    void Government() {
        Rect hall{23, 43, 63, 63};
        std::vector<std::pair<int, int>> inside;
        for (const StaffPostRecord& p : Posts)
            if (hall.Inside(p.X, p.Y)) inside.emplace_back(p.X, p.Y);
        // Every post inside the hall must be on its floor, and Fits also refuses a hall over Taken
        // ground.
        if (!Fits(G, hall, inside)) return Fail("the government building");
        BuildRoom(G, hall, 'U');
        for (const StaffPostRecord& p : Posts)
            if (std::string(p.Role) == "Guard") G.Object[p.X][p.Y] = ++G.Objects;
        const char top[] = "1234567", bottom[] = "ABCDEFG";
        for (int k = 0; k < 7; k++) {
            int x = 35 + 4 * k;
            for (int cx = x - 1; cx <= x + 1; cx++) {
                Put(G, cx, 47, 205, 'h', 'U');
                Put(G, cx, 59, 205, 'h', 'U');
                G.Object[cx][47] = G.Object[cx][59] = ++G.Objects;
            }
            Put(G, x, 45, static_cast<unsigned char>(top[k]), 'p', 'U');
            Put(G, x, 61, static_cast<unsigned char>(bottom[k]), 'p', 'U');
            G.Object[x][45] = G.Object[x][61] = ++G.Objects;
        }
        Put(G, 23, 53, '|', 'p', 'Y');
        G.KeepFree[24][53] = true;
    }

    // Counters of the field: the prison administrator's and the research clerk's.
    void FieldCounters() {
        // The whole map with its border serves as the room, so the counter may take any map cell
        // round the post. The 3x3 block round each field post is taken first, so no room is built
        // over the post or its counter.
        Rect field{0, 0, W + 1, H + 1};
        for (auto [x, y] : PostsOfKind('A')) {
            for (int cx = x - 1; cx <= x + 1; cx++)
                for (int cy = y - 1; cy <= y + 1; cy++)
                    if (In(cx, cy)) G.Taken[cx][cy] = true;
            if (!PlaceCounter(G, field, x, y, 'A')) Fail("a field counter");
        }
        // Seated posts are taken too, so no room's walls or ring may cover them.
        for (const StaffPostRecord& p : Posts)
            if (p.Stance == SeatedStance) G.Taken[p.X][p.Y] = true;
    }

    // A 12 by 13 patch nearest 44,42 is redrawn as field floor and taken. (7x + 3y) % 3 equals x %
    // 3, so the colour depends only on the column: x 10 gives 1 and colour 'g'.
    void Rock() {
        auto r = FindFreeRoom(G, 12, 13, 44, 42);
        if (!r) return Fail("the rock");
        const char colours[3] = {'e', 'g', 'm'};
        for (int x = r->X1; x <= r->X2; x++)
            for (int y = r->Y1; y <= r->Y2; y++) Put(G, x, y, 250, colours[(x * 7 + y * 3) % 3], 'A');
        MarkTaken(G, *r);
    }

    // Flattens the grid into 4*H lines of W characters each, layer by layer: glyphs, colours,
    // kinds, then 'X' for reserved cells and '.' for the rest.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (int layer = 0; layer < 4; layer++)
            for (int y = 1; y <= H; y++) {
                std::string line;
                for (int x = 1; x <= W; x++) {
                    if (layer == 0) line += static_cast<char>(G.Glyph[x][y]);
                    if (layer == 1) line += G.Colour[x][y];
                    if (layer == 2) line += G.Kind[x][y];
                    if (layer == 3) line += G.Reserved[x][y] ? 'X' : '.';
                }
                lines.push_back(line);
            }
        return lines;
    }

    // Two shops side by side behind one door, parted by a wall with a doorway: their
    // keepers stand too close for a room each.
    void TwinRooms(char left, char right, int wallX) {
        // Both kinds' posts are pooled and one room must hold them all. It is kept only if wallX
        // lies strictly between the first and last floor columns, so each shop keeps at least one
        // floor column. Floor right of wallX takes the right kind, and the parting wall gets a
        // doorway in its bottom floor row.
        auto posts = PostsOfKind(left);
        auto more = PostsOfKind(right);
        posts.insert(posts.end(), more.begin(), more.end());
        for (auto [w, h] : std::vector<std::pair<int, int>>{{11, 4}, {11, 3}, {9, 4}, {9, 3}, {7, 3}}) {
            auto r = FindRoom(G, posts, w, h);
            if (!r || r->X1 + 1 >= wallX || r->X2 - 1 <= wallX) continue;
            BuildRoom(G, *r, left);
            for (int x = wallX + 1; x < r->X2; x++)
                for (int y = r->Y1 + 1; y < r->Y2; y++) G.Kind[x][y] = right;
            for (int y = r->Y1; y <= r->Y2; y++) Put(G, wallX, y, '#', 'h', 'Y');
            int doorway = r->Y2 - 1;
            Put(G, wallX, doorway, 250, 'i', 'Y');
            // The cells on both sides of the doorway are kept free so no counter or console blocks
            // the way between the shops.
            G.KeepFree[wallX - 1][doorway] = G.KeepFree[wallX + 1][doorway] = true;
            if (!AddDoor(G, *r)) Fail("a shop's door");
            for (char kind : {left, right}) {
                for (auto [x, y] : PostsOfKind(kind))
                    if (!PlaceCounter(G, *r, x, y, kind)) Fail("a shop's counter");
                // PlaceObject only uses cells of the given kind, so each counter and console lands
                // in its own shop's part of the room.
                if ((kind == 'E' || kind == 'F' || kind == 'J') && !PlaceConsole(G, *r, kind)) Fail("a console");
            }
            return;
        }
        Fail("the twin shops");
    }

    void CounterRooms() {
        // Each of the seven letters gets a counter room when it has posts; bases 30 and 36 skip
        // the kinds their twin shops already hold, and only E, F and J get consoles.
        for (char kind : std::string("EFJQRSV")) {
            if (Base == 30 && (kind == 'R' || kind == 'S')) continue;
            if (Base == 36 && (kind == 'E' || kind == 'F')) continue;
            CounterRoom(kind, kind == 'E' || kind == 'F' || kind == 'J', {{6, 4}, {5, 4}, {5, 3}, {4, 3}, {3, 3}});
        }
    }

    // The rooms around the staff posts, in the order given: 0 shipyard, 1 hotel,
    // 2 bar, 3 the other counter rooms.
    std::vector<std::string> Compose(const std::vector<int>& order) {
        // The fixed steps come first (posts and profile, field, posts kept free, base 46's hall,
        // field counters, the twin shops of bases 30 and 36), then the four movable steps in the
        // given order, then stage, service rooms, range, rock and walls. Earlier steps take ground
        // first, which changes where later rooms can go.
        Posts = StaffPostsOfBase(Base);
        LoadBaseProfile(static_cast<uint8_t>(Base));
        // BaseClass is read only after LoadBaseProfile; class 1 gets the rock.
        bool mining = BaseClass == 1;
        Field();
        KeepPostsFree();
        if (Base == 46) Government();
        FieldCounters();
        if (Base == 30) TwinRooms('R', 'S', 69);
        if (Base == 36) TwinRooms('F', 'E', 44);
        for (int step : order) {
            if (step == 0) Shipyard();
            if (step == 1) Hotel();
            if (step == 2) Bar();
            if (step == 3) CounterRooms();
        }
        Stage();
        bool special = Base == 20 || Base == 38;
        // Service room 'C' is skipped on bases 20, 26, 27 and 38, and room 'H' on 20 and 38.
        if (!special && Base != 26 && Base != 27) ServiceRoom('C', 30, 20);
        if (!special) ServiceRoom('H', 60, 20);
        if (Base == 1 || Base == 39) ShootingRange();
        if (mining) Rock();
        // Walls are drawn last, once every wall cell's neighbours are final.
        DrawWalls(G);
        return Lines();
    }
};

}  // namespace

// Returns no lines for a base outside 1..46. The first pass tries five biases (none, left, right,
// up, down), each with all 24 orders of the movable steps; the second tries no bias with the
// shipyard first and the other three steps permuted, for pick 0, 1, ... until ShipyardPicksLeft is
// cleared. If no map passes, the first attempt's map is returned with its failure text.
std::vector<std::string> ComposeBaseMap(int base, std::string& failure) {
    if (base < 1 || base > 46) return {};
    // The rooms are tried in every order until one keeps every rule.
    std::vector<std::string> first;
    const int biases[5][2] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& bias : biases) {
    BiasX = bias[0];
    BiasY = bias[1];
    std::vector<int> order = {0, 1, 2, 3};
    // next_permutation starting from the sorted order 0,1,2,3 visits every one of the 24 orders
    // before it returns false.
    do {
        auto composer = std::make_unique<Composer>();
        composer->Base = base;
        auto lines = composer->Compose(order);
        // failure comes from the first attempt only, and is cleared when a later attempt passes.
        if (first.empty()) {
            first = lines;
            failure = composer->Ok ? "" : composer->Why + " does not fit";
        }
        // COMPOSE_DEBUG=1 in the environment lists how each order of the rooms fared.
        if (std::getenv("COMPOSE_DEBUG")) {
            // CheckBaseMap runs here only on a composition that fitted, to list its first fault.
            auto faults = composer->Ok ? CheckBaseMap(base, lines) : std::vector<BaseMapFaultRecord>{};
            std::fprintf(stderr, "order %d%d%d%d: %s %s\n", order[0], order[1], order[2], order[3], composer->Ok ? "fits" : composer->Why.c_str(),
                         faults.empty() ? "" : DescribeFault(faults[0]).c_str());
        }
        // A map is accepted only when every step fitted and CheckBaseMap finds no fault.
        if (composer->Ok && CheckBaseMap(base, lines).empty()) {
            failure.clear();
            return lines;
        }
    } while (std::next_permutation(order.begin(), order.end()));
    }
    // The flag is read only before each pick's round, so the round in which Shipyard cleared it
    // still tries all six orders.
    for (ShipyardPick = 0; ShipyardPicksLeft; ShipyardPick++) {
        BiasX = BiasY = 0;
        std::vector<int> order = {0, 1, 2, 3};
        do {
            auto composer = std::make_unique<Composer>();
            composer->Base = base;
            auto lines = composer->Compose(order);
            if (composer->Ok && CheckBaseMap(base, lines).empty()) {
                // The pick state goes back to its defaults, so a later call starts with the first
                // pass as usual.
                ShipyardPick = -1;
                ShipyardPicksLeft = true;
                failure.clear();
                return lines;
            }
        } while (std::next_permutation(order.begin() + 1, order.end()));
    }
    ShipyardPick = -1;
    ShipyardPicksLeft = true;
    // When the first attempt fitted but broke a rule, failure is still empty here and gets this
    // general text.
    if (failure.empty()) failure = "no order of the rooms keeps every rule";
    return first;
}
