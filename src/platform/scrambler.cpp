#include "platform/scrambler.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/dialogs.h"
#include "platform/filehelpers.h"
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

static IoFailureRecord Failure(int err, const std::string& name, int16_t fallback) {
    return {IoResultFromErrno(err, name, fallback), name};
}

// A failed unscramble must not leave the previous conversion's text for the
// caller to parse as if it were this file's.
static void EmptyFile(const std::string& path) {
    int16_t code = IoOk;
    if (FILE* f = CreateNewFile(path, code)) std::fclose(f);
}

#if defined(__SSE2__)
// Sixteen chunks side by side in two vector registers of eight 16-bit keys, one
// key a chunk; the 16-bit lanes wrap their sums and products as the key does.
// Eight bytes of eight chunks are turned at a time: transposed so that one
// register holds the same byte of every chunk, converted, and transposed back.
namespace {

constexpr std::size_t VectorLanes = 8;
constexpr std::size_t VectorsAbreast = 2;  // two key chains, so that each hides the other's latency
constexpr std::size_t VectorGroup = VectorsAbreast * VectorLanes * ScrambleChunkBytes;

// Rows 0..7 (the low eight bytes of each) become columns: out[m] holds column
// 2m in its low eight bytes and column 2m + 1 in its high ones.
inline void Transpose8x8(const __m128i rows[8], __m128i out[4]) {
    __m128i t0 = _mm_unpacklo_epi8(rows[0], rows[1]);
    __m128i t1 = _mm_unpacklo_epi8(rows[2], rows[3]);
    __m128i t2 = _mm_unpacklo_epi8(rows[4], rows[5]);
    __m128i t3 = _mm_unpacklo_epi8(rows[6], rows[7]);
    __m128i u0 = _mm_unpacklo_epi16(t0, t1);
    __m128i u1 = _mm_unpackhi_epi16(t0, t1);
    __m128i u2 = _mm_unpacklo_epi16(t2, t3);
    __m128i u3 = _mm_unpackhi_epi16(t2, t3);
    out[0] = _mm_unpacklo_epi32(u0, u2);
    out[1] = _mm_unpackhi_epi32(u0, u2);
    out[2] = _mm_unpacklo_epi32(u1, u3);
    out[3] = _mm_unpackhi_epi32(u1, u3);
}

// One byte of every chunk of a register (widened to 16 bits), converted; the
// keys move on.
template <bool Scrambling>
inline __m128i ConvertLanes(__m128i in, __m128i& keys) {
    const __m128i multiplier = _mm_set1_epi16(static_cast<int16_t>(ScrambleMultiplier));
    const __m128i addend = _mm_set1_epi16(static_cast<int16_t>(ScrambleAddend));
    __m128i out = _mm_xor_si128(in, _mm_srli_epi16(keys, 8));
    keys = _mm_add_epi16(_mm_mullo_epi16(_mm_add_epi16(keys, Scrambling ? out : in), multiplier), addend);
    return out;
}

// Converts the whole groups of sixteen chunks at the start of `data`; returns
// how many bytes that was.
template <bool Scrambling>
std::size_t ConvertVectorGroups(uint8_t* data, std::size_t size, uint16_t key) {
    const __m128i zero = _mm_setzero_si128();
    std::size_t whole = size - size % VectorGroup;
    for (std::size_t group = 0; group < whole; group += VectorGroup) {
        __m128i keys[VectorsAbreast];
        for (__m128i& k : keys) k = _mm_set1_epi16(static_cast<int16_t>(key));
        auto row = [&](std::size_t v, std::size_t lane, std::size_t i) {
            return data + group + (v * VectorLanes + lane) * ScrambleChunkBytes + i;
        };
        std::size_t i = 0;
        for (; i + 8 <= ScrambleChunkBytes; i += 8) {
            __m128i columns[VectorsAbreast][4];
            for (std::size_t v = 0; v < VectorsAbreast; v++) {
                __m128i rows[8];
                for (std::size_t lane = 0; lane < VectorLanes; lane++)
                    rows[lane] = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row(v, lane, i)));
                Transpose8x8(rows, columns[v]);
            }
            for (std::size_t m = 0; m < 4; m++) {
                __m128i low[VectorsAbreast], high[VectorsAbreast];
                for (std::size_t v = 0; v < VectorsAbreast; v++)
                    low[v] = ConvertLanes<Scrambling>(_mm_unpacklo_epi8(columns[v][m], zero), keys[v]);
                for (std::size_t v = 0; v < VectorsAbreast; v++)
                    high[v] = ConvertLanes<Scrambling>(_mm_unpackhi_epi8(columns[v][m], zero), keys[v]);
                for (std::size_t v = 0; v < VectorsAbreast; v++) columns[v][m] = _mm_packus_epi16(low[v], high[v]);
            }
            for (std::size_t v = 0; v < VectorsAbreast; v++) {
                __m128i byColumn[8], rows[4];
                for (std::size_t m = 0; m < 4; m++) {
                    byColumn[2 * m] = columns[v][m];
                    byColumn[2 * m + 1] = _mm_srli_si128(columns[v][m], 8);
                }
                Transpose8x8(byColumn, rows);
                for (std::size_t m = 0; m < 4; m++) {
                    _mm_storel_epi64(reinterpret_cast<__m128i*>(row(v, 2 * m, i)), rows[m]);
                    _mm_storel_epi64(reinterpret_cast<__m128i*>(row(v, 2 * m + 1, i)), _mm_srli_si128(rows[m], 8));
                }
            }
        }
        // The chunk's last bytes, past its last eight, one lane at a time.
        for (std::size_t v = 0; v < VectorsAbreast; v++) {
            alignas(16) uint16_t laneKeys[VectorLanes];
            _mm_store_si128(reinterpret_cast<__m128i*>(laneKeys), keys[v]);
            for (std::size_t lane = 0; lane < VectorLanes; lane++) {
                uint32_t k = laneKeys[lane];
                for (std::size_t j = i; j < ScrambleChunkBytes; j++) {
                    uint8_t& byte = *row(v, lane, j);
                    uint8_t in = byte;
                    byte = in ^ static_cast<uint8_t>(k >> 8);
                    k = ((k + (Scrambling ? byte : in)) * ScrambleMultiplier + ScrambleAddend) & 0xFFFF;
                }
            }
        }
    }
    return whole;
}

}  // namespace
#endif

