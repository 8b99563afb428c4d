// The input views on a real graphics frame (offscreen), with the recording
// tap on: the system view of the layered sample task (saved as
// screenshots/system_view.png in the build folder for a person to look at),
// views that end early, the selection words and the redraw of the current view.
#include "views/input_views.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "draw/world_window.h"
#include "kit/graphics/graphics.h"
#include "kit/graphics/recording.h"
#include "kit/gui/boxes.h"
#include "kit/gui/frame_surface.h"
#include "kit/gui/frames.h"
#include "kit/gui/windows.h"
#include "model/catalogue/element_catalogue_file.h"
#include "model/defaults/task_defaults.h"
#include "model/hooks/task_ui_hooks.h"
#include "model/records/records.h"
#include "support/zero_records.h"
#include "model/taskfile/task_file.h"
#include "model/taskfile/task_fixtures.h"
#include "support/test_env.h"
#include "bearing/records/bearing_records.h"
#include "kit/base/cp1252.h"
#include "views/system_view.h"
#include "views/view_dispatch.h"
#include "views/view_editor_hooks.h"
#include "wall/records/wall_force_sums.h"
#include "wall/view_hooks.h"

namespace {

using gfx::PrimKind;

std::string screenshotPath(const char* name) {
  const std::filesystem::path build = std::filesystem::path(LMV_DATA_DIR).parent_path().parent_path();
  std::filesystem::create_directories(build / "screenshots");
  return (build / "screenshots" / name).string();
}

class InputViewsTest : public ::testing::Test {
 protected:
  int frame = 0;

  void SetUp() override {
    fixtures::useBuiltProgramData();
    gui::setBoxHandler([](const gui::BoxRequest& r) { return gui::defaultAnswer(r); });
    zeroAllRecordsForTest();
    WorldWindow = WorldWindowRecord{};
    ViewScale = ViewScaleRecord{};
    std::filesystem::remove(elementCataloguePath());
    installDefaultElementCatalogue();
    resetTaskData();
    TaskPaths.taskPath = testenv::sourceDir() + "tests/data/samples/schichten-grundwasser-lasten.lmv";
    readTaskFile();
    ASSERT_EQ(ProgramControl.programState, kStateOk);

    gui::closeMenu();
    gfx::openGino();
    gfx::oglWin();
    const int window = gui::createMasterWindow(0, 0, 1020, 720, "Ansicht");
    frame = gui::createGraphicsFrame(window, 10, 10, 1000, 700);
    gui::drawWindow(window);
    ProgramControl.viewFrameId = frame;
    ProgramControl.unitTable.calcFrameId = frame;
    ProgramControl.deviceWidth = 1600;
    ProgramControl.deviceHeight = 1200;
    initGraphicsStyle();
    installViewHooks();
    gfx::startRecording();
    gfx::clearRecording();
  }
  void TearDown() override {
    gfx::stopRecording();
    gui::closeMenu();
    gui::setBoxHandler({});
    viewEditorHooks = ViewEditorHooks{};
  }
};

std::vector<gfx::Primitive> prims(PrimKind kind) {
  std::vector<gfx::Primitive> out;
  for (const auto& p : gfx::recording().primitives)
    if (p.kind == kind) out.push_back(p);
  return out;
}

bool hasText(const std::string& start) {
  for (const auto& p : prims(PrimKind::Text))
    if (p.text.rfind(start, 0) == 0) return true;
  return false;
}

int withEntry(int entry) {
  int n = 0;
  for (const auto& p : gfx::recording().primitives)
    if (p.colour == entry && p.kind != PrimKind::Text) ++n;
  return n;
}

}  // namespace

