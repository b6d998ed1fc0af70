/*
 * Builds the saved-game records and texts that the load tests read. NewGameSavedGame describes a
 * fresh game, and KnownSavedGame overwrites it with a fully filled one, including the world and
 * quest fills. The text helpers split a save into lines and find sections by the header lines that
 * SaveSectionOfLine recognises, always skipping the first eight lines. They then remove, replace
 * or shuffle sections. OldLayoutText and DamagedSaveTexts derive older-layout and damaged variants
 * from the text of the known game.
 */
#include "savetextfixtures.h"

#include <algorithm>
#include <memory>
#include <random>

#include "handheld/savefile.h"
#include "platform/random.h"
#include "savedquestfixtures.h"
#include "savedworldfixtures.h"
#include "trade/marketlines.h"

namespace {

// Joins with newlines but leaves no trailing newline, so LinesOf(Joined(v)) gives back v for any
// non-empty v.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    if (!text.empty()) text.pop_back();
    return text;
}

// Reseeds the shared generator with 2671 before building, so the market lines are the same on
// every call. This also resets the draws seen by any later caller.
std::vector<std::string> NewMarketLines() {
    SeedRandom(2671);
    auto market = std::make_unique<MarketLinesRecord>();
    ReadMarketText("", *market);
    return SplitMarketText(MarketText(*market));
}

void FillFighter(FighterRecord& f) {
    f.HostilityPassedOn = true;
    f.AccelerationDelay = 3;
    f.Active = true;
    f.Course = 5;
    f.Attitude = -50;
    f.Glyph = 'A';
    f.Colour = 14;
    // Armour is filled to 480 while MaxArmour is 500, so the armour is below its maximum.
    f.Armour.Fill(480);
    f.Shield.Fill(500);
    f.ComponentDamage[3] = 40;
    f.Heading = 5;
    f.StepPhase = 2;
    f.EcmLevel = 0;
    f.Faction = 3;
    // Peaceful only to the odd entries 1, 3, 5 and 7.
    for (int k = 1; k <= 7; k++) f.PeacefulTo[k] = k % 2 == 1;
    f.GunType[1] = 4;
    f.GunCharge[2] = 9;
    f.MissileType = 1;
    f.MaxArmour.Fill(500);
    f.MaxShield = 500;
    f.MaxSpeed = 80;
    f.Name = "Starfall";
    f.Order = 300;
    f.TacticalOrder = 2;
    f.GuardRadius = 65500;
    f.Spin = -7;
    f.SpinStep = 3;
    f.Target = 65500;
    f.TurretFacing = 15;
    f.X = 12000;
    f.Y = 9000;
    f.AiLevel = 2;
    f.AiStyle = 3;
}

}  // namespace

SavedGameRecord NewGameSavedGame() {
    SavedGameRecord g;
    g.Header = {"Ann Lee", "Ann", "Lee", 2, 4, 3500, 2671, 1, 8, 0, 0, 1};
    g.Version = "0.7.2";
    g.SectionsRead = WrittenSaveSections();
    g.PlayerValues.Additions = 3;
    g.Ship.Type = 1;
    g.Ship.Fighter.Name = "Tessarn";
    g.Ship.Fighter.Glyph = 'T';
    g.Ship.Fighter.MaxShield = 100;
    g.Fittings.Additions = 3;
    g.Fittings.EngineLevel = 1;
    g.Fittings.TurretAiOn.Fill(true);
    g.Records.OffenceAdditions = 4;
    g.Skills.assign(SavedSkillCount, 0);
    g.BasesVisited.assign(SavedBaseCount, false);
    // Only base 3 is marked visited.
    g.BasesVisited[3] = true;
    g.MarketLines = NewMarketLines();
    g.OtherStuff.SelectedNavPoint = 7;
    g.OtherStuff.Additions = 6;
    return g;
}

