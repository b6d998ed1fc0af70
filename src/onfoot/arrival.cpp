#include "onfoot/arrival.h"

#include <filesystem>
#include <string>

#include "onfoot/basemap.h"
#include "onfoot/basestrips.h"
#include "onfoot/landingstrips.h"
#include "onfoot/landmark.h"
#include "onfoot/onfootworld.h"
#include "onfoot/sight.h"
#include "onfoot/walking.h"
#include "world/baseprofiles.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/onfootobjects.h"
#include "platform/folders.h"
#include "world/starmap.h"

// interim: the strips enter LandingStrips unpainted; the markings, chairs, hotel
// doors, the player's strip drawn at random and the parked ships come with the
// arrival on a base. A base whose map is not drawn yet stays all outside, without
// the error box a missing map shows.
void LoadBaseMap() {
    std::string stored = DataFolder + "data/" + std::to_string(CurrentBase) + ".bas";
    if (std::filesystem::exists(stored)) {
        LoadWalkingMap(CurrentBase);
    } else {
        std::vector<XYRecord> reserved;
        ReadWalkingMapText({}, reserved);
    }
    LoadBaseProfile(CurrentBase);
    int entry = 1;
    for (const BaseStripRecord& strip : StripsOfBase(CurrentBase)) {
        if (entry > MaxLandingStrips) break;
        LandingStripRecord& s = LandingStrips[entry++];
        s.Direction = StripDirection(strip);
        s.ForCapitalShip = strip.ForCapitalShips;
        s.X = strip.PadX;
        s.Y = strip.PadY;
        s.ParkedClass = 0;
    }
    if (BaseClass == 1) PlaceSurfaceFeature();
    BuildDoorList();
    SetBaseViewOrigin();
    RebuildWalkFlags();
}

// interim: no fly-in; the ship is stamped on the first strip of its size (strip 3 in a
// new game) and the player put beside it at once.
void PlacePlayerBesideShip(bool newGame) {
    bool capital = PlayerShipType > 200;
    PlayerLandingStrip = 0;
    if (newGame && LandingStrips[3].Direction != 0) PlayerLandingStrip = 3;
    for (int s = 1; s <= MaxLandingStrips && PlayerLandingStrip == 0; s++)
        if (LandingStrips[s].Direction != 0 && LandingStrips[s].ForCapitalShip == capital)
            PlayerLandingStrip = static_cast<uint8_t>(s);
    if (PlayerLandingStrip == 0) return;
    const LandingStripRecord& strip = LandingStrips[PlayerLandingStrip];
    DrawParkedShip(true, strip.X, strip.Y, 2, PlayerShipType);
    PlayerX = static_cast<uint8_t>(strip.X + 1);
    PlayerY = strip.Y;
    Characters[0].X = PlayerX;
    Characters[0].Y = PlayerY;
    RebuildWalkFlags();
    PlaceCharactersOnGrid();
}

// interim: the player stands beside his ship on the first strip of its size.
void PlacePlayerAtEntrance() {
    PlacePlayerBesideShip(false);
    PlayerMarkerEnabled = true;
}

// interim: nobody lives on the bases yet.
void PopulateBase() {}
