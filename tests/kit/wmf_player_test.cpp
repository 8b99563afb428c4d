// The metafile player: a drawing made through the interface looks the same
// drawn from the recording and played back from the metafile; damaged
// metafiles never crash the player.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <random>

#include "kit/base/cp1252.h"
#include "kit/graphics/graphics.h"
#include "kit/graphics/painter_render.h"
#include "kit/graphics/recording.h"
#include "kit/graphics/wmf_player.h"
#include "kit/graphics/wmf_writer.h"
#include "support/test_env.h"

namespace {

// Lines (solid, thick, dashed), a polyline, a solid and a hatched polygon
// and texts at two angles, on 1600 x 1104 drawing limits.
std::string drawScene() {
  const std::string path = testenv::tempPath("scene.wmf");
  gfx::openGino();
  gfx::wmf(80, 640, 480);
  gfx::setDeviceFilename(path);
  gfx::setDrawingLimits(1600, 1104);
  gfx::startRecording();
  gfx::defineRGB(2, 0, 0, 0.75f);
  gfx::defineRGB(5, 0.75f, 0, 0);
  gfx::defineRGB(3, 0, 0.6f, 0);
  gfx::setLineColour(1);
  gfx::moveTo2D(2, 2);
  const float bx[] = {2, 1598, 1598, 2}, by[] = {1102, 1102, 2, 2};
  gfx::drawPolylineTo2D(bx, by, 4);
  gfx::setLineWidth(6);
  gfx::setLineColour(2);
  gfx::moveTo2D(100, 100);
  gfx::drawLineTo2D(1500, 900);
  gfx::setLineWidth(0.01f);
  gfx::setBrokenLine(2);
  gfx::moveTo2D(100, 1000);
  gfx::drawLineTo2D(1500, 1000);
  gfx::setBrokenLine(0);
  gfx::setLineColour(5);
  gfx::moveTo2D(200, 200);
  const float fx[] = {700, 450}, fy[] = {200, 700};
  gfx::fillPolygonTo2D(fx, fy, 2, 0);
  gfx::setLineColour(3);
  gfx::moveTo2D(900, 200);
  const float hx[] = {1400, 1400, 900}, hy[] = {200, 700, 700};
  gfx::fillPolygonTo2D(hx, hy, 3, 2);
  gfx::setLineColour(1);
  gfx::setCharSize(24, 48);
  gfx::setStrAngle(0);
  gfx::moveTo2D(150, 800);
  gfx::displayStr(W("Bodenpressung Größe 1,5"));
  gfx::setStrAngle(90);
  gfx::moveTo2D(1550, 150);
  gfx::displayStr(W("Übermaß"));
  gfx::stopRecording();
  gfx::guiWin();
  EXPECT_TRUE(gfx::lastPictureWritten());
  return testenv::readFile(path);
}

int darkPixels(const QImage& img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qGray(img.pixel(x, y)) < 200) ++n;
  return n;
}

