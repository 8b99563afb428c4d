// The world window, its fit to the device window and the picture, the pixel
// and grid mappings and the drawing colours.
#include "draw/world_window.h"

#include <gtest/gtest.h>

#include "draw/frame_services.h"
#include "draw_test_env.h"
#include "model/records/editing_state.h"

using namespace drawtest;

TEST(FitWorldToDeviceAspect, SquareWorldInATwoToOneDeviceIsCentred) {
  setUpScreen(400, 200, 0, 10, 0, 10);
  EXPECT_FLOAT_EQ(WorldWindow.scale, 20.0f);
  EXPECT_FLOAT_EQ(WorldWindow.xMargin, 100.0f);  // a quarter of the device width
  EXPECT_FLOAT_EQ(WorldWindow.yMargin, 0.0f);
  EXPECT_FLOAT_EQ(WorldWindow.xmax, 20.0f);  // xmin + 2 * width
  EXPECT_FLOAT_EQ(WorldWindow.ymax, 10.0f);
  EXPECT_FLOAT_EQ(ViewScale.secondScale, 20.0f);
  EXPECT_FLOAT_EQ(mapWorldToDeviceX(0), 100.0f);
  EXPECT_FLOAT_EQ(mapWorldToDeviceX(10), 300.0f);
  EXPECT_FLOAT_EQ(mapWorldToDeviceY(10), 200.0f);
}

TEST(FitWorldToDeviceAspect, WideWorldKeepsItsWidthAndGrowsUpwards) {
  setUpScreen(400, 200, 0, 40, 0, 10);
  EXPECT_FLOAT_EQ(WorldWindow.scale, 10.0f);
  EXPECT_FLOAT_EQ(WorldWindow.xMargin, 0.0f);
  EXPECT_FLOAT_EQ(WorldWindow.yMargin, 0.0f);
  EXPECT_FLOAT_EQ(WorldWindow.xmax, 40.0f);
  EXPECT_FLOAT_EQ(WorldWindow.ymax, 20.0f);
}

TEST(FitWorldToDeviceAspect, ZeroSizesGiveScaleOneWithoutDivision) {
  struct Case {
    float dw, dh, xmin, xmax, ymin, ymax;
  } cases[] = {{0, 200, 0, 10, 0, 10}, {400, 0, 0, 10, 0, 10}, {0, 0, 0, 10, 0, 10},
               {400, 200, 5, 5, 0, 10},  {400, 200, 0, 10, 3, 3}, {400, 200, 5, 5, 3, 3}};
  for (const auto& c : cases) {
    setUpScreen(c.dw, c.dh, c.xmin, c.xmax, c.ymin, c.ymax);
    EXPECT_EQ(WorldWindow.scale, 1.0f);
    EXPECT_EQ(WorldWindow.xMargin, 0.0f);
    EXPECT_EQ(WorldWindow.yMargin, 0.0f);
    EXPECT_EQ(WorldWindow.xmax, c.xmax);  // unchanged, finite
    EXPECT_EQ(WorldWindow.ymax, c.ymax);
  }
}

// Margins at the left and the bottom: a share 1/xDivisor of the width and
// 1/yDivisor of the height, halved once the frame takes more than three
// quarters of the screen in either direction. Worked by hand on a window of
// 0..16 by 0..8: divisors 8 and 4 give xmin -2 and ymin -2; doubled, -1 and -1.
TEST(AddPictureMargins, HalvedForAFrameThatFillsMostOfTheScreen) {
  struct Case {
    int frameW, frameH, deviceW, deviceH;
    float xmin, ymin;
  } cases[] = {
      {600, 400, 1000, 800, -2.0f, -2.0f},  // 0.6 and 0.5 of the screen
      {750, 600, 1000, 800, -2.0f, -2.0f},  // exactly three quarters: not more
      {800, 400, 1000, 800, -1.0f, -1.0f},  // wider than three quarters
      {600, 700, 1000, 800, -1.0f, -1.0f},  // higher than three quarters
  };
  zeroAllRecordsForTest();
  for (const Case& c : cases) {
    ProgramControl.frameWidth = c.frameW;
    ProgramControl.frameHeight = c.frameH;
    ProgramControl.deviceWidth = c.deviceW;
    ProgramControl.deviceHeight = c.deviceH;
    float xmin = 0.0f, ymin = 0.0f;
    addPictureMargins(xmin, 16.0f, ymin, 8.0f, 8.0f, 4.0f);
    EXPECT_EQ(xmin, c.xmin) << c.frameW << "x" << c.frameH;
    EXPECT_EQ(ymin, c.ymin) << c.frameW << "x" << c.frameH;
  }
}

