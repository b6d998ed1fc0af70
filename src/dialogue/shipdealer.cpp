/*
 * Runs the ship dealer's talk for a class on display and, when the player buys, swaps the player's
 * ship and redraws the shipyard. ShipsOnSale holds each class's price, cargo limit and scripted
 * lines. ShipDealerLines picks among them by comparing the price with the player's credits plus
 * his ship's trade-in value, and OfferShipForSale shows the lines, asks Accept or Reject, and
 * passes a yes to CloseTheSale. CloseTheSale can still refuse because of cargo or passengers.
 * After a completed exchange, RebuildBaseAfterShipChange clears what was left of the old ship,
 * moves its loose items into the new ship's airlock rooms and rebuilds the base map.
 */
#include "dialogue/shipdealer.h"

#include <cmath>
#include <string>
#include <vector>

#include "dialogue/dialoguebox.h"
#include "onfoot/arrival.h"
#include "onfoot/basemap.h"
#include "onfoot/onfootworld.h"
#include "onfoot/shipscene.h"
#include "onfoot/takeoff.h"
#include "platform/random.h"
#include "space/shipexchange.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/missionslots.h"
#include "world/onfootobjects.h"
#include "world/playerstate.h"
#include "world/shiptypes.h"
#include "world/starmap.h"
#include "world/textlines.h"
#include "world/walkingmap.h"

