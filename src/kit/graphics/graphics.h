// The graphics kit: one drawing interface over three devices.
//
//  - the screen: the graphics frame that the GUI kit made current (its image
//    is painted with Qt and shown again on flushGraphics);
//  - a Windows metafile picture (wmf, setDeviceFilename ... guiWin), written
//    with a placeable header and the records word processors render;
//  - a recording device that keeps the primitives (kit/graphics/recording.h).
//
// Coordinates are device units with y growing UPWARDS. On the screen the
// device units are the coordinate range the GUI kit gave the frame (its
// pixel bounds); in a picture they run over the drawing limits. Every call
// acts on the current device. Texts are Windows-1252 bytes.
//
// Names follow the original kit calls without their leading G, in
// lowerCamelCase: GDRAWLINETO2D is drawLineTo2D, GDEFINERGB defineRGB.
// Registry values (GENQREGISTRYVALUE, GCREATEREGISTRYVALUE) live in
// kit/settings/registry.h under the same namespace.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace gfx {

// ---------------------------------------------------------------- devices

// GOPENGINO: starts the kit; the state gets its defaults (palette entry 0
// white, 1 black, solid lines of width 0, font 1, no transform).
void openGino();
// GOGLWIN: output goes to the GUI kit's graphics frames (the frame the GUI
// kit activates is the screen device).
void oglWin();
// GCLOSEDEVICE: closes the current device (an open picture is written).
void closeDevice();
// GCLOSEGINO: closes every device.
void closeGino();

// GSUSPENDDEVICE: the screen device stops receiving output until guiWin.
void suspendDevice();
// The screen device kept off (a batch run whose windows no one sees): while
// on, nothing reaches the screen, whatever guiWin and oglWin say; pictures
// and the recording device work as before. Off again with false.
void setScreenOff(bool off);
bool screenOff();
// GWMF: makes a Windows metafile the current device. resolution is dots per
// inch and width x height the picture's size in dots (80, 640, 480 is an
// 8 x 6 inch picture); the drawing limits start as width x height. The
// picture is built in memory and written when it is closed (guiWin,
// closeDevice); give it a path with setDeviceFilename.
void wmf(float resolution, float width, float height);
// GSETDEVICEFILENAME: the path of the current picture device (UTF-8 or
// Windows-1252 bytes; a path "c:\ProgramData\Tornvik\..." is taken as it is,
// callers map folders first). mode is not used.
void setDeviceFilename(std::string_view path, int mode = 0);
// GREMOVEFILE: deletes one file; 0 when it is gone (or was never there).
int removeFile(std::string_view path);
// GGUIWIN: closes (writes) an open picture and returns output to the GUI
// frame; the transform and picture units are reset.
void guiWin();

// Whether anything drawn now is kept: a picture or the recording device is
// open, the recording tap is on, or the screen is not suspended and has a
// frame to paint into. Callers may skip work that only feeds drawing when
// it is not (a batch run, a screen without a window).
bool outputTaken();

// Whether the last picture file was written; its path (tests, report).
bool lastPictureWritten();
std::string lastPicturePath();

// ---------------------------------------------------------------- space

// GDEFINEPICTUREUNITS: device units per user unit (coordinates and
// character sizes are multiplied by it); 1 at the start of every device.
void definePictureUnits(float unitsPerUserUnit);
// GENQDRAWINGLIMITS / GSETDRAWINGLIMITS: the extent of the device's drawing
// area from (0, 0). A picture covers exactly its drawing limits; on the
// screen they are the frame's coordinate range (setting them there is kept
// but changes nothing on the screen).
void enqDrawingLimits(float& x, float& y);
void setDrawingLimits(float x, float y);
// GSHIFT2D / GROTATE2D: 2-D transform of every later point. Each call is
// applied to the points before the transforms already set (rotate2D(90)
// then shift2D(0, -2085) turns (x, y) into (2085 - y, x)). rotate2D turns
// counter-clockwise by degrees about the origin. Text angles stay as set by
// setStrAngle (they are device angles); reset by guiWin and wmf.
void shift2D(float dx, float dy);
void rotate2D(float degrees);

// ---------------------------------------------------------------- state

constexpr int kPaletteSize = 256;  // entries 0..255; others are ignored

// GDEFINERGB: palette entry index := (red, green, blue), each a fraction
// 0..1 (clamped). Entry 0 is the background a frame is cleared with.
void defineRGB(int index, float red, float green, float blue);
// The entry as defined (fractions); 0, 0, 0 for an unknown index.
void enqRGB(int index, float& red, float& green, float& blue);

