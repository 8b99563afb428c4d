#include "report/ground_start_trials.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "bearing/bearing_cases.h"
#include "bearing/bearing_phase.h"
#include "bearing/records/bearing_records.h"
#include "kit/graphics/graphics.h"
#include "model/geometry/segment_tables.h"
#include "model/records/message_records.h"
#include "model/records/records.h"
#include "report/calculation_run.h"
#include "wall/resultants.h"
#include "wall/wall_check_sequence.h"

namespace {

constexpr int kTrials = 12;            // lines begun further left, at most
constexpr float kLeastStep = 0.5f;     // m between two trials at least
constexpr float kGrid = 0.1f;          // the trial x lie on this grid (m)

// The ground line, every layer boundary and the groundwater line begun at x
// (a first point already left of x stays), with their segment tables.
void beginLinesAt(float x) {
  SoilLayersRecord& s = SoilLayers;
  const int layers = std::clamp(s.layerCount, 0, kLayerCapacity);
  s.groundLineX[1] = std::min(s.groundLineX[1], x);
  for (int b = 0; b <= layers; ++b)
    if (s.boundaryPointCount[b] >= 1) s.boundaryX(b, 1) = std::min(s.boundaryX(b, 1), x);
  if (WaterLines.gwPointCount >= 1) WaterLines.gwX[1] = std::min(WaterLines.gwX[1], x);
  computeLayerBoundarySegments();
  computeWaterLineSegments();
}

// The phases of a trial: the bearing check of the first situation alone,
// whose outcome goes into CalculationRun.trialBearingComputed; the state
// word 1 then ends the wall check sequence there.
void bearingOfFirstSituation(int situation, int pauseControl) {
  CalculationRun.trialBearingComputed = 0;
  if (situation == 1) {
    runBearingCapacityPhase(1, pauseControl);
    const BearingCaseRecord& r = BearingCases.record[1];
    const bool computed = ProgramControl.programState <= 0 && BearingWork.groundTooShort == 0 &&
                          !foundationChecksTurnedOff() && !bearingCheckLeftOutAlone() && r.storedFlag == 1 &&
                          r.resistance > 0.0f;
    CalculationRun.trialBearingComputed = computed ? 1 : 0;
  }
  ProgramControl.programState = kStateError;
}

float onGrid(float x) { return std::floor(x / kGrid) * kGrid; }

}  // namespace

bool findGroundStartByTrials(int startButton, float& x) {
  // The records the trials change, as they were (on the heap: too large for
  // the stack, and nothing of them outlives this call).
  struct Saved {
    SoilLayersRecord layers;
    WaterLinesRecord water;
    ShownMessagesRecord shown;
    MessageLogRecord log;
    MessageValuesRecord values;
  };
  const auto saved = std::make_unique<Saved>(Saved{SoilLayers, WaterLines, ShownMessages, MessageLog, MessageValues});
  const SoilLayersRecord& layers = saved->layers;
  const WaterLinesRecord& water = saved->water;
  const CalcOptionsRecord options = CalcOptions;
  const int stepOption = UiState.stepOption;
  // The trials draw nothing on the screen: the calculation page keeps the
  // pictures of the task as the user typed it, not those of a moved line.
  const bool screenWasOff = gfx::screenOff();
  gfx::setScreenOff(true);

  const float firstX = SoilLayers.boundaryX(0, 1);
  float trial = onGrid(std::min(BearingWork.exitNeededX, firstX - kLeastStep));
  bool found = false;
  for (int k = 1; k <= kTrials && std::isfinite(trial); ++k) {
    SoilLayers = layers;
    WaterLines = water;
    CalcOptions = options;
    beginLinesAt(trial);
    ShownMessages.displayOn = 0;
    UiState.stepOption = 0;
    BearingWork.groundTooShort = 0;
    CalculationRun.trialBearingComputed = 0;
    runWallCheckSequence(startButton, &bearingOfFirstSituation);
    if (CalculationRun.trialBearingComputed == 1) {
      found = true;
      x = trial;
      break;
    }
    // The body built on this line names how far it reaches; without that
    // estimate (or with one not further left) the line goes on by a step
    // that grows with the distance already gone.
    float next = trial - std::max(kLeastStep, 0.25f * (firstX - trial));
    if (BearingWork.groundTooShort == 1 && BearingWork.exitNeededX < trial - kLeastStep / 2.0f)
      next = BearingWork.exitNeededX;
    trial = onGrid(next);
  }

  SoilLayers = layers;
  WaterLines = water;
  CalcOptions = options;
  computeLayerBoundarySegments();
  computeWaterLineSegments();
  ShownMessages = saved->shown;
  MessageLog = saved->log;
  MessageValues = saved->values;
  UiState.stepOption = stepOption;
  gfx::setScreenOff(screenWasOff);
  ProgramControl.programState = kStateError;
  return found;
}
