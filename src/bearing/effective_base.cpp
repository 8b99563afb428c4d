#include "bearing/effective_base.h"

#include <algorithm>
#include <cmath>

#include "bearing/bearing_driver_work.h"
#include "bearing/bearing_messages.h"
#include "bearing/bearing_pictures.h"
#include "bearing/foundation_load.h"
#include "draw/numeric_helpers.h"
#include "draw/pen.h"
#include "kit/graphics/graphics.h"
#include "model/geometry/interpolate_linear.h"
#include "model/geometry/intersections.h"
#include "model/geometry/polyline_ref.h"
#include "model/geometry/segment_tables.h"
#include "model/geometry/ties.h"
#include "model/messages/messages.h"
#include "model/methods/bearing_methods.h"
#include "model/records/records.h"

namespace {

int groundCount() { return std::clamp(SoilLayers.boundaryPointCount[0], 0, kPolylinePoints); }
float Xg(int k) { return SoilLayers.boundaryX(0, k); }
float Yg(int k) { return SoilLayers.boundaryY(0, k); }

float effectiveBaseBaseHeightAt(float x) {
  const FoundationBaseRecord& B = FoundationBase;
  return interpolateLinear(B.leftY, B.rightY, B.leftX, B.rightX, x);
}

int colour(int slot) { return ProgramControl.drawingColours.colour[slot]; }

// Copies points 1..k of the polyline into a 30-point line, each lowered by
// `drop`. False when k exceeds the line's capacity (error 1056 where
// `noted`).
bool copyInto(GroundCopy& line, const CheckGroundLine& ground, int k, float drop, bool noted = true) {
  if (k > kFailureGroundCapacity) {
    if (noted) raiseBearingError(kMsgGroundLineFull);
    return false;
  }
  for (int i = 1; i <= k; ++i) {
    line.x[i] = ground.x[i];
    line.y[i] = ground.y[i] - drop;
  }
  line.count = k;
  return true;
}

void drawFailureGround() {
  const GroundCopy& f = BearingWork.failureGround;
  if (f.count < 1) return;
  movePenTo(f.x[1], f.y[1]);
  for (int i = 2; i <= f.count; ++i) drawDashedLine(f.x[i], f.y[i], 1, 3);
  gfx::flushGraphics();
}

}  // namespace

void computeEffectiveBase() {
  BearingWorkRecord& W = BearingWork;
  const FoundationBaseRecord& B = FoundationBase;
  const int ng = groundCount();
  bool found = false;
  for (int k = 2; k <= ng && !found; ++k) found = Xg(k - 1) <= B.rightX && B.rightX <= Xg(k);
  if (!found) return raiseBearingError(kMsgBaseEndBeyondGround);

  if ((W.resultantXS - B.leftX) > (B.rightX - W.resultantXR)) {
    W.xB = B.rightX;
    W.yB = B.rightY;
    W.xA = B.rightX - 2.0f * (B.rightX - W.resultantXR);
    W.yA = effectiveBaseBaseHeightAt(W.xA);
  } else {
    W.xA = B.leftX;
    W.yA = B.leftY;
    W.xB = B.leftX + 2.0f * (W.resultantXR - B.leftX);
    W.yB = effectiveBaseBaseHeightAt(W.xB);
  }
  if (chosenBearingMethod().baseTakenLevel) {
    const float lower = std::min(W.yA, W.yB);
    W.yA = lower;
    W.yB = lower;
  }
  W.effectiveWidth = W.xB - W.xA;
  FoundationBase.baseLength = 1.0f;
  W.effectiveArea = W.effectiveWidth;
}

