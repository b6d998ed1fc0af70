// The log file "log.txt": a journal of start-up and shut-down, one message per line.
#pragma once
#include <string>

// Empties "log.txt" for a new run (creating it), and forgets a failure of the last.
// Something else standing there (a named pipe, a device, a folder) is left as it is.
void StartLog();

// Appends the message as one line when "log.txt" exists; a missing log stays missing.
// A log that exists but cannot be opened, or is no regular file (a named pipe, a
// device, a folder), loses the line to standard error; the first
// such failure of a run is also shown as the error box (ShowIoError, which says it on
// standard error and in the desktop's box while the screen shows nothing yet). Later
// ones show no box: the journal is not worth a wait at every line.
void AppendLog(const std::string& message);
