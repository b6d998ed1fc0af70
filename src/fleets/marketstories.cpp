/*
 * Holds the opening and closing texts of the 29 market event kinds, indexed by kind minus one, and
 * turns them into story lines. MarketStoryText picks a kind's opening, first closing or second
 * closing. FillIn then replaces each brace placeholder with the matching name from a
 * StoryNamesRecord, and ChooseVariant resolves the variant placeholders by the subject's digit.
 * WriteStoryLines splits the filled text at each '\n' into DialogueLines, where the news wrapper
 * reads it.
 */
#include "fleets/marketstories.h"

#include <algorithm>
#include <string_view>

#include "world/textlines.h"

namespace {

// One kind's stories. Placeholders: {base}, {system}, {person}, {subject},
// {number}, and {variant:a|b|c} which the subject's digit 1, 2 or 3 chooses.
struct MarketStoryRecord {
    // Inside a text, lines are split by '\n', and each line after the first starts with a space or
    // a punctuation mark, because the news wrapper joins dialogue lines without adding a separator
    // of its own.
    const char* Opening;
    const char* Closing;
    // Set only for kinds 8, 18 and 19; HasTwoClosings and MarketStoryText test it.
    const char* SecondClosing;  // nullptr: one closing only
};

// Entry n - 1 is kind n, as the numbered comment on each entry marks. The order must match the
// kind numbers that marketevents.cpp draws and tests, such as the person kinds 4, 13, 14, 22 and
// 25 and the variant kinds 12 and 18, or stories would name the wrong subject.
constexpr MarketStoryRecord MarketStories[] = {
    {// 1 record harvest: grain
     "{base} in the {system} system makes history with record\n"
     " grain harvest. Farmers expect a surplus for months, and grain prices on base\n"
     " are set to fall.",
     "Last farmer on {base} in the {system} system\n"
     " has sold his share of the record harvest. The surplus of grain is gone and\n"
     " prices return to normal.",
     nullptr},
    {// 2 food stores destroyed: grain and foods
     "A terrorist attack by Kelvites destroys food stores on {base},\n"
     " {system} system. The base must buy grain and foods at any price until\n"
     " its stores are refilled.",
     "{base} in the {system} system has now fully replenished\n"
     " its food stores. The demand for grain and foods is back to normal.",
     nullptr},
    {// 3 furred beasts: furs
     "Unusually cold weather this year causes dramatic increase in the number of furred\n"
     " mynos on {base}, {system} system. Hunters bring in more furs than\n"
     " ever, and fur prices drop.",
     "Authorities reinstate hunting restrictions on furred mynos\n"
     " on {base} in the {system} system. The glut of furs is over.",
     nullptr},
    {// 4 rock concert: liquor
     "Infamous rock star {person} to give concert\n"
     " on {base} in the {system} system in two days.\n"
     " Authorities prepare for the usual disturbances that result from fans consuming too\n"
     " much alcohol in too little time.",
     "Peaceful concert on {base} in the {system}\n"
     " system leaves fans with an experience of a lifetime... and a hangover to match.",
     nullptr},
    {// 5 pet craze: pets
     "New craze sweeps {base} in the {system}\n"
     " system. {subject} is new popular pet and most families are\n"
     " looking to get one.",
     "New pet fad fades from {base} in the {system} system,\n"
     " leaving many families stuck with their new {subject}.",
     nullptr},
    {// 6 forest cut down: wood, and the works need everything else
     "A large area of forest on {base}, {system} system is to be\n"
     " cleared for a new magnoway. Wood floods the market, while the works buy\n"
     " in everything else the base can get.",
     "Last tree cut down under heavy protests to make way for new magnoway\n"
     " on {base}, {system} system. The wood sales end and the works are done.",
     nullptr},
    {// 7 gems deposit: gems
     "Newly opened mine on {base}, {system} system uncovers\n"
     " a rich deposit of gems. Traders expect gem prices on base to fall sharply.",
     "Gems deposit on {base} in the {system} system has been emptied.\n"
     " Average income on base increased by {number}% as a result.",
     nullptr},
    {// 8 metal order for a fleet: iron and tungsten
     "Planned construction of new Vessari fleet results in huge metal order\n"
     " on {base}, {system} system. The base buys all the iron and tungsten\n"
     " it can find.",
     "{base}, {system} reports that it now has all the required\n"
     " iron and tungsten for the new fleet. The metal order is closed.",
     "Fleet construction on {base} in the {system} system\n"
     " has been cancelled. The base no longer buys iron and tungsten above the\n"
     " usual amounts."},
    {// 9 fission reactor: plutonium and uranium
     "Despite environmentalist protests, new fission reactor on {base},\n"
     " {system} system is to be built. The base buys plutonium and uranium to\n"
     " fuel it.",
     "Environmentalists protest at grand opening of new fission reactor on {base}\n"
     ". The reactor is fuelled, and the orders for plutonium and uranium end.",
     nullptr},
    {// 10 art museum: artwork
     "New art museum to be built on {base} in\n"
     " the {system} system. The {subject} Museum buys artwork from\n"
     " collectors at generous prices.",
     "Recent budget deficit on {base}, {system} results in\n"
     " the closing of the {subject} Museum. Its purchases of artwork stop.",
     nullptr},
    {// 11 art collection: artwork
     "Art collection found at home of recently deceased millionaire\n"
     " on {base}, {system} system. Hundreds of pieces of artwork go on\n"
     " sale at low prices.",
     "All artworks recently discovered on {base}, {system} system\n"
     " have now been sold. Artwork prices return to normal.",
     nullptr},
    {// 12 holiday season: games, home entertainment, Gleamtoy(tm)
     "Holiday season approaching on {base} in the {system}\n"
     " system. {variant:Games are|Home entertainment is|Gleamtoy(tm) is} the most popular present this year.",
     "With the holiday season now over on {base}, {system} system,\n"
     " shops report {number} units\n"
     " of {variant:games|home entertainment|Gleamtoy(tm)} sold.",
     nullptr},
    {// 13 local movies: movies
     "New cultural initiative on {base}, {system} system to fund\n"
     " local movies. Director {person} leads a wave of new films, and\n"
     " movies sell cheaply on base.",
     "Local filmmaking subsidy plan on {base} in the {system}\n"
     " system ends. {person} and other directors make fewer movies, and\n"
     " prices return to normal.",
     nullptr},
    {// 14 solid ship fuel: advanced fuels
     "Experiment with new solid ship fuel proves very promising. Lead\n"
     " scientist {person} of {base}, {system} system starts\n"
     " production, and advanced fuels sell cheaply there.",
     "New solid fuel experiment on {base} in the {system} system declared\n"
     " a failure by {person}. The cheap advanced fuels are gone.",
     nullptr},
    {// 15 computer virus: computers and software
     "New powerful computer virus sweeps across {base} in the {system}\n"
     " system. Infected computers and software must be replaced, and both\n"
     " fetch high prices on base.",
     "Computer equipment on {base} in the {system} system has now\n"
     " been cleaned of the virus. Demand for computers and software falls back.",
     nullptr},
    {// 16 new spaceport: construction
     "{base} in the {system} system to begin construction of new\n"
     " spaceport. The base buys all the construction materials it can get.",
     "Construction of new spaceport on {base}, {system} system has been\n"
     " completed. The demand for construction materials is over.",
     nullptr},
    {// 17 factory fire: factory equipment
     "Fire destroys multiple factories on {base}, {system} system.\n"
     " The base needs factory equipment urgently and pays well for it.",
     "Temporary factories have been built on {base}, {system} and\n"
     " production is back to normal. The base no longer needs extra factory\n"
     " equipment.",
     nullptr},
    {// 18 food dispensers or home appliances
     "Ostrivane Incorporated on {base} in the {system}\n"
     " system introduces new line of {variant:food dispensers|home appliances}.\n"
     " This new generation of technology promises higher quality for a lower price.",
     "Ostrivane Incorporated withdraws new\n"
     " {variant:food dispenser|home appliance} from markets on {base} in the {system} system\n"
     " after numerous faults have been discovered.",
     "First batch of new\n"
     " {variant:food dispensers|home appliances}\n"
     " have already sold out on {base} in the {system} system."},
    {// 19 holographics
     "The Lumavex/Orrindel Corporation on {base}, {system} system\n"
     " introduces a new line of holographics, sold cheaply on base.",
     "The Lumavex/Orrindel Corporation withdraws new\n"
     " holographics from markets on {base} in the {system} system\n"
     " after numerous faults have been discovered.",
     "First batch of new holographics\n"
     " have already sold out on {base} in the {system} system."},
    {// 20 epidemic: medical equipment
     "Epidemic outbreak on {base}, {system} system\n"
     ". Hospitals pay any price for medical equipment.",
     "Outbreak of epidemic on {base} in the {system} system is\n"
     " over. The demand for medical equipment returns to normal.",
     nullptr},
    {// 21 strike, plastic waste: plastics
     "Strike on {base} in the {system} system leaves\n"
     " plastic waste piling up. Plastics are sold off cheaply.",
     "Strike has been disbanded on {base}, {system}.\n"
     " The plastic waste is cleared, and plastics prices return to normal.",
     nullptr},
    {// 22 exclusive restaurant: luxury foods
     "New exclusive restaurant to open on {base} in the {system}\n"
     " system. Actor {person} is to run it; luxury foods are\n"
     " bought in at high prices.",
     "New exclusive restaurant opened by actor {person}\n"
     " on {base}, {system} system goes bankrupt after\n"
     " only {number} days in business.",
     nullptr},
    {// 23 robot workers
     "Municipal decision on {base}, {system} system\n"
     " to replace striking workers with robots. The base buys robot workers\n"
     " at high prices.",
     "Strike avoided on {base}, {system} system. Robots will only\n"
     " work alongside people. The demand for robot workers ends.",
     nullptr},
    {// 24 space battle cleanup: space salvage
     "Nearby space battle leaves massive cleanup job for {base}\n"
     ". Salvage crews bring in space salvage by the ton, and prices drop.",
     "{base} in the {system} system happy to report\n"
     " that the cleanup is complete. The flood of space salvage is over.",
     nullptr},
    {// 25 clothing designer: textiles
     "Famous clothing designer {person}\n"
     " opens a workshop on {base}, {system} system. Textiles are in\n"
     " high demand.",
     "Clothing designer {person} forced to\n"
     " close the workshop on {base}, {system} system. The demand for\n"
     " textiles ends.",
     nullptr},
    {// 26 enemy movements: weaponry
     "Fear of recent enemy movements through {system} system has population\n"
     " of {base} arming itself. Weaponry sells at high prices.",
     "Government assurances on {base}, {system} that there are no\n"
     " enemies near calm the population. The demand for weaponry falls back.",
     nullptr},
    {// 27 local author: books
     "Local author on {base}, {system} system releases\n"
     " a new book. Printers work day and night, and books sell cheaply.",
     "Following negative reviews of local author's book on {base}, {system}\n"
     " the print run stops. Book prices return to normal.",
     nullptr},
    {// 28 drug users: Lumeric and Zephrane
     "Substantial increase in drug users on {base}, {system} system\n"
     ". Lumeric and Zephrane fetch high prices.",
     "Local police cooperates with schools and workplaces on {base} in\n"
     " the {system} system. Drug use falls, and with it the demand for\n"
     " Lumeric and Zephrane.",
     nullptr},
    {// 29 slave labour law: slaves
     "Local government on {base} in the {system}\n"
     " system legalises slave labour. Slaves are in high demand on base.",
     "Slave legalization law on {base}, {system} system has\n"
     " been repealed. The demand for slaves ends.",
     nullptr},
};
// Keeps the table at exactly 29 entries, so kind - 1 stays inside it for every kind 1..29 that
// passes the range checks.
static_assert(sizeof(MarketStories) / sizeof(MarketStories[0]) == 29);

// The choice of a {variant:a|b|c}: the subject's digit, the first when it names none.
std::string_view ChooseVariant(std::string_view choices, const std::string& subject) {
    // Only a lone digit counts: subject "2" gives pick 1, and so on "Games are|Home entertainment
    // is|Gleamtoy(tm) is" yields "Home entertainment is". An empty subject, a name or "12" gives
    // pick 0, the first choice.
    int pick = subject.size() == 1 && subject[0] >= '1' && subject[0] <= '9' ? subject[0] - '1' : 0;
    // Skips one choice per bar; when the digit asks for more choices than there are, the loop
    // stops at the last one, so "9" on three choices yields the third.
    for (int i = 0; i < pick; i++) {
        size_t bar = choices.find('|');
        if (bar == std::string_view::npos) break;
        choices.remove_prefix(bar + 1);
    }
    // For the last choice find returns npos, and substr then takes the rest of the view.
    return choices.substr(0, choices.find('|'));
}

// Builds the result left to right: with Base "Port A" and System "Vega", "{base} in the {system}
// system" becomes "Port A in the Vega system".
std::string FillIn(std::string_view text, const StoryNamesRecord& names) {
    std::string out;
    while (!text.empty()) {
        // The closing brace is sought only after an opening one; with no opening brace, or one
        // never closed, the rest of the text is copied as it stands.
        size_t open = text.find('{');
        size_t close = open == std::string_view::npos ? open : text.find('}', open);
        if (close == std::string_view::npos) {
            out += text;
            break;
        }
        // Copies the plain text before the brace, then takes the key between the braces, such as
        // "base" from "{base} in".
        out += text.substr(0, open);
        std::string_view key = text.substr(open + 1, close - open - 1);
        // A key that matches none of these branches is dropped, braces and all, and nothing takes
        // its place.
        if (key == "base") out += names.Base;
        else if (key == "system") out += names.System;
        else if (key == "person") out += names.Person;
        else if (key == "subject") out += names.Subject;
        else if (key == "number") out += std::to_string(names.Number);
        else if (key.substr(0, 8) == "variant:") out += ChooseVariant(key.substr(8), names.Subject);
        // Moves past the closing brace so the next search starts on unread text.
        text.remove_prefix(close + 1);
    }
    return out;
}

}  // namespace

