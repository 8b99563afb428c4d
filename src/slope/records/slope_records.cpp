// The global records of the slope check.
#include "slope/records/slip_circle_scratch.h"
#include "slope/records/slip_circle_work.h"
#include "slope/records/slope_situation_results.h"
#include "slope/records/tension_input.h"

SlipCircleScratchRecord SlipCircleScratch;
SlipCircleWorkRecord SlipCircleWork;
SlopeSituationResultsRecord SlopeSituationResults;
TensionInputRecord TensionInput;

void resetSlipCircleResults() {
  SlipCircleWorkRecord& w = SlipCircleWork;
  w.waterUnitWeight = 10.0f;
  w.sliceWeight.fill(0.0f);
  w.sliceFreeWaterWeight.fill(0.0f);
  w.sliceBaseWaterForce.fill(0.0f);
  w.sliceCohesion.fill(0.0f);
  w.sliceFrictionAngle.fill(0.0f);
  w.sliceReserved.fill(0.0f);
  w.sliceSurcharge.fill(0.0f);
  w.sliceSurchargeMoment.fill(0.0f);
  w.sliceHorizontalLoad.fill(0.0f);
  w.sliceHorizontalMoment.fill(0.0f);
  for (int j = 1; j <= kSliceCapacity; ++j) w.sliceWaterLevel(1, j) = 0.0f;
  // Only the rows and the actions a load distribution wrote can hold values
  // (every write marks its action): a circle without loads clears nothing.
  const int rows = w.actionRowsInUse < kSliceCapacity ? w.actionRowsInUse : kSliceCapacity;
  for (int a = 1; a <= kActionCapacity; ++a) {
    if (w.actionWritten(a) == 0) continue;
    for (int j = 1; j <= rows; ++j) {
      w.actionSliceLoad(j, a) = 0.0f;
      w.actionSliceHorizontal(j, a) = 0.0f;
    }
  }
  w.actionRowsInUse = 0;
  w.actionWritten.fill(0);
  w.unfavourableAction.fill(0);
  w.circleNotConverged = 0;
}
