/*
 * Produces the text of a board offer or an accepted mission. A record from one of the three tables
 * is copied into an OfferFieldsRecord. The wording pieces are expanded, with {Name} or {Name<k>}
 * tokens filled from it, into the shared OfferTextLines buffer. That buffer is then word-wrapped
 * onto the screen at the table's layout. Guild offers get a title, rule lines, the deadline and a
 * time-left warning; accepted missions get their status line instead. FillOfferText must run
 * before WrapOfferText reads the buffer, and DrawMissionOffer sends quest, fixer and combat
 * records to their own writers.
 */
#include "missions/offertexts.h"

#include <cctype>

#include "missions/combattexts.h"
#include "missions/fixertexts.h"
#include "platform/screen.h"
#include "world/clock.h"
#include "world/playerstate.h"
#include "world/missionrecords.h"
#include "world/starmap.h"
#include "world/texthelpers.h"
#include "world/vocabulary.h"

IndexedArray<std::string, 1, OfferTextLineCount> OfferTextLines;

namespace {

template <typename Record>
void CopyCommonFields(const Record& r, uint8_t table, OfferFieldsRecord& f) {
    // Resets every field, so Completed, Expired and Failed stay false for guild offers instead of
    // carrying over from an earlier read.
    f = OfferFieldsRecord{};
    f.Table = table;
    f.Kind = r.Kind;
    // Only the low byte of each parameter is kept; a stored 300 becomes 44.
    for (int i = 1; i <= 13; i++) f.Params[i] = static_cast<uint8_t>(r.Params[i] & 0xFF);
    f.Deadline = r.Deadline;
    f.Name1 = r.Name1;
    f.Name2 = r.Name2;
    for (int i = 1; i <= 3; i++) f.Amounts[i] = static_cast<int32_t>(r.Amounts[i]);
    f.TextVariant = r.TextVariant;
    f.CompanyIndex = r.CompanyIndex;
    f.GiverIsClient = r.GiverIsClient;
}

std::string SystemName(uint8_t system) {
    // Cleared before the lookup, unlike the base name in BaseName.
    UniverseSystemName.clear();
    LookUpUniverse(system, 0);
    return UniverseSystemName;
}

std::string BaseName(uint8_t system, uint8_t nav) {
    LookUpUniverse(system, nav);
    return UniverseBaseName;
}

// Any k outside 1..13 reads Params[0], so a token such as {System} with no number uses element 0.
int ParamIndex(int k) { return k >= 1 && k <= 13 ? k : 0; }

// The convoy's ships: one per escort slot in use, one more for extra cargo ships.
int ConvoyShips(const OfferFieldsRecord& f) {
    // For example, escort slots 7 and 11 in use plus positive extra cargo give 3 ships.
    int ships = 0;
    for (int p : {7, 9, 11, 13})
        if (f.Params[p] != 0) ships++;
    if (f.Amounts[3] > 0) ships++;
    return ships;
}

// Board layout: colour, column, first text row, width, title row = y - 4.
struct OfferLayoutRecord {
    // The title goes at row Y - 4, the top rule at Y - 2, and the text starts at Y.
    uint8_t Colour, X, Y, Width;
};
OfferLayoutRecord LayoutOf(uint8_t table) {
    if (table == MerchantOfferTable) return {9, 20, 19, 40};
    if (table == MercenaryOfferTable) return {2, 35, 16, 40};
    // Every table other than the two guild boards gets the player-mission layout, which changes
    // with HasPallix5000.
    if (HasPallix5000) return {2, 5, 13, 39};
    return {2, 11, 12, 36};
}

const std::string RuleLine(40, '-');

std::string TimeLeftWarning(int32_t minutes) {
    // Negative times and times of 300 minutes or more give no warning. Otherwise the first bound
    // the time is below is chosen; 45 minutes gives "<1 hour left".
    if (minutes < 0 || minutes >= 300) return "";
    static const struct {
        int32_t Below;
        const char* Text;
    } Warnings[] = {{10, "<10 minutes left"}, {20, "<20 minutes left"}, {30, "<30 minutes left"},
                    {60, "<1 hour left"},     {120, "<2 hours left"},   {180, "<3 hours left"},
                    {240, "<4 hours left"},   {300, "<5 hours left"}};
    for (const auto& w : Warnings)
        if (minutes < w.Below) return w.Text;
    return "";
}

// The cargo wordings, by kind 1..7 and wording 1..4, as buffer lines.
const Wording CargoWordings[7][4] = {
    {{"Talented pilot needed to ship {Units} units of {Commodity3}", " to {Base1} in the {System1} system.",
      " {Pay} guaranteed for safe delivery."},
     {"{Units} units of {Commodity3} requires delivery to", " {Base1} in the {System1} system.",
      " Delivery of goods prompts autocredit of {Pay} credits."},
     {"Rush order: {Commodity3} wanted on {Base1} in the {System1} system. Qualified pilot sought to deliver "
      "{Units} units, with payment by automatic deposit.",
      " {Pay} credits at mission's end hinges on successful delivery."},
     {"Fast cash. {Company} seeks pilot to ship {Units} units of {Commodity3} to client on {Base1} in the "
      "{System1} system.",
      " Track record of reliabilty with the Merchants' Guild a plus.", " Paying {Pay} credits for successful delivery."}},
    {{"Temporary opening for pilot familiar with the {System3} and", " {System1} systems.",
      " {Company} wants {Units} units of {Commodity5} transported from", " {Base3}, {System3} system to",
      " {Base1} in the {System1} system.", " {Pay} credits available for the right pilot."},
     {"Capitalize on this opportunity! Pick up {Units} units of {Commodity5}",
      " at {Base3} in the {System3} system and transport", " to {Base1} in {System1} system.",
      " {Company} pays {Pay} credits for shipment."},
     {"{Company} in need of pilot to transport {Units} units of {Commodity5}",
      " from {Base3} in the {System3} system to client", " on {Base1}, {System1} system.",
      " Completed cargo run guarantees automatic payment of {Pay} credits."},
     {"Travelling through the {System3} system? Then why not pick",
      " up {Units} units of {Commodity5} at {Base3} and transport to", " the {System1} system! Client on {Base1}",
      " pays {Pay} credits upon delivery. Payment guaranteed with the Merchants' Guild."}},
    {{"Short fuse! Pilot needed to ship {Units} units of {Commodity3} to the {Name1}",
      " at Nav {Nav2} in the {System1} system. {Company}", " is paying {Pay} credits for intact delivery."},
     {"Shipment of {Units} units of {Commodity3} awaits proficient pilot for delivery to the {Name1}",
      " at Nav {Nav2}, {System1} system.", " Nets the pilot {Pay} credits."},
     {"Fly for cash. Pick up {Units} units of {Commodity3} and ship to the {Name1}",
      " at Nav {Nav2} in the {System1} system.", " Paying {Pay} credits on delivery."},
     {"{Company} seeks {Commodity3} delivery. Time is of the essence.",
      " Payment of {Pay} credits is contingent upon unscathed delivery", " of {Units} units to the {Name1}",
      " at Nav {Nav2} in the {System1} system."}},
    {{"Temporary opening for pilot familiar with the {System3}", " and {System1} systems. {Company}",
      " wants {Units} units of {Commodity5} transported", " from {Base3}, {System3} system",
      " to {Base1} in the {System1} system, Pirate encounters are",
      " likely. {Pay} credits available for the right pilot."},
     {"Dangerous run! Almost certain Pirate attack of any pilot entering {System1} system, but {Units} units of "
      "{Commodity5} must be transferred to {Base1}.",
      " Cargo awaits in the {System3} system on {Base3}. Any pilot able to",
      " complete delivery will earn autocredit of {Pay} credits."},
     {"Capitalize on this opportunity! Pick up {Units} units of {Commodity5} at {Base3} in the {System3} system "
      "and transport",
      " to {Base1} in {System1} system. A Pirate encounter is likely. {Company} pays {Pay} credits for shipment."},
     {"Trouble with Pirate ambushes along shipping lanes in the {System1} system requires employment of pilot "
      "with combat experience to transfer {Units} units of {Commodity5} to {Base1}.",
      " Begin mission by picking up the {Commodity5} at {Base3}, {System3}",
      " system. {Pay} credits paid following completion of mission."}},
    {{"Easy money! Pick up {Units} units of {Commodity5} at {Base3} in the {System3} system and transport to "
      "ship at",
      " Nav {Nav2}, {System1} system.", " The {Name1} pays {Pay} for delivery of goods."},
     {"Quick buck! The {Name1} is in dire need of {Commodity5} from {Base3} in the {System3} system and needs "
      "pilot to transport {Units} units",
      " to Nav {Nav2}, {System1}", " system. {Pay} credits paid to your account following transfer of goods."},
     {"{Commodity5} wanted by a {Company} ship at Nav {Nav2} in the {System1} system.",
      " Pick up {Units} units at {Base3}, {System3} system and transport to the {Name1}.",
      " Employer pays {Pay} credits upon receipt of cargo."},
     {"Pilot wanted to transport {Units} units of {Commodity5} from {Base3} in the {System3} system to the "
      "{Name1}",
      " at Nav {Nav2} in the {System1} system.", " Completed delivery pays {Pay} credits."}},
    {{"The {Name1} at Nav {Nav2} in the {System1} system is looking for ace pilot interested in a dangerous "
      "cargo run. Pirates are expected to intercept",
      " delivery of {Units} units of {Commodity5}, but cargo must be transported",
      " from {Base3} in the {System3} system to the {Name1}. {Pay} credits in exchange for succesful run."},
     {"{Company} wants {Units} units of {Commodity5} transported from {Base3}, {System3} system to their ship, "
      "the {Name1},",
      " at Nav {Nav2} in the {System1} system. Payment",
      " of {Pay} credits await pilot who can deliver the cargo while fending off possible Pirate attacks."},
     {"Increased Pirate attacks along traffic lanes between systems {System3}",
      " and {System1} leaves {Company} in need of experienced pilot for cargo run. Pick up {Units} units of "
      "{Commodity5}",
      " at {Base3} in system {System3} and transport to the {Name1}",
      " at Nav {Nav2} in the {System1} system for an automatic payment", " of {Pay} credits."},
     {"Do you have experience with Pirates? Then fetch {Units} units of {Commodity5} at {Base3} in the "
      "{System3} system and transport to the {Name1}",
      " at Nav {Nav2}, {System1} system. Expect Pirate attacks. {Company}",
      " pays {Pay} credits upon confirmation of delivery."}},
    {{"A convoy of {Ships} ships is transporting {Commodity3}",
      " from Nav {Nav5} to {Base1} in the {System1} system. One more pilot is needed to",
      " deliver {Units} extra units. When all ships have safely landed at {Base1} and delivered their",
      " cargo, {Company} will award each pilot with {Pay} credits."},
     {"Got {Units} units of {Commodity3}? Then come join a cargo convoy", " of {Ships} ships travelling from",
      " Nav {Nav5} to {Base1} in the {System1}", " system. {Pay} credits paid upon safe delivery of all cargo."},
     {"Pilot with fighting experience wanted for convoy. {Ships} Merchant ships are moving from",
      " Nav {Nav5} to {Base1} in the {System1} system. Join them and make sure they deliver their cargo safely, "
      "while",
      " delivering {Units} units of {Commodity3}", " yourself. {Pay} credits await each ship at {Base1}."},
     {"{Company} has put together a cargo convoy of {Ships} ships, but seeks one more pilot to",
      " deliver {Units} units of {Commodity3} whilst offering protection. Meet the convoy at",
      " Nav {Nav5} in the {System1} system and escort it to {Base1}", ". {Pay} credits paid at mission's end."}},
};

// Any other kind within the cargo range is a transport wording and names the commodity in
// Params[5].
std::string CargoTitle(const OfferFieldsRecord& f) {
    switch (f.Kind) {
        case DeliveryKind: return "DELIVER " + CommodityNameUpper(f.Params[3]) + " TO BASE";
        case DeliveryToShipKind: return "DELIVER " + CommodityNameUpper(f.Params[3]) + " TO SHIP";
        case ConvoyKind: return "JOIN CARGO CONVOY";
        default: return "TRANSPORT " + CommodityNameUpper(f.Params[5]);
    }
}

}  // namespace

