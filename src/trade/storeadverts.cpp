/*
 * Holds sixteen advert panels as fixed tables of six text rows and draws the one that AdvertNumber
 * selects. AdvertLine turns 1-based panel and row numbers into table indexes and yields an empty
 * string for anything out of range. DrawStoreAdvert can therefore pass AdvertNumber straight
 * through: an unset or overlarge number draws blanks, which leave the cells under them alone.
 */
#include "trade/storeadverts.h"

#include "platform/screen.h"
#include "trade/terminalstate.h"

namespace {

// One panel: AdvertRows pointers to string literals, with an empty literal for a row the panel
// leaves free.
struct AdvertRecord {
    const char* Lines[AdvertRows];
};

// Code-page-437 bytes: 179, 191, 192, 217, 218, 196 are the box lines, 176..178
// the shades, 254 the square bullet.
constexpr AdvertRecord Adverts[AdvertPanelCount] = {
    {{"the      __________________", "        |====MPR-481=====|=>", "bigger  |___.-----.______|", "         \\_/ |   |", "bang          |___|", "              '---'"}},
    {{"   ______________", "  |    C-244   ==|=o", "  |_____ .-------'", "       |_|", "", "\"a gun for a lifetime\""}},
    {{"    MilTech Ammunition", "    \332\304\304\277          \332\304\304\277", "    \263\261\261\263          \263\261\261\263", "    \263\261\261\263          \263\261\261\263", "    \300\302\302\331          \300\302\302\331", "quality bullets since 2540"}},
    {{"V I B R O   ____________", "       =[||____________>", "B L A D E   ~~~~~~~~~~~~", "", "Carve a piece of success", "6000 times per second!"}},
    {{"  _n_    . : .", " |   |  SILVERRAIN", " |   |  pepperspray", " |___|", "", "Now in four new colors!"}},
    {{"Choose", "K-ARMS INC.", "patented laser weaponry", "", "\376 Faster than any bullet", "\376 No measureable recoil"}},
    {{"Visit scenic", "", "K E S T R A D O", "", "The finest hunting resort", "* in the entire sector! *"}},
    {{"-= MilTech MPR-481 Clip =-", "", "\332\304\304\304\304\304\277", "\263\262\262\262\262\262\263", "\300\304\304\304\304\304\331 \"I never use my", "        rifle without one.\""}},
    {{"KNOW YOUR LIMITS!", "-oOo-", "The Kelvite threat is real!", "Always know the location", "of your regional peace", "officer in case of need!"}},
    {{"KNOW YOUR LIMITS!", "-oOo-", "The cowardly Grathuun", "fly in packs! Do what you", "can to minimize risk:", "hire a wingman!"}},
    {{"KNOW YOUR LIMITS!", "-oOo-", "Pressing on to your", "destination? Check your", "fuel gauge! Refuelling is", "cheap. Your life isn't."}},
    {{"KNOW YOUR LIMITS!", "-oOo-", "Who's going to notice a", "crate of Zephrane, you", "ask? Smuggling is a crime", "punishable by death."}},
    {{"The all-new       10% more", "Maxi-Blast        powerful", "hand grenade!     than other", " o  o  o  o  o    leading", "(@)(@)(@)(@)(@)   brands!", "'-''-''-''-''-'"}},
    {{"", "\332\304\304\304\304\304\304\277 The PALLIX 5000", "\263\260\260\260\260\260\260\263 meet pure", "\263\260\260\260\260\260\260\263 understatement", "\300\304o\304\304o\304\331", ""}},
    {{" /\\_/\\  /\\_/\\  DURED IRUDi", " |   |  |   |  aramid vests", " |___|  |___|", "", "for pilots who come home", ""}},
    {{"When words", "won't cut it...", "", "      _______________", "[====]|______________>", ""}},
};

}  // namespace

std::string AdvertLine(int panel, int row) {
    // Both numbers are 1-based; panel 0, row 0 and anything past 16 or 6 fall out here.
    if (panel < 1 || panel > AdvertPanelCount || row < 1 || row > AdvertRows) return "";
    return Adverts[panel - 1].Lines[row - 1];
}

void DrawStoreAdvert() {
    // Row r of the panel goes to screen row r, so rows 1..6 land inside the box that DrawAdvertBox
    // closes at row 7 and column 29; AdvertWidth 28 fits columns 1..28.
    for (int row = 1; row <= AdvertRows; row++) WriteText(1, row, AdvertColour, AdvertLine(AdvertNumber, row));
}
