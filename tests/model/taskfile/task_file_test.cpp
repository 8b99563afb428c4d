#include "model/taskfile/task_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "kit/gui/boxes.h"
#include "model/catalogue/element_catalogue_file.h"
#include "support/zero_records.h"
#include "model/taskfile/task_file_layout.h"
#include "support/test_env.h"
#include "model/taskfile/task_fixtures.h"

using fixtures::i4;
using fixtures::joinRecords;
using fixtures::r4;
using fixtures::splitRecords;

namespace {

class TaskFileTest : public ::testing::Test {
 protected:
  std::vector<gui::BoxRequest> boxes;
  int exits = 0;
  void SetUp() override {
    fixtures::useBuiltProgramData();
    zeroAllRecordsForTest();
    std::filesystem::remove(elementCataloguePath());
    gui::setBoxHandler([this](const gui::BoxRequest& r) {
      boxes.push_back(r);
      return gui::defaultAnswer(r);
    });
    gui::setExitHandler([this](int) { ++exits; });
  }
  void TearDown() override {
    gui::setBoxHandler({});
    gui::setExitHandler({});
  }
  static std::string path(const std::string& name) { return testenv::tempPath(name); }
  static void setPath(const std::string& p) { TaskPaths.taskPath = p; }
  static bool write(const std::string& p) {
    setPath(p);
    return writeTaskFile();
  }
  static void read(const std::string& p) {
    setPath(p);
    readTaskFile();
  }
  static std::string bytes(const std::string& p) { return testenv::readFile(p); }
};

// Records of part B of a file: B1..B3, the rows, B5..B8, the end loads, B10, B11, the sections.
int partBRecords(int rows, int surfaceLoads, int sections) { return 3 + rows + 4 + surfaceLoads + 2 + sections; }

}  // namespace

TEST_F(TaskFileTest, WriteReadWriteGivesIdenticalBytes) {
  for (int variant = 0; variant < 2; ++variant) {
    SCOPED_TRACE(variant);
    if (variant == 0) fixtures::simpleWall(5, 1);
    else fixtures::layeredWallWithLoads();
    ASSERT_TRUE(write(path("a.lmv")));
    const std::string first = bytes(path("a.lmv"));
    zeroAllRecordsForTest();
    read(path("a.lmv"));
    ASSERT_EQ(ProgramControl.programState, kStateOk);
    ASSERT_TRUE(write(path("b.lmv")));
    EXPECT_EQ(bytes(path("b.lmv")), first);
    EXPECT_FALSE(std::filesystem::exists(path("b.lmv.tmp~")));
  }
  // A few fields as read back.
  EXPECT_EQ(TaskTexts.projectName, W("Stützwand geschichteter Boden"));
  EXPECT_EQ(UiState.footerLineCount, 2);
  EXPECT_EQ(SoilLayers.layerCount, 2);
  EXPECT_EQ(SoilLayers.layerName[2], W("Schluff, steif"));
  EXPECT_EQ(SoilLayers.boundaryPointCount[0], SoilLayers.groundLinePointCount);
  EXPECT_FLOAT_EQ(SoilLayers.boundaryX(0, 3), 10.72f);
  EXPECT_EQ(LoadTables.surfaceLoadCount, 2);
  EXPECT_FLOAT_EQ(LoadTables.surfaceLoadValue(2, 2), 15.0f);
  EXPECT_EQ(LoadTables.wallLoadFlag[1], kVariableLoad);
  EXPECT_EQ(WallModel.elementRowCount, 6);
  EXPECT_EQ(WallModel.inclinationSectionCount, 2);
  EXPECT_EQ(WallModel.outlineCount, 28);
  EXPECT_EQ(OutputOptions.outlineCount, 28);
  EXPECT_FLOAT_EQ(GeometryConstants.outlineX[1], GroundPoints.outlineX[1]);
}

