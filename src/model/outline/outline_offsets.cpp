// The offsets of the last outline build.
#include "model/outline/outline_offsets.h"

OutlineOffsetsRecord OutlineOffsets;
