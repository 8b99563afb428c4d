// Fixture of the unity-name check: three files of one target. The clashes
// planted here: example (a silent overload of second.cpp's), Outcome (a
// struct twice), number (a using-declaration here, a routine of its own in
// second.cpp), FIXTURE_TWICE (a macro twice). What may repeat: the alias
// Lines as the header has it, the namespace alias fs, a macro undefined
// again, names inside routines and classes, names of other namespaces.
#include "levels.h"

#include <filesystem>
#include <string>
#include <vector>

#define FIXTURE_TWICE 1
#define FIXTURE_UNDONE 2

namespace fs = std::filesystem;

namespace {

using Lines = int;
using fixturehelpers::number;

struct Outcome {
  int harmlessMember = 0;
};

int example(int n) {
  const int harmlessLocal = n + 1;
  return harmlessLocal;
}

const char* const kHarmlessText = "namespace { int notAName; }";

}  // namespace

namespace firstfile {
namespace {
int harmlessInOwnNamespace() { return 1; }
}  // namespace
}  // namespace firstfile

#undef FIXTURE_UNDONE

int firstUses() { return example(1) + number("1") + firstfile::harmlessInOwnNamespace(); }
