#include "loops/savedgamestate.h"

#include <algorithm>
#include <memory>
#include <type_traits>
#include <utility>

#include "casino/casinoship.h"
#include "fleets/control.h"
#include "handheld/savefile.h"
#include "handheld/savegame.h"
#include "loops/baseloop.h"
#include "loops/savedworldstate.h"
#include "loops/savedqueststate.h"
#include "missions/missionboards.h"
#include "onfoot/arrival.h"
#include "onfoot/basemap.h"
#include "onfoot/combat.h"
#include "onfoot/onfootworld.h"
#include "onfoot/place.h"
#include "onfoot/population.h"
#include "platform/folders.h"
#include "platform/runstate.h"
#include "platform/stagedfiles.h"
#include "platform/video.h"
#include "quests/questfiles.h"
#include "space/flightstate.h"
#include "trade/market.h"
#include "trade/marketlines.h"
#include "world/clock.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/fleetmarkers.h"
#include "world/fleetrecords.h"
#include "world/gamestate.h"
#include "world/items.h"
#include "world/playerstate.h"
#include "world/routing.h"
#include "world/shipclasses.h"
#include "world/starmap.h"
#include "world/texthelpers.h"

namespace {

constexpr int MarketIndexLines = 40;
constexpr int MarketLinesPerBase = 40;

void CaptureHeader(SavedHeaderRecord& h) {
    h.FirstName = PlayerFirstName;
    h.LastName = PlayerLastName;
    h.System = CurrentSystem;
    h.Base = CurrentBase;
    h.Credits = PlayerCredits;
    h.Year = GameYear;
    h.Day = GameDay;
    h.Hour = GameHour;
    h.Minute = GameMinute;
    h.Ticks = GameTicks;
    h.Quadrant = CurrentQuadrant;
}

void CapturePilot(SavedGameRecord& g) {
    g.PlayerValues = {MinutesAwake, MerchantsGuildMember, MercenariesGuildMember, GuildMembershipNumber,
                      PlayerGender == 1, HasPallix5000, PlayerQuickness, ZephraneLevel, 3};
    g.Walking = {PlayerOnFoot, WalkedShip, DockedShip, ArriveAtShipHatch};
    // Only wounds that hurt are written, so they come back at the front of the table.
    for (const WoundRecord& wound : PlayerWounds)
        if (wound.Severity > 0) g.Wounds.push_back(wound);
    for (int16_t skill : PlayerProficiencies) g.Skills.push_back(skill);
}

void CaptureShip(SavedGameRecord& g) {
    g.Ship.Type = PlayerShipType;
    g.Ship.Fighter = Fighters[0];
    g.Ship.Capital = Capitals[0];
    SavedFittingsRecord& f = g.Fittings;
    f.ArmourMaterial = ArmourMaterial;
    f.EngineLevel = EngineLevel;
    f.HiddenCompartmentCapacity = HiddenCompartmentCapacity;
    f.Missiles = PlayerMissiles;
    f.ComponentFitted = ComponentFitted;
    f.CargoExpansion = CargoExpansion;
    f.RepairDroidFitted = RepairDroidFitted;
    f.RadarModel = RadarModel;
    f.ShieldGeneratorLevel = ShieldGeneratorLevel;
    f.TurretMounted = TurretMounted;
    f.TurretAiFitted = TurretAiFitted;
    f.TurretAiOn = TurretAiOn;
    f.TurretCapacitor = TurretCapacitor;
    f.RepairNanobots = RepairNanobots;
    f.IgnoreNewContacts = IgnoreNewContacts;
    f.Additions = 3;
    g.Course.FleetIsNavTarget = FleetIsNavTarget;
    g.Course.Systems = ChartedCourse;
}

void CaptureRecords(SavedGameRecord& g) {
    g.Records = {FactionStanding, FactionKills, CharacterKills, CriminalOffences, 4, OutstandingFines};
    for (int b = 1; b <= SavedBaseCount; b++) {
        if (BannedFromBase[b] > 0) g.Bans.push_back({static_cast<uint8_t>(b), BannedFromBase[b]});
        g.BasesVisited.push_back(BaseVisited[b]);
    }
    g.Reputation = {MercenaryReputation, MerchantReputation, FixerReputation};
}

// The market as its own reader takes it: a damaged line is made anew, a lost
// file a new game's market, so the section always has every line.
void CaptureMarket(SavedGameRecord& g) {
    auto market = std::make_unique<MarketLinesRecord>();
    OpenMarket(*market);
    g.MarketLines = SplitMarketText(MarketText(*market));
}

void CaptureOtherStuff(SavedOtherStuffRecord& o) {
    o = {MarketHoursPending, MarketHourLatch, BoardRefreshPending, BoardRefreshLatch, CasinoShipAfloat,
         CasinoBanDays, SelectedNavPoint, SelectedFleetMarker, ClerkCounter, SecondClerkCounter,
         FineClerkCounter, MissionCharacterHintShown, 6};
}

// A loaded game's start values, over every game's (StartGameState): where a
// save without the sections that carry them leaves a value other than every
// game's start does. The place is made ready as a base's entry makes it, and
// the bartender's memory, the pilot's outfit and the war are drawn again: what
// the game draws after its load follows these draws, whatever the save holds.
void StartLoadedGameState() {
    WalkedShip = NoWalkedShip;
    ResetOnFootState();
    GiveRandomEquipment(0, true);
    ClearFleetTables();
    RebuildWarSituation();
}

void ApplyHeader(const SavedHeaderRecord& h) {
    PlayerFirstName = h.FirstName;
    PlayerLastName = h.LastName;
    CurrentSystem = h.System;
    CurrentBase = h.Base;
    PlayerCredits = h.Credits;  // the reader keeps it within 0 .. MaxCredits
    GameYear = h.Year;
    GameDay = h.Day;
    GameHour = h.Hour;
    GameMinute = h.Minute;
    GameTicks = h.Ticks;
    CurrentQuadrant = h.Quadrant;
}

void ApplyPlayerValues(const SavedPlayerValuesRecord& p) {
    MinutesAwake = p.MinutesAwake;
    MerchantsGuildMember = p.MerchantsGuildMember;
    MercenariesGuildMember = p.MercenariesGuildMember;
    GuildMembershipNumber = p.GuildMembershipNumber;
    PlayerGender = p.Male ? 1 : 0;
    // Whatever the line says, a pilot of a save with it owns the handheld.
    if (p.Additions >= 1) HasPallix5000 = true;
    if (p.Additions >= 2) PlayerQuickness = p.Quickness;
    if (p.Additions >= 3) ZephraneLevel = p.ZephraneLevel;
}

// The ship's record from the file; what the file does not carry (its place in
// the grid and in a fleet, the disabling, who owns it) stays as the slot held it.
template <typename R>
void TakeSavedHull(R& slot, const R& saved) {
    R kept = slot;
    slot = saved;
    slot.Disabled = kept.Disabled;
    slot.DisabledTimer = kept.DisabledTimer;
    slot.DisabledDuration = kept.DisabledDuration;
    slot.FleetIndex = kept.FleetIndex;
    slot.FleetShipIndex = kept.FleetShipIndex;
    slot.PeacefulTo[0] = kept.PeacefulTo[0];
    slot.NoRetreat = kept.NoRetreat;
    slot.Fanatic = kept.Fanatic;
    slot.PilotAboard = kept.PilotAboard;
    slot.GridX = kept.GridX;
    slot.GridY = kept.GridY;
    slot.PlayerOwned = kept.PlayerOwned;
    if constexpr (std::is_same_v<R, CapitalRecord>) slot.Shape = kept.Shape;
}

void ApplyShip(const SavedShipRecord& s) {
    PlayerShipType = s.Type;
    if (IsFighterHull(s.Type))
        TakeSavedHull(Fighters[0], s.Fighter);
    else
        TakeSavedHull(Capitals[0], s.Capital);
}

// A shield generator of level n adds (n - 1) x 100 to the hull's own shield.
void SetShieldOfGenerator(uint8_t level) {
    uint16_t hull = 0;
    bool known = false;
    if (const FighterClassRow* row = PlayerShipIsFighter() ? FighterClassOf(PlayerShipType) : nullptr) {
        hull = row->Shield;
        known = true;
    }
    if (const CapitalClassRow* row = PlayerShipIsFighter() ? nullptr : CapitalClassOf(PlayerShipType)) {
        hull = row->Shield;
        known = true;
    }
    WithPlayerShip([&](auto& ship) {
        if (known) ship.MaxShield = hull;
        if (level == 0) return;
        ship.MaxShield = static_cast<uint16_t>(ship.MaxShield + (level - 1) * 100);
        ship.Shield.Fill(ship.MaxShield);
    });
}

// The generator sets the shields' top; without one the shields stand as saved,
// but never above the hull's top.
void SetLoadedShields() {
    SetShieldOfGenerator(ShieldGeneratorLevel);
    WithPlayerShip([](auto& ship) {
        for (int side = 1; side <= 4; side++) ship.Shield[side] = std::min(ship.Shield[side], ship.MaxShield);
    });
}

void ApplyFittings(const SavedFittingsRecord& f) {
    ArmourMaterial = f.ArmourMaterial;
    EngineLevel = f.EngineLevel;
    // An engineless ship keeps a token store of one unit.
    if (EngineLevel == 0) EnergyCapacity = 1;
    if (EngineLevel >= 1 && EngineLevel <= MaxEngineLevel) EnergyCapacity = EngineEnergyCapacity(EngineLevel);
    HiddenCompartmentCapacity = f.HiddenCompartmentCapacity;
    PlayerMissiles = f.Missiles;
    ComponentFitted = f.ComponentFitted;
    if (PlayerShipType == 202) ComponentFitted[AfterburnerComponent] = false;
    CargoExpansion = f.CargoExpansion;
    RepairDroidFitted = f.RepairDroidFitted;
    RadarModel = f.RadarModel;
    if (RadarRangeOfModel(RadarModel) > 0) RadarRange = RadarRangeOfModel(RadarModel);
    ShieldGeneratorLevel = f.ShieldGeneratorLevel;
    TurretMounted = f.TurretMounted;
    if (f.Additions >= 1) {
        TurretAiFitted = f.TurretAiFitted;
        TurretAiOn = f.TurretAiOn;
        TurretCapacitor = f.TurretCapacitor;
    }
    if (f.Additions >= 2) RepairNanobots = f.RepairNanobots;
    if (f.Additions >= 3) IgnoreNewContacts = f.IgnoreNewContacts;
}

void ApplyRecords(const SavedGameRecord& g, int section) {
    const SavedRecordsRecord& r = g.Records;
    switch (section) {
        case FactionStandingsSection: FactionStanding = r.Standings; break;
        case KillsSection: FactionKills = r.Kills; break;
        case CharacterKillsSection: CharacterKills = r.CharacterKills; break;
        case OutstandingFinesSection: OutstandingFines = r.OutstandingFines; break;
        case CriminalOffencesSection: {
            // Kinds 7..10 came as one addition, 11, 12 and 13 one each.
            int last = r.OffenceAdditions == 0 ? 6 : 9 + r.OffenceAdditions;
            for (int k = 1; k <= last && k <= OffenceKinds; k++) CriminalOffences[k] = r.Offences[k];
            break;
        }
    }
}

void ApplyPlaces(const SavedGameRecord& g, int section) {
    if (section == BannedSection)
        for (const SavedBanRecord& ban : g.Bans)
            if (BannedFromBase.Holds(ban.Base)) BannedFromBase[ban.Base] = ban.Days;
    if (section == BaseVisitedSection)
        for (std::size_t b = 0; b < g.BasesVisited.size() && b < SavedBaseCount; b++)
            BaseVisited[static_cast<int>(b) + 1] = g.BasesVisited[b];
    if (section == ReputationSection) {
        MercenaryReputation = g.Reputation.Mercenary;
        MerchantReputation = g.Reputation.Merchant;
        FixerReputation = g.Reputation.Fixer;
    }
}

// A market of 40 index lines and 40 lines a base for fewer bases than now comes
// from a smaller universe: the base loop builds what the new bases need. Other
// sizes are taken as they are, and the market's reader remakes what it lacks.
// The market's file is in place already (ApplySavedGame); what is left is the
// size of the universe it was saved in.
void ApplyMarket(const std::vector<std::string>& lines) {
    int n = static_cast<int>(lines.size());
    int bases = (n - MarketIndexLines) / MarketLinesPerBase;
    bool whole = n > MarketIndexLines && (n - MarketIndexLines) % MarketLinesPerBase == 0;
    if (whole && bases >= 1 && bases < SavedBaseCount) {
        UniverseUpgradePending = true;
        AddedBaseCount = static_cast<uint8_t>(SavedBaseCount - bases);
    }
}

void ApplyOtherStuff(const SavedOtherStuffRecord& o) {
    MarketHoursPending = o.MarketHoursPending;
    MarketHourLatch = o.MarketHourLatch;
    BoardRefreshPending = o.BoardRefreshPending;
    BoardRefreshLatch = o.BoardRefreshLatch;
    if (o.Additions >= 1) CasinoShipAfloat = o.CasinoShipAfloat;
    if (o.Additions >= 2) CasinoBanDays = o.CasinoBanDays;
    if (o.Additions >= 3) SelectedNavPoint = o.SelectedNavPoint;
    if (o.Additions >= 4) SelectedFleetMarker = o.SelectedFleetMarker;
    if (o.Additions >= 5) {
        ClerkCounter = o.ClerkCounter;
        SecondClerkCounter = o.SecondClerkCounter;
        FineClerkCounter = o.FineClerkCounter;
    }
    if (o.Additions >= 6) MissionCharacterHintShown = o.MissionCharacterHintShown;
}

void ApplySection(const SavedGameRecord& g, int section, int16_t questRead) {
    switch (section) {
        case PlayerValuesSection: ApplyPlayerValues(g.PlayerValues); break;
        case WalkingOnShipSection:
            PlayerOnFoot = g.Walking.OnFoot;
            WalkedShip = g.Walking.WalkedShip;
            DockedShip = g.Walking.DockedShip;
            ArriveAtShipHatch = g.Walking.ArriveAtShipHatch;
            break;
        case PlayerWoundsSection:
            PlayerWounds.Fill({});
            for (std::size_t w = 0; w < g.Wounds.size() && w < MaxPlayerWounds; w++)
                PlayerWounds[static_cast<int>(w) + 1] = g.Wounds[w];
            break;
        case PlayerProficienciesSection:
            for (std::size_t k = 0; k < g.Skills.size() && k < SavedSkillCount; k++)
                PlayerProficiencies[static_cast<int>(k) + 1] = g.Skills[k];
            break;
        case PlayerShipSection: ApplyShip(g.Ship); break;
        case OtherPlayerShipValuesSection: ApplyFittings(g.Fittings); break;
        case ChartedCourseSection:
            FleetIsNavTarget = g.Course.FleetIsNavTarget;
            ChartedCourse = g.Course.Systems;
            ChartedCourseLength = static_cast<uint16_t>(ChartedCourse.size());
            break;
        case CommoditiesSection: ApplyMarket(g.MarketLines); break;
        case OtherStuffSection: ApplyOtherStuff(g.OtherStuff); break;
        default:
            ApplyRecords(g, section);
            ApplyPlaces(g, section);
            ApplySavedWorldSection(g, section);
            ApplySavedQuestSection(g, section, questRead);
            break;
    }
}

// Destinations that name nothing in this system or on the war table are none.
void DropLostDestinations() {
    LookUpUniverse(CurrentSystem, 1);
    if (SelectedNavPoint > UniverseNavCount) SelectedNavPoint = 0;
    if (SelectedFleetMarker != NoFleet && SelectedFleetMarker >= FleetMarkerCount)
        SelectedFleetMarker = NoFleet;
}

}  // namespace

