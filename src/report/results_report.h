// The results part of the report: after the input listing of a calculation
// run, one chapter per check situation p (1 the whole wall on its
// foundation, result sets 1/2; 2 the joint between the foundation and element
// row 1, sets 3/4; 3 the joint between element rows 1 and 2, sets 5/6; the
// odd set without, the even set with the variable loads), the bearing
// sections of the whole wall, the slip-circle lists, the settlement and the
// results summary. Every value comes from the result records of the run
// (RunResults, EarthPressureResults, ResultantResults, StepSoilLoads,
// BearingCases, ElementJointChecks, SettlementResults, SlopeResults and the
// slip-circle scratch file); what each section prints is chosen by the
// report switches OUT(n) = OutputOptions.reportSwitch[n] (1 print).
//
// Lines are built in InstallFolders.reportLine at fixed columns (Fortran
// fields; lengths m, forces kN/m, pressures kN/m2, settlements cm) and
// written through the primitives of report_writer.h. A failed check is
// marked (markFailedCheckLine, message 21 recorded).
#pragma once

// Writes the result chapters, advances the calculation page's progress bar
// from 55 to 100, adds the results summary (OUT(59)) and loads the viewer copy
// into viewerText (0: none) with every heading's anchor. Call after
// writeInputListing in mode 2 while both report streams are open; they stay
// open. RunIndices.variantFlag and CalcOptions.switch5 are changed around the
// bearing sections and put back (wall types 1 and 2 leave the variant flag
// at CalcOptions.variableLoadsOn).
void writeResultsReport(const int& viewerText);

// True when any result switch asks for a result chapter.
bool resultChaptersWanted();

// The results summary chapter (heading 35); a page break before it when
// resultsWritten is 1.
void writeAppendix(int& resultsWritten);

// ---- wall results of situation p (1 to 3; situation 3 writes nothing) ----

// Area and weight of the wall and of the soil resting on it.
void writeSituationHeaderSection(const int& p);
// Earth pressure per strip with the line of thrust, the resultant earth
// pressure, the earth resistance in front of the foundation and the
// distribution figure. Fills JointWorkArrays.figurePolygon* from the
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
// Sliding and overturning of the joint of situation p (2 or 3).
void writeBearingCapacitySection(const int& p);

// ---- slip circles (situation 1, and 2 for wall types 1 and 2) ----

// The circle list (OUT(19)/OUT(47): 1 all, 2 the least-safe only, 3 none),
// the least-safe circle and its figure. A short or damaged scratch file ends
// the section with message 7140.
void writeSlipCircleSection(const int& p);
// The governing circle with its end forces and slice table (OUT(20)).
void writeMinimumSlipCircleSection(const int& p);

// ---- results summary ----

void writeAppendixJointTable(const int& p);
void writeAppendixFigure();
void writeAppendixFoundationJointSection(const int& p);
void writeAppendixFailureBodyFigure(const int& p);
void writeAppendixBearingCapacityDetails();
void writeAppendixSettlementDetails();
void writeAppendixBearingCapacitySection(const int& p);
