// The line machinery of the saved game's text, shared by the units that write
// and read its sections: one routine per section serves both ways, walked by
// a SaveTextWriter to write and by a SaveTextReader to read.
#pragma once
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "handheld/savefile.h"
#include "world/ships.h"

constexpr int HeaderLineCount = 8;
constexpr std::size_t SaveNameLength = 32;
constexpr std::size_t PilotNameLength = 255;
constexpr std::size_t GuildNumberLength = 17;

// An unsigned or signed value of type T; anything that is not a number of its
// field, too large ones included, reads 0.
template <typename T>
T NumberOfLine(std::string_view line) {
    int64_t value = 0;
    const char* end = line.data() + line.size();
    auto [stop, error] = std::from_chars(line.data(), end, value);
    bool whole = error == std::errc() && stop == end && !line.empty();
    if (!whole || value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) return 0;
    return static_cast<T>(value);
}

// The text side: every value a line, ended by a line feed (the caller drops the
// last one). A text keeps no line break of its own, so it stays one line.
class SaveTextWriter {
public:
    std::string Out;
    void Line(std::string_view text) {
        Out += text;
        Out += '\n';
    }
    void Bool(const bool& value) { Line(value ? "T" : "F"); }
    template <typename T>
    void Number(const T& value) {
        Line(std::to_string(+value));
    }
    void Glyph(const uint8_t& value) { Line(std::string(1, static_cast<char>(value))); }
    void Text(const std::string& value, std::size_t) {
        std::string line = value;
        std::erase_if(line, [](char c) { return c == '\n' || c == '\r'; });
        Line(line);
    }
    // Line k of n is "T" for the value k; a value outside 1..n writes n "F".
    void Level(const uint8_t& value, int n) {
        for (int k = 1; k <= n; k++) Line(value == k ? "T" : "F");
    }
    bool Addition(const uint8_t&) { return true; }
    bool AdditionToEnd(const uint8_t&) { return true; }
};

// The reading side walks the same routines as the writer. A value asked for at
// the end of the text or on a header line means the section was cut short: the
// file is damaged.
class SaveTextReader {
public:
    explicit SaveTextReader(std::string_view text) {
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            std::string_view line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            Lines.push_back(line);
            start = end + 1;
        }
    }
    std::vector<std::string_view> Lines;
    std::size_t At = 0;
    bool Damaged = false;

    bool Ended() const { return At >= Lines.size(); }
    bool AtHeader() const { return !Ended() && SaveSectionOfLine(Lines[At]) != 0; }
    std::string_view Take() {
        if (Ended() || AtHeader()) {
            Damaged = true;
            return {};
        }
        return Lines[At++];
    }
    void Bool(bool& value) { value = Take() == "T"; }
    template <typename T>
    void Number(T& value) {
        value = NumberOfLine<T>(Take());
    }
    void Glyph(uint8_t& value) {
        std::string_view line = Take();
        value = line.empty() ? 0 : static_cast<uint8_t>(line[0]);
    }
    void Text(std::string& value, std::size_t longest) { value = std::string(Take().substr(0, longest)); }
    void Level(uint8_t& value, int n) {
        value = 0;
        for (int k = 1; k <= n; k++)
            if (Take() == "T") value = static_cast<uint8_t>(k);
    }
    // A later addition is there while the section goes on.
    bool Addition(uint8_t& count) { return !Ended() && !AtHeader() && ++count; }
    // In "[OTHER STUFF]" the additions run to the end of the file.
    bool AdditionToEnd(uint8_t& count) { return !Ended() && ++count; }
};

template <typename V>
constexpr bool Reading = std::is_same_v<V, SaveTextReader>;

// One field of a ship record: a flag, a number, or every element of a table.
template <typename V, typename T>
void Field(V& v, T& value) {
    if constexpr (std::is_same_v<T, bool>)
        v.Bool(value);
    else if constexpr (std::is_arithmetic_v<T>)
        v.Number(value);
    else
        for (auto& element : value) Field(v, element);
}

