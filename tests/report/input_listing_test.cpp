// test-timeout: 300
// The input listing as a whole: which switches open the input chapter and
// the graphics pages, the recorded messages first in mode 3, the streams
// left open only inside a run, the report that never overwrites its task
// (hostile task names), a report file that cannot be written, and the wall
// data section's cases (catalogue element or row table, wall height by wall
// type, the base friction angle by method, the wall figure alone).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kit/graphics/graphics.h"
#include "kit/settings/folders.h"
#include "model/messages/messages.h"
#include "model/methods/bearing_methods.h"
#include "report/input_listing.h"
#include "report/listing_test_env.h"
#include "report/report_test_env.h"
#include "report/report_writer.h"

namespace {

using listingtest::bodyLines;
using listingtest::headingLines;
using Lines = std::vector<std::string>;

bool contains(const Lines& lines, const std::string& text) {
  for (const std::string& l : lines)
    if (l == text) return true;
  return false;
}

size_t indexOf(const Lines& lines, const std::string& text) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == text) return i;
  return lines.size();
}

class InputListing : public reporttest::ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    gfx::openGino();
  }
  void TearDown() override {
    gfx::closeGino();
    ReportTest::TearDown();
  }
  void readSample(const std::string& name = "aufgabe.lmv") {
    listingtest::readSample("beispiel.lmv", name);
  }
  void setInputSwitches(int value) {
    for (int n : {1, 2, 4, 5, 6, 7, 9, 10, 31}) OutputOptions.reportSwitch[n] = value;
  }
  // The listing of mode `mode` without a viewer, the report file read back.
  void list(int mode) {
    writeInputListing(mode, 0, 0);
    report = reporttest::lines(cp1252::toUtf8(TaskPaths.reportPath.trimmed()));
  }
  // A section writer into open streams, the report file read back.
  template <class F>
  Lines section(F write) {
    open();
    write();
    closeAndRead();
    return bodyLines(report);
  }
};

TEST_F(InputListing, InputSwitchesOffLeaveOnlyTheHeadAndTheGraphicsPages) {
  readSample();
  setInputSwitches(kOmit);
  OutputOptions.reportSwitch[5] = kPrint;  // the ground loads alone open no chapter
  OutputOptions.reportSwitch[58] = kOmit;
  list(kListingOnly);
  ASSERT_FALSE(report.empty());
  EXPECT_EQ(report.back(), "}");
  EXPECT_TRUE(headingLines(report).empty());
  EXPECT_EQ(ReportHeadings.headingCount, 0);
  EXPECT_TRUE(boxes.empty());

  OutputOptions.reportSwitch[58] = kPrint;
  list(kListingOnly);
  const Lines headings = headingLines(report);
  ASSERT_FALSE(headings.empty());
  EXPECT_EQ(headings[0], "Zusammenfassung Angaben");
  for (const std::string& l : report) EXPECT_EQ(l.find("\\page"), std::string::npos);  // nothing before to break from
}

TEST_F(InputListing, GraphicsPagesFollowTheChapterOnANewPage) {
  readSample();
  OutputOptions.reportSwitch[58] = kOmit;
  list(kListingOnly);
  const Lines without = headingLines(report);
  EXPECT_EQ(without[0], "Eingabedaten");
  EXPECT_FALSE(contains(without, "Zusammenfassung Angaben"));

  OutputOptions.reportSwitch[58] = kPrint;
  list(kListingOnly);
  const Lines with = headingLines(report);
  const size_t chapter = indexOf(with, "Zusammenfassung Angaben");
  ASSERT_LT(chapter, with.size());
  EXPECT_EQ(Lines(with.begin(), with.begin() + static_cast<long>(chapter)), without);
  EXPECT_EQ(Lines(with.begin() + static_cast<long>(chapter) + 1, with.end()),
            (Lines{"Allgemeine Angaben", "Wand", "System mit Bodenschichten", "Berechnungsparameter", "Erddruck",
                   "Grundbruch und Gleiten", "Böschungsbruch", "Veränderliche Lasten"}));
  const size_t pageBreak = indexOf(report, "\\par {\\f2\\fs22 \\page }");
  ASSERT_LT(pageBreak, report.size());
  EXPECT_NE(report[pageBreak + 1].find(headingAnchorText(static_cast<int>(chapter) + 1)), std::string::npos);
}

