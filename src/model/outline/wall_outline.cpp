#include "model/outline/wall_outline.h"

#include <cmath>

#include "model/geometry/angle_units.h"
#include "model/geometry/ties.h"
#include "model/messages/messages.h"
#include "model/outline/outline_offsets.h"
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

// A section elevation this close to a row joint (m) is taken as that joint:
// well above the rounding of a row base summed in single precision, or of an
// elevation of some thousand metres, and well below any row's height.
constexpr float kSectionJointTolerance = ties::kSameHeight;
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

// The build walks on offsets from the reference point (`origin`, m), each
// point rounded once when the origin is added: a walk on coordinates some
// hundred metres from the datum rounds at every step, and the base of a wall
// summed down its rows came out a few hundredths of a millimetre off level
// or off its true height, differently at every elevation.
Vec atOrigin(Vec origin, Vec offset) {
  return {static_cast<float>(static_cast<double>(origin.x) + offset.x),
          static_cast<float>(static_cast<double>(origin.y) + offset.y)};
}

// The polygon being built; the capacity is checked before the build starts,
// the check here only guards against a mistake in the counting.
// Each point goes into GroundPoints and, as the offset it was built as,
// into OutlineOffsets.
struct OutlineWriter {
  Vec origin{};
  int count = 0;
  void add(Vec p) {
    if (count >= kOutlineCapacity) return;
    ++count;
    const Vec a = atOrigin(origin, p);
    GroundPoints.outlineX[count] = a.x;
    GroundPoints.outlineY[count] = a.y;
    OutlineOffsets.x[count] = p.x;
    OutlineOffsets.y[count] = p.y;
    OutlineOffsets.pointCount = count;
  }
};

void setJoint(Vec origin, int k, Vec p) {
  const Vec a = atOrigin(origin, p);
  ResultSets.rowJointX[k] = a.x;
  ResultSets.rowJointY[k] = a.y;
  OutlineOffsets.jointX[k] = p.x;
  OutlineOffsets.jointY[k] = p.y;
}

// The offset `offset` (m, from the reference point) with both coordinates
// rounded to hundredths (roundToHundredth, or with `step`
// roundToStepHundredth). The rounding is taken from the reference point,
// not on the site coordinates: the wall keeps its shape against the soil,
// the loads and the ground line wherever the task lies, also when a
// parallel shift moved the task by a fraction of a centimetre (a site point
// rounded to centimetres moved up to 5 mm against the ground line that was
// moved with the task: error 5520, or a load that began at the wall top
// began beside it).
Vec offsetRoundedToHundredth(Vec offset, bool step) {
  const double x = offset.x, y = offset.y;
  const double rx = step ? roundToStepHundredth(x) : roundToHundredth(x);
  const double ry = step ? roundToStepHundredth(y) : roundToHundredth(y);
  return {static_cast<float>(rx), static_cast<float>(ry)};
}

// The geometry every step of one build reads, derived once from WallModel
// and WallElements: lengths in m, angles in rad.
struct OutlineFrame {
  int n;        // element rows built
  int nd;       // double element rows (0 or more)
  float alpha;  // foundation top inclination
  float beta;   // foundation base inclination
  float s;      // sin alpha
  float c;      // cos alpha
  Vec u;        // along the foundation top towards the air side
  Vec t;        // towards the earth
  Vec v;        // upward normal of the foundation top
  float d;      // element offset
  float fw;     // foundation width
  float fh;     // foundation height
  Vec origin;   // the reference point (m): the build runs on offsets from it
  Vec ref;      // the reference point as an offset: (0, 0)
  float e;      // rise of the foundation base across its width
  float depth;  // foundation depth below its earth-side top corner
};

// The rows the outline is built from: the row count of WallModel kept to the
// row table. An outline of 400 points holds 99 rows (a panel wall needs no
// points per row): a 100th row is refused, WallModel.elementRowCount becomes
// 99, message 5561 is recorded and ProgramControl's state word becomes 1.
int rowsToBuild(bool panelWall) {
  int n = WallModel.elementRowCount;
  if (n < 0) n = 0;
  if (n > kElementRowCapacity) n = kElementRowCapacity;
  if (n > kOutlineRowLimit && !panelWall) {
    // 100 rows would need 404 points: the last row is refused.
    n = kOutlineRowLimit;
    WallModel.elementRowCount = n;
    reportMessage(kMsgTooManyElementRows);
    ProgramControl.programState = kStateError;
  }
  return n;
}

