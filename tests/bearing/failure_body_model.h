// A small bearing problem for the failure-body tests: level ground at y = 0
// from x = -40 to 40, a strip base of 2 m from (1, -0.001) to (3, -0.001)
// under a wall outline, one or two soil layers, a central vertical load.
#pragma once

#include "bearing/records/bearing_records.h"
#include "model/geometry/segment_tables.h"
#include "model/records/records.h"

namespace bearingtest {

inline void setBoundary(int i, std::initializer_list<std::pair<float, float>> pts) {
  int k = 0;
  for (const auto& p : pts) {
    ++k;
    SoilLayers.boundaryX(i, k) = p.first;
    SoilLayers.boundaryY(i, k) = p.second;
  }
  SoilLayers.boundaryPointCount[i] = k;
}

inline void setLayer(int i, float gam, float gamb, float c, float phi) {
  SoilLayers.parameters(i, kSoilGam) = gam;
  SoilLayers.parameters(i, kSoilGamb) = gamb;
  SoilLayers.parameters(i, kSoilC) = c;
  SoilLayers.parameters(i, kSoilPhi) = phi;
}

// twoLayers: 30 degrees down to y = -1.5, 35 degrees below; else 30 degrees.
inline void buildBearingModel(int method, bool twoLayers) {
  CalcOptions.bearingMethod = method;
  CalcOptions.groundwaterOn = kNo;
  CalcOptions.lineLoadsOn = kNo;
  CalcOptions.bearingCheckOn = kYes;
  setBoundary(0, {{-40.0f, 0.0f}, {40.0f, 0.0f}});
  SoilLayers.groundLinePointCount = 2;
  if (twoLayers) {
    SoilLayers.layerCount = 2;
    setBoundary(1, {{-40.0f, -1.5f}, {40.0f, -1.5f}});
    setBoundary(2, {{-40.0f, -30.0f}, {40.0f, -30.0f}});
    setLayer(1, 18.0f, 10.0f, 0.0f, 30.0f);
    setLayer(2, 20.0f, 11.0f, 5.0f, 35.0f);
  } else {
    SoilLayers.layerCount = 1;
    setBoundary(1, {{-40.0f, -30.0f}, {40.0f, -30.0f}});
    setLayer(1, 18.0f, 10.0f, 0.0f, 30.0f);
  }
  computeLayerBoundarySegments();
  // Wall outline: rear top, rear base end, front base end, front face at the
  // ground, front top.
  const float X[] = {3.0f, 3.0f, 1.0f, 1.0f, 1.0f};
  const float Y[] = {2.0f, -0.001f, -0.001f, 0.0f, 2.0f};
  for (int k = 1; k <= 5; ++k) {
    GroundPoints.outlineX[k] = X[k - 1];
    GroundPoints.outlineY[k] = Y[k - 1];
  }
  WallModel.outlineCount = 5;
  WallModel.firstWallPoint = 2;
  WallModel.lastWallPoint = 3;
  FoundationBase = {1.0f, -0.001f, 3.0f, -0.001f, 1.0f};
  BearingWorkRecord& W = BearingWork;
  W.baseLeftX = 1.0f;
  W.baseLeftY = -0.001f;
  W.baseRightX = 3.0f;
  W.baseRightY = -0.001f;
  W.governingV = 300.0f;
  W.governingH = 0.0f;
  W.firstV = 300.0f;
  W.loadX = 2.0f;
  W.resultantXR = 2.0f;
  W.resultantXS = 2.0f;
  W.variant = 3;
  W.combination = 1;
  W.pictureLeft = -1e6f;
  W.pictureBottom = -1e6f;
  FoundationLoad.permanentV = 300.0f;
}

}  // namespace bearingtest
