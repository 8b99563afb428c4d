/*
 * Keeps the shared WorldWindow and ViewScale records and the routines that fill and read them.
 * selectGraphicsWindow activates a frame and remembers its device size. setWorldWindow then sets
 * the world window and fits it with fitWorldToDeviceAspect, which yields the scale and margins
 * that every device mapping uses. fitWorldWindowToPage shapes a window from the remembered size
 * and leaves the fit to its caller. The mapping and colour routines test report mode on every
 * call, switching between device coordinates and report-picture pixels and remapping colours for
 * report pictures.
 */
#include "draw/world_window.h"

#include <cmath>

#include "draw/frame_services.h"
#include "kit/graphics/graphics.h"
#include "model/records/editing_state.h"
#include "model/records/program_control.h"
#include "model/records/shell_state.h"

WorldWindowRecord WorldWindow;
ViewScaleRecord ViewScale;

namespace {

// Palette entries 1..16, loaded into the graphics library by initGraphicsStyle.
constexpr PaletteRgb kPalette[16] = {
    {0, 0, 0},         {0, 0, 0.75f},     {0, 0.75f, 0},     {0, 0.75f, 0.75f},
    {0.75f, 0, 0},     {0.75f, 0, 0.75f}, {0.6f, 0.35f, 0},  {0.75f, 0.75f, 0.75f},
    {0.5f, 0.5f, 0.5f}, {0, 0, 1},        {0, 1, 0},         {0, 1, 1},
    {1, 0, 0},         {1, 0, 1},         {1, 1, 0},         {1, 1, 1},
};

struct Grey {
  int entry;
  PaletteRgb rgb;
};
// Extra fill shades, defined once at entries 91..95.
constexpr Grey kFillGreys[] = {{91, {0.7f, 0.7f, 0.7f}},
                               {92, {0.8f, 0.6f, 0.4f}},
                               {93, {0.55f, 0.55f, 0.55f}},
                               {94, {0.75f, 0.75f, 0.75f}},
                               {95, {0.95f, 0.95f, 0.95f}}};

// Redefined by every fill request, so it always holds the latest fill colour.
constexpr int kFillWorkEntry = 18;

}  // namespace

PaletteRgb paletteColour(int entry) {
  // Entries outside 1..16 read as black.
  if (entry >= 1 && entry <= 16) return kPalette[entry - 1];
  return {0, 0, 0};
}

bool inReportMode() { return ProgramControl.unitTable.outputMode == kOutputRecording; }

void initGraphicsStyle() {
  for (int e = 1; e <= 16; ++e) gfx::defineRGB(e, kPalette[e - 1].r, kPalette[e - 1].g, kPalette[e - 1].b);
  for (const auto& g : kFillGreys) gfx::defineRGB(g.entry, g.rgb.r, g.rgb.g, g.rgb.b);
  gfx::setLineWidth(0.01f);
  gfx::setCharFont(101);
  gfx::setFontWeight(0);
  gfx::setErrorMode(0);
  if (EditPoints.gridStep == 0.0f) EditPoints.gridStep = 0.001f;
  ViewScale.zoomFactor = 1.0f;
  WindowSettings.worldWindowLocked = 0;
}

void selectGraphicsWindow(const int& n, const int& m) {
  if (n == kInputViewWindow) {
    // Mode 1 unless m is -1.
    const int frame = UiState.editorOpen == 1 ? UiState.editorFrame : ProgramControl.viewFrameId;
    activateGraphicsFrame(frame, m != -1 ? 1 : 0);
  } else if (n == kCalcViewWindow) {
    activateGraphicsFrame(ProgramControl.unitTable.calcFrameId, 1);
  }
  // Taken after activation, so the remembered size is that of the frame just selected.
  WorldWindow.rememberedDeviceY1 = WorldWindow.deviceY1;
  WorldWindow.rememberedDeviceX1 = WorldWindow.deviceX1;
}

