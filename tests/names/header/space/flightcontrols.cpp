/*
 * Defines the flight notice declared in its header; the text is unused.
 */
#include "space/flightcontrols.h"

void ShowFlightNotice(const std::string& text) { (void)text; }
