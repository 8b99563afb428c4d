// Kit-internal: the magnification of the windows' contents with the widget
// font. The program lays its forms out in pixels for the kit's face at 8
// points; at a larger widget font every widget inside a window is placed at
// its place and size (its "design" geometry, as the program gave it) times
// the font's size over 8, so that texts that grow with the font keep their
// room. A window's contents lie on a canvas that scrolls where it is larger
// than the window. The program keeps seeing and giving design geometry.
#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QTableWidget>

class QWidget;
class QLabel;

namespace gui::detail {

// The point size the forms are laid out for.
constexpr int kDesignPointSize = 8;

// The magnification: the widget font's size over 8, at least 1.
float zoom();
// Sets it for a widget font of `pointSize` points; true when it changed.
bool setZoomForPointSize(int pointSize);

// A design length or position on the screen (rounded to whole pixels).
int zoomed(int design);
// A design rectangle on the screen: its edges rounded, so that widgets
// that touch in the design touch on the screen.
QRect zoomedRect(const QRect& design);

// Places a widget inside a window at its design geometry (kept with the
// widget) times the magnification.
void placeDesigned(QWidget* widget, const QRect& design);
// The design geometry of a widget inside a window: as placed, or its
// geometry over the magnification when it was placed by other means.
QRect designOf(const QWidget* widget);

// A table that keeps its design column widths and row heights with it
// (-1: the table's default), as the kit's tables are made. The row shading
// asks a cell's design size for thousands of cells per task; kept as
// members they are read without the lookup of a property by its name.
// Another table keeps them as properties.
class DesignedTable : public QTableWidget {
 public:
  using QTableWidget::QTableWidget;
  QList<int> designColumnWidths;
  QList<int> designRowHeights;
};

// A table's design sizes: the width of its row numbers, the height of its
// head row, a column's width and a row's height (-1: the table's default).
// Each is set on the screen magnified and kept for the next magnification.
void setDesignRowNumberWidth(QTableWidget* table, int width);
void setDesignHeadHeight(QTableWidget* table, int height);
void setDesignColumnWidth(QTableWidget* table, int column, int width);
void setDesignRowHeight(QTableWidget* table, int row, int height);
int designColumnWidth(const QTableWidget* table, int column);
int designRowHeight(const QTableWidget* table, int row);
// Takes a new table's default column width and row height as design sizes.
void takeTableDesign(QTableWidget* table);

// The canvas of a window (the widget its contents are placed in) made as
// large as the window's layout size magnified, at least as large as the
// window shows it; a dialog's base panel fills it.
void fitCanvas(QWidget* window);
// The window's size in design units (see gui::enqLayoutSize).
QSize layoutSizeOf(const QWidget* window);

// A part of the status bar as wide as it was made, or as its text needs
// where that is more (the status bar does not scroll), but never more than
// the room the other parts leave of the screen's width (at least its share
// by the widths the parts were made with): a longer text at a large font is
// cut, shown whole as the part's tool tip, and the window stays no wider
// than the screen; every part of every status bar so.
void setDesignStatusPartWidth(QLabel* part, int width);
void fitStatusPart(QLabel* part);
void fitStatusBars();

// Every widget, table and canvas again at the current magnification; the
// dialog windows grow to their contents' magnified size as far as the
// screen allows.
void applyZoom();

}  // namespace gui::detail
