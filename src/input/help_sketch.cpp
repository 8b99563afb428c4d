#include "input/help_sketch.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "draw/frame_services.h"
#include "draw/sketch.h"
#include "draw/world_window.h"
#include "kit/base/cp1252.h"
#include "kit/base/data_file.h"
#include "kit/base/file_cause.h"
#include "kit/base/fortran_format.h"
#include "kit/graphics/graphics.h"
#include "kit/gui/boxes.h"
#include "model/records/program_control.h"
#include "model/records/records.h"
#include "model/records/shell_state.h"
#include "model/texts/text_database.h"

namespace {

constexpr int kSketchLineLength = 80;
constexpr int kCirclePoints = 73;
// Pixels kept free at the frame's edges, and the most measuring rounds of a
// sketch's fit into its frame.
constexpr float kSketchMargin = 4.0f;
constexpr int kSketchFitRounds = 4;
constexpr float kSketchAreaWidth = 100.0f;  // the drawing area's width in sketch units

// The next line of the file, cut to 80 characters, without its line end;
// false at the end of the file.
bool readSketchLine(std::FILE* file, std::string& line) {
  line.clear();
  int c = std::fgetc(file);
  if (c == EOF) return false;
  for (; c != EOF && c != '\n'; c = std::fgetc(file))
    if (c != '\r' && static_cast<int>(line.size()) < kSketchLineLength) line.push_back(static_cast<char>(c));
  return true;
}

bool isPictLine(const std::string& line) { return line.compare(0, 4, "PICT") == 0; }

// Opens the sketch file; a file that cannot be read is reported once per run.
std::FILE* openSketchFile() {
  const std::string path(ProductFiles.helpSketchPath.trimmed());
  datafile::Check cause = datafile::Check::kRegular;
  std::FILE* file = datafile::openRead(cp1252::toUtf8(path), datafile::kMaxDataFileBytes, &cause);
  if (!file && HelpState.sketchFileReported == 0) {
    HelpState.sketchFileReported = 1;
    gui::displayInfoBox(W("Fehler mit Datei"), "Die Datei  " + path + " " + datafile::causeText(cause, cp1252::toUtf8(path)));
  }
  return file;
}

// Reads up to the "PICT" line of `number`; false at the end of the file.
bool findSketch(std::FILE* file, int number) {
  std::string line;
  while (readSketchLine(file, line)) {
    if (!isPictLine(line)) continue;
    char kind[4];
    int n = 0;
    ftn::read(line, "(A4,1X,I5)", {ftn::Target(kind, 4), n});
    if (n == number) return true;
  }
  return false;
}

// n point lines into X, Y (as far as they hold them).
void readPoints(std::FILE* file, int n, float* X, float* Y, int capacity) {
  std::string line;
  for (int k = 0; k < n; ++k) {
    if (!readSketchLine(file, line)) return;
    float x = 0.0f, y = 0.0f;
    ftn::read(line, "(F10.4,1X,F10.4)", {x, y});
    if (k < capacity) {
      X[k] = x;
      Y[k] = y;
    }
  }
}

void lineTo(float x, float y, int dash) {
  if (dash == 0)
    drawSketchLineTo(x, y);
  else
    drawSketchDashedLineTo(x, y);
}

// The arrow head: two sizes long, one size wide, its tip at (x2, y2).
void drawArrowHead(float x1, float y1, float x2, float y2, float size, int fill) {
  const float dx = x2 - x1, dy = y2 - y1;
  const float length = std::sqrt(dx * dx + dy * dy);
  if (!(length > 0.0f)) return;
  const float ux = dx / length, uy = dy / length;
  const float X[3] = {x2, x2 + size * (-2.0f * ux + 0.5f * uy), x2 + size * (-2.0f * ux - 0.5f * uy)};
  const float Y[3] = {y2, y2 + size * (-2.0f * uy - 0.5f * ux), y2 + size * (-2.0f * uy + 0.5f * ux)};
  drawSketchPolygon(3, X, Y, fill);
}

// The circle about the centre of the box x, y, w, h with the radius
// sqrt((w/4)^2 + (h/2)^2), as 73 points 5 degrees apart.
void helpSketchDrawCircle(float x, float y, float w, float h, int fill) {
  float X[kCirclePoints], Y[kCirclePoints];
  const float cx = x + w / 2.0f, cy = y + h / 2.0f, a = w / 4.0f, b = h / 2.0f;
  const float degree = 3.1415927f / 180.0f;
  for (int k = 0; k < kCirclePoints; ++k) {
    const float t = static_cast<float>(5 * k) * degree;
    X[k] = cx + a * std::cos(t) + b * std::sin(t);
    Y[k] = cy - a * std::sin(t) + b * std::cos(t);
  }
  drawSketchPolygon(kCirclePoints, X, Y, fill);
}

// Carries out one record line; reads the lines that belong to it.
void drawRecord(std::FILE* file, const std::string& line) {
  const std::string kind = line.substr(0, 4);
  if (kind == "RGBC") {
    char k[4];
    int r = 0, g = 0, b = 0;
    ftn::read(line, "(A4,1X,I3,1X,I3,1X,I3)", {ftn::Target(k, 4), r, g, b});
    setSketchColourRgb(r, g, b);
  } else if (kind == "GRUP") {
    char k[4];
    int n = 0;
    ftn::read(line, "(A4,1X,I5)", {ftn::Target(k, 4), n});
    if (n + 1 == ProgramControl.shownSketchHighlight)
      setSketchColourRgb(255, 0, 0);
    else
      setSketchColourRgb(0, 0, 0);
  } else if (kind == "POLY" || kind == "LINE") {
    char k[4];
    int n = 0, flag = 0;
    ftn::read(line, "(A4,1X,I5,1X,I5)", {ftn::Target(k, 4), n, flag});
    if (n < 1) return;
    float X[kSketchPointCapacity], Y[kSketchPointCapacity];
    if (kind == "POLY") {
      readPoints(file, n, X, Y, kSketchPointCapacity);
      if (n <= kSketchPointCapacity) drawSketchPolygon(n, X, Y, flag);
      return;
    }
    // a polyline is drawn point by point, however long it is
    std::string point;
    for (int i = 0; i < n; ++i) {
      if (!readSketchLine(file, point)) return;
      float x = 0.0f, y = 0.0f;
      ftn::read(point, "(F10.4,1X,F10.4)", {x, y});
      if (i == 0)
        moveSketchPenTo(x, y);
      else
        lineTo(x, y, flag);
    }
  } else if (kind == "RECT" || kind == "CIRC") {
    char k[4];
    float x = 0, y = 0, w = 0, h = 0;
    int dash = 0, fill = 0;
    ftn::read(line, "(A4,4(1X,F10.4),1X,I5,1X,I5)", {ftn::Target(k, 4), x, y, w, h, dash, fill});
    if (kind == "CIRC") {
      helpSketchDrawCircle(x, y, w, h, fill);
      return;
    }
    const float X[4] = {x, x + w, x + w, x};
    const float Y[4] = {y, y, y + h, y + h};
    drawSketchPolygon(4, X, Y, fill);
    moveSketchPenTo(x, y);
    lineTo(x + w, y, dash);
    lineTo(x + w, y + h, dash);
    lineTo(x, y + h, dash);
  } else if (kind == "PFEI") {
    char k[4];
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, size = 0;
    int dash = 0, fill = 0;
    ftn::read(line, "(A4,5(1X,F10.4),1X,I5,1X,I5)", {ftn::Target(k, 4), x1, y1, x2, y2, size, dash, fill});
    moveSketchPenTo(x1, y1);
    lineTo(x2, y2, dash);
    drawArrowHead(x1, y1, x2, y2, size, fill);
  } else if (kind == "TEXT") {
    char k[4];
    float x = 0, y = 0, size = 0;
    int unused1 = 0, unused2 = 0, record = 0;
    ftn::read(line, "(A4,3(1X,F10.4),1X,I5,1X,I5,1X,I5)",
              {ftn::Target(k, 4), x, y, size, unused1, unused2, record});
    std::string text;
    if (!readSketchLine(file, text)) return;
    if (record > 0) text = textRecord(record);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    if (text.empty()) return;
    drawSketchText(x, y, text.data(), static_cast<int>(text.size()), size);
  }
}

// The records from `start` up to the next "PICT" measured, not drawn: the
// box around them in device units (SketchExtent); false when they draw
// nothing.
bool measureSketch(std::FILE* file, long start) {
  std::fseek(file, start, SEEK_SET);
  startSketchMeasuring();
  std::string line;
  while (readSketchLine(file, line)) {
    if (isPictLine(line)) break;
    drawRecord(file, line);
  }
  SketchExtent.measuring = 0;
  return SketchExtent.marked == 1;
}

// Fits the sketch whose records start at `start` into its frame: the world
// window becomes the drawing area of the aspect line widened to everything
// the records draw (a slip circle below the wall, a label past the right
// edge), with a margin of kSketchMargin pixels, and is fitted to the frame
// again. Text sizes follow the fit, so the sketch is measured again until
// it lies in the frame (a few rounds at most). Reads and writes WorldWindow.
void fitSketchIntoFrame(std::FILE* file, long start) {
  WorldWindowRecord& w = WorldWindow;
  const float areaRight = kSketchAreaWidth;
  const float areaBottom = w.sketchAspect == 0.0f ? kSketchAreaWidth : kSketchAreaWidth / w.sketchAspect;
  const float frameHeight = w.deviceY1 - w.deviceY0;
  for (int round = 0; round < kSketchFitRounds; ++round) {
    if (!measureSketch(file, start) || !(w.scale > 0.0f)) return;
    const SketchExtentRecord& e = SketchExtent;
    const bool inside = e.xmin >= w.deviceX0 + kSketchMargin && e.xmax <= w.deviceX1 - kSketchMargin &&
                        e.ymin >= kSketchMargin && e.ymax <= frameHeight - kSketchMargin;
    if (inside) return;
    // The box in sketch coordinates (y downwards), the margin added.
    const float margin = kSketchMargin / w.scale;
    const float left = w.xmin + (e.xmin - w.deviceX0 - w.xMargin) / w.scale - margin;
    const float right = w.xmin + (e.xmax - w.deviceX0 - w.xMargin) / w.scale + margin;
    const float top = w.ymin + (w.deviceY1 - w.yMargin - w.deviceY0 - e.ymax) / w.scale - margin;
    const float bottom = w.ymin + (w.deviceY1 - w.yMargin - w.deviceY0 - e.ymin) / w.scale + margin;
    if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(top) || !std::isfinite(bottom)) return;
    w.xmin = std::min({w.xmin, left, 0.0f});
    w.xmax = std::max(right, areaRight);
    w.ymin = std::min({w.ymin, top, 0.0f});
    w.ymax = std::max(bottom, areaBottom);
    fitWorldToDeviceAspect();
  }
}

}  // namespace

