/*
 * Turns the player's bump into a walking-map cell into its effect. InteractWithCell tries the
 * cases in a fixed order and hands the first match to a bump routine, which usually asks a yes/no
 * box first. The result is either a conversation or a call through InteractionHooks. Conversations
 * go through TalkToCharacter, which picks the talk routine by the character's FirstName in Roles,
 * else by his tie to the player in TalkByLink. Besides drawing, the code writes ClerkCounter and
 * its two companions, PilotAtFirstConsole, PlayerSeat, FightLeftAboard and the path data, and
 * after a bump only the held walking keys survive.
 */
#include "onfoot/interaction.h"

#include <string>

#include "casino/casinoship.h"
#include "dialogue/bartender.h"
#include "dialogue/basestaff.h"
#include "dialogue/bystanders.h"
#include "dialogue/missioncontacts.h"
#include "dialogue/questdialogue.h"
#include "dialogue/shipdealer.h"
#include "dialogue/wingmen.h"
#include "onfoot/arrival.h"
#include "onfoot/basemap.h"
#include "onfoot/characterlinks.h"
#include "onfoot/combat.h"
#include "onfoot/landingstrips.h"
#include "onfoot/onfootview.h"
#include "onfoot/onfootworld.h"
#include "onfoot/place.h"
#include "onfoot/shipscene.h"
#include "onfoot/sight.h"
#include "onfoot/sleep.h"
#include "onfoot/statusline.h"
#include "onfoot/takeoff.h"
#include "onfoot/walkstep.h"
#include "platform/dialogs.h"
#include "platform/hooks.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "world/gamestate.h"
#include "space/flightstate.h"
#include "onfoot/walkkeys.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/onfootobjects.h"
#include "world/pathing.h"
#include "world/shiptypes.h"
#include "world/ships.h"
#include "world/starmap.h"
#include "world/walkingmap.h"
#include "world/walkingrules.h"

// Starts with every entry null; each CALL_HOOK below goes through this record.
InteractionHookRecord InteractionHooks;

namespace {

// The yes/no questions of the bumps, each in its box.
struct PromptRecord {
    // Drawn at column Left + 3 on row 21, in colour 2.
    const char* Question;
    int Left, Right;  // the box's columns; it spans rows 18..30
};
enum PromptCode {
    PromptEnterShip, PromptLeaveShip, PromptRoulette, PromptBlackjack, PromptSlots, PromptVideoPoker,
    PromptShipControls, PromptTurret, PromptLocker, PromptTerminal, PromptNewShip,
};
// Indexed by PromptCode, so the entries must stay in the enum's order; for example PromptSlots
// picks "Play slots?" with a box from column 31 to 47.
constexpr PromptRecord Prompts[] = {
    {"Enter your ship?", 29, 50},       {"Leave your ship?", 29, 50},         {"Play roulette?", 30, 49},
    {"Play blackjack?", 29, 49},        {"Play slots?", 31, 47},              {"Play video poker?", 28, 50},
    {"Use ship controls?", 28, 51},     {"Use turret controls?", 27, 52},     {"Access your locker?", 27, 51},
    {"Use computer terminal?", 26, 53}, {"Enquire about new ship?", 25, 53},
};

// Draws the box in colour 15, writes the question, and returns AskYesNo(true) unchanged.
bool Ask(PromptCode code) {
    const PromptRecord& p = Prompts[code];
    DrawBox(p.Left, 18, p.Right, 30, 15);
    WriteText(p.Left + 3, 21, 2, p.Question);
    return AskYesNo(true);
}

// The player counts as blind from 91 upward; at 90 every bump still works.
bool PlayerBlind() { return Characters[0].Blinded >= 91; }

// All five tests must hold: present, Unconscious below 51, Stunned below 91, State before
// FirstErrandState, and not dead.
bool InService(const CharacterRecord& c) {
    return c.Present && c.Unconscious < 51 && c.Stunned < 91 && c.State < FirstErrandState && !c.Dead;
}

// The first staff member in service with the role, whatever his place; with a
// counter given (base 46), only a clerk standing behind it. 250 none.
uint8_t StaffInService(const std::string& role, int counterX = 0, int counterY = 0) {
    // Starts at 1 because index 0 is the player; the loop stops at CharacterCount or the vector's
    // end, whichever comes first.
    for (uint8_t i = 1; i < CharacterCount && i < Characters.size(); i++) {
        const CharacterRecord& c = Characters[i];
        if (!InService(c) || c.FirstName != role) continue;
        // The counter test also sets TalkingClerkCounter from (counterX, counterY) for every
        // candidate it looks at.
        if (counterX > 0 && !IsClerkAtCounter(i, static_cast<uint8_t>(counterX), static_cast<uint8_t>(counterY))) continue;
        return i;
    }
    return NoCharacter;
}

// The player walks the casino ship docked to his own.
bool CasinoCondition() { return PlayerOnFoot && DockedShip == 0 && !SideOfColumn(PlayerX) && WalkedShipIsCasinoShip(); }
// The casino's tables and machines only open while the casino slot still carries the casino's
// name.
bool CasinoNamed() { return Capitals[CasinoShipSlot].Name == CasinoShipName; }

// With any ship docked, every column counts as the own ship; otherwise SideOfColumn decides.
// CasinoCondition needs the opposite of both.
bool OnOwnShip(int x) { return DockedShip != 0 || SideOfColumn(x); }

}  // namespace

