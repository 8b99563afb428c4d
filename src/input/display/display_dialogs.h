// The display settings: the widget font and its size applied to every
// widget, and the handlers of the dialogs "Font-Auswahl", "Schriftgröße",
// "Rastergenauigkeit" and "Parallelverschiebung".
#pragma once

#include "kit/base/fixed_text.h"

// What the font dialog found when it was shown, so that "abbrechen" can put
// it back.
struct FontDialogStateRecord {
  int sizeAtOpening;
  FixedText<80> faceAtOpening;
};
extern FontDialogStateRecord FontDialogState;

// The smallest and largest widget font size the settings accept, points.
constexpr int kSmallestWidgetFont = 4;
constexpr int kLargestWidgetFont = 32;

// Adds step to UiState.widgetFontSize (kept within 4..32) and gives every
// widget, up to the highest identifier the kit has handed out, that size
// and the face of WidgetFont.
void applyFontToEveryWidget(int step);

// Font dialog: widget 0 when the dialog is shown, else the widget whose
// callback arrived (font list, "fntp", "fntm", "OK", "abbrechen").
void handleFontDialog(int widget);
// Font-size dialog: its list, "OK", "abbrechen".
void handleTextSizeDialog(int widget);
// Grid-step dialog: 1 the step entry reported a value, 2 "OK".
void handleGridSpacingDialog(int which);
// Parallel-shift dialog: its two entries, "OK", "abbrechen".
void handleParallelShiftDialog(int widget);
