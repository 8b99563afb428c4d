// Fixture of the unity-name check (first.cpp says what it holds).
#include <filesystem>

#define FIXTURE_TWICE 1
#define FIXTURE_UNDONE 2

namespace fs = std::filesystem;

namespace {

struct Outcome {
  int harmlessMember = 1;
};

int example(double x) { return static_cast<int>(x); }

int number(const char* text) { return text[0]; }

}  // namespace

namespace secondfile {
namespace {
int harmlessInOwnNamespace() { return 2; }
}  // namespace
}  // namespace secondfile

#undef FIXTURE_UNDONE

int secondUses() { return example(1.0) + number("2") + secondfile::harmlessInOwnNamespace(); }
