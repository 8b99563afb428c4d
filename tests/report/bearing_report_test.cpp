// test-timeout: 900
// The bearing-capacity sections of the report: golden lines of the edge
// cases from hand-set case records, and the sections of the sample task
// tests/data/samples/beispiel.lmv under each of the nine methods, computed as the
// calculation computes them and written as the results report writes
// them. Those are pinned as golden files (tests/report/golden/
// bearing-beispiel-<method>.txt, the report file without the picture data;
// regenerate with LMV_UPDATE_GOLDEN=1 and give the reason in the commit
// message), their task records must be byte-identical before and after the
// sections, and each report goes through LibreOffice into PNG pages in
// <build>/test-output/bearing/ for a person to look at.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bearing/bearing_cases.h"
#include "bearing/bearing_driver_work.h"
#include "bearing/bearing_phase.h"
#include "bearing/foundation_load.h"
#include "bearing/records/bearing_records.h"
#include "kit/graphics/graphics.h"
#include "kit/graphics/recording.h"
#include "model/methods/bearing_methods.h"
#include "report/report_pictures.h"
#include "draw/drawing_steps.h"
#include "model/defaults/task_defaults.h"
#include "model/geometry/segment_tables.h"
#include "model/records/geometry_constants.h"
#include "model/records/partial_factors.h"
#include "model/taskfile/task_file.h"
#include "model/taskfile/task_fixtures.h"
#include "report/bearing_report.h"
#include "report/report_head.h"
#include "report/report_test_env.h"
#include "report/report_writer.h"
#include "support/office_render.h"
#include "wall/records/resultant_results.h"
#include "wall/records/run_indices.h"
#include "wall/wall_check_sequence.h"
#include "support/zero_bearing_records.h"

namespace {

using reporttest::ReportTest;

// A UTF-8 text as the report file holds it: Windows-1252 with every byte
// above 127 as \'hh.
std::string esc(const std::string& utf8) {
  std::string out;
  for (char c : W(utf8)) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 128) {
      out += c;
      continue;
    }
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\'%02x", b);
    out += hex;
  }
  return out;
}

// The report lines as text: one string, lines ended by '\n'.
std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

bool contains(const std::vector<std::string>& lines, const std::string& text) {
  return joined(lines).find(text) != std::string::npos;
}

// The body line of the report that holds `text` (empty when none).
std::string lineWith(const std::vector<std::string>& lines, const std::string& text) {
  for (const auto& l : lines)
    if (l.find(text) != std::string::npos) return l;
  return {};
}

class BearingSections : public ReportTest {
 protected:
  void SetUp() override {
    fixtures::useBuiltProgramData();
    ReportTest::SetUp();
    InstallFolders.progRoot = "";
    GeometryConstants.pi = 3.1415927f;
    CalcOptions.bearingCheckOn = kYes;
    CalcOptions.slidingCheckOn = kYes;
    CalcOptions.overturningCheckOn = kYes;
    CalcOptions.variableLoadsOn = kNo;
    CalcOptions.designSituation = 1;
    RunIndices.variantFlag = 2;
    zeroBearingRecordsForTest();
    // No case value of a test before stays (a large normal force would
    // leave the next test's base without sliding load).
    zeroRecordForTest(BearingCases);
    for (int k = 1; k <= kBearingCaseCount; ++k) BearingCases.record[k].bearingValue = kBearingValuePreset;
  }
  BearingCaseRecord& rec(int k) { return BearingCases.record[k]; }

  template <class F>
  void write(F section) {
    open();
    section();
    closeAndRead();
  }
};

TEST_F(BearingSections, SlidingSafetyOfOneHundredOrMoreIsShownAsMoreThanOneHundred) {
  CalcOptions.bearingMethod = 2;
  const struct {
    float S2;
    const char* shown;
  } cases[] = {{123.4f, ">100,00"}, {100.0f, ">100,00"}, {99.99f, "99,99"}, {1.5f, " 1,50"}};
  for (const auto& c : cases) {
    SetUp();
    CalcOptions.bearingMethod = 2;
    rec(1).finalDesignT = 5.0f;
    rec(1).S2 = c.S2;
    int caseIndex = 7, failed = 0;
    write([&] { writeSlidingOverturningReport(1, 2, caseIndex, ' ', ' ', failed); });
    // Text 1118 is 15 characters; the value stands from column 20.
    const std::string line = lineWith(report, "Gleitsicherheit");
    EXPECT_EQ(line, std::string("\\par {\\f2\\fs22 Gleitsicherheit    ") + c.shown + "}") << c.S2;
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(caseIndex, 1);
  }
}

