#include "wall/surcharge_loads.h"

#include <algorithm>
#include <cmath>

#include "model/geometry/ground_model.h"
#include "model/geometry/interpolate_linear.h"
#include "model/geometry/intersections.h"
#include "model/messages/messages.h"
#include "model/records/calc_options.h"
#include "model/records/geometry_constants.h"
#include "model/records/load_tables.h"
#include "model/records/partial_factors.h"
#include "model/records/program_control.h"
#include "model/records/wall.h"
#include "wall/earth_pressure.h"
#include "wall/joint_tables.h"
#include "wall/layer_values.h"
#include "wall/pressure_messages.h"
#include "wall/records/earth_pressure_work.h"
#include "wall/records/joint_work_arrays.h"
#include "wall/records/run_indices.h"
#include "wall/records/trial_wedge_floor.h"
#include "wall/records/wall_force_sums.h"
#include "wall/records/wedge_work.h"
#include "wall/records/whole_wall_loads.h"
#include "wall/run_outline.h"
#include "wall/wall_messages.h"

namespace {

constexpr float kNoneBelow = -1e10f;  // "none" of the load-spread search

int lineCount() { return std::clamp(RunIndices.lineLoadCount, 0, kRunLineLoadCapacity); }
int stripCount() { return std::clamp(RunIndices.stripLoadCount, 0, kRunStripCapacity); }

float taskLineValue(int j) { return j <= kLineLoadCapacity ? LoadTables.lineLoadValue[j] : 0.0f; }
float taskStripValue(int j, int end) { return j <= kSurfaceLoadCapacity ? LoadTables.surfaceLoadValue(j, end) : 0.0f; }

bool isNone(float v) { return std::fabs(v) >= 1e8f; }

// Lateral stress factor of a strip seen from the wall point under the angles
// a1, a2 (from the vertical) of its two edges.
float stripFormula(int type, float a1, float a2) {
  if (type == 4) return ((a2 - a1) - (std::sin(2.0f * a2) - std::sin(2.0f * a1)) / 2.0f) / GeometryConstants.pi;
  if (type == 3) {
    const float s2 = std::sin(a2), s1 = std::sin(a1);
    return (s2 * s2 * s2 - s1 * s1 * s1) / 4.0f;
  }
  return 0.0f;
}

// Length of the part from (xa, ya) to (xb, yb) times its unit weight: above
// the groundwater the layer's, below the buoyant one, split at the crossing
// (xg, yg) of the part's line with the groundwater line when it lies between.
float surchargeLoadsWeighPart(int L, float xa, float ya, float xb, float yb, float xg, float yg, float& length) {
  length = std::hypot(xb - xa, yb - ya);
  if (CalcOptions.groundwaterOn != kYes || isNone(xg)) return layers::gamma(L) * length;
  if (yg <= ya) return layers::gamma(L) * length;
  if (yg >= yb) return layers::gammaBuoyant(L) * length;
  const float below = std::hypot(xg - xa, yg - ya);
  const float above = std::hypot(xb - xg, yb - yg);
  return layers::gammaBuoyant(L) * below + layers::gamma(L) * above;
}

// The top of the range of load j of kind 2 (line) or 3 (strip) on the wall
// back, y (m); a strip's spread width with it.
void setLoadRangeTop(int j, int kind, float y) {
  if (kind == 2 && j >= 1 && j <= kRunLineLoadCapacity) {
    WedgeWork.lineLoadTop[j] = y;
  }
  if (kind == 3 && j >= 1 && j <= kRunStripCapacity) {
    WedgeWork.stripLoadTop[j] = y;
    const float xa = JointWorkArrays.runStripX(j, 1), xe = JointWorkArrays.runStripX(j, 2);
    const float xr = JointWorkArrays.runX[1];
    WedgeWork.stripSpreadWidth[j] = (xa < xr && xr < xe) ? xe - xr : xe - xa;
  }
}

// Whether line load j has a range on the wall back: its load line met the
// wall back (a run point of kind 200 + j) or passes above its top.
bool hasRangeOnWallBack(int j) {
  const int last = std::clamp(RunIndices.runFirstFoundation, 0, kOutlineCopyCapacity);
  for (int i = 1; i <= last; ++i)
    if (RunIndices.pointKind[i] == 200 + j) return true;
  return WedgeWork.lineLoadTop[j] > JointWorkArrays.runY[1];
}

// Where the load line from (x, yg) on the ground meets the wall back: at
// phi of the layer the load stands on, turned to each layer's phi where it
// crosses into it (segmentStart the run outline segment met, its point xw,
// yw); or, where it passes above the top of the wall back (aboveTop), the
// height yAboveTop at which it passes the top's x. `keepExits` leaves the
// line's crossings with the layer boundaries in WedgeWork.layerExitX / Y, as
// the first pass's spreading of the loads does.
struct LoadLine {
  bool meetsWall = false, aboveTop = false;
  float xw = 0.0f, yw = 0.0f, yAboveTop = 0.0f;
  int segmentStart = 0;
};

LoadLine traceLoadLine(float x, float yg, bool keepExits) {
  LoadLine out;
  const float x1 = GroundPoints.outlineX[1], y1 = GroundPoints.outlineY[1];
  // The load stands on the first layer with thickness at its x.
  int first = 0;
  while (first + 1 < layers::count() && layers::emptyAt(first, x)) ++first;
  const float s = std::tan(layers::phi(first));
  out.aboveTop = yg - s * (x - x1) > y1 && x > x1 && std::fabs(x - x1) > 0.0011f;
  out.yAboveTop = yg - s * (x - x1);

  // The load line at phi, down through the layers towards the wall.
  float x0 = x, y0 = yg, m = s;
  float xw = kNoneBelow, yw = kNoneBelow;
  int segmentStart = 0;
  const int F = RunIndices.runFirstFoundation;
  for (int b = first + 1; b <= layers::count(); ++b) {
    float xb = 0.0f, yb = 0.0f;
    int flag = 0, a1 = 1, b1 = layers::boundaryPoints(b);
    intersectLineWithPolylineAlt(x0, y0, m, a1, b1, layers::boundary(b), xb, yb, flag);
    if (flag != 1) xb = yb = kNoneBelow;
    if (keepExits) {
      WedgeWork.layerExitX[b] = xb;
      WedgeWork.layerExitY[b] = yb;
    }
    int a2 = 1, b2 = F;
    float xs = 0.0f, ys = 0.0f;
    intersectLineWithPolylineAlt(x0, y0, m, a2, b2, layers::runOutline(), xs, ys, flag);
    if (flag == 1) {
      xw = xs;
      yw = ys;
      segmentStart = std::min(a2, b2);
    } else {
      xw = yw = kNoneBelow;
    }
    if (xb < -1e8f) continue;  // boundary b not crossed: the same line goes on
    if (xw > xb) break;        // the line meets the wall first
    x0 = xb;
    y0 = yb;
    m = std::tan(layers::phi(b));
    xw = yw = kNoneBelow;
  }
  out.meetsWall = !(xw < -1e8f || segmentStart < 1);
  out.xw = xw;
  out.yw = yw;
  out.segmentStart = segmentStart;
  return out;
}

}  // namespace

