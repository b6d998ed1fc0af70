// The talk with a fixer about his job, driven by keys in the offscreen window:
// the offer told and taken or declined, and the later talks that hurry, pay or
// send the player away.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialogue/dialoguebox.h"
#include "dialogue/missioncontacts.h"
#include "inputscript.h"
#include "missions/offerdraws.h"
#include "platform/options.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "quests/questengine.h"
#include "testenv.h"
#include "testwindow.h"
#include "world/characters.h"
#include "world/clock.h"
#include "world/credits.h"
#include "world/missionrecords.h"
#include "world/missionslots.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/starmap.h"

namespace {

// Every picker takes its first line, so each talk reads the same.
int32_t FirstLine(int32_t) { return 0; }

// Each talk runs with instant typing and first-line picks over a reset world. SetUp saves the
// dialogue speed and typing wait, and TearDown restores them.
struct FixerTalk : ::testing::Test {
    TestFolder Folder;
    uint8_t SavedSpeed = 0;
    void (*SavedWait)(uint16_t) = nullptr;
    // Stands in for the typing delay, so text appears without waiting.
    static void NoWait(uint16_t) {}
    void SetUp() override {
        ASSERT_TRUE(OpenOffscreenTestWindow()) << SDL_GetError();
        SavedSpeed = DialogueSpeed;
        SavedWait = DialogueTypingWait;
        DialogueSpeed = 9;
        DialogueTypingWait = NoWait;
        // Every random line pick takes index 0.
        MissionRandom = FirstLine;
        ClearScreen();
        PlayerMissions.Fill({});
        FixerOffers.Fill({});
        ActiveMissions.Fill(0);
        Passengers.clear();
        PassengerListCount = 0;
        ResetCharactersToPlayer();
        FixerReputation = 0;
        QuestRunning = false;
        PlayerCredits = 1000;
        PlayerShipType = 5;
        CurrentSystem = 2;
        CurrentBase = 4;
        // Against this clock of 2671, day 11, 10:25, a deadline of "2671.011.09" counts as passed
        // and "2671.020.10" does not.
        GameYear = 2671;
        GameDay = 11;
        GameHour = 10;
        GameMinute = 25;
        // A fixed seed keeps the draws that do not go through MissionRandom repeatable.
        SeedRandom(9);
    }
    void TearDown() override {
        StopInputScript();
        // Restores the real picker, so later suites draw randomly again.
        MissionRandom = Random;
        DialogueSpeed = SavedSpeed;
        DialogueTypingWait = SavedWait;
        DialogueAborted = false;
        PlayerMissions.Fill({});
        FixerOffers.Fill({});
        FixerReputation = 0;
        PlayerCredits = 0;
        CloseOffscreenTestWindow();
        SeedRandomFromClock();
    }
};

// The first screen row of the fixer's box and of the player's box.
constexpr int HeRow = 3, PlayerRow = 38;

// The box whose first row is `row` shows the text somewhere in its rows. A step
// waits for the whole of what is said: a key pressed while it still types would
// only hurry the typing on.
std::function<bool()> BoxSays(int row, const std::string& text) {
    return [row, text] {
        std::string shown;
        // Reads the five rows row, row + 2, up to row + 8, over columns 3 to 76, and joins them
        // with single spaces. A sentence wrapped across lines can then match as one string.
        for (int r = row; r <= row + 8; r += 2) {
            std::string line = ScreenRowText(r, 3, 76);
            // On an all-blank row, find_last_not_of gives npos, npos + 1 wraps to 0, and the whole
            // line is erased.
            line.erase(line.find_last_not_of(' ') + 1);
            if (!line.empty()) shown += (shown.empty() ? "" : " ") + line;
        }
        return shown.find(text) != std::string::npos;
    };
}
// Both choices are drawn at columns 37 to 42: Accept on row 41 and Reject on row 43.
const auto PromptShown = [] { return ScreenRowText(43, 37, 42) == "Reject" && ScreenRowText(41, 37, 42) == "Accept"; };
// The buffer is indexed column first, so this is the first cell of Accept, which reads colour 15
// once Up has moved the choice there.
const auto AcceptChosen = [] { return ScreenBuffer[37][41].Colour == 15; };

// Return is pressed only once the whole line shows in that speaker's box.
ScriptStepRecord HeSays(const std::string& text) { return TapKey(SDLK_RETURN, BoxSays(HeRow, text)); }
ScriptStepRecord ISay(const std::string& text) { return TapKey(SDLK_RETURN, BoxSays(PlayerRow, text)); }

template <typename Record>
Record& Job(Record& r, uint8_t kind, uint16_t stage, const std::string& deadline = "2671.020.10") {
    // Works on offer records and mission records alike. It starts from a blank record, then sets
    // the kind, the stage and fixed names, text and parameters.
    r = Record{};
    r.Kind = kind;
    r.Params[3] = 2;
    r.Params[4] = 5;
    r.Params[11] = 14;
    r.Params[FixerStageParam] = stage;
    r.Name1 = "Dax/Morrow/0/1/1";
    r.Name2 = "Ilsa/Voren/1/2/1";
    r.Text = "The eagle sleeps";
    // The payment: 2500 credits.
    r.Amounts[1] = 2500;
    // By default the deadline lies after the fixture clock.
    r.Deadline = deadline;
    r.Id = 77;
    return r;
}

void Talk(uint8_t reference, std::vector<ScriptStepRecord> steps) {
    StartInputScript(std::move(steps));
    TalkToMissionContact(reference);
    // Every scripted step must have been consumed by the end of the talk.
    EXPECT_TRUE(InputScriptFinished());
}

const std::string AskForWork = "I'm looking for work. You offering any?";
const std::string Offered = "You came at just the right time. I need you to go to Pyrdion in the Loye system and find Ilsa";

}  // namespace

