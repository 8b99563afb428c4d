/*
 * WmfWriter collects a metafile's records as 16-bit words in memory and turns them into a complete
 * file only in finish. Each drawing or state call appends one record through record, which also
 * keeps the record count and the largest record size. Pen, brush and font calls also claim an
 * object slot, which deleteObject frees again; the peak number of slots becomes the header's
 * object count. Records keep the order of the calls, and finish adds the headers and the EOF
 * record around them.
 */
#include "kit/graphics/wmf_writer.h"

#include <algorithm>

namespace gfx {

namespace {

// Keeps the two's-complement bits, so -1 is written as 0xFFFF.
uint16_t u16(int16_t v) { return static_cast<uint16_t>(v); }

// Red sits in the low byte and green in the high byte of the first word, blue in the second word;
// r=0x12, g=0x34, b=0x56 gives 0x3412, 0x0056.
void putColour(std::vector<uint16_t>& p, WmfColour c) {
  p.push_back(static_cast<uint16_t>(c.r | (c.g << 8)));
  p.push_back(c.b);
}

// Packs two bytes per word, low byte first; an odd length pads with a zero high byte, so "abc"
// takes two words.
void putBytes(std::vector<uint16_t>& p, std::string_view bytes) {
  for (size_t i = 0; i < bytes.size(); i += 2) {
    const uint8_t lo = static_cast<uint8_t>(bytes[i]);
    const uint8_t hi = i + 1 < bytes.size() ? static_cast<uint8_t>(bytes[i + 1]) : 0;
    p.push_back(static_cast<uint16_t>(lo | (hi << 8)));
  }
}

// Writes the low byte first.
void putWord(std::string& out, uint16_t w) {
  out.push_back(static_cast<char>(w & 0xFF));
  out.push_back(static_cast<char>(w >> 8));
}

void putDword(std::string& out, uint32_t d) {
  putWord(out, static_cast<uint16_t>(d & 0xFFFF));
  putWord(out, static_cast<uint16_t>(d >> 16));
}

}  // namespace

// The size in words counts the two size words and the function word as well as the parameters, so
// a record without parameters has size 3, as EOF does.
void WmfWriter::record(uint16_t function, const std::vector<uint16_t>& params) {
  const uint32_t size = static_cast<uint32_t>(3 + params.size());
  words_.push_back(static_cast<uint16_t>(size & 0xFFFF));
  words_.push_back(static_cast<uint16_t>(size >> 16));
  words_.push_back(function);
  words_.insert(words_.end(), params.begin(), params.end());
  maxRecord_ = std::max(maxRecord_, size);
  ++records_;
}

// Reuses the lowest freed slot before growing the table: pen 0, brush 1, delete 0, then a font
// takes 0 again and maxSlots_ stays 2.
int WmfWriter::allocSlot() {
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (!slots_[i]) {
      slots_[i] = true;
      return static_cast<int>(i);
    }
  }
  slots_.push_back(true);
  maxSlots_ = std::max(maxSlots_, slots_.size());
  return static_cast<int>(slots_.size() - 1);
}

void WmfWriter::setMapMode(uint16_t mode) { record(wmfrec::kSetMapMode, {mode}); }
// These records take y before x; the extent, moveTo and lineTo records do the same.
void WmfWriter::setWindowOrg(int16_t x, int16_t y) { record(wmfrec::kSetWindowOrg, {u16(y), u16(x)}); }
void WmfWriter::setWindowExt(int16_t w, int16_t h) { record(wmfrec::kSetWindowExt, {u16(h), u16(w)}); }
void WmfWriter::setBkMode(uint16_t mode) { record(wmfrec::kSetBkMode, {mode}); }
void WmfWriter::setTextAlign(uint16_t flags) { record(wmfrec::kSetTextAlign, {flags}); }
void WmfWriter::setPolyFillMode(uint16_t mode) { record(wmfrec::kSetPolyFillMode, {mode}); }

void WmfWriter::setTextColor(WmfColour c) {
  std::vector<uint16_t> p;
  putColour(p, c);
  record(wmfrec::kSetTextColor, p);
}

int WmfWriter::createPen(uint16_t style, int16_t width, WmfColour c) {
  std::vector<uint16_t> p{style, u16(width), 0};
  putColour(p, c);
  record(wmfrec::kCreatePen, p);
  return allocSlot();
}

