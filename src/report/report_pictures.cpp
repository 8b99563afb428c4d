/*
 * Makes the report's metafile pictures. openFigureWmf sets the kind's frame and device extent in
 * ProgramControl, points the graphics output at the kind's file and draws the border. After the
 * caller's drawing, embedPictureInReport reads that file back and writes it as a hexadecimal RTF
 * picture, the small kind to the viewer copy and the large kind to the report file.
 * UiState.fullPage shapes both calls, so it must not change between them.
 */
#include "report/report_pictures.h"

#include <string>

#include "draw/world_window.h"
#include "kit/base/cp1252.h"
#include "kit/base/data_file.h"
#include "kit/base/file_cause.h"
#include "kit/graphics/graphics.h"
#include "kit/gui/boxes.h"
#include "model/records/records.h"
#include "report/report_streams.h"

namespace {

constexpr int kBorderColour = 19;
constexpr int kHexBytesPerLine = 40;

// Only the large kind is ever full page; the small copy keeps its 400 x 300 extent whatever
// fullPage says.
bool fullPagePicture(int kind) { return kind == kLargePicture && UiState.fullPage > 0; }

std::string picturePath(int kind) { return kind == kSmallPicture ? smallPicturePath() : largePicturePath(); }

// The frame and device extent of a picture kind in ProgramControl.
void setPictureFrame(int h, int kind) {
  // Frame height grows with h: h = 23 gives 12 x 23 = 276 for the small frame and 48 x 23 = 1104
  // for the large; a full page ignores h.
  ProgramControl.frameX = 0;
  ProgramControl.frameY = 0;
  if (kind == kSmallPicture) {
    ProgramControl.frameWidth = 400;
    ProgramControl.frameHeight = 12 * h;
    ProgramControl.deviceWidth = 400;
    ProgramControl.deviceHeight = 300;
  } else if (fullPagePicture(kind)) {
    ProgramControl.frameWidth = 3000;
    ProgramControl.frameHeight = 2085;
    ProgramControl.deviceWidth = 3000;
    ProgramControl.deviceHeight = 2085;
  } else {
    ProgramControl.frameWidth = 1600;
    ProgramControl.frameHeight = 48 * h;
    ProgramControl.deviceWidth = 1600;
    ProgramControl.deviceHeight = 1200;
  }
}

// Two upper-case digits per byte, high half first: byte 0x3A gives "3A".
std::string hexLine(const unsigned char* bytes, size_t n) {
  static const char digits[] = "0123456789ABCDEF";
  std::string line;
  line.reserve(2 * n);
  for (size_t i = 0; i < n; ++i) {
    line += digits[bytes[i] >> 4];
    line += digits[bytes[i] & 15];
  }
  return line;
}

}  // namespace

void openFigureWmf(const int& h, const int& kind) {
  if (ProgramControl.unitTable.outputMode != kOutputRecording) return;
  const bool full = fullPagePicture(kind);
  const std::string path = picturePath(kind);
  setPictureFrame(h, kind);
  gfx::suspendDevice();
  if (full)
    gfx::wmf(80, 770, 1200);
  else
    gfx::wmf(80, 640, 480);
  gfx::removeFile(path);
  gfx::setDeviceFilename(path, 0);
  gfx::definePictureUnits(1.0f);
  float x = 0, y = 0;
  gfx::enqDrawingLimits(x, y);
  // A full page gets its limits with width and height swapped (2085 by 3000), to match the quarter
  // turn applied after the border.
  if (full)
    gfx::setDrawingLimits(static_cast<float>(ProgramControl.frameHeight), static_cast<float>(ProgramControl.frameWidth));
  else
    gfx::setDrawingLimits(static_cast<float>(ProgramControl.frameWidth), static_cast<float>(ProgramControl.frameHeight));
  initGraphicsStyle();
  // The border uses the limits as they stand after initGraphicsStyle, read into x and y here.
  gfx::enqDrawingLimits(x, y);
  const float d = kind == kSmallPicture ? 1.0f : 2.0f;
  gfx::setLineColour(kBorderColour);
  gfx::moveTo2D(1, d);
  gfx::drawLineTo2D(1, y - d);
  gfx::drawLineTo2D(x - d, y - d);
  gfx::drawLineTo2D(x - d, d);
  gfx::drawLineTo2D(1, d);
  if (full) {
    gfx::rotate2D(90.0f);
    gfx::shift2D(0.0f, -2085.0f);
  }
}

void embedPictureInReport(const int&, const int& kind) {
  const bool full = fullPagePicture(kind);
  const std::string path = picturePath(kind);
  std::string bytes;
  datafile::Check cause = datafile::Check::kMissing;
  // cause starts as kMissing, so a blank path (no scratch stem reserved) is reported as a missing
  // file.
  if (path.empty() || !datafile::readWhole(path, bytes, datafile::kMaxDataFileBytes, &cause)) {
    gui::displayInfoBox("Fehler mit Datei", "Die Datei " + cp1252::fromUtf8(path) + " " + datafile::causeText(cause, path));
    ProgramControl.programState = kStateError;
    return;
  }
  // Once a write fails both streams are closed and put returns false, which stops the picture
  // where it is.
  auto put = [kind](const std::string& line) {
    return kind == kSmallPicture ? writeViewerLine(line) : writeReportFileLine(line);
  };
  const char* const head[] = {
      "{{\\pict{\\*\\picprop\\shplid1025{\\sp{\\sn shapeType}{\\sv 75}}",
      "{\\sp{\\sn fFlipH}{\\sv 0}}{\\sp{\\sn fFlipV}{\\sv 0}}",
      "{\\sp{\\sn pibFlags}{\\sv 2}}{\\sp{\\sn fRecolorFillAsPicture}{\\sv 0}}",
      "{\\sp{\\sn fUseShapeAnchor}{\\sv 0}}{\\sp{\\sn fLine}{\\sv 0}}",
      "{\\sp{\\sn fLayoutInCell}{\\sv 0}}",
      "{\\sp{\\sn fAllowOverlap}{\\sv 0}}",
      "{\\sp{\\sn fLayoutInCell}{\\sv 0}}}",
      "\\picscalex100\\picscaley99\\piccropl0\\piccropr0\\piccropt0\\piccropb0",
  };
  for (const char* line : head)
    if (!put(line)) return;
  // The two empty paragraphs that follow a figure then reach the viewer copy only, since the full
  // page closes its own paragraph with \par.
  if (full) UiState.emptyParagraphSkips = 2;
  if (!put(full ? "\\picw13928\\pich19150" : "\\picw10689\\pich7387")) return;
  if (!put(full ? "\\picwgoal9100\\pichgoal12357" : "\\picwgoal7622\\pichgoal5226")) return;
  if (!put("\\wmetafile8")) return;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  // Forty bytes make one line of 80 digits; 100 bytes give lines of 40, 40 and 20 bytes.
  for (size_t at = 0; at < bytes.size(); at += kHexBytesPerLine) {
    const size_t n = bytes.size() - at < kHexBytesPerLine ? bytes.size() - at : kHexBytesPerLine;
    if (!put(hexLine(data + at, n))) return;
  }
  put(full ? "}}\\par" : "}}");
}
