// A layer editor that calls the first-use guard itself.
#pragma once

#include "input/layer_pages.h"
