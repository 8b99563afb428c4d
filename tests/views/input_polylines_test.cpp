// The polylines of the input views on the recording device: layer fills in
// the layer colours, the selected boundary in colour 12, the layer names, the
// groundwater line and the outline-point marker.
#include "views/input_polylines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "draw/draw_test_env.h"
#include "draw/layer_colours.h"
#include "model/hooks/task_ui_hooks.h"
#include "model/records/records.h"
#include "slope/slope_phase_view.h"
#include "views/system_view.h"
#include "wall/view_hooks.h"

namespace {

using gfx::PrimKind;

void setBoundary(int i, std::initializer_list<std::pair<float, float>> pts) {
  int k = 0;
  for (const auto& p : pts) ++k, SoilLayers.boundaryX(i, k) = p.first, SoilLayers.boundaryY(i, k) = p.second;
  SoilLayers.boundaryPointCount[i] = k;
}

// Two layers under a level ground line from x 0 to 10: layer 1 between 0 and
// -2, layer 2 between -2 and -5.
void setUp() {
  drawtest::setUpScreen(800, 600, -1, 11, -6, 3);
  setBoundary(0, {{0, 0}, {10, 0}});
  setBoundary(1, {{0, -2}, {4, -2}, {10, -2}});
  setBoundary(2, {{0, -5}, {10, -5}});
  SoilLayers.layerCount = 2;
  SoilLayers.layerName[1] = "Sand";
  SoilLayers.layerName[2] = "Lehm";
  SoilLayers.parameters(1, kSoilPhi) = 32.5f;
  SoilLayers.parameters(2, kSoilPhi) = 22.5f;
  SoilLayers.parameters(2, kSoilC) = 10;
  ProgramControl.unitTable.colourOutput = 1;
  ProgramControl.currentSelection = -1;
  ProgramControl.currentSubSelection = -1;
  gfx::clearRecording();
}

std::vector<gfx::Primitive> polygons() { return drawtest::primsOf(PrimKind::Polygon); }

int countColour(int entry, PrimKind kind) {
  int n = 0;
  for (const auto& p : drawtest::prims())
    if (p.kind == kind && p.colour == entry) ++n;
  return n;
}

std::vector<gfx::Primitive> textsStarting(const std::string& start) {
  std::vector<gfx::Primitive> out;
  for (const auto& p : drawtest::primsOf(PrimKind::Text))
    if (p.text.rfind(start, 0) == 0) out.push_back(p);
  return out;
}

bool nearPoint(const gfx::Point2& p, float x, float y) {
  // The device may move an edge of a filled polygon by a pixel.
  return std::fabs(p.x - mapWorldToDeviceX(x)) <= 1.0f && std::fabs(p.y - mapWorldToDeviceY(y)) <= 1.0f;
}

}  // namespace

// Colour output 1 fills layer i in drawing colour 20 + i, 2 in the grey set
// 60 + i, anything else not at all; the area runs along the upper boundary and
// back along the lower one.
TEST(LayerBoundaries, LayersFilledInTheirColours) {
  struct Case {
    int fillMode, firstEntry;
  } cases[] = {{1, 21}, {2, 61}, {0, 0}};
  for (const Case& c : cases) {
    setUp();
    ProgramControl.unitTable.colourOutput = c.fillMode;
    drawLayerBoundaries(10, 14);
    const auto fills = polygons();
    if (c.firstEntry == 0) {
      EXPECT_TRUE(fills.empty());
      continue;
    }
    ASSERT_EQ(fills.size(), 2u) << c.fillMode;
    for (int i = 1; i <= 2; ++i) {
      EXPECT_EQ(fills[i - 1].colour, c.firstEntry + i) << c.fillMode;  // drawing colour 20 + i is entry 21 + i
      EXPECT_EQ(fills[i - 1].fillStyle, 0);                               // solid
    }
    const LayerColourSet sand = layerColours(1, 2, 32.5f, 0.0f, WindowSettings.colourScheme);
    const LayerRgb& expected = c.fillMode == 1 ? sand.full : sand.grey;
    EXPECT_NEAR(fills[0].rgb.r, std::min(expected.r, 1.0f) * 255.0f, 1.0f);
    EXPECT_NEAR(fills[0].rgb.g, std::min(expected.g, 1.0f) * 255.0f, 1.0f);
    ASSERT_GE(fills[0].points.size(), 5u);
    EXPECT_TRUE(nearPoint(fills[0].points[0], 0, 0));
    EXPECT_TRUE(nearPoint(fills[0].points[1], 10, 0));
    EXPECT_TRUE(nearPoint(fills[0].points[2], 10, -2));
    EXPECT_TRUE(nearPoint(fills[0].points[4], 0, -2));
  }
}

