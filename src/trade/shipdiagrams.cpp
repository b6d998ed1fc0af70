/*
 * Draws the equipment dealer's diagram of one hull from its ShipDiagramRecord. DrawDiagramOf reads
 * the hotspot under the mouse, TerminalSelection and the REPAIR tab into a DiagramState, then
 * draws the outline, armour, systems, turrets, launchers and guns in that order, so a later part
 * overwrites cells it shares with an earlier one. Shapes are written in the drawing letters and
 * turned into glyphs through DrawingGlyph. A part's colour comes from one of three sources: its
 * damage on the REPAIR tab, the hover colour, or TerminalBlinkColour for mounts that can take the
 * waiting item or that the hovered list row names (DiagramHoverCode, DiagramHoverSlot).
 */
#include "trade/shipdiagrams.h"

#include <algorithm>
#include <string>

#include "platform/screen.h"
#include "trade/dealerhotspots.h"
#include "trade/shipfittings.h"
#include "trade/terminalhotspots.h"
#include "trade/terminalstate.h"
#include "world/credits.h"
#include "world/equipment.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/vocabulary.h"

namespace {

// The parts' own shapes, in the letters of the drawings.
constexpr const char* GunUp[] = {" | ", " | ", " | ", "rA7", "|s|", "L-J"};
// Each gun shape fills its GunPlaceRecord's cells: GunUp and GunDown are three columns by six
// rows, e.g. hull 3's position 5 at columns 58..60, rows 37..42.
constexpr const char* GunDown[] = {"r-7", "|s|", "LTJ", " | ", " | ", " | "};
constexpr const char* GunRight[] = {"r-7", "|s[---", "L-J"};
// The three leading spaces put the body at the right end of the six columns, next to the hull;
// DrawShape hands spaces to WriteText, whereas DrawLayer skips them.
constexpr const char* GunLeft[] = {"   r-7", "---]s|", "   L-J"};
constexpr const char* MissileLauncherShape[] = {"^^", "||", "||", "AA"};
constexpr const char* TorpedoLauncherShape[] = {"r^7", "|@|", "|@|", "L-J"};
// The turret shapes match TurretPlaceRecord.Drawn: five columns by two rows at the rear, two
// columns by five rows at the sides.
constexpr const char* RearTurret[] = {"R===F", "K===D"};
constexpr const char* SideTurret[] = {"RF", "HH", "HH", "HH", "KD"};
constexpr const char* Radar[] = {"<$>"};

// What one frame of the drawing depends on besides the ship.
struct DiagramState {
    uint8_t Hovered;  // the hotspot under the mouse
    uint8_t Waiting;  // TerminalSelection
    bool Repair;      // the REPAIR tab: parts coloured by damage
    // Base colours of the outline and armour, of the systems and turrets, and of the launchers and
    // guns; DrawDiagramOf sets all three to DarkGrey while an item waits.
    uint8_t Hull, Systems, Weapons;

