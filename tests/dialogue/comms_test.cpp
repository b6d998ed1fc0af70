// Hailing in flight: the list chooser, whom c, Shift+c and Shift+w talk to, the
// menus of sentences a ship is offered, and the landing request to a base.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "dialogue/comms.h"
#include "dialogue/dialoguebox.h"
#include "dialogue/wingmen.h"
#include "inputscript.h"
#include "platform/screen.h"
#include "radiofixture.h"
#include "space/flightcommands.h"
#include "space/flightstate.h"
#include "testenv.h"
#include "world/bases.h"
#include "world/missionrecords.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/starmap.h"
#include "world/textlines.h"

#include "casino/casinoship.h"

namespace {

using Lines = std::vector<std::string>;

// The first line a base's menu offers, used to check the menu and to select a landing.
constexpr const char* Landing = "Requesting automatic landing.";
// The last line of every menu shown in these tests.
constexpr const char* NeverMind = "Never mind.";

// Keys tapped one a poll.
std::vector<ScriptStepRecord> Keys(const std::vector<SDL_Keycode>& keys) {
    std::vector<ScriptStepRecord> steps;
    for (SDL_Keycode k : keys) steps.push_back(TapKey(k));
    return steps;
}

// The chooser reads DialogueLines from index 1, so the items are stored from 1 after the array is
// cleared.
void SetSentences(const Lines& items) {
    ClearDialogueLines();
    for (size_t i = 0; i < items.size(); i++) DialogueLines[static_cast<int>(i + 1)] = items[i];
}

// Contacts go into ListLines 1..n as "Contact i".
void SetContacts(int n) {
    ClearListLines();
    for (int i = 1; i <= n; i++) ListLines[i] = "Contact " + std::to_string(i);
}

using Chooser = RadioScreenTest;

// The box runs from column 20 to 58 and from row 20 to 28. The selected first item is drawn in
// colour 15 and the other in colour 2, and brackets are drawn around the selected row.
TEST_F(Chooser, TheLandingMenusBoxAndTheBracketsOfTheSelectedItem) {
    SetSentences({Landing, NeverMind});
    bool drawn = false;
    StartInputScript({{"the menu",
                       [&] {
                           drawn = GlyphAt(20, 20) == 218 && GlyphAt(58, 20) == 191 && GlyphAt(20, 28) == 192 &&
                                   GlyphAt(58, 28) == 217 && ColourAt(20, 20) == 15 &&
                                   ScreenRowText(23, 25, 53) == Landing && ColourAt(25, 23) == 15 &&
                                   ScreenRowText(25, 25, 35) == NeverMind && ColourAt(25, 25) == 2 &&
                                   // the brackets: left at columns 22..23, right from column 20 + 29 + 6
                                   GlyphAt(23, 22) == 218 && GlyphAt(22, 23) == 196 && GlyphAt(23, 23) == 180 &&
                                   GlyphAt(23, 24) == 192 && GlyphAt(55, 22) == 191 && GlyphAt(55, 23) == 195 &&
                                   GlyphAt(56, 23) == 196 && GlyphAt(55, 24) == 217 && GlyphAt(56, 20) == 196;
                           return true;
                       },
                       {KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}}});
    // Enter picks the selected first of the two items.
    EXPECT_EQ(1, ChooseFromList(ChooseSentences, 2));
    EXPECT_TRUE(drawn);
}

TEST_F(Chooser, KeysPickAnItemAndEscapeGivesTheLastSentenceOrNoContact) {
    // Enter, Space and keypad Enter choose. Down and keypad 2 move down and stop at the last item,
    // while Up and keypad 8 stop at the first. Escape returns the item count (the last sentence)
    // in a sentence menu, but 0 among contacts; other keys are ignored.
    struct Case {
        const char* name;
        uint8_t mode;
        std::vector<SDL_Keycode> keys;
        uint8_t chosen;
    } cases[] = {
        {"Enter", ChooseSentences, {SDLK_RETURN}, 1},
        {"Space", ChooseSentences, {SDLK_SPACE}, 1},
        {"Down, keypad Enter", ChooseSentences, {SDLK_DOWN, SDLK_KP_ENTER}, 2},
        {"keypad 2 twice stops at the last", ChooseSentences, {SDLK_KP_2, SDLK_KP_2, SDLK_KP_2, SDLK_RETURN}, 3},
        {"Up at the top stays", ChooseSentences, {SDLK_UP, SDLK_KP_8, SDLK_RETURN}, 1},
        {"Escape in a sentence menu", ChooseSentences, {SDLK_DOWN, SDLK_ESCAPE}, 3},
        {"Escape in the contacts", ChooseContacts, {SDLK_DOWN, SDLK_ESCAPE}, 0},
        {"other keys do nothing", ChooseContacts, {SDLK_a, SDLK_LEFT, SDLK_DOWN, SDLK_RETURN}, 2},
    };
    for (const Case& c : cases) {
        SetSentences({"One.", "Two.", NeverMind});
        SetContacts(3);
        ClearScreen();
        StartInputScript(Keys(c.keys));
        EXPECT_EQ(c.chosen, ChooseFromList(c.mode, 3)) << c.name;
        // Every scripted key was consumed, so the chooser did not return before its last key.
        EXPECT_TRUE(InputScriptFinished()) << c.name;
    }
}

// Twelve contacts: nine rows show; the window scrolls with the selection and
// its arrows tell what lies beyond it.
TEST_F(Chooser, TwelveItemsScrollByOneWithBothArrows) {
    // Twelve contacts are more than the nine rows the window shows.
    SetContacts(12);
    // W 10: the box from column 29 to 48, rows 13 to 35; items from column 34 on rows 16..32; arrows at column 46.
    auto arrows = [](bool up, bool down) {
        return [=] { return (GlyphAt(46, 15) == 24) == up && (GlyphAt(46, 33) == 25) == down; };
    };
    // Builds a check that a row shows the text from column 34 in the given colour: 15 when
    // selected, 2 when not.
    auto rowSays = [](int row, const std::string& text, uint8_t colour) {
        return [=] { return ScreenRowText(row, 34, 33 + static_cast<int>(text.size())) == text && ColourAt(34, row) == colour; };
    };
    bool top = false, scrolled = false, bottom = false, back = false;
    // The step records the result in the flag and always returns true, so a failed check never
    // stalls the script; the EXPECTs at the end report it.
    auto record = [](bool& flag, std::function<bool()> a, std::function<bool()> b) {
        return [&flag, a, b] {
            flag = a() && b();
            return true;
        };
    };
    std::vector<ScriptStepRecord> steps;
    steps.push_back({"top", record(top, arrows(false, true), rowSays(16, "Contact 1", 15)), {}});
    // Nine Downs from Contact 1 select Contact 10. The window scrolls by one, putting Contact 2 on
    // the top row 16 and the selected Contact 10 on row 32.
    for (int i = 0; i < 9; i++) steps.push_back(TapKey(SDLK_DOWN));
    steps.push_back({"the tenth selected on the ninth row",
                     record(scrolled, arrows(true, true), [=] { return rowSays(16, "Contact 2", 2)() && rowSays(32, "Contact 10", 15)(); }),
                     {}});
    // Two more Downs reach Contact 12 on the bottom row, and the down arrow goes.
    for (int i = 0; i < 2; i++) steps.push_back(TapKey(SDLK_DOWN));
    steps.push_back({"the last", record(bottom, arrows(true, false), rowSays(32, "Contact 12", 15)), {}});
    // Nine Ups from Contact 12 select Contact 3. The window follows it, so Contact 3 shows
    // selected on the top row with arrows on both sides.
    for (int i = 0; i < 9; i++) steps.push_back(TapKey(SDLK_UP));
    steps.push_back({"up to the third, the window follows",
                     record(back, arrows(true, true), [=] { return rowSays(16, "Contact 3", 15)(); }),
                     {KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}});
    StartInputScript(steps);
    EXPECT_EQ(3, ChooseFromList(ChooseContacts, 12));
    EXPECT_TRUE(top);
    EXPECT_TRUE(scrolled);
    EXPECT_TRUE(bottom);
    EXPECT_TRUE(back);
}

TEST_F(Chooser, AHeldArrowRepeats) {
    SetContacts(12);
    // Down is pressed and never released, so only the chooser's own repeat can move the selection.
    // It waits until Contact 4, on row 16 + 3 = 22, is selected before letting go and pressing
    // Enter.
    StartInputScript({{"hold Down", [] { return GlyphAt(29, 13) == 218; }, {KeyDownEvent(SDLK_DOWN)}},
                      {"the fourth reached: let go, Enter",
                       [] { return ScreenRowText(22, 34, 42) == "Contact 4" && ColourAt(34, 22) == 15; },
                       {KeyUpEvent(SDLK_DOWN), KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}}});
    EXPECT_EQ(4, ChooseFromList(ChooseContacts, 12));
}

// ---- Whom the player talks to ----

using Hailing = RadioScreenTest;

// The conversation a communications command opens: the contact list answered
// with listKeys (when it shows), then the menu offered, read as the chooser
// shows it and answered with menuKeys. Empty when no conversation opened.
Lines OpenComms(int command, std::vector<SDL_Keycode> listKeys = {}, std::vector<SDL_Keycode> menuKeys = {SDLK_ESCAPE}) {
    // Raises the command flag and clears the dialogue lines, so a menu can only come from this
    // conversation.
    Lines menu;
    FlightCommands[command] = true;
    ClearDialogueLines();
    std::vector<ScriptStepRecord> steps = Keys(listKeys);
    steps.push_back({"the menu",
                     [&menu] {
                         // Returning false keeps the step waiting until the conversation fills its
                         // first line.
                         if (DialogueLines[1].empty()) return false;
                         for (int i = 1; i <= DialogueLineCount && !DialogueLines[i].empty(); i++) menu.push_back(DialogueLines[i]);
                         return true;
                     },
                     {}});
    for (SDL_Keycode k : menuKeys) steps.push_back(TapKey(k));
    StartInputScript(steps);
    OpenCommsScreen();
    // Any step that was never reached is dropped, so a command that opens nothing leaves no keys
    // queued for the next call.
    StopInputScript();
    // Every call checks that all three communication flags were consumed and the contact list
    // emptied.
    EXPECT_FALSE(FlightCommands[CmdOpenComms] || FlightCommands[CmdHailTarget] || FlightCommands[CmdHailWingman]);
    EXPECT_TRUE(ContactList.empty());
    return menu;
}

void PlaceBaseNearby() {
    // A base in slot 1, eight columns right and six rows down from the player, which the tests
    // treat as within reach.
    Bases[1] = {true, "Basin", 4, 1, PlayerCellX + 8, PlayerCellY + 6};
    BaseCount = 1;
}

// The contact list holds at most 90 entries. The base always comes first and the capital ship
// second, even though 95 fighters in view are made before it.
TEST_F(Hailing, TheBaseComesFirstEvenWithNinetyShipsInView) {
    PlaceBaseNearby();
    // The 95 fighters are spread over two rows, 60 columns wide, centred on the player.
    for (int i = 0; i < 95; i++) Fighter(4, 0, "", static_cast<uint16_t>(PlayerCellX - 30 + i % 60), static_cast<uint16_t>(PlayerCellY + 1 + i / 60));
    uint16_t capital = Capital(3, 0);
    Fighter(4, 0, "", PlayerCellX + 50, PlayerCellY);  // out of view
    int contacts = 0;
    Lines listed;
    FlightCommands[CmdOpenComms] = true;
    StartInputScript({{"the contact list",
                       [&] {
                           if (ContactList.empty()) return false;
                           contacts = static_cast<int>(ContactList.size());
                           for (const ShipInViewRecord& c : ContactList) listed.push_back(c.Name);
                           return ContactList[0].IsBase && ContactList[0].Slot == 1 && ContactList[1].IsCapital &&
                                  ContactList[1].Slot == capital && ListLines[1] == "Basin" && ListLines[2] == "Vessari";
                       },
                       {KeyDownEvent(SDLK_ESCAPE), KeyUpEvent(SDLK_ESCAPE)}}});
    OpenCommsScreen();
    EXPECT_TRUE(InputScriptFinished());
    // 97 candidates are in view (a base, a capital and 95 fighters), but only 90 are listed.
    EXPECT_EQ(90, contacts);
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ("Basin", listed[0]);
    EXPECT_EQ("Merchant", listed[2]);  // the fighters after the capital ship, by their faction's name
    EXPECT_TRUE(ContactList.empty());
    // Closing the list with Escape neither starts a landing nor hails any fighter.
    EXPECT_EQ(0, LandingFrame);
    for (uint16_t i = 1; i < FighterCount; i++) ASSERT_EQ(0, Fighters[i].HailCountdown) << "nobody was hailed";
}

TEST_F(Hailing, OneContactInViewOpensItsConversationAtOnce) {
    // The only contact in view is the merchant, so no list is shown and its menu opens at once.
    uint16_t merchant = Fighter(4, 25);
    Lines menu = OpenComms(CmdOpenComms, {}, {SDLK_DOWN, SDLK_RETURN});
    EXPECT_EQ((Lines{"What's up, pal?", "Business is good.", "Relax, your cargo's safe with me.", "Mind your damn business.",
                     NeverMind}),
              menu);
    const FighterRecord& s = Fighters[merchant];
    // Choosing a sentence schedules the ship's answer 50 to 249 ticks later and marks that it will
    // hail back.
    EXPECT_GE(s.HailCountdown, 50);  // the answer is on its way
    EXPECT_LE(s.HailCountdown, 249);
    EXPECT_TRUE(s.WillHail);
}

TEST_F(Hailing, NothingInReachAndNoTargetOpensNothing) {
    // Sixty columns away is out of reach, and with no target set nobody is contacted.
    Fighter(4, 25, "", PlayerCellX + 60, PlayerCellY);
    EXPECT_TRUE(OpenComms(CmdOpenComms).empty());
}

TEST_F(Hailing, EscapeInTheContactListHailsNobody) {
    uint16_t a = Fighter(4, 25), b = Fighter(1, 0);
    FlightCommands[CmdOpenComms] = true;
    // The Escape waits until the list shows the second contact as "Pirate", so the list was on
    // screen when it was closed.
    StartInputScript({TapKey(SDLK_ESCAPE, [] { return ListLines[2] == "Pirate"; })});
    OpenCommsScreen();
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_EQ(0, Fighters[a].HailCountdown);
    EXPECT_EQ(0, Fighters[b].HailCountdown);
}

// Shift+c reaches the target even out of view. Without a hired wingman Shift+w falls back to the
// target, and with one it opens his eight orders.
TEST_F(Hailing, ShiftCTalksToTheTargetAndShiftWToTheWingman) {
    uint16_t pirate = Fighter(1, 0, "", PlayerCellX + 70, PlayerCellY);  // the target, out of view
    Fighter(4, 25);
    Fighters[0].Target = pirate;
    Fighters[0].TargetIsFighter = true;
    Lines neutralPirate = {"No hassles here, friend.", "Not looking to swap fire.", "Hey buddy, take care.",
                           "Damned reprobates, go home to mommy.", NeverMind};
    EXPECT_EQ(neutralPirate, OpenComms(CmdHailTarget));
    // With no wingman flying, Shift+w talks to the target too.
    EXPECT_EQ(neutralPirate, OpenComms(CmdHailWingman));

    uint16_t wingman = Fighter(6, 30, "Rick Dalton");
    WingmanHired = true;
    WingmanShip = wingman;
    HiredWingmanName = "Rick/Dalton/0/1/1";
    Lines orders = OpenComms(CmdHailWingman);
    ASSERT_EQ(8u, orders.size());
    EXPECT_EQ("Engage hostiles.", orders[0]);
    EXPECT_EQ("Form on my wing.", orders[6]);
}

// With no target Shift+c shows the list. Down and Enter choose the second contact, the pirate, and
// Enter on its menu hails it.
TEST_F(Hailing, TheTargetHailWithoutATargetHailsTheContactChosenFromTheList) {
    Fighter(4, 25);
    uint16_t pirate = Fighter(1, 0);
    Lines menu = OpenComms(CmdHailTarget, {SDLK_DOWN, SDLK_RETURN}, {SDLK_RETURN});
    ASSERT_EQ(5u, menu.size());
    EXPECT_EQ("No hassles here, friend.", menu[0]);
    EXPECT_NE(0, Fighters[pirate].HailCountdown);
}

// The player's Target is read from his ship's record: one past its table, or a
// ship no longer alive, is nobody to talk to.
TEST_F(Hailing, ATargetPastItsTableOrNoLongerAliveOpensNoConversation) {
    // The destroyed ship sits out of view, so it cannot be found as an ordinary contact either.
    uint16_t gone = Fighter(4, 25, "", PlayerCellX + 70, PlayerCellY);
    Fighters[gone].Active = false;
    struct Case {
        const char* name;
        uint16_t target;
        bool isFighter;
    } cases[] = {{"one past the fighters", FighterCount, true},
                 {"far past the capital ships", 600, false},
                 {"a destroyed ship", gone, true},
                 {"the player's own ship", 0, true}};
    // Each bad target fails both through Shift+c and through c.
    for (const Case& c : cases) {
        Fighters[0].Target = c.target;
        Fighters[0].TargetIsFighter = c.isFighter;
        EXPECT_TRUE(OpenComms(CmdHailTarget).empty()) << c.name;
        EXPECT_TRUE(OpenComms(CmdOpenComms).empty()) << c.name;
    }
}

// ---- The menus ----

using Menus = RadioScreenTest;

// The conversation with a ship, answered with Escape; the menu it offered.
Lines MenuOf(uint16_t slot, bool isCapital, const std::string& name, uint8_t faction) {
    // ShipConversation is called directly, skipping the contact list, and the offered menu is
    // copied before an Escape closes it.
    Lines menu;
    ClearDialogueLines();
    StartInputScript({{"the menu",
                       [&menu] {
                           for (int i = 1; i <= DialogueLineCount && !DialogueLines[i].empty(); i++) menu.push_back(DialogueLines[i]);
                           // The step keeps waiting until the menu has at least one line.
                           return !menu.empty();
                       },
                       {KeyDownEvent(SDLK_ESCAPE), KeyUpEvent(SDLK_ESCAPE)}}});
    SaveScreen();
    ShipConversation(slot, isCapital, name, faction);
    return menu;
}

// A ship tagged with mission slot 4 offers business by mission kind and by whether it has already
// been contacted. Cargo names come from Params 3, 5 and 7, and kinds 102 and 104 name the person
// from Name1.
TEST_F(Menus, MissionShipsOfferTheirBusinessBeforeAndAfterContact) {
    struct Case {
        uint8_t kind;
        bool contacted;
        Lines menu;
    } cases[] = {
        {3, false, {"I have some grain for you.", NeverMind}},
        {5, false, {"I have some generic foods for you.", NeverMind}},
        {7, false, {"I'm here to join your convoy.", NeverMind}},
        {7, true, {"Defend yourself against hostiles.", "Head straight for your destination.", NeverMind}},
        {55, false, {"I'm here to escort you.", NeverMind}},
        {56, true, {"Defend yourself against hostiles.", "Head straight for your destination.", NeverMind}},
        {59, false, {"Ready to go hunting?", NeverMind}},
        {102, false, {"Ann Roe says 'The deal is off'.", NeverMind}},
        {104, false, {"I have something for you from Ann Roe.", NeverMind}},
        {108, false, {"I have some luxury foods for you.", NeverMind}},
    };
    for (const Case& c : cases) {
        PlayerMissionRecord& m = PlayerMissions[4];
        m = {};
        m.Kind = c.kind;
        // From kind 102 on, Name1 is a person key, shown as "Ann Roe" in the menus.
        m.Name1 = c.kind >= 102 ? "Ann/Roe/1/2/2" : "Blue Heron";
        m.Name2 = "Blue Heron";
        m.Text = "The deal is off";
        m.Params[3] = 0x0501;  // the low byte: grain
        m.Params[5] = 2;       // generic foods
        m.Params[7] = 3;       // luxury foods
        // Kinds 59 and 60 fly as faction 6 ships and all others as faction 4.
        uint16_t s = Fighter(c.kind >= 59 && c.kind <= 60 ? 6 : 4, 0, "Blue Heron");
        Fighters[s].MissionTag = 4;
        Fighters[s].MissionContacted = c.contacted;
        EXPECT_EQ(c.menu, MenuOf(s, false, "Blue Heron", Fighters[s].Faction)) << "kind " << int(c.kind);
    }
}

TEST_F(Menus, TheWingmanIsOfferedOrdersHostileWordsOrHisRenewal) {
    // At attitude -19 the wingman still takes orders; at -20 he is offered only hostile words.
    uint16_t w = Fighter(6, -19, "Rick Dalton");
    WingmanHired = true;
    WingmanShip = w;
    HiredWingmanHours = 6;
    Lines orders = {"Engage hostiles.", "Attack my target.", "Disengage your target.", "Protect my target.",
                    "Cover me.", "Fly casually.", "Form on my wing.", NeverMind};
    EXPECT_EQ(orders, MenuOf(w, false, "Rick Dalton", 6));
    Fighters[w].Attitude = -20;
    EXPECT_EQ((Lines{"Relax, I didn't mean to shoot you.", "I'll make you regret the day you met me!", NeverMind}),
              MenuOf(w, false, "Rick Dalton", 6));
    Fighters[w].Attitude = 40;
    // Contract state 2 offers his renewal for the hired 6 hours.
    WingmanContractState = 2;
    EXPECT_EQ((Lines{"Sure, I'll hire you for another 6 hours.", "Nah, I don't need your assistance anymore.", NeverMind}),
              MenuOf(w, false, "Rick Dalton", 6));
    WingmanContractState = 100;  // his contract is over: a hunter like any other
    EXPECT_EQ("Good hunting today?", MenuOf(w, false, "Rick Dalton", 6)[0]);
}

// In system 24 with the casino ship afloat, attitude -20 draws its hostile menu, while -19 and 60
// give the same gambling menu. Elsewhere only "Never mind." is offered.
TEST_F(Menus, TheCasinoShipsMenuFollowsItsBand) {
    CurrentSystem = 24;
    CasinoShipAfloat = true;
    uint16_t lady = Capital(9, -20, "Lucky Lady");
    // The casino ship must be the first capital ship, slot 1.
    ASSERT_EQ(1, lady);
    EXPECT_EQ((Lines{"No luck will save you!", "Chill out, I just wanna spend some credits.", NeverMind}),
              MenuOf(lady, true, "Lucky Lady", 9));
    for (int8_t attitude : {-19, 60}) {
        Capitals[lady].Attitude = attitude;
        EXPECT_EQ((Lines{"I'm here to gamble.", "Hand over all your chips!", "Baby need a new pair of shoes.", NeverMind}),
                  MenuOf(lady, true, "Lucky Lady", 9));
    }
    CurrentSystem = 2;  // elsewhere it would be an ordinary ship of its faction
    EXPECT_EQ((Lines{NeverMind}), MenuOf(lady, true, "Lucky Lady", 9));
}

// The faction is matched by name and by number, and the later match in the order checked wins. The
// attitude then picks the menu's band, such as 20 for a friendly merchant and 19 for a neutral
// militia.
TEST_F(Menus, TheFactionIsTakenByNameOrNumberAndTheLaterMatchWins) {
    struct Case {
        const char* name;
        uint8_t faction;
        int8_t attitude;
        const char* first;
    } cases[] = {
        {"Pirate", 3, 0, "Proceeding on course."},        // named for the pirates, but of the Vessari
        {"Vessari", 1, 0, "Proceeding on course."},       // the Vessari come after the pirates
        {"Merchant", 4, 20, "What's up, pal?"},
        {"Kelvite", 5, -100, "I'll slow-roast your guts!"},
        {"Stray Dog", 6, -20, "Collect on ME, if you can."},
        {"Militia", 7, 19, "Proceeding on course."},
        {"Grathuun", 2, 125, "An excellent ship. It honors a warrior."},
    };
    for (const Case& c : cases) {
        uint16_t s = Fighter(c.faction, c.attitude, c.name);
        Lines menu = MenuOf(s, false, c.name, c.faction);
        ASSERT_EQ(5u, menu.size()) << c.name;
        EXPECT_EQ(c.first, menu[0]) << c.name;
        EXPECT_EQ(NeverMind, menu[4]);
    }
    // A pirate at attitude 40 is offered a warning about the security police as its second line.
    uint16_t s = Fighter(1, 40, "Pirate");
    EXPECT_EQ("Keep an eye out, the security police are sniffing around.", MenuOf(s, false, "Pirate", 1)[1]);
}

// Faction 0 also meant "the base": a guerilla ship was offered a landing.
TEST_F(Menus, AShipOfFactionZeroIsOfferedNothingButNeverMind) {
    PlaceBaseNearby();
    uint16_t guerilla = Fighter(0, 0, "Guerilla");
    EXPECT_EQ((Lines{NeverMind}), MenuOf(guerilla, false, "Guerilla", 0));
    FlightCommands[CmdOpenComms] = true;  // in the list with the base, it is still no base
    Lines menu;
    // The base is listed first, so Down selects the guerilla at entry 2.
    StartInputScript({TapKey(SDLK_DOWN, [] { return ListLines[2] == "Guerilla"; }),
                      TapKey(SDLK_RETURN),
                      {"its menu",
                       [&menu] {
                           if (DialogueLines[1].empty()) return false;
                           menu.push_back(DialogueLines[1]);
                           return true;
                       },
                       {KeyDownEvent(SDLK_RETURN), KeyUpEvent(SDLK_RETURN)}}});
    ClearDialogueLines();
    OpenCommsScreen();
    // Even next to the base, the guerilla's menu holds only "Never mind.", and choosing it neither
    // lands nor hails.
    EXPECT_EQ((Lines{NeverMind}), menu);
    EXPECT_EQ(0, LandingFrame);
    EXPECT_EQ(0, Fighters[guerilla].HailCountdown);
}

// ---- The landing request ----

using LandingRequest = RadioScreenTest;

// c near the base, then the menu's first line.
void RequestLandingByRadio() {
    // With only the base in reach its menu opens at once. The Enter waits until the landing line
    // is drawn at column 25 of row 23.
    FlightCommands[CmdOpenComms] = true;
    StartInputScript({TapKey(SDLK_RETURN, [] { return DialogueLines[1] == Landing && GlyphAt(25, 23) == 'R'; })});
    OpenCommsScreen();
    EXPECT_TRUE(InputScriptFinished());
}

// A granted request stops the ship and zeroes the throttle. The landing starts 200 to 299 frames
// out, and no denial is pending.
TEST_F(LandingRequest, GrantedTheShipStopsAndTheLandingStarts) {
    PlaceBaseNearby();
    Fighters[0].Speed = Fighters[0].SetSpeed = 12;
    ThrottleSetting = 12;
    RequestLandingByRadio();
    EXPECT_EQ(0, Fighters[0].Speed);
    EXPECT_EQ(0, Fighters[0].SetSpeed);
    EXPECT_EQ(0, ThrottleSetting);
    EXPECT_GE(LandingFrame, 200);
    EXPECT_LE(LandingFrame, 299);
    EXPECT_EQ(LandingDenialIdle, LandingDenialCountdown);
    EXPECT_EQ(0, OutstandingFines);
}

// A ban does not refuse at once: a denial is scheduled 100 to 149 ticks later, with the base's
// slot remembered.
TEST_F(LandingRequest, ABannedPlayerIsRefusedLater) {
    PlaceBaseNearby();
    Bases[2] = Bases[1];
    Bases[1].Exists = false;  // the base in reach sits in slot 2
    BannedFromBase[4] = 3;
    RequestLandingByRadio();
    EXPECT_EQ(0, LandingFrame);
    EXPECT_GE(LandingDenialCountdown, 100);
    EXPECT_LE(LandingDenialCountdown, 149);
    EXPECT_EQ(2, LandingDenialBaseSlot);
}

// Landing during a contraband search is still granted, but it adds 500 to the fines and one more
// count of offence 12.
TEST_F(LandingRequest, LandingDuringAContrabandSearchFleesItForAFine) {
    PlaceBaseNearby();
    ContrabandSearchTimer = 30;
    OutstandingFines = 100;
    CriminalOffences[12] = 2;
    RequestLandingByRadio();
    EXPECT_GE(LandingFrame, 200);
    EXPECT_EQ(600, OutstandingFines);
    EXPECT_EQ(3, CriminalOffences[12]);
}

// A landing request read Bases[0] when no base was in reach any more.
TEST_F(LandingRequest, WithNoBaseInReachNothingIsGranted) {
    // The base is listed while in reach, then moved 40 columns away before Enter picks the landing
    // line.
    PlaceBaseNearby();
    SaveScreen();
    StartInputScript({TapKey(SDLK_RETURN, [] { return DialogueLines[1] == Landing; })});
    Bases[1].X = PlayerCellX + 40;  // the base has drifted out of reach since it was listed
    // The conversation is opened directly for the base in slot 1; nothing is granted and no denial
    // is scheduled.
    ShipConversation(1, true, "Basin", 0, true);
    EXPECT_TRUE(InputScriptFinished());
    EXPECT_EQ(0, LandingFrame);
    EXPECT_EQ(LandingDenialIdle, LandingDenialCountdown);
}

}  // namespace
