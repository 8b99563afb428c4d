/*
 * Finds the earth resistance in front of the foundation and shows it in the run's drawing.
 * computeFrontEarthResistance places the resisting face at the run outline point
 * runLastFoundation, has computeEarthResistance evaluate it, and copies the force, its point and
 * its diagram into the current result set. drawEarthResistanceArrow reads the same ResistanceFace
 * values back. It draws only after a computation has left a valid face and a nonzero force.
 */
#include "wall/front_resistance.h"

#include <algorithm>
#include <cmath>

#include "draw/pen.h"
#include "draw/world_window.h"
#include "kit/graphics/graphics.h"
#include "model/geometry/interpolate_linear.h"
#include "model/records/calc_options.h"
#include "model/records/geometry_constants.h"
#include "model/records/program_control.h"
#include "model/records/result_sets.h"
#include "model/records/run_results.h"
#include "model/records/wall.h"
#include "wall/earth_resistance.h"
#include "wall/records/joint_work_arrays.h"
#include "wall/records/resistance_face.h"
#include "wall/records/resultant_results.h"
#include "wall/records/run_indices.h"

namespace {

constexpr int kNoEarthResistance = 1;

int drawingColour(int k) { return ProgramControl.drawingColours.colour[k]; }
// An out-of-range currentSet is pulled to the nearest valid set, so the RunResults and
// ResultantResults indexing stays inside the arrays.
int currentSet() { return std::clamp(ResultSets.currentSet, 1, kResultSetCount); }

}  // namespace

void computeFrontEarthResistance() {
  if (CalcOptions.earthResistance == kNoEarthResistance) return;
  // The factor in effect is set before the computation so that computeEarthResistance works with
  // the run's earth-resistance factor.
  CalcParameters.resistanceFactorInEffect = CalcParameters.earthResistanceFactorRun;
  const int last = std::clamp(RunIndices.runLastFoundation, 1, kOutlineCopyCapacity);
  ResistanceFace.faceX1 = JointWorkArrays.runX[last];
  ResistanceFace.faceY1 = JointWorkArrays.runY[last];
  const int colour = drawingColour(3);
  computeEarthResistance(kResistanceModeFace, colour);

  const int s = currentSet();
  SetResultsRecord& set = RunResults.set[s];
  // An invalid face zeroes only H and V; the set's resistance point keeps whatever it held before.
  if (ResultSets.faceStatus != kFaceValid) {
    set.resistanceForceH = 0.0f;
    set.resistanceForceV = 0.0f;
    return;
  }
  const ResistanceFaceRecord& F = ResistanceFace;
  // A resistance that is not above zero gives the set no force and no diagram, even when V is
  // nonzero.
  const bool positive = F.resistanceH > 0.0f;
  set.resistanceForceX = F.resistanceX;
  set.resistanceForceY = F.resistanceLevel;
  set.resistanceForceH = positive ? F.resistanceH : 0.0f;
  set.resistanceForceV = (CalcParameters.verticalEarthResistanceOn == kYes && positive) ? F.resistanceV : 0.0f;
  ResultantSetRecord& own = ResultantResults.set[s];
  own.resistanceFactorUsed = CalcParameters.earthResistanceFactorRun;
  for (int j = 1; j <= kResistanceStrips; ++j) {
    if (positive) {
      own.resistanceDiagramLevel[j] = F.diagramLevel[j];
      own.resistanceDiagramH[j] = F.diagramH[j];
      own.resistanceDiagramV[j] = F.diagramV[j];
    } else {
      ResistanceFace.diagramLevel[j] = 0.0f;
      ResistanceFace.diagramH[j] = 0.0f;
      ResistanceFace.diagramV[j] = 0.0f;
    }
  }
}

void drawEarthResistanceArrow() {
  const ResistanceFaceRecord& F = ResistanceFace;
  const float R = std::sqrt(F.resistanceH * F.resistanceH + F.resistanceV * F.resistanceV);
  if (R == 0.0f || ResultSets.faceStatus != kFaceValid) return;
  if (CalcOptions.showCalculation != 1) return;
  // The upper bound is capacity - 1 so that k + 1 still indexes the run arrays.
  const int k = std::clamp(RunIndices.runLastFoundation, 1, kOutlineCopyCapacity - 1);
  const auto& X = JointWorkArrays.runX;
  const auto& Y = JointWorkArrays.runY;
  // The tip on the front face of the foundation at the level of the resistance.
  float tipX = X[k];
  // The x of the tip is found by interpolating in y. For a horizontal segment that would divide by
  // zero, so the corner's own x is kept.
  if (Y[k] != Y[k + 1]) tipX = interpolateLinear(X[k], X[k + 1], Y[k], Y[k + 1], F.resistanceLevel);
  const float tipY = F.resistanceLevel;
  const float L = (WorldWindow.xmax - WorldWindow.xmin) / 8.0f;
  const float tailX = tipX - L;
  float tailY = tipY;
  if (CalcParameters.verticalEarthResistanceOn == kYes)
    tailY = tipY - L * std::tan(WallModel.baseFrictionAngle / 180.0f * GeometryConstants.pi);
  const float dx = tailX - tipX;
  const float dy = tailY - tipY;
  const int c = drawingColour(9);
  movePenTo(tipX, tipY);
  drawLineTo(tailX, tailY, c);
  for (float side : {1.0f, -1.0f}) {
    // Each barb starts a fifth of the way along the shaft and is offset sideways by a tenth of it.
    // For example, with L = 2 and a horizontal shaft, dx = -2 and dy = 0, so the barbs start at
    // (tipX - 0.4, tipY ∓ 0.2).
    movePenTo(tipX + dx / 5.0f + side * -dy / 10.0f, tipY + dy / 5.0f + side * dx / 10.0f);
    drawLineTo(tipX, tipY, c);
  }
  gfx::flushGraphics();
}
