#include "slope/slope_phase.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "draw/drawing_steps.h"
#include "draw/world_window.h"
#include "kit/base/check.h"
#include "model/geometry/ground_model.h"
#include "model/messages/messages.h"
#include "model/records/records.h"
#include "slope/centre_search.h"
#include "slope/circle_evaluation.h"
#include "slope/circle_rules.h"
#include "slope/circle_work.h"
#include "slope/records/slip_circle_work.h"
#include "slope/records/slope_results.h"
#include "slope/records/slope_situation_results.h"
#include "slope/scratch_file.h"
#include "slope/slope_frame.h"
#include "slope/slope_messages.h"
#include "slope/slope_phase_view.h"
#include "wall/records/run_indices.h"
#include "wall/wall_frame.h"

namespace {

bool slopePhaseFailed() { return ProgramControl.programState > 0; }

void search(int situation, int button) {
  if (CalcOptions.centreDefinition == kSlipCentresSearch)
    searchSlipCircleAutomatic(situation, button);
  else
    searchSlipCircleGrid(situation, button);
}

// A pass whose records could not all be stored would leave the report a
// damaged file: an error of the run.
bool scratchFileLost() {
  if (!slipCircleScratchFileWriteFailed()) return false;
  raiseSlopeError(kScratchFileMessage);
  return true;
}

// One pass of the search for the variant set in RunIndices: its counters
// reset, the segment tables rebuilt, the search and its finish. False when
// the run stops.
bool searchPass(int situation, int button) {
  W.evaluationCount = 0;
  W.skippedBodyCount = 0;
  W.etaMin = 1e11f;
  W.etaMinNotConverged = 0;
  computeLayerBoundarySegments();
  computeWaterLineSegments();
  search(situation, button);
  if (slopePhaseFailed()) return false;
  finishSearchPass(situation, button);
  return !(slopePhaseFailed() || scratchFileLost());
}

float slopePhaseDistance(float x1, float y1, float x2, float y2) {
  const float dx = x2 - x1;
  const float dy = y2 - y1;
  return std::sqrt(dx * dx + dy * dy);
}

void gridCentreSituation2(int situation, float xc, float yc) {
  const int N = std::clamp(WallModel.elementRowCount, 0, kElementRowCapacity);
  for (int k = firstJointCircleRow(); k <= N; ++k) {
    selectGraphicsWindow(kCalcViewWindow, 0);
    W.evaluationCount = 0;
    W.labelColumn = 10;
    W.labelRow = 25;
    const int p = jointPointOfRow(k);
    if (p == 0) continue;
    const float xP = GroundPoints.outlineX[p];
    const float yP = GroundPoints.outlineY[p];
    SlopeSituationResults.jointPointX = xP;
    SlopeSituationResults.jointPointY = yP;
    W.circleRadius = slopePhaseDistance(xc, yc, xP, yP);
    if (!jointCircleAdmissible(k, xc, yc, xP, yP)) continue;
    evaluateSlipCircle(situation, 2, kSearchCircle, 2);
    if (slopePhaseFailed()) return;
    SlopeSituationResults.circleFound = 1;
  }
}

// The pass minimum as the current circle, with the joint point it passes
// through in situation 2 (each row has its own; the search leaves the last
// row's).
void takeMinimumCircle(int situation) {
  W.circleCentreX = W.etaMinCentreX;
  W.circleCentreY = W.etaMinCentreY;
  W.circleRadius = W.etaMinRadius;
  if (situation != 2) return;
  SlopeSituationResults.jointPointX = W.etaMinJointX;
  SlopeSituationResults.jointPointY = W.etaMinJointY;
}

}  // namespace

