/*
 * Builds the quest and news part of the tests' saved games. FillKnownQuest fills every quest table
 * through the helpers in the anonymous namespace, each of which derives its values from the slot
 * number so that neighbouring slots differ. FillRunningQuest calls FillKnownQuest and then marks a
 * quest as running. FillFullestQuest calls FillRunningQuest and then grows the dialogues, lists
 * and news to large sizes, overwriting what the earlier fills wrote. QuestDamagedSaveTexts starts
 * from the text of KnownSavedGame and uses ReplaceSection to put one bad body into a single
 * section.
 */
#include "savedquestfixtures.h"

#include "handheld/savefile.h"

namespace {

// Appends a space and the number, so Numbered("Vessel", 3) gives "Vessel 3".
std::string Numbered(const std::string& text, int n) { return text + " " + std::to_string(n); }



// Every value is a small function of slot i. For example, i = 4 gives Active false, IsMale true,
// HomeIsBase true, Stance 8 and Faction 4, so a field that is written or read out of place shows
// up as a mismatch.
void FillCharacter(QuestCharacterRecord& c, int i) {
    uint8_t n = static_cast<uint8_t>(i);
    c.Active = i % 2 == 1;
    c.Colour = n;
    c.FirstName = "First" + std::to_string(i);
    c.HomeName = Numbered("Vessel", i);
    c.HomeIsBase = i % 3 != 0;
    c.IsMale = i % 2 == 0;
    c.MapX = static_cast<uint8_t>(10 + i);
    c.MapY = static_cast<uint8_t>(20 + i);
    c.LastName = "Last" + std::to_string(i);
    c.Stance = static_cast<uint8_t>(7 + i % 3);
    // Entries 1 to 8 each get {50 + k + i, k}. For example, i = 2 and k = 1 give {53, 1}.
    for (int k = 1; k <= 8; k++) c.Equipment[k] = {static_cast<uint8_t>(50 + k + i), static_cast<uint8_t>(k)};
    c.TotalHealth = static_cast<uint8_t>(100 + i);
    c.LeftArm = static_cast<uint8_t>(90 - i);
    c.RightArm = static_cast<uint8_t>(80 - i);
    c.Head = static_cast<uint8_t>(70 - i);
    c.Torso = static_cast<uint8_t>(60 - i);
    c.LeftLeg = static_cast<uint8_t>(50 - i);
    c.RightLeg = static_cast<uint8_t>(40 - i);
    c.GuardedCharacter = static_cast<uint8_t>(i + 1);
    c.Blinded = 1;
    c.Bleeding = 2;
    c.Drunk = 3;
    // Clears the finger whose index is the slot number, so Fingers must hold an index as high as
    // QuestCharacterSlots.
    c.Fingers[i] = false;
    // Odd slots clear ear 2 and eye 1, and even slots clear ear 1 and eye 2, so the two cleared
    // sides are always opposite.
    c.Ears[1 + i % 2] = false;
    c.Eyes[2 - i % 2] = false;
    c.Nose = i % 2 == 1;
    c.InCombat = true;
    c.Order = "PROTECT";
    c.Spare1 = 7;
    c.Unconscious = 4;
    c.Poisoned = 5;
    c.Precision = static_cast<uint8_t>(60 + i);
    c.Speed = static_cast<uint8_t>(40 + i);
    c.Strength = static_cast<uint8_t>(30 + i);
    c.Stunned = 6;
    c.OrderTarget = "First1 Last1";
    c.Spare2 = 8;
    c.TimeBudget = static_cast<uint16_t>(300 + i);
    c.Template = n;
    c.Faction = static_cast<uint8_t>(i % 10);
}

// A script whose steps the game numbers 3 and 7+i: two replies and one.
void FillDialogue(QuestCharacterDialogueRecord& d, int i) {
    d.CharacterName = "First" + std::to_string(i) + " Last" + std::to_string(i);
    d.Lines = {"SAY: Well met.", "STEP 3", "REPLY: Who are you?", "REPLY: Goodbye.",
               "STEP " + std::to_string(7 + i), "REPLY: Tell me more.", "END"};
    // The count is taken from the vector, which is 7 here, so it cannot drift from the lines.
    d.LineCount = static_cast<uint16_t>(d.Lines.size());
    d.Steps = {{{i % 2 == 0, true}, 2, 3}, {{i % 3 == 0}, 1, static_cast<uint16_t>(7 + i)}};
    // This matches the two step records just set.
    d.StepCount = 2;
}

// Only mission 1 is completed, only mission 2 is expired and only mission 3 is failed, so later
// missions carry none of these flags.
void FillMission(QuestMissionRecord& m, int i) {
    m.Completed = i == 1;
    m.Description = Numbered("Bring the crates to the outpost before the fleet comes", i);
    m.Expired = i == 2;
    m.ExpiryDate = "2671.200.12";
    m.Failed = i == 3;
    m.Name = Numbered("Crates", i);
    for (int k = 1; k <= QuestObjectives; k++) {
        // The done flags follow the parity of k + i, so adjacent missions have opposite patterns,
        // and the gaps cycle 1, 2, 0.
        m.ObjectiveDone[k] = (k + i) % 2 == 0;
        m.Objectives[k] = Numbered("Objective", k);
        m.ObjectiveGap[k] = static_cast<uint8_t>(k % 3);
    }
}

void FillShip(QuestShipRecord& s, int i) {
    uint8_t n = static_cast<uint8_t>(i);
    // Every fourth slot is inactive.
    s.Active = i % 4 != 0;
    s.Attitude = static_cast<uint8_t>(100 + i);
    s.Faction = static_cast<uint8_t>(i % 10);
    s.NavPoint = static_cast<uint8_t>(1 + i % 5);
    // The system wraps into the range 1 to 32. For example, i = 32 gives 1 and i = 33 gives 2.
    s.System = static_cast<uint8_t>(1 + i % 32);
    s.ClassName = "CORVETTE";
    s.ShipName = Numbered("Dawn Runner", i);
    s.Template = n;
    s.Order = static_cast<uint8_t>(1 + i % 6);
    s.OrderTarget = "Dawn Runner 1";
    // X climbs by 1000 per slot and Y counts down from 65534, so Y sits near the top of the
    // uint16_t range.
    s.X = static_cast<uint16_t>(1000 * i);
    s.Y = static_cast<uint16_t>(65535 - i);
    s.Armour = 2;
    s.Ecm = 3;
    s.Gun = 4;
    s.GunBoost = 5;
    s.GunCooler = 6;
    s.Experience = 3;
    s.MissileAmount = 8;
    s.MissileType = 2;
    s.Morale = 3;
    s.Shields = 4;
    s.SpawnCharacters = n;
    s.TurretLeft = 11;
    s.TurretLeftBoost = 12;
    s.TurretLeftCooler = 13;
    s.TurretRear = 14;
    s.TurretRearBoost = 15;
    s.TurretRearCooler = 16;
    s.TurretRight = 17;
    s.TurretRightBoost = 18;
    s.TurretRightCooler = 19;
}

void FillShipDialogue(QuestShipDialogueRecord& d, int i) {
    d.ShipName = Numbered("Dawn Runner", i);
    d.Lines = {"SAY: Hold your fire.", "WAIT 20", "SAY: We surrender."};
    d.LineCount = 3;
    // Slot 1 holds the large step 65000. The others cycle 2, 0, 1 from i = 2, and Line alternates
    // between 1 and 0.
    d.Step = i == 1 ? 65000 : static_cast<uint16_t>(i % 3);
    d.Line = static_cast<uint16_t>(i % 2);
}

void FillTrigger(QuestTriggerRecord& t, int i) {
    // Even slots get -1 and odd slots get their own number.
    t.Repeats = static_cast<int8_t>(i % 2 == 0 ? -1 : i);
    // For example, i = 26 and k = 2 give {3, "DAWN RUNNER 2", 2, -2000}, so the last field is
    // negative and grows with k.
    for (int k = 1; k <= QuestTriggerEvents; k++)
        t.Events[k] = {static_cast<uint8_t>(k + i % 25), Numbered("DAWN RUNNER", k), static_cast<uint8_t>(k),
                       -1000 * k};
    // The last field, 2000000000 - k, sits near the top of a 32-bit signed range.
    for (int k = 1; k <= QuestTriggerResults; k++)
        t.Results[k] = {static_cast<uint8_t>(k + i % 20), Numbered("SCENE", k), Numbered("TEXT", i),
                        2000000000 - k};
}

}  // namespace

