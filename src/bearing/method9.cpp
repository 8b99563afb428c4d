#include "bearing/method9.h"

#include <algorithm>
#include <cmath>

#include "bearing/bearing_cases.h"
#include "bearing/bearing_driver.h"
#include "bearing/bearing_driver_steps.h"
#include "bearing/bearing_driver_work.h"
#include "bearing/bearing_factors.h"
#include "bearing/bearing_legend.h"
#include "bearing/bearing_messages.h"
#include "bearing/bearing_pictures.h"
#include "bearing/bearing_resistance.h"
#include "bearing/effective_base.h"
#include "bearing/failure_body.h"
#include "bearing/foundation_load.h"
#include "bearing/records/bearing_records.h"
#include "draw/drawing_steps.h"
#include "draw/pen.h"
#include "kit/graphics/graphics.h"
#include "model/geometry/angle_units.h"
#include "model/geometry/ground_model.h"
#include "model/messages/messages.h"
#include "model/methods/bearing_methods.h"
#include "model/records/records.h"

namespace {

// Pieces of the ground line in front of the base shorter than this do not
// count in its mean inclination, m.
constexpr float kShortPiece = 0.0005f;

bool method9StateFailed() { return ProgramControl.programState > 0; }

float method9GroundAt(float x) {
  float y = 0.0f;
  int status = 0;
  evaluateGroundLineAt(x, y, status);
  return y;
}

// One failure body with the current terrain inclination. Returns false when
// it failed (state word above 0, left for the caller to clear).
bool bodyPass(bool& aboveGround) {
  BearingWork.variant = 1;
  buildBetaMaxGroundLine();
  drawBearingSystemPicture(0);
  gfx::flushGraphics();
  iterateFailureBodyWithSignal(aboveGround);
  return !method9StateFailed();
}

enum class SearchEnd { Next, EndCheck };

// The search of one combination.
SearchEnd searchCombination(int c, const int& button) {
  BearingWorkRecord& W = BearingWork;
  BearingCheckWorkRecord& K = BearingCheck;
  const FoundationBaseRecord& B = FoundationBase;
  float best = 1e11f;
  int passes = 0;
  int exitPasses = 0;
  int lowerings = 0;
  float previousExit = 0.0f;
  int bodies = 0;
  auto tooMany = [&] {
    if (++bodies <= kMethod9PassLimit) return false;
    reportMessage(kMsgBearingSearchBound);
    return true;
  };

  // The steepest terrain inclination, searched from far left of the base.
  const int ng = std::clamp(SoilLayers.boundaryPointCount[0], 0, kPolylinePoints);
  float start = B.leftX - 8.0f * (B.rightX - B.leftX);
  if (ng >= 1) start = std::max(start, SoilLayers.boundaryX(0, 1));
  float beta = 0.0f;
  // No failure body exists yet in this combination: its exit is taken at the
  // base, never an exit left over from an earlier check.
  W.xP = B.leftX;
  W.exitMissing = 0;
  W.exitNeededX = 0.0f;
  computeBetaMax(start, beta);
  if (method9StateFailed()) return SearchEnd::EndCheck;

  // The exit point and the inclination searched together.
  bool toLowering = false;  // a failed or open pass goes straight to lowering the inclination
  for (;;) {
    W.substituteSlopeAngle = beta;
    if (beta <= 0.0f) break;
    if (tooMany()) return SearchEnd::Next;
    bool above = false;
    if (!bodyPass(above)) {
      ProgramControl.programState = kStateOk;
      toLowering = true;
      break;
    }
    if (above) {
      toLowering = true;
      break;
    }
    computeBetaMax(W.xP, beta);
    if (method9StateFailed()) return SearchEnd::EndCheck;
    if (std::fabs(W.xP - previousExit) > 0.01f) {
      previousExit = W.xP;
      if (++exitPasses <= 100) continue;
    }
    break;
  }

  // From there the substitute inclination goes down a degree at a time to 0,
  // and every inclination on the way gets its own failure body.
  bool setInclination = !toLowering;
  for (;;) {
    if (setInclination) W.substituteSlopeAngle = beta;
    setInclination = false;
    if (!toLowering) {
      if (tooMany()) return SearchEnd::Next;
      // A body for the current inclination; a flatter limit found from its
      // exit lowers the inclination first.
      if (W.substituteSlopeAngle < 0.0f) W.substituteSlopeAngle = 0.0f;
      bool above = false;
      bool ok = bodyPass(above);
      if (ok) {
        const float last = beta;
        computeBetaMax(W.xP, beta);
        if (method9StateFailed()) return SearchEnd::EndCheck;
        if (beta < last && ++lowerings <= 25) {
          setInclination = true;
          continue;
        }
        // Factors and resistance of the body; the least bearing value of the
        // combination is kept as its case.
        computeBearingCapacityFactors();
        ok = !method9StateFailed();
        if (ok) {
          computeBearingResistance(passes);
          ok = !method9StateFailed();
        }
        if (ok) {
          restoreGroundLine();
          ++passes;
          bool stored = false;
          if (K.bearingValue < best) {
            storeBearingCaseResult(c == 1 ? 1 : 3);
            best = K.bearingValue;
            stored = true;
          }
          if (!stored) storeBearingCaseResult(4);
          computeFailureBodyDepth();
          if (W.slopeFlag <= 1) drawFailureBodyPass(1, kLegendGoverning, button);
        }
      }
      // A body that failed is passed over.
      if (!ok) ProgramControl.programState = kStateOk;
    }
    toLowering = false;
    // The next lower inclination.
    if (W.substituteSlopeAngle > 0.0f) {
      W.substituteSlopeAngle = W.substituteSlopeAngle - GeometryConstants.pi / 180.0f;
      continue;
    }
    return SearchEnd::Next;
  }
}

}  // namespace

