// test-timeout: 300
// The case that decides a check, through "lomavera <task>-c": the wall
// checks run each situation without and with the variable loads, and a
// favourable variable load is not to be counted on. The summary and the
// results line show the least safe of the two cases the report lists, the
// summary says "(ohne veränderliche Lasten)" where that case decides, and a
// joint that the variable loads press towards the earth side (not examined
// with them) but that fails without them shows its failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/batch_outcome.h"
#include "app/example_task.h"
#include "app/program_run.h"
#include "app/report_text.h"
#include "app/results_line.h"
#include "kit/base/cp1252.h"
#include "model/records/output_options.h"
#include "model/records/program_control.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/task_fixture.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;
using reporttext::startsWith;
using reporttext::tokens;

using Outcome = BatchOutcome;

Outcome calculateDecidingCase(const fs::path& folder, const std::string& task) {
  fs::remove(folder / "lmvaerge.dat");
  const programrun::ProgramRun p = programrun::runProgram(fs::path(task).filename().string() + "-c", folder, 240000);
  return batchoutcome::read(p, folder, fs::path(task).replace_extension(".rtf"));
}

std::string summaryLine(const Outcome& r, const std::string& start) {
  for (const std::string& l : r.summary)
    if (startsWith(l, start)) return l;
  return {};
}

using reporttext::number;

// The sample task under bearing method 8 on element rows of friction
// coefficient `friction`, with a variable load on the top of the wall
// (H kN/m, negative towards the earth side) written to `folder`; with
// `summaryChapter` the report has its chapter "Zusammenfassung Ergebnisse".
std::string sampleWithWallLoad(const fs::path& folder, float friction, float H, bool summaryChapter = false) {
  exampletask::readExample("beispiel");
  CalcOptions.bearingMethod = 8;
  CalcOptions.wallLoadsOn = kYes;
  CalcOptions.variableLoadsOn = kYes;
  WallElements.elementRows(1, kRowFriction) = friction;
  WallElements.elementRows(2, kRowFriction) = friction;
  LoadTables.wallLoadCount = 1;
  LoadTables.wallLoadX[1] = 9.8f;
  LoadTables.wallLoadY[1] = 11.9f;
  LoadTables.wallLoadForce(1, kLoadH) = H;
  LoadTables.wallLoadForce(1, kLoadV) = 0.0f;
  LoadTables.wallLoadFlag[1] = kVariableLoad;
  if (summaryChapter) OutputOptions.reportSwitch[kSwitchResultsSummary] = kPrint;
  const std::string task = (folder / "wandlast.lmv").string();
  TaskPaths.taskPath = cp1252::fromUtf8(task);
  EXPECT_TRUE(writeTaskFile());
  return task;
}

}  // namespace

