// Fixture of the unity-name check: a file-local routine whose declaration
// begins with an attribute. second.cpp defines the same name without one;
// a batch that holds both takes them for overloads, silently. Read by
// tools/unity_names.py only, never compiled.
namespace {

[[nodiscard]] int attributedTwice(int x) { return x; }

}  // namespace

// A type with an alignment of its own.
namespace {

struct alignas(8) AlignedTwice {
  double value;
};

}  // namespace

// The same at namespace scope: an attribute before "static".
[[maybe_unused]] static int attributedCount = 1;

int firstUsesAttributed() { return attributedTwice(1); }
