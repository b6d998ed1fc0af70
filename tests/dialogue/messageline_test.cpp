// The message line on row 49 call by call, its log, and the log's screen.
#include <gtest/gtest.h>

#include <string>

#include "dialogue/messageline.h"
#include "inputscript.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "radiofixture.h"
#include "space/flightcommands.h"
#include "space/flightstate.h"
#include "testenv.h"

namespace {

using MessageLine = RadioTest;

// A run of n spaces, used for blank rows and blank log lines.
std::string Blanks(size_t n) { return std::string(n, ' '); }

// Row 49 as text, padded: what a player reads there.
std::string Row(const std::string& shown) { return shown + Blanks(80 - shown.size()); }

TEST_F(MessageLine, APostedMessageIsTypedOutAnewAndCutTo80Characters) {
    // A leftover count of 37 checks that a new post sets the frame count to 100 instead of keeping
    // what was there.
    MessageLineFrames = 37;
    ShowMessageLine(12, "Vorkal 3", "Break off, we have you covered.");
    EXPECT_EQ(12, MessageColour);
    EXPECT_EQ("Vorkal 3", MessageSpeaker);
    EXPECT_EQ("Break off, we have you covered.", MessageText);
    // Typing restarts at one character; each draw shows this many characters and then counts up by
    // one.
    EXPECT_EQ(1, MessageTypedChars);
    EXPECT_EQ(100, MessageLineFrames);

    // A 90-character speaker and an 81-character text are each cut to 80.
    ShowMessageLine(7, std::string(90, 's'), std::string(81, 't'));
    EXPECT_EQ(80u, MessageSpeaker.size());
    EXPECT_EQ(std::string(80, 't'), MessageText);
}

TEST_F(MessageLine, ASpeakersMessageIsTypedCallByCallLoggedAtTheFirstShownAHundredCallsThenCleared) {
    MessageSpeakerShip = 5;
    ShowMessageLine(12, "ABC", "xyz");
    // The row after each of the three draws: a leading blank, the speaker, a colon and an opening
    // quote, then one more character per draw.
    const char* typing[] = {" ABC: \"x", " ABC: \"xy", " ABC: \"xyz"};
    for (int call = 0; call < 3; call++) {
        DrawMessageLine();
        EXPECT_EQ(Row(typing[call]), MessageRow()) << "call " << call + 1;
        if (call == 0) {
            // The whole quoted line, 3 + 2 + 1 + 3 + 1 = 10 characters, enters slot 1 on the first
            // draw, before the text has been typed out.
            EXPECT_EQ("ABC: \"xyz\"", MessageLog[1]);  // 10 characters, logged as the typing begins
            EXPECT_EQ(12, MessageLogColours[1]);
            // An empty log slot holds 74 blanks, so slot 2 is still unused.
            EXPECT_EQ(Blanks(74), MessageLog[2]);
        }
    }
    // Once all three characters are out, both counters read zero, yet the next hundred draws still
    // show the full line.
    EXPECT_EQ(0, MessageTypedChars);
    EXPECT_EQ(0, MessageLineFrames);
    // Columns 1 and 9 hold 'A' and 'z' in the speaker's colour 12. Column 10, where the closing
    // quote goes, is still empty.
    EXPECT_EQ(12, ColourAt(1, 49));
    EXPECT_EQ(12, ColourAt(9, 49));
    EXPECT_EQ(0, ColourAt(10, 49));  // a blank cell
    // During the hundred shown draws the closing quote fills column 10 in colour 12, and the
    // speaker ship stays 5.
    for (int call = 1; call <= 100; call++) {
        DrawMessageLine();
        ASSERT_EQ(Row(" ABC: \"xyz\""), MessageRow()) << "shown call " << call;
        ASSERT_EQ(12, ColourAt(10, 49));
        ASSERT_EQ(5, MessageSpeakerShip);
    }
    // The 101st draw after typing ends blanks the row and clears the speaker ship.
    DrawMessageLine();
    EXPECT_EQ(Blanks(80), MessageRow());
    EXPECT_EQ(0, MessageSpeakerShip);
    EXPECT_EQ(Blanks(74), MessageLog[2]) << "logged once";
}

TEST_F(MessageLine, ANoticeWithoutASpeakerIsTypedTheSameWayButNeverLogged) {
    // An empty speaker drops the name, colon and quotes, so the text starts at column 1.
    ShowMessageLine(2, "", "LOW FUEL");
    DrawMessageLine();
    EXPECT_EQ(Row(" L"), MessageRow());
    // One draw per character: the first draw plus eight more leave all of "LOW FUEL" on the row.
    for (int call = 0; call < 8; call++) DrawMessageLine();
    EXPECT_EQ(Row(" LOW FUEL"), MessageRow());
    EXPECT_EQ(Blanks(74), MessageLog[1]);
}

TEST_F(MessageLine, ANewPostReplacesTheMessageAtOnceAndBothSpeakersAreLogged) {
    ShowMessageLine(4, "ONE", "first words");
    DrawMessageLine();
    DrawMessageLine();
    // Two draws of ONE's text are abandoned. TWO's typing starts over with one character on the
    // next draw.
    ShowMessageLine(9, "TWO", "second");
    DrawMessageLine();
    EXPECT_EQ(Row(" TWO: \"s"), MessageRow());
    // The newest entry takes slot 1 and pushes the older one to slot 2, each with the colour it
    // was posted in.
    EXPECT_EQ("TWO: \"second\"", MessageLog[1]);
    EXPECT_EQ(9, MessageLogColours[1]);
    EXPECT_EQ("ONE: \"first words\"", MessageLog[2]);
    EXPECT_EQ(4, MessageLogColours[2]);
}

TEST_F(MessageLine, TheRowIsBlankWhileAJumpALandingOrTheDeathRunsAndTheTypingResumesAfter) {
    struct Case {
        const char* name;
        // JumpFrame and LandingFrame are 16-bit and DeathFrame is 8-bit, so each case sets exactly
        // one of the two pointers.
        uint16_t* frame16;
        uint8_t* frame8;
    } cases[] = {{"jump", &JumpFrame, nullptr}, {"landing", &LandingFrame, nullptr}, {"death", nullptr, &DeathFrame}};
    for (const Case& c : cases) {
        ShowMessageLine(7, "AB", "hello");
        DrawMessageLine();
        DrawMessageLine();
        if (c.frame16) *c.frame16 = 3;
        if (c.frame8) *c.frame8 = 3;
        // While a frame counter is non-zero, each draw blanks the row and does not advance the
        // typing.
        for (int call = 0; call < 5; call++) DrawMessageLine();
        EXPECT_EQ(Blanks(80), MessageRow()) << c.name;
        // Two draws showed "h" and "he", so three characters are due next.
        EXPECT_EQ(3, MessageTypedChars) << c.name << ": the message waits";
        // Every counter is cleared before the next case reposts its message.
        JumpFrame = LandingFrame = 0;
        DeathFrame = 0;
        DrawMessageLine();
        EXPECT_EQ(Row(" AB: \"hel"), MessageRow()) << c.name;
    }
}

TEST_F(MessageLine, LongMessagesStopAtColumn79AndTheirLogLineAt74) {
    // The speaker is 40 characters. The text is 49 't's and a '!', 50 characters in all.
    std::string speaker(40, 'S'), text = std::string(49, 't').append("!");
    ShowMessageLine(7, speaker, text);
    for (int call = 0; call < 50; call++) DrawMessageLine();
    // The text from column 44 fills the row to its end; its last characters are not drawn.
    EXPECT_EQ(" " + speaker + ": \"" + std::string(36, 't'), MessageRow());
    std::string logged = speaker + ": \"" + text;
    // The whole entry would be 40 + 3 + 50 = 93 characters. It is cut to 74, which keeps 31
    // characters of the text and drops the '!' too.
    EXPECT_EQ(logged.substr(0, 74), MessageLog[1]);  // the closing quote is lost
    EXPECT_EQ(74u, MessageLog[1].size());
    DrawMessageLine();
    // A draw after typing ends shows the same clipped row.
    EXPECT_EQ(" " + speaker + ": \"" + std::string(36, 't'), MessageRow());
}

// The landing notice of a base used to stay on the row for good, over a landing,
// a jump and into the next game.
TEST_F(MessageLine, ANoticeLeavesTheRowWhenItsTimeIsUpOrItIsCancelled) {
    ShowMessageLine(7, "RAGOZIN", "Standing by for automatic landing request...");
    // The text is 44 characters, so 44 typing draws plus 100 shown draws still leave it on the
    // row.
    for (int call = 0; call < 44 + 100; call++) DrawMessageLine();
    EXPECT_NE(Blanks(80), MessageRow());
    DrawMessageLine();
    EXPECT_EQ(Blanks(80), MessageRow());
    // Three hundred more draws prove the notice does not come back by itself.
    for (int call = 0; call < 300; call++) DrawMessageLine();
    EXPECT_EQ(Blanks(80), MessageRow());

    ShowMessageLine(7, "RAGOZIN", "Standing by for automatic landing request...");
    MessageSpeakerShip = 3;
    DrawMessageLine();
    // Cancelling clears the speaker ship at once, and the next draw finds the row empty.
    CancelMessageLine();
    EXPECT_EQ(0, MessageSpeakerShip);
    DrawMessageLine();
    EXPECT_EQ(Blanks(80), MessageRow());

    ShowMessageLine(7, "RAGOZIN", "Standing by for automatic landing request...");
    // Forgetting empties both the text and the speaker, so the next draw has nothing to show.
    ForgetMessageLine();
    DrawMessageLine();
    EXPECT_EQ(Blanks(80), MessageRow());
    EXPECT_EQ("", MessageText);
    EXPECT_EQ("", MessageSpeaker);
}

using MessageLogScreen = RadioScreenTest;

TEST_F(MessageLogScreen, AnEmptyLogSaysSoInFlightAndOnABase) {
    struct Case {
        bool onBase;
        int column;
        const char* text;
    } cases[] = {{false, 26, "COMMUNICATIONS LOG IS EMPTY"}, {true, 29, "MESSAGE LOG IS EMPTY"}};
    for (const Case& c : cases) {
        OnBase = c.onBase;
        ClearScreen();
        bool shown = false;
        StartInputScript({{"the empty log",
                           [&] {
                               // The notice must read exactly across its columns in colour 8, and
                               // two glyph cells of the screen must hold the expected values.
                               shown = ScreenRowText(24, c.column, c.column + static_cast<int>(std::string(c.text).size()) - 1) == c.text &&
                                       ColourAt(c.column, 24) == 8 && GlyphAt(1, 8) == 218 && GlyphAt(78, 40) == 217;
                               // The check returns true whatever it found, so Escape is always
                               // sent and the log closes. The result is asserted through `shown`.
                               return true;
                           },
                           {KeyDownEvent(SDLK_ESCAPE), KeyUpEvent(SDLK_ESCAPE)}}});
        // The log screen runs until the script's Escape closes it. InputScriptFinished confirms
        // that every step was used.
        ShowMessageLog();
        EXPECT_TRUE(InputScriptFinished()) << c.text;
        EXPECT_TRUE(shown) << c.text;
    }
}

TEST_F(MessageLogScreen, TheLogShowsTheNewestLineOnTopInItsColoursAndOnlyF5OrEscapeClosesIt) {
    ShowMessageLine(4, "MERCHANT", "Good to see a friendly ship.");
    // Each post is drawn once because an entry is logged on its first draw.
    DrawMessageLine();
    ShowMessageLine(12, "PIRATE", "You're finished, flyboy!");
    DrawMessageLine();
    // The open-log command is set so the test can check that closing the log clears it.
    FlightCommands[CmdOpenMessageLog] = true;
    for (SDL_Keycode closer : {SDLK_F5, SDLK_ESCAPE}) {
        bool shown = false;
        auto open = [&] {
            // The newest line, PIRATE, is on row 10 and the older one on row 12, each starting at
            // column 3 in its own colour.
            shown = ScreenRowText(10, 3, 36) == "PIRATE: \"You're finished, flyboy!\"" && ColourAt(3, 10) == 12 &&
                    ScreenRowText(12, 3, 42) == "MERCHANT: \"Good to see a friendly ship.\"" && ColourAt(3, 12) == 4 &&
                    !ScreenShows(24, "EMPTY")();
            return shown;
        };
        // 'a', Space and Return are each sent only while the log is still seen open. If any of
        // them closed it, the later steps would never run and the script would not finish.
        StartInputScript({TapKey(SDLK_a, open), TapKey(SDLK_SPACE, AfterPollsOf(open, 2)),
                          TapKey(SDLK_RETURN, AfterPollsOf(open, 2)), TapKey(closer, AfterPollsOf(open, 2))});
        ShowMessageLog();
        EXPECT_TRUE(InputScriptFinished()) << "other keys leave the log open";
        EXPECT_TRUE(shown);
        EXPECT_FALSE(FlightCommands[CmdOpenMessageLog]);
    }
}

}  // namespace