SavedGameRecord KnownSavedGame() {
    SavedGameRecord g = NewGameSavedGame();
    g.Header = {"Before the big run", "Ann", "Lee", 2, 4, 12345.5, 2671, 11, 10, 25, 3700, 1};
    // Skills becomes exactly these five values, replacing the SavedSkillCount zeros set by
    // NewGameSavedGame.
    g.PlayerValues = {412, true, false, "12345 67890 13579", false, true, 40, 70, 3};
    g.Walking = {false, 65501, 65501, true};
    g.Wounds = {{true, '*', 14, 3, 4, 2}, {false, '+', 30, 5, 6, 6}};
    g.Skills = {5, -2, 0, 12, 3};
    g.Ship.Type = 3;
    FillFighter(g.Ship.Fighter);
    SavedFittingsRecord& f = g.Fittings;
    f.ArmourMaterial = {{2, 2, 1, 3}};
    f.EngineLevel = 4;
    f.HiddenCompartmentCapacity = 20;
    f.Missiles = {{3, 0, 2, 1, 4, 6}};
    f.ComponentFitted.Fill(true);
    f.CargoExpansion = true;
    f.RadarModel = 5;
    f.ShieldGeneratorLevel = 2;
    f.TurretMounted[3] = true;
    f.TurretAiFitted[3] = true;
    f.TurretAiOn[4] = false;
    f.TurretCapacitor[3] = true;
    f.RepairNanobots = 35;
    f.IgnoreNewContacts = true;
    g.Course = {false, {2, 7, 12}};
    for (int k = 1; k <= 7; k++) {
        // Standings run from -30 at k = 1 up to 30 at k = 7.
        g.Records.Standings[k] = static_cast<int8_t>(k * 10 - 40);
        g.Records.Kills[k] = static_cast<uint16_t>(k * 3);
    }
    for (int k = 1; k <= 9; k++) g.Records.CharacterKills[k] = static_cast<uint16_t>(k);
    for (int k = 1; k <= 13; k++) g.Records.Offences[k] = static_cast<uint8_t>(k + 1);
    g.Records.OutstandingFines = 2500;
    g.Bans = {{12, 30}, {40, 1}};
    // Every third base, counting from base 0, is marked visited.
    for (int b = 0; b < SavedBaseCount; b++) g.BasesVisited[b] = b % 3 == 0;
    g.Reputation = {50, 60, 70};
    g.OtherStuff = {5, true, 2, false, false, 3, 4, 65500, 2, 9, 14, true, 6};
    FillKnownWorld(g.World);
    FillKnownQuest(g.Quest);
    return g;
}

// Splits on each newline. A trailing newline yields a final empty line, and an empty text gives
// one empty line. When no newline remains, end is npos and substr takes the rest of the text.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return lines;
        start = end + 1;
    }
}

std::vector<std::string> SectionLinesOf(const std::string& text, const std::string& header) {
    std::vector<std::string> lines = LinesOf(text), section;
    bool in = false;
    for (std::size_t n = 8; n < lines.size(); n++) {
        if (SaveSectionOfLine(lines[n]) != 0) {
            if (in) break;
            in = lines[n] == header;
            continue;
        }
        if (in) section.push_back(lines[n]);
    }
    return section;
}

// Unlike Joined, every line here ends in a newline, which is the form that ReplaceSection's lines
// argument takes.
std::string JoinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Copies the lines up to the header, skips the header and its body, then keeps everything from the
// next header onwards. If the header is absent, the text is returned unchanged.
std::string WithoutSection(const std::string& text, const std::string& header) {
    std::vector<std::string> all = LinesOf(text), out;
    std::size_t n = 0;
    for (; n < all.size() && all[n] != header; n++) out.push_back(all[n]);
    if (n == all.size()) return text;
    for (n++; n < all.size() && SaveSectionOfLine(all[n]) == 0; n++) {
    }
    for (; n < all.size(); n++) out.push_back(all[n]);
    return Joined(out);
}

// Keeps the header line and swaps only its body. An empty lines argument leaves the header with no
// body, and an absent header returns the text unchanged.
std::string ReplaceSection(const std::string& text, const std::string& header, const std::string& lines) {
    std::vector<std::string> all = LinesOf(text), out;
    std::size_t n = 0;
    for (; n < all.size() && all[n] != header; n++) out.push_back(all[n]);
    if (n == all.size()) return text;
    out.push_back(all[n++]);
    if (!lines.empty()) {
        std::vector<std::string> body = LinesOf(lines);
        if (lines.back() == '\n') body.pop_back();
        out.insert(out.end(), body.begin(), body.end());
    }
    while (n < all.size() && SaveSectionOfLine(all[n]) == 0) n++;
    for (; n < all.size(); n++) out.push_back(all[n]);
    return Joined(out);
}

std::string ShuffledSections(const std::string& text, unsigned seed) {
    std::vector<std::string> all = LinesOf(text);
    std::vector<std::string> head(all.begin(), all.begin() + 8);
    std::vector<std::vector<std::string>> sections;
    for (std::size_t n = 8; n < all.size(); n++) {
        if (SaveSectionOfLine(all[n]) != 0) sections.emplace_back();
        sections.back().push_back(all[n]);
    }
    for (std::vector<std::string>& s : sections)
        if (s[0] == "[REPUTATION]") s.insert(s.end(), {"[FOO]", "a line of no section"});
    // The last section is held out of the shuffle and put back at the end, and section 0 stays
    // first. The order repeats for a given seed within one standard library, but std::shuffle's
    // algorithm is not fixed across libraries.
    std::vector<std::string> last = sections.back();
    sections.pop_back();
    // The version comes first: what it says decides how later sections read.
    std::shuffle(sections.begin() + 1, sections.end(), std::mt19937(seed));
    sections.push_back(last);
    std::vector<std::string> out = head;
    for (const std::vector<std::string>& s : sections) out.insert(out.end(), s.begin(), s.end());
    return Joined(out);
}

// Each entry pairs a layout name with the version it is written under. "walking ship 250" appears
// twice, under two versions.
std::vector<OldLayoutRecord> OldLayouts() {
    return {{"five player values", "0.7.2"}, {"four missiles", "0.5.4"},          {"six offences", "0.7.2"},
            {"ten offences", "0.7.2"},       {"turrets without additions", "0.7.2"}, {"walking ship 250", "0.6.5"},
            {"walking ship 250", "0.7"},     {"four other values", "0.7.2"},     {"course before 0.7", "0.6.5"}};
}

