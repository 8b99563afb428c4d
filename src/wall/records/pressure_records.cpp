// The global records of the earth pressure on the wall back and of the soil
// on the wall steps.
#include "wall/records/earth_pressure_results.h"
#include "wall/records/step_soil_loads.h"
#include "wall/records/wedge_work.h"
#include "wall/records/whole_wall_loads.h"

WedgeWorkRecord WedgeWork;
EarthPressureResultsRecord EarthPressureResults;
StepSoilLoadsRecord StepSoilLoads;
WholeWallLoadsRecord WholeWallLoads;

// Resets every slot of the wedge's per-load tables, one slot per run line load and one per
// surface-load piece, so no slot keeps a value from an earlier call.
void clearLoadSlots() {
  WedgeWorkRecord& w = WedgeWork;
  for (int j = 1; j <= kRunLineLoadCapacity; ++j) {
    w.lineLoadOrdinate[j] = 0.0f;
    w.lineLoadTop[j] = 0.0f;
    w.lineLoadHeel[j] = 0.0f;
    w.lineLoadBottom[j] = 0.0f;
    // The minimum shares start at 1, while every other slot value starts at 0.
    w.lineMinimumShare[j] = 1.0f;
    w.lineMinimumOrdinate[j] = 0.0f;
    w.lineMinimumOverBack[j] = 0.0f;
    w.lineBeyondThrust[j] = 0.0f;
  }
  for (int j = 1; j <= kRunStripCapacity; ++j) {
    w.stripLoadTop[j] = 0.0f;
    w.stripLoadHeel[j] = 0.0f;
    w.stripLoadBottom[j] = 0.0f;
    w.stripTopOrdinate[j] = 0.0f;
    w.stripBottomOrdinate[j] = 0.0f;
    w.stripSpreadWidth[j] = 0.0f;
    w.stripMinimumShare[j] = 1.0f;
    w.stripMinimumOrdinate[j] = 0.0f;
    w.stripMinimumOverBack[j] = 0.0f;
    w.stripBeyondThrust[j] = 0.0f;
  }
  w.loadsOfWholeWall = 0;
}

void clearPressureResults() {
  // Value-initialising the whole record zeroes the counts and tables of every set at once, so
  // stepCount and envelopeOutCount read as empty.
  EarthPressureResults = EarthPressureResultsRecord{};
  StepSoilLoads = StepSoilLoadsRecord{};
}
