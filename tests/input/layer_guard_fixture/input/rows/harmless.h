// A layer editor that names input/layer_pages.h in a comment alone, and the
// guard there sits above it: ensureLayerPagesBuilt() is the entry's.
#pragma once

#include "input/layers/layer_widgets.h"
