/*
 * Draws each page of the handheld and keeps the per-page state that the buttons and the wheel move
 * through. DrawHandheldPage dispatches on state.Page to one draw routine per page, and hands the
 * two map pages to the DrawMap hook. Before their pages are drawn, EnterMissionsPage,
 * CountManifestPages and BuildTradeList fill PageCount, ListCount and the shared ListLines and
 * ListLineCodes arrays. The trade page works out a base's imports and exports only when the
 * pointed line changes, using the StockRate and TargetStock hooks and the reference prices held in
 * the state. Most pages read the player's globals directly, and the standings page also writes a
 * floor back into them.
 */
#include "handheld/handheldpages.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "fleets/news.h"
#include "missions/offertexts.h"
#include "onfoot/cargomanifest.h"
#include "onfoot/combat.h"
#include "platform/hooks.h"
#include "platform/input.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "world/baseprofiles.h"
#include "world/credits.h"
#include "world/missionrecords.h"
#include "world/missionslots.h"
#include "world/playerstate.h"
#include "world/records.h"
#include "world/starmap.h"
#include "world/texthelpers.h"
#include "world/textlines.h"
#include "world/vocabulary.h"

namespace {

// Colour of most page text; the home page, trade info, ban lines and the pointed trade line use
// their own literal colours.
constexpr uint8_t PageColour = Green;
const std::string Rule(39, '-');

// "3/7" ending in column 43 of row 6, when there is more than one sub-page.
void WritePageCounter(uint16_t index, uint16_t count) {
    // A single sub-page shows no counter. For index 3 of 7, "3/7" has three characters, starts at
    // column 41 and ends in 43.
    if (count <= 1) return;
    std::string text = std::to_string(index) + "/" + std::to_string(count);
    WriteText(44 - static_cast<int>(text.size()), 6, PageColour, text);
}

// Ceiling division, so 0 lines give 0 pages and 23 lines at 10 per page give 3.
uint16_t PagesFor(uint16_t lines, int perPage) { return static_cast<uint16_t>((lines + perPage - 1) / perPage); }

std::string BannedText(int days) {
    return days == 1 ? "Banned: 1 day left" : "Banned: " + std::to_string(days) + " days left";
}

// Bases that BannedFromBase does not hold count as 0 days, which callers treat as not banned.
int BanDaysOfBase(uint8_t base) { return BannedFromBase.Holds(base) ? BannedFromBase[base] : 0; }

// ---- home page: where the player is, and the news ----

const char* QuadrantName(uint8_t quadrant) {
    // Quadrants outside 1..4 give an empty name, so nothing is written.
    switch (quadrant) {
        case 1: return "Crimson Quadrant";
        case 2: return "Viridian Quadrant";
        case 3: return "Mauve Quadrant";
        case 4: return "Alizarin Quadrant";
        default: return "";
    }
}

void DrawHomePage(const HandheldStateRecord& s) {
    // LookUpUniverse fills the Universe globals for one nav point of a system. The name and nav
    // count are copied here because the later lookups overwrite them.
    LookUpUniverse(CurrentSystem, 1);
    std::string system = UniverseSystemName;
    uint8_t navCount = UniverseNavCount;
    if (OnBase) {
        // The base name comes from the first nav point whose base number matches CurrentBase; nav
        // points without a base are skipped.
        for (uint8_t k = 1; k <= navCount; k++) {
            LookUpUniverse(CurrentSystem, k);
            if (UniverseBaseName.empty() || UniverseBaseNumber != CurrentBase) continue;
            WriteText(5, 5, 8, UniverseBaseName);
            break;
        }
        LoadBaseProfile(CurrentBase);
        WriteText(5, 6, 8, BaseClassWords(BaseClass));
    }
    // The name plus " System" always ends in column 43: it starts at 37 minus the name's length
    // and adds seven characters.
    WriteText(37 - static_cast<int>(system.size()), 5, 8, system + " System");
    std::string quadrant = QuadrantName(CurrentQuadrant);
    WriteText(44 - static_cast<int>(quadrant.size()), 6, 8, quadrant);
    WriteText(5, 8, 8, Rule);
    // Bounding by the shorter vector keeps both indexings below inside their vectors.
    int count = std::min<int>(ShownNewsLineCount, static_cast<int>(std::min(ShownNewsLines.size(), ShownNewsKinds.size())));
    if (count == 0) {
        WriteText(18, 23, 8, "NO NEWS ITEMS");
        return;
    }
    for (int j = 1; j <= NewsLinesShown; j++) {
        int line = s.NewsScrollOffset + j;  // 1-based
        if (line > count) break;
        WriteText(5, 8 + 2 * j, ShownNewsKinds[line - 1], ShownNewsLines[line - 1]);
    }
}

// ---- missions ----

// The mission at position p of the list becomes the one shown.
void SelectMissionAt(HandheldStateRecord& s, int position) {
    // Cleared first, so a position with no mission leaves nothing deletable while the previous
    // number stays selected.
    s.MissionDeletable = false;
    uint16_t number = NavMapMissionNumber(position);
    if (number == 0) return;
    s.SelectedMissionNumber = static_cast<uint8_t>(number);
    // Numbers of 200 and above are never deletable; below that, MissionMayBeDeleted decides.
    if (number < 200) s.MissionDeletable = MissionMayBeDeleted(static_cast<uint8_t>(number));
}

bool IsFixerJob(uint8_t kind) {
    switch (kind) {
        // The mission kinds treated as fixer jobs by the deletion rule in MissionMayBeDeleted.
        case 101: case 102: case 103: case 104: case 105: case 107: case 108: case 114: return true;
        default: return false;
    }
}

void DrawMissionsPage(const HandheldStateRecord& s) {
    // PageCount is the number of missions counted by EnterMissionsPage.
    if (s.PageCount == 0) {
        WriteText(19, 23, PageColour, "NO MISSIONS");
        return;
    }
    std::string heading = "MISSION " + std::to_string(s.PageIndex) + "/" + std::to_string(s.PageCount);
    // Centres the heading: "MISSION 2/5" has 11 characters and starts at 3 + 32/2 = 19.
    WriteText(3 + (43 - static_cast<int>(heading.size())) / 2, 8, PageColour, heading);
    DrawMissionOffer(1, s.SelectedMissionNumber);
}

// ---- manifest ----

// Free cargo space: whole units unless a part-unit of repair nanobots is aboard.
std::string FreeCargoText() {
    int capacity = PlayerCargoCapacity();
    // Any part-unit of nanobots switches to the exact figure with one decimal.
    if (RepairNanobots % 10 == 0) return std::to_string(capacity - static_cast<int>(CargoUnitsUsed()));
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", capacity - CargoUnitsUsedExact());
    return text;
}

void DrawManifestPage(const HandheldStateRecord& s) {
    WritePageCounter(s.PageIndex, s.PageCount);
    WriteText(11, 8, PageColour, "PASSENGER & CARGO MANIFEST");
    int first = (s.PageIndex - 1) * ManifestLinesPerPage;
    for (int j = 1; j <= ManifestLinesPerPage; j++) {
        int line = first + j;
        // Stops at the end of the list or at the first index ListLines does not hold.
        if (line > s.ListCount || !ListLines.Holds(line)) break;
        WriteText(5, 10 + 2 * j, PageColour, ListLines[line]);
    }
    if (s.ListCount == 0) WriteText(21, 21, PageColour, "NOTHING");
    WriteText(5, 34, PageColour, Rule);
    WriteText(5, 36, PageColour, "CREDITS: " + FormatCredits(PlayerCredits));
    std::string cargo = "CARGO SPACE: " + FreeCargoText() + "/" + std::to_string(PlayerCargoCapacity());
    if (HiddenCompartmentCapacity > 0) cargo += " (" + std::to_string(HiddenCompartmentCapacity) + " hidden)";
    WriteText(5, 38, PageColour, cargo);
    int capacity = PlayerPassengerCapacity();
    WriteText(5, 40, PageColour,
              "PASSENGER CABINS: " + std::to_string(capacity - TransportPassengerCount()) + "/" + std::to_string(capacity));
}

// ---- trade information ----

// Keeps a list of ten best first: c goes before the first entry it beats; an
// equal score does not pass an entry, and the tenth falls out.
void InsertRanked(IndexedArray<uint8_t, 1, TradeListSize>& list, int (&scores)[TradeListSize + 1], uint8_t c,
                  int score, bool lowestFirst) {
    // Slot 0 of scores is unused. An empty slot is always taken. With lowestFirst, scores -30 and
    // -20 and a new -25, slot 1 is kept and the new entry goes into slot 2. When all ten are
    // filled and none is worse, nothing is inserted.
    for (int k = 1; k <= TradeListSize; k++) {
        bool worse = lowestFirst ? scores[k] > score : scores[k] < score;
        if (list[k] != 0 && !worse) continue;
        // Shifts the tail down one place; the old tenth entry is overwritten.
        for (int j = TradeListSize; j > k; j--) {
            list[j] = list[j - 1];
            scores[j] = scores[j - 1];
        }
        list[k] = c;
        scores[k] = score;
        return;
    }
}

void DrawTradeInfo(HandheldStateRecord& s, int line, uint8_t base) {
    // Unvisited bases, and bases BaseVisited does not hold, get the notice and never have their
    // lists worked out.
    if (!BaseVisited.Holds(base) || !BaseVisited[base]) {
        WriteText(27, 20, 7, "NO INFORMATION");
        WriteText(30, 22, 7, "AVAILABLE");
        WriteText(25, 27, 7, "YOU HAVEN'T VISITED");
        WriteText(28, 29, 7, "THIS BASE YET");
        return;
    }
    // The cache is keyed on the list line, not the base, so moving the pointer to another line
    // recomputes both lists.
    if (s.TradeInfoRow != line) {
        s.TradeInfoRow = static_cast<uint8_t>(line);
        WorkOutTradeLists(s, base);
    }
    WriteText(25, 14, 7, "Top imports:");
    WriteText(25, 27, 7, "Top exports:");
    // Lists fill from slot 1, so an empty first slot means an empty list.
    if (s.TopImports[1] == 0) WriteText(27, 16, 7, "NONE");
    if (s.TopExports[1] == 0) WriteText(27, 29, 7, "NONE");
    for (int k = 1; k <= TradeListSize; k++) {
        // Imports go on rows 16 to 25 and exports on rows 29 to 38.
        if (s.TopImports[k] != 0) WriteText(27, 15 + k, 7, CommodityName(s.TopImports[k]));
        if (s.TopExports[k] != 0) WriteText(27, 28 + k, 7, CommodityName(s.TopExports[k]));
    }
}

void DrawLocationPanel(const HandheldStateRecord& s, int line, uint8_t base) {
    LoadBaseProfile(base);
    std::string kind = BaseClassWords(BaseClass);
    // A base with class words gets one blank row before SYSTEM:. A class that BaseClassWords
    // leaves empty closes up that row.
    int o = kind.empty() ? 0 : 1;
    WriteText(51, 31, PageColour, "LOCATION:");
    WriteText(53, 32, PageColour, ListLines[line]);
    WriteText(53, 33, PageColour, kind);
    // The system comes from the row arrays that BuildTradeList sorted together with ListLines.
    LookUpUniverse(s.TradeRowSystem[line], 1);
    WriteText(51, 34 + o, PageColour, "SYSTEM:");
    WriteText(53, 35 + o, PageColour, UniverseSystemName);
    static const char* const Quadrants[] = {"", "Crimson", "Viridian", "Mauve", "Alizarin"};
    uint8_t quadrant = s.TradeRowQuadrant[line];
    WriteText(51, 37 + o, PageColour, "QUADRANT:");
    // Quadrant codes above 4 show blank.
    WriteText(53, 38 + o, PageColour, quadrant <= 4 ? Quadrants[quadrant] : "");
    int days = BanDaysOfBase(base);
    if (days > 0) WriteText(51, 41 + o, 12, BannedText(days));
}

void DrawTradePage(HandheldStateRecord& s) {
    WritePageCounter(s.PageIndex, s.PageCount);
    WriteText(15, 8, PageColour, "IMPORTS AND EXPORTS");
    int first = (s.PageIndex - 1) * TradeLinesPerPage;
    for (int j = 1; j <= TradeLinesPerPage; j++) {
        int line = first + j;
        // Bounded by both the built list and the row arrays' capacity of 46.
        if (line > s.ListCount || line > TradeBaseCapacity) break;
        int y = 10 + 2 * j;
        uint8_t base = static_cast<uint8_t>(ListLineCodes[line]);
        // The pointer over the two-row band y-1..y, in columns 3 to 45, makes this the pointed
        // line. Only that line gets the info and location panels, and this is checked again each
        // frame.
        bool pointed = MouseIn(3, y - 1, 45, y);
        if (pointed) {
            DrawTradeInfo(s, line, base);
            WriteText(5, y, 14, ListLines[line]);
            DrawLocationPanel(s, line, base);
        } else {
            // Lines of banned bases are drawn in colour 12.
            WriteText(5, y, BanDaysOfBase(base) > 0 ? 12 : PageColour, ListLines[line]);
        }
    }
}

// ---- statistics ----

// A bar of full cells from `first`, then one part-filled cell; it stops at its bracket.
void DrawBar(int first, int row, int cells, int value, int perCell) {
    // A negative value draws nothing.
    if (value < 0) return;
    // Value 450 at 200 per cell gives 2 full cells, and 50*4/200 = 1 quarter gives glyph 176 in
    // the third cell.
    int full = std::min(value / perCell, cells);
    for (int i = 0; i < full; i++) PutCell(first + i, row, PageColour, 219);
    // A full bar has no room for a part cell.
    if (full >= cells) return;
    int part = value % perCell * 4 / perCell;  // quarters of a cell
    if (part >= 1) PutCell(first + full, row, PageColour, static_cast<uint8_t>(175 + part));
}

// A name with dots to a count that ends in column 43 and covers the dots.
void WriteCountRow(int row, const std::string& name, uint16_t count) {
    // The dots fill columns 12 to 41. The name is written opaque from column 5 over their left
    // end, and the count is written opaque so it ends in 43. A count of 7 writes " 7" at column
    // 42.
    WriteText(12, row, PageColour, std::string(30, '.'));
    WriteTextOpaque(5, row, PageColour, name + " ");
    std::string number = " " + std::to_string(count);
    WriteTextOpaque(44 - static_cast<int>(number.size()), row, PageColour, number);
}

void DrawKillsPage(const HandheldStateRecord& s) {
    // Sub-page 1 shows ships and any other index shows characters. The counter is written here,
    // not by WritePageCounter.
    bool ships = s.PageIndex == 1;
    WriteText(41, 6, PageColour, ships ? "1/2" : "2/2");
    if (ships) {
        WriteText(17, 8, PageColour, "SHIPS DESTROYED");
        for (uint8_t f = 1; f <= FactionsWithStanding; f++) WriteCountRow(4 * f + 9, FactionNamePlural(f), FactionKills[f]);
    } else {
        WriteText(16, 8, PageColour, "CHARACTERS KILLED");
        // Nine character groups on rows 13, 16 and so on up to 37, named by FactionNamePlural for
        // 1 to 9.
        for (uint8_t k = 1; k <= 9; k++) WriteCountRow(3 * k + 10, FactionNamePlural(k), CharacterKills[k]);
    }
}

void DrawSkillsPage() {
    static const char* const Labels[] = {
        "Unarmed Fighting .... [               ]", "Armed Fighting ...... [               ]",
        "Gun Shooting ........ [               ]", "Rifle Shooting ...... [               ]",
        "Throwing ............ [               ]"};
    WriteText(21, 8, PageColour, "SKILLS");
    for (int k = 1; k <= 5; k++) {
        int row = 9 + 4 * k;
        WriteText(5, row, PageColour, Labels[k - 1]);
        // Proficiencies 1 to 5 at 200 per cell across 15 cells, so 3000 fills the bar.
        DrawBar(28, row, 15, PlayerProficiencies[k], 200);
    }
}

const char* StandingWord(int standing) {
    // Standings above 120 get no word. Between -19 and 19 is neutral.
    if (standing > 120) return "";
    if (standing >= 20) return "friendly";
    if (standing <= -20) return "hostile";
    return "neutral";
}

void DrawStandingsPage() {
    WriteText(16, 8, PageColour, "FACTION STANDINGS");
    for (uint8_t f = 1; f <= FactionsWithStanding; f++) {
        int row = 4 * f + 9;
        WriteText(5, row, PageColour, "............... [");
        WriteTextOpaque(5, row, PageColour, FactionNamePlural(f) + " ");
        WriteText(43, row, PageColour, "]");
        WriteTextOpaque(22, row, PageColour, std::string(21, ' '));
        // Floors the stored standing itself, not only the drawn one.
        if (FactionStanding[f] < -120) FactionStanding[f] = -120;
        // Maps -120..120 onto 0..21 cells. A standing of 0 gives 120*21/240 = 10, and values above
        // 120 are clamped to 21.
        int reach = std::clamp((FactionStanding[f] + 120) * 21 / 240, 0, 21);
        for (int x = 22; x < 22 + reach; x++) PutCell(x, row, 32, ' ');
        // The word is printed at column 29, over the bar.
        WriteGlyphs(29, row, StandingWord(FactionStanding[f]));
    }
}

// Offence k uses entry k-1, so this array must match OffenceKinds in count and order.
const char* const OffenceTexts[OffenceKinds] = {
    "Attacking a civilian ship", "Destroying a civilian ship", "Attacking a government vessel",
    "Destroying a government vessel", "Using illegal compartments", "Smuggling contraband", "Assault", "Murder",
    "Assault on a police officer", "Killing a police officer", "Theft", "Fleeing a contraband search",
    "Transporting a corpse"};

void DrawCriminalRecordPage() {
    WriteText(17, 8, PageColour, "CRIMINAL RECORD");
    int kinds = 0;
    // Counts the kinds present, not the number of offences.
    for (int k = 1; k <= OffenceKinds; k++) kinds += CriminalOffences[k] > 0 ? 1 : 0;
    int row = 13;
    if (kinds == 0) {
        WriteText(5, row, PageColour, "OFFENCES: NONE");
    } else {
        WriteText(5, row, PageColour, "OFFENCES:");
        // Both layouts put the first offence on row 15: from 14 plus 1, or from 13 plus 2.
        bool tight = kinds > 9;  // ten kinds or more go on consecutive rows
        if (tight) row = 14;
        for (int k = 1; k <= OffenceKinds; k++) {
            if (CriminalOffences[k] == 0) continue;
            row += tight ? 1 : 2;
            std::string text = OffenceTexts[k - 1];
            // Repeated offences append their count, as ", x3".
            if (CriminalOffences[k] > 1) text += ", x" + std::to_string(CriminalOffences[k]);
            WriteText(5, row, PageColour, text);
        }
    }
    row += 4;
    if (OutstandingFines == 0) {
        WriteText(5, row, PageColour, "OUTSTANDING FINES: NONE");
    } else {
        WriteText(5, row, PageColour, "OUTSTANDING FINES: " + std::to_string(OutstandingFines) + " credits");
        // The increments move row forward, so the status line goes below the note.
        WriteText(5, row += 2, PageColour, "(Pay outstanding fines on Port Newton");
        WriteText(5, row += 1, PageColour, "Capital Planet in the Loye System.)");
    }
    // Standing with factions 3 and 7 below -19 picks one of the four status lines.
    bool government = FactionStanding[3] < -19, militia = FactionStanding[7] < -19;
    const char* status = government && militia ? "STATUS: WANTED BY VESSARIS & MILITIA"
                         : government          ? "STATUS: WANTED BY VESSARIS"
                         : militia             ? "STATUS: WANTED BY THE MILITIA"
                                               : "STATUS: NOT WANTED";
    WriteText(5, row + 4, PageColour, status);
}

void DrawReputationPage() {
    static const char* const Labels[] = {
        "Mercenaries' Guild ..... [            ]", "Merchants' Guild ....... [            ]",
        "Fixers ................. [            ]", "Wingmen ................ [            ]"};
    const uint8_t values[] = {MercenaryReputation, MerchantReputation, FixerReputation, WingmanReputation};
    WriteText(20, 8, PageColour, "REPUTATION");
    for (int k = 0; k < 4; k++) {
        int row = 13 + 4 * k;
        WriteText(5, row, PageColour, Labels[k]);
        // Reputations at 12 per cell across 12 cells, so 144 fills a bar.
        DrawBar(31, row, 12, values[k], 12);
    }
}

void DrawAchievementsPage(const HandheldStateRecord& s) {
    WriteText(19, 8, PageColour, "ACHIEVEMENTS");
    size_t count = AchievementList.size();
    if (count == 0) {
        WriteText(23, 22, PageColour, "NONE");
        return;
    }
    WritePageCounter(s.PageIndex, s.PageCount);
    // With one sub-page the list always starts at its first entry, whatever PageIndex holds.
    size_t first = s.PageCount > 1 ? static_cast<size_t>(s.PageIndex - 1) * AchievementLinesPerPage : 0;
    // Up to 14 entries per sub-page, on rows 13 to 39.
    for (int j = 1; j <= AchievementLinesPerPage && first + j <= count; j++)
        WriteText(5, 11 + 2 * j, PageColour, AchievementList[first + j - 1]);
}

}  // namespace

