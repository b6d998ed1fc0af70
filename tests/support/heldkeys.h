// The keys held at the next polls of the key latches, put straight into the key
// tables: a key newly held reads as a fresh press on the poll that sees it.
#pragma once
#include <initializer_list>

// From the next poll on, exactly these keys are held (KeyCode numbers).
void HoldKeys(std::initializer_list<int> keys);
// Lets go of every key and stops steering the polls.
void ReleaseHeldKeys();
// How many polls the latches have made since HoldKeys or ReleaseHeldKeys.
int PollsSeen();
