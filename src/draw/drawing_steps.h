// The end of a drawing step: a report picture hands output back to the main
// window; a drawing made during a calculation may pause the run until the
// user presses the button of the calculation page.
#pragma once

// Step options of UiState.stepOption.
constexpr int kPauseAfterDrawing = 1;
constexpr int kNoPause = 2;

// Report mode (output mode word 2): flush, return output to the GUI frame,
// redefine the standard colours and the style; the step option is not looked
// at. Otherwise, with step 1 and a button: flush, caption the button
// "Berechnung fortsetzen", wait until it is pressed (every other action meanwhile
// is dropped; a request to close the main window ends the wait and stays
// queued for the main loop), and caption it "Berechnung läuft..." again.
void finishDrawingStep(const int& step, const int& button);

// Returns after n seconds counted on a monotonic clock from the start of the
// current whole second, so the wait lasts between n - 1 and n seconds (also
// across midnight or a change of the wall clock).
void waitSeconds(const int& n);
