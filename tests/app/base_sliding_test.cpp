// Sliding in the base as the run reports it, through "lomavera <task>-c" on
// the layered example: where the report's sliding section gives two values,
// the summary ("Gleiten Sohle") and field 3 of the results line give the
// one that decides the check:
//  - bearing method 4 (two safeties, the friction divided by 1.2 and by
//    1.8): the second, which is the first times 1.2 / 1.8 (a hand relation
//    of the two divisors at the same load inclination);
//  - bearing methods 7 and 9 (two utilisations, with the full and with two
//    thirds of the base friction angle): the larger.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "app/report_text.h"
#include "kit/base/cp1252.h"
#include "model/records/program_control.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

using reporttext::startsWith;

// A number as the report prints it ("2,21").
float reportNumber(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  return std::stof(text);
}

struct BaseSlidingOutputs {
  int exitCode = -1;
  std::string summarySliding;  // the value of "Gleiten Sohle"
  std::string field3;          // field 3 of the results line, blanks cut
  Lines firstAndSecond;        // the report's two values, as printed
};

// The layered example under bearing method m, calculated.
BaseSlidingOutputs calculateBaseSliding(int m) {
  const fs::path folder = programrun::freshFolder("gleiten-sohle-" + std::to_string(m));
  TaskPaths.taskPath = cp1252::fromUtf8(testenv::sourceDir() + "examples/schichten-grundwasser-lasten.lmv");
  readTaskFile();
  EXPECT_EQ(ProgramControl.programState, kStateOk);
  CalcOptions.bearingMethod = m;
  TaskPaths.taskPath = cp1252::fromUtf8((folder / "aufgabe.lmv").string());
  EXPECT_TRUE(writeTaskFile());
  const programrun::ProgramRun r = programrun::runProgram("aufgabe.lmv-c", folder, 240000);
  BaseSlidingOutputs o;
  o.exitCode = r.exitCode;
  std::istringstream out(r.out);
  for (std::string l; std::getline(out, l);)
    if (startsWith(l, "Gleiten Sohle: ")) o.summarySliding = l.substr(l.rfind(' ') + 1);
  const std::string line = testenv::readFile((folder / "lmvaerge.dat").string());
  if (line.size() >= 30) {
    o.field3 = line.substr(20, 10);
    o.field3.erase(0, o.field3.find_first_not_of(' '));
    o.field3.erase(o.field3.find_last_not_of(' ') + 1);
  }
  // The section "Gleiten in der Sohlfuge" of the results, its values with
  // all loads (before the repetition without the variable loads).
  const Lines report = reporttext::lines(testenv::readFile((folder / "aufgabe.rtf").string()));
  bool results = false, section = false;
  for (const std::string& l : report) {
    if (l == "# Ergebnisse Gesamtmauer") results = true;
    if (results && startsWith(l, "# ")) section = l == "# Gleiten in der Sohlfuge";
    if (!section) continue;
    if (l == "Ohne veränderliche Lasten:") break;
    for (const char* label : {"Gleitsicherheit 1", "Gleitsicherheit 2", "Ausnutzung Gleiten (2/3 phi)",
                              "Ausnutzung Gleiten"})
      if (startsWith(l, label)) {
        std::istringstream rest(l.substr(std::string(label).size()));
        std::string value;
        rest >> value;
        o.firstAndSecond.push_back(value);
        break;
      }
  }
  return o;
}

TEST(BaseSliding, MethodFourGivesTheSmallerOfItsTwoSafeties) {
  const BaseSlidingOutputs o = calculateBaseSliding(4);
  ASSERT_EQ(o.exitCode, 0);
  ASSERT_EQ(o.firstAndSecond.size(), 2u);
  const float first = reportNumber(o.firstAndSecond[0]), second = reportNumber(o.firstAndSecond[1]);
  // The second safety divides the friction by 1.8 instead of 1.2.
  EXPECT_NEAR(second, first * 1.2f / 1.8f, 0.01f);
  EXPECT_EQ(o.firstAndSecond[1], "1,38");
  EXPECT_EQ(o.field3, "1.38");
  EXPECT_NEAR(std::stof(o.summarySliding), second, 0.0051f) << o.summarySliding;
}

TEST(BaseSliding, MethodsSevenAndNineGiveTheLargerOfTheirTwoUtilisations) {
  for (int m : {7, 9}) {
    SCOPED_TRACE(testing::Message() << "method " << m);
    const BaseSlidingOutputs o = calculateBaseSliding(m);
    ASSERT_EQ(o.exitCode, 0);
    ASSERT_EQ(o.firstAndSecond.size(), 2u);
    const float full = reportNumber(o.firstAndSecond[0]), twoThirds = reportNumber(o.firstAndSecond[1]);
    // Two thirds of the friction angle resist less: the larger utilisation.
    EXPECT_GT(twoThirds, full);
    std::string shown = o.firstAndSecond[1];
    std::replace(shown.begin(), shown.end(), ',', '.');
    EXPECT_EQ(o.field3, shown);
    EXPECT_NEAR(std::stof(o.summarySliding), twoThirds, 0.0051f) << o.summarySliding;
  }
}

}  // namespace
