// A small bearing problem for the failure-body tests: level ground at y = 0
// from x = -40 to 40, a strip base of 2 m from (1, -0.001) to (3, -0.001)
// under a wall outline, one or two soil layers, a central vertical load.
#pragma once

#include "bearing/records/bearing_records.h"
#include "model/geometry/segment_tables.h"
#include "model/records/records.h"
#include "support/task_fixture.h"

namespace bearingtest {

using fixture::setBoundary;

// twoLayers: 30 degrees down to y = -1.5, 35 degrees below; else 30 degrees.
inline void buildBearingModel(int method, bool twoLayers) {
  CalcOptions.bearingMethod = method;
  CalcOptions.groundwaterOn = kNo;
  CalcOptions.lineLoadsOn = kNo;
  CalcOptions.bearingCheckOn = kYes;
  fixture::setGround("(-40 0, 40 0)");
  SoilLayers.groundLinePointCount = 2;
  SoilLayers.layerCount = 0;
  if (twoLayers) {
    fixture::setLayer(1, "(-40 -1.5, 40 -1.5)", {18.0f, 10.0f, 0.0f, 30.0f});
    fixture::setLayer(2, "(-40 -30, 40 -30)", {20.0f, 11.0f, 5.0f, 35.0f});
  } else {
    fixture::setLayer(1, "(-40 -30, 40 -30)", {18.0f, 10.0f, 0.0f, 30.0f});
  }
  computeLayerBoundarySegments();
  // Wall outline: rear top, rear base end, front base end, front face at the
  // ground, front top.
  fixture::setOutline("(3 2, 3 -0.001, 1 -0.001, 1 0, 1 2)", 2, 3);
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
