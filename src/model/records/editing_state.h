// Shared records of the input editing: the undo memory, the graphics
// editor's points and the clipboard of table cells.
#pragma once

#include "kit/base/fixed_text.h"
#include "kit/base/offset_array.h"

constexpr int kUndoEntryCapacity = 10000;
constexpr int kUndoTextCapacity = 1000;
constexpr int kEditPointCapacity = 1000;
constexpr int kClipboardLineCapacity = 200;

struct UndoBufferRecord {
  Arr<float, 1, kUndoEntryCapacity> oldValue;  // value before the change (text slot for texts)
  int entryCount;                              // live entries; entryCount is the newest
  int textCount;                               // text slot written last (1..1000)
  Arr<int, 1, kUndoEntryCapacity> cellCode;    // row * 10000 + column
  Arr<int, 1, kUndoEntryCapacity> entryWidget;
  Arr<int, 1, kUndoEntryCapacity> entryKind;   // 0 once undone
  int groupCounter;                            // number of the group opened last
  Arr<int, 1, kUndoEntryCapacity> entryGroup;  // 0 outside any group
  int grouping;                                // 1 while a group is open
  int undoButton;                              // widget of the undo command
  int undoRunning;
  int recordingSuspended;
  Arr<FixedText<80>, 1, kUndoTextCapacity> oldText;  // ring of old texts
};

struct EditPointsRecord {
  float gridStep;  // m; 0.001 when not set
  Arr<float, 1, kEditPointCapacity> pointX;
  Arr<float, 1, kEditPointCapacity> pointY;
};

struct ClipboardLinesRecord {
  Arr<FixedText<80>, 1, kClipboardLineCapacity> lines;  // one copied cell per line
};

extern UndoBufferRecord UndoBuffer;
extern EditPointsRecord EditPoints;
extern ClipboardLinesRecord ClipboardLines;