int WmfWriter::createBrush(uint16_t style, WmfColour c, uint16_t hatch) {
  std::vector<uint16_t> p{style};
  putColour(p, c);
  p.push_back(hatch);
  record(wmfrec::kCreateBrush, p);
  return allocSlot();
}

int WmfWriter::createFont(int16_t height, int16_t escapement, int16_t weight, uint8_t charset, std::string_view face) {
  std::vector<uint16_t> p{u16(height), 0, u16(escapement), u16(escapement), u16(weight),
                          0,                                   // italic, underline
                          static_cast<uint16_t>(charset << 8),  // strike-out, charset
                          0,                                   // out and clip precision
                          static_cast<uint16_t>(2 | (0x22 << 8))};  // proof quality; variable pitch, swiss
  // Truncating to 31 bytes and padding to 32 keeps at least one NUL at the end and makes the name
  // fill exactly 16 words.
  std::string name(face.substr(0, 31));
  name.resize(32, '\0');  // NUL-terminated, padded
  putBytes(p, name);
  record(wmfrec::kCreateFont, p);
  return allocSlot();
}

void WmfWriter::selectObject(int slot) { record(wmfrec::kSelectObject, {static_cast<uint16_t>(slot)}); }

void WmfWriter::deleteObject(int slot) {
  record(wmfrec::kDeleteObject, {static_cast<uint16_t>(slot)});
  // A slot outside the table still gets the record written but leaves the table as it is.
  if (slot >= 0 && static_cast<size_t>(slot) < slots_.size()) slots_[static_cast<size_t>(slot)] = false;
}

void WmfWriter::moveTo(int16_t x, int16_t y) { record(wmfrec::kMoveTo, {u16(y), u16(x)}); }
void WmfWriter::lineTo(int16_t x, int16_t y) { record(wmfrec::kLineTo, {u16(y), u16(x)}); }

void WmfWriter::polyline(const std::vector<int16_t>& xy) {
  std::vector<uint16_t> p{static_cast<uint16_t>(xy.size() / 2)};
  for (int16_t v : xy) p.push_back(u16(v));
  record(wmfrec::kPolyline, p);
}

void WmfWriter::polygon(const std::vector<int16_t>& xy) {
  std::vector<uint16_t> p{static_cast<uint16_t>(xy.size() / 2)};
  for (int16_t v : xy) p.push_back(u16(v));
  record(wmfrec::kPolygon, p);
}

void WmfWriter::extTextOut(int16_t x, int16_t y, std::string_view bytes) {
  // The byte count comes before the text, and the text is padded to whole words.
  std::vector<uint16_t> p{u16(y), u16(x), static_cast<uint16_t>(bytes.size()), 0};
  putBytes(p, bytes);
  record(wmfrec::kExtTextOut, p);
}

std::string WmfWriter::finish(int16_t width, int16_t height, uint16_t unitsPerInch) {
  // Works on a copy, so the writer's own records stay as they are and no EOF is added to them.
  std::vector<uint16_t> body = words_;
  // EOF record
  body.push_back(3);
  body.push_back(0);
  body.push_back(wmfrec::kEof);

  std::string out;
  // Placeable header: key, handle, bounding box, units per inch, reserved,
  // checksum of the ten words before it.
  std::vector<uint16_t> ph{static_cast<uint16_t>(wmfrec::kPlaceableKey & 0xFFFF),
                           static_cast<uint16_t>(wmfrec::kPlaceableKey >> 16),
                           0,
                           0,
                           0,
                           u16(width),
                           u16(height),
                           unitsPerInch,
                           0,
                           0};
  // The checksum is the XOR of the ten header words before it.
  uint16_t sum = 0;
  for (uint16_t w : ph) sum ^= w;
  for (uint16_t w : ph) putWord(out, w);
  putWord(out, sum);

  // Standard header: type 1 (memory), header size 9, version 0x0300, file
  // size in words, objects, largest record, no parameters.
  const uint32_t total = static_cast<uint32_t>(wmfrec::kHeaderWords + body.size());
  putWord(out, 1);
  putWord(out, wmfrec::kHeaderWords);
  putWord(out, 0x0300);
  putDword(out, total);
  putWord(out, static_cast<uint16_t>(maxSlots_));
  putDword(out, maxRecord_);
  putWord(out, 0);
  for (uint16_t w : body) putWord(out, w);
  return out;
}

}  // namespace gfx
