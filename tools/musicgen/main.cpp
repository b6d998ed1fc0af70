// musicgen: composes the game's music tracks and writes them as Ogg Vorbis
// files. Usage: musicgen OUTPUT_FOLDER [-v] [TRACK ...]  (no tracks: all of them;
//                                                        -v: the level of each voice)
//        musicgen --check      (checks the scores and reviews their melodies)
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "oggfile.h"
#include "tracks.h"

namespace {

// The mix is written as stereo, at Vorbis VBR quality 0.
constexpr bool Mono = false;
constexpr float Quality = 0.0f;

// Turns the step grid into a time signature for the report. Twelve steps per bar read as 6/8 only
// with six steps per beat, and as 3/4 otherwise. Any other bar length prints "?".
const char* Meter(const TrackRecord& t) {
    if (t.StepsPerBar == 16) return "4/4";
    if (t.StepsPerBar == 12) return t.StepsPerBeat == 6 ? "6/8" : "3/4";
    if (t.StepsPerBar == 14) return "7/8";
    return "?";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: musicgen OUTPUT_FOLDER [TRACK ...] | musicgen --check\n");
        return 2;
    }
    const std::string folder = argv[1];
    // Check mode writes no files. TrackSteps exits the program on the first voice whose length
    // differs from the track's.
    if (folder == "--check") {
        for (const TrackRecord& track : ComposeTracks()) {
            std::printf("%-9s %6.0f steps\n", track.Name.c_str(), TrackSteps(track));
            ReviewScore(track);
        }
        return 0;
    }
    // Every argument after the folder names a track. An empty set means all tracks.
    std::set<std::string> only(argv + 2, argv + argc);
    // "-v" is removed so it is not taken for a track name, and it turns on the per-voice level
    // lines printed by RenderTrack.
    ReportVoiceLevels = only.erase("-v") > 0;
    std::filesystem::create_directories(folder);
    long total = 0;
    std::printf("%-9s %-12s %5s %4s %7s %-5s %7s %7s %7s %6s %7s  %s\n", "track", "key", "tempo", "mtr",
                "seconds", "loops", "peakdB", "rmsdB", "seamdB", "bent%", "bytes", "mood");
    for (const TrackRecord& track : ComposeTracks()) {
        if (!only.empty() && !only.count(track.Name)) continue;
        MixBufferRecord mix;
        RenderStatsRecord stats;
        RenderTrack(track, mix, stats);
        const std::string path = folder + "/" + track.Name + ".ogg";
        // Stops at the first file that cannot be written. Files already written stay in place.
        if (!WriteOggVorbis(path, mix, Mono, Quality)) {
            std::fprintf(stderr, "musicgen: cannot write %s\n", path.c_str());
            return 1;
        }
        long bytes = static_cast<long>(std::filesystem::file_size(path));
        total += bytes;
        // One-shot tracks print 0 for seamdB, since Master measures the seam only for looping
        // tracks.
        std::printf("%-9s %-12s %5.0f %4s %7.1f %-5s %7.1f %7.1f %7.1f %6.2f %7ld  %s\n", track.Name.c_str(),
                    track.Key.c_str(), track.Tempo, Meter(track), stats.Seconds, track.Loops ? "yes" : "no",
                    stats.PeakDb, stats.RmsDb, track.Loops ? stats.SeamDb : 0.0f, stats.ClippedPercent, bytes,
                    track.Mood.c_str());
    }
    std::printf("total %ld bytes\n", total);
    return 0;
}
