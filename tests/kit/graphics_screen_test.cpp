// The screen device: device y grows upwards, the frame's coordinate range is
// mapped onto its image, flushes are coalesced, frames clear to entry 0.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <cmath>
#include <cstdio>

#include "kit/graphics/device_screen.h"
#include "kit/graphics/graphics.h"
#include "kit/graphics/recording.h"
#include "kit/gui/frame_surface.h"
#include "kit/gui/frame_widget.h"
#include "kit/gui/frames.h"
#include "kit/gui/registry.h"
#include "kit/gui/windows.h"

namespace {

bool reddish(QRgb p) { return qRed(p) > 150 && qGreen(p) < 100 && qBlue(p) < 100; }

int redInRow(const QImage& img, int row) {
  int n = 0;
  for (int x = 0; x < img.width(); ++x) n += reddish(img.pixel(x, row));
  return n;
}

class ScreenDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    gfx::openGino();
    gfx::oglWin();
    image_ = QImage(200, 100, QImage::Format_RGB32);
    image_.fill(Qt::white);
    gfx::defineRGB(13, 1, 0, 0);
    gfx::setLineColour(13);
  }
  void TearDown() override {
    gfx::setScreenOff(false);
    gfx::setTestScreen(nullptr, 0, 0, 0, 0);
    gfx::setRepaintHook({});
    gfx::setFlushInterval(100);
    gfx::closeGino();
  }
  QImage image_;
};

TEST_F(ScreenDevice, DeviceYGrowsUpwards) {
  gfx::setTestScreen(&image_, 0, 200, 0, 100);
  gfx::moveTo2D(20, 10);
  gfx::drawLineTo2D(180, 10);
  EXPECT_GT(redInRow(image_, 89) + redInRow(image_, 90), 100);  // 10 above the bottom
  EXPECT_EQ(redInRow(image_, 10), 0);
}

TEST_F(ScreenDevice, CoordinateRangeIsMappedOntoTheImage) {
  // A frame of 200 x 100 pixels with the range 0..1000 x 0..750 (not even
  // the same shape): the device point (500, 375) is the image centre.
  gfx::setTestScreen(&image_, 0, 1000, 0, 750);
  float x, y;
  gfx::enqDrawingLimits(x, y);
  EXPECT_EQ(x, 1000.0f);
  EXPECT_EQ(y, 750.0f);
  gfx::moveTo2D(450, 375);
  gfx::drawLineTo2D(550, 375);
  EXPECT_TRUE(reddish(image_.pixel(100, 50)) || reddish(image_.pixel(100, 49)));
  EXPECT_FALSE(reddish(image_.pixel(100, 20)));
  // A solid fill over the lower left quarter of the range.
  gfx::moveTo2D(0, 0);
  const float fx[] = {500, 500, 0}, fy[] = {0, 375, 375};
  gfx::fillPolygonTo2D(fx, fy, 3, 0);
  EXPECT_TRUE(reddish(image_.pixel(50, 75)));
  EXPECT_FALSE(reddish(image_.pixel(150, 25)));
}

TEST_F(ScreenDevice, FlushesAreCoalescedUnlessAskedForEveryOne) {
  gfx::setTestScreen(&image_, 0, 200, 0, 100);
  int requests = 0, immediate = 0;
  gfx::setRepaintHook([&](int, bool now) {
    ++requests;
    immediate += now;
  });
  gfx::setFlushInterval(10000);
  for (int i = 0; i < 1000; ++i) {
    gfx::moveTo2D(0, 0);
    gfx::drawLineTo2D(static_cast<float>(i % 200), 50);
    gfx::flushGraphics();
  }
  EXPECT_EQ(requests, 1000);
  EXPECT_EQ(immediate, 1);  // the first; the rest wait for the event loop
  gfx::setFlushInterval(0);
  immediate = 0;
  for (int i = 0; i < 5; ++i) gfx::flushGraphics();
  EXPECT_EQ(immediate, 5);
}

