// Fill colours of the soil layers: from the friction angle and cohesion of
// each layer, or as a ramp over the layer order (colour-scheme flag of
// WindowSettings: 0 properties, otherwise the ramp). Three sets of palette
// entries for layers i = 1..n: full 21 + i (drawing colour 20 + i), pale 41 + i
// (drawing colour 40 + i, what report pictures show for 20 + i) and grey
// 61 + i (drawing colour 60 + i), the grey always from the ramp.
#pragma once

struct LayerRgb {
  float r, g, b;  // fractions; the pale red may exceed 1 (the kit clamps)
};

struct LayerColourSet {
  LayerRgb full, pale, grey;
};

// The colours of layer i of n with friction angle phi (degrees) and cohesion
// c (kN/m²) under the given colour scheme.
LayerColourSet layerColours(int i, int n, float phi, float c, int colourScheme);

// Defines the three sets for layers 1..n (at most 20): phi[0] and c[0] belong
// to layer 1. n < 1 defines nothing.
void defineLayerColours(const int& n, const float* phi, const float* c);