TEST_F(InputListing, RecordedMessagesComeFirstInModeThree) {
  readSample();
  auto record = [](int number) {
    const int i = ++MessageLog.messageCount;
    MessageLog.messageNumbers[i] = number;
    MessageLog.messageValueKinds[i] = kMessageNoValue;
  };
  record(-21);
  record(2);
  list(kListingWithMessages);
  const Lines headings = headingLines(report);
  ASSERT_GE(headings.size(), 4u);
  EXPECT_EQ(Lines(headings.begin(), headings.begin() + 4),
            (Lines{"Eingabedaten", "Hinweise und Warnungen", "Fehler", "Allgemeine Angaben"}));
  EXPECT_EQ(ProgramControl.programState, kStateError);  // an error was written

  // Without an input chapter the messages still head the report.
  setInputSwitches(kOmit);
  MessageLog.messageCount = 0;
  record(2);
  list(kListingWithMessages);
  EXPECT_EQ(headingLines(report), (Lines{"Fehler"}));
  // Mode 1 leaves them to the run.
  MessageLog.messageCount = 0;
  record(2);
  list(kListingOnly);
  EXPECT_TRUE(headingLines(report).empty());
}

TEST_F(InputListing, StreamsStayOpenOnlyInsideARun) {
  readSample();
  MessageLog.resultsWritten = 0;
  writeInputListing(kListingOnly, 0, 0);
  EXPECT_FALSE(reportStreamsOpen());
  EXPECT_EQ(MessageLog.resultsWritten, 0);  // a listing is no calculation
  writeInputListing(kListingInRun, 0, 0);
  EXPECT_TRUE(reportStreamsOpen());
  EXPECT_EQ(MessageLog.resultsWritten, 1);
  closeReportStreams();
  EXPECT_EQ(SoilLayers.layerName[0], "GOK");
}

TEST_F(InputListing, HostileTaskNamesKeepTheirTaskFile) {
  const std::string sample = testenv::readFile(testenv::sourceDir() + "tests/data/samples/beispiel.lmv");
  ASSERT_FALSE(sample.empty());
  struct Case {
    const char* task;
    const char* report;
  };
  const Case cases[] = {{"x.rtf", "x.rtf.rtf"},
                        {"x", "x.rtf"},
                        {"x.lmvx", "x.lmvx.rtf"},
                        {"Mauer {Nord}\\Abschnitt\\2.lmv", "Mauer {Nord}\\Abschnitt\\2.rtf"},
                        {"ab.RTF", "ab.RTF.rtf"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.task);
    readSample();
    // Backslashes separate folders, as in the task paths of Windows.
    const std::string task = testenv::tempPath(c.task);
    const std::string nativeTask = folders::nativePath(task);
    std::filesystem::create_directories(std::filesystem::path(nativeTask).parent_path());
    ASSERT_TRUE(testenv::writeFile(nativeTask, sample));
    TaskPaths.taskPath = cp1252::fromUtf8(task);
    writeInputListing(kListingOnly, 0, 0);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(testenv::readFile(nativeTask), sample);
    EXPECT_EQ(cp1252::toUtf8(TaskPaths.reportPath.trimmed()), testenv::tempPath(c.report));
    const std::string rtf = testenv::readFile(folders::nativePath(testenv::tempPath(c.report)));
    ASSERT_GT(rtf.size(), 1000u);
    EXPECT_EQ(rtf.substr(rtf.size() - 3), "}\r\n");
    // The path in the head is text: the document stays balanced.
    int depth = 0;
    for (size_t i = 0; i < rtf.size(); ++i) {
      if (rtf[i] == '\\') ++i;
      else if (rtf[i] == '{') ++depth;
      else if (rtf[i] == '}') --depth;
    }
    EXPECT_EQ(depth, 0);
  }
}

TEST_F(InputListing, ReportThatCannotBeWrittenStopsTheListing) {
  readSample("gesperrt.lmv");
  std::filesystem::create_directories(testenv::tempPath("gesperrt.rtf"));
  writeInputListing(kListingInRun, 0, 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, W("Fehler beim Öffnen der Datei"));
  EXPECT_EQ(ProgramControl.programState, kStateError);
  EXPECT_FALSE(reportStreamsOpen());
  EXPECT_EQ(MessageLog.resultsWritten, 0);
}

