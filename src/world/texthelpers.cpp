#include "world/texthelpers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "world/credits.h"

std::string GuildMembershipNumber;

std::string FormatTwoDecimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string FormatCredits(double amount) {
    // Amounts come from save files too: whatever a file held, the text stays
    // a balance the game can have.
    if (!std::isfinite(amount) || amount < 0) amount = 0;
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
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

double TextToAmount(const std::string& text) {
    if (text.empty()) return 0;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    bool whole = end == text.c_str() + text.size() && std::isfinite(value);
    return whole ? value : 0;
}