TEST_F(TaskFileTest, FramingOfTheFirstRecords) {
  fixtures::simpleWall(2, 1);
  ASSERT_TRUE(write(path("f.lmv")));
  const std::string b = bytes(path("f.lmv"));
  // A1: length 4, the footer count 2, length 4; A2: 255 bytes of footer line 1.
  EXPECT_EQ(b.substr(0, 12), i4(4) + i4(2) + i4(4));
  EXPECT_EQ(b.substr(12, 4), i4(255));
  EXPECT_EQ(b.substr(16, 20), W("Ingenieurbüro Muster"));
  EXPECT_EQ(b.substr(16 + 255, 4), i4(255));
  const std::vector<std::string> rec = splitRecords(b);
  EXPECT_EQ(joinRecords(rec), b);
  // Part A of this task, record group by record group: A1-A4 with two footer
  // lines, A5 with four points, A6 none, A7, A8, A9 with 12 points, A10-A17,
  // A18-A21 with one layer of two points, A22, no loads, A27-A30, A31,
  // A32-A39, A40, A41-A46, A47-A50.
  const int partA = (1 + 2 + 1 + 25) + (1 + 4) + 1 + 1 + 1 + 12 + 8 + (1 + 1 + 3 + 1) + 20 + (1 + 1 + 4 + 1) + 60 + 8 +
                    7 + 6 + 4;
  EXPECT_EQ(static_cast<int>(rec.size()), partA + partBRecords(2, 0, 1));
  EXPECT_EQ(rec[partA + 2], i4(2));             // B3: two element rows
  EXPECT_EQ(rec[partA + 3].size(), 24u);        // B4: six reals per row
  EXPECT_EQ(rec.back().size(), 8u);             // B12: elevation and angle
}

TEST_F(TaskFileTest, LoadListsSwitchedOffAreNotWrittenAndReadAsEmpty) {
  fixtures::layeredWallWithLoads();
  ASSERT_TRUE(write(path("loads.lmv")));
  const size_t withLoads = splitRecords(bytes(path("loads.lmv"))).size();
  CalcOptions.lineLoadsOn = kNo;
  CalcOptions.surfaceLoadsOn = kNo;
  CalcOptions.wallLoadsOn = kNo;
  CalcOptions.windLoadsOn = kNo;
  ASSERT_TRUE(write(path("noloads.lmv")));
  // 1 + 1 line-load records, 1 + 2 surface, 1 + 2 x 1 wall, 1 + 1 wind, and the two end loads of part B.
  EXPECT_EQ(splitRecords(bytes(path("noloads.lmv"))).size(), withLoads - (2 + 3 + 3 + 2 + 2));
  // Memory still holds loads; the file does not.
  read(path("noloads.lmv"));
  EXPECT_EQ(LoadTables.lineLoadCount, 0);
  EXPECT_EQ(LoadTables.surfaceLoadCount, 0);
  EXPECT_EQ(LoadTables.wallLoadCount, 0);
  EXPECT_EQ(LoadTables.windLoadCount, 0);
}

