#include "command_line.h"

CommandLine parseCommandLine(int argc, char** argv) {
  CommandLine cl;
  if (argc < 2) return cl;
  std::string arg = argv[1];
  if (arg.size() > 2 && arg.compare(arg.size() - 2, 2, "-c") == 0) {
    cl.mode = StartMode::CalculateAndEnd;
    arg.resize(arg.size() - 2);
  } else if (arg.size() > 2 && arg.compare(arg.size() - 2, 2, "-C") == 0) {
    cl.mode = StartMode::CalculateAndStay;
    arg.resize(arg.size() - 2);
  }
  cl.taskPath = arg;
  return cl;
}