// The whole system: layers filled in their colours, their names, the wall,
// the groundwater line, the loads, the axes with the caption and the heading.
TEST_F(InputViewsTest, SystemViewOfTheLayeredSample) {
  ProgramControl.currentSelection = 2;
  drawSystemView();
  gfx::flushGraphics();
  EXPECT_EQ(ProgramControl.currentView, kSystemView);
  EXPECT_EQ(ProgramControl.currentSelection, -1);
  EXPECT_TRUE(hasText("System"));
  EXPECT_TRUE(hasText("Eingabe"));
  for (int i = 1; i <= SoilLayers.layerCount; ++i) {
    EXPECT_TRUE(hasText(std::string(SoilLayers.layerName[i].trimmed()))) << i;
    EXPECT_GE(withEntry(21 + i), 1) << i;  // the fill of layer i
  }
  bool dashed = false;
  for (const auto& p : gfx::recording().primitives)
    if (!p.dash.empty() && p.colour == ProgramControl.drawingColours.colour[5] + 1) dashed = true;
  EXPECT_TRUE(dashed);  // the groundwater line
  EXPECT_GT(withEntry(ProgramControl.drawingColours.colour[7] + 1) + withEntry(ProgramControl.drawingColours.colour[7] + 2),
            0);  // the loads

  // The model lies in the window, with half its height free above it.
  float xmin = 1e9f, xmax = -1e9f;
  for (int k = 1; k <= SoilLayers.boundaryPointCount[0]; ++k) {
    xmin = std::min(xmin, SoilLayers.boundaryX(0, k));
    xmax = std::max(xmax, SoilLayers.boundaryX(0, k));
  }
  EXPECT_LT(WorldWindow.xmin, xmin);
  EXPECT_GT(WorldWindow.xmax, xmax);

  const QImage* image = gui::graphicsFrameImage(frame);
  ASSERT_NE(image, nullptr);
  EXPECT_TRUE(image->save(QString::fromStdString(screenshotPath("system_view.png"))));

  // The task reader draws the system view through the hook.
  ProgramControl.currentView = 0;
  readTaskFile();
  EXPECT_EQ(ProgramControl.currentView, kSystemView);
}

// The groundwater page of a task without groundwater records its view and
// draws the system without a groundwater line (it kept the line drawn
// before, its highlighted point numbers among it, on the screen); the
// ground-loads page with both load lists off draws its
// view without loads (it kept the view of the page before on the screen);
// the editor is told of the view first.
TEST_F(InputViewsTest, ViewsThatEndEarly) {
  static int configured = 0;
  configured = 0;
  viewEditorHooks.configureEditorForView = [] { configured = ProgramControl.currentView; };
  CalcOptions.groundwaterOn = kNo;
  drawGwView();
  EXPECT_EQ(ProgramControl.currentView, kGroundwaterView);
  EXPECT_EQ(configured, kGroundwaterView);
  EXPECT_FALSE(gfx::recording().primitives.empty());
  const int gwEntry = ProgramControl.drawingColours.colour[5] + 1;
  for (const auto& p : gfx::recording().primitives) EXPECT_FALSE(!p.dash.empty() && p.colour == gwEntry);
  gfx::clearRecording();

  CalcOptions.lineLoadsOn = kNo;
  CalcOptions.surfaceLoadsOn = kNo;
  drawGroundLoadsView();
  EXPECT_EQ(ProgramControl.currentView, kGroundLoadsView);
  EXPECT_EQ(configured, kGroundLoadsView);
  EXPECT_TRUE(hasText(W("Lasten auf das Gelände")));
  gfx::clearRecording();

  CalcOptions.surfaceLoadsOn = kYes;
  drawGroundLoadsView();
  EXPECT_TRUE(hasText(W("Lasten auf das Gelände")));
  // The system view does not call the editor.
  configured = 0;
  drawSystemView();
  EXPECT_EQ(configured, 0);
}

