#include "wall/wall_frame.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "draw/world_window.h"
#include "kit/base/check.h"
#include "model/geometry/segment_tables.h"
#include "model/outline/outline_offsets.h"
#include "model/records/calc_options.h"
#include "model/records/load_tables.h"
#include "model/records/result_sets.h"
#include "model/records/run_results.h"
#include "model/records/soil_layers.h"
#include "model/records/task_coordinates.h"
#include "model/records/wall.h"
#include "model/records/water_lines.h"
#include "wall/records/earth_pressure_results.h"
#include "wall/records/joint_diagram_work.h"
#include "wall/records/joint_work_arrays.h"
#include "wall/records/resistance_face.h"
#include "wall/records/resultant_results.h"
#include "wall/records/step_soil_loads.h"
#include "wall/records/wall_force_sums.h"
#include "wall/records/wall_frame.h"

WallFrameRecord WallFrame;

// The field tables of the records (model/records/record_fields.cpp,
// wall/records/record_fields.cpp).
extern const FieldLayout kLayoutOfResultSetsRecord;
extern const FieldLayout kLayoutOfRunResultsRecord;
extern const FieldLayout kLayoutOfResultantResultsRecord;
extern const FieldLayout kLayoutOfEarthPressureResultsRecord;
extern const FieldLayout kLayoutOfStepSoilLoadsRecord;
extern const FieldLayout kLayoutOfJointWorkArraysRecord;
extern const FieldLayout kLayoutOfResistanceFaceRecord;
extern const FieldLayout kLayoutOfJointDiagramWorkRecord;
extern const FieldLayout kLayoutOfWallForceSumsRecord;
extern const FieldLayout kLayoutOfLoadResultantRecord;