// The frame of a build of n rows, from WallModel (double rows) and
// WallElements (foundation in cm and degrees, element offset in cm,
// reference point in m); PI from GeometryConstants. Writes nothing.
OutlineFrame outlineFrame(int n) {
  const WallElementsRecord& we = WallElements;
  OutlineFrame f{};
  f.n = n;
  f.nd = WallModel.doubleElementRows;
  if (f.nd < 0) f.nd = 0;
  f.alpha = degreesToRadians(we.foundationTopInclination);
  f.beta = degreesToRadians(we.foundationBaseInclination);
  f.s = std::sin(f.alpha);
  f.c = std::cos(f.alpha);
  f.u = {-f.c, f.s};
  f.t = {f.c, -f.s};
  f.v = {f.s, f.c};
  f.d = we.elementOffset / 100.0f;
  f.fw = we.foundationWidth / 100.0f;
  f.fh = we.foundationHeight / 100.0f;
  f.origin = {we.referenceX, we.referenceY};
  f.ref = {0.0f, 0.0f};
  f.e = f.fw * std::tan(f.beta - f.alpha);
  f.depth = f.fh + f.e;
  return f;
}

// Row sizes in metres, and for each row the inclination of the section its
// base stands in: walking up the rows, the section changes once the row
// base reaches the next section's elevation (at most one change a row; the
// running elevation starts at the reference y, moved by (d - b_1) sin alpha
// with the back as inclination face, by (d + b_1) sin alpha with the front,
// at 0 with any other face). The walk runs on heights above the reference
// point, and a row whose base lies within kSectionJointTolerance of the
// next section's elevation reaches it and takes that section, as one exactly
// on it does, at every elevation alike (a row base is a sum of rises in
// single precision: whether it fell a hair below or above the elevation
// decided it before, and differently at another elevation).
// Fills w for rows 1..n (height, width, set-back dx = tan(theta - alpha) h,
// rise r = h cos alpha - dx sin alpha, the row's up and step vectors) and
// writes WallElements.rowSectionAngle (rad).
void measureRows(const OutlineFrame& f, int face, RowWork& w) {
  WallElementsRecord& we = WallElements;
  const int n = f.n;
  int sections = WallModel.inclinationSectionCount;
  if (sections > kInclinationSectionCapacity) sections = kInclinationSectionCapacity;
  for (int i = 1; i <= n; ++i) {
    w.h[i] = we.elementRows(i, kRowHeight) / 100.0f;
    w.b[i] = we.elementRows(i, kRowWidth) / 100.0f;
  }
  auto heightOf = [&](int section) { return we.sectionElevation[section] - f.origin.y; };
  float nextHeight = sections > 1 ? heightOf(2) : 0.0f;
  float y = -f.origin.y;
  if (n >= 1) {
    if (face == kInclinationBack) y = (f.d - w.b[1]) * f.s;
    else if (face == kInclinationFront) y = (f.d + w.b[1]) * f.s;
  }
  int section = 1;
  float theta = degreesToRadians(we.sectionAngle[1]);
  for (int i = 1; i <= n; ++i) {
    if (i >= 2) {
      y = y + w.r[i - 1];
      if (section < sections && y >= nextHeight - kSectionJointTolerance) {
        ++section;
        theta = degreesToRadians(we.sectionAngle[section]);
        if (section < sections) nextHeight = heightOf(section + 1);
      }
    }
    w.dx[i] = std::tan(theta - f.alpha) * w.h[i];
    w.r[i] = w.h[i] * f.c - w.dx[i] * f.s;
    we.rowSectionAngle[i] = theta;
    w.up[i] = w.h[i] * f.v;
    w.step[i] = w.dx[i] * f.t;
  }
}

// The wall height (m): the sum of the rows' vertical rises,
// r_1 + ... + r_(n-1) + h_n cos alpha, whichever face carries the
// inclination; 0 without rows. A value of the rows alone, never one an
// earlier build or drawing left. Reads w only.
float wallHeightOfRows(const OutlineFrame& f, const RowWork& w) {
  const int n = f.n;
  float height = 0.0f;
  for (int i = 1; i <= n - 1; ++i) height = height + w.r[i];
  if (n >= 1) height = height + w.h[n] * f.c;
  return height;
}

