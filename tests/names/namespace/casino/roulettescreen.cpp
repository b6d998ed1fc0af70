// A copy in the same namespace is a second home, and the struct a second type
// of the same name: compiled in one batch they would meet.
#include <cstdint>

namespace casino {

constexpr uint8_t HotButton = 14;

struct ChipRecord {
    int Value;
    int Count;
};

// Another plain enum, but its enumerator lands in the namespace beside the other's.
enum Bet : uint8_t { NoBet, SmallStake };

// A scoped enum's enumerators are its own.
enum class Wheel { NoStake, Spinning };

}  // namespace casino

uint8_t RouletteButtonColour() { return casino::HotButton; }
