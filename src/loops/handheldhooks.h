// Hands the handheld what it reaches of the flight and the market (HandheldHooks,
// handheld/handheld.h).
#pragma once

void InstallHandheldHooks();