TEST_F(ScreenDevice, SuspendedWhileAPictureIsOpenAndBackAfterGuiWin) {
  gfx::setTestScreen(&image_, 0, 200, 0, 100);
  gfx::suspendDevice();
  gfx::moveTo2D(0, 50);
  gfx::drawLineTo2D(200, 50);
  EXPECT_EQ(redInRow(image_, 50) + redInRow(image_, 49), 0);
  gfx::wmf(80, 640, 480);  // no file name: nothing written
  gfx::drawLineTo2D(0, 50);
  gfx::guiWin();
  EXPECT_EQ(redInRow(image_, 50) + redInRow(image_, 49), 0);
  gfx::moveTo2D(0, 50);
  gfx::drawLineTo2D(200, 50);
  EXPECT_GT(redInRow(image_, 50) + redInRow(image_, 49), 150);
}

// A screen kept off (a batch run no one sees) stays off through pictures and
// guiWin, keeps its frame's limits for what is computed from them, and draws
// again once it is on.
TEST_F(ScreenDevice, KeptOffThroughPicturesUntilTurnedOn) {
  gfx::setTestScreen(&image_, 0, 200, 0, 100);
  gfx::setScreenOff(true);
  EXPECT_FALSE(gfx::outputTaken());
  float x = 0, y = 0;
  gfx::enqDrawingLimits(x, y);
  EXPECT_EQ(x, 200.0f);
  EXPECT_EQ(y, 100.0f);
  gfx::moveTo2D(0, 50);
  gfx::drawLineTo2D(200, 50);
  gfx::wmf(80, 640, 480);  // no file name: nothing written
  EXPECT_TRUE(gfx::outputTaken());
  gfx::guiWin();
  gfx::oglWin();
  EXPECT_FALSE(gfx::outputTaken());
  gfx::moveTo2D(0, 50);
  gfx::drawLineTo2D(200, 50);
  EXPECT_EQ(redInRow(image_, 50) + redInRow(image_, 49), 0);
  gfx::setScreenOff(false);
  EXPECT_TRUE(gfx::outputTaken());
  gfx::moveTo2D(0, 50);
  gfx::drawLineTo2D(200, 50);
  EXPECT_GT(redInRow(image_, 50) + redInRow(image_, 49), 150);
}

// Whether drawing lands anywhere: a screen without a frame or suspended drops
// it; a picture, the recording device, the recording tap and a frame take it.
TEST_F(ScreenDevice, OutputIsTakenOnlyWhereSomethingKeepsIt) {
  EXPECT_FALSE(gfx::outputTaken());  // no frame is active
  gfx::setTestScreen(&image_, 0, 200, 0, 100);
  EXPECT_TRUE(gfx::outputTaken());
  gfx::suspendDevice();
  EXPECT_FALSE(gfx::outputTaken());
  gfx::startRecording();
  EXPECT_TRUE(gfx::outputTaken());
  gfx::stopRecording();
  gfx::openRecordingDevice(640, 480);
  EXPECT_TRUE(gfx::outputTaken());
  gfx::closeDevice();
  gfx::suspendDevice();
  gfx::wmf(80, 640, 480);
  EXPECT_TRUE(gfx::outputTaken());
  gfx::guiWin();  // back to the screen
  EXPECT_TRUE(gfx::outputTaken());
  gfx::setTestScreen(nullptr, 0, 0, 0, 0);
  gui::initializeMenu();
  const int master = gui::createMasterWindow(0, 0, 600, 400, "Graphik");
  const int frame = gui::createGraphicsFrame(master, 10, 30, 320, 240);
  gui::activateGraphicsFrame(frame);
  EXPECT_TRUE(gfx::outputTaken());
  gui::closeMenu();
  EXPECT_FALSE(gfx::outputTaken());
}

