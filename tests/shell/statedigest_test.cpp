// The state digest: a game saved and loaded again is the game that was saved,
// field by field, and saving it again at once writes the same bytes.
#include "gamestatedigest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "handheld/savefile.h"
#include "handheld/savegame.h"
#include "handheld/saveslots.h"
#include "loops/savedgamestate.h"
#include "loops/worldstep.h"
#include "missions/missionboards.h"
#include "missions/missionoffers.h"
#include "onfoot/behaviour.h"
#include "onfoot/population.h"
#include "platform/folders.h"
#include "platform/options.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "quests/questengine.h"
#include "quests/questload.h"
#include "savedquestfixtures.h"
#include "savefixtures.h"
#include "savetextfixtures.h"
#include "testenv.h"
#include "trade/market.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/fleetrecords.h"
#include "world/gamestate.h"
#include "world/missionrecords.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/questrecords.h"
#include "world/ships.h"

namespace fs = std::filesystem;

namespace {

constexpr int SubStepsAMinute = 6000;

// Slot 2's text as written, but for the fleet ships' combat values: a battle's
// hit leaves one that the load works out again from the ship as stored.
std::string SlotText() {
    SavedGameRecord game;
    bool damaged = false;
    if (!ReadSavedGame(2, game, damaged)) return "";
    for (FleetRecord& fleet : game.World.Fleets)
        for (ShipRecord& ship : fleet.Ships) ship.CombatValue = 0;
    return SavedGameText(game);
}

struct StateDigest : ::testing::Test {
    // The data folders linked, the quests folder the game's own: a started quest
    // extracts its scenes there.
    TestFolder Folder{false};
    void SetUp() override {
        for (const char* folder : {"graphics", "data", "sounds", "music"})
            fs::create_directory_symlink(fs::path(QV_ASSETS_DIR) / folder, folder);
        fs::create_directory("quests");
        fs::copy_file(fs::path(QV_ASSETS_DIR) / "quests" / "ghunt.qst", "quests/ghunt.qst");
        CreateUserFolders();
        SeedRandom(2671);
        MarketBuildPause = [](int16_t) {};
        BuildCommodityMarket(true);
        ResumeSlot = 0;
    }
    void TearDown() override {
        MarketBuildPause = DelayMs;
        SavedBannerFrames = 0;
        // The quick saves made the slot the main menu resumes: a fresh play
        // folder's menu, which the shell's other cases open, offers none.
        ResumeSlot = 0;
        SeedRandomFromClock();
    }

    // A case's game starts reset, on a base, as every load finds it; its quick
    // saves go by one name.
    static void ResetGameForALoad() {
        ResetGameToLoadInto();
        SaveName = "Round trip";
    }

