// Writes the seeds of a fuzz target into a folder, made from the game's own
// files: fuzz_seeds TARGET FOLDER ASSETS_DATA_FOLDER.
//   options      the options file the game writes: the defaults, and a changed set
//   basemap      every shipped base map, unscrambled, with its base number
//   scrambled    every shipped base map as stored, for the base map converter
//   shiplayout   every shipped ship interior layout, unscrambled, with its type
//   questpicture the sample quest's pictures, and the shipped base pictures painted
//                and written as quest pictures
//   picturefile  the sample quest's picture (assets/quests/ghunt.img), the shipped
//                base pictures, a blank picture and one of every cell written by
//                the picture editor's writer
//   compiledpictures  the picturefile seeds, each as the picture a quest carries
//   movie        the shipped base pictures recorded as a movie
//   questfile    the sample quest (assets/quests/ghunt.qst) and the tests' trial
//                quest (tests/quests/data/trial.qst), unscrambled
//   scene        the scenes of the sample quest
//   questsource  the sample quest (assets/quests/ghunt.txt) and the tests' trial source
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>

#include "fuzzsupport.h"
#include "platform/celllines.h"
#include "platform/folders.h"
#include "platform/movie.h"
#include "platform/options.h"
#include "platform/picturefile.h"
#include "platform/questpicture.h"
#include "platform/scrambler.h"
#include "platform/screen.h"
#include "platform/video.h"
#include "quests/questload.h"

