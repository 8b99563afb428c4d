// The batch results line as whole golden lines (switches off, no horizontal
// base force, the overturning and sliding rules of methods 4, 8 and 9,
// F7.2/F7.3, overflow, "n.konv.", the settlement variant), the line appended
// once per run and never by a redraw of view 9, eight processes appending to
// one file, a results file that cannot be written, and the batch page
// (screenshots/batch_results_page.png).
// test-timeout: 120
#include "views/batch_results.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <utility>

#include "bearing/records/bearing_records.h"
#include "kit/base/append_file.h"
#include "kit/base/cp1252.h"
#include "results_test_env.h"
#include "views/input_views.h"
#include "views/view_dispatch.h"
#include "views/view_frame.h"

namespace {

using resultstest::ResultsViewTest;
using resultstest::typicalResults;

struct LineCase {
  const char* name;
  std::function<void()> change;
  std::string line;
};

const char* const kTypical =
    " 123.25   " "   2.50   " "   1.75   " "  0.125   " "  1.338   " "   1.50   "
    "   1.50   " "   2.25   " "  0.874   " "   3.00   " "   4.50   ";

// The typical line as a method with utilisations gives it (methods 5, 8 and
// 9): bearing 40 / 100, joint sliding 1/1.5 and overturning 1/3; method 8
// also gives the joint and base overturning as utilisations (1/2.25, 1/4.5).
const char* const kUtilisations =
    " 123.25   " "   0.40   " "   1.75   " "  0.125   " "  1.338   " "   1.50   "
    "   0.67   " "   2.25   " "  0.874   " "   0.33   " "   4.50   ";
const char* const kMethod8 =
    " 123.25   " "   0.40   " "   1.75   " "  0.125   " "  1.338   " "   1.50   "
    "   0.67   " "   0.44   " "  0.874   " "   0.33   " "   0.22   ";

// `line` with field k (1 to 11, ten columns each: the value right-aligned in
// seven, three blanks) written as `value`; "" leaves the field blank.
std::string withFields(const char* line, std::initializer_list<std::pair<int, const char*>> fields) {
  std::string s = line;
  for (const auto& [k, value] : fields) {
    std::string field(7, ' ');
    field.replace(7 - std::strlen(value), std::strlen(value), value);
    s.replace(static_cast<size_t>(10 * (k - 1)), 10, field + "   ");
  }
  return s;
}

// Method 9's two sliding utilisations of the base (full and 2/3 of the
// friction angle).
std::function<void()> method9Sliding(float full, float twoThirds) {
  return [=] {
    CalcOptions.bearingMethod = 9;
    BearingCases.record[1].S2 = full;
    BearingCases.record[1].S4 = twoThirds;
  };
}

// Method 8 with base sliding 0.6, sliding in the plane through the lower
// edge 0.8, on a base whose ends lie at the heights given.
std::function<void()> method8BasePlane(float leftY, float rightY) {
  return [=] {
    CalcOptions.bearingMethod = 8;
    BearingCases.record[1].S2 = 0.6f;
    BearingCases.record[1].M2 = 0.8f;
    FoundationBase.leftY = leftY;
    FoundationBase.rightY = rightY;
  };
}

const std::vector<LineCase>& lineCases() {
  static const std::vector<LineCase> cases = {
      {"typical, method 2", [] {}, kTypical},
      {"all checks off",
       [] {
         CalcOptionsRecord& o = CalcOptions;
         o.bearingCheckOn = o.slidingCheckOn = o.overturningCheckOn = o.slopeCheckOn = o.settlementCheckOn = kNo;
       },
       " 123.25                                                                                                       "},
      {"no horizontal base force", [] { BearingCases.record[1].finalDesignT = 0.0f; }, withFields(kTypical, {{3, ""}})},
      {"negative horizontal base force", [] { BearingCases.record[1].finalDesignT = -5.0f; },
       withFields(kTypical, {{3, ""}})},
      // sqrt(30^2 + 40^2) / 100 = 0.50; sliding values of method 4 are two
      // safeties (1.75 and 1.25): the smaller decides.
      {"method 4", [] { CalcOptions.bearingMethod = 4; }, withFields(kTypical, {{2, "0.50"}, {3, "1.25"}})},
      // Method 9: two utilisations (full and 2/3 of the friction angle); the
      // larger decides, whichever of the two it is.
      {"method 9, the larger sliding utilisation", method9Sliding(0.46f, 0.73f),
       withFields(kUtilisations, {{3, "0.73"}})},
      {"method 9, the larger sliding utilisation is the first", method9Sliding(0.91f, 0.73f),
       withFields(kUtilisations, {{3, "0.91"}})},
      // Method 8 with a base whose front edge lies higher: sliding in the
      // plane through the lower edge (M2) decides when it is larger; on a
      // base falling the other way that plane is not checked.
      {"method 8, inclined base, the base-plane utilisation", method8BasePlane(1.0f, 0.0f),
       withFields(kMethod8, {{3, "0.80"}})},
      {"method 8, base falling to the front, no base-plane check", method8BasePlane(0.0f, 1.0f),
       withFields(kMethod8, {{3, "0.60"}})},
      // A negative sliding resistance: the report says sliding is not
      // verified; the line gives no number that looks like a result.
      {"method 5, negative sliding resistance",
       [] {
         CalcOptions.bearingMethod = 5;
         BearingCases.record[1].S1 = -3.0f;
         BearingCases.record[1].S2 = -0.5f;
       },
       withFields(kUtilisations, {{3, "*******"}})},
      // 40 / 100; the joint sliding a utilisation 1/1.5 and 1/3; overturning
      // 1/2.25 and 1/4.5.
      {"method 8",
       [] {
         CalcOptions.bearingMethod = 8;
         BearingCases.record[1].S2 = 0.6f;
       },
       withFields(kMethod8, {{3, "0.60"}})},
      // A joint that gives no value (the summary's "-") writes 0.00, as a
      // joint not examined does; only a check switched off leaves it blank.
      {"method 8, overturning 0 and sliding unloaded",
       [] {
         CalcOptions.bearingMethod = 8;
         ElementJointChecks.overturningRatio(2, 2) = 0.0f;
         ElementJointChecks.slidingResistance(3, 2) = 0.0f;
         ElementJointChecks.drivingForce(3, 2) = 0.0f;
       },
       withFields(kMethod8, {{8, "0.00"}, {10, "0.00"}})},
      {"method 8, overturning 99.9 and beyond",
       [] {
         CalcOptions.bearingMethod = 8;
         ElementJointChecks.overturningRatio(2, 2) = 99.9f;
         ElementJointChecks.overturningRatio(3, 2) = 150.0f;
       },
       withFields(kMethod8, {{8, "0.00"}, {11, "0.00"}})},
      {"overturning 0 or less and 99.9 or more",
       [] {
         ElementJointChecks.overturningRatio(2, 2) = -1.0f;
         ElementJointChecks.overturningRatio(3, 2) = 99.9f;
       },
       withFields(kTypical, {{8, "0.00"}, {11, "0.00"}})},
      {"overturning just below 99.9", [] { ElementJointChecks.overturningRatio(2, 2) = 99.89f; },
       withFields(kTypical, {{8, "99.89"}})},
      // A sliding safety of 0 under a load is an unbounded utilisation.
      {"method 9, joint sliding 0 under load",
       [] {
         CalcOptions.bearingMethod = 9;
         ElementJointChecks.slidingRatio(2, 2) = 0.0f;
       },
       withFields(kUtilisations, {{7, "*******"}})},
      {"negative values and three decimals",
       [] {
         RunResults.set[2].basePressure[11] = -5.5f;
         BearingCases.record[1].eccentricity = -0.25f;
         SlopeResults.slopeResult = 0.0625f;
       },
       withFields(kTypical, {{1, "-5.50"}, {4, "-0.250"}, {5, "0.062"}})},
      {"overflow and the widest value that fits",
       [] {
         RunResults.set[2].basePressure[11] = 12345.6f;
         BearingCases.record[1].bearingValue = 1234.5f;
         SlopeResults.slopeResult = 100.0f;
         SlopeResults.slopeResultJoint = 1000.0f;
         BearingCases.record[1].eccentricity = std::nanf("");
       },
       withFields(kTypical, {{1, "*******"}, {2, "1234.50"}, {4, "*******"}, {5, "100.000"}, {9, "*******"}})},
      {"circles that did not converge",
       [] {
         SlopeResults.notConverged[1] = 1;
         SlopeResults.notConverged[2] = 1;
       },
       withFields(kTypical, {{5, "n.konv."}, {9, "n.konv."}})},
      {"noise barrier: no joint circles",
       [] {
         WallModel.wallType = kWallTypeNoise;
         SlopeResults.kept[2] = 0;
         SlopeResults.slopeResultJoint = 0.0f;
       },
       withFields(kTypical, {{9, ""}})},
      // (0.02 + 0.04) / 2 m = 3.00 cm, computed with a load flagged variable.
      {"settlement with the variable loads",
       [] {
         CalcOptions.variableLoadsOn = kYes;
         fixture::setLineLoad(1, 5.0f, 10.0f, kVariableLoad);
       },
       withFields(kTypical, {{6, "3.00"}})},
      // Switched on, but no load is flagged variable: the phase computed only
      // the variant without them.
      {"settlement, variable loads on but none flagged",
       [] {
         CalcOptions.variableLoadsOn = kYes;
         fixture::setLineLoad(1, 5.0f, 10.0f, kPermanentLoad);
       },
       kTypical},
  };
  return cases;
}

}  // namespace

