// How many error boxes the program has shown, for a caller that must know
// whether a failure was named (a run through "-c" that ends with status 1
// names its cause on standard error).
#pragma once

namespace gui {

// The error boxes shown (or handed to the box handler, or written to
// standard error in batch mode) since the program started; a caller
// compares the count before and after.
int errorBoxesShown();

}  // namespace gui
