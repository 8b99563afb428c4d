// The soil inside the failure body of the bearing check: every triangle of
// the body is cut into 2,500 small triangles of equal area, each counted in
// the layer and on the water side of its centroid (areas, slip-line lengths
// and, with phiWeightedByNormalForce, normal-force weights per layer); the surcharge
// beside the base; the averaged unit weight, cohesion and friction angle of
// the body; and the mean cohesion and friction angle along a line.
//
// The means stand for the uniform soil the bearing formulas assume (DIN 4017
// lets layered soil be replaced by weighted means): unit weight weighted by
// area, cohesion by slip-line length, the friction angle by slip-line length
// (as tan phi with phiAveragedAsTangent; as tan phi weighted also by the
// normal force on the slip line with phiWeightedByNormalForce, ONORM B
// 4435-2; as the angle itself otherwise). Areas in m2/m, lengths in m,
// unit weights kN/m3, cohesion and surcharge kN/m2, angles in radians.
// Without groundwater (switch 2) no soil is submerged.
#pragma once

// Measures the current triangle of BearingWork into the per-layer tables.
void computeWedgeTriangleAreas();

// Adds one small triangle (vertices x[0..2], y[0..2]) with its area and its
// length of slip line to the tables. Errors 1016, 1017, 1018.
void splitTriangleByLayers(const float* x, const float* y, const float& area, const float& edgeLength);

// q0 (kN/m2, soil and ground loads), the surcharge of the soil alone
// (kN/m2) and the mean surcharge depth (m) between the exit point and the
// left base end. Errors 1027, 1033.
void computeSurchargeBesideBase();

// gamma, c and phi of the body (previous phi := phi). Errors 1040 (Pregl's
// tables end at 40 degrees), 1041 (beyond the range of the DIN 4017 factors
// on level ground), 1042 (ground steeper than the friction angle), and 1082
// when the body holds no soil or no slip line.
void averageSoilParameters();

// Mean cohesion (kN/m2) and friction angle (degrees) along (x1, y1)-(x2, y2),
// sampled at 100 points; a sample outside the layers counts as no soil.
void averageSoilAlongBase(const float& x1, const float& y1, const float& x2, const float& y2, float& cohesion,
                          float& frictionAngle);