bool rangeOfALoadAtTheReach(float& top, float& bottom) {
  const WedgeWorkRecord& w = WedgeWork;
  const float xR = EarthPressureWork.highestPointX, yR = EarthPressureWork.highestPointY;
  if (!(xR > w.reachStepX) || !(yR > w.reachStepY)) return false;
  const LoadLine atReachLine = traceLoadLine(xR, yR, false);
  if (!atReachLine.meetsWall && !atReachLine.aboveTop) return false;
  top = atReachLine.meetsWall ? atReachLine.yw : atReachLine.yAboveTop;
  bottom = w.reachStepY;
  return top > bottom;
}

float heelPhi() {
  int L0 = 0;
  countLayerCrossingsBefore(std::clamp(RunIndices.runFirstFoundation, 2, kOutlineCopyCapacity), L0);
  return layers::phi(layers::topOfSoil(std::clamp(L0, 0, kLayerCapacity)));
}

float heelWedgeFactor(float theta, float phi) {
  const int F = std::clamp(RunIndices.runFirstFoundation, 2, kOutlineCopyCapacity);
  const auto& X = JointWorkArrays.runX;
  const auto& Y = JointWorkArrays.runY;
  float alpha = 0.0f;
  if (X[F] != X[F - 1]) {
    const float t = std::atan((Y[F] - Y[F - 1]) / (X[F] - X[F - 1]));
    alpha = t > 0.0f ? t - GeometryConstants.pi / 2.0f : t + GeometryConstants.pi / 2.0f;
  }
  if (std::fabs(alpha) >= phi) alpha = std::copysign(phi - 0.001f, alpha);
  const float delta = WallForceSums.pointWallFriction[F - 1];
  const float d = std::cos(theta - phi - delta - alpha);
  return theta > phi && d > 0.0f ? std::sin(theta - phi) / d : 0.0f;
}

