// The report streams hold their lines in a buffer: what the file system
// refuses (a full disk, here /dev/full) still ends the report with one box
// and the error state, at the latest when the streams are handed on or
// closed, and never passes for a written report.
#include <cstdio>
#include <string>

#include "kit/base/cp1252.h"
#include "report/records/report_files.h"
#include "report/report_streams.h"
#include "report/report_test_env.h"

namespace {

using reporttest::ReportTest;

class ReportStreams : public ReportTest {
 protected:
  // The report file on a device that takes nothing; false when there is none.
  bool reportFileOnFullDevice() {
    std::fclose(ReportFiles.reportFile);
    ReportFiles.reportFile = std::fopen("/dev/full", "wb");
    return ReportFiles.reportFile != nullptr;
  }

  void expectOneFileErrorBox() {
    EXPECT_EQ(ProgramControl.programState, kStateError);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Dateifehler");
    EXPECT_EQ(boxes[0].text.rfind("Die Ergebnisdatei " + std::string(TaskPaths.reportPath.trimmed()), 0), 0u);
    EXPECT_FALSE(reportStreamsOpen());
  }

  // The box of a disk that takes nothing more, whole.
  void expectFullDiskBox() {
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Die Ergebnisdatei " + std::string(TaskPaths.reportPath.trimmed()) +
                                 cp1252::fromUtf8(" kann nicht zu Ende geschrieben werden: der Datenträger ist voll. "
                                                  "Der vorige Bericht bleibt erhalten."));
  }
};

// A few short lines fit the buffer; the close hands them on and finds the
// disk full.
TEST_F(ReportStreams, FullDiskShowsWhenTheStreamsClose) {
  open();
  if (!reportFileOnFullDevice()) GTEST_SKIP() << "this machine has no /dev/full";
  for (const char* line : {"{\\rtf1", "\\par Zeile 1", "\\par Zeile 2"}) writeReportLine(line);
  closeReportStreams();
  expectOneFileErrorBox();
  expectFullDiskBox();
}

// Handing the streams on before the viewer loads its copy finds it too, and
// says so once: later lines go nowhere without further boxes.
TEST_F(ReportStreams, FullDiskShowsWhenTheStreamsAreHandedOn) {
  open();
  if (!reportFileOnFullDevice()) GTEST_SKIP() << "this machine has no /dev/full";
  writeReportLine("\\par Zeile");
  EXPECT_FALSE(flushReportStreams());
  EXPECT_FALSE(writeReportLine("\\par weiter"));
  closeReportStreams();
  expectOneFileErrorBox();
}

// Many lines: the full buffer meets the full disk while lines are written.
TEST_F(ReportStreams, FullDiskShowsOnceTheBufferIsFull) {
  open();
  if (!reportFileOnFullDevice()) GTEST_SKIP() << "this machine has no /dev/full";
  bool refused = false;
  for (int i = 0; i < 100000 && !refused; ++i) refused = !writeReportLine("\\par eine Zeile des Berichts");
  EXPECT_TRUE(refused);
  expectOneFileErrorBox();
}

// A report on a disk with room is written whole, every line with CR LF.
TEST_F(ReportStreams, BufferedLinesAreAllWritten) {
  open();
  for (int i = 1; i <= 3000; ++i) ASSERT_TRUE(writeReportLine("\\par Zeile " + std::to_string(i)));
  closeReportStreams();
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(ProgramControl.programState, kStateOk);
  const std::vector<std::string> lines = reporttest::lines(cp1252::toUtf8(TaskPaths.reportPath.trimmed()));
  ASSERT_EQ(lines.size(), 3001u);
  EXPECT_EQ(lines[2999], "\\par Zeile 3000");
  EXPECT_EQ(lines[3000], "}");
  EXPECT_EQ(reporttest::lines(cp1252::toUtf8(TaskPaths.viewerPath.trimmed())), lines);
}

}  // namespace
