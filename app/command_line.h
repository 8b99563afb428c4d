// The command line of the program: an optional task file, whose name may end
// in "-c" (open, calculate, wait two seconds, end) or "-C" (open, calculate,
// stay open).
#pragma once

#include <string>

enum class StartMode { Open, CalculateAndEnd, CalculateAndStay };

struct CommandLine {
  std::string taskPath;  // native path, UTF-8; empty when none was given
  StartMode mode = StartMode::Open;
};

CommandLine parseCommandLine(int argc, char** argv);
