// Reading the factor files of the two factor forms read from tables, and the
// linear interpolation between table values. The form kOnB4432Table uses the
// bearing-capacity factors of ONORM B 4432 for an inclined load, kPreglTables
// the tables of Pregl over base, ground and load inclination; the files sit
// under the program root as "90\oenorm.bwt" and "90\trbwt.seq" with
// "90\trbwt.rnd". Angles of the files are in degrees, factors dimensionless.
//
// Layout of the files (fixed columns, as the data files are delivered):
// oenorm.bwt: record count in columns 1-5 (1..140); per record a line of five
//   7-column fields with one implied decimal: phi, delta, Nc, Nd, Nb.
// trbwt.seq: 64 lines, an integer in columns 1-10; line 8a + b + 1 points to
//   the first record for base inclination 5a and ground inclination 5b deg.
// trbwt.rnd: records of 48 bytes, the first three little-endian floats of each
// being 2 Nb, Nd, Nc. From the index record on, one group per friction angle
// (the ground-inclination class, then steps of 2.5 degrees up to 40), within a
// group one record per load-inclination class 0, 5, ..., 40; a record whose
// values sum to 0 ends its group early.
#pragma once

constexpr int kFactorTableCapacity = 140;

// The ON B 4432 table in memory: angles in radians (converted with the pi cell of
// GeometryConstants right after each record is read).
struct BearingFactorTableRecord {
  int count;
  float phi[kFactorTableCapacity];
  float delta[kFactorTableCapacity];
  float nc[kFactorTableCapacity];
  float nd[kFactorTableCapacity];
  float nb[kFactorTableCapacity];
};

extern BearingFactorTableRecord BearingFactorTable;

// Messages of the factor files.
constexpr int kMsgPreglClassOutside = 1015;  // no index cell for the inclination classes

// Reads "90\oenorm.bwt" into BearingFactorTable. A missing, short or malformed
// file, or a record count outside 1..140, reports message 1080, sets the
// program state word to 1 and returns false; nothing is read past the table.
bool readBearingFactorTable();

// Turns alpha, beta, delta and phi of BearingWork into table classes and
// fetches Nb, Nc, Nd at the corners of those classes from the Pregl files.
// The three counts (base, ground and load inclination) are 1 or 2 each.
// Failure: message 1015 (inclination outside the tables) or 1080 (a file
// missing or damaged), program state word 1.
void readPreglFactorTables(int& baseCount, int& groundCount, int& loadCount);

// y1 + (y2 - y1) / (x2 - x1) * (x - x1), in that association.
float interpolateFactorValue(const float& x, const float& x1, const float& x2, const float& y1, const float& y2);
