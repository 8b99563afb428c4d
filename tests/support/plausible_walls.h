// Plausible walls: tasks an engineer might type, made from a seed. Each is a
// wall of rows of catalogue elements (the program's own catalogue, read by
// the task defaults), narrowing upwards, on a strip foundation; one to six
// soil layers (phi 20 to 40 degrees, c 0 to 20 kN/m2) with boundaries below
// the ground; a ground line through the top of the wall back, level or
// sloping in front and behind; sometimes groundwater; surface, strip and
// line loads behind the wall (permanent or variable, their switches mostly
// on); every bearing method, slope method, earth-pressure standard and
// check switch. Values are rounded as a user types them.
//
// The same seed gives the same task on every machine and library: the
// numbers come from a splitmix64 sequence of our own, turned into values by
// arithmetic of our own (no std:: distributions, whose output differs
// between library versions).
//
// The records are filled through the program's own task defaults and
// outline builder, and the task is written with its own task-file writer,
// so the file is what the program writes. The caller provides what the
// task defaults read: the program root (catalogue) and a settings file
// (LOMAVERA_PROGRAM_ROOT, LOMAVERA_SETTINGS, LOMAVERA_DATA_DIR).
#pragma once

#include <cstdint>
#include <string>

namespace plausible {

// The next value of a splitmix64 sequence whose state is `state`.
uint64_t splitmix64(uint64_t& state);

// Fills the task records with the wall of `seed` (every task record is set
// anew; the results of a calculation are cleared) and returns its
// description, one line: wall, foundation, soils, ground and water lines,
// loads, methods and switches.
std::string makePlausibleWall(uint64_t seed);

// Writes the wall of `seed` as "wand-<seed>.lmv" into `folder` (which must
// exist) through the task-file writer; returns the file's path, or "" when
// it could not be written. The task records hold the wall afterwards.
std::string writePlausibleTask(uint64_t seed, const std::string& folder);

// The description makePlausibleWall gives for `seed` (the records are
// filled as by makePlausibleWall).
std::string describePlausibleWall(uint64_t seed);

}  // namespace plausible