// The coordinates of the slope records that the report, the figures and
// the results page read after the phase, moved with the frame the phase
// runs in. The search trail is not among them: the view draws it in the
// frame as each walk ends, and every walk empties it before use.
int listSlopeFrameRuns(CoordinateRun* runs, int capacity) {
  CoordinateRunList list{runs, capacity};
  auto add = [&list](const CoordinateRun& r) { list.add(r); };
  auto one = [&](float& v, int axis) { add({&v, 1, axis, nullptr, 1, false}); };
  auto whole = [&](auto& a, int axis) { add({a.data(), std::remove_reference_t<decltype(a)>::count, axis, nullptr, 1, false}); };
  for (int k = 1; k <= kSlopeSituationCount; ++k) {
    one(SlopeResults.slipMinimum[k].centreX, kAxisX);
    one(SlopeResults.slipMinimum[k].centreY, kAxisY);
    one(SlopeResults.slipMinimumWithoutVariable[k].centreX, kAxisX);
    one(SlopeResults.slipMinimumWithoutVariable[k].centreY, kAxisY);
  }
  SlopeSituationResultsRecord& R = SlopeSituationResults;
  one(R.wallCircleCentreX, kAxisX);
  one(R.wallCircleCentreY, kAxisY);
  one(R.jointPointX, kAxisX);
  one(R.jointPointY, kAxisY);
  one(W.circleCentreX, kAxisX);
  one(W.circleCentreY, kAxisY);
  one(W.etaMinCentreX, kAxisX);
  one(W.etaMinCentreY, kAxisY);
  one(W.etaMinJointX, kAxisX);
  one(W.etaMinJointY, kAxisY);
  one(W.bodyLeftX, kAxisX);
  one(W.bodyRightX, kAxisX);
  one(W.sliceStartX, kAxisX);
  whole(W.sliceCentreX, kAxisX);
  whole(W.circleCrossingX, kAxisX);
  whole(W.circleCrossingY, kAxisY);
  whole(W.leftWedgeA, kAxisX);
  whole(W.leftWedgeB, kAxisY);
  whole(W.rightWedgeA, kAxisX);
  whole(W.rightWedgeB, kAxisY);
  whole(W.wallCrossingY, kAxisY);
  return list.n;
}

namespace {

void runPhase(int situation, int button) {
  if (!slipCircleScratchFileIsOpen()) {
    raiseSlopeError(kScratchFileMessage);
    return;
  }
  CalcOptions.showCalculation = 1;
  W.recordCircles = 1;
  RunIndices.variantFlag = 2;
  SlopeSituationResults.wallCircleEta = 1e11f;
  SlopeSituationResults.wallCircleNotConverged = 0;
  W.searchOtherCaseRow = -1;
  if (!searchPass(situation, button)) return;
  int flagged = 0;
  hasFlaggedLoads(flagged);
  if (flagged == 1 && CalcOptions.variableLoadsOn == kYes) {
    RunIndices.variantFlag = 1;
    if (!searchPass(situation, button)) return;
  }
  evaluateMinimumSlipCircle(situation);
  if (!slopePhaseFailed()) scratchFileLost();
}

}  // namespace

void runSlopeStabilityPhase(const int& situation, const int& button) {
  // A new calculation keeps no slope result of an earlier one.
  if (situation == 1) clearSlopeResults();
  if (CalcOptions.slopeCheckOn == kNo) return;
  // A noise barrier's joints have no circles of their own: left out, and
  // said so, as circles the centres do not give.
  if (situation == 2 && WallModel.wallType == kWallTypeNoise) {
    SlopeResults.leftOutBy[2] = kMsgJointCirclesNoiseWall;
    SlopeResults.kept[2] = 0;
    reportMessage(kMsgJointCirclesNoiseWall);
    return;
  }
  // The circles are searched relative to the wall's reference point, as the
  // wall check works (wall/wall_frame.h): a search decides between centres
  // by the last bits of their factors, and those must not depend on where
  // the task lies. The scratch file and the records the phase leaves hold
  // site coordinates.
  CoordinateRun runs[kWallFrameExtraRuns];
  const int n = listSlopeFrameRuns(runs, kWallFrameExtraRuns);
  LMV_CHECK(n <= kWallFrameExtraRuns, "the slope records' runs do not fit their list");
  const WallFrameScope frame(runs, std::min(n, kWallFrameExtraRuns));
  runPhase(situation, button);
  // Joint circles left out end the phase, not the run.
  if (situation == 2 && SlopeResults.leftOutBy[2] != 0) ProgramControl.programState = kStateOk;
}

