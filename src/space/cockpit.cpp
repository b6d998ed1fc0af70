/*
 * Draws the cockpit's instrument panels onto the text screen, each panel chosen by its
 * CockpitPanelShown flag in DrawCockpit. Every panel blanks its own area, draws its box edges and
 * then draws readings taken from shared flight and player state: shields, armour, energy, fuel,
 * weapons, damage and speeds. A few pure helpers (ThresholdsPassed, FillGlyph, ShieldCellGlyph,
 * HullColour) turn fractions and timers into glyphs and colours, and they are exported. The repair
 * sweep's position and timer are the only state of this file's own that carries from one frame to
 * the next, and RestartRepairSweep zeroes them.
 */
#include "space/cockpit.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/screen.h"
#include "space/flightcommands.h"
#include "space/flightstate.h"
#include "space/readout.h"
#include "space/repair.h"
#include "space/spaceframe.h"
#include "space/spacescene.h"
#include "space/spacescenery.h"
#include "world/playerstate.h"
#include "world/spaceweapons.h"
#include "world/vocabulary.h"

// Only DrawRepairSweep and RestartRepairSweep change these two values.
uint8_t RepairSweepPos = 0;
uint8_t RepairSweepTimer = 0;

namespace {

// Both ends are inclusive, here and in DrawVerticalEdge.
void DrawHorizontalEdge(int left, int right, int y) {
    for (int x = left; x <= right; x++) PutCell(x, y, BoxColour, HorizontalLine);
}

void DrawVerticalEdge(int x, int top, int bottom) {
    for (int y = top; y <= bottom; y++) PutCell(x, y, BoxColour, VerticalLine);
}

// The box of a one-row panel on row 47 between the columns left and right.
void BottomRowBox(int left, int right) {
    PutCell(left, 47, BoxColour, VerticalLine);
    PutCell(right, 47, BoxColour, VerticalLine);
    // The two top corners of the box are blanked instead of drawn, so the edge on row 46 runs only
    // between them.
    BlankCell(left, 46);
    BlankCell(right, 46);
    DrawHorizontalEdge(left + 1, right - 1, 46);
}

void Glyph(int x, int y, uint8_t colour, uint8_t glyph) { PutCell(x, y, colour, glyph); }

// The seat is range-checked before it indexes TurretCapacitor. Only seats 2..4 with a capacitor
// get the second energy bar, and they move the lock warning.
bool TurretCapacitorSeat() { return PlayerSeat >= 2 && PlayerSeat <= 4 && TurretCapacitor[PlayerSeat]; }

// --- Panel 1: the player's ship seen from above, nose up.

void DrawShieldPowerLamp() {
    // Any other level draws nothing, which leaves the blank cell from DrawOwnShip.
    if (ShieldPowerLevel == 0) Glyph(10, 1, 15, '0');
    if (ShieldPowerLevel == 1) Glyph(10, 1, 15, 171);
}

void DrawArmourPlates() {
    struct Plate { int X, Y, DX, DY; };
    // Entry 0 is unused, so a side indexes the table directly. Each plate is a start cell plus a
    // step: side 1 fills row 3, columns 4..7; side 2 fills column 8, rows 4..7; side 3 fills row
    // 8; side 4 fills column 3.
    static constexpr Plate plates[5] = {{}, {4, 3, 1, 0}, {8, 4, 0, 1}, {4, 8, 1, 0}, {3, 4, 0, 1}};
    for (uint8_t side = 1; side <= 4; side++) {
        if (ArmourMaterial[side] == 0) continue;
        uint8_t glyph = FillGlyph(PlayerArmourFraction(side));
        if (glyph == 0) continue;
        const Plate& p = plates[side];
        for (int k = 0; k < 4; k++) Glyph(p.X + k * p.DX, p.Y + k * p.DY, 7, glyph);
    }
}

// Cell 1 of each side first: red, then yellow, then green at the full end.
void DrawShieldRing() {
    if (ShieldGeneratorLevel == 0) return;
    // The colours are indexed by cell k 1..6, and index 0 is unused.
    static constexpr uint8_t colours[7] = {0, 12, 12, 14, 14, 10, 10};
    for (uint8_t side = 1; side <= 4; side++) {
        // There are 24 thresholds of 0.04, four per cell. A fraction of 0.5 passes 0.04 through
        // 0.48, which is 12 thresholds, so cells 1..3 are full.
        int passed = ThresholdsPassed(PlayerShieldFraction(side), 24, 0.04);
        for (int k = 1; k <= 6; k++) {
            uint8_t glyph = ShieldCellGlyph(passed, k);
            if (glyph == 0) continue;
            switch (side) {
                // Sides 1 and 3 run along rows 1 and 10 at columns 3..8. Sides 2 and 4 run up
                // columns 10 and 1 from row 8 to row 3, so their cell 1 is at the bottom.
                case 1: Glyph(2 + k, 1, colours[k], glyph); break;
                case 2: Glyph(10, 9 - k, colours[k], glyph); break;
                case 3: Glyph(2 + k, 10, colours[k], glyph); break;
                default: Glyph(1, 9 - k, colours[k], glyph); break;
            }
        }
    }
}

void DrawOwnShip() {
    // The panel is blanked first so the lamp, plates and ring can be drawn over it. The hull is
    // the 2x2 block at columns 5..6, rows 5..6.
    BlankCells(1, 1, 10, 10);
    DrawHorizontalEdge(1, 10, 11);
    DrawVerticalEdge(11, 1, 10);
    BlankCell(11, 11);
    DrawShieldPowerLamp();
    DrawArmourPlates();
    DrawShieldRing();
    uint8_t hull = WithPlayerShip([](const auto& s) { return HullColour(s.Disabled, s.DisabledTimer, s.DisabledDuration); });
    for (int x = 5; x <= 6; x++)
        for (int y = 5; y <= 6; y++) Glyph(x, y, hull, 219);
}

// --- Panel 2: the energy bars.

// 31 cells from column left: dots, and one glyph 7 more for every 30th of the capacity stored.
void EnergyBar(int left, int y, double store, uint8_t emptyColour, uint8_t fullColour) {
    for (int x = left; x <= left + 30; x++) Glyph(x, y, emptyColour, Dot);
    if (store <= 0) return;
    // A zero capacity counts as full. The fill covers left..left+n, which is n+1 cells, so any
    // positive store lights the first cell. Half the capacity gives n = 15, which lights 16 cells.
    int n = EnergyCapacity == 0 ? 30 : static_cast<int>(store / EnergyCapacity * 30);
    n = std::clamp(n, 0, 30);
    for (int x = left; x <= left + n; x++) Glyph(x, y, fullColour, 7);
}

void DrawEnergy() {
    Glyph(23, 1, BoxColour, VerticalLine);
    Glyph(55, 1, BoxColour, VerticalLine);
    BlankCell(23, 2);
    BlankCell(55, 2);
    DrawHorizontalEdge(24, 54, 2);
    EnergyBar(24, 1, EnergyStore[1], 4, 12);
    // Only a turret seat with a capacitor gets its own bar, drawn in a box on the bottom row.
    if (!TurretCapacitorSeat()) return;
    BottomRowBox(17, 49);
    EnergyBar(18, 47, EnergyStore[PlayerSeat], 1, 11);
}

// --- Panels 4 and 5: the autopilot lamp and the jump-fuel gauge.

// The box of a one-column panel at column `panel`, rows 19..28, with its line down column `line`.
void ColumnBox(int panel, int line) {
    DrawVerticalEdge(line, 19, 28);
    Glyph(panel, 18, BoxColour, HorizontalLine);
    Glyph(panel, 29, BoxColour, HorizontalLine);
    BlankCell(line, 18);
    BlankCell(line, 29);
}

void DrawAutopilotLamp() {
    ColumnBox(1, 2);
    // The lamp is yellow (14) only when the autopilot is available and the player is not under
    // fire.
    uint8_t colour = AutopilotAvailable && !PlayerUnderFire ? 14 : 8;
    static const std::string lamp = "AUTO";
    // Rows 19, 22, 25 and 28 hold the letters of the lamp at index (y-19)/3, which is 0..3. The
    // other rows hold dots.
    for (int y = 19; y <= 28; y++) Glyph(1, y, colour, (y - 19) % 3 == 0 ? lamp[static_cast<size_t>((y - 19) / 3)] : Dot);
}

void DrawJumpFuel() {
    ColumnBox(78, 77);
    // ColumnBox does not clear the inside of the column, so it is blanked here before the gauge is
    // drawn.
    BlankCells(78, 19, 78, 28);
    if (!ComponentFitted[JumpDriveComponent]) return;
    // Fuel units stack upward from row 28, and at most 10 are shown.
    for (int u = 1; u <= JumpFuel && u <= 10; u++) Glyph(78, 29 - u, 1, 22);
}

// --- Panel 6: the weapons of the player's seat, or the damage list.

uint8_t WeaponColour(bool selected, uint8_t damage) {
    // The damage bands are 0, 1..50, 51..99 and 100 or more. The last band is colour 8 whether the
    // weapon is selected or not.
    int band = damage == 0 ? 0 : damage <= 50 ? 1 : damage <= 99 ? 2 : 3;
    static constexpr uint8_t on[4] = {10, 14, 12, 8}, off[4] = {2, 6, 4, 8};
    return selected ? on[band] : off[band];
}

// The marks around a selected weapon.
void MarkSelectedWeapon(int left, int right, int y) {
    Glyph(left, y, DarkGrey, 175);
    Glyph(right, y, DarkGrey, 174);
}

// A gun's name at (x, y), framed one cell before and after when selected.
void GunEntry(int x, int y, uint8_t gun, uint8_t damage, bool selected) {
    // An empty slot, or a code that GunCodeName does not hold, shows a grey "---".
    if (gun == 0 || !GunCodeName.Holds(gun)) {
        WriteTextOpaque(x, y, 8, "---");
        return;
    }
    if (selected) MarkSelectedWeapon(x - 1, x + 3, y);
    WriteTextOpaque(x, y, WeaponColour(selected, damage), GunCodeName[gun]);
}

bool Blinking() { return (BlinkCounter >= 1 && BlinkCounter <= 17) || (BlinkCounter >= 35 && BlinkCounter <= 52); }

// A reloading launcher blinks when missiles of its kind are aboard.
bool LauncherBlinks(uint8_t kind, uint8_t reload) {
    // A launcher at or above ReadyLauncher is ready and never blinks. Kind 1 counts missile codes
    // 1 and 6, and any other kind counts codes 2..5.
    if (reload >= ReadyLauncher) return false;
    bool carried = kind == 1 ? PlayerMissiles[1] > 0 || PlayerMissiles[6] > 0
                             : PlayerMissiles[2] + PlayerMissiles[3] + PlayerMissiles[4] + PlayerMissiles[5] > 0;
    return carried && Blinking();
}

void LauncherEntry(int x, int y, uint8_t launcher, uint8_t kind, uint8_t damage, uint8_t reload) {
    if (kind == 0) {
        Glyph(x, y, 8, '-');
        return;
    }
    // A launcher's armed state comes from LauncherArmed by its number, 1 or 2.
    bool armed = LauncherArmed[launcher];
    if (armed) MarkSelectedWeapon(x - 1, x + 1, y);
    Glyph(x, y, LauncherBlinks(kind, reload) ? 15 : WeaponColour(armed, damage), '*');
}

// At most four lines, the selected code kept in view.
void DrawMissileList() {
    std::vector<uint8_t> carried;
    for (uint8_t code = 1; code <= 6; code++)
        if (PlayerMissiles[code] > 0) carried.push_back(code);
    // If the selected missile is not carried, selected equals carried.size().
    size_t selected = std::find(carried.begin(), carried.end(), SelectedMissile) - carried.begin();
    // The list shows four rows, 44..47. When the selected index is 4 or more, the window ends on
    // it: with index 4 selected, indices 1..4 are shown.
    size_t first = selected < carried.size() && selected >= 4 ? selected - 3 : 0;
    for (size_t i = first; i < carried.size() && i < first + 4; i++) {
        int y = 44 + static_cast<int>(i - first);
        uint8_t code = carried[i];
        bool chosen = code == SelectedMissile;
        std::string count = std::to_string(PlayerMissiles[code]);
        WriteTextOpaque(2, y, chosen ? 15 : 7, MissileCodeName[code] + " x");
        WriteTextOpaque(8, y, chosen ? 15 : 7, count);
        // The closing mark goes just after the count's last digit, so it moves with the count's
        // width.
        if (chosen) MarkSelectedWeapon(1, 8 + static_cast<int>(count.size()), y);
    }
}

void DrawFighterPilotWeapons(const FighterRecord& f) {
    GunEntry(4, 40, f.GunType[1], f.GunDamage[1], SeatGunSelected[1][3]);
    LauncherEntry(5, 42, 1, f.MissileType, f.LauncherDamage, f.LauncherReload);
}

void DrawCapitalPilotWeapons(const CapitalRecord& c) {
    // Class 202 shows only gun slot 3. Other capital ships show slots 2..4 at left, top and right,
    // and entries 0 and 1 of places are unused.
    if (c.ShipClass == 202) {
        GunEntry(4, 40, c.GunType[1][3], c.GunDamage[1][3], SeatGunSelected[1][3]);
    } else {
        struct Place { int X, Y; };
        static constexpr Place places[5] = {{}, {}, {2, 40}, {4, 38}, {7, 40}};
        for (int slot = 2; slot <= 4; slot++)
            GunEntry(places[slot].X, places[slot].Y, c.GunType[1][slot], c.GunDamage[1][slot], SeatGunSelected[1][slot]);
    }
    LauncherEntry(3, 42, 1, c.MissileType[1], c.LauncherDamage[1], c.LauncherReload[1]);
    LauncherEntry(8, 42, 2, c.MissileType[2], c.LauncherDamage[2], c.LauncherReload[2]);
}

void DrawTurretWeapons(uint8_t seat) {
    if (seat == 3)
        WriteTextOpaque(1, 39, 7, "STARBOARD");
    else
        WriteTextOpaque(4, 39, 7, seat == 2 ? "REAR" : "PORT");
    WriteTextOpaque(3, 40, 7, "TURRET");
    bool selected = SeatGunSelected[seat][3];
    // A fighter's turret uses the fighter's gun 2. A capital ship's turret uses slot 3 of the
    // seat's own gun row.
    if (PlayerShipIsFighter()) {
        const FighterRecord& f = Fighters[0];
        GunEntry(4, 43, f.GunType[2], f.GunDamage[2], selected);
    } else {
        const CapitalRecord& c = Capitals[0];
        GunEntry(4, 43, c.GunType[seat][3], c.GunDamage[seat][3], selected);
    }
    // The AI toggle and its marks appear only when the seat has turret AI fitted.
    if (!TurretAiFitted[seat]) return;
    bool on = TurretAiOn[seat];
    if (on) MarkSelectedWeapon(4, 7, 46);
    WriteTextOpaque(5, 46, on ? 15 : 7, "AI");
}

// The labels are indexed by component code 1..8, and entry 0 is empty.
const char* const ComponentLabels[9] = {"",          "Afterburne", "Generator", "Jump Drive", "Man. Jets",
                                         "Scoop",     "Shields",    "Targeting", "Thrusters"};

// Steps once every 5 frames along the label, runs off its end and starts again.
void DrawRepairSweep(int y, const std::string& label) {
    // The timer counts calls, and every fifth call steps the position. For "Scoop" (5 letters) the
    // position runs 0..6, and the next step past 6 wraps it to 0.
    if (++RepairSweepTimer >= 5) {
        RepairSweepTimer = 0;
        if (++RepairSweepPos > label.size() + 1) RepairSweepPos = 0;
    }
    // The two cells at positions Pos-1 and Pos are redrawn in colour 11 over the label. A position
    // outside 1..size is skipped, so at 0 the sweep is off the front and at size+1 only the last
    // letter is lit.
    for (int p = RepairSweepPos - 1; p <= RepairSweepPos; p++)
        if (p >= 1 && p <= static_cast<int>(label.size()))
            Glyph(p, y, 11, static_cast<uint8_t>(label[static_cast<size_t>(p - 1)]));
}

void DrawDamageList() {
    WriteTextOpaque(3, 38, 10, "DAMAGE");
    int y = 40;
    // Fitted components are listed one per row from row 40 in code order, with no gaps for
    // unfitted ones.
    for (uint8_t component = 1; component <= 8; component++) {
        if (!ComponentFitted[component]) continue;
        uint8_t damage = WithPlayerShip([component](const auto& s) { return s.ComponentDamage[component]; });
        std::string label = ComponentLabels[component];
        WriteTextOpaque(1, y, DamageColour(damage), label);
        if (component == RepairComponent) DrawRepairSweep(y, label);
        y++;
    }
}

void DrawSpeed(int left, const char* label, uint8_t speed) {
    BottomRowBox(left - 1, left + 7);
    WriteTextOpaque(left, 47, 1, label);
    std::string value = std::to_string(speed * 10);
    // The value ends at column left+6, with the cells from left+3 up to its start blanked. A speed
    // of 5 gives "50", which starts at left+5.
    int start = left + 7 - static_cast<int>(std::min<size_t>(value.size(), 3));
    for (int x = left + 3; x < start; x++) BlankCell(x, 47);
    WriteTextOpaque(start, 47, 2, value);
}

}  // namespace

