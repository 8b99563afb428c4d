// Fixture of the unity-name check (first.cpp says what it holds): a static
// routine with the name and signature of one that levels.h declares, which
// this file does not include; a batch with first.cpp would refuse its calls
// or, with other parameters, take it for an overload.
static bool groundLevel(float x, float& y) {
  y = x;
  return true;
}

int thirdUses() {
  float y = 0.0f;
  return groundLevel(1.0f, y) ? 1 : 0;
}