void searchSlipCircleGrid(const int& situation, const int& button) {
  setSlopeViewWindow(kGridSearchView);
  const int n = CalcParameters.gridDivisionsX;
  const int m = CalcParameters.gridDivisionsY;
  const float x1 = CalcParameters.gridCornerX[1];
  const float y1 = CalcParameters.gridCornerY[1];
  const float dxc = (CalcParameters.gridCornerX[3] - x1) / static_cast<float>(n + 1);
  const float dyc = (CalcParameters.gridCornerY[3] - y1) / static_cast<float>(m + 1);
  W.labelColumn = 10;
  W.labelRow = 25;
  SlopeSituationResults.circleFound = 0;
  if (n + 1 >= 0) {
    for (int i = 0; i <= n + 1; ++i) {
      for (int j = 0; j <= m + 1; ++j) {
        const float xc = x1 + static_cast<float>(i) * dxc;
        const float yc = y1 + static_cast<float>(j) * dyc;
        W.circleCentreX = xc;
        W.circleCentreY = yc;
        if (situation == 1) {
          const float r = wholeWallRadius(xc, yc);
          if (r == 0.0f) continue;
          W.circleRadius = r;
          evaluateSlipCircle(situation, 2, kSearchCircle, 2);
          if (slopePhaseFailed()) return;
          SlopeSituationResults.circleFound = 1;
        } else if (situation == 2) {
          gridCentreSituation2(situation, xc, yc);
          if (slopePhaseFailed()) return;
        }
      }
    }
    if (SlopeSituationResults.circleFound == 1) {
      finishDrawingStep(UiState.stepOption, button);
      return;
    }
  }
  endPassWithoutCircle(situation, kMsgNoCircleComputed);
}

void endPassWithoutCircle(int situation, int message) {
  if (situation != 2) {
    raiseSlopeError(message);
    return;
  }
  SlopeResults.leftOutBy[2] = message;
  SlopeResults.kept[2] = 0;
  reportMessageInt(kMsgJointCirclesLeftOut, message);
  ProgramControl.programState = kStateError;
}

void finishSearchPass(const int& situation, const int& button) {
  if (CalcOptions.showCalculation == 1) writeSlipCircleListEnd();
  setSlopeViewWindow(kGridSearchView);
  int k = 0;
  if (situation >= 1 && situation <= 3) k = RunIndices.variantFlag == 2 ? 2 * situation - 1 : 2 * situation;
  W.labelColumn = 10;
  W.labelRow = 25;
  takeMinimumCircle(situation);
  if (CalcOptions.showCalculation == 1) writeSlipCircleMinimumRecord(k);
  // Kept before the minimum is evaluated again: the kept circle is the one
  // the minimum record holds.
  keepSlopeSituationResult(situation);
  W.recordCircles = 0;
  evaluateSlipCircle(situation, 2, kPassMinimum, 2);
  W.recordCircles = 1;
  if (slopePhaseFailed()) return;
  finishDrawingStep(UiState.stepOption, button);
}

void evaluateMinimumSlipCircle(const int& situation) {
  takeMinimumCircle(situation);
  // A minimum centre still at the site's datum is none: no circle was kept
  // since the records were cleared (the phase works in the wall's frame).
  if (siteX(W.etaMinCentreX) == 0.0f && siteY(W.etaMinCentreY) == 0.0f &&
      CalcOptions.centreDefinition == kSlipCentresGrid) {
    endPassWithoutCircle(situation, kMsgNoGoverningCircle);
    return;
  }
  setSlopeViewWindow(kGridSearchView);
  W.labelColumn = 10;
  W.labelRow = 25;
  W.recordCircles = 0;
  evaluateSlipCircle(situation, 3, kFinalCircle, 2);
  W.recordCircles = 1;
}
