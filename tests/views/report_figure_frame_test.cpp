// The frame of the report figures and the wall dimension lines, drawn on the
// recording device as a large report picture of the simple sample wall.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

#include "draw/draw_test_env.h"
#include "draw/layer_colours.h"
#include "kit/base/cp1252.h"
#include "kit/base/fixed_text.h"
#include "kit/gui/boxes.h"
#include "kit/gui/frame_surface.h"
#include "kit/gui/frames.h"
#include "kit/gui/windows.h"
#include "model/records/records.h"
#include "model/taskfile/task_fixtures.h"
#include "model/texts/text_database.h"
#include "support/task_fixture.h"
#include "views/report_figure_frame.h"
#include "views/report_figures.h"
#include "views/wall_dimensions.h"
#include "wall/records/joint_work_arrays.h"

namespace {

// The simple sample wall in a large report picture (1600 x 1104 of a device
// of 1600 x 1200).
void setUpSample() {
  fixtures::useBuiltProgramData();
  gui::setBoxHandler([](const gui::BoxRequest& r) { return gui::defaultAnswer(r); });
  drawtest::setUpPicture(1600, 1104, 0, 10, 0, 10, 1);
  fixtures::simpleWall(5, 1);
  ProgramControl.frameWidth = 1600, ProgramControl.frameHeight = 1104;
  ProgramControl.deviceWidth = 1600, ProgramControl.deviceHeight = 1200;
  ProgramControl.unitTable.outputMode = kOutputRecording;
  gfx::clearRecording();
}

std::string record(int n) {
  FixedText<kTextRecordLength> text;
  text.blank();
  int length = 0;
  readTextRecord(n, text, length);
  return std::string(text.c, static_cast<size_t>(length));
}

std::vector<std::string> texts() {
  std::vector<std::string> out;
  for (const auto& p : drawtest::primsOf(gfx::PrimKind::Text)) {
    std::string t = p.text;
    while (!t.empty() && (t.back() == ' ' || t.back() == '\0')) t.pop_back();
    out.push_back(t);
  }
  return out;
}

int countTexts(const std::string& wanted) {
  int n = 0;
  for (const std::string& t : texts()) n += t == wanted;
  return n;
}

int countTextsEndingIn(const std::string& end) {
  int n = 0;
  for (const std::string& t : texts()) {
    const size_t at = t.find('\0');
    const std::string s = at == std::string::npos ? t : t.substr(0, at);
    n += s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
  }
  return n;
}

}  // namespace

TEST(ReportFigureFrame, TitleOfTheFailureBodyFigureFollowsTheChecks) {
  struct Row {
    int bearing, slope, title;
  };
  for (const Row& r : {Row{kYes, kNo, 1685}, Row{kYes, kYes, 7219}, Row{kNo, kYes, 4003}, Row{kNo, kNo, 0}}) {
    SCOPED_TRACE(r.title);
    setUpSample();
    CalcOptions.bearingCheckOn = r.bearing, CalcOptions.slopeCheckOn = r.slope;
    JointWorkArrays.figureCircleX = 10, JointWorkArrays.figureCircleY = 11, JointWorkArrays.figureCircleRadius = 5;
    drawViewFrameAndSoilLayers(kFrameFailureBody, 2, 4, 3);
    for (int n : {1685, 7219, 4003}) EXPECT_EQ(countTexts(record(n)), n == r.title ? 1 : 0) << n;
  }
}

// The slip-circle figures end at the circle's centre height: the ground line
// at 13 m stays above the window when the centre lies at 11 m.
TEST(ReportFigureFrame, CircleFiguresTakeTheirTopFromTheCentre) {
  setUpSample();
  JointWorkArrays.figureCircleX = 10, JointWorkArrays.figureCircleY = 11, JointWorkArrays.figureCircleRadius = 5;
  drawViewFrameAndSoilLayers(kFrameSlipCircle, 2, 4, 3);
  EXPECT_LT(WorldWindow.ymax, 13.0f);
  EXPECT_LE(WorldWindow.ymin, 11.0f - 5.0f);
  setUpSample();
  drawViewFrameAndSoilLayers(kFrameSystem, 2, 4, 3);
  EXPECT_GT(WorldWindow.ymax, 13.0f);
  EXPECT_EQ(ProgramControl.currentSelection, -1);
}

// One legend row per layer, also for a layer whose boundary has one point;
// without layers only the head.
TEST(ReportFigureFrame, LegendOfTheGraphicsPage) {
  setUpSample();
  SoilLayers.layerCount = kLayerCapacity;
  for (int i = 1; i <= kLayerCapacity; ++i) {
    const float y = 10.0f - 0.5f * static_cast<float>(i);
    fixture::setBoundary(i, {{0.0f, y}, {15.0f, y}});
    SoilLayers.parameters(i, kSoilGam) = 10.0f + static_cast<float>(i) / 4.0f;
  }
  SoilLayers.boundaryPointCount[5] = 1;
  drawViewFrameAndSoilLayers(kFrameGraphicsPage, 2, 4, 3);
  EXPECT_EQ(countTexts(record(2069)), 1);
  for (int i = 1; i <= kLayerCapacity; ++i) {
    char gam[16];
    std::snprintf(gam, sizeof gam, "%6.2f", 10.0f + static_cast<float>(i) / 4.0f);
    std::string expected = gam;
    expected[expected.find('.')] = ',';
    EXPECT_EQ(countTexts(expected), 1) << expected;
  }
  setUpSample();
  SoilLayers.layerCount = 0;
  drawViewFrameAndSoilLayers(kFrameGraphicsPage, 2, 4, 3);
  EXPECT_EQ(countTexts(record(2069)), 1);
  EXPECT_EQ(countTextsEndingIn(",00"), 0) << "no legend row";
}

