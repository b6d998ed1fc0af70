// Where the elements of the equipment dealer's page lie: the tabs, the scroll
// buttons, the rows and every part of the ship's drawing, each answering only
// when it can act (a mount while it can take the waiting item).
#pragma once
#include <cstdint>

constexpr uint8_t BuyTabHotspot = 2, SellTabHotspot = 3, RepairTabHotspot = 4;
constexpr uint8_t BackHotspot = 5, MoreHotspot = 6;
constexpr uint8_t EngineHotspot = 7, ShieldGeneratorHotspot = 8, RadarHotspot = 9, EcmHotspot = 10;
constexpr uint8_t FirstTurretHotspot = 11;    // + seat - 2
constexpr uint8_t FirstLauncherHotspot = 14;  // + launcher - 1
constexpr uint8_t FirstGunHotspot = 16, LastGunHotspot = 21;  // gun position + 14
constexpr uint8_t FirstArmourHotspot = 22;    // + side - 1
constexpr uint8_t DealerRowHotspot = 200;     // + shown row 1..9 (BUY) or 1..14
constexpr int BuyRowsShown = 9, OtherRowsShown = 14;

// The rows the active tab shows at once.
int DealerRowsShown();
// Kind 1, page 1: the element under (MouseX, MouseY), 0 for none.
uint8_t DealerHotspot();
// The part of the ship's drawing under the mouse, 0 for none.
uint8_t DiagramHotspot();
