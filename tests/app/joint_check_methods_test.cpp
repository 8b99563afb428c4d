// The sliding check of the element-row joints under the partial-factor
// bearing methods, through the program's batch path ("lomavera <task>-c" in
// a folder of the test's own): the sample task with element rows whose
// friction coefficient is so low that both joints slide. Methods 5, 6 and 7
// form the same ratio of the design sliding resistance to the design driving
// force, so a joint that fails under one fails under the others: the report
// prints the resistance, the driving force and the utilisation of each joint
// in the failure colour, the run warns with message 21, and fields 7 and 10
// of the results line hold the utilisations.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/program_run.h"
#include "kit/base/cp1252.h"
#include "model/records/program_control.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/office_render.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

// Field f (1..11) of a results line: the value in its first seven columns.
float fieldJointCheckMethods(const std::string& line, int f) { return std::stof(line.substr(static_cast<size_t>(f - 1) * 10, 7)); }

// The joint section of the report from its heading up to the next heading.
std::string jointSection(const std::string& report, const std::string& chapter) {
  const size_t at = report.find(chapter);
  if (at == std::string::npos) return {};
  const size_t section = report.find("Gleiten und Kippen in der Fuge", at);
  if (section == std::string::npos) return {};
  const size_t end = report.find("[HEAD", section);
  return report.substr(section, end == std::string::npos ? std::string::npos : end - section);
}

}  // namespace

TEST(JointCheckMethods, AJointThatSlidesUnderMethodSevenSlidesUnderFiveAndSix) {
  for (const int method : {5, 6, 7}) {
    SCOPED_TRACE(method);
    const fs::path folder = programrun::freshFolder("fugen-verfahren" + std::to_string(method));
    TaskPaths.taskPath = cp1252::fromUtf8(testenv::sourceDir() + "examples/beispiel.lmv");
    readTaskFile();
    ASSERT_EQ(ProgramControl.programState, kStateOk);
    CalcOptions.bearingMethod = method;
    // Element rows on a slippery bed: a friction coefficient of 0.05 instead of the sample's.
    WallElements.elementRows(1, kRowFriction) = 0.05f;
    WallElements.elementRows(2, kRowFriction) = 0.05f;
    const std::string task = (folder / "gleiten.lmv").string();
    TaskPaths.taskPath = cp1252::fromUtf8(task);
    ASSERT_TRUE(writeTaskFile());

    const programrun::ProgramRun r = programrun::runProgram(task + "-c", folder, 240000);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("Warnung 21"), std::string::npos) << r.out;

    // Both joints: utilisation above 1 in the results line.
    const std::string line = testenv::readFile((folder / "lmvaerge.dat").string());
    ASSERT_EQ(line.size(), 111u) << line;
    EXPECT_GT(fieldJointCheckMethods(line, 7), 1.0f) << line;
    EXPECT_GT(fieldJointCheckMethods(line, 10), 1.0f) << line;

    // The report: resistance and driving force printed, the utilisation in
    // the failure colour, no text of a joint without sliding load.
    const std::string report = testenv::readFile((folder / "gleiten.rtf").string());
    for (const char* chapter : {"Ergebnisse Fuge Fundament-Elementreihe 1", "Ergebnisse Fuge Elementreihe 1 - Elementreihe 2"}) {
      SCOPED_TRACE(chapter);
      const std::string section = jointSection(report, chapter);
      ASSERT_FALSE(section.empty());
      EXPECT_NE(section.find("Gleitwiderstand (kN/m)"), std::string::npos) << section;
      EXPECT_NE(section.find("Treibende Kraft (kN/m)"), std::string::npos) << section;
      EXPECT_NE(section.find("{\\cf6 Ausnutzung Gleiten"), std::string::npos) << section;
      EXPECT_EQ(section.find("Keine Gleitbeanspruchung"), std::string::npos) << section;
    }
  }
}

// The sample as it is: its joints carry a sliding load that does not make
// them slide. Under method 6 each is printed with its utilisation, which
// equals the driving force over the resistance printed above it (to the
// rounding of the printed values) and the field of the results line. The
// report goes through LibreOffice into PNG pages.
TEST(JointCheckMethods, MethodSixPrintsTheLoadedJointsOfTheSample) {
  const fs::path folder = programrun::freshFolder("verfahren6-beispiel");
  TaskPaths.taskPath = cp1252::fromUtf8(testenv::sourceDir() + "examples/beispiel.lmv");
  readTaskFile();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  CalcOptions.bearingMethod = 6;
  const std::string task = (folder / "beispiel.lmv").string();
  TaskPaths.taskPath = cp1252::fromUtf8(task);
  ASSERT_TRUE(writeTaskFile());
  const programrun::ProgramRun r = programrun::runProgram(task + "-c", folder, 240000);
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  const std::string line = testenv::readFile((folder / "lmvaerge.dat").string());
  ASSERT_EQ(line.size(), 111u) << line;
  const std::string report = testenv::readFile((folder / "beispiel.rtf").string());
  struct Joint {
    const char* chapter;
    int field;
  } joints[] = {{"Ergebnisse Fuge Fundament-Elementreihe 1", 7}, {"Ergebnisse Fuge Elementreihe 1 - Elementreihe 2", 10}};
  for (const Joint& j : joints) {
    SCOPED_TRACE(j.chapter);
    const std::string section = jointSection(report, j.chapter);
    ASSERT_FALSE(section.empty());
    EXPECT_EQ(section.find("Keine Gleitbeanspruchung"), std::string::npos) << section;
    auto valueAfter = [&section](const std::string& label) {
      const size_t at = section.find(label);
      EXPECT_NE(at, std::string::npos) << label << "\n" << section;
      if (at == std::string::npos) return 0.0f;
      // The number after the label, past a colour group "{\cf2 ...}".
      std::string text = section.substr(at + label.size(), 40);
      const size_t group = text.find("\\cf");
      if (group != std::string::npos) text = text.substr(text.find(' ', group));
      for (char& c : text)
        if (c == ',') c = '.';
      return std::stof(text);
    };
    const float t = valueAfter("Gleitwiderstand (kN/m)");
    const float td = valueAfter("Treibende Kraft (kN/m)");
    const float shown = valueAfter("Ausnutzung Gleiten");
    ASSERT_GT(t, 0.0f);
    ASSERT_GT(td, 0.0f);
    EXPECT_LT(shown, 1.0f);
    EXPECT_NEAR(shown, td / t, 0.006f + td / t * 0.01f);
    EXPECT_NEAR(fieldJointCheckMethods(line, j.field), shown, 0.0051f);
  }

  // The report's pages for a person to look at: <build>/test-output/verfahren6/.
  if (!office::missingTools().empty()) return;
  const std::string out = office::testOutputDir() + "verfahren6/";
  fs::create_directories(out);
  std::string pdf, log;
  ASSERT_TRUE(office::convertRtfToPdf((folder / "beispiel.rtf").string(), out, pdf, log)) << log;
  EXPECT_FALSE(office::renderPdfPages(pdf, out + "beispiel-seite", 50).empty());
}
