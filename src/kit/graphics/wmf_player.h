// Kit-internal: plays a Windows metafile (the records this kit writes, and
// the common drawing records of others) through a QPainter. The report
// viewer shows embedded pictures with it; tests compare with it.
//
// Metafiles are outside input: every count and size is checked; a damaged
// file draws what could be read and reports false.
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <string>
#include <string_view>

class QPainter;

namespace gfx {

struct WmfSummary {
  bool placeable = false;
  int bboxWidth = 0, bboxHeight = 0, unitsPerInch = 0;  // placeable header
  int windowOrgX = 0, windowOrgY = 0;                    // last SetWindowOrg
  int windowExtX = 0, windowExtY = 0;                    // last SetWindowExt
  int records = 0;
  int objectsDeclared = 0;  // the header's object count
  bool complete = false;    // the EOF record was reached
};

// Reads the headers and walks the records without drawing. Accepts a file
// with or without the placeable header (as RTF \wmetafile8 holds it).
bool readWmfSummary(std::string_view bytes, WmfSummary& summary, std::string* error = nullptr);

// Draws the metafile so that its window fills target.
bool playWmf(std::string_view bytes, QPainter& painter, const QRectF& target, std::string* error = nullptr);

// The metafile drawn into a new image of the given size on a background.
QImage renderWmf(std::string_view bytes, int width, int height, QColor background = Qt::white);

}  // namespace gfx
