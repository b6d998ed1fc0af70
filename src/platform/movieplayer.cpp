/*
 * Lists the movie files of the user's movies folder as a scrolling, clickable menu and plays the
 * one chosen. BuildMovieList fills the shared MovieList (1-based, MovieCount entries) and resets
 * MovieListTop. DrawMovieScreen, DrawMovieList and MovieListItemAt all read those three, and they
 * must agree on where the rows lie. RunMoviePlayer redraws the whole menu every frame and acts on
 * clicks. For the chosen movie it runs PlayMovie, which decodes one frame at a time and waits out
 * each frame's time while watching Esc.
 */
#include "platform/movieplayer.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <vector>

#include "platform/dialogs.h"
#include "platform/filehelpers.h"
#include "platform/folders.h"
#include "platform/input.h"
#include "platform/ioresult.h"
#include "platform/movie.h"
#include "platform/screen.h"
#include "platform/stars.h"
#include "platform/timing.h"
#include "platform/video.h"

// Indexed from 1 to MovieCount; entry 0 is never used.
MovieListRecord MovieList[MaxMovieListEntries + 1];
uint16_t MovieCount = 0;
// The entry shown in the list's top row; it stays between 1 and the last position that still fills
// every row.
uint16_t MovieListTop = 1;

namespace {

constexpr int MovieListColumn = 35;   // first column of the entries
constexpr int MovieListFirstRow = 21;
constexpr int NameCompareLength = 9;

// The shown name: the file name up to its first dot or space, cut to 8 characters. "movie001.qvr"
// gives "movie001", and ".qvr" gives an empty name, which BuildMovieList skips.
std::string ListName(const std::string& fileName) {
    return fileName.substr(0, std::min<std::size_t>(fileName.find_first_of(". "), 8));
}

// The ending is compared in lower case, so "MOVIE1.QVR" counts as a movie file.
bool IsMovieFileName(const std::string& name) {
    if (name.size() < 4) return false;
    std::string ending = name.substr(name.size() - 4);
    for (char& c : ending) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ending == ".qvr";
}

// Names compared over their first nine characters in capitals; a name that ends first is smaller.
int CompareMovieNames(const std::string& a, const std::string& b) {
    // A missing character counts as 0, below any letter: "AB" sorts before "ABC". Since toupper is
    // applied, "movie1" and "MOVIE1" compare equal.
    for (int i = 0; i < NameCompareLength; i++) {
        int ca = i < static_cast<int>(a.size()) ? std::toupper(static_cast<unsigned char>(a[i])) : 0;
        int cb = i < static_cast<int>(b.size()) ? std::toupper(static_cast<unsigned char>(b[i])) : 0;
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    return 0;
}

bool CanScrollUp() { return MovieListTop > 1; }
// True while the entry after the last shown row exists.
bool CanScrollDown() { return MovieListTop + MovieListRows - 1 < MovieCount; }

void DrawMovieScreen(uint8_t under) {
    ClearScreen();
    DrawMenuStars();
    WriteTextOpaque(9, 9, 15, "The below list shows the movies located in the 'MOVIES' folder");
    WriteTextOpaque(22, 10, 15, "of your Quorvane Sector game directory.");
    WriteTextOpaque(24, 14, 15, "Click on any movie to play it...");
    std::string bar(12, '\xC4');
    WriteTextOpaque(33, 19, 9, "\xDA\xC4\xC4 Movies \xC4\xC4\xBF");
    WriteTextOpaque(37, 19, 15, "Movies");
    for (int y = 20; y <= 36; y++) WriteTextOpaque(33, y, 9, "\xB3" + std::string(12, ' ') + "\xB3");
    WriteTextOpaque(33, 37, 9, "\xC0" + bar + "\xD9");
    WriteTextOpaque(77, 0, 15, "\xDA\xC4\xBF");
    WriteTextOpaque(77, 1, 15, "\xB3X\xB3");
    WriteTextOpaque(77, 2, 15, "\xC0\xC4\xD9");
    // Colour 14 marks the close box when the mouse is over it.
    if (under == MovieCloseItem) PutCell(78, 1, 14, 'X');
    if (MovieCount > 0) DrawMovieList();
    // The list holds MaxMovieListEntries at most, so a full list may be hiding more files.
    if (MovieCount == MaxMovieListEntries) WriteTextOpaque(20, 40, 15, "Only the first 90 movie files are shown!");
}

// Waits out the rest of a frame's time in steps of at most FrameMs; false when Esc stops the movie.
bool WaitMovieTime(int64_t rest) {
    // A frame whose decoding used up its time still gets one poll, so Esc is read between every
    // pair of frames.
    if (rest <= 0) {
        PollInput();
        return !KeyHeld[KeyEsc];
    }
    while (rest > 0) {
        // Waiting in steps of at most FrameMs lets Esc stop a long frame early: a rest of 60 ms
        // with FrameMs of 25 waits 25, 25 and then 10.
        int step = rest >= FrameMs ? FrameMs : static_cast<int>(rest);
        DelayMs(static_cast<int16_t>(step));
        rest -= step;
        PollInput();
        if (KeyHeld[KeyEsc]) return false;
    }
    return true;
}

}  // namespace

void BuildMovieList() {
    std::vector<std::string> names;
    std::error_code ec;
    // The error_code form throws nothing: a missing or unreadable folder ends the loop with
    // whatever was gathered so far.
    for (std::filesystem::directory_iterator it(UserFolder + "movies", ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        std::error_code typeError;
        if (IsMovieFileName(name) && it->is_regular_file(typeError) && !ListName(name).empty()) names.push_back(name);
    }
    // The first 90 in the list's own order are the ones listed, whatever order the folder gives.
    std::sort(names.begin(), names.end());
    // The stable sort keeps plain byte order among names the list comparison holds equal, such as
    // "MOVIE1.qvr" and "movie1.qvr".
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return CompareMovieNames(ListName(a), ListName(b)) < 0;
    });
    MovieCount = static_cast<uint16_t>(std::min<std::size_t>(names.size(), MaxMovieListEntries));
    for (int i = 1; i <= MovieCount; i++) MovieList[i] = {ListName(names[i - 1]), names[i - 1]};
    if (MovieCount > 1) SortMovieList();
    MovieListTop = 1;
}

