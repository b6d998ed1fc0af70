// The rules that move the commodity market: the index price of each commodity
// wandering hour by hour, the stocks of the bases moving toward their normal
// level, and the local price a base asks for its stock.
#pragma once
#include <cstdint>
#include <string>

// Every price of the market file stays below this, and an index price above 0.
constexpr double MarketPriceCeiling = 100000;
// The greatest and, for index prices, the smallest price written to the market file.
constexpr double HighestMarketPrice = 99999.9;
constexpr double LowestIndexPrice = 0.01;
// Producers stop making more once their stock would reach this.
constexpr uint16_t ProducerStockLimit = 5000;
// Beyond this many units above target a surplus lowers the local price no further.
constexpr uint16_t SurplusPriceLimit = 5000;

// The draws of the market's rules; the game's generator, or a script in tests.
extern int32_t (*MarketRandom)(int32_t n);

// The starting index price of commodity 1..40 in credits; 0 for any other code.
uint16_t CommodityBasePrice(int commodity);

// The price of one unit of the commodity at the base, from the stock held, the
// base's target stock and the index price: dearer below target, cheaper above;
// a consumer never sells below 1 % over the index, a producer never above 1 % under it.
double LocalPrice(int base, int commodity, uint16_t stock, uint16_t target, double index);

// One hour of an index price `cur`, compared with `prev`: it moves up to 0.09 %,
// mostly on in the direction it took since prev.
double WalkIndexPrice(double cur, double prev);
// One hour of a base's stock of one commodity: production (only while the base
// is free), consumption, and now and then a jump toward the target.
uint16_t MoveStock(uint16_t stock, int16_t rate, uint16_t target, bool free);

// A price as the market writes it: 2 decimals below 1000, 1 decimal from 1000
// on, the number of decimals chosen by the unrounded value.
std::string FormatMarketPrice(double price);
// The same, first kept within what a sound market file may hold.
std::string FormatIndexPrice(double price);
std::string FormatLocalPrice(double price);
