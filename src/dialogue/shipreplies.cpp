/*
 * Builds the radio answers of ships in space: a faction reply chosen by attitude band and turn
 * variant, the casino ship's greetings and warnings, the hired wingman's answers, and the answers
 * of ships carrying the tag of one of the player's missions. MissionAnswer reads the ship's
 * MissionTag, finds the record in PlayerMissions and dispatches on its Kind to one handler. That
 * handler may also rewrite orders in the Fighters and Capitals tables, set MissionContacted, tick
 * StepDone, add the mission to the active ones or complete it. MissionContacted is what keeps a
 * second hail from starting a convoy or an escort again.
 */
#include "dialogue/shipreplies.h"

#include <array>
#include <string>
#include <utility>

#include "casino/casinoship.h"
#include "dialogue/landingcontract.h"
#include "dialogue/wingmen.h"
#include "missions/lifecycle.h"
#include "missions/missionprogress.h"
#include "platform/random.h"
#include "space/spacescene.h"
#include "world/credits.h"
#include "world/missionrecords.h"
#include "world/missionslots.h"
#include "world/playerstate.h"
#include "world/shiporders.h"
#include "world/ships.h"
#include "world/shipclasses.h"
#include "world/starmap.h"
#include "world/vocabulary.h"

namespace {

// One reply; where a female player hears other words, Female holds them.
struct ReplyTextRecord {
    // Given to a male player, and to every player when Female stays null.
    const char* Male;
    const char* Female = nullptr;
};
using BandReplies = std::array<ReplyTextRecord, 3>;  // variants 1..3
// Each band holds three variants, reached by variant 1..3 as index variant - 1.
struct FactionRepliesRecord {
    BandReplies Friendly, Neutral, Hostile;
};

// By FactionCode 1..7.
const std::array<FactionRepliesRecord, 8> ShipReplyTable = {{
    {},
    {{{{"You're clear for klicks."}, {"Catch you on the next run."}, {"Looking sharp, ace."}}},
     {{{"Forget this meet happened, we got no problem."}, {"I didn't see you, and you're blind, got it?"},
       {"Not looking for trouble, ace."}}},
     {{{"You're finished, flyboy!", "You're finished, flygirl!"}, {"You're a loose end looking to be tied, pal!"},
       {"You're about to suck void, buddy!"}}}},
    {{{{"Fear not, my claws are sheathed, my belly full."},
       {"Monkey-boy, you make me laugh!", "Monkey-girl, you make me laugh!"},
       {"I grant you passage today, lucky ape!"}}},
     {{{"I have no time to dally with you, monkey-boy.", "I have no time to dally with you, monkey-girl."},
       {"I leave you for my brothers to kill."}, {"We are tracking you, keep your distance."}}},
     {{{"Your death will honor my name."}, {"Primate, cower before the claws of a warrior."},
       {"I shall mount your bones in my hall!"}}}},
    {{{{"Patrol to civilian craft, keep your distance."}, {"Your profile is clear to sector's edge."},
       {"Stick to established lanes for your own good."}}},
     {{{"Flying in shared air space. Keep your vid com open."}, {"We have you on our screens. Continue on course."},
       {"Entering disputed space. Report any disturbances."}}},
     {{{"We've accessed your file, pirate. You're dead."}, {"You've got quite a record, pal, but it ends here!"},
       {"Hey, give me a call when you get to Hell."}}}},
    {{{{"How's the going, friend?"}, {"Good to see a friendly ship."}, {"How's the business treating you?"}}},
     {{{"I'm not looking for any trouble."}, {"Just a passing merchant. Don't get nervous."},
       {"Maybe we can do business sometime."}}},
     {{{"Cut me some slack, will you."}, {"Please don't trash me, man!"},
       {"What are you trying to do, scare away my business?"}}}},
    {{{{"Traitor to humanity, feel our wrath!"}, {"Die by the very weapons you adore!"},
       {"Repent, technophile, and accept our judgement!"}}},
     {{{"Traitor to humanity, feel our wrath!"}, {"Die by the very weapons you adore!"},
       {"Repent, technophile, and accept our judgement!"}}},
     {{{"Traitor to humanity, feel our wrath!"}, {"Die by the very weapons you adore!"},
       {"Repent, technophile, and accept our judgement!"}}}},
    {{{{"Welcome to the happy hunting grounds."}, {"If you're smart, you'll watch your back."},
       {"Better clear out, there could be trouble soon."}}},
     {{{"Don't worry, I only kill for a fee."},
       {"Just smoking out a little game, flyboy.", "Just smoking out a little game, flygirl."},
       {"You're not on my list... this time."}}},
     {{{"Killing you will put me in the black, flyboy!", "Killing you will put me in the black, flygirl!"},
       {"Nothing personal, but your death is my gain."}, {"You've gotten careless, and the advantage is mine!"}}}},
    {{{{"We got this sector bottled tight, friend."}, {"Keep your eyes peeled for trouble, ace."},
       {"Let me know if you hit trouble in my quad."}}},
     {{{"Keep your nose clean in our sector."}, {"You're clear to pass."},
       {"Militia here, stick to your flight path."}}},
     {{{"Your luck has run out, along with my patience."}, {"This is your last run!"},
       {"You're not leaving this quad alive, pirate."}}}},
}};

// Indexed by variant - 1; the neutral and friendly bands share these, and the hostile band gets
// CasinoWarnings.
const std::array<const char*, 3> CasinoWelcomes = {"Everybody's welcome at the Lucky Lady casino!",
                                                   "You're cleared for docking.",
                                                   "No minors, dogs or weapons allowed. Ten drinks minimum."};
const std::array<const char*, 3> CasinoWarnings = {"Hostility is not tolerated.", "You're pushing your luck.",
                                                   "We'll add you helmet to our wall."};

// Drawn at random when the wingman's attitude is -20 or lower.
const std::array<const char*, 5> WingmanHostileLines = {
    "I knew you were trouble...", "I'll show you just how good I am!", "You'll regret the day you hired me!",
    "What is it with you people?", "Our business relationship ends here."};
// Drawn when WingmanOrderAccepted is set; WingmanRefusals are drawn when it is not.
const std::array<const char*, 10> WingmanAcknowledgements = {
    "Copy that.",          "You got it.",       "Sure thing.", "Affirmative.", "Whatever you say, boss.",
    "You're the boss.",    "Consider it done.", "No problem.", "My pleasure.", "Understood."};
const std::array<const char*, 5> WingmanRefusals = {"Sorry, can't do that.", "That's a negative.",
                                                    "Don't ask me to do that.", "I'm a mercenary, not a criminal.",
                                                    "What do you think I am? A pirate?"};

// The reply of a convoy or escort ship hailed again after it has already set off.
const std::array<const char*, 5> ShortAcknowledgements = {"Copy that.", "You got it.", "Sure thing.", "Affirmative.",
                                                          "Understood."};
// A ship asked to stop for transfer while attacking or breaking off answers with one of these and
// keeps its order.
const std::array<const char*, 3> BusyLines = {"I'm kinda busy... Mind lending a hand?",
                                              "I've got my hands full at the moment...",
                                              "You're gonna have to wait until I finish up here..."};

// Random(N) serves directly as the index, and every array passed here is non-empty.
template <size_t N>
const char* AnyOf(const std::array<const char*, N>& lines) {
    return lines[Random(N)];
}

// Said by a convoy or escort ship at the moment it is started.
constexpr const char* LetsGo = "Great! Let's get moving...";

// ---- Mission answers ----

// The ship of the answer in its table, seen through either record type.
struct MissionShip {
    // Selects the Capitals table when set, else Fighters.
    bool IsCapital;
    uint16_t Slot;
    uint8_t Tag;
    // A reference into PlayerMissions, so the StepDone changes the handlers make land in the
    // player's own record.
    PlayerMissionRecord& Mission;
    // The ship's display name, compared with the mission's Name1 or Name2 to tell whether this is
    // the ship the mission means.
    std::string Speaker;
};

// Sends a ship to a nav point of the system: fly to its position (MoveToOrder).
template <typename Ship>
void SendToNavPoint(Ship& s, uint16_t nav) {
    // The caller has already checked nav against the nav point bounds before this indexes
    // NavPoints.
    s.MissionContacted = true;
    s.Order = MoveToOrder;
    s.WaypointX = NavPoints[nav].X;
    s.WaypointY = NavPoints[nav].Y;
}

// Every live ship of both tables with the mission's tag that `wanted` accepts
// (fighters only when fightersOnly) is sent to the nav point.
template <typename Wanted>
void SendMissionShips(uint8_t tag, uint16_t nav, bool fightersOnly, Wanted wanted) {
    // Nav 0, or a nav past either the system's count or the array's size, sends nobody.
    if (nav < 1 || nav > NavPointCount || nav > MaxNavPoints) return;
    // Slot 0 is skipped; each loop stops at the live count or the table size, whichever comes
    // first.
    for (uint16_t i = 1; i < FighterCount && i < FighterSlots; i++)
        if (Fighters[i].Active && Fighters[i].MissionTag == tag && wanted(false, i)) SendToNavPoint(Fighters[i], nav);
    // Kind 60 asks for fighters only, so capital ships keep their orders.
    if (fightersOnly) return;
    for (uint16_t i = 1; i < CapitalCount && i < CapitalSlots; i++)
        if (Capitals[i].Active && Capitals[i].MissionTag == tag && wanted(true, i)) SendToNavPoint(Capitals[i], nav);
}

// Kinds 3, 5, 6, 104 and 108: the ship stops for the cargo transfer, unless it
// is fighting.
std::string TransferAnswer(const MissionShip& m, const std::string& name) {
    // Another ship of the same mission gets no line, so only the named contact stops for transfer.
    if (m.Speaker != name) return "";
    return WithShip(m.IsCapital, m.Slot, [](auto& s) -> std::string {
        uint8_t order = OrderCode(s.Order);
        // A fighting ship answers busy and keeps its order, so the player has to hail again once
        // the fight ends.
        if (order == AttackOrder || order == BreakOffOrder) return AnyOf(BusyLines);
        // Docks toward target 0, flagged with the player ship's hull type, before the transfer
        // line is returned.
        s.Order = DockOrder;
        s.Target = 0;
        s.TargetIsFighter = PlayerShipIsFighter();
        return "Decrease speed to zero and prepare for transfer.";
    });
}

// A convoy ship listed in the mission's Params: only a live ship still
// carrying the mission's tag counts (a lost ship's slot may hold another by now).
template <typename Ship>
void JoinConvoyShip(Ship& s, uint8_t tag, uint16_t destination) {
    if (s.MissionTag != tag) return;
    s.MissionContacted = true;
    s.Target = destination;
    // Every other convoy member gets a plain landing whatever its hull; only a capital speaker
    // gets the no-engage landing.
    s.Order = LandOrder;
}

// Kind 7: the convoy sets off for its base, the speaker with it.
std::string ConvoyAnswer(const MissionShip& m) {
    PlayerMissionRecord& mission = m.Mission;
    // Params[2] is the base every convoy ship lands at.
    uint16_t destination = mission.Params[2];
    bool started = WithShip(m.IsCapital, m.Slot, [&](auto& s) {
        // Already contacted means the convoy is under way, so nothing restarts and the mission is
        // not added twice.
        if (s.MissionContacted) return false;
        s.Target = destination;
        s.Order = m.IsCapital ? LandNoEngageOrder : LandOrder;
        s.MissionContacted = true;
        return true;
    });
    if (!started) return AnyOf(ShortAcknowledgements);
    // The mission turns active only on this first start.
    AddActiveMission(m.Tag);
    // Pairs of slot and hull type: the first member takes its type from Amounts[3], the rest from
    // Params 7, 9, 11 and 13.
    const std::array<std::pair<uint16_t, uint16_t>, 5> convoy = {{{mission.Params[4], static_cast<uint16_t>(mission.Amounts[3])},
                                                                  {mission.Params[6], mission.Params[7]},
                                                                  {mission.Params[8], mission.Params[9]},
                                                                  {mission.Params[10], mission.Params[11]},
                                                                  {mission.Params[12], mission.Params[13]}}};
    for (const auto& [slot, type] : convoy) {
        bool fighter = IsFighterHull(type);
        // Skips an empty entry, the speaker itself and any dead ship; the speaker match needs the
        // same slot and hull kind, since fighter and capital slots are numbered apart, so a
        // fighter in slot 4 is skipped for fighter 4 but joins when capital 4 speaks.
        if (slot == 0 || (slot == m.Slot && fighter == !m.IsCapital) || !IsLiveShip(slot, fighter)) continue;
        if (fighter)
            JoinConvoyShip(Fighters[slot], m.Tag, destination);
        else
            JoinConvoyShip(Capitals[slot], m.Tag, destination);
    }
    return LetsGo;
}

// Kinds 55 and 56: the escorted ship sets off, for its destination nav point
// (55) or to meet the ship of the rendezvous (56).
std::string EscortAnswer(const MissionShip& m, const std::string& name) {
    // Only the ship named by the mission's Name1 sets off.
    if (m.Speaker != name) return "";
    const PlayerMissionRecord& mission = m.Mission;
    return WithShip(m.IsCapital, m.Slot, [&](auto& s) -> std::string {
        // A second hail gets a short acknowledgement and changes nothing.
        if (s.MissionContacted) return AnyOf(ShortAcknowledgements);
        if (mission.Kind == 55) {
            uint16_t nav = mission.Params[2];
            // A nav out of range is still stored as the target but never read as a jump point, so
            // the ship lands instead of jumping.
            bool jump = nav >= 1 && nav <= NavPointCount && nav <= MaxNavPoints && NavPoints[nav].IsJumpPoint;
            s.Target = nav;
            s.Order = jump ? JumpOutNoEngageOrder : LandNoEngageOrder;
        } else {
            // Kind 56 docks with the rendezvous ship in Params[7], whose hull type in Params[8]
            // gives the fighter flag.
            s.Target = mission.Params[7];
            s.TargetIsFighter = IsFighterHull(mission.Params[8]);
            s.Order = DockNoEngageOrder;
        }
        s.MissionContacted = true;
        // Inside the lambda, so the mission is added only when this ship actually starts.
        AddActiveMission(m.Tag);
        return LetsGo;
    });
}

// Kind 59: the hunters of the raid party set off for the nearest nav point
// still held by the raid's enemies.
RadioLineRecord RaidAnswer(const MissionShip& m) {
    // Mission ships that are not hunters name themselves but say nothing.
    if (ShipFaction(m.IsCapital, m.Slot) != HunterFaction) return {m.Speaker, ""};
    // The first step counts as done on any hunter's answer, even when no nav point is left.
    m.Mission.StepDone[1] = true;
    uint8_t nav = NearestOpenMissionNavPoint(m.Tag);
    uint16_t enemies = m.Mission.Params[3];
    // Nav 0 means no open nav point remains, and nobody moves.
    if (nav > 0)
        SendMissionShips(m.Tag, nav, false, [&](bool isCapital, uint16_t i) {
            // A capital speaker sends every tagged ship; a fighter speaker sends all but the ships
            // of the enemy faction in Params[3].
            return m.IsCapital || ShipFaction(isCapital, i) != enemies;
        });
    // A capital speaker always gives the go line; a fighter gives it only when a nav point was
    // found.
    bool go = nav > 0 || m.IsCapital;
    return {"Hunter", go ? "You bet! Let's go score some kills!" : "Looks like you already cleaned up..."};
}

// Kind 60: the hunters set off for the capital ship's nav point.
std::string CapitalHuntAnswer(const MissionShip& m) {
    // Only a hunter fighter answers; capital speakers and other factions return no text.
    if (m.IsCapital || ShipFaction(false, m.Slot) != HunterFaction) return "";
    m.Mission.StepDone[1] = true;
    // StepDone[2] already set means the target is dealt with, so no ship is sent.
    if (m.Mission.StepDone[2]) return "You already took care of it...";
    // The range of Params[2] is checked inside SendMissionShips.
    uint16_t nav = m.Mission.Params[2];
    SendMissionShips(m.Tag, nav, true,
                     [](bool, uint16_t i) { return ShipFaction(false, i) == HunterFaction; });
    return "You bet! Let's go bag the big one!";
}

// Kind 102: the message is delivered.
std::string MessageAnswer(const MissionShip& m) {
    // Only the ship named by Name2 takes the message.
    if (m.Speaker != m.Mission.Name2) return "";
    m.Mission.StepDone[1] = true;
    CompleteMission(m.Tag);
    // Marks the ship as contacted once the mission is complete.
    WithShip(m.IsCapital, m.Slot, [](auto& s) { s.MissionContacted = true; });
    return "Message received.";
}

}  // namespace