void computeBetaMax(const float& startX, float& beta) {
  BearingWorkRecord& W = BearingWork;
  const FoundationBaseRecord& B = FoundationBase;
  const float s = startX;
  // Without terrain in front of the base there is nothing to average (and
  // the step below would be 0). A body whose exit lies on the base plane
  // (between the base's left end and the left end A of the effective base:
  // a small effective width under a large eccentricity) reaches no terrain
  // in front of the base either, while the ground line does begin before
  // the base: that body meets level ground, inclination 0. Error 1092 is
  // for a ground line that begins at or right of the base's left end.
  if (!(s < B.leftX)) {
    const int points = std::clamp(SoilLayers.boundaryPointCount[0], 0, kPolylinePoints);
    if (points >= 2 && SoilLayers.boundaryX(0, 1) < B.leftX) {
      W.slopeFlag = 0;
      beta = 0.0f;
      return;
    }
    return raiseBearingError(kMsgNoTerrainBeforeBase);
  }

  // Mean terrain inclination, weighted by length.
  const int ng = std::clamp(SoilLayers.boundaryPointCount[0], 0, kPolylinePoints);
  float sumIncl = 0.0f, sumLength = 0.0f;
  for (int k = 2; k <= ng; ++k) {
    const float x1 = std::max(SoilLayers.boundaryX(0, k - 1), s);
    const float x2 = std::min(SoilLayers.boundaryX(0, k), B.leftX);
    // A piece shorter than kShortPiece is where the base's end meets a
    // point of the ground line: rounded apart by some 1e-5 m, the steep
    // segment behind the point gave level ground in front a mean
    // inclination of 2e-6 rad (and the search a start a degree steeper).
    if (!(x2 > x1 + kShortPiece)) continue;
    const float length = x2 - x1;
    const float incl = std::atan((method9GroundAt(x2) - method9GroundAt(x1)) / length);
    sumIncl += incl * length;
    sumLength += length;
  }
  beta = sumLength > 0.0f ? sumIncl / sumLength : 0.0f;

  // Mean friction angle of the soil just under the terrain, sampled in 50
  // steps. While the body comes out left of the start and the plane of beta
  // would pass above the ground somewhere, beta goes up by one degree and the
  // sampling starts over.
  W.slopeFlag = 0;
  const float h = (B.leftX - s) / 50.0f;
  const int m = static_cast<int>((B.leftX - 0.5f * h - s + h) / h);
  float sumPhi = 0.0f;
  int raises = 0;
  for (bool restart = true; restart;) {
    restart = false;
    sumPhi = 0.0f;
    float x = s;
    for (int i = 1; i <= m; ++i) {
      const float g = method9GroundAt(x);
      const float line = B.leftY - (B.leftX - x) * std::tan(beta);
      if (line > g && W.xP < s) {
        if (++raises > kBetaRaiseLimit) {
          raiseBearingError(kMsgBearingSearchBound);
          return;
        }
        beta = beta + 0.0175f;
        W.slopeFlag = 1;
        restart = true;
        break;
      }
      int layer = 0, status = 0;
      findLayerAtPoint(x, g - 0.01f, layer, status);
      if (layer >= 1 && layer <= kLayerCapacity) sumPhi += SoilLayers.parameters(layer, kSoilPhi);
      x = x + h;
    }
  }

  // The mean friction angle of the layers passed bounds the inclination.
  const float phim = m > 0 ? sumPhi / static_cast<float>(m) : 0.0f;
  if (W.slopeFlag == 1) beta = beta + 0.008f;
  if (beta > degreesToRadians(phim)) {
    if (W.slopeFlag == 1) return raiseBearingError(kMsgBetaAboveFriction);
    beta = degreesToRadians(phim - 0.5f);
  }
  if (beta < 0.0f) beta = 0.0f;
}

