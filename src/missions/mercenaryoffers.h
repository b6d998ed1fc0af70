// The Mercenaries' Guild's offers: combat jobs of kinds 51..60, their places,
// targets and payments, drawn in a fixed order so that a seeded game makes the
// same board.
#pragma once

// Makes one offer in the first empty place of MercenaryOffers, of a kind among
// the first 3, 4, 6, 8 or 10 combat kinds by MercenaryReputation; nothing when
// all 16 places hold offers.
void CreateMercenaryOffer();
