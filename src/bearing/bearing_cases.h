// The six case records of the bearing-capacity check. A pass worth keeping
// is copied from the work records into one of them; the pictures, the
// report, the results page and the batch line read them afterwards.
//
//   slot 1 -> record 1: the governing case (always record 1)
//   slot 2 -> record 2: a second variant that came out more critical
//   slot 3 -> record 3: the load without its variable part
//   slot 4 -> record 4: a pass no other rule kept
//   slot 5 -> record 1: only the largest eccentricity of the first load
//             combination, with its kern class and combination (three
//             fields); record 5 gets its stored flag
//   record 6: never filled by the checks; the report reads its stored flag
//
// Units as in BearingWork: m, kN/m, kN/m2, kN/m3, radians unless a field
// says otherwise; design values are marked as such.
//
// The check stores them in the wall's frame (bearing/bearing_frame.h): the
// frame moves, in records 1 to 4 while stored, the points earthX/Y,
// takenEarthX/Y,
// resistanceA 1 and 2, the final resultants' x and y, the effective base,
// W and P, and the points in use of the body and the two ground copies
// (bearing/bearing_frame.cpp lists them); records 5 and 6 hold no point. A
// new coordinate field goes into that list.
#pragma once

#include "bearing/records/bearing_records.h"
#include "kit/base/offset_array.h"

constexpr int kBearingCaseCount = 6;
constexpr float kBearingValuePreset = 1e11f;

struct BearingCaseRecord {
  int combinationCount;  // load combinations of the check: 1 or 2
  int storedFlag;        // 1 once a pass was stored in this run
  int secondFlag;        // 0 after every store
  float earthH, earthV;              // earth resistance in front, characteristic
  float earthDesignH, earthDesignV;  // the same, design
  float takenEarthDesignH, takenEarthDesignV;  // design, as taken off the design resultant
  float takenEarthX, takenEarthY;              // its point of application
  float earthX, earthY;              // its point of application
  Arr<float, 1, 4> resistanceA;      // earth resistance the pass took: x, y, H, V
  Arr<float, 1, 2> resistanceB;      // its H and V over gammaRv
  float resistanceFactor;            // that gammaRv, the partial factor the pass divided by
  float finalCharX, finalCharY, finalCharH, finalCharV;          // final characteristic resultant
  float finalDesignX, finalDesignY, finalDesignH, finalDesignV;  // final design resultant
  float finalCharT, finalCharN;                                  // its T and N to the base
  float designTangentialBeforeEarth;                             // design T without the earth resistance
  int dropFlag;                                                  // 1: ground drops below the base level
  float baseLeftX, baseLeftY, baseRightX, baseRightY;            // the effective base A, B
  float baseLength;                                              // 1 for the strip
  float effectiveWidth;                                          // b'
  float effectiveArea;                                           // A' (m2/m)
  float alpha;                                                   // base inclination
  float substituteSlopeAngle;                                    // limitingTerrainInclination: slope of the plane
  float resultantInclination;                                    // atan(H / V) of the resultant
  float loadInclination;                                         // delta against the base normal
  float xW, yW;                                                  // apex W of the wedge under the base
  int bodyCount;                                                 // points of the spiral
  Arr<float, 1, kSpiralPointCapacity> bodyX;
  Arr<float, 1, kSpiralPointCapacity> bodyY;
  float xP, yP;                                                  // exit point P
  float surchargeQ0;                                             // q0 beside the base, with ground loads
  GroundCopy failureGround;
  GroundCopy substituteGround;
  int averagingFlag;                                             // 1: the layers in the body differ
  float gamma;                                                   // mean over the body
  float c;                                                       // design value under designSoilStrength
  float phi;                                                     // design value under designSoilStrength
  float Nd, Nc, Nb;                                              // bearing-capacity factors
  float sd, sc, sb;                                              // shape factors
  float id, ic, ib, gd, gc, gb, ad, ac, ab;                      // load, ground, base inclination
  Arr<float, 1, 2> alphaClass, betaClass, deltaClass, phiClass;  // table classes, degrees
  FactorCorners cornerNd;                                        // table corners of Nd
  FactorCorners cornerNc;                                        // of Nc
  FactorCorners cornerNb;                                        // of Nb
  float exitLength;                                              // distance A to P
  float bodyDepth;                                               // below the left base end
  float surchargeSoil;                                           // surcharge of the soil alone
  float surchargeDepth;                                          // mean surcharge depth
  float sigma;                                                   // bearing pressure
  float governingH, governingV;                                  // components of R
  float resistance;                                              // R = sigma A'
  float designResistance;                                        // Rd
  float finalDesignT;
  float finalDesignN;
  float bearingValue;                                            // governing ratio; preset 1e11
  float utilisation;                                             // Ndes / Rd
  int combinationIndex;
  int variant;                                                   // failure-body variant 1..4
  float S1, S2;                                                  // sliding: friction resistance, ratio
  float M1, M2;                                                  // basePlaneChecks: sliding in the base plane
  float S3, S4, S5, S6;                                          // the two further sliding pairs
  float eccentricityClass;                                       // 1 up to b/6, 2 up to b/3, 3 beyond
  float S7;                                                      // design T of the sliding check
  float M3;                                                      // basePlaneChecks: T in the base plane
  float M4, M5, M6;                                              // basePlaneChecks: overturning ratio, moments
  float eccentricity;                                            // signed, m
  int eccentricityCombination;
  int notedCombination;                                          // record 1, slot rules kLowestOverAll, kFirstWithLevel
};

struct BearingCaseRecords {
  Arr<BearingCaseRecord, 1, kBearingCaseCount> record;
};

extern BearingCaseRecords BearingCases;

// Clears all six records (every field 0) and presets the bearing value
// (1e11) and S1 (0). Called at the start of every bearing check, so that no
// record shows a pass of an earlier run or of another task.
void clearBearingCaseRecords();

// Copies the current pass into the record of `slot` (1..5); the drivers'
// combination codes 1 and 3 name records 1 and 3. Any other value changes
// nothing.
void storeBearingCaseResult(const int& slot);

// True when the case's base carries a sliding load: the design force of the
// loads along the base, before the earth resistance in front takes its
// share, points to the air side and is more than rounding (at least
// kVanishingBaseTangential kN/m, the smallest force the report prints as
// 0.01, and more than 1e-5 of the normal force: below that the load
// inclination counts as 0). The earth resistance is a reaction: where it
// takes the whole force (resistanceTookWholeForce) the base is still
// loaded, and its sliding check, taken against the force the resistance
// balanced, is a result. Without a load the
// sliding ratios hold only the markers of the bearing check (a safety of
// 100 or 99.9, a utilisation of 0), and every output says "Keine
// Gleitbeanspruchung" or "-" instead of a value. Reads the record alone.
constexpr float kVanishingBaseTangential = 0.005f;
bool baseSlidingLoaded(const BearingCaseRecord& r);

// The same test on a design tangential force T and normal force N (kN/m).
bool baseTangentialLoaded(float T, float N);

// True when the base was loaded along it before the earth resistance
// (design tangential force `before`) and the resistance took the whole
// force: what is left (`after`) is less than kVanishingBaseTangential
// either way. N is the design normal force (kN/m).
bool resistanceTookWholeForce(float before, float after, float N);