namespace {

// Whether strip j has a range on the wall back: its load line met the wall
// back (a run point of kind 300 + j) or passes above its top.
bool stripHasRangeOnWallBack(int j) {
  const int last = std::clamp(RunIndices.runFirstFoundation, 0, kOutlineCopyCapacity);
  for (int i = 1; i <= last; ++i)
    if (RunIndices.pointKind[i] == 300 + j) return true;
  return WedgeWork.stripLoadTop[j] > JointWorkArrays.runY[1];
}

// The planes the strips beyond the reach are tried with.
constexpr int kStripPlanesBeyond = 200;

// Strip j's load (kN/m) from a to b (m), linear between its ends; 0 where
// b is not beyond a.
float stripLoadFromTo(int j, float a, float b) {
  b = std::min(b, JointWorkArrays.runStripX(j, 2));
  return b > a ? (stripLoadAt(j, a) + stripLoadAt(j, b)) / 2.0f * (b - a) : 0.0f;
}

// The strips of a pass as reduceLoadOrdinates leaves them for the trial
// wedges beyond the reach: where each begins behind the top of the wall
// back (m), and whether the first pass spread it (1) or gave it no
// pressure (0: it begins beyond the reach, or no wedge's exit passed its
// end nor cut it); and whether it spread each line load within the reach.
struct StripStarts {
  Arr<float, 1, kRunStripCapacity> x;
  Arr<int, 1, kRunStripCapacity> spread;
  Arr<int, 1, kRunLineLoadCapacity> lineSpread;
};

// Where the load of strip j that the planes beyond the reach (xR) hold
// begins: the reach for a strip the first pass spread (what lies within
// the reach it brings already), its start for any other.
float heldFrom(const StripStarts& starts, int j, float xR) {
  return starts.spread[j] == 1 ? std::max(starts.x[j], xR) : starts.x[j];
}

// Line load j (kN/m) where it stands beyond the reach (xR) and no farther
// than x (m): the plane through x holds it; 0 for any other.
float lineHeldBeyond(int j, float xR, float x) {
  const float P = JointWorkArrays.runLineLoad[j], xl = JointWorkArrays.runLineX[j];
  return P > 0.0f && xl > xR && xl <= x ? P : 0.0f;
}

// The share `share` (kN/m) of the load beyond the reach that line load j
// takes: a pressure (that load times the wedge slope over the height) over
// the range a load at the reach gets (rangeOfALoadAtTheReach). Nothing for
// a load without a range on the wall back (false).
bool takeLineShareAtTheReach(int j, float share) {
  WedgeWorkRecord& w = WedgeWork;
  float top = 0.0f, bottom = 0.0f;
  if (!hasRangeOnWallBack(j) || !rangeOfALoadAtTheReach(top, bottom)) return false;
  w.lineLoadTop[j] = top;
  w.lineLoadBottom[j] = bottom;
  w.lineLoadOrdinate[j] = share * w.wedgeSlope / (top - bottom);
  return true;
}

// The line and strip loads beyond the reach of the soil's own wedges
// (EarthPressureWork highestPointX), taken together by the trial wedges
// beyond it: the planes from the point whose wedge reached farthest
// (WedgeWork.reachStep) through points beyond the reach
// (kStripPlanesBeyond of them, the strips' ends and the line loads) each
// hold every strip's load from its start up to there and every line load
// up to there, at their wedge factor against that of the plane through
// the reach. The largest of them (the plane through the reach holds the
// loads the first pass spread at the factor 1: the strips' parts within
// the reach and the line loads within it), less those loads, is the load
// the loads beyond add at the reach; each takes its share of the load the
// largest plane holds beyond the reach, as a pressure (that load times the
// wedge slope over the height) over its range: a strip the first pass
// spread on its own range, added to its ordinates, any other strip and
// every line load beyond the reach over the range a load at the reach
// gets (rangeOfALoadAtTheReach). One plane holds all the load it passes
// behind: each piece at the plane through itself would take a surcharge
// over the whole ground some times over (Coulomb's wedge of a uniform
// surcharge is that of the soil), and all loads are taken together so that
// a strip cut in two gives what the strip gives, and so does the same load
// as line loads. Each line load beyond the reach was held by the plane
// through itself alone and the thrusts added up: a strip of 1.0 m gave
// 6.74 kN/m where the same load as ten line loads gave 10.24 and the
// planar trial wedge through the heel holds 6.70 (generated wall 25; wall
// 182: 14.19 against 22.62, the wedge 14.34). Strips that passed the reach
// lost that part whole: the strip of 300 kN/m2 over x 11.9 to 12.1 behind
// beispiel, whose wedges end at 11.65, gave H 11.50 kN/m, as without it,
// where the same load as a line load at 12.0 gave 32.49. Nothing where the
// reach gives no plane steeper than phi. Reads JointWorkArrays (the
// loads), the ground line, EarthPressureWork and WedgeWork (reachStep,
// wedgeSlope, the loads' ranges and ordinates); writes the ranges and
// ordinates of the loads of WedgeWork (kN/m2, m).
void addLoadsBeyondWedges(const StripStarts& starts) {
  WedgeWorkRecord& w = WedgeWork;
  const int n = stripCount(), nLine = lineCount();
  const float xs = w.reachStepX, ys = w.reachStepY;
  const float xR = EarthPressureWork.highestPointX, yR = EarthPressureWork.highestPointY;
  if ((n == 0 && nLine == 0) || !(xR > xs) || !(yR > ys)) return;
  const float phi = heelPhi();
  const float atReach = heelWedgeFactor(std::atan((yR - ys) / (xR - xs)), phi);
  if (!(atReach > 0.0f)) return;
  float far = xR, brought = 0.0f;
  for (int j = 1; j <= n; ++j) {
    far = std::max(far, JointWorkArrays.runStripX(j, 2));
    if (starts.spread[j] == 1) brought += stripLoadFromTo(j, starts.x[j], xR);
  }
  for (int j = 1; j <= nLine; ++j) {
    const float P = JointWorkArrays.runLineLoad[j], xl = JointWorkArrays.runLineX[j];
    if (!(P > 0.0f)) continue;
    if (xl > xR) far = std::max(far, xl);
    if (starts.lineSpread[j] == 1) brought += P;
  }
  if (!(far > xR)) return;
  // The load the plane through x holds beyond the loads spread, and its
  // thrust at the reach's factor.
  auto beyond = [&](float x) {
    float sum = 0.0f;
    for (int j = 1; j <= n; ++j) sum += stripLoadFromTo(j, heldFrom(starts, j, xR), x);
    for (int j = 1; j <= nLine; ++j) sum += lineHeldBeyond(j, xR, x);
    return sum;
  };
  float best = brought, xBest = xR;
  auto tryPlane = [&](float x) {
    float y = 0.0f;
    if (!(x > xR) || !groundHeightAt(x, y) || !(y > ys)) return;
    const float ratio = std::min(1.0f, heelWedgeFactor(std::atan((y - ys) / (x - xs)), phi) / atReach);
    const float held = ratio * (brought + beyond(x));
    if (held > best) {
      best = held;
      xBest = x;
    }
  };
  const float width = (far - xR) / static_cast<float>(kStripPlanesBeyond);
  for (int k = 1; k < kStripPlanesBeyond; ++k) tryPlane(xR + width * static_cast<float>(k));
  tryPlane(far);
  for (int j = 1; j <= n; ++j) tryPlane(JointWorkArrays.runStripX(j, 2));
  for (int j = 1; j <= nLine; ++j) tryPlane(JointWorkArrays.runLineX[j]);
  const float held = beyond(xBest);
  const float added = best - brought;
  if (!(added > 0.0f) || !(held > 0.0f)) return;
  for (int j = 1; j <= nLine; ++j) {
    const float share = added * (lineHeldBeyond(j, xR, xBest) / held);
    if (share > 0.0f && takeLineShareAtTheReach(j, share)) w.lineBeyondThrust[j] = share * atReach;
  }
  for (int j = 1; j <= n; ++j) {
    const float share = added * (stripLoadFromTo(j, heldFrom(starts, j, xR), xBest) / held);
    if (!(share > 0.0f)) continue;
    float& top = w.stripTopOrdinate[j];
    float& bottom = w.stripBottomOrdinate[j];
    if (starts.spread[j] == 1) {
      const float height = w.stripLoadTop[j] - w.stripLoadBottom[j];
      if (!(height > 0.0f)) continue;
      top += share * w.wedgeSlope / height;
      bottom += share * w.wedgeSlope / height;
      continue;
    }
    float rangeTop = 0.0f, rangeBottom = 0.0f;
    if (!stripHasRangeOnWallBack(j) || !rangeOfALoadAtTheReach(rangeTop, rangeBottom)) continue;
    w.stripLoadTop[j] = rangeTop;
    w.stripLoadBottom[j] = rangeBottom;
    top = bottom = share * w.wedgeSlope / (rangeTop - rangeBottom);
    w.stripBeyondThrust[j] = share * atReach;
  }
}

}  // namespace