void setWorldWindow(const float& xmin, const float& xmax, const float& ymin, const float& ymax) {
  if (WindowSettings.worldWindowLocked == 0) {
    // The arguments may be the fields themselves: copy before writing.
    const float a = xmin, b = xmax, c = ymin, d = ymax;
    WorldWindow.xmin = a;
    WorldWindow.xmax = b;
    WorldWindow.ymin = c;
    WorldWindow.ymax = d;
  }
  // Only an unzoomed window is saved, so zooming always scales from the last unzoomed extent.
  if (ViewScale.zoomFactor == 1.0f) {
    ViewScale.savedXmin = WorldWindow.xmin;
    ViewScale.savedXmax = WorldWindow.xmax;
    ViewScale.savedYmin = WorldWindow.ymin;
    ViewScale.savedYmax = WorldWindow.ymax;
  }
  if (UiState.editorOpen == 1 && ViewScale.zoomFactor != 1.0f) {
    // Centre of the current window, size from the saved one. For example, zoom 2 with a saved
    // width of 100 gives a window 50 wide. This rebuild applies even when the lock kept the old
    // window.
    const float cx = (WorldWindow.xmin + WorldWindow.xmax) / 2.0f;
    const float cy = (WorldWindow.ymin + WorldWindow.ymax) / 2.0f;
    const float hx = (ViewScale.savedXmax - ViewScale.savedXmin) / 2.0f / ViewScale.zoomFactor;
    const float hy = (ViewScale.savedYmax - ViewScale.savedYmin) / 2.0f / ViewScale.zoomFactor;
    WorldWindow.xmin = cx - hx;
    WorldWindow.xmax = cx + hx;
    WorldWindow.ymin = cy - hy;
    WorldWindow.ymax = cy + hy;
  }
  fitWorldToDeviceAspect();
}

void fitWorldToDeviceAspect() {
  auto& w = WorldWindow;
  const float DW = w.deviceX1 - w.deviceX0;
  const float DH = w.deviceY1 - w.deviceY0;
  const float W = w.xmax - w.xmin;
  const float H = w.ymax - w.ymin;
  // A device or world window without width or height has no shape to fit.
  if (DW == 0.0f || DH == 0.0f || W == 0.0f || H == 0.0f) {
    w.scale = 1.0f;
    w.xMargin = 0.0f;
    w.yMargin = 0.0f;
    ViewScale.secondScale = w.scale;
    return;
  }
  // A negative height counts as a square shape. For example, a 400 x 200 device gives Ad = 2
  // against a 100 x 100 world with Aw = 1. That takes the else branch: scale 2, xMargin 100, xmax
  // = xmin + 200.
  const float Ad = DH > 0.0f ? DW / DH : 1.0f;
  const float Aw = H > 0.0f ? W / H : 1.0f;
  // A world wider than the device fixes the scale by width and extends ymax. For example, a 200 x
  // 400 device with a 100 x 100 world gives scale 2, height 200 and yMargin 0.
  if (Aw >= Ad) {
    w.scale = DW / W;
    w.ymax = w.ymin + H * Aw / Ad;
    w.xMargin = 0.0f;
    w.yMargin = (DH - w.scale * (w.ymax - w.ymin)) / 2.0f;
  } else {
    w.scale = DH / H;
    w.xMargin = (DW - w.scale * W) / 2.0f;
    w.xmax = w.xmin + W * Ad / Aw;
    w.yMargin = 0.0f;
  }
  ViewScale.secondScale = w.scale;
}

void addPictureMargins(float& xmin, const float& xmax, float& ymin, const float& ymax, float xDivisor,
                       float yDivisor) {
  // For example, a frame 800 wide on a 1000-wide device gives 0.8, which doubles both divisors. A
  // width of 100 with xDivisor 10 then gets a margin of 5 instead of 10.
  const float wShare = static_cast<float>(ProgramControl.frameWidth) / static_cast<float>(ProgramControl.deviceWidth);
  const float hShare =
      static_cast<float>(ProgramControl.frameHeight) / static_cast<float>(ProgramControl.deviceHeight);
  if (wShare > 0.75f || hShare > 0.75f) {
    xDivisor = 2.0f * xDivisor;
    yDivisor = 2.0f * yDivisor;
  }
  xmin = xmin - (xmax - xmin) / xDivisor;
  ymin = ymin - (ymax - ymin) / yDivisor;
}

void fitWorldWindowToPage(float& xmin, float& xmax, float& ymin, float& ymax) {
  // Page shape as height over width: the report frame's, else the remembered device window's.
  float T = inReportMode()
                ? static_cast<float>(ProgramControl.frameHeight) / static_cast<float>(ProgramControl.frameWidth)
                : WorldWindow.rememberedDeviceY1 / WorldWindow.rememberedDeviceX1;
  if (!std::isfinite(T) || T <= 0.0f) T = 1.0f;  // no page shape known
  const float w = xmax - xmin;
  const float h = ymax - ymin;
  // For example, 0..100 x 0..50 with T = 0.75 gives a = 0.5, so ymax becomes 75. The margins then
  // make the window x -10..110 and y -7.5..82.5.
  const float a = h / w;  // a rectangle without width takes the page shape from its height
  if (T > a)
    ymax = ymin + T * w;
  else
    xmin = xmax - h / T;
  const float W = xmax - xmin;
  const float H = ymax - ymin;
  xmin -= W / 10.0f;
  xmax += W / 10.0f;
  ymin -= H / 10.0f;
  ymax += H / 10.0f;
  // A landscape report picture replaces the extent by 21.7 x 16.05 units per 100 of print scale,
  // kept at xmax and ymin; S = 100 gives 21.7 by 16.05.
  if (UiState.landscape == 1 && UiState.printScale > 0) {
    const float S = static_cast<float>(UiState.printScale);
    xmin = xmax - 21.7f * S / 100.0f;
    ymax = ymin + 16.05f * S / 100.0f;
  }
  WorldWindow.xmin = xmin;
  WorldWindow.xmax = xmax;
  WorldWindow.ymin = ymin;
  WorldWindow.ymax = ymax;
}

