// The task's coordinates listed once (model/records/task_coordinates.h): the
// runs lie inside the task records without overlapping, and moving a task
// moves the rows in use of every table as entered, nothing else.
#include "model/records/task_coordinates.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/records/frame_registry.h"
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

// The task's records as the frame's registry holds them.
std::vector<Record> taskRecords() {
  std::vector<Record> out;
  const FramePhase& task = taskFramePhase();
  for (int r = 0; r < task.recordCount; ++r) out.push_back({task.records[r].at, task.records[r].layout->bytes});
  return out;
}

TEST(TaskCoordinates, RunsLieInTheTaskRecordsAndDoNotOverlap) {
  const std::vector<Record> records = taskRecords();
  CoordinateRun runs[kTaskCoordinateRunCapacity];
  const int n = listTaskCoordinates(runs, kTaskCoordinateRunCapacity);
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

// ---------------------------------------------------------------------------
// The list against the task file's own fields. The fields of the task's
// records that the task file keeps and that hold site coordinates, named
// here by their own text (record, field, axis, and how many of their values
// a full table holds in use when fewer than all), not taken from the list:
// with every table of the task full, moving the task by the list and by
// this text must give the same records; a field the list leaves out fails
// by its name.
constexpr const char* kTaskFileCoordinates = R"(
SoilLayers.groundLineX x
SoilLayers.groundLineY y
SoilLayers.boundaryX x
SoilLayers.boundaryY y
WaterLines.gwX x
WaterLines.gwY y
GroundPoints.outlineX x 400
GroundPoints.outlineY y 400
WallElements.referenceX x
WallElements.referenceY y
WallElements.sectionElevation y
LoadTables.lineLoadX x
LoadTables.surfaceLoadX x
LoadTables.wallLoadX x
LoadTables.wallLoadY y
LoadTables.windTopY y
LoadTables.windBottomY y
CalcParameters.gridCornerX x
CalcParameters.gridCornerY y
)";

// Every table of the task full, every float of its records a value of its
// own (exact in single precision).
void fillTheTask() {
  zeroAllRecordsForTest();
  const FramePhase& task = taskFramePhase();
  float v = 1.0f;
  for (int r = 0; r < task.recordCount; ++r) {
    const FieldLayout& layout = *task.records[r].layout;
    for (size_t k = 0; k < layout.count; ++k) {
      const RecordField& f = layout.fields[k];
      if (!f.floats) continue;  // counts and texts are set below or left
      auto* p = reinterpret_cast<float*>(static_cast<char*>(task.records[r].at) + f.offset);
      for (size_t i = 0; i < f.bytes / sizeof(float); ++i, v += 0.25f) p[i] = v;
    }
  }
  SoilLayersRecord& s = SoilLayers;
  s.groundLinePointCount = kPolylinePoints;
  s.layerCount = kLayerCapacity;
  for (int b = 0; b <= kLayerCapacity; ++b) s.boundaryPointCount[b] = kPolylinePoints;
  WaterLines.gwPointCount = kWaterPoints;
  WallModel.outlineCount = kOutlineCapacity;
  WallModel.inclinationSectionCount = kInclinationSectionCapacity;
  LoadTables.lineLoadCount = kLineLoadCapacity;
  LoadTables.surfaceLoadCount = kSurfaceLoadCapacity;
  LoadTables.wallLoadCount = kWallLoadCapacity;
  LoadTables.windLoadCount = kWindLoadCapacity;
}

// The task's records as bytes.
std::vector<std::vector<unsigned char>> taskBytes() {
  std::vector<std::vector<unsigned char>> out;
  const FramePhase& task = taskFramePhase();
  for (int r = 0; r < task.recordCount; ++r) {
    const auto* p = static_cast<const unsigned char*>(task.records[r].at);
    out.emplace_back(p, p + task.records[r].layout->bytes);
  }
  return out;
}

// Moves the fields the text names by (dx, dy); false with `problem` set
// when the text names a field the task's records do not hold.
bool moveByTheText(float dx, float dy, std::string& problem) {
  std::istringstream text(kTaskFileCoordinates);
  std::string line;
  const FramePhase& task = taskFramePhase();
  while (std::getline(text, line)) {
    std::istringstream words(line);
    std::string name, axis;
    size_t inUse = 0;
    if (!(words >> name >> axis)) continue;
    words >> inUse;
    const size_t dot = name.find('.');
    bool found = false;
    for (int r = 0; r < task.recordCount && !found; ++r) {
      if (name.compare(0, dot, task.records[r].name) != 0 || dot != std::string(task.records[r].name).size()) continue;
      const FieldLayout& layout = *task.records[r].layout;
      for (size_t k = 0; k < layout.count && !found; ++k) {
        if (name.substr(dot + 1) != layout.fields[k].name) continue;
        found = true;
        auto* p = reinterpret_cast<float*>(static_cast<char*>(task.records[r].at) + layout.fields[k].offset);
        const size_t n = inUse > 0 ? inUse : layout.fields[k].bytes / sizeof(float);
        for (size_t i = 0; i < n; ++i) p[i] += axis == "x" ? dx : dy;
      }
    }
    if (!found) {
      problem = name;
      return false;
    }
  }
  return true;
}

TEST(TaskCoordinates, TheListMovesTheCoordinateFieldsOfTheTaskFile) {
  constexpr float dx = 512.5f, dy = 256.25f;
  fillTheTask();
  moveTaskCoordinates(dx, dy);
  const auto byTheList = taskBytes();
  fillTheTask();
  std::string problem;
  ASSERT_TRUE(moveByTheText(dx, dy, problem)) << "no field " << problem << " in the task's records";
  const auto byTheText = taskBytes();
  const FramePhase& task = taskFramePhase();
  std::set<std::string> differ;
  for (int r = 0; r < task.recordCount; ++r)
    for (size_t b = 0; b + sizeof(float) <= byTheList[r].size(); b += sizeof(float))
      if (std::memcmp(byTheList[r].data() + b, byTheText[r].data() + b, sizeof(float)) != 0)
        differ.insert(fieldOf(task.records[r], static_cast<const char*>(task.records[r].at) + b));
  std::ostringstream names;
  for (const std::string& field : differ) names << "\n  " << field;
  EXPECT_TRUE(differ.empty()) << "fields the list moves otherwise than the task file's coordinates:" << names.str();
}

}  // namespace
