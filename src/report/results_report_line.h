// What the result sections share beyond the bearing sections' line helpers
// (report/bearing_report_line.h): the report switches, the value-kind
// letter, the repetition test and the figure pictures.
#pragma once

namespace resultsline {

// OUT(n): report switch n of OutputOptions (1 print).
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

}  // namespace resultsline
