// The program started as a user starts it in a batch: "lomavera <task>-c" as a
// child process in a folder of the test's own, with a machine data folder of
// its own. A complete run writes the report next to the task (LibreOffice
// reads it), appends exactly one results line to "lmvaerge.dat" of that
// folder and leaves no scratch file; a refused or failed run says why on
// standard error, writes the listing with its messages and no line, and ends
// with a non-zero status.
//
// The golden lines (golden/lmvaerge-*.txt) are regenerated with
// LMV_UPDATE_GOLDEN=1, and only with the reason in the commit message, as are
// the golden summaries (golden/summary-*.txt, the run's folder written as
// <Ordner>). Two fields of the lines are worked by hand from the summary the
// run prints: the mean base pressure is V / (B - 2e) over the effective width
// (Meyerhof), the mean settlement the mean of the two edges in cm; and the
// sliding of both joints of beispiel in the summary is worked by hand from
// its joint forces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/golden_files.h"
#include "app/program_run.h"
#include "kit/base/cp1252.h"
#include "model/records/program_control.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/office_render.h"
#include "support/task_fixture.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

using programrun::freshFolder;
using programrun::ProgramRun;

// Runs the program on `task` with the suffix "-c" in `folder`.
ProgramRun calculateBatchCalculation(const std::string& task, const fs::path& folder) {
  return programrun::runProgram(task + "-c", folder, 240000);
}

// A copy of `task` in `folder` (the report goes next to the task).
std::string copyInto(const std::string& task, const fs::path& folder) {
  const fs::path copy = folder / fs::path(task).filename();
  fs::copy_file(task, copy, fs::copy_options::overwrite_existing);
  return copy.string();
}

// The files the run left in the machine data folder besides the program's
// own data (catalogue, templates): scratch file, viewer copy, pictures.
std::vector<std::string> leftOverScratchFiles(const fs::path& folder) {
  std::vector<std::string> left;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder / "daten", ec)) {
    const std::string name = e.path().filename().string();
    if (name.rfind("lmva-", 0) == 0 || name.rfind("LMVA", 0) == 0) left.push_back(name);
  }
  return left;
}

// The number after `label` on the summary line that starts with `start`.
float batchSummaryValue(const std::string& out, const std::string& start, const std::string& label) {
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(start, 0) != 0) continue;
    const size_t at = line.find(label);
    if (at != std::string::npos) return std::stof(line.substr(at + label.size()));
  }
  ADD_FAILURE() << "no \"" << start << "\" ... \"" << label << "\" in\n" << out;
  return 0.0f;
}

// Field f (1..11) of a results line: the value in its first seven columns.
float fieldBatchCalculation(const std::string& line, int f) { return std::stof(line.substr(static_cast<size_t>(f - 1) * 10, 7)); }

using appgolden::expectGolden;
using appgolden::withoutFolder;

std::string exampleSource(const std::string& name) { return testenv::sourceDir() + "examples/" + name; }

}  // namespace

TEST(BatchCalculation, SampleTasksWriteReportAndOneGoldenLine) {
  for (const char* stem : {"beispiel", "schichten-grundwasser-lasten"}) {
    SCOPED_TRACE(stem);
    const fs::path folder = freshFolder(stem);
    const std::string task = copyInto(exampleSource(std::string(stem) + ".lmv"), folder);
    const ProgramRun r = calculateBatchCalculation(task, folder);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_TRUE(leftOverScratchFiles(folder).empty()) << leftOverScratchFiles(folder).front();

    const std::string line = testenv::readFile((folder / "lmvaerge.dat").string());
    expectGolden(std::string("lmvaerge-") + stem + ".txt", line);
    ASSERT_EQ(line.size(), 111u) << line;

    // The summary, its folder written as <Ordner>.
    const std::string summary = withoutFolder(r.out, folder);
    expectGolden(std::string("summary-") + stem + ".txt", summary);

    // Field 1 by hand: V of result set 2 over the effective width B - 2e;
    // field 6: the mean of the two edge settlements, in cm. The
    // eccentricity of set 2 from its edge pressures, the distribution being
    // linear: with the whole base pressed e = B/6 (sB - sA) / (sA + sB),
    // with a gaping joint (an edge at 0) the triangle's e = B/2 - 2V / (3
    // smax). (Field 4 holds the case of the base check that decides it,
    // which may be the one without the variable loads.)
    std::istringstream set2(r.out.substr(r.out.find("\n   2     1    1")));
    float k, s, var, h, vert, x, y, sigmaA, sigmaB;
    set2 >> k >> s >> var >> h >> vert >> x >> y >> sigmaA >> sigmaB;
    const float B = 1.0f;  // the foundation is 100 cm wide
    const float e = std::min(sigmaA, sigmaB) > 0.0f
                        ? B / 6.0f * std::fabs(sigmaB - sigmaA) / (sigmaA + sigmaB)
                        : B / 2.0f - 2.0f * vert / (3.0f * std::max(sigmaA, sigmaB));
    // The pressures are printed to 0.01 kN/m2, which moves e by far less
    // than 1 mm; a millimetre of e moves the hand value by up to
    // 2V / (1 - 2e)^2 * 0.0005.
    const float width = B - 2.0f * e;
    EXPECT_NEAR(fieldBatchCalculation(line, 1), vert / width, 2.0f * vert / (width * width) * 0.0005f + 0.01f);
    const float s1 = batchSummaryValue(r.out, "Setzung:", "Rand 1 ");
    const float s2 = batchSummaryValue(r.out, "Setzung:", "Rand 2 ");
    EXPECT_NEAR(fieldBatchCalculation(line, 6), 100.0f * (s1 + s2) / 2.0f, 0.006f);

    // Sliding of the two joints of beispiel by hand (bearing method 4, joints
    // practically level): the friction coefficient of the element joints
    // 0.65 over the partial factor of friction 1.30, times V / H of the
    // result set with the variable loads (set 4 the joint on the
    // foundation, set 6 the joint between rows 1 and 2). H and V are printed
    // to 0.01 kN/m, which moves the hand value by up to 0.2 %.
    if (std::string(stem) == "beispiel") {
      for (const auto& [set, joint, shownInLine] :
           {std::tuple{4, "Fuge Fundament:", 7}, std::tuple{6, "Fuge Elementreihe 1-2:", 10}}) {
        SCOPED_TRACE(joint);
        std::istringstream row(r.out.substr(r.out.find("\n   " + std::to_string(set) + "  ")));
        float k, sit, var, h, vert;
        row >> k >> sit >> var >> h >> vert;
        const float byHand = 0.65f / 1.30f * vert / h;
        const float shown = batchSummaryValue(r.out, joint, "Gleiten Sicherheit ");
        EXPECT_NEAR(shown, byHand, 0.003f * byHand);
        EXPECT_NEAR(fieldBatchCalculation(line, shownInLine), shown, 0.0051f);
      }
      // No overturning moment in either joint: the report says so, the
      // summary shows no value, the results line 0.00.
      EXPECT_NE(r.out.find("Fuge Fundament: Gleiten Sicherheit 2.24"), std::string::npos) << r.out;
      EXPECT_NE(r.out.find(", Kippen Sicherheit -\nFuge Elementreihe 1-2:"), std::string::npos) << r.out;
      EXPECT_EQ(line.substr(70, 10), "   0.00   ");
      EXPECT_EQ(line.substr(100, 10), "   0.00   ");
    }

    // The report next to the task, as the summary names it, read by LibreOffice.
    const fs::path report = folder / (std::string(stem) + ".rtf");
    EXPECT_NE(r.out.find("Bericht: " + report.string()), std::string::npos) << r.out;
    ASSERT_TRUE(fs::exists(report));
    if (!office::missingTools().empty()) continue;
    const std::string out = office::testOutputDir() + "batch/";
    fs::create_directories(out);
    std::string pdf, log;
    ASSERT_TRUE(office::convertRtfToPdf(report.string(), out, pdf, log)) << log;
    EXPECT_FALSE(office::renderPdfPages(pdf, out + stem + "-seite", 50).empty());
  }
}

