// The report writer's entry to the used length of a blank-padded text; it
// forwards to getTrimmedLength unchanged.
#pragma once

int forwardTrimmedLength(const char* text, int declaredLength);
