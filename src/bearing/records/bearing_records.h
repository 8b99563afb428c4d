// The records of the bearing-capacity check: the foundation base, the load on
// it, the ground loads in front of the wall as strips, and the work record the
// whole check shares (effective base, failure body, averaged soil, factors).
//
// Units inside the check: m; kN/m for forces per metre of wall; kN/m2 for
// pressures and cohesion; kN/m3 for unit weights; radians for angles, which
// the task itself keeps in degrees and the check converts on entry. The
// retained soil is on the right, so the failure body opens on the wall's
// free side, towards smaller x.
//
// The check runs in the wall's frame (bearing/bearing_frame.h): the frame
// moves, and bearing/bearing_frame.cpp lists, the ends of FoundationBase;
// the points of FoundationLoad (resultant, permanent and variable part);
// the strip ends of LoadSegments in use (xStart, xEnd; the intercepts are
// worked anew by every check); and of BearingWork the base copy, loadX/Y,
// resultantXR/XS, the effective base A and B, groundLevelAtBase1, the points
// in use of the four ground copies, dropX, exitNeededX, W, the spiral points
// in use, P, the triangle and the picture minima. A new coordinate field
// goes into that list.
#pragma once

#include "kit/base/offset_array.h"
#include "model/records/soil_layers.h"

// The foundation base: end 1 is the left (front) end, end 2 the right (rear)
// end. "Before the base" means x < leftX, "beyond the base" x > rightX.
struct FoundationBaseRecord {
  float leftX;   // outline point at the last wall point
  float leftY;
  float rightX;  // outline point at the first wall point
  float rightY;
  float baseLength;  // length in the third dimension; 1 for the strip
};

constexpr int kLoadSegmentCapacity = 70;  // 20 line loads and 50 surface loads

// The load on the foundation base.
struct FoundationLoadRecord {
  // The resultant of the situation under check: any point on its line of
  // action, then H and V.
  float resultantX;
  float resultantY;
  float resultantH;
  float resultantV;
  // What the point lost to rounding (m), as the result set keeps it
  // (SetResultsRecord::baseResultantRoundingX); 0 for a point given exactly.
  float resultantRoundingX;
  float resultantRoundingY;
  // The composed permanent resultant: its point on the base line and components.
  float permanentX;
  float permanentY;
  float permanentH;
  float permanentV;
  // The share of the variable loads, placed on the base line like the
  // permanent one (a horizontal share, V exactly 0, at a point of its line
  // of action instead); H and V stay 0 for a task without variable loads.
  float variableX;
  float variableY;
  float variableH;
  float variableV;
  int segmentCount;  // entries in use in LoadSegments (0..70)
};

// Permanent loads on the ground in front of the wall, each a strip from
// xStart to xEnd (m) carrying q(x) = intercept + slope * x (kN/m2).
struct LoadSegmentsRecord {
  Arr<float, 1, kLoadSegmentCapacity> xStart;
  Arr<float, 1, kLoadSegmentCapacity> xEnd;
  Arr<float, 1, kLoadSegmentCapacity> qStart;  // kN/m2
  Arr<float, 1, kLoadSegmentCapacity> qEnd;
  Arr<float, 1, kLoadSegmentCapacity> intercept;
  Arr<float, 1, kLoadSegmentCapacity> slope;
};

constexpr int kFailureGroundCapacity = 30;  // failure ground line and the ground-line copies
constexpr int kSpiralPointCapacity = 20;
constexpr int kCheckGroundCapacity = 40;    // the check's ground polyline

// A polyline of up to 30 points with its count.
struct GroundCopy {
  int count;
  Arr<float, 1, kFailureGroundCapacity> x;
  Arr<float, 1, kFailureGroundCapacity> y;
};

// The check's ground polyline (held by the check driver).
struct CheckGroundLine {
  int count;
  Arr<float, 1, kCheckGroundCapacity> x;
  Arr<float, 1, kCheckGroundCapacity> y;
};

// Bearing-capacity factors at the corners of the table classes: corner
// (i, j, k, l) with i the base-inclination class, j the ground-inclination
// class, k the load-inclination class and l the friction-angle class (1 or 2
// each), i running fastest.
struct FactorCorners {
  Arr<float, 1, 16> v;
  float& at(int i, int j, int k, int l) { return v[i + 2 * (j - 1) + 4 * (k - 1) + 8 * (l - 1)]; }
  float at(int i, int j, int k, int l) const { return v[i + 2 * (j - 1) + 4 * (k - 1) + 8 * (l - 1)]; }
};

