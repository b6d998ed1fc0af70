/*
 * Formats and parses the numbers and capitals that the screens show and the text files hold, keeps
 * the company name list, and draws the guild membership number. FormatCredits builds on
 * FormatTwoDecimals. The company list lives in one file-local record: ReadCompanyName fills it on
 * first use through ReadCompanyList, which passes the file text to SetCompanyList, and
 * ForgetCompanyNames empties it.
 */
#include "world/texthelpers.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/dialogs.h"
#include "platform/filehelpers.h"
#include "platform/folders.h"
#include "platform/ioresult.h"
#include "platform/random.h"
#include "world/credits.h"

std::string GuildMembershipNumber;

std::string FormatTwoDecimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string FormatCredits(double amount) {
    // Amounts come from save files too: whatever a file held, the text stays
    // one the game can show.
    if (!std::isfinite(amount)) amount = 0;
    // A negative amount is formatted through its magnitude; a magnitude that rounds to 0.00, such
    // as -0.004, gets no minus sign.
    if (amount < 0) {
        std::string magnitude = FormatCredits(-amount);
        return magnitude == "0.00" ? magnitude : "-" + magnitude;
    }
    // Clamps before formatting, then adds a comma after each digit with a multiple of three digits
    // to its right: 1234567 becomes 1, then 1,234, then 1,234,567.
    std::string plain = FormatTwoDecimals(std::min(amount, MaxCredits));
    size_t point = plain.find('.');
    std::string whole = plain.substr(0, point);
    std::string grouped;
    for (size_t i = 0; i < whole.size(); i++) {
        size_t fromRight = whole.size() - i;
        grouped += whole[i];
        if (fromRight > 1 && (fromRight - 1) % 3 == 0) grouped += ',';
    }
    return grouped + plain.substr(point);
}

int64_t TextToWholeNumber(const std::string& text) {
    int64_t value = 0;
    // std::from_chars accepts no leading blank or plus sign and reports an out-of-range value as
    // an error; both give 0, as does any text left after the digits.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

double TextToAmount(const std::string& text) {
    if (text.empty()) return 0;
    char* end = nullptr;
    // std::strtod skips leading white space, so a leading blank is accepted but a trailing one is
    // not. Texts such as inf, and values too large for a double, are non-finite and give 0.
    double value = std::strtod(text.c_str(), &end);
    bool whole = end == text.c_str() + text.size() && std::isfinite(value);
    return whole ? value : 0;
}

std::string UpperCaseLetters(std::string text) {
    for (char& ch : text)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return text;
}

std::string UpperCaseText(const std::string& text) {
    // The code-page-437 small letters with marks that have a capital of their own.
    static constexpr unsigned char Small[] = {129, 130, 132, 134, 135, 145, 148, 164};
    static constexpr unsigned char Capital[] = {154, 144, 142, 143, 128, 146, 153, 165};
    std::string upper = text;
    for (char& ch : upper) {
        auto code = static_cast<unsigned char>(ch);
        if (code >= 'a' && code <= 'z') ch = static_cast<char>(code - 'a' + 'A');
        // The two tables pair by position, so Small[i] becomes Capital[i]; a byte in neither table
        // is copied unchanged.
        for (size_t i = 0; i < sizeof Small; i++)
            if (code == Small[i]) ch = static_cast<char>(Capital[i]);
    }
    return upper;
}

bool LetterToBool(const std::string& text) { return text == "T"; }

namespace {
// The company list as read once from the folder the game runs in: its lines,
// and whether reading it has been tried (a missing file is reported once).
struct CompanyListRecord {
    std::string Folder;
    bool Read = false;
    std::vector<std::string> Lines;
};
CompanyListRecord CompanyList;

void ReadCompanyList() {
    std::error_code error;
    // The list is marked read before the file is opened, so a failed read is not retried, and its
    // box is not shown again, until the folder changes or ForgetCompanyNames runs. A file that is
    // read but rejected by SetCompanyList is reported as IoCrcError.
    CompanyList = {std::filesystem::current_path(error).string() + "/" + DataFolder, true, {}};
    std::string path = DataFolder + CompanyFile;
    std::string text;
    int16_t code = ReadRegularFile(path, LargestCompanyFileBytes, text);
    if (code == IoOk && !SetCompanyList(text)) code = IoCrcError;
    if (code != IoOk) ShowIoError(code, path);
}
}  // namespace

bool SetCompanyList(const std::string& text) {
    std::error_code error;
    CompanyList = {std::filesystem::current_path(error).string() + "/" + DataFolder, true, {}};
    // An offer prints a name of any length: only the list's bytes bound its lines'.
    if (text.size() <= LargestCompanyFileBytes &&
        SplitTextLines(text, std::string::npos, CompanyList.Lines, MostCompanyFileLines))
        return true;
    // Partly split lines are dropped on failure, so every name then reads as an empty text.
    CompanyList.Lines.clear();
    return false;
}

void ForgetCompanyNames() { CompanyList = {}; }

std::string ReadCompanyName(uint8_t n) {
    std::error_code error;
    // Reads the list again when it was never read or the working folder differs from the one it
    // was read for.
    if (!CompanyList.Read || CompanyList.Folder != std::filesystem::current_path(error).string() + "/" + DataFolder)
        ReadCompanyList();
    if (CompanyList.Lines.empty()) return "";
    // Lines[n] is line n + 1, clamped to the last line: with 10 lines, n 200 gives Lines[9].
    return CompanyList.Lines[std::min<size_t>(n, CompanyList.Lines.size() - 1)];
}

void MakeGuildMembershipNumber() {
    // Clears the previous number, so each call builds a fresh one.
    GuildMembershipNumber.clear();
    for (int group = 0; group < 3; group++) {
        if (group > 0) GuildMembershipNumber += ' ';
        for (int digit = 0; digit < 5; digit++) GuildMembershipNumber += static_cast<char>('0' + Random(10));
    }
}
