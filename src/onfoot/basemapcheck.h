// The rules every base map must keep, so that the game can walk it: checked by the
// map packer before it writes a map and by a test over every shipped map.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One broken rule, at the map cell it concerns (or at the file line, cell x 0).
struct BaseMapFaultRecord {
    uint8_t Rule;  // 1..6
    int X, Y;      // map cell; for a fault of the file's shape X is 0 and Y the line number
    std::string Text;
};

// Checks the plain lines of base `base`'s map (the game form). It reads them into
// WalkingMap, paints the strips and derives the flags there, so the map in the
// grid afterwards is the one checked; the base's profile is loaded. No faults: the
// map is fit to play.
std::vector<BaseMapFaultRecord> CheckBaseMap(int base, const std::vector<std::string>& lines);
// The rules of the layout alone (1..6): shape, looks, areas and doors, reach, pads,
// reserved marks and the landmark; without the staff, services and content (7..10).
std::vector<BaseMapFaultRecord> CheckBaseMapLayout(int base, const std::vector<std::string>& lines);
// Rules 1..6, and with `content` also:
// 7. strip markings lie in the landing field 'A'; pads, rings, runs, the cells beside
//    the pads and the hotel rooms are reserved;
// 8. every staff post is floor; who serves at a counter has one of his room's kind
//    beside him; the Ship Dealer stands in the shipyard 'B'; seated staff are solid;
// 9. a bar has 8 chairs among the first 40, a hotel 1..10 rooms of their own letter
//    with a bed, a shipyard the nine classes for sale; guilds, store, exchange,
//    equipment and autodoc their consoles; free floor for the crowd;
// 10. naval bases a shooting range, prison and research no bar, base 30 its shops on
//    the top edge, base 46 its government counters.
std::vector<BaseMapFaultRecord> CheckBaseMapRules(int base, const std::vector<std::string>& lines, bool content);
// "x,y: rule n: text", or "line y: rule n: text".
std::string DescribeFault(const BaseMapFaultRecord& fault);