// Two runs in one folder give two lines in run order; a task that cannot be
// read leaves none.
TEST(BatchCalculation, RunsAppendAndFailuresLeaveNoLine) {
  const fs::path folder = freshFolder("zwei");
  const std::string task = copyInto(exampleSource("beispiel.lmv"), folder);
  ASSERT_EQ(calculateBatchCalculation(task, folder).exitCode, 0);
  const std::string first = testenv::readFile((folder / "lmvaerge.dat").string());
  ASSERT_EQ(calculateBatchCalculation(task, folder).exitCode, 0);
  EXPECT_EQ(testenv::readFile((folder / "lmvaerge.dat").string()), first + first);

  const fs::path empty = freshFolder("fehlt");
  const ProgramRun r = calculateBatchCalculation((empty / "keine-aufgabe.lmv").string(), empty);
  EXPECT_NE(r.exitCode, 0);
  EXPECT_FALSE(fs::exists(empty / "lmvaerge.dat"));
}

// A task the input check refuses (its wall stands 0.35 m out of the ground
// line, error 5520) and one whose wall check fails (the ground line ends
// before the wall, so the failure plane of the earth pressure never reaches
// it: error 3514): each says so on standard error, writes the listing headed
// by its messages next to the task, appends no line and ends non-zero.
TEST(BatchCalculation, RefusedAndFailedRunsWriteTheListingWithTheirMessages) {
  const fs::path folder = freshFolder("fehler");
  const std::string refused = copyInto(testenv::sourceDir() + "tests/data/samples/beispiel.lmv", folder);

  TaskPaths.taskPath = cp1252::fromUtf8(exampleSource("beispiel.lmv"));
  readTaskFile();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  fixture::setGroundLine("(0 10, 9.3 10, 10 11.5)");
  fixture::setGround("(0 10, 9.3 10, 10 11.5)");
  fixture::setBoundary(1, "(0 0, 10 0)");
  const std::string failing = (folder / "ohne-gelaende.lmv").string();
  TaskPaths.taskPath = cp1252::fromUtf8(failing);
  ASSERT_TRUE(writeTaskFile());

  struct Case {
    std::string task, stem, box, message, catalogueText;
  } cases[] = {
      {refused, "beispiel", "Die Berechnung kann nicht gestartet werden", "Fehler 5520",
       "ndeoberkante beginnt nicht an der Wandkrone"},
      {failing, "ohne-gelaende", "In der Berechnung traten Fehler auf.", "Fehler 3514",
       "che erreicht die Gel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stem);
    const ProgramRun r = calculateBatchCalculation(c.task, folder);
    EXPECT_GT(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.err.find(c.box), std::string::npos) << r.err;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("Bericht: "), std::string::npos) << r.out;
    EXPECT_FALSE(fs::exists(folder / "lmvaerge.dat"));
    const std::string listing = testenv::readFile((folder / (c.stem + ".rtf")).string());
    EXPECT_NE(listing.find(c.catalogueText), std::string::npos) << c.stem;
    EXPECT_TRUE(leftOverScratchFiles(folder).empty());
  }
}
