// A copy that agrees is still a second home.
static constexpr unsigned ShipNameLength = 30;
// A pointer to constant text is no constant: it is the unit's own variable.
const char* QuestShipPrefix = "QS";

unsigned QuestShipNameRoom() { return ShipNameLength; }