TEST_F(ResultsViewTest, GoldenBatchResultsLines) {
  for (const LineCase& c : lineCases()) {
    SCOPED_TRACE(c.name);
    zeroAllRecordsForTest();
    fixture::zero(BearingCases);
    fixture::zero(FoundationBase);
    fixture::zero(ElementJointChecks);
    fixture::zero(SettlementResults);
    fixture::zero(SlopeResults);
    typicalResults();
    c.change();
    const std::string line = composeBatchResultsLine();
    EXPECT_EQ(line.size(), 110u);
    EXPECT_EQ(line, c.line);
  }
}

// The run appends exactly one line with its newline; redrawing view 9 (as a
// resize does) draws the page again and appends nothing; two runs give two
// lines in run order.
TEST_F(ResultsViewTest, OneLinePerRunAndNoneOnRedraw) {
  typicalResults();
  ASSERT_TRUE(drawResultsPageAndAppendSummary());
  EXPECT_EQ(ProgramControl.currentView, kBatchResultsView);
  EXPECT_EQ(resultsFile(), std::string(kTypical) + "\n");

  gfx::clearRecording();
  redrawCurrentView();
  redrawCurrentView();
  EXPECT_EQ(resultsFile(), std::string(kTypical) + "\n");
  EXPECT_NE(findText(texts(), "   1,50"), nullptr);  // the page was drawn again

  CalcOptions.bearingCheckOn = kNo;
  ASSERT_TRUE(drawResultsPageAndAppendSummary());
  std::string second = kTypical;
  second.replace(10, 10, 10, ' ');
  EXPECT_EQ(resultsFile(), std::string(kTypical) + "\n" + second + "\n");
}

