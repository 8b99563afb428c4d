// lomavera: design and verification of gravity retaining walls of dry-stacked
// precast elements.
#include <cstdio>
#include <string>

#include "kit/settings/folders.h"

int main(int argc, char** argv) {
  std::printf("Lomavera 0.1 - Programmdaten: %s\n", folders::installedProgramRoot().c_str());
  if (argc > 1) std::printf("Aufgabe: %s\n", argv[1]);
  return 0;
}
