// State of the main loop that lives from start-up to the end of the run: the
// clipboard extent, the marked block and the two-step states of the copy,
// delete and cut icons of ToolBar 4, the command-line argument until the loop
// has handled it, and how the run ends.
#pragma once

#include "kit/base/fixed_text.h"

constexpr int kCommandLineCapacity = 1024;

// ToolBar 4 icon states.
constexpr int kIconIdle = 0;
constexpr int kIconPrepared = 1;  // the mouse moved over the icon
constexpr int kIconDone = 2;      // clicked after the preparation

struct MainLoopStateRecord {
  int clipboardRows, clipboardColumns;  // extent of the last copy (Ctrl+C, menu, toolbar)
  int savedRows, savedColumns;          // extent kept by the toolbar's copy and cut
  int markedBlock[4];                   // first column, first row, columns, rows
  int copyState, deleteState, cutState;
  FixedText<kCommandLineCapacity> commandLineArgument;  // blank once handled
  int commandLineTooLong;  // 1 when the argument did not fit commandLineArgument
  int stopRequested;       // 1 once the program is to end
  int exitCode;            // the program's exit status when it ends
};

extern MainLoopStateRecord MainLoopState;
