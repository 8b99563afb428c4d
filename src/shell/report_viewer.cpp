/*
 * Matches an action value against the report-heading tree entries and scrolls the viewer to the
 * matching heading. The heading count is clamped to kReportHeadingCapacity, so ids and anchors are
 * read only within capacity. Entries with id 0 never match. The first match reloads the text and
 * ends the search.
 */
#include "shell/report_viewer.h"

#include <string>

#include "kit/base/cp1252.h"
#include "kit/gui/rich_text.h"
#include "kit/settings/folders.h"
#include "model/records/report_headings.h"
#include "model/records/task_paths.h"
#include "model/records/widget_ids.h"

bool showReportSection(int value) {
  const int n = ReportHeadings.headingCount < kReportHeadingCapacity ? ReportHeadings.headingCount
                                                                      : kReportHeadingCapacity;
  for (int i = 1; i <= n; ++i) {
    if (ReportHeadings.treeEntryIds[i] == 0 || value != ReportHeadings.treeEntryIds[i]) continue;
    const int viewer = WidgetIds.viewerText;
    gui::getTextFromFile(viewer, folders::nativePath(cp1252::toUtf8(TaskPaths.viewerPath.trimmed())));
    // From the end the anchor's line comes to the top of the view.
    gui::setSelectedTextRange(viewer, gui::kTextEnd, gui::kTextEnd);
    gui::setSelectedTextRange(viewer, ReportHeadings.anchorPositions[i], ReportHeadings.anchorPositions[i]);
    return true;
  }
  return false;
}
