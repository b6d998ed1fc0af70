// Joining the two guilds by talking to their staff: the Guild Master of the
// Merchants' Guild for 4000 credits, the Receptionist of the Mercenaries' Guild
// for 5000 and a membership number.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "dialogue/basestaff.h"
#include "dialogue/dialoguebox.h"
#include "inputscript.h"
#include "platform/options.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "quests/questengine.h"
#include "testenv.h"
#include "testwindow.h"
#include "world/credits.h"
#include "world/playerstate.h"
#include "world/starmap.h"
#include "world/texthelpers.h"

namespace {

struct GuildJoining : ::testing::Test {
    TestFolder Folder;
    uint8_t SavedSpeed = 0;
    void (*SavedWait)(uint16_t) = nullptr;
    static void NoWait(uint16_t) {}
    void SetUp() override {
        // ASSERT_TRUE inside SetUp stops this test before any dialogue runs when the offscreen
        // window cannot open, and SDL_GetError supplies the reason in the failure message.
        ASSERT_TRUE(OpenOffscreenTestWindow()) << SDL_GetError();
        // The dialogue globals are saved here and put back in TearDown, because the tests replace
        // them to run the conversations without waiting.
        SavedSpeed = DialogueSpeed;
        SavedWait = DialogueTypingWait;
        DialogueSpeed = 9;
        // NoWait does nothing, so the typing hook never holds up the text while the input script
        // waits on the screen.
        DialogueTypingWait = NoWait;
        ClearScreen();
        // Memberships are globals that outlive a test, so each test starts as a non-member.
        MerchantsGuildMember = MercenariesGuildMember = false;
        GuildMembershipNumber.clear();
        BannedFromBase.Fill(0);
        // Base 4 is the base whose ban slot the third test sets (BannedFromBase[4] = 3) to get the
        // rebuff instead of the offer.
        CurrentBase = 4;
        QuestRunning = false;
        // A fixed seed makes the random draws repeat from run to run; TearDown reseeds from the
        // clock so later tests do not inherit this sequence.
        SeedRandom(39);
    }
    void TearDown() override {
        // The script is stopped first, so no queued key reaches the next test.
        StopInputScript();
        DialogueSpeed = SavedSpeed;
        DialogueTypingWait = SavedWait;
        DialogueAborted = false;
        MerchantsGuildMember = MercenariesGuildMember = false;
        GuildMembershipNumber.clear();
        PlayerCredits = 0;
        QuestRunning = false;
        CloseOffscreenTestWindow();
        SeedRandomFromClock();
    }
};

// These are the first screen rows of the staff's box and the player's box, as BoxHolds reads them.
constexpr int StaffRow = 3, PlayerRow = 38;

// The box whose first row is `row` holds the text somewhere in its rows.
std::function<bool()> BoxHolds(int row, const std::string& text) {
    // Reads every other row from `row` to `row + 8` (for StaffRow 3: rows 3, 5, 7, 9 and 11),
    // columns 3 to 76. It trims each row's trailing spaces and joins the non-empty rows with one
    // space, so a sentence wrapped over two rows still matches. The check runs when the lambda is
    // called, not when it is built.
    return [row, text] {
        std::string shown;
        for (int r = row; r <= row + 8; r += 2) {
            std::string line = ScreenRowText(r, 3, 76);
            // On an all-blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the
            // whole row is erased and then skipped.
            line.erase(line.find_last_not_of(' ') + 1);
            if (!line.empty()) shown += (shown.empty() ? "" : " ") + line;
        }
        return shown.find(text) != std::string::npos;
    };
}
// The Accept and Reject labels occupy rows 41 and 43 at columns 37 to 42.
const auto PromptShown = [] { return ScreenRowText(43, 37, 42) == "Reject" && ScreenRowText(41, 37, 42) == "Accept"; };
const auto AcceptChosen = [] { return ScreenBuffer[37][41].Colour == 15; };

// The receptionist's offer fills a page of the box first.
ScriptStepRecord PageOn() { return TapKey(SDLK_RETURN, BoxHolds(StaffRow, "The Mercenaries' Guild offers the most")); }

// Builds one accepted offer: an optional RETURN to page past the receptionist's first page, UP
// once the prompt shows, RETURN once Accept is highlighted, RETURN after the player's words
// appear, and RETURN after the staff's answer appears.
std::vector<ScriptStepRecord> AcceptAndHear(const char* playerWords, const std::string& answer, bool paged = false) {
    std::vector<ScriptStepRecord> steps;
    if (paged) steps.push_back(PageOn());
    for (auto& step : std::vector<ScriptStepRecord>{TapKey(SDLK_UP, PromptShown), TapKey(SDLK_RETURN, AcceptChosen),
            TapKey(SDLK_RETURN, BoxHolds(PlayerRow, playerWords)), TapKey(SDLK_RETURN, BoxHolds(StaffRow, answer))})
        steps.push_back(step);
    return steps;
}

}  // namespace

