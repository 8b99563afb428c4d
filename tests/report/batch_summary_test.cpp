// The lines of the batch summary for base sliding and for sliding and
// overturning of the two joints: each names what its value is (a safety or a
// utilisation, after the bearing method), "-" stands where the calculation
// gives no value and a utilisation without bound is written as a word, and
// a check that is switched off has no line. The numbers of whole runs are
// pinned in tests/app/batch_calculation_test.cpp.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bearing/bearing_cases.h"
#include "bearing/bearing_phase.h"
#include "model/records/records.h"
#include "support/zero_records.h"
#include "report/batch_summary.h"
#include "report/calculation_run.h"
#include "verdicts/check_verdicts.h"

namespace {

// Variant of the joint values the summary shows: with the variable loads.
constexpr int kWith = 2;

std::string summary() {
  char* buffer = nullptr;
  size_t size = 0;
  std::FILE* out = open_memstream(&buffer, &size);
  printBatchSummary(out);
  std::fclose(out);
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}

// The summary line that starts with `start`; empty when there is none.
std::string line(const std::string& text, const std::string& start) {
  const size_t at = text.find("\n" + start);
  if (at == std::string::npos) return {};
  const size_t end = text.find('\n', at + 1);
  return text.substr(at + 1, end - at - 1);
}

struct JointValues {
  float sliding, resistance, driving, overturning;
};

void setJoint(int joint, const JointValues& v) {
  ElementJointChecks.slidingRatio(joint, kWith) = v.sliding;
  ElementJointChecks.slidingResistance(joint, kWith) = v.resistance;
  ElementJointChecks.drivingForce(joint, kWith) = v.driving;
  ElementJointChecks.overturningRatio(joint, kWith) = v.overturning;
}

class BatchSummary : public ::testing::Test {
 protected:
  void SetUp() override {
    zeroAllRecordsForTest();
    ElementJointChecks = ElementJointChecksRecord{};
    BearingCases = BearingCaseRecords{};
    CalculationRun = CalculationRunRecord{};
    CalculationRun.endState = kRunComplete;
    CalcOptions.slidingCheckOn = kYes;
    CalcOptions.overturningCheckOn = kYes;
    CalcOptions.bearingCheckOn = kNo;
    CalcOptions.slopeCheckOn = kNo;
    CalcOptions.settlementCheckOn = kNo;
  }
};

TEST_F(BatchSummary, SlidingAndOverturningLinesNameTheirValuesAndMarkMissingOnes) {
  struct Case {
    const char* what;
    int method;
    float horizontalForce, baseSliding, baseSecond;
    JointValues foundation, rows;
    const char* base;
    const char* foundationLine;
    const char* rowsLine;
  } cases[] = {
      // Method 4 gives two sliding safeties: the smaller decides.
      {"safeties (method 4), no overturning moment in either joint", 4, 6.4f, 136.534f, 91.023f,
       {2.2134f, 0, 0, 0}, {2.6816f, 0, 0, 0},
       "Gleiten Sohle: Sicherheit 91.023",
       "Fuge Fundament: Gleiten Sicherheit 2.213, Kippen Sicherheit -",
       "Fuge Elementreihe 1-2: Gleiten Sicherheit 2.682, Kippen Sicherheit -"},
      {"no horizontal force in the base; an overturning safety beyond 99.9 has no value", 2, 0.0f, 5.0f, 0.0f,
       {1.5f, 0, 0, 3.25f}, {1.2f, 0, 0, 120.0f},
       "Gleiten Sohle: Sicherheit -",
       "Fuge Fundament: Gleiten Sicherheit 1.500, Kippen Sicherheit 3.250",
       "Fuge Elementreihe 1-2: Gleiten Sicherheit 1.200, Kippen Sicherheit -"},
      {"utilisations (method 8): an unloaded joint has none, a safety of 0 none without bound", 8, 2.0f, 0.45f, 0.0f,
       {0.0f, 0, 0, 2.0f}, {0.0f, 3.0f, 1.5f, 4.0f},
       "Gleiten Sohle: Ausnutzung 0.450",
       "Fuge Fundament: Gleiten Ausnutzung -, Kippen Ausnutzung 0.500",
       "Fuge Elementreihe 1-2: Gleiten Ausnutzung unbegrenzt, Kippen Ausnutzung 0.250"},
      // Method 7 gives two sliding utilisations (full and 2/3 of the friction
      // angle): the larger decides.
      {"utilisation of sliding (method 7), overturning a safety", 7, 3.0f, 0.8f, 0.6f,
       {2.0f, 4.0f, 2.0f, 1.8f}, {4.0f, 8.0f, 2.0f, 0.0f},
       "Gleiten Sohle: Ausnutzung 0.800",
       "Fuge Fundament: Gleiten Ausnutzung 0.500, Kippen Sicherheit 1.800",
       "Fuge Elementreihe 1-2: Gleiten Ausnutzung 0.250, Kippen Sicherheit -"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CalcOptions.bearingMethod = c.method;
    BearingCases.record[1].finalDesignT = c.horizontalForce;
    BearingCases.record[1].S2 = c.baseSliding;
    BearingCases.record[1].S4 = c.baseSecond;
    setJoint(kFoundationJoint, c.foundation);
    setJoint(kRowJoint12, c.rows);
    const std::string text = summary();
    EXPECT_EQ(line(text, "Gleiten Sohle:"), c.base) << text;
    EXPECT_EQ(line(text, "Fuge Fundament:"), c.foundationLine) << text;
    EXPECT_EQ(line(text, "Fuge Elementreihe 1-2:"), c.rowsLine) << text;
  }
}

TEST_F(BatchSummary, ASwitchedOffCheckHasNoLine) {
  CalcOptions.bearingMethod = 4;
  setJoint(kFoundationJoint, {2.0f, 0, 0, 3.0f});
  CalcOptions.overturningCheckOn = kNo;
  std::string text = summary();
  EXPECT_EQ(line(text, "Fuge Fundament:"), "Fuge Fundament: Gleiten Sicherheit 2.000") << text;
  CalcOptions.slidingCheckOn = kNo;
  CalcOptions.overturningCheckOn = kYes;
  text = summary();
  EXPECT_EQ(line(text, "Gleiten Sohle:"), "") << text;
  EXPECT_EQ(line(text, "Fuge Fundament:"), "Fuge Fundament: Kippen Sicherheit 3.000") << text;
  CalcOptions.overturningCheckOn = kNo;
  text = summary();
  EXPECT_EQ(text.find("Fuge "), std::string::npos) << text;
}

}  // namespace
