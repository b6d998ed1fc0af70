#include "missions/merchantoffers.h"

#include <string>

#include "missions/offerdraws.h"
#include "trade/market.h"
#include "trade/missioncargo.h"
#include "world/clock.h"
#include "world/geometry.h"
#include "world/missionrecords.h"
#include "world/texthelpers.h"
#include "world/missionslots.h"
#include "world/playerstate.h"
#include "world/shipnames.h"
#include "world/shiptypes.h"
#include "world/starmap.h"
#include "world/vocabulary.h"

namespace {

constexpr uint16_t MostUnits = 150;

int OfferedCargoKinds() {
    if (MerchantReputation > 50) return 7;
    if (MerchantReputation > 30) return 6;
    if (MerchantReputation > 15) return 5;
    if (MerchantReputation > 5) return 4;
    return 3;
}

bool Legal(uint8_t commodity) { return !IsContraband(commodity); }

// A transport's goods are never those of another transport, offered or running.
bool CarriedByAnotherTransport(uint8_t commodity) {
    for (const MissionRecord2& offer : MerchantOffers)
        if (IsGoodsDelivery(offer.Kind) && offer.Params[5] == commodity) return true;
    for (const PlayerMissionRecord& m : PlayerMissions)
        if (IsGoodsDelivery(m.Kind) && !m.Completed && !m.Failed && !m.Expired && m.Params[5] == commodity) return true;
    return false;
}

uint8_t DrawTransportGoods() {
    return DrawCommodity([](uint8_t c) { return Legal(c) && !CarriedByAnotherTransport(c); });
}

NavTest CargoBaseWithout(uint8_t commodity) {
    return [commodity](const NavPlaceRecord& p) {
        return IsCargoBase(p) && FindCargoMission(p.BaseNumber, commodity) == 0;
    };
}

// A place (system, nav point) of a base passing the test, in a system the
// system test lets through.
void DrawBasePlace(MissionRecord2& o, int first, const NavTest& base, const SystemTest& systemTest) {
    auto system = DrawSystem([&](uint8_t s) { return systemTest(s) && CountNavPlaces(s, base) > 0; });
    o.Params[first] = system;
    o.Params[first + 1] = DrawNavPlace(system, base);
}

void DrawAnyPlace(MissionRecord2& o) {
    o.Params[1] = DrawSystem([](uint8_t) { return true; });
    o.Params[2] = DrawNavPlace(static_cast<uint8_t>(o.Params[1]), AnyNavPlace);
}

bool AnySystem(uint8_t) { return true; }

// The pay of a transport: its jumps at a rate each with a spread, and the goods' worth.
int32_t TransportPay(const MissionRecord2& o, int32_t perJump, uint8_t commodity, uint16_t units) {
    int jumps = JumpDistance(static_cast<uint8_t>(o.Params[1]), static_cast<uint8_t>(o.Params[3]));
    int32_t pay = jumps * perJump;
    pay += PerJump(jumps, 500, 0);
    return pay + CargoValue(ReadIndexPrice(commodity), 1.75f, units);
}

// Kind 1: goods delivered to a base that wants them.
void FillDelivery(MissionRecord2& o) {
    auto c = DrawCommodity(Legal);
    o.Params[3] = c;
    uint16_t units = DrawCargoUnits(MostUnits, 50, false);
    o.Amounts[2] = units;
    o.Amounts[1] = 2 * ReadIndexPrice(c) * units + MissionRandom(2000);
    DrawBasePlace(o, 1, CargoBaseWithout(c), AnySystem);
}

// Kinds 2 and 4: goods bought at a base in another system, taken to a base.
void FillTransport(MissionRecord2& o, int32_t perJump) {
    DrawBasePlace(o, 1, IsCargoBase, AnySystem);
    auto c = DrawTransportGoods();
    o.Params[5] = c;
    DrawBasePlace(o, 3, CargoBaseWithout(c), [](uint8_t s) { return s != CurrentSystem; });
    uint16_t units = DrawCargoUnits(MostUnits, 50, false);
    o.Amounts[2] = units;
    o.Amounts[1] = TransportPay(o, perJump, c, units);
    o.Amounts[3] = 0;
}

// Kind 3: goods delivered to a ship waiting at a nav point.
void FillShipDelivery(MissionRecord2& o) {
    DrawAnyPlace(o);
    auto c = DrawCommodity(Legal);
    o.Params[3] = c;
    uint16_t units = DrawCargoUnits(MostUnits, 50, false);
    o.Amounts[2] = units;
    o.Amounts[1] = 2 * ReadIndexPrice(c) * units + MissionRandom(2000);
    RandomShipName(o.Name1);
    o.Params[6] = PickCargoShipType(units);
}

// Kinds 5 and 6: goods bought at a base, taken to a ship waiting at a nav point.
void FillShipTransport(MissionRecord2& o, int32_t perJump) {
    DrawAnyPlace(o);
    auto c = DrawTransportGoods();
    o.Params[5] = c;
    uint16_t meeting = o.Params[1];
    DrawBasePlace(o, 3, CargoBaseWithout(c), [meeting](uint8_t s) { return s != meeting; });
    uint16_t units = DrawCargoUnits(MostUnits, 50, false);
    o.Amounts[2] = units;
    o.Amounts[1] = TransportPay(o, perJump, c, units);
    o.Amounts[3] = 0;
    RandomShipName(o.Name1);
    o.Params[9] = PickCargoShipType(units);
}

// Kind 7: a convoy of three to five ships taking goods to a base.
void FillConvoy(MissionRecord2& o) {
    auto c = DrawCommodity(Legal);
    o.Params[3] = c;
    DrawBasePlace(o, 1, CargoBaseWithout(c), AnySystem);
    auto system = static_cast<uint8_t>(o.Params[1]);
    uint16_t destination = o.Params[2];
    o.Params[5] = DrawNavPlace(system, [destination](const NavPlaceRecord& p) { return p.Nav != destination; });
    uint16_t units = DrawCargoUnits(MostUnits, 50, false);
    o.Amounts[2] = units;
    NavPlaceRecord from = LookUpNavPlace(system, static_cast<uint8_t>(o.Params[5]));
    NavPlaceRecord to = LookUpNavPlace(system, static_cast<uint8_t>(destination));
    o.Amounts[1] = 3 * CellDistance(to.X, from.X, to.Y, from.Y) + CargoValue(ReadIndexPrice(c), 2.5f, units);
    int ships = 3 + MissionRandom(3);
    static constexpr uint16_t classes[4] = {81, 82, 83, 202};
    static constexpr int slots[5] = {7, 9, 11, 13, 0};
    for (int k = 0; k < ships; k++) {
        uint16_t shipClass = classes[MissionRandom(4)];
        if (slots[k] != 0)
            o.Params[slots[k]] = shipClass;
        else
            o.Amounts[3] = shipClass;
    }
}

void FillCargoKind(MissionRecord2& o, uint8_t kind) {
    switch (kind) {
    case DeliveryKind: return FillDelivery(o);
    case TransportKind: return FillTransport(o, 500);
    case DeliveryToShipKind: return FillShipDelivery(o);
    case AmbushedTransportKind: return FillTransport(o, 3000);
    case TransportToShipKind: return FillShipTransport(o, 500);
    case AmbushedTransportToShipKind: return FillShipTransport(o, 3000);
    default: return FillConvoy(o);
    }
}

// The player's base keeps its market to the offer: none of goods a delivery
// brings there, at least the units of goods a transport takes from there.
void SetStockForOffer(const MissionRecord2& o) {
    if (o.Kind == DeliveryKind && MissionPlaceBase(o.Params[1], o.Params[2]) == CurrentBase)
        SetBaseStock(CurrentBase, o.Params[3], 0);
    if (IsGoodsDelivery(o.Kind) && MissionPlaceBase(o.Params[3], o.Params[4]) == CurrentBase)
        SetBaseStock(CurrentBase, o.Params[5], static_cast<uint16_t>(o.Amounts[2]));
}

}  // namespace

void CreateMerchantOffer() {
    int place = 0;
    for (int p = MerchantOffers.FirstIndex; p <= MerchantOffers.LastIndex && place == 0; p++)
        if (MerchantOffers[p].Kind == NoMissionKind) place = p;
    if (place == 0) return;
    ClearMissionSlot(MerchantOfferTable, static_cast<uint8_t>(place));
    MissionRecord2& o = MerchantOffers[place];
    auto kind = static_cast<uint8_t>(1 + MissionRandom(OfferedCargoKinds()));
    o.CompanyIndex = static_cast<uint8_t>(1 + MissionRandom(CompanyCount));
    o.Deadline = RandomDeadlineText();
    o.Id = static_cast<uint16_t>(1 + MissionRandom(MostMissionIds));
    o.TextVariant = static_cast<uint8_t>(1 + MissionRandom(4));
    FillCargoKind(o, kind);
    o.Kind = kind;
    SetStockForOffer(o);
}