void applyLineLoads() {
  const int nLine = lineCount(), nStrip = stripCount();
  if (nLine == 0 && nStrip == 0) return;
  const float xTask1 = GroundPoints.outlineX[1];
  const float xRun1 = JointWorkArrays.runX[1];
  for (int j = 1; j <= nLine; ++j) {
    const float P = JointWorkArrays.runLineLoad[j], xj = JointWorkArrays.runLineX[j];
    if (P == 0.0f && taskLineValue(j) == 0.0f) continue;
    if (xj < xTask1) continue;
    if (xj <= xRun1) {
      WallForceSums.sumVx += static_cast<double>(xj) * P;
      WallForceSums.sumV += P;
      WallForceSums.groundLoadsOnWallV += P;
    } else {
      spreadLoadBehindWall(j, 2, xj);
      if (ProgramControl.programState > 0) return;
    }
  }
  for (int j = 1; j <= nStrip; ++j) {
    const float qa = JointWorkArrays.runStripLoad(j, 1), qe = JointWorkArrays.runStripLoad(j, 2);
    if (qa == 0.0f && qe == 0.0f && taskStripValue(j, 1) == 0.0f && taskStripValue(j, 2) == 0.0f) continue;
    const float xa = JointWorkArrays.runStripX(j, 1), xe = JointWorkArrays.runStripX(j, 2);
    if (xe < xTask1) continue;
    if (xa <= xRun1) addStripLoadOnWall(j);
    if (xe <= xRun1) continue;
    const float x0 = xa <= xRun1 ? xRun1 + 0.001f : xa;
    spreadLoadBehindWall(j, 3, x0);
    if (ProgramControl.programState > 0) return;
  }
}

void addStripLoadOnWall(const int& j) {
  const float xa = JointWorkArrays.runStripX(j, 1), xe = JointWorkArrays.runStripX(j, 2);
  const float qa = JointWorkArrays.runStripLoad(j, 1), qe = JointWorkArrays.runStripLoad(j, 2);
  const float x1 = JointWorkArrays.runX[1];
  // The part on the wall ends at the top of the wall back, where the part
  // behind it begins (its spread width counts from there): no piece of the
  // strip is carried twice, by the wall and by the soil behind it. A strip
  // that ends on the wall stands on it whole.
  float xEnd = xe, qEnd = qe;
  if (xe > x1) {
    xEnd = x1;
    qEnd = interpolateLinear(qa, qe, xa, xe, xEnd);
  }
  const float F = (qa + qEnd) / 2.0f * (xEnd - xa);
  // A trapezoid whose ordinates add up to 0 carries no force; its centroid is
  // taken at the middle.
  const float sum = qa + qEnd;
  const float xc = sum != 0.0f ? xa + (xEnd - xa) / 3.0f * (qa + 2.0f * qEnd) / sum : (xa + xEnd) / 2.0f;
  WallForceSums.sumVx += static_cast<double>(xc) * F;
  WallForceSums.sumV += F;
  WallForceSums.groundLoadsOnWallV += F;
}

