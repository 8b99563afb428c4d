#include "report/report_streams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "kit/base/cp1252.h"
#include "kit/base/data_file.h"
#include "kit/base/scratch_files.h"
#include "kit/gui/boxes.h"
#include "kit/settings/folders.h"
#include "model/records/records.h"
#include "report/records/report_files.h"

namespace {

constexpr int kNameAttempts = 20;

bool hasScratchStem() { return !ReportFiles.scratchStem.isBlank(); }

std::string smallPictureName(const std::string& s);

// Reserves "LMVA-<token>.rtf" in the machine data folder by exclusive
// creation; the two pictures take the same token. The viewer copy stays
// locked while the run lives, which tells later runs that its files are in
// use.
bool reserveScratchStem() {
  if (hasScratchStem()) return true;
  std::random_device rd;
  std::mt19937 gen(rd());
  const std::string dir = folders::machineDataDir();
  std::string code(ProductFiles.productCode.trimmed());
  if (code.empty()) code = "LMVA";
  // The viewer copies and pictures of runs that ended without removing
  // them (killed): the pictures of a viewer copy that is gone or no longer
  // locked by its run, then the viewer copies.
  scratchfiles::removeStale(dir, code + "-", ".wmf", code + "-", ".rtf");
  scratchfiles::removeStale(dir, code + "b-", ".wmf", code + "-", ".rtf");
  scratchfiles::removeStale(dir, code + "-", ".rtf");
  for (int attempt = 1; attempt <= kNameAttempts; ++attempt) {
    char token[16];
    std::snprintf(token, sizeof token, "%08x", static_cast<unsigned>(gen()));
    const std::string stem = dir + code + "-" + token;
    // The viewer copy stays locked while this run lives.
    if (scratchfiles::claim(stem + ".rtf")) {
      ReportFiles.scratchStem = stem;
      // A run ended by a signal removes them too.
      scratchfiles::hold(stem + ".wmf");
      scratchfiles::hold(smallPictureName(stem));
      if (!ReportFiles.exitCleanupRegistered) {
        std::atexit(&removeReportScratchFiles);
        ReportFiles.exitCleanupRegistered = 1;
      }
      return true;
    }
  }
  return false;
}

std::string stem() {
  reserveScratchStem();
  return std::string(ReportFiles.scratchStem.trimmed());
}

// A stem "/d/LMVA-1a2b" with "b" put after the product code: "/d/LMVAb-1a2b".
std::string smallPictureName(const std::string& s) {
  const size_t dash = s.rfind('-');
  if (dash == std::string::npos) return s + "b.wmf";
  return s.substr(0, dash) + "b" + s.substr(dash) + ".wmf";
}

// A stream that can no longer be written ends the report: the box names the
// file, the program state becomes kStateError, both streams are closed (later
// lines go nowhere, without further boxes).
// A full disk (or a file size limit) says so; any other failure keeps the
// text about a file held open by a word processor.
void streamFailed(const FixedText<512>& path, int cause) {
  const std::string name = "Die Ergebnisdatei " + std::string(path.trimmed());
  if (cause == ENOSPC || cause == EDQUOT || cause == EFBIG)
    gui::displayErrorBox("Dateifehler", name + W(" kann nicht zu Ende geschrieben werden: der Datenträger ist voll. "
                                                 "Der vorige Bericht bleibt erhalten."));
  else
    gui::displayErrorBox("Dateifehler", name + W(" ist mit einem Textprogramm (wie Word, ...) geöffnet und kann "
                                                 "nicht beschrieben werden."));
  ProgramControl.programState = kStateError;
  abandonReportStreams();
}

// One line with its used length and CR LF into the stream's buffer; a write
// the file system refused shows when the buffer is handed on (a full buffer,
// flushStream). About 2,000 lines make a report: a system call per line
// cost a third of a calculation with its report.
bool writeTo(std::FILE* f, const std::string& line, const FixedText<512>& path) {
  if (!f) return false;
  size_t n = line.size();
  while (n > 0 && line[n - 1] == ' ') --n;
  errno = 0;
  const bool written =
      (n == 0 || std::fwrite(line.data(), 1, n, f) == n) && std::fwrite("\r\n", 1, 2, f) == 2 && !std::ferror(f);
  if (!written) streamFailed(path, errno);
  return written;
}

// Hands what the stream holds to the file system; false (box, error state,
// both streams closed) when that failed, as on a full disk.
bool flushStream(std::FILE* f, const FixedText<512>& path) {
  if (!f) return false;
  errno = 0;
  const bool flushed = std::fflush(f) == 0 && !std::ferror(f);
  if (!flushed) streamFailed(path, errno);
  return flushed;
}

void closeFile(std::FILE*& f) {
  if (f) std::fclose(f);
  f = nullptr;
}

std::string nativeOf(const FixedText<512>& path) { return folders::nativePath(cp1252::toUtf8(path.trimmed())); }

// The new report: "<report>.neu" beside the report, created or emptied,
// never followed through a link and never a pipe or device; null when it
// cannot be made.
std::FILE* createPartialReport(const std::string& partial) {
  int fd = -1;
  do {
    fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return nullptr;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::fcntl(fd, F_SETFL, 0) != 0) {
    ::close(fd);
    return nullptr;
  }
  std::FILE* f = ::fdopen(fd, "wb");
  if (!f) ::close(fd);
  return f;
}

// The report would take the task's place: the report name leads to the
// task file itself (a link to it, or the same name).
void refuseTaskAsReport(const std::string& shownPath) {
  gui::displayErrorBox(W("Fehler beim Datei öffenen"),
                       W("Die Word-Datei ") + shownPath +
                           W(" ist die Aufgabe selbst (ein Verweis auf die Aufgabendatei) und wird nicht "
                             "überschrieben."));
  ProgramControl.programState = kStateError;
}

// True when a file stands under `path` that nobody may write: no write
// permission bit in its mode. Judged by the mode, not by this user's
// access, so that the owner's protection holds for every user, root too.
bool writeProtected(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// The user protected the report: it is not replaced.
void refuseProtectedReport(const std::string& shownPath) {
  gui::displayErrorBox(W("Fehler beim Datei öffenen"),
                       W("Die Word-Datei ") + shownPath +
                           W(" ist schreibgeschützt (sie hat keine Schreibberechtigung) und wird nicht ersetzt. "
                             "Bitte den Schreibschutz aufheben oder die Datei umbenennen."));
  ProgramControl.programState = kStateError;
}

void cannotWrite(const std::string& shownPath) {
  gui::displayErrorBox(W("Fehler beim Datei öffenen"),
                       W("Die Word-Datei ") + shownPath +
                           W(" mit den Angaben und Ergebnissen kann nicht beschrieben werden. Sie wird "
                             "möglicherweise gerade bearbeitet."));
  ProgramControl.programState = kStateError;
}

}  // namespace

std::string reportPathForTask(const std::string& taskPath) {
  size_t n = taskPath.size();
  while (n > 0 && (taskPath[n - 1] == ' ' || taskPath[n - 1] == '\0')) --n;
  const std::string path = taskPath.substr(0, n);
  if (path.empty()) return {};
  const size_t slash = path.find_last_of("/\\");
  const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  if (n - nameStart >= 5 && path[n - 4] == '.' && letter(path[n - 3]) && letter(path[n - 2]) &&
      letter(path[n - 1])) {
    std::string ext = path.substr(n - 3);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext != "rtf") return path.substr(0, n - 3) + "rtf";
  }
  return path + ".rtf";
}

