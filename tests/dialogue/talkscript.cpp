/*
 * Plays the dialogue box with scripted key presses in an offscreen window: each step pairs a key
 * with a condition read from the screen buffer, and the helpers build those conditions from the
 * two box rows and the Accept/Reject prompt. The typing wait is swapped for a counter, so a
 * condition can tell when the box has stopped typing. TalkTest sets the speed, wait hook and seed
 * before each test and restores them after; Play starts the script, runs the talk to its end and
 * checks that the script was used up.
 */
#include "talkscript.h"

#include <SDL.h>

#include <memory>

#include "dialogue/dialoguebox.h"
#include "platform/options.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "testwindow.h"

std::string BoxText(int row) {
    std::string shown;
    // Reads every second row from `row` to row+8, columns 3 to 76, trims trailing spaces and joins
    // the non-empty rows with one space. For row 3 that is rows 3, 5, 7, 9 and 11.
    for (int r = row; r <= row + 8; r += 2) {
        std::string line = ScreenRowText(r, 3, 76);
        line.erase(line.find_last_not_of(' ') + 1);
        if (!line.empty()) shown += (shown.empty() ? "" : " ") + line;
    }
    return shown;
}

namespace {

const auto PromptShown = [] { return ScreenRowText(43, 37, 42) == "Reject" && ScreenRowText(41, 37, 42) == "Accept"; };

int TypedCharacters = 0;
// Each typed character's wait takes no time and is counted.
void CountTyping(uint16_t) { TypedCharacters++; }

}  // namespace

std::function<bool()> BoxShows(int row, const std::string& text) { return BoxShowsOneOf(row, {text}); }

std::function<bool()> BoxShowsOneOf(int row, std::vector<std::string> texts, int* which) {
    // The typing polls before each character it puts: the box is done when no
    // character was typed since the last poll, so the key goes to the wait after
    // the text and not into the typing.
    struct Watch {
        int Typed = -1;
    };
    auto watch = std::make_shared<Watch>();
    return [row, texts, which, watch] {
        // A match needs two polls with the count unchanged. The first poll always fails, since
        // Typed starts at -1.
        bool idle = TypedCharacters == watch->Typed;
        watch->Typed = TypedCharacters;
        if (!idle) return false;
        std::string shown = BoxText(row);
        for (size_t i = 0; i < texts.size(); i++)
            if (shown.find(texts[i]) != std::string::npos) {
                if (which) *which = static_cast<int>(i);
                return true;
            }
        return false;
    };
}

ScriptStepRecord HeSays(const std::string& text) {
    ScriptStepRecord step = TapKey(SDLK_RETURN, BoxShows(CharacterBoxRow, text));
    step.Name = "he says: " + text;
    return step;
}
ScriptStepRecord ISay(const std::string& text) {
    ScriptStepRecord step = TapKey(SDLK_RETURN, BoxShows(PlayerBoxRow, text));
    step.Name = "I say: " + text;
    return step;
}
ScriptStepRecord HeSaysOneOf(std::vector<std::string> texts, int* which) {
    ScriptStepRecord step = TapKey(SDLK_RETURN, BoxShowsOneOf(CharacterBoxRow, texts, which));
    step.Name = "he says one of " + std::to_string(texts.size()) + ", the first: " + texts[0];
    return step;
}
ScriptStepRecord ISayOneOf(std::vector<std::string> texts, int* which) {
    ScriptStepRecord step = TapKey(SDLK_RETURN, BoxShowsOneOf(PlayerBoxRow, texts, which));
    step.Name = "I say one of " + std::to_string(texts.size()) + ", the first: " + texts[0];
    return step;
}

ScriptStepRecord HeOffers(const std::string& text) {
    // This step checks the prompt and the text rather than the typing counter, and its empty third
    // member means no key.
    return {"he offers: " + text, [text] { return PromptShown() && BoxText(CharacterBoxRow).find(text) != std::string::npos; }, {}};
}

std::vector<ScriptStepRecord> Accept() {
    // After Up, the Enter waits until the cell at column 37, row 41, where the Accept label
    // starts, reaches colour 15.
    return {TapKey(SDLK_UP, PromptShown), TapKey(SDLK_RETURN, [] { return ScreenBuffer[37][41].Colour == 15; })};
}
std::vector<ScriptStepRecord> Reject() { return {TapKey(SDLK_RETURN, PromptShown)}; }

ScriptStepRecord EscapeWhileHeSpeaks() {
    // Fires as soon as column 8 of either box's first row holds a glyph, so the Escape lands while
    // the words are being typed.
    return TapKey(SDLK_ESCAPE, [] { return ScreenBuffer[8][CharacterBoxRow].Glyph != ' ' || ScreenBuffer[8][PlayerBoxRow].Glyph != ' '; });
}
ScriptStepRecord EscapeAtPrompt() { return TapKey(SDLK_ESCAPE, PromptShown); }

std::vector<ScriptStepRecord> Script(std::initializer_list<std::vector<ScriptStepRecord>> parts) {
    std::vector<ScriptStepRecord> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

void TalkTest::SetUp() {
    ASSERT_TRUE(OpenOffscreenTestWindow()) << SDL_GetError();
    SavedSpeed = DialogueSpeed;
    SavedWait = DialogueTypingWait;
    DialogueSpeed = 9;
    // Each character calls CountTyping instead of waiting, which removes the delays and feeds the
    // idle check in BoxShowsOneOf.
    DialogueTypingWait = CountTyping;
    DialogueAborted = false;
    ClearScreen();
    SeedRandom(41);
}

void TalkTest::TearDown() {
    StopInputScript();
    DialogueSpeed = SavedSpeed;
    DialogueTypingWait = SavedWait;
    DialogueAborted = false;
    CloseOffscreenTestWindow();
    SeedRandomFromClock();
}

// The talk runs to its end while the script answers its waits; stopping the script afterward drops
// any leftover steps before the next Play.
void TalkTest::Play(std::vector<ScriptStepRecord> steps, const std::function<void()>& talk, const std::string& label) {
    ClearScreen();
    DialogueAborted = false;
    StartInputScript(std::move(steps));
    talk();
    EXPECT_TRUE(InputScriptFinished()) << label;
    StopInputScript();
}