namespace {

constexpr int kAlongX = kAxisX;
constexpr int kAlongY = kAxisY;

// A run of coordinates the frame moves (model/records/task_coordinates.h);
// where `rows` is given, only the values in use are moved.
using Span = CoordinateRun;

int inUse(const Span& s) { return valuesInUse(s); }

// The runs the frame moves, on the stack of the call that lists them.
constexpr int kSpanCapacity = kWallFrameSpanCapacity;
struct SpanList {
  Span at[kSpanCapacity];
  int n = 0;
  void push_back(const Span& s) {
    if (n < kSpanCapacity) at[n] = s;
    ++n;
  }
};

template <class A>
Span along(A& a, int axis) {
  return {a.data(), A::count, axis, nullptr, 1, false};
}

template <class A>
Span along2(A& a, int axis) {
  return {a.v, A::n1 * A::n2, axis, nullptr, 1, false};
}

// The rows of a table in use: the step tables (a thousand rows each), the
// water-pressure table, the envelope and the step soil loads.
template <class A>
Span rowsInUse(A& a, int axis, const int& count) {
  return {a.data(), A::count, axis, &count, 1, false};
}

Span one(float& v, int axis) { return {&v, 1, axis, nullptr, 1, false}; }

// The task's coordinates, whole tables: the check writes past the rows in
// use (the outline's spare point closes its ring).
void addTaskSpans(SpanList& s) {
  CoordinateRun runs[kTaskCoordinateRunCapacity];
  const int n = listTaskCoordinates(runs, kTaskCoordinateRunCapacity);
  // A list beyond its room opens no frame (listFrameSpans).
  if (n > kTaskCoordinateRunCapacity) {
    s.n = kSpanCapacity + 1;
    return;
  }
  for (int k = 0; k < n; ++k) {
    Span r = runs[k];
    r.rows = nullptr;
    s.push_back(r);
  }
}

// The shared result records; the foundation-joint resultant's point is
// moved with what it lost to rounding (moveBaseResultant).
void addResultSpans(SpanList& s) {
  ResultSetsRecord& R = ResultSets;
  s.push_back(along(R.rowJointX, kAlongX));
  s.push_back(along(R.rowJointY, kAlongY));
  s.push_back(along2(R.rowJointLevel, kAlongY));
  s.push_back(along(R.profileX, kAlongX));
  s.push_back(along(R.profileY, kAlongY));
  s.push_back(along(R.wallProfileX, kAlongX));
  s.push_back(along(R.wallProfileY, kAlongY));
  s.push_back(along(R.figureOutlineX, kAlongX));
  s.push_back(along(R.figureOutlineY, kAlongY));
  for (int k = 1; k <= kResultSetCount; ++k) {
    s.push_back(along(R.resistanceSlipSurface[k].x, kAlongX));
    s.push_back(along(R.resistanceSlipSurface[k].y, kAlongY));
    SetResultsRecord& r = RunResults.set[k];
    s.push_back(one(r.resistanceForceX, kAlongX));
    s.push_back(one(r.resistanceForceY, kAlongY));
    s.push_back(one(r.basePressure[1], kAlongX));
    s.push_back(one(r.basePressure[2], kAlongY));
    s.push_back(one(r.basePressure[6], kAlongX));
    s.push_back(one(r.basePressure[7], kAlongY));
    s.push_back(one(r.weightResultantX, kAlongX));
    s.push_back(one(r.weightResultantY, kAlongY));
    WaterPressureTableRecord& w = r.WaterPressureTable;
    s.push_back(rowsInUse(w.xStart, kAlongX, w.waterSegmentCount));
    s.push_back(rowsInUse(w.yStart, kAlongY, w.waterSegmentCount));
    s.push_back(rowsInUse(w.xEnd, kAlongX, w.waterSegmentCount));
    s.push_back(rowsInUse(w.yEnd, kAlongY, w.waterSegmentCount));
    s.push_back(rowsInUse(w.xAct, kAlongX, w.waterSegmentCount));
    s.push_back(rowsInUse(w.yAct, kAlongY, w.waterSegmentCount));
    ResultantSetRecord& b = ResultantResults.set[k];
    s.push_back(one(b.backResultantX, kAlongX));
    s.push_back(one(b.backResultantY, kAlongY));
    s.push_back(along(b.resistanceDiagramLevel, kAlongY));
    EarthPressureSetRecord& e = EarthPressureResults.set[k];
    s.push_back(rowsInUse(e.stepX, kAlongX, e.stepCount));
    s.push_back(rowsInUse(e.stepY, kAlongY, e.stepCount));
    s.push_back(rowsInUse(e.jointResultantX, kAlongX, e.stepCount));
    s.push_back(rowsInUse(e.jointLevel, kAlongY, e.stepCount));
    s.push_back(rowsInUse(e.jointMidX, kAlongX, e.stepCount));
    s.push_back(one(e.wedgeTopX, kAlongX));
    s.push_back(one(e.wedgeTopY, kAlongY));
    s.push_back(one(e.wedgeFarX, kAlongX));
    s.push_back(one(e.wedgeFarY, kAlongY));
    s.push_back(rowsInUse(e.envelopeOutX, kAlongX, e.envelopeOutCount));
    s.push_back(rowsInUse(e.envelopeOutY, kAlongY, e.envelopeOutCount));
    StepSoilLoadListRecord& l = StepSoilLoads.set[k];
    s.push_back(rowsInUse(l.stepLoadX, kAlongX, l.stepLoadCount));
    s.push_back(rowsInUse(l.stepLoadY, kAlongY, l.stepLoadCount));
  }
}

// Work records of the wall check that the other checks, the report or the
// figures read after it.
void addSharedWorkSpans(SpanList& s) {
  JointWorkArraysRecord& J = JointWorkArrays;
  s.push_back(along(J.runLineX, kAlongX));
  s.push_back(along2(J.runStripX, kAlongX));
  ResistanceFaceRecord& F = ResistanceFace;
  s.push_back(one(F.faceX1, kAlongX));
  s.push_back(one(F.faceY1, kAlongY));
  s.push_back(one(F.resistanceX, kAlongX));
  s.push_back(one(F.resistanceLevel, kAlongY));
  s.push_back(along(F.diagramLevel, kAlongY));
  s.push_back(along(JointDiagramWork.figureX, kAlongX));
  s.push_back(along(JointDiagramWork.figureY, kAlongY));
}

// The runs to move, or none (n 0) when they are more than the list or the
// record that keeps their site values holds.
void listFrameSpans(SpanList& s, const CoordinateRun* extra, int extraCount) {
  addTaskSpans(s);
  addResultSpans(s);
  addSharedWorkSpans(s);
  LMV_CHECK(extraCount <= kWallFrameExtraRuns, "more runs of the caller than a frame takes");
  for (int k = 0; k < std::clamp(extraCount, 0, kWallFrameExtraRuns); ++k) s.push_back(extra[k]);
  int values = 0;
  for (int k = 0; k < s.n && k < kSpanCapacity; ++k) values += s.at[k].count;
  if (s.n > kSpanCapacity || values > kWallFrameValueCapacity) s.n = 0;
}

double originOf(int axis) { return axis == kAlongX ? WallFrame.originX : WallFrame.originY; }

// Whether the last outline build ran about the frame's origin and wrote as
// many points as the outline has.
bool offsetsGiveOutline() {
  const OutlineOffsetsRecord& o = OutlineOffsets;
  const int n = WallModel.outlineCount;
  if (n < 1 || n > kOutlineCapacity || o.pointCount != n) return false;
  if (o.originX != static_cast<float>(WallFrame.originX) || o.originY != static_cast<float>(WallFrame.originY))
    return false;
  return true;
}

bool sameAsSite(float origin, float offset, float site) {
  return static_cast<float>(static_cast<double>(origin) + offset) == site;
}

// Replaces the moved outline points, and then the joint points, by the
// builder's offsets where the origin plus every offset gives the site point
// as it was before the move (outlineX, outlineY, jointX, jointY from index
// 1 at element 0).
void takeOutlineOffsets(const float* outlineX, const float* outlineY, const float* jointX, const float* jointY) {
  if (!offsetsGiveOutline()) return;
  const OutlineOffsetsRecord& o = OutlineOffsets;
  const int n = WallModel.outlineCount;
  for (int i = 1; i <= n; ++i)
    if (!sameAsSite(o.originX, o.x[i], outlineX[i - 1]) || !sameAsSite(o.originY, o.y[i], outlineY[i - 1])) return;
  for (int i = 1; i <= n; ++i) {
    GroundPoints.outlineX[i] = o.x[i];
    GroundPoints.outlineY[i] = o.y[i];
  }
  const int m = ResultSets.rowJointCount;
  if (m < 1 || m > kElementRowJointCapacity || o.jointCount != m) return;
  for (int k = 1; k <= m; ++k)
    if (!sameAsSite(o.originX, o.jointX[k], jointX[k - 1]) || !sameAsSite(o.originY, o.jointY[k], jointY[k - 1]))
      return;
  for (int k = 1; k <= m; ++k) {
    ResultSets.rowJointX[k] = o.jointX[k];
    ResultSets.rowJointY[k] = o.jointY[k];
  }
}

// The foundation-joint resultant of set k: its point and what the point
// lost to rounding, moved as one exact point.
void moveBaseResultant(int k, double dx, double dy) {
  SetResultsRecord& r = RunResults.set[k];
  const double x = static_cast<double>(r.baseResultantX) + r.baseResultantRoundingX + dx;
  const double y = static_cast<double>(r.baseResultantY) + r.baseResultantRoundingY + dy;
  const float px = static_cast<float>(x);
  const float py = static_cast<float>(y);
  r.baseResultantX = px;
  r.baseResultantY = py;
  r.baseResultantRoundingX = static_cast<float>(x - static_cast<double>(px));
  r.baseResultantRoundingY = static_cast<float>(y - static_cast<double>(py));
}

// The four values of each set's base resultant, in order.
void keepBaseResultants(float* into) {
  for (int k = 1; k <= kResultSetCount; ++k, into += 4) {
    const SetResultsRecord& r = RunResults.set[k];
    into[0] = r.baseResultantX;
    into[1] = r.baseResultantY;
    into[2] = r.baseResultantRoundingX;
    into[3] = r.baseResultantRoundingY;
  }
}

// Each set's base resultant back in site coordinates: as it was when the
// check left it alone, else moved.
void restoreBaseResultants() {
  const float* site = WallFrame.baseSite;
  const float* entry = WallFrame.baseEntry;
  for (int k = 1; k <= kResultSetCount; ++k, site += 4, entry += 4) {
    SetResultsRecord& r = RunResults.set[k];
    const bool same = r.baseResultantX == entry[0] && r.baseResultantY == entry[1] &&
                      r.baseResultantRoundingX == entry[2] && r.baseResultantRoundingY == entry[3];
    if (!same) {
      moveBaseResultant(k, WallFrame.originX, WallFrame.originY);
      continue;
    }
    r.baseResultantX = site[0];
    r.baseResultantY = site[1];
    r.baseResultantRoundingX = site[2];
    r.baseResultantRoundingY = site[3];
  }
}

// The n values at p into the frame (origin o); their site values go to
// `site`.
void moveIn(float* p, int n, double o, float* site, bool entered) {
  std::memcpy(site, p, sizeof(float) * n);
  if (!entered) {
    for (int i = 0; i < n; ++i) p[i] = static_cast<float>(p[i] - o);
    return;
  }
  for (int i = 0; i < n; ++i) p[i] = static_cast<float>(std::round((p[i] - o) * 1000.0) / 1000.0);
}

// The n values at p back to site coordinates: a value still as the frame
// gave it (entry) goes back as it was (site), one the check wrote is moved.
// Whole blocks the check left alone are copied back at once.
void moveOut(float* p, int n, double o, const float* site, const float* entry) {
  constexpr int kBlock = 64;
  for (int b = 0; b < n; b += kBlock) {
    const int m = std::min(kBlock, n - b);
    const size_t bytes = sizeof(float) * m;
    if (std::memcmp(p + b, entry + b, bytes) == 0) {
      std::memcpy(p + b, site + b, bytes);
      continue;
    }
    for (int i = b; i < b + m; ++i) p[i] = p[i] == entry[i] ? site[i] : static_cast<float>(p[i] + o);
  }
}

}  // namespace

