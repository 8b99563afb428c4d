// The metafile picture device. Primitives are kept until the picture is
// closed, because its drawing limits may still change after it was opened;
// then they are written as WMF records:
//  - the window origin and extent are always written (without them word
//    processors fit the drawn content to the picture);
//  - device y grows upwards, logical y downwards: y' = limit - y;
//  - coordinates are scaled so that the larger limit spans about 30000
//    logical units (at most 10 per device unit) and clipped to the limits;
//  - broken lines become short solid segments (word processors ignore pen
//    dash styles), hatches become lines (the same as on the screen);
//  - texts use an "Arial" font with the em height, escapement for the angle,
//    ANSI charset (the bytes are Windows-1252) and base-line alignment.
#include <QFile>
#include <QString>
#include <algorithm>
#include <cmath>

#include "kit/graphics/device_wmf.h"
#include "kit/graphics/patterns.h"
#include "kit/graphics/wmf_writer.h"

namespace gfx {

namespace {

constexpr int kMaxPolyPoints = 16000;  // points of one Polyline or Polygon record

class WmfDevice : public PictureDevice {
 public:
  WmfDevice(float resolution, float width, float height)
      : resolution_(resolution > 0 ? resolution : 80),
        paperWidth_(width > 0 ? width : 640),
        limX_(width > 0 ? width : 640),
        limY_(height > 0 ? height : 480) {}

  void draw(const Primitive& p) override { prims_.push_back(p); }
  void limits(float& x, float& y) const override { x = limX_, y = limY_; }
  void setLimits(float x, float y) override { limX_ = x, limY_ = y; }
  void setPath(const std::string& path) override { path_ = path; }
  const std::string& path() const override { return path_; }

  bool write() override {
    if (path_.empty()) return false;
    const std::string bytes = build();
    QFile f(QString::fromStdString(path_));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const qint64 n = f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    f.close();
    return n == static_cast<qint64>(bytes.size());
  }

 private:
  struct PenKey {
    Rgb rgb;
    int16_t width = -1;
    bool null = false;
    bool operator==(const PenKey&) const = default;
  };
  struct FontKey {
    int16_t height = 0, escapement = 0, weight = 0;
    bool operator==(const FontKey&) const = default;
  };

  std::string build() {
    w_ = WmfWriter{};
    scale_ = std::min(10.0, 30000.0 / std::max<double>(1.0, std::max(limX_, limY_)));
    const int16_t extX = toLogical(limX_), extY = toLogical(limY_);
    w_.setMapMode(wmfrec::kMapAnisotropic);
    w_.setWindowOrg(0, 0);
    w_.setWindowExt(extX, extY);
    w_.setBkMode(wmfrec::kTransparent);
    w_.setTextAlign(wmfrec::kAlignBaseline);
    w_.setPolyFillMode(wmfrec::kAlternate);
    pen_ = brush_ = font_ = -1;
    penKey_ = PenKey{};
    fontKey_ = FontKey{};
    brushRgb_ = Rgb{};
    hasTextColour_ = false;
    for (const Primitive& p : prims_) writePrimitive(p);
    // Physical size: the paper width in dots at the resolution, in inches.
    const double inches = paperWidth_ / resolution_;
    const double upi = std::clamp(extX / std::max(0.01, inches), 1.0, 65535.0);
    return w_.finish(extX, extY, static_cast<uint16_t>(std::lround(upi)));
  }

  int16_t toLogical(double v) const {
    const double s = std::clamp(std::round(v * scale_), -32767.0, 32767.0);
    return static_cast<int16_t>(s);
  }
  int16_t lx(float x) const { return toLogical(x); }
  int16_t ly(float y) const { return toLogical(limY_ - y); }
  Box box() const { return {0, 0, limX_, limY_}; }

  static WmfColour colour(Rgb c) { return {c.r, c.g, c.b}; }

  void usePen(const Primitive& p) {
    PenKey k{p.rgb, std::max<int16_t>(1, toLogical(std::max(1.0f, p.lineWidth))), false};
    if (pen_ >= 0 && k == penKey_) return;
    const int old = pen_;
    pen_ = w_.createPen(wmfrec::kPenSolid, k.width, colour(k.rgb));
    w_.selectObject(pen_);
    if (old >= 0) w_.deleteObject(old);
    penKey_ = k;
  }

  void useNullPen() {
    PenKey k{Rgb{}, 0, true};
    if (pen_ >= 0 && k == penKey_) return;
    const int old = pen_;
    pen_ = w_.createPen(wmfrec::kPenNull, 0, {});
    w_.selectObject(pen_);
    if (old >= 0) w_.deleteObject(old);
    penKey_ = k;
  }

