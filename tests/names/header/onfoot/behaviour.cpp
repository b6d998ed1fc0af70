// A unit that keeps a copy of the floor glyph instead of including its header.
namespace {

constexpr unsigned char FloorGlyph = 250;

}  // namespace

bool IsBareFloor(unsigned char glyph) { return glyph == FloorGlyph; }
