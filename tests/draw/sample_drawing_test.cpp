// A sample drawing on a real graphics frame (offscreen): layers, a shaded
// wall, loads, groundwater, dimensions and axes. The frame's picture is saved
// as screenshots/draw_sample.png in the build folder for a person to look at.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <string>

#include "draw/drawing_steps.h"
#include "draw/frame_services.h"
#include "draw/layer_colours.h"
#include "draw/load_symbols.h"
#include "draw/pen.h"
#include "draw/texts.h"
#include "draw/world_window.h"
#include "kit/graphics/graphics.h"
#include "kit/gui/frame_surface.h"
#include "kit/gui/frames.h"
#include "kit/gui/windows.h"
#include "model/records/program_control.h"
#include "model/records/shell_state.h"
#include "model/records/soil_layers.h"
#include "model/records/wall.h"
#include "support/zero_records.h"
#include "support/task_fixture.h"
#include "support/test_env.h"

namespace {

// Builds the path two folders above LMV_DATA_DIR and creates the screenshots folder first, so that
// the later save does not fail for a missing directory.
std::string screenshotPath() {
  const std::filesystem::path build = std::filesystem::path(LMV_DATA_DIR).parent_path().parent_path();
  std::filesystem::create_directories(build / "screenshots");
  return (build / "screenshots" / "draw_sample.png").string();
}

// The wall: earth side from (10, 13) down to the heel (10.3, 9.4), base to
// the toe (9.0, 9.4), air side up to (9.5, 13).
void buildWall() {
  // Eight points, earth side down to the heel (point 4), base to the toe (point 5), then air side
  // up; the same pair 4, 5 is passed to drawHatchedPolyline below.
  fixture::setOutline("(10 13, 10.1 11, 10.3 10, 10.3 9.4, 9 9.4, 9 10, 9.3 11, 9.5 13)", 4, 5);
}

// Writes the top boundary forwards and the bottom boundary backwards into PolygonBuffer from index
// 1, so the points run once round the band between the two boundaries without crossing.
void fillLayer(int top, int bottom, int colour) {
  int k = 0;
  for (int j = 1; j <= SoilLayers.boundaryPointCount[top]; ++j)
    ++k, PolygonBuffer.x[k] = SoilLayers.boundaryX(top, j), PolygonBuffer.y[k] = SoilLayers.boundaryY(top, j);
  for (int j = SoilLayers.boundaryPointCount[bottom]; j >= 1; --j)
    ++k, PolygonBuffer.x[k] = SoilLayers.boundaryX(bottom, j), PolygonBuffer.y[k] = SoilLayers.boundaryY(bottom, j);
  // Style 0 keeps the outline around the solid fill; a negative style would leave the outline out.
  drawHatchedPolygon(k, 0, colour, kSolidFill);
}

}  // namespace

