// One rule for the eccentricity of the base resultant, wherever it is shown:
// the results page, the bearing section of the report ("Lage der
// Resultierenden und Kippen"), the summary ("Zusammenfassung Ergebnisse")
// and the batch results line. The kern limits hold on both sides of the
// base, so an earth-side eccentricity (negative) fails exactly where the
// same air-side one fails. A table over the classes 1 to 3, both sides,
// with and without the variable-loads variant, and under method 9 the
// design situations 1 to 3 with two combinations and with one, sets the
// governing case records by hand and reads each place's verdict: the page
// value in the failure colour, the report line (or the note of design
// situation 3 right after it) in the failure colour; the line's field 4
// holds the eccentricity the others print.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bearing/bearing_cases.h"
#include "bearing/bearing_driver_work.h"
#include "bearing/records/bearing_records.h"
#include "kit/base/cp1252.h"
#include "kit/base/fortran_format.h"
#include "report/bearing_report.h"
#include "report/records/report_files.h"
#include "report/report_streams.h"
#include "report/report_test_env.h"
#include "report/results_report.h"
#include "verdicts/check_verdicts.h"
#include "views/batch_results.h"
#include "views/results_page.h"
#include "views/results_test_env.h"
#include "views/result_fields.h"
#include "wall/records/run_indices.h"

namespace {

using resultstest::ResultsViewTest;

// The page shows a value with its decimal comma.
std::string pageField(float v, int decimals) {
  std::string f = resultField(v, decimals);
  for (char& ch : f)
    if (ch == '.') ch = ',';
  return f;
}

// The failure colour of the page, and of the report ("\cf6").
constexpr int kFailedColour = 4;

class EccentricityRule : public ResultsViewTest {
 protected:
  void SetUp() override {
    ResultsViewTest::SetUp();
    if (HasFatalFailure()) return;
    fixture::zero(BearingCheck);
    ProductFiles.productCode = "LMVA";
    TaskPaths.taskPath = testenv::tempPath("aufgabe.lmv");
    RegistryFolders.pendingValueKind = ' ';
    CalcOptionsRecord& o = CalcOptions;
    o.bearingCheckOn = o.overturningCheckOn = kYes;
    o.slidingCheckOn = o.slopeCheckOn = o.settlementCheckOn = kNo;
    RunIndices.variantFlag = 2;
    MessageLog.resultsWritten = 1;
  }
  void TearDown() override {
    abandonReportStreams();
    ResultsViewTest::TearDown();
  }

  // A governing case with eccentricity e of class cls; a bearing
  // utilisation of `utilisation` (N over the design resistance, its
  // inverse the bearing value).
  static void setCase(int k, float e, int cls, float utilisation) {
    BearingCaseRecord& r = BearingCases.record[k];
    r.eccentricity = e;
    r.eccentricityClass = static_cast<float>(cls);
    r.finalDesignN = 100.0f * utilisation;
    r.finalDesignT = 10.0f;
    r.designResistance = 100.0f;
    r.bearingValue = 1.0f / utilisation;
    r.combinationCount = 1;
  }

  // The report lines a section writes.
  template <class F>
  std::vector<std::string> reportOf(F section) {
    EXPECT_TRUE(openReportStreams());
    section();
    // The lines written so far (buffered until handed on) stand in the
    // unfinished report beside the report, which closing without finishing
    // removes.
    EXPECT_TRUE(flushReportStreams());
    const std::vector<std::string> lines = reporttest::lines(std::string(ReportFiles.partialPath.trimmed()));
    abandonReportStreams();
    return lines;
  }

  // True when the line holding `text` is in the failure colour, or the note
  // of design situation 3 right after it is; nullopt-like -1 when no line
  // holds the text.
  static int failedAt(const std::vector<std::string>& lines, const std::string& text) {
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].find(text) == std::string::npos) continue;
      if (lines[i].find("\\cf6") != std::string::npos) return 1;
      const bool note = i + 1 < lines.size() && lines[i + 1].find("BS 3:") != std::string::npos &&
                        lines[i + 1].find("\\cf6") != std::string::npos;
      return note ? 1 : 0;
    }
    return -1;
  }

  // The page's verdict on the value v (F7.3): 1 failure colour, 0 not, -1 not drawn.
  int pageFailed(float v) {
    gfx::clearRecording();
    drawResultsPage();
    gfx::flushGraphics();
    const std::vector<DrawnText> drawn = texts();
    const DrawnText* t = findText(drawn, pageField(v, 3));
    if (!t) return -1;
    return t->rgb == rgbOf(kFailedColour) ? 1 : 0;
  }

  // Field 4 of the results line: the eccentricity.
  static std::string lineField4() { return composeBatchResultsLine().substr(30, 10); }

  // The bearing section and the summary of the overturning check.
  std::vector<std::string> bearingSection() {
    int caseIndex = 0, failed = 0;
    return reportOf([&] { writeSlidingOverturningReport(2, 1, caseIndex, ' ', ' ', failed); });
  }
  std::vector<std::string> summary() {
    return reportOf([] { writeAppendixBearingCapacityDetails(); });
  }
};

