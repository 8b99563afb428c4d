// The report writer's primitives. Every section of the report (input
// listing, results, bearing sections, messages) composes its lines with
// these routines and never writes RTF control words itself. Fonts, sizes and
// colours are theirs; so are the heading numbers, the entries of the
// viewer's contents tree and the hidden anchor "[HEADnnn]" that precedes
// each heading.
//
// All lines go to the report file and then the viewer copy
// (report_streams.h); a failed write ends the call without a message.
//
// Fonts and colours refer to the tables of the report head templates: \f1
// headings, \f2 body text (fixed pitch, as columns are aligned with blanks),
// \cf2 heading colour, \cf6 highlight (failed checks), \cf11 anchors.
//
// Text from the text database is read by record number (readTextRecord);
// line texts are Windows-1252, as the records hold them. Every byte above
// 127 goes out as \'hh, backslashes and braces that are no markup come out as
// characters, a tab as \tab and every other byte below 32 as a blank: a
// user's text (project name, general text, layer names) shows as typed and
// cannot change the document.
//
// Page breaks: a heading stays with the paragraph after it, and the first six
// body lines of a block (the lines between two empty paragraphs or headings)
// stand on one page (\keepn on all but the last of them): a table's head
// stays with its rule and first rows, a short block is not split.
//
// State: ReportHeadings (heading numbers, tree entries), MessageLog.reportTree
// (0: headings write nothing at all), UiState.paragraphClosed,
// UiState.emptyParagraphSkips, UiState.reportBlockLines and
// UiState.reportKeepOn, RegistryFolders.pendingValueKind, the line buffer
// InstallFolders.reportLine.
#pragma once

#include <string>
#include <string_view>

#include "kit/base/fixed_text.h"
#include "kit/base/offset_array.h"

// Length of the working buffer of a body line.
constexpr int kBodyLineCapacity = 1040;
// Highlight marks of markFailedCheckLine inside a body line.
constexpr char kHighlightStart = 1;
constexpr char kHighlightEnd = 2;

// ---- headings ------------------------------------------------------------------

// Chapter heading from text record n: a top-level entry of the report tree
// (its callback value is its own identifier), the anchor and the heading in
// bold, 14 point, double underline, colour 2. Nothing is written when
// MessageLog.reportTree is 0.
void writeChapterHeading(const int& n);

// Section heading from text record |n| with the pending value-kind suffix
// " (k) " / " (d) "; tree entry under the last chapter, an empty paragraph,
// the anchor, the heading underlined at 12 point: colour 2 for style >= 0,
// colour 6 for style < 0; style 0 leaves the paragraph open (the next body
// line closes it), any other style ends it.
void writeSectionHeading(const int& n, const int& style);

// Subsection heading from text record |n| (read into InstallFolders.reportLine)
// with the suffix " (k)" / " (d)"; it always takes the next anchor number,
// and gets a tree entry under the last section unless n < 0. The second
// argument is not read.
void writeSubsectionHeading(const int& n, const int& unused = 0);

// Caption of a figure or table: text record n read into
// InstallFolders.reportLine, or for n = 0 the line as it is; suffix as for
// subsections; no tree entry, no anchor. The second argument is not read.
void writeCaption(const int& n, const int& unused = 0);

// Arms the value-kind suffix: when the bearing method is above 3 or the slope
// method neither 1 nor 4, a letter 'k' or 'd' goes to
// RegistryFolders.pendingValueKind (other letters change nothing); `out`
// gets the pending letter in every case.
void setValueKindSuffix(const char& letter, char& out);

// ---- body text --------------------------------------------------------------

// One body line at 11 point from the first |n| characters of text (at most
// kBodyLineCapacity). Decimal points between digits become commas; a '{' at
// position 3 or later is written as a blank and opens colour 2, which a later
// '}' (a blank and the group end) or the line's end closes; the marks of
// markFailedCheckLine colour the line from its start up to the end mark in
// the highlight colour; n < 0 highlights the whole line.
void writeBodyLine(const char* text, const int& n);
template <int N>
void writeBodyLine(const FixedText<N>& text, const int& n) {
  writeBodyLine(text.c, n < -N ? -N : (n > N ? N : n));
}
// The same with the buffer size of the line buffer given (the section
// writers' three-argument form); the size only bounds n.
void writeBodyLine(const char* text, const int& n, const int& bufferSize);

// As writeBodyLine at 9 point, without the decimal-comma step.
void writeSmallBodyLine(const char* text, const int& n);

// An empty paragraph: always into the viewer copy; into the report file
// unless UiState.emptyParagraphSkips is above 0 (then it counts down), as
// after a full-page picture, whose group ended its own paragraph.
void writeEmptyParagraph();

// A page break: the next line starts a new page (in the viewer copy too).
void writePageBreak();

// The task's general text (25 lines of 80 characters) under section heading
// n (n > 0 style 1, n < 0 style 0, n = 0 none), up to its last non-blank line,
// and an empty paragraph; nothing at all when every line is blank. The lines
// are the user's own: braces come out as characters, not as colour.
void writeTextBlock(const int& n, const Arr<FixedText<80>, 1, 25>& lines);

// The notes on characteristic and design values (the text records
// kTextFirstStandardNote to kTextLastStandardNote) and an empty paragraph.
void writeStandardNotes();

// Column heads of a table: text records |first| .. |first| + count - 1 as
// body lines (small lines when first < 0), leading blanks kept, and a rule
// of '-' under the used columns.
void writeTextsWithRule(const int& first, const int& count);

// Rewrites a body text in place for RTF: colour groups from braces, the
// highlight marks, escapes for backslashes, stray braces and bytes above 127
// (see writeBodyLine). text holds kBodyLineCapacity characters, n is the
// used length on entry; the result is returned (it may be longer than the
// buffer) and text keeps as much of it as fits.
std::string applyRtfMarkup(char* text, const int& n);

// The markup of one text without the colour groups: every character as it
// stands (backslashes, braces, bytes above 127 escaped).
std::string rtfLiteral(std::string_view text);

// Anchor of heading k as planted in the report ("[HEAD012]") and as the
// viewer searches it ("HEAD012").
std::string headingAnchorText(int k);

// The viewer of a new report: its rich-text entry and tree view go to
// MessageLog.reportViewerWidget and MessageLog.reportTree, and the tree
// entries of the last report are erased (eraseReportTree).
void setReportViewer(const int& viewerText, const int& viewerTree);

// Installs the report tree's eraser into the task model's hooks.
void installReportHooks();
// Erases the tree entries of the last report and resets the heading count.
void eraseReportTree();