namespace {

// The check's polyline in `ground` and the failure ground line in
// BearingWork lowered through A, with the ground height over the left base
// end; `noted` reports the warnings 1047 and 4069 (the line of a pass that
// only needs the resistance in front repeats no warning). False when the
// outline in front of the base never meets the ground line or a line would
// need more points than it holds (error 1056).
bool traceGroundInFront(CheckGroundLine& ground, bool noted) {
  BearingWorkRecord& W = BearingWork;
  const FoundationBaseRecord& B = FoundationBase;
  const bool deepGroundNoted = chosenBearingMethod().deepGroundNoted && noted;
  const int ng = groundCount();
  for (int k = 2; k <= ng; ++k) {
    if (Xg(k - 1) <= B.leftX && B.leftX <= Xg(k)) {
      W.groundLevelAtBase1 = interpolateLinear(Yg(k - 1), Yg(k), Xg(k - 1), Xg(k), B.leftX);
      const float d = W.groundLevelAtBase1 - B.leftY;
      const float reach = 4.0f * std::min(std::fabs(W.resultantXR - W.xA), std::fabs(W.resultantXR - W.xB));
      if (d > reach && deepGroundNoted) reportMessage(kMsgEmbedmentDeep);
    }
  }

  // Where the outline in front of the base meets the ground-line table.
  int a1 = WallModel.lastWallPoint;
  int b1 = std::clamp(WallModel.outlineCount, 0, kOutlineCapacity);
  int a2 = 1;
  int b2 = ng;
  float xi = 0, yi = 0;
  int flag = 0;
  if (a1 >= 1 && a1 < b1 && ng >= 2)
    intersectPolylines(a1, b1, polyline(GroundPoints.outlineX.data(), GroundPoints.outlineY.data(), kOutlineCapacity),
                       a2, b2, polylineRow(SoilLayers.boundaryX, SoilLayers.boundaryY, 0), xi, yi, flag);
  if (flag != 1) {
    // The ground passes below the foundation's front corner: the base does
    // not rest on the ground there, and no check of the base can be made.
    // A warning; the phase leaves those checks out, as for a resultant off
    // the base.
    if (noted) {
      reportMessage(kMsgFrontMissesGround);
      BearingCheck.missedBaseMessage = kMsgFrontMissesGround;
    }
    return false;
  }
  // The ground in front of the wall is the segment the outline crosses. A
  // crossing on a point of the ground line (ties::onCorner) lies on
  // the segment that ends there, in front of the wall, however the rounding
  // of the crossing put it.
  int s = std::min(a2, b2);
  if (s >= 2 && ties::onCorner(xi, Xg(s))) s = s - 1;

  // The polyline: the table up to the crossed segment, then A and the far end.
  for (int k = 1; k <= s; ++k) {
    ground.x[k] = Xg(k);
    ground.y[k] = Yg(k);
  }
  int n = s;
  if (xi < W.xA) {
    const float h = interpolateLinear(Yg(s), Yg(s + 1), Xg(s), Xg(s + 1), W.xA);
    ground.x[++n] = W.xA;
    ground.y[n] = h;
    ground.x[++n] = Xg(ng);
    ground.y[n] = h;
  } else {
    if (W.xA > ground.x[n]) ++n;
    ground.x[n] = W.xA;
    ground.y[n] = W.groundLevelAtBase1;
    ground.x[++n] = Xg(ng);
    ground.y[n] = W.groundLevelAtBase1;
  }
  ground.count = n;

  // The failure ground line: the polyline up to its first point at A, lowered
  // so that it passes through A.
  for (int k = n; k >= 1; --k)
    if (ground.x[k] == W.xA && !copyInto(W.failureGround, ground, k, ground.y[k] - W.yA, noted)) return false;
  return true;
}

}  // namespace

void buildFailureGroundLine(CheckGroundLine& ground) {
  if (!traceGroundInFront(ground, true)) return;
  drawFailureGround();
  movePenTo(ground.x[1], ground.y[1]);
  for (int i = 2; i <= ground.count - 1; ++i) drawLineTo(ground.x[i], ground.y[i], colour(6));
  gfx::flushGraphics();
}

void buildResistanceGroundLine() {
  BearingWork.failureGround.count = 0;
  CheckGroundLine ground{};
  if (!traceGroundInFront(ground, false)) BearingWork.failureGround.count = 0;
}

void findBearingLayerAtPoint(const float& x, const float& y, int& layer) {
  const int count = std::clamp(SoilLayers.layerCount, 0, kLayerCapacity);
  for (int i = count; i >= 0; --i) {
    const int points = std::clamp(SoilLayers.boundaryPointCount[i], 0, kPolylinePoints);
    for (int j = 2; j <= points; ++j) {
      const float xa = SoilLayers.boundaryX(i, j - 1);
      const float xb = SoilLayers.boundaryX(i, j);
      if (!(xa <= x && x <= xb)) continue;
      const float h = interpolateLinear(SoilLayers.boundaryY(i, j - 1), SoilLayers.boundaryY(i, j), xa, xb, x);
      if (h > y) {
        if (i + 1 > count)
          return raiseBearingError(kMsgBodyBelowLowestBoundary);  // below the lowest layer: no soil parameters there
        layer = i + 1;
        return;
      }
    }
  }
  raiseBearingError(kMsgBodyPointInNoLayer);
}

