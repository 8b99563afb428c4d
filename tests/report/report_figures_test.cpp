// test-timeout: 300
// The report figures of the input listing and the wall result sections,
// drawn from both sample tasks after their wall check as the report draws
// them: into the report pictures, small and large, with the recording tap
// on. Each large picture is pinned as a golden recording
// (tests/views/golden/<sample>-<figure>.txt) and played back through the
// metafile player to <build>/test-output/figures/<sample>-<figure>.png, which
// may differ from the committed image beside the recording in under 1 % of
// its pixels (fonts). Regenerate with LMV_UPDATE_GOLDEN=1 and say why in the
// commit message. All figures as picture pairs on one RTF page must convert
// to PDF with LibreOffice (<build>/test-output/report_figures-N.png).
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "draw/drawing_steps.h"
#include "kit/base/cp1252.h"
#include "kit/graphics/graphics.h"
#include "kit/graphics/recording.h"
#include "kit/graphics/wmf_player.h"
#include "model/geometry/ground_model.h"
#include "model/geometry/segment_tables.h"
#include "model/messages/messages.h"
#include "model/records/records.h"
#include "model/records/run_results.h"
#include "support/zero_records.h"
#include "model/taskfile/task_file.h"
#include "report/report_pictures.h"
#include "report/report_streams.h"
#include "report/report_writer.h"
#include "support/office_render.h"
#include "support/test_env.h"
#include "views/report_figures.h"
#include "views/stability_figures.h"
#include "wall/records/earth_pressure_results.h"
#include "wall/records/joint_work_arrays.h"
#include "wall/records/resistance_face.h"
#include "wall/records/resultant_results.h"
#include "wall/records/wall_force_sums.h"
#include "wall/wall_check_sequence.h"
#include "bearing/records/bearing_records.h"

namespace {

struct Figure {
  const char* name;
  int situation;  // the check situation whose pressure polygon the report copies first (0 none)
  std::function<void()> draw;
};

const std::vector<Figure>& figures() {
  static const std::vector<Figure> list = {
      {"wand", 0, [] { drawWallFigure(); }},
      {"system", 0, [] { drawSystemFigure(); }},
      {"grafikseite", 0, [] { drawGraphicsPageFigure(); }},
      {"erddruck-1", 1, [] { drawJointResultsFigure(1); }},
      {"erddruck-2", 2, [] { drawJointResultsFigure(2); }},
      {"wasserdruck-1", 0, [] { drawSituationResultsFigure(1); }},
      {"wasserdruck-2", 0, [] { drawSituationResultsFigure(2); }},
      {"sohlfuge-1", 0, [] { drawFoundationJointFigure(1); }},
      {"sohlfuge-2", 0, [] { drawFoundationJointFigure(2); }},
      {"sohldruck", 0, [] { drawBasePressureFigure(); }},
      {"uebersicht", 0, [] { drawAppendixFigure(); }},
  };
  return list;
}

struct Sample {
  const char* file;
  const char* name;
};
const Sample kSamples[] = {{"beispiel.lmv", "beispiel"}, {"schichten-grundwasser-lasten.lmv", "schichten"}};

std::string goldenDir() { return testenv::sourceDir() + "tests/views/golden/"; }

// The sample read, its wall check run, and the task made a report in progress.
void prepareSample(const Sample& s) {
  zeroAllRecordsForTest();
  ProductFiles.productCode = "LMVA";
  TaskPaths.taskPath = testenv::sourceDir() + "tests/data/samples/" + s.file;
  readTaskFile();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  ShownMessages.displayOn = 1;
  ProgramControl.unitTable.outputMode = kOutputRecording;
  ASSERT_EQ(runWallCheckSequence(), 6);
  TaskPaths.taskPath = testenv::tempPath(std::string(s.name) + ".lmv");
  ProgramControl.unitTable.outputMode = kOutputRecording;
}

// What the results report does before the earth-pressure figure of situation
// p: the envelope of set 2p with its two ends into the polygon work arrays.
void copyPressurePolygon(int p) {
  const EarthPressureSetRecord& E = EarthPressureResults.set[2 * p];
  JointWorkArraysRecord& J = JointWorkArrays;
  const int k = std::clamp(E.envelopeOutCount, 0, kFigurePolygonCapacity);
  J.figurePolygonCount = k;
  for (int i = 1; i <= k; ++i) J.figurePolygonX[i] = E.envelopeOutX[i], J.figurePolygonY[i] = E.envelopeOutY[i];
  J.figurePolygonX[k + 1] = E.wedgeTopX, J.figurePolygonY[k + 1] = E.wedgeTopY;
  J.figurePolygonX[k + 2] = E.wedgeFarX, J.figurePolygonY[k + 2] = E.wedgeFarY;
}

// One picture of the figure, drawn as the report draws it, with the
// recording tap on while the figure routine draws.
gfx::Recording drawPicture(const Figure& f, int kind) {
  if (f.situation > 0) copyPressurePolygon(f.situation);
  UiState.smallPicture = kind == kSmallPicture ? 1 : 0;
  ProgramControl.unitTable.colourOutput = 1;
  openFigureWmf(23, kind);
  gfx::startRecording();
  f.draw();
  gfx::stopRecording();
  finishDrawingStep(0, 0);
  UiState.smallPicture = 0;
  return gfx::recording();
}

std::string fixed(float v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.1f", std::fabs(v) < 0.05f ? 0.0f : v);
  return b;
}

// The recording as text, coordinates to a tenth of a device unit.
std::string describe(const gfx::Recording& rec) {
  static const char* kinds[] = {"line", "polyline", "polygon", "text", "clear"};
  std::string out = "picture " + fixed(rec.width) + " x " + fixed(rec.height) + "\n";
  for (const gfx::Primitive& p : rec.primitives) {
    char head[160];
    std::snprintf(head, sizeof head, "%s colour %d rgb %02x%02x%02x width %s broken %d fill %d", kinds[static_cast<int>(p.kind)],
                  p.colour, p.rgb.r, p.rgb.g, p.rgb.b, fixed(p.lineWidth).c_str(), p.brokenLine, p.fillStyle);
    out += head;
    if (p.kind == gfx::PrimKind::Text) {
      std::string t = p.text;
      while (!t.empty() && (t.back() == ' ' || t.back() == '\0')) t.pop_back();
      for (char& c : t)
        if (c == '\0') c = ' ';
      out += " size " + fixed(p.charWidth) + " " + fixed(p.charHeight) + " angle " + fixed(p.angle) + " \"" +
             cp1252::toUtf8(t) + "\"";
    }
    for (const gfx::Point2& q : p.points) out += " " + fixed(q.x) + "," + fixed(q.y);
    out += "\n";
  }
  return out;
}

// Share of pixels that differ clearly between two images of one size.
double differingShare(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return 1.0;
  long differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
      if (d > 64) ++differing;
    }
  return static_cast<double>(differing) / static_cast<double>(a.width() * a.height());
}