// The order matters: the frame is created and drawn before viewFrameId is set, because
// selectGraphicsWindow reads the frame's size into ProgramControl and the device window.
TEST(SampleDrawing, LayersWallLoadsAndAxesOnAFrame) {
  zeroAllRecordsForTest();
  WorldWindow = WorldWindowRecord{};
  ViewScale = ViewScaleRecord{};
  gui::closeMenu();
  gfx::openGino();
  gfx::oglWin();
  const int window = gui::createMasterWindow(0, 0, 820, 620, "Zeichnung");
  const int frame = gui::createGraphicsFrame(window, 10, 10, 800, 600);
  gui::drawWindow(window);
  ProgramControl.viewFrameId = frame;
  initGraphicsStyle();
  selectGraphicsWindow(kInputViewWindow, -1);  // white background, mode 0
  EXPECT_EQ(ProgramControl.frameWidth, 800);
  EXPECT_EQ(ProgramControl.frameHeight, 600);
  EXPECT_EQ(WorldWindow.deviceX1, 800.0f);
  EXPECT_EQ(WorldWindow.rememberedDeviceY1, 600.0f);
  EXPECT_EQ(WorldWindow.ymax, 100.0f);  // plain mode resets the world window

  // Set only after the window selection, which put the world window back to 0..100 as checked
  // above.
  setWorldWindow(-1.0f, 16.0f, 4.5f, 15.0f);
  fixture::setGround("(0 10, 9.3 10, 10.72 13, 15 13)");
  fixture::setBoundary(1, "(0 8, 15 7.5)");
  fixture::setBoundary(2, "(0 5, 15 5)");
  // Two layers between the ground and the two boundaries, filled as bands 0 to 1 and 1 to 2 below.
  SoilLayers.layerCount = 2;
  const float phi[] = {30, 22.5f};
  const float c[] = {0, 15};
  defineLayerColours(2, phi, c);
  fillLayer(0, 1, 21);
  fillLayer(1, 2, 22);

  buildWall();
  // Passing the address of element 1 hands the 1-based outline to the routine as an array of its
  // eight points.
  drawHatchedPolyline(&GroundPoints.outlineX[1], &GroundPoints.outlineY[1], 8, 4, 5, 0, -1);

  movePenTo(0, 9);  // groundwater
  drawDashedLine(15, 8.8f, 1, 9);
  drawDistributedLoad(kLoadWithValues, 11.5f, 13, 14.5f, 13, 10, 15, 0, 0.3f, 0.05f, 4);
  // Start and end are both (11, 13), with equal values at both ends.
  drawDistributedLoad(kLoadWithValues, 11, 13, 11, 13, 25, 25, 0, 0.3f, 0.05f, 12);
  char height[] = "3.60";
  drawDimensionLine(3, 9.0f, 13.0f, 9.0f, 9.4f, 8.0f, 0, height, 4);
  drawAngleArc(10.3f, 10.0f, 0.1f, 3, 1.0f);
  drawCircle(3, 12, 0.6f, 2, 5, 4);  // a hatched circle
  float T = 0.15f;
  const float L = 0.15f;
  drawAxes(kXAxis, WorldWindow.xmin, WorldWindow.xmax, WorldWindow.ymin, WorldWindow.ymax, L, T, 0);
  // T is passed by reference and drawAxes may change it, so it is set back to 0.15 before the
  // second axis.
  T = 0.15f;
  drawAxes(kYAxis, WorldWindow.xmin, WorldWindow.xmax, WorldWindow.ymin, WorldWindow.ymax, L, T, 0);
  char caption[] = "Berechnungssystem M 1:100";
  // The length leaves out the terminating NUL of the array.
  drawTextAt(8, 8, 0, 0, 0, caption, sizeof caption - 1, 0, kTextLarge, 0);
  // Flushed before the frame's image is read, so the drawing has reached it.
  gfx::flushGraphics();

  const QImage* image = gui::graphicsFrameImage(frame);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width(), 800);
  EXPECT_TRUE(image->save(QString::fromStdString(screenshotPath())));
  // Something was drawn: the frame is not plain white.
  int coloured = 0;
  // Samples every seventh pixel in both directions: 115 columns by 86 rows on 800 by 600, about
  // 9,900 samples, of which more than 1000 must be non-white.
  for (int y = 0; y < image->height(); y += 7)
    for (int x = 0; x < image->width(); x += 7)
      if (image->pixel(x, y) != qRgb(255, 255, 255)) ++coloured;
  EXPECT_GT(coloured, 1000);
  gui::closeMenu();
}

