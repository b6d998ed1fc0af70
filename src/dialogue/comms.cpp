/*
 * Runs the communications screen opened in flight. OpenCommsScreen decides whom the player
 * addresses: the hired wingman on a wingman hail, the target on a target hail, otherwise a contact
 * chosen from the base in reach and the ships in view. ShipConversation builds that ship's
 * sentences by its kind and offers them through ChooseFromList with "Never mind." last. A chosen
 * sentence goes to ReactToHail, while a base gets only the landing request. ContactList is filled
 * and emptied within each opening, and the screen saved on opening is restored before the menu is
 * drawn.
 */
#include "dialogue/comms.h"

#include <algorithm>
#include <array>

#include "dialogue/commsengine.h"
#include "dialogue/dialoguebox.h"
#include "dialogue/hailreactions.h"
#include "dialogue/questshipradio.h"
#include "dialogue/shipreplies.h"
#include "dialogue/wingmen.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "platform/music.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/screen.h"
#include "platform/timing.h"
#include "platform/video.h"
#include "space/flightcommands.h"
#include "space/flightstate.h"
#include "space/spacescene.h"
#include "world/bases.h"
#include "world/missionrecords.h"
#include "world/namekeys.h"
#include "world/playerstate.h"
#include "world/ships.h"
#include "world/textlines.h"
#include "world/vocabulary.h"

// Filled by ChooseContact and cleared at both ends of OpenCommsScreen, so it holds entries only
// while one screen is open; the base, when in reach, is its first entry.
std::vector<ShipInViewRecord> ContactList;

