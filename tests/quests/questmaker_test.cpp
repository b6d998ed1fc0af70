// The quest maker's menu and compile screen, driven by scripted mouse and keys
// and read as text: every text at its cell, the hover colours, the list of
// sources with its arrows and cap, and compiles that fail and pass.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "inputscript.h"
#include "platform/folders.h"
#include "platform/input.h"
#include "platform/picturefile.h"
#include "platform/screen.h"
#include "quests/imageeditorstate.h"
#include "quests/questcompiler.h"
#include "quests/questmaker.h"
#include "testenv.h"
#include "testwindow.h"

namespace fs = std::filesystem;

namespace {

const std::string GoodQuest =
    "AUTHOR : Jane\nTITLE : First Steps\nSCENE Start\nTRIGGER\nEVENT : LANDED :\nRESULT : QUESTDONE\n/TRIGGER\n/SCENE\n";

void PutSource(const std::string& name, const std::string& text = GoodQuest) {
    WriteWholeFile(fs::path("quests") / (name + ".txt"), text);
}

// The menu's stars may stand anywhere the screen draws nothing, so texts are
// read at their own cells, and the result box's rows inside the box.
bool TextAt(int column, int row, const std::string& text) {
    return ScreenRowText(row, column, column + static_cast<int>(text.size()) - 1) == text;
}
std::string BoxRow(int row) {
    std::string text = ScreenRowText(row, 5, 75);
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

struct QuestMakerTest : ::testing::Test {
    TestFolder Folder;
    void SetUp() override {
        CreateUserFolders();
        // The folder starts as the shipped quests/: the tests list their own sources.
        for (const auto& entry : fs::directory_iterator("quests")) fs::remove_all(entry.path());
        ASSERT_TRUE(OpenOffscreenTestWindow()) << SDL_GetError();
        ClearScreen();
    }
    void TearDown() override {
        StopInputScript();
        CloseOffscreenTestWindow();
        CompileList.clear();
        QuestSceneList.clear();
        QuestImageList.clear();
    }
};

bool NameAt(int row, const std::string& name) { return TextAt(35, row, name); }
bool DownArrow() { return ScreenBuffer[44][34].Glyph == 25; }
bool UpArrow() { return ScreenBuffer[44][25].Glyph == 24; }

}  // namespace

TEST_F(QuestMakerTest, TheMenuExplainsAndLightsItsItems) {
    bool texts = false, compileLit = false, drawLit = false, closeLit = false, back = false;
    StartInputScript({
        MoveMouseTo(5, 45),
        MoveMouseTo(30, 25, [&] {
            texts = TextAt(3, 7, "Using the Quorvane Sector quest scripting language, you can create your own") &&
                    TextAt(3, 17, "then pressing 'Q' while landed on a planet or base in the game.") &&
                    TextAt(3, 39, "Quest Maker's Manual found in the 'QUESTS' folder of your game directory.") &&
                    TextAt(3, 41, "Here you can also find the example quest \"Grathuun Hunt\" (ghunt.txt).") &&
                    ScreenBuffer[3][7].Colour == 7 && TextAt(31, 27, std::string(17, '\xC4')) &&
                    ScreenBuffer[31][27].Colour == 8 && ScreenBuffer[27][25].Colour == 9 && ScreenBuffer[30][29].Colour == 9 &&
                    ScreenBuffer[78][1].Colour == 15;
            return texts;
        }),
        MoveMouseTo(40, 30, [&] {
            compileLit = TextAt(43, 25, "Q U E S T") && ScreenBuffer[27][25].Colour == 15;
            return compileLit;
        }),
        // The picture editor opens; FILE, Exit brings the menu back.
        ClickAt(40, 29, [&] {
            drawLit = TextAt(30, 29, "D R A W") && ScreenBuffer[30][29].Colour == 15 &&
                      ScreenBuffer[27][25].Colour == 9;
            return drawLit;
        }),
        ClickAt(4, 0, [] { return TextAt(9, 0, " EDIT "); }),  // the cursor covers FILE
        ClickAt(4, 7, [] { return ImageEditor.Menu == MenuFile; }),
        ClickAt(79, 2, [&] { return back = TextAt(43, 25, "Q U E S T"); }),
    });
    // The close box is lit in the frame of the click that ends the menu.
    RunQuestMakerMenu();
    closeLit = ScreenBuffer[78][1].Glyph == 'X' && ScreenBuffer[78][1].Colour == 14;
    EXPECT_TRUE(texts && compileLit && drawLit && back && closeLit);
    EXPECT_TRUE(InputScriptFinished());
}

TEST_F(QuestMakerTest, AnEmptyFolderShowsTheFrameAlone) {
    bool shown = false;
    StartInputScript({
        MoveMouseTo(1, 48),
        ClickAt(36, 25, [&] {
            shown = TextAt(3, 13, "The below list shows the .txt files located in the 'QUESTS' folder of your") &&
                    TextAt(3, 15, "Quorvane Sector game directory.") && TextAt(3, 19, "Click on a file to compile it...") &&
                    TextAt(33, 23, "\xDA\xC4\xC4 Source \xC4\xC4\xBF") && ScreenBuffer[37][23].Colour == 15 &&
                    ScreenBuffer[33][23].Colour == 9 && ScreenBuffer[46][30].Glyph == 179 &&
                    TextAt(33, 36, "\xC0" + std::string(12, '\xC4') + "\xD9");
            return shown;
        }),
        TapKey(SDLK_ESCAPE, [] { return !UpArrow() && !DownArrow() && TextAt(34, 30, std::string(12, ' ')) && TextAt(38, 25, std::string(8, ' ')); }),
    });
    RunCompileQuestScreen();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(InputScriptFinished());
}

TEST_F(QuestMakerTest, ElevenSourcesScrollByTheArrows) {
    for (char c = 'a'; c <= 'k'; c++) PutSource(std::string("src") + c);
    bool first = false, second = false, lit = false;
    StartInputScript({
        MoveMouseTo(1, 48),
        MoveMouseTo(41, 26, [&] {
            first = NameAt(25, "srca") && NameAt(34, "srcj") && DownArrow() && !UpArrow();
            return first;
        }),
        ClickAt(44, 34, [&] {
            lit = ScreenBuffer[35][26].Colour == 11 && ScreenBuffer[35][25].Colour == 9;
            return lit;
        }),
        TapKey(SDLK_ESCAPE, [&] {
            second = NameAt(25, "srcb") && NameAt(34, "srck") && !DownArrow() && UpArrow() &&
                     ScreenBuffer[44][25].Colour == 9;
            return second;
        }),
    });
    RunCompileQuestScreen();
    EXPECT_TRUE(first && lit && second);
}

TEST_F(QuestMakerTest, TheListTakesNinetyNamesCutAndSortedWithoutCase) {
    for (int i = 0; i < 91; i++) PutSource("q" + std::to_string(100 + i));
    BuildCompileList();
    EXPECT_EQ(CompileList.size(), 90u);
    for (const auto& entry : fs::directory_iterator("quests")) fs::remove(entry.path());

    PutSource("longername");
    PutSource("two words");
    WriteWholeFile("quests/picture.img", "x3744c0 \n");
    BuildCompileList();
    EXPECT_EQ(CompileList, (std::vector<std::string>{"longerna", "two"}));

    CompileList = {"delta", "Bravo", "alpha", "charlie", "ALPHA"};
    SortCompileList();
    EXPECT_EQ(CompileList, (std::vector<std::string>{"alpha", "ALPHA", "Bravo", "charlie", "delta"}));
}

TEST_F(QuestMakerTest, ACutNameIsNotFound) {
    PutSource("longername");
    bool missing = false;
    StartInputScript({
        MoveMouseTo(1, 48),
        ClickAt(41, 25, [] { return NameAt(25, "longe"); }),
        TapKey(SDLK_SPACE, [&] {
            missing = TextAt(5, 39, "File not found.") && TextAt(5, 45, "Press SPACE to continue...") &&
                      TextAt(5, 37, " Result ") && ScreenBuffer[5][37].Colour == 15 && BoxRow(40).empty();
            return missing;
        }),
        TapKey(SDLK_ESCAPE, [] { return !ScreenShows(39, "File not found.")(); }),
    });
    RunCompileQuestScreen();
    EXPECT_TRUE(missing);
    EXPECT_FALSE(fs::exists("quests/longerna.qst"));
}

TEST_F(QuestMakerTest, AFaultyQuestIsNotCompiled) {
    PutSource("broken", "AUTHOR : Jane\nTITLE : T\nSCENE S\nFOO\n/SCENE\n");
    bool shown = false;
    StartInputScript({
        MoveMouseTo(1, 48),
        ClickAt(41, 25, [] { return NameAt(25, "broke"); }),
        TapKey(SDLK_RETURN, [&] {
            shown = TextAt(5, 39, "Checking file for errors:") && BoxRow(41) == "Error on line 4: Unexpected identifier 'FOO'" &&
                    BoxRow(40).empty() && BoxRow(42).empty() && BoxRow(43).empty();
            return shown;
        }),
        TapKey(SDLK_ESCAPE, [] { return !ScreenShows(41, "Error on line")(); }),
    });
    RunCompileQuestScreen();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(fs::exists("quests/broken.qst"));
}

// Enter on a name reached with the cursor keys compiles it; the result lines
// go when Space is pressed.
TEST_F(QuestMakerTest, APassingQuestIsCompiledFromTheKeys) {
    PutSource("first");
    bool shown = false, back = false;
    StartInputScript({
        MoveMouseTo(1, 48),
        MoveMouseTo(35, 23, [] { return NameAt(25, "first"); }),
        TapKey(SDLK_DOWN, MouseOn(35, 23)),
        TapKey(SDLK_DOWN, MouseOn(35, 24)),
        TapKey(SDLK_RETURN, MouseOn(35, 25)),
        TapKey(SDLK_SPACE, [&] {
            shown = TextAt(5, 39, "Checking file for errors:") && TextAt(5, 40, "No errors found.") &&
                    BoxRow(41).empty() && TextAt(5, 42, "Compiling file:") &&
                    TextAt(5, 43, "Source file compiled to quest file 'first.qst'.");
            return shown;
        }),
        TapKey(SDLK_ESCAPE, [&] { return back = !ScreenShows(40, "No errors found.")() && TextAt(37, 23, "Source"); }),
    });
    RunCompileQuestScreen();
    EXPECT_TRUE(shown && back);
    EXPECT_TRUE(fs::exists("quests/first.qst"));
}

// The check passes a line of 254 characters, but its scene's number is longer
// than its name: the compile fails, and the screen does not claim success.
TEST_F(QuestMakerTest, AFailedCompileClaimsNothing) {
    std::string source = "AUTHOR : Jane\nTITLE : T\n";
    for (char c = 'a'; c <= 'j'; c++) source += std::string("SCENE ") + c + "\n/SCENE\n";
    std::string change = "CHANGESCENE : j";
    source += "SCENE k\nTRIGGER\nEVENT : LANDED :\nRESULT :" + std::string(254 - 8 - change.size(), ' ') + change +
              "\nRESULT : QUESTDONE\n/TRIGGER\n/SCENE\n";
    PutSource("grows", source);
    bool shown = false;
    StartInputScript({
        MoveMouseTo(1, 48),
        ClickAt(41, 25, [] { return NameAt(25, "grows"); }),
        TapKey(SDLK_SPACE, [&] {
            shown = TextAt(5, 40, "No errors found.") && TextAt(5, 42, "Compiling file:") &&
                    BoxRow(41) == "Error on line 26: Line too long" && BoxRow(43).empty();
            return shown;
        }),
        TapKey(SDLK_ESCAPE),
    });
    RunCompileQuestScreen();
    EXPECT_TRUE(shown) << BoxRow(41) << "|" << BoxRow(43);
    EXPECT_FALSE(fs::exists("quests/grows.qst"));
}

// A listed source that is no file the maker reads is refused at once: one
// larger than any quest's source (sparse here) with its size in the result
// box; a named pipe (whose opening would wait for a writer for ever) or a
// folder, listed by the cut name of a file beside it, is not found.
TEST_F(QuestMakerTest, ASourceThatIsNoFileIsRefusedAtOnce) {
    WriteWholeFile("quests/huge.txt", GoodQuest);
    fs::resize_file("quests/huge.txt", LargestQuestSourceBytes + 1);
    for (const char* name : {"f", "p"}) PutSource(std::string(name) + " cut");
    MakeNoFile(FolderNoFile, "quests/f.txt", 0);
    MakeNoFile(NamedPipeNoFile, "quests/p.txt", 0);
    bool tooLarge = false, folder = false, pipe = false;
    auto listed = [] { return NameAt(25, "f") && NameAt(26, "huge") && NameAt(27, "p") && BoxRow(45).empty(); };
    StartInputScript({
        MoveMouseTo(1, 48),
        ClickAt(41, 26, listed),
        TapKey(SDLK_SPACE, [&] {
            tooLarge = TextAt(5, 39, "Checking file for errors:") && BoxRow(40).empty() &&
                       BoxRow(41) == "Source file too large (max. 16 MB)" && ScreenBuffer[5][41].Colour == 4 &&
                       BoxRow(42).empty() && TextAt(5, 45, "Press SPACE to continue...");
            return tooLarge;
        }),
        ClickAt(41, 25, listed),
        TapKey(SDLK_SPACE, [&] { return folder = BoxRow(39) == "File not found." && BoxRow(41).empty(); }),
        ClickAt(41, 27, listed),
        TapKey(SDLK_SPACE, [&] { return pipe = BoxRow(39) == "File not found." && BoxRow(41).empty(); }),
        TapKey(SDLK_ESCAPE, listed),
    });
    RunCompileQuestScreen();
    EXPECT_TRUE(tooLarge && folder && pipe);
    EXPECT_TRUE(InputScriptFinished());
    for (const char* quest : {"quests/huge.qst", "quests/f.qst", "quests/p.qst"}) EXPECT_FALSE(fs::exists(quest));
}

// A picture one byte larger than any picture (sparse here) is refused by the
// check at the line that shows it: the screen never says "No errors found."
// above the error, nor goes on to compile.
TEST_F(QuestMakerTest, APictureTooLargeIsRefusedByTheCheck) {
    PutSource("pictured", "AUTHOR : Jane\nTITLE : T\nSCENE S\nONLOAD\nSHOWIMAGE : pic : 1\n/ONLOAD\nTRIGGER\n"
                          "EVENT : LANDED :\nRESULT : QUESTDONE\n/TRIGGER\n/SCENE\n");
    MakeNoFile(TooLargeNoFile, "quests/pic.img", LargestPictureFileBytes);
    bool shown = false;
    std::string rows;
    StartInputScript({
        MoveMouseTo(1, 48),
        ClickAt(41, 25, [] { return NameAt(25, "pictu"); }),
        TapKey(SDLK_SPACE, [&] {
            if (!TextAt(5, 45, "Press SPACE to continue...")) return false;
            rows = BoxRow(40) + "|" + BoxRow(41) + "|" + BoxRow(42);
            shown = TextAt(5, 39, "Checking file for errors:") && BoxRow(40).empty() &&
                    BoxRow(41) == "Error on line 5: Image file 'pic.img' too large (max. 1 MB)" &&
                    ScreenBuffer[5][41].Colour == 4 && BoxRow(42).empty() && BoxRow(43).empty();
            return true;
        }),
        TapKey(SDLK_ESCAPE),
    });
    RunCompileQuestScreen();
    EXPECT_TRUE(shown) << rows;
    EXPECT_FALSE(fs::exists("quests/pictured.qst"));
}