// The player's own parked ship: on the base map its cells are 'Z' in green on the
// pad of his strip (a fighter's centre, a capital ship's 5 x 5).
bool IsOwnParkedShip(int x, int y) {
    // Returns false whenever PlayerOnFoot is set, or when the cell is not a 'Z' in
    // PlayerShipColour.
    const BaseFieldRecord& cell = WalkingMap[x][y];
    if (PlayerOnFoot || cell.Kind != 'Z' || cell.Colour != PlayerShipColour) return false;
    // An unknown strip index gives false instead of reading outside LandingStrips.
    if (!LandingStrips.Holds(PlayerLandingStrip)) return false;
    const LandingStripRecord& strip = LandingStrips[PlayerLandingStrip];
    // For example, a capital ship's strip at (40, 20) covers x 38..42 and y 18..22; a fighter's
    // strip covers only (40, 20).
    int reach = strip.ForCapitalShip ? 2 : 0;
    return x >= strip.X - reach && x <= strip.X + reach && y >= strip.Y - reach && y <= strip.Y + reach;
}

void GoAboardOwnShip() {
    // Steps still queued from the walk are cleared after the scene is built, so they do not carry
    // over into the ship.
    BuildScene(0, OwnShipAlone, 0, 0, 0);
    ClearWalkSteps();
}

bool AskEnterShip() { return Ask(PromptEnterShip); }
bool AskLeaveShip() { return Ask(PromptLeaveShip); }