// The boundary of the selection again in colour 12 with its points numbered
// in the label colour; no selection, no colour 12 and no numbers.
TEST(LayerBoundaries, SelectedBoundaryInColour12) {
  setUp();
  drawLayerBoundaries(10, 14);
  EXPECT_EQ(countColour(13, PrimKind::Line) + countColour(13, PrimKind::Polyline), 0);
  EXPECT_TRUE(textsStarting(" 1").empty());
  const int boundaryLines = countColour(11, PrimKind::Line) + countColour(11, PrimKind::Polyline);
  EXPECT_GT(boundaryLines, 0);

  ProgramControl.currentSelection = 1;
  gfx::clearRecording();
  drawLayerBoundaries(10, 14);
  const int selected = countColour(13, PrimKind::Line) + countColour(13, PrimKind::Polyline);
  EXPECT_GE(selected, 2);  // two segments of boundary 1 (and the pen's start)
  const auto one = textsStarting(" 1");
  const auto three = textsStarting(" 3");
  ASSERT_EQ(one.size(), 1u);
  ASSERT_EQ(three.size(), 1u);
  EXPECT_TRUE(nearPoint(three[0].points[0], 10, -2));
  EXPECT_TRUE(textsStarting(" 4").empty());
}

// Names at the middle of where the layer has thickness: a layer that pinches
// out at x 5 has its name over x 0 .. 4.9; a layer without thickness and the
// label colour 0 give no name; the name colour is drawing colour 15.
TEST(LayerBoundaries, LayerNamesWhereTheLayerHasThickness) {
  setUp();
  setBoundary(1, {{0, -2}, {5, 0}, {10, 0}});
  drawLayerBoundaries(10, 14);
  const auto sand = textsStarting("Sand");
  ASSERT_EQ(sand.size(), 1u);
  EXPECT_NEAR(sand[0].points[0].x, mapWorldToDeviceX(2.45f), 0.5f);
  EXPECT_NEAR(sand[0].points[0].y, mapWorldToDeviceY(-1.0f + 0.2f * 2.45f), 0.5f);
  const PaletteRgb c15 = paletteColour(16);
  EXPECT_NEAR(sand[0].rgb.r, c15.r * 255.0f, 1.0f);
  ASSERT_EQ(textsStarting("Lehm").size(), 1u);

  setBoundary(2, {{0, -2}, {5, 0}, {10, 0}});  // layer 2 without thickness
  gfx::clearRecording();
  drawLayerBoundaries(10, 14);
  EXPECT_TRUE(textsStarting("Lehm").empty());
  EXPECT_EQ(textsStarting("Sand").size(), 1u);

  gfx::clearRecording();
  drawLayerBoundaries(10, 0);
  EXPECT_TRUE(textsStarting("Sand").empty());
}

// A ground line whose extent is not finite, so small that a hundredth of it
// is no step, or so large that one step more overflows, has no scan for the
// names: the layers are drawn, unnamed. (The sanitized build catches the cast
// of a step count that is no number.)
TEST(LayerBoundaries, NoNamesOverAGroundLineWithoutAUsableExtent) {
  const float tiny = 10.0f * std::numeric_limits<float>::denorm_min();
  const float big = std::numeric_limits<float>::max();
  const float inf = std::numeric_limits<float>::infinity();
  const std::pair<float, float> extents[] = {{0.0f, tiny}, {0.0f, inf}, {-big, big}, {0.0f, big}};
  for (const auto& [left, right] : extents) {
    SCOPED_TRACE(right);
    setUp();
    setBoundary(0, {{left, 0}, {right, 0}});
    drawLayerBoundaries(10, 14);
    EXPECT_TRUE(textsStarting("Sand").empty());
    EXPECT_TRUE(textsStarting("Lehm").empty());
  }
}