// GSETLINECOLOUR: palette entry of lines, fills and texts.
void setLineColour(int index);
int enqLineColour();
// GSETLINEWIDTH: line width in device units; below 1 the thinnest line.
void setLineWidth(float width);

// Lengths of broken lines and hatches are in pattern units: the drawing-
// limits width / 400, at least 1 device unit, so that a dash or a hatch
// looks alike on a frame of 800 pixels and on a picture of 1600 units.

// GSETBROKENLINE: 0 solid, 1 dashed, 2 dash-dot, 3 dotted, 4..63 styles
// defined with defineBrokenLineStyle (undefined ones draw solid).
void setBrokenLine(int style);
int enqBrokenLine();
// GDEFINEBROKENLINESTYLE: style (4..63) as alternating dash and gap lengths
// in pattern units, starting with a dash (at most 16 lengths; lengths <= 0
// end the list). Style 32 = one dash of 2F and one gap of F: {2F, F}.
void defineBrokenLineStyle(int style, int count, const float* lengths);

// Hatch styles (GENQHATCHSTYLE, GDEFINEHATCHSTYLE), styles 1..63, six values:
//   [0] spacing of the first family of lines (pattern units)
//   [1] angle of the first family (degrees, counter-clockwise)
//   [2] offset of the first line from the origin (pattern units)
//   [3] spacing of the second family (0 = the first spacing)
//   [4] angle of the second family (degrees)
//   [5] 1 = draw the second family (cross hatch), 0 = one family only
// The hatch lines are drawn with the line colour, width and broken-line
// style in force when the polygon is filled. Built-in style 1 is a cross
// hatch {4, 45, 0, 4, 135, 1}; styles 2..8 single families at 45, 135, 0,
// 90 degrees and cross hatches.
using HatchValues = std::array<float, 6>;
void enqHatchStyle(int style, HatchValues& values);
void defineHatchStyle(int style, const HatchValues& values);

// GSETERRORMODE: accepted, no effect (errors are never shown as boxes).
void setErrorMode(int mode);

// ---------------------------------------------------------------- drawing

// GMOVETO2D: the pen moves to (x, y).
void moveTo2D(float x, float y);
// GDRAWLINETO2D: draws to (x, y) and leaves the pen at that point.
void drawLineTo2D(float x, float y);
// GDRAWPOLYLINETO2D: lines from the pen through the n points; the pen ends
// at the last point. n < 1 draws nothing.
void drawPolylineTo2D(const float* x, const float* y, int n);
// GFILLPOLYGONTO2D_1: fills the polygon through the pen and the n points in
// the line colour: fillStyle 0 solid, fillStyle > 0 with that hatch style.
// No outline is drawn; the pen stays. n < 2 draws nothing.
void fillPolygonTo2D(const float* x, const float* y, int n, int fillStyle);

// GSETCHARFONT: font number (every number is the report's sans-serif font,
// Arial; 101 is the one in use).
void setCharFont(int font);
// GSETFONTWEIGHT: 0 or 400 normal, 1 or 700 bold; other values 1..1000 are
// taken as a weight.
void setFontWeight(int weight);
// GSETCHARSIZE: character width and height in device units. The height is
// the font's em height; the width is kept (recording) but the letters keep
// the font's own proportions on the screen and in pictures.
void setCharSize(float width, float height);
// GSETSTRANGLE: the angle of strings in degrees, counter-clockwise.
void setStrAngle(float degrees);
// GDISPLAYSTR: draws length bytes of text (Windows-1252) with the left end
// of its base line at the pen, in the line colour; all length bytes are
// drawn (a NUL byte shows as a blank). The pen stays.
void displayStr(const char* text, int length);
void displayStr(std::string_view text);

// The advance of a text (Windows-1252) drawn with the em height charHeight
// (device units) in the current font weight, in the same units: how far
// displayStr's letters reach from the pen. Without a GUI application (no
// fonts to measure) 0.55 em a character.
float enqStrWidth(std::string_view text, float charHeight);

// GFLUSHGRAPHICS: makes what was drawn visible. On the screen repaints are
// coalesced: the frame is asked to repaint when the event loop next runs,
// and shown at once at most every flushInterval milliseconds.
void flushGraphics();
void setFlushInterval(int milliseconds);  // default 100; 0 = every flush at once

// The pen position (device units before the transform).
void enqPenPosition(float& x, float& y);

}  // namespace gfx
