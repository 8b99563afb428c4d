// Set-up of the tests of the bearing check's resistance, case records,
// drivers and phase: the records of the failure-body model, the program's own
// message catalogue and text database, and partial factors of 1.
#pragma once

#include "bearing/bearing_cases.h"
#include "bearing/bearing_driver_work.h"
#include "bearing/bearing_phase.h"
#include "bearing_test_env.h"
#include "failure_body_model.h"
#include "model/records/partial_factors.h"

namespace bearingtest {

class BearingCheckTest : public BearingTest {
 protected:
  void SetUp() override {
    BearingTest::SetUp();
    installDataFile("HskError.txt");
    installDataFile("hsktexte.rnd");
    clearBearingCaseRecords();
    clearBearingCheckWork();
    clearElementJointChecks();
    ProgramControl.drawingColours.colour = {0, 15, 14, 10, 9, 15, 13, 14, 15, 16};
    PartialFactorsRecord& F = PartialFactors;
    F.brgActionFactorRun = F.brgUnitWeightFactorRun = F.brgFrictionFactorRun = F.brgCohesionFactorRun = 1.0f;
    F.brgPermanentFactorRun = F.brgVariableFactorRun = F.brgResistanceFactorRun = F.brgSlidingFactorRun = 1.0f;
  }
};

}  // namespace bearingtest
