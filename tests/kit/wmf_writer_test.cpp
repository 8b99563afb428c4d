// The metafile device and writer: the file's structure record by record, as
// word processors need it.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "kit/base/cp1252.h"
#include "kit/graphics/graphics.h"
#include "kit/graphics/wmf_writer.h"
#include "support/test_env.h"

namespace {

// One record: function word and parameters, taken after its six-byte prefix of size and function.
struct Rec {
  uint16_t fn;
  std::vector<int16_t> p;  // parameters as signed words
  std::string raw;         // parameter bytes
};

// Little-endian 16-bit word at `pos`; callers keep pos + 1 inside `b`.
uint16_t word(const std::string& b, size_t pos) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[pos]) | (static_cast<uint8_t>(b[pos + 1]) << 8));
}
// Low word first, so the bytes 03 00 00 00 read as 3.
uint32_t dword(const std::string& b, size_t pos) { return word(b, pos) | (uint32_t(word(b, pos + 2)) << 16); }

struct Parsed {
  std::vector<uint16_t> placeable;  // 11 words
  std::vector<uint16_t> header;     // type, size, version, size lo, size hi, objects, max lo, max hi, params
  std::vector<Rec> recs;
  // Size in words of the longest record, prefix included, compared with the header's maximum.
  uint32_t largest = 0;
  // True only when a record with function 0 ends exactly at the last byte of the file.
  bool chainOk = false;
};

Parsed parse(const std::string& b) {
  Parsed out;
  // Under 40 bytes, the 22-byte placeable header and the 18-byte standard header do not both fit;
  // the result stays empty and chainOk false.
  if (b.size() < 40) return out;
  for (int i = 0; i < 11; ++i) out.placeable.push_back(word(b, 2 * i));
  for (int i = 0; i < 9; ++i) out.header.push_back(word(b, 22 + 2 * i));
  size_t pos = 22 + 18;
  while (pos + 6 <= b.size()) {
    const uint32_t size = dword(b, pos);
    // Size counts words including the 3-word prefix. A size below 3, or one that runs past the
    // end, stops the walk with chainOk false. A record of size 5 at byte 40 takes bytes 40 to 49.
    if (size < 3 || pos + 2 * size > b.size()) return out;
    Rec r;
    r.fn = word(b, pos + 4);
    r.raw = b.substr(pos + 6, 2 * (size - 3));
    for (size_t i = 0; i + 1 < r.raw.size(); i += 2) r.p.push_back(static_cast<int16_t>(word(r.raw, i)));
    out.largest = std::max(out.largest, size);
    out.recs.push_back(r);
    pos += 2 * size;
    // Function 0 is the end-of-file record; the walk stops there whether or not bytes follow.
    if (r.fn == 0) {
      out.chainOk = pos == b.size();
      break;
    }
  }
  return out;
}

// Records that put marks on the page, for the check that the window is set before any of them.
bool isDrawing(uint16_t fn) {
  using namespace gfx::wmfrec;
  return fn == kLineTo || fn == kPolyline || fn == kPolygon || fn == kExtTextOut || fn == kTextOut ||
         fn == kRectangle;
}

class WmfDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    gfx::openGino();
    path_ = testenv::tempPath("picture.wmf");
  }
  void TearDown() override { gfx::closeGino(); }

  // A picture as the report draws one: 1600 x 1104 drawing limits.
  std::string draw() {
    gfx::suspendDevice();
    gfx::wmf(80, 640, 480);
    // Deletes any file left from a previous run so that old bytes cannot pass the checks.
    gfx::removeFile(path_);
    gfx::setDeviceFilename(path_, 0);
    gfx::definePictureUnits(1.0f);
    gfx::setDrawingLimits(1600, 1104);
    gfx::defineRGB(5, 0.75f, 0, 0);
    gfx::defineRGB(3, 0, 0.75f, 0);
    gfx::setLineColour(1);
    gfx::moveTo2D(0, 0);
    gfx::drawLineTo2D(100, 0);  // along the bottom edge
    gfx::setBrokenLine(1);
    gfx::moveTo2D(100, 500);
    gfx::drawLineTo2D(1500, 500);
    gfx::setBrokenLine(0);
    gfx::setLineColour(5);
    gfx::moveTo2D(200, 200);
    const float fx[] = {600, 400}, fy[] = {200, 600};
    gfx::fillPolygonTo2D(fx, fy, 2, 0);
    gfx::setLineColour(3);
    gfx::moveTo2D(800, 200);
    const float hx[] = {1200, 1200, 800}, hy[] = {200, 600, 600};
    gfx::fillPolygonTo2D(hx, hy, 3, 1);
    // Starts left of the picture; FillsTextAndClipping expects this line cut at x 0.
    gfx::moveTo2D(-100, 50);  // leaves the picture on the left
    gfx::drawLineTo2D(100, 50);
    gfx::setLineColour(1);
    gfx::setCharSize(20, 40);
    gfx::setStrAngle(90);
    gfx::moveTo2D(1550, 100);
    gfx::displayStr(W("Größe"));
    gfx::flushGraphics();
    gfx::guiWin();
    EXPECT_TRUE(gfx::lastPictureWritten());
    EXPECT_EQ(gfx::lastPicturePath(), path_);
    return testenv::readFile(path_);
  }

  std::string path_;
};