namespace {

void EnterOwnShip() {
    if (AskEnterShip()) GoAboardOwnShip();
}

// Checked in this order: a blind player gets nothing; a stunned character is opened in the
// inventory hook (mode 1) without talk; a captive gets the talk-or-manage chooser; an unconscious
// one gets nothing; anyone else is asked "Talk to ...?".
void BumpCharacter(uint8_t k) {
    if (PlayerBlind()) return;
    CharacterRecord& c = Characters[k];
    if (c.Stunned >= 91) {
        CALL_HOOK(InteractionHooks.Inventory, k, 1, 0);
        return;
    }
    if (c.Stance == CaptiveStance) {
        CaptiveChoice choice = AskTalkOrManage();
        // A captive out of his senses answers nothing, but may still be managed.
        if (choice == CaptiveChoiceTalk && c.Unconscious < 51) TalkToCharacter(k, false);
        // Esc returns CaptiveChoiceNone, so neither branch runs.
        if (choice == CaptiveChoiceManage) CALL_HOOK(InteractionHooks.Inventory, k, 1, 0);
        return;
    }
    if (c.Unconscious >= 51) return;
    TalkToCharacter(k, true);
}

// Only rows 39 and 45 are roulette and rows 49, 53 and 57 are blackjack; any other row of the
// table glyph does nothing.
void BumpCasinoTable(int y) {
    if (!CasinoCondition() || !CasinoNamed()) return;
    if ((y == 39 || y == 45) && Ask(PromptRoulette)) CALL_HOOK(InteractionHooks.Roulette);
    if ((y == 49 || y == 53 || y == 57) && Ask(PromptBlackjack)) CALL_HOOK(InteractionHooks.Blackjack);
}

// The role served at a counter of the base map's kind; base 30's shops and base
// 46's government clerks only there.
const char* CounterRole(char kind) {
    // nullptr means no role serves this counter here, and BumpCounter then stops.
    switch (kind) {
        case 'A': return "Prison Administrator";
        case 'D': return "Bartender";
        case 'E': return "Receptionist";
        case 'F': return "Guild Master";
        case 'G': return "Hotel Concierge";
        case 'J': return "Shopkeeper";
        case 'Q': return CurrentBase == 30 ? "Furniture Shopkeeper" : nullptr;
        case 'R': return CurrentBase == 30 ? "Flower Shopkeeper" : nullptr;
        case 'S': return CurrentBase == 30 ? "Box Shopkeeper" : nullptr;
        case 'V': return CurrentBase == 30 ? "Waitress" : nullptr;
        case 'U': return CurrentBase == 46 ? "Government Clerk" : nullptr;
        default: return nullptr;
    }
}

// The first clerk of a stay fixes the three counters of the fine's run-around.
void FixClerkCounters() {
    // A nonzero ClerkCounter means the counters were already fixed, so only the first clerk spoken
    // to sets them.
    if (ClerkCounter != 0) return;
    // TalkingClerkCounter was just set by IsClerkAtCounter for the bumped counter.
    ClerkCounter = TalkingClerkCounter;
    // Each draw is Random(14) + 1 and is repeated on a clash, so the three counters always end up
    // distinct.
    do SecondClerkCounter = static_cast<uint8_t>(Random(14) + 1);
    while (SecondClerkCounter == ClerkCounter);
    do FineClerkCounter = static_cast<uint8_t>(Random(14) + 1);
    while (FineClerkCounter == ClerkCounter || FineClerkCounter == SecondClerkCounter);
}

// When PlayerOnFoot is set, only the casino's reception ('E') and a colour-15 counter on a base do
// anything. Every other counter needs a role from CounterRole and a staff member in service.
void BumpCounter(int x, int y) {
    const BaseFieldRecord& cell = WalkingMap[x][y];
    if (PlayerOnFoot) {
        if (CasinoCondition() && cell.Kind == 'E') {
            uint8_t i = StaffInService("Bartender");
            if (i != NoCharacter) TalkToCharacter(i, true);
        } else if (cell.Colour == 15 && OnBase && Ask(PromptLeaveShip)) {
            ClearWalkSteps();
            CALL_HOOK(InteractionHooks.ShipToBase, static_cast<uint8_t>(x), static_cast<uint8_t>(y));
        }
        return;
    }
    if (PlayerBlind()) return;
    const char* role = CounterRole(cell.Kind);
    if (!role) return;
    bool clerk = cell.Kind == 'U';
    // A government clerk must stand behind this very counter; every other role is served by the
    // first one in service anywhere.
    uint8_t i = clerk ? StaffInService(role, x, y) : StaffInService(role);
    if (i == NoCharacter) return;
    // Runs only after a clerk is found, so a counter nobody stands behind fixes nothing.
    if (clerk) FixClerkCounters();
    TalkToCharacter(i, true);
}

// Clears the walking and the paths when the player sits down at the controls.
void LeaveTheWalk() {
    // Resets the aboard fight flag, all path directions and every character's PathSlot once the
    // player takes the controls.
    FightLeftAboard = false;
    PathingDirections.clear();
    for (CharacterRecord& c : Characters) c.PathSlot = 0;
}

void SitAtControls(int x, int y) {
    if (!Ask(PromptShipControls)) return;
    int ox, oy;
    OwnShipOrigin(ox, oy);
    // True only when the bumped cell is the pilot console shifted by the ship's origin; any other
    // 'B' console leaves it false.
    PilotAtFirstConsole = x == PilotConsoleX + ox && y == PilotConsoleY + oy;
    CALL_HOOK(InteractionHooks.Controls);
    LeaveTheWalk();
}

void SitAtTurret(int x, int y) {
    if (!Ask(PromptTurret)) return;
    int ox, oy;
    OwnShipOrigin(ox, oy);
    // Seat 4 is the fallback for any console that matches neither turret console 2 nor 3. Unlike
    // the controls, this keeps the paths and only clears FightLeftAboard.
    PlayerSeat = 4;
    for (int t = 2; t <= 3; t++)
        if (x == TurretConsoleX[t] + ox && y == TurretConsoleY[t] + oy) PlayerSeat = static_cast<uint8_t>(t);
    CALL_HOOK(InteractionHooks.Controls);
    FightLeftAboard = false;
}

// The casino's 'E' consoles come first: column 10 is slots and column 38 is video poker. After
// that the branches run in order, so a 'B' console with PlayerOnFoot set is always the controls,
// even in flight.
void BumpConsole(int x, int y) {
    char kind = WalkingMap[x][y].Kind;
    if (CasinoCondition() && kind == 'E') {
        if (!CasinoNamed()) return;
        if (x == 10 && Ask(PromptSlots)) CALL_HOOK(InteractionHooks.Slots);
        if (x == 38 && Ask(PromptVideoPoker)) CALL_HOOK(InteractionHooks.VideoPoker);
        return;
    }
    if (PlayerOnFoot && kind == 'B' && OnOwnShip(x)) {
        SitAtControls(x, y);
    } else if (AboardInFlight() && kind != 'C' && kind != 'D' && OnOwnShip(x)) {
        SitAtTurret(x, y);
    } else if (PlayerOnFoot && kind == 'D' && OnOwnShip(x)) {
        // Opens the inventory hook for the player (character 0) with mode 3 and other 1.
        if (Ask(PromptLocker)) CALL_HOOK(InteractionHooks.Inventory, 0, 3, 1);
    } else if ((PlayerOnFoot && kind == 'C') || !PlayerOnFoot) {
        if (Ask(PromptTerminal)) OpenConsole(static_cast<uint8_t>(x), static_cast<uint8_t>(y));
    }
}

bool IsRentedBed(int x, int y) {
    const BaseFieldRecord& cell = WalkingMap[x][y];
    // A bed only counts with PlayerOnFoot clear, a room rented, and the cell's Kind equal to
    // RentedRoomArea.
    return cell.Glyph == BedGlyph && !PlayerOnFoot && RentedRoom > 0 && cell.Kind == RentedRoomArea;
}

// An off-map cell reads as a space, so the neighbour checks of ShipTypeOfPicture are safe at the
// map's edge.
uint8_t GlyphAt(int x, int y) { return IsOnWalkingMap(x, y) ? WalkingMap[x][y].Glyph : ' '; }

// Walking and running go on after a prompt; every other key is forgotten.
void ForgetKeysButWalking() {
    // Tab, 's' and the four arrows: the six whose held state survives.
    constexpr int kept[] = {KeyTab, LetterKey('s'), KeyUp, KeyDown, KeyLeft, KeyRight};
    bool held[6];
    // Held states are copied out before ClearKeys and written back after it.
    for (int i = 0; i < 6; i++) held[i] = KeyHeld[kept[i]];
    ClearKeys();
    for (int i = 0; i < 6; i++) KeyHeld[kept[i]] = held[i];
    ClearWalkSteps();
}

// Repaints the whole walking view in layers, darkness drawn after all the others, so that a prompt
// box no longer shows.
void DrawWalkingViewAfresh() {
    DrawScreenBorder();
    DrawWalkingMap();
    if (AboardInFlight()) DrawStarsOnWalkingMap();
    DrawBlood();
    DrawGroundObjects();
    DrawPlayerMarker();
    DrawCharacters(false);
    DrawSmoke();
    DrawDarkness();
    PresentScreen();
}

// Centres the box on 79 columns. For example, the first name "Bartender" (9) gives w = 22 and col
// = 28, so the box runs from column 27 to 50 and the text starts at 30.
bool AskToTalk(const CharacterRecord& c) {
    int first = static_cast<int>(c.FirstName.size());
    if (c.LastName.empty()) {
        int w = 13 + first, col = (79 - w) / 2;
        DrawBox(col - 1, 18, col + w, 30, 15);
        WriteText(col + 2, 21, 2, "Talk to " + c.FirstName + "?");
    } else {
        int w = 14 + first + static_cast<int>(c.LastName.size()), col = (79 - w) / 2;
        DrawBox(col, 18, col + w + 1, 30, 15);
        WriteText(col + 3, 21, 2, "Talk to " + c.FirstName + " " + c.LastName + "?");
    }
    return AskYesNo(true);
}

struct RoleRecord {
    const char* Role;
    void (*Talk)(uint8_t colour);
};
// Matched on FirstName exactly, first match wins; the routine gets only the character's colour,
// not his index.
constexpr RoleRecord Roles[] = {
    {"Bartender", TalkToBartender},
    {"Receptionist", TalkToReceptionist},
    {"Guild Master", TalkToGuildMaster},
    {"Hotel Concierge", TalkToHotelConcierge},
    {"Ship Dealer", TalkToShipDealer},
    {"Shopkeeper", TalkToShopkeeper},
    {"Waitress", TalkToWaitress},
    {"Flower Shopkeeper", TalkToFlowerShopkeeper},
    {"Furniture Shopkeeper", TalkToFurnitureShopkeeper},
    {"Box Shopkeeper", TalkToBoxShopkeeper},
    {"Prison Administrator", TalkToPrisonAdministrator},
    {"Clerk", TalkToClerk},
    {"Casino Guard", TalkToCasinoGuard},
    {"Roulette Croupier", TalkToRouletteCroupier},
    {"Blackjack Croupier", TalkToBlackjackCroupier},
    {"Government Clerk", TalkToGovernmentClerk},
};

// Everybody who is not staff: by what ties him to the player, else small talk.
void TalkByLink(uint8_t k) {
    // Someone who fights the player gets plain small talk. Otherwise the ties are tried in order:
    // passenger, fixer contact, wingman for hire, then quest character. Each of these returns
    // before the WillTalk draw below.
    CharacterRecord& c = Characters[k];
    if (!FightsPlayer(c)) {
        if (uint8_t m = MissionCharacterSlot(k); m > 0) return TalkToPassenger(m, k);
        if (uint8_t f = FixerContactMission(k); f > 0) return TalkToMissionContact(f);
        if (uint8_t w = WingmanForHireIndex(k); w > 0) return TalkToWingmanForHire(w);
        if (QuestCharacterSlot(k) > 0) {
            if (uint8_t d = QuestDialogueSlot(k); d > 0) return RunQuestDialogue(d, k);
            return TalkToBystander(k, c.Colour, c.WillTalk);
        }
    }
    TalkToBystander(k, c.Colour, c.WillTalk);
    // After plain small talk the character stops talking when Random(2) is 0, unless he is
    // travelling.
    if (Random(2) == 0 && c.Stance != TravellingStance) Characters[k].WillTalk = false;
}

// A framed line of the two choosers around the chosen item: width cells of gap.
void FrameChoice(int column, int row, int gap, const std::string& label) {
    // The chooser marks sit one column in, above and below. The middle row opens at column, so the
    // label at column + 3 falls inside the frame; for example, "Talk to" (7) uses a gap of 9.
    std::string spaces(static_cast<size_t>(gap), ' ');
    WriteText(column + 1, row - 1, 15, "\xDA" + spaces + "\xBF");
    WriteText(column, row, 15, "\xC4\xB4" + spaces + "\xC3\xC4");
    WriteText(column + 1, row + 1, 15, "\xC0" + spaces + "\xD9");
    WriteText(column + 3, row, 15, label);
}

}  // namespace