bool HasTwoClosings(uint8_t kind) {
    // The range check comes first, so a kind outside 1..29 reads no entry and reports false.
    return kind >= 1 && kind <= 29 && MarketStories[kind - 1].SecondClosing != nullptr;
}

std::string MarketStoryText(uint8_t kind, bool opening, int form, const StoryNamesRecord& names) {
    if (kind < 1 || kind > 29) return "";
    const MarketStoryRecord& story = MarketStories[kind - 1];
    // An opening ignores form. A closing takes SecondClosing only for form 2 on a kind that has
    // one, so form 2 on a kind with one closing falls back to Closing.
    const char* text = opening                                       ? story.Opening
                       : form == 2 && story.SecondClosing != nullptr ? story.SecondClosing
                                                                     : story.Closing;
    return FillIn(text, names);
}

void WriteStoryLines(const std::string& text) {
    ClearDialogueLines();
    int line = 1;
    size_t start = 0;
    while (line <= DialogueLineCount - 1 && start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        // Each line is cut to DialogueLineLimit characters; the part cut off is lost, not carried
        // over to the next line.
        DialogueLines[line++] = text.substr(start, std::min(end - start, DialogueLineLimit));
        // Steps past the '\n'; after the last line start passes size(), which ends the loop.
        start = end + 1;
    }
}
