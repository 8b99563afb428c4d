// The paths of the open task and its report, the help state and the product
// files.
#pragma once

#include "kit/base/fixed_text.h"

struct TaskPathsRecord {
  FixedText<512> taskPath;    // path of the task being edited; blank if there is none
  FixedText<512> reportPath;  // the report file
  FixedText<512> viewerPath;  // the report's viewer copy
  int notWritten;  // 1: taskPath names a new task ("Aufgabe neu") whose file is not written yet
};

struct HelpStateRecord {
  FixedText<80> sketchFile;  // the help sketch file in use
  FixedText<80> lastHelpKey; // the help key shown last
  // The help of the pages and commands shown last (a dialog's help is not):
  // what the pane shows again once the dialog whose help it shows is closed.
  FixedText<80> pageHelpKey;
  int dialogHelpWindow;       // the window whose help the pane shows; 0 the page's
  int sketchFileReported;     // 1 once the missing sketch file was reported in this run
};

struct ProductFilesRecord {
  FixedText<4> productCode;       // "LMVA"
  FixedText<512> helpTextPath;    // help folder + "lmva.rtf"
  FixedText<512> helpSketchPath;  // help folder + "lmva.stg"
};

extern TaskPathsRecord TaskPaths;
extern HelpStateRecord HelpState;
extern ProductFilesRecord ProductFiles;
