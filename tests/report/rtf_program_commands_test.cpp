// The command lines of the outside word processor and the report path of a
// task path, as tables: each case gives the settings (the user's commands,
// the association, the word processor) and the program and argument list
// expected. The report path is always one argument, in the place "%1" had.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "report/rtf_program_commands.h"

namespace {

using Args = std::vector<std::string>;

// One row of a table: the settings and the task path go in; start says whether a command is
// expected, and program and arguments are the expected result, compared only when start is true.
// The settings are five strings in the order the tables fill them: the own-commands switch ("1"
// on, "0" off, "" unset), the open command, the print command, the association and the word
// processor.
struct CommandCase {
  const char* name;
  RtfProgramSettings settings;
  const char* path;
  bool start;
  const char* program;
  Args arguments;
};

// The case name goes into every failure message through SCOPED_TRACE. A row that expects nothing
// to start returns after the start check, so its program and argument list may stay empty, as the
// "nothing started" rows leave them.
void expectCommand(const CommandCase& c, const RtfProgramCommand& got) {
  SCOPED_TRACE(c.name);
  EXPECT_EQ(got.start, c.start);
  if (!c.start) return;
  EXPECT_EQ(got.command.program, c.program);
  EXPECT_EQ(got.command.arguments, c.arguments);
}

// The path holds a space, so a builder that split the command on blanks would give two arguments;
// every expected list holds it as one element.
const char* const kPath = "/home/ing/Aufgaben/Mauer 1.rtf";
// Quoted program path with blanks, a quoted "%1" and a trailing "/dde". Opening keeps "/n" and
// drops "/dde"; printing keeps "/n" and adds "/mFilePrintDefault" after the path.
const char* const kWordQuoted = "\"C:\\Programme\\Microsoft Office\\WINWORD.EXE\" /n \"%1\" /dde";
// No quotes and no "%1": the whole string is the program and the path is appended.
const char* const kWordPlain = "C:\\Office\\winword.exe";
// The program name contains "Word", so this association must be caught by the viewer rule before
// the Word rule can see it.
const char* const kViewer = "\"C:\\Programme\\Microsoft Office\\Office Viewer\\WordView.exe\" \"%1\"";
// "-o" stands as its own word before "%1"; the print rule turns exactly this word into "-p".
const char* const kWriter = "\"C:\\Programme\\Office\\program\\swriter.exe\" -o \"%1\"";

// The rows run from the first rule to the last: own command (switch "1" and not blank), Word
// viewer, Word, office writer, user's command even when switched off, the association, then
// "xdg-open" when nothing is set. In the 256 row the "%1" starts at character 7 + 260 + 2 = 269,
// beyond 256, so it stays literal and the path is appended. The "without %1" row also sets an
// association that the own command overrides.
TEST(RtfProgramCommands, OpeningFollowsTheFirstRuleThatApplies) {
  const CommandCase cases[] = {
      {"own command with %1 between its words: replaced exactly, the rest kept",
       {"1", "myviewer --read %1 --end", "", "", ""}, kPath, true, "myviewer", {"--read", kPath, "--end"}},
      {"own command with %1 inside a word: no quotes added",
       {"1", "viewer --file=%1", "", "", ""}, kPath, true, "viewer", {std::string("--file=") + kPath}},
      {"own command without %1: the path appended",
       {"1", "abiword --nosplash", "", "libreoffice --writer %1", ""}, kPath, true, "abiword",
       {"--nosplash", kPath}},
      {"own command with %1 beyond the 256th character: the path appended, the %1 left",
       {"1", "viewer " + std::string(260, 'x') + " %1", "", "", ""}, kPath, true, "viewer",
       {std::string(260, 'x'), "%1", kPath}},
      {"own commands switched on but blank: the association",
       {"1", "  ", "", "lowriter %1", ""}, kPath, true, "lowriter", {kPath}},
      {"Word viewer: cut at its first quote from the fifth character, then the path",
       {"0", "", "", kViewer, ""}, kPath, true, "C:\\Programme\\Microsoft Office\\Office Viewer\\WordView.exe",
       {kPath}},
      {"Word viewer cut after a long program path although the report path is shorter",
       {"0", "", "", kViewer, ""}, "a.rtf", true, "C:\\Programme\\Microsoft Office\\Office Viewer\\WordView.exe",
       {"a.rtf"}},
      {"Word viewer without a quote from the fifth character: nothing started",
       {"0", "", "", "\"wordview.exe", ""}, kPath, false, "", {}},
      {"Word with %1 between quotes: up to the %1, the path; what followed is dropped",
       {"0", "", "", kWordQuoted, ""}, kPath, true, "C:\\Programme\\Microsoft Office\\WINWORD.EXE", {"/n", kPath}},
      {"Word without %1: the association and the path",
       {"0", "", "", kWordPlain, ""}, kPath, true, kWordPlain, {kPath}},
      {"Word with %1 at the very end", {"0", "", "", "winword %1", ""}, kPath, true, "winword", {kPath}},
      {"office writer as Word", {"0", "", "", kWriter, ""}, kPath, true, "C:\\Programme\\Office\\program\\swriter.exe",
       {"-o", kPath}},
      {"this platform's office writer", {"0", "", "", "libreoffice --writer %1", ""}, kPath, true, "libreoffice",
       {"--writer", kPath}},
      {"other association with the user's command set but switched off: the user's command",
       {"0", "okular %1", "", "evince %1", ""}, kPath, true, "okular", {kPath}},
      {"other association, no user's command: the association",
       {"", "", "", "ted --view %1 --x", ""}, kPath, true, "ted", {"--view", kPath, "--x"}},
      {"no association at all: the desktop's opener", {"", "", "", "", ""}, kPath, true, "xdg-open", {kPath}},
  };
  for (const CommandCase& c : cases) expectCommand(c, buildOpenCommand(c.settings, c.path));
}

// The viewer's argument list keeps only the report path, so "/x" from the association is dropped.
TEST(RtfProgramCommands, AWordViewerIsNeverTreatedAsWord) {
  // "WordView" holds "Word"; the viewer rule comes first and keeps the
  // program path whole (the Word rule would cut it at "%1" instead).
  RtfProgramSettings s{"0", "", "", "\"C:\\V\\WordView.exe\" /x \"%1\"", ""};
  const RtfProgramCommand open = buildOpenCommand(s, "r.rtf");
  EXPECT_EQ(open.command.program, "C:\\V\\WordView.exe");
  EXPECT_EQ(open.command.arguments, Args{"r.rtf"});
  // Printing through the viewer raises the notice flag but still builds a command whose only
  // argument is the path, with no Word print macro appended.
  const RtfProgramCommand print = buildPrintCommand(s, "r.rtf");
  EXPECT_TRUE(print.wordViewerNotice);
  EXPECT_EQ(print.command.arguments, Args{"r.rtf"});
}

// Own print commands come first; the office writer gets "-p" (replacing a separate "-o", else
// inserted before the path); Word gets "/mFilePrintDefault" after the path; with no association
// the word processor field is used, named winword or not, its enclosing quotes removed. In
// "/opt/my-office/soffice" the "-o" inside a word is left alone, only the separate "-o" becomes
// "-p".
TEST(RtfProgramCommands, PrintingFollowsTheFirstRuleThatApplies) {
  const CommandCase cases[] = {
      {"own print command with %1", {"1", "", "lp -d buero %1", "", ""}, kPath, true, "lp", {"-d", "buero", kPath}},
      {"own print command without %1", {"1", "", "printrtf", "", ""}, kPath, true, "printrtf", {kPath}},
      {"office writer: -o before %1 becomes -p", {"0", "", "", kWriter, ""}, kPath, true,
       "C:\\Programme\\Office\\program\\swriter.exe", {"-p", kPath}},
      {"office writer without -o: -p before the path", {"0", "", "", "libreoffice --writer %1", ""}, kPath, true,
       "libreoffice", {"--writer", "-p", kPath}},
      {"office writer: an -o inside a word stays", {"0", "", "", "/opt/my-office/soffice -o %1", ""}, kPath, true,
       "/opt/my-office/soffice", {"-p", kPath}},
      {"Word with %1 between quotes", {"0", "", "", kWordQuoted, ""}, kPath, true,
       "C:\\Programme\\Microsoft Office\\WINWORD.EXE", {"/n", kPath, "/mFilePrintDefault"}},
      {"Word without %1", {"0", "", "", kWordPlain, ""}, kPath, true, kWordPlain, {kPath, "/mFilePrintDefault"}},
      {"word processor named winword", {"0", "", "", "", "C:\\Program Files\\Office\\WINWORD.EXE"}, kPath, true,
       "C:\\Program Files\\Office\\WINWORD.EXE", {kPath, "/mFilePrintDefault"}},
      {"other word processor, its quotes removed", {"0", "", "", "", "\"/opt/ted/bin/Ted\""}, kPath, true,
       "/opt/ted/bin/Ted", {kPath}},
  };
  for (const CommandCase& c : cases) expectCommand(c, buildPrintCommand(c.settings, c.path));
}

TEST(RtfProgramCommands, PrintingWithNoProgramStartsNothing) {
  // With nothing set, opening still falls back to the desktop opener, but printing has no such
  // fallback and reports that no print program exists.
  const RtfProgramCommand c = buildPrintCommand({"", "", "", "", ""}, kPath);
  EXPECT_FALSE(c.start);
  EXPECT_TRUE(c.noPrintProgram);
  // A viewer association without its closing quote gives no program to cut out, so nothing starts,
  // yet the notice is still raised.
  const RtfProgramCommand viewer = buildPrintCommand({"0", "", "", "\"x\\WordView.exe", ""}, kPath);
  EXPECT_FALSE(viewer.start);
  EXPECT_TRUE(viewer.wordViewerNotice);
}

// The path carries quotes, a semicolon, "$HOME", backticks and even its own "%1"; each settings
// row reaches a different rule, and a count of exactly one shows the path was neither split, nor
// quoted into the program, nor substituted a second time for its inner "%1".
TEST(RtfProgramCommands, AHostilePathStaysOneArgument) {
  const std::string hostile = "/tmp/a b/\"q\" ; rm -rf $HOME `id` 'x' %1 |.rtf";
  const RtfProgramSettings all[] = {
      {"1", "viewer \"%1\" --end", "printer '%1'", "", ""},
      {"0", "", "", "\"C:\\O\\WINWORD.EXE\" /n \"%1\"", ""},
      {"0", "", "", "libreoffice --writer %1", ""},
      {"0", "", "", "\"C:\\V\\WordView.exe\" \"%1\"", ""},
      {"0", "", "", "", "/usr/bin/ted"},
  };
  for (const RtfProgramSettings& s : all) {
    for (const RtfProgramCommand& c : {buildOpenCommand(s, hostile), buildPrintCommand(s, hostile)}) {
      // The three fields joined tell apart the five settings rows in a failure message.
      SCOPED_TRACE(s.association + s.openCommand + s.wordRoot);
      ASSERT_TRUE(c.start);
      EXPECT_EQ(std::count(c.command.arguments.begin(), c.command.arguments.end(), hostile), 1);
      EXPECT_NE(c.command.program, hostile);
    }
  }
}

// completedTask is what deriveReportPath leaves in the task string it receives by reference;
// report is the path it returns.
struct PathCase {
  const char* taskPath;
  const char* lastFolder;
  const char* completedTask;
  const char* report;
};

// A task path of one leading backslash and a name is completed with the last folder, whose
// trailing slash is not doubled ("/home/ing/Aufgaben/" gives "/home/ing/Aufgaben/Mauer.lmv"). The
// extension is replaced whatever its case ("Mauer.LMV" gives "Mauer.rtf") and appended when
// missing; an empty last folder leaves a relative name; network, drive and relative paths stay as
// they are; a blank task path gives two empty strings.
TEST(RtfProgramCommands, ReportPathOfATaskPath) {
  const PathCase cases[] = {
      {"/home/ing/Mauer.lmv", "/x", "/home/ing/Mauer.lmv", "/home/ing/Mauer.rtf"},
      {"\\Mauer.lmv", "/home/ing/Aufgaben", "/home/ing/Aufgaben/Mauer.lmv", "/home/ing/Aufgaben/Mauer.rtf"},
      {"\\Mauer.lmv", "/home/ing/Aufgaben/", "/home/ing/Aufgaben/Mauer.lmv", "/home/ing/Aufgaben/Mauer.rtf"},
      {"Mauer.LMV", "/d", "/d/Mauer.LMV", "/d/Mauer.rtf"},
      {"Mauer.lmv", "", "Mauer.lmv", "Mauer.rtf"},
      {"Mauer.lmv", "/", "/Mauer.lmv", "/Mauer.rtf"},
      {"\\\\server\\bau\\Mauer.lmv", "/d", "\\\\server\\bau\\Mauer.lmv", "\\\\server\\bau\\Mauer.rtf"},
      {"\\bau\\Mauer.lmv", "/d", "bau\\Mauer.lmv", "\\\\bau\\Mauer.rtf"},
      {"c:\\bau\\Mauer.lmv", "/d", "c:\\bau\\Mauer.lmv", "c:\\bau\\Mauer.rtf"},
      {"sub/Mauer.lmv", "/d", "sub/Mauer.lmv", "sub/Mauer.rtf"},
      {"/home/ing/Mauer", "/d", "/home/ing/Mauer", "/home/ing/Mauer.rtf"},
      {"   ", "/d", "", ""},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.taskPath);
    // A copy, because the function may rewrite the task path and the table row is const.
    std::string task = c.taskPath;
    EXPECT_EQ(deriveReportPath(task, c.lastFolder), c.report);
    EXPECT_EQ(task, c.completedTask);
  }
}

}  // namespace