// Without the results of a completed calculation (a failed run, a task
// opened since) neither page nor line.
TEST_F(ResultsViewTest, NothingWithoutWrittenResults) {
  typicalResults();
  MessageLog.resultsWritten = 0;
  EXPECT_FALSE(drawResultsPageAndAppendSummary());
  EXPECT_EQ(ProgramControl.currentView, kBatchResultsView);
  EXPECT_FALSE(std::filesystem::exists(kResultsFileName));
  EXPECT_TRUE(texts().empty());
  EXPECT_TRUE(boxes.empty());
}

// A results file that cannot be written: an error box that names it, and no
// success.
TEST_F(ResultsViewTest, UnwritableResultsFileIsAnError) {
  typicalResults();
  ShownMessages.displayOn = 1;
  std::filesystem::create_directory(kResultsFileName);
  EXPECT_FALSE(drawResultsPageAndAppendSummary());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].kind, gui::BoxKind::Error);
  EXPECT_NE(boxes[0].text.find("lmvaerge.dat"), std::string::npos);
  EXPECT_EQ(MessageLog.messageNumbers[1], kResultsFileMessage);
}

// Eight processes appending 50 lines each to one file leave 400 whole lines:
// each line goes out in one write at the end of the file.
TEST_F(ResultsViewTest, ParallelRunsNeverMixTheirLines) {
  constexpr int kProcesses = 8;
  constexpr int kLines = 50;
  typicalResults();
  std::vector<std::string> lines;
  for (int p = 0; p < kProcesses; ++p) {
    RunResults.set[2].basePressure[11] = 100.0f + static_cast<float>(p);
    lines.push_back(composeBatchResultsLine() + "\n");
  }
  std::vector<pid_t> children;
  for (int p = 0; p < kProcesses; ++p) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      bool ok = true;
      for (int i = 0; i < kLines; ++i) ok = appendfile::appendRecord(kResultsFileName, lines[p]) && ok;
      _exit(ok ? 0 : 1);
    }
    children.push_back(pid);
  }
  for (const pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  std::istringstream in(resultsFile());
  std::vector<int> perProcess(kProcesses, 0);
  std::string line;
  int count = 0;
  while (std::getline(in, line)) {
    ++count;
    bool known = false;
    for (int p = 0; p < kProcesses; ++p)
      if (line + "\n" == lines[p]) {
        ++perProcess[p];
        known = true;
      }
    EXPECT_TRUE(known) << line;
  }
  EXPECT_EQ(count, kProcesses * kLines);
  for (int p = 0; p < kProcesses; ++p) EXPECT_EQ(perProcess[p], kLines) << p;
}

// The batch page: the heading, the labels of the checks that are on and the
// values of the line, with decimal commas; base sliding under method 4 as
// the line gives it, the smaller of the two safeties (1.25, not 1.75).
TEST_F(ResultsViewTest, BatchPage) {
  typicalResults();
  CalcOptions.bearingMethod = 4;
  drawBatchResultsPage();
  gfx::flushGraphics();
  EXPECT_EQ(ProgramControl.currentView, kBatchResultsView);
  const auto all = texts();
  ASSERT_NE(findText(all, "Ergebnisse"), nullptr);
  EXPECT_EQ(findText(all, "Ergebnisse")->rgb, rgbOf(viewColour(2)));
  EXPECT_NE(findText(all, "Grundbruch"), nullptr);
  EXPECT_NE(findText(all, "Kippen"), nullptr);
  EXPECT_EQ(findText(all, "Kippen Ausnutzung"), nullptr);  // its first six characters only
  EXPECT_NE(findText(all, "  0,874"), nullptr);
  EXPECT_NE(findText(all, "   1,25"), nullptr);  // the sliding safety that decides
  EXPECT_EQ(findText(all, "   1,75"), nullptr);
  for (const auto& t : all) {
    if (t.text.rfind("Ergebnisse", 0) != 0) {
      EXPECT_EQ(t.rgb, rgbOf(viewColour(3))) << t.text;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(kResultsFileName));
  saveScreenshot("batch_results_page.png");
}