// Gives an empty string when times is 0 or negative.
std::string Many(const std::string& lines, int times) {
    std::string text;
    for (int n = 0; n < times; n++) text += lines;
    return text;
}

void FillKnownQuest(SavedQuestRecord& q) {
    SavedQuestTablesRecord& t = q.Tables;
    for (int i = 1; i <= QuestCharacterSlots; i++) {
        FillCharacter(t.Characters[i], i);
        FillDialogue(t.Dialogues[i], i);
    }
    // After the loop has filled slot 10, it is reset to an empty record, so the tables hold one
    // dialogue with no lines and no steps. QuestCharacterSlots must therefore be at least 10.
    t.Dialogues[10] = {};  // a free dialogue: no lines, no steps
    t.BartenderExemptBase = 12;
    t.BartenderTold = true;
    for (int k = 1; k <= QuestBartenderLineSlots; k++) t.BartenderLines[k] = Numbered("Psst. Word is the crates", k);
    for (int i = 1; i <= QuestMissionSlots; i++) FillMission(t.Missions[i], i);
    for (int i = 1; i <= QuestShipSlots; i++) {
        FillShip(t.Ships[i], i);
        FillShipDialogue(t.ShipDialogues[i], i);
    }
    // For example, i = 1 gives {"VAR 1", 993}.
    for (int i = 1; i <= QuestVariableSlots; i++) t.Variables[i] = {Numbered("VAR", i), -7 + 1000 * i};
    for (int i = 1; i <= QuestTriggerSlots; i++) FillTrigger(t.Triggers[i], i);
    // For example, i = 1 gives {55, false} and i = 2 gives {115, true}.
    for (int i = 1; i <= QuestTimerSlots; i++) t.Timers[i] = {-5 + 60 * i, i % 2 == 0};
    for (int i = 1; i <= QuestItemSlots; i++)
        t.Items[i] = {Numbered("Sealed case", i), static_cast<uint16_t>(1500 + i), static_cast<uint8_t>(i - 1),
                      "Norvane Station", static_cast<uint8_t>(30 + i), static_cast<uint8_t>(40 + i)};
    // System 3 appears twice with different nav points.
    t.ClearNavs = {{3, 1}, {3, 2}, {17, 5}};
    // Includes a {0, 0} marker between two others.
    t.NavMarkers = {{5, 2}, {0, 0}, {32, 9}};
    t.Running = false;
    t.InformationAdditions = 1;
    // Titles that begin with a bracket and one empty title sit among the plain ones.
    q.DoneList = {"The Long Night", "Mara Quell", "[Bracketed] title", "[M. Quell]", ""};
    SavedNewsRecord& n = q.News;
    // Only events 1 and 3 are set, and event 2 keeps its default values.
    n.Events[1] = {12, 40, 255, 4, "female-2-17", true};
    n.Events[3] = {30, 5, 7, 13, "", false};
    n.RecentKinds = {{13, 4, 9, 0, 0}};
    // Lines and Kinds both have three entries, one kind per line, and the middle line is empty.
    n.Lines = {"Record harvest on Talvas", "", "Kelvites take Ossory"};
    n.Kinds = {7, 7, 5};
    n.PageMode = 3;
    n.Additions = 1;
    n.Achievements = {"You brought the crates home.", "", "You found the lost ship."};
}