  void useBrush(Rgb c) {
    if (brush_ >= 0 && c == brushRgb_) return;
    const int old = brush_;
    brush_ = w_.createBrush(wmfrec::kBrushSolid, colour(c));
    w_.selectObject(brush_);
    if (old >= 0) w_.deleteObject(old);
    brushRgb_ = c;
  }

  void segments(const std::vector<Segment>& segs) {
    bool havePos = false;
    int16_t cx = 0, cy = 0;
    for (Segment s : segs) {
      if (!clipSegment(s, box())) continue;
      const int16_t ax = lx(s.a.x), ay = ly(s.a.y), bx = lx(s.b.x), by = ly(s.b.y);
      if (!havePos || ax != cx || ay != cy) w_.moveTo(ax, ay);
      w_.lineTo(bx, by);
      havePos = true;
      cx = bx, cy = by;
    }
  }

  bool inside(const std::vector<Point2>& pts) const {
    for (const Point2& q : pts)
      if (q.x < 0 || q.x > limX_ || q.y < 0 || q.y > limY_) return false;
    return true;
  }

  void writeLines(const Primitive& p) {
    usePen(p);
    if (p.dash.empty() && inside(p.points) && p.points.size() <= static_cast<size_t>(kMaxPolyPoints)) {
      if (p.points.size() == 2) {
        w_.moveTo(lx(p.points[0].x), ly(p.points[0].y));
        w_.lineTo(lx(p.points[1].x), ly(p.points[1].y));
      } else {
        std::vector<int16_t> xy;
        for (const Point2& q : p.points) xy.push_back(lx(q.x)), xy.push_back(ly(q.y));
        w_.polyline(xy);
      }
      return;
    }
    segments(dashSegments(p.points, p.dash));
  }

  void writePolygon(const Primitive& p) {
    if (p.points.size() < 3) return;
    if (p.fillStyle == 0) {
      std::vector<Point2> poly = inside(p.points) ? p.points : clipPolygon(p.points, box());
      if (poly.size() < 3 || poly.size() > static_cast<size_t>(kMaxPolyPoints)) return;
      useNullPen();
      useBrush(p.rgb);
      std::vector<int16_t> xy;
      for (const Point2& q : poly) xy.push_back(lx(q.x)), xy.push_back(ly(q.y));
      w_.polygon(xy);
      return;
    }
    usePen(p);
    std::vector<Segment> all;
    for (const Segment& s : hatchSegments(p.points, p.hatch)) {
      if (p.dash.empty()) {
        all.push_back(s);
      } else {
        for (const Segment& d : dashSegments({s.a, s.b}, p.dash)) all.push_back(d);
      }
    }
    segments(all);
  }

  void writeText(const Primitive& p) {
    if (p.points.empty() || p.text.empty()) return;
    const Point2 at = p.points[0];
    if (at.x < -limX_ || at.x > 2 * limX_ || at.y < -limY_ || at.y > 2 * limY_) return;
    const int16_t h = toLogical(p.charHeight);
    if (h < 1) return;
    double ang = std::fmod(static_cast<double>(p.angle), 360.0);
    if (ang < 0) ang += 360.0;
    FontKey k{static_cast<int16_t>(-h), static_cast<int16_t>(std::lround(ang * 10.0)),
              static_cast<int16_t>(p.weight == 1 || p.weight >= 600 ? 700 : 400)};
    if (font_ < 0 || !(k == fontKey_)) {
      const int old = font_;
      font_ = w_.createFont(k.height, k.escapement, k.weight, 0, "Arial");
      w_.selectObject(font_);
      if (old >= 0) w_.deleteObject(old);
      fontKey_ = k;
    }
    if (!hasTextColour_ || !(textRgb_ == p.rgb)) {
      w_.setTextColor(colour(p.rgb));
      textRgb_ = p.rgb;
      hasTextColour_ = true;
    }
    w_.extTextOut(lx(at.x), ly(at.y), std::string_view(p.text).substr(0, 2000));
  }

  void writePrimitive(const Primitive& p) {
    switch (p.kind) {
      case PrimKind::Line:
      case PrimKind::Polyline:
        writeLines(p);
        break;
      case PrimKind::Polygon:
        writePolygon(p);
        break;
      case PrimKind::Text:
        writeText(p);
        break;
      case PrimKind::Clear:
        break;
    }
  }

  double resolution_, paperWidth_;
  float limX_, limY_;
  std::string path_;
  std::vector<Primitive> prims_;

  // while building
  WmfWriter w_;
  double scale_ = 1;
  int pen_ = -1, brush_ = -1, font_ = -1;
  PenKey penKey_;
  FontKey fontKey_;
  Rgb brushRgb_, textRgb_;
  bool hasTextColour_ = false;
};

}  // namespace

std::unique_ptr<PictureDevice> makeWmfDevice(float resolution, float width, float height) {
  return std::make_unique<WmfDevice>(resolution, width, height);
}

}  // namespace gfx
