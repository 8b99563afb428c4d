// Texts on the grid and at world points, character sizes, decimal commas,
// axes and the scale bar, on the recording device.
#include "draw/texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

#include "draw_test_env.h"
#include "model/records/settings_records.h"
#include "support/test_env.h"
#include "support/test_folder.h"

using namespace drawtest;
using gfx::PrimKind;

namespace {

std::string comma(std::string text) {
  convertDecimalPointToComma(text.data(), static_cast<int>(text.size()));
  return text;
}

std::vector<std::string> texts() {
  std::vector<std::string> out;
  for (const auto& p : primsOf(PrimKind::Text)) {
    std::string t = p.text;
    t.erase(t.find_last_not_of(' ') + 1);
    out.push_back(t);
  }
  return out;
}

// A text database with records 7 and 17 under a program root of the running
// test's own, removed with the object at the test's end.
class OwnTextDatabase {
 public:
  OwnTextDatabase() : root_("draw_texts") {
    std::string bytes(17 * 320, '\0');
    auto put = [&](int n, const std::string& t) {
      std::string rec = t + std::string(80 - t.size(), ' ');
      bytes.replace(static_cast<size_t>(n - 1) * 320, 80, rec);
    };
    put(7, "Berechnungssystem");
    put(17, "kN/m2");
    std::filesystem::create_directories(root_.path() + "90");
    testenv::writeFile(root_.path() + "90/hsktexte.rnd", bytes);
    InstallFolders.progRoot = root_.path();
  }

 private:
  testenv::TestFolder root_;
};

}  // namespace

TEST(DecimalComma, PointsBetweenDigitsAndAfterAnEarlierComma) {
  EXPECT_EQ(comma("1.5"), "1,5");
  EXPECT_EQ(comma("2.5 m / 3. }"), "2,5 m / 3, }");
  EXPECT_EQ(comma("Nr. 3"), "Nr. 3");
  EXPECT_EQ(comma("a 3."), "a 3.");  // at the very end
  EXPECT_EQ(comma("3. und 4.5"), "3. und 4,5");  // no comma made before the first
  EXPECT_EQ(comma("1.5{2.}"), "1,5{2,}");
  EXPECT_EQ(comma(".5"), ".5");
  EXPECT_EQ(comma("x.5 "), "x.5 ");
}

TEST(CharacterSize, FromTheFrameHeightAndTheSizeClass) {
  struct Case {
    int frameHeight, sizeClass;
    float height;
  } cases[] = {
      {300, kTextNormal, 11.25f / 1.2f}, {60, kTextNormal, 6.0f / 1.2f},     {1000, kTextNormal, 15.0f / 1.2f},
      {20, kTextNormal, 0.75f / 1.2f},   {0, kTextNormal, 6.0f / 1.2f},      {1000, kTextLarge, 19.5f / 1.2f},
      {1000, kTextSmall, 15.0f / 1.3f / 1.2f},
  };
  for (const auto& c : cases) {
    setUpScreen(400, 200, 0, 10, 0, 10);
    ProgramControl.frameHeight = c.frameHeight;
    float w = 0, h = 0;
    textCharSize(c.sizeClass, w, h);
    EXPECT_FLOAT_EQ(h, c.height) << c.frameHeight;
    EXPECT_FLOAT_EQ(w, 0.6f * c.height) << c.frameHeight;
    EXPECT_EQ(ViewScale.textSizeFactor, 1.0f);
  }
  // Report picture, half-size viewer copy on a 600-high device: doubled, then
  // enlarged by 1.2 and halved.
  setUpPicture(800, 600, 0, 10, 0, 10, 1);
  ProgramControl.deviceHeight = 600;
  UiState.smallPicture = 1;
  float w = 0, h = 0;
  textCharSize(kTextNormal, w, h);
  EXPECT_FLOAT_EQ(h, 15.0f * 2.0f * 1.2f / 2.0f);
  EXPECT_FLOAT_EQ(w, 0.8f * h);
}

TEST(DrawTextAt, GridCellWorldPointAngleAndNulTail) {
  setUpScreen(640, 500, 0, 10, 0, 10);
  std::string text("1.5 m\0\0\0", 8);
  drawTextAt(160, 125, 0, 0, 0, text.data(), 8, 3, kTextNormal, kTextUpward);
  ASSERT_EQ(prims().size(), 1u);
  const auto& p = prims()[0];
  EXPECT_EQ(p.text, "1,5 m   ");  // NULs behind the text became blanks
  EXPECT_EQ(text, "1,5 m   ");
  EXPECT_EQ(p.points[0], (gfx::Point2{320, 250}));  // 640 / 320 * 160, 500 - 500 / 250 * 125
  EXPECT_EQ(p.angle, 90.0f);
  EXPECT_EQ(p.colour, 18);  // the fill use selects the work entry last

  UiState.landscape = 1;
  std::string t2 = "Nr. 3";
  drawTextAt(0, 0, 5, 5, kTextAtWorldPoint, t2.data(), 5, 0, kTextSmall, 4);
  EXPECT_EQ(prims()[1].text, "Nr. 3");
  EXPECT_EQ(prims()[1].points[0].y, 250.0f);
  EXPECT_EQ(prims()[1].angle, 360.0f);
}

TEST(DrawTextAt, ReportGridMapsThroughThePicture) {
  setUpPicture(1600, 1200, 0, 10, 0, 10, 1);
  std::string text = "A";
  drawTextAt(320, 175, 0, 0, 0, text.data(), 1, 0, kTextNormal, 0);
  EXPECT_EQ(prims()[0].points[0], (gfx::Point2{800, 600}));
}