// The groundwater line dashed in its colour, nothing with the groundwater
// switch 2; selected as polyline 1 it is drawn in colour 12, and while any
// polyline is selected its points are numbered.
TEST(GwLines, DashedNumberedAndSwitchedOff) {
  setUp();
  WaterLines.gwPointCount = 3;
  const float X[] = {0, 5, 10}, Y[] = {-1, -1.5f, -1};
  for (int k = 1; k <= 3; ++k) WaterLines.gwX[k] = X[k - 1], WaterLines.gwY[k] = Y[k - 1];
  CalcOptions.groundwaterOn = kYes;
  drawGwLines(9);
  auto lines = drawtest::prims();
  ASSERT_FALSE(lines.empty());
  for (const auto& p : lines) {
    EXPECT_NE(p.kind, PrimKind::Text);
    EXPECT_EQ(p.colour, 10);
    EXPECT_FALSE(p.dash.empty());  // broken line
  }
  struct Case {
    int sub, entry;
    bool numbers;
  } cases[] = {{1, 13, true}, {2, 10, true}, {0, 10, false}};
  for (const Case& c : cases) {
    ProgramControl.currentSubSelection = c.sub;
    gfx::clearRecording();
    drawGwLines(9);
    EXPECT_EQ(textsStarting(" 2").size(), c.numbers ? 1u : 0u) << c.sub;
    EXPECT_EQ(drawtest::primsOf(PrimKind::Text).size(), c.numbers ? 3u : 0u) << c.sub;
    for (const auto& p : drawtest::prims())
      if (p.kind != PrimKind::Text) {
        EXPECT_EQ(p.colour, c.entry) << c.sub;
      }
  }
  CalcOptions.groundwaterOn = kNo;
  gfx::clearRecording();
  drawGwLines(9);
  EXPECT_TRUE(drawtest::prims().empty());
  // A line of one point draws nothing either.
  CalcOptions.groundwaterOn = kYes;
  WaterLines.gwPointCount = 1;
  ProgramControl.currentSubSelection = 0;
  gfx::clearRecording();
  drawGwLines(9);
  EXPECT_TRUE(drawtest::prims().empty());
}

// A dot with the number 1 at the outline point before the wall's first point;
// nothing when the outline is shorter than that index.
TEST(OutlinePointMarker, DotBeforeTheFirstWallPoint) {
  setUp();
  for (int k = 1; k <= 6; ++k) GroundPoints.outlineX[k] = static_cast<float>(k), GroundPoints.outlineY[k] = -1;
  WallModel.outlineCount = 6;
  WallModel.firstWallPoint = 4;
  drawOutlinePointMarker(15);
  const auto dots = polygons();
  ASSERT_EQ(dots.size(), 1u);
  float cx = 0;
  for (const auto& p : dots[0].points) cx += p.x;
  cx /= static_cast<float>(dots[0].points.size());
  EXPECT_NEAR(cx, mapWorldToDeviceX(3.0f), 0.5f);
  EXPECT_EQ(textsStarting(" 1").size(), 1u);
  WallModel.outlineCount = 3;
  gfx::clearRecording();
  drawOutlinePointMarker(15);
  EXPECT_TRUE(drawtest::prims().empty());
}

// The views fill the hooks of the task model, the wall check and the slope
// phase.
TEST(ViewHooks, InstalledAtStartUp) {
  wallViewHooks = WallViewHooks{};
  slopeViewHooks = SlopeViewHooks{};
  taskUiHooks.drawSystemView = nullptr;
  installViewHooks();
  EXPECT_NE(taskUiHooks.drawSystemView, nullptr);
  EXPECT_NE(wallViewHooks.drawViewFrameFitted, nullptr);
  EXPECT_NE(wallViewHooks.drawViewFrame, nullptr);
  EXPECT_NE(wallViewHooks.drawLayerBoundaries, nullptr);
  EXPECT_NE(wallViewHooks.drawLoads, nullptr);
  EXPECT_NE(wallViewHooks.drawGwLines, nullptr);
  EXPECT_NE(slopeViewHooks.computeViewExtents, nullptr);
  EXPECT_NE(slopeViewHooks.drawWall, nullptr);
  EXPECT_NE(slopeViewHooks.drawBaseResultantAndCentreGrid, nullptr);
  // Through the hook: the groundwater line in the hook's colour.
  setUp();
  CalcOptions.groundwaterOn = kYes;
  WaterLines.gwPointCount = 2;
  WaterLines.gwX[1] = 0, WaterLines.gwX[2] = 10;
  wallViewHooks.drawGwLines(5);
  ASSERT_FALSE(drawtest::prims().empty());
  EXPECT_EQ(drawtest::prims()[0].colour, 6);
  taskUiHooks.drawSystemView = nullptr;
}
