// How much the soil in front of a vertical face pushes back: passive earth
// pressure, or pressure at rest, for layered ground with groundwater and
// loads on the surface. The face reaches from the foot point kept in
// ResistanceFace (wall/records/resistance_face.h) to the ground line.
//
// Method (DIN 4085, curved slip surfaces): from the foot point a broken line
// climbs through the layers to the surface, each leg at the passive angle of
// its own layer. Twenty stations spread evenly along that line give twenty
// strips of the face; a strip takes the overburden above its station times
// the layer's weight coefficient, plus the cohesion and surcharge parts.
// Forces in kN/m, levels in m, angles in radians.
//
// Callers (wall, bearing and slope checks) set faceX1 / faceY1, switch the
// task values they need for the call (earth-resistance choice,
// CalcParameters.resistanceFactorInEffect, boundary 0, design soil values)
// and read the results afterwards.
#pragma once

#include "kit/base/offset_array.h"
#include "wall/records/resistance_face.h"

using StationValues = Arr<float, 1, kResistanceStrips>;

// Messages.
constexpr int kMsgFootInNoLayer = 2001;          // the foot point lies in no layer
constexpr int kMsgProfileTurnsBack = 2002;       // a point below a top-boundary vertex lies right of the one before
constexpr int kMsgBottomBoundaryShort = 2004;    // no segment of the bottom boundary holds the bottom point
constexpr int kMsgTopBoundaryShort = 2005;       // no segment of the top boundary holds the reference x
constexpr int kMsgFollowedVertexBack = 2007;     // a followed boundary vertex lies right of the one before
constexpr int kMsgStationOutsideBoundary = 2008; // a station lies outside a boundary's x range
constexpr int kMsgStationOutsideWater = 2009;    // a station lies outside the groundwater line
constexpr int kMsgStationOutsideProfile = 2010;  // a station lies outside the profile

// Codes of the capacity message (kMsgWallCapacity) for the lists of the face.
constexpr int kCapacityResistanceProfile = 10;  // points of the slip-surface profile (200)

// Modes: 1 the wall and bearing checks (strip levels evenly up the front
// face), 3 the slope check's end wedge (strip levels at the stations).
constexpr int kResistanceModeFace = 1;
constexpr int kResistanceModeWedge = 3;

// Builds the profile (drawn in `colour` while the show-calculation switch is
// 1) and, when ResultSets.faceStatus is 2, integrates it. Results: faceStatus,
// the profile, resistanceH, resistanceV, resistanceX, resistanceLevel and the
// diagram. A face that is not valid, or an integration that stops with a
// message, leaves the result fields as the previous call left them.
void computeEarthResistance(const int& mode, const int& colour);

// The slip-surface profile from the foot point to the ground line; sets
// faceStatus and profileCount. Entries 0..20 of the profile are cleared first.
void buildResistanceFaceProfile(const int& mode, const int& colour);

// The strip integration over a valid profile; writes the results, the
// diagram and the front-face polyline. The state word of ProgramControl is
// set to 0 at the start and to 1 by messages 2008 to 2010.
void integrateEarthResistance(const int& mode);

// Adds the soil-weight part of layer b + 1 between the levels zb and zt at
// station k to H(k) and V(k): the overburden of the slice (buoyant below the
// groundwater level of the station while groundwater is on) times the
// weight coefficient of that layer, the strip fraction and the face depth h.
void integrateLayerResistance(const int& k, const int& b, const float& zb, const float& zt, const float& fraction,
                              const float& h, const StationValues& water, const int& method, const int& standard,
                              const float& phi, const float& delta, const float& alpha, const float& beta,
                              StationValues& H, StationValues& V);