// The cursor starts on Talk; up or keypad 8 picks Talk, and down or keypad 2 picks Manage. Every
// pass redraws the inner box and the frame before FinishGameDialogFrame. Keys are cleared before
// and after, so neither the bump nor the confirm leaks out.
CaptiveChoice AskTalkOrManage() {
    DrawBox(20, 18, 58, 30, 15);
    WriteText(23, 21, 2, "Talk to or manage this character?");
    ClearKeys();
    CaptiveChoice choice = CaptiveChoiceTalk;
    for (bool done = false; !done;) {
        PollInput();
        HandleMovieKey();
        if (KeyFreshPress(KeyUp) || KeyFreshPress(KeyKeypad0 + 8)) choice = CaptiveChoiceTalk;
        if (KeyFreshPress(KeyDown) || KeyFreshPress(KeyKeypad0 + 2)) choice = CaptiveChoiceManage;
        if (ConfirmKeyHeld()) done = true;
        // Checked after the confirm key, so Esc held in the same pass wins and gives None.
        if (KeyHeld[KeyEsc]) {
            choice = CaptiveChoiceNone;
            done = true;
        }
        DrawBox(33, 24, 45, 28, 0);
        WriteText(36, 25, 2, "Talk to");
        WriteText(36, 27, 2, "Manage");
        if (choice == CaptiveChoiceTalk) FrameChoice(33, 25, 9, "Talk to");
        if (choice == CaptiveChoiceManage) FrameChoice(33, 27, 8, "Manage");
        FinishGameDialogFrame();
    }
    ClearKeys();
    return choice;
}