TEST_F(TaskFileTest, PartAOnlyFileReadsWithTheDefaultChainAndGeneratedRows) {
  fixtures::simpleWall(5, 1);
  CalcOptions.bearingMethod = 5;
  CalcOptions.designSituation = 0;
  CalcOptions.reservedSwitch = 0;
  CalcOptions.surfaceLoadsOn = kYes;
  LoadTables.surfaceLoadCount = 1;
  LoadTables.surfaceLoadValue(1, 1) = 7.0f;
  LoadTables.surfaceLoadValue(1, 2) = 9.0f;
  WallElements.wallInclination = 12.0f;
  WallElements.foundationTopInclination = 3.0f;
  // The four sum factors add up to 0 (the file replaces only zeros).
  PartialFactors.brgPermanentFactor = 1.0f;
  PartialFactors.brgVariableFactor = -1.0f;
  PartialFactors.brgResistanceFactor = 0.5f;
  ASSERT_TRUE(write(path("full.lmv")));
  std::vector<std::string> rec = splitRecords(bytes(path("full.lmv")));
  rec.resize(rec.size() - partBRecords(5, 1, 1));
  ASSERT_TRUE(testenv::writeFile(path("old.lmv"), joinRecords(rec)));

  zeroAllRecordsForTest();
  PartialFactors.brgSlidingFactor = -0.5f;  // kept from the task before
  WallElements.foundationTopInclination = 8.0f;  // must not leak into the file's task
  read(path("old.lmv"));
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  // D1, method 5, situation 0.
  EXPECT_EQ(CalcOptions.designSituation, 1);
  EXPECT_FLOAT_EQ(PartialFactors.brgActionFactor, 1.0f);
  EXPECT_FLOAT_EQ(PartialFactors.brgUnitWeightFactor, 1.0f);
  EXPECT_FLOAT_EQ(PartialFactors.brgFrictionFactor, 1.25f);
  EXPECT_FLOAT_EQ(PartialFactors.brgCohesionFactor, 1.6f);
  EXPECT_FLOAT_EQ(PartialFactors.brgPermanentFactor, 1.35f);
  EXPECT_FLOAT_EQ(PartialFactors.brgVariableFactor, 1.5f);
  EXPECT_FLOAT_EQ(PartialFactors.brgResistanceFactor, 1.4f);
  EXPECT_FLOAT_EQ(PartialFactors.brgSlidingFactor, 1.1f);
  // D2 .. D9.
  EXPECT_EQ(CalcOptions.reservedSwitch, 1);
  EXPECT_FLOAT_EQ(PartialFactors.slopeFrictionFactor, 1.0f);  // slope method 1
  EXPECT_FLOAT_EQ(WallElements.foundationTopInclination, 0.0f);
  EXPECT_FLOAT_EQ(WallElements.foundationBaseInclination, 0.0f);
  EXPECT_EQ(WallModel.inclinationFace, kInclinationBack);
  EXPECT_FLOAT_EQ(CalcParameters.passiveReductionFactor, 1.0f);
  EXPECT_FLOAT_EQ(LoadTables.surfaceLoadValue(1, 2), 7.0f);  // end load = start load
  EXPECT_FLOAT_EQ(PartialFactors.brgWaterFactor, 1.35f);
  EXPECT_FLOAT_EQ(PartialFactors.slopeWaterFactor, 1.0f);
  EXPECT_EQ(WallModel.inclinationSectionCount, 1);
  EXPECT_FLOAT_EQ(WallElements.sectionElevation[1], 10.0f);
  EXPECT_FLOAT_EQ(WallElements.sectionAngle[1], 12.0f);
  // Rows from element 1 (H = 40 cm) filling the wall height of the file's outline.
  const float wallHeight = GroundPoints.outlineY[1] - 10.0f;
  EXPECT_EQ(WallModel.elementRowCount, 5);
  EXPECT_NEAR(wallHeight, 2.0f, 0.01f);
  EXPECT_FLOAT_EQ(WallElements.elementRows(1, kRowHeight), 40.0f);
  EXPECT_FLOAT_EQ(WallElements.elementRows(1, kRowWeight), 330.0f);
  EXPECT_FLOAT_EQ(WallElements.elementRows(1, kRowFriction), WallElements.outerFriction);
  EXPECT_FLOAT_EQ(WallElements.elementRows(5, kRowFriction), WallElements.innerFriction);
}

