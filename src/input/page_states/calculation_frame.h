// The picture of the calculation page after an input change.
#pragma once

// Clears the frame "Graphik der Berechnung" (GraphicsFrames.calcFrame): the
// picture of an earlier calculation no longer matches the input. Nothing
// while the frame is not built.
void clearCalculationPicture();
