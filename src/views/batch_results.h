// What a batch calculation leaves: the batch page in the calculation frame
// (view 9), and a results line of eleven fields of 10 columns that each run
// adds to "lmvaerge.dat" in the current folder; the file gathers the runs of
// many tasks for a spreadsheet or a script.
//
// Fields (each a value in its first seven columns, F7.2 or F7.3, then three
// blanks; seven asterisks for a value that does not fit (warning 4641);
// "n.konv." for a slip circle whose iteration did not converge). A field is
// blank only where its check is switched off, and for the checks of the
// base a run leaves out: when the resultant in the foundation joint leaves
// the base (message 3522, or 4058 in the bearing check) fields 2, 3, 4 and
// 6 are blank (under 3522 field 1 as well) and the exit status is 3. A
// bearing check that could not be computed for want of a failure body
// leaves field 2 blank (exit status 3); fields 3 and 4 hold sliding and the
// eccentricity, which need no body. Field 3 is also blank where the base
// carries no sliding load (its force along the base is 0 to rounding, or
// points to the earth side). The joints above the foundation do not need
// the base: fields 7, 8, 10 and 11 hold a number whenever sliding and
// overturning are switched on, 0.00 where the joint gives no value (the
// summary's "-": no sliding load; no overturning moment, or an overturning
// value of 99.9 or more; a joint not examined because its horizontal force,
// or its force along the inclined joint, points to the earth side).
//    1 mean base pressure with the variable loads (kN/m2); blank when the
//      resultant of that set misses the base, and under message 3522
//      whichever set's resultant missed it                         F7.2
//    2 bearing: safety (globalSafety) or utilisation              F7.2
//    3 sliding in the base (only with a horizontal base force > 0), the
//      value that decides the check: the smaller safety or the larger
//      utilisation of the two the method gives (governingBaseSliding) F7.2
//    4 eccentricity of the resultant (m)                           F7.3
//    5 slope stability of the whole wall                           F7.3
//    6 mean settlement of the two foundation edges (cm)            F7.2
//    7 sliding of the joint on the foundation                      F7.2
//    8 overturning of the joint on the foundation                  F7.2
//    9 slope stability of the circles through that joint           F7.3
//   10 sliding of the joint between element rows 1 and 2          F7.2
//   11 overturning of that joint                                   F7.2
// The checks made without and with the variable loads (fields 2, 3, 4, 7,
// 8, 10 and 11) hold the case that decides them, the least safe of the two
// the report lists (verdicts/check_verdicts.h, DecidingValue); fields 1 and 6 are
// those with the variable loads.
// The values follow verdicts/check_verdicts.h (batch overturning rule).
#pragma once

#include <string>
#include <vector>

constexpr int kBatchLineLength = 110;
inline constexpr char kBatchResultsFile[] = "lmvaerge.dat";

// Message of a results file that cannot be written.
constexpr int kResultsFileMessage = 4640;
// Message of a results file that is the task, its report or a file the run
// reads (a link to it, or a second name).
constexpr int kResultsFileInUseMessage = 4646;
// Warning of a value wider than its field of the results line (the field's
// number in the text).
constexpr int kResultsValueTooWideMessage = 4641;

// The line of the last calculation, 110 characters without the newline.
std::string composeBatchResultsLine();

// The fields (1 to 11) of the last calculation's line that hold asterisks:
// a value wider than its field, or one without bound.
std::vector<int> batchFieldsTooWide();

// The batch page: ProgramControl.currentView becomes 9; when the last
// calculation wrote its results (MessageLog.resultsWritten 1) the labels of
// the checks that are switched on and the values of the line are drawn in the
// calculation frame, cleared first (colour slot 2 the heading, slot 3 the
// rest); otherwise the frame is left as it is. Appends nothing: this is also
// the redraw of view 9.
void drawBatchResultsPage();

// The end of a batch calculation: the batch page, and the line with its
// newline appended to "lmvaerge.dat" in the current folder in one write
// (created when missing), so that runs in parallel in one folder never mix
// their lines. Only after a calculation that wrote its results; then true
// when the line was appended. No line after a message without a whole
// catalogue entry (ShownMessages.entryMissing). A file that cannot be written: message 4640
// (a box naming the file, standard error in batch mode) and false. A file
// that is the task, its report or a file the run read (a symbolic or a hard
// link to one; device and inode compared): message 4646 and false, the file
// left as it was. A line appended with asterisks in a field: warning 4641
// for each such field (the value stands in the summary and the report).
bool drawResultsPageAndAppendSummary();
