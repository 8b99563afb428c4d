#include "support/plausible_walls.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit/base/cp1252.h"
#include "model/catalogue/element_rows_fill.h"
#include "model/defaults/task_defaults.h"
#include "model/outline/wall_outline.h"
#include "model/records/output_options.h"
#include "model/records/partial_factors.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/task_fixture.h"
#include "support/zero_records.h"

namespace plausible {

uint64_t splitmix64(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

namespace {

// Values of a seed's sequence: every draw is arithmetic on the 64-bit words,
// the same on every machine.
class Draw {
 public:
  explicit Draw(uint64_t seed) : state_(seed * 0x2545F4914F6CDD1Dull + 0x632BE59BD9B4E019ull) {}
  // 0 <= u < 1 from the top 53 bits.
  double unit() { return static_cast<double>(splitmix64(state_) >> 11) * (1.0 / 9007199254740992.0); }
  // An integer lo..hi.
  int between(int lo, int hi) {
    return lo + static_cast<int>(splitmix64(state_) % static_cast<uint64_t>(hi - lo + 1));
  }
  // lo <= v <= hi rounded to `step` (as a user types it).
  float value(double lo, double hi, double step) {
    const double v = lo + (hi - lo) * unit();
    return static_cast<float>(std::round(v / step) * step);
  }
  bool chance(double p) { return unit() < p; }

 private:
  uint64_t state_;
};

std::string fmt(const char* format, double a, double b = 0.0, double c = 0.0, double d = 0.0) {
  char buf[160];
  std::snprintf(buf, sizeof buf, format, a, b, c, d);
  return buf;
}

// The element types of the catalogue a wall is stacked from: wider than
// high (the panels of noise barriers stand upright), with voids (the cover
// stones have none), sorted by width, widest first.
std::vector<int> stackingElements() {
  std::vector<int> out;
  for (int i = 1; i <= WallModel.catalogueCount; ++i) {
    const ElementCatalogueRecord& c = ElementCatalogue;
    if (c.elementWidth[i] >= c.elementHeight[i] && c.elementVoidVolume[i] > 0.0f) out.push_back(i);
  }
  std::stable_sort(out.begin(), out.end(), [](int a, int b) {
    return ElementCatalogue.elementWidth[a] > ElementCatalogue.elementWidth[b];
  });
  return out;
}

void setRow(int row, int element) { fillElementRowFromCatalogue(row, element); }

// The element rows, narrowing upwards: a run of the widest element chosen,
// then narrower ones; now and then a cover stone on top.
std::string makeRows(Draw& d) {
  const std::vector<int> elements = stackingElements();
  if (elements.empty()) throw std::runtime_error("plausible walls: the catalogue holds no wall element");
  WallElementsRecord& we = WallElements;
  we.innerFriction = d.value(0.5, 0.8, 0.05);
  we.outerFriction = d.value(0.5, 0.8, 0.05);
  const int rows = d.between(1, 12);
  size_t at = static_cast<size_t>(d.between(0, static_cast<int>(elements.size()) - 1));
  std::string text = fmt("%.0f rows", rows);
  int previous = 0, run = 0;
  for (int r = 1; r <= rows; ++r) {
    // Up the wall an element gives way to a narrower one now and then.
    if (r > 1 && at + 1 < elements.size() && d.chance(0.3)) ++at;
    int element = elements[at];
    // A cover stone on top of a wall of some height.
    if (r == rows && rows >= 3 && d.chance(0.15))
      for (int i = 1; i <= WallModel.catalogueCount; ++i)
        if (ElementCatalogue.elementVoidVolume[i] == 0.0f &&
            ElementCatalogue.elementWidth[i] >= ElementCatalogue.elementHeight[i])
          element = i;
    setRow(r, element);
    if (element != previous && previous != 0) text += fmt(" %.0fx", run) + cp1252::toUtf8(ElementCatalogueNames.names[previous].trimmed());
    if (element != previous) run = 0;
    previous = element;
    ++run;
  }
  text += fmt(" %.0fx", run) + cp1252::toUtf8(ElementCatalogueNames.names[previous].trimmed());
  WallModel.elementRowCount = rows;
  WallModel.selectedElement = elements[0];
  WallModel.doubleElementRows = rows >= 4 && d.chance(0.1) ? d.between(1, 2) : 0;
  if (WallModel.doubleElementRows > 0) text += fmt(", %.0f double rows", WallModel.doubleElementRows);
  return text;
}

// Foundation, reference point, inclinations and fill of the voids.
std::string makeFoundation(Draw& d) {
  WallElementsRecord& we = WallElements;
  WallModel.wallType = d.chance(0.5) ? kWallTypeRetaining : kWallTypeLomavera;
  WallModel.inclinationFace = d.chance(0.8) ? kInclinationBack : kInclinationFront;
  WallModel.foundationUnitWeight = d.chance(0.7) ? 25.0f : 24.0f;
  WallModel.baseFrictionAngle = d.value(25, 35, 0.5);
  const float b1 = we.elementRows(1, kRowWidth) * (WallModel.doubleElementRows > 0 ? 2.0f : 1.0f);
  we.foundationWidth = b1 + d.value(10, 70, 10);
  we.foundationHeight = d.value(30, 80, 10);
  // Row 1 stands within the foundation.
  we.elementOffset = d.value(b1 / 2.0, we.foundationWidth - b1 / 2.0, 5);
  we.elementOffset = std::clamp(we.elementOffset, b1 / 2.0f, we.foundationWidth - b1 / 2.0f);
  we.referenceX = d.value(5, 20, 0.5);
  we.referenceY = d.value(5, 20, 0.5);
  const int tilt = d.between(0, 9);
  we.foundationTopInclination = 0.0f;
  we.foundationBaseInclination = 0.0f;
  if (tilt >= 7) {  // foundation and rows tilted into the slope
    we.foundationTopInclination = d.value(2, 8, 1);
    we.foundationBaseInclination = we.foundationTopInclination;
  } else if (tilt == 6 && WallModel.inclinationFace == kInclinationBack) {  // an inclined base only
    we.foundationBaseInclination = d.value(3, 15, 1);
  }
  we.fillUnitWeight = d.value(18, 21, 0.5);
  we.fillUnitWeightBuoyant = d.value(10, 11, 0.5);
  WallModel.inclinationSectionCount = 1;
  we.sectionElevation[1] = we.referenceY;
  we.sectionAngle[1] = d.value(0, 12, 1);
  std::string text = fmt("type %.0f, face ", WallModel.wallType) +
                     (WallModel.inclinationFace == kInclinationBack ? "back" : "front");
  text += fmt(" %.0f deg", we.sectionAngle[1]);
  // A second, steeper section up the wall (inside a row, not at a joint).
  if (WallModel.elementRowCount >= 4 && d.chance(0.15)) {
    const int row = d.between(2, WallModel.elementRowCount - 1);
    float y = we.referenceY;
    for (int r = 1; r < row; ++r) y += we.elementRows(r, kRowHeight) / 100.0f;
    WallModel.inclinationSectionCount = 2;
    we.sectionElevation[2] = static_cast<float>(std::round((y + 0.5f * we.elementRows(row, kRowHeight) / 100.0f) * 100.0) / 100.0);
    we.sectionAngle[2] = we.sectionAngle[1] + d.value(2, 8, 1);
    text += fmt(", from y %.2f %.0f deg", we.sectionElevation[2], we.sectionAngle[2]);
  }
  we.wallInclination = we.sectionAngle[WallModel.inclinationSectionCount];
  text += fmt(", foundation %.0f/%.0f cm, offset %.0f cm", we.foundationWidth, we.foundationHeight, we.elementOffset);
  if (we.foundationTopInclination != 0.0f || we.foundationBaseInclination != 0.0f)
    text += fmt(", top %.0f base %.0f deg", we.foundationTopInclination, we.foundationBaseInclination);
  text += fmt(", reference %.2f/%.2f", we.referenceX, we.referenceY);
  return text;
}

struct Line {
  std::vector<fixture::Point> pts;
  // y of the line at x (the end values beyond its ends).
  float at(float x) const {
    if (x <= pts.front().first) return pts.front().second;
    for (size_t i = 1; i < pts.size(); ++i)
      if (x <= pts[i].first) {
        const auto [x0, y0] = pts[i - 1];
        const auto [x1, y1] = pts[i];
        return x1 == x0 ? y1 : y0 + (y1 - y0) * (x - x0) / (x1 - x0);
      }
    return pts.back().second;
  }
  float lowest() const {
    float y = pts.front().second;
    for (const auto& p : pts) y = std::min(y, p.second);
    return y;
  }
};

float round2(double v) { return static_cast<float>(std::round(v * 100.0) / 100.0); }

// The ground line: in front of the wall level with the foundation top (or
// falling or rising gently towards the wall), up to the top of the wall
// back, behind it level, rising or falling gently. 4 to 8 points.
Line makeGround(Draw& d, std::string& text) {
  const GroundPointsRecord& g = GroundPoints;
  const int air = WallModel.lastWallPoint + 1;  // air-side top corner of the foundation
  const float xa = g.outlineX[air], ya = g.outlineY[air];
  const float xt = g.outlineX[1], yt = g.outlineY[1];
  if (!(xa < xt)) throw std::runtime_error("plausible walls: the air side of the wall is not on the left");
  Line l;
  const float front = d.value(2, 20, 0.5);
  const int frontPoints = d.between(1, 2);
  const float frontSlope = d.chance(0.7) ? 0.0f : d.value(-0.15, 0.15, 0.01);
  const float x0 = round2(xa - front);
  l.pts.push_back({x0, round2(ya + frontSlope * front)});
  if (frontPoints == 2) {
    const float xm = round2(xa - front * d.value(0.3, 0.7, 0.05));
    l.pts.push_back({xm, round2(ya + frontSlope * (xa - xm))});
  }
  l.pts.push_back({round2(xa), round2(ya)});
  l.pts.push_back({xt, yt});
  const int behind = d.between(1, 4);
  // Behind the wall the line reaches at least twice the wall's height (and
  // 3 m) beyond its top, as far as an earth-pressure wedge may go.
  const float reach = std::max(3.0f, 2.0f * (yt - ya)) + d.value(0, 8, 0.5);
  float x = xt, y = yt;
  for (int k = 1; k <= behind; ++k) {
    x = round2(k == behind ? xt + reach : x + reach / behind * d.value(0.5, 1, 0.05));
    const int shape = d.between(0, 9);
    // Rising no steeper than 1 : 3.3, below every friction angle drawn.
    const float slope = shape < 5 ? 0.0f : shape < 9 ? d.value(0.05, 0.3, 0.05) : -d.value(0.02, 0.1, 0.01);
    y = round2(y + slope * (x - l.pts.back().first));
    l.pts.push_back({x, y});
  }
  text += fmt("ground %.0f points from x %.2f to %.2f", static_cast<double>(l.pts.size()), x0, x);
  return l;
}

void setLineAsGround(const Line& l) {
  std::vector<fixture::Point> p = l.pts;
  SoilLayersRecord& s = SoilLayers;
  s.groundLinePointCount = static_cast<int>(p.size());
  s.boundaryPointCount[0] = s.groundLinePointCount;
  for (size_t i = 0; i < p.size(); ++i) {
    const int j = static_cast<int>(i) + 1;
    s.groundLineX[j] = s.boundaryX(0, j) = p[i].first;
    s.groundLineY[j] = s.boundaryY(0, j) = p[i].second;
  }
}

// 1 to 6 layers with boundaries below the ground and the foundation, each
// 2 or 3 points from the first to the last x of the ground line.
std::string makeLayers(Draw& d, const Line& ground) {
  const float xl = ground.pts.front().first, xr = ground.pts.back().first;
  const float base = std::min(GroundPoints.outlineY[WallModel.firstWallPoint], GroundPoints.outlineY[WallModel.lastWallPoint]);
  float top = std::min(ground.lowest(), base) - d.value(0.3, 2, 0.1);
  const int n = d.between(1, 6);
  SoilLayersRecord& s = SoilLayers;
  s.layerCount = n;
  std::string text = fmt("%.0f layers", n);
  for (int i = 1; i <= n; ++i) {
    // The last boundary lies deep under the wall.
    const float depth = i == n ? d.value(4, 10, 0.5) : d.value(0.5, 3, 0.1);
    top = round2(top - depth);
    std::vector<fixture::Point> b;
    const float tilt = d.chance(0.6) ? 0.0f : d.value(-0.3, 0.3, 0.05);
    b.push_back({xl, round2(top + tilt)});
    if (d.chance(0.4)) b.push_back({round2(xl + (xr - xl) * d.value(0.2, 0.8, 0.05)), top});
    b.push_back({xr, round2(top - tilt)});
    // Each boundary below the one above it everywhere.
    for (auto& p : b) p.second = std::min(p.second, top + 0.0f);
    s.boundaryPointCount[i] = static_cast<int>(b.size());
    for (size_t j = 0; j < b.size(); ++j) {
      s.boundaryX(i, static_cast<int>(j) + 1) = b[j].first;
      s.boundaryY(i, static_cast<int>(j) + 1) = b[j].second;
    }
    top = std::min(b.front().second, b.back().second);
    const float phi = d.value(20, 40, 0.5);
    const float c = d.chance(0.4) ? 0.0f : d.value(1, 20, 0.5);
    const float gam = d.value(17, 22, 0.5);
    const float dela = static_cast<float>(std::round(phi * (d.chance(0.7) ? 2.0 / 3.0 : 0.5) * 10.0) / 10.0);
    const float del0 = d.chance(0.5) ? dela : static_cast<float>(std::round(phi / 3.0 * 10.0) / 10.0);
    const float p[kSoilParameters] = {gam, round2(gam - d.value(9, 11, 0.5)), c, phi, dela, del0,
                                      d.value(5000, 60000, 1000)};
    for (int k = 1; k <= kSoilParameters; ++k) s.parameters(i, k) = p[k - 1];
    char name[40];
    std::snprintf(name, sizeof name, "Schicht %d", i);
    s.layerName[i] = name;
    text += fmt(" (phi %.1f c %.1f)", phi, c);
  }
  return text;
}

// Groundwater in one task of four: 3 to 8 points below the ground line.
std::string makeWater(Draw& d, const Line& ground) {
  if (!d.chance(0.25)) {
    CalcOptions.groundwaterOn = kNo;
    return "no water";
  }
  const float xl = ground.pts.front().first, xr = ground.pts.back().first;
  const int n = d.between(3, 8);
  const SoilLayersRecord& s = SoilLayers;
  const int last = s.layerCount;
  std::vector<fixture::Point> w;
  for (int k = 0; k < n; ++k) {
    const float x = k == 0 ? xl : k == n - 1 ? xr : round2(xl + (xr - xl) * (k + d.value(-0.3, 0.3, 0.05)) / (n - 1));
    Line bottom;
    for (int j = 1; j <= s.boundaryPointCount[last]; ++j) bottom.pts.push_back({s.boundaryX(last, j), s.boundaryY(last, j)});
    const float lo = bottom.at(x) + 0.5f, hi = ground.at(x) - 0.3f;
    w.push_back({x, round2(std::max(lo, hi - d.value(0, 4, 0.1)))});
  }
  fixture::setWater(w);
  return fmt("water %.0f points", n);
}

// Surface loads (long and even, or short strips), line loads behind the
// wall; permanent or variable; their switches mostly on.
std::string makeLoads(Draw& d, const Line& ground) {
  const float xt = GroundPoints.outlineX[1], xr = ground.pts.back().first;
  const int surfaces = d.between(0, 3), lines = d.between(0, 2);
  std::string text = fmt("%.0f surface, %.0f line loads", surfaces, lines);
  bool variable = false;
  for (int k = 1; k <= surfaces; ++k) {
    const bool strip = d.chance(0.4);
    const float xa = std::min(round2(xt + d.value(0, 4, 0.1)), xr - 0.5f);
    const float xe = std::min(round2(xa + (strip ? d.value(0.5, 2, 0.1) : d.value(2, 10, 0.5))), xr);
    const float pa = strip ? d.value(20, 100, 5) : d.value(5, 20, 1);
    const float pe = d.chance(0.2) ? d.value(0, 2 * pa, 1) : pa;
    const int flag = d.chance(0.5) ? kVariableLoad : kPermanentLoad;
    variable = variable || flag == kVariableLoad;
    fixture::setSurfaceLoad(k, xa, xe, pa, pe, flag);
    text += fmt(" [%.2f-%.2f %.0f/%.0f", xa, xe, pa, pe) + (flag == kVariableLoad ? " v]" : " p]");
  }
  for (int k = 1; k <= lines; ++k) {
    const float x = std::min(round2(xt + d.value(0.2, 6, 0.1)), xr - 0.2f);
    const int flag = d.chance(0.5) ? kVariableLoad : kPermanentLoad;
    variable = variable || flag == kVariableLoad;
    fixture::setLineLoad(k, x, d.value(10, 100, 5), flag);
    text += fmt(" [x %.2f %.0f", x, LoadTables.lineLoadValue[k]) + (flag == kVariableLoad ? " v]" : " p]");
  }
  CalcOptions.surfaceLoadsOn = surfaces > 0 && d.chance(0.9) ? kYes : kNo;
  CalcOptions.lineLoadsOn = lines > 0 && d.chance(0.9) ? kYes : kNo;
  CalcOptions.variableLoadsOn = variable && d.chance(0.7) ? kYes : kNo;
  text += fmt(", switches surface %.0f line %.0f variable %.0f", CalcOptions.surfaceLoadsOn, CalcOptions.lineLoadsOn,
              CalcOptions.variableLoadsOn);
  return text;
}

int yesMostly(Draw& d) { return d.chance(0.85) ? kYes : kNo; }

// Methods, switches and the slip-circle centres.
std::string makeMethods(Draw& d) {
  CalcOptionsRecord& o = CalcOptions;
  CalcParametersRecord& p = CalcParameters;
  o.bearingMethod = d.between(1, 9);
  p.slopeMethod = d.between(1, 4);
  o.designSituation = d.between(1, 3);
  o.slopeLoadCase = d.between(1, 3);
  o.consequenceClass = d.between(1, 3);
  o.slopeDesignSituation = d.between(1, 3);
  o.earthPressureStandard = d.between(1, 2);
  o.earthResistance = d.between(1, 3);
  p.endWedges = d.between(1, 4);
  p.minimumEarthPressureOn = d.chance(0.7) ? kYes : kNo;
  p.verticalEarthResistanceOn = d.chance(0.3) ? kYes : kNo;
  o.bearingCheckOn = yesMostly(d);
  o.slidingCheckOn = yesMostly(d);
  o.overturningCheckOn = yesMostly(d);
  o.slopeCheckOn = yesMostly(d);
  o.settlementCheckOn = yesMostly(d);
  const float xt = GroundPoints.outlineX[1], yt = GroundPoints.outlineY[1];
  const float h = std::max(WallElements.wallHeight, 1.0f);
  o.centreDefinition = d.chance(0.5) ? kSlipCentresGrid : kSlipCentresSearch;
  p.gridCornerX[1] = round2(xt - h - d.value(0, 2, 0.5));
  p.gridCornerY[1] = round2(yt + d.value(0.5, 2, 0.5));
  p.gridCornerX[3] = round2(xt + d.value(0, h, 0.5));
  p.gridCornerY[3] = round2(p.gridCornerY[1] + d.value(1, 1.5 * h + 2, 0.5));
  p.gridDivisionsX = d.between(4, 10);
  p.gridDivisionsY = d.between(4, 10);
  p.centreSpacing = 0.5f;
  std::string text = fmt("bearing %.0f situation %.0f, slope %.0f load case %.0f", o.bearingMethod, o.designSituation,
                         p.slopeMethod, o.slopeLoadCase);
  text += fmt(" CC %.0f situation %.0f, earth pressure %.0f resistance %.0f", o.consequenceClass,
              o.slopeDesignSituation, o.earthPressureStandard, o.earthResistance);
  text += fmt(", wedges %.0f, checks %.0f%.0f", p.endWedges, o.bearingCheckOn, o.slidingCheckOn);
  text += fmt("%.0f%.0f", o.overturningCheckOn, o.slopeCheckOn) + fmt("%.0f", o.settlementCheckOn);
  text += o.centreDefinition == kSlipCentresGrid
              ? fmt(", grid %.0fx%.0f", p.gridDivisionsX, p.gridDivisionsY)
              : std::string(", centres searched");
  return text;
}

// The partial factors a new task of the program's examples carries.
void setPartialFactors() {
  PartialFactorsRecord& f = PartialFactors;
  f.brgPermanentFactor = 1.35f;
  f.brgVariableFactor = 1.5f;
  f.brgResistanceFactor = 1.4f;
  f.brgSlidingFactor = 1.1f;
  f.brgWaterFactor = 1.35f;
  f.brgActionFactor = 1.0f;
  f.brgUnitWeightFactor = 1.0f;
  f.slopePermanentFactor = 1.0f;
  f.slopeVariableFactor = 1.3f;
  f.slopeWaterFactor = 1.0f;
  f.slopeFrictionFactor = 1.25f;
  f.slopeCohesionFactor = 1.25f;
  f.slopeInternalForceFactor = 1.0f;
  f.slopeAnchorFactor = 1.0f;
}

}  // namespace

std::string makePlausibleWall(uint64_t seed) {
  clearTaskRecords();
  resetTaskData();
  setNewTaskSummarySwitches();
  setPartialFactors();
  CalcOptions.switch5 = 1;
  CalcOptions.windLoadsOn = kNo;
  CalcParameters.passiveReductionFactor = 1.0f;
  char name[80];
  std::snprintf(name, sizeof name, "Plausible Wand %llu", static_cast<unsigned long long>(seed));
  TaskTexts.projectName = name;
  Draw d(seed);
  std::string text = fmt("seed %.0f: ", static_cast<double>(seed));
  text += makeRows(d) + ", ";
  text += makeFoundation(d);
  buildWallOutline();
  text += ", wall height " + fmt("%.2f m; ", WallElements.wallHeight);
  const Line ground = makeGround(d, text);
  setLineAsGround(ground);
  text += "; " + makeLayers(d, ground);
  text += "; " + makeWater(d, ground);
  text += "; " + makeLoads(d, ground);
  text += "; " + makeMethods(d);
  // What the input pages store: no listing of wall forces without wall and
  // wind loads.
  OutputOptions.reportSwitch[kSwitchWallLoadData] = kOmit;
  return text;
}

std::string describePlausibleWall(uint64_t seed) { return makePlausibleWall(seed); }

std::string writePlausibleTask(uint64_t seed, const std::string& folder) {
  makePlausibleWall(seed);
  const std::string path = folder + "/wand-" + std::to_string(seed) + ".lmv";
  TaskPaths.taskPath = path.c_str();
  return writeTaskFile() ? path : std::string();
}

}  // namespace plausible