TEST_F(GuildJoining, TheMerchantsGuildTakes4000Credits) {
    const struct {
        double Credits;
        bool Joins;
        const char* Answer;
    } cases[] = {{3999, false, "got 3999.00 credits in your account. Come back later when you can afford it."},
                 {4000, true, "Thanks for joining. You'll be glad you did."}};
    // The two cases sit on either side of the 4000 fee: 3999 is refused and 4000 joins.
    for (const auto& c : cases) {
        MerchantsGuildMember = false;
        PlayerCredits = c.Credits;
        // With a quest running, joining leaves a quest event whose Value is checked below.
        QuestRunning = true;
        StartInputScript(AcceptAndHear("Sure, why not? Sign me up!", c.Answer));
        TalkToGuildMaster(14);
        EXPECT_TRUE(InputScriptFinished()) << c.Credits;
        EXPECT_EQ(c.Joins, MerchantsGuildMember) << c.Credits;
        // Joining with exactly 4000 leaves 0; a refusal leaves the 3999 untouched.
        EXPECT_EQ(c.Joins ? 0.0 : c.Credits, PlayerCredits) << c.Credits;
        if (c.Joins) {
            EXPECT_EQ(4000, LastQuestEvent.Value);
        }
    }
    // As a member, the second talk skips the offer and shows the member's greeting after a single
    // RETURN, with no charge.
    StartInputScript({TapKey(SDLK_RETURN, BoxHolds(StaffRow, "feel free to make use of the mission screen."))});
    TalkToGuildMaster(14);
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_EQ(0.0, PlayerCredits);
}

TEST_F(GuildJoining, TheMercenariesGuildTakes5000CreditsAndGivesANumber) {
    const struct {
        double Credits;
        bool Joins;
        const char* Answer;
    } cases[] = {{4999, false, "lack the 5000 credits required to join the guild. Come back and see me when you can afford our services."},
                 {5000, true, "Go get 'em, tiger."}};
    for (const auto& c : cases) {
        PlayerCredits = c.Credits;
        StartInputScript(AcceptAndHear("You bet!", c.Answer, true));
        TalkToReceptionist(2);
        EXPECT_TRUE(InputScriptFinished()) << c.Credits;
        EXPECT_EQ(c.Joins, MercenariesGuildMember) << c.Credits;
        // A join stores a 17-character membership number; a refusal leaves it empty.
        EXPECT_EQ(c.Joins ? 17u : 0u, GuildMembershipNumber.size()) << c.Credits;
        EXPECT_EQ(c.Joins ? 0.0 : c.Credits, PlayerCredits) << c.Credits;
    }
    // The last case joined, so the staff's box still shows the spoken number, and it must equal
    // the stored one.
    EXPECT_TRUE(BoxHolds(StaffRow, "Your membership number is '" + GuildMembershipNumber + "'.")());
    StartInputScript({TapKey(SDLK_RETURN, BoxHolds(StaffRow, "at the mission screen, if you're ready for a challenge."))});
    TalkToReceptionist(2);
    EXPECT_TRUE(InputScriptFinished());
}

TEST_F(GuildJoining, SayingNoKeepsTheCreditsAndABanGetsNoOffer) {
    PlayerCredits = 9000;
    // DOWN moves the highlight to Reject, and the RETURN with no condition confirms it.
    StartInputScript({PageOn(), TapKey(SDLK_DOWN, PromptShown), TapKey(SDLK_RETURN),
                      TapKey(SDLK_RETURN, BoxHolds(PlayerRow, "I'll save my money for now.")),
                      TapKey(SDLK_RETURN, BoxHolds(StaffRow, "I'll be right here when you change your mind."))});
    TalkToReceptionist(2);
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_FALSE(MercenariesGuildMember);
    EXPECT_EQ(9000.0, PlayerCredits);

    // A ban of 3 on the current base replaces the offer with a rebuff. Any of the seven lines is
    // accepted because the one shown comes from a random draw.
    BannedFromBase[4] = 3;
    StartInputScript({TapKey(SDLK_RETURN, [] {
        for (const char* rebuff : {"We don't like criminals around here.", "If you don't leave, I'll call the cops.",
                                   "Your kind isn't welcome here.", "Don't you think you've caused enough trouble?",
                                   "People like you should be shot.", "If I were you, I'd get in my ship and take off.",
                                   "I don't like trouble-makers."})
            if (BoxHolds(StaffRow, rebuff)()) return true;
        return false;
    })});
    TalkToGuildMaster(14);
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_FALSE(MerchantsGuildMember);
    EXPECT_EQ(9000.0, PlayerCredits);
}
