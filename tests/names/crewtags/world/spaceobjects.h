// The one place that names the tags of the people picked up in space.
#pragma once
#include <cstdint>

constexpr uint8_t CrewTagBase = 200;
constexpr uint8_t WingmanTag = 250;
constexpr uint8_t CrewTag(uint8_t faction) { return static_cast<uint8_t>(CrewTagBase + faction); }
constexpr uint8_t CrewTagFaction(uint8_t tag) { return static_cast<uint8_t>(tag - CrewTagBase); }
constexpr bool IsShipCrewTag(uint8_t tag) { return tag > CrewTagBase && tag <= CrewTag(7); }
