// The Merchants' Guild's offers: cargo jobs of kinds 1..7, their places,
// commodity, units and payment at the market's index price of the moment,
// and the stock of the player's base that such an offer sets.
#pragma once

// Makes one offer in the first empty place of MerchantOffers, of a kind among
// the first 3 to 7 cargo kinds by MerchantReputation; nothing when all 16
// places hold offers. The place counts as empty until the offer is complete,
// so that the market's searches for mission cargo never see half an offer.
void CreateMerchantOffer();
