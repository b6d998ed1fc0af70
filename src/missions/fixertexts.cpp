/*
 * Builds the handheld text of an accepted fixer job and of a quest mission. A job's fields are
 * read from its player mission slot, its kind picks one wording from FixerWordings, and FixerValue
 * supplies the values for the wording's placeholders, falling back to CommonOfferValue. Both
 * writers end with DrawAcceptedMissionText and a status line.
 */
#include "missions/fixertexts.h"

#include <string>
#include <vector>

#include "missions/lifecycle.h"
#include "missions/offertexts.h"
#include "world/missionrecords.h"
#include "world/namekeys.h"
#include "world/questrecords.h"
#include "world/vocabulary.h"

namespace {

// The fixers' and officials' jobs, kinds 101..114, as buffer lines: each kind
// has one wording, its payment sentence last.
const Wording FixerWordings[] = {
    {"Deliver a message to {FullName2} on {Base3} in the {System3} system.", "{Payment}"},
    {"Deliver a message to the {Name2} at Nav {Nav4} in the {System3} system.", "{Payment}"},
    {"Deliver an item to {FullName2} on {Base3} in the {System3} system.", "{Payment}"},
    {"Deliver an item to the {Name2} at Nav {Nav4} in the {System3} system.", "{Payment}"},
    {"Assassinate the {Faction9} {Pilot}{FullName2} somewhere in the {Places3or} system.", "{Payment}"},
    {"Transport {FullName2} to {Base3} in the {System3} system.",
     " Automatic payment of {Pay} credits when mission is completed."},
    {"Smuggle {Units} units of {Commodity5} to {FullName2} on {Base3} in the {System3} system.", "{Payment}"},
    {"Smuggle {Units} units of {Commodity7} to the {Name2} at Nav {Nav4} in the {System3} system.", "{Payment}"},
    {"Find and rescue the ejected pilot {FullName2} at a nav point in the {System3} system. Transport {FullName2}",
     " to {Base5} in the {System5} system. Automatic payment", " of {Pay} credits upon arrival at destination."},
    {"Rescue the ejected pilot {FullName2} at Nav {Amount2} in the {System3} system. Transport {FullName2}",
     " to {Base5} in the {System5} system. Automatic payment", " of {Pay} credits upon arrival at destination."},
    {"Find and pick up jettisoned cargo at a nav point in the {System3} system. Deliver cargo to {FullName1}",
     " on {Base1} in the {System1} system for payment of {Pay} credits."},
    {"Pick up jettisoned cargo at Nav {Amount2} in the {System3} system. Deliver cargo to {FullName1}",
     " on {Base1} in the {System1} system for payment of {Pay} credits."},
    {"Intercept and destroy the {Name2} travelling from Nav {Nav4}",
     " to Nav {Nav5} in the {System3} system. Pick up the cargo left behind and deliver it to",
     " {FullName1} on {Base1} in the {System1} system for payment", " of {Pay} credits."},
    {"Kill {FullName2} on {Base3} in the {System3} system.", "{Payment}"},
};
// Entries are indexed by Kind - MessageToPersonKind, so their order must stay that of kinds
// 101..114. Kinds 106 and 109..113 spell out their payment instead of using {Payment}.
constexpr int FixerWordingCount = sizeof(FixerWordings) / sizeof(FixerWordings[0]);

// The number after a placeholder's name arrives as k, as {FullName2} reads Name2 and {Faction9}
// reads Params[9]. A Faction number outside 1..13 reads Params[0], and FullName with any other
// number gets an empty key.
bool FixerValue(const std::string& name, int k, const OfferFieldsRecord& f, std::string& value) {
    if (name == "FullName") value = NameKeyFullName(k == 1 ? f.Name1 : k == 2 ? f.Name2 : "");
    else if (name == "Faction") value = FactionName(f.Params[k >= 1 && k <= 13 ? k : 0]);
    else if (name == "Pilot") value = f.Params[9] == 3 || f.Params[9] == 7 ? "pilot " : "";
    else if (name == "Places3or") value = OfferPlaceList(f, 3, 6, " or ");
    else if (name == "Amount" && k == 2) value = std::to_string(f.Amounts[2]);
    else if (name == "Payment")
        value = ExpandOfferPiece(f.GiverIsClient ? " Return to {FullName1} on {Base1} in the {System1} system for "
                                                   "payment of {Pay} credits when mission is completed."
                                                 : " Automatic payment of {Pay} credits when mission is completed.",
                                 f, FixerValue);
    else return CommonOfferValue(name, k, f, value);
    return true;
}

}  // namespace

void WriteFixerMissionText(uint8_t slot) {
    OfferFieldsRecord f;
    // An unreadable slot leaves the text as it was.
    if (!ReadOfferFields(PlayerMissionTable, slot, f)) return;
    int wording = f.Kind - MessageToPersonKind;
    // A kind outside 101..114 blanks the lines.
    if (wording >= 0 && wording < FixerWordingCount) FillOfferText(FixerWordings[wording], f, FixerValue);
    else OfferTextLines.Fill("");
    bool ended = f.Failed || f.Expired;
    // "Collect payment" shows only for a job that is completed, neither failed nor expired, and
    // whose giver still owes at the stage held in Params[FixerStageParam].
    bool owed = !ended && f.Completed && GiverOwesPayment(f.Kind, f.GiverIsClient, f.Params[FixerStageParam]);
    DrawAcceptedMissionText(owed ? "Collect payment" : MissionStatusLine(f));
}

void WriteQuestMissionText(uint8_t questMission) {
    // A quest mission that is not held leaves the text unchanged.
    if (!QuestMissions.Holds(questMission)) return;
    const QuestMissionRecord& q = QuestMissions[questMission];
    OfferTextLines.Fill("");
    OfferTextLines[1] = q.Description.substr(0, OfferTextLineLength);
    // Only the status flags and the expiry date are copied into f for the status line.
    OfferFieldsRecord f;
    f.Completed = q.Completed;
    f.Expired = q.Expired;
    f.Failed = q.Failed;
    f.Deadline = q.ExpiryDate;
    bool ended = f.Completed || f.Expired || f.Failed;
    // A running quest mission with no expiry date shows no status line.
    DrawAcceptedMissionText(ended || !f.Deadline.empty() ? MissionStatusLine(f) : "");
}