TEST(DrawTextRecordAt, RecordWithCommaAndMissingRecordIsBlank) {
  setUpScreen(640, 500, 0, 10, 0, 10);
  const OwnTextDatabase textDatabase;
  drawTextRecordAt(10, 10, 0, 0, 0, 17, 0, kTextNormal, 0);
  drawTextRecordAt(10, 10, 0, 0, 0, 99999, 0, kTextNormal, 0);
  const auto t = primsOf(PrimKind::Text);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].text.size(), 80u);
  EXPECT_EQ(t[0].text.substr(0, 5), "kN/m2");
  EXPECT_EQ(t[1].text, std::string(80, ' '));
}

TEST(DrawAxes, XAxisOverZeroToSevenPointThree) {
  setUpScreen(730, 730, 0, 7.3f, 0, 7.3f);
  float xmin = 0, xmax = 7.3f, ymin = 0, ymax = 7.3f, T = 0.1f;
  drawAxes(kXAxis, xmin, xmax, ymin, ymax, 0.1f, T, 0);
  const std::vector<std::string> expected = {"1,0", "2,0", "3,0", "4,0", "5,0", "6,0", "7,0"};
  EXPECT_EQ(texts(), expected);
  for (const auto& p : primsOf(PrimKind::Text)) EXPECT_EQ(p.angle, 90.0f);
  // The tick at 0 lies closer than 2/3 of a step to the window's edge: skipped.
  const auto lines = primsOf(PrimKind::Line);
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_FLOAT_EQ(lines[0].points[1].x, 100.0f);
}

TEST(DrawAxes, NegativeStartAndYLabelsAreAbsolute) {
  setUpScreen(1000, 1000, -3, 7, -3, 7);
  float xmin = -3, xmax = 7, ymin = -3, ymax = 7, T = 0.1f;
  drawAxes(kXAxis, xmin, xmax, ymin, ymax, 0.1f, T, 0);
  // Starts at 0, not at -3; world xmin < 0, so the tick at 0 is drawn.
  EXPECT_EQ(texts().front(), "0,0");

  setUpScreen(1000, 1000, -14, -2, -14, -2);
  float a = -14, b = -2, c = -12, d = -2;
  T = 0.1f;
  drawAxes(kYAxis, a, b, c, d, 0.1f, T, 0);
  const auto labels = texts();
  ASSERT_FALSE(labels.empty());
  for (const auto& l : labels) EXPECT_NE(l.front(), '-') << l;
  // Ticks -12..-2 by 2; -2 + T lies beyond the window's top.
  const std::vector<std::string> expected = {"12,0", "10,0", "8,0", "6,0", "4,0"};
  EXPECT_EQ(labels, expected);
}

TEST(DrawAxes, ZeroWidthWindowIsWidenedInPlaceAndLandscapeHalvesT) {
  setUpScreen(400, 400, 0, 10, 0, 10);
  UiState.landscape = 1;
  float T = 0.4f;
  drawAxes(kXAxis, WorldWindow.xmin, WorldWindow.xmin, WorldWindow.ymin, WorldWindow.ymax, 0.1f, T, 0);
  EXPECT_EQ(T, 0.2f);
  float xmin = 5, xmax = 5, ymin = 2, ymax = 2;
  T = 0.1f;
  drawAxes(kYAxis, xmin, xmax, ymin, ymax, 0.1f, T, 0);
  EXPECT_EQ(xmax, 6.0f);
  EXPECT_EQ(ymax, 3.0f);
}

// A range beyond the floats (a coordinate at infinity, or two near the float
// maximum whose difference overflows) has no decade: no ticks, no labels.
// (The sanitized build catches the cast of an infinite logarithm.)
TEST(DrawAxes, RangeThatIsNotFiniteDrawsNoTicks) {
  const float big = std::numeric_limits<float>::max();
  const float inf = std::numeric_limits<float>::infinity();
  const std::pair<float, float> ranges[] = {{0.0f, inf}, {-big, big}, {-inf, 5.0f}};
  for (int kind : {kXAxis, kYAxis}) {
    for (const auto& [lo, hi] : ranges) {
      SCOPED_TRACE(hi);
      setUpScreen(400, 400, 0, 10, 0, 10);
      float xmin = lo, xmax = hi, ymin = lo, ymax = hi, T = 0.1f;
      drawAxes(kind, xmin, xmax, ymin, ymax, 0.1f, T, 0);
      EXPECT_TRUE(texts().empty());
    }
  }
}

TEST(DrawScaleBar, DecadicValueLabelAndUnit) {
  setUpScreen(500, 500, 0, 10, 0, 10);
  ProgramControl.frameWidth = 500;
  ProgramControl.frameHeight = 500;
  const OwnTextDatabase textDatabase;
  drawScaleBar(100, 400, 230.0f, 4.6f, 17, 7, 0);
  const auto bars = primsOf(PrimKind::Polyline);
  ASSERT_EQ(bars.size(), 1u);
  ASSERT_EQ(bars[0].points.size(), 4u);
  EXPECT_FLOAT_EQ(bars[0].points[2].x - bars[0].points[1].x, 100.0f);  // Lb = 2 m at 50 units per m
  const auto labels = texts();
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0], "100,0 kN/m2");
  EXPECT_EQ(labels[1], "Berechnungssystem");

  gfx::clearRecording();
  drawScaleBar(100, 400, 0.0f, 4.6f, 17, 7, 0);  // nothing to scale
  EXPECT_TRUE(prims().empty());
  // p = 0.01 gives 2.5 m, halved once: 1.25 m for the value 0.005, as E10.2
  drawScaleBar(100, 400, 0.004f, 1.0f, 17, 7, 0);
  EXPECT_EQ(texts().at(0), "0,50E-02 kN/m2");
}
