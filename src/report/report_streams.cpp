#include "report/report_streams.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "kit/base/cp1252.h"
#include "kit/base/data_file.h"
#include "kit/base/file_cause.h"
#include "kit/base/files_in_use.h"
#include "kit/base/scratch_files.h"
#include "kit/gui/boxes.h"
#include "kit/settings/folders.h"
#include "model/records/records.h"
#include "model/texts/text_database.h"
#include "report/records/report_files.h"
#include "report/report_texts.h"

namespace {

constexpr int kNameAttempts = 20;

bool hasScratchStem() { return !ReportFiles.scratchStem.isBlank(); }

// The prefix of the files in the machine data folder ("LMVA").
std::string productCode() {
  std::string code(ProductFiles.productCode.trimmed());
  return code.empty() ? std::string("LMVA") : code;
}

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
  const std::string code = productCode();
  removeEndedRunsReportFiles();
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
// file and what the system gave as the cause (a full disk or a file size
// limit says so), the program state becomes kStateError, both streams are
// closed (later lines go nowhere, without further boxes).
void streamFailed(const FixedText<512>& path, int cause) {
  const std::string name = "Die Ergebnisdatei " + std::string(path.trimmed());
  const std::string why = cause == ENOSPC || cause == EDQUOT || cause == EFBIG ? textRecord(kTextDiskFull)
                          : cause != 0                                      ? datafile::systemCauseText(cause)
                                                                            : textRecord(kTextDiskTookNoData);
  gui::displayErrorBox("Dateifehler", name + " " + textRecord(kTextCannotFinishWriting) + " " + why + ". " +
                                          textRecord(kTextPreviousReportKept));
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

// How the new report could be made, or why not.
struct PartialReport {
  std::FILE* file = nullptr;
  std::string refusal;  // the cause for the box when file is null (Windows-1252)
  bool heldByAnotherRun = false;
};

// Opens the new report "<report>.neu" beside the report: created afresh
// (never a link followed, never an existing file emptied, so that no other
// name of a file is cut) and locked for this run. A leftover of an ended run
// (a regular file nobody holds) is removed first; one that another run
// holds is left to it. Another kind of file under the name is refused.
PartialReport createPartialReport(const std::string& partial) {
  PartialReport made;
  for (int attempt = 1; attempt <= kNameAttempts; ++attempt) {
    int fd = -1;
    do {
      fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    const bool fresh = fd >= 0;
    if (!fresh) {
      if (errno != EEXIST) {
        made.refusal = datafile::createRefusedText(partial, errno);
        return made;
      }
      struct stat st {};
      if (::lstat(partial.c_str(), &st) != 0) continue;  // gone meanwhile: try again
      if (!S_ISREG(st.st_mode)) {
        const std::string kind = S_ISLNK(st.st_mode) ? std::string("ein Verweis") : datafile::kindText(partial);
        made.refusal = cp1252::fromUtf8(partial) + " " + textRecord(kTextNotAPlainFile) + " " + kind;
        return made;
      }
      fd = ::open(partial.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
      if (fd < 0 && errno == ENOENT) continue;
      if (fd < 0) {
        made.refusal = cp1252::fromUtf8(partial) + " " + textRecord(kTextCannotBeOpened) + " " +
                       datafile::systemCauseText(errno);
        return made;
      }
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int cause = errno;
      ::close(fd);
      if (cause != EWOULDBLOCK) {
        made.refusal = datafile::systemCauseText(cause);
        return made;
      }
      made.heldByAnotherRun = true;
      return made;
    }
    // The lock is on the file that stands under the name now (a run that
    // ended just before renamed its own away).
    struct stat held {}, named {};
    const bool current = ::fstat(fd, &held) == 0 && ::lstat(partial.c_str(), &named) == 0 &&
                         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
    if (!fresh || !current) {
      // A leftover nobody holds goes.
      const bool removed = !current || ::unlink(partial.c_str()) == 0;
      const int cause = errno;
      ::close(fd);
      if (!removed) {
        made.refusal = datafile::createRefusedText(partial, cause);
        return made;
      }
      continue;
    }
    if (::fcntl(fd, F_SETFL, 0) != 0) {
      made.refusal = datafile::systemCauseText(errno);
      ::unlink(partial.c_str());
      ::close(fd);
      return made;
    }
    made.file = ::fdopen(fd, "wb");
    if (!made.file) {
      made.refusal = datafile::systemCauseText(errno);
      ::unlink(partial.c_str());
      ::close(fd);
    }
    return made;
  }
  made.refusal = cp1252::fromUtf8(partial) + " " + textRecord(kTextCreatedAgainAndAgain);
  return made;
}

// The report would take the task's place: the report name leads to the
// task file itself (a symbolic link to it, another name of the same file,
// or the same name).
void refuseTaskAsReport(const std::string& shownPath, const std::string& report) {
  struct stat st {};
  const bool symbolic = ::lstat(report.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
  gui::displayErrorBox(W(datafile::kOpenFailedTitle),
                       textRecord(kTextTheWordFile) + " " + shownPath + " " + textRecord(kTextIsTheTaskItself) +
                           textRecord(symbolic ? kTextSymbolicLinkToTask : kTextHardLinkToTask) + " " +
                           TaskPaths.taskPath.str() + textRecord(kTextNotOverwritten));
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
  gui::displayErrorBox(W(datafile::kOpenFailedTitle),
                       textRecord(kTextTheWordFile) + " " + shownPath + " " + textRecord(kTextWriteProtected) + " " +
                           textRecord(kTextLiftWriteProtection));
  ProgramControl.programState = kStateError;
}

// The report cannot be written; `cause` says why (Windows-1252).
void cannotWrite(const std::string& shownPath, const std::string& cause) {
  gui::displayErrorBox(W(datafile::kOpenFailedTitle),
                       textRecord(kTextTheWordFile) + " " + shownPath + " " + textRecord(kTextCannotBeWritten) + " " +
                           cause + ".");
  ProgramControl.programState = kStateError;
}

// Another run of the program writes the report of the same task now.
void heldByAnotherRun(const std::string& shownPath) {
  gui::displayErrorBox(W(datafile::kOpenFailedTitle),
                       textRecord(kTextTheWordFile) + " " + shownPath + " " + textRecord(kTextWrittenByAnotherRun) +
                           " " + textRecord(kTextHoldsNewVersion) + " " + shownPath + ".neu). " +
                           textRecord(kTextWaitAndComputeAgain));
  ProgramControl.programState = kStateError;
}

// The complete new report could not be renamed over the previous one.
void replaceFailed(const FixedText<512>& shownPath, const std::string& target, int cause) {
  gui::displayErrorBox("Dateifehler", "Der Bericht " + shownPath.str() + " " + textRecord(kTextCannotReplace) + " " +
                                          datafile::replaceRefusedText(target, cause) + ". " +
                                          textRecord(kTextPreviousReportKept));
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
  if (shownReport.empty()) {
    cannotWrite(shownReport, textRecord(kTextNoTaskOpen));
    return false;
  }
  if (shownReport.size() >= static_cast<size_t>(TaskPaths.reportPath.length)) {
    cannotWrite(shownReport, datafile::systemCauseText(ENAMETOOLONG));
    return false;
  }
  // The report is written beside its place and renamed into it when it is
  // complete: a failed run leaves the previous report, and a report name
  // that is a link is replaced, never written through.
  const std::string report = nativeOf(TaskPaths.reportPath);
  const std::string task = nativeOf(TaskPaths.taskPath);
  if (datafile::sameFile(report, task)) {
    refuseTaskAsReport(shownReport, report);
    return false;
  }
  if (writeProtected(report)) {
    refuseProtectedReport(shownReport);
    return false;
  }
  if (!datafile::writableTarget(report)) {
    cannotWrite(shownReport, "sie " + datafile::causeText(datafile::inspect(report), report));
    return false;
  }
  const std::string partial = report + ".neu";
  PartialReport made;
  if (ReportFiles.reservedFile && std::string(ReportFiles.reservedPath.trimmed()) == partial) {
    // Taken at the start of the run: still this run's, locked.
    made.file = ReportFiles.reservedFile;
    ReportFiles.reservedFile = nullptr;
    ReportFiles.reservedPath.blank();
  } else {
    releaseReportReservation();
    made = createPartialReport(partial);
  }
  if (made.heldByAnotherRun) {
    heldByAnotherRun(shownReport);
    return false;
  }
  if (!made.file) {
    cannotWrite(shownReport, made.refusal);
    return false;
  }
  ReportFiles.reportFile = made.file;
  ReportFiles.partialPath = partial;
  ReportFiles.targetPath = report;
  scratchfiles::hold(partial);
  const std::string viewer = viewerCopyPath();
  TaskPaths.viewerPath = cp1252::fromUtf8(viewer);
  errno = 0;
  ReportFiles.viewerFile = viewer.empty() ? nullptr : std::fopen(viewer.c_str(), "wb");
  if (!ReportFiles.viewerFile) {
    const int cause = errno;
    abandonReportStreams();
    const std::string place = viewer.empty() ? folders::machineDataDir() + "LMVA.rtf" : viewer;
    cannotWrite(cp1252::fromUtf8(viewer.empty() ? folders::machineDataDir() : viewer),
                cause != 0 ? datafile::createRefusedText(place, cause) : textRecord(kTextDataFolderTakesNoFile));
    return false;
  }
  return true;
}

bool reserveReportForRun() {
  releaseReportReservation();
  const std::string path = reportPathForTask(std::string(TaskPaths.taskPath.trimmed()));
  if (path.empty() || path.size() >= static_cast<size_t>(TaskPaths.reportPath.length)) return true;
  FixedText<512> shown;
  shown = path;
  const std::string report = nativeOf(shown);
  const std::string task = nativeOf(TaskPaths.taskPath);
  // What the report streams refuse for their own reasons they name then.
  if (datafile::sameFile(report, task) || writeProtected(report) || !datafile::writableTarget(report)) return true;
  const std::string partial = report + ".neu";
  // The ending signals wait until the new file is held for removal: a run
  // ended at its start leaves no new report behind.
  sigset_t ending, before;
  sigemptyset(&ending);
  for (int s : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) sigaddset(&ending, s);
  pthread_sigmask(SIG_BLOCK, &ending, &before);
  PartialReport made = createPartialReport(partial);
  if (made.file) {
    ReportFiles.reservedFile = made.file;
    ReportFiles.reservedPath = partial;
    scratchfiles::hold(partial);
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  if (made.heldByAnotherRun) {
    heldByAnotherRun(path);
    return false;
  }
  return true;
}

void releaseReportReservation() {
  if (!ReportFiles.reservedFile) return;
  const std::string partial(ReportFiles.reservedPath.trimmed());
  // Removed while this run still holds it.
  std::remove(partial.c_str());
  scratchfiles::release(partial);
  closeFile(ReportFiles.reservedFile);
  ReportFiles.reservedPath.blank();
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
  errno = 0;
  const bool stored = std::fflush(ReportFiles.reportFile) == 0 && ::fsync(::fileno(ReportFiles.reportFile)) == 0;
  if (!stored) {
    streamFailed(TaskPaths.reportPath, errno);
    return false;
  }
  // Renamed while this run still holds the new file, so that no other run
  // takes the name meanwhile; the name the report was opened under, whatever
  // task was read since.
  const std::string partial(ReportFiles.partialPath.trimmed());
  const std::string target(ReportFiles.targetPath.trimmed());
  // The previous report under a second name too (a hard link) keeps its
  // bytes there: that name must not take the results line as the report.
  filesinuse::noteBeforeReplacing(target);
  if (std::rename(partial.c_str(), target.c_str()) != 0) {
    const int cause = errno;
    abandonReportStreams();
    replaceFailed(TaskPaths.reportPath, target, cause);
    return false;
  }
  scratchfiles::release(partial);
  ReportFiles.partialPath.blank();
  closeFile(ReportFiles.reportFile);
  closeFile(ReportFiles.viewerFile);
  return true;
}

bool flushReportStreams() {
  return flushStream(ReportFiles.reportFile, TaskPaths.reportPath) &&
         flushStream(ReportFiles.viewerFile, TaskPaths.viewerPath);
}

void abandonReportStreams() {
  // A report not finished is dropped, while this run still holds it; the
  // previous one stays.
  if (!ReportFiles.partialPath.isBlank()) {
    const std::string partial(ReportFiles.partialPath.trimmed());
    std::remove(partial.c_str());
    scratchfiles::release(partial);
    ReportFiles.partialPath.blank();
  }
  closeFile(ReportFiles.reportFile);
  closeFile(ReportFiles.viewerFile);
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

int removeEndedRunsReportFiles() {
  const std::string dir = folders::machineDataDir();
  const std::string code = productCode();
  // The pictures of a viewer copy that is gone or no longer locked by its
  // run, then the viewer copies.
  return scratchfiles::removeStale(dir, code + "-", ".wmf", code + "-", ".rtf") +
         scratchfiles::removeStale(dir, code + "b-", ".wmf", code + "-", ".rtf") +
         scratchfiles::removeStale(dir, code + "-", ".rtf");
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