// An insertion sort over entries 1 to MovieCount; the strict comparison leaves equal names in
// their order.
void SortMovieList() {
    for (int i = 2; i <= MovieCount; i++)
        for (int j = i; j > 1 && CompareMovieNames(MovieList[j].Name, MovieList[j - 1].Name) < 0; j--)
            std::swap(MovieList[j], MovieList[j - 1]);
}

uint8_t MovieListItemAt() {
    uint8_t item = 0;
    for (int r = 1; r <= MovieListRows; r++) {
        int entry = MovieListTop + r - 1;
        // Entry rows start at row 21 and cover the 8 columns from 35 to 42, matching where
        // DrawMovieList writes them.
        if (entry <= MovieCount && MouseIn(MovieListColumn, 20 + r, MovieListColumn + 7, 20 + r)) item = static_cast<uint8_t>(entry);
    }
    // Later tests override earlier ones, so the scroll arrows win over the close box, and the
    // close box wins over an entry; 0 means nothing is under the mouse.
    if (MouseOnCloseBox()) item = MovieCloseItem;
    if (CanScrollUp() && MouseIn(43, 20, 45, 22)) item = MovieScrollUpItem;
    if (CanScrollDown() && MouseIn(43, 34, 45, 36)) item = MovieScrollDownItem;
    return item;
}

void DrawMovieList() {
    uint8_t under = MovieListItemAt();
    if (CanScrollUp()) PutCell(44, 21, HotColour(MovieScrollUpItem, under), 24);
    if (CanScrollDown()) PutCell(44, 35, HotColour(MovieScrollDownItem, under), 25);
    // The last entry that fits in the rows from MovieListTop down.
    int last = std::min<int>(MovieCount, MovieListTop + MovieListRows - 1);
    for (int entry = MovieListTop; entry <= last; entry++)
        WriteTextOpaque(MovieListColumn, MovieListFirstRow + entry - MovieListTop, HotColour(static_cast<uint8_t>(entry), under),
                        MovieList[entry].Name);
}

void RunMoviePlayer() {
    BuildMovieList();
    ClearKeys();
    for (;;) {
        PollInput();
        HandleMovieKey();
        DrawMovieScreen(MovieListItemAt());
        ReadMouse();
        DrawMouseCursor(1);
        // The hover item is found again here because MoveMouseByKeys and ReadMouse may have moved
        // the mouse since the screen was drawn.
        if (ItemKeyPressed(false)) {
            uint8_t item = MovieListItemAt();
            if (item >= 1 && item <= MovieCount) {
                PlayMovie(MovieList[item].FileName);
                // Cleared after playback so that the Esc which stopped the movie does not also
                // close the list at the check below.
                ClearKeys();
            } else if (item == MovieCloseItem) {
                break;
            } else if (item == MovieScrollUpItem) {
                // Scroll items are only returned when CanScrollUp or CanScrollDown holds, so
                // MovieListTop stays in range.
                MovieListTop--;
            } else if (item == MovieScrollDownItem) {
                MovieListTop++;
            }
        }
        MoveMouseByKeys(true);
        if (KeyHeld[KeyEsc]) break;
        PresentScreen();
        // The list screen is recorded like any other while F6 recording is on.
        WaitAndRecordFrame(FrameMs);
    }
    ClearKeys();
}

void PlayMovie(const std::string& fileName) {
    std::string path = UserFolder + "movies/" + fileName;
    int16_t code = IoOk;
    // Played frame by frame, never held whole: a movie of any length plays. Its
    // lines and frames are bounded instead, so that one without line ends, or
    // with a frame that never ends, stops at once and Esc is read between frames.
    FILE* f = OpenRegularFile(path, UINT64_MAX, code);
    if (!f) {
        ShowIoError(code, path);
        return;
    }
    ClearScreen();
    ClearKeys();
    MoviePlaybackRecord playback;
    for (;;) {
        // The frame's start is taken before decoding, so decoding time counts against the frame's
        // own time.
        FrameStartTicks = SDL_GetTicks();
        int32_t time = DecodeMovieFrame(f, playback);
        if (time < 0) break;
        // For a time line of 100 ms and 30 ms spent since the frame's start, 70 ms are left to
        // wait; decoding that overran the time gives 0.
        int64_t rest = std::max<int64_t>(0, time - static_cast<int64_t>(SDL_GetTicks() - FrameStartTicks));
        // Presented only once the whole frame is decoded; a frame that ends in -1 is never shown.
        PresentScreen();
        if (!WaitMovieTime(rest)) break;
    }
    std::fclose(f);
}
