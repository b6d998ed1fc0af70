// How computer ships answer blows in space: their attitude toward the player
// after his hits, and the lines they say on being hit, on hitting the player's
// ship and on a kill.
#pragma once
#include <cstdint>
#include <string>

// The ship (kind 1 fighter, 0 capital ship) hit by the player turns against
// him: its Attitude drops by 50 for a heavy blow, else by 3, 6 or 9 at random;
// it stays within -120 and at most -11 afterwards. The first hit that leaves a
// crewed ship hostile (below -19) also turns its escorts and fleet, and the
// Vessari and militia within 500 cells of an attack on the law or a merchant;
// the law fines that attack (1000 for a merchant, else 2000).
void ReactToPlayerHit(uint8_t kind, uint16_t ship, uint8_t heavy);
// A ship (kind 0 fighter, 1 capital ship) hit by the player may complain.
void SayDamageLine(uint8_t kind, uint16_t ship, uint8_t side);
// A ship that hit the player's ship on a side may taunt him, or apologise for a stray hit.
void SayHitTaunt(uint8_t side, uint16_t attacker, bool attackerIsFighter, bool stray);
// A ship that destroyed another may gloat.
void SayKillTaunt(uint16_t killer, uint16_t victim, bool killerIsFighter, bool victimIsFighter, bool stray);
// A ship (a fighter when isFighter) announces the start and the end of its
// cargo transfer with the player, at once, even over a message being typed.
void SayTransferStarted(bool isFighter, uint16_t ship);
void SayTransferComplete(bool isFighter, uint16_t ship);
// A ship speaks a line on the message line under its name, in its radar colour.
void SpeakAsShip(bool isFighter, uint16_t ship, const std::string& line);