TEST_F(WmfDevice, HeadersAndRecordChainAreConsistent) {
  const std::string bytes = draw();
  const Parsed f = parse(bytes);
  ASSERT_TRUE(f.chainOk) << "the records must end with EOF at the end of the file";
  // Placeable header: key, bbox 0,0,16000,11040 (10 logical units per
  // device unit), checksum of the first ten words.
  EXPECT_EQ(f.placeable[0], 0xCDD7);
  EXPECT_EQ(f.placeable[1], 0x9AC6);
  EXPECT_EQ(f.placeable[3], 0);
  EXPECT_EQ(f.placeable[4], 0);
  EXPECT_EQ(f.placeable[5], 16000);
  EXPECT_EQ(f.placeable[6], 11040);
  EXPECT_EQ(f.placeable[7], 2000);  // 16000 units over 640 / 80 = 8 inches
  // The checksum is the XOR of the first ten words.
  uint16_t sum = 0;
  for (int i = 0; i < 10; ++i) sum ^= f.placeable[i];
  EXPECT_EQ(f.placeable[10], sum);
  // Standard header.
  EXPECT_EQ(f.header[0], 1);
  // Header size 9 words, version 0x0300.
  EXPECT_EQ(f.header[1], 9);
  EXPECT_EQ(f.header[2], 0x0300);
  // The file size in the header counts words after the placeable header, hence (size - 22) / 2.
  EXPECT_EQ(f.header[3] | (uint32_t(f.header[4]) << 16), (bytes.size() - 22) / 2);
  EXPECT_EQ(f.header[6] | (uint32_t(f.header[7]) << 16), f.largest);
  // The object table is as large as the most objects alive at once.
  int alive = 0, most = 0;
  // Each create takes a slot and each delete frees one; the header's object count must equal the
  // peak.
  for (const Rec& r : f.recs) {
    if (r.fn == gfx::wmfrec::kCreatePen || r.fn == gfx::wmfrec::kCreateBrush || r.fn == gfx::wmfrec::kCreateFont)
      most = std::max(most, ++alive);
    if (r.fn == gfx::wmfrec::kDeleteObject) --alive;
  }
  EXPECT_EQ(f.header[5], most);
}

TEST_F(WmfDevice, WindowIsSetBeforeDrawingAndYGrowsDownInTheFile) {
  const Parsed f = parse(draw());
  bool org = false, ext = false;
  for (const Rec& r : f.recs) {
    if (r.fn == gfx::wmfrec::kSetWindowOrg) {
      org = true;
      EXPECT_EQ(r.p, (std::vector<int16_t>{0, 0}));
    }
    if (r.fn == gfx::wmfrec::kSetWindowExt) {
      ext = true;
      // Records store their parameters in reverse order, so the first one is y.
      EXPECT_EQ(r.p, (std::vector<int16_t>{11040, 16000}));  // height, width
    }
    if (isDrawing(r.fn)) {
      ASSERT_TRUE(org && ext) << "a drawing record before the window records";
    }
  }
  // The first line lies on the bottom edge: logical y = 11040.
  const auto first = std::find_if(f.recs.begin(), f.recs.end(), [](const Rec& r) { return r.fn == gfx::wmfrec::kLineTo; });
  ASSERT_NE(first, f.recs.end());
  // Device point (100, 0) becomes logical x 100 * 10 = 1000 and y (1104 - 0) * 10 = 11040, written
  // y first.
  EXPECT_EQ(first->p, (std::vector<int16_t>{11040, 1000}));
}

TEST_F(WmfDevice, BrokenLinesAreSolidPiecesAndNoDashedPenIsWritten) {
  const Parsed f = parse(draw());
  int piecesOnDashedLine = 0;
  for (const Rec& r : f.recs) {
    if (r.fn == gfx::wmfrec::kCreatePen) {
      // Style 0 is a solid pen and style 5 a null pen; any dashed style would fail here.
      EXPECT_TRUE(r.p[0] == 0 || r.p[0] == 5) << "pen style " << r.p[0];
    }
    // device y 500 -> logical (1104 - 500) * 10 = 6040
    if (r.fn == gfx::wmfrec::kLineTo && r.p[0] == 6040) ++piecesOnDashedLine;
  }
  // The dashed line is written as more than 20 separate solid LineTo pieces at y 6040.
  EXPECT_GT(piecesOnDashedLine, 20);
}

