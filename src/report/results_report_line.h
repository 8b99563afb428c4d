// What the result sections share beyond the bearing sections' line helpers
// (report/bearing_report_line.h): the report switches, the value-kind
// letter, the repetition test and the figure pictures.
#pragma once

namespace resultsline {

// Report switch n of OutputOptions (a kSwitch name), and whether it prints.
int out(int n);
bool on(int n);
// Arms the value-kind suffix "k" before a section heading.
void kindLetter();
// True when the lines are repeated with the values without the variable
// loads: the variant flag of RunIndices is 1 and a load is flagged variable.
bool repeatWithoutVariableLoads();
// A figure of the results as the small picture of the viewer copy and the
// large one of the report file (options of figure `figure`), two empty
// paragraphs after it.
void writeResultFigure(void (*draw)(), int figure);
// Text record n from column 1 and values a line: x and y, or H and V.
void writePairLine(int text, float a, float b, int colA, int colB, int w, int d, int length);
// The tilt line of the settlement: "Schiefstellung 1 : n" (kTextSettlementTilt)
// with n the magnitude of width / (s1 - s2) and the side the wall leans to in
// words (kTextTiltTowardsAir or kTextTiltTowardsEarth).
// s1, s2 are the settlements of the edges at the smaller and the larger x
// (cm); width is the earth-side minus the air-side x of the foundation base
// (m), so that a positive ratio leans to the air side whichever way the task
// faces. Nothing is written when the settlements differ by 0,001 cm or less
// or the width is 0. True when the line was written.
bool writeSettlementTiltLine(float s1, float s2, float width);

// A check of the foundation base that the task selects but the calculation
// left out because the resultant missed the base (message 3522): the
// check's heading (text record `heading`, a section heading at level 1 or,
// with `subsection`, a subsection heading; no value-kind letter) and one
// line that says it was not computed and why (kTextBaseCheckNotComputed).
void writeLeftOutBaseCheck(int heading, bool subsection);

// A joint whose force points to the earth side, which the joint checks do
// not examine (ElementJointChecks.towardsEarth, handed in as `why`): the two
// lines that say so and why (kTextJointNotExamined for H < 0,
// kTextJointAlongNotExamined for T < 0, then kTextJointNotExaminedSecond),
// in place of its sliding and overturning lines.
void writeJointNotExamined(int why);

}  // namespace resultsline
