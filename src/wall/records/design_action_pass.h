// The resultants of the wall check's pass with the design actions of each
// design situation: the permanent loads as they stand and the variable loads
// weighted gamma_Q / gamma_G (the partial factors of the checks of the base
// and of the joints). gamma_G times these resultants is the design effect of
// the actions E_d (EN 1997-1 2.4.7.3.2, DIN 1054): each trial wedge's thrust
// is linear in the loads it carries, so the largest thrust of this pass times
// gamma_G is the largest over the wedges of gamma_G T_G + gamma_Q T_Q, which
// two characteristic passes cannot give (the largest thrust with the
// variable loads less the largest without them is not the variable share of
// any one wedge: a permanent load far behind the wall moved thrust from the
// variable share to the permanent one, and sliding got safer under more
// load). Where the variable loads carry the weight 1 (no variable load, or
// gamma_Q = gamma_G) no pass of its own runs and the set with the variable
// loads (2p) stands for it. Forces kN/m; no coordinates (the design point
// stays the characteristic one).
// A permanent share that acts favourably takes the factor 1, not gamma_G
// (EN 1990 6.4.3, DIN 1054: gamma_G,inf = 1.0): with cohesion the wedge
// that governs under the design loads may carry a negative permanent
// thrust, and on an inclined base the weight pulls the force along the base
// towards the earth side. Where gamma_G is above 1 a second pass takes the
// permanent loads at 1 and the variable ones at gamma_Q (the favourable
// resultant below, taken as it stands, not times gamma_G); the largest
// over the wedges of max(gamma_G T_G, T_G) + gamma_Q T_Q is the larger of
// the two passes' design effects, so a check's driving force takes the
// larger of gamma_G times the first and the second
// (designDrivingForceAlong, wall/design_action_pass.h).
#pragma once

#include "kit/base/offset_array.h"

struct DesignActionSetRecord {
  int ownPass;   // 1 when the pass with the weighted variable loads ran, 0 when set 2p was taken
  float weight;  // gamma_Q / gamma_G the variable loads carried (1 where no pass of its own ran)
  // The resultant in the foundation joint (situation 1) or in the joint
  // checked (situations 2 and 3), with the resistance in front taken off,
  // as RunResults' baseResultantH/V.
  float baseResultantH, baseResultantV;
  // The earth resistance in front that the pass mobilised (situation 1), as
  // RunResults' resistanceForceH/V.
  float resistanceForceH, resistanceForceV;
  // 1 when the pass with the permanent loads at 1 and the variable loads at
  // gamma_Q ran; its resultant and the resistance in front it mobilised, as
  // above (design values as they stand).
  int favourablePass;
  float favourableH, favourableV;
  float favourableResistanceH, favourableResistanceV;
};

struct DesignActionPassRecord {
  Arr<DesignActionSetRecord, 1, 3> situation;
  // While the pass runs: the weight its variable loads carry; 0 otherwise
  // (every other pass takes them as they stand).
  float runningWeight;
};

extern DesignActionPassRecord DesignActionPass;
