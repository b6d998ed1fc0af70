// The flight's notices: declared here and defined by the unit that owns them,
// which is no fault.
#pragma once
#include <string>

void ShowFlightNotice(const std::string& text);
