// test-timeout: 900
// The frame's registry (model/records/frame_registry.h), walked here phase by
// phase: its field tables cover their records, its runs lie in its records and
// fit their lists, and every coordinate of a registered record that moves with
// the task is one its phase's frame moves. The coverage runs the wall checks,
// the bearing phase and the slope phase as a calculation runs them, on site
// coordinates (the frame held: its scopes do nothing), once where the task
// lies and once moved far; a float of a registered record that moved by the
// shift and is not in a run of its phase's frame would be left in the frame's
// coordinates after the phase, and fails the test by the name of its field.
// The cases are the sample tasks with every bearing method and generated walls
// chosen so that, together, they write every field the registry lists (the
// last test shows that they do).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bearing/bearing_cases.h"
#include "bearing/bearing_driver_work.h"
#include "bearing/bearing_frame.h"
#include "bearing/bearing_phase.h"
#include "bearing/foundation_load.h"
#include "model/methods/bearing_methods.h"
#include "model/methods/slope_methods.h"
#include "model/outline/wall_outline.h"
#include "model/records/records.h"
#include "model/records/run_results.h"
#include "model/taskfile/task_file.h"
#include "model/taskfile/task_fixtures.h"
#include "search_test_env.h"
#include "slope/records/slope_results.h"
#include "slope/slope_frame.h"
#include "support/frame_coverage.h"
#include "support/plausible_walls.h"
#include "support/zero_bearing_records.h"
#include "wall/records/wall_frame.h"
#include "wall/wall_check_sequence.h"
#include "wall/wall_frame.h"

