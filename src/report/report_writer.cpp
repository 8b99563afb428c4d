#include "report/report_writer.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "draw/texts.h"
#include "kit/gui/actions.h"
#include "kit/gui/trees.h"
#include "kit/gui/widgets.h"
#include "model/hooks/task_ui_hooks.h"
#include "model/methods/bearing_methods.h"
#include "model/methods/slope_methods.h"
#include "model/records/records.h"
#include "model/texts/text_database.h"
#include "model/texts/trimmed_length.h"
#include "report/report_lines.h"
#include "report/report_streams.h"
#include "report/report_texts.h"

namespace {

const char* const kParagraphReset = "\\pard\\plain\\s15\\nowidctlpar\\widctlpar\\adjustright";
const char* const kChapterReset = "\\pard\\plain\\nowidctlpar\\widctlpar\\adjustright";
const char* const kEmptyParagraph = "{\\f2\\fs22  \\par}";
// A heading, and the empty paragraph that opens it, is kept on the page of
// the paragraph after it, so that no heading stands alone at a page foot.
const char* const kKeptEmptyParagraph = "{\\f2\\fs22\\keepn  \\par}";

// The first lines of a block of body lines (the lines between two empty
// paragraphs or headings) stand on one page: a table's head with its rule and
// first two rows, a short block whole.
constexpr int kBlockLinesKept = 6;

// Text record n, trimmed.
std::string reportWriterRecordText(int n) {
  FixedText<kTextRecordLength> text;
  text.blank();
  int length = 0;
  readTextRecord(n, text, length);
  return std::string(text.trimmed());
}

// The pending value kind as a suffix (" (k)" or " (d)", with a trailing blank
// when `trailingBlank`), disarming it; empty when none is pending.
std::string takeValueKindSuffix(bool trailingBlank) {
  const char kind = RegistryFolders.pendingValueKind;
  if (kind != 'k' && kind != 'd') return {};
  RegistryFolders.pendingValueKind = ' ';
  std::string suffix = std::string(" (") + kind + ")";
  if (trailingBlank) suffix += ' ';
  return suffix;
}

// The next heading number, or 0 when the report holds as many headings as the
// contents tree can take (the heading is then written without anchor).
int nextHeadingNumber() {
  if (ReportHeadings.headingCount >= kReportHeadingCapacity) return 0;
  return ++ReportHeadings.headingCount;
}

// A tree entry for heading k under parent; 0 when there is no tree.
int addTreeEntry(int k, int parent, const std::string& label) {
  if (k == 0 || parent == 0) return 0;
  const int entry = gui::createTreeEntry(parent, gui::kTreeAppend, label);
  if (entry != 0) {
    gui::defineCallback(entry, entry);
    ReportHeadings.treeEntryIds[k] = entry;
  }
  return entry;
}

// The hidden anchor line of heading k at the given size (half-points). It
// opens the heading's paragraph, so it sets the paragraph's keep-with-next:
// LibreOffice takes no \\keepn from a group after the hidden one.
bool writeAnchor(int k, int size) {
  if (k == 0) return true;
  char line[64];
  std::snprintf(line, sizeof line, "\\keepn{\\b0\\v\\f2\\fs%d\\cf11 %s}", size, headingAnchorText(k).c_str());
  return writeReportLine(line);
}

// Heading text with the value-kind suffix placed into the line buffer.
std::string lineBufferWithSuffix(bool trailingBlank) {
  const std::string suffix = takeValueKindSuffix(trailingBlank);
  const int used = InstallFolders.reportLine.trimmedLength();
  if (!suffix.empty() && used < InstallFolders.reportLine.length)
    InstallFolders.reportLine.setSub(used + 1, InstallFolders.reportLine.length, suffix);
  return std::string(InstallFolders.reportLine.view().substr(0, std::min<size_t>(used + suffix.size(), 80)));
}

int clampLength(int n) { return std::clamp(n < 0 ? -n : n, 0, kBodyLineCapacity); }

// One body line: decimal commas (body lines only), markup, opening and end.
void bodyLine(const char* text, int n, int size, bool commas, bool literal) {
  char buffer[kBodyLineCapacity];
  std::fill(buffer, buffer + kBodyLineCapacity, ' ');
  const int m = clampLength(n);
  if (text) std::copy(text, text + m, buffer);
  if (commas) convertDecimalPointToComma(buffer, m);
  const int used = forwardTrimmedLength(buffer, m);
  const std::string marked = literal ? literalBodyText(buffer, used) : applyRtfMarkup(buffer, used);
  writeMarkedBodyLine(marked, n < 0, size);
}

// The paragraph words before the next body line of the block: the block's
// first kBlockLinesKept - 1 lines are kept with the line after them
// (\keepn, in force until a \pard), the line after them ends the keeping.
std::string blockKeepWords() {
  ++UiState.reportBlockLines;
  if (UiState.reportBlockLines < kBlockLinesKept) {
    if (UiState.reportKeepOn == 1) return {};
    UiState.reportKeepOn = 1;
    return "\\keepn";
  }
  if (UiState.reportKeepOn != 1) return {};
  UiState.reportKeepOn = 0;
  return kParagraphReset;
}

// The block ends where the report wrote its own paragraph reset (a heading).
void blockEndedByReset() {
  UiState.reportBlockLines = 0;
  UiState.reportKeepOn = 0;
}

// Before the paragraph that ends a block's last line (an empty paragraph, a
// heading's): the keeping stops there, so that the block is not kept with
// what follows it. A heading's own keeping (no body line since) goes on.
void endBlock() {
  const bool keeping = UiState.reportKeepOn == 1;
  if (keeping && UiState.reportBlockLines == 0) return;
  blockEndedByReset();
  if (keeping) writeReportLine(kParagraphReset);
}

// After a heading whose empty paragraph follows it (chapter and section
// headings): that paragraph and the block's first lines are kept with what
// follows, so that the heading never ends a page.
void keepAfterHeading(const char* reset) {
  writeReportLine(std::string(reset) + "\\keepn");
  UiState.reportBlockLines = 0;
  UiState.reportKeepOn = 1;
}

// Before an empty paragraph: the block ends. One empty paragraph right after
// a heading is no end: it counts as the first line of the heading's block.
void endBlockBeforeEmptyParagraph() {
  if (UiState.reportKeepOn == 1 && UiState.reportBlockLines == 0) {
    UiState.reportBlockLines = 1;
    return;
  }
  endBlock();
}

// An empty paragraph (`line`) into the viewer and, unless a skip is
// pending, into the report file.
void writeEmptyParagraphLine(const char* line) {
  if (!writeViewerLine(line)) return;
  if (UiState.emptyParagraphSkips > 0) {
    --UiState.emptyParagraphSkips;
    return;
  }
  writeReportFileLine(line);
  UiState.emptyParagraphSkips = -1;
}

}  // namespace