void spreadLoadBehindWall(const int& j, const int& kind, const float& x) {
  const int code = kind * 100 + j;
  // Ground height at the load.
  float yg = 0.0f;
  if (!groundHeightAt(x, yg)) {
    raiseWallError(kMsgLoadOffGround);
    return;
  }
  const LoadLine line = traceLoadLine(x, yg, true);
  // Noted here and told after the pass (secondEarthPressurePass): the
  // trial wedge through the run's point takes the load where it runs.
  if (line.aboveTop) TrialWedgeFloor.loadAboveTop = 1;
  if (!line.meetsWall) {
    // A load line that passes above the top of the wall back: the load's
    // range begins where the line passes the top's x, above the wall, and
    // the wall back takes the part of it below its top (the load is not
    // applied in full, as 3508 says). Its range had no top at all, and the
    // first pass spread the load down from the frame's origin: a height of
    // 0 there, no pressure (or one of the wrong sign).
    if (line.aboveTop) setLoadRangeTop(j, kind, line.yAboveTop);
    return;
  }
  const int at = line.segmentStart;
  if (!insertRunPoint(at + 1, line.xw, line.yw, code, WallForceSums.pointWallFriction[at], 0)) return;
  setLoadRangeTop(j, kind, line.yw);
}

void reduceLoadOrdinates() {
  const float reach = EarthPressureWork.highestPointX;
  const float slope = WedgeWork.wedgeSlope;
  const float x1 = JointWorkArrays.runX[1];
  StripStarts starts;
  WedgeWork.lineBeyondThrust.fill(0.0f);
  WedgeWork.stripBeyondThrust.fill(0.0f);
  for (int j = 1; j <= lineCount(); ++j) {
    float& o = WedgeWork.lineLoadOrdinate[j];
    const bool within = JointWorkArrays.runLineX[j] <= reach;
    starts.lineSpread[j] = within && o != 0.0f ? 1 : 0;
    o = within ? o * slope : 0.0f;
  }
  for (int j = 1; j <= stripCount(); ++j) {
    const float xa = JointWorkArrays.runStripX(j, 1), xe = JointWorkArrays.runStripX(j, 2);
    float& top = WedgeWork.stripTopOrdinate[j];
    float& bottom = WedgeWork.stripBottomOrdinate[j];
    starts.x[j] = (xa < x1 && x1 < xe) ? x1 + 0.001f : xa;
    starts.spread[j] = starts.x[j] <= reach && (top != 0.0f || bottom != 0.0f) ? 1 : 0;
    top = starts.spread[j] == 1 ? top * slope : 0.0f;
    bottom = starts.spread[j] == 1 ? bottom * slope : 0.0f;
  }
  addLoadsBeyondWedges(starts);
}

namespace {

WholeWallDiagramRecord& diagramOfVariant() {
  return WholeWallLoads.variant[std::clamp(RunIndices.variantFlag, 1, 2)];
}

// Scales an ordinate computed for the load `kept` to the load `now` (the
// ordinates are proportional to the load); 0 when either is 0.
float scaled(float ordinate, float now, float kept) { return kept != 0.0f ? ordinate * (now / kept) : 0.0f; }

// The point of the wall back that the pass's first pass inserted where the
// range of load `code` (-(200 + j) line load j, -(300 + j) strip j) ends,
// moved to the end of the kept range, y: the steps of the second pass then
// end where the range does, and none straddles it. A range ending at or
// beyond the wall back's ends needs no point.
void moveRangeEnd(int code, float y) {
  auto& X = JointWorkArrays.runX;
  auto& Y = JointWorkArrays.runY;
  for (int i = 2; i <= RunIndices.runFirstFoundation; ++i)
    if (RunIndices.pointKind[i] == code) {
      removeRunPoint(i);
      break;
    }
  const int F = RunIndices.runFirstFoundation;
  if (!(y < Y[1] && y > Y[F])) return;
  for (int i = 2; i <= F; ++i) {
    if (Y[i] == y || Y[i - 1] == y) return;
    if (!(std::min(Y[i - 1], Y[i]) < y && y < std::max(Y[i - 1], Y[i]))) continue;
    const float x = interpolateLinear(X[i - 1], X[i], Y[i - 1], Y[i], y);
    insertRunPoint(i, x, y, code, WallForceSums.pointWallFriction[i - 1], 0);
    return;
  }
}

}  // namespace

void forgetWholeWallLoads() { diagramOfVariant().kept = 0; }