struct BearingWorkRecord {
  // ---- run start -------------------------------------------------------
  // Copy of FoundationBase at the start of a run (baseTakenLevel: both y take the
  // lower).
  float baseLeftX, baseLeftY, baseRightX, baseRightY;
  int method;  // copy of the bearing method (1..9)
  // Base friction angle deltaS of the task in degrees, read by the
  // resistance step; 0 means "take phi of the layer under the base".
  float baseFrictionAngle;
  // The 20 option words of CalcOptions from the groundwater switch on, kept
  // while the check runs and written back afterwards.
  int savedOptionsValid;
  Arr<int, 1, 32> savedOptionWords;
  float newEffectiveWidth;
  Arr<float, 1, 7> furtherWork;

  // ---- loads -----------------------------------------------------------
  float governingH, governingV;  // the current load resultant's components
  float loadX, loadY;            // a point of the current resultant on the base
  float firstH, firstV;          // the first load resultant
  float tangentialTk;            // tangential component of the final characteristic resultant
  float resultantXR;             // x on the base of the final characteristic resultant
  float resultantXS;             // x on the base of the final design resultant
  int combination;               // 1 or 2
  int variant;                   // failure-body variant 1..4

  // ---- effective base and ground lines --------------------------------
  float xA, yA, xB, yB;
  float effectiveWidth;  // b'
  float effectiveArea;   // A'
  float groundLevelAtBase1;
  GroundCopy failureGround;        // point count is base end A
  GroundCopy savedGroundLine;      // boundary 0 as it was before the variant altered it
  GroundCopy savedFailureGround;
  GroundCopy substituteGround;
  int substituteGroundOn;          // 1: the substitute ground line is drawn
  int slopeFlag;                   // 1: the ground drops below the base level within the body's reach
  int dropIndex;
  float dropX;
  float substituteSlopeAngle;

  // ---- failure body ----------------------------------------------------
  float phi, previousPhi, gamma, c;
  float delta, deltaC, alpha, deltaReport;
  Arr<float, 1, 2> normalComponent;      // pair 1: load cases 1 and 3, pair 2: cases 2 and 4
  Arr<float, 1, 2> tangentialComponent;
  float theta;
  int deltaFlag;
  float xW, yW;
  float spiralOpening;
  int spiralCount;
  Arr<float, 1, kSpiralPointCapacity> spiralX;
  Arr<float, 1, kSpiralPointCapacity> spiralY;
  float beta;
  float exitLength;
  // A body of the current combination whose exit was not found on the ground
  // line in front (1026, 1027, 1064): exitMissing 1, and the x (m) where
  // that line would have to begin for the farthest of them to come out
  // (set by buildLogSpiralZone, cleared by the driver before the variants).
  int exitMissing;
  float exitNeededX;
  // The check stopped because the ground line in front is too short for
  // the failure body (set by the drivers; the phase then looks for the x
  // the line must begin at and names it): groundTooShort 1, and the first
  // estimate of that x in exitNeededX. With shortLineLeftOut 1 (set by the
  // phase) a body without exit on a short line leaves the check out
  // instead, as on a long line.
  int groundTooShort;
  int shortLineLeftOut;
  float xP, yP;
  float bodyDepth;
  Arr<float, 1, 4> triangleX;  // T1, T2, T3 and T1 again
  Arr<float, 1, 4> triangleY;
  int layerDifferenceFlag;
  float pictureLeft, pictureBottom;  // world-window minima of the last bearing picture

  // ---- soil in the failure body ----------------------------------------
  Arr<float, 1, kLayerCapacity> areaAboveWater;
  Arr<float, 1, kLayerCapacity> areaBelowWater;
  Arr<float, 1, kLayerCapacity> slipLength;
  Arr<float, 1, kLayerCapacity> normalWeight;
  float surchargeQ0;
  float surchargeSoil;
  float surchargeDepth;

  // ---- factors ---------------------------------------------------------
  float Nd, Nc, Nb;
  float ib, ic, id;
  float sb, sc, sd;
  float gb, gc, gd;
  float ab, ac, ad;
  int tablesRead;
  Arr<float, 1, 2> alphaClass;  // degrees
  Arr<float, 1, 2> betaClass;
  Arr<float, 1, 2> deltaClass;
  Arr<float, 1, 2> phiClass;
  float groupAngle;
  FactorCorners cornerNb, cornerNc, cornerNd;
};

extern FoundationBaseRecord FoundationBase;
extern FoundationLoadRecord FoundationLoad;
extern LoadSegmentsRecord LoadSegments;
extern BearingWorkRecord BearingWork;
