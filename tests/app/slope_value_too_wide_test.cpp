// test-timeout: 300
// A large slope value stands whole in the report: the report's line of the
// least-safe circle and the governing circle's line print it (they printed
// it in six columns, asterisks from a utilisation of 100 on); where it is
// too wide for its field of the results line (seven columns, three
// decimals) the line holds asterisks and warning 4641 says that the value
// stands in the summary and in the report. Through "lomavera <task>-c":
// beispiel under a partial-factor slope method with a soil of almost no
// strength (no cohesion, a friction angle of a hundredth of a degree, no
// wall friction), whose slope fails many times over (a utilisation near
// 1000 for the whole wall: the body's trivial root is no result, so the
// factor stays above a thousandth).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "app/report_text.h"
#include "kit/base/cp1252.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

using reporttext::startsWith;

bool containsSlopeValueTooWide(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The number after `label` in the summary ("Böschungsbruch Gesamtmauer:
// Ausnutzung 1234.567 (...").
std::string summaryValue(const std::string& out, const std::string& label) {
  const size_t at = out.find(label);
  if (at == std::string::npos) return "";
  const size_t from = out.find_first_of("0123456789", at + label.size());
  const size_t to = out.find_first_not_of("0123456789.", from);
  return out.substr(from, to - from);
}

}  // namespace

TEST(SlopeValueTooWide, TheReportPrintsWhatTheLineCannotHold) {
  const fs::path folder = programrun::freshFolder("boeschung-zu-breit");
  fs::create_directories(folder / "daten");
  TaskPaths.taskPath = cp1252::fromUtf8(testenv::sourceDir() + "examples/beispiel.lmv");
  readTaskFile();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  CalcParameters.slopeMethod = 2;
  for (int L = 1; L <= SoilLayers.layerCount; ++L) {
    SoilLayers.parameters(L, kSoilC) = 0.0f;
    SoilLayers.parameters(L, kSoilPhi) = 0.01f;
    SoilLayers.parameters(L, kSoilDela) = 0.0f;
    SoilLayers.parameters(L, kSoilDel0) = 0.0f;
  }
  const std::string task = (folder / "schwach.lmv").string();
  TaskPaths.taskPath = cp1252::fromUtf8(task);
  ASSERT_TRUE(writeTaskFile());
  const programrun::ProgramRun r = programrun::calculate(task, folder);
  ASSERT_TRUE(r.finished);
  // Status 4 for the asterisks; the wall of such a soil also leaves the
  // resultant beyond its base (message 3522), whose status 3 comes first.
  ASSERT_TRUE(r.exitCode == 4 || r.exitCode == 3) << r.out << r.err;
  const std::string line = testenv::readFile((folder / "lmvaerge.dat").string());
  ASSERT_GE(line.size(), 110u) << line;
  const std::string value = summaryValue(r.out, "Böschungsbruch Gesamtmauer: Ausnutzung");
  ASSERT_FALSE(value.empty()) << r.out;
  ASSERT_GE(std::stod(value), 100.0) << r.out;
  if (containsSlopeValueTooWide(line.substr(40, 10), "*")) {
    EXPECT_EQ(line.substr(40, 10), "*******   ") << line;
    EXPECT_TRUE(containsSlopeValueTooWide(r.out, "Warnung 4641 Ergebniszeile: Der Wert im Feld  5 ")) << r.out;
  } else {
    EXPECT_NEAR(std::stod(line.substr(40, 10)), std::stod(value), 0.0015) << line;
  }
  // The report with a decimal comma: the least-safe circle's line and the
  // governing circle's line hold the value, and no slip-circle line of the
  // report holds asterisks.
  std::string shown = value;
  std::replace(shown.begin(), shown.end(), '.', ',');
  int minimumLines = 0, governingLines = 0;
  for (const std::string& l : reporttext::lines(testenv::readFile((folder / "schwach.rtf").string()))) {
    if (startsWith(l, "Minimum") && containsSlopeValueTooWide(l, shown)) ++minimumLines;
    if (startsWith(l, "Maßgebender Kreis") && containsSlopeValueTooWide(l, shown)) ++governingLines;
    if (startsWith(l, "Minimum") || startsWith(l, "Maßgebender Kreis")) {
      EXPECT_FALSE(containsSlopeValueTooWide(l, "*")) << l;
    }
  }
  EXPECT_GE(minimumLines, 1) << shown;
  EXPECT_GE(governingLines, 1) << shown;
}
