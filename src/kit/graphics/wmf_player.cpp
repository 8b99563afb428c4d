/*
 * Reads and draws Windows metafiles with a QPainter. readHeader checks the optional placeable
 * header and the standard header and finds the first record. Player then walks the records in
 * order. Along the way it keeps a table of created pens, brushes and fonts, the selected copy of
 * each, the window origin and extent, text settings and the current position, and it maps logical
 * coordinates into the target rectangle. readWmfSummary runs the same walk without a painter;
 * playWmf and renderWmf draw.
 */
#include "kit/graphics/wmf_player.h"

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "kit/graphics/font_use.h"
#include "kit/graphics/painter_render.h"
#include "kit/graphics/wmf_writer.h"

namespace gfx {

namespace {

constexpr int kMaxObjects = 4096;

struct Reader {
  std::string_view b;
  // Written so that pos + n cannot overflow. The readers below do no checks, so callers test has()
  // or params() first.
  bool has(size_t pos, size_t n) const { return pos <= b.size() && n <= b.size() - pos; }
  uint16_t u16(size_t pos) const {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[pos]) | (static_cast<uint8_t>(b[pos + 1]) << 8));
  }
  int16_t s16(size_t pos) const { return static_cast<int16_t>(u16(pos)); }
  uint32_t u32(size_t pos) const { return u16(pos) | (static_cast<uint32_t>(u16(pos + 2)) << 16); }
};

struct Header {
  WmfSummary info;
  size_t firstRecord = 0;
};

// The placeable header's bounding box also becomes the starting window, so a file without window
// records still fills the target. The standard header is 18 bytes long and holds the declared
// object count at byte 10.
bool readHeader(const Reader& r, Header& h, std::string* error) {
  auto fail = [&](const char* why) {
    if (error) *error = why;
    return false;
  };
  size_t pos = 0;
  if (r.has(0, 4) && r.u32(0) == wmfrec::kPlaceableKey) {
    if (!r.has(0, wmfrec::kPlaceableSize)) return fail("placeable header cut short");
    h.info.placeable = true;
    const int left = r.s16(6), top = r.s16(8), right = r.s16(10), bottom = r.s16(12);
    // For example, left 0, top 0, right 1440 and bottom 720 give a 1440 x 720 window.
    h.info.bboxWidth = right - left;
    h.info.bboxHeight = bottom - top;
    h.info.windowOrgX = left;
    h.info.windowOrgY = top;
    h.info.windowExtX = h.info.bboxWidth;
    h.info.windowExtY = h.info.bboxHeight;
    h.info.unitsPerInch = r.u16(14);
    pos = wmfrec::kPlaceableSize;
  }
  if (!r.has(pos, 18)) return fail("metafile header cut short");
  const uint16_t type = r.u16(pos), headerWords = r.u16(pos + 2);
  if ((type != 1 && type != 2) || headerWords != wmfrec::kHeaderWords) return fail("not a Windows metafile");
  h.info.objectsDeclared = r.u16(pos + 10);
  h.firstRecord = pos + 18;
  return true;
}

struct Obj {
  enum Kind { None, Pen, Brush, Font, Other } kind = None;
  uint16_t style = 0;
  int width = 0;
  QColor colour;
  uint16_t hatch = 0;
  int height = 0, escapement = 0, weight = 400;
  bool italic = false;
  QString face;
};

