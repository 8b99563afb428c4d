// Report pictures. Every figure is drawn twice: small for the viewer copy
// (kind 1, 400 x 300 device extent) and large for the report file (kind 2,
// 1600 x 1200, or a full page 3000 x 2085 lying across the page when
// UiState.fullPage is set). A caller draws each figure in this order:
//   the small copy: smallPicture = 1 and colour on, openFigureWmf(23, 1),
//     its drawing, finishDrawingStep(0, 0), embedPictureInReport(0, 1);
//   the large copy: smallPicture = 0, the colour, page layout and scale the
//     figure's options ask for, openFigureWmf(23, 2), its drawing,
//     printScale = 0, finishDrawingStep(0, 0), embedPictureInReport(0, 2);
//   then fullPage = 0, colour on, and two empty paragraphs.
// Pictures are Windows metafiles of the graphics kit in this instance's
// files in the machine data folder (report_streams.h).
#pragma once

// Picture kinds.
constexpr int kSmallPicture = 1;  // viewer copy
constexpr int kLargePicture = 2;  // report file
// The height code every report figure opens its picture with.
constexpr int kFigureHeightCode = 23;

// Points the graphics output at the picture file of `kind` with its frame,
// device extent and drawing limits (ProgramControl.frameX/Y, frameWidth,
// frameHeight, deviceWidth, deviceHeight), sets the drawing style and draws
// the picture's border. h is the height code (frame height 12 h for kind 1,
// 48 h for kind 2). Does nothing unless a report is in progress
// (ProgramControl.unitTable.outputMode == kOutputRecording).
void openFigureWmf(const int& h, const int& kind);

// Writes the picture file of `kind` as an RTF metafile picture in hexadecimal
// to the stream of that kind (the viewer copy for kind 1, else the report
// file); a
// full-page picture ends its own paragraph, and the next two empty
// paragraphs reach the viewer copy only. The first argument is not read.
// A picture file that cannot be read: box "Fehler mit Datei", the program
// state kStateError, nothing written; the program goes on.
void embedPictureInReport(const int& first, const int& kind);
