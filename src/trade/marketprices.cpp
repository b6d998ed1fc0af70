/*
 * Supplies the market's rules: a fixed table of starting index prices, the local price a base
 * asks, the hourly walk of an index price, the hourly move of a base's stock, and the text a price
 * takes in the market file. Every random draw goes through MarketRandom, which starts as the
 * game's Random and can be swapped, so under a scripted sequence WalkIndexPrice and MoveStock give
 * repeatable results.
 */
#include "trade/marketprices.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "trade/economy.h"
#include "platform/random.h"

int32_t (*MarketRandom)(int32_t n) = Random;

namespace {

// Indexed by commodity code, so slot 0 is a filler that CommodityBasePrice never returns.
constexpr uint16_t BasePrices[41] = {
    0,                                                   //
    22,  35,  55,  290, 54,  95,  100, 965, 48,  90,    // 1..10
    1110, 480, 94,  20,  20,  490, 50,  75,  97,  95,    // 11..20
    105, 500, 95,  45,  500, 95,  50,  45,  485, 295,    // 21..30
    98,  190, 50,  300, 50,  21,  220, 740, 110, 1110,  // 31..40
};

}  // namespace

uint16_t CommodityBasePrice(int commodity) {
    return commodity >= 1 && commodity <= 40 ? BasePrices[commodity] : 0;
}

double LocalPrice(int base, int commodity, uint16_t stock, uint16_t target, double index) {
    double price = index;
    if (stock > target) {
        // A surplus without bound would give the goods away, then ask a negative price.
        int surplus = std::min<int>(stock - target, SurplusPriceLimit);
        // With index 100 and target 1000, a stock of 1500 gives 94.4; a stock of 500 takes the
        // branch below and gives 117.5.
        price = (100 - static_cast<double>(surplus) / 5000 * 56) / 100 * index;
    } else if (stock < target) {
        price = (static_cast<double>(target - stock) / 5000 * 175 + 100) / 100 * index;
    }
    int16_t rate = BaseStockRate(base, commodity);
    long double wide = index;
    // A negative rate lifts the price to at least 1 % over the index, so 94.4 becomes 101; a
    // positive rate caps it at 99.
    if (rate < 0) {
        long double floor = wide + wide * 0.01L;
        if (price < floor) price = static_cast<double>(floor);
    } else if (rate > 0) {
        long double ceiling = wide - wide * 0.01L;
        if (price > ceiling) price = static_cast<double>(ceiling);
    }
    return price;
}

double WalkIndexPrice(double cur, double prev) {
    // The step is the draw in ten-thousandths of the current price: a draw of 9 on a price of 200
    // moves it 0.18.
    double delta = MarketRandom(10) / 10000.0 * cur;
    bool up;
    // A price that rose since prev goes up unless the draw is 0; one that fell goes up only on a
    // draw of 0.
    if (cur > prev && prev > 0)
        up = MarketRandom(6) != 0;
    else if (cur < prev)
        up = MarketRandom(6) == 0;
    else
        up = MarketRandom(2) == 0;
    return up ? cur + delta : cur - delta;
}

uint16_t MoveStock(uint16_t stock, int16_t rate, uint16_t target, bool free) {
    int magnitude = std::abs(static_cast<int>(rate));
    int change = static_cast<uint8_t>(magnitude - MarketRandom(magnitude / 2));
    // A producer on a free base adds only while the sum stays below ProducerStockLimit; any other
    // stock loses the change only when it holds that much, so it never wraps below 0.
    if (rate > 0 && free) {
        if (stock + change < ProducerStockLimit) stock = static_cast<uint16_t>(stock + change);
    } else if (change <= stock) {
        stock = static_cast<uint16_t>(stock - change);
    }
    // On a draw of 0 the stock jumps a random part of its distance to the target.
    if (MarketRandom(48) == 0) {
        if (stock < target)
            stock = static_cast<uint16_t>(stock + MarketRandom(target - stock));
        else if (stock > target)
            stock = static_cast<uint16_t>(stock - MarketRandom(stock - target));
    }
    return stock;
}

// to_chars with a precision writes what printf's "%.2f" and "%.1f" write, faster.
std::string FormatMarketPrice(double price) {
    char text[400];
    // The decimals follow the unrounded value, so 999.996 is written "1000.00"; a failed
    // conversion writes "0.00".
    auto [end, error] = std::to_chars(text, text + sizeof text, price, std::chars_format::fixed, price < 1000 ? 2 : 1);
    return error == std::errc() ? std::string(text, end) : std::string("0.00");
}

std::string FormatIndexPrice(double price) {
    // Clamping keeps every written index price above 0 and below 100000, as the line check
    // demands.
    return FormatMarketPrice(std::clamp(price, LowestIndexPrice, HighestMarketPrice));
}

std::string FormatLocalPrice(double price) {
    return FormatMarketPrice(std::clamp(price, 0.0, HighestMarketPrice));
}
