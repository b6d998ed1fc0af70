// What the fuzz targets and the seed writer share: a check that stops the run, and a folder of the
// process's own where a target writes the file the game then reads as its own.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Stops the run (a finding) when a rule does not hold.
void Require(bool holds);
// The input as the bytes of a file.
std::string InputBytes(const uint8_t* data, size_t size);
// A new folder of this process (in /dev/shm, else the temporary folder; made at the first
// call, with data/, movies/, quests/ and saves/ inside it); ends with "/". The game's
// data, user and scratch folders all point there.
const std::string& FuzzFolder();
// Writes the bytes as the file at path, replacing it; a failure stops the run.
void WriteFuzzFile(const std::string& path, const std::string& bytes);
// The whole file at path; empty when there is none.
std::string ReadFuzzFile(const std::string& path);

// A compiled quest at base + ".qst" splits into exactly the checked source's scenes, numbered
// 1 up to `scenes` in order and each loading whole, followed by exactly its pictures, picture k
// reading as the picture file pictures[k - 1] it was made from.
void RequireQuestLoadsAsChecked(const std::string& base, std::size_t scenes, const std::vector<std::string>& pictures);