namespace {

// The dealer speaks in yellow, whatever his own colour.
constexpr uint8_t DealerColour = Yellow;

// One class on sale: its price, the most cargo a buyer may carry over, and what
// is said about it.
struct ShipOnSale {
    // Matched against PlayerShipType and against the class passed to OfferShipForSale.
    uint8_t Class;
    int32_t Price;
    // CloseTheSale compares this with CargoUnitsUsedExact; carrying more than this many units
    // refuses the sale after the player has said yes.
    uint16_t CargoLimit;
    // The pitch itself; ShipDealerLines appends the money sentence and then Question after these
    // lines.
    std::vector<std::string> Talk;
    std::vector<std::string> AlreadyFlying;
    // Tested by its first character, so it must point to a string. The Pellamy's "" leaves out the
    // question but still makes the offer.
    const char* Question;  // empty: none
    const char* Accept;
    const char* Decline;
    std::vector<std::string> AfterDecline;
    std::vector<std::string> Closing;
    // Set only on the last entry, where it adds "even" to the sentence about leftover credits.
    bool EvenLeft = false;  // "you'll even be left with"
};

// Used as AfterDecline by two entries, as SharpEye is used as Closing.
const std::vector<std::string> WindowShopper = {
    "I didn't think you would. You look like a window shopper. No hard feelings, pal.",
    " Let me know if you change your mind."};
const std::vector<std::string> SharpEye = {"Sharp eye, pal. We'll deduct your payment automatically and have her waiting on",
                                           " the pad. Enjoy!"};

const std::vector<ShipOnSale>& ShipsOnSale() {
    // Built once, on first use. Each entry gives, in order: class, price, cargo limit, Talk,
    // AlreadyFlying, Question, Accept, Decline, AfterDecline, Closing and, where given, EvenLeft.
    // Because the vector is const it never changes, so the pointers FindShipOnSale returns stay
    // valid.
    static const std::vector<ShipOnSale> ships = {
        {1, 30000, 100,
         {"The Tessarn, eh? Most of my buyers trade up from one of these, so you can take it",
          " from me: this is as low as you go on my lot. Still, don't knock her. She'll turn",
          " her hand to just about anything: a little hauling, a little fighting, a little",
          " running away. Her hold is bigger than the Vorkal's and the Corvantis's put",
          " together, near enough, and she handles well for her size. And she's really cheap",
          " at only 30000 credits."},
         {"You already fly a Tessarn, friend. No point in buying another one of the same.",
          " If it's cargo space you're after, take a look at the Stradent. If you want speed",
          " and guns, the Vorkal's your ship."},
         " But really... are you sure you want to buy a Tessarn?", "I'm sure.", "Well, when you put it like that...",
         {"That's what I thought."},
         {"Okay then... I'll deduct the payment from your account. Your 'new' Tessarn will be",
          " waiting for you on the pad. Good luck!"}},
        {2, 60000, 50,
         {"Now the Vorkal is a fighter's fighter: fast and deadly, with guns to spare for",
          " her size. She's a touch less manoeuvrable than the Corvantis, I'll grant you,",
          " but look at the prices: 60000 credits for the Vorkal against 200000 for the",
          " Corvantis. That's a lot of ship for the money.",
          " I'll take your old ship and all its extras as a trade-in, and whatever's left",
          " over after the sale goes straight back into your account.",
          " You won't find a better deal in the sector."},
         {"You're already flying a Vorkal. If you want something better, have a look at the",
          " Corvantis: more armour, stronger shields, and she turns on a credit chip."},
         " So, fancy buying a Vorkal?", "Yeah, why not...", "Not right now.",
         {"Okay... You come right back if you change your mind."},
         {"Excellent. I'll deduct the payment from your account and have the ship ready",
          " on the pad. Have a nice day."}},
        {3, 75000, 50,
         {"The Melquor. She's slow, I won't lie to you, but she's a tank.",
          " The thickest armour and the best shields of any fighter I've ever sold.",
          " You get one gun and one launcher rack up front, and there's room behind",
          " for a rear turret if you want one fitted.",
          " Pirates take one look at her and go find somebody softer to pick on.",
          " If staying alive is what you're after, this is your ship.",
          " And she's yours for 75000 credits.",
          " Peace of mind doesn't come any cheaper than that."},
         {"You've already got the safest fighter-size ship there is. If you want speed,",
          " try the Corvantis. If you need cargo room, the Stradent's the one."},
         " So... you want an Melquor, or what?", "Sure. I want one.", "Let me think it over a bit.",
         {"Hmm... Let me give you a sales brochure and my card. Call me if you change your mind."},
         {"You certainly know a good deal when you see one, friend. You'll find your new",
          " ship fuelled up and waiting on the landing pad for you. Your payment will be",
          " deducted automatically. Have a good one!"}},
        {4, 150000, 150,
         {"The Stradent is the practical choice for a merchant.",
          " A roomy cockpit, lots of cargo space, and an optional rear turret to keep",
          " the pirates honest.",
          " She's fast, too, for a merchant ship: you'll be making your runs while the",
          " other haulers are still warming up their engines.",
          " Hauling pays the bills, and the Stradent hauls. 150000 credits and she's yours.",
          " Ask anyone at the Merchants' Guild what they think of her."},
         {"You already fly the Stradent. If you want to do some fighting, try the Vorkal or",
          " the Corvantis. If you want to stay in one piece, the Melquor's the safest",
          " fighter-size ship there is."},
         " So, how about flying a Stradent home today?", "Sounds great!", "I think I'll keep my current ship for now.",
         {"Ah well. Think it over a little, and get back to me, okay?"},
         {"Great. Your payment will be deducted automatically, and you'll find the ship",
          " waiting on the pad for you. Thanks for your business... and good shipping."}},
        {5, 250000, 250,
         {"The Pellamy is for the serious trader.",
          " She carries almost double the Stradent's hold, and her armour is heavier too.",
          " She's less manoeuvrable, mind you, and her afterburner is the slowest of any",
          " fighter-size merchant ship, so you'll want an escort in the rough systems.",
          " But every run you make in her pays almost twice what it would in a Stradent.",
          " She does the sums for you.",
          " She retails at 250000 credits.",
          " For a hauler, there's no better investment."},
         {"You already fly the Pellamy, and my boss won't let me trade ship for ship.",
          " If you need more cargo room than that, only the Hauldren will give it to you."},
         "", "Well, I can't say no to that, now can I?", "Maybe later.",
         {"I'll be right here if you change your mind."},
         {"You won't regret it! I'll deduct the payment from you account and have the ship",
          " waiting on the pad for you. Good luck with the cargo runs!"}},
        {6, 200000, 50,
         {"The Corvantis. As fast as any ship out there, and more manoeuvrable than all of",
          " them. She'll turn inside anything that tries to chase her.",
          " The Mercenaries' Guild endorses her for its own pilots, and they know a thing",
          " or two about staying alive in a fight.",
          " She's 200000 credits, and I'll take your current ship and fittings",
          " as a trade-in.",
          " If fighting's your trade, she's the best tool for it."},
         {"Now there's a pilot who knows a fast, manoeuvrable ship when he sees one. Speed and",
          " maneuverability... But I'm afraid my boss won't let me trade ship for ship."},
         " So how about it? Interested?", "Yeah. I'll take her.", "Thanks, but no thanks.", WindowShopper, SharpEye},
        {201, 2000000, 100,
         {"The Tovallis: the fastest capital ship in the sector.",
          " Three forward guns, two missile launchers and a rear turret.",
          " She's built by the same yard that makes the Vessari battleship Sennabar, and",
          " it shows in every weld.",
          " A ship that size with that speed, there's nothing else like her.",
          " Fly her and you'll be the one the pirates run from.",
          " She's 2000000 credits.",
          " Your current ship and fittings count towards the price, of course."},
         {"Admiring the Tovallis? That's understandable...",
          " But I'm afraid my boss won't let me trade ship for ship."},
         " Interested?", "You've got yourself a deal.", "Thanks, but no thanks.", WindowShopper, SharpEye},
        {202, 1200000, 1350,
         {"The Hauldren is the slowest ship you'll ever fly, I'll say that straight out.",
          " But she carries 1350 units of cargo, and 2025 with a cargo expansion fitted.",
          " Turrets on both sides and at the rear, so she can look after herself.",
          " A couple of runs and she's paid for herself; after that it's all profit.",
          " 1200000 credits.",
          " Every merchant in the sector dreams of one.",
          " Believe me: the best investment you will ever make.",
          " That's a golden investment, friend."},
         {"She may not be fast or fancy, but the Hauldren sure is every merchant's dream.",
          " I guess your dream already came true, eh?"},
         " Will you be flying out of here in a Hauldren?", "That's why I'm here.",
         "I don't think I'm ready for that kind of investment.",
         {"I didn't think so, but let me know if you change your mind."},
         {"You won't regret it. Like I said, this ship is a golden investment!"}},
        {205, 1800000, 150,
         {"The Calvarel is a flying tank.",
          " She's slow and she hasn't got much room for cargo, but who cares?",
          " A level 10 engine and level 6 shields come fitted as standard.",
          " Three forward guns, and turrets on both sides and at the rear.",
          " Nothing gets near her without paying for it.",
          " Park her in a nav point and watch the pirates go the long way round.",
          " 1800000 credits.",
          " That's a lot of ship for the money."},
         {"The Calvarel sure is a monster of a ship, huh?",
          " But I'm afraid my boss won't let me trade ship for ship."},
         " Interested?", "That's definitely the ship for me!", "I'm not sure that's the ship for me...",
         {"Probably not, but if you change your mind, you know where", " to find me."},
         {"I'm sure it is. Enjoy your new wings!"}, true},
    };
    // Returned by reference to the single static copy.
    return ships;
}

// A linear scan where the first entry with the class wins; nullptr when no entry matches.
const ShipOnSale* FindShipOnSale(uint8_t shipClass) {
    for (const ShipOnSale& ship : ShipsOnSale())
        if (ship.Class == shipClass) return &ship;
    return nullptr;
}

// The wait flag goes straight to ShowDialogue; OfferShipForSale passes false when the
// Accept/Reject prompt is about to follow.
void DealerSays(const std::vector<std::string>& lines, bool wait = true) {
    ClearDialogueLines();
    // Lines fill DialogueLines from index 1, and any beyond DialogueLineCount are dropped.
    for (size_t i = 0; i < lines.size() && i < DialogueLineCount; i++) DialogueLines[static_cast<int>(i) + 1] = lines[i];
    ShowDialogue(CharacterSpeaks, DealerColour, wait);
}

// Truncates toward zero, so 1234.9 gives "1234".
std::string WholeCredits(double amount) { return std::to_string(static_cast<int64_t>(std::trunc(amount))); }

// The sale itself, after the player said yes: refused for a hold or cabins the
// new ship cannot take over, else the ship is exchanged and the base redrawn.
void CloseTheSale(const ShipOnSale& ship) {
    // Cargo is checked before passengers, so a player with too much cargo and passengers aboard
    // hears only the cargo refusal.
    if (CargoUnitsUsedExact() > ship.CargoLimit) {
        DealerSays({"Good choice, but far be it for me to pass up a sale, I can't afford to take",
                    " advantage of a customer. The problem is, all of the cargo currently listed on",
                    " your ship's manifest won't fit in this baby, and the Merchants' Guild won't",
                    " let us trade your surplus cargo. So go ahead, sell off some cargo, come back and",
                    " I'll fix you up. Believe me, I'm doing you a favour telling you this...",
                    " some dealers will keep your excess cargo, guild or no guild."});
        return;
    }
    // Any passenger at all blocks the sale.
    if (PassengerCount() > 0) {
        DealerSays({"Good choice, but I'm afraid you've currently got some passengers on your",
                    " ship. Come back when you've gotten rid of them."});
        return;
    }
    // The closing line is spoken before the exchange is tried, so the player hears it even when
    // ExchangePlayerShip then reports something other than ShipExchanged.
    DealerSays(ship.Closing);
    // A base without a strip for the new ship keeps the old one, and the map stands as it was.
    if (ExchangePlayerShip(ship.Class, ship.Price) != ShipExchanged) return;
    // Reached only after a completed exchange.
    RebuildBaseAfterShipChange();
}

// Up to ten 'D' cells (the airlock rooms) of the player's ship as it stands
// centred on the map, as layout cells counted from 1.
std::vector<XYRecord> AirlockRoomCells() {
    // ox, oy is where the player's ship stands alone on the map. Its layout is stamped there so
    // its 'D' cells can be read off WalkingMap.
    int ox, oy;
    OwnShipAloneOrigin(ox, oy);
    StampInteriorLayout(0, 0, ox, oy, true);
    std::vector<XYRecord> cells;
    // Columns are scanned left to right, and each column top to bottom. Once ten cells are found
    // the inner loop stops, though the outer loop still walks the remaining columns. Each hit is
    // stored relative to the origin, so a 'D' at ox+3, oy+2 becomes cell (3, 2).
    for (int x = ox + 1; x <= ox + LayoutWidth; x++)
        for (int y = oy + 1; y <= oy + LayoutHeight && cells.size() < 10; y++)
            if (IsOnWalkingMap(x, y) && WalkingMap[x][y].Kind == 'D')
                cells.push_back({static_cast<uint8_t>(x - ox), static_cast<uint8_t>(y - oy)});
    // A layout without one: just inside the left airlock.
    if (cells.empty())
        cells.push_back({static_cast<uint8_t>(LayoutEntranceX + 2), static_cast<uint8_t>(LayoutEntranceY + 1)});
    // Never empty, which the random pick in RebuildBaseAfterShipChange relies on.
    return cells;
}

}  // namespace

