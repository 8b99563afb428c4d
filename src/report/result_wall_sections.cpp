// The wall results of one check situation: self-weight and soil on the wall,
// earth pressure per strip with the line of thrust (kern class of the thrust
// line in its joint: 6 within b/6 of the joint's middle, 3 within b/3, 1
// within b/2, 0 beyond), the earth pressure's resultant, the passive
// resistance before the base, the water pressure and the base resultant,
// each with its figure.
#include <algorithm>
#include <cmath>

#include "bearing/foundation_load.h"
#include "bearing/records/bearing_records.h"
#include "model/geometry/ground_model.h"
#include "model/records/geometry_constants.h"
#include "model/records/records.h"
#include "model/records/run_results.h"
#include "model/records/soil_layers.h"
#include "report/bearing_report_line.h"
#include "report/listing_line.h"
#include "report/report_texts.h"
#include "report/report_writer.h"
#include "report/results_report.h"
#include "report/results_report_line.h"
#include "views/front_face.h"
#include "views/report_figures.h"
#include "wall/records/earth_pressure_results.h"
#include "wall/records/joint_work_arrays.h"
#include "wall/records/resistance_face.h"
#include "wall/records/resultant_results.h"
#include "model/records/result_sets.h"
#include "wall/records/run_indices.h"
#include "wall/records/step_soil_loads.h"
#include "wall/records/wall_force_sums.h"
#include "wall/joint_resultants.h"
#include "wall/resultants.h"