int ThresholdsPassed(double fraction, int count, double step) {
    int passed = 0;
    // Thresholds rise with t, so the count equals the number of thresholds strictly below the
    // fraction. A fraction exactly on a threshold does not pass it.
    for (int t = 1; t <= count; t++)
        if (fraction > t * step) passed++;
    return passed;
}

uint8_t FillGlyph(double fraction) {
    // The comparisons are strict, so exactly 0.75 gives 178.
    if (fraction > 0.75) return 219;
    if (fraction > 0.5) return 178;
    if (fraction > 0.25) return 177;
    if (fraction > 0) return 176;
    return 0;
}

uint8_t ShieldCellGlyph(int passed, int cell) {
    // Cell k is full once 4k thresholds are passed. With 10 passed, cells 1 and 2 are full, cell 3
    // (full at 12) gets 177, and cell 4 is empty.
    int full = 4 * cell;
    if (passed >= full) return 219;
    if (passed == full - 1) return 178;
    if (passed == full - 2) return 177;
    if (passed == full - 3) return 176;
    return 0;
}

uint8_t HullColour(bool disabled, uint16_t disabledTimer, uint16_t disabledDuration) {
    if (disabled) return 8;
    // A zero duration counts as fully recovered. With a timer of 50 and a duration of 200, p is
    // 25, which gives colour 1.
    int p = disabledDuration == 0 ? 100 : disabledTimer * 100 / disabledDuration;
    if (p <= 0) return 8;
    if (p <= 33) return 1;
    if (p <= 66) return 9;
    if (p <= 99) return 3;
    return 11;
}

