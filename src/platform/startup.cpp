#include "platform/startup.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <vector>

#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/framecache.h"
#include "platform/input.h"
#include "platform/ioresult.h"
#include "platform/log.h"
#include "platform/movie.h"
#include "platform/music.h"
#include "platform/options.h"
#include "platform/random.h"
#include "platform/scrambler.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "platform/stagedfiles.h"
#include "platform/video.h"

bool AskBeforeQuit = false;
bool ScreenNotShownYet = false;

namespace {

bool UnseenFailureBoxShown = false;  // this run's desktop box for a failure no screen could show

// Releases whatever exists of the kept picture, the font texture, the sounds, the audio device, the OpenGL
// context and the window, in that order, and shuts the libraries and SDL down.
void ReleasePlatform() {
    if (GLContext) ReleaseKeptPicture();
    if (FontTexture) {
        glBindTexture(GL_TEXTURE_2D, 0);
        glDeleteTextures(1, &FontTexture);
        FontTexture = 0;
    }
    FreeSounds();
    StopMusic();  // the loaded track goes before the device it plays on
    CloseAudio();
    if (GLContext) SDL_GL_DeleteContext(GLContext);
    GLContext = nullptr;
    if (MainWindow) SDL_DestroyWindow(MainWindow);
    MainWindow = nullptr;
    Mix_Quit();
    IMG_Quit();
    SDL_Quit();
}

// The log may lie in a folder the player never opens: he hears it where he started the game.
void TellStartUpFailure(const std::string& reason) {
    std::fprintf(stderr, "%s\n", reason.c_str());
    StartUpFailureBox(reason);
}

bool StartUpFails(const std::string& logLine) {
    AppendLog(logLine);
    ReleasePlatform();
    ScreenNotShownYet = false;
    return false;
}

// The SDL subsystems in order; false after the failing one's error line.
bool InitSdl() {
    struct SubsystemRecord {
        Uint32 Flag;
        const char* Name;
    };
    for (SubsystemRecord s : {SubsystemRecord{SDL_INIT_VIDEO, "video"}, {SDL_INIT_TIMER, "timer"},
                              {SDL_INIT_AUDIO, "audio"}}) {
        if (SDL_InitSubSystem(s.Flag) != 0) return StartUpFails(std::string("Error: Unable to initialize SDL ") + s.Name + "!");
        AppendLog(std::string("SDL ") + s.Name + " initialized.");
    }
    return true;
}

void ReadDesktopSize() {
    SDL_DisplayMode mode;
    bool known = SDL_GetCurrentDisplayMode(0, &mode) == 0;
    DesktopWidth = static_cast<uint16_t>(known ? mode.w : 800);
    DesktopHeight = static_cast<uint16_t>(known ? mode.h : 600);
}

void StartAudio() {
    AppendLog("Opening audio...");
    // Without a sound device the game runs silent rather than not at all.
    if (!OpenAudio()) AppendLog("Unable to open audio device, running without sound.");
    SetMusicVolume(MusicVolume);
    AppendLog("Loading sounds...");
    LoadSounds();
}

bool OpenMainWindow() {
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    AppendLog("Setting video mode...");
    Uint32 flags = SDL_WINDOW_OPENGL | (Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    int width = Fullscreen ? DesktopWidth : WindowWidth, height = Fullscreen ? DesktopHeight : WindowHeight;
    MainWindow = SDL_CreateWindow(ToCString("Quorvane Sector v" + VersionText).c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!MainWindow) return StartUpFails("Error: Unable to set video mode!");
    GLContext = SDL_GL_CreateContext(MainWindow);
    // Without a context nothing could ever be drawn.
    if (!GLContext) return StartUpFails("Error: Unable to create OpenGL context!");
    SDL_GL_SetSwapInterval(0);
    SDL_ShowCursor(SDL_DISABLE);
    return true;
}

void SaveOptions() {
    if (!WriteOptions()) AppendLog("Error: Unable to write " + OptionsFileName + "!");
}

void DeleteFilesEnding(const std::string& folder, const std::string& ending) {
    DeleteFilesNamed(UserFolder + folder + "/",
                     [&](const std::string& name) { return std::filesystem::path(name).extension() == ending; });
}

// What a run killed as it wrote leaves for good: a file written under its
// partial name, a stored file staged for a load or a quest's start, an old
// file set aside while staged ones went in place.
const std::string* const UnfinishedEndings[] = {&PartialFileEnding, &StagedFileEnding, &SetAsideFileEnding};

// The name without `ending`; empty when it does not end so.
std::string WithoutEnding(const std::string& name, const std::string& ending) {
    if (name.size() <= ending.size() || !name.ends_with(ending)) return "";
    return name.substr(0, name.size() - ending.size());
}

// Under ScratchFolder: the run's stored files and the plain scratch files.
bool UnfinishedScratchFile(const std::string& name) {
    for (const std::string* ending : UnfinishedEndings) {
        std::string stored = WithoutEnding(name, *ending);
        if (stored == MarketFileName || stored == DoneListFileName) return true;
    }
    std::string plain = WithoutEnding(name, PartialFileEnding);
    return std::any_of(std::begin(PlainScratchFiles), std::end(PlainScratchFiles),
                       [&](const std::string* scratch) { return *scratch == plain; });
}

// Under quests/: the scenes and pictures a quest extracts, and the pictures
// the picture editor saves; the player's own files there stay.
bool UnfinishedQuestFile(const std::string& name) {
    for (const std::string* ending : UnfinishedEndings) {
        std::filesystem::path extracted = WithoutEnding(name, *ending);
        if (extracted.extension() == ".scn" || extracted.extension() == ".pic") return true;
    }
    return std::filesystem::path(WithoutEnding(name, PartialFileEnding)).extension() == ".img";
}

// The run's files left unfinished: also a load's staged files that no base
// loop put in place, as the game ended otherwise.
void DeleteUnfinishedRunFiles() {
    DeleteFilesNamed(ScratchFolder, UnfinishedScratchFile);
    DeleteFilesNamed(QuestFolderPath(""), UnfinishedQuestFile);
}

// For the start of a run, while nothing is being written.
void DeleteUnfinishedFiles() {
    DeleteUnfinishedSaves();
    DeleteUnfinishedRunFiles();
    DeleteFilesNamed(UserFolder, [](const std::string& name) { return name == OptionsFileName + PartialFileEnding; });
}

}  // namespace

bool StartUp() {
    ScreenNotShownYet = true;
    UnseenFailureBoxShown = false;
    StartLog();
    // First of all, while the program has no other thread: SDL and the audio start
    // threads of their own, which may read the environment as it changes. Said on
    // standard error: the log holds the start-up's own steps alone.
    std::fprintf(stderr, "%s\n", ChooseRendererThreads().c_str());
    DeleteUnfinishedFiles();
    if (!InitSdl()) return false;
    ReadDesktopSize();
    ReadOptions();
    StartAudio();
    if (!OpenMainWindow()) return false;
    // A missing or broken font map or icon has logged its error line.
    if (!SetUpVideo(false)) {
        TellStartUpFailure(VideoSetUpFailure);
        ReleasePlatform();
        ScreenNotShownYet = false;
        return false;
    }
    ScreenNotShownYet = false;
    MouseInWindow = WindowFocused = WindowVisible = true;
    SeedRandomFromClock();
    ClearKeys();
    return true;
}

void (*StartUpFailureBox)(const std::string& reason) = ShowStartUpFailureBox;

void OfferUnseenFailureBox(const std::string& reason) {
    if (UnseenFailureBoxShown) return;
    UnseenFailureBoxShown = true;
    StartUpFailureBox(reason);
}

void ShowStartUpFailureBox(const std::string& reason) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, ToCString("Quorvane Sector v" + VersionText).c_str(),
                             ToCString(reason).c_str(), nullptr);
}

