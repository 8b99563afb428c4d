#include "kit/graphics/font_use.h"

namespace gfx {

ToolkitFontUseRecord ToolkitFontUse;

}  // namespace gfx
