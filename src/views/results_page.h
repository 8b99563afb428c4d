// The results page of an interactive calculation: the key results of the
// whole wall, of the joint on the foundation and of the joint between element
// rows 1 and 2, as labels and values on the text grid of the calculation
// frame (view 13).
#pragma once

// Sets ProgramControl.currentView to 13 and, when the last calculation wrote
// its results (MessageLog.resultsWritten 1), draws the page in the
// calculation frame (cleared first) and brings the page "Rechnen"
// (PageWidgetIds.calculationPage) forward; otherwise the frame is left as it
// is. Each check's lines appear only when its switch is on.
// Colours: safeties in colour slot 2, utilisations in colour 11, a check not
// shown to hold (and a slip circle that did not converge, "n.konv.") in
// colour 4. Reads the records of verdicts/check_verdicts.h.
void drawResultsPage();
