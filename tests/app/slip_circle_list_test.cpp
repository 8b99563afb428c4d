// test-timeout: 600
// The report's list of slip circles under "alle", through
// "lomavera <task>-c" on both shipped examples: the search evaluates some
// two thousand circles, of which the list shows the most critical first
// (the least safety, or the largest utilisation), 30 by default, and says
// how many were evaluated and how many it leaves out; the setting
// "Gleitkreisliste" shows another count, or with "alle" every circle.
//  - The rows stand in the order of their safety, the least safe first, and
//    the first row is the least-safe circle of the list's "Minimum" line.
//  - Rows shown and rows left out add up to the circles evaluated.
//  - Every circle listed: the same count, and the rows of the default list
//    are the first rows of the whole one (the same circles in the same
//    order); with a count of 5, the first five.
//  - Each circle once: the search comes back to centres it evaluated (a
//    later walk, the ring), a few micrometres off; beispiel's joint list
//    showed 7 of its 30 rows twice or more, one without its centre, and
//    counted every evaluation. Every row names its centre, and what the list
//    shows and leaves out stands above its heads.
//  - The setting's values, each as README says: "alle" in any case, a count,
//    one too large for a number; 0, a negative count and a text give the
//    default with warning 7260; blank the default without a word.
//  - Circles whose Bishop iteration did not converge (warning 4627) hold
//    only their last ratio, no safety: they follow every converged circle,
//    marked "nicht konvergiert" in place of the factor, so that the first
//    row is the least circle the summary names (generated wall 111).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "app/report_text.h"
#include "app/slope_task_fixture.h"
#include "support/plausible_walls.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;
using reporttext::startsWith;

struct SlipCircleListCircleList {
  bool utilisation = false;  // the heads name 1/eta
  Lines rows;                // the circles' lines, without the "Minimum" line
  std::string minimum;       // the least-safe circle's line
  int evaluated = -1;        // "Berechnete Gleitkreise:"
  int leftOut = 0;           // "Davon nicht aufgeführt:" (0 when the line is missing)
  bool countsAfterRows = false;  // a count stands below the rows instead of above the heads
};

// The mark of a circle whose iteration did not converge, in place of its
// factor.
const char* const kSlipCircleListNotConverged = "nicht konvergiert";

bool notConverged(const std::string& row) { return row.find(kSlipCircleListNotConverged) != std::string::npos; }

// The safety (or utilisation) of a circle's line: columns 58 to 63.
double safetyOf(const std::string& row) {
  if (row.size() < 63) return NAN;
  std::string t = row.substr(57, 6);
  std::replace(t.begin(), t.end(), ',', '.');
  try {
    return std::stod(t);
  } catch (...) {
    return NAN;
  }
}

int countAfter(const std::string& line, const std::string& label) {
  if (!startsWith(line, label)) return -1;
  return std::stoi(line.substr(label.size()));
}

// The lists of circles of a report: the counts between the list's heading
// and its column heads, the rows below the heads down to the "Minimum"
// line (a count found below the rows is noted).
std::vector<SlipCircleListCircleList> circleListsSlipCircleList(const Lines& report) {
  std::vector<SlipCircleListCircleList> out;
  const auto takeCount = [](SlipCircleListCircleList& l, const std::string& line) {
    if (const int n = countAfter(line, "Berechnete Gleitkreise:"); n >= 0) l.evaluated = n;
    if (const int n = countAfter(line, "Davon nicht aufgeführt:"); n >= 0) l.leftOut = n;
  };
  for (size_t i = 0; i + 1 < report.size(); ++i) {
    if (report[i] != "# Liste der Gleitkreise") continue;
    SlipCircleListCircleList l;
    size_t j = i + 1;
    for (; j < report.size() && report[j].find("MT/r") == std::string::npos && !startsWith(report[j], "# "); ++j)
      takeCount(l, report[j]);
    if (j >= report.size() || report[j].find("MT/r") == std::string::npos) continue;
    l.utilisation = report[j].find("1/eta") != std::string::npos;
    j += 2;  // below the heads' rule
    for (; j < report.size() && !report[j].empty() && !startsWith(report[j], "Minimum"); ++j)
      l.rows.push_back(report[j]);
    if (j < report.size() && startsWith(report[j], "Minimum")) l.minimum = report[j];
    for (; j < report.size() && !startsWith(report[j], "# "); ++j) {
      if (countAfter(report[j], "Berechnete Gleitkreise:") >= 0) l.countsAfterRows = true;
      takeCount(l, report[j]);
    }
    out.push_back(l);
  }
  return out;
}

