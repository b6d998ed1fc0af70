#include "platform/scrambler.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <unistd.h>

#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/ioresult.h"

// Both directions renew the running key from the scrambled byte, so they walk
// the same key sequence and undo each other; every byte depends on all the
// earlier bytes of its string.
static std::string RunScrambleKey(const std::string& text, uint16_t key, bool scrambling) {
    std::string result(text.size(), '\0');
    uint32_t k = key;
    for (std::size_t i = 0; i < text.size(); i++) {
        uint8_t in = static_cast<uint8_t>(text[i]);
        uint8_t out = in ^ static_cast<uint8_t>(k >> 8);
        result[i] = static_cast<char>(out);
        uint8_t scrambled = scrambling ? out : in;
        k = ((k + scrambled) * ScrambleMultiplier + ScrambleAddend) & 0xFFFF;
    }
    return result;
}

std::string ScrambleString(const std::string& plain, uint16_t key) {
    return RunScrambleKey(plain, key, true);
}

std::string UnscrambleString(const std::string& scrambled, uint16_t key) {
    return RunScrambleKey(scrambled, key, false);
}

static std::string ConvertText(ScrambledFileKind kind, const std::string& text, bool scrambling) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); at += ScrambleChunkBytes) {
        std::string chunk = text.substr(at, ScrambleChunkBytes);
        uint16_t key = ScrambleStartKeys[kind];
        result += scrambling ? ScrambleString(chunk, key) : UnscrambleString(chunk, key);
    }
    return result;
}

std::string ScrambleFileText(ScrambledFileKind kind, const std::string& plain) { return ConvertText(kind, plain, true); }
std::string UnscrambleFileText(ScrambledFileKind kind, const std::string& scrambled) {
    return ConvertText(kind, scrambled, false);
}

// The file a conversion failed on and why.
struct IoFailureRecord {
    int16_t Code = IoOk;
    std::string FileName;
};

static IoFailureRecord Failure(int err, const std::string& name, int16_t fallback) {
    return {IoResultFromErrno(err, name, fallback), name};
}

// A failed unscramble must not leave the previous conversion's text for the
// caller to parse as if it were this file's.
static void EmptyFile(const std::string& path) {
    if (FILE* f = std::fopen(path.c_str(), "wb")) std::fclose(f);
}

// Converts every chunk of `text` in place, each from `key`. A chunk's bytes
// depend on each other one by one, but the chunks do not depend on each other:
// eight of them are walked side by side, so that their key updates overlap.
template <bool Scrambling>
static void ConvertChunksInPlace(std::string& text, uint16_t key) {
    constexpr std::size_t Lanes = 8;
    constexpr std::size_t Group = Lanes * ScrambleChunkBytes;
    std::size_t size = text.size();
    std::size_t whole = size - size % Group;
    auto* data = reinterpret_cast<uint8_t*>(text.data());
    for (std::size_t group = 0; group < whole; group += Group) {
        uint32_t k[Lanes];
        for (uint32_t& lane : k) lane = key;
        for (std::size_t i = 0; i < ScrambleChunkBytes; i++) {
#pragma GCC unroll 8
            for (std::size_t lane = 0; lane < Lanes; lane++) {
                uint8_t& byte = data[group + lane * ScrambleChunkBytes + i];
                uint8_t in = byte;
                uint8_t out = in ^ static_cast<uint8_t>(k[lane] >> 8);
                byte = out;
                k[lane] = ((k[lane] + (Scrambling ? out : in)) * ScrambleMultiplier + ScrambleAddend) & 0xFFFF;
            }
        }
    }
    for (std::size_t start = whole; start < size; start += ScrambleChunkBytes) {
        std::size_t length = std::min(ScrambleChunkBytes, size - start);
        std::string chunk = text.substr(start, length);
        text.replace(start, length, Scrambling ? ScrambleString(chunk, key) : UnscrambleString(chunk, key));
    }
}

static void ConvertText(std::string& text, uint16_t key, bool scrambling) {
    if (scrambling)
        ConvertChunksInPlace<true>(text, key);
    else
        ConvertChunksInPlace<false>(text, key);
}

// The whole of an open file.
static IoFailureRecord ReadAll(FILE* in, const std::string& name, std::string& text) {
    char buffer[65536];
    errno = 0;
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, in)) > 0;) text.append(buffer, got);
    if (std::ferror(in)) return Failure(errno, name, IoReadError);
    return {};
}

