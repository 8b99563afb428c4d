/*
 * Clears the last calculation's results and check switches, then runs situations 1 to 3 in turn,
 * each with wall variant 0 and variant 1, the design-actions pass going just before variant 1.
 * After each situation the pass is completed, the factors are reset and the caller's further
 * phases may run. The state word is set to ok before every call and read after it; an error ends
 * the whole sequence.
 */
#include "wall/wall_check_sequence.h"

#include "model/records/calc_options.h"
#include "model/records/program_control.h"
#include "model/records/result_sets.h"
#include "wall/design_action_pass.h"
#include "wall/partial_safety.h"
#include "wall/records/earth_pressure_results.h"
#include "wall/records/resultant_results.h"
#include "wall/resultants.h"
#include "wall/situation_driver.h"

int runWallCheckSequence(int pauseControl, SituationPhases afterSituation) {
  ProgramControl.programState = kStateOk;
  resetResultSets();
  clearPressureResults();
  ResultantResults = ResultantResultsRecord{};
  DesignActionPass = DesignActionPassRecord{};
  SwitchedOffChecks.turnedOff = 0;
  SwitchedOffChecks.bearingLeftOut = 0;
  SwitchedOffChecks.slidingKept = 0;
  SwitchedOffChecks.bearingLeftOutMessage = 0;
  // The run works on its own copy, taken afresh from the task's factor at every sequence.
  CalcParameters.earthResistanceFactorRun = CalcParameters.earthResistanceFactor;
  int completed = 0;
  const int reset = kFactorReset, working = kFactorModeWorking;
  for (int situation = 1; situation <= 3; ++situation) {
    bool stopped = false;
    for (int variant = 0; variant <= 1 && !stopped; ++variant) {
      if (variant == 1) {
        // The design actions' pass goes first: the call with the variable
        // loads then writes its set as if it had not run.
        ProgramControl.programState = kStateOk;
        runDesignActionPass(situation, pauseControl);
        if (ProgramControl.programState == kStateError) {
          stopped = true;
          // This break leaves only the variant loop; stopped then ends the situation loop before
          // completeDesignActionPass runs.
          break;
        }
      }
      setPartialSafetyFactors(reset, working);
      ProgramControl.programState = kStateOk;
      checkWallForSituation(situation, variant, pauseControl);
      if (ProgramControl.programState == kStateError)
        stopped = true;
      else
        ++completed;
    }
    if (stopped) break;
    completeDesignActionPass(situation);
    setPartialSafetyFactors(reset, working, 0, 0, 0);
    if (afterSituation) {
      ProgramControl.programState = kStateOk;
      afterSituation(situation, pauseControl);
      if (ProgramControl.programState == kStateError) break;
    }
  }
  // Also reached after a stop, so the switches come back whichever call failed.
  restoreSwitchedOffChecks();
  // Example: an error in situation 2, variant 1 leaves completed at 3 (two calls in situation 1,
  // one in situation 2).
  return completed;
}