void keepWholeWallLoads() {
  const WedgeWorkRecord& w = WedgeWork;
  const JointWorkArraysRecord& J = JointWorkArrays;
  WholeWallDiagramRecord& k = diagramOfVariant();
  k.lineCount = lineCount();
  k.stripCount = stripCount();
  for (int j = 1; j <= k.lineCount; ++j) {
    k.lineX[j] = J.runLineX[j];
    k.lineLoad[j] = J.runLineLoad[j];
    k.lineOrdinate[j] = w.lineLoadOrdinate[j];
    k.lineTop[j] = w.lineLoadTop[j];
    k.lineBottom[j] = w.lineLoadBottom[j];
    k.lineMinimumShare[j] = w.lineMinimumShare[j];
    k.lineMinimumOrdinate[j] = w.lineMinimumOrdinate[j];
    k.lineMinimumOverBack[j] = w.lineMinimumOverBack[j];
  }
  for (int j = 1; j <= k.stripCount; ++j) {
    for (int e = 1; e <= 2; ++e) {
      k.stripX(j, e) = J.runStripX(j, e);
      k.stripLoad(j, e) = J.runStripLoad(j, e);
    }
    k.stripTopOrdinate[j] = w.stripTopOrdinate[j];
    k.stripBottomOrdinate[j] = w.stripBottomOrdinate[j];
    k.stripTop[j] = w.stripLoadTop[j];
    k.stripBottom[j] = w.stripLoadBottom[j];
    k.stripMinimumShare[j] = w.stripMinimumShare[j];
    k.stripMinimumOrdinate[j] = w.stripMinimumOrdinate[j];
    k.stripMinimumOverBack[j] = w.stripMinimumOverBack[j];
  }
  k.kept = 1;
}

void takeWholeWallLoads() {
  const WholeWallDiagramRecord& k = diagramOfVariant();
  const JointWorkArraysRecord& J = JointWorkArrays;
  if (k.kept != 1 || k.lineCount != lineCount() || k.stripCount != stripCount()) return;
  for (int j = 1; j <= k.lineCount; ++j)
    if (k.lineX[j] != J.runLineX[j]) return;
  for (int j = 1; j <= k.stripCount; ++j)
    if (k.stripX(j, 1) != J.runStripX(j, 1) || k.stripX(j, 2) != J.runStripX(j, 2)) return;
  WedgeWorkRecord& w = WedgeWork;
  for (int j = 1; j <= k.lineCount; ++j) {
    w.lineLoadOrdinate[j] = scaled(k.lineOrdinate[j], J.runLineLoad[j], k.lineLoad[j]);
    w.lineLoadTop[j] = k.lineTop[j];
    w.lineLoadBottom[j] = k.lineBottom[j];
    w.lineMinimumShare[j] = k.lineMinimumShare[j];
    w.lineMinimumOrdinate[j] = scaled(k.lineMinimumOrdinate[j], J.runLineLoad[j], k.lineLoad[j]);
    w.lineMinimumOverBack[j] = scaled(k.lineMinimumOverBack[j], J.runLineLoad[j], k.lineLoad[j]);
    moveRangeEnd(-(200 + j), k.lineBottom[j]);
  }
  for (int j = 1; j <= k.stripCount; ++j) {
    w.stripTopOrdinate[j] = scaled(k.stripTopOrdinate[j], J.runStripLoad(j, 1), k.stripLoad(j, 1));
    w.stripBottomOrdinate[j] = scaled(k.stripBottomOrdinate[j], J.runStripLoad(j, 2), k.stripLoad(j, 2));
    w.stripLoadTop[j] = k.stripTop[j];
    w.stripLoadBottom[j] = k.stripBottom[j];
    w.stripMinimumShare[j] = k.stripMinimumShare[j];
    // Uniform over its range, it follows the strip's whole load (a strip
    // may begin at 0).
    w.stripMinimumOrdinate[j] = scaled(k.stripMinimumOrdinate[j], J.runStripLoad(j, 1) + J.runStripLoad(j, 2),
                                       k.stripLoad(j, 1) + k.stripLoad(j, 2));
    w.stripMinimumOverBack[j] = scaled(k.stripMinimumOverBack[j], J.runStripLoad(j, 1) + J.runStripLoad(j, 2),
                                       k.stripLoad(j, 1) + k.stripLoad(j, 2));
    moveRangeEnd(-(300 + j), k.stripBottom[j]);
  }
  w.loadsOfWholeWall = 1;
}

