#include "wall/load_trial_wedges.h"

#include <algorithm>

#include "draw/drawing_steps.h"
#include "draw/world_window.h"
#include "model/records/calc_options.h"
#include "model/records/message_records.h"
#include "model/records/program_control.h"
#include "model/records/result_sets.h"
#include "wall/earth_pressure.h"
#include "wall/records/base_joint_work.h"
#include "wall/records/earth_pressure_results.h"
#include "wall/records/earth_pressure_work.h"
#include "wall/records/joint_diagram_work.h"
#include "wall/records/joint_work_arrays.h"
#include "wall/records/run_indices.h"
#include "wall/records/wall_force_sums.h"
#include "wall/records/wedge_work.h"
#include "wall/records/whole_wall_loads.h"
#include "wall/run_drawing.h"
#include "wall/surcharge_loads.h"

namespace {

// The flattest trial: every failure-plane angle halved. A load that even
// these wedges do not reach lies beyond the planes at the friction angle
// (the wedges of the soil's own planes stand steeper than about twice
// phi - a plane at phi holds a load without pushing).
constexpr float kFlattestTrial = 0.5f;
// Halvings of the factor between the flattest trial and the soil's own
// planes: 2^-12 of the range, well within a millimetre of the load's x at the
// top of the wedges of any wall the program takes.
constexpr int kTrialHalvings = 12;

bool failed() { return ProgramControl.programState == kStateError; }

// What the earth-pressure passes write, as it stood at one moment.
struct PassRecords {
  WedgeWorkRecord wedge;
  EarthPressureWorkRecord work;
  JointWorkArraysRecord arrays;
  RunIndicesRecord indices;
  WallForceSumsRecord sums;
  EarthPressureSetRecord set;
  ResultSetsRecord resultSets;
  WholeWallLoadsRecord wholeWall;
  BaseJointWorkRecord base;
  JointDiagramWorkRecord diagram;
  int programState = 0;
  int warningCount1 = 0, warningCount2 = 0;
};

void keepPassRecords(PassRecords& k, int w1, int w2) {
  k.wedge = WedgeWork;
  k.work = EarthPressureWork;
  k.arrays = JointWorkArrays;
  k.indices = RunIndices;
  k.sums = WallForceSums;
  k.set = EarthPressureResults.set[std::clamp(ResultSets.currentSet, 1, kResultSetCount)];
  k.resultSets = ResultSets;
  k.wholeWall = WholeWallLoads;
  k.base = BaseJointWork;
  k.diagram = JointDiagramWork;
  k.programState = ProgramControl.programState;
  k.warningCount1 = w1;
  k.warningCount2 = w2;
}

void putBackPassRecords(const PassRecords& k, int& w1, int& w2) {
  WedgeWork = k.wedge;
  EarthPressureWork = k.work;
  JointWorkArrays = k.arrays;
  RunIndices = k.indices;
  WallForceSums = k.sums;
  ResultSets = k.resultSets;
  EarthPressureResults.set[std::clamp(ResultSets.currentSet, 1, kResultSetCount)] = k.set;
  WholeWallLoads = k.wholeWall;
  BaseJointWork = k.base;
  JointDiagramWork = k.diagram;
  ProgramControl.programState = k.programState;
  w1 = k.warningCount1;
  w2 = k.warningCount2;
}

// The line loads of the run that the wedges of the last first pass did not
// reach: a load, the top of its range found (on the wall back or above its
// top), its x beyond the farthest end of the wedges, and so no ordinate.
void findLoadsBeyondWedges(Arr<int, 1, kRunLineLoadCapacity>& beyond) {
  const int n = std::clamp(RunIndices.lineLoadCount, 0, kRunLineLoadCapacity);
  for (int j = 1; j <= kRunLineLoadCapacity; ++j) beyond[j] = 0;
  for (int j = 1; j <= n; ++j) {
    if (!(JointWorkArrays.runLineLoad[j] > 0.0f) || WedgeWork.lineLoadOrdinate[j] != 0.0f) continue;
    if (JointWorkArrays.runLineX[j] > EarthPressureWork.highestPointX && WedgeWork.lineLoadTopFound[j] == 1)
      beyond[j] = 1;
  }
}

// The passes of one family of wedges (WedgeWork.trialAngleFactor): the first
// pass where the loads are spread, the ordinates, the kept or taken ranges,
// the second pass. The loads beyond the wedges' reach after the first pass
// into `beyond` (all 0 without a first pass).
bool runPasses(int situation, bool spreadLoads, bool jointAboveFoundation, int& w1, int& w2,
               Arr<int, 1, kRunLineLoadCapacity>& beyond) {
  for (int j = 1; j <= kRunLineLoadCapacity; ++j) beyond[j] = 0;
  if (spreadLoads) {
    BaseJointWork.firstPassFlag = 1;
    computeEarthPressure(situation, w1, w2);
    if (failed()) return false;
    reduceLoadOrdinates();
    if (situation == 1) keepWholeWallLoads();
    if (jointAboveFoundation) takeWholeWallLoads();
    findLoadsBeyondWedges(beyond);
  }
  BaseJointWork.firstPassFlag = 0;
  if (CalcOptions.showCalculation == 1) {
    selectGraphicsWindow(kCalcViewWindow, 0);
    drawCalculationState(3, kViewOutline, 1);
  }
  computeEarthPressure(situation, w1, w2);
  return !failed();
}

// How far the wedges of the trial factor f reach (the farthest end of their
// failure lines, m): a first pass from the records `start`; -1e10 when the
// pass fails.
float reachOfTrial(const PassRecords& start, int situation, float f, int& w1, int& w2) {
  putBackPassRecords(start, w1, w2);
  WedgeWork.trialAngleFactor = f;
  BaseJointWork.firstPassFlag = 1;
  computeEarthPressure(situation, w1, w2);
  return failed() ? -1e10f : EarthPressureWork.highestPointX;
}

// The trial factor whose wedges just reach x (the steepest of the halvings
// that reaches beyond it); 0 when the flattest trial does not.
float factorReaching(const PassRecords& start, int situation, float x, int& w1, int& w2) {
  float lo = kFlattestTrial, hi = 1.0f;
  if (!(reachOfTrial(start, situation, lo, w1, w2) > x)) return 0.0f;
  for (int k = 0; k < kTrialHalvings; ++k) {
    const float mid = (lo + hi) / 2.0f;
    (reachOfTrial(start, situation, mid, w1, w2) > x ? lo : hi) = mid;
  }
  return lo;
}

}  // namespace

