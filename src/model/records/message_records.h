// The messages of a run: what was recorded for the report and what was met
// already.
#pragma once

#include "kit/base/offset_array.h"

constexpr int kMessageCapacity = 100;

struct MessageLogRecord {
  int reportTree;      // contents tree of the report viewer; 0 none
  int reportViewerWidget;  // rich-text entry of the report viewer; 0 none
  int inputModified;   // 1 when the input changed since it was opened, created or saved
  int resultsWritten;  // 1 after a calculation of this task produced its report
  int messageCount;    // recorded in this run; counts on past 100, only 100 are stored
  Arr<int, 1, kMessageCapacity> messageInts;
  Arr<int, 1, kMessageCapacity> messageNumbers;     // positive an error, negative a warning
  Arr<int, 1, kMessageCapacity> messageValueKinds;  // 0 none, 1 int, 2 real, 3 int and real
};

struct MessageValuesRecord {
  Arr<float, 1, kMessageCapacity> messageReals;
};

struct ShownMessagesRecord {
  int warningBoxesOff;  // 1: warnings get no box in interactive mode
  int displayOn;        // 1: messages are looked up, shown and recorded
  int shownCount;       // 0..100
  int catalogueMissingAt;  // shownCount + 1 when a missing catalogue was last reported; 0 not reported
  int entryMissing;        // 1: a message without a whole catalogue entry was raised since the list was emptied
  Arr<int, 1, kMessageCapacity> shownNumbers;
  Arr<int, 1, kMessageCapacity> shownInts;
};

extern MessageLogRecord MessageLog;
extern MessageValuesRecord MessageValues;
extern ShownMessagesRecord ShownMessages;