// The report of the example `stem` calculated in `folder` with the setting
// "Gleitkreisliste" (none when empty).
Lines reportOfSlipCircleList(const std::string& stem, const std::string& folderName, const std::string& setting) {
  const fs::path folder = programrun::freshFolder(folderName);
  fs::create_directories(folder / "daten");
  fs::copy_file(testenv::sourceDir() + "examples/" + stem + ".lmv", folder / (stem + ".lmv"));
  programrun::RunOptions options;
  const std::string settings = (folder / "Tornvik.conf").string();
  if (!setting.empty()) {
    EXPECT_TRUE(testenv::writeFile(settings, "[software]\ntornvik\\gleitkreisliste=" + setting + "\n"));
  }
  options.env.push_back({"LOMAVERA_SETTINGS", settings});
  const programrun::ProgramRun r = programrun::calculate((folder / (stem + ".lmv")).string(), folder, options, 240000);
  EXPECT_TRUE(r.finished) << stem;
  EXPECT_TRUE(r.exitCode == 0 || r.exitCode == 3) << r.out << r.err;
  return reporttext::lines(testenv::readFile((folder / (stem + ".rtf")).string()));
}

// The rows in the order of their safety (utilisation), the least safe
// first, the first one the "Minimum" line's circle; shown and left out add
// up to the circles evaluated.
void expectOrderedList(const SlipCircleListCircleList& l, const std::string& label) {
  SCOPED_TRACE(label);
  ASSERT_FALSE(l.rows.empty());
  ASSERT_GT(l.evaluated, 0);
  EXPECT_EQ(static_cast<int>(l.rows.size()) + l.leftOut, l.evaluated);
  for (size_t i = 1; i < l.rows.size(); ++i) {
    const double before = safetyOf(l.rows[i - 1]), now = safetyOf(l.rows[i]);
    ASSERT_FALSE(std::isnan(before) || std::isnan(now)) << l.rows[i];
    if (l.utilisation)
      EXPECT_GE(before, now) << l.rows[i - 1] << "\n" << l.rows[i];
    else
      EXPECT_LE(before, now) << l.rows[i - 1] << "\n" << l.rows[i];
  }
  EXPECT_EQ(safetyOf(l.rows.front()), safetyOf(l.minimum)) << l.rows.front() << "\n" << l.minimum;
}

TEST(SlipCircleList, TheMostCriticalCirclesFirstAndTheCountLeftOut) {
  for (const std::string stem : {"beispiel", "schichten-grundwasser-lasten"}) {
    const std::vector<SlipCircleListCircleList> shown = circleListsSlipCircleList(reportOfSlipCircleList(stem, "kreisliste-" + stem, ""));
    const std::vector<SlipCircleListCircleList> every = circleListsSlipCircleList(reportOfSlipCircleList(stem, "kreisliste-alle-" + stem, "alle"));
    const std::vector<SlipCircleListCircleList> five = circleListsSlipCircleList(reportOfSlipCircleList(stem, "kreisliste-5-" + stem, " 5"));
    ASSERT_FALSE(shown.empty()) << stem;
    ASSERT_EQ(every.size(), shown.size()) << stem;
    ASSERT_EQ(five.size(), shown.size()) << stem;
    for (size_t k = 0; k < shown.size(); ++k) {
      const std::string label = stem + ", list " + std::to_string(k + 1);
      expectOrderedList(shown[k], label);
      expectOrderedList(every[k], label + ", every circle");
      expectOrderedList(five[k], label + ", five circles");
      // Some two thousand circles of the whole wall, hundreds through the
      // joints: the default shows 30.
      EXPECT_EQ(shown[k].rows.size(), std::min<size_t>(30, static_cast<size_t>(shown[k].evaluated))) << label;
      EXPECT_GT(shown[k].leftOut, 0) << label;
      EXPECT_EQ(every[k].leftOut, 0) << label;
      EXPECT_EQ(every[k].evaluated, shown[k].evaluated) << label;
      EXPECT_EQ(every[k].rows.size(), static_cast<size_t>(every[k].evaluated)) << label;
      EXPECT_EQ(five[k].rows.size(), 5u) << label;
      // The same circles in the same order, each row with its centre.
      for (size_t i = 0; i < shown[k].rows.size(); ++i) {
        EXPECT_EQ(every[k].rows[i], shown[k].rows[i]) << label << ", row " << i + 1;
        if (i < 5) {
          EXPECT_EQ(five[k].rows[i], shown[k].rows[i]) << label << ", row " << i + 1;
        }
      }
    }
  }
}

