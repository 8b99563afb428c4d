// One figure of the input listing as a picture pair: small for the viewer copy
// (coloured), large for the report file (coloured or hatched after
// kSwitchColourFigures, full page at the scale of its options when the figure
// asks for it), then `emptyParagraphs` empty paragraphs. figure is the figure
// number of OutputOptions.figureFullSize/figureScale, kFigureWithoutOptions
// for a figure without options. The caller writes the heading first.
#pragma once

void writeListingFigure(void (*draw)(), int figure, int emptyParagraphs);
