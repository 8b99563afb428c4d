// The earth resistance in front of the foundation as the bearing section
// prints it, through "lomavera <task>-c" on the sample task: the design
// resultant on the base beside it has that resistance taken off, under
// every bearing method. Methods 5 to 9 printed "Erdwiderstand H, V (kN/m)
// 0,000 0,000" while their resultant had 11.37 kN/m taken off (the sliding
// check of those methods works out a resistance of its own, which
// overwrote the one the resultant took); methods 1 to 4 printed 11,369.
//
// Reference: the sample's resistance is the wall check's passive
// resistance before the base (the report's "Resultierende des
// Erdwiderstands", H 11.441 kN/m, V 0 with the vertical part switched off),
// which the force along the base exceeds, so all of it is taken. Methods 1
// to 4 print it characteristic (or with a permanent factor of 1). Methods 5
// to 9, with partial factors on the actions, take off the design resistance
// the ground in front gives: the characteristic one at the task's factor
// 0.5 (12.99 kN/m; the wall check lowered the factor to 0.44 for its loads
// and mobilised 11.441) over its partial factor 1.4 (DIN 1054, EN 1997-1
// 6.5.3), 9.278 kN/m, as long as the design force along the base exceeds
// it; the design resultant printed beside it is the load's less that: its
// H and the printed one add up to 1.35 times the sample's base H with the
// resistance put back (0.13 + 11.441 kN/m, the summary's set 2).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "app/report_text.h"
#include "kit/base/cp1252.h"
#include "model/methods/bearing_methods.h"
#include "model/records/program_control.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;
using reporttext::startsWith;
using reporttext::tokens;

float numberBearingEarthResistance(std::string t) {
  std::replace(t.begin(), t.end(), ',', '.');
  return std::stof(t);
}

// The report's lines from the bearing section's "Erdwiderstand vor dem
// Fundament" on.
Lines bearingLines(const fs::path& report) {
  const Lines all = reporttext::lines(testenv::readFile(report.string()));
  for (size_t i = 0; i < all.size(); ++i)
    if (startsWith(all[i], "Erdwiderstand vor dem Fundament") && i + 1 < all.size() &&
        startsWith(all[i + 1], "Angriffspunkt"))
      return Lines(all.begin() + static_cast<long>(i), all.end());
  return {};
}

// The two numbers after `label` on the first line of `lines` that starts with it.
bool pairAfter(const Lines& lines, const std::string& label, float& a, float& b) {
  for (const std::string& l : lines) {
    if (!startsWith(l, label)) continue;
    const Lines t = tokens(l.substr(label.size()));
    if (t.size() < 2) return false;
    a = numberBearingEarthResistance(t[t.size() - 2]);
    b = numberBearingEarthResistance(t.back());
    return true;
  }
  return false;
}

}  // namespace

TEST(BearingEarthResistance, EveryMethodPrintsTheResistanceItsResultantTook) {
  constexpr float kSampleResistance = 11.441f;  // kN/m, the wall check's
  constexpr float kSampleBaseH = 0.13f;         // kN/m, set 2 with the resistance
  constexpr float kPermanentFactor = 1.35f;
  constexpr float kDesignResistance = 12.989f / 1.4f;  // kN/m, at the task's factor over gamma_R
  for (int method = 1; method <= bearingMethodCount(); ++method) {
    SCOPED_TRACE("method " + std::to_string(method));
    const fs::path folder = programrun::freshFolder("erdwiderstand-" + std::to_string(method));
    TaskPaths.taskPath = cp1252::fromUtf8(testenv::sourceDir() + "examples/beispiel.lmv");
    readTaskFile();
    ASSERT_EQ(ProgramControl.programState, kStateOk);
    CalcOptions.bearingMethod = method;
    const std::string task = (folder / "aufgabe.lmv").string();
    TaskPaths.taskPath = cp1252::fromUtf8(task);
    ASSERT_TRUE(writeTaskFile());
    const programrun::ProgramRun r = programrun::runProgram("aufgabe.lmv-c", folder, 240000);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    const Lines lines = bearingLines(folder / "aufgabe.rtf");
    ASSERT_FALSE(lines.empty());
    float H = 0.0f, V = 0.0f;
    ASSERT_TRUE(pairAfter(lines, "Erdwiderstand H, V (kN/m)", H, V)) << lines.front();
    std::string shown;
    for (size_t i = 0; i < lines.size() && i < 14; ++i) shown += lines[i] + "\n";
    const bool design = method >= 5;
    EXPECT_NEAR(H, design ? kDesignResistance : kSampleResistance, 0.0015f) << shown;
    EXPECT_NEAR(V, 0.0f, 0.0005f);
    if (design) {
      float resultantH = 0.0f, resultantV = 0.0f;
      ASSERT_TRUE(pairAfter(lines, "Resultierende H, V (kN/m)", resultantH, resultantV)) << shown;
      EXPECT_NEAR(resultantH + H, kPermanentFactor * (kSampleBaseH + kSampleResistance), 0.01f) << shown;
    }
  }
}