// The layer and groundwater views give the selection words back; the layer
// view is view 10 while the main page "Listen" is shown and then also draws
// the groundwater line.
TEST_F(InputViewsTest, LayerAndGroundwaterViewsRestoreTheSelection) {
  ProgramControl.currentSelection = 1;
  ProgramControl.currentSubSelection = 1;
  drawLayerView();
  EXPECT_EQ(ProgramControl.currentView, kLayerView);
  EXPECT_EQ(ProgramControl.currentSelection, 1);
  EXPECT_EQ(ProgramControl.currentSubSelection, 1);
  EXPECT_TRUE(hasText("Bodenschichten"));
  EXPECT_GT(withEntry(13), 0);  // the selected boundary
  const int gwEntry = ProgramControl.drawingColours.colour[5] + 1;
  bool dashed = false;
  for (const auto& p : gfx::recording().primitives) dashed = dashed || (!p.dash.empty() && p.colour == gwEntry);
  EXPECT_FALSE(dashed);  // no groundwater line in view 3

  WindowSettings.listsMainTab = 77;
  WindowSettings.currentMainTab = 77;
  gfx::clearRecording();
  drawLayerView();
  EXPECT_EQ(ProgramControl.currentView, kListsLayerView);
  EXPECT_EQ(ProgramControl.currentSelection, 1);
  EXPECT_EQ(ProgramControl.currentSubSelection, 1);
  int gwDashes = 0;
  for (const auto& p : gfx::recording().primitives)
    if (!p.dash.empty() && p.colour == gwEntry) ++gwDashes;
  EXPECT_GT(gwDashes, 0);  // drawn unselected, not in colour 12

  CalcOptions.groundwaterOn = kYes;
  gfx::clearRecording();
  drawGwView();
  EXPECT_EQ(ProgramControl.currentView, kGroundwaterView);
  EXPECT_EQ(ProgramControl.currentSelection, 1);
  EXPECT_TRUE(hasText("Grundwasser"));
  EXPECT_EQ(prims(PrimKind::Text).size() > 0, true);
}

// Redrawing view 8 draws the arrow and then the system view, which leaves
// view 1; view 13 draws nothing but still flushes; the editor marks its points
// only while it is open.
TEST_F(InputViewsTest, RedrawOfTheCurrentView) {
  static int marked = 0;
  marked = 0;
  viewEditorHooks.drawEditPointMarkers = [] { ++marked; };
  WallForceSums.sumH = 30;
  WallForceSums.sumV = 120;
  ProgramControl.currentView = kForceArrowView;
  redrawCurrentView();
  EXPECT_EQ(ProgramControl.currentView, kSystemView);
  EXPECT_TRUE(hasText("System"));
  EXPECT_EQ(marked, 0);

  ProgramControl.currentView = kResultsView;
  gfx::clearRecording();
  const int flushes = gfx::recording().flushes;
  UiState.editorOpen = 1;
  redrawCurrentView();
  UiState.editorOpen = 0;
  EXPECT_EQ(marked, 1);
  EXPECT_TRUE(gfx::recording().primitives.empty());
  EXPECT_GT(gfx::recording().flushes, flushes);
  EXPECT_EQ(ProgramControl.currentView, kResultsView);

  for (int view : {kWallView, kChecksView, kWallLoadsView}) {
    ProgramControl.currentView = view;
    gfx::clearRecording();
    redrawCurrentView();
    EXPECT_EQ(ProgramControl.currentView, view);
    EXPECT_FALSE(prims(PrimKind::Text).empty()) << view;
  }
}

