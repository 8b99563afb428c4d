// Editing the run outline (runX, runY of JointWorkArrays) together with its
// per-point tables (pointKind, pointFailureLineTop of RunIndices,
// pointWallFriction of WallForceSums), its point count and its two
// foundation indices. Bookkeeping only, no formula. Coordinates in m, wall
// friction angles in radians.
#pragma once

// Inserts a point at index `at` (1 .. runPointCount + 1): the points from `at`
// to the closing point runPointCount + 1 move up by one, the point count
// grows by 1, and each foundation index at or after `at` grows by 1 when
// shiftFoundation is set. A full outline raises the capacity message, sets
// the error state and returns false.
bool insertRunPoint(int at, float x, float y, int kind, float wallFriction, int failureLineTop,
                    bool shiftFoundation = true);

// Removes the point at index `at` (2 .. runPointCount): the points after it
// down to the closing point runPointCount + 1 move down by one index with
// their tables, the point count falls by 1, and each foundation index after
// `at` falls by 1. Nothing for an index outside that range.
void removeRunPoint(int at);

// When point <= limit: the run-outline points from `point` to the closing
// point runPointCount + 1 move up by one index with their tables, the point
// count and both foundation indices grow by 1, and point grows by 1. A full
// outline raises the capacity message and sets the error state instead.
void duplicateOutlinePoint(const int& limit, int& point);

// Merges consecutive run-outline points that coincide within 0.001 m: an
// ordinary point gives way to a marked one, and coinciding crossings of
// different layer boundaries are put into ascending boundary order. Two
// coinciding crossings of one boundary end the clean-up.
void removeCoincidentOutlinePoints();