std::string headingAnchorText(int k) {
  char text[32];
  std::snprintf(text, sizeof text, "[HEAD%03d]", k);
  return text;
}

void writeMarkedBodyLine(const std::string& marked, bool highlighted, int size) {
  std::string line = UiState.paragraphClosed == 1 ? "" : "\\par ";
  line += blockKeepWords();
  line += "{\\f2\\fs";
  line += std::to_string(size);
  line += highlighted ? "\\cf6 " : " ";
  line += marked;
  line += '}';
  UiState.paragraphClosed = 0;
  writeReportLine(line);
}

void writeChapterHeading(const int& n) {
  endBlock();
  const std::string text = reportWriterRecordText(n);
  const int k = nextHeadingNumber();
  const int entry = addTreeEntry(k, MessageLog.reportTree, text);
  if (entry != 0) ReportHeadings.lastChapterEntry = entry;
  if (!writeAnchor(k, 26)) return;
  // No blank after \cf2 unless the text could run into its number.
  const std::string body = rtfLiteral(text);
  const bool delimiter = !body.empty() && (std::isdigit(static_cast<unsigned char>(body[0])) || body[0] == ' ');
  writeReportLine(std::string("{\\keepn\\b\\f1\\fs28\\uldb\\cf2") + (delimiter ? " " : "") + body + "\\par }");
  keepAfterHeading(kChapterReset);
}

void writeSectionHeading(const int& n, const int& style) {
  const std::string text = reportWriterRecordText(n < 0 ? -n : n) + takeValueKindSuffix(true);
  const int k = nextHeadingNumber();
  const int entry = addTreeEntry(k, ReportHeadings.lastChapterEntry, text);
  if (entry != 0) ReportHeadings.lastSectionEntry = entry;
  endBlock();
  writeEmptyParagraphLine(kKeptEmptyParagraph);
  if (!writeAnchor(k, 26)) return;
  // A heading without its paragraph end runs on into the text after it.
  std::string line = style != 0 ? "\\keepn" : "";
  line += style >= 0 ? "{\\b0\\f1\\ul\\fs24\\cf2 " : "{\\b0\\f1\\ul\\fs24\\cf6 ";
  line += rtfLiteral(text);
  line += style != 0 ? "}\\par" : "}";
  writeReportLine(line);
  keepAfterHeading(kParagraphReset);
  UiState.paragraphClosed = 0;
}

void writeSubsectionHeading(const int& n, const int&) {
  InstallFolders.reportLine = reportWriterRecordText(n < 0 ? -n : n);
  const std::string text = lineBufferWithSuffix(false);
  const int k = nextHeadingNumber();
  if (n >= 0) {
    const int entry = addTreeEntry(k, ReportHeadings.lastSectionEntry, text);
    if (entry != 0) ReportHeadings.lastSubsectionEntry = entry;
  }
  endBlock();
  writeEmptyParagraphLine(kKeptEmptyParagraph);
  if (writeAnchor(k, 22)) {
    writeReportLine("{\\keepn\\f1\\fs24\\cf2 " + rtfLiteral(text) + "\\par }");
    writeReportLine(kParagraphReset);
  }
  blockEndedByReset();
  UiState.paragraphClosed = 1;
}

