// Helpers the report writer's own files share (not for section writers).
#pragma once

#include <string>

// A user's text as the inside of a body line: every character as it stands
// (a tab as \tab, other control bytes as blanks), no highlight.
std::string literalBodyText(const char* text, int n);

// Writes one body line from text already marked up: the opening that
// UiState.paragraphClosed and the highlight ask for, the text and the group
// end; size is 22 (body) or 18 (small lines) half-points.
void writeMarkedBodyLine(const std::string& marked, bool highlighted, int size);