class ReportFigures : public ::testing::Test {
 protected:
  void SetUp() override { gfx::openGino(); }
  void TearDown() override {
    abandonReportStreams();
    ProgramControl.unitTable.outputMode = kOutputInteractive;
  }
};

}  // namespace

TEST_F(ReportFigures, EveryFigureMatchesItsGoldenRecordingAndImage) {
  const std::string out = office::testOutputDir() + "figures/";
  std::filesystem::create_directories(out);
  for (const Sample& s : kSamples) {
    prepareSample(s);
    for (const Figure& f : figures()) {
      const std::string id = std::string(s.name) + "-" + f.name;
      SCOPED_TRACE(id);
      drawPicture(f, kSmallPicture);
      const gfx::Recording rec = drawPicture(f, kLargePicture);
      EXPECT_GT(rec.primitives.size(), 20u);
      const std::string text = describe(rec);
      const std::string bytes = testenv::readFile(largePicturePath());
      ASSERT_GT(bytes.size(), 500u);
      const QImage image = gfx::renderWmf(bytes, 800, 552);
      ASSERT_FALSE(image.isNull());
      ASSERT_TRUE(image.save(QString::fromStdString(out + id + ".png")));
      if (testenv::updatingGoldens()) {
        ASSERT_TRUE(testenv::writeFile(goldenDir() + id + ".txt", text));
        ASSERT_TRUE(image.save(QString::fromStdString(goldenDir() + id + ".png")));
        continue;
      }
      EXPECT_EQ(testenv::readFile(goldenDir() + id + ".txt"), text) << "recording differs; see " << out << id << ".png";
      const QImage committed(QString::fromStdString(goldenDir() + id + ".png"));
      ASSERT_FALSE(committed.isNull()) << "no committed image " << id;
      EXPECT_LT(differingShare(image, committed), 0.01) << out << id << ".png";
    }
  }
}

