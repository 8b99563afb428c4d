// The control record of the program, with its drawing colours and its table
// of file slots.
#pragma once

#include "kit/base/offset_array.h"

// Values of ProgramControl.programState.
constexpr int kStateOk = 0;
constexpr int kStateError = 1;     // an error was recorded, or the user cancelled
constexpr int kStateWarnings = -1; // only warnings were recorded

// Values of ProgramControl.unitTable.outputMode.
constexpr int kOutputInteractive = 0;
constexpr int kOutputRecording = 2;  // a calculation or report is in progress

constexpr int kDrawingColourCount = 10;

// Colour number per drawing element; colour c is drawn with palette entry c + 1.
struct DrawingColoursRecord {
  Arr<int, 1, kDrawingColourCount> colour;  // colours of drawing elements 1..10
};

struct UnitTableRecord {
  int calcFrameId;   // graphics frame of the calculation page
  int auxUnit;       // file slot 11
  int reportUnit;    // file slot 12: the report file
  int scratchUnit;   // file slot 13: the slip-circle scratch file
  int pictureUnit;   // file slot 14: report pictures read back
  int viewerUnit;    // file slot 20: the viewer copy of the report
  int outputMode;    // kOutputInteractive or kOutputRecording
  int colourOutput;  // 1: report pictures in colour
};

struct ProgramControlRecord {
  int programState;  // kStateOk, kStateError or kStateWarnings
  int taskUnit;      // file slot of the task file (10)
  // Pixel frame of the current drawing area: origin and size.
  int frameX;
  int frameY;
  int frameWidth;
  int frameHeight;
  // Size in pixels the output device claims to have (for the screen: the
  // main window).
  int deviceWidth;
  int deviceHeight;
  int viewFrameId;    // the main graphics frame
  int sketchFrameId;  // the frame of the help sketch shown last
  int shownSketchNumber;     // help sketch shown in that frame (never reset)
  int shownSketchHighlight;  // its highlight number
  DrawingColoursRecord drawingColours;
  int currentSelection;     // what the page has selected (table row, layer boundary, element row); -1 none
  int currentSubSelection;  // selected polyline or inclination section of the page; 0 or -1 none
  int currentView;
  // The active table cell of the last table or form action (trackActiveCell):
  // the widget of the action, the cell's row and column (0 outside tables).
  int activeWidget;
  int activeRow;
  int activeColumn;
  UnitTableRecord unitTable;
};

extern ProgramControlRecord ProgramControl;
