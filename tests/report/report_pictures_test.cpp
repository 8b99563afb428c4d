// Report pictures: the picture group around the metafile's bytes in
// hexadecimal, the sizes of the small, large and full-page pictures, and the
// frame the figure routines draw into.
#include <string>
#include <vector>

#include "draw/drawing_steps.h"
#include "kit/graphics/graphics.h"
#include "report/report_pictures.h"
#include "report/report_test_env.h"
#include "report/report_writer.h"

namespace {

using reporttest::ReportTest;

class Pictures : public ReportTest {
 protected:
  // Writes `bytes` as the picture of `kind` and embeds it; the lines of the
  // picture's stream.
  std::vector<std::string> embedBytes(const std::string& bytes, int kind) {
    // The picture file must exist before the streams open: a small picture is read from the small
    // picture path, every other kind from the large one.
    EXPECT_TRUE(testenv::writeFile(kind == kSmallPicture ? smallPicturePath() : largePicturePath(), bytes));
    open();
    embedPictureInReport(0, kind);
    closeAndRead();
    // The small picture is embedded only in the viewer copy, the large one in the report, so the
    // lines come back from the matching stream.
    return kind == kSmallPicture ? viewer : report;
  }
  // Byte i holds the value i, so the hexadecimal data reads 00, 01, 02 and so on in order; past
  // 255 the char value wraps.
  static std::string bytesCounting(int n) {
    std::string b;
    for (int i = 0; i < n; ++i) b += static_cast<char>(i);
    return b;
  }
};

// 100 bytes give 200 hex digits. At 80 digits (40 bytes) a line, that makes two full lines and one
// of 40 digits for bytes 80 to 99 (0x50 to 0x63).
TEST_F(Pictures, HundredBytesGiveTwoFullLinesAndAShortOne) {
  const std::vector<std::string> lines = embedBytes(bytesCounting(100), kLargePicture);
  // The 15 lines are 11 lines of picture group and sizes, 3 lines of data and the closing "}}".
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[0], "{{\\pict{\\*\\picprop\\shplid1025{\\sp{\\sn shapeType}{\\sv 75}}");
  EXPECT_EQ(lines[7], "\\picscalex100\\picscaley99\\piccropl0\\piccropr0\\piccropt0\\piccropb0");
  EXPECT_EQ(lines[8], "\\picw10689\\pich7387");
  EXPECT_EQ(lines[9], "\\picwgoal7622\\pichgoal5226");
  EXPECT_EQ(lines[10], "\\wmetafile8");
  EXPECT_EQ(lines[11].size(), 80u);
  EXPECT_EQ(lines[11].substr(0, 24), "000102030405060708090A0B");
  EXPECT_EQ(lines[12].size(), 80u);
  EXPECT_EQ(lines[13], "505152535455565758595A5B5C5D5E5F60616263");
  EXPECT_EQ(lines[14], "}}");
  EXPECT_EQ(UiState.emptyParagraphSkips, 0);
}

// 80 bytes give exactly 160 digits, two full lines and no short one. The last byte 0xFF ends the
// second line.
TEST_F(Pictures, EightyBytesGiveTwoFullLinesOnly) {
  std::string bytes(80, '\x0a');
  bytes[79] = '\xff';
  const std::vector<std::string> lines = embedBytes(bytes, kSmallPicture);
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[11].size(), 80u);
  EXPECT_EQ(lines[11].substr(0, 6), "0A0A0A");
  EXPECT_EQ(lines[12].substr(74), "0A0AFF");
  EXPECT_EQ(lines[13], "}}");
  EXPECT_TRUE(report.empty());  // the small picture goes to the viewer copy only
}

// With fullPage set, the picture group ends with \par, and of the three empty paragraphs after it
// only the third reaches the report.
TEST_F(Pictures, FullPagePictureEndsItsParagraph) {
  UiState.fullPage = 1;
  testenv::writeFile(largePicturePath(), bytesCounting(3));
  open();
  embedPictureInReport(0, kLargePicture);
  writeEmptyParagraph();
  writeEmptyParagraph();
  writeEmptyParagraph();
  closeAndRead();
  ASSERT_EQ(report.size(), 14u);
  EXPECT_EQ(report[8], "\\picw13928\\pich19150");
  EXPECT_EQ(report[9], "\\picwgoal9100\\pichgoal12357");
  EXPECT_EQ(report[11], "000102");
  EXPECT_EQ(report[12], "}}\\par");
  EXPECT_EQ(report[13], "{\\f2\\fs22  \\par}");  // the third only
  EXPECT_EQ(viewer.size(), 3u);
}

// With the large picture file removed, the embed writes no line, sets the error state and raises
// one "Fehler mit Datei" box.
TEST_F(Pictures, MissingPictureShowsTheBoxAndGoesOn) {
  std::remove(largePicturePath().c_str());
  open();
  embedPictureInReport(0, kLargePicture);
  closeAndRead();
  EXPECT_TRUE(report.empty());
  EXPECT_EQ(ProgramControl.programState, kStateError);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Fehler mit Datei");
  EXPECT_NE(boxes[0].text.find("ist nicht vorhanden"), std::string::npos);
}

// For the large full-page picture the frame is 3000 by 2085 while the drawing limits are 2085 by
// 3000. The small picture keeps its 400 by 276 frame even with fullPage set.
TEST_F(Pictures, FramesOfTheThreeKinds) {
  gfx::openGino();
  struct Case {
    int kind, fullPage;
    int frameW, frameH, deviceW, deviceH;
    float limitX, limitY;
  } cases[] = {
      {kSmallPicture, 0, 400, 276, 400, 300, 400, 276},
      {kSmallPicture, 1, 400, 276, 400, 300, 400, 276},  // the viewer's picture is never a full page
      {kLargePicture, 0, 1600, 1104, 1600, 1200, 1600, 1104},
      {kLargePicture, 1, 3000, 2085, 3000, 2085, 2085, 3000},
  };
  for (const Case& c : cases) {
    UiState.fullPage = c.fullPage;
    openFigureWmf(23, c.kind);
    float x = 0, y = 0;
    gfx::enqDrawingLimits(x, y);
    EXPECT_EQ(ProgramControl.frameWidth, c.frameW);
    EXPECT_EQ(ProgramControl.frameHeight, c.frameH);
    EXPECT_EQ(ProgramControl.deviceWidth, c.deviceW);
    EXPECT_EQ(ProgramControl.deviceHeight, c.deviceH);
    EXPECT_EQ(x, c.limitX);
    EXPECT_EQ(y, c.limitY);
    // Finishing the drawing step writes the metafile, so the path of the kind must then hold more
    // than 50 bytes.
    finishDrawingStep(0, 0);
    const std::string path = c.kind == kSmallPicture ? smallPicturePath() : largePicturePath();
    EXPECT_EQ(gfx::lastPicturePath(), path);
    EXPECT_GT(testenv::readFile(path).size(), 50u);
  }
  UiState.fullPage = 0;
  gfx::closeGino();
}

TEST_F(Pictures, OutsideAReportNothingIsDrawnIntoAFile) {
  gfx::openGino();
  std::remove(smallPicturePath().c_str());
  // In interactive output mode, openFigureWmf leaves the frame width at its old 777 and writes no
  // small picture file.
  ProgramControl.unitTable.outputMode = kOutputInteractive;
  ProgramControl.frameWidth = 777;
  openFigureWmf(23, kSmallPicture);
  gfx::guiWin();
  EXPECT_EQ(ProgramControl.frameWidth, 777);
  EXPECT_TRUE(testenv::readFile(smallPicturePath()).empty());
  gfx::closeGino();
}

}  // namespace