// The foundation's air-side bottom corner K3 from its earth-side bottom
// corner k2 (m): the base across the foundation width, along the level top
// when that is level and the back carries the inclination, else turned by
// the foundation top's inclination.
Vec airSideBottom(const OutlineFrame& f, Vec k2, bool levelTopBackFace) {
  if (levelTopBackFace) return k2 + Vec{-f.fw, f.e};
  return k2 + Vec{-f.fw * f.c + f.e * std::sin(f.beta - f.alpha), f.fw * f.s + f.e * std::cos(f.beta - f.alpha)};
}

// One panel of the selected element on the foundation (a noise barrier with
// the back as inclination face): 8 points into GroundPoints, the panel as
// high as n times the rise of row 1, its width that of the selected
// catalogue element (cm). Reads WallModel.selectedElement and
// ElementCatalogue.
//
// A panel that stands flush with an edge of the foundation (the element
// offset half the panel's width, or the foundation's width less that) has
// its bottom corner on the foundation's top corner there: the panel's face
// goes on from the foundation's face, and the corner is one point of the
// outline, not two. On the earth side the eighth point was the first one
// again, and the input check refused the outline as closed on itself
// (error 5518) for a wall the user could not enter otherwise. A panel edge
// within ties::kSamePoint of the foundation's edge (ties::samePosition) is
// that edge, which a float sum of centimetres misses by a hair: the outline
// has 7 points with one edge flush, 6 with both, the panel's top corner
// stands over the foundation's, and nothing reads the panel's points by
// their numbers (the base runs from point 2 to point 3 in every case).
void addPanelOutline(const OutlineFrame& f, const RowWork& w, OutlineWriter& out) {
  const int n = f.n;
  const Vec p1 = offsetRoundedToHundredth(f.ref, false);
  int sel = WallModel.selectedElement;
  if (sel < 1 || sel > kCatalogueCapacity) sel = 1;
  const float bw = ElementCatalogue.elementWidth[sel] / 100.0f;
  const float rise = n >= 1 ? static_cast<float>(n) * w.r[1] : 0.0f;
  const float earthEdge = p1.x, airEdge = p1.x - f.fw;
  float panelEarth = p1.x - f.d + bw / 2.0f;
  float panelAir = p1.x - f.d - bw / 2.0f;
  const bool flushEarth = ties::samePosition(panelEarth, earthEdge);
  const bool flushAir = ties::samePosition(panelAir, airEdge);
  if (flushEarth) panelEarth = earthEdge;
  if (flushAir) panelAir = airEdge;
  out.add(p1);
  out.add(p1 - Vec{0.0f, f.fh});
  out.add(p1 - Vec{f.fw, f.fh});
  out.add(p1 - Vec{f.fw, 0.0f});
  if (!flushAir) out.add({panelAir, p1.y});
  out.add({panelAir, p1.y + rise});
  out.add({panelEarth, p1.y + rise});
  if (!flushEarth) out.add({panelEarth, p1.y});
}

// No element rows: the foundation alone, 4 points into GroundPoints (the
// reference point, both base corners, the air-side top corner).
void addFoundationAlone(const OutlineFrame& f, bool faceBack, OutlineWriter& out) {
  const Vec k2 = f.ref - f.depth * f.v;
  const Vec k3 = airSideBottom(f, k2, faceBack && f.alpha == 0.0f);
  out.add(f.ref);
  out.add(k2);
  out.add(k3);
  out.add(k3 + f.fh * f.v);
}

// Back as inclination face: the rows line up along the earth side, so that
// face is the reference line and a double row sticks out one element
// further on the air side. 4n + 4 points into GroundPoints: point 1 (the top
// of the earth side, rounded to hundredths), the earth side down, the
// foundation K1..K5, the air side up; the joint points of ResultSets.
void addBackFaceOutline(const OutlineFrame& f, const RowWork& w, OutlineWriter& out) {
  const int n = f.n, nd = f.nd;
  const Vec t = f.t, v = f.v;
  Vec p = f.ref + (f.d - w.b[1] / 2.0f) * f.u;
  for (int i = 1; i <= n - 1; ++i) p = p + (w.up[i] + w.step[i]);
  p = p + w.up[n];
  p = offsetRoundedToHundredth(p, false);
  out.add(p);
  Vec q{};
  for (int j = n; j >= 1; --j) {
    p = p - w.up[j];
    out.add(p);
    if (j == 1) {
      q = p;
      setJoint(f.origin, n, q);
    } else {
      float wj = -w.dx[j - 1];
      if (j == nd + 1) wj = wj + w.b[j - 1];
      if (j <= nd) wj = wj + (w.b[j - 1] - w.b[j]);
      p = p + wj * t;
      out.add(p);
      setJoint(f.origin, n - j + 1, p);
    }
  }
  Vec k1 = q + (f.d - w.b[1] / 2.0f) * t;
  if (nd > 0) k1 = k1 - w.b[1] * t;
  const Vec k2 = k1 - f.depth * v;
  const Vec k3 = airSideBottom(f, k2, f.alpha == 0.0f);
  const Vec k4 = k3 + f.fh * v;
  const Vec k5 = k4 + (f.fw - w.b[1] / 2.0f - f.d) * t;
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
}