// Set to false first, so every early return leaves no offer.
std::vector<std::string> ShipDealerLines(uint8_t shipClass, bool& offer) {
    offer = false;
    const ShipOnSale* ship = FindShipOnSale(shipClass);
    // An unknown class gives no lines.
    if (!ship) return {};
    // Flying this class already ends the talk before any money is counted.
    if (PlayerShipType == ship->Class) return ship->AlreadyFlying;
    // Trade-in value plus credits. For example, a ship worth 20000 plus 15000 credits gives 35000
    // against the Tessarn's 30000.
    double available = static_cast<double>(PlayerShipValue()) + PlayerCredits;
    std::vector<std::string> lines = ship->Talk;
    // Short by, say, 60000 − 35000 = 25000 for the Vorkal: the sentence names 25000 and `offer`
    // stays false.
    if (available < ship->Price) {
        lines.push_back(" However, I've checked your account and you're " + WholeCredits(ship->Price - available) +
                        " credits short. Come back when you can afford it...");
        return lines;
    }
    // In the Tessarn example, 35000 − 30000 leaves "5000 credits in your account".
    lines.push_back(std::string(ship->EvenLeft ? " With your current ship as trade in, you'll even be left with "
                                               : " With your current ship as trade in, you'll be left with ") +
                    WholeCredits(available - ship->Price) + " credits in your account.");
    if (ship->Question[0] != '\0') lines.push_back(ship->Question);
    // The offer stands even when there is no Question line.
    offer = true;
    return lines;
}

