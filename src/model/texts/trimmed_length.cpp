#include "kit/base/fixed_text.h"

// The report writer's entry to the trimmed length; the text routines of the
// drawing toolkit and readTextRecord go through it.
int forwardTrimmedLength(const char* text, int declaredLength) { return getTrimmedLength(text, declaredLength); }
