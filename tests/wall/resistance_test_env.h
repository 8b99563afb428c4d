// Set-up shared by the tests of the earth resistance, the resultants and the
// situation driver: the wall-check test set-up with the program's own message
// catalogue, and a small ground model builder.
#pragma once

#include <initializer_list>
#include <utility>

#include "model/records/records.h"
#include "wall/records/resistance_face.h"
#include "wall_test_env.h"

namespace walltest {

class ResistanceTest : public WallTest {
 protected:
  void SetUp() override {
    WallTest::SetUp();
    zero(ResistanceFace);
    InstallFolders.progRoot = "";  // the installed catalogue of the build tree
    CalcOptions.groundwaterOn = kNo;
    CalcOptions.lineLoadsOn = kNo;
    CalcOptions.surfaceLoadsOn = kNo;
    CalcOptions.earthResistance = 2;
    CalcOptions.earthPressureStandard = 2;
    CalcParameters.resistanceFactorInEffect = 1.0f;
  }

  // Boundary b as the polyline of the given points.
  static void setBoundary(int b, fixture::Points points) { fixture::setBoundary(b, points); }

  // Layer i: unit weights, cohesion, friction angle, wall friction angles (degrees).
  static void setLayer(int i, float gam, float gamb, float c, float phi, float dela = 0.0f, float del0 = 0.0f) {
    fixture::setSoil(i, {gam, gamb, c, phi});
    SoilLayers.parameters(i, kSoilDela) = dela;
    SoilLayers.parameters(i, kSoilDel0) = del0;
  }

  // Level ground at y = 0 from x = -20 to 20 over one layer down to y = -10.
  static void levelGroundOneLayer(float gam, float c, float phi, float dela = 0.0f) {
    SoilLayers.layerCount = 1;
    setBoundary(0, {{-20.0f, 0.0f}, {20.0f, 0.0f}});
    setBoundary(1, {{-20.0f, -10.0f}, {20.0f, -10.0f}});
    setLayer(1, gam, gam - 8.0f, c, phi, dela);
  }
};

}  // namespace walltest
