// The report in the user's word processor: opening it, printing it, and
// opening the head and foot templates for editing. The command lines come
// from the pure builders of rtf_program_commands.h; this file reads the
// settings they need, derives the report path of the open task and starts
// the program through gui::executeSysCommand (an argument list, never a
// shell). A program that cannot be started gives an error box (message
// kProgramStartFailedMessage) naming it.
//
// Paths are Windows-1252 texts as the records hold them.
#pragma once

#include <string>

// Starts the outside program on the RTF file `path`: the user's "RtfOpen"
// command, or the desktop's program for RTF files, or "xdg-open" when there
// is none (rules in buildOpenCommand). Returns true when a program was
// started. Reads the settings "RtfCommand" and "RtfOpen" (kept in
// RegistryFolders.rtfOpenCommand).
bool openRtfInViewer(const std::string& path);

// The report path of the open task, derived from TaskPaths.taskPath, which
// takes the path's completed form (rules in deriveReportPath). Blank when no
// task is open.
std::string reportPathOfOpenTask();

// The command "Angaben und Ergebnisse anzeigen": asks for a task when none is
// open (a file browser with `filter`; a chosen name ending in neither
// extension gets extension1), then opens the task's report in the outside
// program when a report was written for it (MessageLog.resultsWritten),
// else an error box "Fehler beim Word-Aufruf". A cancelled browser does
// nothing.
void showInputAndResults(const char* filter, const char* extension1, const char* extension2);

// The command "Eingaben/Ergebnisse drucken": with no open task nothing
// happens; without a report written for the task the same error box;
// otherwise the print command of buildPrintCommand is started (the
// Word-viewer rule shows an information box first). The arguments are those
// of showInputAndResults and play no part.
void printResultReport(const char* filter, const char* extension1, const char* extension2);

// The commands "Kopfzeilen" and "Fußzeilen": the head and foot templates of
// the report ("tvkhead.rtf", "tvkfoot.rtf" in the machine data folder)
// opened in the outside program (openRtfInViewer).
void editReportHeader();
void editReportFooter();

// The filter and extensions the main window passes to the two commands.
constexpr const char* kTaskFileFilter = "*.lmv|Lomavera|*.*|Alle Dateien";
constexpr const char* kTaskExtension = ".lmv";
constexpr const char* kTaskExtensionCapital = ".LMV";

// Box of a program that could not be started (the program name follows the
// catalogue text).
constexpr int kProgramStartFailedMessage = 7170;
// Box of a print command that names no program.
constexpr int kNoPrintProgramMessage = 7171;