double PlayerArmourFraction(uint8_t side) {
    return WithPlayerShip([side](const auto& s) { return SideFraction(s, side, true); });
}

double PlayerShieldFraction(uint8_t side) {
    return WithPlayerShip([side](const auto& s) { return SideFraction(s, side, false); });
}

void ShowAllCockpitPanels() { CockpitPanelShown.Fill(true); }

// The chained assignment zeroes both values.
void RestartRepairSweep() { RepairSweepPos = RepairSweepTimer = 0; }

void DrawWeaponsPanel() {
    BlankCells(1, 38, 10, 47);
    DrawHorizontalEdge(1, 10, 37);
    DrawVerticalEdge(11, 38, 47);
    BlankCell(11, 37);
    // The damage list replaces every other view. Turret seats 2..4 show only their turret, and
    // pilots get their guns, launchers and missile list.
    if (DamageReportShown) {
        DrawDamageList();
        return;
    }
    if (PlayerSeat >= 2 && PlayerSeat <= 4) {
        DrawTurretWeapons(PlayerSeat);
        return;
    }
    if (PlayerShipIsFighter())
        DrawFighterPilotWeapons(Fighters[0]);
    else
        DrawCapitalPilotWeapons(Capitals[0]);
    DrawMissileList();
}

void DrawLockWarning() {
    // When the capacitor bar fills the bottom row from column 17 to 49, the warning moves right to
    // column 55.
    int left = TurretCapacitorSeat() ? 55 : 36;
    BottomRowBox(left - 1, left + 7);
    // It is red (12) only while the player is under fire and the warning blink is on.
    uint8_t colour = PlayerUnderFire && WarningBlink ? 12 : 8;
    static const std::string letters = "LOCK";
    // The seven cells alternate letters at even i (index i/2, 0..3) with dots.
    for (int i = 0; i < 7; i++) Glyph(left + i, 47, colour, i % 2 == 0 ? letters[static_cast<size_t>(i / 2)] : Dot);
}

void DrawSetSpeed() {
    DrawSpeed(20, "SET", WithPlayerShip([](const auto& s) { return s.SetSpeed; }));
}

void DrawActualSpeed() {
    DrawSpeed(52, "KPS", WithPlayerShip([](const auto& s) { return s.Speed; }));
}

void DrawCockpit() {
    // Panels sharing cells, such as those on the bottom rows, are overdrawn by the ones drawn
    // later.
    if (CockpitPanelShown[1]) DrawOwnShip();
    if (CockpitPanelShown[2]) DrawEnergy();
    if (CockpitPanelShown[3]) DrawTargetReadout();
    if (CockpitPanelShown[4]) DrawAutopilotLamp();
    if (CockpitPanelShown[5]) DrawJumpFuel();
    if (CockpitPanelShown[6]) DrawWeaponsPanel();
    if (CockpitPanelShown[7]) DrawLockWarning();
    if (CockpitPanelShown[8]) DrawRadar();
    if (CockpitPanelShown[9]) DrawSetSpeed();
    if (CockpitPanelShown[10]) DrawActualSpeed();
}