namespace {

constexpr int BaseNumbers = 46;
constexpr int PictureLines = 21, PictureWidth = 29;

bool WriteSeed(const std::string& path, const std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && written;
}

bool OptionsSeeds(const std::string& folder) {
    DesktopWidth = 1920;
    DesktopHeight = 1080;
    UserFolder = folder + "/";
    SetDefaultOptions();
    bool written = WriteOptions() && std::rename((UserFolder + OptionsFileName).c_str(), (UserFolder + "defaults").c_str()) == 0;
    Fullscreen = true;
    KeepAspect = false;
    ViewScrollMarginX = ViewScrollMarginY = 1;
    WindowWidth = 640;
    WindowHeight = 400;
    ResumeSlot = 10;
    GameSpeed = 9;
    return written && WriteOptions();
}

bool MapSeeds(const std::string& folder, const std::string& data, bool stored) {
    bool written = true;
    for (int base = 1; base <= BaseNumbers; base++) {
        std::string map = ReadFuzzFile(data + "/" + std::to_string(base) + ".bas");
        if (map.empty()) continue;
        std::string seed;
        if (stored) {
            seed = std::string(1, '\1') + map;  // the scrambled target's second converter: base maps
        } else {
            seed = {static_cast<char>(base - 1), static_cast<char>(base % 4)};
            seed += UnscrambleFileText(BaseLayoutKind, map);
        }
        written = WriteSeed(folder + "/base-" + std::to_string(base), seed) && written;
    }
    return written;
}

bool ShipLayoutSeeds(const std::string& folder, const std::string& data) {
    // In the fuzz target's order: the player's own types, then the boarded craft's.
    static constexpr int types[] = {1, 2, 3, 4, 5, 6, 201, 202, 205, 21, 41, 42, 61, 62, 63, 101, 203, 204, 210};
    bool written = true;
    for (int i = 0; i < static_cast<int>(std::size(types)); i++) {
        std::string layout = ReadFuzzFile(data + "/" + std::to_string(types[i]) + ".shp");
        if (layout.empty()) continue;
        std::string seed = {static_cast<char>(i), static_cast<char>(i * 29 + 33)};
        seed += UnscrambleFileText(ShipLayoutKind, layout);
        written = WriteSeed(folder + "/ship-" + std::to_string(types[i]), seed) && written;
    }
    return written;
}

// Paints the pictures of bases first+1..first+4 (the file's blocks first..first+3)
// into the quest picture's area, two side by side, two rows of them.
void PaintBasePictures(const std::string& pictures, int first) {
    ClearScreen();
    int line = 0;
    for (size_t start = 0; start < pictures.size(); line++) {
        size_t end = pictures.find('\n', start);
        if (end == std::string::npos) end = pictures.size();
        int base = line / PictureLines, row = line % PictureLines;
        int slot = base - first;
        if (slot >= 0 && slot < 4) {
            std::string text = pictures.substr(start, end - start);
            for (int x = 0; x < PictureWidth && x < static_cast<int>(text.size()); x++)
                PutCell(1 + (slot % 2) * 39 + x, 1 + (slot / 2) * 24 + row, static_cast<uint8_t>(7 + slot),
                        static_cast<uint8_t>(text[static_cast<size_t>(x)]));
        }
        start = end + 1;
    }
}

// The sample quest split as LoadQuest splits it: its scene or picture files.
bool SampleQuestSeeds(const std::string& folder, const std::string& data, bool pictures) {
    std::string plain = UnscrambleFileText(QuestFileKind, ReadFuzzFile(data + "/../quests/ghunt.qst"));
    QuestSplitRecord split;
    if (!SplitCompiledQuest(plain, split)) return false;
    bool written = true;
    for (const ExtractedQuestFileRecord& file : split.Files)
        if (file.Picture == pictures)
            written = WriteSeed(folder + "/ghunt-" + (pictures ? "picture-" : "scene-") + file.Name, file.Text) && written;
    return written;
}

bool PictureSeeds(const std::string& folder, const std::string& data) {
    std::string pictures = ReadFuzzFile(data + "/bases.txt");
    bool written = SampleQuestSeeds(folder, data, true);
    for (int first = 0; first < BaseNumbers; first += 4) {
        PaintBasePictures(pictures, first);
        std::string picture;
        for (int y = 1; y <= QuestPictureRows; y++)
            for (int x = 1; x <= QuestPictureColumns;) {
                const ScreenBufferRecord& cell = ScreenBuffer[x][y];
                int run = 1;
                while (x + run <= QuestPictureColumns && ScreenBuffer[x + run][y].Glyph == cell.Glyph &&
                       ScreenBuffer[x + run][y].Colour == cell.Colour)
                    run++;
                picture += CellLineText(run, cell.Colour, cell.Glyph) + "\n";
                x += run;
            }
        written = WriteSeed(folder + "/bases-" + std::to_string(first + 1), picture) && written;
    }
    return written;
}

bool PictureFileSeeds(const std::string& folder, const std::string& data) {
    std::string pictures = ReadFuzzFile(data + "/bases.txt");
    PictureRecord picture;
    BlankPicture(picture);
    bool written = WriteSeed(folder + "/ghunt", ReadFuzzFile(data + "/../quests/ghunt.img"));
    written = WriteSeed(folder + "/blank", PictureFileText(picture)) && written;
    for (int n = 0; n < PictureCells; n++)  // every glyph and colour, the escaped ones among them
        picture.Cells[n % QuestPictureColumns][n / QuestPictureColumns] = {static_cast<uint8_t>(n / 3),
                                                                          static_cast<uint8_t>(n / 7)};
    written = WriteSeed(folder + "/every-cell", PictureFileText(picture)) && written;
    for (int first = 0; first < BaseNumbers; first += 8) {
        PaintBasePictures(pictures, first);
        for (int x = 1; x <= QuestPictureColumns; x++)
            for (int y = 1; y <= QuestPictureRows; y++) picture.Cells[x - 1][y - 1] = ScreenBuffer[x][y];
        written = WriteSeed(folder + "/bases-" + std::to_string(first + 1), PictureFileText(picture)) && written;
    }
    return written;
}

bool MovieSeeds(const std::string& folder, const std::string& data) {
    std::string pictures = ReadFuzzFile(data + "/bases.txt");
    UserFolder = folder + "/";
    std::filesystem::create_directories(UserFolder + "movies");
    ClearScreen();
    if (BeginMovieRecording() != MovieStarted) return false;
    // Three frames: a movie of every picture would outgrow the fuzzer's inputs.
    for (int first = 0; first < 12; first += 4) {
        PaintBasePictures(pictures, first);
        RecordMovieFrame(40);
    }
    StopMovieRecording();
    return std::rename(MovieFilePath(1).c_str(), (folder + "/bases").c_str()) == 0;
}

// The sample quest's and the trial quest's plain texts, and the trial's first
// thousand bytes as the QUESTS screen reads them.
bool QuestFileSeeds(const std::string& folder, const std::string& data) {
    std::string sample = UnscrambleFileText(QuestFileKind, ReadFuzzFile(data + "/../quests/ghunt.qst"));
    std::string plain = UnscrambleFileText(QuestFileKind, ReadFuzzFile(data + "/../../tests/quests/data/trial.qst"));
    return !plain.empty() && !sample.empty() && WriteSeed(folder + "/ghunt", sample) && WriteSeed(folder + "/trial", plain) &&
           WriteSeed(folder + "/preview", plain.substr(0, 1000));
}

// The sample quest and the tests' trial source.
bool QuestSourceSeeds(const std::string& folder, const std::string& data) {
    std::string sample = ReadFuzzFile(data + "/../quests/ghunt.txt");
    std::string trial = ReadFuzzFile(data + "/../../tests/quests/data/trial.txt");
    return !sample.empty() && WriteSeed(folder + "/ghunt", sample) && WriteSeed(folder + "/trial", trial);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: fuzz_seeds TARGET FOLDER ASSETS_DATA_FOLDER\n");
        return 2;
    }
    std::string target = argv[1], folder = argv[2], data = argv[3];
    bool written = false;
    if (target == "options") written = OptionsSeeds(folder);
    else if (target == "basemap") written = MapSeeds(folder, data, false);
    else if (target == "scrambled") written = MapSeeds(folder, data, true);
    else if (target == "shiplayout") written = ShipLayoutSeeds(folder, data);
    else if (target == "questpicture") written = PictureSeeds(folder, data);
    else if (target == "picturefile" || target == "compiledpictures") written = PictureFileSeeds(folder, data);
    else if (target == "movie") written = MovieSeeds(folder, data);
    else if (target == "questfile") written = QuestFileSeeds(folder, data);
    else if (target == "questsource") written = QuestSourceSeeds(folder, data);
    else if (target == "scene") written = SampleQuestSeeds(folder, data, false);
    else std::fprintf(stderr, "fuzz_seeds: no seeds for %s\n", target.c_str());
    return written ? 0 : 1;
}
