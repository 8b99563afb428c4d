// A header of the fixture target: what it declares is seen by every file of
// a batch that holds a file including it.
#pragma once

namespace fixturehelpers {
int number(const char* text);
}  // namespace fixturehelpers

bool groundLevel(float x, float& y);
using Lines = int;