// The force arrow: a shaft of 5 m from the resultant point along (H, V) and
// two head strokes of 0.4 m at 15 degrees either side, in colour slot 7.
TEST_F(InputViewsTest, ForceArrowOfTheRunningCheck) {
  WallForceSums.sumH = 0;
  WallForceSums.sumV = 100;
  FoundationLoad.resultantX = 1.0f;
  FoundationLoad.resultantY = -1.0f;
  UiState.stepOption = 2;
  drawForceArrow(0);
  EXPECT_EQ(ProgramControl.currentView, kForceArrowView);
  const int entry = ProgramControl.drawingColours.colour[7] + 1;
  std::vector<gfx::Primitive> lines;
  for (const auto& p : gfx::recording().primitives)
    if (p.colour == entry && (p.kind == PrimKind::Line || p.kind == PrimKind::Polyline)) lines.push_back(p);
  ASSERT_FALSE(lines.empty());
  const auto& shaft = lines.back();
  const gfx::Point2 a = shaft.points.front(), b = shaft.points.back();
  EXPECT_NEAR(a.x, mapWorldToDeviceX(1.0f), 0.5f);
  EXPECT_NEAR(a.y, mapWorldToDeviceY(-1.0f), 0.5f);
  EXPECT_NEAR(b.x, mapWorldToDeviceX(1.0f), 0.5f);
  EXPECT_NEAR(b.y, mapWorldToDeviceY(4.0f), 0.5f);
  // No force: no arrow, no division by zero.
  WallForceSums.sumV = 0;
  gfx::clearRecording();
  drawForceArrow(0);
  for (const auto& p : gfx::recording().primitives) EXPECT_FALSE(p.colour == entry && p.kind == PrimKind::Line);
}

// The wall view: heading, axes and caption, the wall with its outline-point
// marker, and the selected inclination section as a dashed line in colour 4
// (saved as screenshots/wall_view.png).
TEST_F(InputViewsTest, WallViewWithTheSelectedSection) {
  ProgramControl.currentSubSelection = 1;
  WallModel.inclinationSectionCount = std::max(WallModel.inclinationSectionCount, 1);
  drawWallView();
  gfx::flushGraphics();
  EXPECT_EQ(ProgramControl.currentView, kWallView);
  EXPECT_TRUE(hasText("Wand"));
  EXPECT_TRUE(hasText("Eingabe"));
  EXPECT_TRUE(hasText(" 1"));  // the outline-point marker
  const float y = WallElements.sectionElevation[1];
  int sectionLines = 0;
  for (const auto& p : gfx::recording().primitives)
    if (!p.dash.empty() && p.colour == 5 && std::fabs(p.points.front().y - mapWorldToDeviceY(y)) < 0.5f) ++sectionLines;
  EXPECT_EQ(sectionLines, 1);
  // The wall view is centred on the wall.
  const int n = WallModel.outlineCount;
  float xmin = 1e9f, xmax = -1e9f;
  for (int k = 1; k <= n; ++k) xmin = std::min(xmin, GroundPoints.outlineX[k]), xmax = std::max(xmax, GroundPoints.outlineX[k]);
  EXPECT_LT(WorldWindow.xmin, xmin);
  EXPECT_GT(WorldWindow.xmax, xmax);
  const QImage* image = gui::graphicsFrameImage(frame);
  ASSERT_NE(image, nullptr);
  EXPECT_TRUE(image->save(QString::fromStdString(screenshotPath("wall_view.png"))));
}

// The calculation page with the slope check on and the centres given as a
// grid: the window reaches the grid (saved as screenshots/checks_view.png).
TEST_F(InputViewsTest, ChecksViewReachesTheCentreGrid) {
  CalcOptions.slopeCheckOn = kYes;
  CalcOptions.centreDefinition = kSlipCentresGrid;
  CalcParameters.gridCornerX[1] = 4, CalcParameters.gridCornerY[1] = 14;
  CalcParameters.gridCornerX[3] = 8, CalcParameters.gridCornerY[3] = 22;
  CalcParameters.gridDivisionsX = 4, CalcParameters.gridDivisionsY = 4;
  drawChecksView();
  gfx::flushGraphics();
  EXPECT_EQ(ProgramControl.currentView, kChecksView);
  EXPECT_EQ(ProgramControl.currentSelection, -1);
  EXPECT_TRUE(hasText("Berechnungsparameter"));
  EXPECT_GT(WorldWindow.ymax, 22.0f);
  const QImage* image = gui::graphicsFrameImage(frame);
  ASSERT_NE(image, nullptr);
  EXPECT_TRUE(image->save(QString::fromStdString(screenshotPath("checks_view.png"))));
}
