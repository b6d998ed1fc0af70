#include "world/spaceobjects.h"

// Each of these writes a tag bare.
constexpr uint8_t RescuedPilotTag = 250;
uint8_t FactionOf(uint8_t tag) { return static_cast<uint8_t>(tag - 200); }
bool Rescued(const PassengerRecord& p) { return p.Tag > 200 && p.Tag <= RescuedPilotTag; }
bool Pilot(uint8_t tag) { return 250 == tag; }
void Tag(PassengerRecord& p, uint8_t faction) { p.Tag = static_cast<uint8_t>(200 + faction); }
uint8_t Colour(uint8_t tag) {
    switch (tag) {
        case 250: return 3;
        case 203: return 9;
        default: return 7;
    }
}

// These only look alike.
bool OnNoShip(const CharacterRecord& c) { return c.ShipTag == NoShipTag; }
bool QuestShip(uint8_t tag) { return tag > QuestShipTagBase; }
bool HiredPilot(uint8_t tag) { return tag == WingmanTag; }
uint8_t Crew(uint8_t faction) { return CrewTag(faction); }
uint8_t Cargo(uint8_t missionSlot, uint8_t commodity) { return missionSlot > 0 ? 250 : commodity; }
bool Deletable(uint16_t number) { return number < 200; }
uint8_t Price(uint8_t item) {
    switch (item) {
        case 250: return 1;
        default: return 0;
    }
}
// A comment may say a tag of 250, as in tag == 250.
