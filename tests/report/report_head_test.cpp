// The head of the report: the user's header and footer documents lose their
// tables and get their fields, the templates are installed without touching a
// user's copy, the report path never overwrites its task, and a missing
// template leaves the program running in the error state.
#include <filesystem>
#include <string>
#include <vector>

#include "kit/base/cp1252.h"
#include "report/records/report_files.h"
#include "report/report_head.h"
#include "report/report_writer.h"
#include "report/report_test_env.h"

namespace {

using reporttest::ReportTest;
using Lines = std::vector<std::string>;

ReportHeadFields fields() {
  return {"Version 8.26.08, 5.11.2026", W("Stützwand A"), "C:\\Daten\\x.lmv"};
}

TEST(HeadDocument, TablesAreDroppedAndFieldsFilled) {
  struct Case {
    Lines in;
    bool footer;
    Lines out;
  } cases[] = {
      // The font table goes, whatever follows it on its line stays.
      {{"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"}, false, {"{\\rtf1\\ansi\\deff0", ""}},
      // A font table over several lines.
      {{"{\\rtf1{\\fonttbl{\\f0 Arial;}", "{\\f1 Courier;}}\\viewkind4 x"}, false, {"{\\rtf1", "\\viewkind4 x"}},
      // The colour table on one line, text after it checked further.
      {{"{\\colortbl ;\\red0\\green0\\blue0;}\\pard $Datei\\par"},
       false,
       {"\\pard ", "Datei:  C:\\\\Daten\\\\x.lmv", "\\par"}},
      // The style sheet: ending its line, the next line goes on.
      {{"a{\\stylesheet{\\s0 Normal;}", "{\\s1 x;}}", "b"}, false, {"a", "b"}},
      {{"{\\stylesheet{\\s0 Normal;}}c"}, false, {"c"}},
      // Fields.
      {{"\\pard Projekt $Projekt\\par"}, false, {"\\pard Projekt ", "Projekt:  St\\'fctzwand A", "\\par"}},
      {{"$Programm"}, false, {"Programm: Lomavera V 8.26.08"}},
      // The program field split by a word processor.
      {{"$Program}}{\\f1 m}"}, false, {"Programm: Lomavera V 8.26.08", "}"}},
      // Only one field per line, in the order program, project, file.
      {{"$Datei $Projekt"}, false, {"$Datei ", "Projekt:  St\\'fctzwand A"}},
      // The view kind changes in the footer only.
      {{"\\viewkind4\\uc1"}, true, {"\\viewkind1\\uc1"}},
      {{"\\viewkind4\\uc1"}, false, {"\\viewkind4\\uc1"}},
      // A table that never ends ends the document.
      {{"x{\\fonttbl{\\f0 Arial;}", "y"}, false, {"x"}},
  };
  for (const Case& c : cases) EXPECT_EQ(processHeadDocument(c.in, c.footer, fields()), c.out) << c.in[0];
}

TEST(HeadDocument, UserTextInFieldsCannotChangeTheDocument) {
  ReportHeadFields f = fields();
  f.projectName = W("Wand }{\\page Ä");
  f.taskPath = "/home/a}b/x.lmv";
  EXPECT_EQ(processHeadDocument({"$Projekt", "$Datei"}, false, f),
            (Lines{"Projekt:  Wand \\}\\{\\\\page \\'c4", "Datei:  /home/a\\}b/x.lmv"}));
}

TEST(ReportPath, NeverTheTaskItself) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\Daten\\x.lmv", "C:\\Daten\\x.rtf"},
      {"/home/u/wand.LMV", "/home/u/wand.rtf"},
      {"/home/u/wand.rtf", "/home/u/wand.rtf.rtf"},
      {"/home/u/wand.RTF", "/home/u/wand.RTF.rtf"},
      {"/home/u/wand", "/home/u/wand.rtf"},
      {"/home/u/wand.l1", "/home/u/wand.l1.rtf"},
      {"/home/u/wand.lm1", "/home/u/wand.lm1.rtf"},
      {"/home/a.b/wand", "/home/a.b/wand.rtf"},
      {"/home/u/.lmv", "/home/u/.lmv.rtf"},
      {"x.lmv   ", "x.rtf"},
      {"", ""},
  };
  for (const auto& [task, report] : cases) EXPECT_EQ(reportPathForTask(task), report) << task;
}

class ReportHead : public ReportTest {};