TEST_F(EccentricityRule, MethodsOneToEightTestTheKernOnBothSides) {
  for (const int method : {2, 4, 6}) {
    for (const int cls : {1, 2, 3}) {
      for (const float side : {1.0f, -1.0f}) {
        for (const int variable : {kYes, kNo}) {
          SCOPED_TRACE("method " + std::to_string(method) + " class " + std::to_string(cls) +
                       (side > 0.0f ? " air side" : " earth side") + (variable == kYes ? " with" : " without") +
                       " variable loads");
          CalcOptions.bearingMethod = method;
          CalcOptions.variableLoadsOn = variable;
          const float e = side * (0.05f + 0.11f * static_cast<float>(cls - 1));
          setCase(1, e, cls, 0.5f);
          const bool expected = cls == 3 || (cls == 2 && variable == kNo);
          EXPECT_EQ(pageFailed(e), expected ? 1 : 0);
          EXPECT_EQ(failedAt(bearingSection(), "e (m)"), expected ? 1 : 0);
          EXPECT_EQ(failedAt(summary(), "e (m)"), expected ? 1 : 0);
          EXPECT_EQ(lineField4(), resultField(e, 3));
        }
      }
    }
  }
}

// Method 9: with two combinations the line of all loads fails outside the
// second kern width, the line of the permanent loads outside the first in
// design situation 1 and outside the second in situation 2; with one
// combination its line fails outside the first. In situation 3 a line fails
// by the bearing utilisation above 1.005 instead, on either side.
TEST_F(EccentricityRule, MethodNineTestsTheKernOnBothSides) {
  CalcOptions.bearingMethod = 9;
  CalcOptions.variableLoadsOn = kYes;
  const std::string all = "Ausmitte alle Lasten", permanent = "Ausmitte st\\'e4ndige Lasten";
  for (const int situation : {1, 2, 3}) {
    for (const int cls : {1, 2, 3}) {
      for (const float side : {1.0f, -1.0f}) {
        for (const int combinations : {1, 2}) {
          SCOPED_TRACE("situation " + std::to_string(situation) + " class " + std::to_string(cls) +
                       (side > 0.0f ? " air side" : " earth side") + " " + std::to_string(combinations) +
                       " combinations");
          CalcOptions.designSituation = situation;
          fixture::zero(BearingCases);
          BearingCheck.combinationCount = combinations;
          // The utilisation exceeds 1.005 in the cases of class 3.
          const float utilisation = cls == 3 ? 1.2f : 0.8f;
          const float e = side * (0.05f + 0.11f * static_cast<float>(cls - 1));
          const float ep = side * (0.04f + 0.11f * static_cast<float>(cls - 1));  // the permanent loads
          setCase(1, e, cls, utilisation);
          if (combinations == 2) setCase(3, ep, cls, utilisation);
          const std::vector<std::string> section = bearingSection(), summed = summary();
          if (combinations == 2) {
            const bool allFails = situation == 3 ? utilisation > 1.005f : cls > 2;
            const bool permanentFails = situation == 3   ? utilisation > 1.005f
                                        : situation == 2 ? cls > 2
                                                         : cls > 1;
            EXPECT_EQ(pageFailed(e), allFails ? 1 : 0);
            EXPECT_EQ(pageFailed(ep), permanentFails ? 1 : 0);
            EXPECT_EQ(failedAt(section, all), allFails ? 1 : 0);
            EXPECT_EQ(failedAt(section, permanent), permanentFails ? 1 : 0);
            EXPECT_EQ(failedAt(summed, all), allFails ? 1 : 0);
            EXPECT_EQ(failedAt(summed, permanent), permanentFails ? 1 : 0);
          } else {
            const bool fails = situation == 3 ? utilisation > 1.005f : cls > 1;
            EXPECT_EQ(pageFailed(e), fails ? 1 : 0);
            EXPECT_EQ(failedAt(section, permanent), fails ? 1 : 0);
            EXPECT_EQ(failedAt(summed, permanent), fails ? 1 : 0);
          }
          EXPECT_EQ(lineField4(), resultField(e, 3));
        }
      }
    }
  }
}

}  // namespace
