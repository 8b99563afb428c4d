// The foundation as the wall outline draws it: with an inclined base the
// body is a trapezoid (the height kept at the toe, the heel deepened), not
// the rectangle of width and height. Its weight and lever follow from the
// area and centroid of the four corners the outline builder walked.
// Plain geometry; units m, m2/m.
#pragma once

// Area and centroid of the part of the foundation at or above a level.
struct FoundationBody {
  bool drawn;       // false when the outline holds no foundation of four corners
  float area;       // m2/m
  float centroidX;  // m; the first base corner's x when the area is 0
};

// The quadrilateral (x[0], y[0]) .. (x[3], y[3]) cut at cutLevel: the part
// at or above it (the whole when cutLevel is below every corner). Area and
// centroid are formed in double relative to the corner (x[1], y[1]), so that
// a body some hundred metres from the datum loses nothing to the products.
FoundationBody bodyAboveLevel(const float (&x)[4], const float (&y)[4], float cutLevel);

// The foundation of the task outline (GroundPoints): the corners before,
// at, and after WallModel's first and last wall point (earth-side top, base
// on the earth side, base on the air side, air-side top), cut at cutLevel.
// drawn is false when those four points do not lie in the outline.
FoundationBody outlineFoundationAbove(float cutLevel);
