// The report's contents tree.
#pragma once

#include "kit/base/offset_array.h"

constexpr int kReportHeadingCapacity = 500;

struct ReportHeadingsRecord {
  int headingCount;
  Arr<int, 1, kReportHeadingCapacity> treeEntryIds;     // contents-tree entry of heading k
  Arr<int, 1, kReportHeadingCapacity> anchorPositions;  // anchor position of heading k in the viewer text
  int lastChapterEntry;     // tree entry of the last chapter heading
  int lastSectionEntry;     // tree entry of the last section heading
  int lastSubsectionEntry;  // tree entry of the last subsection heading
};

extern ReportHeadingsRecord ReportHeadings;