namespace {

// The phases of the frame in the order a calculation runs them: the task,
// the wall check, the bearing check, the slope phase.
constexpr int kFramePhaseCount = 4;

const FramePhase& framePhase(int k) {
  switch (k) {
    case 1:
      return wallFramePhase();
    case 2:
      return bearingFramePhase();
    case 3:
      return slopeFramePhase();
    default:
      return taskFramePhase();
  }
}

// --------------------------------------------------------------- the tables

// Every word of a record lies in a field of its table, fields do not
// overlap, a table field is whole values, a nested record's table is that
// of its values; a gap is padding only (less than 8 bytes before a field or
// the end on 8 bytes). A field that took what was padding passes here: that
// each table lists every field of its record the test
// model_record_field_tables_current holds (tools/record_fields.py --check).
void expectLayoutCovers(const FieldLayout& layout, std::set<const FieldLayout*>& seen) {
  if (!seen.insert(&layout).second) return;
  SCOPED_TRACE(layout.name);
  std::size_t at = 0;
  const char* before = "(start)";
  for (std::size_t k = 0; k < layout.count; ++k) {
    const RecordField& f = layout.fields[k];
    EXPECT_GE(f.offset, at) << f.name << " overlaps " << before;
    const std::size_t gap = f.offset > at ? f.offset - at : 0;
    EXPECT_TRUE(gap == 0 || (gap < 8 && f.offset % 8 == 0))
        << "bytes " << at << ".." << f.offset << " between " << before << " and " << f.name
        << " are in no field: run tools/record_fields.py";
    EXPECT_GT(f.elementBytes, 0u) << f.name;
    if (f.elementBytes > 0) {
      EXPECT_EQ(f.bytes % f.elementBytes, 0u) << f.name;
    }
    if (f.inner) {
      EXPECT_EQ(f.inner->bytes, f.elementBytes) << f.name;
      expectLayoutCovers(*f.inner, seen);
    }
    at = f.offset + f.bytes;
    before = f.name;
  }
  const std::size_t tail = layout.bytes - at;
  EXPECT_TRUE(tail == 0 || (tail < 8 && layout.bytes % 8 == 0))
      << "bytes " << at << ".." << layout.bytes << " after " << before << " are in no field: run tools/record_fields.py";
}

TEST(FrameRegistry, FieldTablesCoverTheirRecords) {
  std::set<const FieldLayout*> seen;
  for (int p = 0; p < kFramePhaseCount; ++p)
    for (int r = 0; r < framePhase(p).recordCount; ++r) expectLayoutCovers(*framePhase(p).records[r].layout, seen);
  EXPECT_GT(seen.size(), 25u);
}

// The room of each phase's list of runs (what its callers give it).
int capacityOf(int phase) {
  switch (phase) {
    case 0:
      return kTaskCoordinateRunCapacity;
    case 1:
      return kWallFrameSpanCapacity;
    case 2:
      return kBearingFrameRuns;
    default:
      return kWallFrameExtraRuns;
  }
}

const FrameRecord* recordHolding(const FramePhase& phase, const void* at) {
  for (int r = 0; r < phase.recordCount; ++r)
    if (!fieldNameAt(phase.records[r], at).empty()) return &phase.records[r];
  return nullptr;
}

// Each phase's runs fit its list, lie in its records, begin at a field of
// their record's table and hold whole values of it.
TEST(FrameRegistry, RunsFitTheirListsAndLieInFieldsOfTheirRecords) {
  for (int p = 0; p < kFramePhaseCount; ++p) {
    const FramePhase& phase = framePhase(p);
    SCOPED_TRACE(phase.name);
    for (RunLister lister : {phase.listRuns, phase.listOtherwise}) {
      if (!lister) continue;
      std::vector<CoordinateRun> runs(1024);
      const int n = lister(runs.data(), static_cast<int>(runs.size()));
      ASSERT_GT(n, 0);
      if (lister == phase.listRuns) {
        EXPECT_LE(n, capacityOf(p)) << "the list outgrew its room";
      }
      for (int k = 0; k < n; ++k) {
        const CoordinateRun& run = runs[static_cast<size_t>(k)];
        const FrameRecord* first = recordHolding(phase, run.at);
        const FrameRecord* last = recordHolding(phase, run.at + run.count - 1);
        ASSERT_NE(first, nullptr) << "run " << k << " lies in no record of the phase";
        EXPECT_EQ(first, last) << "run " << k << " (" << fieldNameAt(*first, run.at) << ") leaves its record";
        EXPECT_EQ(fieldNameAt(*first, run.at).find(" +"), std::string::npos) << fieldNameAt(*first, run.at);
      }
    }
  }
}

// The names the registry gives: a field, an index from the table's first,
// the fields of nested records.
TEST(FrameRegistry, NamesTheFieldOfAValue) {
  const FramePhase& wall = framePhase(1);
  const FrameRecord* results = recordHolding(wall, &RunResults.set[3].WaterPressureTable.xAct[2]);
  ASSERT_NE(results, nullptr);
  EXPECT_EQ(fieldNameAt(*results, &RunResults.set[3].WaterPressureTable.xAct[2]),
            "RunResults.set[3].WaterPressureTable.xAct[2]");
  EXPECT_EQ(fieldOf(*results, &RunResults.set[3].WaterPressureTable.xAct[2]),
            "RunResults.set[].WaterPressureTable.xAct[]");
  const FramePhase& bearing = framePhase(2);
  const FrameRecord* work = recordHolding(bearing, &BearingWork.substituteGround.x[3]);
  ASSERT_NE(work, nullptr);
  EXPECT_EQ(fieldNameAt(*work, &BearingWork.substituteGround.x[3]), "BearingWork.substituteGround.x[3]");
  EXPECT_EQ(fieldNameAt(*work, &BearingWork.dropX), "BearingWork.dropX");
}

// ------------------------------------------------------------- the coverage

using framecoverage::Snapshot;

// Every registered record once (the wall phase holds the task's records
// too), with the phase whose frame moves its coordinates.
struct Registered {
  FrameRecord record;
  int phase;
};

std::vector<Registered> registeredRecords() {
  std::vector<Registered> out;
  std::set<const void*> seen;
  for (int p = kFramePhaseCount - 1; p >= 0; --p)
    for (int r = 0; r < framePhase(p).recordCount; ++r)
      if (seen.insert(framePhase(p).records[r].at).second) out.push_back({framePhase(p).records[r], p});
  return out;
}

std::vector<framecoverage::Record> asRecords(const std::vector<Registered>& registered) {
  std::vector<framecoverage::Record> out;
  for (const Registered& r : registered) out.push_back({r.record.name, r.record.at, r.record.layout->bytes});
  return out;
}

// The values a phase's frame moves: the wall check's runs and, for the
// bearing and slope phases, their own; the coordinates each leaves in the
// frame or moves otherwise. Whole tables: rows beyond those in use at the
// end (written by an earlier pass) are read by no one.
std::set<const void*> movedByFrameOf(int phase) {
  std::set<const void*> out;
  auto take = [&out](RunLister lister, bool) {
    if (!lister) return;
    std::vector<CoordinateRun> runs(1024);
    const int n = std::min(lister(runs.data(), static_cast<int>(runs.size())), static_cast<int>(runs.size()));
    for (int k = 0; k < n; ++k) {
      const CoordinateRun& r = runs[static_cast<size_t>(k)];
      for (int i = 0; i < r.count; ++i) out.insert(r.at + i);
    }
  };
  take(framePhase(1).listRuns, true);
  take(framePhase(1).listOtherwise, true);
  if (phase >= 2) {
    take(framePhase(phase).listRuns, false);
    take(framePhase(phase).listOtherwise, false);
  }
  return out;
}

// The phases after the wall checks of a situation, as the calculation run
// calls them: the bearing phase, then the slope phase with its method's
// number in the phase (situations 1 and 2).
void phasesOfSituation(int situation, int pause) {
  ProgramControl.programState = kStateOk;
  runBearingCapacityPhase(situation, pause);
  if (ProgramControl.programState == kStateError || situation == 3) return;
  if (situation == 2 && WallModel.wallType > kWallTypeLomavera) return;
  ProgramControl.programState = kStateOk;
  const int stored = CalcParameters.slopeMethod;
  const int loadCase = CalcOptions.slopeLoadCase;
  const SlopeMethodTraits& method = slopeMethodTraits(stored);
  if (method.number != 0) CalcParameters.slopeMethod = method.numberInPhase;
  runSlopeStabilityPhase(situation, pause);
  CalcParameters.slopeMethod = stored;
  CalcOptions.slopeLoadCase = loadCase;
}

// A case: what puts its task into the records, and the bearing method it
// is run with (0 its own).
struct Case {
  std::string name;
  std::function<void()> load;
  int method = 0;
};

// Task `name` of folder `from` ("examples/" or the engine samples'
// "tests/data/samples/") read as the program reads it.
void readSample(const std::string& from, const std::string& name) {
  InstallFolders.progRoot = "";
  resetTaskData();
  TaskPaths.taskPath = testenv::sourceDir() + from + name;
  readTaskFile();
  ASSERT_EQ(ProgramControl.programState, kStateOk) << name;
}

// What one case leaves: the snapshot of every registered record and, per
// phase, the values its frame moves.
struct CaseRun {
  Snapshot records;
  std::map<int, std::set<const void*>> moved;
};

class FrameRegistryCoverage : public searchtest::SearchTest {
 protected:
  void SetUp() override {
    fixtures::useBuiltProgramData();
    SearchTest::SetUp();
  }
  void TearDown() override {
    WallFrame.active = kFrameClosed;
    SearchTest::TearDown();
  }

