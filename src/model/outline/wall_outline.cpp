#include "model/outline/wall_outline.h"

#include <cmath>

#include "model/messages/messages.h"
#include "model/records/records.h"
#include "model/records/result_sets.h"

namespace {

struct Vec {
  float x;
  float y;
};

Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(float k, Vec a) { return {k * a.x, k * a.y}; }

constexpr float kNoNextSection = 9999.9f;
// Error: more element rows than the outline can hold; the top row is left out.
constexpr int kMsgTooManyElementRows = 5561;

// Work values per row, kept between the steps of one build.
struct RowWork {
  float h[kElementRowCapacity + 1];   // height, m
  float b[kElementRowCapacity + 1];   // width, m
  float dx[kElementRowCapacity + 1];  // horizontal set-back along the foundation top
  float r[kElementRowCapacity + 1];   // rise
  Vec up[kElementRowCapacity + 1];
  Vec step[kElementRowCapacity + 1];
};

float toRadians(float degrees) { return degrees / 180.0f * GeometryConstants.pi; }

// The polygon being built; the capacity is checked before the build starts,
// the check here only guards against a mistake in the counting.
struct OutlineWriter {
  int count = 0;
  void add(Vec p) {
    if (count >= kOutlineCapacity) return;
    ++count;
    GroundPoints.outlineX[count] = p.x;
    GroundPoints.outlineY[count] = p.y;
  }
};

void setJoint(int k, Vec p) {
  ResultSets.rowJointX[k] = p.x;
  ResultSets.rowJointY[k] = p.y;
}

}  // namespace

float roundToHundredth(float value) { return std::trunc(100.0f * value + 0.5f) / 100.0f; }

float roundToStepHundredth(float value) {
  const float step = 0.01f;
  const float reciprocal = 1.0f / step;
  return std::trunc(value * reciprocal + 0.5f) * step;
}