// The sample under bearing method 8 on element rows of friction coefficient
// 0.25, with a variable load of 5 kN/m on the top of the wall pushing it
// towards the earth side: the load holds the joints back, so with it the
// joint on the foundation slides with a utilisation of about 0.28 and the
// joint between rows 1 and 2 is pressed towards the earth side (not
// examined), while without it both slide (utilisations above 1: the report
// says so under "Ohne veränderliche Lasten:"). The summary showed "Gleiten
// Ausnutzung 0.2.." and "-", fields 7 and 10 0.28 and 0.00, with warning
// 21 and nothing that named the failed check. Now both show the failure of
// the case without the variable load, and the summary says which case it is.
TEST(DecidingCase, AJointThatFailsWithoutTheVariableLoadsFailsInTheSummaryAndTheLine) {
  const fs::path folder = programrun::freshFolder("wandlast");
  const std::string task = sampleWithWallLoad(folder, 0.25f, -5.0f);
  const Outcome r = calculateDecidingCase(folder, task);
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("Warnung 21 "), std::string::npos) << r.out;
  // The report keeps both cases: the joint sections, with the variable
  // load first, then without it.
  std::vector<Lines> sections;
  for (size_t i = 0; i < r.report.size(); ++i) {
    if (r.report[i] != "# Gleiten und Kippen in der Fuge") continue;
    Lines sec;
    for (size_t k = i + 1; k < r.report.size() && !startsWith(r.report[k], "# "); ++k) sec.push_back(r.report[k]);
    sections.push_back(sec);
  }
  ASSERT_EQ(sections.size(), 2u);
  // The utilisations of each case in a section (NaN where the case has none).
  auto utilisations = [](const Lines& sec, double& with, double& without) {
    with = without = NAN;
    bool after = false;
    for (const std::string& l : sec) {
      if (l == "Ohne veränderliche Lasten:") after = true;
      if (!startsWith(l, "Ausnutzung Gleiten")) continue;
      (after ? without : with) = number(tokens(l).back());
    }
  };
  double with1 = 0, without1 = 0, with2 = 0, without2 = 0;
  utilisations(sections[0], with1, without1);
  utilisations(sections[1], with2, without2);
  EXPECT_LT(with1, 1.0);
  EXPECT_GT(without1, 1.0);
  EXPECT_TRUE(std::isnan(with2));
  bool notExamined = false;
  for (const std::string& l : sections[1]) notExamined = notExamined || startsWith(l, "Nicht berechnet");
  EXPECT_TRUE(notExamined);
  EXPECT_GT(without2, 1.0);

  // The summary and the line show the case without the variable load.
  const std::string foundation = summaryLine(r, "Fuge Fundament:");
  const std::string rows = summaryLine(r, "Fuge Elementreihe 1-2:");
  const std::string note = " (ohne veränderliche Lasten)";
  EXPECT_NE(foundation.find("Gleiten Ausnutzung"), std::string::npos) << foundation;
  EXPECT_NE(foundation.find(note), std::string::npos) << foundation;
  EXPECT_NE(rows.find(note), std::string::npos) << rows;
  const auto after = [](const std::string& l, const std::string& what) {
    const size_t at = l.find(what);
    return at == std::string::npos ? NAN : number(tokens(l.substr(at + what.size())).front());
  };
  EXPECT_NEAR(after(foundation, "Gleiten Ausnutzung"), without1, 0.0051) << foundation;
  EXPECT_NEAR(after(rows, "Gleiten Ausnutzung"), without2, 0.0051) << rows;
  EXPECT_NEAR(number(resultsline::field(r.line, 7)), without1, 0.0001) << r.line;
  EXPECT_NEAR(number(resultsline::field(r.line, 10)), without2, 0.0001) << r.line;
}

// Without the variable load the line and the summary are those of the
// task with it switched off: a load that is not there cannot decide, and
// the same wall with the load switched off gives the same joint values.
TEST(DecidingCase, TheCaseWithoutTheLoadIsTheTaskWithTheLoadSwitchedOff) {
  const fs::path folder = programrun::freshFolder("wandlast-aus");
  const std::string task = sampleWithWallLoad(folder, 0.25f, -5.0f);
  const Outcome with = calculateDecidingCase(folder, task);
  TaskPaths.taskPath = cp1252::fromUtf8(task);
  readTaskFile();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  CalcOptions.wallLoadsOn = kNo;
  ASSERT_TRUE(writeTaskFile());
  const Outcome without = calculateDecidingCase(folder, task);
  ASSERT_EQ(with.status, 0) << with.out;
  ASSERT_EQ(without.status, 0) << without.out;
  for (int k : {7, 10})
    EXPECT_EQ(resultsline::field(with.line, k), resultsline::field(without.line, k)) << k << "\n"
                                                                                      << with.line << "\n"
                                                                                      << without.line;
}

// The report's chapter "Zusammenfassung Ergebnisse" of the same wall shows
// in its section of the joints the case that decides each check, as the
// summary and the results line do: the utilisations of the case without the
// variable load, each with the line "(ohne veränderliche Lasten)", and no
// "Nicht berechnet" for the joint between the rows that slides without it.
// The chapter showed the passing case with the load and, for the joint
// between the rows, that it was not examined.
TEST(DecidingCase, TheReportsSummaryChapterShowsTheDecidingCaseOfTheLine) {
  const fs::path folder = programrun::freshFolder("wandlast-zusammenfassung");
  const std::string task = sampleWithWallLoad(folder, 0.25f, -5.0f, true);
  const Outcome r = calculateDecidingCase(folder, task);
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  size_t chapter = 0;
  while (chapter < r.report.size() && r.report[chapter].find("Zusammenfassung Ergebnisse") == std::string::npos)
    ++chapter;
  ASSERT_LT(chapter, r.report.size()) << "no summary chapter";
  // The joint sections of the chapter, on the foundation first.
  std::vector<Lines> sections;
  for (size_t i = chapter; i < r.report.size(); ++i) {
    if (r.report[i] != "# Gleiten und Kippen in den Fugen") continue;
    Lines sec;
    for (size_t k = i + 1; k < r.report.size() && !startsWith(r.report[k], "#") && !r.report[k].empty(); ++k)
      sec.push_back(r.report[k]);
    sections.push_back(sec);
  }
  ASSERT_EQ(sections.size(), 2u);
  const int fields[2] = {7, 10};
  for (int j = 0; j < 2; ++j) {
    SCOPED_TRACE(j);
    const Lines& sec = sections[j];
    size_t at = 0;
    while (at < sec.size() && !startsWith(sec[at], "Ausnutzung Gleiten")) ++at;
    ASSERT_LT(at + 1, sec.size()) << ::testing::PrintToString(sec);
    const double shown = number(tokens(sec[at]).back());
    EXPECT_GT(shown, 1.0);
    EXPECT_NEAR(shown, number(resultsline::field(r.line, fields[j])), 0.0051) << sec[at] << "\n" << r.line;
    EXPECT_EQ(sec[at + 1], "(ohne veränderliche Lasten)");
    for (const std::string& l : sec) EXPECT_FALSE(startsWith(l, "Nicht berechnet")) << l;
  }
}

