// Writes the seeds of the market fuzzing into a folder: the whole of a new
// game's market from line 1, and its index lines, the first base's block and an
// untrading base's block, each from its own line number.
#include <cstdio>
#include <string>
#include <vector>

#include "market_seed.h"

namespace {

bool WriteSeed(const std::string& folder, const std::string& name, int firstLine, const std::string& text) {
    std::string seed{static_cast<char>(firstLine & 0xFF), static_cast<char>(firstLine >> 8)};
    seed += text;
    std::FILE* f = std::fopen((folder + "/" + name).c_str(), "wb");
    if (!f) return false;
    bool written = std::fwrite(seed.data(), 1, seed.size(), f) == seed.size();
    return std::fclose(f) == 0 && written;
}

std::string Lines(const std::vector<std::string>& lines, int first, int count) {
    std::string text;
    for (int n = first; n < first + count; n++) text += lines[n] + "\n";
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: market_seed FOLDER\n");
        return 2;
    }
    std::string market = NewMarketText();
    std::vector<std::string> lines = SplitMarketText(market);
    bool written = WriteSeed(argv[1], "whole-market", 0, market) &&
                   WriteSeed(argv[1], "index-lines", 0, Lines(lines, 0, MarketCommodities)) &&
                   WriteSeed(argv[1], "base-1", BaseLineNumber(1, 1) - 1, Lines(lines, BaseLineNumber(1, 1) - 1, 40)) &&
                   WriteSeed(argv[1], "base-20", BaseLineNumber(20, 1) - 1, Lines(lines, BaseLineNumber(20, 1) - 1, 40));
    return written ? 0 : 1;
}
