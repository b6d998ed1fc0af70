// A saved game held in memory: what the save file's text says, section by
// section, before any of it reaches the game. The reader checks a whole file into
// this record and only a sound one is put into play; the writer takes the game
// into it and writes it out. Sections not carried yet keep their place in the
// numbering, so their records slot in beside these.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ioresult.h"
#include "platform/stagedfiles.h"
#include "world/indexedarray.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/savedworld.h"
#include "world/savedquest.h"
#include "world/ships.h"

constexpr int SaveSectionCount = 60;
// The sections in the order the writer writes them.
enum SaveSection : uint8_t {
    GameVersionSection = 1, PlayerValuesSection, WalkingOnShipSection, PlayerWoundsSection,
    PlayerProficienciesSection, PlayerShipSection, OtherPlayerShipValuesSection, ChartedCourseSection,
    FactionStandingsSection, KillsSection, CharacterKillsSection, CriminalOffencesSection,
    OutstandingFinesSection, BannedSection, BaseVisitedSection, ReputationSection,
    CommoditiesSection = 41, QuestCharactersSection, QuestCharacterDialoguesSection, QuestDialogueRepliesSection,
    QuestBartenderSection, QuestMissionsSection, QuestShipsSection, QuestShipDialoguesSection, QuestVariablesSection,
    QuestTriggersSection, QuestTimersSection, QuestItemsSection, QuestClearNavsSection, QuestNavMarkersSection,
    QuestInformationSection, CompletedQuestsSection, CommodityEventsSection, NewsfeedSection, AchievementsSection,
    OtherStuffSection = 60,
};

constexpr int SavedSkillCount = 5;
constexpr int SavedBaseCount = 46;

// Lines 1..8 of the file.
struct SavedHeaderRecord {
    std::string SaveName;  // at most 32 characters
    std::string FirstName;
    std::string LastName;
    uint8_t System = 1;
    uint8_t Base = 4;
    double Credits = 0;
    uint16_t Year = 0;
    uint16_t Day = 1;
    uint8_t Hour = 0;
    uint8_t Minute = 0;
    uint16_t Ticks = 0;  // whole seconds times 100
    uint8_t Quadrant = 1;
};

// "[PLAYER VALUES]"; lines 6..8 came later, Additions counts those read.
struct SavedPlayerValuesRecord {
    uint16_t MinutesAwake = 0;
    bool MerchantsGuildMember = false;
    bool MercenariesGuildMember = false;
    std::string GuildMembershipNumber;
    bool Male = true;
    bool HasPallix5000 = true;
    uint8_t Quickness = 0;
    uint8_t ZephraneLevel = 0;
    uint8_t Additions = 0;
};

// "[WALKING ON SHIP]".
struct SavedWalkingRecord {
    bool OnFoot = false;
    uint16_t WalkedShip = NoWalkedShip;
    uint16_t DockedShip = NoWalkedShip;
    bool ArriveAtShipHatch = true;
};

// "[PLAYER SHIP]": the hull type and slot 0 of the table it names.
struct SavedShipRecord {
    uint8_t Type = 1;
    FighterRecord Fighter;
    CapitalRecord Capital;
};

// "[OTHER PLAYER SHIP VALUES]"; three groups came later (the turret AI and
// capacitor flags, the nanobots, the contacts switch), Additions counts those read.
struct SavedFittingsRecord {
    IndexedArray<uint8_t, 1, 4> ArmourMaterial;
    uint8_t EngineLevel = 0;
    uint16_t HiddenCompartmentCapacity = 0;
    IndexedArray<uint8_t, 1, 6> Missiles;
    IndexedArray<bool, 1, 8> ComponentFitted;
    bool CargoExpansion = false;
    bool RepairDroidFitted = false;
    uint8_t RadarModel = 0;
    uint8_t ShieldGeneratorLevel = 0;
    IndexedArray<bool, 2, 4> TurretMounted;
    IndexedArray<bool, 2, 4> TurretAiFitted;
    IndexedArray<bool, 2, 4> TurretAiOn;
    IndexedArray<bool, 2, 4> TurretCapacitor;
    uint16_t RepairNanobots = 0;
    bool IgnoreNewContacts = false;
    uint8_t Additions = 0;
};

