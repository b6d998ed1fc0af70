/*
 * Turns a Mercenaries' Guild combat offer into its board text. WriteCombatOfferText reads the
 * offer's fields, picks the block of wordings by kind and the wording within it by TextVariant,
 * and passes that wording to FillOfferText with CombatValue as the resolver of its braced
 * placeholders. CombatValue answers the combat names from the offer's Params and Amounts and hands
 * every other name to CommonOfferValue. Where a value itself holds placeholders, it goes back
 * through Expand, which calls ExpandOfferPiece with the same resolver. The filled buffer is then
 * drawn in a frame under the kind's title.
 */
#include "missions/combattexts.h"

#include <string>
#include <vector>

#include "missions/offertexts.h"
#include "world/missionrecords.h"
#include "world/namekeys.h"
#include "world/vocabulary.h"

namespace {

// The wordings of kinds 51..60, as buffer lines.
const std::vector<Wording> CombatWordings[10] = {
    {{"Capable pilot required to patrol {Navs} nav points in the {System1} system.",
      " {Company} pays {Pay} credits to eliminate {Faction2} presence after mission's end."},
     {"Opportunity exists for pilot to patrol {Navs} nav points in the {System1} system,",
      " targeting {Faction2} trespassers, at a payment of {Pay} credits.",
      " {Company} guarantees payment following completion of mission."},
     {"Trouble in {System1} system with {Faction2} forays requires {Company} to solicit help.",
      " Offering {Pay} credits to pilot who will patrol",
      " {Navs} nav points. Payment will be electronically transferred to your account."},
     {"Public notice. Patrol duty available in {System1} system.",
      " Intermittent {Faction2} encroachment threatens local bases.", " {Pay} credits paid upon successful patrol",
      " of {Navs} designated nav points."},
     {"{Company} needs mercenary to patrol {Navs} nav points in the {System1} system,",
      " willing to pay {Pay} credits for service.", " Clandestine {Faction2} activity reported in the vicinity."},
     {"{Company} seeks patrol of {Navs} designated nav points in the {System1} system.",
      " Encounter with {Faction2} ships possible.", " Completed tour pays {Pay} credits."},
     {"{Company} concerned about {Faction2} infiltration solicits patrol of {Navs} nav points in the {System1} "
      "system.",
      " Employer will pay {Pay} credits to any pilot who will engage {Faction2} vessels."},
     {"{Company} seeks patrol in the {System1} system along {Navs} nav points.",
      " Insurgent activity from {Faction2} forces likely.", " Offering {Pay} credits upon conclusion of mission."},
     {"Serve! {Company} seeks adventurous pilot to patrol up to {Navs} nav points in the {System1} system for "
      "{Faction2} build up.",
      " Pending successful patrol, {Pay} credits will be deposited into your account."}},
    {{"Easy money. {Company} seeks scout to assess {Faction3} presence in the {System1} system, Nav {Nav2}.",
      " Automatic reporting, automatic deposit of {Pay} credits."},
     {"{Company} highly desirous of scout willing to assess {Faction3} forces at Nav {Nav2} in {System1} system.",
      " Payment of {Pay} credits electronically deposited following successful mission."},
     {"{Company} seeks discreet pilot to scout Nav {Nav2} in the {System1} system.",
      " Payment of {Pay} credits will follow successful engagement."},
     {"Suspected {Faction3} activity has {Company} seeking assessment of Nav {Nav2} in the {System1} system.",
      " {Pay} credits to any pilot who can confirm or disprove suspicion."}},
    {{"High risk contract. {Company} in system {System1} seeks proficient pilots for flight restriction "
      "enforcement against {Size}{Faction3} build up at Nav {Nav2}.",
      " Pay of {Pay} credits commensurate with number of enemy hits."},
     {"Hard, ruthless freelancer sought to clear traffic lane at Nav {Nav2} in the {System1} system of "
      "{Size}{Faction3} presence.",
      " {Company} guarantees {Pay} credits immediately pending conclusion of mission."},
     {"Big bucks for dedicated professional. Need {Size}{Faction3} presence eliminated at Nav {Nav2} in the "
      "{System1} system.",
      " Paying {Pay} credits for thorough work."},
     {"{Size}{Faction3} ships at Nav {Nav2} in the {System1} system are terrorizing travellers.",
      " {Company} offers {Pay} credit reward to any mercenary who can restore the peace."}},
    {{"{System1} system experiencing trouble with {Size}{Faction3} trespassers.",
      " To quell tourist unrest, {Base1} seeks tough pilot.",
      " {Pay} credits will be automatically credited with deterrence of offending vessels."},
     {"Reinforcements needed in the {System1} system immediately.",
      " Experienced fighters are urged to report to {Base1} prepared for combat.",
      " Instant compensation of {Pay} credits made upon eradication of {Size}{Faction3} threat."},
     {"Base under siege. Fighter pilots needed to combat {Size}{Faction3} aggression at {Base1} in the {System1} "
      "system.",
      " When calm returns, {Pay} credit reward will be automatically credited to your account."},
     {"Commandos sought for surgical defense of {Base1} in the {System1} system from a {Size}{Faction3} attack.",
      " Mission has an anticipated short duration and a price tag of {Pay} credits at mission's end."},
     {"Due to overwhelming opposition, {Base1} in {System1} system seeks reinforcements.",
      " Qualified pilots unafraid of {Size}{Faction3} blockade are offered {Pay} credits pending successful "
      "defense of base."},
     {"As a precaution against {Size}{Faction3} incursions into {Base1}'s space, capable combat veteran wanted.",
      " Report to base in the {System1} system for automatic payment of {Pay} credits following lessened "
      "tensions in the system."},
     {"{Base1} in the {System1} system urgently wishes to supplement defense forces.",
      "{Size} seems likely due to increased {Faction3} activity along surrounding nav points.",
      " {Pay} credits paid after assault repelled."}},
    {{"Assistance needed. The {ShipClass5} class ship '{Name1}' is travelling through the {System1} system and "
      "seeks escort from Nav {Nav3} to Nav {Nav2}.",
      " Service in exchange for {Pay} credits."},
     {"Valuable cargo transport puts the {ShipClass5} class ship '{Name1}' at risk of Pirate attacks.",
      " Escort required from Nav {Nav3} to Nav {Nav2} in the {System1} system.",
      " {Pay} credits available for the right pilot."},
     {"Ship unfamiliar with the {System1} system looking for pilot to escort it from Nav {Nav3} to Nav {Nav2}.",
      " The {ShipClass5} class ship '{Name1}' pays {Pay} credits for protection."},
     {"Job offer in {System1} system! Escort the {ShipClass5} class ship '{Name1}' from Nav {Nav3} to Nav {Nav2}.",
      " Automatic transfer of {Pay} credits to your account following safe arrival at destination."}},
    {{"The {ShipClass6} class ship '{Name1}' will be docking with the {Name2} at Nav {Nav3} in the {System1} "
      "system.",
      " Pilot needed to escort it from Nav {Nav2} to this rendezvous for an automatic payment of {Pay} credits."},
     {"Protect the {ShipClass6} class ship '{Name1}' as it travels from Nav {Nav2} in the {System1} system to a "
      "meeting with the {Name2} at Nav {Nav3}.",
      " Payment of {Pay} credits is guaranteed after completed rendezvous."},
     {"Experienced pilot wanted! The {ShipClass6} class ship '{Name1}' is delivering valuable cargo to the "
      "{Name2} and seeks mercenary to escort it from Nav {Nav2} to Nav {Nav3} in the {System1} system.",
      " Following succesful docking and cargo transfer, {Pay} credits will be awarded."},
     {"Recent Pirate attacks in the {System1} system has the {ShipClass6} class ship '{Name1}' looking for escort "
      "as it leaves Nav {Nav2} for a rendezvous with the {Name2} at Nav {Nav3}.",
      " Safe journey results in an automatic deposit of {Pay} credits to your account."}},
    {{"{Line1}", " May have fled to the {Places2or} system."},
     {"Can you stop {Faction7} attacks?",
      " If the answer is 'yes', search systems {Places1and} and hit {Target} for a reward of {Pay} credits."},
     {"Help keep vital shipping lanes open.",
      " A bounty of {Pay} credits will be electronically transferred to any pilot who can eradicate {Target} in "
      "the {Places1or} system."},
     {"Deadly {Faction7} operating out of the {Places1and} systems is disrupting free trade.",
      " {Company} will auto post reward of {Pay} credits to your account for destruction of the {TargetEnd}"},
     {"{Company} offers reward for killing {Target}, best sought between {Places1and} systems.",
      " {Pay} credits tendered by automatic transfer."}},
    {{"Wanted criminal! A reward is hereby posted for the {Faction7} {FullName1}.",
      " Target was last seen in the {System1} system, but could currently be located in the {Places2or} system.",
      " {Pay} credits await any person who can capture and deliver this menace to {Base9} prison base in the "
      "{System9} system."},
     {"Attention bounty hunters! A dangerous {Faction7} is wanted for crimes against the Vessarate.",
      " Search systems {Places1and} and capture {FullName1}. Reward of",
      " {Pay} credits awarded once the prisoner has been safely delivered to",
      " {Base9} prison base in the {System9} system."},
     {"The {Faction7} {FullName1} is wanted for repeated raids on {Company} ships.",
      " Earn {Pay} credits by capturing this criminal somewhere in the {Places1or}",
      " system and deliver to {Base9}, {System9}."},
     {"The vessarate has offered a reward of {Pay} credits for the capture of the {Faction7} {FullName1}.",
      " Reports indicate that target is currently in the {Places1or} system.",
      " Claim reward by delivering target to {Base9} prison in the {System9} system."}},
    {{"Major {Faction3} activity in the {System1} system requires {Company} to arrange raid party.",
      " Join {Mercs} mercenaries for sweep of {Sweep} nav points, targeting all hostiles encountered.",
      " Completed sweep pays {Pay} credits."},
     {"{Mercs} Hunters at Nav {Nav2} in the {System1} system seek experienced pilot to join them for eradication "
      "of {Faction3} presence along {Sweep} nav points.",
      " {Company} guarantees payment of {Pay} credits to each mercenary in the raid party. "},
     {"Prove your worth! {Company} in {System1} system is looking for pilot to sweep {Sweep} nav points with "
      "{Mercs} other mercenaries. Any encounters with {Faction3} forces should result in swift termination.",
      " {Pay} credits automatically transferred to your acount pending completed raid."},
     {"{Faction3} ships amassing at {Sweep} nav points in the {System1} system provokes {Company} to take action.",
      " {Pay} credits available to pilot who will join {Mercs} mercenaries in an extermination raid."}},
    {{"A {CapFaction} cruiser is wrecking havoc in the {System1} system. Join {Hunters} Hunters at Nav {Nav3} and "
      "go with",
      " them to Nav {Nav2} where the {CapClass} class ship is preparing for its next attack.",
      " {Pay} credits will be awarded on destruction of this terror."},
     {"Mercenary wanted! The Vessarate is stretched thin and seeks one more mercenary to",
      " help wipe out a {CapFaction} {CapClass} class vessel at", " Nav {Nav2} in the {System1} system.",
      " Join {Hunters} other mercs at Nav {Nav3} and assist them in the destruction of", "{Line5}"},
     {"Serve the Vessarate by destroying a {CapFaction} capital ship at Nav {Nav2} in the {System1} system.",
      " {Hunters} Hunters await at Nav {Nav3}, ready to join you on a raid against",
      " this {CapClass} class ship. Upon completion of mission, the Vessarate guarantees an",
      " automatic payment of {Pay} credits to each surviving Hunter."},
     {"Urgent! The {System1} system is under attack from a {CapFaction} cruiser.", "{Line2}",
      " pushed back to Nav {Nav2}, but help is needed to deal it the final blow. Meet {Hunters} other Hunters at",
      " Nav {Nav3} and rid the system of this menace. {Pay} credits awaits you."}},
};

// Indexed by Kind - PatrolKind, the same index as CombatWordings, so the two tables must keep the
// same order and the same count of ten.
const char* const CombatTitles[10] = {"PATROL NAV POINTS",    "SCOUT NAV POINT",       "ATTACK HOSTILES",
                                      "DEFEND BASE",          "ESCORT SHIP",           "ESCORT SHIP TO RENDEZVOUS",
                                      "BOUNTY HUNTING, DEAD", "BOUNTY HUNTING, ALIVE", "JOIN RAID",
                                      "DESTROY CAPITAL SHIP"};

// The size words of kinds 53 and 54 by wording, for a force of 30, of 80 and of 55.
struct SizeWordsRecord {
    // Kind is the offer kind and Wording is the 1-based TextVariant this row serves; SizeWord
    // matches both before it looks at the force.
    uint8_t Kind, Wording;
    const char *Light, *Heavy, *Middle;
};
// Only kinds 53 and 54 have rows, matching the wordings that hold {Size}. The words carry their
// own trailing space and case because {Size} sits directly before {Faction3} or at a sentence
// start; for example, kind 53 wording 4 gives "A few Grathuun ships at Nav...". In the last row
// the word is a sentence subject with a leading space, so the Middle word is " Strike" rather than
// empty.
const SizeWordsRecord SizeWords[] = {
    {53, 1, "light ", "heavy ", ""},        {53, 2, "minor ", "major ", ""},
    {53, 3, "minor ", "major ", ""},        {53, 4, "A few ", "A horde of ", ""},
    {54, 1, "a few ", "numerous ", ""},     {54, 2, "minor ", "massive ", ""},
    {54, 3, "minor ", "extreme ", ""},      {54, 4, "small-scale ", "large-scale ", ""},
    {54, 5, "small ", "strong ", ""},       {54, 6, "modest ", "substantial ", ""},
    {54, 7, " Minor strike", " Major strike", " Strike"},
};

// Takes the first row whose kind and wording match and picks its word from the force in Params[4].
// A force other than 30, 80 or 55 gives an empty word, and so does a kind or wording with no row.
// For example, kind 54 wording 7 with Params[4] = 80 gives " Major strike", so the line reads "
// Major strike seems likely due to increased ... activity".
std::string SizeWord(const OfferFieldsRecord& f) {
    for (const SizeWordsRecord& s : SizeWords) {
        if (s.Kind != f.Kind || s.Wording != f.TextVariant) continue;
        if (f.Params[4] == 30) return s.Light;
        if (f.Params[4] == 80) return s.Heavy;
        if (f.Params[4] == 55) return s.Middle;
        return "";
    }
    return "";
}

// Counts the nonzero Params from first to last inclusive; a range with first above last counts
// nothing. For example, Navs counts Params[3..10], so three filled slots there read "3 nav
// points".
int CountSet(const OfferFieldsRecord& f, int first, int last) {
    int n = 0;
    for (int p = first; p <= last; p++)
        if (f.Params[p] != 0) n++;
    return n;
}

// When Params[7] is 1 or 5, the target is written with its faction and full name; any other value
// falls back to the unnamed rogue Grathuun in Target, TargetEnd and Line1.
bool NamedTarget(const OfferFieldsRecord& f) { return f.Params[7] == 1 || f.Params[7] == 5; }

// Maps the capital ship type in Params[4] to its class word; any type not listed gives an empty
// string, which leaves a gap in the "{CapClass} class" phrases.
std::string CapitalClass(uint8_t type) {
    if (type == 1 || type == 2) return "Calvarel";
    if (type == 201) return "Tovallis";
    if (type == 204) return "Ruvokh";
    return "";
}

// Declared ahead because Expand passes CombatValue to ExpandOfferPiece while CombatValue itself
// calls Expand, so the two recurse into each other.
bool CombatValue(const std::string& name, int k, const OfferFieldsRecord& f, std::string& value);

// Expands one piece of text with the combat resolver, so text that a value builds, such as "the
// {Faction7} {FullName1}", gets its own placeholders filled the same way.
std::string Expand(const char* piece, const OfferFieldsRecord& f) { return ExpandOfferPiece(piece, f, CombatValue); }

// The placeholder arrives split into its name and trailing number, so {Faction7} comes in as
// "Faction" with k = 7 and reads Params[7]. It returns true once a name is answered here; any
// unlisted name goes to CommonOfferValue, whose answer is returned as it stands.
bool CombatValue(const std::string& name, int k, const OfferFieldsRecord& f, std::string& value) {
    // A number outside 1..13, including a placeholder without one, reads Params[0], so the index
    // never leaves the array.
    const uint8_t p = f.Params[k >= 1 && k <= 13 ? k : 0];
    // Faction and ShipClass are the only names that use the generic p; the other names pick their
    // own fields.
    if (name == "Faction") value = FactionName(p);
    else if (name == "ShipClass") value = ShipTypeName(p);
    else if (name == "FullName") value = NameKeyFullName(f.Name1);
    else if (name == "Navs") value = std::to_string(CountSet(f, 3, 10));
    else if (name == "Size") value = SizeWord(f);
    else if (name == "Target")
        value = NamedTarget(f) ? Expand("the {Faction7} {FullName1}", f) : "a rogue Grathuun";
    else if (name == "TargetEnd") value = NamedTarget(f) ? Expand("{Faction7} {FullName1}.", f) : "Grathuun.";
    else if (name == "Places2or") value = OfferPlaceList(f, 2, 4, " or ");
    else if (name == "Places1or") value = OfferPlaceList(f, 1, 4, " or ");
    else if (name == "Places1and") value = OfferPlaceList(f, 1, 4, " and ");
    else if (name == "Mercs")
        value = std::to_string(CountSet(f, 7, 8) + (f.Amounts[2] > 0) + (f.Amounts[3] > 0));
    else if (name == "Sweep") value = std::to_string(CountSet(f, 4, 6));
    else if (name == "Hunters") value = std::to_string(CountSet(f, 6, 12));
    else if (name == "CapFaction")
        value = FactionName(f.Params[4] == 204 ? 2 : (f.Params[4] == 1 || f.Params[4] == 201) ? 1 : 5);
    else if (name == "CapClass") value = CapitalClass(f.Params[4]);
    else if (name == "Line" && k == 1)
        value = Expand(NamedTarget(f) ? "Reward of {Pay} credits is hereby posted for the death of the {Faction7} "
                                        "{FullName1}, last spotted in the {System1} system."
                                      : "Reward of {Pay} credits is hereby posted for the death of a rogue "
                                        "Grathuun, last spotted in the {System1} system.",
                       f);
    else if (name == "Line" && k == 2)
        value = Expand(f.Params[4] == 204 ? " The {CapClass} class ship has been"
                                          : " The {CapClass} class ship the {Name1} has been",
                       f);
    else if (name == "Line" && k == 5)
        value = Expand(f.Params[4] == 204 ? " the ship for a pay of {Pay} credits."
                                          : " the {Name1} for a pay of {Pay} credits.",
                       f);
    else return CommonOfferValue(name, k, f, value);
    // Every branch above reaches this line, so each name matched here reports handled, even when
    // its value came out empty.
    return true;
}

}  // namespace

// Draws nothing if the offer cannot be read or its kind lies outside the ten combat kinds; in that
// case, the buffer keeps whatever it held before.
void WriteCombatOfferText(uint8_t table, uint8_t index) {
    OfferFieldsRecord f;
    if (!ReadOfferFields(table, index, f) || f.Kind < PatrolKind || f.Kind > DestroyCapitalKind) return;
    // The kind range has been checked on the line above, so Kind - PatrolKind is always 0..9 here.
    const std::vector<Wording>& wordings = CombatWordings[f.Kind - PatrolKind];
    // TextVariant is 1-based. A variant of 0, or one past the block's count (a fifth wording for
    // kind 52, which has four), blanks the buffer instead, yet the frame and title are still drawn
    // below.
    if (f.TextVariant >= 1 && f.TextVariant <= wordings.size()) FillOfferText(wordings[f.TextVariant - 1], f, CombatValue);
    else OfferTextLines.Fill("");
    DrawOfferWithFrame(f, CombatTitles[f.Kind - PatrolKind]);
}
