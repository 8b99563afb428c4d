// Fixture of the unity-name check (first.cpp says what it holds).
namespace {

double attributedTwice(double x) { return x; }

}  // namespace

namespace {

struct AlignedTwice {
  float value;
};

}  // namespace

static int attributedCount = 2;

double secondUsesAttributed() { return attributedTwice(1.0); }
