/*
 * Turns a saved game's text into a SavedGameRecord and back. Each section is described once as a
 * template over a visitor V, either the reader or the writer; Field, Text and the Addition gates
 * move each value in the visitor's direction, and Reading<V> limits repairs to reading.
 * ParseSavedGame checks the header lines, then walks the lines, matching header lines to sections
 * and handing each to SectionLines. The version read from [GAME VERSION] sets flags that choose
 * the older layouts of later sections. SavedGameText writes the header, then every carried section
 * in Headers order under this program's own version.
 */
#include "handheld/savefile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <type_traits>

#include "handheld/savegame.h"
#include "handheld/savelines.h"
#include "handheld/savequestsections.h"
#include "handheld/saveworldsections.h"
#include "platform/folders.h"
#include "world/bases.h"
#include "world/credits.h"
#include "world/marketfile.h"
#include "world/shipclasses.h"
#include "world/starmap.h"
#include "world/texthelpers.h"

namespace {

// Index 0 is empty so that a section number indexes this array directly, and the empty entry is
// what SaveSectionHeader returns for a number out of range. Header lines must match these strings
// exactly.
const std::array<std::string, SaveSectionCount + 1> Headers = {
    "",
    "[GAME VERSION]", "[PLAYER VALUES]", "[WALKING ON SHIP]", "[PLAYER WOUNDS]", "[PLAYER PROFICIENCIES]",
    "[PLAYER SHIP]", "[OTHER PLAYER SHIP VALUES]", "[CHARTED COURSE]", "[FACTION STANDINGS]", "[KILLS]",
    "[CHARACTER KILLS]", "[CRIMINAL OFFENCES]", "[OUTSTANDING FINES]", "[BANNED]", "[BASE VISITED]",
    "[REPUTATION]", "[PASSENGERS]", "[CARGO]", "[PLAYER MISSIONS]", "[ACTIVE MISSIONS]",
    "[MERCENARIES' GUILD MISSIONS]", "[MERCHANTS' GUILD MISSIONS]", "[FIXER MISSIONS]", "[WINGMEN FOR HIRE]",
    "[WINGMAN]", "[BACKPACK]", "[LOCKER]", "[PLAYER'S CHARACTERS]", "[CHARACTERS]", "[BOARDED SHIPS]",
    "[SYSTEM CONTROL]", "[FLEETS]", "[FLEET BATTLES]", "[FLEET CONSTRUCTIONS]", "[LOCATION]",
    "[LANDING STRIPS]", "[OBJECTS ON THE GROUND]", "[BLOOD ON BASE]", "[SMOKE]", "[BARTENDER SAID]",
    "[COMMODITIES]", "[QUEST CHARACTERS]", "[QUEST CHARACTER DIALOGUES]",
    "[QUEST CHARACTER DIALOGUE REPLIES SELECTED]", "[QUEST BARTENDER]", "[QUEST MISSIONS]", "[QUEST SHIPS]",
    "[QUEST SHIP DIALOGUES]", "[QUEST VARIABLES]", "[QUEST TRIGGERS]", "[QUEST TIMERS]", "[QUEST ITEMS]",
    "[QUEST CLEARNAVS]", "[QUEST NAV MARKERS]", "[QUEST INFORMATION]", "[COMPLETED QUESTS]",
    "[COMMODITY EVENTS]", "[NEWSFEED]", "[ACHIEVEMENTS]", "[OTHER STUFF]",
};

template <typename V>
void PlayerValuesLines(V& v, SavedPlayerValuesRecord& p) {
    Field(v, p.MinutesAwake);
    Field(v, p.MerchantsGuildMember);
    Field(v, p.MercenariesGuildMember);
    v.Text(p.GuildMembershipNumber, GuildNumberLength);
    Field(v, p.Male);
    // When an Addition gate returns false, the fields after it are neither read nor written and
    // keep the record's value; each gate lets a file stop at that point.
    if (!v.Addition(p.Additions)) return;
    Field(v, p.HasPallix5000);
    if (!v.Addition(p.Additions)) return;
    Field(v, p.Quickness);
    if (!v.Addition(p.Additions)) return;
    Field(v, p.ZephraneLevel);
}

template <typename V>
void WalkingLines(V& v, SavedWalkingRecord& w, bool before07) {
    Field(v, w.OnFoot);
    Field(v, w.WalkedShip);
    Field(v, w.DockedShip);
    Field(v, w.ArriveAtShipHatch);
    // Only a reader runs the repair below; a writer returns after the four fields.
    if (!Reading<V>) return;
    // Older programs wrote 250 and 251 for no ship.
    for (uint16_t* ship : {&w.WalkedShip, &w.DockedShip})
        if (before07 && (*ship == 250 || *ship == 251)) *ship = NoWalkedShip;
}

template <typename V>
void WoundLines(V& v, WoundRecord& w) {
    Field(v, w.Bleeding);
    v.Glyph(w.Glyph);
    Field(v, w.Severity);
    Field(v, w.X);
    Field(v, w.Y);
    Field(v, w.Region);
}

template <typename V>
void ShipLines(V& v, SavedShipRecord& s) {
    Field(v, s.Type);
    // The record that follows depends on the Type just moved, so Type must come first in the
    // section.
    if (IsFighterHull(s.Type))
        FighterLines(v, s.Fighter);
    else
        CapitalLines(v, s.Capital);
}

template <typename V>
void FittingsLines(V& v, SavedFittingsRecord& f, bool allMissiles) {
    Field(v, f.ArmourMaterial);
    Field(v, f.EngineLevel);
    Field(v, f.HiddenCompartmentCapacity);
    for (int m = 1; m <= (allMissiles ? 6 : 4); m++) Field(v, f.Missiles[m]);
    Field(v, f.ComponentFitted);
    Field(v, f.CargoExpansion);
    Field(v, f.RepairDroidFitted);
    Field(v, f.RadarModel);
    Field(v, f.ShieldGeneratorLevel);
    Field(v, f.TurretMounted);
    if (!v.Addition(f.Additions)) return;
    Field(v, f.TurretAiFitted);
    Field(v, f.TurretAiOn);
    Field(v, f.TurretCapacitor);
    if (!v.Addition(f.Additions)) return;
    Field(v, f.RepairNanobots);
    if (!v.Addition(f.Additions)) return;
    Field(v, f.IgnoreNewContacts);
}

template <typename V>
void CourseLines(V& v, SavedCourseRecord& c, bool before07) {
    // On reading, the line is still consumed so that later lines stay in place, and only then is
    // its value cleared for old files.
    if constexpr (Reading<V>) {
        Field(v, c.FleetIsNavTarget);
        // Older programs wrote a line here that nothing reads.
        if (before07) c.FleetIsNavTarget = false;
    } else {
        Field(v, c.FleetIsNavTarget);
    }
    // The number of systems on a course is not capped. If any system on it is outside
    // 1..SystemCount, the whole course is dropped, for example a course through system 0. This
    // check runs on writing too.
    RunOfEntries(v, c.Systems, SIZE_MAX, [](V& r, uint16_t& system) { Field(r, system); });
    // A course through a system that is not on the map is no course.
    if (std::any_of(c.Systems.begin(), c.Systems.end(), [](uint16_t s) { return s < 1 || s > SystemCount; }))
        c.Systems.clear();
}

template <typename V>
void OffenceLines(V& v, SavedRecordsRecord& r) {
    // Offences 1 to 6 are always present. Offences 7 to 10 sit behind one gate, and offences 11,
    // 12 and 13 each sit behind their own, so a file can end after any one of them.
    for (int k = 1; k <= 6; k++) Field(v, r.Offences[k]);
    if (!v.Addition(r.OffenceAdditions)) return;
    for (int k = 7; k <= 10; k++) Field(v, r.Offences[k]);
    for (int k = 11; k <= 13; k++) {
        if (!v.Addition(r.OffenceAdditions)) return;
        Field(v, r.Offences[k]);
    }
}

// "12-30": base 12 banned for 30 more days.
template <typename V>
void BanLine(V& v, SavedBanRecord& ban) {
    if constexpr (Reading<V>) {
        // For example, "12-30" reads as base 12 with 30 days. A line without a dash is read whole
        // as the base, with 0 days, so "12" gives base 12 and 0 days.
        std::string_view line = v.Take();
        std::size_t dash = line.find('-');
        ban.Base = NumberOfLine<uint8_t>(line.substr(0, dash));
        ban.Days = dash == std::string_view::npos ? 0 : NumberOfLine<uint8_t>(line.substr(dash + 1));
    } else {
        v.Line(std::to_string(ban.Base) + "-" + std::to_string(ban.Days));
    }
}

template <typename V>
void OtherStuffLines(V& v, SavedOtherStuffRecord& o) {
    Field(v, o.MarketHoursPending);
    Field(v, o.MarketHourLatch);
    Field(v, o.BoardRefreshPending);
    Field(v, o.BoardRefreshLatch);
    // Each gate can end the section early, leaving the fields after it at their record values. The
    // three clerk counters share one gate.
    if (!v.AdditionToEnd(o.Additions)) return;
    Field(v, o.CasinoShipAfloat);
    if (!v.AdditionToEnd(o.Additions)) return;
    Field(v, o.CasinoBanDays);
    if (!v.AdditionToEnd(o.Additions)) return;
    Field(v, o.SelectedNavPoint);
    if (!v.AdditionToEnd(o.Additions)) return;
    Field(v, o.SelectedFleetMarker);
    if (!v.AdditionToEnd(o.Additions)) return;
    Field(v, o.ClerkCounter);
    Field(v, o.SecondClerkCounter);
    Field(v, o.FineClerkCounter);
    if (!v.AdditionToEnd(o.Additions)) return;
    Field(v, o.MissionCharacterHintShown);
}

// One section, written or read; sections not carried here have no lines.
template <typename V>
void SectionLines(V& v, int section, SavedGameRecord& g, const SavedVersionRecord& version) {
    // Sections without a case here go to the world and quest helpers. Each helper is asked
    // separately, and it handles only the sections it claims.
    switch (section) {
        case GameVersionSection: v.Text(g.Version, 255); break;
        case PlayerValuesSection: PlayerValuesLines(v, g.PlayerValues); break;
        case WalkingOnShipSection: WalkingLines(v, g.Walking, version.Before07); break;
        case PlayerWoundsSection: RunOfEntries(v, g.Wounds, MaxPlayerWounds, WoundLines<V>); break;
        case PlayerProficienciesSection:
            RunOfEntries(v, g.Skills, SavedSkillCount, [](V& r, int16_t& skill) { Field(r, skill); });
            break;
        case PlayerShipSection: ShipLines(v, g.Ship); break;
        case OtherPlayerShipValuesSection: FittingsLines(v, g.Fittings, !version.Before0542); break;
        case ChartedCourseSection: CourseLines(v, g.Course, version.Before07); break;
        case FactionStandingsSection: Field(v, g.Records.Standings); break;
        case KillsSection: Field(v, g.Records.Kills); break;
        case CharacterKillsSection: Field(v, g.Records.CharacterKills); break;
        case CriminalOffencesSection: OffenceLines(v, g.Records); break;
        case OutstandingFinesSection: Field(v, g.Records.OutstandingFines); break;
        case BannedSection:
            RunOfEntries(v, g.Bans, SIZE_MAX, BanLine<V>);
            // Bans that name no saved base are dropped once the section is done. This runs when
            // writing as well, on the writer's copy.
            std::erase_if(g.Bans, [](const SavedBanRecord& ban) { return ban.Base < 1 || ban.Base > SavedBaseCount; });
            break;
        case BaseVisitedSection:
            // At most SavedBaseCount entries are moved.
            RunOfEntries(v, g.BasesVisited, SavedBaseCount, [](V& r, bool& visited) { Field(r, visited); });
            break;
        case ReputationSection:
            Field(v, g.Reputation.Mercenary);
            Field(v, g.Reputation.Merchant);
            Field(v, g.Reputation.Fixer);
            break;
        case CommoditiesSection:
            // The lines a market holds; the market's reader drops the rest.
            RunOfEntries(v, g.MarketLines, MarketLineCount,
                         [](V& r, std::string& line) { r.Text(line, MarketLineLimit); });
            break;
        case OtherStuffSection: OtherStuffLines(v, g.OtherStuff); break;
        default:
            if (IsWorldSection(section)) WorldSectionLines(v, section, g, version);
            if (IsQuestSection(section)) QuestSectionLines(v, section, g, version);
            break;
    }
}

// A section is carried when it is numbered up to Reputation, when it is the commodities or
// other-stuff section, or when the world or quest helpers carry it. The writer writes exactly
// these sections.
bool SectionCarried(int section) {
    return section <= ReputationSection || section == CommoditiesSection || section == OtherStuffSection ||
           WorldSectionCarried(section) || QuestSectionCarried(section);
}

// The system must be in 1..SystemCount and the base in 1..SavedBaseCount, and the base must lie in
// that system.
bool HeaderSound(const SavedHeaderRecord& h) {
    return h.System >= 1 && h.System <= SystemCount && h.Base >= 1 && h.Base <= SavedBaseCount &&
           SystemOfBase(h.Base) == h.System;
}

// The clock is read by its places, the year from the first four, and the year is
// written as a plain number: only a year of four digits and its "." read back as
// they were written. The game's clock starts in 2671 and cannot run to 10000, so
// a clock of any other year was written by no game.
bool ClockYearSound(std::string_view clock) {
    // For example, "2671.001.08:00:00" passes. "0671.001" fails on its leading zero, and "671.001"
    // fails because place 4 is not a dot.
    if (clock.size() < 5 || clock[4] != '.' || clock[0] == '0') return false;
    return std::all_of(clock.begin(), clock.begin() + 4, [](char c) { return c >= '0' && c <= '9'; });
}

// A field of the clock (first character 1-based, length) as a number.
int ClockField(std::string_view text, std::size_t first, std::size_t length) {
    // The field needs first - 1 + length characters, or it reads 0. For example,
    // ClockField("2671.042.08:30:15", 6, 3) takes "042" and gives 42.
    if (text.size() < first - 1 + length) return 0;
    return NumberOfLine<int>(text.substr(first - 1, length));
}

void ReadHeader(const std::vector<std::string_view>& lines, SavedHeaderRecord& h) {
    // The header needs eight lines, which ParseSavedGame checks before calling. Names are cut to
    // their field lengths.
    h.SaveName = std::string(lines[0].substr(0, SaveNameLength));
    h.FirstName = std::string(lines[1].substr(0, PilotNameLength));
    h.LastName = std::string(lines[2].substr(0, PilotNameLength));
    h.System = NumberOfLine<uint8_t>(lines[3]);
    h.Base = NumberOfLine<uint8_t>(lines[4]);
    double credits = TextToAmount(std::string(lines[5]));
    // A credit amount that is not finite reads 0, and the result is then held within
    // 0..MaxCredits.
    h.Credits = std::clamp(std::isfinite(credits) ? credits : 0.0, 0.0, MaxCredits);
    std::string_view clock = lines[6];
    h.Year = static_cast<uint16_t>(ClockField(clock, 1, 4));
    // The day is held to 1..365, the hour to 0..23 and the minute to 0..59. The year is not
    // clamped, since ClockYearSound has already checked it.
    h.Day = static_cast<uint16_t>(std::clamp(ClockField(clock, 6, 3), 1, 365));
    h.Hour = static_cast<uint8_t>(std::clamp(ClockField(clock, 10, 2), 0, 23));
    h.Minute = static_cast<uint8_t>(std::clamp(ClockField(clock, 13, 2), 0, 59));
    // Seconds are held to 0..59 and stored as ticks times 100, so "15" becomes 1500.
    h.Ticks = static_cast<uint16_t>(std::clamp(ClockField(clock, 16, 2), 0, 59) * 100);
    h.Quadrant = NumberOfLine<uint8_t>(lines[7]);
    // A quadrant outside 1..4 falls back to 1.
    if (h.Quadrant < 1 || h.Quadrant > 4) h.Quadrant = 1;
}

SavedVersionRecord VersionFlags(const std::string& version) {
    SavedVersionRecord flags;
    // Each flag is true when the file's version is older than the one named.
    flags.Before07 = !VersionAtLeast(version, "0.7");
    flags.Before0542 = !VersionAtLeast(version, "0.5.4.2");
    flags.Before05 = !VersionAtLeast(version, "0.5");
    flags.Before053 = !VersionAtLeast(version, "0.5.3");
    flags.Before054 = !VersionAtLeast(version, "0.5.4");
    flags.Before064 = !VersionAtLeast(version, "0.6.4");
    return flags;
}

}  // namespace

