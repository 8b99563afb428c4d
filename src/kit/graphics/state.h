// Kit-internal: the drawing state of the graphics kit (palette, line and
// text attributes, broken-line and hatch styles, pen, transform) and the
// step from user coordinates to device coordinates.
#pragma once

#include <array>
#include <vector>

#include "kit/graphics/recording.h"

namespace gfx {

constexpr int kStyleCount = 64;        // broken-line and hatch styles 0..63
constexpr int kMaxDashLengths = 16;

struct Colour {
  float r = 0, g = 0, b = 0;
};

struct KitState {
  std::array<Colour, kPaletteSize> palette{};
  int lineColour = 1;
  float lineWidth = 0;
  int brokenLine = 0;
  std::array<std::vector<float>, kStyleCount> userDashes;  // defined styles
  std::array<HatchValues, kStyleCount> hatches{};
  std::array<bool, kStyleCount> hatchDefined{};
  int font = 1, weight = 0;
  float charWidth = 6, charHeight = 10, strAngle = 0;
  float penX = 0, penY = 0;  // user coordinates
  float pictureUnits = 1;
  // Transform: device = (a*x + c*y + e, b*x + d*y + f) of the user point.
  float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
  int errorMode = 0;
};

KitState& state();
// Defaults of a freshly opened kit (palette, styles, attributes).
void resetState();
// The transform back to identity and picture units to 1 (new device).
void resetTransform();

// A user point on the current device.
Point2 toDevice(float x, float y);

// The colour of palette entry i as 8-bit components (black when unknown).
Rgb paletteRgb(int index);

// Dash pattern (device units) of a broken-line style; empty for solid or an
// undefined style. patternUnit scales the built-in styles.
std::vector<float> dashPattern(int style, float patternUnit);

// The unit of broken-line and hatch lengths on the current device: the
// drawing-limits width / 400, at least 1 device unit.
float patternUnit();

// A primitive of the given kind with the current line and text attributes.
Primitive makePrimitive(PrimKind kind);

}  // namespace gfx
