// Dialog boxes, the mouse cursor and the small shared screens.
#pragma once
#include <cstdint>
#include <string>

// The red error box after a failed file operation: the file name and the message
// of the I/O result code; waits for a key.
void ShowIoError(int16_t code, const std::string& fileName);
