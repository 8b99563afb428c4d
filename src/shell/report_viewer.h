// The report viewer's contents tree: a click on a section entry shows that
// section of the report.
#pragma once

// When `value` is the tree entry of a report heading, reloads the viewer's
// text from the viewer copy of the report, scrolls to its end and then to the
// heading's anchor. Returns true when it was such an entry.
bool showReportSection(int value);