std::string OldLayoutText(const OldLayoutRecord& layout) {
    std::string text = SavedGameText(KnownSavedGame());
    text = ReplaceSection(text, "[GAME VERSION]", layout.Version + "\n");
    // The people of the known game are written with the line that came in 0.6.4.
    if (layout.Version < std::string("0.6.4")) text = ReplaceSection(text, "[CHARACTERS]", "");
    const std::string& n = layout.Name;
    if (n == "five player values") text = ReplaceSection(text, "[PLAYER VALUES]", "412\nT\nF\n12345 67890 13579\nF\n");
    if (n == "four missiles" || n == "turrets without additions") {
        std::vector<std::string> lines = LinesOf(text), out;
        for (std::size_t k = 0; k < lines.size(); k++) {
            out.push_back(lines[k]);
            if (lines[k] != "[OTHER PLAYER SHIP VALUES]") continue;
            std::size_t end = k + 1;
            while (SaveSectionOfLine(lines[end]) == 0) end++;
            std::vector<std::string> body(lines.begin() + static_cast<long>(k) + 1, lines.begin() + static_cast<long>(end));
            if (n == "four missiles") body.erase(body.begin() + 10, body.begin() + 12);
            // Drops the last eleven body lines.
            if (n == "turrets without additions") body.resize(body.size() - 11);
            out.insert(out.end(), body.begin(), body.end());
            // Resumes the scan so that the next line handled is the following header.
            k = end - 1;
        }
        text = Joined(out);
    }
    if (n == "six offences") text = ReplaceSection(text, "[CRIMINAL OFFENCES]", "2\n3\n4\n5\n6\n7\n");
    if (n == "ten offences") text = ReplaceSection(text, "[CRIMINAL OFFENCES]", "2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n");
    if (n == "walking ship 250") text = ReplaceSection(text, "[WALKING ON SHIP]", "F\n250\n251\nT\n");
    if (n == "four other values") {
        // Cuts the text at this header and appends four values. Everything after the header is
        // dropped.
        std::size_t at = text.find("[OTHER STUFF]\n");
        text = text.substr(0, at) + "[OTHER STUFF]\n5\nT\n2\nF";
    }
    if (n == "course before 0.7") text = ReplaceSection(text, "[CHARTED COURSE]", "T\n2\n7\n");
    return text;
}

std::vector<DamagedCaseRecord> DamagedSaveTexts() {
    std::string good = SavedGameText(KnownSavedGame());
    std::vector<std::string> lines = LinesOf(good);
    // Each call copies the known lines and replaces line k only.
    auto withLine = [&](std::size_t k, const std::string& value) {
        std::vector<std::string> l = lines;
        l[k] = value;
        return Joined(l);
    };
    std::size_t other = good.find("[OTHER STUFF]");
    // Points just past the header, at the one-digit type 3 that KnownSavedGame sets. Replacing
    // that one character with "203" therefore makes the line three characters long.
    std::size_t ship = good.find("[PLAYER SHIP]\n") + 14;
    auto withType = [&](const std::string& type) { return std::string(good).replace(ship, 1, type); };
    // The line indices follow the save's opening layout: 3 is the system, 4 the base, 6 the clock
    // and 8 the version header. The 13 in "other stuff renamed" is the length of "[OTHER STUFF]".
    return {
        {"nothing", ""},
        {"nine lines", Joined(std::vector<std::string>(lines.begin(), lines.begin() + 9))},
        {"no version mark", withLine(8, "[GAME VERSIONS]")},
        {"a newer version", ReplaceSection(good, "[GAME VERSION]", "0.8\n")},
        {"system 0", withLine(3, "0")},
        {"system 33", withLine(3, "33")},
        {"base 47", withLine(4, "47")},
        {"a base of another system", withLine(4, "7")},
        {"a year the clock's four places cannot hold", withLine(6, "65535.011.10:25:37")},
        {"ship type 7", withType("7")},
        {"ship type 203", withType("203")},
        {"a ship cut by a header", ReplaceSection(good, "[PLAYER SHIP]", "3\nT\n3\n")},
        {"reputation cut by a header", ReplaceSection(good, "[REPUTATION]", "50\n60\n")},
        {"kills cut by the end", good.substr(0, good.find("[KILLS]")) + "[KILLS]\n1\n2"},
        {"a wound cut short", ReplaceSection(good, "[PLAYER WOUNDS]", "T\n*\n14\n")},
        {"other stuff cut", good.substr(0, other) + "[OTHER STUFF]\n5\nT"},
        {"no other stuff", good.substr(0, other)},
        {"other stuff renamed", good.substr(0, other) + "[OTHER STUF]" + good.substr(other + 13)},
        {"fleets past the lines", ReplaceSection(good, "[FLEETS]", "65000\n0\n")},
        {"a battle's fleets past the lines", ReplaceSection(good, "[FLEET BATTLES]", "1\n5\n3\n40000\n0\n")},
    };
}