namespace {

// The task and result records as bytes, with the cells the figures may
// write (the current result set, the force sums, the bearing-input cells,
// the wall height of wall types 1 and 2, the selection) set aside.
template <class R>
std::string bytesOf(const R& r) {
  return std::string(reinterpret_cast<const char*>(&r), sizeof r);
}

std::string taskAndResults() {
  WallElementsRecord wall = WallElements;
  if (WallModel.wallType != kWallTypeNoise) wall.wallHeight = 0;
  ResultSetsRecord sets = ResultSets;
  sets.currentSet = 0;
  return bytesOf(WallModel) + bytesOf(GroundPoints) + bytesOf(wall) + bytesOf(SoilLayers) + bytesOf(WaterLines) +
         bytesOf(LoadTables) + bytesOf(CalcOptions) + bytesOf(CalcParameters) + bytesOf(OutputOptions) +
         bytesOf(ElementCatalogue) + bytesOf(sets) + bytesOf(RunResults) + bytesOf(EarthPressureResults) +
         bytesOf(ResultantResults) + bytesOf(JointWorkArrays) + bytesOf(GeometryConstants);
}

}  // namespace

TEST_F(ReportFigures, DrawnTwiceTheSameAndTheTaskUnchanged) {
  for (const Sample& s : kSamples) {
    prepareSample(s);
    for (const Figure& f : figures()) {
      SCOPED_TRACE(std::string(s.name) + "-" + f.name);
      for (int kind : {kSmallPicture, kLargePicture}) {
        if (f.situation > 0) copyPressurePolygon(f.situation);
        const std::string before = taskAndResults();
        const std::string first = describe(drawPicture(f, kind));
        const std::string second = describe(drawPicture(f, kind));
        EXPECT_EQ(first, second) << "picture kind " << kind;
        EXPECT_TRUE(taskAndResults() == before) << "picture kind " << kind;
      }
    }
  }
}

// Figure steps where the task or its results leave nothing to draw.
TEST_F(ReportFigures, EmptyDiagramsAndTitles) {
  prepareSample(kSamples[0]);
  // No water on the wall: wall, groundwater line and loads, no scale bar.
  const gfx::Recording water = drawPicture(figures()[5], kLargePicture);
  EXPECT_GT(water.primitives.size(), 50u);
  for (const gfx::Primitive& p : water.primitives)
    EXPECT_EQ(p.text.find("kN/m2"), std::string::npos) << p.text;
  // Zero base pressure: no diagram, no bar.
  RunResults.set[2].basePressure.fill(0.0f);
  const gfx::Recording pressure = drawPicture(figures()[9], kLargePicture);
  EXPECT_GT(pressure.primitives.size(), 50u);
  for (const gfx::Primitive& p : pressure.primitives) EXPECT_EQ(p.text.find("kN/m2"), std::string::npos);
}

// Results that a failed check left without a value show nothing of theirs.
TEST_F(ReportFigures, ResultsWithoutAValueAreNotDrawn) {
  prepareSample(kSamples[0]);
  const float nan = std::nanf("");
  RunResults.set[2].baseResultantH = nan;
  RunResults.set[2].basePressure[4] = nan;
  for (const Figure& f : {figures()[7], figures()[9]}) {
    SCOPED_TRACE(f.name);
    const gfx::Recording rec = drawPicture(f, kLargePicture);
    for (const gfx::Primitive& p : rec.primitives) {
      for (const gfx::Point2& q : p.points) EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
      EXPECT_EQ(p.text.find("nan"), std::string::npos) << p.text;
      EXPECT_EQ(p.text.find("NaN"), std::string::npos) << p.text;
    }
  }
}

