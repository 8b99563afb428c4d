// The end of a report: the recorded warnings and errors of the run as two
// chapters, the program state from what was written, and the viewer copy
// loaded into the report viewer with the position of every heading anchor.
#pragma once

// Appends the recorded messages (MessageLog) to both open streams: the
// warnings under chapter heading warningsHeading, then the errors under
// errorsHeading, each message number with the same integer value once, in the
// order first raised (later repeats get number 0 in MessageLog). Resets
// ShownMessages (displayOn = 1). Program state: kStateOk when only warnings
// were written, kStateError when an error was; unchanged when nothing was
// recorded (then the viewer is not reloaded either). Leaves the streams open.
void finishReport(const int& viewerWidget, const int& warningsHeading, const int& errorsHeading);

// Title (bold) and text of catalogue message n, placeholders filled from
// valueKind, intValue and realValue, as body lines. A number the catalogue
// lacks: error box "Fehler in Fehlerdatei", nothing written. A catalogue that
// cannot be read: box "Fehler mit Datei", program state kStateError.
void writeMessageTextToReport(const int& n, const int& valueKind, const int& intValue, const float& realValue);

// Loads the viewer copy (TaskPaths.viewerPath) into the rich-text entry
// viewerWidget, finds every heading's anchor into
// ReportHeadings.anchorPositions and shows the first heading at the top.
// Nothing happens for widget 0.
void loadReportIntoViewer(const int& viewerWidget);

// Shows heading k of the loaded report at the top of the viewer (a click on
// its tree entry).
void showReportHeading(const int& viewerWidget, const int& k);