void writeCaption(const int& n, const int&) {
  if (n != 0) InstallFolders.reportLine = reportWriterRecordText(n);
  const std::string text = lineBufferWithSuffix(false);
  endBlock();
  writeEmptyParagraphLine(kKeptEmptyParagraph);
  writeReportLine("{\\keepn\\b0\\fs22\\cf2 " + rtfLiteral(text) + "\\par }");
  writeReportLine(kParagraphReset);
  blockEndedByReset();
  UiState.paragraphClosed = 1;
}

void setValueKindSuffix(const char& letter, char& out) {
  if (chosenBearingMethod().partialFactors || !chosenSlopeMethod().valuesUnmarked) {
    if (letter == 'k' || letter == 'd') RegistryFolders.pendingValueKind = letter;
  }
  out = RegistryFolders.pendingValueKind;
}

void writeBodyLine(const char* text, const int& n) { bodyLine(text, n, 22, true, false); }

void writeBodyLine(const char* text, const int& n, const int& bufferSize) {
  const int limit = std::max(bufferSize, 0);
  const int m = std::min(n < 0 ? -n : n, limit);
  writeBodyLine(text, n < 0 ? -m : m);
}

void writeSmallBodyLine(const char* text, const int& n) { bodyLine(text, n, 18, false, false); }

void writeEmptyParagraph() {
  endBlockBeforeEmptyParagraph();
  writeEmptyParagraphLine(kEmptyParagraph);
}

void writePageBreak() {
  // The break's own paragraph ends any keeping; a new block follows it.
  UiState.reportBlockLines = kBlockLinesKept;
  writeMarkedBodyLine("\\page ", false, 22);
  blockEndedByReset();
}

void writeTextBlock(const int& n, const Arr<FixedText<80>, 1, 25>& lines) {
  int last = 0;
  for (int i = 1; i <= kGeneralLineCount; ++i)
    if (!lines[i].isBlank()) last = i;
  if (last == 0) return;
  if (n > 0) writeSectionHeading(n, 1);
  if (n < 0) writeSectionHeading(n, 0);
  for (int i = 1; i <= last; ++i) bodyLine(lines[i].c, lines[i].trimmedLength(), 22, true, true);
  writeEmptyParagraph();
}

void writeStandardNotes() {
  for (int r = kTextFirstStandardNote; r <= kTextLastStandardNote; ++r) {
    const std::string text = reportWriterRecordText(r);
    writeBodyLine(text.c_str(), static_cast<int>(text.size()));
  }
  writeEmptyParagraph();
}

void writeTextsWithRule(const int& first, const int& count) {
  const bool small = first < 0;
  const int start = small ? -first : first;
  int left = 0, right = 0;
  for (int r = start; r < start + count; ++r) {
    FixedText<kTextRecordLength> text;
    text.blank();
    int length = 0;
    readTextRecord(r, text, length);
    const int used = text.trimmedLength();
    if (small)
      writeSmallBodyLine(text.c, used);
    else
      writeBodyLine(text.c, used);
    if (used == 0) continue;
    int lead = 1;
    while (lead < used && text.at(lead) == ' ') ++lead;
    left = left == 0 ? lead : std::min(left, lead);
    right = std::max(right, used);
  }
  std::string rule;
  if (right > 0) rule = std::string(left - 1, ' ') + std::string(right - left + 1, '-');
  if (small)
    writeSmallBodyLine(rule.c_str(), static_cast<int>(rule.size()));
  else
    writeBodyLine(rule.c_str(), static_cast<int>(rule.size()));
}

void eraseReportTree() {
  const int count = std::min(ReportHeadings.headingCount, kReportHeadingCapacity);
  // Children first: an entry goes with its parent.
  for (int k = count; k >= 1; --k) {
    if (ReportHeadings.treeEntryIds[k] != 0) gui::eraseWidget(ReportHeadings.treeEntryIds[k]);
    ReportHeadings.treeEntryIds[k] = 0;
    ReportHeadings.anchorPositions[k] = 0;
  }
  ReportHeadings.headingCount = 0;
  ReportHeadings.lastChapterEntry = 0;
  ReportHeadings.lastSectionEntry = 0;
  ReportHeadings.lastSubsectionEntry = 0;
}

void setReportViewer(const int& viewerText, const int& viewerTree) {
  blockEndedByReset();
  MessageLog.reportViewerWidget = viewerText;
  MessageLog.reportTree = viewerTree;
  eraseReportTree();
}

void installReportHooks() { taskUiHooks.eraseReportTree = &eraseReportTree; }
