// The objectives of the mission chosen on the navigation map's MISSIONS panel:
// short orders in the right-hand column, light red while open and red once
// reached, then a line on how the mission stands.
#include <string>

#include "missions/lifecycle.h"
#include "missions/missionprogress.h"
#include "platform/screen.h"
#include "world/missionrecords.h"
#include "world/namekeys.h"
#include "world/questrecords.h"
#include "world/starmap.h"
#include "world/vocabulary.h"

namespace {

// The screen column where every objective line starts. ObjectiveWidth is the widest line
// WriteObjectiveText builds before it wraps.
constexpr int ObjectiveColumn = 51;
constexpr size_t ObjectiveWidth = 26;
// Open objectives are light red. Reached objectives, and every objective of a failed or expired
// mission, are red. Green is used only for the completed and collect-payment status lines.
constexpr uint8_t OpenColour = LightRed, DoneColour = Red, CompletedColour = Green;

// The names of a place; a system or nav point outside the map names nothing.
struct PlaceNames {
    std::string System, Base;
};
// A system outside 1..SystemCount returns empty names without any lookup. A nav above MaxNavPoints
// is passed to the lookup as 0. The names are copies of the globals that LookUpUniverse fills.
PlaceNames L(uint32_t system, uint32_t nav) {
    if (system < 1 || system > SystemCount) return {};
    LookUpUniverse(static_cast<uint8_t>(system), static_cast<uint8_t>(nav <= MaxNavPoints ? nav : 0));
    return {UniverseSystemName, UniverseBaseName};
}
// Always asks for nav 0, so only the system name is taken from the lookup.
std::string ObjectiveSystemName(uint32_t system) { return L(system, 0).System; }

// Codes read from a record name nothing outside their tables.
uint8_t Code(uint32_t v) { return v <= 255 ? static_cast<uint8_t>(v) : 0; }
// A commodity code above 255 becomes code 0 before its name is looked up.
std::string Goods(uint32_t commodity) { return CommodityName(Code(commodity)); }
std::string Num(int64_t v) { return std::to_string(v); }
std::string Person(const std::string& key) { return NameKeyFullName(key); }

// The panel's writer: the current row and the mission's colours.
struct Panel {
    int Row = 5;
    // WriteObjectiveText writes its first line on Row + 1 and returns the last row it wrote; the
    // +1 leaves one spare row. For example, from Row 5 a two-line text fills rows 6 and 7, and Row
    // becomes 8.
    void Block(uint8_t colour, const std::string& text) { Row = WriteObjectiveText(Row, colour, text) + 1; }
    // Writes one unwrapped line at Row itself and moves down one row with no gap, which is how
    // nav-point lists stay tight.
    void Line(uint8_t colour, const std::string& text) { WriteText(ObjectiveColumn, Row++, colour, text); }
};

// Binds a mission record to the panel it is drawn on. A() colours objectives tied to the whole
// mission by Completed. B(k) colours step k by StepDone[k]. Both turn red once the mission has
// failed or expired.
struct Objectives {
    const PlayerMissionRecord& M;
    Panel& P;
    bool Running() const { return !M.Failed && !M.Expired; }
    uint8_t A() const { return Running() && !M.Completed ? OpenColour : DoneColour; }
    uint8_t B(int k) const { return Running() && !M.StepDone[k] ? OpenColour : DoneColour; }
    uint32_t Par(int k) const { return M.Params[k]; }
};

// The systems a bounty's target may have fled to: "A", "A or B", "A, B or C".
std::string FlightSystems(uint32_t first, uint32_t second, uint32_t third) {
    std::string f = ObjectiveSystemName(first);
    if (second == 0) return f;
    if (third == 0) return f + " or " + ObjectiveSystemName(second);
    return f + ", " + ObjectiveSystemName(second) + " or " + ObjectiveSystemName(third);
}

void Cargo(const Objectives& o) {
    const PlayerMissionRecord& m = o.M;
    switch (m.Kind) {
    case DeliveryKind: {
        PlaceNames at = L(o.Par(1), o.Par(2));
        o.P.Block(o.A(), "Deliver " + Num(m.Amounts[2]) + " units of " + Goods(o.Par(3)) + " to " + at.Base + " in the " +
                             at.System + " system.");
        break;
    }
    case TransportKind:
    case AmbushedTransportKind: {
        PlaceNames from = L(o.Par(3), o.Par(4)), to = L(o.Par(1), o.Par(2));
        o.P.Block(o.A(), "Transport " + Num(m.Amounts[2]) + " units of " + Goods(o.Par(5)) + " from " + from.Base +
                             " in the " + from.System + " system to " + to.Base + " in the " + to.System + " system.");
        break;
    }
    case DeliveryToShipKind: {
        PlaceNames at = L(o.Par(1), o.Par(2));
        o.P.Block(o.A(), "Deliver " + Num(m.Amounts[2]) + " units of " + Goods(o.Par(3)) + " to the " + m.Name1 +
                             " at Nav " + Num(o.Par(2)) + " in the " + at.System + " system.");
        break;
    }
    case TransportToShipKind:
    case AmbushedTransportToShipKind: {
        PlaceNames from = L(o.Par(3), o.Par(4)), to = L(o.Par(1), o.Par(2));
        o.P.Block(o.A(), "Transport " + Num(m.Amounts[2]) + " units of " + Goods(o.Par(5)) + " from " + from.Base +
                             " in the " + from.System + " system to the " + m.Name1 + " at Nav " + Num(o.Par(2)) +
                             " in the " + to.System + " system.");
        break;
    }
    case ConvoyKind: {
        PlaceNames at = L(o.Par(1), o.Par(2));
        // Merchants are counted as one for extra cargo (Amounts[3] above 0) plus one for each
        // non-zero escort slot 7, 9, 11 and 13. For example, Amounts[3] = 4 with Par(7) and Par(9)
        // set gives 3.
        int n = (m.Amounts[3] > 0) + (o.Par(7) != 0) + (o.Par(9) != 0) + (o.Par(11) != 0) + (o.Par(13) != 0);
        // The escort is step 1 and the delivery is step 2, so each can turn red on its own; Par(5)
        // is the caravan's starting nav.
        o.P.Block(o.B(1), "Escort a caravan of " + Num(n) + " Merchants in the " + at.System + " system from Nav " +
                              Num(o.Par(5)) + " to " + at.Base + ".");
        o.P.Block(o.B(2), "Deliver " + Num(m.Amounts[2]) + " units of " + Goods(o.Par(3)) + " to " + at.Base + ".");
        break;
    }
    default:
        break;
    }
}

void PatrolObjectives(const Objectives& o) {
    std::string sys = ObjectiveSystemName(o.Par(1));
    // Leaves one empty row before the tight list of nav-point lines.
    o.P.Row++;
    // Params 3..10 hold the nav points; zero entries are skipped. The point in Params[k] is
    // coloured by step k - 2, so Params[3] goes with step 1.
    for (int k = 3; k <= 10; k++)
        if (o.Par(k) != 0) o.P.Line(o.B(k - 2), "Go to " + sys + ", Nav " + Num(o.Par(k)));
    o.P.Block(o.A(), "Pass through these nav points and destroy all " + FactionNamePlural(Code(o.Par(2))) +
                         " encountered.");
}

void Raid(const Objectives& o) {
    const PlayerMissionRecord& m = o.M;
    std::string sys = ObjectiveSystemName(o.Par(1));
    // The Hunters are counted from Params 7 and 8 being non-zero and Amounts 2 and 3 being
    // positive, which gives 0 to 4.
    int n = (o.Par(7) != 0) + (o.Par(8) != 0) + (m.Amounts[2] > 0) + (m.Amounts[3] > 0);
    o.P.Block(o.B(1), "Join a raid party of " + Num(n) + " Hunters" + " at Nav " + Num(o.Par(2)) + " in the " + sys +
                          " system.");
    o.P.Row++;
    // Params 4..6 go with steps 2..4. Unlike the later points, the first one is always listed
    // regardless of its value.
    for (int k = 4; k <= 6; k++)
        if (o.Par(k) != 0) o.P.Line(o.B(k - 2), "Go to " + sys + ", Nav " + Num(o.Par(k)));
    // The destroy order stays open while step 2 is pending, or while step 3 or 4 is pending and
    // its nav point (Params 5 or 6) is in use. An unused slot never keeps it open.
    bool open = !m.StepDone[2] || (!m.StepDone[3] && o.Par(5) != 0) || (!m.StepDone[4] && o.Par(6) != 0);
    o.P.Block(o.Running() && open ? OpenColour : DoneColour,
              "Destroy all " + FactionNamePlural(Code(o.Par(3))) + " encountered at these nav points.");
}

void Combat(const Objectives& o) {
    const PlayerMissionRecord& m = o.M;
    std::string sys = ObjectiveSystemName(o.Par(1));
    switch (m.Kind) {
    case PatrolKind: PatrolObjectives(o); break;
    case ScoutKind:
        // Both Scout lines use the mission colour, so they turn red together.
        o.P.Row++;
        o.P.Line(o.A(), "Go to " + sys + ", Nav " + Num(o.Par(2)));
        o.P.Block(o.A(), "Pass through this nav point.");
        break;
    case AttackHostilesKind:
        o.P.Block(o.A(), "Attack and destroy all " + FactionNamePlural(Code(o.Par(3))) + " at Nav " + Num(o.Par(2)) +
                             " in the " + sys + " system.");
        break;
    case DefendBaseKind: {
        PlaceNames at = L(o.Par(1), o.Par(2));
        o.P.Block(o.A(), "Defend " + at.Base + " in the " + at.System + " system from a " +
                             FactionName(Code(o.Par(3))) + " attack.");
        break;
    }
    case EscortKind:
        o.P.Block(o.A(), "Escort the " + m.Name1 + " from Nav " + Num(o.Par(3)) + " to Nav " + Num(o.Par(2)) +
                             " in the " + sys + " system.");
        break;
    case EscortToRendezvousKind:
        o.P.Block(o.A(), "In the " + sys + " system, escort the " + m.Name1 + " from Nav " + Num(o.Par(2)) +
                             " to a rendezvous and docking with the " + m.Name2 + " at Nav " + Num(o.Par(3)) + ".");
        break;
    case BountyDeadKind: {
        std::string fled = " somewhere in the " + sys + " system. Target may have fled to the " +
                           FlightSystems(o.Par(2), o.Par(3), o.Par(4)) + " system.";
        // Only when Par(7) is 1 or 5 is the target named with its faction and person. Any other
        // value uses the fixed rogue Grathuun wording with no name.
        if (o.Par(7) == 1 || o.Par(7) == 5)
            o.P.Block(o.A(), "Find and kill the " + FactionName(Code(o.Par(7))) + " " + Person(m.Name1) + fled);
        else
            o.P.Block(o.A(), "Find and kill a rogue Grathuun" + fled);
        break;
    }
    case BountyAliveKind: {
        o.P.Block(o.B(1), "Find and capture the " + FactionName(Code(o.Par(7))) + " " + Person(m.Name1) +
                              " somewhere in the " + sys + " system. Target may have fled to the " +
                              FlightSystems(o.Par(2), o.Par(3), o.Par(4)) + " system.");
        // The prison place comes from Params 9 and 10. Capture is step 1; the delivery follows the
        // mission's Completed state.
        PlaceNames prison = L(o.Par(9), o.Par(10));
        o.P.Block(o.A(), "Deliver " + Person(m.Name1) + " to the prison base " + prison.Base + " in the " +
                             prison.System + " system.");
        break;
    }
    case RaidKind: Raid(o); break;
    case DestroyCapitalKind: {
        int n = 0;
        // The attack party size is the number of non-zero Params 6..12.
        for (int k = 6; k <= 12; k++) n += o.Par(k) != 0;
        o.P.Block(o.B(1), "Join an attack party of " + Num(n) + " Hunters" + " at Nav " + Num(o.Par(3)) + " in the " +
                              sys + " system.");
        // Par(4) chooses the target wording: 204 gives the unnamed Grathuun ship, 1 or 201 a named
        // pirate ship, and any other value a named Kelvite ship.
        std::string target = o.Par(4) == 204                     ? "Destroy the Grathuun capital ship"
                             : o.Par(4) == 1 || o.Par(4) == 201 ? "Destroy the Pirate ship the " + m.Name1
                                                                 : "Destroy the Kelvite ship the " + m.Name1;
        o.P.Block(o.B(2), target + " at Nav " + Num(o.Par(2)) + " in the " + sys + " system.");
        break;
    }
    default:
        break;
    }
}

// The delivery of recovered cargo to the giver (kinds 111 to 113).
void CargoToGiver(const Objectives& o) {
    // The giver's base is at Params 1 and 2, and the line turns red only with the whole mission.
    PlaceNames at = L(o.Par(1), o.Par(2));
    o.P.Block(o.A(), "Deliver cargo to " + Person(o.M.Name1) + " on " + at.Base + " in the " + at.System + " system.");
}

void PilotHome(const Objectives& o) {
    // The pilot's destination is at Params 5 and 6, not at the job's place in Params 3 and 4.
    PlaceNames at = L(o.Par(5), o.Par(6));
    o.P.Block(o.A(), "Transport " + Person(o.M.Name2) + " to " + at.Base + " in the " + at.System + " system.");
}

void Fixer(const Objectives& o) {
    const PlayerMissionRecord& m = o.M;
    // Every fixer line places the job at Params 3 and 4. atNav prints Params[4] as the nav number,
    // and onBase names the base found at that same nav.
    PlaceNames at = L(o.Par(3), o.Par(4));
    std::string onBase = " on " + at.Base + " in the " + at.System + " system.";
    std::string atNav = " at Nav " + Num(o.Par(4)) + " in the " + at.System + " system.";
    switch (m.Kind) {
    case MessageToPersonKind: o.P.Block(o.A(), "Deliver a message to " + Person(m.Name2) + onBase); break;
    case MessageToShipKind: o.P.Block(o.A(), "Deliver a message to the " + m.Name2 + atNav); break;
    case ItemToPersonKind: o.P.Block(o.A(), "Deliver an item to " + Person(m.Name2) + onBase); break;
    case ItemToShipKind: o.P.Block(o.A(), "Deliver an item to the " + m.Name2 + atNav); break;
    case AssassinationKind: {
        // Only Par(9) values 3 and 7 add the word "pilot" before the name.
        bool pilot = o.Par(9) == 3 || o.Par(9) == 7;
        o.P.Block(o.A(), "Find and assassinate the " + FactionName(Code(o.Par(9))) + " " + (pilot ? "pilot " : "") +
                             Person(m.Name2) + " somewhere in the " + at.System +
                             " system. Target may have travelled to the " +
                             FlightSystems(o.Par(4), o.Par(5), o.Par(6)) + " system.");
        break;
    }
    case PassengerJobKind:
        o.P.Block(o.A(), "Transport " + Person(m.Name2) + " to " + at.Base + " in the " + at.System + " system.");
        break;
    case SmuggleToPersonKind:
        o.P.Block(o.A(), "Smuggle " + Num(m.Amounts[2]) + " units of " + Goods(o.Par(5)) + " to " + Person(m.Name2) +
                             onBase);
        break;
    case SmuggleToShipKind:
        o.P.Block(o.A(), "Smuggle " + Num(m.Amounts[2]) + " units of " + Goods(o.Par(7)) + " to the " + m.Name2 + atNav);
        break;
    case RescuePilotKind:
        o.P.Block(o.B(1), "Find and rescue the ejected pilot " + Person(m.Name2) + " at a nav point in the " +
                              at.System + " system.");
        PilotHome(o);
        break;
    case RescueToldPilotKind:
        // The nav the pilot is said to be at is kept in Amounts[2], not in a Params slot.
        o.P.Block(o.B(1), "Rescue the ejected pilot " + Person(m.Name2) + " at Nav " + Num(m.Amounts[2]) + " in the " +
                              at.System + " system.");
        PilotHome(o);
        break;
    case RecoverContainerKind:
        o.P.Block(o.B(1), "Find and pick up a cargo container at a nav point in the " + at.System + " system.");
        CargoToGiver(o);
        break;
    case RecoverToldContainerKind:
        o.P.Block(o.B(1), "Pick up a cargo container at Nav " + Num(m.Amounts[2]) + " in the " + at.System + " system.");
        CargoToGiver(o);
        break;
    case ShipRunBetweenNavPointsKind:
        o.P.Block(o.B(1), "Destroy the " + m.Name2 + " moving from Nav " + Num(o.Par(4)) + " to Nav " + Num(o.Par(5)) +
                              " in the " + at.System + " system.");
        o.P.Block(o.B(2), "Pick up cargo left behind.");
        CargoToGiver(o);
        break;
    case GuardedKillKind: o.P.Block(o.A(), "Kill " + Person(m.Name2) + onBase); break;
    default: break;
    }
}

// Starts two rows below the objectives. The checks run in order: failed, expired, then a deadline
// line while not completed. A completed mission shows green COMPLETED unless GiverOwesPayment says
// its payment is still to be collected.
void MissionStatus(const PlayerMissionRecord& m, Panel& p) {
    p.Row += 2;
    if (m.Failed) return p.Line(OpenColour, "MISSION FAILED");
    if (m.Expired) return p.Line(OpenColour, "MISSION EXPIRED");
    if (!m.Completed) return p.Line(OpenColour, "Expires on " + m.Deadline);
    if (!GiverOwesPayment(m.Kind, m.GiverIsClient, m.Params[FixerStageParam]))
        return p.Line(CompletedColour, "MISSION COMPLETED");
    PlaceNames at = L(m.Params[1], m.Params[2]);
    // Starts from Row - 1 because WriteObjectiveText writes on the row after the one it is given,
    // so the first line lands on Row, where Line would have put it.
    p.Row = WriteObjectiveText(p.Row - 1, CompletedColour,
                               "Collect payment on " + at.Base + " in the " + at.System + " system.") + 1;
}

// Objectives with empty text are skipped. ObjectiveGap[j] adds rows before objective j. Without
// the +1 that Block adds, consecutive objectives sit on adjacent rows.
void QuestMissionObjectives(const QuestMissionRecord& q) {
    Panel p;
    bool running = !q.Completed && !q.Failed && !q.Expired;
    for (int j = 1; j <= QuestObjectives; j++) {
        if (q.Objectives[j].empty()) continue;
        p.Row += q.ObjectiveGap[j];
        p.Row = WriteObjectiveText(p.Row, running && !q.ObjectiveDone[j] ? OpenColour : DoneColour, q.Objectives[j]);
    }
    p.Row += 3;
    if (q.Failed) return p.Line(OpenColour, "MISSION FAILED");
    if (q.Expired) return p.Line(OpenColour, "MISSION EXPIRED");
    if (q.Completed) return p.Line(CompletedColour, "MISSION COMPLETED");
    // An open quest with an empty ExpiryDate ends without any status line.
    if (!q.ExpiryDate.empty()) p.Line(OpenColour, "Expires on " + q.ExpiryDate);
}

}  // namespace

