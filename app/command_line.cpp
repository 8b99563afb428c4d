/*
 * Turns the program's arguments into one task argument and checks it. The argument is the first
 * word, joined by one blank to a "-c" or "-C" given as the second word. The checks look for stray
 * words, a trailing blank and characters Windows-1252 lacks. Each check rebuilds the argument from
 * argv, so they may be called in any order.
 */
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

bool commandLineHasStrayWords(int argc, char** argv) {
  if (argc <= 2) return false;
  // Only one flag may follow the task: four words or more ("a -c -c") are stray, and so is a
  // second word that is no flag.
  return argc > 3 || argv[2] == nullptr || !isBatchFlag(argv[2]);
}

bool commandLineAsksToEnd(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (argv[i] == nullptr) continue;
    const size_t n = std::strlen(argv[i]);
    // Any word ending in lowercase "-c" counts, "x-c" too; a word ending in "-C" does not.
    if (n >= 2 && argv[i][n - 2] == '-' && argv[i][n - 1] == 'c') return true;
  }
  return false;
}

std::string commandLineArgument(int argc, char** argv) { return cp1252::fromUtf8(nativeArgument(argc, argv)); }

bool commandLineNameEndsInBlank(int argc, char** argv) {
  const std::string argument = nativeArgument(argc, argv);
  size_t n = argument.size();
  while (n > 0 && argument[n - 1] == ' ') --n;
  // Blanks after a flag are no part of the name.
  if (n >= 2 && argument[n - 2] == '-' && (argument[n - 1] == 'c' || argument[n - 1] == 'C')) {
    n -= 2;
    if (n > 0 && argument[n - 1] == ' ') --n;
    return n > 0 && argument[n - 1] == ' ';
  }
  // Without a flag, true only when the loop dropped a blank: "a.lmv " gives n 5 of 6. A name of
  // blanks alone gives n 0 and false.
  return n > 0 && n < argument.size();
}

bool commandLineRepresentable(int argc, char** argv) {
  const std::string native = nativeArgument(argc, argv);
  return cp1252::toUtf8(cp1252::fromUtf8(native)) == native;
}