bool ReadOfferFields(uint8_t table, int index, OfferFieldsRecord& f) {
    // Only player missions carry the status flags. The index is checked against MissionSlots here
    // and against GuildOfferSlots for the boards.
    if (table == PlayerMissionTable && index >= 1 && index <= MissionSlots) {
        const PlayerMissionRecord& m = PlayerMissions[index];
        CopyCommonFields(m, table, f);
        f.Completed = m.Completed;
        f.Expired = m.Expired;
        f.Failed = m.Failed;
        return true;
    }
    if (index < 1 || index > GuildOfferSlots) return false;
    if (table == MercenaryOfferTable) CopyCommonFields(MercenaryOffers[index], table, f);
    else if (table == MerchantOfferTable) CopyCommonFields(MerchantOffers[index], table, f);
    else return false;
    return true;
}

std::string OfferPlaceList(const OfferFieldsRecord& f, int first, int last, const char* word) {
    std::vector<std::string> names{SystemName(f.Params[ParamIndex(first)])};
    // The list starts at Params[first] and adds following systems until a zero parameter, last, or
    // 13 is reached. Every join is ", " except the final one, which uses word; with word " or ",
    // three names give "A, B or C".
    for (int p = first + 1; p <= last && p <= 13 && f.Params[p] != 0; p++) names.push_back(SystemName(f.Params[p]));
    std::string text = names[0];
    for (size_t i = 1; i < names.size(); i++) text += (i + 1 == names.size() ? word : ", ") + names[i];
    return text;
}