// Classes 5 and 12 both read as pirate bases. Unlisted classes give an empty string, which
// DrawLocationPanel tests.
std::string BaseClassWords(uint8_t baseClass) {
    switch (baseClass) {
        case 1: return "Mining Base";
        case 2: return "Agricultural Base";
        case 3: return "Refinery";
        case 4: return "Pleasure Base";
        case 5:
        case 12: return "Pirate Base";
        case 9: return "Prison Base";
        case 10: return "Refuelling Depot";
        case 11: return "Research Facility";
        case 14: return "Kelvite Base";
        case 15: return "Grathuun Base";
        case 16: return "Capital Planet";
        default: return "";
    }
}

void EnterMissionsPage(HandheldStateRecord& s) {
    s.PageIndex = 1;
    s.MissionDeletable = false;
    // With no missions PageIndex stays 1 and nothing is selected, and the missions page then shows
    // NO MISSIONS.
    s.PageCount = static_cast<uint16_t>(CountNavMapMissions());
    if (s.PageCount > 0) SelectMissionAt(s, 1);
}

void StepHandheldMission(HandheldStateRecord& s, bool forward) {
    if (s.PageCount == 0) return;
    // Wraps at both ends: with 3 missions, forward from 3 goes to 1 and back from 1 goes to 3.
    if (forward)
        s.PageIndex = s.PageIndex >= s.PageCount ? 1 : static_cast<uint16_t>(s.PageIndex + 1);
    else
        s.PageIndex = s.PageIndex < 2 ? s.PageCount : static_cast<uint16_t>(s.PageIndex - 1);
    SelectMissionAt(s, s.PageIndex);
}