namespace {

// The sample under bearing method 8 with its base inclined by 5 degrees
// (the front edge higher), no earth resistance in front, a permanent
// surface load of 25 kN/m2 behind the wall, slope method `slopeMethod`, and
// a variable vertical load of `V` kN/m on the crown of the wall, written to
// `folder` as `name`.lmv; without `V` the task has no load on the wall.
std::string inclinedSampleWithCrownLoad(const fs::path& folder, const std::string& name, float V, int slopeMethod) {
  exampletask::readExample("beispiel");
  CalcOptions.bearingMethod = 8;
  CalcParameters.slopeMethod = slopeMethod;
  CalcOptions.slopeCheckOn = kYes;
  CalcOptions.variableLoadsOn = kYes;
  WallElements.foundationBaseInclination = 5.0f;
  CalcOptions.earthResistance = 1;
  LoadTables.surfaceLoadCount = 0;
  fixture::setSurfaceLoad(1, GroundPoints.outlineX[1], 15.0f, 25.0f, 25.0f, kPermanentLoad);
  LoadTables.wallLoadCount = 0;
  CalcOptions.wallLoadsOn = kNo;
  if (V != 0.0f) {
    CalcOptions.wallLoadsOn = kYes;
    LoadTables.wallLoadCount = 1;
    LoadTables.wallLoadX[1] = 9.8f;
    LoadTables.wallLoadY[1] = 11.9f;
    LoadTables.wallLoadForce(1, kLoadH) = 0.0f;
    LoadTables.wallLoadForce(1, kLoadV) = V;
    LoadTables.wallLoadFlag[1] = kVariableLoad;
  }
  const std::string task = (folder / (name + ".lmv")).string();
  TaskPaths.taskPath = cp1252::fromUtf8(task);
  EXPECT_TRUE(writeTaskFile());
  return task;
}

// The number after `what` in `line`, NaN where it is not there.
double decidingNumberAfter(const std::string& line, const std::string& what) {
  const size_t at = line.find(what);
  if (at == std::string::npos) return NAN;
  const std::vector<std::string> t = tokens(line.substr(at + what.size()));
  return t.empty() ? NAN : number(t.front());
}

// The values of the report's lines that start with `label` in the section
// headed `heading`, after the caption "Ohne veränderliche Lasten:" when
// `without`, before it otherwise.
std::vector<double> decidingSectionValues(const Lines& report, const std::string& heading, const std::string& label,
                                  bool without) {
  std::vector<double> out;
  for (size_t i = 0; i < report.size(); ++i) {
    if (!startsWith(report[i], "# " + heading)) continue;
    bool after = false;
    for (size_t k = i + 1; k < report.size() && !startsWith(report[k], "# "); ++k) {
      if (report[k] == "Ohne veränderliche Lasten:") after = true;
      if (after == without && startsWith(report[k], label)) out.push_back(number(tokens(report[k]).back()));
    }
  }
  return out;
}

}  // namespace