namespace {

// ---- The list chooser ----

constexpr int RowsShown = 9;
// The widest item the box shows whole; a longer one is cut, so the box stays on the screen.
constexpr size_t WidestItem = 65;
constexpr uint8_t ChooserColour = White;

struct ChooserRecord {
    std::vector<std::string> Items;  // items 1..N as items[0..N-1]
    int Width = 0, Rows = 0;
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    // Selected is the 1-based number of the highlighted item and First the item on the top row;
    // Esc sets Selected to 0 or to the last item.
    int Selected = 1, First = 1;
};

// Centres the box from the widest item and the rows shown. For a widest item of 20 and 9 or more
// items: X1 = (79 - 30) / 2 = 24, X2 = 53, Y1 = (48 - 18) / 2 - 2 = 13 and Y2 = 15 + 18 + 2 = 35.
// Contacts are read from ListLines, sentences from DialogueLines, both from index 1.
ChooserRecord MakeChooser(uint8_t mode, uint8_t count) {
    ChooserRecord c;
    for (int i = 1; i <= count; i++) {
        const std::string& item = mode == ChooseContacts ? ListLines[i] : DialogueLines[i];
        c.Items.push_back(item.substr(0, WidestItem));
        c.Width = std::max(c.Width, static_cast<int>(c.Items.back().size()));
    }
    c.Rows = std::min(static_cast<int>(count), RowsShown);
    c.X1 = (79 - (c.Width + 10)) / 2;
    c.X2 = c.X1 + c.Width + 9;
    c.Y1 = (48 - 2 * c.Rows) / 2 - 2;
    c.Y2 = (48 - 2 * c.Rows) / 2 + 2 * c.Rows + 2;
    return c;
}

// The white brackets around the selected item on row y.
void DrawSelectionBrackets(const ChooserRecord& c, int y, const std::string& text) {
    // The text starts at X1 + 5, so the left marks sit at X1 + 2..3 and the right ones at e, one
    // column past the text's end.
    int x = c.X1, e = c.X1 + static_cast<int>(text.size()) + 6;
    PutCell(x + 3, y - 1, ChooserColour, 218);
    PutCell(x + 2, y, ChooserColour, 196);
    PutCell(x + 3, y, ChooserColour, 180);
    PutCell(x + 3, y + 1, ChooserColour, 192);
    PutCell(e, y - 1, ChooserColour, 191);
    PutCell(e, y, ChooserColour, 195);
    PutCell(e + 1, y, ChooserColour, 196);
    PutCell(e, y + 1, ChooserColour, 217);
}

void DrawChooser(const ChooserRecord& c) {
    int n = static_cast<int>(c.Items.size());
    DrawBox(c.X1, c.Y1, c.X2, c.Y2, ChooserColour);
    // A mark at the top when items are scrolled off above, and at the bottom when more than a
    // window's worth remain from First on.
    if (c.First > 1) PutCell(c.X2 - 2, c.Y1 + 2, ChooserColour, 24);
    if (n - c.First + 1 > RowsShown) PutCell(c.X2 - 2, c.Y2 - 2, ChooserColour, 25);
    for (int j = 1; j <= c.Rows; j++) {
        int item = c.First + j - 1;
        // Rows are two screen lines apart; with 9 rows the first lands on line (47 - 18) / 2 + 2 =
        // 16.
        int y = (47 - 2 * c.Rows) / 2 + 2 * j;
        const std::string& text = c.Items[static_cast<size_t>(item - 1)];
        bool selected = item == c.Selected;
        WriteText(c.X1 + 5, y, selected ? ChooserColour : Green, text);
        if (selected) DrawSelectionBrackets(c, y, text);
    }
}

// One frame's keys; true when the choice is made.
bool TakeChooserKeys(ChooserRecord& c, uint8_t mode) {
    int n = static_cast<int>(c.Items.size());
    HandleMovieKey();
    // Moving up past the top row scrolls the window to the selection; moving down scrolls by one
    // row, as the selection moves by one.
    if (KeyPressRepeats(KeyUp) || KeyPressRepeats(KeyKeypad0 + 8)) {
        if (c.Selected > 1) c.Selected--;
        if (c.Selected < c.First) c.First = c.Selected;
    }
    if (KeyPressRepeats(KeyDown) || KeyPressRepeats(KeyKeypad0 + 2)) {
        if (c.Selected < n) c.Selected++;
        if (c.First + RowsShown - 1 < c.Selected) c.First++;
    }
    if (KeyHeld[KeyEsc] || QuitRequested) {
        // Esc or a quit request counts as a choice: 0 (none) for contacts, and for sentences the
        // last item, which OfferMenu makes "Never mind."
        c.Selected = mode == ChooseContacts ? 0 : n;
        return true;
    }
    return ConfirmKeyHeld();
}

// ---- The menus ----

constexpr const char* NeverMind = "Never mind.";
constexpr const char* LandingRequest = "Requesting automatic landing.";

using Remarks = std::array<const char*, 4>;
// Four remarks for each of three attitude bands. FactionRemarks below holds one per faction; its
// entry 0 is empty and never read, since FactionMenu only looks up 1..7.
struct FactionRemarksRecord {
    Remarks Friendly, Neutral, Hostile;
};

// By FactionCode 1..7.
const std::array<FactionRemarksRecord, 8> FactionRemarks = {{
    {},
    {{"It's smooth going.", "Keep an eye out, the security police are sniffing around.", "Good luck.",
      "Back off pal, I didn't ask for company."},
     {"No hassles here, friend.", "Not looking to swap fire.", "Hey buddy, take care.",
      "Damned reprobates, go home to mommy."},
     {"Live or die. Your choice.", "This is going to go badly for you.", "I'll keep my mouth shut, I swear!",
      "My best to your widow."}},
    {{"An excellent ship. It honors a warrior.", "Let us go in peace.", "I bow to your obvious skill.",
      "Hey puss-face, let's fight!"},
     {"Pass without interference.", "I'm continuing on course.", "It is good to see such warriors.",
      "Here kitty, kitty, kitty."},
     {"We can avoid a fight.", "Now the fur's gonna fly!", "I'm but a lowly coward, spare me!",
      "You are weak like a little girl."}},
    {{"How about some clearance?", "Glad you're working this sector.", "Good to see you.",
      "Stay back, and stay healthy."},
     {"Proceeding on course.", "Requesting clearance.", "I feel safer already.", "Get out of my way, soldier-boy."},
     {"Back off, I'm not Grathuun.", "You don't scare me!", "I'll be good, I promise!",
      "I'm gonna rip your ship open!"}},
    {{"What's up, pal?", "Business is good.", "Relax, your cargo's safe with me.", "Mind your damn business."},
     {"Keep your distance.", "Stay on course.", "Don't worry, I'll watch your back.",
      "You look fat and ripe for the picking."},
     {"I'm closing up shop, YOURS!", "Your standard of living is about to go WAY down!", "I'm on your side.",
      "You're dead meat, pal."}},
    {{"I'll slow-roast your guts!", "Kelvites tick me off!", "Chill out... before I get mad.", "Eat this, freak!"},
     {"I'll slow-roast your guts!", "Kelvites tick me off!", "Chill out... before I get mad.", "Eat this, freak!"},
     {"I'll slow-roast your guts!", "Kelvites tick me off!", "Chill out... before I get mad.", "Eat this, freak!"}},
    {{"Good hunting today?", "Hope you bag the big one.", "Good to see you.", "Bounty Hunter? I'm not impressed."},
     {"I'm cruising on.", "No hunt today.", "Take it easy! I'm cool.", "Back off or you're toast!"},
     {"Collect on ME, if you can.", "Don't even try it, pal.", "I'm not worth it, let me go!",
      "Eat death, you moron."}},
    {{"What's up?", "How's the patrol going?", "Damn glad to see you.", "Got any spare donuts, lard o?"},
     {"Proceeding on course.", "All systems go, moving on.", "Good luck with the patrol.", "Back off, pig!"},
     {"You boys aren't in my league.", "Prepare yourself for disappointment.", "Back off, and we'll forget this.",
      "You're history!"}},
}};

// The orders offered to a hired wingman in good standing, in menu order 1..7.
const std::array<const char*, 7> WingmanOrders = {"Engage hostiles.",  "Attack my target.", "Disengage your target.",
                                                  "Protect my target.", "Cover me.",        "Fly casually.",
                                                  "Form on my wing."};

using Menu = std::vector<std::string>;

std::string CommodityOfParam(const PlayerMissionRecord& m, int param) {
    // Only the low byte of the parameter names the commodity.
    return CommodityNameLower(static_cast<uint8_t>(m.Params[param] & 0xFF));
}

Menu MissionMenu(bool isCapital, uint16_t slot) {
    // The mission tag and the contacted flag are read from whichever table holds the ship.
    uint8_t tag = WithShip(isCapital, slot, [](const auto& s) { return s.MissionTag; });
    bool contacted = WithShip(isCapital, slot, [](const auto& s) { return s.MissionContacted; });
    const PlayerMissionRecord& m = PlayerMissions[tag];
    switch (m.Kind) {
        case 3: return {"I have some " + CommodityOfParam(m, 3) + " for you."};
        case 5: case 6: return {"I have some " + CommodityOfParam(m, 5) + " for you."};
        case 7: case 55: case 56:
            // Once contacted, a ship on one of these missions takes orders instead of the opening
            // sentence.
            if (contacted) return {"Defend yourself against hostiles.", "Head straight for your destination."};
            return {m.Kind == 7 ? "I'm here to join your convoy." : "I'm here to escort you."};
        case 59: case 60: return {"Ready to go hunting?"};
        case 102: return {NameKeyFullName(m.Name1) + " says '" + m.Text + "'."};
        case 104: return {"I have something for you from " + NameKeyFullName(m.Name1) + "."};
        case 108: return {"I have some " + CommodityOfParam(m, 7) + " for you."};
        // Any other kind offers nothing, leaving only "Never mind."
        default: return {};
    }
}

Menu WingmanMenu() {
    const FighterRecord& w = Fighters[WingmanShip];
    // Checked first: at -20 or below the wingman is offered only an apology or a threat, whatever
    // the contract.
    if (w.Attitude <= -20) return {"Relax, I didn't mean to shoot you.", "I'll make you regret the day you met me!"};
    // Past contract state 1 the offer is to renew for HiredWingmanHours or to let him go.
    if (WingmanContractState > 1)
        return {"Sure, I'll hire you for another " + std::to_string(HiredWingmanHours) + " hours.",
                "Nah, I don't need your assistance anymore."};
    return Menu(WingmanOrders.begin(), WingmanOrders.end());
}

Menu CasinoMenu() {
    // Goes by the attitude of capital ship 1, not of the ship addressed.
    if (BandOf(Capitals[1].Attitude) == AttitudeBand::Hostile)
        return {"No luck will save you!", "Chill out, I just wanna spend some credits."};
    return {"I'm here to gamble.", "Hand over all your chips!", "Baby need a new pair of shoes."};
}

// The four remarks of the faction the ship is taken for: by its name being a
// faction's name or by its Faction, the later of the seven matches counting.
Menu FactionMenu(bool isCapital, uint16_t slot, const std::string& name, uint8_t faction) {
    uint8_t taken = 0;
    for (uint8_t f = 1; f <= 7; f++)
        if (name == FactionName(f) || faction == f) taken = f;
    // Neither the name nor the faction matches 1..7: nothing to say but "Never mind."
    if (taken == 0) return {};
    const FactionRemarksRecord& r = FactionRemarks[taken];
    int attitude = WithShip(isCapital, slot, [](const auto& s) { return static_cast<int>(s.Attitude); });
    switch (BandOf(attitude)) {
        case AttitudeBand::Friendly: return Menu(r.Friendly.begin(), r.Friendly.end());
        case AttitudeBand::Neutral: return Menu(r.Neutral.begin(), r.Neutral.end());
        case AttitudeBand::Hostile: return Menu(r.Hostile.begin(), r.Hostile.end());
        case AttitudeBand::None: break;
    }
    return {};
}

// The sentences for a ship, before "Never mind.": the first kind that fits.
Menu ShipMenu(uint16_t slot, bool isCapital, const std::string& name, uint8_t faction) {
    // The order gives precedence: a mission contact speaks of its mission even if it is also a
    // quest ship, a wingman or a casino ship.
    if (IsMissionContact(isCapital, slot, name)) return MissionMenu(isCapital, slot);
    // A quest ship's script goes by the ship's own name, whatever the list shows.
    std::string ownName = WithShip(isCapital, slot, [](const auto& s) { return s.Name; });
    if (PlayerMaySpeakToShip(isCapital, slot, ownName)) return QuestShipMenu(ownName);
    if (IsHiredWingman(isCapital, slot)) return WingmanMenu();
    if (IsCasinoShipSlot(isCapital, slot, name)) return CasinoMenu();
    return FactionMenu(isCapital, slot, name, faction);
}

// The menu into DialogueLines with "Never mind." last; the player's choice.
uint8_t OfferMenu(Menu sentences) {
    // Cut to leave room for "Never mind." in DialogueLines. With three sentences it becomes number
    // 4, so a result of 1..3 picks a sentence and 4, or Esc, picks nothing.
    sentences.resize(std::min(sentences.size(), static_cast<size_t>(DialogueLineCount - 1)));
    sentences.push_back(NeverMind);
    ClearDialogueLines();
    for (size_t i = 0; i < sentences.size(); i++) DialogueLines[static_cast<int>(i + 1)] = sentences[i];
    return ChooseFromList(ChooseSentences, static_cast<uint8_t>(sentences.size()));
}

// A contraband search fled by landing: 500 in fines and one offence.
constexpr int32_t FleeingSearchFine = 500;

// The landing request to the base in reach: refused later over the radio while
// the player is banned there, else granted at once.
void RequestLanding() {
    uint8_t b = NearbyBase();
    if (b == 0) return;
    uint8_t number = Bases[b].BaseNumber;
    // Holds is tested first so a base number outside the table is not read.
    if (BannedFromBase.Holds(number) && BannedFromBase[number] > 0) {
        // The refusal is left to later: the countdown is set to 100..149 and the base slot kept,
        // and the ship is not stopped.
        LandingDenialCountdown = static_cast<uint8_t>(100 + Random(50));
        LandingDenialBaseSlot = b;
        return;
    }
    // Both the fighter and the capital player records are stopped along with the throttle, and
    // LandingFrame is set to 200..299.
    Fighters[0].SetSpeed = Fighters[0].Speed = 0;
    Capitals[0].SetSpeed = Capitals[0].Speed = 0;
    ThrottleSetting = 0;
    LandingFrame = static_cast<uint16_t>(200 + Random(100));
    // Landing while a contraband search runs is fined 500 and counted as an offence.
    if (ContrabandSearchTimer > 0) AddFine(FleeingSearchFine, FleeingSearchOffence);
}

// ---- Whom the player talks to ----

struct PlayerTargetRecord {
    uint16_t Slot = NoShip;
    bool IsCapital = false;
    bool Valid = false;  // a live ship, neither a container nor a pilot
};

PlayerTargetRecord TargetOfPlayer() {
    PlayerTargetRecord t;
    WithPlayerShip([&t](const auto& s) {
        t.Slot = s.Target;
        // The record flags a fighter target; anything else is looked up among the capital ships.
        t.IsCapital = !s.TargetIsFighter;
    });
    // A target read from the record names a live ship of its table, or nobody.
    t.Valid = !TargetIsContainer && !TargetIsPilot && !IsNoTarget(t.Slot) && t.Slot != 0 && IsLiveShip(t.Slot, !t.IsCapital);
    return t;
}

template <typename Table>
void CollectInView(Table& table, uint16_t count, bool isCapital) {
    // Slot 0 is skipped. The scan ends at count, at the table's end, or once ContactList holds
    // MaxContacts; because capitals are collected first, a full list leaves fighters out.
    for (uint16_t i = 1; i < count && table.Holds(i) && ContactList.size() < MaxContacts; i++) {
        const auto& s = table[i];
        if (!s.Active || !IsCellInSpaceView(s.X, s.Y)) continue;
        ContactList.push_back({ShipDisplayName(!isCapital, i), s.Faction, isCapital, i, false});
    }
}

// The contacts: the base in reach, then the capital ships and fighters in view.
// Returns the one chosen (index into ContactList), -1 for none.
int ChooseContact() {
    // The base goes first, with faction 0 and its base index in the slot field.
    if (uint8_t b = NearbyBase(); b > 0) ContactList.push_back({Bases[b].Name, 0, true, b, true});
    CollectInView(Capitals, CapitalCount, true);
    CollectInView(Fighters, FighterCount, false);
    if (ContactList.empty()) return -1;
    // A single contact is taken without showing the chooser.
    if (ContactList.size() == 1) return 0;
    ClearListLines();
    for (size_t i = 0; i < ContactList.size(); i++)
        ListLines[static_cast<int>(i + 1)] = ContactList[i].Name.substr(0, ListLineLength);
    uint8_t chosen = ChooseFromList(ChooseContacts, static_cast<uint8_t>(ContactList.size()));
    // The chooser's 1-based choice becomes an index; 0 from Esc becomes -1.
    return chosen == 0 ? -1 : chosen - 1;
}

void TalkToTarget(const PlayerTargetRecord& t) {
    uint8_t faction = WithShip(t.IsCapital, t.Slot, [](const auto& s) { return s.Faction; });
    ShipConversation(t.Slot, t.IsCapital, ShipDisplayName(!t.IsCapital, t.Slot), faction);
}

void ClearCommsCommands() {
    FlightCommands[CmdOpenComms] = FlightCommands[CmdHailTarget] = FlightCommands[CmdHailWingman] = false;
}

}  // namespace