AttitudeBand BandOf(int attitude) {
    // Outside -125..125 there is no band, and every caller here then gives no line.
    if (attitude < -125 || attitude > 125) return AttitudeBand::None;
    // Boundaries: -20 is hostile, -19 and 19 are neutral, 20 is friendly.
    if (attitude <= -20) return AttitudeBand::Hostile;
    if (attitude <= 19) return AttitudeBand::Neutral;
    return AttitudeBand::Friendly;
}

std::string ShipReplyLine(uint8_t faction, int attitude, uint8_t variant, bool isCapital) {
    // Faction 0 is the empty first row of the table, so it is refused along with factions past 7
    // and variants outside 1..3.
    if (faction < 1 || faction > 7 || variant < 1 || variant > 3) return "";
    // Militia capital ships never answer with these lines.
    if (isCapital && faction == MilitiaFaction) return "";
    const FactionRepliesRecord& f = ShipReplyTable[faction];
    const BandReplies* band = nullptr;
    switch (BandOf(attitude)) {
        case AttitudeBand::Friendly: band = &f.Friendly; break;
        case AttitudeBand::Neutral: band = &f.Neutral; break;
        case AttitudeBand::Hostile: band = &f.Hostile; break;
        case AttitudeBand::None: return "";
    }
    // For example faction 3, neutral, variant 2 gives "We have you on our screens. Continue on
    // course."
    const ReplyTextRecord& r = (*band)[variant - 1];
    // PlayerGender 1 always gets the Male text; any other value gets Female where one exists.
    return PlayerGender == 1 || r.Female == nullptr ? r.Male : r.Female;
}