void OfferShipForSale(uint8_t shipClass) {
    ClearDialogueLines();
    DialogueAborted = false;
    // Holds guards the index. A positive ban for the current base gets the rebuff and no sales
    // talk.
    if (BannedFromBase.Holds(CurrentBase) && BannedFromBase[CurrentBase] > 0) {
        SayBannedRebuff(DealerColour);
        return;
    }
    const ShipOnSale* ship = FindShipOnSale(shipClass);
    // An unknown class says nothing, leaving the dialogue lines cleared.
    if (!ship) return;
    bool offer = false;
    std::vector<std::string> lines = ShipDealerLines(shipClass, offer);
    // With an offer the talk is shown with wait false, so the Accept/Reject prompt follows at
    // once; without one it waits.
    DealerSays(lines, !offer);
    if (!offer || DialogueAborted) return;
    // A false answer can also mean the dialogue was aborted. That case is tested before the
    // Decline reply is spoken.
    if (!AskAcceptOrReject()) {
        if (DialogueAborted) return;
        PlayerSays(ship->Decline);
        DealerSays(ship->AfterDecline);
        return;
    }
    // Reached only on Accept; CloseTheSale may still refuse.
    PlayerSays(ship->Accept);
    CloseTheSale(*ship);
}

// Everything tagged with PlayerShipPlace counts as aboard the ship just replaced, so this must run
// after the exchange.
void RebuildBaseAfterShipChange() {
    // Slot 0 is skipped, and the loop stops at the smaller of CharacterCount and the vector's
    // size.
    for (size_t i = 1; i < CharacterCount && i < Characters.size(); i++) {
        CharacterRecord& c = Characters[i];
        // Only dead characters aboard are removed; living ones stay present.
        if (c.Present && c.Dead && c.ShipIndex == PlayerShipPlace) c.Present = false;
    }
    // X 0 and Density 0 mark empty blood and smoke entries, so setting them is what removes the
    // old ship's traces.
    for (BloodRecord& b : Blood)
        if (b.X > 0 && b.ShipIndex == PlayerShipPlace) b.X = 0;
    for (SmokeRecord& s : Smoke)
        if (s.Density > 0 && s.ShipIndex == PlayerShipPlace) s.Density = 0;
    // Taken after the exchange, so the cells are those of the ship now standing on the pad.
    std::vector<XYRecord> cells = AirlockRoomCells();
    for (ObjectRecord& o : GroundObjects) {
        // Empty object entries and objects elsewhere on the base are left where they are.
        if (o.Item == 0 || o.ShipIndex != PlayerShipPlace) continue;
        // Each item goes to a cell drawn at random, so several may share one room cell.
        const XYRecord& cell = cells[static_cast<size_t>(Random(static_cast<int32_t>(cells.size())))];
        // Cells count from 1 and object positions from 0: cell (3, 2) puts the item at (2, 1).
        o.X = static_cast<uint8_t>(cell.X - 1);
        o.Y = static_cast<uint8_t>(cell.Y - 1);
    }
    // The base around the ship is rebuilt before its doors.
    RebuildBaseAroundShip();
    RebuildBaseDoors();
}
