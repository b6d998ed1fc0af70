/*
 * Hands out, finds and frees path entries by PathSlot (1 + the index, 0 meaning no path); an entry
 * is free while its Steps is empty.
 */
#include "world/pathing.h"

#include <cstddef>

std::vector<PathingDirectionRecord> PathingDirections;

uint8_t AllocPathingDirection() {
    for (size_t i = 0; i < PathingDirections.size(); i++)
        if (PathingDirections[i].Steps.empty()) {
            // Steps stays empty until the caller fills it, so until then PathOfSlot gives nullptr
            // and a further call returns this slot again.
            PathingDirections[i].Position = 0;
            return static_cast<uint8_t>(i + 1);
        }
    if (PathingDirections.size() >= MaxPathingDirections) return 0;
    PathingDirections.emplace_back();
    return static_cast<uint8_t>(PathingDirections.size());
}

PathingDirectionRecord* PathOfSlot(uint8_t pathSlot) {
    if (pathSlot == 0 || pathSlot > PathingDirections.size()) return nullptr;
    PathingDirectionRecord& path = PathingDirections[pathSlot - 1];
    return path.Steps.empty() ? nullptr : &path;
}

void ReleasePath(uint8_t& pathSlot) {
    if (pathSlot >= 1 && pathSlot <= PathingDirections.size()) PathingDirections[pathSlot - 1].Steps.clear();
    pathSlot = 0;
}
