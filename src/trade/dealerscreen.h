// The equipment dealer's page: the player's credits, the BUY, SELL and REPAIR
// tabs, the active tab's list (rebuilt from the ship every frame) with its
// scroll buttons and, on BUY, the description of the row under the mouse; the
// name of the ship's part under the mouse, the status message and the drawing
// of the ship.
#pragma once

void DrawDealerPage();