// A bearing utilisation V / R too wide for its five columns (an effective
// width of a few millimetres gives thousands) prints its figure, ending
// where the five columns end, never asterisks.
TEST_F(BearingSections, UtilisationTooWideForItsColumnsShowsItsFigure) {
  const struct {
    float N;
    const char* shown;
  } cases[] = {{50.0f, "  0,50"}, {230815.6f, "2308,16"}, {9999999.0f, "99999,99"}};
  for (const auto& c : cases) {
    SetUp();
    CalcOptions.bearingMethod = 6;
    rec(1).combinationCount = 1;
    rec(1).designResistance = 100.0f;
    rec(1).finalDesignN = c.N;
    int failed = 0;
    write([&] { writeBearingResultText(1, ' ', ' ', failed); });
    const std::string c5 = lineWith(report, "Ausnutzungsgrad V / R");
    // Text 1107 is 21 characters; the five columns are 40 to 44.
    const size_t at = c5.find("Ausnutzungsgrad V / R");
    ASSERT_NE(at, std::string::npos) << c5;
    const std::string tail = c5.substr(at + 21);
    EXPECT_EQ(tail.find('*'), std::string::npos) << c5;
    const std::string digits = tail.substr(0, tail.find_first_of(" }", tail.find_first_not_of(' ')));
    EXPECT_EQ(digits.size(), 23u) << c5;  // blanks and figure end in column 44
    EXPECT_EQ(digits.substr(digits.find_first_not_of(' ')), std::string(c.shown).substr(std::string(c.shown).find_first_not_of(' ')))
        << c5;
  }
}

TEST_F(BearingSections, SlidingSafetyBelowOneIsMarkedAndSetsTheFailedFlag) {
  CalcOptions.bearingMethod = 1;
  rec(1).finalDesignT = 5.0f;
  rec(1).S2 = 0.87f;
  int caseIndex = 0, failed = 0;
  write([&] { writeSlidingOverturningReport(1, 2, caseIndex, ' ', ' ', failed); });
  EXPECT_EQ(lineWith(report, "Gleitsicherheit"), "\\par {\\f2\\fs22 {\\cf6 Gleitsicherheit     0,87  }}");
  EXPECT_EQ(failed, 1);
}

TEST_F(BearingSections, EccentricityBeyondTheKernIsMarkedOnEitherSide) {
  // Class 3 on the earth side (e < 0) selects text 1139 and, like class 3 on
  // the air side, is marked when the variant with variable loads is off.
  const struct {
    float e;
    float cls;
    const char* text;
    bool marked;
  } cases[] = {{-0.35f, 3.0f, "außerhalb der zweiten Kernweite, erdseitig", true},
               {0.35f, 3.0f, "außerhalb der zweiten Kernweite", true},
               {-0.12f, 2.0f, "innerhalb der zweiten Kernweite (b/3), erdseitig", true},
               {0.05f, 1.0f, "innerhalb der ersten Kernweite (b/6)", false}};
  for (const auto& c : cases) {
    SetUp();
    CalcOptions.bearingMethod = 2;
    rec(1).eccentricity = c.e;
    rec(1).eccentricityClass = c.cls;
    int caseIndex = 0, failed = 0;
    write([&] { writeSlidingOverturningReport(2, 1, caseIndex, ' ', ' ', failed); });
    const std::string line = lineWith(report, "e (m)");
    ASSERT_FALSE(line.empty());
    EXPECT_NE(line.find(esc((c.text))), std::string::npos) << line;
    EXPECT_EQ(line.find("\\cf6") != std::string::npos, c.marked) << line;
    EXPECT_EQ(failed, 0);  // overturning never sets it
  }
}

