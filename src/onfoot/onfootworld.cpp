#include "onfoot/onfootworld.h"

#include "platform/screen.h"
#include "platform/stars.h"
#include "world/walkingmap.h"

int16_t ViewOriginX = 0, ViewOriginY = 0;
bool ArriveAtShipHatch = true;
uint8_t PlayerQuickness = 0, ZephraneLevel = 0;
int32_t CarriedWeight = 0;
uint8_t PlayerX = 0, PlayerY = 0;
uint8_t PlayerLandingStrip = 0;

bool IsCellOnScreen(int x, int y) {
    int column = x - ViewOriginX, row = y - ViewOriginY;
    return column >= 1 && column <= 78 && row >= 1 && row <= 48;
}

// interim: the Characters table is not built yet, so nobody is equipped or reset;
// it comes with the on-foot world.
void GiveRandomEquipment(uint8_t, bool) {}

void DrawStarsOnWalkingMap() {
    for (int layer = 1; layer <= StarLayers; layer++)
        for (int i = 1; i <= StarsPerLayer; i++) {
            const StarRecord& s = Stars[layer][i];
            int column = s.X - ViewOriginX, row = s.Y - ViewOriginY;
            if (s.Y < 1 || s.Y > WalkingMapHeight || column < 1 || column > 78 || row < 1 || row > 47) continue;
            if (s.X > WalkingMapWidth + 1) continue;  // outside the map's grid
            const BaseFieldRecord& cell = WalkingMap[s.X][s.Y];
            if (cell.Kind == 'X' && cell.Glyph == ' ') PutCell(column, row, StarColours[layer], 250);
        }
}