void buildBetaMaxGroundLine() {
  BearingWorkRecord& W = BearingWork;
  GroundCopy& f = W.failureGround;
  const float x1 = SoilLayers.boundaryX(0, 1);
  f.count = 2;
  f.x[1] = x1;
  f.y[1] = FoundationBase.leftY - (FoundationBase.leftX - x1) * std::tan(W.substituteSlopeAngle);
  f.x[2] = W.baseLeftX;
  f.y[2] = W.baseLeftY;
  movePenTo(f.x[1], f.y[1]);
  drawDashedLine(f.x[2], f.y[2], 1, 3);
  gfx::flushGraphics();
}

void runBearingCapacityCheckBetaMax(const int& button) {
  BearingCheckWorkRecord& K = BearingCheck;
  BearingCheckKeep keep{};
  if (!startBearingCheck(chosenBearingMethod().factorSet, keep)) return;
  const FoundationBaseRecord& B = FoundationBase;
  if (method9GroundAt(B.leftX) - B.leftY > 3.0f * (B.rightX - B.leftX)) reportMessage(kMsgTerrainHighAboveBase);

  for (int c = 1; c <= K.combinationCount; ++c) {
    if (!prepareCombination(c, keep)) break;
    drawBearingSystemPicture(0);
    gfx::flushGraphics();
    computeEffectiveBase();
    if (method9StateFailed()) break;
    if (storeResistanceOnlyCombination()) continue;
    BearingCases.record[5].bearingValue = 0.0f;
    if (searchCombination(c, button) == SearchEnd::EndCheck) break;
    // No inclination gave a failure body: the combination has no bearing
    // resistance, but its sliding and eccentricity need no body. The
    // bearing switch stays off for the rest of the check (the task guard of
    // the phase puts it back), as after a body that failed in the other
    // methods.
    const BearingWorkRecord& W = BearingWork;
    const bool noBody = ProgramControl.programState <= 0 && BearingCases.record[K.combinationCode].storedFlag != 1;
    // Bodies that came out left of where the ground line begins: the line is
    // too short in front, which the phase names with the x it must reach.
    if (noBody && CalcOptions.bearingCheckOn == kYes && W.exitMissing != 0 &&
        W.exitNeededX < SoilLayers.boundaryX(0, 1) && W.shortLineLeftOut == 0) {
      BearingWork.groundTooShort = 1;
      ProgramControl.programState = kStateError;
      break;
    }
    if (noBody) {
      CalcOptions.bearingCheckOn = kNo;
      storeResistanceOnlyCombination();
    }
  }
  if (CalcOptions.bearingCheckOn == kYes && ProgramControl.programState <= 0) restoreAndDrawGoverningCase();
  putBackBearingCheck(keep);
}