TEST_F(BearingSections, MethodOneWithoutLoadInclinationWritesOneCornerRow) {
  CalcOptions.bearingMethod = 1;
  BearingCaseRecord& r = rec(1);
  r.resultantInclination = 0.0f;
  r.alphaClass[1] = 0, r.alphaClass[2] = 5;
  r.betaClass[1] = 0, r.betaClass[2] = 10;
  r.deltaClass[1] = 0, r.deltaClass[2] = 10;
  r.phiClass[1] = 30, r.phiClass[2] = 30;
  for (int i = 1; i <= 16; ++i) r.cornerNb.v[i] = 10.0f + i, r.cornerNd.v[i] = 20.0f + i, r.cornerNc.v[i] = 30.0f + i;
  write([&] { writeBearingMethodReport(1, 1, ' '); });
  int rows = 0;
  for (const auto& l : report)
    if (l.find("30,00") != std::string::npos) ++rows;
  EXPECT_EQ(rows, 1);
  // Corner (1,1,1,1): Nb, Nd, Nc at columns 39, 48 and 57.
  EXPECT_EQ(lineWith(report, "30,00"),
            "\\par {\\f2\\fs22   0,00     0,00      0,00     30,00    11,000   21,000   31,000}");
}

TEST_F(BearingSections, BlankLetterUnderMethodFiveMarksDesignValuesAndTheirColour) {
  CalcOptions.bearingMethod = 5;
  rec(1).finalCharX = 9.489f, rec(1).finalCharY = 9.5f;
  rec(1).finalDesignH = 7.21f, rec(1).finalDesignV = 71.83f;
  int caseIndex = 0;
  write([&] { writeBearingResultReport(2, ' ', caseIndex); });
  EXPECT_EQ(caseIndex, 1);
  // The first line of its block: kept with the lines after it.
  EXPECT_EQ(lineWith(report, "Resultierende in"), "\\par \\keepn{\\f2\\fs22 Resultierende in der Sohlfuge (d)}");
  // The brace at column 44 opens the colour before the design components.
  const std::string p3 = lineWith(report, "Resultierende H, V");
  EXPECT_EQ(p3, "\\par {\\f2\\fs22 Resultierende H, V (kN/m)                   {\\cf2      7,21       71,83}}");
  EXPECT_FALSE(contains(report, "1638"));  // printFlag 2: no heading
}

TEST_F(BearingSections, BaseLoadSectionGivesTheGoverningCaseAlsoWithTheCheckOff) {
  CalcOptions.bearingCheckOn = kNo;
  int caseIndex = 0;
  write([&] { writeBearingResultReport(1, ' ', caseIndex); });
  EXPECT_EQ(caseIndex, 1);
  EXPECT_FALSE(contains(report, "Resultierende"));
}

TEST_F(BearingSections, MethodSentenceWrapsAtAPartBoundary) {
  // Method 5: "Der Grundbruchnachweis wird geführt nach DIN 4017 (1979) mit
  // DIN 1054 (2005) (Teilsicherheiten)" passes column 66, so the basis
  // starts a line of its own and the plane-strain remark follows it.
  CalcOptions.bearingMethod = 5;
  write([&] { writeBearingInputReport(2); });
  const std::string first = lineWith(report, "Grundbruchnachweis");
  EXPECT_EQ(first, esc(("\\par {\\f2\\fs22 Der Grundbruchnachweis wird geführt nach}")));
  EXPECT_TRUE(contains(report, esc(("\\par {\\f2\\fs22 DIN 4017 (1979) mit DIN 1054 (2005) (Teilsicherheiten)}"))));
  EXPECT_TRUE(contains(report, esc("\\par {\\f2\\fs22 für den ebenen Fall")));
  // Method 1: 41 + 33 columns, the basis again on a line of its own.
  SetUp();
  CalcOptions.bearingMethod = 1;
  write([&] { writeBearingInputReport(1); });
  EXPECT_TRUE(contains(report, esc("\\par {\\f2\\fs22 ÖNORM B 4432 (globale Sicherheit)}")));
  EXPECT_FALSE(contains(report, "Teilsicherheitsbeiwerte"));
}