int SaveSectionOfLine(std::string_view line) {
    // Any line not starting with '[' is rejected at once; otherwise the whole line is compared
    // with every header, with no trimming.
    if (line.empty() || line[0] != '[') return 0;
    for (int s = 1; s <= SaveSectionCount; s++)
        if (line == Headers[s]) return s;
    return 0;
}

const std::string& SaveSectionHeader(int section) {
    return Headers[section >= 1 && section <= SaveSectionCount ? section : 0];
}

std::vector<uint8_t> WrittenSaveSections() {
    std::vector<uint8_t> sections;
    for (int s = 1; s <= SaveSectionCount; s++)
        if (SectionCarried(s)) sections.push_back(static_cast<uint8_t>(s));
    return sections;
}

std::string SavedClockText(const SavedHeaderRecord& h) {
    char text[40];
    // This mirrors the places ReadHeader reads: the day is padded to 3 digits, and the seconds are
    // Ticks / 100. For example, Ticks 1550 writes "15".
    std::snprintf(text, sizeof text, "%d.%03d.%02d:%02d:%02d", h.Year, h.Day, h.Hour, h.Minute, h.Ticks / 100);
    return text;
}

bool ParseSavedGame(std::string_view text, SavedGameRecord& game) {
    game = {};
    SaveTextReader reader(text);
    const std::vector<std::string_view>& lines = reader.Lines;
    // The line right after the header must be exactly "[GAME VERSION]", and at least one more line
    // must follow it.
    if (lines.size() < HeaderLineCount + 2 || lines[HeaderLineCount] != Headers[GameVersionSection]) return false;
    // The year is checked before ReadHeader, because ReadHeader takes the year without any check.
    if (!ClockYearSound(lines[6])) return false;
    ReadHeader(lines, game.Header);
    if (!HeaderSound(game.Header)) return false;
    // Reading starts at the version header, so the loop meets it as its first section.
    reader.At = HeaderLineCount;
    SavedVersionRecord version;
    // Every save the game writes carries the player's ship and its fittings. A
    // file without the ship would leave in play whatever ship the game held
    // before the load (none at all when loaded from the main menu), which no
    // later save could write back; one without the fittings would leave the
    // last game's shield generator, whose top the next load sets anew over the
    // shields this file gave.
    bool shipRead = false, fittingsRead = false;
    while (!reader.Ended()) {
        // Non-header lines are skipped. SectionsRead records every header met, in file order,
        // including any repeats.
        int section = SaveSectionOfLine(reader.Lines[reader.At++]);
        if (section == 0) continue;  // a line between sections that is no header
        game.SectionsRead.push_back(static_cast<uint8_t>(section));
        SectionLines(reader, section, game, version);
        // A section cut short marks the reader damaged, and that rejects the whole file.
        if (reader.Damaged) return false;
        if (section == GameVersionSection) {
            // A file is refused when its version is newer than this program's. For example, a
            // program at "0.7" refuses a file at "0.7.1".
            if (!VersionAtLeast(VersionText, game.Version)) return false;
            version = VersionFlags(game.Version);
        }
        if (section == PlayerShipSection) {
            if (!SavedShipTypeKnown(game.Ship.Type)) return false;
            shipRead = true;
        }
        if (section == OtherPlayerShipValuesSection) fittingsRead = true;
        // [OTHER STUFF] ends the parse and nothing after it is read. The file is accepted only if
        // both the ship and its fittings were read.
        if (section == OtherStuffSection) return shipRead && fittingsRead;
    }
    // Reaching the end without [OTHER STUFF] counts as damage.
    return false;
}

std::string SavedGameText(const SavedGameRecord& game) {
    SavedGameRecord g = game;
    // Every section is written in this version's layout, so the file must say
    // this version: a game read from an older file would otherwise be read back
    // in the old layout and come apart.
    g.Version = VersionText;
    SaveTextWriter writer;
    const SavedHeaderRecord& h = g.Header;
    for (const std::string& line : {h.SaveName, h.FirstName, h.LastName}) writer.Text(line, 0);
    writer.Number(h.System);
    writer.Number(h.Base);
    // Credits are written with two decimals and read back through TextToAmount.
    writer.Line(FormatTwoDecimals(h.Credits));
    writer.Line(SavedClockText(h));
    writer.Number(h.Quadrant);
    for (int s = 1; s <= SaveSectionCount; s++) {
        if (!SectionCarried(s)) continue;
        writer.Line(Headers[s]);
        // The version record passed is default-built, since g.Version is this program's own.
        SectionLines(writer, s, g, {});
    }
    writer.Out.pop_back();  // the last value has no line end
    return writer.Out;
}