namespace {

using namespace bearingline;
using resultsline::on;

// The stored word that gates the wall sections (1 by default, no input page
// changes it).
bool earthPressureResultsOn() { return CalcOptions.switch10 == kYes; }
bool noiseWall() { return WallModel.wallType == kWallTypeNoise; }

// Returns the kern class by comparing the distance of the thrust point from the joint's middle
// with b/6, b/3 and b/2, each bound counting as inside. For example, thrust 2.3, middle 2.0 and
// width 1.2 give d = 0.3, which exceeds 0.2 but not 0.4, so the class is 3. A zero width gives 6
// only when the thrust point lies on the middle, and 0 otherwise.
int kernClass(float thrustX, float middleX, float width) {
  const float d = std::fabs(thrustX - middleX);
  if (d <= width / 6.0f) return 6;
  if (d <= width / 3.0f) return 3;
  if (d <= width / 2.0f) return 1;
  return 0;
}

// Lists one row per strip of earth-pressure set 2p. The callers write set 2p−1 under the caption
// without variable loads.
void writeStripTable(int p) {
  const EarthPressureSetRecord& E = EarthPressureResults.set[2 * p];
  const float pi = GeometryConstants.pi;
  writeSubsectionHeading(kTextPressurePerStrip);
  writeTextsWithRule(kTextPressurePerStripHead, 3);
  // The arrays are read from index 1. Clamping the count keeps the loop inside kStepCapacity, and
  // a negative count gives no rows.
  const int n = std::clamp(E.stepCount, 0, kStepCapacity);
  bool without = false;  // a joint without line of thrust
  for (int i = 1; i <= n; ++i) {
    // A strip of zero height gets no row, which also keeps the division below from dividing by
    // zero.
    if (E.stepDy[i] == 0.0f) continue;
    listing::clearLine();
    putF(1, 7, 2, E.stepX[i]);
    putF(9, 7, 2, E.stepY[i]);
    // Pressure and angle each end before the next column starts.
    putF(17, 7, 2, E.stepForce[i] / std::fabs(E.stepDy[i]));
    // The stored angle is in radians and is turned into degrees with the stored pi, so 0.5236
    // prints about 30.00.
    putF(24, 7, 2, E.stepForceAngle[i] * 180.0f / pi);
    putF(31, 8, 2, E.jointH[i]);
    putF(40, 8, 2, E.jointV[i]);
    // A joint without vertical force has no point of the line of thrust,
    // so neither its x nor its kern class: the word says so.
    const float moment = E.jointMidX[i] == 0.0f ? 0.0f : E.jointMoment[i];
    // The thrust x, the moment and the kern class are written only when the thrust line crosses
    // joint i of set 2p. Otherwise the joint gets the no-thrust text in their place.
    if (thrustLineCrossesJoint(2 * p, i)) {
      putF(49, 7, 2, E.jointResultantX[i]);
      putF(57, 8, 2, moment);
      putI(66, 1, kernClass(E.jointResultantX[i], E.jointMidX[i], E.jointWidth[i]));
    } else {
      // Remembered so that the legend line explaining the no-thrust text is added once, after the
      // table.
      without = true;
      putRecord(51, kTextNoThrustLine);
      // A moment that is NaN or infinite leaves its column blank.
      if (std::isfinite(moment)) putF(57, 8, 2, moment);
    }
    emit(66);
  }
  // The legend of the pressure and of the kern class.
  writeEmptyParagraph();
  // The legend is read from consecutive text records that start at kTextPressurePerStripLegend.
  for (int k = 0; k < kPressurePerStripLegendLines; ++k) writeRecordLine(kTextPressurePerStripLegend + k);
  if (without) writeRecordLine(kTextNoThrustLineLegend);
  writeEmptyParagraph();
}

// The forces that the resultant in the foundation joint of set s holds
// besides the weight, the soil and the earth pressure: the horizontal part
// of the weight of overhanging elements, the line and surface loads standing
// on the wall, the point loads on it and the wind on a noise barrier (a line
// each, only when there are any).
void writeLoadsOnWall(int s) {
  // Each load gets a line only when it is nonzero, so a wall without such loads gets nothing from
  // this function.
  const SetResultsRecord& S = RunResults.set[s];
  if (S.overhangHorizontalForce != 0.0f)
    startWithRecord(kTextOverhangHorizontal), putF(40, 8, 2, S.overhangHorizontalForce), emit(49);
  if (S.groundLoadsOnWallV != 0.0f)
    startWithRecord(kTextGroundLoadsOnWall), putF(40, 8, 2, S.groundLoadsOnWallV), emit(49);
  // The point-load line is written when either component is nonzero, and it then shows both
  // components.
  if (S.wallPointLoadH != 0.0f || S.wallPointLoadV != 0.0f)
    resultsline::writePairLine(kTextPointLoadsOnWall, S.wallPointLoadH, S.wallPointLoadV, 40, 50, 8, 2, 57);
  if (S.windLoadH != 0.0f) startWithRecord(kTextWindOnWall), putF(40, 8, 2, S.windLoadH), emit(49);
}

// Writes the point and forces of the back resultant of set 2p and its figure, then the extra
// horizontal force, the wall weight and the loads on the wall.
void writeEarthResultant(int p) {
  const ResultantSetRecord& R = ResultantResults.set[2 * p];
  writeSubsectionHeading(kTextPressureResultant);
  resultsline::writePairLine(kTextResultantPoint, R.backResultantX, R.backResultantY, 40, 50, 8, 2, 57);
  resultsline::writePairLine(kTextResultantForces, R.backResultantH, R.backResultantV, 40, 50, 8, 2, 57);
  showSetBackResultant(2 * p);
  writeEmptyParagraph();
  const float extra = EarthPressureResults.set[2 * p].overhangReduction;
  // These two lines appear only for a positive reduction. The total adds it to the resultant's
  // horizontal force: 3.00 plus 40.00 prints 43.00.
  if (extra > 0.0f) {
    startWithRecord(kTextExtraHorizontalForce), putF(40, 8, 2, extra), emit(49);
    startWithRecord(kTextTotalHorizontalForce), putF(40, 8, 2, extra + R.backResultantH), emit(49);
  }
  startWithRecord(kTextJointWeight), putF(40, 8, 2, RunResults.set[2 * p].wallWeightTotal), emit(49);
  writeLoadsOnWall(2 * p);
  writeEmptyParagraph();
}

// Lists the passive resistance in equal-height strips along the front face, then its resultant.
// The caller invokes it only for earthResistance 2 or 3.
void resultWallSectionsWriteEarthResistance(int p) {
  FrontFace face;
  buildFrontFace(p, face);
  // Fewer than two face points, or exactly two that do not rise from the first to the second, give
  // no section.
  if (face.count < 2) return;
  if (face.count == 2 && !(face.y[1] < face.y[2])) return;
  // The resultant and results here come from set p+1, not from set 2p as in the earth-pressure
  // sections.
  const ResultantSetRecord& R = ResultantResults.set[p + 1];
  const SetResultsRecord& S = RunResults.set[p + 1];
  writeSubsectionHeading(kTextResistancePerStrip);
  writeTextsWithRule(kTextResistancePerStripHead, 3);
  const float top = face.y[face.count];
  // The face from its lowest to its highest point is cut into kResistanceStrips strips, and each
  // strip is sampled at its midpoint, counting down from the top. With a bottom of 0.0, a top of
  // 2.0 and four strips, hs is 0.5 and the first midpoint is at 1.75.
  const float hs = (top - face.y[1]) / static_cast<float>(kResistanceStrips);
  // Option 2 takes the wall-friction column kSoilDela, and any other value takes kSoilDel0.
  const int parameter = CalcOptions.earthResistance == 2 ? kSoilDela : kSoilDel0;
  const bool vertical = CalcParameters.verticalEarthResistanceOn == kYes;
  for (int j = 1; j <= kResistanceStrips; ++j) {
    const float y = top - (static_cast<float>(j) - 0.5f) * hs;
    const float x = frontFaceXAt(face, y);
    int layer = 0, status = 0;
    findLayerAtPoint(x, y, layer, status);
    // A point that finds no layer within 1..kLayerCapacity prints a friction of 0. The layer's
    // value is printed with its sign reversed.
    const float delta = layer >= 1 && layer <= kLayerCapacity ? -SoilLayers.parameters(layer, parameter) : 0.0f;
    // The vertical part counts only when vertical earth resistance is switched on. Otherwise the
    // resistance is the horizontal diagram value alone.
    const float h = R.resistanceDiagramH[j], v = vertical ? -R.resistanceDiagramV[j] : 0.0f;
    listing::clearLine();
    putF(1, 7, 2, x);
    putF(9, 7, 2, y);
    // Resistance and wall friction each end before the next column starts,
    // as in the strip table of the earth pressure.
    putF(17, 7, 2, std::sqrt(h * h + v * v));
    putF(24, 8, 2, delta);
    emit(66);
  }
  writeEmptyParagraph();
  writeSubsectionHeading(kTextResistanceResultant);
  // The no-resistance lines are chosen from the y of the point and the horizontal force, not from
  // the vertical force.
  if (S.resistanceForceY == 0.0f && S.resistanceForceH == 0.0f) {
    writeRecordLine(kTextNoResistanceFirst);
    writeRecordLine(kTextNoResistanceSecond);
  } else {
    // The factor line appears only when the factor used in the run differs from the one entered.
    if (CalcParameters.earthResistanceFactorRun != CalcParameters.earthResistanceFactor) {
      startWithRecord(kTextResistanceFactorUsed), putF(41, 7, 2, CalcParameters.earthResistanceFactorRun), emit(48);
    }
    resultsline::writePairLine(kTextResultantPoint, S.resistanceForceX, S.resistanceForceY, 40, 50, 8, 2, 57);
    resultsline::writePairLine(kTextResultantForces, S.resistanceForceH, S.resistanceForceV, 40, 50, 8, 2, 57);
  }
  // The whole wall mobilises the resistance of each load variant on its
  // own (set 1 without the variable loads): the resultant without them
  // holds the resistance of set 1.
  const SetResultsRecord& W = RunResults.set[1];
  // The repeat appears only in the first situation, when the report repeats results without
  // variable loads, and when set 1's resistance forces differ from those of set p+1.
  if (p == 1 && resultsline::repeatWithoutVariableLoads() &&
      (W.resistanceForceH != S.resistanceForceH || W.resistanceForceV != S.resistanceForceV)) {
    writeEmptyParagraph();
    writeCaption(kTextWithoutVariableLoads);
    resultsline::writePairLine(kTextResultantPoint, W.resistanceForceX, W.resistanceForceY, 40, 50, 8, 2, 57);
    resultsline::writePairLine(kTextResultantForces, W.resistanceForceH, W.resistanceForceV, 40, 50, 8, 2, 57);
  }
  writeEmptyParagraph();
}

// The envelope of set 2p with its base line's ends into the polygon work
// arrays, which the earth-pressure figure draws.
void copyPressurePolygon(int p) {
  // The count records only the envelope points. The two wedge ends follow it at n+1 and n+2.
  const EarthPressureSetRecord& E = EarthPressureResults.set[2 * p];
  JointWorkArraysRecord& J = JointWorkArrays;
  const int n = std::clamp(E.envelopeOutCount, 0, kFigurePolygonCapacity);
  J.figurePolygonCount = n;
  for (int i = 1; i <= n; ++i) J.figurePolygonX[i] = E.envelopeOutX[i], J.figurePolygonY[i] = E.envelopeOutY[i];
  J.figurePolygonX[n + 1] = E.wedgeTopX, J.figurePolygonY[n + 1] = E.wedgeTopY;
  J.figurePolygonX[n + 2] = E.wedgeFarX, J.figurePolygonY[n + 2] = E.wedgeFarY;
}

void writeDistributionFigure(int p) {
  writeSubsectionHeading(kTextPressureDistribution);
  // The copy has to come before the figure below, which draws from these work arrays.
  copyPressurePolygon(p);
  const EarthPressureSetRecord& E = EarthPressureResults.set[2 * p];
  writeRecordLine(kTextWedgeEnds);
  writeEmptyParagraph();
  // The value columns follow the text's own length. A 30-character text puts x at column 35 and y
  // at column 45, and the line ends at 52.
  const int l1 = recordLength(kTextWedgeAtWallTop);
  startWithRecord(kTextWedgeAtWallTop), putF(l1 + 5, 8, 2, E.wedgeTopX), putF(l1 + 15, 8, 2, E.wedgeTopY),
      emit(l1 + 22);
  const int l2 = recordLength(kTextWedgeEnd);
  startWithRecord(kTextWedgeEnd), putF(l2 + 5, 8, 2, E.wedgeFarX), putF(l2 + 15, 8, 2, E.wedgeFarY), emit(l2 + 22);
  writeEmptyParagraph();
  if (p == 1)
    resultsline::writeResultFigure([] { drawJointResultsFigure(1); }, kFigureEarthPressure);
  else
    resultsline::writeResultFigure([] { drawJointResultsFigure(2); }, kFigureJointEarthPressure);
}

// copySetResultant runs first so that set s's resultant is in place. The point prints with 3
// decimals and the forces with 2.
void writeBaseResultantLines(int s) {
  const SetResultsRecord& R = RunResults.set[s];
  copySetResultant(s);
  resultsline::writePairLine(kTextResultantPoint, R.baseResultantX, R.baseResultantY, 35, 50, 10, 3, 59);
  resultsline::writePairLine(kTextResultantForces, R.baseResultantH, R.baseResultantV, 35, 50, 10, 2, 59);
  writeEmptyParagraph();
}

}  // namespace

