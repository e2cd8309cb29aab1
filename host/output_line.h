// A line of a host program's output on standard output, checked.
#pragma once

#include <string>

// Throws HostFault when it cannot be written.
void writeOutputLine(const std::string& line);
