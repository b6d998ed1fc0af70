// A public copy of the header's inline helper, and a constexpr one: the linker
// keeps one body and says nothing.
#include <cstdint>

bool IsFleetIndex(uint16_t fleet) { return fleet < 300; }
int IsSystemCode(int s) { return s > 0; }

// A member of the same name as a helper is its record's own: no fault.
struct WarRecord {
    bool IsFleetIndex(uint16_t fleet) const { return fleet < 10; }
};
