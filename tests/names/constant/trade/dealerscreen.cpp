// The dealer's screen names its own grey and the longest ship name.
namespace {

constexpr unsigned char Grey = 7;

}  // namespace

constexpr unsigned ShipNameLength = 30;

unsigned char DealerRowColour(bool odd) { return odd ? Grey : 15; }