void CaptureSavedGame(SavedGameRecord& g) {
    g = {};
    CaptureHeader(g.Header);
    g.Version = VersionText;
    g.SectionsRead = WrittenSaveSections();
    CapturePilot(g);
    CaptureShip(g);
    CaptureRecords(g);
    CaptureSavedWorld(g.World);
    CaptureMarket(g);
    CaptureSavedQuest(g.Quest);
    CaptureOtherStuff(g.OtherStuff);
}

bool ApplySavedGame(const SavedGameRecord& g) {
    LoadedFilesRecord loaded;
    return StageLoadedFiles(g, loaded) && ApplyStagedGame(g, loaded);
}

bool ApplyStagedGame(const SavedGameRecord& g, const LoadedFilesRecord& loaded) {
    // The files go in place first, as one step that takes the earlier game's
    // quest files away with it: should one not go, the game and its files stay
    // as they were.
    if (!PutStagedFilesInPlace(loaded.Files, ExtractedQuestFilesBesides(loaded.Files))) return false;
    StartLoadedGameState();
    ApplyHeader(g.Header);
    FindCurrentBaseName();
    BuildBaseWalkingMap();
    RebuildWalkFlags();
    for (uint8_t section : g.SectionsRead) ApplySection(g, section, loaded.QuestRead);
    // Games are saved on a base with the ship docked, so a loaded ship's shields
    // stand full at the top its generator gives; set once every section is read,
    // since a file whose ship section comes after its fittings (edited, or written
    // in another order) sets the ship's own shield top over the generator's.
    if (std::find(g.SectionsRead.begin(), g.SectionsRead.end(), OtherPlayerShipValuesSection) != g.SectionsRead.end())
        SetLoadedShields();
    FinishSavedWorld(g);  // the cell flags rebuilt with the place
    FinishSavedQuestLoad(g);
    PlaceCharactersOnGrid();
    CarriedWeight = static_cast<int32_t>(ComputeCarriedWeight());
    RebuildFleetMarkers();
    DropLostDestinations();
    return true;
}