void computeLoadEarthPressure(const int& i, const int& L0, const float& x, const float& y, const float& ds, float& eh,
                              float& ev) {
  eh = 0.0f;
  ev = 0.0f;
  const float ps = JointWorkArrays.activeShare, pe = JointWorkArrays.atRestShare;
  if (pe == 0.0f) return;
  const bool drawn = ps <= pe;
  const float yTop = JointWorkArrays.runY[1];  // the top of the wall back
  float x0 = x, y0 = y;
  float sumPhiL = 0.0f, sumGammaL = 0.0f, sumL = 0.0f, sigmaV = 0.0f;
  float sigma0 = 0.0f;
  bool sigma0Done = false;
  float endX = x0, endY = y0;

  for (int L = std::clamp(L0, 0, kLayerCapacity); L >= 0; --L) {
    const float m = std::tan(layers::phi(L));
    // Groundwater crossing, searched from the last point of the table.
    float xg = kNoIntersection, yg = kNoIntersection;
    if (CalcOptions.groundwaterOn == kYes && layers::waterPoints() >= 2) {
      int a = layers::waterPoints(), b = 1, flag = 0;
      intersectLineWithPolylineAlt(x0, y0, m, a, b, layers::water(), xg, yg, flag);
      if (flag != 1) xg = yg = kNoIntersection;
    }
    // Wall crossing above the step.
    float xw = kNoIntersection, yw = kNoIntersection;
    if (i - 1 >= 2) {
      int a = i - 1, b = 1, flag = 0;
      intersectLineWithPolylineAlt(x0, y0, m, a, b, layers::runOutline(), xw, yw, flag);
      if (flag != 1 || xw <= x0) xw = yw = kNoIntersection;
    }
    // Crossing with the upper boundary of the layer.
    float xb = kNoIntersection, yb = kNoIntersection;
    bool found = false;
    const int nb = layers::boundaryPoints(L);
    for (int k = 2; k <= nb && !found; ++k) {
      const float Xa = SoilLayers.boundaryX(L, k - 1), Ya = SoilLayers.boundaryY(L, k - 1);
      const float Xb = SoilLayers.boundaryX(L, k), Yb = SoilLayers.boundaryY(L, k);
      if (!(Xb > x0 - 0.0001f)) continue;
      float xs = 0.0f, ys = 0.0f;
      int flag = 0;
      intersectLineWithSegmentAlt(x0, y0, m, Xa, Ya, Xb, Yb, xs, ys, flag);
      if (flag == 1 && xs >= x0 - 0.0001f) {
        xb = xs;
        yb = ys;
        found = true;
      }
    }
    if (!found) {
      raiseWallError(kMsgSpreadMissesBoundary);
      return;
    }
    WedgeWork.spreadLineX[L] = xb;
    WedgeWork.spreadLineY[L] = yb;

    bool atWall = false, atTop = false;
    float xc = 0.0f;
    if (x0 < xw && xw < xb) {
      endX = xw;
      endY = yw;
      atWall = true;
    } else if (xb < x0 - 0.0001f || xw < xb) {
      raiseWallError(kMsgSpreadBeyondWall);
      return;
    } else {
      endX = xb;
      endY = yb;
      if (y0 < yTop && yTop <= yb) {
        atTop = true;
        xc = x0 + (yTop - y0) / m;
      }
    }
    if (drawn) {
      drawRunLine(x0, y0, endX, endY, 14);
      flushRunDrawing();
    }
    if (atTop) {
      endX = xc;
      endY = yTop;
      float top = 0.0f;
      computeOverburdenStress(L + 1, xc, yTop, top, sigmaV);
    }
    float length = 0.0f;
    const float weighed = surchargeLoadsWeighPart(L, x0, y0, endX, endY, xg, yg, length);
    sumL += length;
    sumPhiL += layers::phi(L) * length;
    sumGammaL += weighed;
    if (!sigma0Done && (atWall || atTop || L == 0)) {
      // A spread line without length (a step at the level of the wall top)
      // takes the values of its own layer.
      const float phiMean = sumL > 0.0f ? sumPhiL / sumL : layers::phi(L);
      const float gammaMean = sumL > 0.0f ? sumGammaL / sumL : layers::gamma(L);
      float k0 = 0.0f;
      computeInclinedPressureCoefficient(CalcOptions.earthPressureStandard, phiMean, 0.0f, k0);
      const float level = atWall ? yw : yTop;
      sigma0 = PartialFactors.wallSurchargeFactor * k0 * (sigmaV + (level - y) * gammaMean);
      sigma0Done = true;
    }
    if (atWall) break;
    x0 = endX;
    y0 = endY;
  }

  if (endX > WedgeWork.savedFarthestX) {
    WedgeWork.savedFarthestX = endX;
    WedgeWork.savedFarthestY = endY;
    int n = 0;
    for (int L = 0; L <= std::clamp(L0, 0, kLayerCapacity) && n < kLoadSpreadCapacity - 1; ++L) {
      ++n;
      WedgeWork.loadSpreadX[n] = WedgeWork.spreadLineX[L];
      WedgeWork.loadSpreadY[n] = WedgeWork.spreadLineY[L];
    }
    ++n;
    WedgeWork.loadSpreadX[n] = x;
    WedgeWork.loadSpreadY[n] = y;
    WedgeWork.loadSpreadCount = n;
  }

  const float tanDelta0 = std::tan(layers::delta0(L0));
  eh = sigma0 * ds;
  ev = sigma0 * tanDelta0 * ds;
  float sigmaL = 0.0f;
  computeSurfaceLoadPressure(kLoadFormulaDefault, x, y, sigmaL);
  eh += sigmaL * ds;
  ev += sigmaL * tanDelta0 * ds;
}

