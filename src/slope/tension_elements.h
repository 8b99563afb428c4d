// Tension elements in the moment balance of a slip circle: the wall loads
// taken as straight elements along their line of action, and horizontal
// reinforcement strips with their pull-out resistance. They enter Bishop's
// sums as forces of tension members (DIN 4084:2009-01, section 7.2): the
// smaller of pull-out resistance beyond the slip line and the strip's design
// tensile resistance Rk / (f1 f2 f3 f4 f5), the five reduction factors being
// entered by the user (factors of the kind EBGEO tabulates for geosynthetics).
// Forces kN/m, lengths m, angles radians.
#pragma once

// States of computeTensionElementForce.
constexpr int kTensionNotCrossing = 0;
constexpr int kTensionCrossesCircle = 1;
constexpr int kTensionCrossesRightWedge = 2;

// Wall-load row e as a tension element: its inner end (startX, startY), the
// lever d of its line about the centre, its force T and angle beta, the slice
// k it crosses and the state s. A row without force (H = V = 0) does not
// cross. The slices are those of SlipCircleWork (sliceHoldingX); sliceCount
// and sliceWidth are its own and not read again.
void computeTensionElementForce(const int& e, const int& sliceCount, const float& sliceWidth, float& startX,
                                float& startY, float& d, float& T, float& beta, int& k, int& s);

// Sum of the pull-out resistances of the reinforcement strips acting on the
// circle; strips that cross the right end wedge lower its force instead.
void sumTensionElementResistances(const float& F, float& sum);

// Pull-out resistance R of part 1 or 2 of strip i; kind 0 resists on the
// circle (as a moment term), 1 acts against the right end wedge.
void computePullOutResistance(const int& i, const int& part, const float& F, float& R, int& kind);

// Ends of parts 1 and 2 of strip i; false (message 4604) when a face point
// index is 0.
bool computeTensionElementEnds(const int& i, float& x1a, float& y1a, float& x1b, float& y1b, float& x2a, float& y2a,
                               float& x2b, float& y2b);

// Design resistance Rk / (f1 f2 f3 f4 f5).
void tensionElementDesignResistance(const int& i, float& Rd);
