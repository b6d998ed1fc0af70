/*
 * Sets up the shared fight fixture: a 40 by 40 room with the player at (5, 5), nothing lit, and
 * fines, offences, paths and on-foot lists cleared. The message, result-box, eviction and sound
 * hooks are swapped for functions that record or return at once. Every announcement becomes a line
 * in Boxes and every sound effect an entry in Sounds; these are static so the plain hook functions
 * can reach them. Person and PlacePlayer keep WalkingMap's Occupant in step with the characters'
 * coordinates. LightUp computes sight and redraws, and ForceDraws pins the next Random results
 * through a seed search. TearDown puts the real waits back and reseeds from the clock.
 */
#include "fightfixture.h"

#include "mapfixture.h"
#include "onfoot/charactermessage.h"
#include "onfoot/combat.h"
#include "onfoot/combatbehaviour.h"
#include "onfoot/onfootview.h"
#include "onfoot/onfootworld.h"
#include "onfoot/pathfinding.h"
#include "onfoot/resultboxes.h"
#include "onfoot/sight.h"
#include "platform/random.h"
#include "platform/runstate.h"
#include "platform/sound.h"
#include "quests/questengine.h"
#include "seedfinder.h"
#include "world/characters.h"
#include "world/gamestate.h"
#include "world/onfootobjects.h"
#include "world/pathing.h"
#include "world/playerstate.h"
#include "world/walkingmap.h"

std::vector<std::string> FightTest::Boxes;
std::vector<uint8_t> FightTest::Sounds;

namespace {
// ShowCharacterMessage centres the shorter lines in place: kept without the margin.
std::string Unpadded(const std::string& line) {
    // A line made only of spaces becomes empty.
    size_t first = line.find_first_not_of(' ');
    return first == std::string::npos ? "" : line.substr(first);
}
void KeepBox(uint16_t) {
    FightTest::Boxes.push_back(Unpadded(MessageBoxLines[1].Text) + "|" + Unpadded(MessageBoxLines[2].Text) + "|" +
                               Unpadded(MessageBoxLines[3].Text));
}
void NoWait(uint16_t, uint16_t) {}
void HearSound(uint8_t effect, uint8_t) { FightTest::Sounds.push_back(effect); }
}  // namespace

void FightTest::SetUp() {
    MapFixture map;
    map.Room(1, 1, 40, 40, 'A');
    map.Load();
    ResetCharactersToPlayer();
    Characters[0] = CharacterRecord{};
    Characters[0].Present = true;
    ClearOnFootLists();
    VisibleAreas.clear();  // nothing is seen until a test lights the room
    PlacePlayer(5, 5);
    OnBase = true;
    PlayerOnFoot = false;
    CombatMode = false;
    EndBaseLoop = false;
    QuestRunning = false;
    WalkedShip = 0;
    ViewOriginX = ViewOriginY = 0;
    PathingDirections.clear();
    PathSearchesThisFrame = 0;
    OutstandingFines = 0;
    CriminalOffences.Fill(0);
    Boxes.clear();
    Sounds.clear();
    WaitAnnouncement = KeepBox;
    ResultBoxWait = NoWait;
    EvictionWait = NoWait;
    SoundTraceHook = HearSound;
    CarriedWeight = 0;
}

void FightTest::TearDown() {
    WaitAnnouncement = WaitAnnouncementCycles;
    ResultBoxWait = WaitFrames;
    EvictionWait = WaitFrames;
    SoundTraceHook = nullptr;
    ResetCharactersToPlayer();
    Characters[0] = CharacterRecord{};
    ClearOnFootLists();
    PathingDirections.clear();
    OnBase = CombatMode = EndBaseLoop = false;
    OutstandingFines = 0;
    CriminalOffences.Fill(0);
    SeedRandomFromClock();
}

uint8_t FightTest::Person(const std::string& first, uint8_t x, uint8_t y, const std::string& last) {
    uint8_t i = AllocCharacter();
    CharacterRecord& c = Characters[i];
    c.FirstName = first;
    c.LastName = last;
    c.X = x;
    c.Y = y;
    c.ShipIndex = OnTheBase;
    WalkingMap[x][y].Occupant = i;
    return i;
}

// The old cell is cleared only if it still holds the player (0), so a person standing there keeps
// his cell. IsOnWalkingMap guards against PlayerX and PlayerY from an earlier state that may lie
// off the map.
void FightTest::PlacePlayer(uint8_t x, uint8_t y) {
    if (IsOnWalkingMap(PlayerX, PlayerY) && WalkingMap[PlayerX][PlayerY].Occupant == 0)
        WalkingMap[PlayerX][PlayerY].Occupant = NoOccupant;
    Characters[0].X = PlayerX = x;
    Characters[0].Y = PlayerY = y;
    WalkingMap[x][y].Occupant = 0;
}

void FightTest::LightUp() {
    UpdateSightAndDoors();
    RedrawOnFootView();
}

void FightTest::ForceDraws(const std::vector<std::pair<int, int>>& draws) {
    uint32_t seed = SeedForDraws([&] {
        // Random(n) is called before the value is checked. A wanted value of -1 still uses up its
        // draw, so the draws after it stay in line with what the code under test will make.
        for (const auto& [n, value] : draws)
            if (Random(n) != value && value >= 0) return false;
        return true;
    });
    // Being an ASSERT, a failed search ends only ForceDraws; the caller's test goes on.
    ASSERT_NE(seed, 0u);
}