bool IsCasinoShipSlot(bool isCapital, uint16_t slot, const std::string& name) {
    // All five must hold: a capital ship, the casino still afloat, its name, the casino's system
    // and its slot.
    return isCapital && CasinoShipAfloat && name == CasinoShipName && CurrentSystem == CasinoSystem &&
           slot == CasinoShipSlot;
}

std::string CasinoShipLine(int attitude, uint8_t variant) {
    // The ban line outranks attitude and is given even for a bad variant; a ban of 1 reads "1
    // day.", of 3 "3 days.".
    if (CasinoBanDays > 0)
        return "You're banned from the casino for " + std::to_string(CasinoBanDays) + (CasinoBanDays > 1 ? " days." : " day.");
    if (variant < 1 || variant > 3) return "";
    switch (BandOf(attitude)) {
        case AttitudeBand::Hostile: return CasinoWarnings[variant - 1];
        case AttitudeBand::Neutral:
        case AttitudeBand::Friendly: return CasinoWelcomes[variant - 1];
        case AttitudeBand::None: break;
    }
    return "";
}

std::string WingmanAnswerLine(int attitude) {
    // Hostility at -20 or below comes first, ahead of any pending contract talk.
    if (attitude <= -20) return AnyOf(WingmanHostileLines);
    // Any non-zero contract state hands the answer to the contract's own line.
    if (WingmanContractState > 0) return ContractAnswer();
    return WingmanOrderAccepted ? AnyOf(WingmanAcknowledgements) : AnyOf(WingmanRefusals);
}

