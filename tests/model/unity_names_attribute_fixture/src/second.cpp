// Fixture of the unity-name check (first.cpp says what it holds).
namespace {

double attributedTwice(double x) { return x; }

}  // namespace

double secondUsesAttributed() { return attributedTwice(1.0); }
