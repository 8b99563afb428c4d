// test-timeout: 600
// The table "Erddruck je Streifen" of a steep wall of large blocks under a
// ground rising behind its crown, through "lomavera <task>-c": two rows of
// "Großblock 200/60", the wall inclined by 15 degrees, the ground rising 3.4
// m behind the crown, no loads, no water, every check switched off. An
// outside check once saw "*******" in "x Stützlinie" for strips whose "V
// Fuge" was 0,00 (a moment divided by a zero force) on such a wall; neither
// this build nor the tree of that time (built again) prints them for the
// walls below. The ground's run behind the crown, the wall's inclination,
// its face and its type are varied about that wall: each run ends with
// status 0, prints the table and no asterisks anywhere in its report.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/moved_task_files.h"
#include "app/program_run.h"
#include "app/report_text.h"
#include "kit/base/cp1252.h"
#include "model/catalogue/element_rows_fill.h"
#include "model/outline/wall_outline.h"
#include "model/records/records.h"
#include "support/plausible_walls.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;
using reporttext::startsWith;

// The catalogue entry whose name begins with `name` (0: none).
int catalogueEntry(const std::string& name) {
  for (int i = 1; i <= WallModel.catalogueCount; ++i)
    if (startsWith(std::string(ElementCatalogueNames.names[i].trimmed()), name)) return i;
  return 0;
}

// The wall in the task records: two rows of the large block on a
// foundation 2.40 m wide, inclined by `inclination` degrees, the ground level
// in front, up the wall back and rising `rise` m over `run` m behind the
// crown, then level; one soil layer deep below; nothing else.
void largeBlockWall(float inclination, float rise, float run, int type, int face) {
  plausible::makePlausibleWall(3);  // the program's defaults and a soil
  const int element = catalogueEntry(cp1252::fromUtf8("Großblock 200/60"));
  ASSERT_GT(element, 0);
  WallElementsRecord& we = WallElements;
  fillElementRowsFromCatalogue(element, 2);
  WallModel.elementRowCount = 2;
  WallModel.selectedElement = element;
  WallModel.doubleElementRows = 0;
  WallModel.wallType = type;
  WallModel.inclinationFace = face;
  we.foundationWidth = 240.0f;
  we.foundationHeight = 50.0f;
  we.elementOffset = 120.0f;
  we.foundationTopInclination = 0.0f;
  we.foundationBaseInclination = 0.0f;
  we.referenceX = 10.0f;
  we.referenceY = 10.0f;
  WallModel.inclinationSectionCount = 1;
  we.sectionElevation[1] = we.referenceY;
  we.sectionAngle[1] = inclination;
  we.wallInclination = inclination;
  buildWallOutline();
  const GroundPointsRecord& g = GroundPoints;
  const int air = WallModel.lastWallPoint + 1;
  const float xa = g.outlineX[air], ya = g.outlineY[air];
  const float xt = g.outlineX[1], yt = g.outlineY[1];
  const std::vector<std::pair<float, float>> ground = {
      {xa - 8.0f, ya}, {xa, ya}, {xt, yt}, {xt + run, yt + rise}, {xt + run + 15.0f, yt + rise}};
  SoilLayersRecord& s = SoilLayers;
  s.groundLinePointCount = static_cast<int>(ground.size());
  s.boundaryPointCount[0] = s.groundLinePointCount;
  for (size_t i = 0; i < ground.size(); ++i) {
    const int j = static_cast<int>(i) + 1;
    s.groundLineX[j] = s.boundaryX(0, j) = ground[i].first;
    s.groundLineY[j] = s.boundaryY(0, j) = ground[i].second;
  }
  // One layer (the generated wall's first soil) down to 8 m below the base.
  s.layerCount = 1;
  s.boundaryPointCount[1] = 2;
  s.boundaryX(1, 1) = ground.front().first;
  s.boundaryX(1, 2) = ground.back().first;
  s.boundaryY(1, 1) = s.boundaryY(1, 2) = ya - 8.5f;
  WaterLines.gwPointCount = 0;
  CalcOptions.groundwaterOn = kNo;
  LoadTables.lineLoadCount = 0;
  LoadTables.surfaceLoadCount = 0;
  LoadTables.wallLoadCount = 0;
  LoadTables.windLoadCount = 0;
  CalcOptions.windLoadsOn = kNo;
  CalcOptions.bearingCheckOn = kNo;
  CalcOptions.slidingCheckOn = kNo;
  CalcOptions.overturningCheckOn = kNo;
  CalcOptions.slopeCheckOn = kNo;
  CalcOptions.settlementCheckOn = kNo;
  OutputOptions.reportSwitch[kSwitchStripPressure] = kPrint;
}

}  // namespace

TEST(ThrustLineStrips, SteepLargeBlockWallPrintsNoAsterisks) {
  struct Case {
    float inclination, rise, run;
    int type, face;
  };
  const Case cases[] = {{15.0f, 3.4f, 5.0f, 1, 1},  {15.0f, 3.4f, 6.8f, 2, 1}, {15.0f, 3.4f, 10.0f, 1, 2},
                        {15.0f, 3.4f, 1.0f, 1, 1},  {15.0f, 3.4f, 2.0f, 2, 2}, {15.0f, 3.4f, 6.8f, 2, 2},
                        {15.0f, 3.4f, 20.0f, 1, 1}, {10.0f, 3.4f, 6.8f, 1, 1}, {20.0f, 3.4f, 6.8f, 1, 1}};
  for (const Case& c : cases) {
    const std::string name = "grossblock-" + std::to_string(static_cast<int>(c.inclination)) + "-" +
                             std::to_string(static_cast<int>(c.run * 10.0f)) +
                             "-" + std::to_string(c.type) + std::to_string(c.face);
    SCOPED_TRACE(name);
    const fs::path folder = programrun::freshFolder(name);
    fs::create_directories(folder / "daten");
    largeBlockWall(c.inclination, c.rise, c.run, c.type, c.face);
    movedtask::writeTask(folder, name);
    const programrun::ProgramRun r = programrun::runProgram(name + ".lmv-c", folder, 300000);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    const Lines report = reporttext::lines(testenv::readFile((folder / (name + ".rtf")).string()));
    ASSERT_FALSE(report.empty());
    for (const std::string& l : report) EXPECT_EQ(l.find("***"), std::string::npos) << l;
    bool table = false;
    for (const std::string& l : report) table = table || l.find("Erddruck je Streifen") != std::string::npos;
    EXPECT_TRUE(table);
    fs::remove_all(folder);
  }
}
