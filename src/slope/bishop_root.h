// Bishop's equation solved by bracketing, where the damped fixed-point
// iterations (slope/bishop.h for one load case, evaluateActionCombination
// for the combination) do not settle or end on a root that is no safety.
//
// The equation of Bishop's simplified method (A. W. Bishop, Geotechnique 5
// (1955), 7-17; the slice method of DIN 4084:2009-01, 9.2.1, for circular
// slip lines) is F = R(F) / M: the resisting moment R sums each slice base's
// numerator over m = cos a + sin a tan phi / F, M is the driving moment.
// Its factor stands only where every slice base is pressed (m > 0): for F
// down to the first base's m = 0 (F0 = -sin a tan phi / cos a of a base
// that falls towards the toe, 0 when none does). Just above F0 that base's
// term grows without bound, so g(F) = R(F) / M - F is positive there (its
// numerator positive); at the cap it is negative unless the safety lies
// beyond the cap. The factor is the largest root of g above F0.
//
// Where the right side R(F) / M falls steeply with F (near F0, where a base
// at the toe takes a large share of the resistance) its slope is below -3,
// and the damped step a := (a + F) / 2 overshoots the root on both sides:
// the trials swing about it and never settle. The bisection below does not
// depend on that slope.
#pragma once

#include <cmath>

// The outcome of the bracketing solve.
enum class BishopRootKind {
  kRoot,       // a root with every base pressed
  kAboveCap,   // g >= 0 at the cap: the safety lies beyond it (the cap stands)
  kNone,       // no root with every base pressed: no failure mechanism
  kNotFinite,  // the right side is not a number somewhere: no result
};

// Scan steps from the cap down to F0: the distance to F0 shrinks by this
// factor each step (64 steps from 100 to 1e-6 above F0).
constexpr float kBishopScanShrink = 0.75f;
// The scan ends this close to F0 (relative to F0, at least kBishopScanFloor).
constexpr float kBishopScanNearest = 1e-6f;
constexpr float kBishopScanFloor = 1e-7f;
// Bisection ends when the bracket is this narrow relative to its top.
constexpr float kBishopRootTolerance = 2e-7f;
// At most this many halvings (float has 24 bits).
constexpr int kBishopBisectionLimit = 60;

// The lowest F at which every counted base is pressed: the largest
// -sinAlpha tanPhi / cosAlpha of the bases with sinAlpha tanPhi < 0 (and
// cosAlpha > 0); not below `floor`. A base with cosAlpha <= 0 (none under a
// circle's centre) is not counted. `counted(j)` says whether base j enters
// (a base steeper than the method's limit takes a fixed denominator).
template <class SinTan, class Cos, class Counted>
float pressedFactorFloor(int n, SinTan sinTan, Cos cosAlpha, Counted counted, float floor) {
  float F0 = floor;
  for (int j = 1; j <= n; ++j) {
    if (!counted(j)) continue;
    const float st = sinTan(j);
    const float c = cosAlpha(j);
    if (!(st < 0.0f) || !(c > 0.0f)) continue;
    const float zero = -st / c;
    if (zero > F0) F0 = zero;
  }
  return F0;
}

// The largest root of g(F) = ratio(F) - F in (F0, cap] (ratio: the right
// side R(F) / M at the trial factor F). Scans down from the cap towards F0
// for the first F where g turns positive, then halves that bracket; `root`
// receives its top end (g <= 0 there), or the cap for kAboveCap.
template <class Ratio>
BishopRootKind solveBishopByBracketing(Ratio ratio, float F0, float cap, float& root) {
  root = cap;
  if (!(F0 < cap)) return BishopRootKind::kNone;
  const float gCap = ratio(cap) - cap;
  if (std::isnan(gCap)) return BishopRootKind::kNotFinite;
  if (gCap >= 0.0f) return BishopRootKind::kAboveCap;
  const float nearest = std::fmax(kBishopScanNearest * F0, kBishopScanFloor);
  float high = cap;
  float low = cap;
  float d = cap - F0;
  bool found = false;
  while (d > nearest) {
    d = d * kBishopScanShrink;
    low = F0 + d;
    if (!(low > F0)) break;
    const float g = ratio(low) - low;
    if (std::isnan(g)) return BishopRootKind::kNotFinite;
    if (g > 0.0f) {
      found = true;
      break;
    }
    high = low;
  }
  if (!found) return BishopRootKind::kNone;
  for (int i = 0; i < kBishopBisectionLimit && high - low > kBishopRootTolerance * high; ++i) {
    const float mid = low + (high - low) / 2.0f;
    if (!(mid > low && mid < high)) break;
    const float g = ratio(mid) - mid;
    if (std::isnan(g)) return BishopRootKind::kNotFinite;
    if (g > 0.0f)
      low = mid;
    else
      high = mid;
  }
  root = high;
  return BishopRootKind::kRoot;
}
