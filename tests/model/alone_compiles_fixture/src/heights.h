// Fixture of the check that every file compiles alone (first.cpp says what
// the fixture holds): a header the files of the target share.
#pragma once

inline float heightOfRow(int row) { return 0.5f * static_cast<float>(row); }