bool CommonOfferValue(const std::string& name, int k, const OfferFieldsRecord& f, std::string& value) {
    // Params[k] is the token's value and Params[k + 1] is the nav that goes with it, so {Base3}
    // names the base at system Params[3], nav Params[4].
    const uint8_t p = f.Params[ParamIndex(k)];
    const uint8_t next = f.Params[ParamIndex(k + 1)];
    if (name == "Pay") value = std::to_string(f.Amounts[1]);
    else if (name == "Units") value = std::to_string(f.Amounts[2]);
    else if (name == "Commodity") value = CommodityName(p);
    else if (name == "COMMODITY") value = CommodityNameUpper(p);
    else if (name == "System") value = SystemName(p);
    else if (name == "Base") value = BaseName(p, next);
    else if (name == "Nav") value = std::to_string(p);
    else if (name == "Company") value = ReadCompanyName(f.CompanyIndex);
    else if (name == "Name") value = k == 1 ? f.Name1 : k == 2 ? f.Name2 : "";
    else if (name == "Ships") value = std::to_string(ConvoyShips(f));
    else return false;
    return true;
}

std::string ExpandOfferPiece(const std::string& piece, const OfferFieldsRecord& f, OfferValueFunction values) {
    std::string out;
    size_t i = 0;
    while (i < piece.size()) {
        // A token runs from '{' to the next '}'. A '{' with no closing brace is copied as an
        // ordinary character.
        size_t close = piece[i] == '{' ? piece.find('}', i) : std::string::npos;
        if (close == std::string::npos) {
            out += piece[i++];
            continue;
        }
        std::string token = piece.substr(i + 1, close - i - 1);
        // Trailing digits are split off as k, so "Commodity3" asks for "Commodity" with k 3; with
        // no digits, k is 0.
        size_t digits = token.size();
        while (digits > 0 && std::isdigit(static_cast<unsigned char>(token[digits - 1]))) digits--;
        int k = digits < token.size() ? std::stoi(token.substr(digits)) : 0;
        std::string value;
        if (values(token.substr(0, digits), k, f, value)) out += value;
        else out += piece.substr(i, close - i + 1);
        i = close + 1;
    }
    return out;
}