void InteractWithCell(int x, int y) {
    // An off-map cell returns before ForgetKeysButWalking, so keys are kept.
    if (!IsOnWalkingMap(x, y)) return;
    DrawPlayerMarker();
    // Only the first matching case runs: another character, the own parked ship, a green 'O'
    // casino table with PlayerOnFoot set, a counter, a console, a rented bed, and last any other
    // green cell not '*' as a ship picture.
    const BaseFieldRecord& cell = WalkingMap[x][y];
    // Whoever stands there comes first, even on open ground.
    if (cell.Occupant != NoOccupant && IsCharacterIndex(cell.Occupant) && cell.Occupant != 0)
        BumpCharacter(cell.Occupant);
    else if (IsOwnParkedShip(x, y))
        EnterOwnShip();
    else if (cell.Glyph == 'O' && cell.Colour == 2 && PlayerOnFoot)
        BumpCasinoTable(y);
    else if (IsDoubleLineGlyph(cell.Glyph))
        BumpCounter(x, y);
    else if (cell.Glyph == ConsoleGlyph && !PlayerBlind())
        BumpConsole(x, y);
    else if (IsRentedBed(x, y)) {
        // AskSleepTime returns 0 when the player declines, and the hook is then skipped.
        uint8_t choice = AskSleepTime();
        if (choice > 0) CALL_HOOK(InteractionHooks.Sleep, choice);
    } else if (cell.Colour == 2 && cell.Glyph != '*' && !PlayerBlind()) {
        // Returns 0 for a green glyph that belongs to no picture.
        uint8_t type = ShipTypeOfPicture(x, y);
        if (type > 0) AskAboutNewShip(type);
    }
    // Runs after every bump, handled or not.
    ForgetKeysButWalking();
}