// Front as inclination face: here the rows line up along the air side,
// which becomes the reference line. 4n + 4 points into GroundPoints: point 1
// (the top of the earth side, rounded to the step 0.01), the earth side
// down, the foundation from the reference point, the air side up; the joint
// points of ResultSets.
void addFrontFaceOutline(const OutlineFrame& f, const RowWork& w, OutlineWriter& out) {
  const int n = f.n, nd = f.nd;
  const Vec t = f.t;
  const Vec f0 = f.ref + (f.d + w.b[1] / 2.0f) * f.u - w.dx[1] * t;
  Vec top = f0;
  for (int i = 1; i <= n; ++i) top = top + (w.step[i] + w.up[i]);
  Vec p = top + w.b[n] * t;
  p = offsetRoundedToHundredth(p, true);
  out.add(p);
  for (int j = n; j >= 1; --j) {
    p = p - w.up[j];
    out.add(p);
    setJoint(f.origin, n - j + 1, p);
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
  const Vec k2 = f.ref - f.depth * f.v;
  const Vec k3 = airSideBottom(f, k2, false);
  out.add(f.ref);
  out.add(k2);
  out.add(k3);
  out.add(k3 + f.fh * f.v);
  p = f0;
  for (int i = 1; i <= n; ++i) {
    p = p + w.step[i];
    out.add(p);
    p = p + w.up[i];
    out.add(p);
  }
}

// The outline's point count and its base ends into WallModel.
void setOutlineIndices(int count, int firstBase, int lastBase) {
  WallModel.outlineCount = count;
  WallModel.firstWallPoint = firstBase;
  WallModel.lastWallPoint = lastBase;
}

}  // namespace

double roundToHundredth(double value) { return std::floor(100.0 * value + 0.5) / 100.0; }

double roundToStepHundredth(double value) {
  const double step = 0.01;
  const double reciprocal = 1.0 / step;
  return std::floor(value * reciprocal + 0.5) * step;
}

void buildWallOutline() {
  const int face = WallModel.inclinationFace;
  const bool panelWall = WallModel.wallType == kWallTypeNoise && face != kInclinationFront;
  const OutlineFrame f = outlineFrame(rowsToBuild(panelWall));
  RowWork w{};
  measureRows(f, face, w);
  WallElements.wallHeight = wallHeightOfRows(f, w);

  OutlineWriter out;
  out.origin = f.origin;
  OutlineOffsets.originX = f.origin.x;
  OutlineOffsets.originY = f.origin.y;
  OutlineOffsets.pointCount = 0;
  OutlineOffsets.jointCount = 0;
  const bool faceBack = face != kInclinationFront;
  if (panelWall) {
    addPanelOutline(f, w, out);
    setOutlineIndices(out.count, 2, 3);
    return;  // the joint points stay as they are
  }
  if (f.n == 0) {
    addFoundationAlone(f, faceBack, out);
    setOutlineIndices(out.count, 2, 3);
    ResultSets.rowJointCount = 0;
    return;
  }
  if (faceBack) addBackFaceOutline(f, w, out);
  else addFrontFaceOutline(f, w, out);
  setOutlineIndices(out.count, 2 * f.n + 2, 2 * f.n + 3);
  ResultSets.rowJointCount = f.n;
  OutlineOffsets.jointCount = f.n;
}

bool foundationEarthSideTopCorner(float& x, float& y) {
  const int k = WallModel.firstWallPoint - 1;
  if (k < 1 || k > WallModel.outlineCount || k > kOutlineCapacity) return false;
  x = GroundPoints.outlineX[k];
  y = GroundPoints.outlineY[k];
  return true;
}