bool openReportStreams() {
  abandonReportStreams();
  TaskPaths.reportPath = reportPathForTask(std::string(TaskPaths.taskPath.trimmed()));
  const std::string shownReport(TaskPaths.reportPath.trimmed());
  if (shownReport.empty() || shownReport.size() >= static_cast<size_t>(TaskPaths.reportPath.length)) {
    cannotWrite(shownReport);
    return false;
  }
  // The report is written beside its place and renamed into it when it is
  // complete: a failed run leaves the previous report, and a report name
  // that is a link is replaced, never written through.
  const std::string report = nativeOf(TaskPaths.reportPath);
  const std::string task = nativeOf(TaskPaths.taskPath);
  if (datafile::sameFile(report, task)) {
    refuseTaskAsReport(shownReport);
    return false;
  }
  if (writeProtected(report)) {
    refuseProtectedReport(shownReport);
    return false;
  }
  if (!datafile::writableTarget(report)) {
    cannotWrite(shownReport);
    return false;
  }
  const std::string partial = report + ".neu";
  ReportFiles.reportFile = datafile::sameFile(partial, task) ? nullptr : createPartialReport(partial);
  if (!ReportFiles.reportFile) {
    cannotWrite(shownReport);
    return false;
  }
  ReportFiles.partialPath = partial;
  ReportFiles.targetPath = report;
  scratchfiles::hold(partial);
  const std::string viewer = viewerCopyPath();
  TaskPaths.viewerPath = cp1252::fromUtf8(viewer);
  ReportFiles.viewerFile = viewer.empty() ? nullptr : std::fopen(viewer.c_str(), "wb");
  if (!ReportFiles.viewerFile) {
    abandonReportStreams();
    cannotWrite(cp1252::fromUtf8(viewer.empty() ? folders::machineDataDir() : viewer));
    return false;
  }
  return true;
}

