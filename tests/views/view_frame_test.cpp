// The view frame: the world window of the views, the margins of the fitted
// frame and its caption, on the recording device.
#include "views/view_frame.h"

#include <gtest/gtest.h>

#include <string>

#include "draw/draw_test_env.h"
#include "kit/gui/boxes.h"
#include "model/records/records.h"
#include "model/taskfile/task_fixtures.h"

namespace {

// A screen frame of 800 x 600 that is the whole device (r = 0.75).
void setUpViewFrame() {
  fixtures::useBuiltProgramData();
  gui::setBoxHandler([](const gui::BoxRequest& r) { return gui::defaultAnswer(r); });
  drawtest::setUpScreen(800, 600, 0, 10, 0, 10);
  WorldWindow.rememberedDeviceX1 = 800;
  WorldWindow.rememberedDeviceY1 = 600;
  ProgramControl.deviceWidth = 800;
  ProgramControl.deviceHeight = 600;
  gfx::clearRecording();
}

void setOutline(std::initializer_list<std::pair<float, float>> pts) {
  int k = 0;
  for (const auto& p : pts) ++k, GroundPoints.outlineX[k] = p.first, GroundPoints.outlineY[k] = p.second;
  WallModel.outlineCount = k;
}

struct Window {
  float xmin, xmax, ymin, ymax;
};

Window extents(int code) {
  Window w{};
  computeViewExtents(code, w.xmin, w.xmax, w.ymin, w.ymax, 0);
  return w;
}

std::vector<std::string> textsViewFrame() {
  std::vector<std::string> out;
  for (const auto& p : drawtest::primsOf(gfx::PrimKind::Text)) out.push_back(p.text);
  return out;
}

bool hasTextStarting(const std::string& start) {
  for (const auto& t : textsViewFrame())
    if (t.rfind(start, 0) == 0) return true;
  return false;
}

}  // namespace

// A tall model (2 m wide, 10 m high): the height decides, the width follows
// the frame's shape; code 12 centres, the others keep the right edge.
TEST(ComputeViewExtents, ShapeMarginsAndAnchoring) {
  setUpViewFrame();
  setOutline({{0, 0}, {2, 0}, {2, 10}});
  const float w = 11.0f / 0.75f;
  Window g = extents(kExtentsGround);
  EXPECT_NEAR(g.ymin, -1.1f, 1e-4f);
  EXPECT_NEAR(g.ymax, -1.1f + 1.2f * 11.0f, 1e-4f);
  EXPECT_NEAR(g.xmin, 2.0f - 1.1f * w, 1e-4f);
  EXPECT_NEAR(g.xmax, 2.0f + 0.1f * w, 1e-4f);
  Window c = extents(kExtentsWall);
  EXPECT_NEAR(c.xmin, 1.0f - 0.6f * w, 1e-4f);
  EXPECT_NEAR(c.xmax, 1.0f + 0.6f * w, 1e-4f);
  EXPECT_NEAR(c.ymin, g.ymin, 1e-6f);
  // A wide model (10 m by 4 m): the width decides, H = w r.
  setOutline({{0, 0}, {10, 0}, {10, 4}});
  g = extents(kExtentsGround);
  EXPECT_NEAR(g.ymin, -0.75f, 1e-5f);
  EXPECT_NEAR(g.ymax, -0.75f + 9.0f, 1e-4f);
  EXPECT_NEAR(g.xmin, -1.0f, 1e-5f);
  EXPECT_NEAR(g.xmax, 11.0f, 1e-5f);
}

// The system view leaves half the model's height free above it, code 3 three
// quarters.
TEST(ComputeViewExtents, RoomForLoadArrowsAbove) {
  setUpViewFrame();
  setOutline({{0, 0}, {2, 0}, {2, 10}});
  for (int code : {2, 3}) {
    const float h = 1.1f * (10.0f + code * 0.25f * 10.0f);
    const Window s = extents(code);
    EXPECT_NEAR(s.ymin, -h / 10.0f, 1e-4f) << code;
    EXPECT_NEAR(s.ymax - s.ymin, 1.2f * h, 1e-4f) << code;
  }
}

// The boundaries count; degenerate models get 2 m; the centre grid only for
// code 11 with the slope check on and the grid definition chosen.
TEST(ComputeViewExtents, BoundariesDegenerateModelsAndTheCentreGrid) {
  setUpViewFrame();
  setOutline({{3, 1}, {3, 5}});  // one vertical line
  Window v = extents(kExtentsWall);
  EXPECT_NEAR(v.xmax - v.xmin, 1.2f * (1.1f * 4.0f / 0.75f), 1e-4f);
  setOutline({{3, 1}});  // a single point: a 2 m square, then the shape
  v = extents(kExtentsWall);
  EXPECT_NEAR(v.ymax - v.ymin, 1.2f * 2.2f, 1e-4f);
  EXPECT_NEAR((v.xmin + v.xmax) / 2.0f, 3.0f, 1e-5f);

  setOutline({{0, 0}, {10, 0}, {10, 4}});
  SoilLayers.layerCount = 1;
  SoilLayers.boundaryPointCount[1] = 2;
  SoilLayers.boundaryX(1, 1) = -10, SoilLayers.boundaryY(1, 1) = -4;
  SoilLayers.boundaryX(1, 2) = 10, SoilLayers.boundaryY(1, 2) = -4;
  const Window layered = extents(kExtentsGround);
  EXPECT_NEAR(layered.xmin, 10.0f - 1.1f * 20.0f, 1e-4f);
  const Window wallOnly = extents(kExtentsWall);  // the wall views leave the layers out
  EXPECT_NEAR(wallOnly.xmin, 5.0f - 0.6f * 10.0f, 1e-4f);
  EXPECT_NEAR(wallOnly.ymin, -0.75f, 1e-4f);

  CalcParameters.gridCornerX[1] = -30, CalcParameters.gridCornerX[3] = 30, CalcParameters.gridCornerY[3] = 40;
  CalcOptions.slopeCheckOn = kYes;
  CalcOptions.centreDefinition = 2;
  EXPECT_NEAR(extents(kExtentsChecks).xmax, layered.xmax, 1e-5f);
  CalcOptions.centreDefinition = kSlipCentresGrid;
  CalcOptions.slopeCheckOn = kNo;
  EXPECT_NEAR(extents(kExtentsChecks).xmax, layered.xmax, 1e-5f);
  CalcOptions.slopeCheckOn = kYes;
  const Window grid = extents(kExtentsChecks);
  EXPECT_GT(grid.xmax, 30.0f);
  EXPECT_LT(grid.xmin, -30.0f);
  EXPECT_GT(grid.ymax, 40.0f);
  EXPECT_NEAR(extents(kExtentsGround).xmax, layered.xmax, 1e-5f);  // code 1 ignores the grid
}

