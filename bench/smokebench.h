// Smoke on every cell of the place: the benchmarks that read sight and fire
// through a full smoke table.
#pragma once

// All 65000 smoke records live on the current place, spread over the whole map
// row by row at full density, and the per-cell counts rebuilt.
void FillSmoke();