TEST_F(ScreenDevice, DrawsIntoTheGuiKitsActiveFrameAndClearsWithEntryZero) {
  gui::initializeMenu();
  const int master = gui::createMasterWindow(0, 0, 600, 400, "Graphik");
  const int frame = gui::createGraphicsFrame(master, 10, 30, 320, 240);
  ASSERT_GT(frame, 0);
  gui::activateGraphicsFrame(frame);
  gui::setGraphicsFrameBounds(frame, 0, 320, 0, 240);
  gfx::defineRGB(0, 0.5f, 0.5f, 0.5f);
  gfx::startRecording();
  gui::clearGraphicsFrame(frame);
  QImage* img = gui::graphicsFrameImage(frame);
  ASSERT_NE(img, nullptr);
  EXPECT_EQ(img->pixel(5, 5), qRgb(128, 128, 128));
  gfx::moveTo2D(10, 230);  // near the top
  gfx::drawLineTo2D(310, 230);
  gfx::flushGraphics();
  EXPECT_GT(redInRow(*img, 10) + redInRow(*img, 9), 250);
  gfx::stopRecording();
  ASSERT_EQ(gfx::recording().primitives.size(), 2u);
  EXPECT_EQ(gfx::recording().primitives[0].kind, gfx::PrimKind::Clear);
  EXPECT_EQ(gfx::recording().primitives[0].rgb, (gfx::Rgb{128, 128, 128}));
  gui::closeMenu();
  // No frame any more: drawing goes nowhere and does not crash.
  gfx::drawLineTo2D(0, 0);
  gfx::flushGraphics();
}

// A screen kept off answers with its frame's range and size but makes no
// image for it: drawing goes nowhere, and nothing is painted that no one sees.
TEST_F(ScreenDevice, KeptOffTheFrameHoldsNoImageYetAnswersItsRange) {
  gui::initializeMenu();
  const int master = gui::createMasterWindow(0, 0, 600, 400, "Graphik");
  const int frame = gui::createGraphicsFrame(master, 10, 30, 320, 240);
  ASSERT_GT(frame, 0);
  auto* widget = static_cast<gui::detail::FrameWidget*>(gui::detail::widgetOf(frame));
  gfx::setScreenOff(true);
  gui::activateGraphicsFrame(frame);
  float x = 0, y = 0;
  gfx::enqDrawingLimits(x, y);
  EXPECT_EQ(x, 320.0f);
  EXPECT_EQ(y, 240.0f);
  gui::setGraphicsFrameBounds(frame, 0, 1000, 0, 750);
  gfx::enqDrawingLimits(x, y);
  EXPECT_EQ(x, 1000.0f);
  EXPECT_EQ(y, 750.0f);
  gfx::moveTo2D(10, 230);
  gfx::drawLineTo2D(310, 230);
  gfx::flushGraphics();
  EXPECT_FALSE(widget->hasImage());
  gfx::setScreenOff(false);
  gui::closeMenu();
}

}  // namespace

namespace {

// A calculation that draws every slip circle and flushes after each: the
// flushes must not turn into as many repaints of the frame.
TEST_F(ScreenDevice, ManyFlushedCirclesStayCheap) {
  gui::initializeMenu();
  const int master = gui::createMasterWindow(0, 0, 900, 700, "Graphik");
  const int frame = gui::createGraphicsFrame(master, 10, 30, 800, 600);
  gui::manage(master);
  gui::activateGraphicsFrame(frame);
  gfx::setFlushInterval(100);
  QElapsedTimer t;
  t.start();
  float xs[73], ys[73];
  for (int c = 0; c < 2000; ++c) {
    const float xc = 400.0f + (c % 40) * 2.0f, yc = 300.0f + (c / 40) * 2.0f, r = 100.0f + (c % 17);
    for (int i = 0; i < 73; ++i) {
      const float a = i * 5.0f * 3.14159274f / 180.0f;
      xs[i] = xc + r * std::cos(a);
      ys[i] = yc + r * std::sin(a);
    }
    gfx::moveTo2D(xs[72], ys[72]);
    gfx::drawPolylineTo2D(xs, ys, 73);
    gfx::flushGraphics();
  }
  const qint64 ms = t.elapsed();
  std::fprintf(stderr, "2000 circles with a flush each: %lld ms\n", static_cast<long long>(ms));
  EXPECT_LT(ms, 20000);
  const QImage* img = gui::graphicsFrameImage(frame);
  ASSERT_NE(img, nullptr);
  int drawn = 0;
  for (int x = 0; x < img->width(); ++x) drawn += qGray(img->pixel(x, 300)) < 128;
  EXPECT_GT(drawn, 10);
  gui::closeMenu();
}

}  // namespace
