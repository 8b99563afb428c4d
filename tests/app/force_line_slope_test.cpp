// test-timeout: 300
// The point where a resultant meets its joint, through "lomavera <task>-c",
// on a wall whose joint resultant leaves the joint at its front edge:
// tests/data/samples/fuge-resultierende-vor-der-kante.lmv (a generated wall,
// bearing method 5, its surface loads raised until the joint on the
// foundation tips). That joint carries H 50.00 and V 78.53 kN/m, a ratio
// V / H of 1.5707 that lies within 1e-4 of the number the plain geometry
// routines read as "a vertical line": the resultant was put straight below
// the forces' point, at x 6.043, the true point (5.058) mirrored about the
// joint's front edge (5.55), and the joint's overturning check read "kein
// kippendes Moment" with field 8 at 0.00.
//
// By hand from the report's own sums for that joint: the moment about the
// joint's back point 62.23 kNm/m over V 78.53 kN/m puts the point
// e = 0.792 m in front of the back point at x 5.85, so x = 5.058 (the
// thrust-line table of the joint ends at 5.06). With the surface loads
// halved the point lies inside the joint (5.216) and overturning is
// computed (0.47): more load moves the point forward, never back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/batch_outcome.h"
#include "app/program_run.h"
#include "app/report_text.h"
#include "kit/base/cp1252.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

constexpr double kHandPointX = 5.058;        // m, from the report's moment and V
constexpr double kForceLinePointTolerance = 0.006;  // m: the table's centimetres and a millimetre

// The sample in a fresh folder with its surface loads times f, run
// through "-c".
BatchOutcome runForceLineSample(const std::string& name, float f) {
  const fs::path folder = programrun::freshFolder(name);
  const fs::path task = folder / "aufgabe.lmv";
  fs::copy_file(testenv::sourceDir() + "tests/data/samples/fuge-resultierende-vor-der-kante.lmv", task);
  if (f != 1.0f) {
    TaskPaths.taskPath = cp1252::fromUtf8(task.string());
    readTaskFile();
    EXPECT_EQ(ProgramControl.programState, kStateOk);
    for (int k = 1; k <= LoadTables.surfaceLoadCount; ++k)
      for (int e = 1; e <= 2; ++e) LoadTables.surfaceLoadValue(k, e) *= f;
    EXPECT_TRUE(writeTaskFile());
  }
  const programrun::ProgramRun p = programrun::runProgram(task.string() + "-c", folder, 240000);
  return batchoutcome::read(p, folder, folder / "aufgabe.rtf");
}

// x of result set s in the summary's table (NaN without that row).
double forceLineSetX(const BatchOutcome& r, int s) {
  for (const std::string& l : r.summary) {
    const std::vector<std::string> t = reporttext::tokens(l);
    if (t.size() >= 7 && reporttext::number(t[0]) == s) return reporttext::number(t[5]);
  }
  return NAN;
}

// The summary's line of the joint on the foundation.
std::string foundationJointLine(const BatchOutcome& r) {
  for (const std::string& l : r.summary)
    if (reporttext::startsWith(l, "Fuge Fundament:")) return l;
  return "";
}

TEST(ForceLineSlope, JointResultantBeyondTheFrontEdgeStaysOnItsLine) {
  const BatchOutcome full = runForceLineSample("kraftlinie-voll", 1.0f);
  ASSERT_EQ(full.status, 3) << full.out << full.err;  // the bearing check forms no body here
  for (int s : {3, 4}) EXPECT_NEAR(forceLineSetX(full, s), kHandPointX, kForceLinePointTolerance) << full.out;
  // The joint tips: its overturning safety is a number below 1, not "-".
  const std::string joint = foundationJointLine(full);
  EXPECT_EQ(joint.find("Kippen Sicherheit -"), std::string::npos) << joint;
  EXPECT_NE(joint.find("Kippen Sicherheit 0."), std::string::npos) << joint;
  for (const std::string& l : full.report) EXPECT_EQ(l.find("kein kippendes Moment"), std::string::npos) << l;

  const BatchOutcome half = runForceLineSample("kraftlinie-halb", 0.5f);
  ASSERT_TRUE(half.status == 0 || half.status == 3) << half.out << half.err;
  EXPECT_NEAR(forceLineSetX(half, 3), 5.216, kForceLinePointTolerance) << half.out;
  EXPECT_LT(forceLineSetX(full, 3), forceLineSetX(half, 3));
}

}  // namespace