uint8_t ChooseFromList(uint8_t mode, uint8_t count) {
    // Both lists are 1-based, so count is capped at their capacity; a count of 0 returns 0 with
    // nothing drawn.
    int limit = mode == ChooseContacts ? ListLineCapacity : DialogueLineCount;
    count = static_cast<uint8_t>(std::min(static_cast<int>(count), limit));
    if (count == 0) return 0;
    ChooserRecord c = MakeChooser(mode, count);
    // Keys are cleared before and after the loop so the key that opened the list, and the one that
    // closed it, are not read again.
    ClearKeys();
    for (;;) {
        DrawChooser(c);
        PollInput();
        bool chosen = TakeChooserKeys(c, mode);
        ChooseFlightMusic();
        PresentScreen();
        RecordMovieFrame(50);
        if (chosen) break;
        // No delay after the choosing frame, so the result returns at once.
        DelayMs(FrameMs);
    }
    ClearKeys();
    return static_cast<uint8_t>(c.Selected);
}

void OpenCommsScreen() {
    // Saved here and restored in ShipConversation before the menu.
    SaveScreen();
    ContactList.clear();
    PlayerTargetRecord target = TargetOfPlayer();
    bool wingmanHail = FlightCommands[CmdHailWingman], targetHail = FlightCommands[CmdHailTarget];
    // A wingman hail reaches the wingman only while he is hired and his fighter is live; failing
    // that it falls through without opening a contact list.
    if (wingmanHail && WingmanHired && IsLiveShip(WingmanShip, true)) {
        ShipConversation(WingmanShip, false, NameKeyFullName(HiredWingmanName), 6);
    } else if (targetHail && target.Valid) {
        TalkToTarget(target);
    } else {
        int chosen = wingmanHail ? -1 : ChooseContact();
        if (chosen >= 0) {
            const ShipInViewRecord contact = ContactList[static_cast<size_t>(chosen)];
            ShipConversation(contact.Slot, contact.IsCapital, contact.Name, contact.Faction, contact.IsBase);
        } else if (ContactList.empty() && target.Valid) {
            TalkToTarget(target);
        }
    }
    ContactList.clear();
    // All three comms commands are cleared, whichever path was taken.
    ClearCommsCommands();
}

void ShipConversation(uint16_t slot, bool isCapital, const std::string& name, uint8_t faction, bool isBase) {
    RestoreScreen();
    if (isBase) {
        // A base offers only the landing request: choice 1 sends it and "Never mind." (2) does
        // nothing.
        if (OfferMenu({LandingRequest}) == 1) RequestLanding();
        return;
    }
    // IsLiveShip takes the fighter flag, hence the negation.
    if (!IsLiveShip(slot, !isCapital)) return;
    // A ship of faction 0 is no base: it is not asked for a landing.
    Menu menu = faction == 0 ? Menu{} : ShipMenu(slot, isCapital, name, faction);
    uint8_t choice = OfferMenu(menu);
    // Only a sentence from the menu reaches ReactToHail, as its number 1..size; "Never mind." and
    // an empty menu end the talk.
    if (choice >= 1 && choice <= menu.size()) ReactToHail(slot, isCapital, choice, name);
}