    // Saves the game into slot 2, plays another in between, loads slot 2: the
    // first line the digests differ on, "" when none; then saving again must
    // write the bytes of the first save.
    static std::string RoundTrip(const std::string& what) {
        std::string before = WriteStateDigestAsLoaded();
        EXPECT_TRUE(SaveGame(2, true)) << what;
        std::string first = SlotText();
        ResetGameToLoadInto();
        ApplySavedGame(NewGameSavedGame());
        ResetGameToLoadInto();
        EXPECT_TRUE(LoadGame(2)) << what;
        std::string after = WriteStateDigest();
        EXPECT_TRUE(SaveGame(2, true)) << what;
        std::string again = SlotText();
        EXPECT_FALSE(first.empty()) << what;
        EXPECT_TRUE(first == again) << what << ": saved again at once, the same text";
        return DigestDifferenceText(CompareStateDigests(before, after));
    }
};

void RunSubSteps(WorldStepKind kind, int count) {
    for (int i = 0; i < count; i++) WorldSubStep(kind);
}

// The people of the base go about their business for a while.
void RunPeople(int turns) {
    for (int t = 0; t < turns; t++)
        for (std::size_t i = 1; i < Characters.size(); i++)
            if (Characters[i].Present) RunCharacterBehaviour(static_cast<uint8_t>(i), 100);
}

TEST_F(StateDigest, AGameSavedAndLoadedIsTheGameThatWasSaved) {
    struct Case {
        const char* What;
        std::function<void()> Play;
    };
    std::vector<Case> cases = {
        {"a new game", [] { ApplySavedGame(NewGameSavedGame()); }},
        {"the known game", [] { ApplySavedGame(KnownSavedGame()); }},
        {"an hour of the world on the base",
         [] {
             ApplySavedGame(NewGameSavedGame());
             RunSubSteps(BaseStep, 60 * SubStepsAMinute);
         }},
        {"missions taken from the boards",
         [] {
             ApplySavedGame(NewGameSavedGame());
             MercenaryReputation = MerchantReputation = 40;
             RefreshGuildBoards();
             AcceptMissionOffer(MercenaryOfferTable, 1);
             AcceptMissionOffer(MerchantOfferTable, 1);
             RunSubSteps(BaseStep, 10 * SubStepsAMinute);
         }},
        {"ten minutes of flight",
         [] {
             ApplySavedGame(KnownSavedGame());
             RunSubSteps(SpaceFrameStep, 10 * SubStepsAMinute);
         }},
        {"the sample quest running",
         [] {
             ApplySavedGame(NewGameSavedGame());
             ASSERT_TRUE(LoadQuest(true, "ghunt"));
             RunSubSteps(BaseStep, 5 * SubStepsAMinute);
         }},
        {"people on foot and a fight",
         [] {
             ApplySavedGame(NewGameSavedGame());
             PopulateBase();
             ASSERT_GT(Characters.size(), 2u);
             RunPeople(20);
             Characters[1].Hostile = true;
             Characters[1].InCombat = true;
             RunPeople(20);
             RunSubSteps(OnFootStep, 2 * SubStepsAMinute);
         }},
    };
    for (const Case& c : cases) {
        ResetGameForALoad();
        SeedRandom(2671);
        c.Play();
        EXPECT_EQ("", RoundTrip(c.What)) << c.What;
    }
}

// The save side of a comparison takes the game as its load will put it back:
// it differs from the game only in the shield sides of the player's ship, and
// only where a generator refills them, and it is what the load then makes.
TEST_F(StateDigest, TheSaveSideTakesTheShieldsAsTheLoadFillsThem) {
    struct Case {
        const char* What;
        uint8_t Generator;
        SideWords Sides;
        const char* FirstApart;  // that line of the game's own digest, "" when none differs
    } cases[] = {
        {"full shields", 2, {{500, 500, 500, 500}}, ""},
        {"worn shields", 2, {{500, 0, 499, 120}}, "PlayerShip.Shield[2]=0"},
        {"worn shields without a generator", 0, {{500, 0, 399, 120}}, "PlayerShip.Shield[1]=500"},
    };
    for (const Case& c : cases) {
        ResetGameForALoad();
        ApplySavedGame(KnownSavedGame());
        ShieldGeneratorLevel = c.Generator;
        if (c.Generator == 0) Fighters[0].MaxShield = 400;  // the hull's own
        Fighters[0].Shield = c.Sides;
        std::string asLoaded = WriteStateDigestAsLoaded();
        EXPECT_EQ(c.FirstApart, CompareStateDigests(WriteStateDigest(), asLoaded).Before) << c.What;
        ASSERT_TRUE(SaveGame(2, true)) << c.What;
        ResetGameToLoadInto();
        ApplySavedGame(NewGameSavedGame());
        ResetGameToLoadInto();
        ASSERT_TRUE(LoadGame(2)) << c.What;
        EXPECT_EQ("", DigestDifferenceText(CompareStateDigests(asLoaded, WriteStateDigest()))) << c.What;
    }
}

TEST_F(StateDigest, ADifferenceNamesTheTableTheEntryAndTheField) {
    struct Case {
        std::function<void()> Change;
        std::string Names;
        bool SameField = true;  // false: one digest has lines the other lacks
    };
    std::vector<Case> cases = {
        {[] { PlayerCredits += 1; }, "Game.Credits="},
        {[] { Characters[1].Torso = 3; }, "Characters[1].Torso=3"},
        {[] { PlayerMissions[2].Amounts[3] = 77; }, "PlayerMissions[2].Amounts[3]=77"},
        {[] { QuestShips[4].Shields = 9; }, "QuestShips[4].Shields=9"},
        {[] { Fleets.back().Ships.front().Name = "Renamed"; }, ".Ships[0].Name=\"Renamed\""},
        {[] { Characters.emplace_back(); CharacterCount++; }, "Characters[", false},
    };
    for (const Case& c : cases) {
        ResetGameForALoad();
        ApplySavedGame(KnownSavedGame());
        std::string before = WriteStateDigest();
        EXPECT_FALSE(CompareStateDigests(before, WriteStateDigest()).Differs) << "the same game, the same digest";
        c.Change();
        DigestDifferenceRecord d = CompareStateDigests(before, WriteStateDigest());
        ASSERT_TRUE(d.Differs) << c.Names;
        EXPECT_NE(std::string::npos, d.After.find(c.Names)) << DigestDifferenceText(d);
        if (c.SameField) {
            EXPECT_EQ(d.Before.substr(0, d.Before.find('=')), d.After.substr(0, d.After.find('=')))
                << DigestDifferenceText(d);
        }
    }
}

// A text is read byte for byte: a line break and the two characters that spell
// one are two texts, and a load that turned one into the other shows.
TEST_F(StateDigest, ALineBreakAndItsSpellingAreTwoTexts) {
    ResetGameForALoad();
    ApplySavedGame(KnownSavedGame());
    QuestBartenderLines[1] = "Two\nlines";
    std::string before = WriteStateDigest();
    QuestBartenderLines[1] = "Two\\nlines";
    DigestDifferenceRecord d = CompareStateDigests(before, WriteStateDigest());
    ASSERT_TRUE(d.Differs);
    EXPECT_EQ(0u, d.After.rfind("QuestBartender.Lines[1]=", 0)) << DigestDifferenceText(d);
}

}  // namespace