// yMin lowered by a quarter and xMin by an eighth of the extent, by an
// eighth and a sixteenth once the frame takes more than 3/4 of the device.
TEST(DrawViewFrameFitted, MarginsByTheFrameShareAndOrderedHeights) {
  struct Case {
    int frameW, frameH, deviceW, deviceH;
    float dx, dy;
  } cases[] = {{800, 600, 1600, 1200, 8, 4},
               {1300, 600, 1600, 1200, 16, 8},
               {800, 1000, 1600, 1200, 16, 8},
               {1200, 900, 1600, 1200, 8, 4},  // exactly 3/4 is not more
               {800, 600, 0, 0, 8, 4}};        // no device size known
  for (const Case& c : cases) {
    setUpViewFrame();
    ProgramControl.frameWidth = c.frameW, ProgramControl.frameHeight = c.frameH;
    ProgramControl.deviceWidth = c.deviceW, ProgramControl.deviceHeight = c.deviceH;
    float xmin = 2, xmax = 18, ymin = 13, ymax = 5;  // heights given the wrong way round
    drawViewFrameFitted(xmin, xmax, ymin, ymax, 7, 3);
    EXPECT_FLOAT_EQ(xmin, 2.0f - 16.0f / c.dx) << c.frameW;
    EXPECT_FLOAT_EQ(ymin, 5.0f - 8.0f / c.dy) << c.frameW;
    EXPECT_FLOAT_EQ(xmax, 18.0f);
    EXPECT_FLOAT_EQ(ymax, 13.0f);
    EXPECT_FLOAT_EQ(WorldWindow.xmin, xmin);
    EXPECT_FLOAT_EQ(WorldWindow.ymin, ymin);
    EXPECT_TRUE(hasTextStarting("Berechnungssystem")) << c.frameW;
  }
}

// The caption: the text record, or "M 1:" and the scale while a report
// figure is drawn to a fixed scale; its place (xmin + dx/2, ymin + dy).
TEST(DrawViewFrame, CaptionRecordOrScale) {
  setUpViewFrame();
  setWorldWindow(0, 16, 0, 12);
  drawViewFrame(712, 3);
  EXPECT_TRUE(hasTextStarting("Eingabe"));
  const auto t = drawtest::primsOf(gfx::PrimKind::Text);
  bool placed = false;
  for (const auto& p : t)
    if (p.text.rfind("Eingabe", 0) == 0) {
      EXPECT_NEAR(p.points[0].x, mapWorldToDeviceX(16.0f / 100.0f), 0.5f);
      EXPECT_NEAR(p.points[0].y, mapWorldToDeviceY(12.0f / 40.0f), 0.5f);
      const PaletteRgb c = paletteColour(4);  // drawing colour 3
      EXPECT_NEAR(p.rgb.r, c.r * 255.0f, 1.0f);
      EXPECT_NEAR(p.rgb.g, c.g * 255.0f, 1.0f);
      EXPECT_NEAR(p.rgb.b, c.b * 255.0f, 1.0f);
      placed = true;
    }
  EXPECT_TRUE(placed);
  // The axes: lines in the colour.
  int axisLines = 0;
  for (const auto& p : drawtest::prims())
    if (p.kind != gfx::PrimKind::Text && p.colour == 4) ++axisLines;
  EXPECT_GT(axisLines, 8);

  UiState.printLayout = 1;
  UiState.printScale = 0;  // no scale: the record
  gfx::clearRecording();
  drawViewFrame(712, 3);
  EXPECT_TRUE(hasTextStarting("Eingabe"));
  EXPECT_FALSE(hasTextStarting("M 1:"));

  UiState.printScale = 250;
  gfx::clearRecording();
  drawViewFrame(712, 3);
  EXPECT_FALSE(hasTextStarting("Eingabe"));
  bool scale = false;
  for (const auto& s : textsViewFrame())
    if (s.rfind("M 1:250", 0) == 0) {
      scale = true;
      EXPECT_EQ(s[7], ' ');  // nothing after the digits
    }
  EXPECT_TRUE(scale);
  UiState.printScale = 1234567890;
  gfx::clearRecording();
  drawViewFrame(712, 3);
  EXPECT_TRUE(hasTextStarting("M 1:1234567890"));
  UiState.printLayout = 0;
  gfx::clearRecording();
  drawViewFrame(712, 3);
  EXPECT_FALSE(hasTextStarting("M 1:"));
}