TEST_F(TaskFileTest, RowGenerationFollowsTheFormulaAndItsCapacity) {
  zeroAllRecordsForTest();
  GeometryConstants.pi = defaultPi();
  ElementCatalogue.elementHeight[2] = 50.0f;
  ElementCatalogue.elementWidth[2] = 80.0f;
  WallElements.wallHeight = 3.0f;
  taskfile::generateElementRows(2);
  EXPECT_EQ(WallModel.elementRowCount, 6);  // h = 0.5, n = int(0.5 + 6)

  WallModel.elementRowCount = 0;
  WallElements.wallHeight = 0.05f;  // 0.1 m or less: 4 m of rows
  taskfile::generateElementRows(2);
  EXPECT_EQ(WallModel.elementRowCount, 8);

  WallModel.elementRowCount = 0;
  WallElements.foundationTopInclination = 10.0f;
  WallElements.wallInclination = 20.0f;
  WallElements.wallHeight = 3.0f;
  const float a = 10.0f / 180.0f * defaultPi();
  const float h = 0.5f * (std::cos(a) - std::tan(10.0f / 180.0f * defaultPi()) * std::sin(a));
  taskfile::generateElementRows(2);
  EXPECT_EQ(WallModel.elementRowCount, static_cast<int>(0.5f + 3.0f / h));

  // A tiny element would need thousands of rows: the outline's 99.
  WallModel.elementRowCount = 0;
  WallElements.foundationTopInclination = 0.0f;
  ElementCatalogue.elementHeight[2] = 0.5f;
  taskfile::generateElementRows(2);
  EXPECT_EQ(WallModel.elementRowCount, 99);
  // Height 0, or a tilt that leaves no rise: no rows, no division by zero.
  for (float height : {0.0f, -10.0f}) {
    WallModel.elementRowCount = 0;
    ElementCatalogue.elementHeight[2] = height;
    taskfile::generateElementRows(2);
    EXPECT_EQ(WallModel.elementRowCount, 0);
  }
  WallElements.foundationTopInclination = 60.0f;
  WallElements.wallInclination = 100.0f;
  ElementCatalogue.elementHeight[2] = 50.0f;
  taskfile::generateElementRows(2);
  EXPECT_EQ(WallModel.elementRowCount, 0);
}

TEST_F(TaskFileTest, EveryCutInsidePartBTakesTheChainEveryCutInsidePartAIsRefused) {
  fixtures::layeredWallWithLoads();
  ASSERT_TRUE(write(path("cut.lmv")));
  const std::vector<std::string> rec = splitRecords(bytes(path("cut.lmv")));
  const int partA = static_cast<int>(rec.size()) - partBRecords(6, 2, 2);
  for (int keep = 0; keep < static_cast<int>(rec.size()); ++keep) {
    std::vector<std::string> part(rec.begin(), rec.begin() + keep);
    std::string b = joinRecords(part);
    // Also a cut inside the next record's frame.
    for (int extra : {0, 3, 6}) {
      const std::string full = joinRecords(rec);
      const std::string cut = full.substr(0, b.size() + static_cast<size_t>(extra));
      ASSERT_TRUE(testenv::writeFile(path("cut2.lmv"), cut));
      boxes.clear();
      read(path("cut2.lmv"));
      if (keep < partA) {
        EXPECT_EQ(ProgramControl.programState, kStateError) << keep;
        ASSERT_EQ(boxes.size(), 1u) << keep;
        EXPECT_EQ(boxes[0].caption, W("Fehler beim Öffnen der Datei"));
        EXPECT_EQ(WallModel.outlineCount, 0) << keep;  // base values, nothing half read
      } else {
        EXPECT_EQ(ProgramControl.programState, kStateOk) << keep;
        EXPECT_TRUE(boxes.empty()) << keep;
        EXPECT_GE(WallModel.elementRowCount, 1) << keep;
        EXPECT_LE(WallModel.outlineCount, 400);
      }
    }
  }
  // Cut before B9: end loads equal the start loads.
  std::vector<std::string> part(rec.begin(), rec.begin() + partA + 3 + 6 + 4);
  ASSERT_TRUE(testenv::writeFile(path("b9.lmv"), joinRecords(part)));
  read(path("b9.lmv"));
  EXPECT_FLOAT_EQ(LoadTables.surfaceLoadValue(2, 2), 5.0f);
  EXPECT_EQ(WallModel.elementRowCount, 6);
  EXPECT_EQ(WallModel.inclinationSectionCount, 1);
}

