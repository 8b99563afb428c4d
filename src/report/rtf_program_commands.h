// The command lines that open or print a report in an outside word processor,
// and the report path of a task path. Pure functions: they read nothing but
// their arguments and start nothing; outside_programs.cpp hands what they
// give to gui::executeSysCommand.
//
// A configured command or an association is split into a program and its
// arguments first (gui::splitCommandLine); the report path then takes the
// place of the word "%1" stood in, or comes last. So the path is always one
// argument, whatever blanks, quotes, ";" or "$" it holds. "Holds" below is a
// case-sensitive search anywhere in the text.
//
// Recognised programs in the association: the Word viewer ("WordView" or
// "wordview"), Word ("Word", "word", "WORD") and the office writer
// ("swriter", and "soffice", "libreoffice", "lowriter", the names it has on
// this platform).
#pragma once

#include <string>

#include "kit/gui/sys_command.h"

// What the builders read: the settings of the report programs and the
// desktop's association for RTF files, all Windows-1252.
struct RtfProgramSettings {
  std::string rtfCommand;    // "RtfCommand": '1' first = use the user's own commands
  std::string openCommand;   // "RtfOpen"
  std::string printCommand;  // "RtfPrnt"
  std::string association;   // the desktop's command for RTF files, "%1" for the file; blank: none
  std::string wordRoot;      // "wordRoot": the word processor's path
};

// What to start. `start` false: nothing is started (an empty command, or a
// Word-viewer association without the quote that ends its program).
struct RtfProgramCommand {
  bool start = false;
  gui::CommandLine command;
  bool wordViewerNotice = false;  // printing in the Word viewer: tell the user first
  bool noPrintProgram = false;    // printing, and no rule names a program
};

// Opening `path`, first rule that applies:
//  - "RtfCommand" '1' and "RtfOpen" not blank: "RtfOpen" with "%1" replaced
//    by the path when it holds "%1" within its first 256 characters, else
//    with the path appended;
//  - the association holds "WordView"/"wordview": the association up to its
//    first double quote from the fifth character on, then the path; no such
//    quote: nothing is started;
//  - it holds "Word"/"word"/"WORD", or names the office writer: with "%1",
//    the association up to the "%1" and the path (what follows "%1" is
//    dropped); without, the association and the path;
//  - otherwise "RtfOpen" as in the first rule; when it is blank, the
//    association with "%1" replaced or the path appended; with no
//    association either, "xdg-open" and the path.
RtfProgramCommand buildOpenCommand(const RtfProgramSettings& settings, const std::string& path);

// Printing `path`, first rule that applies:
//  - "RtfCommand" '1' and "RtfPrnt" not blank: "RtfPrnt" as "RtfOpen" above;
//  - the Word viewer: wordViewerNotice, then its opening command;
//  - the office writer: every word "-o" before "%1" becomes "-p" (when there
//    is none, "-p" goes before the path), then as Word when opening;
//  - Word: as when opening, then "/mFilePrintDefault";
//  - "wordRoot" holds "winword"/"WINWORD": that program, the path and
//    "/mFilePrintDefault";
//  - otherwise the program "wordRoot" (surrounding double quotes removed)
//    with the path; when it is blank, nothing is started (noPrintProgram).
RtfProgramCommand buildPrintCommand(const RtfProgramSettings& settings, const std::string& path);

// Completes a task path and gives its report path (reportPathForTask):
//  - a path that starts with one backslash (a Windows name without folder,
//    "\x.lmv") loses it;
//  - a path that then holds no separator ('/' or '\') gets `lastTaskFolder`
//    and a separator in front (not when that folder is blank: the name stays
//    relative to the working folder);
//  - a report path written with backslashes that starts with one backslash
//    gets a second one; one that starts with neither a separator nor a drive
//    letter and colon but holds a backslash gets two in front (a network
//    path whose leading backslashes were lost); every other path stays.
// A path that starts with two backslashes keeps them in the task path and in
// the report path. `taskPath` receives the completed form; a blank task path
// gives a blank report path.
std::string deriveReportPath(std::string& taskPath, const std::string& lastTaskFolder);
