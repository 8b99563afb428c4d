// Work data of the trial wedges on the wall back in one run: the failure
// line of the current step through the layers, the failure-line envelope of
// the steps above, the pressure ranges and ordinates of the line and strip
// loads, the at-rest spread line, and the state that the joint resultants of
// the steps carry from step to step. The cells shared with the groundwater
// step (crossings, highest point, scratch polylines) stay in EarthPressureWork.
#pragma once

#include "kit/base/offset_array.h"
#include "model/records/soil_layers.h"
#include "wall/records/joint_work_arrays.h"

constexpr int kFailureLineCapacity = kLayerCapacity + 1;  // the step point and one exit per layer
constexpr int kEnvelopeCapacity = 50;
constexpr int kLoadSpreadCapacity = 100;
constexpr int kBodyPolygonCapacity = 100;

struct WedgeWorkRecord {
  // Per layer 0..20 (0 the top layer, under the ground line).
  Arr<float, 0, kLayerCapacity> layerExitX;  // exit of the current failure line through
  Arr<float, 0, kLayerCapacity> layerExitY;  // the layer's upper boundary; 1e10 none
  Arr<float, 0, kLayerCapacity> boundaryAngle;          // inclination of the upper boundary where it is met
  Arr<float, 0, kLayerCapacity> previousBoundaryAngle;  // the angle of the previous trial (one retry)
  Arr<float, 0, kLayerCapacity> failureAngle;           // failure-plane angle above the horizontal
  Arr<float, 0, kLayerCapacity> boundaryLevel;          // heights of the boundaries at the step's x
  // The first and the last layer of the run of layers that hold the soil of
  // layer L (layers::topOfSoil, bottomOfSoil), taken where a pass starts:
  // the failure line of every step asks for them in every layer it passes.
  Arr<int, 0, kLayerCapacity> soilRunTop;
  Arr<int, 0, kLayerCapacity> soilRunBottom;
  float waterLevelAtStep;
  // The current step's failure line, starting at the step point and adding
  // the point where it leaves each layer it crosses.
  Arr<float, 1, kFailureLineCapacity> failureLineX;
  Arr<float, 1, kFailureLineCapacity> failureLineY;
  int failureLineCount;
  // The envelope of the failure lines of the steps above (count in
  // RunIndices.envelopeCount) and its copy before the last update.
  Arr<float, 1, kEnvelopeCapacity> envelopeX;
  Arr<float, 1, kEnvelopeCapacity> envelopeY;
  Arr<float, 1, kEnvelopeCapacity> previousEnvelopeX;
  Arr<float, 1, kEnvelopeCapacity> previousEnvelopeY;
  int previousEnvelopeCount;
  int wedgeReachesSurface;  // 1 the last exit went through a boundary, 0 it met the wall
  int followsEnvelope;      // 1 the failure line was re-aimed along the envelope

  // The end of the at-rest spread line that reached farthest in x.
  float savedFarthestX;
  float savedFarthestY;
  // (y of point 1 - y of the heel) / reach of the wedges behind point 1, or 1.
  float wedgeSlope;
  // The point of the wall back whose wedge reached farthest (the step of
  // EarthPressureWork.highestPointX), m.
  float reachStepX;
  float reachStepY;