TEST_F(FixerTalk, AnOfferTakenWithAcceptBecomesThePlayersMission) {
    Job(FixerOffers[6], MessageToPersonKind, 0);
    // Up moves the choice to Accept and Return takes it.
    Talk(6, {ISay(AskForWork), TapKey(SDLK_UP, Both(PromptShown, BoxSays(HeRow, "What do you say, interested?"))),
             TapKey(SDLK_RETURN, AcceptChosen), ISay("Sure. I need the cash."), HeSays("Excellent!")});
    // An accepted offer leaves its slot empty and moves into the player's first mission slot at
    // stage 2.
    EXPECT_EQ(FixerOffers[6].Kind, 0);
    EXPECT_EQ(PlayerMissions[1].Kind, MessageToPersonKind);
    EXPECT_EQ(PlayerMissions[1].Params[FixerStageParam], 2);
}

TEST_F(FixerTalk, TheJobIsOpenOnlyAboveTheReputationItAsks) {
    // At 75 the fixer refuses and the stage stays 0. At 76 the offer is told, the stage becomes 1,
    // and Escape at the prompt takes nothing.
    for (uint8_t reputation : {76, 75}) {
        ClearScreen();
        Job(FixerOffers[2], AssassinationKind, 0);
        FixerReputation = reputation;
        if (reputation == 75)
            Talk(2, {ISay(AskForWork), HeSays("I don't know you. Get yourself a good reputation and maybe we'll talk.")});
        else
            Talk(2, {ISay(AskForWork), TapKey(SDLK_ESCAPE, Both(PromptShown, BoxSays(HeRow, "You came at just")))});
        EXPECT_EQ(FixerOffers[2].Params[FixerStageParam], reputation == 75 ? 0 : 1) << int{reputation};
        EXPECT_EQ(PlayerMissions[1].Kind, 0);
    }
}

