#include "wall/design_action_pass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>

#include "kit/graphics/graphics.h"
#include "model/geometry/ground_model.h"
#include "model/methods/bearing_methods.h"
#include "model/records/calc_options.h"
#include "model/records/geometry_constants.h"
#include "model/records/message_records.h"
#include "model/records/partial_factors.h"
#include "model/records/program_control.h"
#include "model/records/result_sets.h"
#include "model/records/run_results.h"
#include "model/records/shell_state.h"
#include "wall/partial_safety.h"
#include "wall/records/earth_pressure_work.h"
#include "wall/records/resultant_results.h"
#include "wall/situation_driver.h"
#include "wall/wall_frame.h"

DesignActionPassRecord DesignActionPass;

namespace {

int situationIndex(int situation) { return std::clamp(situation, 1, 3); }

// The set of the situation's call with the variable loads into the record.
void takeSet(int situation, int ownPass, float weight) {
  const SetResultsRecord& s = RunResults.set[resultSetNumber(situationIndex(situation), 1)];
  DesignActionSetRecord& d = DesignActionPass.situation[situationIndex(situation)];
  d.ownPass = ownPass;
  d.weight = weight;
  d.baseResultantH = s.baseResultantH;
  d.baseResultantV = s.baseResultantV;
  d.resistanceForceH = s.resistanceForceH;
  d.resistanceForceV = s.resistanceForceV;
}

// The set of the situation's call with the permanent loads at 1 and the
// variable ones at gamma_Q into the record's favourable resultant.
void takeFavourableSet(int situation) {
  const SetResultsRecord& s = RunResults.set[resultSetNumber(situationIndex(situation), 1)];
  DesignActionSetRecord& d = DesignActionPass.situation[situationIndex(situation)];
  d.favourablePass = 1;
  d.favourableH = s.baseResultantH;
  d.favourableV = s.baseResultantV;
  d.favourableResistanceH = s.resistanceForceH;
  d.favourableResistanceV = s.resistanceForceV;
}

// The situation's call with the variable loads weighted `weight`, into
// set 2p; true when it failed (state word 1).
bool runWeightedCall(int p, float weight, int pauseControl) {
  setPartialSafetyFactors(kFactorReset, kFactorModeWorking);
  DesignActionPass.runningWeight = weight;
  ProgramControl.programState = kStateOk;
  checkWallForSituation(p, 1, pauseControl);
  DesignActionPass.runningWeight = 0.0f;
  const bool failed = ProgramControl.programState == kStateError;
  setPartialSafetyFactors(kFactorReset, kFactorModeWorking);
  return failed;
}

// The records of the wall check's frame (wall/wall_frame.h: the task's and
// the wall check's own, every one the pass's call can write) as they are,
// in one block on the heap; the caller keeps it for the length of the pass
// and gives it to putBackWallFrameRecords.
std::unique_ptr<unsigned char[]> keepWallFrameRecords() {
  const FramePhase& phase = wallFramePhase();
  std::size_t bytes = 0;
  for (int i = 0; i < phase.recordCount; ++i) bytes += phase.records[i].layout->bytes;
  auto kept = std::make_unique<unsigned char[]>(bytes);
  std::size_t at = 0;
  for (int i = 0; i < phase.recordCount; ++i) {
    const FrameRecord& r = phase.records[i];
    std::memcpy(kept.get() + at, r.at, r.layout->bytes);
    at += r.layout->bytes;
  }
  return kept;
}

void putBackWallFrameRecords(const unsigned char* kept) {
  const FramePhase& phase = wallFramePhase();
  std::size_t at = 0;
  for (int i = 0; i < phase.recordCount; ++i) {
    const FrameRecord& r = phase.records[i];
    std::memcpy(r.at, kept + at, r.layout->bytes);
    at += r.layout->bytes;
  }
}

// gamma_G and gamma_Q of the checks of the base and the joints (1 for the
// global-safety methods); returns gamma_Q / gamma_G, 1 where gamma_G is not
// above 0 (gamma_G and gamma_Q are then 1 too).
float actionFactors(float& gG, float& gQ) {
  setPartialSafetyFactors(kFactorBearing, kFactorModeWorking, chosenBearingMethod().factorSet,
                          CalcOptions.designSituation, 0);
  gG = PartialFactors.brgPermanentFactorRun;
  gQ = PartialFactors.brgVariableFactorRun;
  setPartialSafetyFactors(kFactorReset, kFactorModeWorking, 0, 0, 0);
  if (!(gG > 0.0f) || !(gQ >= 0.0f)) {
    gG = gQ = 1.0f;
    return 1.0f;
  }
  return gQ / gG;
}

// The situation's call with the variable loads weighted `weight`, silent
// (messages put back), without pauses and with nothing drawn; what the call
// may switch or lower for the run is put back. Its resultants stand in set
// 2p. True when it failed: it then ran once more with its messages shown,
// and the state word is 1.
bool runSilentPass(int p, float weight, int pauseControl) {
  // What the pass may change for the run, as it was (on the heap: the
  // message log is large; nothing of it outlives this call).
  struct Kept {
    ShownMessagesRecord shown;
    MessageLogRecord log;
    MessageValuesRecord values;
    CalcOptionsRecord options;
    SwitchedOffChecksRecord switchedOff;
  };
  const auto kept = std::make_unique<Kept>(Kept{ShownMessages, MessageLog, MessageValues, CalcOptions, SwitchedOffChecks});
  const int set = resultSetNumber(p, 1);
  const float factorRun = CalcParameters.earthResistanceFactorRun;
  const float setFactor = EarthPressureWork.setResistanceFactor[set];
  const int stepOption = UiState.stepOption;
  const bool screenWasOff = gfx::screenOff();
  gfx::setScreenOff(true);
  UiState.stepOption = 0;
  ShownMessages.displayOn = 0;
  // The switches and the resistance factor the pass may change for the run.
  const auto putBackSwitches = [&] {
    CalcOptions = kept->options;
    SwitchedOffChecks = kept->switchedOff;
    CalcParameters.earthResistanceFactorRun = factorRun;
  };
  bool failed = runWeightedCall(p, weight, pauseControl);
  ShownMessages = kept->shown;
  MessageLog = kept->log;
  MessageValues = kept->values;
  // A pass that failed runs once more with its messages shown: they say why
  // the design effect could not be computed, and the state word stays 1.
  if (failed) {
    putBackSwitches();
    failed = runWeightedCall(p, weight, pauseControl);
  }
  UiState.stepOption = stepOption;
  gfx::setScreenOff(screenWasOff);
  putBackSwitches();
  EarthPressureWork.setResistanceFactor[set] = setFactor;
  if (failed) ProgramControl.programState = kStateError;
  return failed;
}

}  // namespace

