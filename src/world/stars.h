// The stars of the space view and of the ship's walking map.
#pragma once

// Scatters the stars of the space view (columns 1..78, rows 1..47), or of the ship's
// walking map while PlayerOnFoot.
void ScatterStars();
