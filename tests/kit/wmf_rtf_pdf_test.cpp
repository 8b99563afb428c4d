// test-timeout: 120
// A metafile of the graphics kit embedded in an RTF file, converted to PDF
// by LibreOffice and rendered to PNG: the picture must show on the page.
// Needs soffice and pdftoppm (libreoffice-writer, poppler-utils); skipped
// with a message when they are missing. The rendered page is written to
// <build>/test-output/wmf_rtf_page.png for a person to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <cstdio>
#include <string>
#include <vector>

#include "kit/base/cp1252.h"
#include "kit/graphics/graphics.h"
#include "support/office_render.h"
#include "support/test_env.h"
#include "support/test_folder.h"

namespace {

// The figure: frame, lines, a red filled and a green hatched polygon, German
// text, drawn like a report picture (1600 x 1104 drawing limits).
std::string drawFigure(const std::string& path) {
  gfx::openGino();
  gfx::suspendDevice();
  gfx::wmf(80, 640, 480);
  gfx::removeFile(path);
  gfx::setDeviceFilename(path, 0);
  gfx::definePictureUnits(1.0f);
  gfx::setDrawingLimits(1600, 1104);
  gfx::defineRGB(5, 0.75f, 0, 0);
  gfx::defineRGB(3, 0, 0.6f, 0);
  gfx::defineRGB(2, 0, 0, 0.75f);
  gfx::setLineColour(1);
  gfx::moveTo2D(1, 2);
  const float bx[] = {1, 1598, 1598, 1}, by[] = {1102, 1102, 2, 2};
  gfx::drawPolylineTo2D(bx, by, 4);
  gfx::setLineColour(2);
  gfx::setLineWidth(4);
  gfx::moveTo2D(100, 100);
  gfx::drawLineTo2D(1500, 950);
  gfx::setLineWidth(0.01f);
  gfx::setBrokenLine(1);
  gfx::moveTo2D(100, 1000);
  gfx::drawLineTo2D(1500, 1000);
  gfx::setBrokenLine(0);
  gfx::setLineColour(5);
  gfx::moveTo2D(200, 150);
  const float fx[] = {700, 450}, fy[] = {150, 650};
  gfx::fillPolygonTo2D(fx, fy, 2, 0);
  gfx::setLineColour(3);
  gfx::moveTo2D(900, 150);
  const float hx[] = {1400, 1400, 900}, hy[] = {150, 650, 650};
  gfx::fillPolygonTo2D(hx, hy, 3, 1);
  gfx::setLineColour(1);
  gfx::setCharSize(28, 56);
  gfx::moveTo2D(150, 800);
  gfx::displayStr(W("Sohlspannung Größe 1,5 m – Übermaß"));
  gfx::setStrAngle(90);
  gfx::moveTo2D(1550, 150);
  gfx::displayStr(W("Fußpunkt"));
  gfx::guiWin();
  gfx::closeGino();
  return testenv::readFile(path);
}

std::string hexLines(const std::string& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(bytes[i]);
    out += digits[b >> 4];
    out += digits[b & 15];
    if (i % 40 == 39 || i + 1 == bytes.size()) out += "\r\n";
  }
  return out;
}

// The picture group as the report writes it.
std::string rtfWithPicture(const std::string& wmf) {
  std::string r = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n";
  r += "\\pard\\plain\\f0\\fs24 Bild mit Linien, Fl\\'e4chen und Text\\par\r\n";
  r += "{{\\pict{\\*\\picprop\\shplid1025{\\sp{\\sn shapeType}{\\sv 75}}\r\n";
  r += "{\\sp{\\sn fFlipH}{\\sv 0}}{\\sp{\\sn fFlipV}{\\sv 0}}\r\n";
  r += "{\\sp{\\sn pibFlags}{\\sv 2}}{\\sp{\\sn fRecolorFillAsPicture}{\\sv 0}}\r\n";
  r += "{\\sp{\\sn fUseShapeAnchor}{\\sv 0}}{\\sp{\\sn fLine}{\\sv 0}}\r\n";
  r += "{\\sp{\\sn fLayoutInCell}{\\sv 0}}\r\n";
  r += "{\\sp{\\sn fAllowOverlap}{\\sv 0}}\r\n";
  r += "{\\sp{\\sn fLayoutInCell}{\\sv 0}}}\r\n";
  r += "\\picscalex100\\picscaley99\\piccropl0\\piccropr0\\piccropt0\\piccropb0\r\n";
  r += "\\picw10689\\pich7387\r\n";
  r += "\\picwgoal7622\\pichgoal5226\r\n";
  r += "\\wmetafile8\r\n";
  r += hexLines(wmf);
  r += "}}\r\n\\par Ende\\par}\r\n";
  return r;
}

TEST(WmfInRtf, LibreOfficeRendersTheMetafileInAPdf) {
  const std::string missing = office::missingTools();
  if (!missing.empty()) GTEST_SKIP() << missing;

  const testenv::TestFolder folder("rtfcheck");
  const std::string dir = folder.dir().string();
  const std::string wmf = drawFigure(dir + "/figure.wmf");
  ASSERT_GT(wmf.size(), 200u);
  const std::string rtf = dir + "/figure.rtf";
  ASSERT_TRUE(testenv::writeFile(rtf, rtfWithPicture(wmf)));

  std::string pdf, log;
  ASSERT_TRUE(office::convertRtfToPdf(rtf, dir, pdf, log)) << "no PDF; soffice said: " << log;
  ASSERT_GT(QFileInfo(QString::fromStdString(pdf)).size(), 1000);

  const std::vector<std::string> pages = office::renderPdfPages(pdf, dir + "/page", 80);
  ASSERT_FALSE(pages.empty()) << "pdftoppm wrote no page image";
  QImage page(QString::fromStdString(pages[0]));
  ASSERT_FALSE(page.isNull()) << "pdftoppm wrote no page image";

  const std::string shown = office::testOutputDir() + "wmf_rtf_page.png";
  page.save(QString::fromStdString(shown));
  std::fprintf(stderr, "rendered page: %s\n", shown.c_str());

  // The red triangle, the green hatch and the dark lines and text of the
  // picture; the page text alone has no colour.
  int red = 0, green = 0, dark = 0;
  int left = page.width(), right = -1, top = page.height(), bottom = -1;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      const QRgb p = page.pixel(x, y);
      const int r = qRed(p), g = qGreen(p), b = qBlue(p);
      if (r > 150 && g < 80 && b < 80) ++red;
      if (g > 100 && r < 120 && b < 120) ++green;
      if (r < 100 && g < 100 && b < 100) ++dark;
      if (r < 240 || g < 240 || b < 240) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
  }
  EXPECT_GT(red, 500) << "the filled polygon is missing";
  EXPECT_GT(green, 50) << "the hatch is missing";
  EXPECT_GT(dark, 500);
  // 7622 twips = 134 mm wide: about 420 pixels at 80 dpi.
  EXPECT_GT(right - left, 350);
  EXPECT_GT(bottom - top, 250);
}

}  // namespace