void FillOfferText(const std::vector<const char*>& pieces, const OfferFieldsRecord& f, OfferValueFunction values) {
    OfferTextLines.Fill("");
    int line = 1;
    for (const char* piece : pieces) {
        // Pieces beyond the buffer's lines are dropped, and each expanded line is cut to
        // OfferTextLineLength.
        if (line > OfferTextLineCount) break;
        std::string text = ExpandOfferPiece(piece, f, values);
        if (text.size() > OfferTextLineLength) text.resize(OfferTextLineLength);
        OfferTextLines[line++] = text;
    }
}

// The buffer lines flow into one text: out carries over from line to line, so each piece joins the
// previous one directly and supplies its own leading space. At each space, n counts that space
// plus the following word. For example, at width 40 with 35 characters held, " units" gives 41, so
// the held text is written and the row advances by 2.
uint8_t WrapOfferText(uint8_t colour, uint8_t x, uint8_t y, uint8_t width) {
    std::string out;
    int r = y;
    for (int i = 1; i <= OfferTextLineCount && !OfferTextLines[i].empty(); i++) {
        const std::string& line = OfferTextLines[i];
        for (size_t c = 0; c < line.size(); c++) {
            if (line[c] != ' ') {
                out += line[c];
                continue;
            }
            size_t nextSpace = line.find(' ', c + 1);
            size_t n = (nextSpace == std::string::npos ? line.size() : nextSpace) - c;
            if (out.size() + n > width) {
                WriteText(x, r, colour, out);
                out.clear();
                r += 2;
            } else {
                out += ' ';
            }
        }
        // Flushes only after the last non-empty line. The returned row is two below the last
        // written text.
        if (i == OfferTextLineCount || OfferTextLines[i + 1].empty()) {
            WriteText(x, r, colour, out);
            r += 2;
        }
    }
    return static_cast<uint8_t>(r);
}