// Dimension lines: five for a retaining wall, the width between the faces
// for wall type 2, the double rows' height when there are any.
TEST(WallDimensions, DimensionLinesByWallType) {
  struct Row {
    int type, doubleRows, dimensions;
  };
  for (const Row& r : {Row{kWallTypeRetaining, 0, 5}, Row{kWallTypeLomavera, 0, 6}, Row{kWallTypeLomavera, 1, 7}}) {
    SCOPED_TRACE(r.dimensions);
    setUpSample();
    WallModel.wallType = r.type, WallModel.doubleElementRows = r.doubleRows;
    drawViewFrameAndSoilLayers(kFrameWall, 2, 4, 3);
    gfx::clearRecording();
    drawWallDimensions(3, 4);
    EXPECT_EQ(countTextsEndingIn(" (m)"), r.dimensions);
    // The wall height over the reference point, 12 - 10 m.
    EXPECT_EQ(countTexts("2,000 (m)"), 1);
  }
}

// Types 1 and 2 dimension the outline's first point over the reference
// point, type 3 its stored height; the figure writes no record (the task's
// wall height is the outline builder's alone).
TEST(WallDimensions, WallHeightOfTypesOneAndTwoIsDerivedTypeThreeKeepsItsOwn) {
  for (int type : {kWallTypeRetaining, kWallTypeLomavera, kWallTypeNoise}) {
    SCOPED_TRACE(type);
    setUpSample();
    WallModel.wallType = type;
    WallElements.wallHeight = 3.5f;
    drawViewFrameAndSoilLayers(kFrameWall, 2, 4, 3);
    gfx::clearRecording();
    drawWallDimensions(3, 4);
    EXPECT_EQ(WallElements.wallHeight, 3.5f);
    EXPECT_EQ(countTexts("3,500 (m)"), type == kWallTypeNoise ? 1 : 0);
    EXPECT_EQ(countTexts("2,000 (m)"), type == kWallTypeNoise ? 0 : 1);
  }
}

// Angle marks: none for a level foundation, a retaining wall and level ground
// in front; the foundation's top and base inclinations add one each, the
// inclination sections of wall type 2 one per section.
TEST(WallDimensions, AngleMarks) {
  auto marks = [] {
    drawViewFrameAndSoilLayers(kFrameWall, 2, 4, 3);
    gfx::clearRecording();
    drawWallDimensions(3, 4);
    return countTextsEndingIn(W("(°)"));
  };
  setUpSample();
  WallModel.wallType = kWallTypeRetaining;
  EXPECT_EQ(marks(), 0);
  setUpSample();
  WallModel.wallType = kWallTypeRetaining;
  WallElements.foundationTopInclination = 5, WallElements.foundationBaseInclination = 3;
  EXPECT_EQ(marks(), 2);
  setUpSample();
  WallModel.wallType = kWallTypeLomavera;
  EXPECT_EQ(marks(), 1);
}

// The figures draw on any device: the system figure of the layered sample in
// a graphics frame on the screen (<build>/screenshots/report_system_figure.png).
TEST(ReportFigureFrame, SystemFigureOnAGraphicsFrame) {
  fixtures::useBuiltProgramData();
  zeroAllRecordsForTest();
  WorldWindow = WorldWindowRecord{};
  ViewScale = ViewScaleRecord{};
  fixtures::layeredWallWithLoads();
  fixture::setGround("(0 10, 9.3 10, 10.72 13, 15 13)");  // boundary 0 as the task reader makes it
  gui::closeMenu();
  gfx::openGino();
  gfx::oglWin();
  const int window = gui::createMasterWindow(0, 0, 820, 620, "Abbildung");
  const int frame = gui::createGraphicsFrame(window, 10, 10, 800, 600);
  gui::drawWindow(window);
  ProgramControl.viewFrameId = frame;
  ProgramControl.deviceWidth = 820, ProgramControl.deviceHeight = 620;
  initGraphicsStyle();
  selectGraphicsWindow(kInputViewWindow, 0);  // the grey of the views
  float phi[kLayerCapacity], c[kLayerCapacity];
  for (int i = 1; i <= SoilLayers.layerCount; ++i)
    phi[i - 1] = SoilLayers.parameters(i, kSoilPhi), c[i - 1] = SoilLayers.parameters(i, kSoilC);
  defineLayerColours(SoilLayers.layerCount, phi, c);
  drawSystemFigure();
  gfx::flushGraphics();
  const QImage* image = gui::graphicsFrameImage(frame);
  ASSERT_NE(image, nullptr);
  const std::filesystem::path build = std::filesystem::path(LMV_DATA_DIR).parent_path().parent_path();
  std::filesystem::create_directories(build / "screenshots");
  EXPECT_TRUE(image->save(QString::fromStdString((build / "screenshots" / "report_system_figure.png").string())));
  int coloured = 0;
  for (int y = 0; y < image->height(); y += 5)
    for (int x = 0; x < image->width(); x += 5)
      if (image->pixel(x, y) != image->pixel(1, 1)) ++coloured;
  EXPECT_GT(coloured, 3000);
  gui::closeMenu();
}