// Greedy word wrap: at each space, the next word's length (up to the next space or the end)
// decides the line. If the line plus a space plus that word would exceed 26, the line is written
// and the space is dropped. For example, "Deliver 20 units of" is 19 characters, and 19 + 1 + 6
// for "Spices" is 26, so that word still fits. A word longer than 26 is never split. An empty text
// writes one empty line at row + 1.
int WriteObjectiveText(int row, uint8_t colour, const std::string& text) {
    std::string line;
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] != ' ') {
            line += text[i];
            continue;
        }
        size_t end = text.find(' ', i + 1);
        size_t word = (end == std::string::npos ? text.size() : end) - (i + 1);
        if (line.size() + 1 + word > ObjectiveWidth) {
            WriteText(ObjectiveColumn, ++row, colour, line);
            line.clear();
        } else {
            line += ' ';
        }
    }
    WriteText(ObjectiveColumn, ++row, colour, line);
    return row;
}

void DrawMissionObjective(uint16_t mission) {
    // Numbers above QuestMissionNumbers index the quest table, offset by QuestMissionNumbers. A
    // quest slot the table does not hold draws nothing.
    if (mission > QuestMissionNumbers) {
        int q = mission - QuestMissionNumbers;
        if (QuestMissions.Holds(q)) QuestMissionObjectives(QuestMissions[q]);
        return;
    }
    // An unheld slot or a NoMissionKind record draws nothing, not even the status line.
    if (!PlayerMissions.Holds(mission) || PlayerMissions[mission].Kind == NoMissionKind) return;
    const PlayerMissionRecord& m = PlayerMissions[mission];
    Panel p;
    Objectives o{m, p};
    // The kind ranges choose the writer: below FirstCombatKind cargo, below FirstFixerKind combat,
    // and fixer otherwise. The status line always follows.
    if (m.Kind < FirstCombatKind) Cargo(o);
    else if (m.Kind < FirstFixerKind) Combat(o);
    else Fixer(o);
    MissionStatus(m, p);
}