bool MissionMayBeDeleted(uint8_t slot) {
    if (!PlayerMissions.Holds(slot)) return false;
    const PlayerMissionRecord& m = PlayerMissions[slot];
    // Only completed, failed or expired missions may be deleted.
    if (!m.Completed && !m.Failed && !m.Expired) return false;
    // Even then, a fixer job whose giver is the client and whose stage parameter is 4 stays.
    return !(IsFixerJob(m.Kind) && m.GiverIsClient && m.Params[FixerStageParam] == 4);
}

void DeleteHandheldMission(HandheldStateRecord& s) {
    // The finished flags are checked again before clearing, in case the mission changed after it
    // was selected.
    if (!s.MissionDeletable || s.SelectedMissionNumber >= 200) return;
    s.MissionDeletable = false;
    uint8_t slot = s.SelectedMissionNumber;
    if (!PlayerMissions.Holds(slot)) return;
    const PlayerMissionRecord& m = PlayerMissions[slot];
    if (!m.Completed && !m.Failed && !m.Expired) return;
    ClearMissionSlot(1, slot);
    // After the count drops, the index is clamped to the last mission, and the mission now at that
    // position is selected.
    if (s.PageCount > 0) s.PageCount--;
    if (s.PageCount == 0) return;
    if (s.PageIndex > s.PageCount) s.PageIndex = s.PageCount;
    SelectMissionAt(s, s.PageIndex);
}

