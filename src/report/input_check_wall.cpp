// Tests of the wall page: the chosen catalogue element, the wall inclination
// sections, the foundation and fill values and the wall outline.
#include <algorithm>

#include "model/records/records.h"
#include "model/input_rules/element_value_ranges.h"
#include "report/input_check_messages.h"
#include "report/input_check_steps.h"

namespace {

// One element's count per metre, width and height (cm), weight (kg) and void
// volume (litres): the faults the element tests find in them.
struct ElementSigns {
  bool count = false, width = false, height = false, weight = false, voids = false;
};

void testElement(ElementSigns& f, float count, float width, float height, float weight, float voids) {
  f.count = f.count || elementValueBelowLeast(kRowElementCount, count) != 0;
  f.width = f.width || elementValueBelowLeast(kRowWidth, width) != 0;
  f.height = f.height || elementValueBelowLeast(kRowHeight, height) != 0;
  f.weight = f.weight || elementValueBelowLeast(kRowWeight, weight) != 0;
  f.voids = f.voids || elementValueBelowLeast(kRowVoidVolume, voids) != 0;
}

// The chosen catalogue element, and every element row of the wall, which
// keeps its own copy of the element's values (a row with a negative weight
// would carry the wall up); an entry outside the catalogue counts as an
// element of zeros, which fails every test of it. Each message once.
void checkElement(bool raise) {
  const int e = WallModel.selectedElement;
  const bool known = e >= 1 && e <= kCatalogueCapacity;
  const ElementCatalogueRecord& c = ElementCatalogue;
  ElementSigns f;
  if (known)
    testElement(f, c.elementCount[e], c.elementWidth[e], c.elementHeight[e], c.elementWeight[e],
                c.elementVoidVolume[e]);
  else
    testElement(f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  const int rows = std::clamp(WallModel.elementRowCount, 0, kElementRowCapacity);
  for (int r = 1; r <= rows; ++r) {
    auto row = [r](int k) { return WallElements.elementRows(r, k); };
    testElement(f, row(kRowElementCount), row(kRowWidth), row(kRowHeight), row(kRowWeight), row(kRowVoidVolume));
  }
  if (f.count) raiseMessage(raise, kMsgElementCount);
  if (f.width) raiseMessage(raise, kMsgElementWidth);
  if (f.height) raiseMessage(raise, kMsgElementHeight);
  if (f.weight) raiseMessage(raise, kMsgElementWeight);
  if (f.voids) raiseMessage(raise, kMsgElementVoids);
}

// The inclination sections; the wall angle ends as the last section's angle.
void checkInclination(bool raise) {
  WallElementsRecord& w = WallElements;
  const int sections = std::clamp(WallModel.inclinationSectionCount, 0, kInclinationSectionCapacity);
  if (WallModel.wallType == kWallTypeLomavera) {
    bool undefined = WallModel.inclinationFace == 0;
    for (int i = 1; i <= sections; ++i) undefined = undefined || w.sectionElevation[i] <= 0.0f;
    if (undefined) raiseMessage(raise, kMsgInclinationUndefined);
  }
  for (int i = 1; i <= sections; ++i) {
    w.wallInclination = w.sectionAngle[i];
    if (w.wallInclination < 0.0f) raiseMessage(raise, kMsgSectionAngleNegative);
    if (w.wallInclination > 60.0f) raiseMessage(raise, kMsgSectionAngleAbove60);
    if (i >= 2 && w.sectionElevation[i - 1] >= w.sectionElevation[i]) raiseMessage(raise, kMsgSectionOrder);
  }
}

void checkFoundation(bool raise) {
  const WallElementsRecord& w = WallElements;
  if (w.foundationWidth < 10.0f) raiseMessage(raise, kMsgFoundationWidth);
  if (w.foundationHeight < 5.0f) raiseMessage(raise, kMsgFoundationHeight);
  if (w.foundationTopInclination < 0.0f) raiseMessage(raise, kMsgFoundationTopInclination);
  if (w.elementOffset > w.foundationWidth) raiseMessage(raise, kMsgElementOffset);
  if (w.fillUnitWeight < 0.0f || w.fillUnitWeightBuoyant < 0.0f) raiseMessage(raise, kMsgFillUnitWeight);
  if (w.fillUnitWeightBuoyant > w.fillUnitWeight) raiseMessage(raise, kMsgFillBuoyantAbove);
  // A zero would divide later on; it becomes a small positive value.
  if (WallModel.foundationUnitWeight == 0.0f) WallModel.foundationUnitWeight = 0.001f;
  if (WallModel.foundationUnitWeight < 0.0f) raiseMessage(raise, kMsgFoundationUnitWeight);
  if (WallModel.baseFrictionAngle == 0.0f) WallModel.baseFrictionAngle = 0.001f;
  if (WallModel.baseFrictionAngle < 0.0f) raiseMessage(raise, kMsgBaseFrictionAngle);
  // The rows keep their own friction coefficient (the first row's joint with
  // the foundation, the others' with the row below).
  auto below = [](float coefficient) { return elementValueBelowLeast(kRowFriction, coefficient) != 0; };
  bool rowFriction = below(w.innerFriction) || below(w.outerFriction);
  for (int r = 1; r <= std::clamp(WallModel.elementRowCount, 0, kElementRowCapacity); ++r)
    rowFriction = rowFriction || below(w.elementRows(r, kRowFriction));
  if (rowFriction) raiseMessage(raise, kMsgRowFriction);
  const int type = WallModel.wallType;
  if ((type == kWallTypeRetaining || type == kWallTypeLomavera) && w.foundationTopInclination > w.wallInclination)
    raiseMessage(raise, kMsgTopInclinationAboveWall);
}

void checkOutline(bool raise) {
  const int count = WallModel.outlineCount;
  if (count < 3 || count > 1000) raiseMessage(raise, kMsgOutlineCount);
  const int n = std::clamp(count, 0, kOutlineCapacity);
  for (int i = 1; i <= n; ++i)
    if (GroundPoints.outlineX[i] < 0.0f || GroundPoints.outlineY[i] < 0.0f) {
      raiseMessage(raise, kMsgOutlineNegative);
      break;
    }
  if (n >= 1 && GroundPoints.outlineX[n] == GroundPoints.outlineX[1] &&
      GroundPoints.outlineY[n] == GroundPoints.outlineY[1])
    raiseMessage(raise, kMsgOutlineClosed);
  if (WallModel.firstWallPoint >= WallModel.lastWallPoint) raiseMessage(raise, kMsgWallPointOrder);
}

}  // namespace

void checkWallInput(bool raise) {
  checkElement(raise);
  checkInclination(raise);
  checkFoundation(raise);
  checkOutline(raise);
}
