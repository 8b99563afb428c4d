// A layer editor that names input/layer_pages.h in a comment alone.
#pragma once

#include "input/layers/layer_widgets.h"
