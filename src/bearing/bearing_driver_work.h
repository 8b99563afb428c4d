// Work fields of the bearing-capacity check that belong to its drivers and to
// the resistance step: the load combinations, the resultants on the base
// before and after the earth resistance in front of the foundation, the
// resistance with the governing ratio, the sliding checks and the
// eccentricity of the pass. The failure body, the effective base, the soil
// and the factors stay in BearingWork (bearing/records/bearing_records.h).
//
// Units: m, kN/m, kN/m2, radians. Tangential (T) and normal (N) components
// are taken relative to the base line.
//
// The check runs in the wall's frame (bearing/bearing_frame.h), which moves
// the points x, y of the four base forces, the point of the earth
// resistance (earthX, earthY and resistanceA 1 and 2), groundAtLeftX and the
// kept base ends (bearing/bearing_frame.cpp lists them): a new coordinate
// field goes into that list.
#pragma once

#include "kit/base/offset_array.h"

// A force on the base: a point of its line of action, its components and its
// tangential and normal components relative to the base.
struct BaseForce {
  float x, y, H, V;
  float T, N;
};

struct BearingCheckWorkRecord {
  // ---- combinations ----------------------------------------------------
  int combinationCount;  // 1, or 2 when the variable part of the load is not 0
  int combinationCode;   // 1 with the variable loads (combination 1), 3 without
  int outsideBaseFlag;   // 0; -1 beyond the end of the base, 1 before its start
  // The message of a resultant that misses the base, which leaves the checks
  // of the base out (bearing_phase.h): 4058 behind its end, 4057 before its
  // start, 1046 with the earth resistance not through the base, 4069 with
  // the ground below the base's front corner; 0 when none.
  int missedBaseMessage;
  float resultantInclination;  // atan(H / V) of the resultant being reduced

  // ---- resultants on the base -----------------------------------------
  BaseForce characteristic;       // combined characteristic load
  BaseForce design;               // combined design load
  BaseForce finalCharacteristic;  // after the earth resistance in front of the base
  BaseForce finalDesign;
  float designTangentialBeforeEarth;  // T of the design resultant before the earth resistance

  // ---- earth resistance in front of the foundation ---------------------
  float earthX, earthY;              // point of application
  float earthH, earthV;              // characteristic components
  float earthDesignH, earthDesignV;  // design components
  // What the combination took off the design resultant (kN/m): the design
  // components as combined with it, 0 where none was. The sliding check of
  // the methods with slidingAsUtilisation works out a resistance of its own
  // into the fields above; the report prints these.
  float takenEarthDesignH, takenEarthDesignV;
  float takenEarthX, takenEarthY;  // its point (the frame moves it)
  // The characteristic resistance the ground in front can give at the
  // task's factor (kN/m; horizontal along the base under basePlaneChecks):
  // the wall check's resistance of the combination before it was mobilised
  // for the loads. The resistance side of the sliding check counts it
  // divided by its partial factor.
  float availableEarthH, availableEarthV;
  float groundAtLeftX;               // ground height at the base's left end

  // ---- kept by the driver ---------------------------------------------
  float savedLeftX, savedLeftY, savedRightX, savedRightY;  // FoundationBase after the lowering

  // ---- resistance block -----------------------------------------------
  float sigma;                // bearing pressure per unit of effective area
  float resistance;           // characteristic resistance R = sigma A'
  float designResistance;     // Rd = R / gammaRv
  float bearingValue;         // the governing ratio of the pass (smaller is more critical)
  Arr<float, 1, 4> resistanceA;  // earth resistance taken by the resistance step: x, y, H, V
  Arr<float, 1, 2> resistanceB;  // its H and V divided by gammaRv
  int resistanceFinite;          // 1; 0 when the resistance had no finite value

  // ---- sliding and eccentricity block ---------------------------------
  Arr<float, 1, 3> frictionResistance;
  Arr<float, 1, 3> slidingRatio;
  float eccentricityClass;       // 1, 2 or 3
  float basePlaneOverturning;    // basePlaneChecks: overturning / stabilising moment
  float basePlaneResistance;     // basePlaneChecks
  float basePlaneRatio;          // basePlaneChecks
  float basePlaneTangential;     // basePlaneChecks
  float overturningMoment;       // basePlaneChecks
  float stabilisingMoment;       // basePlaneChecks
  float slidingTangential;       // design tangential force used by the sliding check (S7)
  float eccentricity;            // signed eccentricity of the resultant on the base
};

extern BearingCheckWorkRecord BearingCheck;

// Every field back to zero.
void clearBearingCheckWork();
