// Kit-internal: a writer of Windows metafiles (the 16-bit format with a
// placeable header), limited to the records that word processors render:
// window origin and extent, pens, brushes, fonts, lines, polylines,
// polygons and text. Coordinates are 16-bit logical units.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gfx {

namespace wmfrec {
// Record functions.
constexpr uint16_t kEof = 0x0000;
constexpr uint16_t kSetBkMode = 0x0102;
constexpr uint16_t kSetMapMode = 0x0103;
constexpr uint16_t kSetPolyFillMode = 0x0106;
constexpr uint16_t kSetTextColor = 0x0209;
constexpr uint16_t kSetWindowOrg = 0x020B;
constexpr uint16_t kSetWindowExt = 0x020C;
constexpr uint16_t kSetTextAlign = 0x012E;
constexpr uint16_t kSelectObject = 0x012D;
constexpr uint16_t kDeleteObject = 0x01F0;
constexpr uint16_t kLineTo = 0x0213;
constexpr uint16_t kMoveTo = 0x0214;
constexpr uint16_t kCreatePen = 0x02FA;
constexpr uint16_t kCreateFont = 0x02FB;
constexpr uint16_t kCreateBrush = 0x02FC;
constexpr uint16_t kPolygon = 0x0324;
constexpr uint16_t kPolyline = 0x0325;
constexpr uint16_t kRectangle = 0x041B;
constexpr uint16_t kTextOut = 0x0521;
constexpr uint16_t kExtTextOut = 0x0A32;

constexpr uint32_t kPlaceableKey = 0x9AC6CDD7u;
constexpr int kPlaceableSize = 22;  // bytes
constexpr int kHeaderWords = 9;

constexpr uint16_t kPenSolid = 0, kPenNull = 5;
constexpr uint16_t kBrushSolid = 0, kBrushNull = 1;
constexpr uint16_t kAlignBaseline = 24;
constexpr uint16_t kTransparent = 1;
constexpr uint16_t kMapAnisotropic = 8;
constexpr uint16_t kAlternate = 1;
}  // namespace wmfrec

struct WmfColour {
  uint8_t r = 0, g = 0, b = 0;
};

class WmfWriter {
 public:
  void setMapMode(uint16_t mode);
  void setWindowOrg(int16_t x, int16_t y);
  void setWindowExt(int16_t width, int16_t height);
  void setBkMode(uint16_t mode);
  void setTextAlign(uint16_t flags);
  void setPolyFillMode(uint16_t mode);
  void setTextColor(WmfColour c);

  // Objects take the lowest free slot of the object table; the slot number
  // is returned for select and remove.
  int createPen(uint16_t style, int16_t width, WmfColour c);
  int createBrush(uint16_t style, WmfColour c, uint16_t hatch = 0);
  // height < 0: the em height; escapement in tenths of a degree.
  int createFont(int16_t height, int16_t escapement, int16_t weight, uint8_t charset, std::string_view face);
  void selectObject(int slot);
  void deleteObject(int slot);

  void moveTo(int16_t x, int16_t y);
  void lineTo(int16_t x, int16_t y);
  // Polylines and polygons of more than 8000 points are split by the caller.
  void polyline(const std::vector<int16_t>& xy);
  void polygon(const std::vector<int16_t>& xy);
  void extTextOut(int16_t x, int16_t y, std::string_view bytes);

  // The whole file: placeable header (bounding box 0, 0, width, height in
  // logical units, unitsPerInch), standard header, the records, EOF.
  std::string finish(int16_t width, int16_t height, uint16_t unitsPerInch);

  size_t recordCount() const { return records_; }

 private:
  void record(uint16_t function, const std::vector<uint16_t>& params);
  int allocSlot();

  std::vector<uint16_t> words_;
  std::vector<bool> slots_;
  size_t maxSlots_ = 0;
  uint32_t maxRecord_ = 3;
  size_t records_ = 0;
};

}  // namespace gfx
