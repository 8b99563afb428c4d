#include "command_line.h"

#include <cstring>

#include "kit/base/cp1252.h"

namespace {

bool isBatchFlag(const char* text) { return std::strcmp(text, "-c") == 0 || std::strcmp(text, "-C") == 0; }

// The argument as the command line gives it (UTF-8).
std::string nativeArgument(int argc, char** argv) {
  if (argc < 2 || argv[1] == nullptr) return {};
  std::string argument = argv[1];
  if (argc >= 3 && argv[2] != nullptr && isBatchFlag(argv[2])) argument += std::string(" ") + argv[2];
  return argument;
}

}  // namespace

std::string commandLineArgument(int argc, char** argv) { return cp1252::fromUtf8(nativeArgument(argc, argv)); }

bool commandLineRepresentable(int argc, char** argv) {
  const std::string native = nativeArgument(argc, argv);
  return cp1252::toUtf8(cp1252::fromUtf8(native)) == native;
}
