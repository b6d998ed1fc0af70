// The store's page: the advertisement, the section tabs, the BUY and SELL
// pages with their lists, the description of the good under the pointer, the
// status message and the credits.
#pragma once

void DrawStorePage();