TEST_F(TaskFileTest, HostileCountsAndBrokenFramesAreRejectedCleanly) {
  fixtures::simpleWall(3, 1);
  ASSERT_TRUE(write(path("h.lmv")));
  const std::vector<std::string> good = splitRecords(bytes(path("h.lmv")));
  // Record indices of part A for this task: footer 2 lines, 4 ground points, no groundwater.
  const int groundCount = 1 + 2 + 1 + 25;
  const int gwCount = groundCount + 1 + 4;
  const int outlineHeader = gwCount + 1 + 1;
  const int wallType = outlineHeader + 1 + 16;
  const int layerCount = wallType + 2 + 6;
  const int partA = static_cast<int>(good.size()) - partBRecords(3, 0, 1);
  ASSERT_EQ(good[groundCount], i4(4));
  ASSERT_EQ(good[layerCount], i4(1));

  struct Case {
    const char* what;
    int record;
    std::string content;
    bool refused;
  };
  const std::string outlineHead = good[outlineHeader].substr(4);
  const Case cases[] = {
      {"ground points 31", groundCount, i4(31), true},
      {"ground points -1", groundCount, i4(-1), true},
      {"ground points 2^31-1", groundCount, i4(0x7fffffff), true},
      {"groundwater 31", gwCount, i4(31), true},
      {"outline 401", outlineHeader, i4(401) + outlineHead, true},
      {"outline -4", outlineHeader, i4(-4) + outlineHead, true},
      {"selected element 101", wallType, i4(2) + i4(101), true},
      {"selected element -3", wallType, i4(2) + i4(-3), true},
      {"layers 21", layerCount, i4(21), true},
      {"layer points 31", layerCount + 2, i4(31), true},
      {"record too short", outlineHeader, i4(16), true},
      {"footer count -2", 0, i4(-2), true},
      {"rows 101", partA + 2, i4(101), false},
      {"rows -1", partA + 2, i4(-1), false},
      {"sections 6", static_cast<int>(good.size()) - 2, i4(6), false},
      {"row record short", partA + 3, r4(1.0f), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> rec = good;
    rec[c.record] = c.content;
    ASSERT_TRUE(testenv::writeFile(path("bad.lmv"), joinRecords(rec)));
    boxes.clear();
    read(path("bad.lmv"));
    EXPECT_EQ(ProgramControl.programState, c.refused ? kStateError : kStateOk);
    EXPECT_EQ(boxes.size(), c.refused ? 1u : 0u);
    if (!c.refused) {
      EXPECT_GE(WallModel.elementRowCount, 1);  // generated after the chain
      EXPECT_GE(WallModel.inclinationSectionCount, 1);
      EXPECT_LE(WallModel.inclinationSectionCount, 5);
    }
  }

  // Broken frames: a trailing length that differs, a negative and a huge length.
  std::string b = joinRecords(good);
  for (const auto& patch : {std::make_pair<size_t, std::string>(8, i4(5)), std::make_pair<size_t, std::string>(0, i4(-8)),
                            std::make_pair<size_t, std::string>(0, i4(0x7ffffff0))}) {
    std::string broken = b;
    broken.replace(patch.first, 4, patch.second);
    ASSERT_TRUE(testenv::writeFile(path("frame.lmv"), broken));
    read(path("frame.lmv"));
    EXPECT_EQ(ProgramControl.programState, kStateError);
  }
  // A broken frame inside part B is the end of the file there.
  std::string tail = b;
  const size_t partBStart = joinRecords(std::vector<std::string>(good.begin(), good.begin() + partA + 1)).size();
  tail.replace(partBStart, 4, i4(-1));
  ASSERT_TRUE(testenv::writeFile(path("frameB.lmv"), tail));
  read(path("frameB.lmv"));
  EXPECT_EQ(ProgramControl.programState, kStateOk);
  EXPECT_EQ(WallModel.elementRowCount, 3);
  EXPECT_EQ(exits, 0);
}

// No task the program writes holds a real number that is NaN or infinite;
// one in a file makes the whole file unreadable, in part A and in the part B
// records that are otherwise completed from defaults, so that no calculation
// ever starts from it. The float maximum is a number and is read.
TEST_F(TaskFileTest, NonFiniteNumbersMakeTheFileUnreadable) {
  fixtures::simpleWall(3, 1);
  ASSERT_TRUE(write(path("n.lmv")));
  const std::vector<std::string> good = splitRecords(bytes(path("n.lmv")));
  const int wallType = 1 + 2 + 1 + 25 + 1 + 4 + 1 + 1 + 1 + 16;  // as in the hostile-counts test
  const int reference = wallType + 4;
  const int lastSection = static_cast<int>(good.size()) - 1;
  const int waterFactors = lastSection - 2;
  ASSERT_EQ(good[reference], r4(WallElements.referenceX) + r4(WallElements.referenceY));
  ASSERT_EQ(good[waterFactors], r4(PartialFactors.brgWaterFactor) + r4(PartialFactors.slopeWaterFactor));
  ASSERT_EQ(good[lastSection], r4(WallElements.sectionElevation[1]) + r4(WallElements.sectionAngle[1]));

  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const float big = std::numeric_limits<float>::max();
  struct Case {
    const char* what;
    int record;
    std::string content;
    bool refused;
  };
  const Case cases[] = {
      {"reference x NaN", reference, r4(nan) + r4(WallElements.referenceY), true},
      {"reference y +inf", reference, r4(WallElements.referenceX) + r4(inf), true},
      {"reference y -inf", reference, r4(WallElements.referenceX) + r4(-inf), true},
      {"water factor NaN (part B)", waterFactors, r4(nan) + r4(1.0f), true},
      {"section angle +inf (part B)", lastSection, r4(0.0f) + r4(inf), true},
      {"reference x float maximum", reference, r4(big) + r4(WallElements.referenceY), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> rec = good;
    rec[c.record] = c.content;
    ASSERT_TRUE(testenv::writeFile(path("bad.lmv"), joinRecords(rec)));
    boxes.clear();
    read(path("bad.lmv"));
    if (!c.refused) {
      EXPECT_EQ(ProgramControl.programState, kStateOk);
      EXPECT_TRUE(boxes.empty());
      continue;
    }
    EXPECT_EQ(ProgramControl.programState, kStateError);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, W("Fehler beim Öffnen der Datei"));
    // The file and the record (counted from 1) that holds the value.
    EXPECT_EQ(boxes[0].text, "Die Datei " + path("bad.lmv") + " ist keine lesbare Aufgabendatei: Datensatz " +
                                 std::to_string(c.record + 1) + W(" enthält einen Wert, der keine Zahl ist."));
    EXPECT_EQ(WallModel.outlineCount, 0);  // base values, nothing half read
    EXPECT_TRUE(std::isfinite(WallElements.referenceX) && std::isfinite(WallElements.referenceY));
    EXPECT_TRUE(std::isfinite(PartialFactors.brgWaterFactor));
  }
  EXPECT_EQ(exits, 0);
}

// A task whose reference point lies high above the datum (y = 20000) with
// seven element rows opens: the row elevations pass the "no next section"
// mark and stay in the last section.
TEST_F(TaskFileTest, TaskHighAboveTheDatumOpens) {
  fixtures::simpleWall(7, 1);
  WallElements.referenceY = 20000.0f;
  ASSERT_TRUE(write(path("high.lmv")));
  zeroAllRecordsForTest();
  read(path("high.lmv"));
  EXPECT_EQ(ProgramControl.programState, kStateOk);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(WallModel.elementRowCount, 7);
  EXPECT_GT(WallModel.outlineCount, 0);
  for (int i = 1; i <= 7; ++i) EXPECT_FLOAT_EQ(WallElements.rowSectionAngle[i], WallElements.rowSectionAngle[1]) << i;
  EXPECT_EQ(exits, 0);
}

TEST_F(TaskFileTest, FooterOfThirtyLinesKeepsTwentyFiveAndElementZeroIsOne) {
  fixtures::simpleWall(2, 1);
  ASSERT_TRUE(write(path("ft.lmv")));
  std::vector<std::string> rec = splitRecords(bytes(path("ft.lmv")));
  rec[0] = i4(30);
  std::vector<std::string> lines;
  for (int i = 1; i <= 30; ++i) lines.push_back(("Zeile " + std::to_string(i)) + std::string(255 - 6 - (i > 9 ? 2 : 1), ' '));
  rec.erase(rec.begin() + 1, rec.begin() + 3);
  rec.insert(rec.begin() + 1, lines.begin(), lines.end());
  // Selected element 0 in both copies of the wall records.
  for (size_t i = 0; i < rec.size(); ++i)
    if (rec[i] == i4(kWallTypeLomavera) + i4(1)) rec[i] = i4(kWallTypeLomavera) + i4(0);
  ASSERT_TRUE(testenv::writeFile(path("ft2.lmv"), joinRecords(rec)));
  read(path("ft2.lmv"));
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  EXPECT_EQ(UiState.footerLineCount, 25);
  EXPECT_EQ(FooterLines.lines[25], "Zeile 25");
  EXPECT_EQ(WallModel.selectedElement, 1);
  EXPECT_EQ(TaskTexts.projectName, W("Stützwand Beispiel"));  // the records behind the footer
}

TEST_F(TaskFileTest, ZeroSwitchesAreWrittenAsZeroAndReplacedInMemory) {
  fixtures::simpleWall(2, 1);
  CalcOptions.switch17 = 0;
  CalcOptions.switch19 = 0;
  CalcOptions.earthResistance = 0;
  CalcOptions.bearingCheckOn = 0;
  ASSERT_TRUE(write(path("z.lmv")));
  EXPECT_EQ(CalcOptions.switch17, 2);
  EXPECT_EQ(CalcOptions.switch19, 1);
  EXPECT_EQ(CalcOptions.earthResistance, 1);
  EXPECT_EQ(CalcOptions.bearingCheckOn, 0);  // the writer replaces only the four
  read(path("z.lmv"));
  EXPECT_EQ(CalcOptions.switch17, 2);
  EXPECT_EQ(CalcOptions.earthResistance, 1);
  EXPECT_EQ(CalcOptions.bearingCheckOn, 2);  // the reader: a check of 0 is off
}

TEST_F(TaskFileTest, MissingFileSetsTheErrorStateWithItsBox) {
  read(path("nicht-da.lmv"));
  EXPECT_EQ(ProgramControl.programState, kStateError);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].kind, gui::BoxKind::Error);
  EXPECT_EQ(boxes[0].text, "Die Datei " + path("nicht-da.lmv") +
                               " ist nicht vorhanden.||Geben Sie den Dateinamen nochmals an.");
}