// The share of pixels whose colour differs clearly in the two images after
// both were blurred a little (a pixel of offset in antialiasing is no
// difference).
double differingShare(const QImage& a, const QImage& b) {
  const QImage sa = a.scaled(a.width() / 2, a.height() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QImage sb = b.scaled(b.width() / 2, b.height() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  int diff = 0;
  for (int y = 0; y < sa.height(); ++y)
    for (int x = 0; x < sa.width(); ++x) {
      const QRgb p = sa.pixel(x, y), q = sb.pixel(x, y);
      if (std::abs(qRed(p) - qRed(q)) > 80 || std::abs(qGreen(p) - qGreen(q)) > 80 || std::abs(qBlue(p) - qBlue(q)) > 80)
        ++diff;
    }
  return static_cast<double>(diff) / (sa.width() * sa.height());
}

TEST(WmfPlayer, MetafileLooksLikeTheRecordingOfTheSameDrawing) {
  const std::string bytes = drawScene();
  ASSERT_FALSE(bytes.empty());
  const gfx::Recording& rec = gfx::recording();
  ASSERT_EQ(rec.primitives.size(), 7u);
  const QImage fromRecording = gfx::renderRecording(rec, 800, 552);
  const QImage fromMetafile = gfx::renderWmf(bytes, 800, 552);
  const std::string png = testenv::tempPath("recording.png");
  ASSERT_TRUE(gfx::saveRecordingPng(rec, 800, 552, png));
  EXPECT_EQ(QImage(QString::fromStdString(png)), fromRecording);
  const int darkRec = darkPixels(fromRecording), darkWmf = darkPixels(fromMetafile);
  EXPECT_GT(darkRec, 5000);
  EXPECT_NEAR(darkWmf, darkRec, darkRec * 0.1);
  EXPECT_LT(differingShare(fromRecording, fromMetafile), 0.01);
  // The filled polygon is red in both, at the same place (device 450, 350
  // -> image 225, 552 - 175).
  for (const QImage* img : {&fromRecording, &fromMetafile}) {
    const QRgb p = img->pixel(225, 552 - 175);
    EXPECT_GT(qRed(p), 150);
    EXPECT_LT(qGreen(p), 60);
  }
}

TEST(WmfPlayer, SummaryOfOurOwnMetafile) {
  const std::string bytes = drawScene();
  gfx::WmfSummary s;
  std::string error;
  ASSERT_TRUE(gfx::readWmfSummary(bytes, s, &error)) << error;
  EXPECT_TRUE(s.placeable);
  EXPECT_TRUE(s.complete);
  EXPECT_EQ(s.windowExtX, 16000);
  EXPECT_EQ(s.windowExtY, 11040);
  EXPECT_GT(s.records, 20);
  // Without the placeable header (as RTF holds it) it reads the same.
  gfx::WmfSummary bare;
  ASSERT_TRUE(gfx::readWmfSummary(std::string_view(bytes).substr(22), bare, &error)) << error;
  EXPECT_FALSE(bare.placeable);
  EXPECT_EQ(bare.records, s.records);
  EXPECT_EQ(bare.windowExtX, 16000);
}

TEST(WmfPlayer, DamagedMetafilesDrawWhatTheyCanAndReportFalse) {
  const std::string good = drawScene();
  gfx::WmfSummary s;
  struct Case {
    const char* name;
    std::string bytes;
  };
  std::string zeroSize = good;
  zeroSize[22 + 18] = zeroSize[22 + 19] = zeroSize[22 + 20] = zeroSize[22 + 21] = 0;  // first record size 0
  std::string hugeSize = good;
  hugeSize[22 + 21] = '\x7f';
  std::string badHeader = good;
  badHeader[22 + 2] = 5;  // header size 5
  const Case cases[] = {{"empty", ""},
                        {"placeable only", good.substr(0, 22)},
                        {"cut in a record", good.substr(0, good.size() / 2 + 1)},
                        {"no EOF", good.substr(0, good.size() - 6)},
                        {"record size 0", zeroSize},
                        {"record beyond the end", hugeSize},
                        {"bad header", badHeader},
                        {"text", "not a metafile at all, just text"}};
  for (const Case& c : cases) {
    EXPECT_FALSE(gfx::readWmfSummary(c.bytes, s)) << c.name;
    const QImage img = gfx::renderWmf(c.bytes, 100, 70);
    EXPECT_EQ(img.width(), 100) << c.name;
  }
}

TEST(WmfPlayer, HostileCountsAndIndicesInsideRecords) {
  gfx::WmfWriter w;
  w.setWindowExt(100, 100);
  // A polygon that claims 30000 points but holds two.
  w.polyline({0, 0, 10, 10});
  std::string bytes = w.finish(100, 100, 1440);
  // The polyline record: find its function 0x0325 and raise the count.
  const size_t at = bytes.find(std::string("\x25\x03", 2));
  ASSERT_NE(at, std::string::npos);
  bytes[at + 2] = '\x30';
  bytes[at + 3] = '\x75';
  gfx::WmfSummary s;
  EXPECT_TRUE(gfx::readWmfSummary(bytes, s));  // the chain is intact
  gfx::renderWmf(bytes, 50, 50);                // the count is refused
  // Select and delete of objects that do not exist.
  gfx::WmfWriter w2;
  w2.selectObject(4000);
  w2.deleteObject(65535);
  w2.extTextOut(1, 1, "x");
  gfx::renderWmf(w2.finish(10, 10, 1440), 20, 20);
  // Random damage to a good file, many times.
  const std::string good = drawScene();
  std::mt19937 rng(12345);
  for (int i = 0; i < 200; ++i) {
    std::string b = good;
    for (int k = 0; k < 8; ++k) b[rng() % b.size()] = static_cast<char>(rng() & 0xFF);
    gfx::readWmfSummary(b, s);
    gfx::renderWmf(b, 64, 44);
  }
  SUCCEED();
}

}  // namespace
