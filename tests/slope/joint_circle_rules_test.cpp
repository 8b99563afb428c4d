// Which circles through a joint are the joint's circles (slope/circle_rules.h),
// on the layered sample of the tests (tests/data/samples): a circle through
// the end point of a joint on the earth side that leaves the wall's air side
// more than a row height below that joint runs through the element below
// the joint, not along it, and is no slip surface of a dry-stacked wall.
//
// The report's least joint circle of this sample was 0.437 about (8.64,
// 12.70), radius 2.12, through the joint on row 3 at (10.144, 11.200); it is
// 0.483 about (9.08, 12.42), radius 1.62, since circles are taken by that
// geometry (grids of 41 x 41 centres over (8.5, 11.5)-(10.5, 14.0), (8.6,
// 12.0)-(9.8, 13.2) and (8.9, 12.2)-(9.3, 12.6) find 0.494, 0.484 and
// 0.481). By hand, with the rows 0.40 m high and the air-side faces of rows
// 2 and 3 at x 9.073 (y 10.40 to 10.80) and 9.144 (10.80 to 11.20): the
// lower arc y = yc - sqrt(r^2 - (x - xc)^2) of the circle about (8.64,
// 12.70) meets x 9.144 at 10.64, below row 3's face, and leaves through
// row 2's face at x 9.073, y 10.62: 0.58 m below its joint, through the
// whole of row 3. The circle about (9.25, 12.57) through the same point
// leaves row 3's face at y 10.94, 0.26 m below the joint.
#include <gtest/gtest.h>

#include <cmath>

#include "kit/base/cp1252.h"
#include "model/records/program_control.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "slope/circle_rules.h"
#include "support/test_env.h"

namespace {

// The height of the lower arc of the circle about (xc, yc) of radius r at x.
double lowerArcAt(double xc, double yc, double r, double x) { return yc - std::sqrt(r * r - (x - xc) * (x - xc)); }

}  // namespace

TEST(JointCircleRules, ACircleThroughTheElementBelowItsJointIsNoJointCircle) {
  TaskPaths.taskPath = cp1252::fromUtf8(testenv::sourceDir() + "tests/data/samples/schichten-grundwasser-lasten.lmv");
  readTaskFile();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  constexpr int kRow = 3;
  const int p = jointPointOfRow(kRow);
  ASSERT_GT(p, 0);
  const float xP = GroundPoints.outlineX[p], yP = GroundPoints.outlineY[p];
  ASSERT_NEAR(xP, 10.144f, 0.001f);
  ASSERT_NEAR(yP, 11.200f, 0.001f);
  const double rowHeight = WallElements.elementRows(kRow, kRowHeight) / 100.0;
  ASSERT_NEAR(rowHeight, 0.40, 1e-6);

  struct Case {
    float xc, yc;
    double faceX, faceLow, faceHigh;  // the air-side face the arc leaves through
    double exitY;                     // by hand, to 1 cm
    bool jointCircle;
  } cases[] = {
      {8.64f, 12.70f, 9.073, 10.40, 10.80, 10.62, false},  // the report's former 0.437
      {9.25f, 12.57f, 9.144, 10.80, 11.20, 10.94, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xc);
    const double r = std::hypot(static_cast<double>(xP) - c.xc, static_cast<double>(yP) - c.yc);
    const double y = lowerArcAt(c.xc, c.yc, r, c.faceX);
    EXPECT_NEAR(y, c.exitY, 0.01);
    EXPECT_GE(y, c.faceLow);
    EXPECT_LE(y, c.faceHigh);
    EXPECT_EQ(yP - y > rowHeight, !c.jointCircle) << "exit " << yP - y << " m below the joint";
    EXPECT_EQ(jointCircleCutsBelow(kRow, c.xc, c.yc, xP, yP), !c.jointCircle);
    EXPECT_EQ(jointCircleAdmissible(kRow, c.xc, c.yc, xP, yP), c.jointCircle);
  }
}