// The same routines in report mode draw into a metafile picture, which the
// end of the drawing step writes.
TEST(SampleDrawing, ReportPictureIsWrittenByTheEndOfTheDrawingStep) {
  zeroAllRecordsForTest();
  WorldWindow = WorldWindowRecord{};
  gfx::openGino();
  const std::string path = testenv::tempPath("bild.wmf");
  gfx::wmf(80, 1600, 1200);
  gfx::setDeviceFilename(path);
  // Recording output in colour with the page size set by hand, since no screen frame is opened in
  // this test.
  ProgramControl.unitTable.outputMode = kOutputRecording;
  ProgramControl.unitTable.colourOutput = 1;
  ProgramControl.frameWidth = 1600;
  ProgramControl.frameHeight = 1200;
  initGraphicsStyle();
  float xmin = 0, xmax = 10, ymin = 0, ymax = 5;
  // Widens the window to the page's shape and stores it in WorldWindow, so the following drawing
  // maps onto the 1600 by 1200 picture.
  fitWorldWindowToPage(xmin, xmax, ymin, ymax);
  buildWall();
  drawHatchedPolyline(&GroundPoints.outlineX[1], &GroundPoints.outlineY[1], 8, 4, 5, 12, -1);
  drawDistributedLoad(kLoadWithValues, 3, 2, 6, 2, 10, 10, 0, 0.2f, 0.1f, 12);
  float T = 0.1f;
  drawAxes(kXAxis, WorldWindow.xmin, WorldWindow.xmax, WorldWindow.ymin, WorldWindow.ymax, 0.1f, T, 0);
  finishDrawingStep(0, 0);
  // Both the flag and a file of more than 200 bytes show that finishDrawingStep wrote the picture
  // to the named file.
  EXPECT_TRUE(gfx::lastPictureWritten());
  EXPECT_GT(std::filesystem::file_size(path), 200u);
}

TEST(ActivateGraphicsFrame, BackgroundsAndTheSketchWindow) {
  zeroAllRecordsForTest();
  WorldWindow = WorldWindowRecord{};
  gui::closeMenu();
  gfx::openGino();
  gfx::oglWin();
  const int window = gui::createMasterWindow(0, 0, 420, 320, "Rahmen");
  const int frame = gui::createGraphicsFrame(window, 10, 10, 400, 300);
  gui::drawWindow(window);
  struct Case {
    int mode, editorOpen;
    float grey;
  } cases[] = {{1, 0, 0.5f}, {1, 1, 0.4f}, {9, 0, 0.7f}, {2, 0, 1.0f}};
  for (const auto& c : cases) {
    // The world window is set to -5..5 again in every case, because each mode other than 1
    // replaces it.
    UiState.editorOpen = c.editorOpen;
    WorldWindow.xmin = -5, WorldWindow.xmax = 5, WorldWindow.ymin = -5, WorldWindow.ymax = 5;
    WorldWindow.sketchAspect = 0.75f;
    activateGraphicsFrame(frame, c.mode);
    float r, g, b;
    gfx::enqRGB(0, r, g, b);
    EXPECT_FLOAT_EQ(r, c.grey) << c.mode;
    EXPECT_FLOAT_EQ(b, c.grey) << c.mode;
    EXPECT_EQ(WorldWindow.deviceX1, 400.0f);
    EXPECT_EQ(WorldWindow.deviceY1, 300.0f);
    if (c.mode == 1) {
      EXPECT_EQ(WorldWindow.xmin, -5.0f);  // the world window stays
    } else {
      EXPECT_EQ(WorldWindow.xmin, 0.0f);
      EXPECT_EQ(WorldWindow.xmax, 100.0f);
      // The reset window is 0..100 wide and 100 / sketchAspect high, here 133.3.
      EXPECT_FLOAT_EQ(WorldWindow.ymax, 100.0f / 0.75f);
    }
    const QImage* image = gui::graphicsFrameImage(frame);
    ASSERT_NE(image, nullptr);
    // The centre pixel's red channel is the grey rounded to 0..255: 0.5 gives 127.5 + 0.5,
    // truncated to 128; 0.7 gives 179.
    EXPECT_EQ(qRed(image->pixel(200, 150)), static_cast<int>(c.grey * 255.0f + 0.5f)) << c.mode;
  }
  gui::closeMenu();
}
