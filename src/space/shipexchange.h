// The ship dealer's side of the player's ship: what it is worth in trade and
// the exchange for a ship of another class.
#pragma once
#include <cstdint>

// The trade-in value in credits of the player's ship: its hull class and every
// fitted item, each less the share of it that is damaged, less the hidden
// compartment. It can be negative. Changes nothing.
int32_t PlayerShipValue();

// The fittings of a new ship, kept apart from its class: afterburner, jump
// drive and scoop missing, Plasteel on every side, engine upgrade 1, shield
// generator 1, no turrets, missiles, cargo expansion or hidden compartment.
// The guns, launchers and countermeasures come with the class; the nanobots
// stay aboard.
void FitNewShip();

enum ShipExchangeResult {
    ShipExchanged,
    NoStripForShip,   // the base has no strip of the size the new ship needs
    NoSuchShipClass,  // the class is none of the class tables
};

// Trades the player's ship in for a new ship of the class at the price: the
// difference to the trade-in value is paid or credited, the new ship is built
// in the player's slot with the fittings of a new ship, and it is parked on a
// strip of its size. Refused, with nothing changed, when the base has no such
// strip. Called only while the player is at a base.
ShipExchangeResult ExchangePlayerShip(uint8_t newClass, int32_t price);