std::string MissionStatusLine(const OfferFieldsRecord& f) {
    if (f.Failed) return "MISSION FAILED";
    if (f.Expired) return "MISSION EXPIRED";
    if (f.Completed) return "MISSION COMPLETED";
    return "Mission expires on " + f.Deadline;
}

void DrawAcceptedMissionText(const std::string& status) {
    const OfferLayoutRecord l = LayoutOf(PlayerMissionTable);
    uint8_t r = WrapOfferText(l.Colour, l.X, l.Y, l.Width);
    // The status goes two rows below the row WrapOfferText returns, in colour 2.
    if (!status.empty()) WriteText(l.X, r + 2, 2, status);
}

void DrawOfferWithFrame(const OfferFieldsRecord& f, const std::string& title) {
    const OfferLayoutRecord l = LayoutOf(f.Table);
    // Anything that is not a guild offer is drawn as an accepted mission with the player-mission
    // layout and its status line; the title is ignored.
    if (f.Table != MercenaryOfferTable && f.Table != MerchantOfferTable) return DrawAcceptedMissionText(MissionStatusLine(f));
    if (!title.empty()) WriteText(l.X, l.Y - 4, l.Colour, title);
    WriteText(l.X, l.Y - 2, l.Colour, RuleLine);
    uint8_t r = WrapOfferText(l.Colour, l.X, l.Y, l.Width);
    WriteText(l.X, r, l.Colour, RuleLine);
    WriteText(l.X, r + 2, l.Colour, "Mission expires on " + f.Deadline);
    // The warning in colour 4 appears only when MinutesUntil gives 0 to 299 minutes.
    std::string warning = TimeLeftWarning(MinutesUntil(f.Deadline));
    if (!warning.empty()) WriteText(l.X, r + 4, 4, warning);
}

void WriteCargoOfferText(uint8_t table, uint8_t index) {
    OfferFieldsRecord f;
    // Kinds outside DeliveryKind..ConvoyKind draw nothing. A TextVariant outside 1..4 leaves the
    // buffer empty, so only the frame, deadline and warning appear.
    if (!ReadOfferFields(table, index, f) || f.Kind < DeliveryKind || f.Kind > ConvoyKind) return;
    // The wordings are chosen by Kind - 1 and TextVariant - 1.
    if (f.TextVariant >= 1 && f.TextVariant <= 4) FillOfferText(CargoWordings[f.Kind - 1][f.TextVariant - 1], f, CommonOfferValue);
    else OfferTextLines.Fill("");
    DrawOfferWithFrame(f, CargoTitle(f));
}

void DrawMissionOffer(uint8_t table, uint8_t index) {
    uint8_t kind = 0;
    if (table == PlayerMissionTable) {
        // Player-table indices above 200 are quest numbers, counted from 201.
        if (index > 200) {
            WriteQuestMissionText(index - 200);
            return;
        }
        if (index < 1 || index > MissionSlots) return;
        kind = PlayerMissions[index].Kind;
        // Player missions of kinds 101..150 go to the fixer writer.
        if (kind >= 101 && kind <= 150) {
            WriteFixerMissionText(index);
            return;
        }
    } else if (table == MercenaryOfferTable || table == MerchantOfferTable) {
        if (index < 1 || index > GuildOfferSlots) return;
        kind = table == MercenaryOfferTable ? MercenaryOffers[index].Kind : MerchantOffers[index].Kind;
    } else {
        return;
    }
    // Kinds 1..50 are cargo and 51..100 combat. Kind 0, or any other value, draws nothing.
    if (kind >= 1 && kind <= 50) WriteCargoOfferText(table, index);
    else if (kind >= 51 && kind <= 100) WriteCombatOfferText(table, index);
}
