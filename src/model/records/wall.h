// The wall: the header of the wall model, the wall outline and the wall
// geometry as entered.
// Its coordinates are listed in model/records/task_coordinates.cpp, from
// which the wall check's frame moves them (wall/wall_frame.h) and the
// tests move a whole task: a new coordinate field goes there too.
#pragma once

#include "kit/base/offset_array.h"

constexpr int kOutlineCapacity = 400;     // points of the wall outline
constexpr int kElementRowCapacity = 100;  // element rows of the wall
constexpr int kElementRowValues = 6;      // values per element row
constexpr int kInclinationSectionCapacity = 5;

// Wall types.
constexpr int kWallTypeRetaining = 1;  // "Stützwand"
constexpr int kWallTypeLomavera = 2;   // "Lomavera"
constexpr int kWallTypeNoise = 3;      // "Lärmschutzwand"

// Inclination faces.
constexpr int kInclinationBack = 1;   // "hinten"
constexpr int kInclinationFront = 2;  // "vorne"

struct WallModelRecord {
  int outlineCount;             // points in use in GroundPoints (at most kOutlineCapacity)
  int firstWallPoint;           // GroundPoints index: foundation base corner on the earth side
  int lastWallPoint;            // GroundPoints index: foundation base corner on the air side
  int wallType;                 // kWallType...
  int doubleElementRows;        // rows 1..this are laid as two elements side by side
  int elementSystemEdit;        // on/off word of "Elementsysteme bearbeiten" (not stored)
  int selectedElement;          // 1-based entry of ElementCatalogue
  int catalogueCount;           // entries in ElementCatalogue (set by the catalogue reader, not stored)
  int elementRowCount;          // rows in use in WallElements.elementRows (0..100)
  int inclinationFace;          // kInclinationBack or kInclinationFront
  int inclinationSectionCount;  // sections in use in WallElements (1..5)
  float foundationUnitWeight;   // "Wichte Gamma des Fundamentes", kN/m³
  float baseFrictionAngle;      // "Sohlreibungswinkel in Grad"
  // Set by the wall check, not stored: the first element row of a type-2
  // wall that overhangs; it keeps its value until a later check finds one.
  int firstOverhangRow;
};

// The wall outline, a closed polygon: it starts at the top of the face
// towards the soil, runs down that side, across the foundation and back up
// the free side. The slot after the last point (count + 1) is spare; the
// earth-pressure pass puts a copy of point 1 there to close the ring.
struct GroundPointsRecord {
  Arr<float, 1, kOutlineCapacity + 1> outlineX;  // m
  Arr<float, 1, kOutlineCapacity + 1> outlineY;  // m
};

// Columns of WallElements.elementRows(row, column).
constexpr int kRowElementCount = 1;  // "El.Anz.": elements per metre of wall
constexpr int kRowWidth = 2;         // B, cm
constexpr int kRowHeight = 3;        // H, cm
constexpr int kRowWeight = 4;        // G, kg
constexpr int kRowVoidVolume = 5;    // V, litres
constexpr int kRowFriction = 6;      // "Reib.bwt."

struct WallElementsRecord {
  float referenceX;                // wall point on the ground line, earth-side top corner of the foundation, m
  float referenceY;                // m
  float wallHeight;                // height of the element stack, m
  float wallInclination;           // single inclination of older task files, degrees
  float foundationWidth;           // cm
  float foundationHeight;          // cm
  float foundationTopInclination;  // degrees; every element row is tilted by it
  float foundationBaseInclination; // degrees
  float elementOffset;             // centre of row 1 from the earth-side foundation edge, cm
  float innerFriction;             // between element rows
  float outerFriction;             // between element row 1 and the foundation
  float fillUnitWeight;            // fill of the element voids, kN/m³
  float fillUnitWeightBuoyant;     // the same under buoyancy, kN/m³
  // Row i (1 stands on the foundation), six values each, stored row by row.
  Arr2<float, 1, kElementRowCapacity, 1, kElementRowValues> elementRows;
  Arr<float, 1, kElementRowCapacity> rowSectionAngle;  // radians, derived by the outline builder
  Arr<float, 1, kInclinationSectionCapacity> sectionElevation;  // "Kote, ab der angegebene Wandneigung gilt", m
  Arr<float, 1, kInclinationSectionCapacity> sectionAngle;      // degrees, 0..60
};

extern WallModelRecord WallModel;
extern GroundPointsRecord GroundPoints;
extern WallElementsRecord WallElements;
