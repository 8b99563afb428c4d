// Placeholder bodies while the report writer is built.
#include "report/finish_report.h"
#include "report/report_head.h"
#include "report/report_pictures.h"
#include "report/report_streams.h"
#include "report/report_writer.h"

// The task path comes back unchanged: no ".rtf" is put on or swapped in, so the report path equals
// the task path.
std::string reportPathForTask(const std::string& taskPath) { return taskPath; }
// Opening always reports failure, and reportStreamsOpen answers false, so each line writer below
// returns false.
bool openReportStreams() { return false; }
bool reportStreamsOpen() { return false; }
void closeReportStreams() {}
void abandonReportStreams() {}
bool writeReportFileLine(const std::string&) { return false; }
bool writeViewerLine(const std::string&) { return false; }
bool writeReportLine(const std::string&) { return false; }
// All three scratch paths come back empty, and removeReportScratchFiles deletes nothing.
std::string viewerCopyPath() { return {}; }
std::string smallPicturePath() { return {}; }
std::string largePicturePath() { return {}; }
void removeReportScratchFiles() {}

void writeChapterHeading(const int&) {}
void writeSectionHeading(const int&, const int&) {}
void writeSubsectionHeading(const int&, const int&) {}
void writeCaption(const int&, const int&) {}
// Whatever the value kind, its suffix becomes a blank.
void setValueKindSuffix(const char&, char& out) { out = ' '; }
void writeBodyLine(const char*, const int&) {}
void writeBodyLine(const char*, const int&, const int&) {}
void writeSmallBodyLine(const char*, const int&) {}
void writeEmptyParagraph() {}
void writeTextBlock(const int&, const Arr<FixedText<80>, 1, 25>&) {}
void writeStandardNotes() {}
void writeTextsWithRule(const int&, const int&) {}
// The markup, literal and anchor texts all come back empty.
std::string applyRtfMarkup(char*, const int&) { return {}; }
std::string rtfLiteral(std::string_view) { return {}; }
std::string headingAnchorText(int) { return {}; }
void installReportHooks() {}
void eraseReportTree() {}

// No template is installed, so the count is zero.
int installReportTemplates() { return 0; }
// The name comes back as given, without the machine data folder before it.
std::string reportTemplatePath(const std::string& name) { return name; }
bool writeReportHead(const std::string&, const std::string&) { return false; }
// The processed head is an empty list, whatever lines, flag or fields are passed.
std::vector<std::string> processHeadDocument(const std::vector<std::string>&, bool, const ReportHeadFields&) {
  return {};
}

void openFigureWmf(const int&, const int&) {}
void embedPictureInReport(const int&, const int&) {}

void finishReport(const int&, const int&, const int&) {}
void writeMessageTextToReport(const int&, const int&, const int&, const float&) {}
void loadReportIntoViewer(const int&) {}
void showReportHeading(const int&, const int&) {}
