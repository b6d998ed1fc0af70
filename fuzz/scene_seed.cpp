// Writes the seeds of the scene fuzzing into a folder: the scene fixtures of the
// tests and the benchmark (tests/support/scenefixtures.h).
#include <cstdio>
#include <string>

#include "scenefixtures.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: scene_seed FOLDER\n");
        return 2;
    }
    int n = 0;
    bool written = true;
    for (const std::string& scene : SceneFixtureTexts()) {
        std::string path = std::string(argv[1]) + "/scene-" + std::to_string(++n);
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) return 1;
        written = std::fwrite(scene.data(), 1, scene.size(), f) == scene.size() && written;
        written = std::fclose(f) == 0 && written;
    }
    return written ? 0 : 1;
}