void insertGroundPoint(const int& target, CheckGroundLine& ground, const float& x1, const float& y1,
                       const float& x2, const float& y2) {
  const bool table = target < kInsertIntoPolyline;
  // Work on a copy; it replaces the line only when every insertion fitted.
  CheckGroundLine line{};
  const int capacity = table ? kPolylinePoints : kCheckGroundCapacity;
  if (table) {
    line.count = groundCount();
    for (int k = 1; k <= line.count; ++k) {
      line.x[k] = Xg(k);
      line.y[k] = Yg(k);
    }
  } else {
    line = ground;
    line.count = std::clamp(line.count, 0, kCheckGroundCapacity);
  }
  auto insertAt = [&](int k, float x, float y) {
    if (line.count >= capacity) return false;
    for (int i = line.count; i >= k; --i) {
      line.x[i + 1] = line.x[i];
      line.y[i + 1] = line.y[i];
    }
    line.x[k] = x;
    line.y[k] = y;
    ++line.count;
    return true;
  };
  auto commit = [&]() {
    if (table) {
      SoilLayers.boundaryPointCount[0] = line.count;
      for (int k = 1; k <= line.count; ++k) {
        SoilLayers.boundaryX(0, k) = line.x[k];
        SoilLayers.boundaryY(0, k) = line.y[k];
      }
      computeLayerBoundarySegments();
    } else {
      ground = line;
    }
  };

  // The first point: it takes the place of a point at the same x (in the
  // table that alone is the whole change) or goes in between.
  int p1 = 0;
  for (int k = 2; k <= line.count; ++k) {
    if (line.x[k] == x1) {
      line.y[k] = y1;
      if (!table) return commit();
      p1 = k;
      break;
    }
    if (line.x[k - 1] < x1 && x1 < line.x[k]) {
      if (!insertAt(k, x1, y1)) return raiseBearingError(kMsgGroundLineFull);
      p1 = k;
      break;
    }
  }
  if (p1 == 0) return;  // (x1, y1) beyond the line: nothing is inserted

  // Points between the two go.
  for (int k = p1 + 1; k <= line.count;) {
    if (line.x[k] < x2) {
      for (int i = k; i < line.count; ++i) {
        line.x[i] = line.x[i + 1];
        line.y[i] = line.y[i + 1];
      }
      --line.count;
      k = p1 + 1;
    } else {
      ++k;
    }
  }

  // The second point, in the same way.
  for (int k = 2; k <= line.count; ++k) {
    if (line.x[k] == x2) {
      line.y[k] = y2;
      break;
    }
    if (line.x[k - 1] < x2 && x2 < line.x[k]) {
      if (!insertAt(k, x2, y2)) return raiseBearingError(kMsgGroundLineFull);
      break;
    }
  }
  commit();
}

