#include "space/spaceview.h"

#include "platform/screen.h"
#include "space/flightstate.h"
#include "world/bases.h"
#include "world/ships.h"
#include "space/spacescene.h"
#include "world/stars.h"

uint8_t BlinkCounter = 0;

// interim: the radar never shows static yet.
void DrawRadarStatic() {}

// interim: the stars in one colour per layer, scrolled with the view.
void DrawStarfield() {
    static constexpr uint8_t colours[StarLayers + 1] = {0, 8, 7, 15};
    for (int layer = 1; layer <= StarLayers; layer++)
        for (int i = 1; i <= StarsPerLayer; i++) {
            const StarRecord& s = Stars[layer][i];
            int x = (s.X + 78 - StarScrollX % 78 - 1) % 78 + 1;
            int y = (s.Y + 47 - StarScrollY % 47 - 1) % 47 + 1;
            PutCell(x, y, colours[layer], 250);
        }
}

// interim: nav points are not drawn yet.
void DrawNavPoints() {}
// interim: each base's picture in one colour, centred on its cell; the colours of
// its kind come with the space scenery.
void DrawBases() {
    for (int b = 1; b <= BaseCount && b <= MaxSystemBases; b++) {
        const BaseRecord& base = Bases[b];
        if (!base.Exists) continue;
        for (int line = 1; line <= BasePictureLines; line++) {
            const std::string& row = BasePictures[b][line];
            for (int col = 0; col < static_cast<int>(row.size()); col++) {
                int x = base.X - BasePictureWidth / 2 + col, y = base.Y - BasePictureLines / 2 - 1 + line;
                uint8_t glyph = static_cast<uint8_t>(row[static_cast<size_t>(col)]);
                if (glyph == ' ' || x < 0 || y < 0 || !IsCellInSpaceView(x, y)) continue;
                PutCell(x - SpaceViewOriginX, y - SpaceViewOriginY, 7, glyph);
            }
        }
    }
}
// interim: see DrawBases.
void DrawBaseLights() {}
// interim: no brackets yet.
void DrawTargetBrackets() {}
// interim: no brackets yet.
void DrawSpeakerBrackets() {}
// interim: no shots fly yet.
void DrawShots() {}
// interim: no missiles fly yet.
void DrawMissiles() {}
// interim: asteroids are not drawn yet.
void DrawAsteroids() {}
// interim: containers are not drawn yet.
void DrawCargoContainers() {}
// interim: pilots are not drawn yet.
void DrawEjectedPilots() {}
// interim: computer ships are not drawn yet.
void DrawFighters() {}
// interim: see DrawFighters.
void DrawCapitalShips() {}

// interim: the ship's glyph in its colour where it lies in the view.
void DrawFighter(uint16_t slot) {
    if (!Fighters.Holds(slot)) return;
    const FighterRecord& f = Fighters[slot];
    if (IsCellInSpaceView(f.X, f.Y)) PutCell(f.X - SpaceViewOriginX, f.Y - SpaceViewOriginY, f.Colour ? f.Colour : 15, f.Glyph ? f.Glyph : 'A');
}

// interim: the ship's picture in its colour where it lies in the view.
void DrawCapitalShip(uint16_t slot) {
    if (!Capitals.Holds(slot)) return;
    const CapitalRecord& c = Capitals[slot];
    for (int r = 1; r <= 5; r++)
        for (int col = 1; col <= 5; col++) {
            int x = c.X + col - 3, y = c.Y + r - 3;
            if (x < 0 || y < 0 || !CapitalOccupiesCell(c, x, y) || !IsCellInSpaceView(x, y)) continue;
            PutCell(x - SpaceViewOriginX, y - SpaceViewOriginY, c.Colour ? c.Colour : 15,
                    static_cast<uint8_t>(c.Shape[r][static_cast<size_t>(col - 1)]));
        }
}

// interim: no fleet jumps in yet.
void DrawJumpInFlashes() {}
// interim: nothing explodes yet.
void TickExplosions() {}
// interim: hits are not flashed yet.
void DrawHitFlash() {}
// interim: the jump is not flashed yet.
void DrawJumpFlash() {}
// interim: the cockpit panels are not drawn yet.
void DrawCockpit() {}
// interim: hits on foot are not flashed yet.
void DrawHitFlashOnFoot() {}