QColor colourAt(const Reader& r, size_t pos) {
  const uint32_t c = r.u32(pos);
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

class Player {
 public:
  Player(const Reader& r, const Header& h, QPainter* painter, const QRectF& target)
      : r_(r), h_(h), p_(painter), target_(target) {
    orgX_ = h.info.windowOrgX, orgY_ = h.info.windowOrgY;
    extX_ = h.info.windowExtX, extY_ = h.info.windowExtY;
    // The declared count is limited to 0..4096 before the table is allocated.
    objects_.resize(static_cast<size_t>(std::clamp(h.info.objectsDeclared, 0, kMaxObjects)));
  }

  // Each record is a 32-bit size in 16-bit words, then a 16-bit function, then parameters, so 3
  // words is the smallest record. A 5-word record has 2 parameter words starting at pos + 6. Only
  // an EOF record makes the walk return true, and the record count includes the EOF record.
  bool run(WmfSummary& info, std::string* error) {
    size_t pos = h_.firstRecord;
    info = h_.info;
    while (true) {
      if (!r_.has(pos, 6)) {
        if (error) *error = "records end without EOF";
        break;
      }
      const uint32_t words = r_.u32(pos);
      const uint16_t fn = r_.u16(pos + 4);
      if (words < 3 || !r_.has(pos, static_cast<size_t>(words) * 2)) {
        if (error) *error = "record size out of range";
        break;
      }
      ++info.records;
      if (fn == wmfrec::kEof) {
        info.complete = true;
        break;
      }
      param_ = pos + 6;
      nParams_ = words - 3;
      handle(fn);
      if (fn == wmfrec::kSetWindowOrg || fn == wmfrec::kSetWindowExt) {
        info.windowOrgX = orgX_, info.windowOrgY = orgY_;
        info.windowExtX = extX_, info.windowExtY = extY_;
      }
      pos += static_cast<size_t>(words) * 2;
    }
    return info.complete;
  }

 private:
  bool params(size_t n) const { return nParams_ >= n; }
  int16_t s(size_t i) const { return r_.s16(param_ + 2 * i); }
  uint16_t u(size_t i) const { return r_.u16(param_ + 2 * i); }

  // An extent of 0 falls back to a scale of 1, and a negative extent flips that axis.
  double sx() const { return extX_ != 0 ? target_.width() / extX_ : 1.0; }
  double sy() const { return extY_ != 0 ? target_.height() / extY_ : 1.0; }
  QPointF map(int x, int y) const {
    return {target_.left() + (x - orgX_) * sx(), target_.top() + (y - orgY_) * sy()};
  }

  // A new object takes the lowest free slot, and that slot number is the one later select and
  // delete records name. Once kMaxObjects slots are full, new objects are dropped.
  int store(Obj o) {
    for (size_t i = 0; i < objects_.size(); ++i) {
      if (objects_[i].kind == Obj::None) {
        objects_[i] = o;
        return static_cast<int>(i);
      }
    }
    if (objects_.size() < kMaxObjects) {
      objects_.push_back(o);
      return static_cast<int>(objects_.size() - 1);
    }
    return -1;
  }

  void applyPen() {
    if (!p_) return;
    if (pen_.kind != Obj::Pen || pen_.style == wmfrec::kPenNull) {
      p_->setPen(Qt::NoPen);
      return;
    }
    QPen pen(pen_.colour);
    // The width uses the smaller axis scale. For example, width 3 with scales 0.2 and 0.25 gives
    // 0.6, which is drawn as a one-pixel pen.
    const double w = std::fabs(pen_.width * std::min(std::fabs(sx()), std::fabs(sy())));
    pen.setWidthF(w < 1.0 ? 0.0 : w);  // 0 = one pixel
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    switch (pen_.style & 0x0F) {
      case 1: pen.setStyle(Qt::DashLine); break;
      case 2: pen.setStyle(Qt::DotLine); break;
      case 3: pen.setStyle(Qt::DashDotLine); break;
      case 4: pen.setStyle(Qt::DashDotDotLine); break;
      default: break;
    }
    p_->setPen(pen);
  }

  void applyBrush() {
    if (!p_) return;
    if (brush_.kind != Obj::Brush || brush_.style == wmfrec::kBrushNull) {
      p_->setBrush(Qt::NoBrush);
      return;
    }
    if (brush_.style == 2) {  // hatched
      static const Qt::BrushStyle hatches[] = {Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern,
                                               Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
      // The remainder keeps any hatch number inside the six-entry table.
      p_->setBrush(QBrush(brush_.colour, hatches[brush_.hatch % 6]));
      return;
    }
    p_->setBrush(QBrush(brush_.colour));
  }

  QPolygonF points(size_t first, size_t count) const {
    QPolygonF poly;
    for (size_t i = 0; i < count; ++i) poly << map(s(first + 2 * i), s(first + 2 * i + 1));
    return poly;
  }

  void text(int x, int y, std::string_view bytes) {
    if (!p_ || bytes.empty()) return;
    // With no font selected, the size is 12 logical units. A height of 240 at sy 0.1 gives about
    // 20.9 px; below half a pixel, nothing is drawn.
    double em = font_.kind == Obj::Font ? font_.height : -12;
    em = em < 0 ? -em : em / 1.15;  // a positive height is the cell height
    const double px = em * std::fabs(sy());
    if (!(px >= 0.5)) return;
    // The font is made at 100 px and the painter is scaled by px / 100, so the alignment metrics
    // scale along with the text.
    constexpr int kBase = 100;
    QFont f = kitFont(font_.weight, kBase);
    if (font_.kind == Obj::Font && !font_.face.isEmpty()) f.setFamily(font_.face);
    f.setItalic(font_.italic);
    const QString str = fromCp1252(bytes);
    countToolkitFontUse();
    const QFontMetricsF fm(f);
    double dx = 0, dy = 0;
    // drawText puts the base line at dy, so top alignment moves down by the ascent and base-line
    // alignment (24) needs no shift.
    const int hAlign = align_ & 6, vAlign = align_ & 24;
    if (hAlign == 6) dx = -fm.horizontalAdvance(str) / 2;  // TA_CENTER
    else if (hAlign == 2) dx = -fm.horizontalAdvance(str);  // TA_RIGHT
    if (vAlign == 0) dy = fm.ascent();                     // TA_TOP
    else if (vAlign == 8) dy = -fm.descent();              // TA_BOTTOM
    p_->save();
    p_->translate(map(x, y));
    // Escapement turns counter-clockwise as the page is seen.
    const bool flipped = (sy() < 0) != (sx() < 0);
    p_->rotate((flipped ? 1 : -1) * font_.escapement / 10.0);
    p_->scale(px / kBase, px / kBase);
    p_->setFont(f);
    p_->setPen(textColour_);
    p_->drawText(QPointF(dx, dy), str);
    p_->restore();
  }

  void handle(uint16_t fn) {
    switch (fn) {
      case wmfrec::kSetWindowOrg:
        // Parameters come in reverse order, with y before x.
        if (params(2)) orgY_ = s(0), orgX_ = s(1);
        break;
      case wmfrec::kSetWindowExt:
        if (params(2)) extY_ = s(0), extX_ = s(1);
        break;
      case wmfrec::kSetTextColor:
        if (params(2)) textColour_ = colourAt(r_, param_);
        break;
      case wmfrec::kSetTextAlign:
        if (params(1)) align_ = u(0);
        break;
      case wmfrec::kSetPolyFillMode:
        if (params(1)) winding_ = u(0) == 2;
        break;
      case wmfrec::kCreatePen:
        if (params(5)) {
          Obj o;
          o.kind = Obj::Pen;
          o.style = u(0);
          o.width = s(1);
          // The colour starts at byte 6, after the style word and a two-word width.
          o.colour = colourAt(r_, param_ + 6);
          store(o);
        }
        break;
      case wmfrec::kCreateBrush:
        if (params(4)) {
          Obj o;
          o.kind = Obj::Brush;
          o.style = u(0);
          o.colour = colourAt(r_, param_ + 2);
          o.hatch = u(3);
          store(o);
        }
        break;
      case wmfrec::kCreateFont:
        if (params(9)) {
          Obj o;
          o.kind = Obj::Font;
          o.height = s(0);
          o.escapement = s(2);
          o.weight = s(4);
          // The face name starts at byte 18 and ends at a NUL, at the record's end or after 32
          // characters.
          o.italic = (u(5) & 0xFF) != 0;
          std::string face;
          for (size_t i = 18; i < nParams_ * 2 && face.size() < 32; ++i) {
            const char ch = r_.b[param_ + i];
            if (ch == '\0') break;
            face.push_back(ch);
          }
          o.face = fromCp1252(face);
          store(o);
        }
        break;
      case 0x00F7:  // CreatePalette
      case 0x01F9:  // CreatePatternBrush
      case 0x0142:  // DIBCreatePatternBrush
      case 0x06FF:  // CreateRegion
      {
        Obj o;
        o.kind = Obj::Other;
        store(o);
        break;
      }
      case wmfrec::kSelectObject:
        if (params(1) && u(0) < objects_.size()) {
          // The selected object is copied, so deleting its slot afterwards leaves the selection in
          // place. Out-of-range indices, empty slots and other kinds are ignored.
          const Obj& o = objects_[u(0)];
          if (o.kind == Obj::Pen) pen_ = o;
          else if (o.kind == Obj::Brush) brush_ = o;
          else if (o.kind == Obj::Font) font_ = o;
        }
        break;
      case wmfrec::kDeleteObject:
        if (params(1) && u(0) < objects_.size()) objects_[u(0)] = Obj{};
        break;
      case wmfrec::kMoveTo:
        if (params(2)) curY_ = s(0), curX_ = s(1);
        break;
      case wmfrec::kLineTo:
        if (params(2)) {
          const int y = s(0), x = s(1);
          if (p_) {
            applyPen();
            p_->drawLine(map(curX_, curY_), map(x, y));
          }
          // The position moves even without a painter, so a summary pass tracks it too.
          curX_ = x, curY_ = y;
        }
        break;
      case wmfrec::kPolyline:
      case wmfrec::kPolygon:
        if (params(1)) {
          const size_t n = u(0);
          if (!params(1 + 2 * n) || n < 2 || !p_) break;
          applyPen();
          const QPolygonF poly = points(1, n);
          if (fn == wmfrec::kPolyline) {
            p_->drawPolyline(poly);
          } else {
            applyBrush();
            p_->drawPolygon(poly, winding_ ? Qt::WindingFill : Qt::OddEvenFill);
          }
        }
        break;
      case 0x0538:  // PolyPolygon
        if (params(1) && p_) {
          const size_t polys = u(0);
          if (!params(1 + polys)) break;
          // The point counts for all polygons come first, then all the points. Drawing stops at
          // the first polygon whose points run past the record.
          size_t next = 1 + polys;
          applyPen();
          applyBrush();
          for (size_t i = 0; i < polys; ++i) {
            const size_t n = u(1 + i);
            if (!params(next + 2 * n)) break;
            p_->drawPolygon(points(next, n), winding_ ? Qt::WindingFill : Qt::OddEvenFill);
            next += 2 * n;
          }
        }
        break;
      case wmfrec::kRectangle:
      case 0x0418:  // Ellipse
        if (params(4) && p_) {
          // The parameters are bottom, right, top and left. normalized() fixes rectangles that a
          // flipped axis turned inside out.
          const QRectF rect = QRectF(map(s(3), s(2)), map(s(1), s(0))).normalized();
          applyPen();
          applyBrush();
          if (fn == wmfrec::kRectangle) p_->drawRect(rect);
          else p_->drawEllipse(rect);
        }
        break;
      case wmfrec::kTextOut:
        if (params(1)) {
          // The layout is the count, then the bytes padded to whole words, then y and x.
          const size_t n = u(0), words = (n + 1) / 2;
          if (!params(1 + words + 2)) break;
          text(s(1 + words + 1), s(1 + words), r_.b.substr(param_ + 2, n));
        }
        break;
      case wmfrec::kExtTextOut:
        if (params(4)) {
          const size_t n = u(2);
          // The layout is y, x, count and options, and then the string, or first a four-word
          // rectangle when those option bits are set.
          const size_t first = (u(3) & 0x0006) ? 8 : 4;  // a clipping rectangle comes first
          if (!params(first + (n + 1) / 2)) break;
          text(s(1), s(0), r_.b.substr(param_ + 2 * first, n));
        }
        break;
      default:
        break;  // not drawn
    }
  }

  const Reader& r_;
  const Header& h_;
  QPainter* p_;
  QRectF target_;
  // param_ is the byte offset of the current record's first parameter, and nParams_ is its number
  // of words.
  size_t param_ = 0, nParams_ = 0;
  int orgX_ = 0, orgY_ = 0, extX_ = 0, extY_ = 0;
  int curX_ = 0, curY_ = 0;
  uint16_t align_ = 0;
  bool winding_ = false;
  QColor textColour_ = Qt::black;
  std::vector<Obj> objects_;
  Obj pen_, brush_, font_;
};

}  // namespace

bool readWmfSummary(std::string_view bytes, WmfSummary& summary, std::string* error) {
  summary = WmfSummary{};
  const Reader r{bytes};
  Header h;
  if (!readHeader(r, h, error)) return false;
  // Without a painter nothing is drawn, but objects, the window and the position are still
  // tracked, so the target size does not matter.
  Player player(r, h, nullptr, QRectF(0, 0, 1, 1));
  return player.run(summary, error);
}

bool playWmf(std::string_view bytes, QPainter& painter, const QRectF& target, std::string* error) {
  const Reader r{bytes};
  Header h;
  if (!readHeader(r, h, error)) return false;
  WmfSummary info;
  // save and restore keep the clip and the player's pen, brush and font from reaching the caller's
  // painter.
  painter.save();
  painter.setClipRect(target, Qt::IntersectClip);
  Player player(r, h, &painter, target);
  const bool ok = player.run(info, error);
  painter.restore();
  return ok;
}

QImage renderWmf(std::string_view bytes, int width, int height, QColor background) {
  QImage img(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
  img.fill(background);
  QPainter painter(&img);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // The result is ignored, so a file that fails part way still gives the image with whatever was
  // drawn before the failure.
  playWmf(bytes, painter, QRectF(0, 0, img.width(), img.height()));
  return img;
}

}  // namespace gfx