uint16_t CountManifestPages(HandheldStateRecord& s) {
    // BuildCargoList's count, floored at 0, becomes the manifest's line count.
    s.ListCount = static_cast<uint16_t>(std::max(0, BuildCargoList(true, OwnHold)));
    // An empty hold still has its one sub-page, which the wheel turns to.
    return std::max<uint16_t>(PagesFor(s.ListCount, ManifestLinesPerPage), 1);
}

int CompareTradeNames(const std::string& a, const std::string& b) {
    // Compares only the first nine characters, ignoring case. The end of a string counts as 0 and
    // sorts first, so "alpha" comes before "ALPHA BASE". Names equal in nine characters compare
    // equal.
    for (size_t i = 0; i < 9; i++) {
        int ca = i < a.size() ? std::toupper(static_cast<unsigned char>(a[i])) : 0;
        int cb = i < b.size() ? std::toupper(static_cast<unsigned char>(b[i])) : 0;
        if (ca != cb) return ca - cb;
        if (ca == 0) return 0;
    }
    return 0;
}

uint16_t BuildTradeList(HandheldStateRecord& s) {
    uint16_t count = 0;
    // Walks every system's nav points and makes one line for each nav point with a base, stopping
    // at 46 lines.
    for (uint8_t system = 1; system <= SystemCount; system++) {
        LookUpUniverse(system, 1);
        uint8_t navs = UniverseNavCount;
        for (uint8_t k = 1; k <= navs && count < TradeBaseCapacity; k++) {
            LookUpUniverse(system, k);
            if (UniverseBaseName.empty()) continue;
            count++;
            ListLines[count] = UniverseBaseName;
            ListLineCodes[count] = UniverseBaseNumber;
            s.TradeRowQuadrant[count] = UniverseQuadrant;
            s.TradeRowSystem[count] = system;
        }
    }
    s.ListCount = count;
    // Insertion sort: equal names keep the order of the walk.
    for (int i = 2; i <= count; i++)
        for (int j = i; j > 1 && CompareTradeNames(ListLines[j], ListLines[j - 1]) < 0; j--) {
            std::swap(ListLines[j], ListLines[j - 1]);
            std::swap(ListLineCodes[j], ListLineCodes[j - 1]);
            std::swap(s.TradeRowQuadrant[j], s.TradeRowQuadrant[j - 1]);
            std::swap(s.TradeRowSystem[j], s.TradeRowSystem[j - 1]);
        }
    return PagesFor(count, TradeLinesPerPage);
}

