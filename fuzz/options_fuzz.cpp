// The options file as the game reads it at start-up: any file gives settings in
// their ranges (the window between 640 x 400 and the desktop), and the file the
// game then writes reads back as the same settings.
#include <cstdint>
#include <tuple>

#include "fuzzsupport.h"
#include "platform/options.h"
#include "platform/video.h"

namespace {

auto Settings() {
    return std::make_tuple(SoundVolume, MusicVolume, GameSpeed, AutopilotSpeed, DialogueSpeed, ViewScrollMarginX,
                           ViewScrollMarginY, OptionLine8, OptionLine9, Fullscreen, WindowWidth, WindowHeight,
                           ResumeSlot, KeepAspect);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& folder = FuzzFolder();
    DesktopWidth = 1920;
    DesktopHeight = 1080;
    WriteFuzzFile(folder + OptionsFileName, InputBytes(data, size));
    ReadOptions();
    Require(SoundVolume <= 10 && MusicVolume <= 10);
    for (uint8_t speed : {GameSpeed, AutopilotSpeed, DialogueSpeed}) Require(speed >= 1 && speed <= 9);
    Require(ViewScrollMarginX >= 1 && ViewScrollMarginX <= 40);
    Require(ViewScrollMarginY >= 1 && ViewScrollMarginY <= 24);
    Require(WindowWidth >= 640 && WindowWidth <= DesktopWidth);
    Require(WindowHeight >= 400 && WindowHeight <= DesktopHeight);
    Require(ResumeSlot <= 10);
    auto read = Settings();
    Require(WriteOptions());
    ReadOptions();
    Require(Settings() == read);
    return 0;
}
