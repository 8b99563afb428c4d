/*
 * Paints kit primitives with QPainter through a DeviceMap, and renders a whole Recording into an
 * image or a PNG file. paintPrimitive picks a painter by primitive kind; broken lines and hatches
 * are first reduced to segments by the shared pattern helpers, the same ones the metafile device
 * uses. Texts are converted from Windows-1252 and drawn in kitFont laid out at 100 px and then
 * scaled. enqStrWidth measures with that same font and scaling, so measured and painted widths
 * agree, and both count a toolkit font use.
 */
#include "kit/graphics/painter_render.h"

#include <QColor>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <algorithm>

#include "kit/base/cp1252.h"
#include "kit/graphics/font_use.h"
#include "kit/graphics/graphics.h"
#include "kit/graphics/patterns.h"
#include "kit/graphics/state.h"

namespace gfx {

namespace {

QColor toQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

QPen linePen(const Primitive& p, const DeviceMap& map) {
  QPen pen(toQColor(p.rgb));
  // Example: width 3 at scales 0.5 and 0.25 gives 0.75, so the next line sets a one-pixel pen.
  const double w = std::max(1.0, static_cast<double>(p.lineWidth)) * std::min(map.sx, map.sy);
  pen.setWidthF(w < 1.0 ? 0.0 : w);  // 0 = one pixel, never thinner
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

void paintSegments(QPainter& painter, const std::vector<Segment>& segs, const DeviceMap& map) {
  for (const Segment& s : segs) painter.drawLine(map.map(s.a), map.map(s.b));
}

void paintLines(QPainter& painter, const Primitive& p, const DeviceMap& map) {
  painter.setPen(linePen(p, map));
  painter.setBrush(Qt::NoBrush);
  // A solid line is drawn as one polyline so that its round joins connect; a dashed line becomes
  // separate segments.
  if (p.dash.empty()) {
    QPolygonF line;
    for (const Point2& q : p.points) line << map.map(q);
    painter.drawPolyline(line);
  } else {
    paintSegments(painter, dashSegments(p.points, p.dash), map);
  }
}

void paintPolygon(QPainter& painter, const Primitive& p, const DeviceMap& map) {
  if (p.points.size() < 3) return;
  if (p.fillStyle == 0) {
    QPolygonF poly;
    for (const Point2& q : p.points) poly << map.map(q);
    painter.setPen(Qt::NoPen);
    painter.setBrush(toQColor(p.rgb));
    // Odd-even filling matches the metafile device's alternate fill mode, so self-overlapping
    // polygons show the same holes on screen and in pictures.
    painter.drawPolygon(poly, Qt::OddEvenFill);
    return;
  }
  painter.setPen(linePen(p, map));
  painter.setBrush(Qt::NoBrush);
  for (const Segment& s : hatchSegments(p.points, p.hatch)) {
    if (p.dash.empty())
      painter.drawLine(map.map(s.a), map.map(s.b));
    else
      paintSegments(painter, dashSegments({s.a, s.b}, p.dash), map);
  }
}

void paintText(QPainter& painter, const Primitive& p, const DeviceMap& map) {
  const double px = p.charHeight * map.sy;
  // The !(px >= 0.5) form also skips a NaN height.
  if (!(px >= 0.5) || p.points.empty()) return;
  constexpr int kBase = 100;  // fonts are laid out at 100 px and scaled
  countToolkitFontUse();
  painter.save();
  painter.translate(map.map(p.points[0]));
  // Negated because kit angles turn counter-clockwise with y up, while the painter's y grows
  // downwards.
  painter.rotate(-p.angle);
  // Example: charHeight 12 at sy 0.5 gives px 6, so the 100 px font is scaled by 0.06.
  painter.scale(px / kBase, px / kBase);
  painter.setFont(kitFont(p.weight, kBase));
  painter.setPen(toQColor(p.rgb));
  painter.drawText(QPointF(0, 0), fromCp1252(p.text));
  painter.restore();
}

}  // namespace

QFont kitFont(int weight, int pixelSize) {
  QFont f(QStringLiteral("Arial"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(std::max(1, pixelSize));
  // Weight 1 or any weight of 600 and above is bold, the same rule as the metafile device's fonts.
  f.setBold(weight == 1 || weight >= 600);
  return f;
}

float enqStrWidth(std::string_view text, float charHeight) {
  if (!(charHeight > 0.0f) || text.empty()) return 0.0f;
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    return 0.55f * charHeight * static_cast<float>(text.size());
  constexpr int kBase = 100;  // measured as drawn: at 100 px, scaled
  countToolkitFontUse();
  const QFontMetricsF metrics(kitFont(state().weight, kBase));
  // The advance at 100 px scaled by charHeight / 100, the same scaling paintText uses.
  return static_cast<float>(metrics.horizontalAdvance(fromCp1252(text)) * charHeight / kBase);
}

QString fromCp1252(std::string_view bytes) { return QString::fromStdString(cp1252::toUtf8(bytes)); }

void paintPrimitive(QPainter& painter, const Primitive& p, const DeviceMap& map) {
  switch (p.kind) {
    case PrimKind::Line:
    case PrimKind::Polyline:
      paintLines(painter, p, map);
      break;
    case PrimKind::Polygon:
      paintPolygon(painter, p, map);
      break;
    case PrimKind::Text:
      paintText(painter, p, map);
      break;
    case PrimKind::Clear:
      painter.save();
      painter.resetTransform();
      // Source mode replaces pixels instead of blending them. With the transform reset, the
      // viewport rectangle covers the whole target.
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      painter.fillRect(painter.viewport(), toQColor(p.rgb));
      painter.restore();
      break;
  }
}

QImage renderRecording(const Recording& rec, int width, int height) {
  QImage img(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
  // Starts white, so a recording with no Clear primitive has a white background.
  img.fill(Qt::white);
  QPainter painter(&img);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  DeviceMap map;
  // Fits the recording's extent to the image; a zero or negative extent keeps scale 1.
  map.sx = rec.width > 0 ? width / static_cast<double>(rec.width) : 1.0;
  map.sy = rec.height > 0 ? height / static_cast<double>(rec.height) : 1.0;
  map.height = height;
  for (const Primitive& p : rec.primitives) paintPrimitive(painter, p, map);
  return img;
}

bool saveRecordingPng(const Recording& rec, int width, int height, const std::string& path) {
  // False when the image cannot be saved as PNG at that path.
  return renderRecording(rec, width, height).save(QString::fromStdString(path), "PNG");
}

}  // namespace gfx