// Generated wall 111: many circles of its whole wall did not converge. Their
// ratios (utilisations up to 160.0) stood above the least circle of the
// list (65.397), since the scratch file's circle record carried no mark of
// it. The rows: the converged circles first, in their order, the first one
// the circle of the "Minimum" line and of the summary; then the circles
// without a safety, marked. Since the circles whose trials do not settle
// get their root by bracketing (slope/bishop_root.h), none of this wall's
// circles is left without a safety: the list has no marked row.
TEST(SlipCircleList, CirclesThatDidNotConvergeFollowTheConvergedOnes) {
  const fs::path folder = slopetask::folderFor("kreisliste-111");
  const std::string task = plausible::writePlausibleTask(111, folder.string());
  ASSERT_FALSE(task.empty());
  // Every circle listed: those that did not converge follow some two
  // thousand converged ones.
  programrun::RunOptions options;
  const std::string settings = (folder / "Tornvik.conf").string();
  ASSERT_TRUE(testenv::writeFile(settings, "[software]\ntornvik\\gleitkreisliste=alle\n"));
  options.env.push_back({"LOMAVERA_SETTINGS", settings});
  const slopetask::SlopeRun run =
      slopetask::runTask(folder, fs::path(task).stem().string(), programrun::kSampleRunLimitMs, options);
  ASSERT_TRUE(run.exit == 0 || run.exit == 3 || run.exit == 4) << run.out << run.err;
  const std::vector<SlipCircleListCircleList> lists = circleListsSlipCircleList(reporttext::splitLines(run.report));
  ASSERT_FALSE(lists.empty()) << run.out;
  const std::optional<slopetask::Circle> summary[] = {run.wall, run.joint};
  int marked = 0;
  for (size_t k = 0; k < lists.size() && k < 2; ++k) {
    const SlipCircleListCircleList& l = lists[k];
    SCOPED_TRACE("list " + std::to_string(k + 1));
    ASSERT_FALSE(l.rows.empty());
    size_t converged = 0;
    while (converged < l.rows.size() && !notConverged(l.rows[converged])) ++converged;
    for (size_t i = converged; i < l.rows.size(); ++i) EXPECT_TRUE(notConverged(l.rows[i])) << l.rows[i];
    marked += static_cast<int>(l.rows.size() - converged);
    if (converged == 0 || notConverged(l.minimum)) continue;
    for (size_t i = 1; i < converged; ++i) {
      const double before = safetyOf(l.rows[i - 1]), now = safetyOf(l.rows[i]);
      if (l.utilisation)
        EXPECT_GE(before, now) << l.rows[i - 1] << "\n" << l.rows[i];
      else
        EXPECT_LE(before, now) << l.rows[i - 1] << "\n" << l.rows[i];
    }
    EXPECT_EQ(safetyOf(l.rows.front()), safetyOf(l.minimum)) << l.rows.front() << "\n" << l.minimum;
    ASSERT_TRUE(summary[k]) << run.out;
    const double printed = l.utilisation ? 1.0 / summary[k]->safety : summary[k]->safety;
    EXPECT_NEAR(safetyOf(l.rows.front()), printed, 0.0015) << l.rows.front() << "\n" << run.out;
  }
  // Every circle of the wall is solved: none is left out of the minimum as
  // not converged (there were some hundred).
  EXPECT_EQ(marked, 0) << run.report;
  EXPECT_EQ(run.out.find("Warnung 4627"), std::string::npos) << run.out;
}

// The centre of a row: columns 9 to 24 (two F8.2).
std::string centreOf(const std::string& row) { return row.size() < 24 ? std::string() : row.substr(8, 16); }

