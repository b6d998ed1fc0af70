// Nested namespaces, however written, are one namespace; an unnamed namespace
// inside a named one hides nothing from the next unit that opens the same.
namespace terminal::layout {

constexpr int PriceColumn = 36;

}  // namespace terminal::layout

namespace terminal {
namespace {

using Pane = int;

}  // namespace
}  // namespace terminal

int DealerPriceColumn() { return terminal::layout::PriceColumn; }
