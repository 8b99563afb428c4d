// The two commands that work on the whole task: the calculation run of
// "Aufgabe berechnen" (also "-c" and "-C") and "Test der Eingabedaten".
#pragma once

#include <string_view>

// Progress values of the calculation page's bar (0 to 100) that the run sets
// after its steps; the results report goes on from 55 to 100.
constexpr int kProgressSituation1Factors = 5;
constexpr int kProgressSituation1Bearing = 10;
constexpr int kProgressSituation1Slope = 15;
constexpr int kProgressSettlement = 20;
constexpr int kProgressSituation2Factors = 25;
constexpr int kProgressSituation2Bearing = 30;
constexpr int kProgressSituation2Slope = 35;
constexpr int kProgressSituation3Factors = 40;
constexpr int kProgressSituation3Bearing = 45;
constexpr int kProgressListing = 50;

// Pixel size of the drawing device while a run draws its pictures.
constexpr int kRunDeviceWidth = 1600;
constexpr int kRunDeviceHeight = 1200;

// What the last run left that the calculation page and the tests read: the
// last progress value set and every value in the order set (also for steps a
// condition skipped), and how the run ended.
constexpr int kRunProgressCapacity = 16;
constexpr int kRunNotStarted = 0;
constexpr int kRunComplete = 1;         // report closed, scratch file closed
constexpr int kRunInputRefused = 2;     // the input check found errors
constexpr int kRunPhaseFailed = 3;      // a step ended with the state word 1
constexpr int kRunListingFailed = 4;    // the report file could not be written
constexpr int kRunReportNotClosed = 5;  // the closing brace could not be written
constexpr int kRunTextsDamaged = 6;     // the text database was damaged: the report lacks texts
struct CalculationRunRecord {
  int endState;       // kRun...
  int progressCount;  // values in progressValues (at most the capacity)
  int progressValues[kRunProgressCapacity];
  int batchLineWritten;  // 1 when a batch run appended its results line
  int checksNotComputed;  // 1 when a complete run could not compute a selected check (message 3522)
  int trialBearingComputed;  // 1 when the bearing check computed in a trial of a longer ground line
  int reportFieldsTooWide;   // numbers the report printed as asterisks (too wide for their field)
};
extern CalculationRunRecord CalculationRun;

// Warning: numbers of the report too wide for their fields (asterisks
// there); its value is how many. A batch run whose report holds one ends
// with status 4, as one whose results line does (4641).
constexpr int kMsgReportValueTooWide = 4644;

// Counts `field`, a number the report writes, in
// CalculationRun.reportFieldsTooWide when it came out as asterisks (the
// Fortran formats fill a field too narrow for its number with them).
void countFieldTooWide(std::string_view field);

// The whole calculation of the current task, with the widgets it reports
// into (0 for none): startButton the "Start Berechnung" button (the pause
// after a drawing waits for it), viewerWindow the window "Eingabedaten und
// Ergebnisse", viewerText its rich-text entry, viewerTree its contents tree.
//
// Input check (messages recorded, state word above 0 refuses the run), the
// slip-circle scratch file, the wall checks of the three check situations
// without and with the variable loads with the bearing, slope and settlement
// phases between them (progress 5 to 45), the input listing and the results
// report in the two report streams, the recorded messages, the closing brace;
// then the results page, or in a batch run the batch line (views/batch_results.h).
// A run that met a damaged text database (model/texts/text_database.h) ends
// as kRunTextsDamaged after its report: its texts are missing, so it has no
// results (no batch line), and the box named the file.
// A refused input or a step that ends with the state word 1 shows the box
// "Fehler in den Daten" and writes the listing headed by the recorded
// messages instead; the batch mode word becomes 0 (no batch line). The slope
// phases see a slope method by its numberInPhase (a phase code of its own
// where the row has one).
//
// Records: reads the task; writes ProgramControl (state word, output mode,
// device size), MessageLog (messageCount emptied, resultsWritten 1 only after
// a complete report), the result records of the phases, UiState.editorOpen (0
// during the run), WindowSettings.batchMode and CalculationRun. In every end
// state the run puts back, after the report, what it changed of the task:
// the task records the input check repairs and the phases work on, whole
// (model/input_rules/checked_task.h: the single wall inclination set from the last
// section, zeros made small, the groundwater points moved by 1 mm on a
// crossing retry, WallModel.firstOverhangRow,
// CalcParameters.earthResistanceFactorRun, CalcOptions.showCalculation),
// ProgramControl.currentSelection, the world window, PartialFactors and
// kSwitchComputedResults. The report lists the task as repaired and names
// the repairs in its messages; the task keeps what the user typed.
//
// A batch run without windows on a screen (gui::windowsOnScreen) keeps the
// screen device off from its start to its end (gfx::setScreenOff; the
// report pictures are drawn as always), shows no viewer and does not load
// the report into it.
//
// A batch run ("-c", "-C") ends with the state word 1 unless the report was
// closed and the batch line appended, so that the program's exit status
// tells a series of runs which task failed. A complete run in which message
// 3522 turned off a check the user selected (bearing capacity, sliding,
// overturning, settlement) sets CalculationRun.checksNotComputed and says so
// on standard error; the command line turns that into its own exit status.
void runCalculation(int startButton, int viewerWindow, int viewerText, int viewerTree);

// "Test der Eingabedaten": the input check with messages recorded and the
// input listing headed by them (none when the task is clean) in the viewer.
// The listing replaces the report file, so MessageLog.resultsWritten becomes
// 0 ("word" and "drucken" find no results report); when the file cannot be
// opened it keeps the results and the flag stays. The listing shows the
// task as the check repaired it; the check's repairs are put back after it.
void testInputData(int viewerWindow, int viewerText, int viewerTree);

// Puts runCalculation into the calculate command's hook (startCalculation).
void installCalculationRun();
