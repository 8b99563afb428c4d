// Fixture of the check that every file compiles alone (first.cpp says what
// the fixture holds): heightOfRow and std::vector without their includes,
// which first.cpp gives it in a batch.
float secondRowHeight() { return heightOfRow(3); }

std::vector<float> secondRows() { return {heightOfRow(5)}; }