  // Line loads: pressure ordinate (kN/m2) and height range on the wall back.
  Arr<float, 1, kRunLineLoadCapacity> lineLoadOrdinate;
  Arr<float, 1, kRunLineLoadCapacity> lineLoadTop;
  Arr<float, 1, kRunLineLoadCapacity> lineLoadHeel;
  Arr<float, 1, kRunLineLoadCapacity> lineLoadBottom;
  // Strip loads: the same, with the ordinates at the top and at the bottom of
  // the range, and the strip's width behind the top of the wall back.
  Arr<float, 1, kRunStripCapacity> stripLoadTop;
  Arr<float, 1, kRunStripCapacity> stripLoadHeel;
  Arr<float, 1, kRunStripCapacity> stripLoadBottom;
  Arr<float, 1, kRunStripCapacity> stripTopOrdinate;
  Arr<float, 1, kRunStripCapacity> stripBottomOrdinate;
  Arr<float, 1, kRunStripCapacity> stripSpreadWidth;
  // The second pass's tally of each load (kN/m): its ordinates over the
  // height of its range the steps walked, and of that what the steps whose
  // wedges reach the ground took (load_share_tally.h).
  Arr<float, 1, kRunLineLoadCapacity> lineLoadWalked;
  Arr<float, 1, kRunLineLoadCapacity> lineLoadTaken;
  Arr<float, 1, kRunStripCapacity> stripLoadWalked;
  Arr<float, 1, kRunStripCapacity> stripLoadTaken;
  // And the thrust (kN/m) each load brought the steps' wedges: the steps'
  // load part Q shared among the loads by their pressure over the step.
  Arr<float, 1, kRunLineLoadCapacity> lineLoadThrust;
  Arr<float, 1, kRunStripCapacity> stripLoadThrust;
  // The thrust (kN/m) a load pressure of 1 kN/m2 over the whole wall back
  // would bring the steps' wedges.
  float unitPressureThrust;
  // The factors by which each load's pressure enters the minimum earth
  // pressure (minimum_pressure_loads.h); 1 where none were set.
  Arr<float, 1, kRunLineLoadCapacity> lineMinimumShare;
  Arr<float, 1, kRunStripCapacity> stripMinimumShare;
  // The pressure (kN/m2) over its range of a load that has no ordinates of
  // its own (the soil's wedges do not reach it) in the minimum earth
  // pressure alone; 0 for every other load.
  Arr<float, 1, kRunLineLoadCapacity> lineMinimumOrdinate;
  Arr<float, 1, kRunStripCapacity> stripMinimumOrdinate;
  // The pressure (kN/m2) over the whole wall back of the run that a load
  // adds to the minimum earth pressure for the part of its range off the
  // wall back (above its top on steep ground, below its lowest point):
  // that part's share, which no step takes (minimum_pressure_loads.h); 0
  // for a load whose range lies on the wall back.
  Arr<float, 1, kRunLineLoadCapacity> lineMinimumOverBack;
  Arr<float, 1, kRunStripCapacity> stripMinimumOverBack;
  // The thrust (kN/m) a load beyond the reach of the soil's own wedges
  // brings at least: its share of the load the largest plane beyond the
  // reach holds, at the wedge factor of the plane through the reach
  // (surcharge_loads.h, beyond_wedge_loads.h); 0 for every other load.
  Arr<float, 1, kRunLineLoadCapacity> lineBeyondThrust;
  Arr<float, 1, kRunStripCapacity> stripBeyondThrust;
  // 1 where the pass took its loads' ranges and ordinates from the whole
  // wall's diagram (takeWholeWallLoads), 0 where it spread them itself.
  int loadsOfWholeWall;

  // The at-rest spread line of the current step: its crossing with the upper
  // boundary of every layer passed.
  Arr<float, 0, kLayerCapacity> spreadLineX;
  Arr<float, 0, kLayerCapacity> spreadLineY;
  // The spread line with the farthest reach of the run (figures).
  Arr<float, 1, kLoadSpreadCapacity> loadSpreadX;
  Arr<float, 1, kLoadSpreadCapacity> loadSpreadY;
  int loadSpreadCount;

  // Wall inclination a0 and mean inclination of the inclination sections.
  float wallInclination;  // radians
  float wallInclinationCos;
  float meanInclination;  // radians
  float meanInclinationSin;

  // Joint resultants of the steps: the previous point of the line of thrust,
  // the water on both faces above the current joint, the crossing of the
  // last resultant with its joint level and its force.
  float thrustX;
  float thrustY;
  float backWaterX;
  float backWaterY;
  float frontWaterX;
  float frontWaterY;
  Arr<float, 1, 4> backWaterSums;   // sum x*V, sum y*H, sum H, sum V
  Arr<float, 1, 4> frontWaterSums;
  float resultantJointX;
  float jointResultantH;
  float jointResultantV;
  // Carried from step to step of a pass (set where the pass starts): the last
  // earth-pressure centroid, and the last water level met on the back and on
  // the front face (-1e10 none yet).
  float carriedEarthX;
  float carriedEarthY;
  float carriedBackLevel;
  float carriedFrontLevel;

  // The polygon of the soil body on a wall step being weighed.
  Arr<float, 1, kBodyPolygonCapacity> bodyX;
  Arr<float, 1, kBodyPolygonCapacity> bodyY;
  int bodyCount;
};

extern WedgeWorkRecord WedgeWork;

// The line-load and surface-load slots (ordinates and height ranges); the
// situation driver clears them at the start of every pass.
void clearLoadSlots();