TEST(SetWorldWindow, LockKeepsTheWindowButRefits) {
  setUpScreen(400, 200, 0, 40, 0, 10);
  WindowSettings.worldWindowLocked = 1;
  WorldWindow.deviceX1 = 200;  // a new device shape
  setWorldWindow(100, 200, 100, 200);
  EXPECT_EQ(WorldWindow.xmin, 0.0f);
  EXPECT_EQ(WorldWindow.xmax, 40.0f);
  EXPECT_FLOAT_EQ(WorldWindow.scale, 5.0f);  // refitted to 200 wide
}

TEST(SetWorldWindow, ZoomedEditorRebuildsTheWindowAroundItsCentre) {
  setUpScreen(400, 400, 0, 10, 0, 10);  // saved window 0..10 at zoom 1
  UiState.editorOpen = 1;
  ViewScale.zoomFactor = 2.0f;
  setWorldWindow(10, 20, 10, 20);  // centre (15, 15), half sizes 10 / 2 / 2
  EXPECT_FLOAT_EQ(WorldWindow.xmin, 12.5f);
  EXPECT_FLOAT_EQ(WorldWindow.xmax, 17.5f);
  EXPECT_FLOAT_EQ(WorldWindow.ymin, 12.5f);
  EXPECT_FLOAT_EQ(WorldWindow.ymax, 17.5f);
  EXPECT_EQ(ViewScale.savedXmax, 10.0f);  // not taken while zoomed
}

TEST(InitGraphicsStyle, PaletteGridStepZoomAndLock) {
  setUpScreen(400, 200, 0, 10, 0, 10);
  WindowSettings.worldWindowLocked = 1;
  ViewScale.zoomFactor = 3;
  EditPoints.gridStep = 0;
  initGraphicsStyle();
  float r, g, b;
  gfx::enqRGB(7, r, g, b);
  EXPECT_FLOAT_EQ(r, 0.6f);
  EXPECT_FLOAT_EQ(g, 0.35f);
  EXPECT_FLOAT_EQ(b, 0.0f);
  gfx::enqRGB(92, r, g, b);
  EXPECT_FLOAT_EQ(g, 0.6f);
  EXPECT_EQ(EditPoints.gridStep, 0.001f);
  EXPECT_EQ(ViewScale.zoomFactor, 1.0f);
  EXPECT_EQ(WindowSettings.worldWindowLocked, 0);
}

TEST(MapPixelAndGrid, PixelRowsCountFromTheTopAndTheGridScalesInReportMode) {
  setUpScreen(400, 200, 0, 20, 0, 10);
  EXPECT_FLOAT_EQ(mapPixelToWorldX(200), 10.0f);
  EXPECT_FLOAT_EQ(mapPixelToWorldY(200), 0.0f);  // bottom row
  EXPECT_FLOAT_EQ(mapPixelToWorldY(0), 10.0f);
  EXPECT_EQ(mapGridToPictureX(320), 320);  // screen: unchanged
  setUpPicture(1600, 1200, 0, 20, 0, 10, 1);
  EXPECT_EQ(mapGridToPictureX(320), 800);
  EXPECT_EQ(mapGridToPictureY(175), 600);
  EXPECT_FLOAT_EQ(mapWorldToPictureX(5), 400.0f);  // stretched, no margins
  EXPECT_FLOAT_EQ(mapWorldToPictureY(5), 600.0f);
  EXPECT_FLOAT_EQ(mapWorldToOutputX(5), 400.0f);
}