// Some glyphs are shared by pictures, so a neighbour decides. For example, 'O' with 'A' directly
// above gives 201, and without it 3; '0' with '<' to its left gives 201, otherwise 205.
uint8_t ShipTypeOfPicture(int x, int y) {
    switch (GlyphAt(x, y)) {
        case 4: return 6;
        case 15: return 5;
        case '#': return 1;
        case 'M': return 2;
        case 'X': return 4;
        case 'O': return GlyphAt(x, y - 1) == 'A' ? 201 : 3;
        case '(': case ')': case '8': return 202;
        case '<': case '>': return 201;
        case '0': return GlyphAt(x - 1, y) == '<' ? 201 : 205;
        case 'A': return GlyphAt(x - 1, y + 1) == '<' ? 201 : 205;
        case 'V': return GlyphAt(x - 1, y - 1) == '<' ? 201 : 205;
        case '{': case '}': return 205;
        default: return 0;
    }
}

void TalkToCharacter(uint8_t k, bool ask) {
    // The player (0) and invalid indices are ignored.
    if (k == 0 || !IsCharacterIndex(k)) return;
    DrawPlayerMarker();
    // Set before the question, so it holds even when the player answers no.
    ScreenJustClosed = true;
    if (ask && !AskToTalk(Characters[k])) return;
    DrawWalkingViewAfresh();
    DrawConversationPanel(k);
    // The character's panel is drawn above, then the player's below.
    DrawConversationPanel(0);
    const CharacterRecord& c = Characters[k];
    for (const RoleRecord& role : Roles)
        if (c.FirstName == role.Role) return role.Talk(c.Colour);
    TalkByLink(k);
}

