/*
 * Holds the graphics kit's single drawing state and the calls that read and change it. A
 * function-local static is built from defaults on first use. Every setter, enquiry, toDevice and
 * makePrimitive reaches it through storage(), so each call sees what earlier calls left. Setters
 * replace bad input with a neutral value instead of failing.
 */
#include "kit/graphics/state.h"

#include <algorithm>
#include <cmath>

#include "kit/graphics/device.h"

namespace gfx {

namespace {

void defineDefaultHatches(KitState& s);

// Palette entry 0 is white and all other entries are black. The transform and the line and text
// attributes keep KitState's member defaults.
KitState defaults() {
  KitState s;
  s.palette[0] = {1, 1, 1};
  for (int i = 1; i < kPaletteSize; ++i) s.palette[i] = {0, 0, 0};
  defineDefaultHatches(s);
  return s;
}

KitState& storage() {
  static KitState s = defaults();
  return s;
}

float clamp01(float v) {
  // NaN fails every comparison, so the negated test sends it to 0.
  if (!(v >= 0.0f)) return 0.0f;  // also NaN
  return v > 1.0f ? 1.0f : v;
}

bool validStyle(int style) { return style >= 0 && style < kStyleCount; }

void defineDefaultHatches(KitState& s) {
  s.hatchDefined.fill(false);
  const HatchValues builtIn[] = {
      {4, 45, 0, 4, 135, 1},  // 1 cross hatch
      {4, 45, 0, 0, 0, 0},    // 2 single, rising
      {4, 135, 0, 0, 0, 0},   // 3 single, falling
      {4, 0, 0, 0, 0, 0},     // 4 horizontal
      {4, 90, 0, 0, 0, 0},    // 5 vertical
      {4, 0, 0, 4, 90, 1},    // 6 square grid
      {8, 45, 0, 8, 135, 1},  // 7 wide cross hatch
      {2, 45, 0, 0, 0, 0},    // 8 dense, rising
  };
  // Only styles 1..8 are marked defined; style 0 and styles 9 onwards are left for
  // defineHatchStyle.
  for (int i = 0; i < 8; ++i) {
    s.hatches[i + 1] = builtIn[i];
    s.hatchDefined[i + 1] = true;
  }
}

}  // namespace

KitState& state() { return storage(); }

void resetState() { storage() = defaults(); }

void resetTransform() {
  KitState& s = storage();
  s.a = 1, s.b = 0, s.c = 0, s.d = 1, s.e = 0, s.f = 0;
  s.pictureUnits = 1;
}

// Picture units are applied first, then the affine transform. With pictureUnits 2 and e = 10, the
// point (1, 1) becomes (12, 2).
Point2 toDevice(float x, float y) {
  const KitState& s = storage();
  const float ux = x * s.pictureUnits, uy = y * s.pictureUnits;
  return {s.a * ux + s.c * uy + s.e, s.b * ux + s.d * uy + s.f};
}

Rgb paletteRgb(int index) {
  if (index < 0 || index >= kPaletteSize) return {};
  const Colour& c = storage().palette[index];
  // A component of 0.5 gives 127.5, which rounds to 128.
  auto byte = [](float v) { return static_cast<unsigned char>(std::lround(clamp01(v) * 255.0f)); };
  return {byte(c.r), byte(c.g), byte(c.b)};
}

// Built-in styles and defined styles alike are multiplied by the unit, so style 1 with unit 2
// gives {8, 5}. A style that was never defined has an empty list and draws solid.
std::vector<float> dashPattern(int style, float u) {
  switch (style) {
    case 0:
      return {};
    case 1:
      return {4 * u, 2.5f * u};
    case 2:
      return {6 * u, 2 * u, 1 * u, 2 * u};
    case 3:
      return {1 * u, 2 * u};
    default:
      if (!validStyle(style)) return {};
      std::vector<float> dash = storage().userDashes[style];
      for (float& d : dash) d *= u;
      return dash;
  }
}

float patternUnit() {
  float lx = 0, ly = 0;
  currentLimits(lx, ly);
  // Limits 800 wide give a unit of 2; anything narrower than 400 gives 1.
  return std::max(1.0f, lx / 400.0f);
}

// The dash pattern is fixed here from the current limits, and character sizes take picture units.
// Points and text are left to the caller.
Primitive makePrimitive(PrimKind kind) {
  const KitState& s = storage();
  Primitive p;
  p.kind = kind;
  p.colour = s.lineColour;
  p.rgb = paletteRgb(s.lineColour);
  p.lineWidth = s.lineWidth;
  p.brokenLine = s.brokenLine;
  p.dash = dashPattern(s.brokenLine, patternUnit());
  p.font = s.font;
  p.weight = s.weight;
  p.charWidth = s.charWidth * s.pictureUnits;
  p.charHeight = s.charHeight * s.pictureUnits;
  p.angle = s.strAngle;
  return p;
}

// ------------------------------------------------------------ kit calls

void defineRGB(int index, float red, float green, float blue) {
  if (index < 0 || index >= kPaletteSize) return;
  storage().palette[index] = {clamp01(red), clamp01(green), clamp01(blue)};
}

void enqRGB(int index, float& red, float& green, float& blue) {
  // The outputs are zeroed first, so an unknown index reads as black.
  red = green = blue = 0;
  if (index < 0 || index >= kPaletteSize) return;
  const Colour& c = storage().palette[index];
  red = c.r, green = c.g, blue = c.b;
}

// The index is not checked here; paletteRgb gives black for an entry outside the palette.
void setLineColour(int index) { storage().lineColour = index; }
int enqLineColour() { return storage().lineColour; }
void setLineWidth(float width) { storage().lineWidth = std::isfinite(width) && width > 0 ? width : 0.0f; }
void setBrokenLine(int style) { storage().brokenLine = validStyle(style) ? style : 0; }
int enqBrokenLine() { return storage().brokenLine; }

void defineBrokenLineStyle(int style, int count, const float* lengths) {
  if (style < 4 || style >= kStyleCount) return;
  std::vector<float> dash;
  for (int i = 0; lengths && i < count && i < kMaxDashLengths; ++i) {
    // The list ends at the first length that is not a positive finite number. Null lengths give an
    // empty list, which draws solid.
    if (!(lengths[i] > 0.0f) || !std::isfinite(lengths[i])) break;
    dash.push_back(lengths[i]);
  }
  // For example, {3, 1, 2} becomes {3, 1, 2, 2}.
  if (dash.size() % 2 == 1) dash.push_back(dash.back());  // a dash needs a gap
  storage().userDashes[style] = dash;
}

void enqHatchStyle(int style, HatchValues& values) {
  const KitState& s = storage();
  values = validStyle(style) && s.hatchDefined[style] ? s.hatches[style] : s.hatches[1];
}

void defineHatchStyle(int style, const HatchValues& values) {
  if (style < 1 || style >= kStyleCount) return;
  storage().hatches[style] = values;
  storage().hatchDefined[style] = true;
}

void setErrorMode(int mode) { storage().errorMode = mode; }

void definePictureUnits(float unitsPerUserUnit) {
  storage().pictureUnits = std::isfinite(unitsPerUserUnit) && unitsPerUserUnit > 0 ? unitsPerUserUnit : 1.0f;
}

void shift2D(float dx, float dy) {
  KitState& s = storage();
  // M := M * T(dx, dy)
  s.e += s.a * dx + s.c * dy;
  s.f += s.b * dx + s.d * dy;
}

void rotate2D(float degrees) {
  KitState& s = storage();
  const double r = static_cast<double>(degrees) * 3.14159265358979323846 / 180.0;
  double cs = std::cos(r), sn = std::sin(r);
  // exact quarter turns stay exact
  if (std::fabs(cs) < 1e-12) cs = 0;
  if (std::fabs(sn) < 1e-12) sn = 0;
  const float co = static_cast<float>(cs), si = static_cast<float>(sn);
  // M := M * R
  const float a = s.a * co + s.c * si, b = s.b * co + s.d * si;
  const float c = -s.a * si + s.c * co, d = -s.b * si + s.d * co;
  s.a = a, s.b = b, s.c = c, s.d = d;
}

void setCharFont(int font) { storage().font = font; }
void setFontWeight(int weight) { storage().weight = weight; }
void setCharSize(float width, float height) {
  KitState& s = storage();
  s.charWidth = std::isfinite(width) && width > 0 ? width : 0.0f;
  s.charHeight = std::isfinite(height) && height > 0 ? height : 0.0f;
}
void setStrAngle(float degrees) { storage().strAngle = std::isfinite(degrees) ? degrees : 0.0f; }

void enqPenPosition(float& x, float& y) {
  x = storage().penX;
  y = storage().penY;
}

}  // namespace gfx
