// The stored files kept scrambled (the market, base and ship maps, saves and
// their headers, the list of finished quests, quests with their scenes and
// pictures) as the game's converters read and write them: any stored bytes
// unscramble, through the file converters (a save, a map and the list of
// finished quests: into memory), into what the plain chunk-by-chunk rule gives
// (a save's header: its first chunk, cut after its last whole line), and
// scrambling gives back the stored bytes. An input is the converter (first
// byte) and the stored file.
#include <cstdint>
#include <string>

#include "fuzzsupport.h"
#include "onfoot/basemap.h"
#include "onfoot/shipscene.h"
#include "platform/folders.h"
#include "platform/ioresult.h"
#include "platform/scrambler.h"

namespace {

// The interior maps are read into memory, within what their readers take: what
// was read is kept where the other converters write their plain files.
int16_t KeptAs(const char* file, int16_t (*read)(int, uint64_t, std::string&), int number, uint64_t largest) {
    std::string plain;
    int16_t code = read(number, largest, plain);
    WriteFuzzFile(FuzzFolder() + file, plain);
    return code;
}

// No input of the fuzzer comes near the bound of a save or a quest.
constexpr uint64_t AnyInputBytes = UINT64_MAX;

struct ConverterRecord {
    ScrambledFileKind Kind;
    const char* Stored;   // the stored file, under the fuzz folder
    const char* Scratch;  // the plain file it is read into
    int16_t (*Unscramble)();  // stored to plain; null where the game reads into memory only (saves)
    int16_t (*Scramble)();    // plain back to stored; null where the game writes no such file
    uint64_t Largest;         // past this the stored file is damaged, and nothing is read
};

const ConverterRecord Converters[] = {
    {MarketFileKind, "quorvanesec.tmp", "temp0001.tmp", UnscrambleMarketFile, ScrambleMarketFile, AnyInputBytes},
    {BaseLayoutKind, "data/7.bas", "map read",
     [] { return KeptAs("map read", UnscrambleBaseLayout, 7, LargestBaseMapBytes); }, nullptr, LargestBaseMapBytes},
    {ShipLayoutKind, "data/201.shp", "map read",
     [] { return KeptAs("map read", UnscrambleShipLayout, 201, LargestShipLayoutBytes); }, nullptr,
     LargestShipLayoutBytes},
    {SaveFileKind, "saves/3.sav", "temp0002.tmp", nullptr, [] { return ScrambleSaveFile(3); }, AnyInputBytes},
    {DoneListKind, "done.tmp", "done list read",
     [] {
         std::string plain;
         int16_t code = UnscrambleDoneListText(plain);
         WriteFuzzFile(FuzzFolder() + "done list read", plain);
         return code;
     },
     [] { return ScrambleDoneListText(ReadFuzzFile(FuzzFolder() + "done list read")); }, AnyInputBytes},
    {QuestFileKind, "quests/q.qst", "temp0003.tmp", [] { return UnscrambleQuestFile("q"); }, nullptr, AnyInputBytes},
    {QuestFileKind, "quests/q.scn", "temp0004.tmp", [] { return UnscrambleSceneFile("q"); },
     [] { return ScrambleSceneFile("q"); }, AnyInputBytes},
    {QuestFileKind, "quests/q.pic", "temp0005.tmp", [] { return UnscramblePictureFile("q"); }, nullptr,
     AnyInputBytes},
};
constexpr size_t ConverterCount = sizeof Converters / sizeof Converters[0];

// What the header reader gives: the first chunk, cut after its last line feed
// when the file goes on past it.
std::string HeaderOf(const std::string& stored) {
    std::string plain = UnscrambleFileText(SaveFileKind, stored.substr(0, ScrambleChunkBytes));
    if (stored.size() > ScrambleChunkBytes) plain.erase(plain.rfind('\n') + 1);
    return plain;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const ConverterRecord& c = Converters[data[0] % ConverterCount];
    std::string stored = InputBytes(data + 1, size - 1);
    std::string folder = FuzzFolder();
    Require(ScrambleFileText(c.Kind, UnscrambleFileText(c.Kind, stored)) == stored);

    WriteFuzzFile(folder + c.Stored, stored);
    std::string plain = UnscrambleFileText(c.Kind, stored);
    if (c.Unscramble) {
        bool within = stored.size() <= c.Largest;
        Require(c.Unscramble() == (within ? IoOk : IoCrcError));
        Require(ReadFuzzFile(folder + c.Scratch) == (within ? plain : ""));
    }
    if (c.Kind == SaveFileKind) {
        std::string text, header;
        Require(UnscrambleSaveText(3, text) == IoOk && text == plain);
        Require(UnscrambleSaveHeader(3, header) == IoOk && header == HeaderOf(stored));
    }
    if (c.Kind == MarketFileKind) {
        std::string text;
        Require(UnscrambleMarketText(text) == IoOk && text == plain);
        Require(ScrambleMarketText(plain) == IoOk && ReadFuzzFile(folder + c.Stored) == stored);
    }
    if (c.Scramble) {
        WriteFuzzFile(folder + c.Scratch, plain);
        WriteFuzzFile(folder + c.Stored, "");
        Require(c.Scramble() == IoOk);
        Require(ReadFuzzFile(folder + c.Stored) == stored);
    }
    return 0;
}
