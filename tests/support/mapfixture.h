// Small base maps drawn in code for the on-foot tests: the game form of a map,
// cell by cell, turned into the plain lines the reader and the checker take.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/scrambler.h"

struct MapFixture {
    uint8_t Glyph[89][85];
    char Colour[89][85];
    char Kind[89][85];
    bool Reserved[89][85];

    // Everything outside: spaces of kind 'X' in colour 'a'.
    MapFixture();
    void Set(int x, int y, uint8_t glyph, char colour, char kind);
    // Fills a rectangle (corners included).
    void Fill(int x1, int y1, int x2, int y2, uint8_t glyph, char colour, char kind);
    // A room of floor dots (grey) inside walls of kind 'Y'.
    void Room(int x1, int y1, int x2, int y2, char kind);
    // The 336 plain lines of the game form.
    std::vector<std::string> Lines() const;
    // Makes this map the walking map, as a base's stored map is taken: the cells
    // read, their walking and sight flags derived and the doors listed.
    void Load() const;
};

// Writes the map as base `base`'s stored map, data/<base>.bas of the working folder.
void StoreMap(int base, const MapFixture& map);
// The plain lines of the stored interior map at `path`, a base map or a ship's
// layout by `kind`, split as the game splits them: none past its kind's lines.
std::vector<std::string> StoredMapLines(const std::filesystem::path& path, ScrambledFileKind kind);

// Base 4's landing field, pads and all, as plain floor of area 'A': a map the
// checker passes, for the tests to break one rule at a time.
MapFixture Base4Field();