// "[CHARTED COURSE]".
struct SavedCourseRecord {
    bool FleetIsNavTarget = false;
    std::vector<uint16_t> Systems;  // every one 1..32
};

// "[FACTION STANDINGS]" to "[OUTSTANDING FINES]"; the offences grew by kinds
// 7..10, 11, 12 and 13, OffenceAdditions counts those groups read.
struct SavedRecordsRecord {
    IndexedArray<int8_t, 1, FactionsWithStanding> Standings;
    IndexedArray<uint16_t, 1, FactionsWithStanding> Kills;
    IndexedArray<uint16_t, 1, 9> CharacterKills;
    IndexedArray<uint8_t, 1, OffenceKinds> Offences;
    uint8_t OffenceAdditions = 0;
    int32_t OutstandingFines = 0;
};

// One "[BANNED]" line: base 1..46 and its days.
struct SavedBanRecord {
    uint8_t Base = 0;
    uint8_t Days = 0;
};

// "[REPUTATION]".
struct SavedReputationRecord {
    uint8_t Mercenary = 0;
    uint8_t Merchant = 0;
    uint8_t Fixer = 0;
};

// "[OTHER STUFF]"; every line after the fourth came later, Additions counts the
// groups read (lines 5, 6, 7, 8, 9..11, 12).
struct SavedOtherStuffRecord {
    uint8_t MarketHoursPending = 0;
    bool MarketHourLatch = false;
    uint8_t BoardRefreshPending = 0;
    bool BoardRefreshLatch = false;
    bool CasinoShipAfloat = true;
    uint8_t CasinoBanDays = 0;
    uint8_t SelectedNavPoint = 0;
    uint16_t SelectedFleetMarker = NoFleet;
    uint8_t ClerkCounter = 0;
    uint8_t SecondClerkCounter = 0;
    uint8_t FineClerkCounter = 0;
    bool MissionCharacterHintShown = false;
    uint8_t Additions = 0;
};

struct SavedGameRecord {
    SavedHeaderRecord Header;
    std::string Version;                // of the program that wrote the file
    std::vector<uint8_t> SectionsRead;  // SaveSection of each section met, in file order
    SavedPlayerValuesRecord PlayerValues;
    SavedWalkingRecord Walking;
    std::vector<WoundRecord> Wounds;    // at most MaxPlayerWounds, severity above 0
    std::vector<int16_t> Skills;        // at most SavedSkillCount
    SavedShipRecord Ship;
    SavedFittingsRecord Fittings;
    SavedCourseRecord Course;
    SavedRecordsRecord Records;
    std::vector<SavedBanRecord> Bans;   // bases 1..46
    std::vector<bool> BasesVisited;     // at most SavedBaseCount
    SavedReputationRecord Reputation;
    SavedWorldRecord World;             // sections 17 to 40
    std::vector<std::string> MarketLines;  // the plain market file, line by line
    SavedQuestRecord Quest;                // "[QUEST CHARACTERS]" to "[ACHIEVEMENTS]"
    SavedOtherStuffRecord OtherStuff;
};

// The stored files a load writes beside the game's tables: the list of finished
// quests, the market when the save carries one, and the scenes and pictures of
// the quest it runs, split from that quest's file.
struct LoadedFilesRecord {
    std::vector<StoredFileRecord> Files;
    // Why the running quest's file gave no scenes: IoOk when it gave them or no
    // quest runs, IoFileNotFound when there is no such file, else the failure
    // the load shows as it puts the quest back (IoCrcError: a damaged quest).
    int16_t QuestRead = IoOk;
};

// Ship types a saved game may name: the six fighter hulls and the capital ships
// a pilot can own.
bool SavedShipTypeKnown(uint8_t type);
