// The program's command line: one argument, the task file, optionally ending
// in "-c" (open, calculate, end) or "-C" (open, calculate, stay open).
#pragma once

#include <string>
#include <string_view>

// Batch modes of WindowSettings.batchMode.
constexpr int kInteractive = 0;
constexpr int kBatchAndEnd = 1;   // "-c"
constexpr int kBatchAndStay = 2;  // "-C"

// Exit status of a "-c" run: calculated, report and results line written;
// the task could not be read or calculated (or its report or line could not
// be written); calculated and written, but a check the task selects could
// not be computed (message 3522: the resultant leaves the base).
constexpr int kExitCalculated = 0;
constexpr int kExitFailed = 1;
constexpr int kExitCheckNotComputed = 3;
// Calculated and written, but a value of the results line is wider than its
// field (asterisks there; warning 4641 names the field), or a number of the
// report is wider than its column (warning 4644 counts them).
constexpr int kExitValueTooWide = 4;

// Message of a task path longer than its field.
constexpr int kTaskPathTooLongMessage = 8100;
// Error of a run through "-c" that ends with status 1 although no error box
// named why (its value the run's end state, report/calculation_run.h).
constexpr int kMsgRunFailedUnnamed = 4643;

struct CommandLineRequest {
  std::string taskPath;  // Windows-1252; empty for none
  int batchMode = kInteractive;
  bool pathTooLong = false;  // the path does not fit TaskPaths.taskPath: refused
};

// Reads the argument: trailing blanks go; a final "-c" or "-C" (the argument
// has at least two characters) sets the batch mode and is cut with at most one
// blank before it; the rest is the task path.
CommandLineRequest parseCommandLineArgument(std::string_view argument);

// The task path of the command line made absolute against the working folder
// (Windows-1252 in and out, native separators), so that the recent-task list
// and the folder of the file browsers find the task again from any folder. A
// blank path stays blank; one that cannot be made absolute stays as given.
std::string absoluteTaskPath(const std::string& path);
