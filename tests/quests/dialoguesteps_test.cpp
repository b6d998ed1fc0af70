/*
 * Tests IndexDialogueSteps, which reads each QuestCharacterDialogues slot's script lines and
 * rebuilds that slot's Steps: a step number, a reply count and one RepliesChosen flag per reply.
 * Each test writes scripts with SetScript, runs the indexer once over the whole table, then reads
 * the steps back. The table is global and shared between tests, so the fixture blanks every slot
 * before and after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quests/dialoguesteps.h"
#include "world/questrecords.h"

namespace {

// The slot is blanked first so Steps and StepCount from an earlier fill do not survive. LineCount
// follows the vector's size.
void SetScript(int slot, const std::string& name, std::vector<std::string> lines) {
    QuestCharacterDialogueRecord& d = QuestCharacterDialogues[slot];
    d = {};
    d.CharacterName = name;
    d.Lines = std::move(lines);
    d.LineCount = static_cast<uint16_t>(d.Lines.size());
}

class DialogueSteps : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto& d : QuestCharacterDialogues) d = {};
    }
    void TearDown() override { SetUp(); }
};

TEST_F(DialogueSteps, EachReplyBelongsToTheNearestStepAbove) {
    // "STEP 3" and "step 7" both open steps, so the keyword's case does not matter. "  reply:" and
    // "REPLY :" both count as replies, but plain text and "END" do not. The result is 2 replies
    // under step 3 and 1 under step 7.
    SetScript(1, "Ana Varga",
              {"STEP 3", "Where to?", "  reply: The bar.", "REPLY: The dock.", "step 7", "REPLY : Bye.", "END"});
    IndexDialogueSteps();
    const QuestCharacterDialogueRecord& d = QuestCharacterDialogues[1];
    ASSERT_EQ(d.StepCount, 2);
    EXPECT_EQ(d.Steps[0].StepNumber, 3);
    EXPECT_EQ(d.Steps[0].ReplyCount, 2);
    EXPECT_EQ(d.Steps[0].RepliesChosen, (std::vector<bool>{false, false}));
    EXPECT_EQ(d.Steps[1].StepNumber, 7);
    EXPECT_EQ(d.Steps[1].ReplyCount, 1);
}

TEST_F(DialogueSteps, OddScripts) {
    SetScript(2, "Kim Orr", {"REPLY: Early.", "STEP x", "STEPS 4", "STEP 70000"});
    SetScript(3, "", {"STEP 1", "REPLY: Unheard."});
    // Slot 4 has steps but no lines and no speaker, so indexing must clear them.
    QuestCharacterDialogues[4].Steps = {{{true}, 1, 9}};  // left from an earlier scene
    IndexDialogueSteps();
    const QuestCharacterDialogueRecord& d = QuestCharacterDialogues[2];
    ASSERT_EQ(d.StepCount, 3);  // the reply's own step 0, then STEP x and STEP 70000
    EXPECT_EQ(d.Steps[0].StepNumber, 0);
    EXPECT_EQ(d.Steps[0].ReplyCount, 1);
    EXPECT_EQ(d.Steps[1].StepNumber, 0);
    EXPECT_EQ(d.Steps[2].StepNumber, 0);
    EXPECT_EQ(QuestCharacterDialogues[3].StepCount, 0);  // a dialogue nobody speaks has no steps
    EXPECT_EQ(QuestCharacterDialogues[4].StepCount, 0);
    EXPECT_TRUE(QuestCharacterDialogues[4].Steps.empty());
}

TEST_F(DialogueSteps, AStepIndexesAtMost255Replies) {
    std::vector<std::string> lines{"STEP 1"};
    // 300 replies under one step. The count stops at 255, and the chosen flags stop with it.
    lines.insert(lines.end(), 300, "REPLY: Again.");
    SetScript(1, "Ana Varga", lines);
    IndexDialogueSteps();
    EXPECT_EQ(QuestCharacterDialogues[1].Steps[0].ReplyCount, 255);
    EXPECT_EQ(QuestCharacterDialogues[1].Steps[0].RepliesChosen.size(), 255u);
}

}  // namespace
