// Set-up of the tests of the soil on the wall steps and of the earth
// pressure on the wall back: the wall-check test records plus the work
// records of these steps, a catalogue with their message numbers, and small
// builders for task geometries (outline, boundaries, soil, loads).
#pragma once

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "wall/records/earth_pressure_results.h"
#include "wall/records/step_soil_loads.h"
#include "wall/records/wedge_work.h"
#include "wall/wall_test_env.h"

namespace pressuretest {

constexpr float kPi = 3.1415925f;
inline float deg(float d) { return d / 180.0f * kPi; }

using Points = std::initializer_list<std::pair<float, float>>;

inline const std::string kCatalogue = std::string("[3500]\nFehler\nSchichtgrenze\nText\n"
                                                    "[3501]\nFehler\nGrundwasser\nText\n"
                                                    "[3502]\nWarnung\nBoden auf Stufen\nText\n"
                                                    "[3503]\nFehler\nBoden auf Stufen\nText\n"
                                                    "[3504]\nFehler\nBoden auf Stufen\nText\n"
                                                    "[3505]\nFehler\nBoden auf Stufen\nText\n"
                                                    "[3506]\nFehler\nBoden auf Stufen\nText\n"
                                                    "[3507]\nFehler\nLasten\nText\n"
                                                    "[3508]\nWarnung\nLasten\nText\n"
                                                    "[3509]\nWarnung\nErddruck\nText\n"
                                                    "[3510]\nFehler\nErddruck\nText\n"
                                                    "[3511]\nFehler\nErddruck\nText\n"
                                                    "[3512]\nWarnung\nErddruck\nText\n"
                                                    "[3513]\nFehler\nErddruck\nText\n"
                                                    "[3514]\nFehler\nErddruck\nText\n"
                                                    "[3515]\nFehler\nLasten\nText\n"
                                                    "[3516]\nFehler\nLasten\nText\n"
                                                    "[3524]\nWarnung\nSchichtgrenze steil\nText\n") +
                                      walltest::capacityMessages() + "[4592]\nFehler\nBoden auf Stufen\nText\n"
                                      "[9999]\n";

class PressureTest : public walltest::WallTest {
 protected:
  void SetUp() override {
    WallTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(walltest::useMessageCatalogue("pressureroot", kCatalogue));
    walltest::zero(WedgeWork);
    walltest::zero(EarthPressureResults);
    walltest::zero(StepSoilLoads);
    // A calculation in its defaults: active pressure only, one step per 4 m,
    // no groundwater, no loads, no minimum earth pressure.
    CalcParameters.earthPressureStripWidth = 4.0f;
    CalcParameters.failurePlaneFactor = 1.0f;
    CalcParameters.activeShare = 100.0f;
    CalcParameters.atRestShare = 0.0f;
    CalcParameters.minimumEarthPressureOn = kNo;
    CalcOptions.groundwaterOn = kNo;
    CalcOptions.lineLoadsOn = kNo;
    CalcOptions.surfaceLoadsOn = kNo;
    CalcOptions.wallLoadsOn = kNo;
    CalcOptions.earthPressureStandard = 1;
    CalcOptions.earthResistance = 1;
    CalcOptions.showCalculation = 0;
    PartialFactors.wallSoilWeightFactor = 1.0f;
    PartialFactors.wallSurchargeFactor = 1.0f;
    PartialFactors.wallPermanentLoadFactor = 1.0f;
    PartialFactors.wallVariableLoadFactor = 1.0f;
    WallModel.wallType = kWallTypeRetaining;
    WallModel.inclinationSectionCount = 1;
    ResultSets.currentSet = 1;
    RunIndices.variantFlag = 2;
    setShares();
  }

  // The run outline (and the task outline) from a list of points; the wall
  // back runs from point 1 down to the first foundation point.
  static void setOutline(Points points, int first, int last) {
    walltest::setRunOutline(points, first, last);
    for (int i = 1; i <= RunIndices.runPointCount; ++i) {
      RunIndices.pointKind[i] = i == 1 ? 0 : -1;
      RunIndices.pointFailureLineTop[i] = 0;
    }
  }
  // A vertical wall back 5 m high from (0, 5) down to (0, 0), 1 m thick.
  static void setVerticalWall(float height = 5.0f) {
    setOutline({{0, height}, {0, 0}, {-1, 0}, {-1, height}}, 2, 3);
  }
  static void setBoundary(int j, Points points) { walltest::setBoundaryAndCount(j, points); }
  // Soil layer L (1-based): unit weights, cohesion and angles in degrees.
  static void setSoil(int L, float gam, float gamb, float c, float phi, float dela, float del0) {
    fixture::setSoil(L, {gam, gamb, c, phi});
    SoilLayers.parameters(L, kSoilDela) = dela;
    SoilLayers.parameters(L, kSoilDel0) = del0;
    JointWorkArrays.layerPhi[L] = deg(phi);
    JointWorkArrays.layerDeltaA[L] = deg(dela);
    JointWorkArrays.layerDelta0[L] = deg(del0);
    if (L > SoilLayers.layerCount) SoilLayers.layerCount = L;
  }
  // Level ground at the top of the wall and one layer down to -10.
  static void setOneLayer(float phi, float dela, float c = 0.0f, float height = 5.0f) {
    setBoundary(0, {{-10, height}, {100, height}});
    setBoundary(1, {{-10, -10}, {100, -10}});
    setSoil(1, 20.0f, 10.0f, c, phi, dela, 0.0f);
  }
  // The wall friction of every outline point from the layer of point 1.
  static void setWallFriction() {
    for (int i = 1; i <= RunIndices.runPointCount; ++i) WallForceSums.pointWallFriction[i] = JointWorkArrays.layerDeltaA[1];
  }
  static void setShares() {
    JointWorkArrays.activeShare = CalcParameters.activeShare == 0.0f ? 0.001f : CalcParameters.activeShare / 100.0f;
    JointWorkArrays.atRestShare = CalcParameters.atRestShare / 100.0f;
  }
  static void setWater(Points points) { fixture::setWater(points); }
  static void addLineLoad(float x, float p) {
    const int j = ++RunIndices.lineLoadCount;
    JointWorkArrays.runLineX[j] = x;
    JointWorkArrays.runLineLoad[j] = p;
    LoadTables.lineLoadCount = j;
    LoadTables.lineLoadX[j] = x;
    LoadTables.lineLoadValue[j] = p;
    CalcOptions.lineLoadsOn = kYes;
  }
  static void addStripLoad(float xa, float xe, float qa, float qe) {
    const int j = ++RunIndices.stripLoadCount;
    JointWorkArrays.runStripX(j, 1) = xa;
    JointWorkArrays.runStripX(j, 2) = xe;
    JointWorkArrays.runStripLoad(j, 1) = qa;
    JointWorkArrays.runStripLoad(j, 2) = qe;
    LoadTables.surfaceLoadCount = j;
    LoadTables.surfaceLoadX(j, 1) = xa;
    LoadTables.surfaceLoadX(j, 2) = xe;
    LoadTables.surfaceLoadValue(j, 1) = qa;
    LoadTables.surfaceLoadValue(j, 2) = qe;
    CalcOptions.surfaceLoadsOn = kYes;
  }
};

}  // namespace pressuretest