void AskAboutNewShip(uint8_t shipType) {
    // Every dealer who is here, in service and on a 'B' cell is asked in turn. Neither a no nor a
    // sale offer stops the loop.
    for (uint8_t i = 1; i < CharacterCount && i < Characters.size(); i++) {
        const CharacterRecord& c = Characters[i];
        if (c.FirstName != "Ship Dealer" || !IsCharacterHere(i) || !InService(c)) continue;
        if (!IsOnWalkingMap(c.X, c.Y) || WalkingMap[c.X][c.Y].Kind != 'B') continue;
        DrawPlayerMarker();
        if (!Ask(PromptNewShip)) continue;
        DrawWalkingViewAfresh();
        DrawConversationPanel(i);
        DrawConversationPanel(0);
        OfferShipForSale(shipType);
    }
}

// Counters are three columns wide with a one-column gap. For example, x = 43 gives offset 9, group
// 2; on row 47 that is counter 5, whose clerk must stand in columns 42..44 on rows 45..46. Any row
// other than 47 counts as the back row (counters 14..8, clerk rows 60..61).
bool IsClerkAtCounter(uint8_t k, uint8_t x, uint8_t y) {
    // Seven counters to a row, three columns each with one between, from column 34.
    int offset = x - 34;
    if (offset < 0 || offset >= 7 * 4 || offset % 4 == 3) return false;
    int group = offset / 4;
    bool front = y == 47;
    // Set before the character is checked, so it changes even when no clerk stands there.
    TalkingClerkCounter = static_cast<uint8_t>((front ? 7 : 14) - group);
    const CharacterRecord* c = CharacterAt(k);
    if (!c) return false;
    int firstColumn = 34 + 4 * group, firstRow = front ? 45 : 60;
    return c->X >= firstColumn && c->X <= firstColumn + 2 && c->Y >= firstRow && c->Y <= firstRow + 1;
}

// Kinds B, C, E, F, H and J give terminals 1 to 6, except that C opens the cargo hook when
// PlayerOnFoot is set; any other kind does nothing.
void OpenConsole(uint8_t x, uint8_t y) {
    if (!IsOnWalkingMap(x, y)) return;
    switch (WalkingMap[x][y].Kind) {
        case 'B': CALL_HOOK(InteractionHooks.Terminal, 1); break;
        case 'C':
            if (PlayerOnFoot) CALL_HOOK(InteractionHooks.Cargo);
            else CALL_HOOK(InteractionHooks.Terminal, 2);
            break;
        case 'E': CALL_HOOK(InteractionHooks.Terminal, 3); break;
        case 'F': CALL_HOOK(InteractionHooks.Terminal, 4); break;
        case 'H': CALL_HOOK(InteractionHooks.Terminal, 5); break;
        case 'J': CALL_HOOK(InteractionHooks.Terminal, 6); break;
        default: break;
    }
}

// Index 0 draws the lower box (rows 36..48) with the player's name on row 48. Any other index
// draws the upper box (rows 1..13) with the name on row 1 in the character's colour. An unknown
// index draws nothing.
void DrawConversationPanel(uint8_t i) {
    if (i == 0) {
        DrawBox(1, 36, 78, 48, 15);
        // Counts the names and the space between them but not the outer padding, so the name
        // itself is centred; for example, length 11 starts at column 34.
        int length = static_cast<int>(PlayerFirstName.size() + PlayerLastName.size()) + 1;
        WriteTextOpaque((79 - length) / 2, 48, 2, " " + PlayerFirstName + " " + PlayerLastName + " ");
        return;
    }
    const CharacterRecord* c = CharacterAt(i);
    if (!c) return;
    DrawBox(1, 1, 78, 13, 15);
    if (c->LastName.empty())
        WriteTextOpaque((79 - static_cast<int>(c->FirstName.size())) / 2, 1, c->Colour, " " + c->FirstName + " ");
    else
        WriteTextOpaque((79 - static_cast<int>(c->FirstName.size() + c->LastName.size() + 1)) / 2, 1, c->Colour,
                        " " + c->FirstName + " " + c->LastName + " ");
}
