// How much the soil in front of a vertical face pushes back: passive earth
// pressure, or pressure at rest, for layered ground with groundwater and
// loads on the surface. The face reaches from the foot point kept in
// ResistanceFace (wall/records/resistance_face.h) to the ground line.
//
// Method: from the foot point a broken line climbs through the layers to the
// surface, each leg at the passive angle of its own layer. Twenty stations
// spread evenly along that line give twenty strips of the face; a strip takes
// the overburden above its station times the layer's weight coefficient, plus
// the cohesion and surcharge parts.
// Source: DIN 4085 (earth pressure calculation; the program's choice list
// names no edition), passive earth pressure on curved slip surfaces with the
// empirical coefficients Kpgh, Kpph, Kpch, and earth pressure at rest K0 for
// inclined ground; "ON B 4434" changes only the surcharge coefficient (see
// earth_resistance_coefficients.h). Equation numbers not quoted.
// Units: forces kN/m, levels and lengths m, unit weights kN/m3, cohesion and
// surcharge kN/m2, angles radians.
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
constexpr int kMsgProfileTurnsBack = 2002;       // the profile would turn back (to larger x) at a top-boundary vertex
constexpr int kMsgBottomBoundaryShort = 2004;    // no segment of the bottom boundary holds the bottom point
constexpr int kMsgTopBoundaryShort = 2005;       // no segment of the top boundary holds the reference x
constexpr int kMsgFollowedVertexBack = 2007;     // a followed boundary vertex lies right of the one before
constexpr int kMsgStationOutsideBoundary = 2008; // a station lies outside a boundary's x range
constexpr int kMsgStationOutsideWater = 2009;    // a station lies outside the groundwater line
constexpr int kMsgStationOutsideProfile = 2010;  // a station lies outside the profile

// The error of a full list of the face (wall_messages.h), raised with the
// list's capacity.
constexpr int kMsgResistanceProfileFull = 3600;  // points of the slip-surface profile

// Modes: 1 the wall and bearing checks (strip levels evenly up the front
// face), 3 the slope check's end wedge (strip levels at the stations).
constexpr int kResistanceModeFace = 1;
constexpr int kResistanceModeWedge = 3;

// Builds the profile (drawn in `colour` while the show-calculation switch is
// on) and integrates it if the profile came out valid (faceStatus 2). Writes
// into ResultSets: faceStatus and the profile points, the resistance as
// horizontal and vertical force (kN/m) with its point of action (x, level in
// m), and the pressure diagram. An invalid face, or an integration cut short
// by a message, keeps whatever the previous call wrote there.
void computeEarthResistance(const int& mode, const int& colour);

// The slip-surface profile from the foot point to the ground line; sets
// faceStatus and profileCount. Entries 0..20 of the profile are cleared first.
void buildResistanceFaceProfile(const int& mode, const int& colour);

// Integrates the twenty strips over a valid profile and stores the forces,
// the pressure diagram and the polyline of the front face. ProgramControl's
// state word is cleared first; kMsgStationOutsideBoundary,
// kMsgStationOutsideWater and kMsgStationOutsideProfile set it to 1.
void integrateEarthResistance(const int& mode);

// Station k, soil between the levels zb and zt (m) in layer b + 1: its
// overburden (kN/m2; buoyant weight under the station's water level when
// groundwater is on) times that layer's weight coefficient, the strip
// fraction and the face depth h (m), added to H(k) and V(k) (kN/m).
void integrateLayerResistance(const int& k, const int& b, const float& zb, const float& zt, const float& fraction,
                              const float& h, const StationValues& water, const int& method, const int& standard,
                              const float& phi, const float& delta, const float& alpha, const float& beta,
                              StationValues& H, StationValues& V);