void ShutDown() {
    StopMovieRecording();  // a movie recorded in the menu ends with its last frame
    SaveOptions();
    AppendLog("Deleting texture...");
    ReleasePlatform();
    AppendLog("Program successfully shut down.");
}

void DeleteRunScratchFiles(bool reportFailures) {
    for (const std::string& name : {MarketFileName, DoneListFileName}) {
        std::string path = ScratchFolder + name;
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) continue;
        if (std::remove(path.c_str()) != 0 && reportFailures)
            ShowIoError(IoResultFromErrno(errno, path, IoWriteError), path);
    }
    DeletePlainScratchFiles();
    DeleteFilesEnding("quests", ".scn");
    DeleteFilesEnding("quests", ".pic");
    DeleteUnfinishedRunFiles();
}

// The same way out as QUIT's, so that both end the log alike.
void CloseDownForQuit() {
    DeleteRunScratchFiles(false);
    ShutDown();
}

void ConfirmQuitProgram() {
    if (AskBeforeQuit) {
        SaveScreen();
        DrawBox(22, 18, 57, 30, 15);
        WriteText(25, 21, 2, "Are you sure you want to quit?");
        bool quit = QuitYesNo(true);
        RestoreScreen();
        if (!quit) return;  // the interrupted loop carries on
    }
    CloseDownForQuit();
    std::exit(0);
}