void WorkOutTradeLists(HandheldStateRecord& s, uint8_t base) {
    // Counts every working-out, including the ones that return early below.
    s.TradeListsWorkedOut++;
    s.TopImports.Fill(0);
    s.TopExports.Fill(0);
    // A base whose target stock of commodity 1 is 0 gets both lists left empty.
    if (CALL_HOOK(HandheldHooks.TargetStock, base, 1) == 0) return;
    int importScores[TradeListSize + 1] = {}, exportScores[TradeListSize + 1] = {};
    for (uint8_t c = 1; c <= ReferencePriceCount; c++) {
        int rate = CALL_HOOK(HandheldHooks.StockRate, base, c);
        // Stock and price are counted in hundreds so they weigh like the rate.
        int stock = CALL_HOOK(HandheldHooks.TargetStock, base, c) / 100;
        int price = static_cast<int>(s.ReferencePrices[c] / 100);
        // Rates of -5 or less are imports, scored lowest first. Rate -20, stock 5 and price 3
        // score -28, ahead of a smaller drain.
        if (rate <= -5) InsertRanked(s.TopImports, importScores, c, rate - stock - price, true);
        // Rates of 5 or more are exports, scored highest first. Rates from -4 to 4 go on neither
        // list.
        if (rate >= 5) InsertRanked(s.TopExports, exportScores, c, rate + stock + price, false);
    }
}

void ChooseNewsFilter(HandheldStateRecord& s, uint8_t mode) {
    // Choosing the mode already shown does nothing and keeps the scroll position.
    if (mode == NewsPageMode) return;
    NewsPageMode = mode;
    // The scroll is reset because the filter changes which lines are shown.
    s.NewsScrollOffset = 0;
    FilterNewsFeed();
}

void DrawHandheldPage(HandheldStateRecord& s) {
    switch (s.Page) {
        case PageHome: DrawHomePage(s); break;
        case PageMissions: DrawMissionsPage(s); break;
        case PageManifest: DrawManifestPage(s); break;
        case PageTrade: DrawTradePage(s); break;
        case PageSectorMap:
        case PageSystemMap:
            CALL_HOOK(HandheldHooks.DrawMap, s.Page == PageSectorMap);
            break;
        case PageKills: DrawKillsPage(s); break;
        case PageSkills: DrawSkillsPage(); break;
        case PageStandings: DrawStandingsPage(); break;
        case PageCriminalRecord: DrawCriminalRecordPage(); break;
        case PageReputation: DrawReputationPage(); break;
        case PageAchievements: DrawAchievementsPage(s); break;
        // The save and load pages and the group codes draw nothing here.
        default: break;
    }
}
