namespace terminal {
namespace layout {

constexpr int PriceColumn = 36;

}  // namespace layout

namespace {

using Pane = long;

}  // namespace
}  // namespace terminal

int StorePriceColumn() { return terminal::layout::PriceColumn; }