// The current set is set to 2p−1 for every p from 1 to 3, even when nothing is written. Situation
// 3 only sets it.
void writeSituationHeaderSection(const int& p) {
  if (p >= 1 && p <= 3) ResultSets.currentSet = 2 * p - 1;
  if (p == 3 || !earthPressureResultsOn()) return;
  if (!((p == 1 && on(kSwitchAreaWeight)) || (p == 2 && on(kSwitchJointAreaWeight)))) return;
  const SetResultsRecord& R = RunResults.set[2 * p - 1];
  resultsline::kindLetter();
  writeSectionHeading(kTextOwnWeightSection, 1);
  writeSubsectionHeading(kTextAreaWeightHeading);
  // The area prints without its sign. When groundwater is on, the weight line takes the dry-weight
  // text.
  startWithRecord(kTextWallArea), putF(40, 10, 2, std::fabs(R.wallAreaTotal)), emit(49);
  startWithRecord(CalcOptions.groundwaterOn == kYes ? kTextWallWeightDry : kTextWallWeight),
      putF(40, 10, 2, R.wallWeightTotal), emit(49);
  writeEmptyParagraph();
  // A noise wall lists soil on the wall only in the first situation.
  if (noiseWall() && p != 1) return;
  const StepSoilLoadListRecord& L = StepSoilLoads.set[2 * p - 1];
  float area = 0.0f, weight = 0.0f;
  // The areas are summed without sign, while the forces keep theirs. A zero total area leaves out
  // the soil subsection.
  for (int i = 1; i <= std::clamp(L.stepLoadCount, 0, kStepLoadCapacity); ++i) {
    area += std::fabs(L.stepLoadArea[i]);
    weight += L.stepLoadForce[i];
  }
  if (area == 0.0f) return;
  writeSubsectionHeading(kTextSoilOnWallHeading);
  startWithRecord(kTextSoilOnWallArea), putF(45, 10, 2, area), emit(54);
  startWithRecord(kTextSoilOnWallWeight), putF(45, 10, 2, weight), emit(54);
  writeEmptyParagraph();
}

