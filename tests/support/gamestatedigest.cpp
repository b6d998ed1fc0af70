#include "gamestatedigest.h"

#include <array>
#include <cstdio>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

#include "recordfields.inc"
#include "shell/gamestatelists.h"

namespace {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsIndexedArray : std::false_type {};
template <class T, int First, int Last>
struct IsIndexedArray<IndexedArray<T, First, Last>> : std::true_type {};

template <class T>
constexpr bool HasFields = requires(const T& r) { VisitRecordFields(r, [](const char*, const auto&) {}); };

template <class T>
void Describe(std::string& out, const std::string& path, const T& value);

std::string Text(const std::string& s) {
    std::string text = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\' || c < 32 || c >= 127) {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X", c);
            text += code;
        } else {
            text += static_cast<char>(c);
        }
    }
    return text + "\"";
}

template <class T>
void DescribeElements(std::string& out, const std::string& path, const T& list, long long first) {
    long long i = first;
    for (const auto& element : list) Describe(out, path + "[" + std::to_string(i++) + "]", element);
}

template <class T>
void Describe(std::string& out, const std::string& path, const T& value) {
    auto line = [&](const std::string& v) { out += path + "=" + v + "\n"; };
    if constexpr (std::is_same_v<T, bool>) {
        line(value ? "T" : "F");
    } else if constexpr (std::is_enum_v<T>) {
        line(std::to_string(static_cast<long long>(value)));
    } else if constexpr (std::is_integral_v<T>) {
        line(std::to_string(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        char number[40];
        std::snprintf(number, sizeof number, "%.17g", static_cast<double>(value));
        line(number);
    } else if constexpr (std::is_pointer_v<T>) {
        line(value ? "set" : "null");
    } else if constexpr (std::is_same_v<T, std::string>) {
        line(Text(value));
    } else if constexpr (std::is_array_v<T> || IsStdArray<T>::value) {
        DescribeElements(out, path, value, 0);
    } else if constexpr (IsIndexedArray<T>::value) {
        DescribeElements(out, path, value, T::FirstIndex);
    } else if constexpr (IsVector<T>::value) {
        out += path + ".size=" + std::to_string(value.size()) + "\n";
        DescribeElements(out, path, value, 0);
    } else if constexpr (HasFields<T>) {
        VisitRecordFields(value, [&](const char* field, const auto& v) { Describe(out, path + "." + field, v); });
    } else {
        static_assert(HasFields<T>, "a type of a game's state that no description reads");
    }
}

template <class T>
void Unsettle(T& value);

template <class T>
void UnsettleElements(T& list) {
    for (auto& element : list) Unsettle(element);
}

template <class T>
void Unsettle(T& value) {
    if constexpr (std::is_const_v<T> || std::is_pointer_v<T>) {
        // a constant of a record, or a pointer into something else: no state of its own
    } else if constexpr (std::is_same_v<T, bool>) {
        value = !value;
    } else if constexpr (std::is_enum_v<T>) {
        using Underlying = std::underlying_type_t<T>;
        value = static_cast<T>(static_cast<Underlying>(static_cast<Underlying>(value) ^ 1));
    } else if constexpr (std::is_integral_v<T>) {
        value = static_cast<T>(value ^ 1);
    } else if constexpr (std::is_floating_point_v<T>) {
        value += 1;
    } else if constexpr (std::is_same_v<T, std::string>) {
        value += "~";
    } else if constexpr (std::is_array_v<T> || IsStdArray<T>::value || IsIndexedArray<T>::value) {
        UnsettleElements(value);
    } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
        value.flip();
        value.push_back(true);
    } else if constexpr (IsVector<T>::value) {
        value.emplace_back();
        UnsettleElements(value);
    } else if constexpr (HasFields<T>) {
        VisitRecordFields(value, [](const char*, auto& v) { Unsettle(v); });
    } else {
        static_assert(HasFields<T>, "a type of a game's state that nothing changes");
    }
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

std::string DescribeGameState() {
    std::string out;
#define DESCRIBE_GLOBAL(name) Describe(out, #name, ::name);
    GAME_STATE_GLOBALS(DESCRIBE_GLOBAL)
#undef DESCRIBE_GLOBAL
    return out;
}

void UnsettleGameState() {
#define UNSETTLE_GLOBAL(name) Unsettle(::name);
    GAME_STATE_GLOBALS(UNSETTLE_GLOBAL)
#undef UNSETTLE_GLOBAL
}

std::string FirstDifferences(const std::string& expected, const std::string& actual, int most) {
    // Each line is "name=value": the names are paired, whatever lines a longer
    // list puts between them.
    auto split = [](const std::string& line) {
        std::size_t at = line.find('=');
        return std::pair{line.substr(0, at), at == std::string::npos ? "" : line.substr(at + 1)};
    };
    std::map<std::string, std::string> was;
    for (const std::string& line : Lines(expected)) was.insert(split(line));
    std::string out;
    int shown = 0;
    for (const std::string& line : Lines(actual)) {
        if (shown == most) break;
        auto [name, value] = split(line);
        auto it = was.find(name);
        bool same = it != was.end() && it->second == value;
        if (!same) {
            out += name + ": " + (it == was.end() ? "none" : it->second) + " in the fresh process, " + value + " here\n";
            shown++;
        }
        if (it != was.end()) was.erase(it);
    }
    for (auto it = was.begin(); it != was.end() && shown < most; ++it, shown++)
        out += it->first + ": " + it->second + " in the fresh process, none here\n";
    return out;
}