void expectEachCircleOnce(const SlipCircleListCircleList& l, const std::string& label) {
  SCOPED_TRACE(label);
  EXPECT_FALSE(l.countsAfterRows) << "the counts stand below the rows";
  std::vector<std::string> sorted = l.rows;
  std::sort(sorted.begin(), sorted.end());
  const auto twice = std::adjacent_find(sorted.begin(), sorted.end());
  EXPECT_TRUE(twice == sorted.end()) << "a row twice:\n" << *twice;
  for (const std::string& row : l.rows)
    EXPECT_NE(centreOf(row).find_first_not_of(' '), std::string::npos) << "a row without its centre:\n" << row;
}

TEST(SlipCircleList, EachCircleOnceWithItsCentreUnderTheCounts) {
  const std::vector<SlipCircleListCircleList> shown = circleListsSlipCircleList(reportOfSlipCircleList("beispiel", "kreisliste-einmal", ""));
  const std::vector<SlipCircleListCircleList> every = circleListsSlipCircleList(reportOfSlipCircleList("beispiel", "kreisliste-einmal-alle", "alle"));
  ASSERT_EQ(shown.size(), 2u);  // the whole wall and the joint
  ASSERT_EQ(every.size(), 2u);
  for (size_t k = 0; k < 2; ++k) {
    const std::string label = "beispiel, list " + std::to_string(k + 1);
    expectEachCircleOnce(shown[k], label);
    expectEachCircleOnce(every[k], label + ", every circle");
    // The count is of circles: every circle listed is one row.
    EXPECT_EQ(every[k].rows.size(), static_cast<size_t>(every[k].evaluated)) << label;
    EXPECT_EQ(every[k].evaluated, shown[k].evaluated) << label;
  }
}

// The values of the setting, through "-c" on beispiel: the rows of the
// whole wall's list and whether the run warns (7260 among the run's
// messages and in the report's messages chapter).
TEST(SlipCircleList, TheSettingsValuesAsReadmeSaysThem) {
  constexpr int kEvery = -1;
  struct Case {
    const char* value;
    int rows;  // kEvery: every circle evaluated
    bool warned;
  };
  const Case cases[] = {
      {"alle", kEvery, false}, {"ALLE", kEvery, false}, {" Alle ", kEvery, false}, {"30", 30, false},
      {"1", 1, false},         {"45", 45, false},       {"0", 30, true},           {"-3", 30, true},
      {"abc", 30, true},       {"3x", 30, true},        {"-99999999999", 30, true}, {"", 30, false},
      {"50000", kEvery, false}, {"99999999999", kEvery, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string label = std::string("Gleitkreisliste=\"") + c.value + "\"";
    SCOPED_TRACE(label);
    // The file holds the key with the value, empty or not.
    const fs::path folder = programrun::freshFolder("kreisliste-wert-" + std::to_string(++n));
    fs::create_directories(folder / "daten");
    fs::copy_file(testenv::sourceDir() + "examples/beispiel.lmv", folder / "beispiel.lmv");
    const std::string settings = (folder / "Tornvik.conf").string();
    ASSERT_TRUE(testenv::writeFile(settings, std::string("[software]\ntornvik\\gleitkreisliste=") + c.value + "\n"));
    programrun::RunOptions options;
    options.env.push_back({"LOMAVERA_SETTINGS", settings});
    const programrun::ProgramRun r = programrun::calculate((folder / "beispiel.lmv").string(), folder, options, 240000);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    const Lines report = reporttext::lines(testenv::readFile((folder / "beispiel.rtf").string()));
    const std::vector<SlipCircleListCircleList> lists = circleListsSlipCircleList(report);
    ASSERT_EQ(lists.size(), 2u);
    const SlipCircleListCircleList& wall = lists[0];
    ASSERT_GT(wall.evaluated, 45);
    const size_t rows = c.rows == kEvery ? static_cast<size_t>(wall.evaluated) : static_cast<size_t>(c.rows);
    EXPECT_EQ(wall.rows.size(), rows);
    EXPECT_EQ(wall.leftOut, wall.evaluated - static_cast<int>(rows));
    EXPECT_EQ(r.out.find("Warnung 7260") != std::string::npos, c.warned) << r.out;
    const bool inReport = std::find(report.begin(), report.end(), "Einstellung Gleitkreisliste") != report.end();
    EXPECT_EQ(inReport, c.warned);
  }
}

}  // namespace