void computeSurfaceLoadPressure(const int& option, const float& x, const float& y, float& sigma) {
  PartialFactors.currentLoadFactor = 1.0f;
  const int type = option == 3 ? 3 : 4;
  sigma = 0.0f;
  const int code = CalcOptions.earthPressureStandard;
  if (code != 1 && code != 2) return;
  const float factor = PartialFactors.currentLoadFactor;
  const float x1 = JointWorkArrays.runX[1], y1 = JointWorkArrays.runY[1];
  for (int j = 1; j <= lineCount(); ++j)
    addStripLoadPressure(x, y, x1, y1, JointWorkArrays.runLineX[j], JointWorkArrays.runLineLoad[j], type, factor,
                         sigma);
  for (int j = 1; j <= stripCount(); ++j) {
    const float xa = JointWorkArrays.runStripX(j, 1), xe = JointWorkArrays.runStripX(j, 2);
    const float qa = JointWorkArrays.runStripLoad(j, 1), qe = JointWorkArrays.runStripLoad(j, 2);
    if (!(xe > x1)) continue;
    const float xStart = std::max(xa, x1);
    if (qa == qe) {
      const float a1 = std::atan((xStart - x) / (y1 - y));
      const float a2 = std::atan((xe - x) / (y1 - y));
      if (a1 + a2 > 0.0f) sigma += factor * qa * stripFormula(type, a1, a2);
      continue;
    }
    // A strip with different end values: ten pieces, each a line load of its
    // trapezoid force at its centroid.
    constexpr int kPieces = 10;
    const float w = (xe - xStart) / static_cast<float>(kPieces);
    for (int p = 0; p < kPieces; ++p) {
      const float xs = xStart + w * static_cast<float>(p);
      const float xt = xs + w;
      const float qs = interpolateLinear(qa, qe, xa, xe, xs);
      const float qt = interpolateLinear(qa, qe, xa, xe, xt);
      const float sum = qs + qt;
      if (sum == 0.0f) continue;
      const float force = sum / 2.0f * w;
      const float xc = xs + w / 3.0f * (qs + 2.0f * qt) / sum;
      addStripLoadPressure(x, y, x1, y1, xc, force, type, factor, sigma);
    }
  }
}

void addStripLoadPressure(const float& x, const float& y, const float& xr, const float& yr, const float& xl,
                          const float& p, const int& formulaType, const float& factor, float& sum) {
  if (xr >= xl) return;
  const float w = std::min(1.0f, 0.9f * (xl - xr));
  const float q = p / w * factor;
  const float a1 = std::atan(((xl - x) - w / 2.0f) / (yr - y));
  const float a2 = std::atan(((xl - x) + w / 2.0f) / (yr - y));
  if (a1 + a2 > 0.0f) sum += q * stripFormula(formulaType, a1, a2);
}

void computeInclinedPressureCoefficient(const int& code, const float& phi, const float& beta, float& k) {
  if (code != 1 && code != 2) return;
  const float sPhi = std::sin(phi), sBeta = std::sin(beta), cBeta = std::cos(beta);
  const float denominator = sPhi - sBeta * sBeta;
  // phi = 0 on level ground: the limit 1 - sin phi.
  const float m = denominator != 0.0f ? cBeta * cBeta * (sPhi - sPhi * sPhi) / denominator : cBeta * cBeta * (1.0f - sPhi);
  if (code == 1) {
    k = m * (1.0f + sBeta * std::sqrt(sPhi * (1.0f - sPhi) /
                                      (sPhi * (1.0f + sBeta * sBeta) - sBeta * sBeta * (1.0f + sPhi * sPhi))));
    if (beta == 0.0f) k = m;
  } else {
    const float t = std::tan(beta);
    const float v = m != 0.0f ? 1.0f / (t * t + 1.0f / m) : 0.0f;
    k = v > 0.0f ? m * (1.0f + t * std::sqrt(v)) : m;
  }
}

void computeOverburdenStress(const int& n, const float& x, const float& y, float& top, float& sigma) {
  sigma = 0.0f;
  top = y;
  // Without groundwater (or where the table does not reach) every part
  // weighs with the unit weight above water, whatever the elevations.
  float w = -1e10f;
  if (CalcOptions.groundwaterOn == kYes && layers::waterPoints() >= 2) {
    for (int k = 2; k <= layers::waterPoints(); ++k) {
      const float xa = WaterLines.gwX[k - 1], xb = WaterLines.gwX[k];
      if (xa <= x && x <= xb) w = interpolateLinear(WaterLines.gwY[k - 1], WaterLines.gwY[k], xa, xb, x);
    }
    if (w == kNoInterpolation) w = -1e10f;
  }
  float level = y;
  for (int b = std::min(n - 1, kLayerCapacity); b >= 0; --b) {
    const int count = layers::boundaryPoints(b);
    for (int k = 2; k <= count; ++k) {
      const float xa = SoilLayers.boundaryX(b, k - 1), xb = SoilLayers.boundaryX(b, k);
      if (!(xa < x && x <= xb)) continue;
      const float hb = interpolateLinear(SoilLayers.boundaryY(b, k - 1), SoilLayers.boundaryY(b, k), xa, xb, x);
      top = hb;
      if (level >= w)
        sigma += (hb - level) * layers::gamma(b);
      else if (hb >= w)
        sigma += (hb - w) * layers::gamma(b) + (w - level) * layers::gammaBuoyant(b);
      else
        sigma += (hb - level) * layers::gammaBuoyant(b);
      level = hb;
    }
  }
}
