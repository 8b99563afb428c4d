// The six case records of the bearing-capacity check. A pass of the check is
// copied from the work records into the record of a slot; the pictures, the
// report, the results page and the batch line read them afterwards.
//
//   slot 1 -> record 1: the governing case (record 1 is always the governing one)
//   slot 2 -> record 2: a second, more critical variant
//   slot 3 -> record 3: the combination without the variable loads
//   slot 4 -> record 4: a pass that no other rule kept
//   slot 5 -> record 1: only the largest eccentricity of combination 1 (two
//             fields); record 5 gets its stored flag
//   record 6: not stored by the checks; its stored flag is read by the report
//
// The fields keep the order of the record as the report sections number
// them (1 .. 313); the comment of each names its number.
#pragma once

#include "bearing/records/bearing_records.h"
#include "kit/base/offset_array.h"

constexpr int kBearingCaseCount = 6;
constexpr float kBearingValuePreset = 1e11f;

struct BearingCaseRecord {
  int combinationCount;  // 1
  int storedFlag;        // 2: 1 once a pass was stored in this run
  int secondFlag;        // 3: 0 after every store
  float earthH, earthV;              // 4, 5: earth resistance, characteristic
  float earthDesignH, earthDesignV;  // 6, 7
  float earthX, earthY;              // 8, 9
  Arr<float, 1, 4> resistanceA;      // 10-13: A1 .. A4
  Arr<float, 1, 2> resistanceB;      // 14, 15: B1, B2
  float finalCharX, finalCharY, finalCharH, finalCharV;          // 16-19
  float finalDesignX, finalDesignY, finalDesignH, finalDesignV;  // 20-23
  float finalCharT, finalCharN;                                  // 24, 25
  float designTangentialBeforeEarth;                             // 26
  int dropFlag;                                                  // 27
  float baseLeftX, baseLeftY, baseRightX, baseRightY;            // 28-31: the effective base A, B
  float baseLength;                                              // 32
  float effectiveWidth;                                          // 33
  float effectiveArea;                                           // 34: E2
  float alpha;                                                   // 35: base inclination
  float substituteSlopeAngle;                                    // 36: method 9 the terrain inclination
  float resultantInclination;                                    // 37
  float loadInclination;                                         // 38
  float xW, yW;                                                  // 39, 40: P1, P2
  int bodyCount;                                                 // 41
  Arr<float, 1, kSpiralPointCapacity> bodyX;                     // 42-61
  Arr<float, 1, kSpiralPointCapacity> bodyY;                     // 62-81
  float xP, yP;                                                  // 82, 83: P3, P4
  float surchargeQ0;                                             // 84: P5
  GroundCopy failureGround;                                      // 85-145
  GroundCopy substituteGround;                                   // 146-206
  int averagingFlag;                                             // 207: layer-difference flag
  float gamma;                                                   // 208: averaged soil value
  float c;                                                       // 209: design value under methods 4, 7
  float phi;                                                     // 210: design value under methods 4, 7
  float Nd, Nc, Nb;                                              // 211-213: F1 .. F3
  float sd, sc, sb;                                              // 214-216: F4 .. F6
  float id, ic, ib, gd, gc, gb, ad, ac, ab;                      // 217-225
  Arr<float, 1, 2> alphaClass, betaClass, deltaClass, phiClass;  // 226-233
  FactorCorners cornerNd;                                        // 234-249: T3
  FactorCorners cornerNc;                                        // 250-265: T2
  FactorCorners cornerNb;                                        // 266-281: T1
  float exitLength;                                              // 282: P6
  float bodyDepth;                                               // 283
  float surchargeSoil;                                           // 284: P7
  float surchargeDepth;                                          // 285: P8
  float sigma;                                                   // 286
  float governingH, governingV;                                  // 287, 288
  float resistance;                                              // 289
  float designResistance;                                        // 290
  float finalDesignT;                                            // 291
  float finalDesignN;                                            // 292
  float bearingValue;                                            // 293: preset 1e11
  float utilisation;                                             // 294: Ndes / Rd
  int combinationIndex;                                          // 295
  int variant;                                                   // 296
  float S1, S2;                                                  // 297, 298
  float M1, M2;                                                  // 299, 300
  float S3, S4, S5, S6;                                          // 301-304
  float eccentricityClass;                                       // 305
  float S7;                                                      // 306
  float M3;                                                      // 307
  float M4, M5, M6;                                              // 308-310
  float eccentricity;                                            // 311
  int eccentricityCombination;                                   // 312
  int notedCombination;                                          // 313: record 1, methods 5 and 6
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
