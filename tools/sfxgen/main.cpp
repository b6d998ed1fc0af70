// sfxgen: draws the game's sound effects and writes them as WAV files.
// Usage: sfxgen <output folder>   (the game's folder is assets/sounds)
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "effects.h"

// Turns an effect drawn at SynthRate into the file's samples.
static Wave Finish(const EffectRecord& e) {
    Wave drawn = e.Make();
    // A loop must decimate into whole output samples, or its seam would skip.
    if (e.Loops && drawn.size() % (SynthRate / OutputRate) != 0) {
        std::fprintf(stderr, "%s: loop length is not a whole number of output samples\n", e.Name);
        std::exit(1);
    }
    Wave w = Downsample(drawn, e.Loops);
    // A loop is already seamless and must keep every sample; a one-shot loses
    // its silent tail and gets soft edges.
    if (!e.Loops) TrimAndFade(w, 0.001, 0.001, 0.02, OutputRate);
    Normalise(w, e.Peak);
    return w;
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (const EffectRecord& e : Effects) {
        Wave w = Finish(e);
        std::string path = (folder / (std::string(e.Name) + ".wav")).string();
        if (!WriteWav(path, w, OutputRate)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%-9s %5.2f s  peak %.2f%s\n", e.Name, w.size() / double(OutputRate), Peak(w),
                    e.Loops ? "  (loop)" : "");
    }
    return 0;
}
