/*
 * Ends a report: it clears the shown-message record, writes the logged warnings and then the
 * logged errors as two chapters through the message catalogue, and loads the viewer copy into the
 * report viewer. The program state is shared across the two chapters. finishReport sets kStateOk
 * between them, and the errors chapter sets kStateError for each error it writes, so the state
 * ends as an error only when one was written. loadReportIntoViewer fills
 * ReportHeadings.anchorPositions, which showReportHeading reads afterwards, so it must run first
 * for a report.
 */
#include "report/finish_report.h"

#include <algorithm>
#include <string>

#include "draw/texts.h"
#include "kit/base/cp1252.h"
#include "kit/base/data_file.h"
#include "kit/base/file_cause.h"
#include "kit/gui/boxes.h"
#include "kit/gui/rich_text.h"
#include "kit/settings/folders.h"
#include "model/messages/message_catalogue.h"
#include "model/messages/messages.h"
#include "model/records/records.h"
#include "report/report_lines.h"
#include "report/report_streams.h"
#include "report/report_writer.h"

namespace {

// Zeroes entries 1 to kMessageCapacity, since the message arrays are used from index 1, and turns
// the display of messages back on.
void clearShownMessagesForReport() {
  ShownMessages.shownCount = 0;
  for (int i = 1; i <= kMessageCapacity; ++i) {
    ShownMessages.shownNumbers[i] = 0;
    ShownMessages.shownInts[i] = 0;
  }
  ShownMessages.displayOn = 1;
}

// Writes the recorded messages of one sign (warnings < 0, errors > 0) under
// their chapter heading; later entries with the same number and integer value
// are cleared. True when any was written.
bool writeMessageChapter(bool warnings, int heading, int recorded) {
  bool written = false;
  for (int i = 1; i <= recorded; ++i) {
    const int number = MessageLog.messageNumbers[i];
    // Warnings are stored as negative numbers and errors as positive ones; an entry cleared to 0
    // is skipped by both chapters.
    if (warnings ? number >= 0 : number <= 0) continue;
    // The heading comes only with the first message of this sign, so a chapter with no message
    // leaves no heading.
    if (!written) {
      writeEmptyParagraph();
      writeChapterHeading(heading);
      written = true;
    }
    if (!warnings) ProgramControl.programState = kStateError;
    // Catalogue numbers are positive: a warning logged as -7260 is looked up as 7260.
    writeMessageTextToReport(warnings ? -number : number, MessageLog.messageValueKinds[i], MessageLog.messageInts[i],
                             MessageValues.messageReals[i]);
    // A later entry with the same number and integer value is cleared, so it is written once; the
    // same number with another integer value stays.
    for (int j = i + 1; j <= recorded; ++j)
      if (MessageLog.messageNumbers[j] == number && MessageLog.messageInts[j] == MessageLog.messageInts[i])
        MessageLog.messageNumbers[j] = 0;
  }
  return written;
}

std::string viewerNativePath() { return folders::nativePath(cp1252::toUtf8(TaskPaths.viewerPath.trimmed())); }

}  // namespace

void finishReport(const int& viewerWidget, const int& warningsHeading, const int& errorsHeading) {
  clearShownMessagesForReport();
  if (MessageLog.messageCount <= 0) return;
  // The count is held to the capacity so the loops never read past the logged arrays.
  const int recorded = std::min(MessageLog.messageCount, kMessageCapacity);
  writeMessageChapter(true, warningsHeading, recorded);
  ProgramControl.programState = kStateOk;
  writeMessageChapter(false, errorsHeading, recorded);
  loadReportIntoViewer(viewerWidget);
}

void writeMessageTextToReport(const int& n, const int& valueKind, const int& intValue, const float& realValue) {
  const std::string path = messageCataloguePath();
  MessageEntry entry;
  const CatalogueLookup found = readMessageCatalogueEntry(path, n, entry);
  // A catalogue file that cannot be found shows the file's cause text and marks the run failed;
  // nothing is written.
  if (found == CatalogueLookup::Missing) {
    gui::displayInfoBox("Fehler mit Datei",
                        "Die Datei " + cp1252::fromUtf8(path) + " " + datafile::causeText(datafile::inspect(path), path));
    ProgramControl.programState = kStateError;
    return;
  }
  if (found == CatalogueLookup::NumberNotFound || found == CatalogueLookup::Damaged) {
    gui::displayErrorBox("Fehler in Fehlerdatei", "Fehlerdatei nicht vorhanden.");
    return;
  }
  // The title in bold, with the markup of a body line.
  FixedText<kBodyLineCapacity> title;
  title.blank();
  title.setSub(1, kCatalogueLineLength, entry.title.view());
  int used = title.trimmedLength();
  convertDecimalPointToComma(title.c, used);
  const std::string marked = applyRtfMarkup(title.c, used);
  writeMarkedBodyLine("{\\b " + marked + "}", false, 22);
  for (FixedText<kCatalogueLineLength>& line : entry.lines) {
    if (valueKind != kMessageNoValue)
      substituteMessagePlaceholders(line, line.trimmedLength(), valueKind, intValue, realValue);
    writeBodyLine(line.c, line.trimmedLength());
  }
}

void loadReportIntoViewer(const int& viewerWidget) {
  if (viewerWidget == 0) return;
  flushViewerCopy();
  gui::getTextFromFile(viewerWidget, viewerNativePath());
  const int count = std::min(ReportHeadings.headingCount, kReportHeadingCapacity);
  for (int k = 1; k <= count; ++k) {
    const std::string anchor = headingAnchorText(k);
    ReportHeadings.anchorPositions[k] = gui::findText(viewerWidget, anchor.substr(1, anchor.size() - 2), 0, true);
  }
  gui::setSelectedTextRange(viewerWidget, gui::kTextEnd, gui::kTextEnd);
  if (count > 0)
    gui::setSelectedTextRange(viewerWidget, ReportHeadings.anchorPositions[1], ReportHeadings.anchorPositions[1]);
}

void showReportHeading(const int& viewerWidget, const int& k) {
  if (viewerWidget == 0 || k < 1 || k > std::min(ReportHeadings.headingCount, kReportHeadingCapacity)) return;
  flushViewerCopy();
  gui::getTextFromFile(viewerWidget, viewerNativePath());
  gui::setSelectedTextRange(viewerWidget, gui::kTextEnd, gui::kTextEnd);
  gui::setSelectedTextRange(viewerWidget, ReportHeadings.anchorPositions[k], ReportHeadings.anchorPositions[k]);
}