// FillKnownQuest leaves Running false, so it has to be set after that call.
void FillRunningQuest(SavedQuestRecord& q) {
    FillKnownQuest(q);
    q.Tables.Running = true;
    q.Tables.Name = "KNOWN";
    q.Tables.DoneCountdown = 37;
}

void FillFullestQuest(SavedQuestRecord& q) {
    FillRunningQuest(q);
    SavedQuestTablesRecord& t = q.Tables;
    for (int i = 1; i <= QuestCharacterSlots; i++) {
        QuestCharacterDialogueRecord& d = t.Dialogues[i];
        d.CharacterName = "First" + std::to_string(i) + " Last" + std::to_string(i);
        d.Lines.clear();
        d.Steps.clear();
        // Twelve steps of four lines each give 48 lines and 12 step records. The counts below are
        // taken from the vectors.
        for (uint16_t step = 1; step <= 12; step++) {
            d.Lines.push_back("STEP " + std::to_string(step));
            d.Lines.push_back("SAY: " + std::string(120, 'w'));
            d.Lines.push_back("REPLY: " + std::string(50, 'r'));
            d.Lines.push_back("REPLY: " + std::string(50, 's'));
            d.Steps.push_back({{step % 2 == 0, true}, 2, step});
        }
        d.LineCount = static_cast<uint16_t>(d.Lines.size());
        d.StepCount = static_cast<uint16_t>(d.Steps.size());
    }
    // Each ship dialogue becomes twelve identical lines with a matching LineCount.
    for (QuestShipDialogueRecord& d : t.ShipDialogues) {
        d.Lines.assign(12, "SAY: " + std::string(60, 'h'));
        d.LineCount = 12;
    }
    // Forty copies of the same pair, so the list is full of duplicates.
    t.ClearNavs.assign(40, {5, 3});
    // MaxQuestNavMarkers entries, each of them {7, 2}.
    t.NavMarkers.assign(MaxQuestNavMarkers, {7, 2});
    q.DoneList.assign(100, std::string(40, 'q'));
    SavedNewsRecord& n = q.News;
    // Lines and Kinds are kept at the same length, 255.
    n.Lines.assign(255, std::string(40, 'n'));
    n.Kinds.assign(255, 7);
    n.Achievements.assign(500, std::string(40, 'a'));
}