// Copies `in` to `out`, converting chunk by chunk. With `headerOnly` just the
// first chunk is read, cut after its last line break when the file goes on past
// it, so that no line is written in part.
static IoFailureRecord ConvertChunks(FILE* in, const std::string& input, FILE* out, const std::string& output,
                                     uint16_t key, bool scrambling, bool headerOnly) {
    std::string text;
    if (headerOnly) {
        char chunk[ScrambleChunkBytes];
        errno = 0;
        std::size_t got = std::fread(chunk, 1, ScrambleChunkBytes, in);
        if (got < ScrambleChunkBytes && std::ferror(in)) return Failure(errno, input, IoReadError);
        text.assign(chunk, got);
        ConvertText(text, key, scrambling);
        if (got == ScrambleChunkBytes && std::fgetc(in) != EOF) text.erase(text.rfind('\n') + 1);
    } else {
        IoFailureRecord failure = ReadAll(in, input, text);
        if (failure.Code != IoOk) return failure;
        ConvertText(text, key, scrambling);
    }
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), out) != text.size()) return Failure(errno, output, IoWriteError);
    return {};
}

// Converts `input` into `output`. The input is opened before anything is
// written, and the output is written under a partial name and renamed into
// place only when complete, so that no failure harms the old output. A failed
// unscramble empties its scratch file instead, so that the caller cannot parse
// an earlier conversion's text as this file's.
static IoFailureRecord ConvertFile(const std::string& input, const std::string& output, uint16_t key,
                                   bool scrambling, bool headerOnly = false) {
    std::string partial = output + PartialFileEnding;
    IoFailureRecord failure;
    FILE* out = nullptr;
    FILE* in = std::fopen(input.c_str(), "rb");
    if (!in) failure = Failure(errno, input, IoReadError);
    if (in && !(out = std::fopen(partial.c_str(), "wb"))) failure = Failure(errno, output, IoWriteError);
    if (in && out) failure = ConvertChunks(in, input, out, output, key, scrambling, headerOnly);
    if (in) std::fclose(in);
    errno = 0;
    if (out && std::fclose(out) != 0 && failure.Code == IoOk) failure = Failure(errno, output, IoWriteError);
    if (failure.Code == IoOk && std::rename(partial.c_str(), output.c_str()) != 0)
        failure = Failure(errno, output, IoWriteError);
    if (failure.Code == IoOk) return failure;
    if (out) std::remove(partial.c_str());
    if (!scrambling) EmptyFile(output);
    return failure;
}

static int16_t Shown(const IoFailureRecord& failure) {
    if (failure.Code != IoOk) ShowIoError(failure.Code, failure.FileName);
    return failure.Code;
}

static int16_t Scramble(ScrambledFileKind kind, const std::string& plain, const std::string& stored) {
    return Shown(ConvertFile(plain, stored, ScrambleStartKeys[kind], true));
}

static int16_t Unscramble(ScrambledFileKind kind, const std::string& stored, const std::string& scratch) {
    return Shown(ConvertFile(stored, scratch, ScrambleStartKeys[kind], false));
}

static std::string Scratch(const std::string& name) { return ScratchFolder + name; }
static std::string BaseLayoutName(int layout) { return DataFolder + "data/" + std::to_string(layout) + ".bas"; }
static std::string ShipLayoutName(int shipType) { return DataFolder + "data/" + std::to_string(shipType) + ".shp"; }
static std::string SaveFilePath(int slot) { return UserFolder + "saves/" + std::to_string(slot) + ".sav"; }
static std::string QuestPath(const std::string& name, const char* ending) { return UserFolder + "quests/" + name + ending; }

// Quest, scene and picture names come from quest files, which players swap:
// a name must name a file inside quests/, nowhere else.
static int16_t ConvertQuestFile(const std::string& name, const char* ending, const std::string& scratch,
                                bool scrambling) {
    std::string stored = QuestPath(name, ending);
    if (name.find_first_of(std::string("/\0", 2)) != std::string::npos) {
        ShowIoError(IoAccessDenied, stored);
        return IoAccessDenied;
    }
    if (scrambling) return Scramble(QuestFileKind, Scratch(scratch), stored);
    return Unscramble(QuestFileKind, stored, Scratch(scratch));
}