  // Case `c` moved by (dx, dy), calculated on site coordinates.
  static CaseRun calculatedAt(const Case& c, float dx, float dy) {
    zeroAllRecordsForTest();
    zeroBearingRecordsForTest();
    clearBearingCaseRecords();
    clearBearingCheckWork();
    clearElementJointChecks();
    clearSlopeResults();
    std::memset(static_cast<void*>(&SlipCircleWork), 0, sizeof SlipCircleWork);
    std::memset(static_cast<void*>(&SlopeSituationResults), 0, sizeof SlopeSituationResults);
    c.load();
    ShownMessages.displayOn = 1;
    ProgramControl.unitTable.outputMode = kOutputRecording;
    ProgramControl.deviceWidth = 1600;
    ProgramControl.deviceHeight = 1200;
    fixture::shiftTask(dx, dy);
    buildWallOutline();
    if (c.method != 0) CalcOptions.bearingMethod = c.method;
    int code = CalcOptions.bearingMethod, situation = 1;
    applyDesignSituationFactors(code, situation);
    WallFrame.active = kFrameHeldOnSite;
    WallFrame.originX = WallFrame.originY = 0.0;
    runWallCheckSequence(0, &phasesOfSituation);
    WallFrame.active = kFrameClosed;
    CaseRun out;
    out.records = framecoverage::snapshot(asRecords(registeredRecords()));
    for (int p = 0; p < kFramePhaseCount; ++p) out.moved[p] = movedByFrameOf(p);
    return out;
  }
};

// The generated walls: wedges at both ends of the slip bodies (wall 5),
// groundwater on the wall (wall 15), walls that moved their bearing fields
// before the bearing check ran in the frame (17, 27, 60, 115) and one
// refused for a ground line too short in front (200); loads in front, a
// ground dropping in front and a short ground line are variants of the
// samples above.
// LMV_FRAME_WALLS=<first>,<count> runs those walls instead (and prints the
// fields each case wrote first, to choose walls by).
std::vector<uint64_t> generatedWalls() {
  const char* walls = std::getenv("LMV_FRAME_WALLS");
  if (walls && *walls) {
    std::vector<uint64_t> out;
    const uint64_t first = std::strtoull(walls, nullptr, 10);
    const char* comma = std::strchr(walls, ',');
    const uint64_t count = comma ? std::strtoull(comma + 1, nullptr, 10) : 1;
    for (uint64_t k = 0; k < count; ++k) out.push_back(first + k);
    return out;
  }
  return {5, 15, 17, 27, 60, 115, 200};
}

std::vector<Case> cases() {
  std::vector<Case> out;
  for (const char* name : {"beispiel.lmv", "schichten-grundwasser-lasten.lmv"})
    out.push_back({std::string("example ") + name, [name] { readSample("examples/", name); }, 0});
  for (const char* name : {"beispiel.lmv", "schichten-grundwasser-lasten.lmv", "erdwiderstand-linkes-ende.lmv"})
    for (int method = 1; method <= bearingMethodCount(); ++method)
      out.push_back({std::string(name) + ", method " + std::to_string(method), [name] { readSample("tests/data/samples/", name); }, method});
  // A permanent surface load and a line load on the ground in front of the
  // wall (the strips of LoadSegments).
  out.push_back({"layered sample with loads in front", [] {
                   readSample("tests/data/samples/", "schichten-grundwasser-lasten.lmv");
                   const float x0 = SoilLayers.groundLineX[1];
                   fixture::setSurfaceLoad(LoadTables.surfaceLoadCount + 1, x0 + 0.5f, x0 + 2.0f, 10.0f, 10.0f,
                                           kPermanentLoad);
                   fixture::setLineLoad(LoadTables.lineLoadCount + 1, x0 + 1.0f, 15.0f, kPermanentLoad);
                 },
                 0});
  // The ground in front of the wall dropping below the base (the drop and
  // the substitute ground line of the failure body), each method.
  for (int method = 1; method <= bearingMethodCount(); ++method)
    out.push_back({"sample with the ground dropping in front, method " + std::to_string(method), [] {
                     readSample("tests/data/samples/", "beispiel.lmv");
                     const fixture::Points ground = {{0.0f, 9.0f},  {3.0f, 9.0f},    {8.0f, 10.0f},
                                                     {9.3f, 10.0f}, {10.72f, 13.0f}, {15.0f, 13.0f}};
                     fixture::setGround(ground);
                     fixture::setGroundLine(ground);
                   },
                   method});
  // A ground line that ends just in front of the foundation: too short for
  // the failure body (the x it would have to reach).
  out.push_back({"sample with a short ground line in front", [] {
                   readSample("tests/data/samples/", "beispiel.lmv");
                   SoilLayersRecord& s = SoilLayers;
                   const float front = WallElements.referenceX - WallElements.foundationWidth / 100.0f - 0.5f;
                   for (int b = 0; b <= s.layerCount; ++b)
                     if (s.boundaryX(b, 1) < front && s.boundaryX(b, 2) > front) s.boundaryX(b, 1) = front;
                   if (s.groundLineX[1] < front && s.groundLineX[2] > front) s.groundLineX[1] = front;
                 },
                 0});
  for (const uint64_t seed : generatedWalls())
    out.push_back({"wall " + std::to_string(seed), [seed] { plausible::makePlausibleWall(seed); }, 0});
  return out;
}

// The fields of `written` not named before, on one line after the case's
// name.
void printFirstWritten(const std::string& name, const std::set<const void*>& written,
                       const std::vector<Registered>& registered) {
  static std::set<std::string> named;  // scratch of the test's own printing
  std::set<std::string> fields;
  for (const void* at : written)
    for (const Registered& r : registered)
      if (!fieldNameAt(r.record, at).empty()) fields.insert(fieldOf(r.record, at));
  std::string line;
  for (const std::string& f : fields)
    if (named.insert(f).second) line += " " + f;
  std::printf("%s:%s\n", name.c_str(), line.c_str());
}

TEST_F(FrameRegistryCoverage, EveryRegisteredCoordinateThatMovesIsOneItsFrameMoves) {
  // Whole decimetres: the x a short ground line must reach is named to the
  // decimetre.
  constexpr float dx = 731.4f, dy = 412.9f;
  const std::vector<Registered> registered = registeredRecords();
  const std::vector<framecoverage::Record> records = asRecords(registered);
  std::set<const void*> written;  // every value that moved in some case
  int moving = 0;
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    const CaseRun here = calculatedAt(c, 0.0f, 0.0f);
    const CaseRun there = calculatedAt(c, dx, dy);
    std::map<std::string, std::string> unlisted;  // field -> first value
    for (size_t r = 0; r < registered.size(); ++r) {
      const std::set<const void*>& listed = there.moved.at(registered[r].phase);
      const std::vector<framecoverage::Record> one = {records[r]};
      const framecoverage::Moved moved = framecoverage::movedFloats(
          one, {here.records[r]}, {there.records[r]}, dx, dy, [&](const void* at) {
            written.insert(at);
            if (listed.count(at) != 0) return true;
            unlisted.emplace(fieldOf(registered[r].record, at), fieldNameAt(registered[r].record, at));
            return false;
          });
      moving += moved.moving;
    }
    std::ostringstream names;
    for (const auto& [field, first] : unlisted) names << "\n  " << field << " (" << first << ")";
    EXPECT_TRUE(unlisted.empty()) << "coordinates that move with the task but are not in their frame's list:"
                                  << names.str();
    if (std::getenv("LMV_FRAME_WALLS")) printFirstWritten(c.name, written, registered);
  }
  EXPECT_GT(moving, 10000) << "the task did not move";