void drawSketchRecords(std::FILE* file) {
  // The graphics editor keeps its zoomed window while a sketch is drawn.
  const bool keepEditorWindow = UiState.editorOpen == 1 && WindowSettings.worldWindowLocked == 1;
  const WorldWindowRecord savedWindow = WorldWindow;
  const ProgramControlRecord savedControl = ProgramControl;

  activateGraphicsFrame(ProgramControl.sketchFrameId, 2);
  fitWorldToDeviceAspect();
  const long start = std::ftell(file);
  if (start >= 0) {
    fitSketchIntoFrame(file, start);
    std::fseek(file, start, SEEK_SET);
  }
  setSketchColourRgb(0, 0, 0);
  std::string line;
  while (readSketchLine(file, line)) {
    if (isPictLine(line)) break;
    drawRecord(file, line);
  }
  gfx::flushGraphics();

  if (keepEditorWindow) {
    WorldWindow = savedWindow;
    ProgramControl.frameX = savedControl.frameX;
    ProgramControl.frameY = savedControl.frameY;
    ProgramControl.frameWidth = savedControl.frameWidth;
    ProgramControl.frameHeight = savedControl.frameHeight;
  }
}

void showHelpSketch(int number, int highlight) {
  ProgramControl.sketchFrameId = GraphicsFrames.sketchFrame;
  if (number == ProgramControl.shownSketchNumber && highlight == ProgramControl.shownSketchHighlight) return;
  ProgramControl.shownSketchNumber = number;
  ProgramControl.shownSketchHighlight = highlight;
  if (ProgramControl.sketchFrameId == 0) return;  // no main window (a batch run before it is built)
  // A screen kept off (a batch run whose windows no one sees) shows no
  // sketch: measuring its texts would load the toolkit's fonts for it.
  if (gfx::screenOff() && !gfx::outputTaken()) return;
  std::FILE* file = openSketchFile();
  if (!file) return;
  if (findSketch(file, number)) {
    std::string line;
    if (readSketchLine(file, line)) {
      char kind[4];
      float aspect = 0.0f;
      ftn::read(line, "(A4,1X,F10.4)", {ftn::Target(kind, 4), aspect});
      WorldWindow.sketchAspect = std::isfinite(aspect) && aspect >= 0.0f ? aspect : 0.0f;
      drawSketchRecords(file);
    }
  }
  std::fclose(file);
}

void redrawHelpSketch() {
  if (ProgramControl.sketchFrameId == 0) return;
  gfx::defineRGB(0, 1.0f, 1.0f, 1.0f);
  activateGraphicsFrame(ProgramControl.sketchFrameId, 2);
  fitWorldToDeviceAspect();
  if (gfx::screenOff() && !gfx::outputTaken()) return;  // nothing would show it
  std::FILE* file = openSketchFile();
  if (!file) return;
  if (findSketch(file, ProgramControl.shownSketchNumber)) drawSketchRecords(file);
  std::fclose(file);
}
