#include "dialogue/questdialogue.h"

#include <algorithm>
#include <string>
#include <vector>

#include "dialogue/dialoguebox.h"
#include "dialogue/scriptstatements.h"
#include "platform/dialogs.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "quests/questclock.h"
#include "quests/questlexer.h"
#include "quests/questtables.h"
#include "quests/sceneloader.h"
#include "world/characters.h"
#include "world/questrecords.h"
#include "world/texthelpers.h"

namespace {

constexpr uint8_t NobodySpeaks = 255;
constexpr uint8_t ReplyColour = Green, ChosenReplyColour = DarkGrey;
constexpr uint8_t SelectedReplyColour = LightGreen, SelectedChosenColour = LightGrey, ReplyFrameColour = White;
// A script that jumps round without end would never give the player his turn:
// after this many jumps the conversation ends as if the step were missing.
constexpr int MaxJumps = 10000;

struct ReplyRecord {
    std::string Text;     // at most 60 characters
    uint16_t Target = 0;  // the step it leads to
    bool Numbered = false;  // the target read as a number
    uint16_t Index = 0;   // its place among the REPLY lines of its step
};

struct ConversationRecord {
    uint8_t Dialogue = 0;
    uint8_t Colour = 15;
    uint32_t LineNo = 0;   // 1.. the line just read
    uint16_t Step = 0;
    uint8_t Pending = NobodySpeaks;
    int LinesUsed = 0;     // of DialogueLines
    std::vector<bool> Blocks;  // one per open IF block: its condition held
    int Nesting = 0;
    std::vector<ReplyRecord> Replies;
    int Jumps = 0;
    bool Done = false;
};

const QuestCharacterDialogueRecord& Script(const ConversationRecord& c) { return QuestCharacterDialogues[c.Dialogue]; }

uint32_t LineCountOf(const ConversationRecord& c) {
    const QuestCharacterDialogueRecord& d = Script(c);
    return std::min<uint32_t>(d.LineCount, static_cast<uint32_t>(d.Lines.size()));
}

// Script line n (1..) in the lexer; its first word in capitals.
std::string ScriptLineAt(const ConversationRecord& c, uint32_t n) {
    return n >= 1 && n <= LineCountOf(c) ? ScriptKeyword(Script(c).Lines[n - 1]) : ScriptKeyword("");
}

// ---- Speech ----

uint8_t SpeakerColour(const ConversationRecord& c, uint8_t speaker) {
    return speaker == PlayerSpeaks ? PlayerSpeechColour : c.Colour;
}

void Flush(ConversationRecord& c, uint8_t speaker, bool wait) {
    if (c.Pending != speaker) return;
    ShowDialogue(speaker, SpeakerColour(c, speaker), wait);
    c.Pending = NobodySpeaks;
    c.LinesUsed = 0;
}

// The player's words first, then the character's.
void FlushBoth(ConversationRecord& c, bool wait) {
    Flush(c, PlayerSpeaks, wait);
    Flush(c, CharacterSpeaks, wait);
}

void Speak(ConversationRecord& c, uint8_t speaker) {
    SkipToSeparator();
    std::string text = ReadRestOfLine();
    uint8_t other = speaker == PlayerSpeaks ? CharacterSpeaks : PlayerSpeaks;
    Flush(c, other, true);
    // One speech fills at most the ten lines; what follows is dropped.
    if (c.LinesUsed < DialogueLineCount) {
        c.LinesUsed++;
        DialogueLines[c.LinesUsed] = c.LinesUsed > 1 ? " " + text : text;
    }
    c.Pending = speaker;
}

// ---- Steps and jumps ----

// Continues after the first STEP line numbered n; false (the conversation
// aborted) when there is none.
bool JumpToStep(ConversationRecord& c, uint16_t n) {
    if (++c.Jumps <= MaxJumps) {
        for (uint32_t i = 1; i <= LineCountOf(c); i++) {
            uint16_t step = 0;
            if (ScriptLineAt(c, i) == "STEP" && ScriptStepNumber(ReadRestOfLine(), step) && step == n) {
                c.Step = n;
                c.LineNo = i;
                return true;
            }
        }
    }
    DialogueAborted = true;
    return false;
}

// The place of REPLY line n among the REPLY lines of its step, counted as the
// step index counts them: every REPLY line since the last STEP line.
uint16_t ReplyIndexOf(const ConversationRecord& c, uint32_t n) {
    uint16_t index = 0;
    for (uint32_t i = n; i >= 1; i--) {
        std::string word = ScriptLineAt(c, i);
        if (word == "STEP") break;
        if (word == "REPLY") index++;
    }
    ScriptLineAt(c, n);
    return index;
}

// ---- Conditions ----

// A condition after IF: TIMER n, CREDITS or a variable, then the comparison
// (up to `end`: the next ':' or the line's end). A timer or variable that does
// not exist makes the condition false.
bool ConditionHolds(const std::string& word, bool toSeparator) {
    auto comparison = [toSeparator]() { return ScriptComparison(toSeparator ? ReadValueText() : ReadRestOfLine()); };
    if (word == "TIMER") {
        int32_t timer = 0;
        bool known = ConvertQuestNumber(ReadWord(), timer) && timer >= 1 && timer <= QuestTimerSlots;
        ScriptValueRecord v = comparison();
        return known && CompareQuestTimer(timer, v.Op, v.Amount);
    }
    if (word == "CREDITS") {
        ScriptValueRecord v = comparison();
        return CompareCredits(v.Op, v.Amount);
    }
    int variable = QuestVariableNamed(word);
    ScriptValueRecord v = comparison();
    return variable > 0 && CompareQuestVariable(variable, v.Op, v.Amount);
}

// ---- Blocks ----

// Reads lines on from the IF of a false block to its ELSE (whose part then
// runs) or its /IF (which closes it); past the script the conversation ends.
void SkipToElseOrEndIf(ConversationRecord& c) {
    int depth = static_cast<int>(c.Blocks.size());
    while (++c.LineNo <= LineCountOf(c)) {
        std::string word = ScriptLineAt(c, c.LineNo);
        if (word == "IF") c.Nesting++;
        else if (word == "/ELSE") c.Nesting--;
        else if (word == "ELSE" && c.Nesting == depth) {
            c.Blocks.back() = false;
            return;
        } else if (word == "/IF") {
            bool match = c.Nesting == depth;
            c.Nesting--;
            if (match) {
                c.Blocks.pop_back();
                return;
            }
        }
    }
}

// From the ELSE of a block whose condition held to its /ELSE.
void SkipToEndElse(ConversationRecord& c) {
    int depth = static_cast<int>(c.Blocks.size());
    while (++c.LineNo <= LineCountOf(c)) {
        std::string word = ScriptLineAt(c, c.LineNo);
        if (word == "IF") c.Nesting++;
        else if (word == "/IF") c.Nesting--;
        else if (word == "/ELSE") {
            bool match = c.Nesting == depth;
            c.Nesting--;
            if (match) {
                c.Blocks.pop_back();
                return;
            }
        }
    }
}

void CloseBlock(ConversationRecord& c) {
    if (!c.Blocks.empty()) c.Blocks.pop_back();
    if (c.Nesting > 0) c.Nesting--;
}

void OpenIf(ConversationRecord& c) {
    c.Nesting++;
    std::string word = UpperCaseLetters(ReadWord());
    bool holds = false;
    if (word == "ACCEPT") {
        Flush(c, PlayerSpeaks, false);
        Flush(c, CharacterSpeaks, false);
        c.Blocks.push_back(false);
        holds = AskAcceptOrReject();
        if (DialogueAborted) return;
    } else {
        holds = ConditionHolds(word, false);
        c.Blocks.push_back(false);
    }
    if (holds) c.Blocks.back() = true;
    else SkipToElseOrEndIf(c);
}

// ---- Replies ----

void CollectReply(ConversationRecord& c) {
    Flush(c, PlayerSpeaks, true);
    // The character's words stay on the screen above the menu.
    Flush(c, CharacterSpeaks, false);
    if (c.Replies.size() >= MaxOfferedReplies) return;
    uint16_t index = ReplyIndexOf(c, c.LineNo);
    std::string word = UpperCaseLetters(ReadWord());
    if (word == "IF") {
        std::string subject = UpperCaseLetters(ReadWord());
        if (!ConditionHolds(subject, true)) return;
    } else if (!word.empty()) {
        return;
    }
    ReplyRecord r;
    r.Index = index;
    SkipToSeparator();
    r.Numbered = ScriptStepNumber(ReadValueText(), r.Target);
    SkipToSeparator();
    r.Text = ReadRestOfLine().substr(0, ReplyTextLength);
    c.Replies.push_back(r);
}

void DrawReplies(const ConversationRecord& c, int selected) {
    DrawBox(2, 37, 77, 47, 0);
    int k = static_cast<int>(c.Replies.size());
    for (int i = 1; i <= k; i++) {
        const ReplyRecord& r = c.Replies[static_cast<size_t>(i - 1)];
        int length = static_cast<int>(r.Text.size());
        int row = 41 - k + 2 * i;
        int column = (79 - length) / 2 + 1;
        bool chosen = IsReplyChosen(c.Step, r.Index, c.Dialogue);
        bool on = i == selected;
        uint8_t colour = on ? (chosen ? SelectedChosenColour : SelectedReplyColour) : (chosen ? ChosenReplyColour : ReplyColour);
        WriteText(column, row, colour, r.Text);
        if (!on) continue;
        WriteText(column - 2, row - 1, ReplyFrameColour, "\xDA");
        WriteText(column - 3, row, ReplyFrameColour, "\xC4\xB4");
        WriteText(column - 2, row + 1, ReplyFrameColour, "\xC0");
        WriteText(column + length + 1, row - 1, ReplyFrameColour, "\xBF");
        WriteText(column + length + 1, row, ReplyFrameColour, "\xC3\xC4");
        WriteText(column + length + 1, row + 1, ReplyFrameColour, "\xD9");
    }
}

// The player's pick among the replies; 0 when the conversation was aborted.
int ChooseReply(const ConversationRecord& c) {
    int k = static_cast<int>(c.Replies.size());
    int selected = 1;
    ClearKeys();
    for (;;) {
        PollInput();
        if (LetterHeld('c') && !OpenHandheldFromBox()) return 0;
        HandleMovieKey();
        if (KeyPressRepeats(KeyUp) || KeyPressRepeats(KeyKeypad0 + 8)) selected = selected == 1 ? k : selected - 1;
        if (KeyPressRepeats(KeyDown) || KeyPressRepeats(KeyKeypad0 + 2)) selected = selected == k ? 1 : selected + 1;
        if (KeyHeld[KeyEsc]) {
            DialogueAborted = true;
            return 0;
        }
        if (ConfirmKeyHeld()) return selected;
        DrawReplies(c, selected);
        if (KeyHeld[KeyLetterP]) PauseGame();
        PresentScreen();
        DelayMs(FrameMs);
        RecordMovieFrame(35);
    }
}

void RunReplyMenu(ConversationRecord& c) {
    int chosen = ChooseReply(c);
    ClearKeys();
    if (!DialogueAborted && chosen > 0) {
        const ReplyRecord r = c.Replies[static_cast<size_t>(chosen - 1)];
        uint16_t from = c.Step;
        if (r.Numbered && JumpToStep(c, r.Target)) MarkReplyChosen(from, r.Index, c.Dialogue);
        else DialogueAborted = true;
    }
    c.Replies.clear();
}

// ---- The lines ----

void RunLine(ConversationRecord& c, const std::string& word) {
    bool ends = word == "STEP" || word == "/STEP" || word == "/ELSE" || word == "/IF";
    if (ends && !c.Replies.empty()) return RunReplyMenu(c);
    if (word == "STEP" || word == "/STEP") {
        uint16_t step = 0;
        if (word == "STEP" && ScriptStepNumber(ReadRestOfLine(), step)) c.Step = step;
        if (c.LineNo != 1) {
            FlushBoth(c, true);
            c.Done = true;
        }
    } else if (word == "CHARACTER") {
        Speak(c, CharacterSpeaks);
    } else if (word == "PLAYER") {
        Speak(c, PlayerSpeaks);
    } else if (word == "GOTO") {
        SkipToSeparator();
        uint16_t step = 0;
        if (!ScriptStepNumber(ReadRestOfLine(), step) || !JumpToStep(c, step)) DialogueAborted = true;
    } else if (word == "REPLY") {
        CollectReply(c);
    } else if (word == "IF") {
        OpenIf(c);
    } else if (word == "ELSE") {
        if (!c.Blocks.empty() && c.Blocks.back()) SkipToEndElse(c);
    } else if (word == "/ELSE" || word == "/IF") {
        CloseBlock(c);
    } else if (word == "QUESTDONE") {
        FlushBoth(c, true);
        MarkQuestDone(ReadAchievementNumber());
        DialogueAborted = true;
    } else if (word == "CHANGESCENE") {
        FlushBoth(c, true);
        DialogueAborted = true;
        SkipToSeparator();
        std::string scene = ReadRestOfLine();
        for (char& ch : scene)
            if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
        LoadScene(false, scene);
    } else if ((word == "VARIABLE" && RunVariableStatement()) || (word == "TIMER" && RunTimerStatement())) {
        FlushBoth(c, true);
        DialogueAborted = true;
    }
}

// The first step record numbered `step` of the dialogue, or none.
StepRecord* StepOf(uint16_t step, uint8_t dialogue) {
    if (!QuestCharacterDialogues.Holds(dialogue)) return nullptr;
    for (StepRecord& s : QuestCharacterDialogues[dialogue].Steps)
        if (s.StepNumber == step) return &s;
    return nullptr;
}

}  // namespace

bool IsReplyChosen(uint16_t step, uint16_t reply, uint8_t dialogue) {
    const StepRecord* s = StepOf(step, dialogue);
    return s && reply >= 1 && reply <= s->RepliesChosen.size() && s->RepliesChosen[reply - 1];
}

void MarkReplyChosen(uint16_t step, uint16_t reply, uint8_t dialogue) {
    StepRecord* s = StepOf(step, dialogue);
    if (s && reply >= 1 && reply <= s->RepliesChosen.size()) s->RepliesChosen[reply - 1] = true;
}

void RunQuestDialogue(uint8_t dialogue, uint8_t character) {
    ClearDialogueLines();
    DialogueAborted = false;
    if (!QuestCharacterDialogues.Holds(dialogue)) return;
    ConversationRecord c;
    c.Dialogue = dialogue;
    if (const CharacterRecord* who = CharacterAt(character)) c.Colour = who->Colour;
    while (!c.Done && !DialogueAborted) {
        c.LineNo++;
        if (c.LineNo > LineCountOf(c)) {
            FlushBoth(c, true);
            break;
        }
        // The line is copied: a scene loaded by the line replaces the script.
        RunLine(c, ScriptLineAt(c, c.LineNo));
    }
}
