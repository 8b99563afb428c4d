// Control bytes a user's texts may hold (a NUL, a tab, the bytes 1 and 2 that
// the report's own lines use as highlight marks, an escape) go into the RTF
// report as RTF writes them: a tab as \tab in running text, a blank in the
// columns of a table, every other control byte as a blank. Through
// "lomavera <task>-c" with the sample task whose project name, text lines and
// layer name hold them: the report holds no byte below 32 but its line ends,
// shows each text at its place, and highlights no more than the sample's own
// report does.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/program_run.h"
#include "kit/base/cp1252.h"
#include "model/records/program_control.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

// A text with control bytes, NUL included (std::string's length keeps it):
// the literal's whole length but its closing NUL.
template <size_t N>
std::string withControls(const char (&text)[N]) {
  return std::string(text, N - 1);
}

int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// The sample written to `folder`/`name`, its texts changed by `change`; the
// report the run writes.
template <class Change>
std::string reportOf(const fs::path& folder, const std::string& name, Change change) {
  TaskPaths.taskPath = cp1252::fromUtf8(testenv::sourceDir() + "examples/beispiel.lmv");
  readTaskFile();
  EXPECT_EQ(ProgramControl.programState, kStateOk);
  change();
  const std::string task = (folder / (name + ".lmv")).string();
  TaskPaths.taskPath = cp1252::fromUtf8(task);
  EXPECT_TRUE(writeTaskFile());
  const programrun::ProgramRun r = programrun::runProgram(task + "-c", folder, 240000);
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  return testenv::readFile((folder / (name + ".rtf")).string());
}

}  // namespace

TEST(ReportControlBytes, AUsersControlBytesAreWrittenAsRtfOrBlanks) {
  const fs::path folder = programrun::freshFolder("steuerzeichen");
  const std::string project = withControls("Pro\0jekt\tA\x01" "B\x1b" "C");
  const std::string line = withControls("Zeile\teins\0mit\x02Steuer\x1fzeichen");
  const std::string layer = withControls("Sand\tKies\x01\0X");
  const std::string plain = reportOf(folder, "ohne", [] {});
  const std::string report = reportOf(folder, "mit", [&] {
    TaskTexts.projectName = project;
    TaskTexts.generalLines[1] = line;
    ASSERT_GE(SoilLayers.layerCount, 1);
    SoilLayers.layerName[1] = layer;
  });
  ASSERT_FALSE(report.empty());

  for (size_t i = 0; i < report.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(report[i]);
    if (b < 32 && b != '\r' && b != '\n') ADD_FAILURE() << "byte " << int(b) << " at " << i << ": " << report.substr(i > 60 ? i - 60 : 0, 120);
  }
  // Running text: the tab as \tab, the others as blanks.
  EXPECT_NE(report.find("Projekt:  Pro jekt\\tab A B C"), std::string::npos);
  EXPECT_NE(report.find("Zeile\\tab eins mit Steuer zeichen"), std::string::npos);
  // The layer's column of the boundary-point table: blanks only.
  EXPECT_NE(report.find("Sand Kies  X"), std::string::npos);
  // Neither byte 1 nor byte 2 became a highlight.
  EXPECT_EQ(count(report, "\\cf6"), count(plain, "\\cf6"));
}