TEST_F(InputListing, WallDataCatalogueElementOrRowTable) {
  readSample();
  OutputOptions.reportSwitch[31] = kOmit;
  Lines lines = section([] { writeWallDataSection(); });
  EXPECT_TRUE(contains(lines, "Elementsystem:  Hohlblock 60/40"));
  EXPECT_TRUE(contains(lines, "Hohlraum V (l)                95,00"));
  EXPECT_FALSE(contains(headingLines(report), "Elementreihen"));
  EXPECT_EQ(lines[0], "Wandtyp:   Lomavera");
  EXPECT_EQ(lines[1], "Anzahl der Elementreihen          5");

  // The first row's friction is not compared; another row's is.
  WallElements.elementRows(1, kRowFriction) = 0.3f;
  lines = section([] { writeWallDataSection(); });
  EXPECT_TRUE(contains(lines, "Elementsystem:  Hohlblock 60/40"));
  WallElements.elementRows(3, kRowFriction) = 0.3f;
  WallElements.elementRows(2, kRowWeight) = 1234567.0f;
  lines = section([] { writeWallDataSection(); });
  EXPECT_FALSE(contains(lines, "Elementsystem:  Hohlblock 60/40"));
  EXPECT_TRUE(contains(headingLines(report), "Elementreihen"));
  EXPECT_TRUE(contains(lines, "   1      1,00    60,00    40,00   330,00    95,00     0,30"));
  EXPECT_TRUE(contains(lines, "   2      1,00    60,00    40,00 ********    95,00     0,65"));
  EXPECT_TRUE(contains(lines, "   3      1,00    60,00    40,00   330,00    95,00     0,30"));
  // A void volume other than the element's lists the fill material.
  EXPECT_FALSE(contains(lines, "Elementsystem:"));
  WallElements.elementRows(4, kRowVoidVolume) = 0;
  lines = section([] { writeWallDataSection(); });
  EXPECT_TRUE(contains(lines, "Elementsystem:"));
}

TEST_F(InputListing, WallHeightByWallTypeAndFrictionAngleByMethod) {
  readSample();
  OutputOptions.reportSwitch[31] = kOmit;
  WallElements.wallHeight = 7.5f;
  WallModel.wallType = kWallTypeNoise;
  Lines lines = section([] { writeWallDataSection(); });
  EXPECT_TRUE(contains(lines, "Wandhöhe (m)                   7,50"));
  EXPECT_EQ(WallElements.wallHeight, 7.5f);
  EXPECT_FALSE(contains(headingLines(report), "Neigungsabschnitte"));
  // Type 1 lists the outline's first point over the reference point and
  // leaves the task's height as it is.
  WallModel.wallType = kWallTypeRetaining;
  lines = section([] { writeWallDataSection(); });
  EXPECT_EQ(WallElements.wallHeight, 7.5f);
  EXPECT_FALSE(contains(lines, "Wandhöhe (m)                   7,50"));
  ASSERT_NEAR(GroundPoints.outlineY[1] - WallElements.referenceY, 2.0f, 1e-4f);
  EXPECT_TRUE(contains(lines, "Wandhöhe (m)                   2,00"));
  for (int method = 1; method <= bearingMethodCount(); ++method) {
    CalcOptions.bearingMethod = method;
    lines = section([] { writeWallDataSection(); });
    const bool listed = method != 4 && method != 7 && method != 9;
    bool found = false;
    for (const std::string& l : lines) found = found || l.rfind("Sohlreibungswinkel", 0) == 0;
    EXPECT_EQ(found, listed) << method;
  }
}

TEST_F(InputListing, WallFigureWithoutTheWallData) {
  readSample();
  OutputOptions.reportSwitch[1] = kOmit;
  OutputOptions.reportSwitch[31] = kPrint;
  const Lines lines = section([] { writeWallDataSection(); });
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(headingLines(report), (Lines{"Wanddaten", "Wand"}));
  int pictures = 0;
  for (const std::string& l : report) pictures += l == "\\wmetafile8";
  EXPECT_EQ(pictures, 1);  // the large one; the small one went to the viewer copy
  int small = 0;
  for (const std::string& l : viewer) small += l == "\\wmetafile8";
  EXPECT_EQ(small, 1);
  OutputOptions.reportSwitch[31] = kOmit;
  EXPECT_TRUE(section([] { writeWallDataSection(); }).empty());
  EXPECT_TRUE(report.empty());
}

}  // namespace