// The sample under method 8 with its base inclined 5 degrees: without the
// load on the crown its base passes sliding along the inclined base (0.95)
// and fails it in the horizontal plane through its lower edge (1.06, the
// task without the load). With a variable load of 80 kN/m on the crown the
// case without the variable loads is that same task, but the report, the
// line and the summary showed for it only the inclined base's value: field
// 3 0.95, which passes. The plane check of that case now stands in the
// report under its caption, and field 3 and the summary show it (1.06),
// named as the case without the variable loads.
TEST(DecidingCase, TheInclinedBasesPlaneCheckWithoutTheVariableLoadsDecides) {
  const fs::path folder = programrun::freshFolder("sohlneigung-scheitellast");
  const Outcome alone = calculateDecidingCase(folder, inclinedSampleWithCrownLoad(folder, "ohne", 0.0f, 1));
  const Outcome with = calculateDecidingCase(folder, inclinedSampleWithCrownLoad(folder, "mit", 80.0f, 1));
  ASSERT_EQ(alone.status, 0) << alone.out << alone.err;
  ASSERT_EQ(with.status, 0) << with.out << with.err;
  const double plane = number(resultsline::field(alone.line, 3));
  EXPECT_GT(plane, 1.0) << alone.line;
  EXPECT_NEAR(plane, 1.06, 0.01) << alone.line;
  // The task without the load: its plane check is its least safe value.
  const std::vector<double> own = decidingSectionValues(alone.report, "Gleiten in der Sohlfuge", "Ausnutzung", false);
  ASSERT_EQ(own.size(), 2u) << ::testing::PrintToString(alone.report);
  EXPECT_NEAR(own[1], plane, 0.0051);
  // The task with it: the case without the variable loads lists both.
  const std::vector<double> without = decidingSectionValues(with.report, "Gleiten in der Sohlfuge", "Ausnutzung", true);
  ASSERT_EQ(without.size(), 2u) << ::testing::PrintToString(with.report);
  EXPECT_NEAR(without[0], own[0], 0.0051);
  EXPECT_NEAR(without[1], own[1], 0.0051);
  EXPECT_NEAR(number(resultsline::field(with.line, 3)), plane, 0.0001) << with.line;
  const std::string sliding = summaryLine(with, "Gleiten Sohle:");
  EXPECT_NEAR(decidingNumberAfter(sliding, "Ausnutzung"), plane, 0.0051) << sliding;
  EXPECT_NE(sliding.find("(ohne veränderliche Lasten)"), std::string::npos) << sliding;
  EXPECT_NE(with.out.find("Warnung 21 "), std::string::npos) << with.out;
}

// The same walls under slope method 2: the least circle through the joint
// on the foundation without the variable loads (the report's row "ohne
// vL", utilisation 0.752, the task without the load) is less safe than the
// one with the load on the crown (0.438), which field 9 and the summary
// showed. Fields 5 and 9 and the summary now show the least safe of the two
// passes, named as the case without the variable loads where it decides
// (field 5 keeps the pass with the load: 0.864 against 0.705), and the row
// is labelled "ohne vL" under every slope method (method 2 labelled it "mit
// vL").
TEST(DecidingCase, FieldsFiveAndNineShowTheLeastSafeCircleOfBothPasses) {
  const fs::path folder = programrun::freshFolder("sohlneigung-gleitkreise");
  const Outcome alone = calculateDecidingCase(folder, inclinedSampleWithCrownLoad(folder, "ohne", 0.0f, 2));
  const Outcome with = calculateDecidingCase(folder, inclinedSampleWithCrownLoad(folder, "mit", 80.0f, 2));
  ASSERT_EQ(alone.status, 0) << alone.out << alone.err;
  ASSERT_EQ(with.status, 0) << with.out << with.err;
  for (const int f : {5, 9}) {
    SCOPED_TRACE(f);
    const double own = number(resultsline::field(alone.line, f));
    const double shown = number(resultsline::field(with.line, f));
    EXPECT_GE(shown, own - 0.0015) << with.line << "\n" << alone.line;
  }
  EXPECT_NEAR(number(resultsline::field(with.line, 9)), number(resultsline::field(alone.line, 9)), 0.0015)
      << with.line << "\n" << alone.line;
  const std::string joint = summaryLine(with, "Böschungsbruch Fuge");
  EXPECT_NEAR(decidingNumberAfter(joint, "Ausnutzung"), number(resultsline::field(alone.line, 9)), 0.0015) << joint;
  EXPECT_NE(joint.find("(ohne veränderliche Lasten)"), std::string::npos) << joint;
  // The rows of the circles without the variable loads, both labelled so.
  int without = 0;
  for (const std::string& l : with.report) {
    EXPECT_FALSE(startsWith(l, "mit vL")) << l;
    without += startsWith(l, "ohne vL");
  }
  EXPECT_EQ(without, 2);
}