  // Every field of a run was written (moved) by some case.
  std::set<std::string> writtenFields, unwritten;
  for (const void* at : written)
    for (const Registered& r : registered)
      if (!fieldNameAt(r.record, at).empty()) writtenFields.insert(fieldOf(r.record, at));
  // The task's own runs move with the task (the task's check is
  // tests/model/task_coordinates_test.cpp).
  std::set<const float*> taskRuns;
  {
    std::vector<CoordinateRun> runs(kTaskCoordinateRunCapacity);
    const int n = std::min(framePhase(0).listRuns(runs.data(), kTaskCoordinateRunCapacity), kTaskCoordinateRunCapacity);
    for (int k = 0; k < n; ++k) taskRuns.insert(runs[static_cast<size_t>(k)].at);
  }
  for (int p = 1; p < kFramePhaseCount; ++p) {
    std::vector<CoordinateRun> runs(1024);
    const int n = std::min(framePhase(p).listRuns(runs.data(), 1024), 1024);
    for (int k = 0; k < n; ++k) {
      if (taskRuns.count(runs[static_cast<size_t>(k)].at) != 0) continue;
      const FrameRecord* record = recordHolding(framePhase(p), runs[static_cast<size_t>(k)].at);
      if (!record) continue;
      const std::string field = fieldOf(*record, runs[static_cast<size_t>(k)].at);
      if (writtenFields.count(field) == 0) unwritten.insert(field);
    }
  }
  std::ostringstream names;
  for (const std::string& field : unwritten) names << "\n  " << field;
  EXPECT_TRUE(unwritten.empty()) << "fields of the registry that no case wrote:" << names.str();
}

}  // namespace
