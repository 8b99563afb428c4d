// The open report streams and this instance's report scratch files.
#pragma once

#include <cstdio>

#include "kit/base/fixed_text.h"

struct ReportFilesRecord {
  std::FILE* reportFile;              // the new report beside the task's report; null when closed
  FixedText<520> partialPath;         // native path of that new report ("<report>.neu"); blank when closed
  FixedText<520> targetPath;          // native path it is renamed to when complete (the report as opened)
  std::FILE* viewerFile;              // the viewer copy; null when closed
  FixedText<512> scratchStem;         // "<data folder>LMVA-<token>" once reserved (native path); blank before
  int exitCleanupRegistered;          // 1 once the scratch files are removed at program exit
  // The new report taken and locked when a calculation starts, so that a
  // second run of the same task is refused at its start; handed to the
  // report streams when they open it, or removed when the run ends.
  std::FILE* reservedFile;            // null when none is held
  FixedText<520> reservedPath;        // its native path ("<report>.neu"); blank when none
};

extern ReportFilesRecord ReportFiles;
