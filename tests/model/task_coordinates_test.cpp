// The task's coordinates listed once (model/records/task_coordinates.h): the
// runs lie inside the task records without overlapping, and moving a task
// moves the rows in use of every table as entered, nothing else.
#include "model/records/task_coordinates.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "model/records/records.h"
#include "support/task_fixture.h"
#include "support/zero_records.h"

namespace {

struct Record {
  const void* at;
  size_t bytes;
};

bool inside(const float* p, const std::vector<Record>& records) {
  for (const Record& r : records) {
    const auto* b = static_cast<const char*>(r.at);
    const auto* q = reinterpret_cast<const char*>(p);
    if (q >= b && q + sizeof(float) <= b + r.bytes) return true;
  }
  return false;
}

TEST(TaskCoordinates, RunsLieInTheTaskRecordsAndDoNotOverlap) {
  const std::vector<Record> records = {{&SoilLayers, sizeof SoilLayers},     {&WaterLines, sizeof WaterLines},
                                       {&GroundPoints, sizeof GroundPoints}, {&WallElements, sizeof WallElements},
                                       {&LoadTables, sizeof LoadTables},     {&CalcParameters, sizeof CalcParameters}};
  CoordinateRun runs[kTaskCoordinateRunCapacity];
  const int n = listTaskCoordinates(runs);
  ASSERT_GT(n, 0);
  ASSERT_LE(n, kTaskCoordinateRunCapacity);
  std::set<const float*> seen;
  for (int k = 0; k < n; ++k)
    for (int i = 0; i < runs[k].count; ++i) {
      EXPECT_TRUE(inside(runs[k].at + i, records)) << "run " << k;
      EXPECT_TRUE(seen.insert(runs[k].at + i).second) << "run " << k;
    }
}

// The rows in use move by the shift, the rows beyond them and the working
// water line (worked from the line as entered) stay.
TEST(TaskCoordinates, MovingATaskMovesTheRowsInUse) {
  zeroAllRecordsForTest();
  fixture::setGroundLine({{0.0f, 10.0f}, {15.0f, 12.0f}});
  SoilLayers.groundLineX[3] = 99.0f;  // beyond the rows in use
  fixture::setBoundary(1, {{0.0f, 5.0f}, {15.0f, 5.5f}});
  LoadTables.surfaceLoadCount = 1;
  LoadTables.surfaceLoadX(1, kLoadStart) = 11.0f;
  LoadTables.surfaceLoadX(1, kLoadEnd) = 15.0f;
  LoadTables.surfaceLoadX(2, kLoadStart) = 7.0f;
  WaterLines.workingX[1] = 3.0f;
  WallElements.referenceX = 10.0f;
  WallElements.referenceY = 10.0f;
  CalcParameters.gridCornerY[4] = 14.0f;
  moveTaskCoordinates(100.0f, 50.0f);
  EXPECT_EQ(SoilLayers.groundLineX[2], 115.0f);
  EXPECT_EQ(SoilLayers.groundLineY[1], 60.0f);
  EXPECT_EQ(SoilLayers.groundLineX[3], 99.0f);
  EXPECT_EQ(SoilLayers.boundaryY(1, 2), 55.5f);
  EXPECT_EQ(LoadTables.surfaceLoadX(1, kLoadEnd), 115.0f);
  EXPECT_EQ(LoadTables.surfaceLoadX(2, kLoadStart), 7.0f);
  EXPECT_EQ(WaterLines.workingX[1], 3.0f);
  EXPECT_EQ(WallElements.referenceX, 110.0f);
  EXPECT_EQ(WallElements.referenceY, 60.0f);
  EXPECT_EQ(CalcParameters.gridCornerY[4], 64.0f);
}

}  // namespace
