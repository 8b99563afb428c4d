// The results part of the report: after the input listing of a calculation
// run, one chapter per check situation p: 1 the whole wall on its foundation
// (result sets 1 and 2), 2 the joint of the foundation with the first element
// row (sets 3 and 4), 3 the joint of the first and second element rows (sets 5
// and 6); an odd set leaves the variable loads out, an even one has them. Then
// the bearing sections of the whole wall, the slip-circle lists, the
// settlement and the results summary. Every value comes from the result
// records of the run (RunResults, EarthPressureResults, ResultantResults,
// StepSoilLoads, BearingCases, ElementJointChecks, SettlementResults,
// SlopeResults and the slip-circle scratch file); what each section prints is
// chosen by the report switches of OutputOptions (named in output_options.h).
//
// A check of the foundation base that the task selects but that the
// resultant beyond the base left out (message 3522, foundationChecksTurnedOff)
// has no result: its section holds one line that says so, under the
// check's heading.
//
// Lines are built in InstallFolders.reportLine at fixed columns (Fortran
// fields; lengths m, forces kN/m, pressures kN/m2, settlements cm) and
// written through the primitives of report_writer.h. A failed check is
// marked (markFailedCheckLine, message 21 recorded).
#pragma once

// Writes the result chapters, advances the calculation page's progress bar
// from 55 to 100, adds the results summary (kSwitchResultsSummary) and loads
// the viewer copy into viewerText (0: none) with every heading's anchor. Call
// after writeInputListing in mode 2 while both report streams are open; they
// stay open. RunIndices.variantFlag and CalcOptions.switch5 are changed around
// the bearing sections and put back (wall types 1 and 2 leave the variant flag
// at CalcOptions.variableLoadsOn).
void writeResultsReport(const int& viewerText);

// True when any result switch asks for a result chapter.
bool resultChaptersWanted();

// The results summary chapter (kTextResultsSummaryChapter); a page break
// before it when resultsWritten is 1.
void writeAppendix(int& resultsWritten);

// ---- wall results of situation p (1 to 3; situation 3 writes nothing) ----

// Area and weight of the wall and of the soil resting on it.
void writeSituationHeaderSection(const int& p);
// The earth pressure strip by strip with its line of thrust, its
// resultant, the passive resistance before the base and the figure of the
// distribution. Fills JointWorkArrays.figurePolygon* from the
// envelope of set 2p.
void writeJointResultsSection(const int& p);
// Water pressure on the wall with its figure.
void writeSituationResultsSection(const int& p);
// The resultant in the base joint with its figure; the bearing-input cells
// of FoundationLoad receive it.
void writeFoundationJointSection(const int& p);

// ---- base, settlement and joint checks ----

void writeBasePressureSection();
// Settlements of both foundation edges and the tilt; the block with the
// variable loads only where the settlement phase computed it.
void writeSettlementSection();
// Sliding and overturning of the joint of situation p (2 or 3). The joints
// above the foundation do not need the base: they are written also when a
// resultant beyond the base left the checks of the base out (message 3522).
void writeBearingCapacitySection(const int& p);
// True when writeBearingCapacitySection(p) writes anything: its report
// switch prints and sliding or overturning is switched on.
bool jointChecksWritten(const int& p);

// ---- slip circles (situation 1, and 2 for wall types 1 and 2) ----

// The circle list (kSwitchSlipCircleList, of the joint
// kSwitchJointSlipCircleList: all, the least-safe only or none), the
// least-safe circle and its figure. A short or damaged scratch file ends the
// section with message 7140.
void writeSlipCircleSection(const int& p);
// The governing circle with its end forces and slice table
// (kSwitchSliceValues).
void writeMinimumSlipCircleSection(const int& p);

// ---- results summary ----

void writeAppendixJointTable(const int& p);
void writeAppendixFigure();
void writeAppendixFoundationJointSection(const int& p);
void writeAppendixFailureBodyFigure(const int& p);
void writeAppendixBearingCapacityDetails();
void writeAppendixSettlementDetails();
void writeAppendixBearingCapacitySection(const int& p);
// True when writeAppendixBearingCapacitySection writes anything (sliding or
// overturning switched on).
bool appendixJointChecksWritten();