TEST_F(ReportHead, TemplatesAreInstalledButNeverOverAUsersCopy) {
  namespace fs = std::filesystem;
  for (const char* name : kReportTemplateNames) fs::remove(reportTemplatePath(name));
  ASSERT_TRUE(testenv::writeFile(reportTemplatePath("tvkhead.rtf"), "{\\rtf1 eigene Kopfzeile $Projekt\\par}\r\n"));
  EXPECT_EQ(installReportTemplates(), 4);
  EXPECT_EQ(installReportTemplates(), 0);
  EXPECT_EQ(testenv::readFile(reportTemplatePath("tvkhead.rtf")), "{\\rtf1 eigene Kopfzeile $Projekt\\par}\r\n");
  EXPECT_EQ(testenv::readFile(reportTemplatePath("tvkfoot.rtf")),
            testenv::readFile(testenv::dataDir() + "templates/tvkfoot.rtf"));
}

TEST_F(ReportHead, HeadOfTheInstalledTemplates) {
  open();
  ASSERT_TRUE(writeReportHead("Version 8.26.08, 5.11.2026", W("Stützwand A")));
  closeAndRead();
  EXPECT_EQ(report, viewer);
  ASSERT_FALSE(report.empty());
  EXPECT_EQ(report[0].rfind("{\\rtf1", 0), 0u);
  const auto has = [&](const std::string& line) {
    return std::find(report.begin(), report.end(), line) != report.end();
  };
  EXPECT_TRUE(has("Programm: Lomavera V 8.26.08"));
  EXPECT_TRUE(has("Projekt:  St\\'fctzwand A"));
  EXPECT_TRUE(has("Datei:  " + rtfLiteral(std::string(TaskPaths.taskPath.trimmed()))));
  // What the prologue must define for the primitives.
  std::string all;
  for (const std::string& l : report) all += l + "\n";
  for (const char* needed : {"\\f1\\", "\\f2\\", "\\s15", "\\header", "\\footer", "PAGE", "\\viewkind1"})
    EXPECT_NE(all.find(needed), std::string::npos) << needed;
  // The header document keeps its view kind, the footer's becomes 1.
  EXPECT_EQ(all.find("\\viewkind4"), all.rfind("\\viewkind4"));
  // One font table, one colour table: the user documents' own ones are gone.
  EXPECT_EQ(all.find("{\\fonttbl"), all.rfind("{\\fonttbl"));
  EXPECT_EQ(all.find("{\\colortbl"), all.rfind("{\\colortbl"));
}

TEST_F(ReportHead, MissingTemplateEndsTheReportNotTheProgram) {
  installReportTemplates();
  std::filesystem::remove(reportTemplatePath("tvkfoot.rtf"));
  // Nothing to install it from: the program data lacks it too.
  InstallFolders.progRoot = testenv::tempPath("no-program-data/");
  open();
  EXPECT_FALSE(writeReportHead("Version 8.26.08, 5.11.2026", "P"));
  InstallFolders.progRoot.blank();
  EXPECT_EQ(ProgramControl.programState, kStateError);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Dateifehler");
  EXPECT_EQ(boxes[0].text.rfind(W("Die Datei für die Fußzeilen wurde nicht gefunden: "), 0), 0u);
  EXPECT_FALSE(reportStreamsOpen());
  // The next report works again once the template is back.
  installReportTemplates();
  ProgramControl.programState = kStateOk;
  open();
  EXPECT_TRUE(writeReportHead("Version 8.26.08, 5.11.2026", "P"));
}

TEST_F(ReportHead, UnwritableReportShowsTheBoxAndSetsTheErrorState) {
  TaskPaths.taskPath = testenv::tempPath("kein-ordner/aufgabe.lmv");
  EXPECT_FALSE(openReportStreams());
  EXPECT_EQ(ProgramControl.programState, kStateError);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("kein-ordner/aufgabe.rtf"), std::string::npos);
  EXPECT_FALSE(reportStreamsOpen());
}

TEST_F(ReportHead, FullDiskEndsTheReportWithOneBox) {
  open();
  // The report file on a device that takes nothing.
  std::fclose(ReportFiles.reportFile);
  ReportFiles.reportFile = std::fopen("/dev/full", "wb");
  if (!ReportFiles.reportFile) GTEST_SKIP() << "this machine has no /dev/full";
  EXPECT_FALSE(writeReportHead("Version 8.26.08, 5.11.2026", "P"));
  writeBodyLine("weiter", 6);
  writeEmptyParagraph();
  closeReportStreams();
  EXPECT_EQ(ProgramControl.programState, kStateError);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Dateifehler");
  EXPECT_EQ(boxes[0].text.rfind("Die Ergebnisdatei " + std::string(TaskPaths.reportPath.trimmed()), 0), 0u);
  EXPECT_FALSE(reportStreamsOpen());
}

}  // namespace
