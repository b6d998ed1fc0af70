// Hands the walking world the screens and seats a bump opens (InteractionHooks,
// onfoot/interaction.h): the inventory, the base terminals, the hold, the pilot's
// seat, the bed and the casino's tables.
#pragma once

void InstallInteractionHooks();