// All figures of both samples as picture pairs in one report, converted by
// LibreOffice.
TEST_F(ReportFigures, AllFiguresOnAReportPageConvertToPdf) {
  std::string reportPath;
  for (const Sample& s : kSamples) {
    prepareSample(s);
    if (&s == &kSamples[0]) {
      TaskPaths.taskPath = testenv::tempPath("abbildungen.lmv");
      ASSERT_TRUE(openReportStreams());
      reportPath = cp1252::toUtf8(TaskPaths.reportPath.trimmed());
      writeReportLine("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\paperw11906\\paperh16838");
    }
    // The run starts the report with the state word of its last phase; the
    // wall check of the layered sample leaves 2 there.
    ProgramControl.programState = kStateOk;
    for (const Figure& f : figures()) {
      drawPicture(f, kSmallPicture);
      embedPictureInReport(0, kSmallPicture);
      drawPicture(f, kLargePicture);
      embedPictureInReport(0, kLargePicture);
      writeEmptyParagraph();
      writeEmptyParagraph();
    }
  }
  closeReportStreams();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  const std::string rtf = testenv::readFile(reportPath);
  size_t pictures = 0;
  for (size_t at = rtf.find("\\wmetafile8"); at != std::string::npos; at = rtf.find("\\wmetafile8", at + 1)) ++pictures;
  ASSERT_EQ(pictures, 2 * figures().size());  // the large pictures; the small ones go to the viewer copy

  const std::string missing = office::missingTools();
  if (!missing.empty()) GTEST_SKIP() << missing;
  const std::string dir = testenv::tempPath("pdf");
  std::string pdf, log;
  ASSERT_TRUE(office::convertRtfToPdf(reportPath, dir, pdf, log)) << log;
  const std::vector<std::string> pages = office::renderPdfPages(pdf, dir + "/page", 60);
  ASSERT_GE(pages.size(), 5u);
  const std::string out = office::testOutputDir();
  long ink = 0;
  for (size_t i = 0; i < pages.size(); ++i) {
    QImage page(QString::fromStdString(pages[i]));
    ASSERT_FALSE(page.isNull());
    const std::string name = out + "report_figures-" + std::to_string(i + 1) + ".png";
    page.save(QString::fromStdString(name));
    std::printf("report page: %s\n", name.c_str());
    for (int y = 0; y < page.height(); ++y)
      for (int x = 0; x < page.width(); ++x)
        if (qGray(page.pixel(x, y)) < 200) ++ink;
  }
  EXPECT_GT(ink, 20000) << "the pictures are missing";
}

namespace {

bool anyTextContaining(const gfx::Recording& rec, const std::string& part) {
  for (const gfx::Primitive& p : rec.primitives)
    if (p.kind == gfx::PrimKind::Text && p.text.find(part) != std::string::npos) return true;
  return false;
}

bool allPointsFinite(const gfx::Recording& rec) {
  for (const gfx::Primitive& p : rec.primitives)
    for (const gfx::Point2& q : p.points)
      if (!std::isfinite(q.x) || !std::isfinite(q.y)) return false;
  return true;
}

}  // namespace

// Earth resistance "keiner": the front face stays, its diagram and scale bar
// go. The label "2" of the pressure polygon only where its second end lies
// right of the first.
TEST_F(ReportFigures, EarthPressureFigureWithoutResistanceAndWithItsBaseLineTurned) {
  prepareSample(kSamples[1]);
  const Figure& pressure = figures()[3];
  const std::string resistance = cp1252::fromUtf8("Erdwiderstand (kN/m2)");
  EXPECT_TRUE(anyTextContaining(drawPicture(pressure, kLargePicture), resistance));
  CalcOptions.earthResistance = 1;
  const gfx::Recording without = drawPicture(pressure, kLargePicture);
  EXPECT_FALSE(anyTextContaining(without, resistance));

  auto labels = [](const gfx::Recording& rec) {
    int two = 0;
    for (const gfx::Primitive& p : rec.primitives) two += p.kind == gfx::PrimKind::Text && p.text == "2";
    return two;
  };
  EXPECT_EQ(labels(drawPicture(pressure, kLargePicture)), 1);
  const Figure turned = {"gedreht", 0, [] {
                           JointWorkArraysRecord& J = JointWorkArrays;
                           const int k = J.figurePolygonCount;
                           J.figurePolygonX[k + 2] = J.figurePolygonX[k + 1] - 1.0f;
                           drawJointResultsFigure(1);
                         }};
  copyPressurePolygon(1);
  EXPECT_EQ(labels(drawPicture(turned, kLargePicture)), 0);
}

// A water segment without length has no normal: no trapezoid on it, the
// others and the scale bar are drawn.
TEST_F(ReportFigures, WaterSegmentWithoutLength) {
  prepareSample(kSamples[1]);
  WaterPressureTableRecord& W = RunResults.set[1].WaterPressureTable;
  W.waterSegmentCount = 2;
  W.xStart[1] = W.xEnd[1] = 10.0f, W.yStart[1] = W.yEnd[1] = 9.8f, W.pStart[1] = W.pEnd[1] = 5.0f;
  W.xStart[2] = 10.0f, W.yStart[2] = 9.8f, W.xEnd[2] = 10.0f, W.yEnd[2] = 9.5f, W.pStart[2] = 3.0f, W.pEnd[2] = 6.0f;
  const gfx::Recording rec = drawPicture(figures()[5], kLargePicture);
  EXPECT_TRUE(allPointsFinite(rec));
  EXPECT_TRUE(anyTextContaining(rec, "kN/m2"));
}

