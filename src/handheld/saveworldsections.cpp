/*
 * Reads and writes the world sections of the saved game (passengers, cargo, missions, offer
 * boards, wingmen, backpack and locker, characters, boarded ships, system control, fleets,
 * battles, the place and what lies on the ground) with one template per part, run by
 * SaveTextReader or SaveTextWriter. One sequence of field calls therefore defines the line order
 * in both directions. `if constexpr (Reading<V>)` branches hold what differs: the reader supplies
 * defaults for lines that older versions lacked or left empty, and the writer drops unused entries
 * first. SavedVersionRecord flags decide which lines exist at all. Counted lists check the
 * remaining lines against their count before sizing anything, and mark the reader damaged when the
 * count cannot fit.
 */
#include "handheld/saveworldsections.h"

#include <cmath>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fleets/fleetcreation.h"
#include "world/clock.h"
#include "world/texthelpers.h"

namespace {

constexpr std::size_t NameLength = 40;
constexpr std::size_t MissionTextLength = 255;
constexpr int PassengerBlankLines = 20;
constexpr int PlayerCharacterBlankLines = 8;
// A default state read above this is replaced by DefaultStateInstead, except NoDefaultState.
constexpr uint8_t HighestDefaultState = 9;
constexpr uint8_t DefaultStateInstead = 5;
// The hours given to a wingman for hire read from a save before 0.5.4, which kept none.
constexpr uint8_t OldSaveHours = 10;
// The fewest lines an entry of each counted list takes.
constexpr std::size_t FleetLineCount = 20, FleetShipLineCount = 13, DamageLineCount = 2, BattleLineCount = 3,
                      ConstructionLineCount = 2;
constexpr std::size_t MaxPassengers = 65535;  // the list's count is a word
// An empty body line E stands for the 19 lines after it.
constexpr int LinesAfterEmptyBody = 19;

// Only a reader can be damaged; for the writer this is always false, so the early returns below
// never cut a write short.
template <typename V>
bool Broken(const V& v) {
    if constexpr (Reading<V>)
        return v.Damaged;
    else
        return false;
}

// Money: exactly two decimals written, a number with fraction read.
template <typename V>
void Money(V& v, double& value) {
    if constexpr (Reading<V>) {
        double amount = TextToAmount(std::string(v.Take()));
        // An infinite or NaN amount read from the file becomes 0.
        value = std::isfinite(amount) ? amount : 0;
    } else {
        v.Line(FormatTwoDecimals(value));
    }
}

// An area letter: the character itself, the first one of the line read.
template <typename V>
void Letter(V& v, char& value) {
    // The value goes through a byte because Glyph works on one; the writer writes it, the reader
    // replaces it, and the result is copied back.
    uint8_t glyph = static_cast<uint8_t>(value);
    v.Glyph(glyph);
    value = static_cast<char>(glyph);
}

template <typename V>
void Blank(V& v, int lines) {
    // The reader skips the lines whatever they hold, and the writer writes them empty, so the
    // fields after them keep their positions.
    for (int k = 0; k < lines; k++) {
        if constexpr (Reading<V>)
            v.Take();
        else
            v.Line("");
    }
}

// A line that older programs could leave empty: then the value is `empty`.
template <typename V, typename T>
void NumberOrEmpty(V& v, T& value, T empty) {
    if constexpr (Reading<V>) {
        std::string_view line = v.Take();
        value = line.empty() ? empty : NumberOfLine<T>(line);
    } else {
        v.Number(value);
    }
}

template <typename V>
void BoolOrEmpty(V& v, bool& value, bool empty) {
    if constexpr (Reading<V>) {
        std::string_view line = v.Take();
        // Anything but exactly "T", such as "F" or "t", reads as false.
        value = line.empty() ? empty : line == "T";
    } else {
        v.Bool(value);
    }
}

// Older programs wrote 250 and 251 for the base in a place triple.
void BaseOfOldPlace(uint16_t& shipIndex, bool before07) {
    // Only saves before 0.7 are mapped; in newer saves 250 and 251 stay ship indices.
    if (before07 && (shipIndex == 250 || shipIndex == 251)) shipIndex = OnTheBase;
}

// A joined line's values, taken from the left: each but the last is what stands
// before the first "-", which goes with it; the last is what remains.
std::vector<std::string_view> JoinedParts(std::string_view line, std::size_t n) {
    // For n of 1 or more this returns exactly n parts, and missing dashes give empty parts.
    // Tracing "3-7-T" with n 4 gives "3", "7", "" and "T": the last part always takes the
    // remainder.
    std::vector<std::string_view> parts;
    for (std::size_t k = 0; k + 1 < n; k++) {
        std::size_t dash = line.find('-');
        if (dash == std::string_view::npos) {
            parts.emplace_back();
            continue;
        }
        parts.push_back(line.substr(0, dash));
        line.remove_prefix(dash + 1);
    }
    parts.push_back(line);
    return parts;
}

using JoinedValue = std::variant<uint8_t*, uint16_t*, bool*>;

// One line of several values joined by "-", with a fixed tail of values written
// after them that the reader passes over.
template <typename V>
void JoinedLine(V& v, const std::vector<JoinedValue>& values, int tailZeros = 0) {
    if constexpr (Reading<V>) {
        // The tail counts as extra parts, so the last real value is not followed by the zeros.
        // With five conditions and a tail of 9, 14 parts are cut and only the first five are used.
        std::vector<std::string_view> parts = JoinedParts(v.Take(), values.size() + static_cast<std::size_t>(tailZeros));
        for (std::size_t k = 0; k < values.size(); k++) {
            std::string_view part = parts[k];
            std::visit(
                [part](auto* field) {
                    using T = std::remove_pointer_t<decltype(field)>;
                    // A flag is true only for "T"; numbers go through NumberOfLine for the field's
                    // type.
                    if constexpr (std::is_same_v<T, bool>)
                        *field = part == "T";
                    else
                        *field = NumberOfLine<T>(part);
                },
                values[k]);
        }
    } else {
        std::string line;
        for (const JoinedValue& value : values) {
            // Dashes go only between values, never before the first one.
            if (!line.empty()) line += '-';
            std::visit(
                [&line](auto* field) {
                    using T = std::remove_pointer_t<decltype(field)>;
                    if constexpr (std::is_same_v<T, bool>)
                        line += *field ? "T" : "F";
                    else
                        line += std::to_string(+*field);
                },
                value);
        }
        // A tail of 9 adds "-0" nine times after the values.
        for (int k = 0; k < tailZeros; k++) line += "-0";
        v.Line(line);
    }
}

// Two flags joined, three characters: the reader takes the first and the third.
template <typename V>
void FlagPair(V& v, bool& first, bool& second) {
    if constexpr (Reading<V>) {
        std::string_view line = v.Take();
        // Position 1 is the dash; a line too short for a flag leaves that flag false.
        first = line.size() >= 1 && line[0] == 'T';
        second = line.size() >= 3 && line[2] == 'T';
    } else {
        v.Line(std::string(first ? "T" : "F") + "-" + (second ? "T" : "F"));
    }
}

// ---- passengers, cargo and missions ----

template <typename V>
void PassengerLines(V& v, PassengerRecord& p) {
    v.Text(p.Name, NameLength);
    Field(v, p.Tag);
    Blank(v, PassengerBlankLines);
    // Every passenger that passes through here is marked active, since the writer has already
    // dropped the inactive ones.
    p.Active = true;
}

template <typename V>
void CargoLines(V& v, SavedCargoRecord& c) {
    Field(v, c.Units);
    // One money line for each purchase price entry, in array order.
    for (double& price : c.PurchasePrice) Money(v, price);
}

template <typename V>
void PlayerMissionLines(V& v, PlayerMissionRecord& m, bool withId) {
    Field(v, m.GiverIsClient);
    Field(v, m.Params);
    Field(v, m.Completed);
    Field(v, m.Expired);
    v.Text(m.Deadline, DeadlineLength);
    Field(v, m.Failed);
    Field(v, m.Kind);
    Field(v, m.StepDone);
    v.Text(m.Name1, NameLength);
    v.Text(m.Name2, NameLength);
    v.Text(m.Text, MissionTextLength);
    Field(v, m.Amounts);
    Field(v, m.TextVariant);
    Field(v, m.CompanyIndex);
    // The Id line exists only from 0.5 on (withId).
    if (withId) Field(v, m.Id);
}

template <typename V>
void ActiveMissionLines(V& v, SavedActiveMissionsRecord& a) {
    Field(v, a.Missions);
    if constexpr (Reading<V>) {
        // The counters are taken only when a line remains before the end or the next header;
        // otherwise CountersRead is false and Counters keep their prior values.
        a.CountersRead = !v.Ended() && !v.AtHeader();
        if (!a.CountersRead) return;
    }
    Field(v, a.Counters);
}

template <typename V, typename Offer>
void OfferLines(V& v, Offer& o, bool withId) {
    Field(v, o.GiverIsClient);
    Field(v, o.Params);
    v.Text(o.Deadline, DeadlineLength);
    Field(v, o.Kind);
    v.Text(o.Name1, NameLength);
    v.Text(o.Name2, NameLength);
    v.Text(o.Text, MissionTextLength);
    Field(v, o.Amounts);
    Field(v, o.TextVariant);
    Field(v, o.CompanyIndex);
    if (withId) Field(v, o.Id);
}

// A board: only the offers in use are written; read, they fill the slots from 1.
template <typename V, typename Offer>
void BoardLines(V& v, std::vector<Offer>& board, std::size_t slots, bool withId) {
    // An offer of Kind 0 is an unused slot and is not written.
    if constexpr (!Reading<V>) std::erase_if(board, [](const Offer& o) { return o.Kind == 0; });
    RunOfEntries(v, board, slots, [withId](V& r, Offer& offer) { OfferLines(r, offer, withId); });
}

// ---- wingmen, backpack and locker, boarded ships, system control ----

template <typename V>
void WingmanForHireLines(V& v, WingmanRecord& w, const SavedVersionRecord& version) {
    Field(v, w.Colour);
    v.Text(w.Name, NameLength);
    Field(v, w.Base);
    Field(v, w.RequiredStanding);
    Field(v, w.ShipClass);
    Field(v, w.Gun);
    Field(v, w.GunBooster);
    Field(v, w.GunCooler);
    Field(v, w.Armour);
    Field(v, w.Met);
    Field(v, w.Hired);
    Field(v, w.Fee);
    // Id lines exist from 0.5 and hours from 0.5.4; older saves get OldSaveHours.
    if (!version.Before05) Field(v, w.Id);
    if (!version.Before054)
        Field(v, w.Hours);
    else
        w.Hours = OldSaveHours;
}

template <typename V>
void WingmanLines(V& v, SavedWingmanRecord& w, const SavedVersionRecord& version) {
    Field(v, w.Reputation);
    Field(v, w.Hired);
    v.Text(w.Name, NameLength);
    Field(v, w.ShipClass);
    Field(v, w.Gun);
    Field(v, w.GunBooster);
    Field(v, w.GunCooler);
    Field(v, w.Armour);
    if (!version.Before05) Field(v, w.Id);
    // Minutes, hours and fee form the contract, written only from 0.5.4.
    if (!version.Before054) {
        Field(v, w.Minutes);
        Field(v, w.Hours);
        Field(v, w.Fee);
    }
    // Older programs kept no contract: their hired wingman does not come back.
    if (Reading<V> && version.Before054) w.Hired = false;
}

template <typename V>
void StackLines(V& v, BackpackItemRecord& s) {
    Field(v, s.Item);
    Field(v, s.Load);
    Field(v, s.Count);
}

// Empty stacks are not written.
template <typename V>
void StackRun(V& v, std::vector<BackpackItemRecord>& stacks) {
    // An Item of 0 marks an empty stack.
    if constexpr (!Reading<V>) std::erase_if(stacks, [](const BackpackItemRecord& s) { return s.Item == 0; });
    RunOfEntries(v, stacks, MaxBoardedShips, StackLines<V>);
}

template <typename V>
void BoardedShipLines(V& v, BoardedShipRecord& s) {
    // Commodities run from 1 to CommodityCount and turrets from 2 to 4; the other indices are not
    // saved.
    for (int c = 1; c <= CommodityCount; c++) Field(v, s.Cargo[c]);
    Field(v, s.CargoExpansion);
    for (int t = 2; t <= 4; t++) Field(v, s.TurretFitted[t]);
    Field(v, s.ShipTag);
    Field(v, s.ShipIndex);
    Field(v, s.ShipInFighterTable);
}

template <typename V>
void SystemControlLines(V& v, SavedSystemControlRecord& s) {
    Field(v, s.Control);
    Field(v, s.Owner);
    Field(v, s.Occupation.Faction);
    Field(v, s.Occupation.Countdown);
}

// ---- characters ----

// Lines E to S, the body of every saved person.
template <typename V>
void BodyLines(V& v, CharacterRecord& c) {
    // The equipment line alternates item and load per slot, for example "3-1-0-0" for two slots.
    std::vector<JoinedValue> equipment;
    for (EquipRecord& slot : c.Equipment) {
        equipment.emplace_back(&slot.Item);
        equipment.emplace_back(&slot.Load);
    }
    JoinedLine(v, equipment);
    // Health and the six body parts share one line in this order.
    JoinedLine(v, {&c.Health, &c.LeftArm, &c.RightArm, &c.Head, &c.Torso, &c.LeftLeg, &c.RightLeg});
    std::vector<JoinedValue> fingers;
    for (bool& finger : c.Fingers) fingers.emplace_back(&finger);
    JoinedLine(v, fingers);
    // Ears and eyes use indices 1 and 2.
    FlagPair(v, c.Ears[1], c.Ears[2]);
    FlagPair(v, c.Eyes[1], c.Eyes[2]);
    Field(v, c.Nose);
    Field(v, c.Dead);
    JoinedLine(v, {&c.Strength, &c.Precision, &c.Speed});
    Field(v, c.Bleeding);
    Field(v, c.GuardedCharacter);
    // The five conditions are followed by nine zeros that the writer adds and the reader skips.
    JoinedLine(v, {&c.Unconscious, &c.Poisoned, &c.Blinded, &c.Drunk, &c.Stunned}, 9);
    JoinedLine(v, {&c.State, &c.Target, &c.State2, &c.Target2});
}

// Lines 4..11 of a person of "[CHARACTERS]" (3..10 of the player's).
template <typename V>
void NameAndCellLines(V& v, CharacterRecord& c) {
    v.Text(c.FirstName, CharacterNameLength);
    Field(v, c.NameTag1);
    Field(v, c.DefaultState);
    v.Text(c.LastName, CharacterNameLength);
    Field(v, c.NameTag2);
    Field(v, c.WillTalk);
    Field(v, c.X);
    Field(v, c.Y);
    // 10 is no default state, a person who wanders: only a value past it is out of range.
    if (Reading<V> && c.DefaultState > HighestDefaultState && c.DefaultState != NoDefaultState)
        c.DefaultState = DefaultStateInstead;
}

template <typename V>
void PlayerCharacterLines(V& v, SavedCharacterRecord& saved) {
    CharacterRecord& c = saved.Person;
    // Unlike other people, the player has no affiliation line, and 8 blank lines follow the body.
    Field(v, c.Stance);
    Field(v, c.Colour);
    NameAndCellLines(v, c);
    BodyLines(v, c);
    Blank(v, PlayerCharacterBlankLines);
    // The player guards nobody, whatever the file says.
    if (Reading<V>) c.GuardedCharacter = NoCharacter;
}

// Line 31: Present and InCombat as two letters; before 0.5.3 Present alone.
template <typename V>
bool PresenceLine(V& v, CharacterRecord& c, bool before053) {
    // Returns false only when a reader meets an empty line, which leaves the person present and
    // tells the caller that no destination lines follow. From 0.5.3, "TF" means present and not in
    // combat; before it, "T" alone means present.
    if constexpr (Reading<V>) {
        std::string_view line = v.Take();
        c.InCombat = false;
        if (line.empty()) {
            c.Present = true;
            return false;
        }
        if (before053) {
            c.Present = line == "T";
        } else {
            c.Present = line[0] == 'T';
            c.InCombat = line.size() >= 2 && line[1] == 'T';
        }
        return true;
    } else {
        // The writer always writes both letters, so it always reports the line as written.
        v.Line(std::string(c.Present ? "T" : "F") + (c.InCombat ? "T" : "F"));
        return true;
    }
}

template <typename V>
void CharacterLines(V& v, SavedCharacterRecord& saved, const SavedVersionRecord& version) {
    CharacterRecord& c = saved.Person;
    // The reader starts from a fresh record, so fields that older saves lack keep their defaults.
    if constexpr (Reading<V>) c = CharacterRecord{};
    Field(v, c.Stance);
    Field(v, c.Colour);
    // The affiliation line exists from 0.6.4; older people belong to NoFaction.
    if (!version.Before064)
        Field(v, c.Affiliation);
    else
        c.Affiliation = NoFaction;
    NameAndCellLines(v, c);
    if constexpr (Reading<V>) {
        // An empty body line stands for a person as he is made on arrival, and
        // for the 19 lines after it.
        saved.BodyRead = !v.Ended() && !v.AtHeader() && !v.Lines[v.At].empty();
        // The skip covers the empty line E itself plus the 19 after it, 20 lines in all, and the
        // person keeps the fresh record with Present set.
        if (!saved.BodyRead) {
            Blank(v, 1 + LinesAfterEmptyBody);
            c.Present = true;
            return;
        }
    }
    BodyLines(v, c);
    // Empty lines from older programs give a male, not hostile person on the base with no ship
    // tag, mission slot 0 and seed 0.
    BoolOrEmpty(v, c.IsMale, true);
    BoolOrEmpty(v, c.Hostile, false);
    NumberOrEmpty(v, c.ShipIndex, OnTheBase);
    NumberOrEmpty(v, c.ShipTag, NoShipTag);
    BoolOrEmpty(v, c.ShipInFighterTable, true);
    NumberOrEmpty(v, c.MissionSlot, uint8_t{0});
    NumberOrEmpty(v, c.RandomSeed, uint16_t{0});
    // Runs after the ship index has been read, so old values of 250 and 251 become OnTheBase.
    if (Reading<V>) BaseOfOldPlace(c.ShipIndex, version.Before07);
    bool presenceWritten = PresenceLine(v, c, version.Before053);
    // Destination lines follow only a presence line that was present, and only from 0.5.4.
    if (presenceWritten && !version.Before054) {
        Field(v, c.DestinationX);
        Field(v, c.DestinationY);
    }
    // The path slot is never saved, and every person read starts with 0.
    if (Reading<V>) c.PathSlot = 0;
}

// ---- the war ----

// The lines a counted list needs at least for `count` entries of `each` lines
// are there, so that no count from the file sizes anything it cannot fill.
template <typename V>
bool CountFits(V& v, std::size_t count, std::size_t each) {
    if constexpr (Reading<V>) {
        // The read position is clamped, so a position past the end leaves 0 lines. For example,
        // 100 fleets need 2000 lines; with 1500 left the reader is marked damaged and nothing is
        // sized.
        std::size_t left = v.Lines.size() - std::min(v.At, v.Lines.size());
        if (count * each > left) {
            v.Damaged = true;
            return false;
        }
    }
    return true;
}

template <typename V, typename T, typename F>
void CountedList(V& v, std::vector<T>& entries, std::size_t each, F entry) {
    // The writer takes its count from the entries; the reader's Field call replaces it with the
    // file's count.
    uint16_t count = static_cast<uint16_t>(entries.size());
    Field(v, count);
    // On a broken read or a count that cannot fit, the entries are left as they were.
    if (Broken(v) || !CountFits(v, count, each)) return;
    // Sizes the list to count default entries, which the loop then fills in order.
    if constexpr (Reading<V>) entries.assign(count, T{});
    for (T& value : entries) {
        entry(v, value);
        // Stops after the first entry that damages the reader.
        if (Broken(v)) return;
    }
}

template <typename V>
void FleetShipLines(V& v, ShipRecord& s) {
    Field(v, s.Exists);
    Field(v, s.Class);
    Field(v, s.Variant);
    v.Text(s.Name, MaxFleetShipNameLength);
    Field(v, s.CombatValue);
    Field(v, s.OriginalClass);
    Field(v, s.OriginalVariant);
    v.Text(s.OriginalName, MaxFleetShipNameLength);
    Field(v, s.Order);
    Field(v, s.OrderTarget);
    Field(v, s.Id);
    Field(v, s.DamageCount);
    // Twelve field lines and this blank make the 13 lines that FleetShipLineCount requires for
    // each ship.
    Blank(v, 1);
    if (Broken(v) || !CountFits(v, s.DamageCount, DamageLineCount)) return;
    // Each damage entry is a part line and a value line, DamageLineCount (2) per entry.
    if constexpr (Reading<V>) s.Damage.assign(s.DamageCount, DamageRecord{});
    for (DamageRecord& d : s.Damage) {
        Field(v, d.Part);
        Field(v, d.Value);
    }
}

template <typename V>
void FleetLines(V& v, FleetRecord& f) {
    Field(v, f.System);
    Field(v, f.X);
    Field(v, f.Y);
    Field(v, f.Faction);
    Field(v, f.Present);
    Field(v, f.RepairSlots);
    Field(v, f.RebuildShip);
    Field(v, f.RebuildCountdown);
    Field(v, f.Speed);
    Field(v, f.Order);
    Field(v, f.OrderTarget);
    Field(v, f.OrderBase);
    // The writer's count comes from the ship list; the reader overwrites it with the file's count.
    f.ShipCount = static_cast<uint16_t>(f.Ships.size());
    Field(v, f.ShipCount);
    Blank(v, 5);
    if (Broken(v) || !CountFits(v, f.ShipCount, FleetShipLineCount)) return;
    if constexpr (Reading<V>) f.Ships.assign(f.ShipCount, ShipRecord{});
    for (ShipRecord& s : f.Ships) {
        FleetShipLines(v, s);
        if (Broken(v)) return;
    }
}

template <typename V>
void BattleLines(V& v, FleetBattleRecord& b) {
    Field(v, b.System);
    Field(v, b.Rounds);
    b.FleetCount = static_cast<uint16_t>(b.Fleets.size());
    Field(v, b.FleetCount);
    if (Broken(v) || !CountFits(v, b.FleetCount, 1)) return;
    // Each fleet of the battle is one line, and the list starts filled with NoFleet.
    if constexpr (Reading<V>) b.Fleets.assign(b.FleetCount, NoFleet);
    for (uint16_t& fleet : b.Fleets) Field(v, fleet);
}

// ---- the place ----

template <typename V>
void LocationLines(V& v, SavedLocationRecord& l, const SavedVersionRecord& version) {
    Field(v, l.PlayerX);
    Field(v, l.PlayerY);
    Field(v, l.RentedRoom);
    Letter(v, l.RentedRoomArea);
    Field(v, l.SurfaceFeatureX);
    Field(v, l.SurfaceFeatureY);
    Field(v, l.ViewOriginX);
    Field(v, l.ViewOriginY);
    Letter(v, l.PreviousPlayerArea);
    // AreasRead is set in both directions; the player and neighbour area letters exist only from
    // 0.5.
    l.AreasRead = !version.Before05;
    if (l.AreasRead) {
        Letter(v, l.PlayerArea);
        Letter(v, l.NeighbourArea);
    }
    if (!v.Addition(l.Additions)) return;
    Field(v, l.FightLeftOnBase);
    Field(v, l.FightLeftAboard);
}

template <typename V>
void StripLines(V& v, SavedStripsRecord& s) {
    Field(v, s.PlayerLandingStrip);
    // One parked line per strip, up to MaxLandingStrips.
    RunOfEntries(v, s.Parked, MaxLandingStrips, [](V& r, uint8_t& parked) { Field(r, parked); });
}

// Lines 5..7 of an object, 3..5 of a stain, 5..7 of a smoke cell.
template <typename V, typename R>
void PlaceLines(V& v, R& r, const SavedVersionRecord& version) {
    // The place triple is ship index, ship tag and fighter-table flag; empty lines mean on the
    // base, with no tag.
    NumberOrEmpty(v, r.ShipIndex, OnTheBase);
    NumberOrEmpty(v, r.ShipTag, NoShipTag);
    BoolOrEmpty(v, r.ShipInFighterTable, true);
    if (Reading<V>) BaseOfOldPlace(r.ShipIndex, version.Before07);
}

template <typename V>
void ObjectLines(V& v, ObjectRecord& o, const SavedVersionRecord& version) {
    Field(v, o.Item);
    Field(v, o.Load);
    Field(v, o.X);
    Field(v, o.Y);
    PlaceLines(v, o, version);
    // Each object ends with two blank lines.
    Blank(v, 2);
}

template <typename V>
void BloodLines(V& v, BloodRecord& b, const SavedVersionRecord& version) {
    Field(v, b.X);
    Field(v, b.Y);
    if (!version.Before05) {
        PlaceLines(v, b, version);
        return;
    }
    // An old stain names no place: column 0 keeps it off every map.
    b.X = 0;
    b.ShipIndex = OnTheBase;
    b.ShipTag = NoShipTag;
    b.ShipInFighterTable = true;
}

template <typename V>
void SmokeLines(V& v, SmokeRecord& s, const SavedVersionRecord& version) {
    Field(v, s.Density);
    Field(v, s.Colour);
    Field(v, s.X);
    Field(v, s.Y);
    if (!version.Before05) {
        PlaceLines(v, s, version);
        return;
    }
    // As with stains, old smoke gets column 0 and the base place.
    s.X = 0;
    s.ShipIndex = OnTheBase;
    s.ShipTag = NoShipTag;
    s.ShipInFighterTable = true;
}

template <typename V>
void WorldLines(V& v, int section, SavedGameRecord& g, const SavedVersionRecord& version) {
    SavedWorldRecord& w = g.World;
    // Missions and offers carry an Id line from 0.5.
    bool withId = !version.Before05;
    switch (section) {
        case PassengersSection:
            // Inactive passengers are dropped before writing, so every written passenger reads
            // back as active.
            if constexpr (!Reading<V>) std::erase_if(w.Passengers, [](const PassengerRecord& p) { return !p.Active; });
            RunOfEntries(v, w.Passengers, MaxPassengers, PassengerLines<V>);
            break;
        case CargoSection: CargoLines(v, w.Cargo); break;
        case PlayerMissionsSection:
            for (PlayerMissionRecord& m : w.PlayerMissions) PlayerMissionLines(v, m, withId);
            break;
        case ActiveMissionsSection: ActiveMissionLines(v, w.Active); break;
        case MercenaryMissionsSection: BoardLines(v, w.MercenaryOffers, GuildOfferSlots, withId); break;
        case MerchantMissionsSection: BoardLines(v, w.MerchantOffers, GuildOfferSlots, withId); break;
        case FixerMissionsSection: BoardLines(v, w.FixerOffers, FixerOfferSlots, withId); break;
        case WingmenForHireSection:
            // A Base of 0 marks an empty hire slot.
            if constexpr (!Reading<V>) std::erase_if(w.WingmenForHire, [](const WingmanRecord& e) { return e.Base == 0; });
            RunOfEntries(v, w.WingmenForHire, WingmanSlots,
                         [&version](V& r, WingmanRecord& e) { WingmanForHireLines(r, e, version); });
            break;
        case WingmanSection: WingmanLines(v, w.Wingman, version); break;
        case BackpackSection: StackRun(v, w.Backpack); break;
        case LockerSection: StackRun(v, w.Locker); break;
        case PlayersCharactersSection: PlayerCharacterLines(v, w.Player); break;
        case CharactersSection:
            // At most MaxCharacters - 1 entries, since the player has a section of his own.
            RunOfEntries(v, w.Characters, MaxCharacters - 1,
                         [&version](V& r, SavedCharacterRecord& c) { CharacterLines(r, c, version); });
            break;
        case BoardedShipsSection: RunOfEntries(v, w.BoardedShips, MaxBoardedShips, BoardedShipLines<V>); break;
        case SystemControlSection: RunOfEntries(v, w.Systems, SavedSystemCount, SystemControlLines<V>); break;
        case FleetsSection: CountedList(v, w.Fleets, FleetLineCount, FleetLines<V>); break;
        case FleetBattlesSection: CountedList(v, w.Battles, BattleLineCount, BattleLines<V>); break;
        case FleetConstructionsSection:
            CountedList(v, w.Constructions, ConstructionLineCount, [](V& r, BuildingFleetRecord& c) {
                Field(r, c.Fleet);
                Field(r, c.NavPoint);
            });
            break;
        case LocationSection: LocationLines(v, w.Location, version); break;
        case LandingStripsSection: StripLines(v, w.Strips); break;
        case ObjectsOnTheGroundSection:
            // Ground objects with Item 0 and smoke cells with Density 0 are not written.
            if constexpr (!Reading<V>) std::erase_if(w.Objects, [](const ObjectRecord& o) { return o.Item == 0; });
            RunOfEntries(v, w.Objects, MaxGroundObjects,
                         [&version](V& r, ObjectRecord& o) { ObjectLines(r, o, version); });
            break;
        case BloodOnBaseSection:
            RunOfEntries(v, w.Blood, MaxBloodStains, [&version](V& r, BloodRecord& b) { BloodLines(r, b, version); });
            break;
        case SmokeSection:
            if constexpr (!Reading<V>) std::erase_if(w.Smoke, [](const SmokeRecord& s) { return s.Density == 0; });
            RunOfEntries(v, w.Smoke, MaxSmokeCells, [&version](V& r, SmokeRecord& s) { SmokeLines(r, s, version); });
            break;
        case BartenderSaidSection:
            Field(v, w.RumourTold);
            Field(v, w.LocalTipTold);
            break;
        // Any other section is neither read nor written here.
        default: break;
    }
}

}  // namespace

// Sections strictly between ReputationSection and CommoditiesSection.
bool IsWorldSection(int section) { return section > ReputationSection && section < CommoditiesSection; }

bool WorldSectionCarried(int section) { return IsWorldSection(section); }

template <typename V>
void WorldSectionLines(V& v, int section, SavedGameRecord& g, const SavedVersionRecord& version) {
    WorldLines(v, section, g, version);
}

// The template is defined only in this file, so these two instantiations are the only forms other
// files can call.
template void WorldSectionLines(SaveTextReader&, int, SavedGameRecord&, const SavedVersionRecord&);
template void WorldSectionLines(SaveTextWriter&, int, SavedGameRecord&, const SavedVersionRecord&);
