#include "onfootmaze.h"

#include <string>
#include <vector>

#include "onfoot/basemap.h"
#include "onfoot/sight.h"
#include "world/onfootobjects.h"
#include "world/pathing.h"
#include "world/walkingmap.h"

namespace {

constexpr int RoomSide = 8;  // a wall every eighth cell in the maze

}  // namespace

// The open map is floor everywhere but a walled-off cell at (86, 82); the maze
// puts rooms of 7 x 7 behind walls with a door in the middle of each wall.
void BuildBenchMap(bool maze) {
    std::vector<std::string> lines(336);
    for (int y = 1; y <= 84; y++) {
        std::string glyphs, colours, kinds;
        for (int x = 1; x <= 88; x++) {
            bool wallX = maze && x % RoomSide == 0, wallY = maze && y % RoomSide == 0;
            bool wall = wallX || wallY;
            bool door = wall && !(wallX && wallY) && (wallX ? y % RoomSide == 4 : x % RoomSide == 4);
            bool box = (x >= 85 && x <= 87 && y >= 81 && y <= 83) && !(x == 86 && y == 82);
            if (box) wall = true, door = false;
            glyphs += door ? (wallX ? '|' : '-') : wall ? '#' : static_cast<char>(250);
            colours += door ? 'p' : wall ? 'h' : 'i';
            kinds += wall ? 'Y' : maze ? static_cast<char>('A' + (x / RoomSide + y / RoomSide) % 20) : 'A';
        }
        lines[y - 1] = glyphs;
        lines[84 + y - 1] = colours;
        lines[168 + y - 1] = kinds;
    }
    std::vector<XYRecord> reserved;
    ReadWalkingMapText(lines, reserved);
    RebuildWalkFlags();
    BuildDoorList();
    PathingDirections.clear();
}

bool FreeFloor(int x, int y) { return WalkingMap[x][y].Walkable && !WalkingMap[x][y].IsDoor && WalkingMap[x][y].Occupant == 255; }