// The wall check keeps the slip surface of the earth resistance with every
// result set that receives a front resistance: situation 1 in sets 1 and 2,
// situation 2 only in set 3 (whose foot, the joint above the foundation, lies
// on the ground line in both samples: no surface), never in set 4. A kept
// surface runs from the foundation's front foot to the ground line; in the
// homogeneous layer in front of the sample wall under level ground it is one
// plane at 45 - phi/2 to the horizontal (Rankine's passive plane), checked to
// 0.05 degrees.
TEST_F(ReportFigures, SlipSurfaceOfTheEarthResistanceKeptPerResultSet) {
  for (const Sample& s : kSamples) {
    SCOPED_TRACE(s.name);
    prepareSample(s);
    const auto& kept = ResultSets.resistanceSlipSurface;
    EXPECT_EQ(kept[4].status, 0);
    EXPECT_EQ(kept[4].count, 0);
    EXPECT_NE(kept[3].status, kFaceValid);
    for (int set : {1, 2}) {
      SCOPED_TRACE(set);
      const ResistanceSlipSurfaceRecord& S = kept[set];
      ASSERT_EQ(S.status, kFaceValid);
      ASSERT_GE(S.count, 2);
      EXPECT_FLOAT_EQ(S.x[1], RunResults.set[set].resistanceForceX);  // the foot of the face
      float ground = 0.0f;
      int status = 0;
      evaluateGroundLineAt(S.x[S.count], ground, status);
      ASSERT_EQ(status, 0);
      EXPECT_NEAR(S.y[S.count], ground, 0.001f);
      for (int j = 2; j <= S.count; ++j) EXPECT_LT(S.x[j], S.x[j - 1]);
    }
    EXPECT_EQ(bytesOf(kept[1]), bytesOf(kept[2]));
    if (&s == &kSamples[0]) {
      const ResistanceSlipSurfaceRecord& S = kept[2];
      ASSERT_EQ(S.count, 2);
      int layer = 0, status = 0;
      findLayerAtPoint(S.x[1], S.y[1] + 0.01f, layer, status);
      ASSERT_GE(layer, 1);
      const double phi = SoilLayers.parameters(layer, kSoilPhi);
      const double degrees = std::atan2(S.y[2] - S.y[1], S.x[1] - S.x[2]) * 180.0 / 3.14159265358979;
      EXPECT_NEAR(degrees, 45.0 - phi / 2.0, 0.05) << "phi " << phi;
    }
  }
}

// The earth-pressure figure draws the kept surface of set p + 1 as one more
// polyline in the slip-surface colour, only while its state is valid and the
// earth resistance is chosen; the drawing leaves the kept surface as it was.
TEST_F(ReportFigures, EarthPressureFigureDrawsTheKeptSlipSurface) {
  prepareSample(kSamples[0]);
  const Figure& pressure = figures()[3];
  copyPressurePolygon(1);
  const size_t with = drawPicture(pressure, kLargePicture).primitives.size();
  const ResistanceSlipSurfaceRecord kept = ResultSets.resistanceSlipSurface[2];
  ResultSets.resistanceSlipSurface[2].status = kFaceFailed;
  EXPECT_EQ(drawPicture(pressure, kLargePicture).primitives.size(), with - 1);
  ResultSets.resistanceSlipSurface[2] = kept;
  // Set 1, the set without the variable loads, is not the one drawn.
  ResultSets.resistanceSlipSurface[1].status = kFaceFailed;
  EXPECT_EQ(drawPicture(pressure, kLargePicture).primitives.size(), with);
  // With the earth resistance "keiner" the surface is not drawn, valid or not.
  CalcOptions.earthResistance = 1;
  const size_t without = drawPicture(pressure, kLargePicture).primitives.size();
  EXPECT_LT(without, with - 1);  // the strips and their bar go too
  ResultSets.resistanceSlipSurface[2].status = kFaceFailed;
  EXPECT_EQ(drawPicture(pressure, kLargePicture).primitives.size(), without);
  ResultSets.resistanceSlipSurface[2].status = kFaceValid;
  EXPECT_EQ(bytesOf(ResultSets.resistanceSlipSurface[2]), bytesOf(kept));
}

