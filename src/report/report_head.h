// The head of every report: the document prologue, the page header and the
// page footer, from five template files in the machine data folder:
//   "tvkhdr1.txt"  prologue (fonts, colours, styles), copied as it is
//   "tvkhead.rtf"  page header, a document the user edits in a word processor
//   "tvkhdr2.txt"  copied as it is
//   "tvkfoot.rtf"  page footer, user-edited ("\viewkind4" becomes "\viewkind1")
//   "tvkhdr3.txt"  copied as it is
// The user's documents lose their font table, colour table and style sheet
// (the prologue defines those) and get three fields filled: "$Programm",
// "$Projekt" and "$Datei".
#pragma once

#include <string>
#include <vector>

// The template file names.
constexpr const char* kReportTemplateNames[5] = {"tvkhdr1.txt", "tvkhead.rtf", "tvkhdr2.txt", "tvkfoot.rtf",
                                                 "tvkhdr3.txt"};

// Copies every template the machine data folder lacks from the program's
// data ("templates/" under the program root); a user's copy is never
// replaced. Returns the number copied.
int installReportTemplates();

// Path of template `name` in the machine data folder.
std::string reportTemplatePath(const std::string& name);

// Writes the head into both open streams. versionText is the program's
// version text ("Version 8.26.08, 5.11.2026": characters 9 to 15 name the
// version); projectName the task's project name (Windows-1252).
// A template that cannot be read, or a report file that cannot be written,
// shows the box "Dateifehler" (standard error in batch runs), sets the program
// state to kStateError and returns false; the program goes on.
bool writeReportHead(const std::string& versionText, const std::string& projectName);

// The fields a head document is filled with.
struct ReportHeadFields {
  std::string versionText;  // the version text (see writeReportHead)
  std::string projectName;  // Windows-1252, as typed
  std::string taskPath;     // the open task's path
};

// One user-edited document (page header, or footer when `footer`) processed
// as writeReportHead does: its lines in, the lines to write out.
std::vector<std::string> processHeadDocument(const std::vector<std::string>& lines, bool footer,
                                             const ReportHeadFields& fields);
