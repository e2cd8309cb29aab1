// How a host program stops on a fault of its own (a file it cannot read, a program that will not
// start, an interruption): the code below main throws a HostFault carrying one line that says
// what went wrong, and main alone reports it and ends, once what the run made is gone.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

struct HostFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The fault's line: a HostFault's own words, a file-system error's names and reason.
std::string faultLine(const std::exception& error);

// "NAME: what" on standard error, NAME the name the program was started by; returns 1, the
// status the program ends with.
int reportFault(const std::string& what);