// The lines fighters and capital ships share after their first differing ones.
template <typename V, typename R>
void HullLines(V& v, R& r) {
    Field(v, r.SequenceFrame);
    Field(v, r.Armour);
    Field(v, r.Shield);
    Field(v, r.ComponentDamage);
    Field(v, r.Heading);
    Field(v, r.StepPhase);
    Field(v, r.Transferring);
    v.Level(r.EcmLevel, 3);
    Field(v, r.ExplosionStage);
    v.Level(r.Faction, 7);
    for (int f = 1; f <= 7; f++) Field(v, r.PeacefulTo[f]);
    Field(v, r.GunBoost);
    Field(v, r.GunCooler);
    Field(v, r.GunCharge);
    Field(v, r.GunDamage);
    Field(v, r.GunType);
    for (bool* flag : {&r.Scanned, &r.InRadarRange, &r.JumpingOut, &r.Landing}) Field(v, *flag);
    Field(v, r.MissileType);
    Field(v, r.LauncherDamage);
    Field(v, r.TurnDelay);
    Field(v, r.TurnCounter);
    Field(v, r.MaxArmour);
    Field(v, r.MaxShield);
    Field(v, r.MaxSpeed);
    Field(v, r.TauntedOnHit);
    Field(v, r.TauntedOnKill);
    Field(v, r.LockProgress);
    Field(v, r.MissileLocked);
    Field(v, r.MissileCount);
    Field(v, r.LauncherReload);
    Field(v, r.MissionTag);
    v.Text(r.Name, ShipNameLength);
    Field(v, r.Order);  // a word in a fighter, a byte in a capital ship
    Field(v, r.TacticalOrder);
    Field(v, r.WaypointX);
    Field(v, r.WaypointY);
    Field(v, r.GuardRadius);
    Field(v, r.HailCountdown);
    Field(v, r.WillHail);
    Field(v, r.MissionContacted);
    Field(v, r.SetSpeed);
    Field(v, r.ShieldRegenCounter);
    Field(v, r.Speed);
    Field(v, r.MoveCounter);
    Field(v, r.Spin);
    Field(v, r.SpinStep);
    Field(v, r.Target);
    Field(v, r.TacticalTarget);
    Field(v, r.TargetIsFighter);
    Field(v, r.TacticalTargetIsFighter);
    Field(v, r.TurretFacing);
    Field(v, r.X);
    Field(v, r.Y);
    v.Level(r.AiLevel, 3);
    v.Level(r.AiStyle, 3);
}

template <typename V, typename R>
void MotionLines(V& v, R& r) {
    Field(v, r.HostilityPassedOn);
    Field(v, r.AccelerationDelay);
    Field(v, r.AccelerationCounter);
    Field(v, r.Active);
    Field(v, r.Course);
    Field(v, r.DriftCounter);
    Field(v, r.AfterburnerSpeed);
    Field(v, r.Attitude);
}

// The 107 lines of a fighter.
template <typename V>
void FighterLines(V& v, FighterRecord& f) {
    MotionLines(v, f);
    v.Glyph(f.Glyph);
    Field(v, f.Colour);
    HullLines(v, f);
}

// The 203 lines of a capital ship.
template <typename V>
void CapitalLines(V& v, CapitalRecord& c) {
    MotionLines(v, c);
    Field(v, c.LargeHull);
    Field(v, c.ShipClass);
    Field(v, c.Colour);
    HullLines(v, c);
}

// What a run of entries past its most is: entries passed over, or damage (a
// copied file whose own reader refuses a longer one).
enum PastMostKind { PastMostPassedOver, PastMostDamages };

// Entries written one after another until the next header; the reader keeps at
// most `most` of them and passes over the rest, or takes the first past them
// as damage.
template <typename V, typename T, typename F>
void RunOfEntries(V& v, std::vector<T>& entries, std::size_t most, F entry, PastMostKind past = PastMostPassedOver) {
    if constexpr (Reading<V>) {
        entries.clear();
        while (!v.Ended() && !v.AtHeader() && !v.Damaged) {
            if (entries.size() == most && past == PastMostDamages) {
                v.Damaged = true;
                break;
            }
            T value{};
            entry(v, value);
            if (entries.size() < most) entries.push_back(value);
        }
    } else {
        for (T value : entries) entry(v, value);
    }
}

// The version flags of a load: what the program that wrote the file knew.
struct SavedVersionRecord {
    bool Before07 = false;
    bool Before0542 = false;
    bool Before05 = false;
    bool Before053 = false;
    bool Before054 = false;
    bool Before064 = false;
};

