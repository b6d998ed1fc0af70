/*
 * Finds which element of the equipment dealer's page lies under the mouse. DealerHotspot asks the
 * fixed buttons and visible list rows first, then the ship drawing. The drawing's parts come from
 * the ship type's diagram record and are tested against the fittings and against
 * TerminalSelection, the item waiting to be placed. Each test writes into a shared result, so
 * where areas overlap the last matching test wins. While an item waits, a mount answers only when
 * it could take that item.
 */
#include "trade/dealerhotspots.h"

#include "platform/input.h"
#include "trade/shipdiagrams.h"
#include "trade/shipfittings.h"
#include "trade/terminalstate.h"
#include "world/credits.h"
#include "world/equipment.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"

namespace {

bool MouseOn(const CellRectRecord& r) { return MouseIn(r.X1, r.Y1, r.X2, r.Y2); }

// The engine and armour tests of the hull, in its order; a side answers only
// while nothing waits or a plating waits and the side has none.
void TestHullAreas(const ShipDiagramRecord& d, uint8_t s, uint8_t& result) {
    const auto& areas = d.HullAreas;
    // Areas sharing a Number lie next to each other and are gathered as one group. The mouse must
    // be in one of the group's plain areas and in none of its Without areas. The outer loop never
    // steps i itself; the inner loop leaves i at the start of the next group.
    for (std::size_t i = 0; i < areas.size();) {
        uint8_t number = areas[i].Number;
        bool in = false, without = false;
        for (; i < areas.size() && areas[i].Number == number; i++)
            (areas[i].Without ? without : in) |= MouseOn(areas[i].Cells);
        bool live = s == 0;
        // number - 21 turns armour hotspots 22..25 into sides 1..4 of ArmourMaterial; hotspot 24,
        // for example, reads side 3.
        if (number >= FirstArmourHotspot) live = live || (IsArmourEquipment(s) && ArmourMaterial[number - 21] == 0);
        if (in && !without && live) result = number;
    }
}

void TestSystems(const ShipDiagramRecord& d, uint8_t& result) {
    for (const LevelCellRecord& c : d.Generator)
        if (MouseIn(c.X, c.Y, c.X, c.Y) && ShieldGeneratorLevel >= c.Level) result = ShieldGeneratorHotspot;
    if (MouseIn(d.RadarX, d.RadarY, d.RadarX + 2, d.RadarY)) result = RadarHotspot;
    uint8_t ecm = PlayerEcmLevel();
    for (const LevelCellRecord& c : d.Ecm)
        if (MouseIn(c.X, c.Y, c.X, c.Y) && ecm >= c.Level && ecm <= 3) result = EcmHotspot;
}

bool TurretLive(int seat, uint8_t s) {
    // An empty seat takes only a turret. A mounted seat answers while nothing waits, or for an AI
    // controller or capacitor it still lacks.
    if (!TurretMounted[seat]) return s == TurretEquipment;
    return s == 0 || (s == TurretAiEquipment && !TurretAiFitted[seat]) ||
           (s == TurretCapacitorEquipment && !TurretCapacitor[seat]);
}

// A launcher's missile area answers for a missile launcher, its torpedo area
// for a torpedo launcher: fitted, or waiting for an empty place.
void TestLauncher(const LauncherPlaceRecord& l, uint8_t s, uint8_t& result) {
    LauncherFittingRecord fitted = PlayerLauncher(l.Launcher);
    if (!fitted) return;
    uint8_t m = *fitted.Type;
    // Launcher type 0 is an empty place, type 1 holds torpedoes, and type 2 and above hold
    // missiles. An empty place answers only when a launcher of the matching kind waits.
    bool missile = (m >= 2 && s == 0) || (m == 0 && s == MissileLauncherEquipment);
    bool torpedo = (m == 1 && s == 0) || (m == 0 && s == TorpedoLauncherEquipment);
    uint8_t number = static_cast<uint8_t>(FirstLauncherHotspot + l.Launcher - 1);
    if (missile && MouseIn(l.MissileX, l.Y, l.MissileX + 1, l.Y + 3)) result = number;
    if (torpedo && MouseIn(l.TorpedoX, l.Y, l.TorpedoX + 2, l.Y + 3)) result = number;
}

bool GunLive(uint8_t position, uint8_t s) {
    GunFittingRecord gun = PlayerGun(position);
    if (!gun) return false;
    // A fitted gun answers while nothing waits, or for a boost or cooler it has not got.
    if (*gun.Type != 0)
        return s == 0 || (IsBoostEquipment(s) && *gun.Boost == 0) || (IsCoolerEquipment(s) && *gun.Cooler == 0);
    // An empty position takes only a gun. A position belonging to a turret seat takes one only
    // once that turret is mounted; seat 0 lets the gun in without a turret.
    uint8_t seat = TurretSeatOfGun(position);
    return IsGunEquipment(s) && (seat == 0 || TurretMounted[seat]);
}

// The rows shown, each two lines high from line 15, as far as the list reaches.
uint8_t RowHotspot() {
    for (int n = 1; n <= DealerRowsShown(); n++) {
        bool listed = ListFirstRow + n - 1 <= TerminalRowCount;
        if (listed && MouseIn(3, 2 * n + 13, 37, 2 * n + 14))
            return static_cast<uint8_t>(DealerRowHotspot + n);
    }
    return 0;
}

uint8_t PageHotspot() {
    struct Button {
        uint8_t Number;
        CellRectRecord Cells;
    };
    int scrollRow = BuyTabActive ? 34 : 44;
    const Button buttons[] = {
        {1, {68, 78, 44, 48}},
        {BuyTabHotspot, {4, 10, 6, 8}},
        {SellTabHotspot, {13, 21, 6, 8}},
        {RepairTabHotspot, {24, 36, 6, 8}},
        {BackHotspot, {11, 18, static_cast<int8_t>(scrollRow), static_cast<int8_t>(scrollRow + 2)}},
        {MoreHotspot, {22, 29, static_cast<int8_t>(scrollRow), static_cast<int8_t>(scrollRow + 2)}},
    };
    uint8_t result = 0;
    for (const Button& b : buttons)
        if (MouseOn(b.Cells)) result = b.Number;
    // A list row under the mouse overrides any button found above.
    if (uint8_t row = RowHotspot()) result = row;
    return result;
}

}  // namespace

int DealerRowsShown() { return BuyTabActive ? BuyRowsShown : OtherRowsShown; }

uint8_t DiagramHotspot() {
    // A ship type without a diagram gives no drawing hotspot at all.
    const ShipDiagramRecord* d = ShipDiagramOf(PlayerShipType);
    if (!d) return 0;
    uint8_t s = TerminalSelection, result = 0;
    TestHullAreas(*d, s, result);
    // The generator, radar and ECM are tested only while nothing waits.
    if (s == 0) TestSystems(*d, result);
    for (const TurretPlaceRecord& t : d->Turrets)
        if (MouseOn(t.Hot) && TurretLive(t.Seat, s)) result = static_cast<uint8_t>(FirstTurretHotspot + t.Seat - 2);
    for (const LauncherPlaceRecord& l : d->Launchers) TestLauncher(l, s, result);
    for (const GunPlaceRecord& g : d->Guns)
        if (MouseOn(g.Cells) && GunLive(g.Position, s)) result = static_cast<uint8_t>(g.Position + GunHotspotOffset);
    return result;
}

// The page's elements first, then the drawing's, which win where they overlap.
uint8_t DealerHotspot() {
    uint8_t page = PageHotspot();
    uint8_t diagram = DiagramHotspot();
    return diagram != 0 ? diagram : page;
}
