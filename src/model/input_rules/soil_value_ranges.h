// The largest value the input check takes for each soil value of a layer
// (unit weights up to 50 kN/m3, cohesion up to 10000 kN/m2, the friction
// angles of the soil and of the wall up to 60 degrees, the stiffness
// modulus up to 1e7 kN/m2): the check raises its messages (5577, 5578) for
// a stored value beyond it, the layer pages and the table of "Listen" refuse
// a typed one at entry with the status line. Reads no record.
#pragma once

#include "model/records/soil_layers.h"

constexpr float kHeaviestSoilUnitWeight = 50.0f;   // kN/m3
constexpr float kLargestSoilCohesion = 10000.0f;   // kN/m2
constexpr float kSteepestSoilAngle = 60.0f;        // degrees: Phi, Dela, Del0
constexpr float kLargestSoilStiffness = 1.0e7f;    // kN/m2

// The largest value of soil value k (kSoilGam .. kSoilEs); 0 for another k.
constexpr float soilValueMost(int k) {
  switch (k) {
    case kSoilGam:
    case kSoilGamb: return kHeaviestSoilUnitWeight;
    case kSoilC: return kLargestSoilCohesion;
    case kSoilPhi:
    case kSoilDela:
    case kSoilDel0: return kSteepestSoilAngle;
    case kSoilEs: return kLargestSoilStiffness;
    default: return 0.0f;
  }
}
