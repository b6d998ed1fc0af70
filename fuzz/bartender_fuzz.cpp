// The bartender's texts file as the game reads it: any text gives entries within
// their line limits and lines the dialogue box can hold, and a file read whole
// has every entry.
#include <cstdint>
#include <string>

#include "dialogue/bartender.h"
#include "dialogue/dialoguebox.h"
#include "fuzzsupport.h"

namespace {

size_t Limit(int entry) {
    if (entry < FirstTopicEntry) return 5;
    if (entry < RumEntry) return 7;
    return 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    bool whole = ParseBartenderTexts(text);
    bool gap = false;
    for (int e = 1; e <= BartenderEntries; e++) {
        const auto& lines = BartenderTexts[e];
        Require(lines.size() <= Limit(e));
        Require(!whole || !lines.empty());
        Require(!gap || lines.empty());  // nothing is kept after a fault
        gap = gap || lines.empty();
        for (const std::string& line : lines) Require(line.size() <= DialogueLineLimit && line != "/");
    }
    return 0;
}