TEST_F(TaskFileTest, AFailedSaveKeepsTheProgramTheTaskAndThePreviousFile) {
  fixtures::simpleWall(3, 1);
  ASSERT_TRUE(write(path("keep.lmv")));
  const std::string before = bytes(path("keep.lmv"));
  // The temporary file cannot be made: a folder stands in its place.
  std::filesystem::create_directory(path("keep.lmv.tmp~"));
  WallModel.elementRowCount = 2;
  MessageLog.inputModified = 1;
  EXPECT_FALSE(write(path("keep.lmv")));
  EXPECT_EQ(exits, 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].kind, gui::BoxKind::Info);
  EXPECT_EQ(boxes[0].caption, W("Fehler beim Öffnen der Datei"));
  EXPECT_EQ(boxes[0].text, "Die Datei  " + path("keep.lmv") +
                               W(" kann nicht geöffnet werden oder nicht beschrieben werden: ") +
                               path("keep.lmv.tmp~") + " ist ein Ordner.");
  EXPECT_EQ(ProgramControl.programState, kStateError);
  EXPECT_EQ(MessageLog.inputModified, 1);
  EXPECT_EQ(WallModel.elementRowCount, 2);
  EXPECT_EQ(bytes(path("keep.lmv")), before);
  std::filesystem::remove(path("keep.lmv.tmp~"));
  // A folder that does not exist.
  boxes.clear();
  EXPECT_FALSE(write(path("fehlt/ordner/x.lmv")));
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(exits, 0);
}

// A task saved under a name that holds a named pipe (or a device, as
// /dev/null for a user who may replace it) leaves it as it is: the new
// version was renamed over it, and the pipe became a task file.
TEST_F(TaskFileTest, ASaveOverAPipeKeepsThePipe) {
  fixtures::simpleWall(3, 1);
  const std::string pipe = path("rohr.lmv");
  std::filesystem::remove(pipe);
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  EXPECT_FALSE(write(pipe));
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
  EXPECT_FALSE(std::filesystem::exists(pipe + ".tmp~"));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find(W(" ist keine gewöhnliche Datei")), std::string::npos) << boxes[0].text;
  EXPECT_EQ(ProgramControl.programState, kStateError);
  std::filesystem::remove(pipe);
}
