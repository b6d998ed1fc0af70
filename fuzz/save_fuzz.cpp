// Any text read as a saved game is checked before a load: the reader never
// crashes or hangs, every value it accepts is one the game can hold, and what it
// accepts writes out as a text it accepts again.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "handheld/savefile.h"
#include "world/bases.h"
#include "world/credits.h"
#include "world/starmap.h"

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

// The world's lists keep to their tables, and every nested count is its list's.
void RequireWorldInRange(const SavedWorldRecord& w) {
    Require(w.MercenaryOffers.size() <= GuildOfferSlots && w.MerchantOffers.size() <= GuildOfferSlots);
    Require(w.FixerOffers.size() <= FixerOfferSlots && w.WingmenForHire.size() <= WingmanSlots);
    Require(w.Characters.size() < MaxCharacters && w.Systems.size() <= SavedSystemCount);
    Require(w.Strips.Parked.size() <= MaxLandingStrips && w.Blood.size() <= MaxBloodStains);
    for (const PassengerRecord& p : w.Passengers) Require(p.Active && p.Name.size() <= 40);
    for (const SavedCharacterRecord& c : w.Characters)
        Require(c.Person.FirstName.size() <= 20 && c.Person.LastName.size() <= 20 && c.Person.DefaultState <= 9);
    for (const FleetRecord& f : w.Fleets) {
        Require(f.Ships.size() == f.ShipCount);
        for (const ShipRecord& s : f.Ships) Require(s.Damage.size() == s.DamageCount);
    }
    for (const FleetBattleRecord& b : w.Battles) Require(b.Fleets.size() == b.FleetCount);
}

void RequireInRange(const SavedGameRecord& g) {
    const SavedHeaderRecord& h = g.Header;
    Require(h.System >= 1 && h.System <= SystemCount && h.Base >= 1 && h.Base <= SavedBaseCount);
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
    for (uint8_t section : g.SectionsRead) {
        Require(section >= 1 && section <= SaveSectionCount);
        shipRead = shipRead || section == PlayerShipSection;
    }
    Require(!shipRead || SavedShipTypeKnown(g.Ship.Type));
    Require(g.Ship.Fighter.Name.size() <= 30 && g.Ship.Capital.Name.size() <= 30);
    Require(g.PlayerValues.GuildMembershipNumber.size() <= 17);
    Require(!g.SectionsRead.empty() && g.SectionsRead.back() == OtherStuffSection);
    RequireWorldInRange(g.World);
}

}  // namespace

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
