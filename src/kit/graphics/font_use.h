// How often the kit asked the toolkit to measure or lay out a text in one of
// its fonts. The first such request loads the toolkit's font database
// (fontconfig and the font files), which costs a batch run more than its
// calculation; a run whose drawings no one sees makes none. Tests read the
// count; the program itself never does.
#pragma once

namespace gfx {

struct ToolkitFontUseRecord {
  // Texts measured (font metrics asked: enqStrWidth, the picture player's
  // alignment, a status bar part's fit) or painted with a toolkit font.
  long measurements = 0;
};
extern ToolkitFontUseRecord ToolkitFontUse;

// Counts one measurement or painted text; every place of the kit that hands
// a text to the toolkit's fonts calls it.
inline void countToolkitFontUse() { ++ToolkitFontUse.measurements; }

}  // namespace gfx
