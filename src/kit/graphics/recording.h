// The recording device of the graphics kit: every primitive drawn, in device
// coordinates after the transform, with the state it was drawn with. Tests of
// drawing code read it; the kit's painter draws it back for comparisons.
#pragma once

#include <string>
#include <vector>

#include "kit/graphics/graphics.h"

namespace gfx {

struct Rgb {
  unsigned char r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

struct Point2 {
  float x = 0.0f, y = 0.0f;
  bool operator==(const Point2&) const = default;
};

enum class PrimKind {
  Line,      // points[0] -> points[1]
  Polyline,  // points[0] (the pen) through the rest
  Polygon,   // closed; filled solid (fillStyle 0) or hatched (fillStyle > 0)
  Text,      // points[0] = left end of the base line
  Clear      // the whole device in rgb (a frame cleared with entry 0)
};

struct Primitive {
  PrimKind kind = PrimKind::Line;
  std::vector<Point2> points;
  int colour = 1;        // palette entry
  Rgb rgb;               // its colour when drawn
  float lineWidth = 0;   // device units
  int brokenLine = 0;    // style number, 0 solid
  std::vector<float> dash;  // dash, gap, ... in device units (empty = solid)
  int fillStyle = 0;     // polygons: 0 solid, else the hatch style
  HatchValues hatch{};   // the hatch style's values when fillStyle > 0, with
                         // spacings and offset in device units
  std::string text;      // Windows-1252 bytes, all of them as displayed
  float charWidth = 0, charHeight = 0, angle = 0;
  int font = 1, weight = 0;
};

struct Recording {
  float width = 0, height = 0;  // drawing limits when the recording started
  std::vector<Primitive> primitives;
  int flushes = 0;
};

// Makes the recording device current (a device of its own, with drawing
// limits width x height), until closeDevice or guiWin. The recording is
// cleared.
void openRecordingDevice(float width, float height);

// Taps: while on, every primitive sent to whatever device is current (or to
// no device at all, as in a batch run without frames) is also recorded.
void startRecording();
void stopRecording();

// The recording that openRecordingDevice or startRecording filled.
const Recording& recording();
void clearRecording();

// The recording drawn on white at width x height pixels (its drawing limits
// fill the image) and saved as a PNG file; false when it cannot be written.
// For tests that want to look at a drawing.
bool saveRecordingPng(const Recording& rec, int width, int height, const std::string& path);

}  // namespace gfx
