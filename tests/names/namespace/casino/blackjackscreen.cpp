// The casino's screens open one namespace; a code in it is still one home.
#include <cstdint>

namespace casino {

constexpr uint8_t HotButton = 14;

struct ChipRecord {
    int Value;
};

enum Stake : uint8_t { NoStake, SmallStake };

}  // namespace casino

uint8_t BlackjackButtonColour() { return casino::HotButton; }
