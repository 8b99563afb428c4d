// The two report streams: the report file next to the task (opened later in
// the user's word processor) and the viewer copy that the program's own
// report viewer shows. Every report line goes to both, the report file
// first; the primitives of report_writer.h are the only writers.
//
// Files:
//  - report file: reportPathForTask(taskPath), kept in TaskPaths.reportPath.
//    It is written as "<report>.neu" beside it and renamed into place only
//    when it is complete (finishReportStreams), so a failed run keeps the
//    previous report; a report name that leads to the task file itself is
//    refused, and so is a report the user protected (no write permission
//    bit in its mode: it holds for every user, root included);
//  - viewer copy: "LMVA-<token>.rtf" in the machine data folder, kept in
//    TaskPaths.viewerPath. The token is drawn once per program instance and
//    the name reserved by exclusive creation, so two instances never share a
//    viewer copy or a report picture; removeReportScratchFiles() (also run
//    at program exit) deletes the viewer copy and both pictures.
// Lines are written with their used length (no trailing blanks) and a CR LF.
#pragma once

#include <string>

// The report path of a task path: when the file name ends in a dot and three
// letters other than "rtf" (any case), those letters become "rtf"
// ("x.lmv" -> "x.rtf"); otherwise ".rtf" is appended ("x" -> "x.rtf",
// "x.rtf" -> "x.rtf.rtf"), so that a report never overwrites its task.
// A blank task path gives a blank report path.
std::string reportPathForTask(const std::string& taskPath);

// Opens both streams for writing from their start. The report path is derived
// from TaskPaths.taskPath into TaskPaths.reportPath; the viewer copy gets this
// instance's name in TaskPaths.viewerPath. The new report is locked for this
// run: a second run of the same task at the same time is refused. On failure
// an error box "Fehler beim Öffnen der Datei" (standard error in batch runs)
// names the file and the cause the system gave (a folder without write
// permission, a read-only medium, a folder in the report's place, the task
// itself under the report's name, write-protected, another run holding the
// report), the program state becomes kStateError, nothing stays open and
// false comes back.
bool openReportStreams();

// The start of a calculation: takes the new report "<report>.neu" of the
// task and locks it for the run (ReportFiles.reservedFile), as the report
// streams would, so that another run of the same task that is calculating
// now is found before this one calculates: then a box says so (standard
// error in batch mode), the state word becomes kStateError and the result is
// false. A report that cannot be made for another reason is left to the
// report streams, which name the cause (true). openReportStreams takes the
// reserved file over; releaseReportReservation drops one left over.
bool reserveReportForRun();
void releaseReportReservation();

// Whether the streams are open (between openReportStreams and
// closeReportStreams).
bool reportStreamsOpen();

// Writes the closing "}" of the document to the report file and then the
// viewer copy and finishes both (finishReportStreams). Safe to call when they
// are not open.
void closeReportStreams();

// Ends a complete report: the new report is handed to the disk, closed and
// renamed over the task's report, and the viewer copy is closed. False when
// that fails: the box "Dateifehler" with the system's cause (a full disk, an
// immutable report, a folder with the sticky bit whose report belongs to
// another user), program state kStateError, the new file removed and the
// previous report left as it was.
bool finishReportStreams();

// Closes both streams without finishing (after a failure): the new report
// is removed and the previous report stays as it was.
void abandonReportStreams();

// One line to one stream or to both (report file first). Trailing blanks of
// `line` are dropped. False when the stream is not open or the write failed.
// A failed write ends the report: box "Dateifehler" (standard error in batch
// runs), program state kStateError, both streams closed; the program goes on.
// Lines are buffered: a write the file system refuses (a full disk) shows at
// the latest at the next flushReportStreams, which the report head, the
// viewer's load and every close call.
bool writeReportFileLine(const std::string& line);
bool writeViewerLine(const std::string& line);
bool writeReportLine(const std::string& line);

// Hands what both streams hold to the file system; false after a failure,
// which ends the report as a failed write does (box, error state, closed).
bool flushReportStreams();

// Hands what was written to the viewer copy to the file system, so that the
// viewer can load it while the stream is still open; false as
// flushReportStreams (also when the copy is not open).
bool flushViewerCopy();

// The per-instance files in the machine data folder: the viewer copy and the
// small (viewer) and large (report file) picture. Reserved on first use.
std::string viewerCopyPath();
std::string smallPicturePath();
std::string largePicturePath();

// Deletes this instance's viewer copy and pictures.
void removeReportScratchFiles();

// Deletes the viewer copies and pictures that runs which ended without
// removing them (killed outright) left in the machine data folder: those
// whose viewer copy is gone, or no run holds locked and was last changed
// ten seconds ago or more (scratchfiles::removeStale). A live run's files
// stay. Returns the number removed.
int removeEndedRunsReportFiles();