// Converts every chunk of `text` in place, each from `key`. A chunk's bytes
// depend on each other one by one, but the chunks do not depend on each other:
// several of them are walked side by side, so that their key updates overlap.
template <bool Scrambling>
static void ConvertChunksInPlace(std::string& text, uint16_t key) {
    constexpr std::size_t Lanes = 8;
    constexpr std::size_t Group = Lanes * ScrambleChunkBytes;
    std::size_t size = text.size();
    auto* data = reinterpret_cast<uint8_t*>(text.data());
    std::size_t first = 0;
#if defined(__SSE2__)
    first = ConvertVectorGroups<Scrambling>(data, size, key);
#endif
    std::size_t whole = first + (size - first) - (size - first) % Group;
    for (std::size_t group = first; group < whole; group += Group) {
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

void ScrambleStoredText(ScrambledFileKind kind, std::string& text) { ConvertText(text, ScrambleStartKeys[kind], true); }

// No bound on the size: for the plain scratch files the game has just written
// itself (whatever stood in their place met that write first) and the plain
// maps the tools prepare.
constexpr uint64_t AnySize = UINT64_MAX;

// The whole of an open file, up to `largest` bytes: past that it is damaged.
static IoFailureRecord ReadAll(FILE* in, const std::string& name, std::string& text, uint64_t largest = AnySize) {
    int16_t code = ReadOpenFile(in, name, largest, text);
    if (code == IoOk) return {};
    return {code, name};
}

// Copies `in` to `out`, converting chunk by chunk.
static IoFailureRecord ConvertChunks(FILE* in, const std::string& input, FILE* out, const std::string& output,
                                     uint16_t key, bool scrambling, uint64_t largest) {
    std::string text;
    IoFailureRecord failure = ReadAll(in, input, text, largest);
    if (failure.Code != IoOk) return failure;
    ConvertText(text, key, scrambling);
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), out) != text.size()) return Failure(errno, output, IoWriteError);
    return {};
}

// Opens a stored file for reading. One with a bound on its size must be a
// regular file within it; anything else is refused unread.
static FILE* OpenStored(const std::string& path, uint64_t largest, IoFailureRecord& failure) {
    if (largest == AnySize) {
        FILE* in = std::fopen(path.c_str(), "rb");
        if (!in) failure = Failure(errno, path, IoReadError);
        return in;
    }
    int16_t code = IoOk;
    FILE* in = OpenRegularFile(path, largest, code);
    if (!in) failure = {code, path};
    return in;
}

// Converts `input` into `output`. The input is opened before anything is
// written, and the output is written under a partial name, made new whatever
// stood there, and renamed into place only when complete, so that no failure
// harms the old output. A failed unscramble empties its scratch file instead,
// so that the caller cannot parse an earlier conversion's text as this file's.
// The box names the partial file where that name could not be made, else the
// output.
bool SyncSavedGames = true;

