// The small wall of the earth-pressure tests: beispiel's wall cut to two
// element rows, on ground that rises behind its top. Shared by the tests that
// hold its thrust against a trial wedge or against itself under other loads.
#pragma once

#include <cmath>

#include "app/example_task.h"
#include "model/outline/wall_outline.h"
#include "model/records/records.h"
#include "support/task_fixture.h"

namespace tworowwall {

// beispiel's wall cut to two element rows on a foundation 0.6 m high (1.4 m
// from the heel to the top, the back vertical), in one soil (19 kN/m3, 10
// below water, cohesion `c` kN/m2, friction angle `phi` and delta_a 15
// degrees): the ground in front level with the foundation's top, behind the
// wall top rising at `slope` degrees for `rise` m (horizontally), then level
// to `reach` m behind the top. No loads, no groundwater; slope stability and
// settlement left out (they do not act on the earth pressure).
inline void build(float slope, float rise, float phi, float c, float reach = 12.0f) {
  exampletask::readExample("beispiel");
  WallModel.elementRowCount = 2;
  WallElements.foundationHeight = 60.0f;
  buildWallOutline();
  const GroundPointsRecord& g = GroundPoints;
  const int air = WallModel.lastWallPoint + 1;
  const float xa = g.outlineX[air], ya = g.outlineY[air];
  const float xt = g.outlineX[1], yt = g.outlineY[1];
  const float t = std::tan(slope / 180.0f * 3.14159265f);
  const fixture::Points ground = {
      {xa - 6.0f, ya}, {xa, ya}, {xt, yt}, {xt + rise, yt + t * rise}, {xt + reach, yt + t * rise}};
  fixture::setGround(ground);
  fixture::setGroundLine(ground);
  SoilLayers.layerCount = 1;
  fixture::setLayer(1, {{xa - 6.0f, ya - 8.0f}, {xt + reach, ya - 8.0f}}, {19.0f, 10.0f, c, phi});
  SoilLayers.parameters(1, kSoilDela) = 15.0f;
  SoilLayers.parameters(1, kSoilDel0) = 0.0f;
  CalcOptions.groundwaterOn = kNo;
  CalcOptions.slopeCheckOn = kNo;
  CalcOptions.settlementCheckOn = kNo;
  LoadTables.lineLoadCount = 0;
  LoadTables.surfaceLoadCount = 0;
}

}  // namespace tworowwall
