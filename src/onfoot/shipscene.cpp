#include "onfoot/shipscene.h"

#include "world/credits.h"
#include "world/gamestate.h"
#include "world/onfootobjects.h"

// interim: no interior is built yet, so the player stays at the controls.
void BuildScene(uint16_t, uint16_t, uint8_t, uint8_t, uint8_t) { PlayerOnFoot = false; }

// interim: the person only takes a cabin; no character is made or placed
// aboard until the ship's interior is built.
bool AddCrewCharacter(uint8_t, uint8_t) {
    int aboard = 0;
    for (const PassengerRecord& p : Passengers) aboard += p.Active ? 1 : 0;
    return aboard <= PlayerPassengerCapacity();
}

// interim: no interior layouts are stamped yet.
void StampInteriorLayout(uint8_t, uint16_t, int, int, bool) {}
// interim: no docking tube is drawn yet.
void DrawDockingTube(uint8_t, uint8_t, int, int, int) {}
