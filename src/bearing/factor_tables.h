// The bearing-capacity factor files of the two table methods: the factor table
// of method 1 ("90\oenorm.bwt") and the index and records of method 3
// ("90\trbwt.seq", "90\trbwt.rnd") under the program root, and the
// straight-line interpolation between table values.
//
// oenorm.bwt: line 1 the record count in columns 1-5 (at most 140); then one
// line per record with five fields of 7 columns, one implied decimal place:
// friction angle (degrees), load inclination (degrees), Nc, Nd, Nb.
// trbwt.seq: 64 lines with one integer in columns 1-10; line 8a + b + 1 holds
// the first record of base-inclination class 5a and ground-inclination class
// 5b degrees.
// trbwt.rnd: records of 48 bytes, the first three little-endian floats of each
// being 2 Nb, Nd, Nc. From the index record on, one group per friction angle
// (the ground-inclination class, then steps of 2.5 degrees up to 40), within a
// group one record per load-inclination class 0, 5, ..., 40; a record whose
// values sum to 0 ends its group early.
#pragma once

constexpr int kFactorTableCapacity = 140;

// Method 1's table in memory: angles in radians (converted with the pi cell of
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