TEST_F(BearingSections, UtilisationJustAboveOneIsMarkedAndTheFlagStartsAtZero) {
  CalcOptions.bearingMethod = 6;
  BearingCaseRecord& r = rec(1);
  r.combinationCount = 1;
  r.resistance = 140.0f;
  r.designResistance = 100.0f;
  r.finalDesignN = 100.4f;  // 1.004
  r.bearingValue = 0.99f;
  int failed = 0;
  write([&] { writeBearingResultText(1, ' ', ' ', failed); });
  const std::string c5 = lineWith(report, "Ausnutzungsgrad V / R");
  EXPECT_NE(c5.find("\\cf6"), std::string::npos) << c5;
  EXPECT_NE(c5.find("1,00"), std::string::npos) << c5;
  EXPECT_EQ(failed, 1);
  EXPECT_FLOAT_EQ(BearingCheck.designResistance, 100.0f);

  // Nothing fails: the flag returns 0 whatever it held.
  SetUp();
  CalcOptions.bearingMethod = 6;
  rec(1).combinationCount = 1;
  rec(1).designResistance = 100.0f;
  rec(1).finalDesignN = 50.0f;
  failed = 1;
  write([&] { writeBearingResultText(1, ' ', ' ', failed); });
  EXPECT_EQ(failed, 0);
  EXPECT_FALSE(contains(report, "\\cf6"));
}

TEST_F(BearingSections, MethodFourComparesWithTheCharacteristicThenTheDesignResistance) {
  CalcOptions.bearingMethod = 4;
  RunIndices.variantFlag = 1;
  for (int k : {1, 3}) {
    BearingCaseRecord& r = rec(k);
    r.combinationCount = 1;
    r.finalDesignT = 30.0f, r.finalDesignN = 40.0f;  // |E| = 50
    r.resistance = 200.0f;                            // 0.25
    r.designResistance = 100.0f;                      // 0.50
  }
  int failed = 0;
  write([&] { writeBearingResultText(1, ' ', ' ', failed); });
  std::vector<std::string> utilisations;
  for (const auto& l : report)
    if (l.find("Ausnutzungsgrad V / R") != std::string::npos) utilisations.push_back(l);
  ASSERT_EQ(utilisations.size(), 2u);
  EXPECT_NE(utilisations[0].find(" 0,25}"), std::string::npos) << utilisations[0];  // C5
  EXPECT_NE(utilisations[1].find(" 0,50}"), std::string::npos) << utilisations[1];  // E4
  EXPECT_TRUE(contains(report, "Ohne ver"));
  EXPECT_EQ(failed, 0);
}

// ---- the sample task under every method -----------------------------------

void bearingPhaseOfSituation(int situation, int pause) {
  if (CalcOptions.bearingCheckOn == 1 && (situation == 1 || LoadResultant.loadResultantH >= 0.0f))
    runBearingCapacityPhase(situation, pause);
}

// The letter that setValueKindSuffix gives for `letter`, not left pending.
char kindLetter(char letter) {
  char out = ' ';
  setValueKindSuffix(letter, out);
  RegistryFolders.pendingValueKind = ' ';
  return out;
}

// The task records that no report section may change, as bytes.
std::string taskRecordBytes() {
  std::string bytes;
  auto add = [&bytes](const auto& r) { bytes.append(reinterpret_cast<const char*>(&r), sizeof r); };
  add(CalcOptions), add(CalcParameters), add(SoilLayers), add(WaterLines), add(WallModel), add(GroundPoints);
  add(LoadTables), add(PartialFactors), add(OutputOptions), add(FoundationBase), add(FoundationLoad);
  add(BearingCases);
  return bytes;
}

// The report file from the first heading's anchor on (the head names the
// temporary task), without the hexadecimal picture data.
std::vector<std::string> withoutPictureData(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  bool started = false;
  for (const auto& l : lines) {
    started = started || l.find("[HEAD001]") != std::string::npos;
    if (!started) continue;
    const bool hex = !l.empty() && l.find_first_not_of("0123456789ABCDEF") == std::string::npos;
    if (!hex) out.push_back(l);
  }
  return out;
}

