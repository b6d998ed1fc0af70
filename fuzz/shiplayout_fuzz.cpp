// A ship's interior layout as the game stamps it: any plain text (the layout
// type from the first byte, the fittings from the second) read onto a map whose
// border cells are marked; the stamp ends and writes only cells 1..88 x 1..84,
// with or without the larger hold, the pods, a load and the marks.
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "fuzzsupport.h"
#include "onfoot/basemap.h"
#include "onfoot/shiplayoutcheck.h"
#include "onfoot/shipscene.h"
#include "platform/random.h"
#include "world/credits.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/shiptypes.h"
#include "world/walkingmap.h"

namespace {

constexpr char BorderMark = '!';

void MarkBorder() {
    for (int x = 0; x <= WalkingMapWidth + 1; x++)
        for (int y = 0; y <= WalkingMapHeight + 1; y++)
            WalkingMap[x][y] = BaseFieldRecord{IsOnWalkingMap(x, y) ? 'X' : BorderMark, ' ', 0};
}

bool BorderKept() {
    for (int x = 0; x <= WalkingMapWidth + 1; x++)
        for (int y = 0; y <= WalkingMapHeight + 1; y++)
            if (!IsOnWalkingMap(x, y) && (WalkingMap[x][y].Kind != BorderMark || WalkingMap[x][y].Glyph != ' ')) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    // The player's own types and the boarded craft's, the casino ship's among them.
    constexpr size_t own = std::size(OwnShipLayoutTypes), boarded = std::size(BoardedShipLayoutTypes);
    size_t pick = data[0] % (own + boarded);
    uint8_t type = pick < own ? OwnShipLayoutTypes[pick] : BoardedShipLayoutTypes[pick - own];
    uint8_t fit = data[1];
    // A layout past its lines is damaged, and the game stamps no layer of it.
    std::vector<std::string> lines;
    SplitMapLines(InputBytes(data + 2, size - 2), MostShipLayoutLines, lines);
    SeedRandom(static_cast<uint32_t>(size));
    PlayerShipType = type;
    CargoExpansion = fit & 1;
    for (int q = 2; q <= 4; q++) TurretMounted[q] = (fit >> q) & 1;
    CargoUnits[1] = static_cast<uint16_t>((fit & 2) ? 3000 : fit);
    SetShipInteriorGeometry(type, CargoExpansion);
    MarkBorder();
    // Origins from the centre to beyond the map's edges.
    int x0 = (fit & 64) ? 80 : (WalkingMapWidth - LayoutWidth) / 2, y0 = (fit & 128) ? -10 : 0;
    if (pick < own) {
        StampInteriorLayoutLines(lines, 0, 0, x0, y0, (fit & 32) != 0);
    } else {
        BoardedShips.assign(1, BoardedShipRecord{});
        BoardedShips[0].CargoExpansion = CargoExpansion;
        BoardedShips[0].Cargo[1] = CargoUnits[1];
        for (int q = 2; q <= 4; q++) BoardedShips[0].TurretFitted[q] = TurretMounted[q];
        StampInteriorLayoutLines(lines, type, 0, x0, y0, false);
    }
    Require(BorderKept());
    RebuildWalkFlags();
    CheckShipLayout(type, lines);
    return 0;
}
