/*
 * Defines the one ResistanceFace record that every earth-resistance call overwrites.
 */
#include "wall/records/resistance_face.h"

ResistanceFaceRecord ResistanceFace;
