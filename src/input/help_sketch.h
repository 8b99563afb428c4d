// The help sketches: small drawings in the sketch frame beside the help pane,
// read from the sketch file (ProductFiles.helpSketchPath), with the part that
// belongs to the field in use drawn in red.
//
// The file: a "PICT" line (A4,1X,I5) with the sketch number, an aspect line
// (A4,1X,F10.4) (drawing area 100 wide, 100 / aspect high, 100 for 0; origin
// top left, y downwards), then record lines up to the next "PICT":
//   RGBC r g b       line colour (each / 256)
//   POLY n fill      + n point lines (F10.4,1X,F10.4): closed polygon
//   LINE n dash      + n point lines: polyline, dashed unless dash is 0
//   RECT x y w h dash fill;  PFEI x1 y1 x2 y2 size dash fill (arrow);
//   CIRC x y w h dash fill   (circle about the box centre)
//   GRUP n           what follows red when n + 1 is the highlight, else black
//   TEXT x y size i i r  + one text line (r > 0: text database record r)
// Any other kind (PENW among them) is passed over.
#pragma once

#include <cstdio>

// Most points a "POLY" record draws; a record with more (or fewer than 1)
// reads its point lines and draws nothing.
constexpr int kSketchPointCapacity = 100;

// Draws sketch `number` with the groups of `highlight` in red in the sketch
// frame (GraphicsFrames.sketchFrame, remembered in ProgramControl.
// sketchFrameId), unless that sketch with that highlight is shown already
// (ProgramControl.shownSketchNumber / shownSketchHighlight, never reset).
// The aspect line sets WorldWindow.sketchAspect. A sketch number that is not
// in the file leaves the frame as it is; without a sketch frame (a batch run)
// only the numbers are remembered, and so they are while the screen is kept
// off (gfx::screenOff, nothing else taking the output): the sketch file is
// not read, the sketch neither measured nor drawn.
// A sketch file that cannot be read shows the box "Fehler mit Datei" once per
// run (HelpState.sketchFileReported) and leaves the frame as it is; the
// program goes on.
void showHelpSketch(int number, int highlight);

// Draws the sketch shown last again (after the frame changed size): white
// background, the remembered number and highlight and the aspect kept from
// showing it. Nothing while no sketch frame is remembered; the frame stays
// cleared when the sketch is not in the file.
void redrawHelpSketch();

// Draws the record lines of `file` from its current line up to the next
// "PICT" line or its end into the sketch frame, fitted with the aspect of
// WorldWindow.sketchAspect; what the records draw beyond that area (lines,
// circles, texts) widens it first, so that the whole sketch lies in the
// frame, 4 pixels clear of its edges. The highlight is ProgramControl.
// shownSketchHighlight. While the graphics editor is open with its world
// window locked the world window, device window and pixel bounds are put
// back afterwards.
void drawSketchRecords(std::FILE* file);
