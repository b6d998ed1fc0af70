#include "gamestatedigest.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <memory>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "recordfields.inc"
#include "shell/gamestatelists.h"

namespace {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsIndexedArray : std::false_type {};
template <class T, int First, int Last>
struct IsIndexedArray<IndexedArray<T, First, Last>> : std::true_type {};

template <class T>
constexpr bool HasFields = requires(const T& r) { VisitRecordFields(r, [](const char*, const auto&) {}); };

template <class T>
void Describe(std::string& out, const std::string& path, const T& value);

std::string Text(const std::string& s) {
    std::string text = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\' || c < 32 || c >= 127) {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X", c);
            text += code;
        } else {
            text += static_cast<char>(c);
        }
    }
    return text + "\"";
}

template <class T>
void DescribeElements(std::string& out, const std::string& path, const T& list, long long first) {
    long long i = first;
    for (const auto& element : list) Describe(out, path + "[" + std::to_string(i++) + "]", element);
}

template <class T>
void Describe(std::string& out, const std::string& path, const T& value) {
    auto line = [&](const std::string& v) { out += path + "=" + v + "\n"; };
    if constexpr (std::is_same_v<T, bool>) {
        line(value ? "T" : "F");
    } else if constexpr (std::is_enum_v<T>) {
        line(std::to_string(static_cast<long long>(value)));
    } else if constexpr (std::is_integral_v<T>) {
        line(std::to_string(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        char number[40];
        std::snprintf(number, sizeof number, "%.17g", static_cast<double>(value));
        line(number);
    } else if constexpr (std::is_pointer_v<T>) {
        line(value ? "set" : "null");
    } else if constexpr (std::is_same_v<T, std::string>) {
        line(Text(value));
    } else if constexpr (std::is_array_v<T> || IsStdArray<T>::value) {
        DescribeElements(out, path, value, 0);
    } else if constexpr (IsIndexedArray<T>::value) {
        DescribeElements(out, path, value, T::FirstIndex);
    } else if constexpr (IsVector<T>::value) {
        out += path + ".size=" + std::to_string(value.size()) + "\n";
        DescribeElements(out, path, value, 0);
    } else if constexpr (HasFields<T>) {
        VisitRecordFields(value, [&](const char* field, const auto& v) { Describe(out, path + "." + field, v); });
    } else {
        static_assert(HasFields<T>, "a type of a game's state that no description reads");
    }
}

template <class T>
void Unsettle(T& value);

template <class T>
void UnsettleElements(T& list) {
    for (auto& element : list) Unsettle(element);
}

template <class T>
void Unsettle(T& value) {
    if constexpr (std::is_const_v<T> || std::is_pointer_v<T>) {
        // a constant of a record, or a pointer into something else: no state of its own
    } else if constexpr (std::is_same_v<T, bool>) {
        value = !value;
    } else if constexpr (std::is_enum_v<T>) {
        using Underlying = std::underlying_type_t<T>;
        value = static_cast<T>(static_cast<Underlying>(static_cast<Underlying>(value) ^ 1));
    } else if constexpr (std::is_integral_v<T>) {
        value = static_cast<T>(value ^ 1);
    } else if constexpr (std::is_floating_point_v<T>) {
        value += 1;
    } else if constexpr (std::is_same_v<T, std::string>) {
        value += "~";
    } else if constexpr (std::is_array_v<T> || IsStdArray<T>::value || IsIndexedArray<T>::value) {
        UnsettleElements(value);
    } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
        value.flip();
        value.push_back(true);
    } else if constexpr (IsVector<T>::value) {
        value.emplace_back();
        UnsettleElements(value);
    } else if constexpr (HasFields<T>) {
        VisitRecordFields(value, [](const char*, auto& v) { Unsettle(v); });
    } else {
        static_assert(HasFields<T>, "a type of a game's state that nothing changes");
    }
}

// The program's own globals that one game hands on to the next as they are: the
// reset test leaves them as they stand, as a game's state never holds them and
// another value of them may rightly change a game (another generator, other
// name lists). Every other global of the program is changed with the game's
// state and must then read, after a game's end and after every start, as in a
// fresh start of the program: a game's state filed as the program's shows there.
constexpr std::string_view HandedOnGlobals[] = {
    // the window, the screens and the input, the window's close asking the
    // program to quit, and the guards of the flight keys, which count for the whole run
    "MainWindow", "GLContext", "FontTexture", "GlyphWidth", "GlyphHeight", "LogicalWidth", "LogicalHeight",
    "ScreenOffsetX", "ScreenOffsetY", "Fullscreen", "KeepAspect", "WindowWidth", "WindowHeight", "DesktopWidth",
    "DesktopHeight", "VideoSetUpFailure", "LastPresentCount", "ScreenBuffer", "SavedScreen", "ShadowScreen",
    "ScreenNotShownYet", "Stars", "KeyHeld", "KeyRepeat", "TextInput", "MouseX", "MouseY", "MouseMinX",
    "MouseMinY", "MouseMaxX", "MouseMaxY", "WindowVisible", "WindowFocused", "MouseInWindow", "QuitRequested",
    "FireKeysArmed", "FlightCommandDelay",
    // the folders
    "DataFolder", "UserFolder", "ScratchFolder", "VersionText",
    // the options
    "SoundVolume", "MusicVolume", "GameSpeed", "AutopilotSpeed", "DialogueSpeed", "ViewScrollMarginX",
    "ViewScrollMarginY", "OptionLine8", "OptionLine9", "ResumeSlot", "SyncSavedGames",
    "PathSearchSkipsUnreachableTargets",
    // the audio, the clock of the frames and the random generator
    "SoundChunks", "SoundLoaded", "Channel2Effect", "AudioOpen", "MusicFileExists", "CurrentMusic",
    "CurrentMusicFile", "FrameStartTicks", "RandomState",
    // a movie being recorded, and the movie list
    "MovieRecording", "MovieNumber", "MovieFileName", "MovieTimeAccumulator", "MovieList", "MovieCount",
    "MovieListTop",
    // the quest maker's and the picture editor's screens
    "QuestCheck", "QuestSceneList", "QuestImageList", "QuestLine", "QuestLinePos", "QuestLineNumber",
    "QuestErrorFound", "QuestCheckPassed", "QuestLineErrorsShown", "CompileList", "CompileListTop",
    "ImageFileNames", "ImagePicture", "ImageUndoSnapshot", "ImageUndoAvailable", "ImageClipboard", "ImageEditor",
    // what is read or built once a run, and the scroll of the text list screens
    "ListFiles", "ListFileCount", "BartenderTexts", "GunCodeName", "GunHitDamage", "GunRange", "GunEnergyCost",
    "GunRefireDelay", "GunShotColour", "MissileCodeName", "MissileHitDamage", "QuestListTop",
};

bool HandedOn(std::string_view name) {
    return std::find(std::begin(HandedOnGlobals), std::end(HandedOnGlobals), name) != std::end(HandedOnGlobals);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

std::string DescribeGameState() {
    std::string out;
#define DESCRIBE_GLOBAL(name) Describe(out, #name, ::name);
#define DESCRIBE_PROGRAM_GLOBAL(name) \
    if (!HandedOn(#name)) Describe(out, #name, ::name);
    GAME_STATE_GLOBALS(DESCRIBE_GLOBAL)
    PROGRAM_GLOBALS(DESCRIBE_PROGRAM_GLOBAL)
#undef DESCRIBE_PROGRAM_GLOBAL
#undef DESCRIBE_GLOBAL
    return out;
}

void UnsettleGameState() {
#define UNSETTLE_GLOBAL(name) Unsettle(::name);
#define UNSETTLE_PROGRAM_GLOBAL(name) \
    if (!HandedOn(#name)) Unsettle(::name);
    GAME_STATE_GLOBALS(UNSETTLE_GLOBAL)
    PROGRAM_GLOBALS(UNSETTLE_PROGRAM_GLOBAL)
#undef UNSETTLE_PROGRAM_GLOBAL
#undef UNSETTLE_GLOBAL
}

std::string FirstDifferences(const std::string& expected, const std::string& actual, int most) {
    // Each line is "name=value": the names are paired, whatever lines a longer
    // list puts between them.
    auto split = [](const std::string& line) {
        std::size_t at = line.find('=');
        return std::pair{line.substr(0, at), at == std::string::npos ? "" : line.substr(at + 1)};
    };
    std::map<std::string, std::string> was;
    for (const std::string& line : Lines(expected)) was.insert(split(line));
    std::string out;
    int shown = 0;
    for (const std::string& line : Lines(actual)) {
        if (shown == most) break;
        auto [name, value] = split(line);
        auto it = was.find(name);
        bool same = it != was.end() && it->second == value;
        if (!same) {
            out += name + ": " + (it == was.end() ? "none" : it->second) + " in the fresh process, " + value + " here\n";
            shown++;
        }
        if (it != was.end()) was.erase(it);
    }
    for (auto it = was.begin(); it != was.end() && shown < most; ++it, shown++)
        out += it->first + ": " + it->second + " in the fresh process, none here\n";
    return out;
}

// ---- the save digest ----
//
// What a saved game holds, each value as the description above reads it, under
// the names of the save's tables. The save's own rules shape it: a field a save
// does not hold is left out, money is kept to the cent and the clock to the
// second, and an entry the save does not keep either (a free board slot, a
// healed wound, an empty stack) is left out, the entries it keeps numbered from
// 1 as the save packs them.

namespace {

// The part of a described line that names the value, without its record's path.
bool NamesLeftOutField(std::string_view name, std::initializer_list<std::string_view> leftOut) {
    for (std::size_t start = 0; start < name.size();) {
        std::size_t end = name.find('.', start);
        std::string_view part = name.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        std::string_view field = part.substr(0, part.find('['));
        for (std::string_view out : leftOut)
            if (out == part || out == field) return true;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return false;
}

// A record described as the game state's description reads it, but for the
// fields the save does not hold: a name ("CombatValue") leaves the field out
// wherever it stands in the record, an entry ("PeacefulTo[0]") that entry alone.
template <class T>
void DescribeSaved(std::string& out, const std::string& path, const T& value,
                   std::initializer_list<std::string_view> leftOut = {}) {
    std::string all;
    Describe(all, path, value);
    for (const std::string& line : Lines(all)) {
        std::string_view name = std::string_view(line).substr(0, line.find('='));
        std::string_view inner = name.size() > path.size() ? name.substr(path.size() + 1) : std::string_view();
        if (!NamesLeftOutField(inner, leftOut)) out += line + "\n";
    }
}

std::string Entry(const std::string& table, long long index) { return table + "[" + std::to_string(index) + "]"; }

// Money, to the cent the save keeps.
void DescribeMoney(std::string& out, const std::string& path, double value) {
    out += path + "=" + FormatTwoDecimals(value) + "\n";
}

// The entries of a list that pass `kept`, numbered from 1 as the save packs them.
template <class List, class Kept>
void DescribePacked(std::string& out, const std::string& table, const List& list, Kept kept,
                    std::initializer_list<std::string_view> leftOut = {}) {
    long long n = 0;
    for (const auto& entry : list)
        if (kept(entry)) DescribeSaved(out, Entry(table, ++n), entry, leftOut);
}

void DigestHeader(std::string& out) {
    Describe(out, "Game.FirstName", PlayerFirstName);
    Describe(out, "Game.LastName", PlayerLastName);
    Describe(out, "Game.System", CurrentSystem);
    Describe(out, "Game.Base", CurrentBase);
    DescribeMoney(out, "Game.Credits", PlayerCredits);
    Describe(out, "Game.Year", GameYear);
    Describe(out, "Game.Day", GameDay);
    Describe(out, "Game.Hour", GameHour);
    Describe(out, "Game.Minute", GameMinute);
    Describe(out, "Game.Second", GameTicks / 100);  // the save keeps whole seconds
    Describe(out, "Game.Quadrant", CurrentQuadrant);
}

void DigestPilot(std::string& out) {
    Describe(out, "Pilot.MinutesAwake", MinutesAwake);
    Describe(out, "Pilot.MerchantsGuildMember", MerchantsGuildMember);
    Describe(out, "Pilot.MercenariesGuildMember", MercenariesGuildMember);
    Describe(out, "Pilot.GuildMembershipNumber", GuildMembershipNumber);
    Describe(out, "Pilot.Gender", PlayerGender);
    Describe(out, "Pilot.HasPallix5000", HasPallix5000);
    Describe(out, "Pilot.Quickness", PlayerQuickness);
    Describe(out, "Pilot.ZephraneLevel", ZephraneLevel);
    Describe(out, "Pilot.OnFoot", PlayerOnFoot);
    Describe(out, "Pilot.WalkedShip", WalkedShip);
    Describe(out, "Pilot.DockedShip", DockedShip);
    Describe(out, "Pilot.ArriveAtShipHatch", ArriveAtShipHatch);
    Describe(out, "Pilot.Proficiencies", PlayerProficiencies);
    DescribePacked(out, "Wounds", PlayerWounds, [](const WoundRecord& w) { return w.Severity > 0; });
}

// What a load takes of the player's ship from the file: the rest (its place in
// the grid and in a fleet, the disabling, who owns it) stays as the slot held it.
const std::initializer_list<std::string_view> HullLeftOut = {
    "Disabled", "DisabledTimer", "DisabledDuration", "FleetIndex", "FleetShipIndex", "PeacefulTo[0]",
    "NoRetreat", "Fanatic", "PilotAboard", "GridX", "GridY", "PlayerOwned", "Shape"};

// The ship as a load puts it back: with a shield generator fitted, a load
// fills the four shield sides to the maximum (games are saved docked); without
// one it keeps them, but never above the maximum.
template <typename R>
R ShipAsLoaded(const R& ship) {
    R loaded = ship;
    if (ShieldGeneratorLevel > 0) loaded.Shield.Fill(loaded.MaxShield);
    for (auto& side : loaded.Shield) side = std::min(side, loaded.MaxShield);
    return loaded;
}

void DigestShip(std::string& out, bool asLoaded) {
    Describe(out, "PlayerShip.Type", PlayerShipType);
    if (PlayerShipIsFighter())
        DescribeSaved(out, "PlayerShip", asLoaded ? ShipAsLoaded(Fighters[0]) : Fighters[0], HullLeftOut);
    else
        DescribeSaved(out, "PlayerShip", asLoaded ? ShipAsLoaded(Capitals[0]) : Capitals[0], HullLeftOut);
    Describe(out, "Fittings.ArmourMaterial", ArmourMaterial);
    Describe(out, "Fittings.EngineLevel", EngineLevel);
    Describe(out, "Fittings.HiddenCompartmentCapacity", HiddenCompartmentCapacity);
    Describe(out, "Fittings.Missiles", PlayerMissiles);
    Describe(out, "Fittings.ComponentFitted", ComponentFitted);
    Describe(out, "Fittings.CargoExpansion", CargoExpansion);
    Describe(out, "Fittings.RepairDroidFitted", RepairDroidFitted);
    Describe(out, "Fittings.RadarModel", RadarModel);
    Describe(out, "Fittings.ShieldGeneratorLevel", ShieldGeneratorLevel);
    Describe(out, "Fittings.TurretMounted", TurretMounted);
    Describe(out, "Fittings.TurretAiFitted", TurretAiFitted);
    Describe(out, "Fittings.TurretAiOn", TurretAiOn);
    Describe(out, "Fittings.TurretCapacitor", TurretCapacitor);
    Describe(out, "Fittings.RepairNanobots", RepairNanobots);
    Describe(out, "Fittings.IgnoreNewContacts", IgnoreNewContacts);
    Describe(out, "Course.FleetIsNavTarget", FleetIsNavTarget);
    Describe(out, "Course.Systems", ChartedCourse);
}

void DigestRecords(std::string& out) {
    Describe(out, "Records.Standings", FactionStanding);
    Describe(out, "Records.Kills", FactionKills);
    Describe(out, "Records.CharacterKills", CharacterKills);
    Describe(out, "Records.Offences", CriminalOffences);
    Describe(out, "Records.OutstandingFines", OutstandingFines);
    Describe(out, "Records.BannedFromBase", BannedFromBase);
    Describe(out, "Records.BaseVisited", BaseVisited);
    Describe(out, "Records.MercenaryReputation", MercenaryReputation);
    Describe(out, "Records.MerchantReputation", MerchantReputation);
    Describe(out, "Records.FixerReputation", FixerReputation);
}

bool OfferInUse(const auto& offer) { return offer.Kind != 0; }

void DigestHoldAndMissions(std::string& out) {
    DescribePacked(out, "Passengers", Passengers, [](const PassengerRecord& p) { return p.Active; });
    for (int c = 1; c <= CommodityCount; c++) {
        Describe(out, Entry("Cargo.Units", c), CargoUnits[c]);
        DescribeMoney(out, Entry("Cargo.PurchasePrice", c), CargoPurchasePrice[c]);
    }
    for (int m = 1; m <= MissionSlots; m++) DescribeSaved(out, Entry("PlayerMissions", m), PlayerMissions[m]);
    Describe(out, "ActiveMissions.Missions", ActiveMissions);
    Describe(out, "ActiveMissions.Counters", ActiveMissionCounters);
    DescribePacked(out, "MercenaryOffers", MercenaryOffers, [](const auto& o) { return OfferInUse(o); });
    DescribePacked(out, "MerchantOffers", MerchantOffers, [](const auto& o) { return OfferInUse(o); });
    DescribePacked(out, "FixerOffers", FixerOffers, [](const auto& o) { return OfferInUse(o); });
}

void DigestWingmen(std::string& out) {
    DescribePacked(out, "WingmenForHire", WingmenForHire, [](const WingmanRecord& w) { return w.Base != 0; });
    Describe(out, "Wingman.Reputation", WingmanReputation);
    Describe(out, "Wingman.Hired", WingmanHired);
    Describe(out, "Wingman.Name", HiredWingmanName);
    Describe(out, "Wingman.ShipClass", HiredWingmanShipClass);
    Describe(out, "Wingman.Gun", HiredWingmanGun);
    Describe(out, "Wingman.GunBooster", HiredWingmanBooster);
    Describe(out, "Wingman.GunCooler", HiredWingmanCooler);
    Describe(out, "Wingman.Armour", HiredWingmanArmour);
    Describe(out, "Wingman.Id", HiredWingmanId);
    Describe(out, "Wingman.Minutes", HiredWingmanMinutes);
    Describe(out, "Wingman.Hours", HiredWingmanHours);
    Describe(out, "Wingman.Fee", HiredWingmanFee);
}

bool StackInUse(const BackpackItemRecord& s) { return s.Item != 0; }

void DigestStacksAndBoardedShips(std::string& out) {
    DescribePacked(out, "Backpack", Backpack, StackInUse);
    DescribePacked(out, "Locker", Locker, StackInUse);
    for (std::size_t k = 0; k < BoardedShips.size(); k++)
        DescribeSaved(out, Entry("BoardedShips", static_cast<long long>(k)), BoardedShips[k],
                      {"Cargo[0]", "TurretFitted[0]", "TurretFitted[1]"});
}

// What a load leaves of a person as the game made it: where he is going and
// how, and the time his turn may take.
const std::initializer_list<std::string_view> PersonLeftOut = {"TimeBudget", "BlockedSteps", "PathSlot"};

void DigestCharacters(std::string& out) {
    if (Characters.empty()) return;
    // The player's line holds his name, his cell and his body alone.
    DescribeSaved(out, "Characters[0]", Characters[0],
                  {"TimeBudget", "BlockedSteps", "PathSlot", "Affiliation", "IsMale", "Hostile", "ShipIndex", "ShipTag",
                   "ShipInFighterTable", "MissionSlot", "RandomSeed", "Present", "InCombat", "DestinationX",
                   "DestinationY"});
    for (std::size_t i = 1; i < Characters.size() && i < CharacterCount; i++)
        DescribeSaved(out, Entry("Characters", static_cast<long long>(i)), Characters[i], PersonLeftOut);
}

void DigestWar(std::string& out) {
    for (int s = 1; s <= 32; s++) {
        std::string system = Entry("Systems", s);
        for (int k = 1; k <= 3; k++)
            Describe(out, Entry(system + ".Control", k),
                     SystemControl[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)]);
        Describe(out, system + ".Owner", SystemOwner[static_cast<std::size_t>(s)]);
        Describe(out, system + ".Occupation", SystemOccupation[s]);
    }
    // A fleet's ship counts are its lists' lengths, and every load works a
    // ship's combat value out again from the ship as stored, whatever a
    // battle's last hit left in it.
    for (std::size_t f = 0; f < Fleets.size(); f++)
        DescribeSaved(out, Entry("Fleets", static_cast<long long>(f)), Fleets[f],
                      {"ShipCount", "CombatValue", "DamageCount"});
    for (std::size_t b = 0; b < FleetBattles.size(); b++)
        DescribeSaved(out, Entry("FleetBattles", static_cast<long long>(b)), FleetBattles[b], {"FleetCount"});
    Describe(out, "FleetConstructions", FleetConstructions);
}

void DigestPlace(std::string& out) {
    Describe(out, "Location.PlayerX", PlayerX);
    Describe(out, "Location.PlayerY", PlayerY);
    Describe(out, "Location.RentedRoom", RentedRoom);
    Describe(out, "Location.RentedRoomArea", RentedRoomArea);
    Describe(out, "Location.SurfaceFeatureX", SurfaceFeatureX);
    Describe(out, "Location.SurfaceFeatureY", SurfaceFeatureY);
    Describe(out, "Location.ViewOriginX", ViewOriginX);
    Describe(out, "Location.ViewOriginY", ViewOriginY);
    Describe(out, "Location.PreviousPlayerArea", PreviousPlayerArea);
    Describe(out, "Location.PlayerArea", PlayerArea);
    Describe(out, "Location.NeighbourArea", NeighbourArea);
    Describe(out, "Location.FightLeftOnBase", FightLeftOnBase);
    Describe(out, "Location.FightLeftAboard", FightLeftAboard);
    Describe(out, "Location.PlayerLandingStrip", PlayerLandingStrip);
    for (int s = 1; s <= MaxLandingStrips && LandingStrips[s].Direction != 0; s++)
        Describe(out, Entry("Location.ParkedClass", s), LandingStrips[s].ParkedClass);
    DescribePacked(out, "GroundObjects", GroundObjects, [](const ObjectRecord& o) { return o.Item != 0; });
    Describe(out, "Blood", Blood);
    DescribePacked(out, "Smoke", Smoke, [](const SmokeRecord& s) { return s.Density != 0; });
    Describe(out, "Bartender.RumourTold", BartenderHintsTold);
    Describe(out, "Bartender.LocalTipTold", BartenderTopicsTold);
}

// The market file as a save takes it.
void DigestMarket(std::string& out) {
    auto market = std::make_unique<MarketLinesRecord>();
    OpenMarket(*market);
    Describe(out, "Market.Lines", SplitMarketText(MarketText(*market)));
}

void DigestQuestTables(std::string& out) {
    for (int i = 1; i <= QuestCharacterSlots; i++) DescribeSaved(out, Entry("QuestCharacters", i), QuestCharacters[i]);
    for (int i = 1; i <= QuestCharacterSlots; i++)
        DescribeSaved(out, Entry("QuestCharacterDialogues", i), QuestCharacterDialogues[i],
                      {"LineCount", "StepCount", "ReplyCount"});
    for (int i = 1; i <= QuestShipSlots; i++)
        DescribeSaved(out, Entry("QuestShipDialogues", i), QuestShipDialogues[i], {"LineCount"});
    Describe(out, "QuestBartender.ExemptBase", QuestBartenderExemptBase);
    Describe(out, "QuestBartender.Told", BartenderQuestLineTold);
    Describe(out, "QuestBartender.Lines", QuestBartenderLines);
    for (int i = 1; i <= QuestMissionSlots; i++) DescribeSaved(out, Entry("QuestMissions", i), QuestMissions[i]);
    for (int i = 1; i <= QuestShipSlots; i++) DescribeSaved(out, Entry("QuestShips", i), QuestShips[i]);
    for (int i = 1; i <= QuestVariableSlots; i++) DescribeSaved(out, Entry("QuestVariables", i), QuestVariables[i]);
    for (int i = 1; i <= QuestTriggerSlots; i++) DescribeSaved(out, Entry("QuestTriggers", i), QuestTriggers[i]);
    for (int i = 1; i <= QuestTimerSlots; i++) DescribeSaved(out, Entry("QuestTimers", i), QuestTimers[i]);
    for (int i = 1; i <= QuestItemSlots; i++) DescribeSaved(out, Entry("QuestItems", i), QuestItems[i]);
    Describe(out, "QuestClearNavs", QuestClearNavs);
    Describe(out, "QuestNavMarkers", QuestNavMarkers);
    Describe(out, "Quest.Running", QuestRunning);
    Describe(out, "Quest.Name", QuestRunning ? CurrentQuestName : std::string());
    Describe(out, "Quest.DoneCountdown", QuestDoneCountdown);
}

void DigestNews(std::string& out) {
    SavedQuestRecord quest;
    CaptureSavedQuest(quest);  // the finished quests' list is read from its file
    Describe(out, "CompletedQuests.Lines", quest.DoneList);
    for (int i = 1; i <= MarketEventSlots; i++) {
        std::string event = Entry("MarketEvents", i);
        Describe(out, event + ".Base", MarketEventBases[i]);
        Describe(out, event + ".Hours", MarketEventHours[i]);
        Describe(out, event + ".Stage", MarketEventStages[i]);
        Describe(out, event + ".Kind", MarketEventKinds[i]);
        Describe(out, event + ".Subject", MarketEventSubjects[i]);
        Describe(out, event + ".Told", MarketEventTold[i]);
    }
    Describe(out, "News.RecentKinds", RecentMarketEventKinds);
    for (std::size_t k = 0; k < NewsLineCount && k < NewsLines.size() && k < NewsKinds.size(); k++) {
        Describe(out, Entry("News.Lines", static_cast<long long>(k)), NewsLines[k]);
        Describe(out, Entry("News.Kinds", static_cast<long long>(k)), NewsKinds[k]);
    }
    Describe(out, "News.PageMode", NewsPageMode);
    Describe(out, "News.Achievements", AchievementList);
}

void DigestOtherStuff(std::string& out) {
    Describe(out, "Other.MarketHoursPending", MarketHoursPending);
    Describe(out, "Other.MarketHourLatch", MarketHourLatch);
    Describe(out, "Other.BoardRefreshPending", BoardRefreshPending);
    Describe(out, "Other.BoardRefreshLatch", BoardRefreshLatch);
    Describe(out, "Other.CasinoShipAfloat", CasinoShipAfloat);
    Describe(out, "Other.CasinoBanDays", CasinoBanDays);
    Describe(out, "Other.SelectedNavPoint", SelectedNavPoint);
    Describe(out, "Other.SelectedFleetMarker", SelectedFleetMarker);
    Describe(out, "Other.ClerkCounter", ClerkCounter);
    Describe(out, "Other.SecondClerkCounter", SecondClerkCounter);
    Describe(out, "Other.FineClerkCounter", FineClerkCounter);
    Describe(out, "Other.MissionCharacterHintShown", MissionCharacterHintShown);
}

// Line k (1-based) of a text, "" past its end.
std::string LineOf(const std::string& text, int k) {
    std::vector<std::string> lines = Lines(text);
    return k >= 1 && static_cast<std::size_t>(k) <= lines.size() ? lines[static_cast<std::size_t>(k) - 1] : "";
}

std::string Digest(bool asLoaded) {
    std::string out;
    DigestHeader(out);
    DigestPilot(out);
    DigestShip(out, asLoaded);
    DigestRecords(out);
    DigestHoldAndMissions(out);
    DigestWingmen(out);
    DigestStacksAndBoardedShips(out);
    DigestCharacters(out);
    DigestWar(out);
    DigestPlace(out);
    DigestMarket(out);
    DigestQuestTables(out);
    DigestNews(out);
    DigestOtherStuff(out);
    return out;
}

}  // namespace

std::string WriteStateDigest() { return Digest(false); }

std::string WriteStateDigestAsLoaded() { return Digest(true); }

DigestDifferenceRecord CompareStateDigests(const std::string& before, const std::string& after) {
    DigestDifferenceRecord result;
    std::size_t at = 0;
    int line = 1;
    // The first line that differs: walk both texts together to the first byte apart.
    while (at < before.size() && at < after.size() && before[at] == after[at]) {
        if (before[at] == '\n') line++;
        at++;
    }
    if (at == before.size() && at == after.size()) return result;
    result.Differs = true;
    result.Line = line;
    result.Before = LineOf(before, line);
    result.After = LineOf(after, line);
    return result;
}

std::string DigestDifferenceText(const DigestDifferenceRecord& difference) {
    if (!difference.Differs) return "";
    return "line " + std::to_string(difference.Line) + ": " + difference.Before + " / " + difference.After;
}
