#include "world/namekeys.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <vector>

#include "platform/dialogs.h"
#include "platform/filehelpers.h"
#include "platform/folders.h"
#include "platform/hooks.h"
#include "platform/ioresult.h"
#include "platform/random.h"
#include "world/characters.h"
#include "world/credits.h"
#include "world/texthelpers.h"

bool (*FullNameTakenByQuest)(const std::string& fullName) = nullptr;

// The list files read so far, kept whole: names are drawn in the middle of a
// battle (every stranger who gets out of a wreck), where a frame has no time to
// open and read files. Slots 1..ListFileCount hold lists.
IndexedArray<ListFileRecord, 1, MaxListFiles> ListFiles;
int ListFileCount = 0;

namespace {

constexpr const char* NationalityFilePrefix[NationalityCount + 1] = {"", "ame", "chi", "ger", "rus", "ita", "fre"};
// A draw that can never fit (a list that keeps giving the same long name, a quest
// character holding the only name) must not hold the game: after this many
// attempts the last draw is taken, cut to fit.
constexpr int MaxNameAttempts = 100;
constexpr size_t MaxTextLength = 255;

int32_t ClampedCount(int64_t count) {
    if (count < 0) return 0;
    return count > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                       : static_cast<int32_t>(count);
}

// Reads a whole list: its first line and every line after it. A file that cannot
// be read, or is damaged, shows the error box; the answer is then false.
bool LoadListFile(const std::string& path, ListFileRecord& list) {
    std::vector<std::string> lines;
    if (int16_t code = ReadTextLines(path, LargestListFileBytes, LongestDataLineBytes, lines, MostListFileLines);
        code != IoOk) {
        ShowIoError(code, path);
        return false;
    }
    list.Path = path;
    list.CountLine = lines.empty() ? "" : lines.front();
    list.Entries.assign(lines.begin() + (lines.empty() ? 0 : 1), lines.end());
    return true;
}

// The held list of this path, read on first use; nullptr when the file cannot be
// read (it is tried again next time, so a list put back later is found). When
// the table is full the list is read into `spare` and not kept.
const ListFileRecord* HeldListFile(const std::string& path, ListFileRecord& spare) {
    for (int i = 1; i <= ListFileCount; i++)
        if (ListFiles[i].Path == path) return &ListFiles[i];
    ListFileRecord& slot = ListFileCount < MaxListFiles ? ListFiles[ListFileCount + 1] : spare;
    if (!LoadListFile(path, slot)) return nullptr;
    if (&slot != &spare) ListFileCount++;
    return &slot;
}

// Entry k of a list as reading up to it would leave it: the last entry when the
// file ends before k, the count line itself when no entry is read.
const std::string& ListEntry(const ListFileRecord& list, int32_t k) {
    if (k <= 0 || list.Entries.empty()) return list.CountLine;
    size_t at = std::min<size_t>(static_cast<size_t>(k), list.Entries.size());
    return list.Entries[at - 1];
}

bool IsNationality(uint8_t n) { return n >= 1 && n <= NationalityCount; }

// The last draw of a name that never fitted, cut so that it does.
void CutToFullNameLimit(std::string& first, std::string& last) {
    if (first.size() > FullNameLimit - 1) first.resize(FullNameLimit - 1);
    size_t room = FullNameLimit - 1 - first.size();
    if (last.size() > room) last.resize(room);
}

// The field n (1..) of a key; empty when the key has fewer fields.
std::string NameKeyField(const std::string& key, int n) {
    size_t start = 0;
    for (int field = 1; field < n; field++) {
        size_t slash = key.find('/', start);
        if (slash == std::string::npos) return "";
        start = slash + 1;
    }
    size_t end = key.find('/', start);
    return key.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace

std::string DataListPath(const std::string& file) { return DataFolder + "data/" + file; }

bool ReadRandomListEntry(std::string& out, const std::string& file, int32_t limit) {
    ListFileRecord spare;
    const ListFileRecord* list = HeldListFile(DataListPath(file), spare);
    if (!list) return false;
    int32_t k = 0;
    if (limit > 0) {
        // The count line is not trusted here: the caller's limit decides.
        k = Random(limit) + 1;
    } else {
        int32_t count = ClampedCount(TextToWholeNumber(list->CountLine));
        if (count > 0) k = Random(count) + 1;
    }
    out = ListEntry(*list, k);
    return true;
}

void ForgetListFiles() {
    for (int i = 1; i <= ListFileCount; i++) ListFiles[i] = ListFileRecord{};
    ListFileCount = 0;
}

std::string NameListFile(uint8_t nationality, uint8_t list) {
    if (!IsNationality(nationality) || list < SurnameList || list > WomensNameList) return "";
    return std::string(NationalityFilePrefix[nationality]) + std::to_string(list) + ".txt";
}

bool RandomListName(std::string& out, uint8_t nationality, uint8_t list) {
    std::string file = NameListFile(nationality, list);
    return !file.empty() && ReadRandomListEntry(out, file);
}

void RandomNameKey(std::string& key, uint8_t nationality) {
    if (!IsNationality(nationality)) nationality = static_cast<uint8_t>(Random(NationalityCount) + 1);
    std::string first, last;
    uint8_t a = nationality, b = nationality;
    bool male = true;
    for (int attempt = 1;; attempt++) {
        a = Random(3) == 1 ? static_cast<uint8_t>(Random(NationalityCount) + 1) : nationality;
        b = Random(20) == 1 ? static_cast<uint8_t>(Random(NationalityCount) + 1) : a;
        male = Random(2) == 1;
        first.clear();
        last.clear();
        bool read = RandomListName(last, b, SurnameList);
        if (b == Russian && !male) last += "a";
        read = RandomListName(first, a, male ? MensNameList : WomensNameList) && read;
        if (a == Chinese && b == Chinese) std::swap(first, last);
        bool fits = first.size() + last.size() < FullNameLimit;
        if (fits && !CALL_HOOK(FullNameTakenByQuest, first + " " + last)) break;
        // A missing list gives the same answer every time, and each try would show
        // its error box again.
        if (!read || attempt >= MaxNameAttempts) {
            CutToFullNameLimit(first, last);
            break;
        }
    }
    key = first + "/" + last + "/" + (male ? "0" : "1") + "/" + std::to_string(a) + "/" + std::to_string(b);
}

void RandomSurname(std::string& out, uint8_t nationality) {
    if (!IsNationality(nationality)) nationality = static_cast<uint8_t>(Random(NationalityCount) + 1);
    RandomListName(out, nationality, SurnameList);
}

bool NameKeyIsMale(const std::string& key) { return NameKeyField(key, 3) == "0"; }

std::string CharacterNameKey(uint16_t character) {
    const CharacterRecord* c = CharacterAt(character);
    if (!c) return "";
    return c->FirstName + "/" + c->LastName + "/" + (c->IsMale ? "0" : "1") + "/" + std::to_string(c->NameTag1) +
           "/" + std::to_string(c->NameTag2);
}

namespace {

uint8_t DigitValue(char c) { return c >= '0' && c <= '9' ? static_cast<uint8_t>(c - '0') : 0; }

}  // namespace

void TakeNameKey(CharacterRecord& person, const std::string& key) {
    person.FirstName.clear();
    person.LastName.clear();
    int field = 1;
    for (char c : key) {
        if (c == '/') {
            field++;
            continue;
        }
        switch (field) {
            case 1:
                if (person.FirstName.size() < CharacterNameLength) person.FirstName += c;
                break;
            case 2:
                if (person.LastName.size() < CharacterNameLength) person.LastName += c;
                break;
            case 3: person.IsMale = c == '0'; break;
            case 4: person.NameTag1 = DigitValue(c); break;
            case 5: person.NameTag2 = DigitValue(c); break;
            default: break;
        }
    }
}

std::string FillNamePlaceholders(const std::string& text) {
    static const std::string FirstMarker = "+FIRSTNAME+", LastMarker = "+LASTNAME+";
    std::string result = text, upper = UpperCaseText(text);
    // One pass from left to right that goes on after each inserted name, so that a
    // player named like a marker is written as he is, not replaced again.
    size_t from = 0;
    while (from < upper.size()) {
        size_t first = upper.find(FirstMarker, from), last = upper.find(LastMarker, from);
        if (first == std::string::npos && last == std::string::npos) break;
        bool isFirst = first != std::string::npos && (last == std::string::npos || first < last);
        size_t at = isFirst ? first : last;
        const std::string& marker = isFirst ? FirstMarker : LastMarker;
        const std::string& name = isFirst ? PlayerFirstName : PlayerLastName;
        result.replace(at, marker.size(), name);
        upper.replace(at, marker.size(), name);
        from = at + name.size();
    }
    if (result.size() > MaxTextLength) result.resize(MaxTextLength);
    return result;
}

std::string NameKeyFullName(const std::string& key) {
    size_t first = key.find('/');
    if (first == std::string::npos) return key;
    size_t second = key.find('/', first + 1);
    std::string last = key.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    return key.substr(0, first) + " " + last;
}

std::string NameKeyLastName(const std::string& key) {
    size_t first = key.find('/');
    if (first == std::string::npos) return "";
    size_t second = key.find('/', first + 1);
    return key.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}