bool runEarthPressurePasses(int situation, bool spreadLoads, bool jointAboveFoundation, int& warningCount1,
                            int& warningCount2) {
  // Scratch off the stack, filled and used within this call: the records at
  // the start of the passes, after the soil's own wedges, and those of the
  // largest earth pressure so far.
  static PassRecords start, own, largest;
  Arr<int, 1, kRunLineLoadCapacity> beyond{};
  WedgeWork.trialAngleFactor = 0.0f;
  if (spreadLoads) keepPassRecords(start, warningCount1, warningCount2);
  if (!runPasses(situation, spreadLoads, jointAboveFoundation, warningCount1, warningCount2, beyond)) return false;
  bool any = false;
  for (int j = 1; j <= kRunLineLoadCapacity; ++j) any = any || beyond[j] == 1;
  if (!any) return true;

  // The trials raise no message and draw nothing.
  keepPassRecords(own, warningCount1, warningCount2);
  largest = own;
  const MessageLogRecord log = MessageLog;
  const MessageValuesRecord values = MessageValues;
  const ShownMessagesRecord shown = ShownMessages;
  const int showCalculation = CalcOptions.showCalculation;
  ShownMessages.displayOn = 0;
  CalcOptions.showCalculation = 0;
  const Arr<int, 1, kRunLineLoadCapacity> dropped = beyond;
  for (int j = 1; j <= kRunLineLoadCapacity; ++j) {
    if (dropped[j] != 1) continue;
    const float f = factorReaching(start, situation, JointWorkArrays.runLineX[j], warningCount1, warningCount2);
    if (f <= 0.0f) continue;
    putBackPassRecords(start, warningCount1, warningCount2);
    WedgeWork.trialAngleFactor = f;
    if (!runPasses(situation, spreadLoads, jointAboveFoundation, warningCount1, warningCount2, beyond)) continue;
    if (WallForceSums.earthSumH > largest.sums.earthSumH) keepPassRecords(largest, warningCount1, warningCount2);
  }
  // The whole wall keeps the ranges of the soil's own wedges: the joints
  // above the foundation try the wedges through their own foot.
  largest.wholeWall = own.wholeWall;
  putBackPassRecords(largest, warningCount1, warningCount2);
  WedgeWork.trialAngleFactor = 0.0f;
  MessageLog = log;
  MessageValues = values;
  ShownMessages = shown;
  CalcOptions.showCalculation = showCalculation;
  return true;
}