WallFrameScope::WallFrameScope() { open(); }

WallFrameScope::WallFrameScope(const CoordinateRun* extra, int extraCount) : extra_(extra), extraCount_(extraCount) {
  open();
}

void WallFrameScope::open() {
  // A frame inside another moves nothing: runs of its own would be left in
  // site coordinates.
  LMV_CHECK(WallFrame.active != kFrameOpen || extraCount_ == 0, "a frame with runs of its own inside another");
  if (WallFrame.active != kFrameClosed) return;
  SpanList spans;
  listFrameSpans(spans, extra_, extraCount_);
  LMV_CHECK(spans.n > 0, "the frame's runs do not fit its record");
  if (spans.n == 0) return;
  opened_ = true;
  WallFrame.active = kFrameOpen;
  WallFrame.originX = WallElements.referenceX;
  WallFrame.originY = WallElements.referenceY;
  // Every value in use as it was: the outline and joint points among them
  // for the offsets' check.
  int at = 0;
  const float* outlineX = nullptr;
  const float* outlineY = nullptr;
  const float* jointX = nullptr;
  const float* jointY = nullptr;
  for (int k = 0; k < spans.n; ++k) {
    const Span& s = spans.at[k];
    float* site = WallFrame.site + at;
    if (s.at == GroundPoints.outlineX.data()) outlineX = site;
    if (s.at == GroundPoints.outlineY.data()) outlineY = site;
    if (s.at == ResultSets.rowJointX.data()) jointX = site;
    if (s.at == ResultSets.rowJointY.data()) jointY = site;
    WallFrame.entryCount[k] = inUse(s);
    moveIn(s.at, WallFrame.entryCount[k], originOf(s.axis), site, s.entered);
    at += WallFrame.entryCount[k];
  }
  keepBaseResultants(WallFrame.baseSite);
  for (int k = 1; k <= kResultSetCount; ++k) moveBaseResultant(k, -WallFrame.originX, -WallFrame.originY);
  if (outlineX && outlineY && jointX && jointY) takeOutlineOffsets(outlineX, outlineY, jointX, jointY);
  // The values as the frame gave them, to tell what the check wrote.
  at = 0;
  for (int k = 0; k < spans.n; ++k) {
    std::memcpy(WallFrame.entry + at, spans.at[k].at, sizeof(float) * WallFrame.entryCount[k]);
    at += WallFrame.entryCount[k];
  }
  keepBaseResultants(WallFrame.baseEntry);
  axisX_ = WorldWindow.axisOriginX;
  axisY_ = WorldWindow.axisOriginY;
  WorldWindow.axisOriginX = WallFrame.originX;
  WorldWindow.axisOriginY = WallFrame.originY;
}

