// The store's lists: the goods it sells by section, and what it pays for an
// item the player wears, carries or keeps in his locker.
#pragma once
#include <cstdint>

// Store sections on the BUY page (TerminalSelection).
constexpr uint8_t ArmorSection = 1, MeleeSection = 2, GunSection = 3, RifleSection = 4;
constexpr uint8_t AmmunitionSection = 5, MiscellaneousSection = 6, AllSection = 7;
// Sources on the SELL page (TerminalSelection).
constexpr uint8_t SellBackpackSource = 3, SellLockerSource = 4, SellEquippedSource = 5;

// The goods of a section (7: all of them), in list order; 0 ends a list.
// Count of the goods in section s, 0 for any other s.
int StoreSectionSize(uint8_t section);
uint8_t StoreSectionItem(uint8_t section, int index);

// Whole credits the store pays for one item with that load: half its price,
// armour by its condition, spray, clips and drugs by the share left, a
// firearm with the rounds in it at its clip's price. Quest items fetch nothing.
uint16_t StoreItemValue(uint8_t item, uint8_t load);
// The store buys no quest item: it stays with its quest.
bool StoreBuysItem(uint8_t item);

// TerminalRows := the goods of section TerminalSelection, each with its plain
// name and price.
void BuildStoreList();
// TerminalRows := one row per equipment slot 1..8 of the player that holds an
// item the store buys (code: the slot), only while TerminalSelection is 5.
void BuildWornItemSellList();