float mapWorldToDeviceX(const float& x) {
  return WorldWindow.xMargin + WorldWindow.deviceX0 + (x - WorldWindow.xmin) * WorldWindow.scale;
}

float mapWorldToDeviceY(const float& y) {
  return WorldWindow.yMargin + WorldWindow.deviceY0 + (y - WorldWindow.ymin) * WorldWindow.scale;
}

// The world window fills the picture edge to edge; a window without width maps everything to 0.
float mapWorldToPictureX(const float& x) {
  const float extent = WorldWindow.xmax - WorldWindow.xmin;
  if (extent == 0.0f) return 0.0f;
  return (x - WorldWindow.xmin) / extent * static_cast<float>(ProgramControl.frameWidth);
}

float mapWorldToPictureY(const float& y) {
  const float extent = WorldWindow.ymax - WorldWindow.ymin;
  if (extent == 0.0f) return 0.0f;
  return (y - WorldWindow.ymin) / extent * static_cast<float>(ProgramControl.frameHeight);
}

// Pixels count from frameX. For example, frameX 100, width 400 and window 0..20 map px 300 to 10.
float mapPixelToWorldX(const int& px) {
  if (ProgramControl.frameWidth == 0) return WorldWindow.xmin;
  return WorldWindow.xmin + static_cast<float>(px - ProgramControl.frameX) /
                                static_cast<float>(ProgramControl.frameWidth) * (WorldWindow.xmax - WorldWindow.xmin);
}

// Pixel y grows downwards, so the frame's bottom edge maps to ymin. For example, frameY 0, height
// 400 and window 0..20 map py 100 to 15.
float mapPixelToWorldY(const int& py) {
  if (ProgramControl.frameHeight == 0) return WorldWindow.ymin;
  const float h = static_cast<float>(ProgramControl.frameHeight);
  return WorldWindow.ymin -
         static_cast<float>(py - ProgramControl.frameY - ProgramControl.frameHeight) / h *
             (WorldWindow.ymax - WorldWindow.ymin);
}

int mapGridToPictureX(const int& col) {
  if (!inReportMode()) return col;
  // The report grid is 640 columns wide, rounded to the nearest pixel; col 320 on an 800-wide
  // frame gives 400.
  return static_cast<int>(static_cast<float>(col) / 640.0f * static_cast<float>(ProgramControl.frameWidth) + 0.5f);
}

int mapGridToPictureY(const int& row) {
  if (!inReportMode()) return row;
  return static_cast<int>(static_cast<float>(row) / 350.0f * static_cast<float>(ProgramControl.frameHeight) + 0.5f);
}

float mapWorldToOutputX(const float& x) { return inReportMode() ? mapWorldToPictureX(x) : mapWorldToDeviceX(x); }
float mapWorldToOutputY(const float& y) { return inReportMode() ? mapWorldToPictureY(y) : mapWorldToDeviceY(y); }

int drawingColourEntry(int c) {
  // The report rules apply in order, so the monochrome override can blacken a dark partner, while
  // 21..41 and 60..101, set afterwards, escape it.
  int g = c == -14 ? 15 : c + 1;
  if (inReportMode()) {
    const bool colour = ProgramControl.unitTable.colourOutput == 1;
    if (c >= 9 && c <= 14) g = c - 7;
    if (c == 15) {
      g = 1;
    } else if (c == 16) {
      g = colour ? 16 : 1;
    } else if (!(colour || c == 7 || c == 8)) {
      g = 1;
    }
    if (c >= 21 && c <= 41) g = c + 21;
    if (c >= 60 && c <= 101) g = c + 1;
  }
  return g;
}

void applyDrawingColour(const int& c, const int& use) {
  const int g = drawingColourEntry(c);
  if (use == kFillColourUse) {
    // Only palette entries 1..16 are copied; any other entry leaves entry 18 with the previous
    // fill colour.
    if (g >= 1 && g <= 16) {
      const PaletteRgb rgb = kPalette[g - 1];
      gfx::defineRGB(kFillWorkEntry, rgb.r, rgb.g, rgb.b);
    }
    gfx::setLineColour(kFillWorkEntry);
  } else {
    gfx::setLineColour(g);
  }
}