// Rows of a counted run that came into use in the frame were written by the
// check: they are moved back whole.
WallFrameScope::~WallFrameScope() {
  if (!opened_) return;
  SpanList spans;
  listFrameSpans(spans, extra_, extraCount_);
  int at = 0;
  for (int k = 0; k < spans.n; ++k) {
    const Span& s = spans.at[k];
    const double o = originOf(s.axis);
    const int n = WallFrame.entryCount[k];
    moveOut(s.at, n, o, WallFrame.site + at, WallFrame.entry + at);
    for (int i = n; i < inUse(s); ++i) s.at[i] = static_cast<float>(s.at[i] + o);
    at += n;
  }
  restoreBaseResultants();
  // The check builds the segment tables of the boundaries and the water
  // line in the frame; their intercepts are no coordinates to move: the
  // tables are built anew from the site points.
  computeLayerBoundarySegments();
  computeWaterLineSegments();
  WorldWindow.axisOriginX = axisX_;
  WorldWindow.axisOriginY = axisY_;
  WallFrame.active = kFrameClosed;
  WallFrame.originX = 0.0;
  WallFrame.originY = 0.0;
}

int listWallFrameRuns(CoordinateRun* runs, int capacity) {
  SpanList spans;
  listFrameSpans(spans, nullptr, 0);
  for (int k = 0; k < spans.n && k < capacity; ++k) runs[k] = spans.at[k];
  return spans.n;
}

