// Report pictures. Every figure is drawn twice: small for the viewer copy
// (kind 1, 400 x 300 device extent) and large for the report file (kind 2,
// 1600 x 1200, or a full page 3000 x 2085 lying across the page when
// UiState.fullPage is set). Per figure the caller writes:
//   smallPicture = 1, colour on;  openFigureWmf(23, 1); draw;
//   finishDrawingStep(0, 0);      embedPictureInReport(0, 1);
//   smallPicture = 0, colour, fullPage and printScale from the figure's options;
//   openFigureWmf(23, 2); draw;   printScale = 0; finishDrawingStep(0, 0);
//   embedPictureInReport(0, 2);   fullPage = 0, colour on;
//   writeEmptyParagraph() twice.
// Pictures are Windows metafiles of the graphics kit in this instance's
// files in the machine data folder (report_streams.h).
#pragma once

// Picture kinds.
constexpr int kSmallPicture = 1;  // viewer copy
constexpr int kLargePicture = 2;  // report file

// Points the graphics output at the picture file of `kind` with its frame,
// device extent and drawing limits (ProgramControl.frameX/Y, frameWidth,
// frameHeight, deviceWidth, deviceHeight), sets the drawing style and draws
// the picture's border. h is the height code (frame height 12 h for kind 1,
// 48 h for kind 2). Does nothing unless a report is in progress
// (ProgramControl.unitTable.outputMode == kOutputRecording).
void openFigureWmf(const int& h, const int& kind);

// Copies the picture file of `kind` into its stream (kind 1 the viewer copy,
// kind 2 the report file) as an RTF metafile picture in hexadecimal; a
// full-page picture ends its own paragraph, and the next two empty
// paragraphs reach the viewer copy only. The first argument is not read.
// A picture file that cannot be read: box "Fehler mit Datei", the program
// state kStateError, nothing written; the program goes on.
void embedPictureInReport(const int& first, const int& kind);