void buildWallOutline() {
  WallModelRecord& wm = WallModel;
  WallElementsRecord& we = WallElements;

  int n = wm.elementRowCount;
  if (n < 0) n = 0;
  if (n > kElementRowCapacity) n = kElementRowCapacity;
  const bool panelWall = wm.wallType == kWallTypeNoise && wm.inclinationFace != kInclinationFront;
  if (n > kOutlineRowLimit && !panelWall) {
    // 100 rows would need 404 points: the last row is refused.
    n = kOutlineRowLimit;
    wm.elementRowCount = n;
    reportMessage(kMsgTooManyElementRows);
    ProgramControl.programState = kStateError;
  }
  int nd = wm.doubleElementRows;
  if (nd < 0) nd = 0;
  int sections = wm.inclinationSectionCount;
  if (sections > kInclinationSectionCapacity) sections = kInclinationSectionCapacity;
  const int face = wm.inclinationFace;

  const float alpha = toRadians(we.foundationTopInclination);
  const float beta = toRadians(we.foundationBaseInclination);
  const float s = std::sin(alpha);
  const float c = std::cos(alpha);
  const Vec u{-c, s};  // along the foundation top towards the air side
  const Vec t{c, -s};  // towards the earth
  const Vec v{s, c};   // upward normal of the foundation top
  const float d = we.elementOffset / 100.0f;
  const float fw = we.foundationWidth / 100.0f;
  const float fh = we.foundationHeight / 100.0f;
  const Vec ref{we.referenceX, we.referenceY};

  // Row sizes in metres, and for each row the inclination of the section its
  // base stands in: walking up the rows, the section changes once the row
  // base passes the next section's elevation.
  static RowWork w;  // scratch off the stack, filled and used within this call
  for (int i = 1; i <= n; ++i) {
    w.h[i] = we.elementRows(i, kRowHeight) / 100.0f;
    w.b[i] = we.elementRows(i, kRowWidth) / 100.0f;
  }
  float nextElevation = sections > 1 ? we.sectionElevation[2] : kNoNextSection;
  float y = 0.0f;
  if (n >= 1) {
    if (face == kInclinationBack) y = ref.y + (d - w.b[1]) * s;
    else if (face == kInclinationFront) y = ref.y + (d + w.b[1]) * s;
  }
  int section = 1;
  float theta = toRadians(we.sectionAngle[1]);
  for (int i = 1; i <= n; ++i) {
    if (i >= 2) {
      y = y + w.r[i - 1];
      // Past the last section the next elevation is the sentinel, which a
      // row high above the datum can reach: the last section holds from there.
      if (y >= nextElevation && section < sections) {
        ++section;
        theta = toRadians(we.sectionAngle[section]);
        nextElevation = (sections <= 1 || section >= sections) ? kNoNextSection : we.sectionElevation[section + 1];
      }
    }
    w.dx[i] = std::tan(theta - alpha) * w.h[i];
    w.r[i] = w.h[i] * c - w.dx[i] * s;
    we.rowSectionAngle[i] = theta;
    w.up[i] = w.h[i] * v;
    w.step[i] = w.dx[i] * t;
  }

  // The wall height is the sum of the rows' vertical rises. With the front
  // as inclination face this routine leaves the stored height alone.
  if (face != kInclinationFront) {
    float height = 0.0f;
    for (int i = 1; i <= n - 1; ++i) height = height + w.r[i];
    if (n >= 1) height = height + w.h[n] * c;
    we.wallHeight = height;
  }

  // The foundation below the earth-side top corner k1.
  const float e = fw * std::tan(beta - alpha);
  const float depth = fh + e;
  auto airSideBottom = [&](Vec k2, bool levelTopBackFace) -> Vec {
    if (levelTopBackFace) return k2 + Vec{-fw, e};
    return k2 + Vec{-fw * c + e * std::sin(beta - alpha), fw * s + e * std::cos(beta - alpha)};
  };

  OutlineWriter out;
  const bool faceBack = face != kInclinationFront;

  if (panelWall) {
    // One panel of the selected element on the foundation.
    const Vec p1{roundToHundredth(ref.x), roundToHundredth(ref.y)};
    int sel = wm.selectedElement;
    if (sel < 1 || sel > kCatalogueCapacity) sel = 1;
    const float bw = ElementCatalogue.elementWidth[sel] / 100.0f;
    const float rise = n >= 1 ? static_cast<float>(n) * w.r[1] : 0.0f;
    out.add(p1);
    out.add(p1 - Vec{0.0f, fh});
    out.add(p1 - Vec{fw, fh});
    out.add(p1 - Vec{fw, 0.0f});
    out.add({p1.x - d - bw / 2.0f, p1.y});
    out.add({p1.x - d - bw / 2.0f, p1.y + rise});
    out.add({p1.x - d + bw / 2.0f, p1.y + rise});
    out.add({p1.x - d + bw / 2.0f, p1.y});
    wm.outlineCount = out.count;
    wm.firstWallPoint = 2;
    wm.lastWallPoint = 3;
    return;  // the joint points stay as they are
  }

  if (n == 0) {
    // No element rows: the foundation alone.
    const Vec k2 = ref - depth * v;
    const Vec k3 = airSideBottom(k2, faceBack && alpha == 0.0f);
    out.add(ref);
    out.add(k2);
    out.add(k3);
    out.add(k3 + fh * v);
    wm.outlineCount = out.count;
    wm.firstWallPoint = 2;
    wm.lastWallPoint = 3;
    ResultSets.rowJointCount = 0;
    return;
  }

  if (faceBack) {
    // Back as inclination face: the rows line up along the earth side, so
    // that face is the reference line and a double row sticks out one
    // element further on the air side.
    Vec p = ref + (d - w.b[1] / 2.0f) * u;
    for (int i = 1; i <= n - 1; ++i) p = p + (w.up[i] + w.step[i]);
    p = p + w.up[n];
    p = {roundToHundredth(p.x), roundToHundredth(p.y)};
    out.add(p);
    Vec q{};
    for (int j = n; j >= 1; --j) {
      p = p - w.up[j];
      out.add(p);
      if (j == 1) {
        q = p;
        setJoint(n, q);
      } else {
        float wj = -w.dx[j - 1];
        if (j == nd + 1) wj = wj + w.b[j - 1];
        if (j <= nd) wj = wj + (w.b[j - 1] - w.b[j]);
        p = p + wj * t;
        out.add(p);
        setJoint(n - j + 1, p);
      }
    }
    Vec k1 = q + (d - w.b[1] / 2.0f) * t;
    if (nd > 0) k1 = k1 - w.b[1] * t;
    const Vec k2 = k1 - depth * v;
    const Vec k3 = airSideBottom(k2, alpha == 0.0f);
    const Vec k4 = k3 + fh * v;
    const Vec k5 = k4 + (fw - w.b[1] / 2.0f - d) * t;
    out.add(k1);
    out.add(k2);
    out.add(k3);
    out.add(k4);
    out.add(k5);
    p = k5;
    for (int i = 1; i <= n - 1; ++i) {
      p = p + w.up[i];
      out.add(p);
      p = p + (w.dx[i] + w.b[i] - w.b[i + 1]) * t;
      out.add(p);
    }
    p = p + w.up[n];
    out.add(p);
  } else {
    // Front as inclination face: here the rows line up along the air side,
    // which becomes the reference line.
    const Vec f0 = ref + (d + w.b[1] / 2.0f) * u - w.dx[1] * t;
    Vec top = f0;
    for (int i = 1; i <= n; ++i) top = top + (w.step[i] + w.up[i]);
    Vec p = top + w.b[n] * t;
    p = {roundToStepHundredth(p.x), roundToStepHundredth(p.y)};
    out.add(p);
    for (int j = n; j >= 1; --j) {
      p = p - w.up[j];
      out.add(p);
      setJoint(n - j + 1, p);
      if (j > 1) {
        float wj;
        if (j > nd) {
          wj = -w.dx[j] + (w.b[j - 1] - w.b[j]);
          if (j - 1 == nd) wj = wj + w.b[j - 1];
        } else {
          wj = -w.dx[j] + 2.0f * (w.b[j - 1] - w.b[j]);
        }
        p = p + wj * t;
        out.add(p);
      }
    }
    const Vec k2 = ref - depth * v;
    const Vec k3 = airSideBottom(k2, false);
    out.add(ref);
    out.add(k2);
    out.add(k3);
    out.add(k3 + fh * v);
    p = f0;
    for (int i = 1; i <= n; ++i) {
      p = p + w.step[i];
      out.add(p);
      p = p + w.up[i];
      out.add(p);
    }
  }
  wm.outlineCount = out.count;
  wm.firstWallPoint = 2 * n + 2;
  wm.lastWallPoint = 2 * n + 3;
  ResultSets.rowJointCount = n;
}
