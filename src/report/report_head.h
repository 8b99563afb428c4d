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

#include "report/report_templates.h"

// Writes the head into both open streams. versionText is the program's
// version text ("Version 8.26.08, 5.11.2026": characters 9 to 15 name the
// version); projectName the task's project name (Windows-1252). Installs
// the templates the data folder lacks or holds empty first
// (installReportTemplates).
// A template that cannot be read, one that is empty or no text
// (judgeTemplate), or a report file that cannot be written, shows the box
// "Dateifehler" (standard error in batch runs) naming the file and, for a
// template missing or empty, why the program's copy is not there
// (programTemplateNote); it sets the program state to kStateError and
// returns false; the program goes on. No head is written without all five.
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