RadioLineRecord MissionAnswer(bool isCapital, uint16_t slot) {
    // IsLiveShip takes a fighter flag, hence the negation of isCapital.
    if (!IsLiveShip(slot, !isCapital)) return {};
    uint8_t tag = isCapital ? Capitals[slot].MissionTag : Fighters[slot].MissionTag;
    // A tag that names no mission record gives an empty speaker and text.
    if (!PlayerMissions.Holds(tag)) return {};
    MissionShip m{isCapital, slot, tag, PlayerMissions[tag], ShipDisplayName(!isCapital, slot)};
    switch (m.Mission.Kind) {
        // Kinds 3, 5 and 6 match the speaker against Name1, kinds 104 and 108 against Name2.
        case 3: case 5: case 6: return {m.Speaker, TransferAnswer(m, m.Mission.Name1)};
        case 104: case 108: return {m.Speaker, TransferAnswer(m, m.Mission.Name2)};
        case 7: return {m.Speaker, ConvoyAnswer(m)};
        case 55: case 56: return {m.Speaker, EscortAnswer(m, m.Mission.Name1)};
        // The raid answer supplies its own speaker.
        case 59: return RaidAnswer(m);
        case 60: return {m.Speaker, CapitalHuntAnswer(m)};
        case 102: return {m.Speaker, MessageAnswer(m)};
        // Other mission kinds name the speaker but carry no line.
        default: return {m.Speaker, ""};
    }
}
