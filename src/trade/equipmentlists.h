// The equipment dealer's three lists, rebuilt every frame from the ship as it
// is: what the dealer sells for this hull at this base (BUY), what he buys
// back and for how much (SELL), and what is damaged and what mending it costs
// (REPAIR). Each row carries its ShipEquipmentCode, the place on the ship it
// means (Slot) and its price, so the actions need look nothing up again. And
// the names of a gun or an armour side written over the ship's drawing.
#pragma once
#include <cstdint>
#include <string>

void BuildEquipmentPriceList();
void BuildEquipmentResaleList();
void BuildRepairList();

// The player stands on a pirate base (BaseClass 5 or 12), where the hidden
// compartment is built and taken out.
bool AtPirateBase();

// The row of the dealer's labels over the drawing: 4 on the hulls drawn
// lower (1, 2, 3, 5, 6), 3 on the others.
uint8_t DealerLabelRow();
// Writes a text in yellow centred on column 59 of a row.
void WriteDealerLabel(int row, const std::string& text);
// A gun's name (none for gun 0), then its boost's and its cooler's, on
// consecutive rows: the gun alone on the label row, with a boost or a cooler
// one row above it.
void DrawGunLabel(uint8_t gun, uint8_t boost, uint8_t cooler);
// The plating of an armour side 1..4, "No Armor" without.
void DrawArmourLabel(uint8_t side);