    uint8_t HoverColour() const { return Repair ? White : Yellow; }
    // A part that shows damage on the REPAIR tab.
    uint8_t Colour(uint8_t hotspot, uint8_t base, uint8_t damage) const {
        if (Hovered == hotspot) return HoverColour();
        return Repair ? DamageColour(damage) : base;
    }
    // A mount that may blink.
    uint8_t MountColour(uint8_t hotspot, bool blink, uint8_t fitted) const {
        // A blinking mount under the mouse is Yellow even on the REPAIR tab, where HoverColour
        // would give White.
        if (blink) return Hovered == hotspot ? Yellow : TerminalBlinkColour;
        return Hovered == hotspot ? HoverColour() : fitted;
    }
};

// The row count comes from the array size N; each row is translated letter by letter and written
// from (x, y + i).
template <std::size_t N>
void DrawShape(int x, int y, uint8_t colour, const char* const (&rows)[N]) {
    for (std::size_t i = 0; i < N; i++) {
        std::string glyphs(rows[i]);
        std::transform(glyphs.begin(), glyphs.end(), glyphs.begin(),
                       [](char c) { return static_cast<char>(DrawingGlyph(c)); });
        WriteText(x, y + static_cast<int>(i), colour, glyphs);
    }
}

// Cells are placed one by one and spaces are skipped, so gaps leave earlier cells as they are. An
// empty row draws nothing but still takes a screen row, e.g. Hull1Engines' empty rows leave rows
// 31..35 free.
void DrawLayer(const GlyphLayerRecord& layer, uint8_t colour) {
    for (std::size_t i = 0; i < layer.Rows.size(); i++)
        for (int c = 0; layer.Rows[i][c] != '\0'; c++)
            if (layer.Rows[i][c] != ' ') PutCell(layer.X + c, layer.Top + static_cast<int>(i), colour, DrawingGlyph(layer.Rows[i][c]));
}

// Only the colour of cells already in ScreenBuffer changes, not their glyphs; every region of the
// side is coloured, e.g. both of hull 1's side 2.
void ColourRegion(const ShipDiagramRecord& d, int side, uint8_t colour) {
    for (const ArmourRegionRecord& r : d.ArmourRegions) {
        if (r.Side != side) continue;
        for (int x = r.Cells.X1; x <= r.Cells.X2; x++)
            for (int y = r.Cells.Y1; y <= r.Cells.Y2; y++) ScreenBuffer[x][y].Colour = colour;
    }
}

// Runs after the outline, so it recolours the outline's cells. A side blinks when the hovered list
// row is armour for that side, or when armour waits and the side has no material.
void DrawArmour(const ShipDiagramRecord& d, const DiagramState& st) {
    for (int side = 1; side <= 4; side++) {
        uint8_t c = st.Repair ? DamageColour(ArmourDamage(side)) : st.Hull;
        bool hoveredRow = IsArmourEquipment(DiagramHoverCode) && DiagramHoverSlot == side;
        bool waiting = IsArmourEquipment(st.Waiting) && ArmourMaterial[side] == 0;
        ColourRegion(d, side, hoveredRow || waiting ? TerminalBlinkColour : c);
    }
    // The hover pass comes last, so it wins over blinking; hotspot FirstArmourHotspot + 2 maps to
    // side 3.
    if (st.Hovered >= FirstArmourHotspot && st.Hovered <= FirstArmourHotspot + 3)
        ColourRegion(d, st.Hovered - FirstArmourHotspot + 1, st.HoverColour());
}

void DrawSystems(const ShipDiagramRecord& d, const DiagramState& st) {
    // The engines show the worse of the generator's and the thrusters' damage.
    uint8_t engineDamage = std::max(PlayerComponentDamage(GeneratorComponent), PlayerComponentDamage(ThrustersComponent));
    DrawLayer(d.Engines, st.Colour(EngineHotspot, st.Systems, engineDamage));
    // Generator cells are drawn up to ShieldGeneratorLevel: at level 2 hull 2 gets (59, 32) and
    // (59, 34) but not (59, 36).
    uint8_t generator = st.Colour(ShieldGeneratorHotspot, st.Systems, PlayerComponentDamage(ShieldsComponent));
    for (const LevelCellRecord& c : d.Generator)
        if (c.Level <= ShieldGeneratorLevel) PutCell(c.X, c.Y, generator, 'o');
    if (RadarModel != 0)
        DrawShape(d.RadarX, d.RadarY, st.Colour(RadarHotspot, st.Systems, PlayerComponentDamage(TargetingComponent)), Radar);
    // The ECM takes no damage: it shows whole on the REPAIR tab.
    uint8_t ecm = PlayerEcmLevel();
    uint8_t ecmColour = st.Colour(EcmHotspot, st.Systems, 0);
    // Only ECM levels 1 to 3 draw cells; at level 2 hull 2 draws four of its six.
    for (const LevelCellRecord& c : d.Ecm)
        if (ecm >= 1 && ecm <= 3 && c.Level <= ecm) PutCell(c.X, c.Y, ecmColour, '*');
}

void DrawTurrets(const ShipDiagramRecord& d, const DiagramState& st) {
    for (const TurretPlaceRecord& t : d.Turrets) {
        int seat = t.Seat;
        bool fitted = TurretMounted[seat];
        // A turret blinks when a turret waits and the seat is empty, when its AI or capacitor
        // waits for a fitted turret lacking it, or when the hovered row names this seat.
        bool blink = (st.Waiting == TurretEquipment && !fitted) ||
                     (st.Waiting == TurretAiEquipment && fitted && !TurretAiFitted[seat]) ||
                     (st.Waiting == TurretCapacitorEquipment && fitted && !TurretCapacitor[seat]) ||
                     ((DiagramHoverCode == TurretEquipment || IsTurretPartEquipment(DiagramHoverCode)) &&
                      DiagramHoverSlot == seat);
        if (!blink && !fitted) continue;
        // Seat 2 takes the first turret hotspot and seats 3 and 4 the next two; fitted turrets
        // show LightGreen on the REPAIR tab because no turret damage is read.
        uint8_t colour = st.MountColour(static_cast<uint8_t>(FirstTurretHotspot + seat - 2), blink,
                                        st.Repair ? LightGreen : st.Systems);
        if (seat == 2)
            DrawShape(t.Drawn.X1, t.Drawn.Y1, colour, RearTurret);
        else
            DrawShape(t.Drawn.X1, t.Drawn.Y1, colour, SideTurret);
    }
}

void DrawLaunchers(const ShipDiagramRecord& d, const DiagramState& st) {
    for (const LauncherPlaceRecord& l : d.Launchers) {
        LauncherFittingRecord fitted = PlayerLauncher(l.Launcher);
        if (!fitted) continue;
        uint8_t type = *fitted.Type;
        // An empty launcher blinks while a launcher item waits or while its row is hovered.
        bool blink = (IsLauncherEquipment(st.Waiting) && type == 0) ||
                     (IsLauncherEquipment(DiagramHoverCode) && DiagramHoverSlot == l.Launcher);
        if (!blink && type == 0) continue;
        uint8_t hotspot = static_cast<uint8_t>(FirstLauncherHotspot + l.Launcher - 1);
        uint8_t colour = st.MountColour(hotspot, blink, st.Repair ? DamageColour(*fitted.Damage) : st.Weapons);
        // Type 1 takes the torpedo shape and types 2 and above the missile shape. An empty
        // launcher takes the shape of the waiting item; with neither launcher item waiting,
        // nothing is drawn.
        if (type >= 2 || (type == 0 && st.Waiting == MissileLauncherEquipment))
            DrawShape(l.MissileX, l.Y, colour, MissileLauncherShape);
        else if (type == 1 || (type == 0 && st.Waiting == TorpedoLauncherEquipment))
            DrawShape(l.TorpedoX, l.Y, colour, TorpedoLauncherShape);
    }
}

// The list row under the mouse names this gun, its boost or its cooler. On
// the REPAIR tab a fighter's gun rows are numbered 1 and 2.
bool RowNamesGun(uint8_t position, const GunFittingRecord& gun) {
    uint8_t slot = RepairTabActive ? GunPositionOfRepairSlot(DiagramHoverSlot) : DiagramHoverSlot;
    if (slot != position) return false;
    uint8_t code = DiagramHoverCode;
    // Each nonzero part maps to an equipment code by offset, e.g. gun type 2 matches
    // FirstGunEquipment + 1.
    return (*gun.Type != 0 && code == *gun.Type + FirstGunEquipment - 1) ||
           (*gun.Boost != 0 && code == *gun.Boost + FirstBoostEquipment - 1) ||
           (*gun.Cooler != 0 && code == *gun.Cooler + FirstCoolerEquipment - 1);
}

bool GunBlinks(uint8_t position, const GunFittingRecord& gun, uint8_t waiting) {
    uint8_t seat = TurretSeatOfGun(position);
    // A turret gun (seat nonzero) whose turret is not mounted never blinks.
    if (seat != 0 && !TurretMounted[seat]) return false;
    // A gun item waits for an empty position; a boost or cooler waits for a fitted gun without
    // one.
    bool takes = (IsGunEquipment(waiting) && *gun.Type == 0) ||
                 (IsBoostEquipment(waiting) && *gun.Type != 0 && *gun.Boost == 0) ||
                 (IsCoolerEquipment(waiting) && *gun.Type != 0 && *gun.Cooler == 0);
    return takes || RowNamesGun(position, gun);
}

void DrawGuns(const ShipDiagramRecord& d, const DiagramState& st) {
    for (const GunPlaceRecord& g : d.Guns) {
        GunFittingRecord gun = PlayerGun(g.Position);
        if (!gun) continue;
        bool blink = GunBlinks(g.Position, gun, st.Waiting);
        if (!blink && *gun.Type == 0) continue;
        uint8_t colour = st.MountColour(static_cast<uint8_t>(g.Position + GunHotspotOffset), blink,
                                        st.Repair ? DamageColour(*gun.Damage) : st.Weapons);
        int x = g.Cells.X1, y = g.Cells.Y1;
        // Positions 5, 6 and 7 point down, right and left; every other position points up.
        switch (g.Position) {
        case 5: DrawShape(x, y, colour, GunDown); break;
        case 6: DrawShape(x, y, colour, GunRight); break;
        case 7: DrawShape(x, y, colour, GunLeft); break;
        default: DrawShape(x, y, colour, GunUp); break;
        }
    }
}

void DrawDiagramOf(uint8_t hull) {
    const ShipDiagramRecord* d = ShipDiagramOf(hull);
    // A hull with no record draws nothing.
    if (!d) return;
    DiagramState st{};
    st.Hovered = TerminalHotspot(EquipmentDealerTerminal, 1);
    st.Waiting = TerminalSelection;
    st.Repair = RepairTabActive;
    bool waiting = st.Waiting != 0;
    st.Hull = waiting ? DarkGrey : st.Repair ? LightGreen : Green;
    st.Systems = waiting ? DarkGrey : LightGreen;
    st.Weapons = waiting ? DarkGrey : Brown;
    // Order matters: each later part overwrites the cells it shares with earlier ones.
    DrawLayer(d->Outline, st.Hull);
    DrawArmour(*d, st);
    DrawSystems(*d, st);
    DrawTurrets(*d, st);
    DrawLaunchers(*d, st);
    DrawGuns(*d, st);
}

}  // namespace

void DrawShipDiagram1() { DrawDiagramOf(1); }
void DrawShipDiagram2() { DrawDiagramOf(2); }
void DrawShipDiagram3() { DrawDiagramOf(3); }
void DrawShipDiagram4() { DrawDiagramOf(4); }
void DrawShipDiagram5() { DrawDiagramOf(5); }
void DrawShipDiagram6() { DrawDiagramOf(6); }
void DrawShipDiagram201() { DrawDiagramOf(201); }
void DrawShipDiagram202() { DrawDiagramOf(202); }
void DrawShipDiagram205() { DrawDiagramOf(205); }
void DrawShipDiagram() { DrawDiagramOf(PlayerShipType); }