// Each case pairs a name with a text that differs from the known save in one section only.
std::vector<DamagedCaseRecord> QuestDamagedSaveTexts() {
    std::string text = SavedGameText(KnownSavedGame());
    // ReplaceSection returns the text unchanged when the header is missing. A misspelt header here
    // would therefore yield an intact save rather than a damaged one.
    auto with = [&](const std::string& header, const std::string& lines) { return ReplaceSection(text, header, lines); };
    const std::string replies = "[QUEST CHARACTER DIALOGUE REPLIES SELECTED]";
    // For example, the first case declares 65535 dialogue lines but supplies only one, and "256
    // replies" gives 256 after a 1, followed by 600 lines of T.
    return {
        {"a dialogue of 65535 lines", with("[QUEST CHARACTER DIALOGUES]", "First1 Last1\n65535\nSTEP 1\n")},
        {"steps past the lines", with(replies, "65535\n" + Many("0\n", 9))},
        {"256 replies", with(replies, "1\n256\n" + Many("T\n", 600))},
        {"clear-navs past the lines", with("[QUEST CLEARNAVS]", "4\n1\n1\n")},
        {"256 nav markers", with("[QUEST NAV MARKERS]", "256\n" + Many("1\n", 512))},
        {"256 news lines", with("[NEWSFEED]", "256\n" + Many("Extra!\n7\n", 256))},
        {"50001 achievements", with("[ACHIEVEMENTS]", "50001\n" + Many("a\n", 50001))},
        {"achievements past the lines", with("[ACHIEVEMENTS]", "4\na\nb\nc\n")},
    };
}
