// A unit with a variable of every kind the check reads.
#include <string>

int GameDay = 1;      // listed as a game's state
int SoundVolume = 6;  // listed as the program's own
int GameHour = 10;    // a global in neither list: a fault
void (*ClockSeam)() = nullptr;  // a lone function pointer: wiring, no state

namespace {

int MinutesLeft = 5;  // a unit's variable the list does not name: a fault
int FramesDrawn = 0;  // named as scratch
int TicksToDawn = 9;  // named, but as a kind the list does not know: a fault
const std::string ClockName = "clock";  // a constant, though kept in writable memory

}  // namespace

int AdvanceClock() {
    static int calls = 0;  // a static local the list does not name: a fault
    FramesDrawn++;
    return ++calls + MinutesLeft-- + TicksToDawn-- + static_cast<int>(ClockName.size()) + FramesDrawn;
}
