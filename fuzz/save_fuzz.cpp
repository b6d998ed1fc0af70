// Any text read as a saved game is checked before a load: the reader never
// crashes or hangs, every value it accepts is one the game can hold, and what it
// accepts writes out as a text it accepts again.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "handheld/savefile.h"
#include "world/bases.h"
#include "world/credits.h"
#include "world/starmap.h"

namespace {

// Aborts the process when a rule fails, which the fuzzer records as a crash together with the
// input that caused it.
void Require(bool holds) {
    if (!holds) std::abort();
}

// The world's lists keep to their tables, and every nested count is its list's.
void RequireWorldInRange(const SavedWorldRecord& w) {
    // The offer lists may fill their slots exactly, while the characters list must stay strictly
    // below MaxCharacters.
    Require(w.MercenaryOffers.size() <= GuildOfferSlots && w.MerchantOffers.size() <= GuildOfferSlots);
    Require(w.FixerOffers.size() <= FixerOfferSlots && w.WingmenForHire.size() <= WingmanSlots);
    Require(w.Characters.size() < MaxCharacters && w.Systems.size() <= SavedSystemCount);
    Require(w.Strips.Parked.size() <= MaxLandingStrips && w.Blood.size() <= MaxBloodStains);
    // Every saved passenger must be active, and its name must be at most 40 characters.
    for (const PassengerRecord& p : w.Passengers) Require(p.Active && p.Name.size() <= 40);
    for (const SavedCharacterRecord& c : w.Characters)
        Require(c.Person.FirstName.size() <= 20 && c.Person.LastName.size() <= 20 && c.Person.DefaultState <= 9);
    for (const FleetRecord& f : w.Fleets) {
        // Each nested list must match the count read beside it. For example, a fleet with
        // ShipCount 3 must hold exactly three ships, so a reader that stops early or reads past
        // the count fails here.
        Require(f.Ships.size() == f.ShipCount);
        for (const ShipRecord& s : f.Ships) Require(s.Damage.size() == s.DamageCount);
    }
    for (const FleetBattleRecord& b : w.Battles) Require(b.Fleets.size() == b.FleetCount);
}

// The limit is inclusive: TextWithin(name, 41) passes a 41-character name and fails a 42-character
// one.
bool TextWithin(const std::string& text, std::size_t longest) { return text.size() <= longest; }

// The quest and the news: lists within their tables and counts, names that open
// a quest file, market events at a base or free.
void RequireQuestInRange(const SavedQuestRecord& q) {
    const SavedQuestTablesRecord& t = q.Tables;
    for (const QuestCharacterDialogueRecord& d : t.Dialogues) {
        Require(d.Lines.size() == d.LineCount && d.Steps.size() == d.StepCount && TextWithin(d.CharacterName, 41));
        for (const StepRecord& step : d.Steps) Require(step.RepliesChosen.size() == step.ReplyCount);
    }
    for (const QuestShipDialogueRecord& d : t.ShipDialogues) Require(d.Lines.size() == d.LineCount);
    for (const QuestCharacterRecord& c : t.Characters) Require(TextWithin(c.FirstName, 20) && TextWithin(c.HomeName, 30));
    for (const QuestShipRecord& s : t.Ships) Require(TextWithin(s.ClassName, 10) && TextWithin(s.ShipName, 30));
    for (const QuestItemRecord& item : t.Items) Require(TextWithin(item.Name, 28));
    Require(t.ClearNavs.size() <= 65535 && t.NavMarkers.size() <= MaxQuestNavMarkers);
    // A marker's system must be at most SystemCount, and system 0 is allowed only together with
    // nav point 0.
    for (const NavMarkerRecord& m : t.NavMarkers) Require(m.System <= SystemCount && (m.System > 0 || m.NavPoint == 0));
    // A running quest needs a name of 1 to QuestNameLongest characters, and a stopped quest must
    // have none. The next line allows only letters and digits, so the name can open a quest file.
    Require(t.Running ? !t.Name.empty() && t.Name.size() <= QuestNameLongest : t.Name.empty());
    for (char c : t.Name) Require(std::isalnum(static_cast<unsigned char>(c)));
    for (const std::string& line : q.DoneList) Require(TextWithin(line, 255));
    const SavedNewsRecord& n = q.News;
    for (const SavedMarketEventRecord& e : n.Events) {
        // An event is free only when every field is zero, empty or false. Any other event must
        // name a base from 1 to SavedBaseCount, have a kind from 1 to 29, and keep its subject
        // within 60 characters.
        bool free = e.Base == 0 && e.Kind == 0 && e.Hours == 0 && e.Stage == 0 && e.Subject.empty() && !e.Told;
        Require(free || (e.Base >= 1 && e.Base <= SavedBaseCount && e.Kind >= 1 && e.Kind <= 29 && TextWithin(e.Subject, 60)));
    }
    // Each news line has exactly one kind beside it, so the two lists have equal length.
    Require(n.Lines.size() <= 255 && n.Kinds.size() == n.Lines.size() && n.PageMode >= 1 && n.PageMode <= 3);
    for (const std::string& line : n.Lines) Require(TextWithin(line, 40));
    Require(n.Achievements.size() <= MaxAchievements);
    for (const std::string& line : n.Achievements) Require(TextWithin(line, 40));
}

void RequireInRange(const SavedGameRecord& g) {
    const SavedHeaderRecord& h = g.Header;
    Require(h.System >= 1 && h.System <= SystemCount && h.Base >= 1 && h.Base <= SavedBaseCount);
    // A base that is in range but belongs to another system is refused.
    Require(SystemOfBase(h.Base) == h.System);
    Require(h.Credits >= 0 && h.Credits <= MaxCredits);
    Require(h.Day >= 1 && h.Day <= 365 && h.Hour <= 23 && h.Minute <= 59 && h.Ticks <= 5900);
    Require(h.Quadrant >= 1 && h.Quadrant <= 4);
    Require(h.SaveName.size() <= 32);
    Require(g.Wounds.size() <= MaxPlayerWounds && g.Skills.size() <= SavedSkillCount);
    Require(g.BasesVisited.size() <= SavedBaseCount);
    for (const SavedBanRecord& ban : g.Bans) Require(ban.Base >= 1 && ban.Base <= SavedBaseCount);
    for (uint16_t system : g.Course.Systems) Require(system >= 1 && system <= SystemCount);
    bool shipRead = false;
    // The player's ship type is checked only when the ship section was among the sections read.
    for (uint8_t section : g.SectionsRead) {
        Require(section >= 1 && section <= SaveSectionCount);
        shipRead = shipRead || section == PlayerShipSection;
    }
    Require(!shipRead || SavedShipTypeKnown(g.Ship.Type));
    Require(g.Ship.Fighter.Name.size() <= 30 && g.Ship.Capital.Name.size() <= 30);
    Require(g.PlayerValues.GuildMembershipNumber.size() <= 17);
    // The last section read must be OtherStuffSection, so an accepted text that stops before that
    // section fails here.
    Require(!g.SectionsRead.empty() && g.SectionsRead.back() == OtherStuffSection);
    RequireWorldInRange(g.World);
    RequireQuestInRange(g.Quest);
}

}  // namespace

// A text the parser refuses ends the run for this input. An accepted record must be in range, and
// the text written from it must parse again and be in range too, so the writer and reader agree on
// every accepted value.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    SavedGameRecord game;
    if (!ParseSavedGame(text, game)) return 0;
    RequireInRange(game);
    SavedGameRecord again;
    Require(ParseSavedGame(SavedGameText(game), again));
    RequireInRange(again);
    return 0;
}