static IoFailureRecord ConvertFile(const std::string& input, const std::string& output, uint16_t key,
                                   bool scrambling, bool durable = false, uint64_t largest = AnySize) {
    std::string partial = output + PartialFileEnding;
    IoFailureRecord failure;
    FILE* out = nullptr;
    FILE* in = OpenStored(input, largest, failure);
    int16_t created = IoOk;
    if (in && !(out = CreateNewFile(partial, created))) failure = {created, partial};
    if (in && out) failure = ConvertChunks(in, input, out, output, key, scrambling, largest);
    if (in) std::fclose(in);
    errno = 0;
    if (out && durable && failure.Code == IoOk && (std::fflush(out) != 0 || fsync(fileno(out)) != 0))
        failure = Failure(errno, output, IoWriteError);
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

// The plain file is the scratch file of the stored one: once that is in place it
// has done its work. After a failure it is the only copy until the run ends.
static int16_t Scramble(ScrambledFileKind kind, const std::string& plain, const std::string& stored,
                        bool durable = false) {
    IoFailureRecord failure = ConvertFile(plain, stored, ScrambleStartKeys[kind], true, durable);
    if (failure.Code == IoOk) std::remove(plain.c_str());
    return Shown(failure);
}

// The largest stored file of a kind that its readers take: the market and the
// list of finished quests travel in a saved game, so a save's bound is theirs.
// The interior maps' readers pass their own.
static uint64_t LargestStoredFileBytes(ScrambledFileKind kind) {
    return kind == QuestFileKind ? LargestQuestFileBytes : LargestSaveFileBytes;
}

static int16_t Unscramble(ScrambledFileKind kind, const std::string& stored, const std::string& scratch) {
    return Shown(ConvertFile(stored, scratch, ScrambleStartKeys[kind], false, false, LargestStoredFileBytes(kind)));
}

static std::string Scratch(const std::string& name) { return ScratchFolder + name; }

void DeleteScratchFile(const std::string& name) { std::remove(Scratch(name).c_str()); }

std::string SaveSlotFilePath(int slot) { return UserFolder + "saves/" + std::to_string(slot) + ".sav"; }

void DeleteUnfinishedSaves() {
    const std::string ending = ".sav" + PartialFileEnding;
    DeleteFilesNamed(UserFolder + "saves/",
                     [&](const std::string& name) { return name.size() > ending.size() && name.ends_with(ending); });
    DeleteScratchFile(SaveScratchFile);
}

void DeletePlainScratchFiles() {
    for (const std::string* name : PlainScratchFiles) DeleteScratchFile(*name);
}
std::string BaseLayoutFilePath(int layout) { return DataFolder + "data/" + std::to_string(layout) + ".bas"; }
std::string ShipLayoutFilePath(int shipType) { return DataFolder + "data/" + std::to_string(shipType) + ".shp"; }

// Quest, scene and picture names come from quest files, which players swap:
// a name must name a file inside quests/, nowhere else.
static int16_t ConvertQuestFile(const std::string& name, const char* ending, const std::string& scratch,
                                bool scrambling) {
    std::string stored = QuestFolderPath(name + ending);
    if (name.find_first_of(std::string("/\0", 2)) != std::string::npos) {
        ShowIoError(IoAccessDenied, stored);
        return IoAccessDenied;
    }
    if (scrambling) return Scramble(QuestFileKind, Scratch(scratch), stored);
    return Unscramble(QuestFileKind, stored, Scratch(scratch));
}

// A stored file's plain text in memory, within `largest` bytes; a failure
// leaves it empty.
static int16_t UnscrambleIntoText(ScrambledFileKind kind, const std::string& stored, uint64_t largest,
                                  std::string& plain) {
    plain.clear();
    IoFailureRecord failure;
    FILE* in = OpenStored(stored, largest, failure);
    if (!in) return Shown(failure);
    failure = ReadAll(in, stored, plain, largest);
    std::fclose(in);
    if (failure.Code != IoOk) plain.clear();
    ConvertText(plain, ScrambleStartKeys[kind], false);
    return Shown(failure);
}

int16_t UnscrambleMarketText(std::string& plain) {
    return UnscrambleIntoText(MarketFileKind, Scratch(MarketFileName), LargestStoredFileBytes(MarketFileKind), plain);
}

// The market is written new straight under its own name: unlike a file renamed
// into place, it is flushed to no disk, so that a market step fits in a frame.
int16_t ScrambleMarketText(std::string plain) {
    ConvertText(plain, ScrambleStartKeys[MarketFileKind], true);
    std::string stored = Scratch(MarketFileName);
    return Shown({WriteNewFile(stored, plain, false), stored});
}

int16_t ScrambleMarketFile() { return Scramble(MarketFileKind, Scratch(MarketScratchFile), Scratch(MarketFileName)); }
int16_t UnscrambleMarketFile() { return Unscramble(MarketFileKind, Scratch(MarketFileName), Scratch(MarketScratchFile)); }

int16_t UnscrambleBaseLayout(int layout, uint64_t largest, std::string& plain) {
    return UnscrambleIntoText(BaseLayoutKind, BaseLayoutFilePath(layout), largest, plain);
}

int16_t UnscrambleShipLayout(int shipType, uint64_t largest, std::string& plain) {
    return UnscrambleIntoText(ShipLayoutKind, ShipLayoutFilePath(shipType), largest, plain);
}

// The game still holds what it saves: the plain copy goes whether the save was
// written or not, before an error box waits for a key.
int16_t ScrambleSaveFile(int slot) {
    std::string plain = Scratch(SaveScratchFile);
    IoFailureRecord failure =
        ConvertFile(plain, SaveSlotFilePath(slot), ScrambleStartKeys[SaveFileKind], true, SyncSavedGames);
    std::remove(plain.c_str());
    return Shown(failure);
}

int16_t UnscrambleSaveText(int slot, std::string& plain) {
    return UnscrambleIntoText(SaveFileKind, SaveSlotFilePath(slot), LargestSaveFileBytes, plain);
}

// Only the first chunk is read, cut after its last line break when the file
// goes on past it, so that no line is taken in part.
static IoFailureRecord ReadSaveHeader(const std::string& stored, std::string& plain) {
    IoFailureRecord failure;
    FILE* in = OpenStored(stored, LargestSaveFileBytes, failure);
    if (!in) return failure;
    char chunk[ScrambleChunkBytes];
    errno = 0;
    std::size_t got = std::fread(chunk, 1, ScrambleChunkBytes, in);
    if (got < ScrambleChunkBytes && std::ferror(in)) failure = Failure(errno, stored, IoReadError);
    bool more = got == ScrambleChunkBytes && std::fgetc(in) != EOF;
    std::fclose(in);
    if (failure.Code != IoOk) return failure;
    plain.assign(chunk, got);
    ConvertText(plain, ScrambleStartKeys[SaveFileKind], false);
    if (more) plain.erase(plain.rfind('\n') + 1);
    return failure;
}

int16_t UnscrambleSaveHeader(int slot, std::string& plain) {
    plain.clear();
    return Shown(ReadSaveHeader(SaveSlotFilePath(slot), plain));
}

int16_t UnscrambleDoneListText(std::string& plain) {
    return UnscrambleIntoText(DoneListKind, Scratch(DoneListFileName), LargestStoredFileBytes(DoneListKind), plain);
}

// Flushed to no disk, as the other stored files of a run: a completion fits in a frame.
int16_t ScrambleDoneListText(std::string plain) {
    ConvertText(plain, ScrambleStartKeys[DoneListKind], true);
    std::string stored = Scratch(DoneListFileName);
    return Shown(ReplaceFileWhole(stored, stored + PartialFileEnding, plain, false));
}

int16_t UnscrambleQuestFile(const std::string& name) { return ConvertQuestFile(name, ".qst", QuestScratchFile, false); }
int16_t UnscrambleSceneFile(const std::string& name) { return ConvertQuestFile(name, ".scn", SceneScratchFile, false); }
int16_t ScrambleSceneFile(const std::string& name) { return ConvertQuestFile(name, ".scn", SceneScratchFile, true); }
int16_t UnscramblePictureFile(const std::string& name) { return ConvertQuestFile(name, ".pic", PictureScratchFile, false); }
int16_t ScramblePictureFile(const std::string& name) { return ConvertQuestFile(name, ".pic", SceneScratchFile, true); }

int16_t ScrambleBaseLayout(int layout) {
    std::string plain = UserFolder + std::to_string(layout) + ".bas";
    return ConvertFile(plain, BaseLayoutFilePath(layout), ScrambleStartKeys[BaseLayoutKind], true).Code;
}

int16_t ScrambleShipLayout(int shipType) {
    std::string plain = UserFolder + std::to_string(shipType) + ".shp";
    return ConvertFile(plain, ShipLayoutFilePath(shipType), ScrambleStartKeys[ShipLayoutKind], true).Code;
}