TEST_F(WmfDevice, FillsTextAndClipping) {
  const Parsed f = parse(draw());
  int polygons = 0, hatchLines = 0, nullPens = 0;
  bool clippedAtZero = false;
  for (size_t i = 0; i < f.recs.size(); ++i) {
    const Rec& r = f.recs[i];
    if (r.fn == gfx::wmfrec::kPolygon) ++polygons;
    if (r.fn == gfx::wmfrec::kCreatePen && r.p[0] == 5) ++nullPens;
    // Hatch lines lie inside x 8000..12000, y (1104-600)*10..(1104-200)*10.
    if (r.fn == gfx::wmfrec::kLineTo && r.p[1] >= 8000 && r.p[1] <= 12000 && r.p[0] >= 5040 && r.p[0] <= 9040)
      ++hatchLines;
    // The line from x -100 to 100 at y 50 starts at the left edge.
    if (r.fn == gfx::wmfrec::kMoveTo && r.p[0] == 10540) clippedAtZero = r.p[1] == 0;
    if (r.fn == gfx::wmfrec::kMoveTo || r.fn == gfx::wmfrec::kLineTo) {
      // No move or line coordinate may be negative after clipping.
      for (int16_t v : r.p) EXPECT_GE(v, 0);
    }
  }
  EXPECT_EQ(polygons, 1);  // the solid fill; the hatch is drawn as lines
  EXPECT_EQ(nullPens, 1);  // solid fills have no outline
  EXPECT_GT(hatchLines, 20);
  EXPECT_TRUE(clippedAtZero);

  const auto font = std::find_if(f.recs.begin(), f.recs.end(), [](const Rec& r) { return r.fn == gfx::wmfrec::kCreateFont; });
  ASSERT_NE(font, f.recs.end());
  // A negative height asks for the character height: 40 device units * 10 = 400.
  EXPECT_EQ(font->p[0], -400);  // em height 40 device units
  EXPECT_EQ(font->p[2], 900);   // escapement 90 degrees
  // The face name starts after the nine words of font fields, at byte 18, and ends with a NUL.
  EXPECT_EQ(font->raw.substr(18, 6), std::string("Arial\0", 6));
  // The seventh word holds strike-out in its low byte and the charset in its high byte; 0 is ANSI.
  EXPECT_EQ((font->p[6] >> 8) & 0xFF, 0);  // ANSI charset
  const auto text = std::find_if(f.recs.begin(), f.recs.end(), [](const Rec& r) { return r.fn == gfx::wmfrec::kExtTextOut; });
  ASSERT_NE(text, f.recs.end());
  // ExtTextOut parameters are y, x, character count and options, with the text at byte 8: five
  // bytes, one per character.
  EXPECT_EQ(text->p[2], 5);
  EXPECT_EQ(text->raw.substr(8, 5), W("Größe"));
  // x 1550 * 10 = 15500 and y (1104 - 100) * 10 = 10040.
  EXPECT_EQ(text->p[1], 15500);
  EXPECT_EQ(text->p[0], 10040);
}

TEST(WmfWriter, ObjectSlotsAreReusedLowestFirst) {
  gfx::WmfWriter w;
  // Pen takes slot 0 and brush slot 1. Deleting slot 0 frees it, the font reuses it, and the next
  // pen gets slot 2.
  EXPECT_EQ(w.createPen(0, 1, {}), 0);
  EXPECT_EQ(w.createBrush(0, {}), 1);
  w.deleteObject(0);
  EXPECT_EQ(w.createFont(-10, 0, 400, 0, "Arial"), 0);
  EXPECT_EQ(w.createPen(0, 1, {}), 2);
  const std::string bytes = w.finish(100, 100, 1440);
  // Byte 22 + 10 is the header's object count: font, brush and pen are alive together at most.
  EXPECT_EQ(word(bytes, 22 + 10), 3);  // three objects alive at most
}

TEST(WmfWriterDevice, UnwritablePathIsReportedNotHidden) {
  gfx::openGino();
  gfx::wmf(80, 640, 480);
  // The folder does not exist, so the picture cannot be written and must be reported as not
  // written.
  gfx::setDeviceFilename(testenv::tempPath("no/such/folder/x.wmf"));
  gfx::moveTo2D(0, 0);
  gfx::drawLineTo2D(10, 10);
  gfx::guiWin();
  EXPECT_FALSE(gfx::lastPictureWritten());
  // A second metafile device with no file name set also reports no picture written.
  gfx::wmf(80, 640, 480);  // no path at all
  gfx::guiWin();
  EXPECT_FALSE(gfx::lastPictureWritten());
  gfx::closeGino();
}

TEST(WmfWriterDevice, RemoveFileDeletesOneFile) {
  const std::string p = testenv::tempPath("gone.wmf");
  ASSERT_TRUE(testenv::writeFile(p, "x"));
  // removeFile returns 0 whether it deletes the file or the file is already gone.
  EXPECT_EQ(gfx::removeFile(p), 0);
  EXPECT_TRUE(testenv::readFile(p).empty());
  EXPECT_EQ(gfx::removeFile(p), 0);  // already gone
}

}  // namespace