float variableLoadWeight() {
  float gG = 1.0f, gQ = 1.0f;
  return actionFactors(gG, gQ);
}

void runDesignActionPass(int situation, int pauseControl) {
  const int p = situationIndex(situation);
  DesignActionPass.situation[p] = DesignActionSetRecord{};
  DesignActionPass.situation[p].weight = 1.0f;
  int variable = 0;
  hasFlaggedLoads(variable);
  if (variable == 0) return;
  float gG = 1.0f, gQ = 1.0f;
  const float weight = actionFactors(gG, gQ);
  if (weight == 1.0f && !(gG > 1.0f)) return;

  // Every record of the wall check's frame as it was: each pass's call
  // writes them as any call does, and once its resultants are taken they
  // go back, so that what follows finds what it would without the pass.
  const std::unique_ptr<unsigned char[]> frameRecords = keepWallFrameRecords();
  if (weight != 1.0f) {
    if (runSilentPass(p, weight, pauseControl)) return;
    takeSet(p, 1, weight);
    putBackWallFrameRecords(frameRecords.get());
  }
  // Where gamma_G is above 1, a wedge whose permanent share is favourable
  // takes it at 1: the same call with the permanent loads as they stand and
  // the variable ones at gamma_Q.
  if (!(gG > 1.0f)) return;
  if (runSilentPass(p, gQ, pauseControl)) return;
  takeFavourableSet(p);
  putBackWallFrameRecords(frameRecords.get());
}

float variableLoadWeightOfPass() {
  const float w = DesignActionPass.runningWeight;
  return w > 0.0f ? w : 1.0f;
}

void completeDesignActionPass(int situation) {
  const int p = situationIndex(situation);
  if (DesignActionPass.situation[p].ownPass == 1) return;
  takeSet(p, 0, 1.0f);
}

const DesignActionSetRecord& designActionsOf(int situation) {
  return DesignActionPass.situation[situationIndex(situation)];
}

bool favourableForceAlong(int situation, float inclination, bool withResistance, float& force) {
  const DesignActionSetRecord& d = designActionsOf(situation);
  if (d.favourablePass != 1) return false;
  const float H = d.favourableH + (withResistance ? d.favourableResistanceH : 0.0f);
  const float V = d.favourableV + (withResistance ? d.favourableResistanceV : 0.0f);
  const float R = std::sqrt(H * H + V * V);
  const float a = V == 0.0f ? GeometryConstants.pi / 2.0f : std::atan(H / V);
  force = R * std::sin(a - inclination);
  return true;
}
