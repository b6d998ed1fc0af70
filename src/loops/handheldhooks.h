// What the handheld reaches of the flight and the market through HandheldHooks.
#pragma once

void InstallHandheldHooks();