void buildSubstituteGroundLine(CheckGroundLine& ground) {
  BearingWorkRecord& W = BearingWork;
  const BearingMethodTraits& method = chosenBearingMethod();
  saveGroundLine();
  W.savedFailureGround = W.failureGround;
  GroundCopy& f = W.failureGround;

  if (W.variant == 1 && W.slopeFlag == 1) {
    const int d = W.dropIndex;
    if (d < 2 || d > f.count) return raiseBearingError(kMsgBodyUndetermined);
    const float dx = W.xA - W.dropX;
    const float dy = W.groundLevelAtBase1 - W.yA;
    float beta = std::atan((f.y[d] - f.y[d - 1]) / (f.x[d] - f.x[d - 1]));
    int layer = 0;
    findBearingLayerAtPoint((f.x[d - 1] + f.x[d]) / 2.0f, (f.y[d - 1] + f.y[d]) / 2.0f - 0.001f, layer);
    if (ProgramControl.programState > 0) return;
    const float phi = SoilLayers.parameters(layer, kSoilPhi) / 180.0f * GeometryConstants.pi;
    if (beta > phi) beta = phi - 0.00001f;
    W.substituteSlopeAngle = beta;
    if (dx > (W.xA - W.xP) / 3.0f && method.dropInFrontNoted)
      reportMessage(kMsgSubstituteSlopeFar);
    const float h = dy + 0.8f * dx * std::tan(beta);
    if (h > 2.0f * W.effectiveWidth && method.depthLimitTwiceWidth) reportMessage(kMsgSubstituteSlopeHigh);

    const float p1x = W.dropX + 0.2f * dx;
    const float p1y = W.groundLevelAtBase1;
    const float p2y = W.yA + h;
    insertGroundPoint(kInsertIntoPolyline, ground, p1x, p1y, W.xA, p2y);
    if (ProgramControl.programState > 0) return;
    insertGroundPoint(kInsertIntoGroundTable, ground, p1x, p1y, W.xA, p2y);
    if (ProgramControl.programState > 0) return;

    const int ng = groundCount();
    for (int k = 1; k <= ng; ++k)
      if (Xg(k) > W.xA) SoilLayers.boundaryY(0, k) = W.yA + h;
    computeLayerBoundarySegments();
    float level = 0.0f;
    bool haveLevel = false;
    for (int k = 1; k <= ground.count; ++k) {
      if (!haveLevel && ground.x[k] >= W.xA) {
        level = ground.y[k];
        haveLevel = true;
      }
      if (haveLevel && ground.x[k] > W.xA) ground.y[k] = level;
    }
    GroundCopy& s = W.substituteGround;
    s.count = groundCount();
    for (int k = 1; k <= kFailureGroundCapacity; ++k) {
      s.x[k] = SoilLayers.boundaryX(0, k);
      s.y[k] = SoilLayers.boundaryY(0, k);
    }
    W.substituteGroundOn = 1;

    // The failure ground line: the polyline up to A, lowered by h, without
    // repeated abscissae.
    int m = 0;
    for (int k = 1; k <= ground.count; ++k) {
      if (!(ground.x[k] <= W.xA)) continue;
      if (m >= kFailureGroundCapacity) return raiseBearingError(kMsgGroundLineFull);
      ++m;
      f.x[m] = ground.x[k];
      f.y[m] = ground.y[k] - h;
    }
    f.count = m;
    for (int k = 2; k <= f.count;) {
      if (f.x[k] == f.x[k - 1]) {
        for (int i = k; i < f.count; ++i) {
          f.x[i] = f.x[i + 1];
          f.y[i] = f.y[i + 1];
        }
        --f.count;
      } else {
        ++k;
      }
    }
    W.savedFailureGround = f;
  } else if (W.variant == 2 && W.slopeFlag == 1) {
    int k = 0;
    for (int i = 1; i <= ground.count && k == 0; ++i)
      if (ground.x[i] == W.xA) k = i;
    if (k > 0) {
      const float level = ground.y[k];
      for (int i = 1; i < k; ++i) ground.y[i] = level;
      const int ng = groundCount();
      for (int j = 2; j <= ng; ++j) {
        if (Xg(j - 1) < W.xA && W.xA < Xg(j)) {
          // The table is full: the point cannot be inserted.
          if (ng >= kPolylinePoints) return raiseBearingError(kMsgGroundLineFull);
          for (int i = ng; i >= j; --i) {
            SoilLayers.boundaryX(0, i + 1) = Xg(i);
            SoilLayers.boundaryY(0, i + 1) = Yg(i);
          }
          SoilLayers.boundaryX(0, j) = W.xA;
          SoilLayers.boundaryY(0, j) = level;
          SoilLayers.boundaryPointCount[0] = ng + 1;
          break;
        }
      }
      for (int i = 1; i <= groundCount(); ++i)
        if (Xg(i) < W.xA) SoilLayers.boundaryY(0, i) = level;
      computeLayerBoundarySegments();
    }
    for (int i = 1; i < f.count; ++i) f.y[i] = f.y[f.count];
    W.savedFailureGround = f;
  } else if (W.variant == 4) {
    for (int k = 1; k <= ground.count; ++k)
      if (ground.x[k] == W.xA) {
        if (!copyInto(f, ground, k, 0.0f)) return;
        break;
      }
    W.savedFailureGround = f;
  }

  drawBearingSystemPicture(0);
  doNothing(0);
  if (ground.count >= 1) movePenTo(ground.x[1], ground.y[1]);
  gfx::flushGraphics();
  drawFailureGround();
}