void writeJointResultsSection(const int& p) {
  if (p >= 1 && p <= 3) ResultSets.currentSet = 2 * p - 1;
  // Only situations 1 and 2 have this section, and a noise wall has only the first.
  if (p < 1 || p > 2 || (noiseWall() && p > 1)) return;
  // The wall force totals are cleared for every valid situation, before the earth-pressure switch
  // is looked at.
  clearWallForceTotals();
  if (!earthPressureResultsOn()) return;
  const bool table = (p == 1 && on(kSwitchStripPressure)) || (p == 2 && on(kSwitchJointStripPressure));
  const bool figure = (p == 1 && on(kSwitchPressureFigure)) || (p == 2 && on(kSwitchJointPressureFigure));
  if (!table && !figure) return;
  resultsline::kindLetter();
  writeSectionHeading(kTextEarthPressureSection, 1);
  if (table) writeStripTable(p);
  // The strip table can stand alone, but the resultant, the resistance and the distribution figure
  // all need the figure switch.
  if (!figure) return;
  writeEarthResultant(p);
  if (on(kSwitchResultantPressure) && resultsline::repeatWithoutVariableLoads()) {
    const ResultantSetRecord& R = ResultantResults.set[2 * p - 1];
    writeCaption(kTextWithoutVariableLoads);
    resultsline::writePairLine(kTextResultantPoint, R.backResultantX, R.backResultantY, 40, 50, 8, 2, 57);
    resultsline::writePairLine(kTextResultantForces, R.backResultantH, R.backResultantV, 40, 50, 8, 2, 57);
    writeLoadsOnWall(2 * p - 1);
    writeEmptyParagraph();
  }
  if (CalcOptions.earthResistance == 2 || CalcOptions.earthResistance == 3) resultWallSectionsWriteEarthResistance(p);
  writeDistributionFigure(p);
}

