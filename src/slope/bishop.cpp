#include "slope/bishop.h"

#include <cmath>
#include <cstring>

#include "draw/texts.h"
#include "kit/base/fortran_format.h"
#include "kit/graphics/graphics.h"
#include "model/messages/messages.h"
#include "model/methods/slope_methods.h"
#include "model/records/records.h"
#include "slope/bishop_root.h"
#include "slope/circle_evaluation.h"
#include "slope/circle_work.h"
#include "slope/four_lanes.h"
#include "slope/friction_tangent_run.h"
#include "slope/records/slip_circle_work.h"
#include "slope/records/tension_input.h"
#include "slope/slope_factors.h"
#include "slope/slope_messages.h"
#include "slope/tension_elements.h"

namespace {

struct PassResult {
  float F;  // min(V / M, 99.999)
  float V;
  float M;
};

// What a pass needs and does not depend on the trial value F, formed once
// per iteration as every pass formed it (the same float operations in the
// same order, so that the passes give the bits they gave): per slice tan phi
// * sin a, cos a, the lever times the numerator N and whether the base is
// steeper than 60 degrees; per wall load that holds the body its term of the
// tension sum; the sums that F does not enter (the driving moment with the
// wall loads' and the right wedge's terms, the left wedge's resistance).
struct SliceTerms {
  Arr<float, 1, kSliceCapacity> t;                     // tan phi
  Arr<float, 1, kSliceCapacity + kFourPad> tanSin;    // tan phi * sin a
  Arr<float, 1, kSliceCapacity + kFourPad> cosAlpha;  // cos a
  Arr<float, 1, kSliceCapacity + kFourPad> leverN;    // lever * N
  Arr<int, 1, kSliceCapacity + kFourPad> steep;       // 1 = base steeper than 60 degrees (m = 1e-5)
};

// The kinds of a wall load's term in the tension sum VT.
enum WallLoadTermKind { kTermGlobal, kTermPermanent, kTermVariable };

struct WallLoadTerm {
  int kind;   // WallLoadTermKind
  int slice;  // the slice k the load's line crosses
  float a;    // global: tan phi cos beta T r; permanent: gT Rk T sin beta' tan phi; variable: T sin beta' tan phi
  float b;    // variable: T cos(a_k + beta')
  float c;    // variable: gT Rk
};

struct PassTerms {
  SliceTerms slices;
  int wallLoadTermCount;
  WallLoadTerm wallLoadTerms[kWallLoadCopyCapacity];
  float M;  // the driving moment of every pass
  float Z;  // the left wedge's resisting term
};

void formSliceTerms(int action, SliceTerms& terms) {
  const float b = W.sliceWidth;
  const float steep = GeometryConstants.pi / 3.0f;
  const bool withAction = action >= 1 && action <= kLastVerticalAction;
  FrictionTangentRun tangents;
  for (int j = 1; j <= W.sliceCount; ++j) {
    const float t = tangents.of(W.sliceFrictionAngle(j));
    float N = (W.sliceFreeWaterWeight(j) + W.sliceWeight(j) + W.sliceSurcharge(j) - W.sliceBaseWaterForce(j)) * t +
              W.sliceCohesion(j) * b;
    if (withAction) N = N + W.actionSliceLoad(j, action) * t;
    terms.t(j) = t;
    terms.tanSin(j) = t * W.sliceSinAlpha(j);
    terms.cosAlpha(j) = W.sliceCosAlpha(j);
    terms.leverN(j) = W.sliceLever(j) * N;
    terms.steep(j) = W.sliceFrictionAngle(j) > steep ? 1 : 0;
  }
  // The slots up to the next group of four add +0 to the sum (four_lanes.h):
  // counted as steep, their denominator is 1e-5 whatever the trial.
  for (int j = W.sliceCount + 1; j <= fourGroupsEnd(W.sliceCount); ++j) {
    terms.tanSin(j) = 0.0f;
    terms.cosAlpha(j) = 1.0f;
    terms.leverN(j) = 0.0f;
    terms.steep(j) = 1;
  }
}

// The wall loads as tension elements: their terms of the tension sum VT and
// their share K of the driving moment (slopeFactorSetUp has run).
void formWallLoadTerms(PassTerms& terms, float& K) {
  const float pi = GeometryConstants.pi;
  terms.wallLoadTermCount = 0;
  K = 0.0f;
  if (CalcOptions.wallLoadsOn != kYes) return;
  int rows = LoadTables.wallLoadCount;
  if (rows > kWallLoadCopyCapacity) rows = kWallLoadCopyCapacity;
  const bool globalSafety = chosenSlopeMethod().globalSafety;
  for (int e = 1; e <= rows; ++e) {
    float sx = 0.0f, sy = 0.0f, d = 0.0f, T = 0.0f, beta = 0.0f;
    int k = 0, s = 0;
    computeTensionElementForce(e, W.sliceCount, W.sliceWidth, sx, sy, d, T, beta, k, s);
    if (s == 0 || s == 2 || k < 1) continue;
    const float H = W.wallLoadForce(e, kLoadH);
    const float V = W.wallLoadForce(e, kLoadV);
    const float Te = std::sqrt(H * H + V * V);
    const float betaP = std::atan(-V / H);
    const float tk = terms.slices.t(k);
    const float ak = W.sliceBaseAngle(k);
    const float Rk = W.sliceLever(k);
    WallLoadTerm term{kTermGlobal, k, 0.0f, 0.0f, 0.0f};
    if (globalSafety) {
      term.a = tk * std::cos(beta) * Te * W.circleRadius;
      const float dp = betaP + ak > pi / 2.0f ? -d : d;
      K = K - Te * dp;
    } else {
      const int kind = TensionInput.wallLoadKind(e);
      if (kind == 1) {
        term.kind = kTermPermanent;
        term.a = slopeTensionFactor() * Rk * Te * std::sin(betaP) * tk;
        K = K - slopePermanentFactor() * Rk * Te * std::cos(ak + betaP);
      } else if (kind == 2) {
        term.kind = kTermVariable;
        term.c = slopeTensionFactor() * Rk;
        term.a = Te * std::sin(betaP) * tk;
        term.b = Te * std::cos(ak + betaP);
        K = 0.0f;
      } else {
        continue;
      }
    }
    terms.wallLoadTerms[terms.wallLoadTermCount++] = term;
  }
}

// Everything of the passes that F does not enter.
void formPassTerms(int action, float M0, PassTerms& terms) {
  // The factor set-up gives the same factors for every slice and every
  // pass: it is made once per iteration.
  slopeFactorSetUp();
  formSliceTerms(action, terms.slices);
  float K = 0.0f;
  formWallLoadTerms(terms, K);
  // End terms: the earth resistance of the left wedge holds the body, the
  // earth pressure of the right wedge pushes it down the slope.
  const float yM = W.circleCentreY;
  const float gP = slopePermanentFactor();
  const float Y = (yM - W.endWedgeForces(kRightWedgeLevel)) * W.endWedgeForces(kRightWedgeForce) * gP;
  terms.Z = gP * W.endWedgeForces(kLeftWedgeForce) * (yM - W.endWedgeForces(kLeftWedgeLevel));
  terms.M = M0 + K + Y;
  if (terms.M <= 0.0f) terms.M = 1e-6f;
}

// The slices' sum S = sum of lever * N / m, m = tan phi sin a / F + cos a
// (1e-5 for a base steeper than 60 degrees), Bishop's simplified method;
// `inverse` is 1 / F. Reads the pass terms only. Four slices' m and
// quotients are formed at once, and the quotients then added one by one in
// the slices' order, the last group padded with +0 (slope/four_lanes.h): the
// sum is the scalar loop's to the bit, at about a third of its instructions
// (the iteration's passes are most of a slip circle's cost).
float sliceSum(const SliceTerms& sl, int n, float inverse) {
  const float* tanSin = sl.tanSin.data();
  const float* cosAlpha = sl.cosAlpha.data();
  const float* leverN = sl.leverN.data();
  const int* steep = sl.steep.data();
  const FourFloats inv = splatFour(inverse);
  const FourFloats floorM = splatFour(1e-5f);
  float S = 0.0f;
  const int end = fourGroupsEnd(n);
  for (int i = 0; i < end; i += 4) {
    const FourInts steepLane = loadFourInts(steep + i) != 0;  // all bits set where steep
    const FourFloats open = loadFourFloats(tanSin + i) * inv + loadFourFloats(cosAlpha + i);
    const FourFloats q = loadFourFloats(leverN + i) / chooseFour(steepLane, floorM, open);
    S = S + q[0];
    S = S + q[1];
    S = S + q[2];
    S = S + q[3];
  }
  return S;
}

// One pass of the iteration with the trial value Ft.
PassResult runPass(int action, float Ft, const PassTerms& terms) {
  const SliceTerms& sl = terms.slices;
  // The trial's reciprocal once: a slice then takes one division, not a
  // chain of two (the results move by a rounding in the last bits).
  const float inverse = 1.0f / Ft;
  const float S = sliceSum(sl, W.sliceCount, inverse);
  // Wall loads as tension elements.
  float VT = 0.0f;
  for (int i = 0; i < terms.wallLoadTermCount; ++i) {
    const WallLoadTerm& term = terms.wallLoadTerms[i];
    if (term.kind == kTermGlobal) {
      VT = VT + term.a * inverse;
      continue;
    }
    const int k = term.slice;
    const float mk = sl.steep(k) != 0 ? 1e-5f : sl.tanSin(k) * inverse + sl.cosAlpha(k);
    if (term.kind == kTermPermanent) VT = VT + term.a / mk;
    else VT = VT + term.c * (term.a * inverse / mk + term.b);
  }
  PassResult r;
  r.V = std::fabs(S + VT + terms.Z);
  r.M = terms.M;
  // A value that is not a number stays so: the iteration then cannot
  // converge and the circle is marked instead of getting 99.999.
  r.F = r.V / r.M;
  if (r.F > 99.999f) r.F = 99.999f;
  if (action == 0) {
    W.permanentEta = r.F;
    W.permanentResistingSum = r.V;
    W.permanentDrivingSum = r.M;
  }
  return r;
}

void drawLabel(int colour) {
  const int frameHeight = ProgramControl.frameHeight;
  if ((W.labelRow - 25) / 10 > frameHeight / 18) {
    W.labelColumn = W.labelColumn + 60;
    W.labelRow = 35;
  } else {
    W.labelRow = W.labelRow + 10;
  }
  // Nothing would show the label; or a circle of the automatic search, of
  // which the view shows only those that lower the pass minimum.
  if (!gfx::outputTaken() || W.circleUndrawn != 0) return;
  std::string text = ftn::writeF(W.sliceLever(1), 6, 2) + "  ";
  if (W.circleEta > 99.999f) {
    text += "------";
  } else {
    const float shown = chosenSlopeMethod().globalSafety ? W.circleEta : 1.0f / W.circleEta;
    text += ftn::writeF(shown, 6, 3);
  }
  char buffer[81];
  std::memset(buffer, ' ', sizeof buffer);
  std::memcpy(buffer, text.data(), text.size());
  buffer[text.size()] = '\0';
  buffer[80] = '\0';
  const int length = 80;
  drawTextAt(W.labelColumn, W.labelRow, 0.0f, 0.0f, 1, buffer, length, colour, kTextNormal, kTextHorizontal);
}

enum IterationOutcome { kConverged, kZero, kNoConvergence, kNoMechanism };

// Whether the root F of one load case is a safety: not the trivial root and
// every counted base pressed (m = cos a + sin a tan phi / F > 0; a base
// steeper than 60 degrees takes the fixed denominator and is no part of it).
bool isSafety(float F, const SliceTerms& sl) {
  if (!(F >= kTrivialRootLimit)) return false;
  for (int j = 1; j <= W.sliceCount; ++j) {
    if (sl.steep(j) != 0) continue;
    if (!(sl.tanSin(j) / F + sl.cosAlpha(j) > 0.0f)) return false;
  }
  return true;
}

// The equation of one load case solved by bracketing (slope/bishop_root.h),
// with the pass's own right side; `last` receives the pass at the root (so
// the permanent case's factor and sums are those of the root). kConverged
// for a root or a safety beyond the cap, kNoMechanism for none,
// kNoConvergence for a right side that is not a number.
IterationOutcome solveByBracketing(int action, const PassTerms& terms, PassResult& last) {
  const SliceTerms& sl = terms.slices;
  const float F0 = pressedFactorFloor(
      W.sliceCount, [&](int j) { return sl.tanSin(j); }, [&](int j) { return sl.cosAlpha(j); },
      [&](int j) { return sl.steep(j) == 0; }, kTrivialRootLimit);
  float root = kSafetyCap;
  const BishopRootKind kind =
      solveBishopByBracketing([&](float F) { return runPass(action, F, terms).F; }, F0, kSafetyCap, root);
  if (kind == BishopRootKind::kNotFinite) return kNoConvergence;
  if (kind == BishopRootKind::kNone || (kind == BishopRootKind::kRoot && !isSafety(root, sl))) return kNoMechanism;
  last = runPass(action, root, terms);
  return kConverged;
}

}  // namespace

