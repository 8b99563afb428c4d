// The descriptive texts of a task and its report footer.
#pragma once

#include "kit/base/fixed_text.h"
#include "kit/base/offset_array.h"

constexpr int kGeneralLineCount = 25;   // lines of free description
constexpr int kGeneralLineEditable = 66;  // characters the input page lets the user type per line
constexpr int kFooterLineCount = 25;    // report footer lines (the count in use is UiState.footerLineCount)

struct TaskTextsRecord {
  FixedText<80> projectName;                              // "Bezeichnung für das Projekt"
  Arr<FixedText<80>, 1, kGeneralLineCount> generalLines;  // free description printed in the report
};

struct FooterLinesRecord {
  Arr<FixedText<255>, 1, kFooterLineCount> lines;
};

extern TaskTextsRecord TaskTexts;
extern FooterLinesRecord FooterLines;
