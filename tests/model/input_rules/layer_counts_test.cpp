// The counts of the soil-layer tables within their records' sizes
// (model/input_rules/layer_counts.h), which the input check and the window's
// layer tables loop over: a count out of range never leads a loop outside
// the tables.
#include "model/input_rules/layer_counts.h"

#include <gtest/gtest.h>

#include "model/records/soil_layers.h"
#include "support/zero_records.h"

TEST(LayerCounts, CountsAreTakenWithinTheRecordSizes) {
  zeroRecordForTest(SoilLayers);
  struct Case {
    int stored, layers;
  };
  for (const Case& c : {Case{-5, -1}, Case{-1, -1}, Case{0, 0}, Case{7, 7}, Case{kLayerCapacity, kLayerCapacity},
                        Case{kLayerCapacity + 1, kLayerCapacity}, Case{1000, kLayerCapacity}}) {
    SoilLayers.layerCount = c.stored;
    EXPECT_EQ(checkedLayerCount(), c.layers) << c.stored;
  }
  struct PointCase {
    int stored, points;
  };
  for (const PointCase& c : {PointCase{-3, 0}, PointCase{0, 0}, PointCase{2, 2}, PointCase{kPolylinePoints, kPolylinePoints},
                             PointCase{kPolylinePoints + 1, kPolylinePoints}}) {
    for (int boundary : {0, 1, kLayerCapacity}) {
      SoilLayers.boundaryPointCount[boundary] = c.stored;
      EXPECT_EQ(checkedPointCount(boundary), c.points) << "boundary " << boundary << ", stored " << c.stored;
    }
  }
  // A boundary outside the record has no points, whatever the others hold.
  for (int boundary : {-1, kLayerCapacity + 1, 99}) EXPECT_EQ(checkedPointCount(boundary), 0) << boundary;
}