int16_t UnscrambleMarketText(std::string& plain) {
    plain.clear();
    std::string stored = Scratch(MarketFileName);
    FILE* in = std::fopen(stored.c_str(), "rb");
    if (!in) return Shown(Failure(errno, stored, IoReadError));
    IoFailureRecord failure = ReadAll(in, stored, plain);
    std::fclose(in);
    if (failure.Code != IoOk) plain.clear();
    ConvertText(plain, ScrambleStartKeys[MarketFileKind], false);
    return Shown(failure);
}

// Writes `text` over the file's old bytes and cuts it to its new length. Unlike
// a new file renamed into place, this makes the file system allocate nothing
// and flush nothing, so that a market step fits in a frame.
static IoFailureRecord WriteOver(const std::string& output, const std::string& text) {
    FILE* out = std::fopen(output.c_str(), "r+b");
    if (!out) out = std::fopen(output.c_str(), "wb");
    if (!out) return Failure(errno, output, IoWriteError);
    errno = 0;
    IoFailureRecord failure;
    if (std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fflush(out) != 0 ||
        ftruncate(fileno(out), static_cast<off_t>(text.size())) != 0)
        failure = Failure(errno, output, IoWriteError);
    errno = 0;
    if (std::fclose(out) != 0 && failure.Code == IoOk) failure = Failure(errno, output, IoWriteError);
    return failure;
}

int16_t ScrambleMarketText(std::string plain) {
    ConvertText(plain, ScrambleStartKeys[MarketFileKind], true);
    return Shown(WriteOver(Scratch(MarketFileName), plain));
}

int16_t ScrambleMarketFile() { return Scramble(MarketFileKind, Scratch(MarketScratchFile), Scratch(MarketFileName)); }
int16_t UnscrambleMarketFile() { return Unscramble(MarketFileKind, Scratch(MarketFileName), Scratch(MarketScratchFile)); }

int16_t UnscrambleBaseLayout(int layout) {
    return Unscramble(BaseLayoutKind, BaseLayoutName(layout), Scratch(MarketScratchFile));
}

int16_t UnscrambleShipLayout(int shipType) {
    return Unscramble(ShipLayoutKind, ShipLayoutName(shipType), Scratch(MarketScratchFile));
}

int16_t ScrambleSaveFile(int slot) { return Scramble(SaveFileKind, Scratch(SaveScratchFile), SaveFilePath(slot)); }
int16_t UnscrambleSaveFile(int slot) { return Unscramble(SaveFileKind, SaveFilePath(slot), Scratch(SaveScratchFile)); }

int16_t UnscrambleSaveHeader(int slot) {
    return Shown(ConvertFile(SaveFilePath(slot), Scratch(SaveScratchFile), ScrambleStartKeys[SaveFileKind], false, true));
}

int16_t ScrambleDoneList() { return Scramble(DoneListKind, Scratch(QuestScratchFile), Scratch(DoneListFileName)); }
int16_t UnscrambleDoneList() { return Unscramble(DoneListKind, Scratch(DoneListFileName), Scratch(QuestScratchFile)); }

int16_t UnscrambleQuestFile(const std::string& name) { return ConvertQuestFile(name, ".qst", QuestScratchFile, false); }
int16_t UnscrambleSceneFile(const std::string& name) { return ConvertQuestFile(name, ".scn", SceneScratchFile, false); }
int16_t ScrambleSceneFile(const std::string& name) { return ConvertQuestFile(name, ".scn", SceneScratchFile, true); }
int16_t UnscramblePictureFile(const std::string& name) { return ConvertQuestFile(name, ".pic", PictureScratchFile, false); }
int16_t ScramblePictureFile(const std::string& name) { return ConvertQuestFile(name, ".pic", SceneScratchFile, true); }

int16_t ScrambleBaseLayout(int layout) {
    std::string plain = UserFolder + std::to_string(layout) + ".bas";
    return ConvertFile(plain, BaseLayoutName(layout), ScrambleStartKeys[BaseLayoutKind], true).Code;
}

int16_t ScrambleShipLayout(int shipType) {
    std::string plain = UserFolder + std::to_string(shipType) + ".shp";
    return ConvertFile(plain, ShipLayoutName(shipType), ScrambleStartKeys[ShipLayoutKind], true).Code;
}
