// The log file "log.txt": a journal of start-up and shut-down, one message per line.
#pragma once
#include <string>

// Appends the message as one line when "log.txt" exists; a missing log stays missing.
// A log that exists but cannot be opened shows the error box, or, before the window
// exists, writes the failure and the message to standard error.
void AppendLog(const std::string& message);