void iterateSafetyFactor(const int&, const int& action, const int& labelColour) {
  const float M0 = W.drivingMomentSum;
  float Ft = 100.0f;
  float Fp = 200.0f;
  float D = 4.0f;
  int sp = 1;
  float Fnew = 0.0f;
  int p = 1;
  PassResult last{0.0f, 0.0f, 0.0f};
  PassTerms terms;
  formPassTerms(action, M0, terms);
  IterationOutcome outcome;
  for (;;) {
    if (std::fabs(Ft - Fnew) < 0.001f) {
      outcome = kConverged;
      break;
    }
    const int s = Fp > Ft ? 1 : -1;
    if (s != sp) D = 2.0f * D;
    Fp = Ft;
    Ft = Ft - (Ft - Fnew) / D;
    sp = s;
    last = runPass(action, Ft, terms);
    Fnew = last.F;
    ++p;
    if (p == kBishopPassLimit) {
      outcome = kNoConvergence;
      break;
    }
    if (Fnew == 0.0f) {
      outcome = kZero;
      break;
    }
  }
  // A root below the trivial limit or with a base in tension is no safety,
  // as trials that do not settle give none: the equation solved by
  // bracketing for its largest root with every base pressed.
  if ((outcome == kConverged && !isSafety(Fnew, terms.slices)) || outcome == kNoConvergence)
    outcome = solveByBracketing(action, terms, last);
  if (outcome == kConverged) {
    W.circleEta = last.F;
    W.resistingMomentSum = last.V;
    W.drivingMomentSum = last.M;
  } else {
    W.circleEta = 100.0f;
    W.resistingMomentSum = 0.0f;
    W.drivingMomentSum = 0.0f;
  }
  if (outcome == kNoMechanism && action == 0) {
    // No failure mechanism under the permanent loads: the safest reference.
    W.permanentEta = 100.0f;
    W.permanentResistingSum = 0.0f;
    W.permanentDrivingSum = 0.0f;
  }
  if (outcome == kNoConvergence) {
    // The 100 only keeps the search going; it is no safety factor.
    markSlipCircleNotConverged();
  } else if (labelColour > 0) {
    drawLabel(labelColour);
  }
  if (action <= 0) return;
  if (chosenSlopeMethod().unfavourableBySums) {
    // unfavourableBySums compares the sums: those of the last pass (zero after a zero
    // result and where the case has no root with every base pressed).
    const float M = outcome == kConverged ? last.M : 0.0f;
    const float V = outcome == kConverged ? last.V : 0.0f;
    if (M > W.permanentDrivingSum && V > W.permanentResistingSum &&
        std::fabs(M - W.permanentDrivingSum) > std::fabs(V - W.permanentResistingSum))
      W.unfavourableAction(action) = 1;
  } else if (W.permanentEta > W.circleEta) {
    W.unfavourableAction(action) = 1;
  }
}

void markSlipCircleNotConverged() {
  W.circleNotConverged = 1;
  reportMessage(kMsgBishopNotConverging);
}