// The summary's overview figure: a scale bar for each diagram it drew, none
// for a diagram without values (no water on the wall, base pressures 0); no
// resistance strips with the earth resistance off; no point or text that is
// not a finite number when the base results have none; the polygon work
// arrays as they were.
TEST_F(ReportFigures, OverviewFigureShowsTheDiagramsThatHaveValues) {
  const Figure overview = {"uebersicht", 0, [] { drawAppendixFigure(); }};
  auto text = [](const char* utf8) { return cp1252::fromUtf8(utf8); };
  auto count = [](const gfx::Recording& rec) { return static_cast<int>(rec.primitives.size()); };

  prepareSample(kSamples[0]);
  const JointWorkArraysRecord polygons = JointWorkArrays;
  const gfx::Recording full = drawPicture(overview, kLargePicture);
  EXPECT_EQ(std::memcmp(&polygons, &JointWorkArrays, sizeof polygons), 0);
  for (const char* label : {"Erddruck (kN/m2)", "Erdwiderstand (kN/m)", "Sohlspannung (kN/m2)", "Resultierende (kN/m)"})
    EXPECT_TRUE(anyTextContaining(full, text(label))) << label;
  EXPECT_FALSE(anyTextContaining(full, text("Wasserdruck (kN/m2)")));  // the water stays below the wall

  const int resistance = CalcOptions.earthResistance;
  ASSERT_NE(resistance, 1);
  CalcOptions.earthResistance = 1;
  EXPECT_LE(count(drawPicture(overview, kLargePicture)), count(full) - 3 * kResistanceStrips);
  CalcOptions.earthResistance = resistance;

  RunResults.set[2].basePressure.fill(0.0f);
  EXPECT_FALSE(anyTextContaining(drawPicture(overview, kLargePicture), text("Sohlspannung (kN/m2)")));

  const float nan = std::nanf("");
  RunResults.set[2].baseResultantH = nan;
  RunResults.set[2].basePressure[4] = nan;
  RunResults.set[2].resistanceForceV = nan;
  const gfx::Recording rec = drawPicture(overview, kLargePicture);
  EXPECT_FALSE(anyTextContaining(rec, text("Resultierende (kN/m)")));
  for (const gfx::Primitive& p : rec.primitives) {
    for (const gfx::Point2& q : p.points) EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
    EXPECT_EQ(p.text.find("nan"), std::string::npos) << p.text;
  }
}

// The overview shows the water pressure of result set 2 (with the variable
// loads) only where the second groundwater line lies above the first at one
// of its points; otherwise that of set 1. The scale bar names the largest
// pressure of the set drawn.
TEST_F(ReportFigures, OverviewWaterPressureFollowsTheSecondGroundwaterLine) {
  const Figure overview = {"uebersicht", 0, [] { drawAppendixFigure(); }};
  prepareSample(kSamples[0]);
  CalcOptions.groundwaterOn = kYes;
  CalcOptions.variableLoadsOn = kYes;
  WaterLines.gwPointCount = 2;
  WaterLines.gwX[1] = 0.0f, WaterLines.gwY[1] = 9.6f;
  WaterLines.gwX[2] = 20.0f, WaterLines.gwY[2] = 9.6f;
  WaterLines.workingCounts[kWaterLineB] = 2;
  WaterLines.workingX[1] = 0.0f, WaterLines.workingX[2] = 20.0f;
  for (int s : {1, 2}) {
    WaterPressureTableRecord& W = RunResults.set[s].WaterPressureTable;
    W.waterSegmentCount = 1;
    W.xStart[1] = 10.0f, W.yStart[1] = 9.6f, W.xEnd[1] = 10.0f, W.yEnd[1] = 9.5f;
    W.pStart[1] = 0.0f, W.pEnd[1] = s == 1 ? 10.0f : 20.0f;
  }
  auto shows = [&](const char* value) {
    return anyTextContaining(drawPicture(overview, kLargePicture), cp1252::fromUtf8(value));
  };
  WaterLines.workingY[1] = WaterLines.workingY[2] = 9.8f;  // the second line higher
  EXPECT_TRUE(shows("20,0 kN/m2"));
  EXPECT_FALSE(shows("10,0 kN/m2"));
  WaterLines.workingY[1] = WaterLines.workingY[2] = 9.4f;  // lower
  EXPECT_TRUE(shows("10,0 kN/m2"));
  EXPECT_FALSE(shows("20,0 kN/m2"));
  CalcOptions.variableLoadsOn = kNo;
  WaterLines.workingY[1] = WaterLines.workingY[2] = 9.8f;
  EXPECT_TRUE(shows("10,0 kN/m2"));
}