float siteX(float x) { return WallFrame.active == kFrameOpen ? static_cast<float>(x + WallFrame.originX) : x; }

float siteY(float y) { return WallFrame.active == kFrameOpen ? static_cast<float>(y + WallFrame.originY) : y; }

namespace {

int listRunsOtherwise(CoordinateRun* runs, int capacity) {
  CoordinateRunList list{runs, capacity};
  auto add = [&list](const CoordinateRun& r) { list.add(r); };
  for (int k = 1; k <= kResultSetCount; ++k) {
    SetResultsRecord& r = RunResults.set[k];
    add(one(r.baseResultantX, kAlongX));
    add(one(r.baseResultantY, kAlongY));
    add(one(r.baseResultantRoundingX, kAlongX));
    add(one(r.baseResultantRoundingY, kAlongY));
  }
  add(along(JointWorkArrays.runX, kAlongX));
  add(along(JointWorkArrays.runY, kAlongY));
  add(along(ResistanceFace.frontFaceX, kAlongX));
  add(along(ResistanceFace.frontFaceY, kAlongY));
  add(one(LoadResultant.loadResultantX, kAlongX));
  add(one(LoadResultant.loadResultantY, kAlongY));
  return list.n;
}

// The wall check's own records; its frame moves the task's records too.
constexpr FrameRecord kWallOwnRecords[] = {
    {"ResultSets", &ResultSets, &kLayoutOfResultSetsRecord},
    {"RunResults", &RunResults, &kLayoutOfRunResultsRecord},
    {"ResultantResults", &ResultantResults, &kLayoutOfResultantResultsRecord},
    {"EarthPressureResults", &EarthPressureResults, &kLayoutOfEarthPressureResultsRecord},
    {"StepSoilLoads", &StepSoilLoads, &kLayoutOfStepSoilLoadsRecord},
    {"JointWorkArrays", &JointWorkArrays, &kLayoutOfJointWorkArraysRecord},
    {"ResistanceFace", &ResistanceFace, &kLayoutOfResistanceFaceRecord},
    {"JointDiagramWork", &JointDiagramWork, &kLayoutOfJointDiagramWorkRecord},
    {"WallForceSums", &WallForceSums, &kLayoutOfWallForceSumsRecord},
    {"LoadResultant", &LoadResultant, &kLayoutOfLoadResultantRecord},
};

int listWallRuns(CoordinateRun* runs, int capacity) { return listWallFrameRuns(runs, capacity); }

constexpr auto kWallRecords = withTaskRecords(kWallOwnRecords);

const FramePhase kWallPhase{"wall", kWallRecords.data(), static_cast<int>(kWallRecords.size()), &listWallRuns,
                            &listRunsOtherwise};

}  // namespace

const FramePhase& wallFramePhase() { return kWallPhase; }