class SampleBearingSections : public ReportTest {
 protected:
  void SetUp() override {
    fixtures::useBuiltProgramData();
    ReportTest::SetUp();
    InstallFolders.progRoot = "";
    gfx::openGino();
  }
  void TearDown() override {
    gfx::closeGino();
    ReportTest::TearDown();
  }

  static void runExample(int method) {
    zeroAllRecordsForTest();
    zeroBearingRecordsForTest();
    InstallFolders.progRoot = "";
    resetTaskData();
    TaskPaths.taskPath = testenv::sourceDir() + "tests/data/samples/beispiel.lmv";
    readTaskFile();
    ASSERT_EQ(ProgramControl.programState, kStateOk);
    ShownMessages.displayOn = 1;
    ProgramControl.unitTable.outputMode = kOutputRecording;
    CalcOptions.bearingMethod = method;
    int code = method, situation = 1;
    applyDesignSituationFactors(code, situation);
    ASSERT_EQ(runWallCheckSequence(0, &bearingPhaseOfSituation), 6);
  }

  // The bearing sections of design situation 1 in the order and with the
  // letters of the results report.
  static void writeSections(int& failed) {
    const int method = CalcOptions.bearingMethod;
    int governing = 0;
    writeSectionHeading(1093, 1);
    char resultKind = method > 4 ? ' ' : kindLetter('k');
    writeBearingResultReport(1, resultKind, governing);
    char methodKind = method == 4 ? ' ' : kindLetter('k');
    writeBearingMethodReport(1, governing, methodKind);
    RunIndices.variantFlag = CalcOptions.variableLoadsOn;
    const char textKind = method == 4 ? ' ' : kindLetter('k');
    const char pictureKind = method > 3 ? ' ' : kindLetter('k');
    resultKind = kindLetter(method <= 3 ? 'k' : 'd');
    const int savedSwitch = CalcOptions.switch5;
    CalcOptions.switch5 = 1;
    writeBearingPicturePages(1, governing, textKind, pictureKind, 1, 1, 2, 0, resultKind, failed);
    CalcOptions.switch5 = savedSwitch;
    const char slidingKind = method > 3 ? ' ' : kindLetter('k');
    const char overturningKind = kindLetter('k');
    writeSlidingOverturningReport(1, 1, governing, slidingKind, overturningKind, failed);
    EXPECT_EQ(governing, 1);
  }
};