TEST_F(FixerTalk, APassedDeadlineAFullHandheldOrNoCabinKeepTheJob) {
    Job(FixerOffers[3], MessageToPersonKind, 0, "2671.011.09");
    // The deadline hour 09 is already past 10:25 on day 11, so both a new offer at stage 0 and a
    // told offer at stage 1 are turned away.
    Talk(3, {ISay(AskForWork), HeSays("You should have been here earlier. I had a job for you, but I don't anymore.")});
    EXPECT_EQ(FixerOffers[3].Params[FixerStageParam], 0);
    Job(FixerOffers[3], MessageToPersonKind, 1, "2671.011.09");
    Talk(3, {HeSays("You should have taken the job earlier. I don't have anything else to offer you.")});

    ClearScreen();
    // Mission slots run from 1 to MissionSlots. With all of them filled, accepting is refused and
    // the offer stays at stage 1.
    for (int s = 1; s <= MissionSlots; s++) PlayerMissions[s].Kind = ScoutKind;
    Job(FixerOffers[4], MessageToPersonKind, 1);
    Talk(4, {HeSays("Changed your mind about my job?"), ISay("Maybe... What was the job again?"),
             TapKey(SDLK_UP, PromptShown), TapKey(SDLK_RETURN, AcceptChosen),
             ISay("Sorry, but my Pallix can't store any more missions. I need to complete some active missions or delete some old missions first.")});
    EXPECT_EQ(FixerOffers[4].Kind, MessageToPersonKind);
    EXPECT_EQ(FixerOffers[4].Params[FixerStageParam], 1);

    ClearScreen();
    PlayerMissions.Fill({});
    // Every cabin holds the passenger of a running transport job.
    for (uint8_t s = 1; s <= PlayerPassengerCapacity() && s < MissionSlots; s++) {
        PlayerMissions[s].Kind = PassengerJobKind;
        AddPassenger("Someone/Else/0/1/1", s);
    }
    Job(FixerOffers[5], PassengerJobKind, 0);
    // A reputation of 6 lets this offer be told.
    FixerReputation = 6;
    Talk(5, {ISay(AskForWork), TapKey(SDLK_UP, PromptShown), TapKey(SDLK_RETURN, AcceptChosen),
             ISay("Sorry, but I haven't got any vacant passenger cabins on my ship.")});
    EXPECT_EQ(FixerOffers[5].Params[FixerStageParam], 1);
    EXPECT_EQ(FixerOffers[5].Kind, PassengerJobKind);
}

TEST_F(FixerTalk, LaterTalksHurryDismissOrPayThePlayer) {
    Job(PlayerMissions[2], MessageToPersonKind, 2);
    // References above 100 name the player's mission slots: 102 is slot 2, at stage 2.
    Talk(102, {HeSays("Hurry up and get the job done, already!")});

    Job(PlayerMissions[3], MessageToPersonKind, 3);
    Talk(103, {HeSays("Get out of my sight. I don't ever wanna see you again, you hear me?")});

    Job(PlayerMissions[4], MessageToPersonKind, 4);
    PlayerMissions[4].Completed = true;
    Talk(104, {HeSays("Good job! Here's your payment."), ISay("Thanks.")});
    // Stage 4 with Completed set pays the 2500: 1000 + 2500 = 3500. The stage then moves to 5.
    EXPECT_EQ(PlayerCredits, 3500);
    EXPECT_EQ(PlayerMissions[4].Params[FixerStageParam], 5);
    // At stage 5 the fixer has no more work and pays nothing.
    Talk(104, {HeSays("I haven't got any more missions for you.")});
    EXPECT_EQ(PlayerCredits, 3500);

    // Salvaged cargo brought back completes the job and pays.
    Job(PlayerMissions[5], RecoverToldContainerKind, 2);
    // With step 1 done, handing over the salvaged cargo completes the job and pays another 2500,
    // bringing the total to 6000.
    PlayerMissions[5].StepDone[1] = true;
    Talk(105, {ISay("I've got your cargo."), HeSays("Good job! Here's your payment."), ISay("Thanks.")});
    EXPECT_TRUE(PlayerMissions[5].Completed);
    EXPECT_EQ(PlayerCredits, 6000);
}

TEST_F(FixerTalk, AReferenceThatNamesNoJobOrAnOfferPastItsTalkSaysNothing) {
    Job(FixerOffers[8], MessageToPersonKind, 4);
    // Offer slot 8 is at stage 4, past its talk. The other references name no job. Each talk draws
    // nothing in either box and pays nothing.
    for (uint8_t reference : {0, 8, 41, 100, 116, 255}) {
        ClearScreen();
        Talk(reference, {});
        EXPECT_EQ(ScreenRowText(PlayerRow, 3, 76).find_first_not_of(' '), std::string::npos) << int{reference};
        EXPECT_EQ(ScreenRowText(HeRow, 3, 76).find_first_not_of(' '), std::string::npos) << int{reference};
    }
    EXPECT_EQ(PlayerCredits, 1000);
}