bool reportStreamsOpen() { return ReportFiles.reportFile && ReportFiles.viewerFile; }

void closeReportStreams() {
  if (writeTo(ReportFiles.reportFile, "}", TaskPaths.reportPath) && writeTo(ReportFiles.viewerFile, "}", TaskPaths.viewerPath))
    finishReportStreams();
  abandonReportStreams();
}

bool finishReportStreams() {
  if (!ReportFiles.reportFile) {
    abandonReportStreams();
    return false;
  }
  // The viewer copy is buffered too: a write it could not finish shows here.
  if (ReportFiles.viewerFile && !flushStream(ReportFiles.viewerFile, TaskPaths.viewerPath)) return false;
  std::FILE* f = ReportFiles.reportFile;
  ReportFiles.reportFile = nullptr;
  errno = 0;
  bool ok = std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0;
  const int cause = errno;
  ok = std::fclose(f) == 0 && ok;
  const std::string partial(ReportFiles.partialPath.trimmed());
  // The name the report was opened under, whatever task was read since.
  if (ok) ok = std::rename(partial.c_str(), std::string(ReportFiles.targetPath.trimmed()).c_str()) == 0;
  scratchfiles::release(partial);
  if (!ok) {
    std::remove(partial.c_str());
    ReportFiles.partialPath.blank();
    closeFile(ReportFiles.viewerFile);
    streamFailed(TaskPaths.reportPath, cause);
    return false;
  }
  ReportFiles.partialPath.blank();
  closeFile(ReportFiles.viewerFile);
  return true;
}

bool flushReportStreams() {
  return flushStream(ReportFiles.reportFile, TaskPaths.reportPath) &&
         flushStream(ReportFiles.viewerFile, TaskPaths.viewerPath);
}

void abandonReportStreams() {
  closeFile(ReportFiles.reportFile);
  closeFile(ReportFiles.viewerFile);
  // A report not finished is dropped; the previous one stays.
  if (!ReportFiles.partialPath.isBlank()) {
    const std::string partial(ReportFiles.partialPath.trimmed());
    std::remove(partial.c_str());
    scratchfiles::release(partial);
    ReportFiles.partialPath.blank();
  }
}

bool writeReportFileLine(const std::string& line) { return writeTo(ReportFiles.reportFile, line, TaskPaths.reportPath); }
bool writeViewerLine(const std::string& line) { return writeTo(ReportFiles.viewerFile, line, TaskPaths.viewerPath); }
bool writeReportLine(const std::string& line) {
  return writeReportFileLine(line) && writeViewerLine(line);
}

bool flushViewerCopy() {
  if (!ReportFiles.viewerFile) return false;
  return flushStream(ReportFiles.viewerFile, TaskPaths.viewerPath);
}

std::string viewerCopyPath() {
  const std::string s = stem();
  return s.empty() ? std::string() : s + ".rtf";
}
std::string smallPicturePath() {
  const std::string s = stem();
  return s.empty() ? std::string() : smallPictureName(s);
}
std::string largePicturePath() {
  const std::string s = stem();
  return s.empty() ? std::string() : s + ".wmf";
}

void removeReportScratchFiles() {
  if (!hasScratchStem()) return;
  abandonReportStreams();
  const std::string s(ReportFiles.scratchStem.trimmed());
  std::remove((s + ".rtf").c_str());
  std::remove((s + ".wmf").c_str());
  std::remove(smallPictureName(s).c_str());
  scratchfiles::release(s + ".rtf");
  scratchfiles::release(s + ".wmf");
  scratchfiles::release(smallPictureName(s));
  ReportFiles.scratchStem.blank();
}