TEST_F(SampleBearingSections, EveryMethodMatchesItsGoldenReportAndLibreOfficeReadsIt) {
  const std::string missing = office::missingTools();
  const std::string out = office::testOutputDir() + "bearing/";
  std::filesystem::create_directories(out);
  const std::string batch = testenv::tempPath("pdf-alle");
  std::filesystem::create_directories(batch);
  std::vector<std::string> reports;
  for (int method = 1; method <= bearingMethodCount(); ++method) {
    SCOPED_TRACE(method);
    runExample(method);
    if (HasFatalFailure()) return;
    ProductFiles.productCode = "LMVA";
    TaskPaths.taskPath = testenv::tempPath("beispiel-" + std::to_string(method) + ".lmv");
    ProgramControl.unitTable.outputMode = kOutputRecording;
    RegistryFolders.pendingValueKind = ' ';
    ProgramControl.programState = kStateOk;

    const std::string before = taskRecordBytes();
    ASSERT_TRUE(openReportStreams());
    ASSERT_TRUE(writeReportHead("Version 8.26.08, 5.11.2026", "Beispiel"));
    writeChapterHeading(2036);
    int failed = 1;
    writeSections(failed);
    closeReportStreams();
    // The sample passes every check. Base sliding counts the resistance in
    // front once: under methods 7 and 9 the failure ground line of the
    // governing variant lies at the base (the soil beside the foundation is
    // the surcharge q0), so the check finds no resistance there, and the
    // design resistance the ground in front gives counts.
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(taskRecordBytes() == before) << "a section changed a task record";
    EXPECT_TRUE(boxes.empty());
    if (method == 6) {
      // By hand (DIN 4017 (2006), b' = 0.906 m, phi 30, c 5, q0 10). The
      // design resultant takes off the design resistance in front, 12.99 /
      // 1.4 = 9.28 kN/m, from 1.35 x 18.96 = 25.60: H_d 16.32, V_d 71.00,
      // tan delta 0.230: i_d = 0.770^2 = 0.593, i_b = 0.770^3 = 0.457, i_c =
      // (0.593 * 18.40 - 1) / 17.40 = 0.570): R = (5 * 30.14 * 0.570 + 10 *
      // 18.40 * 0.593 + 20 * 0.906 * 10.05 * 0.457) * 0.906 = 252.0 kN/m,
      // Rd = R / 1.4 = 180.0, E / Rd = 71.00 / 180.0 = 0.394: printed
      // 252,00, 180,00, 0,39.
      EXPECT_NEAR(BearingCases.record[1].resistance, 252.0f, 3.0f);
    }

    const std::string reportPath = cp1252::toUtf8(TaskPaths.reportPath.trimmed());
    const std::string text = joined(withoutPictureData(reporttest::lines(reportPath)));
    const std::string golden = testenv::sourceDir() + "tests/report/golden/bearing-beispiel-" +
                               std::to_string(method) + ".txt";
    if (testenv::updatingGoldens()) {
      ASSERT_TRUE(testenv::writeFile(golden, text));
    } else {
      EXPECT_EQ(text, testenv::readFile(golden)) << "regenerate with LMV_UPDATE_GOLDEN=1 when intended";
    }

    // A copy of each report, read by LibreOffice after the last.
    const std::string copy = batch + "/beispiel-" + std::to_string(method) + ".rtf";
    std::filesystem::copy_file(reportPath, copy, std::filesystem::copy_options::overwrite_existing);
    reports.push_back(copy);
  }
  if (!missing.empty()) return;
  // All nine reports at one start of the office.
  std::vector<std::string> pdfs;
  std::string log;
  ASSERT_TRUE(office::convertRtfsToPdf(reports, batch, pdfs, log)) << log;
  for (int method = 1; method <= bearingMethodCount(); ++method) {
    SCOPED_TRACE(method);
    const std::string dir = testenv::tempPath("pdf-" + std::to_string(method));
    std::filesystem::create_directories(dir);
    const std::vector<std::string> pages = office::renderPdfPages(pdfs[method - 1], dir + "/page", 70);
    ASSERT_GE(pages.size(), 1u);
    int bodyPixels = 0;
    for (size_t i = 0; i < pages.size(); ++i) {
      const std::string name = out + "beispiel-" + std::to_string(method) + "-" + std::to_string(i + 1) + ".png";
      std::filesystem::copy_file(pages[i], name, std::filesystem::copy_options::overwrite_existing);
      std::printf("bearing report page: %s\n", name.c_str());
      const QImage page = QImage(QString::fromStdString(pages[i])).convertToFormat(QImage::Format_RGB32);
      for (int y = 0; y < page.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x)
          if (qRed(row[x]) != qGreen(row[x]) || qGreen(row[x]) != qBlue(row[x])) ++bodyPixels;
      }
    }
    EXPECT_GT(bodyPixels, 500) << "no coloured drawing on the pages";
  }
}

TEST_F(SampleBearingSections, ReportPictureLeavesTheGroundLineAndItsSegmentsAsTheyWere) {
  runExample(6);
  if (HasFatalFailure()) return;
  ProductFiles.productCode = "LMVA";
  TaskPaths.taskPath = testenv::tempPath("bild.lmv");
  ProgramControl.unitTable.outputMode = kOutputRecording;
  // A ground line that differs from the table as entered, with its segments.
  SoilLayers.boundaryY(0, 1) += 0.25f;
  computeLayerBoundarySegments();
  const SoilLayersRecord layers = SoilLayers;
  const SegmentTablesRecord segments = SegmentTables;
  const std::string before = taskRecordBytes();
  ASSERT_TRUE(openReportStreams());
  int failed = 0;
  writeBearingPicturePages(2, 1, ' ', ' ', 1, 1, 2, 0, 'd', failed);
  closeReportStreams();
  EXPECT_EQ(std::memcmp(&layers, &SoilLayers, sizeof layers), 0);
  EXPECT_EQ(std::memcmp(&segments, &SegmentTables, sizeof segments), 0);
  EXPECT_TRUE(taskRecordBytes() == before);
  // The picture state is back for the next figure.
  EXPECT_EQ(UiState.smallPicture, 0);
  EXPECT_EQ(UiState.fullPage, 0);
  EXPECT_EQ(UiState.landscape, 0);
  EXPECT_EQ(UiState.printLayout, 0);
  EXPECT_EQ(ProgramControl.unitTable.colourOutput, 1);
  // The failure body that BearingWork keeps is the governing one.
  EXPECT_FLOAT_EQ(BearingWork.xP, BearingCases.record[1].xP);
  EXPECT_FLOAT_EQ(BearingWork.surchargeDepth, BearingCases.record[1].surchargeDepth);
}

