// Short task geometries for tests and benchmarks: the ground line, the soil
// layers with their parameters, the groundwater line and the wall outline,
// written either as point lists or as text "(x y, x y, ...)" (points
// separated by commas, a point's x and y by blanks), e.g.
//   fixture::setGround("(0 10, 9.3 10, 10.72 13, 15 13)");
//   fixture::setLayer(1, "(0 0, 15 0)", {20, 10, 5, 30});
// Only the named fields are written; everything else stays as it is. A text
// that does not read as points, or more points than a table holds, throws
// std::invalid_argument.
#pragma once

#include <cstring>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace fixture {

// A record of plain data back to zero bytes, as at the program's start.
template <class R>
void zero(R& record) {
  static_assert(std::is_trivially_copyable_v<R>, "a record is plain data");
  std::memset(static_cast<void*>(&record), 0, sizeof(R));
}

using Point = std::pair<float, float>;
using Points = std::initializer_list<Point>;

// The points of a text "(x y, x y, ...)".
std::vector<Point> points(std::string_view text);

// Gam, Gamb, C and Phi (degrees) of a layer.
struct Soil {
  float gam;
  float gamb;
  float c;
  float phi;
};

// Boundary b of the soil layers (0 the ground line, i the bottom of layer i)
// and its point count.
void setBoundary(int b, Points pts);
void setBoundary(int b, std::string_view text);

// The ground line as boundary 0.
void setGround(Points pts);
void setGround(std::string_view text);

// The ground line table as entered (groundLineX/Y and its point count).
void setGroundLine(Points pts);
void setGroundLine(std::string_view text);

// Gam, Gamb, C and Phi of layer L.
void setSoil(int L, const Soil& soil);

// Layer L: its bottom boundary, its parameters, and the layer count raised to L.
void setLayer(int L, Points bottom, const Soil& soil);
void setLayer(int L, std::string_view bottom, const Soil& soil);

// The groundwater line as entered, groundwater switched on.
void setWater(Points pts);
void setWater(const std::vector<Point>& pts);
void setWater(std::string_view text);

// The wall outline (GroundPoints) with its point count and the first and last
// wall point.
void setOutline(Points pts, int firstWallPoint, int lastWallPoint);
void setOutline(std::string_view text, int firstWallPoint, int lastWallPoint);

// Surface load k from xa to xe with the values pa and pe there (kN/m2) and
// its flag (kPermanentLoad, kVariableLoad); surface loads switched on and
// their count raised to k.
void setSurfaceLoad(int k, float xa, float xe, float pa, float pe, int flag);

// Line load k at x with the value p (kN/m) and its flag; line loads switched
// on and their count raised to k.
void setLineLoad(int k, float x, float p, int flag);

// One variable surface load of 100 kN/m2 from x = 10.2 m to 15 m as the
// only surface load, surface and variable loads switched on: behind the wall
// of the example task "beispiel.lmv" it pushes the resultant in the
// foundation joint beyond the base (warning 3522).
void setLoadBeyondBase();

// Wind load k on the wall from `top` down to `bottom` (m) with the
// pressures there (kN/m2); wind loads switched on and their count raised
// to k.
void setWindLoad(int k, float top, float bottom, float pTop, float pBottom);

// The task's wall as a noise barrier: wall type 3, its outline built anew
// from the element rows and the catalogue, and a level ground line (table
// and boundary 0) through the top of its foundation (outline point 1), from
// the first to the last x of the ground line as it was.
void makeNoiseBarrier();

// The slip circles' centres on a grid with `divisions` divisions each way
// over the rectangle from (left, bottom) to (right, top), m; its four
// corners counterclockwise from the lower left.
void setCentreGrid(int divisions, float left, float bottom, float right, float top);

// The sample wall as makeNoiseBarrier makes it (its top at 12 m, the
// foundation's top at 10 m), with the slope check on and the slip circles'
// centres on a grid of 9 by 9 divisions from x 8 to 11 m and y 11.5 to 14
// m above the foundation, so that the least circle is one the wind reaches.
void makeNoiseBarrierWithCentreGrid();

// Two soils and groundwater under the sample wall (ground from x 0 to 15
// m): boundary 1 level at 8.8 m, below it down to 0 layer 2 a stiff silt
// (unit weights 19 and 9.5 kN/m3, c 10 kN/m2, phi 25 degrees, wall
// friction 16.7 degrees, Es 6000 kN/m2), groundwater from 9.0 m at x 0 to
// 9.1 m at x 15; a permanent surface load of 5 kN/m2 from x 11 to 15 m and
// two variable loads, 10 kN/m2 from x 13 to 15 m and a line load of 20
// kN/m at x 12.5 m, with the variable loads switched on.
void setTwoSoilsWithGroundwater();

// Every variable load out of the task: the rows flagged variable leave the
// tables of line, surface and wall loads (the rows after them move up), and
// the wind loads go with their switch.
void removeVariableLoads();

// The boundaries from L on and the layers from L on (parameters and name)
// moved down one, so that boundary L and layer L are free for a new layer;
// the layer count stays. A full layer table throws std::invalid_argument.
void moveLayersDown(int L);

// Layer L split at the level y into two layers of its soil (parameters and
// name): a horizontal boundary from the first to the last x of the ground
// line becomes boundary L, the boundaries and layers from L on move down
// one. A level that is not strictly below boundary L - 1 and above boundary
// L at their points, or a full layer table, throws std::invalid_argument.
void splitLayerAt(int L, float y);

// Every coordinate of the task in the records moved by (dx, dy) m, as the
// program lists them (moveTaskCoordinates, model/records/task_coordinates.h):
// the rows in use of every table of coordinates. Each sum is rounded to
// single precision, as a task file holds it.
void shiftTask(float dx, float dy);

// The task drawn `dx` m further behind the wall: the last point of the
// ground line (its table and boundary 0), of every lower layer boundary and
// of the groundwater line moved dx further on the slope of its last
// segment (a last segment without length keeps its height). Nothing else
// changes: the soil behind the old end is the soil that was there.
void drawLinesFurther(float dx);

// The task's lines begun at `x` (m): the ground line (its table and
// boundary 0), every lower layer boundary and the groundwater line lose
// their points left of x and begin at x, at their height there (linear
// between the points on either side). A line that begins at or right of
// x, or that ends left of it, stays as it is.
void beginLinesAt(float x);

// The line and surface loads multiplied by `factor` (their values, not
// their places or flags).
void scaleLineAndSurfaceLoads(float factor);

}  // namespace fixture