void writeSituationResultsSection(const int& p) {
  if (p >= 1 && p <= 3) ResultSets.currentSet = 2 * p - 1;
  if (p < 1 || p > 2 || (noiseWall() && p > 1)) return;
  const SetResultsRecord& S = RunResults.set[2 * p - 1];
  // The section needs groundwater, the result switches, and set 2p−1 flagged as having its water
  // reach the wall.
  if (CalcOptions.groundwaterOn != kYes || !earthPressureResultsOn() || !on(kSwitchComputedResults) ||
      S.setWaterReachesWall != 1)
    return;
  const bool table = (p == 1 && on(kSwitchWaterPressure)) || (p == 2 && on(kSwitchJointWaterPressure));
  const bool figure = (p == 1 && on(kSwitchWaterFigure)) || (p == 2 && on(kSwitchJointWaterFigure));
  if (!table && !figure) return;
  resultsline::kindLetter();
  writeSectionHeading(kTextWaterPressureSection, 1);
  if (table) {
    const WaterPressureTableRecord& W = S.WaterPressureTable;
    writeSubsectionHeading(kTextWaterForces);
    writeTextsWithRule(kTextWaterForcesHead, 2);
    // The water table of set 2p−1 gives one row per segment, with the count clamped to
    // kWaterSegmentCapacity.
    for (int i = 1; i <= std::clamp(W.waterSegmentCount, 0, kWaterSegmentCapacity); ++i) {
      listing::clearLine();
      putF(1, 8, 2, W.xAct[i]);
      putF(11, 8, 2, W.yAct[i]);
      putF(35, 8, 2, W.forceX[i]);
      putF(52, 8, 2, W.forceY[i]);
      emit(59);
    }
    writeEmptyParagraph();
  }
  if (!figure) return;
  writeSubsectionHeading(kTextWaterPressure);
  if (p == 1)
    resultsline::writeResultFigure([] { drawSituationResultsFigure(1); }, kFigureWaterPressure);
  else
    resultsline::writeResultFigure([] { drawSituationResultsFigure(2); }, kFigureJointWaterPressure);
}

void writeFoundationJointSection(const int& p) {
  // Unlike the other sections, this one leaves the current set unchanged.
  if (p < 1 || p > 2 || !on(kSwitchComputedResults)) return;
  const bool values = (p == 1 && on(kSwitchBaseResultant)) || (p == 2 && on(kSwitchJointResultant));
  const bool figure = (p == 1 && on(kSwitchBaseResultantFigure)) || (p == 2 && on(kSwitchJointResultantFigure));
  if (values || figure) {
    resultsline::kindLetter();
    writeSectionHeading(kTextBaseResultantSection, 1);
  }
  if (values) {
    writeSubsectionHeading(kTextResultantValues);
    // Set 2p is written first, and set 2p−1 follows under the caption without variable loads when
    // that repeat is on.
    writeBaseResultantLines(2 * p);
    if (resultsline::repeatWithoutVariableLoads()) {
      writeCaption(kTextWithoutVariableLoads);
      writeBaseResultantLines(2 * p - 1);
    }
  }
  // The two line-of-action lines depend only on set 1's resultant lying outside the base. They are
  // written even when neither values nor figure are switched on.
  if (p == 1 && ResultantResults.set[2 * p - 1].baseResultantInside == 0) {
    writeRecordLine(kTextLineOfActionFirst);
    writeRecordLine(kTextLineOfActionSecond);
    writeEmptyParagraph();
  }
  if (!figure) return;
  writeSubsectionHeading(kTextResultantFigure);
  if (p == 1)
    resultsline::writeResultFigure([] { drawFoundationJointFigure(1); }, kFigureResultant);
  else
    resultsline::writeResultFigure([] { drawFoundationJointFigure(2); }, kFigureJointResultant);
}