TEST_F(SampleBearingSections, FullPagePictureLiesAcrossItsOwnPage) {
  const std::string missing = office::missingTools();
  if (!missing.empty()) GTEST_SKIP() << missing;
  runExample(1);
  if (HasFatalFailure()) return;
  ProductFiles.productCode = "LMVA";
  TaskPaths.taskPath = testenv::tempPath("ganzseitig.lmv");
  ProgramControl.unitTable.outputMode = kOutputRecording;
  ASSERT_TRUE(openReportStreams());
  ASSERT_TRUE(writeReportHead("Version 8.26.08, 5.11.2026", "Beispiel"));
  int failed = 0;
  writeBearingPicturePages(1, 1, 'k', 'k', 1, 2, 1, 1, 'k', failed);
  int caseIndex = 0;
  writeSlidingOverturningReport(1, 1, caseIndex, ' ', 'k', failed);
  closeReportStreams();
  const std::string reportPath = cp1252::toUtf8(TaskPaths.reportPath.trimmed());
  const std::string dir = testenv::tempPath("pdf-ganz");
  std::string pdf, log;
  ASSERT_TRUE(office::convertRtfToPdf(reportPath, dir, pdf, log)) << log;
  const std::vector<std::string> pages = office::renderPdfPages(pdf, dir + "/page", 70);
  ASSERT_GE(pages.size(), 2u);  // the picture takes a page of its own
  const std::string out = office::testOutputDir() + "bearing/";
  std::filesystem::create_directories(out);
  for (size_t i = 0; i < pages.size(); ++i) {
    const std::string name = out + "ganzseitig-" + std::to_string(i + 1) + ".png";
    std::filesystem::copy_file(pages[i], name, std::filesystem::copy_options::overwrite_existing);
    std::printf("bearing report page: %s\n", name.c_str());
  }
}

// Primitives of the large report picture of case 1.
size_t picturePrimitives() {
  UiState.smallPicture = 0;
  openFigureWmf(23, kLargePicture);
  gfx::startRecording();
  drawBearingReportPicture(1);
  gfx::stopRecording();
  finishDrawingStep(0, 0);
  return gfx::recording().primitives.size();
}

TEST_F(SampleBearingSections, SecondBodyOnlyWhenMoreThanFiveThousandthsMoreCritical) {
  runExample(2);
  if (HasFatalFailure()) return;
  ProductFiles.productCode = "LMVA";
  TaskPaths.taskPath = testenv::tempPath("zweiter.lmv");
  ProgramControl.unitTable.outputMode = kOutputRecording;
  ASSERT_TRUE(openReportStreams());
  BearingCaseRecord& r1 = BearingCases.record[1];
  BearingCaseRecord& r2 = BearingCases.record[2];
  r2.combinationCount = 0;
  const size_t alone = picturePrimitives();
  // Record 2: the governing body moved a little, 1.005 against 1.0 (in
  // floats less than 0.005 apart) and 1.01 against 1.0.
  r2 = r1;
  r2.xP -= 0.5f;
  r2.bearingValue = 1.0f;
  r1.bearingValue = 1.005f;
  EXPECT_EQ(picturePrimitives(), alone);
  r1.bearingValue = 1.01f;
  const size_t both = picturePrimitives();
  EXPECT_GT(both, alone + 10);  // body, band with strokes, result line
  // Record 2 without a bearing value: no second body.
  r2.bearingValue = 0.0f;
  EXPECT_EQ(picturePrimitives(), alone);
  closeReportStreams();
}

}  // namespace