TEST(FitWorldWindowToPage, PageShapeMarginsAndFixedLandscapeScale) {
  setUpPicture(1600, 1200, 0, 1, 0, 1, 1);
  float xmin = 0, xmax = 10, ymin = 0, ymax = 2;
  fitWorldWindowToPage(xmin, xmax, ymin, ymax);
  EXPECT_FLOAT_EQ(xmin, -1.0f);
  EXPECT_FLOAT_EQ(xmax, 11.0f);
  EXPECT_FLOAT_EQ(ymin, -0.75f);
  EXPECT_FLOAT_EQ(ymax, 8.25f);
  EXPECT_EQ(WorldWindow.xmin, xmin);
  EXPECT_EQ(WorldWindow.ymax, ymax);

  float a = 0, b = 1, c = 0, d = 10;  // tall: widened to the left
  fitWorldWindowToPage(a, b, c, d);
  EXPECT_FLOAT_EQ(b - a, 10.0f / 0.75f * 1.2f);  // xmin = xmax - h / T, then 10 % each side

  UiState.landscape = 1;
  UiState.printScale = 100;
  xmin = 0, xmax = 10, ymin = 0, ymax = 2;
  fitWorldWindowToPage(xmin, xmax, ymin, ymax);
  EXPECT_FLOAT_EQ(xmin, 11.0f - 21.7f);
  EXPECT_FLOAT_EQ(ymax, -0.75f + 16.05f);
}

TEST(ApplyDrawingColour, ScreenAndReportEntries) {
  struct Case {
    int outputMode, colourOutput, c, entry;
  } cases[] = {
      {0, 1, 0, 1},   {0, 1, 12, 13}, {0, 0, 12, 13}, {0, 1, -14, 15}, {0, 1, 25, 26}, {0, 1, 90, 91},
      {2, 1, 12, 5},  {2, 0, 12, 1},  {2, 1, 7, 8},   {2, 0, 7, 8},    {2, 0, 8, 9},   {2, 1, 15, 1},
      {2, 1, 16, 16}, {2, 0, 16, 1},  {2, 1, 3, 4},   {2, 0, 3, 1},    {2, 0, 25, 46}, {2, 1, 41, 62},
      {2, 0, 65, 66}, {2, 0, 93, 94}, {2, 1, 9, 2},   {2, 1, 14, 7},
  };
  setUpScreen(400, 200, 0, 10, 0, 10);
  for (const auto& c : cases) {
    ProgramControl.unitTable.outputMode = c.outputMode;
    ProgramControl.unitTable.colourOutput = c.colourOutput;
    applyDrawingColour(c.c, kLineColourUse);
    EXPECT_EQ(gfx::enqLineColour(), c.entry) << "mode " << c.outputMode << " colour " << c.colourOutput << " c "
                                             << c.c;
  }
}

TEST(ApplyDrawingColour, FillUseCopiesThePaletteColourIntoTheWorkEntry) {
  setUpScreen(400, 200, 0, 10, 0, 10);
  applyDrawingColour(4, kFillColourUse);  // entry 5: (0.75, 0, 0)
  EXPECT_EQ(gfx::enqLineColour(), 18);
  float r, g, b;
  gfx::enqRGB(18, r, g, b);
  EXPECT_FLOAT_EQ(r, 0.75f);
  EXPECT_FLOAT_EQ(g, 0.0f);
  applyDrawingColour(30, kFillColourUse);  // entry 31: the work entry keeps its colour
  gfx::enqRGB(18, r, g, b);
  EXPECT_FLOAT_EQ(r, 0.75f);
  EXPECT_EQ(gfx::enqLineColour(), 18);
}

TEST(FrameServices, StandardColoursAndRemoveBlanks) {
  setUpScreen(400, 200, 0, 10, 0, 10);
  defineStandardColours();
  float r, g, b;
  gfx::enqRGB(21, r, g, b);
  EXPECT_NEAR(b, 0.627451f, 1e-6f);
  gfx::enqRGB(22, r, g, b);
  EXPECT_NEAR(r, 0.74902f, 1e-6f);

  char label[21] = "      8.00\0XYZ      ";
  removeBlanks(label, 11, 20);
  EXPECT_EQ(std::string(label, 20), std::string("8.00\0      XYZ      ", 20));
  char text[] = "a b  c";
  removeBlanks(text, 4, 6);  // only the first 4 characters
  EXPECT_EQ(std::string(text), "ab   c");
}
