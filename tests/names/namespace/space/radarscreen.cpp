// The same short name in another namespace is another name: no fault. A pointer
// to constant text is no constant.
#include <cstdint>

namespace radar {

constexpr uint8_t HotButton = 12;
const char* PanelTitle = "RADAR";

struct ChipRecord {
    int Blip;
};

}  // namespace radar

uint8_t RadarButtonColour() { return radar::HotButton; }
