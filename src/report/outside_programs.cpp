// The report in the user's word processor (outside_programs.h).
#include "report/outside_programs.h"

#include <algorithm>
#include <string>

#include "kit/base/cp1252.h"
#include "kit/gui/boxes.h"
#include "kit/gui/file_browser.h"
#include "kit/gui/sys_command.h"
#include "kit/settings/folders.h"
#include "kit/settings/registry.h"
#include "model/messages/message_catalogue.h"
#include "model/messages/messages.h"
#include "model/records/records.h"
#include "model/settings/registry_settings.h"
#include "model/taskfile/task_file.h"
#include "report/report_head.h"
#include "report/rtf_program_commands.h"

namespace {

constexpr int kSettingLength = 512;
constexpr const char* kBrowserTitle = "Angaben und Ergebnisse anzeigen";
constexpr const char* kReportMissingCaption = "Fehler beim Word-Aufruf";
constexpr const char* kReportMissingText =
    "Die gewünschte Datei ist nicht verfügbar. Vermutlich wurde die Berechnung nicht gestartet oder die Angaben "
    "sind fehlerhaft.";
constexpr const char* kWordViewerCaption = "Drucken mit Wordviewer";
constexpr const char* kWordViewerText =
    "Die Datei muss im Wordviewer ausgedruckt werden (Datei, drucken bzw. File, print).";
constexpr const char* kHeaderTemplate = "tvkhead.rtf";
constexpr const char* kFooterTemplate = "tvkfoot.rtf";

std::string readSetting(std::string_view name) {
  char value[kSettingLength];
  // The buffer is filled with blanks before the lookup, so a missing or short value leaves blanks
  // behind it. After the trailing blanks and NULs are stripped, an unset setting gives an empty
  // string.
  std::fill(value, value + kSettingLength, ' ');
  gfx::enqRegistryValue(settingsKey::kRoot, settingsKey::kKey, name, value, kSettingLength);
  size_t n = kSettingLength;
  while (n > 0 && (value[n - 1] == ' ' || value[n - 1] == '\0')) --n;
  return std::string(value, n);
}

// The settings the command builders read: "RtfCommand" and the two commands
// from the settings file at each use (the commands kept in RegistryFolders),
// the word processor from InstallFolders, the association from the desktop.
RtfProgramSettings currentProgramSettings() {
  // Both commands are re-read at each use and stored in RegistryFolders before being copied, so a
  // setting changed between calls takes effect.
  RegistryFolders.rtfOpenCommand = readSetting("RtfOpen");
  RegistryFolders.rtfPrintCommand = readSetting("RtfPrnt");
  RtfProgramSettings s;
  s.rtfCommand = readSetting("RtfCommand");
  s.openCommand = std::string(RegistryFolders.rtfOpenCommand.trimmed());
  s.printCommand = std::string(RegistryFolders.rtfPrintCommand.trimmed());
  s.association = gui::getFileAssociation("rtf");
  s.wordRoot = std::string(InstallFolders.wordRoot.trimmed());
  return s;
}

// An error box with the catalogue text of `number` and `detail` after it.
void showCatalogueError(int number, const std::string& detail, const char* fallbackCaption,
                        const char* fallbackText) {
  MessageEntry entry;
  // The built-in texts are used when the catalogue has no entry for the number; a found entry
  // replaces both caption and text.
  std::string caption = W(fallbackCaption);
  std::string text = W(fallbackText);
  if (readMessageCatalogueEntry(messageCataloguePath(), number, entry) == CatalogueLookup::Found) {
    caption = std::string(entry.title.trimmed());
    text.clear();
    for (const auto& line : entry.lines) {
      text.append(line.trimmed());
      // Each catalogue line is closed by a '|', and a non-empty detail is added after one more
      // '|'.
      text.push_back('|');
    }
  }
  if (!detail.empty()) text += "|" + detail;
  gui::displayErrorBox(caption, text);
}

// Starts what a builder gave; a program that does not start is named in an
// error box.
bool startProgram(const RtfProgramCommand& c) {
  // A missing print program is checked before the start flag, so the user gets a message rather
  // than silently nothing.
  if (c.noPrintProgram) {
    showCatalogueError(kNoPrintProgramMessage, {}, "Drucken",
                       "Für den Ausdruck ist kein Programm eingestellt (Einstellungen, Rtf-Dateien Aufruf).");
    return false;
  }
  // When the builder says not to start, the result is false and no message is shown.
  if (!c.start) return false;
  if (gui::executeSysCommand(c.command.program, c.command.arguments)) return true;
  showCatalogueError(kProgramStartFailedMessage, c.command.program, "Fehler beim Programmaufruf",
                     "Das Programm konnte nicht gestartet werden.");
  return false;
}

// The report path in the form the file system takes.
std::string nativeReportPath(const std::string& report) { return folders::nativePath(report); }

bool reportAvailable() {
  // The report counts as available only when results have been written (resultsWritten > 0);
  // otherwise an error box is shown and the caller stops.
  if (MessageLog.resultsWritten > 0) return true;
  gui::displayErrorBox(W(kReportMissingCaption), W(kReportMissingText));
  return false;
}

bool endsWith(const std::string& text, const std::string& tail) {
  // An empty tail always matches, so a null or empty extension leaves the path as it is.
  return tail.size() <= text.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Asks for a task and reads it; false when the browser was cancelled or the
// task could not be read.
bool browseAndReadTask(const char* filter, const char* extension1, const char* extension2) {
  std::string name;
  std::string folder(RegistryFolders.lastTaskFolder.trimmed());
  gui::fileBrowser(name, folder, filter ? filter : "", gui::kBrowseOpen, W(kBrowserTitle));
  // An empty name means the browser was cancelled.
  if (name.empty()) return false;
  std::string path = folder.empty() ? name : folder + folders::kSeparator + name;
  const std::string e1 = extension1 ? extension1 : "";
  const std::string e2 = extension2 ? extension2 : "";
  // The first extension is appended only when the path ends in neither one. Example: with e1
  // ".abc", "wall" becomes "wall.abc", while "wall.abc" stays unchanged.
  if (!endsWith(path, e1) && !endsWith(path, e2)) path += e1;
  // A path longer than the fixed task path buffer is rejected rather than cut.
  if (path.size() > static_cast<size_t>(TaskPaths.taskPath.length)) return false;
  TaskPaths.taskPath = path;
  RegistryFolders.lastTaskFolder = folder;
  // A task read here has no report of this run yet.
  MessageLog.resultsWritten = 0;
  readTaskFile();
  // readTaskFile reports failure through the program state. The path is blanked so that the next
  // call browses again.
  if (ProgramControl.programState == kStateError) {
    TaskPaths.taskPath.blank();
    return false;
  }
  // A task that has just been read counts as unmodified.
  MessageLog.inputModified = 0;
  return true;
}

void editTemplate(const char* name) {
  // The templates are installed before one is opened, so the path given to the viewer names an
  // existing file.
  installReportTemplates();
  // The template path is converted from UTF-8 to cp1252 before the viewer command is built.
  openRtfInViewer(cp1252::fromUtf8(reportTemplatePath(name)));
}

}  // namespace

bool openRtfInViewer(const std::string& path) {
  return startProgram(buildOpenCommand(currentProgramSettings(), nativeReportPath(path)));
}

std::string reportPathOfOpenTask() {
  std::string task(TaskPaths.taskPath.trimmed());
  // The report path is derived from the trimmed task path and the last task folder. The trimmed
  // task path is written back only if it fits the buffer.
  const std::string report = deriveReportPath(task, std::string(RegistryFolders.lastTaskFolder.trimmed()));
  if (task.size() <= static_cast<size_t>(TaskPaths.taskPath.length)) TaskPaths.taskPath = task;
  return report;
}

void showInputAndResults(const char* filter, const char* extension1, const char* extension2) {
  // Without an open task the user is asked for one first; with an open task the report is opened
  // directly.
  if (TaskPaths.taskPath.isBlank() && !browseAndReadTask(filter, extension1, extension2)) return;
  const std::string report = reportPathOfOpenTask();
  if (report.empty() || !reportAvailable()) return;
  openRtfInViewer(report);
}

// The three parameters are unused. Unlike showInputAndResults, this function does nothing when no
// task is open.
void printResultReport(const char*, const char*, const char*) {
  if (TaskPaths.taskPath.isBlank()) return;
  const std::string report = reportPathOfOpenTask();
  if (report.empty() || !reportAvailable()) return;
  const RtfProgramCommand c = buildPrintCommand(currentProgramSettings(), nativeReportPath(report));
  // The Word Viewer notice is shown before the program starts, since printing is then done by hand
  // in the viewer.
  if (c.wordViewerNotice) gui::displayInfoBox(kWordViewerCaption, kWordViewerText);
  startProgram(c);
}

void editReportHeader() { editTemplate(kHeaderTemplate); }
void editReportFooter() { editTemplate(kFooterTemplate); }
