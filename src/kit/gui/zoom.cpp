// Magnification of the windows' contents with the widget font
// (kit/gui/zoom.h).
#include "kit/gui/zoom.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "kit/graphics/font_use.h"
#include "kit/gui/registry.h"
#include "kit/gui/status_bar.h"
#include "kit/gui/window_widgets.h"

namespace gui::detail {
namespace {

float g_zoom = 1.0f;

constexpr const char* kDesignProperty = "lmvDesign";
constexpr const char* kColumnWidthsProperty = "lmvColumnWidths";
constexpr const char* kRowHeightsProperty = "lmvRowHeights";
constexpr const char* kRowNumberWidthProperty = "lmvRowNumberWidth";
constexpr const char* kHeadHeightProperty = "lmvHeadHeight";
constexpr const char* kDefaultColumnProperty = "lmvDefaultColumnWidth";
constexpr const char* kDefaultRowProperty = "lmvDefaultRowHeight";
constexpr const char* kStatusWidthProperty = "lmvStatusWidth";
constexpr int kStatusTextMargin = 6;  // pixels beside a status text
// Pixels of the screen's width a status bar leaves to the window's frame,
// the bar's margins and its size grip.
constexpr int kStatusBarReserve = 48;

// The least layout size of the master window's client area while its
// contents are magnified. The width is what the input pages take (684)
// with a drawing panel of about 300 beside them: a window wide enough for
// that is laid out for its own width, so that the view frames stand inside
// it (laid out for 1280, a large font put the frames beyond the window's
// right edge, and a view showed its axes alone); a narrower one scrolls to
// a panel wide enough for the system view to show the wall at a scale it
// can be seen at (with a panel of 100, at 16 points on a screen of 1600
// pixels, the view was 180 pixels wide and its axis ran to 160 m). The
// height is about what a 1280 x 720 window gives at 8 points.
constexpr int kMasterLeastWidth = 1000;
constexpr int kMasterLeastHeight = 640;

int zoomedEdge(int design) { return static_cast<int>(std::lround(static_cast<double>(design) * g_zoom)); }

// Which of a DesignedTable's lists a property name stands for (compared as
// text, so that a name spelt elsewhere finds the same list).
bool namesColumnWidths(const char* property) { return std::strcmp(property, kColumnWidthsProperty) == 0; }

// The design column widths (or row heights) of a table: the members of a
// DesignedTable, else the table's property.
QList<int> listOf(const QTableWidget* t, const char* property) {
  if (const auto* d = dynamic_cast<const DesignedTable*>(t))
    return namesColumnWidths(property) ? d->designColumnWidths : d->designRowHeights;
  const QVariant v = t->property(property);
  return v.isValid() ? v.value<QList<int>>() : QList<int>{};
}

void zoomSetListEntry(QTableWidget* t, const char* property, int index, int value, int size) {
  auto* d = dynamic_cast<DesignedTable*>(t);
  QList<int> kept;
  QList<int>& list = d ? (namesColumnWidths(property) ? d->designColumnWidths : d->designRowHeights) : kept;
  if (!d) list = listOf(t, property);
  while (list.size() < size) list.append(-1);
  if (index >= 0 && index < list.size()) list[index] = value;
  if (!d) t->setProperty(property, QVariant::fromValue(list));
}

// The table at the current magnification: its headers, its default and
// its own column widths and row heights.
void zoomTable(QTableWidget* t) {
  const QVariant numbers = t->property(kRowNumberWidthProperty);
  if (numbers.isValid()) t->verticalHeader()->setFixedWidth(zoomed(numbers.toInt()));
  const QVariant head = t->property(kHeadHeightProperty);
  if (head.isValid()) t->horizontalHeader()->setFixedHeight(zoomed(head.toInt()));
  const QVariant column = t->property(kDefaultColumnProperty);
  if (column.isValid()) t->horizontalHeader()->setDefaultSectionSize(zoomed(column.toInt()));
  const QVariant row = t->property(kDefaultRowProperty);
  if (row.isValid()) t->verticalHeader()->setDefaultSectionSize(zoomed(row.toInt()));
  const QList<int> columns = listOf(t, kColumnWidthsProperty);
  for (int c = 0; c < columns.size() && c < t->columnCount(); ++c)
    if (columns[c] >= 0) t->setColumnWidth(c, zoomed(columns[c]));
  const QList<int> rows = listOf(t, kRowHeightsProperty);
  for (int r = 0; r < rows.size() && r < t->rowCount(); ++r)
    if (rows[r] >= 0) t->setRowHeight(r, zoomed(rows[r]));
}

// A dialog grown to its contents' magnified size, as far as its screen
// allows, and kept on the screen.
void growDialog(QWidget* window, const QSize& made) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  QSize target(std::max(window->width(), zoomed(made.width())), std::max(window->height(), zoomed(made.height())));
  if (screen) {
    const QRect area = screen->availableGeometry();
    const int frameWidth = std::max(0, window->frameGeometry().width() - window->width());
    const int frameHeight = std::max(0, window->frameGeometry().height() - window->height());
    target = target.boundedTo(QSize(area.width() - frameWidth, area.height() - frameHeight));
    if (target != window->size()) window->resize(target);
    const int x = std::max(area.left(), std::min(window->x(), area.right() + 1 - target.width() - frameWidth));
    const int y = std::max(area.top(), std::min(window->y(), area.bottom() + 1 - target.height() - frameHeight));
    if (x != window->x() || y != window->y()) window->move(x, y);
  } else if (target != window->size()) {
    window->resize(target);
  }
}

}  // namespace

float zoom() { return g_zoom; }

bool setZoomForPointSize(int pointSize) {
  const float z = std::max(1.0f, static_cast<float>(pointSize) / static_cast<float>(kDesignPointSize));
  if (z == g_zoom) return false;
  g_zoom = z;
  return true;
}

int zoomed(int design) { return zoomedEdge(design); }

QRect zoomedRect(const QRect& design) {
  const int left = zoomedEdge(design.x());
  const int top = zoomedEdge(design.y());
  const int width = std::max(0, zoomedEdge(design.x() + design.width()) - left);
  const int height = std::max(0, zoomedEdge(design.y() + design.height()) - top);
  return QRect(left, top, width, height);
}

void placeDesigned(QWidget* widget, const QRect& design) {
  if (!widget) return;
  widget->setProperty(kDesignProperty, design);
  widget->setGeometry(zoomedRect(design));
}

QRect designOf(const QWidget* widget) {
  if (!widget) return {};
  const QVariant v = widget->property(kDesignProperty);
  if (v.isValid()) return v.toRect();
  QRect g = widget->geometry();
  // A page of a tab box: where the box puts its pages now.
  if (const QWidget* stack = widget->parentWidget())
    if (const auto* box = dynamic_cast<const TabBox*>(stack->parentWidget()))
      g = QRect(QPoint(0, 0), box->pageArea().size());
  return QRect(static_cast<int>(std::lround(g.x() / g_zoom)), static_cast<int>(std::lround(g.y() / g_zoom)),
               static_cast<int>(std::lround(g.width() / g_zoom)), static_cast<int>(std::lround(g.height() / g_zoom)));
}

void setDesignRowNumberWidth(QTableWidget* table, int width) {
  table->setProperty(kRowNumberWidthProperty, width);
  table->verticalHeader()->setFixedWidth(zoomed(width));
}

void setDesignHeadHeight(QTableWidget* table, int height) {
  table->setProperty(kHeadHeightProperty, height);
  table->horizontalHeader()->setFixedHeight(zoomed(height));
}

void setDesignColumnWidth(QTableWidget* table, int column, int width) {
  zoomSetListEntry(table, kColumnWidthsProperty, column, width, table->columnCount());
  table->setColumnWidth(column, zoomed(width));
}

void setDesignRowHeight(QTableWidget* table, int row, int height) {
  zoomSetListEntry(table, kRowHeightsProperty, row, height, row + 1);
  table->setRowHeight(row, zoomed(height));
}

int designColumnWidth(const QTableWidget* table, int column) {
  const QList<int> list = listOf(table, kColumnWidthsProperty);
  if (column >= 0 && column < list.size() && list[column] >= 0) return list[column];
  return static_cast<int>(std::lround(table->columnWidth(column) / g_zoom));
}

int designRowHeight(const QTableWidget* table, int row) {
  const QList<int> list = listOf(table, kRowHeightsProperty);
  if (row >= 0 && row < list.size() && list[row] >= 0) return list[row];
  return static_cast<int>(std::lround(table->rowHeight(row) / g_zoom));
}

void takeTableDesign(QTableWidget* table) {
  // Qt's defaults are the sizes of the 8-point layout.
  const int column = table->horizontalHeader()->defaultSectionSize();
  const int row = table->verticalHeader()->defaultSectionSize();
  table->setProperty(kDefaultColumnProperty, column);
  table->setProperty(kDefaultRowProperty, row);
  if (g_zoom != 1.0f) {
    table->horizontalHeader()->setDefaultSectionSize(zoomed(column));
    table->verticalHeader()->setDefaultSectionSize(zoomed(row));
  }
}

void setDesignStatusPartWidth(QLabel* part, int width) {
  part->setProperty(kStatusWidthProperty, width);
  fitStatusPart(part);
}

namespace {
// The width a part of a status bar asks for: as made, or as its text needs.
int statusPartWish(const QLabel* part) {
  gfx::countToolkitFontUse();
  const int text = part->fontMetrics().horizontalAdvance(part->text()) + kStatusTextMargin;
  return std::max(part->property(kStatusWidthProperty).toInt(), text);
}

// The most a part of a status bar may take, so that a long text at a large
// font never makes the window wider than the screen the bar is on: the room
// the other parts leave of the screen's width, and at least its share of it
// (by the widths the parts were made with). No bound without a screen.
int statusPartCeiling(const QLabel* part) {
  const QWidget* bar = part->parentWidget();
  const QScreen* screen = part->screen();
  if (!bar || !screen) return std::numeric_limits<int>::max();
  const int room = screen->availableGeometry().width() - kStatusBarReserve;
  long long made = 0, others = 0;
  for (const QLabel* p : bar->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
    made += std::max(0, p->property(kStatusWidthProperty).toInt());
    if (p != part) others += statusPartWish(p);
  }
  if (room <= 0 || made <= 0) return std::numeric_limits<int>::max();
  const long long share = room * static_cast<long long>(std::max(0, part->property(kStatusWidthProperty).toInt())) / made;
  return static_cast<int>(std::max({1LL, share, room - others}));
}
}  // namespace

void fitStatusPart(QLabel* part) {
  if (!part) return;
  const int wish = statusPartWish(part);
  const int width = std::min(wish, statusPartCeiling(part));
  if (part->minimumWidth() != width) part->setMinimumWidth(width);
  // A text cut at the ceiling is shown whole when the pointer rests on it.
  const QString tip = wish > width ? part->text() : QString();
  if (part->toolTip() != tip) part->setToolTip(tip);
}

void fitStatusBars() {
  if (!haveApplication()) return;
  for (int id = 1; id <= count(); ++id)
    if (auto* bar = backendOf<StatusBarBackend>(id)) bar->fitParts();
}

QSize layoutSizeOf(const QWidget* window) {
  const Canvas* c = canvasOfWindow(const_cast<QWidget*>(window));
  if (!c) return window ? window->size() : QSize();
  // The master window's widgets lie below its bars: its client area.
  const bool master = dynamic_cast<const MasterWindow*>(window) != nullptr;
  const QSize size = master ? c->scroller()->size() : window->size();
  if (g_zoom == 1.0f) return size;
  const QSize least = master ? QSize(kMasterLeastWidth, kMasterLeastHeight) : c->madeSize;
  int width = size.width();
  const int height = static_cast<int>(std::lround(size.height() / g_zoom));
  // A canvas taller than the client area gets a vertical scroll bar, which
  // takes its width from the area: the layout keeps beside it, so that the
  // bar alone makes nothing scroll sideways (the right edge of the views).
  if (master && zoomedEdge(std::max(height, least.height())) > size.height())
    width -= c->scroller()->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, c->scroller());
  return QSize(static_cast<int>(std::lround(width / g_zoom)), height).expandedTo(least);
}

void fitCanvas(QWidget* window) {
  Canvas* c = canvasOfWindow(window);
  if (!c) return;
  const bool master = dynamic_cast<MasterWindow*>(window) != nullptr;
  if (!master) c->scroller()->setGeometry(0, 0, window->width(), window->height());
  const QSize layout = layoutSizeOf(window);
  // The canvas is as large as the window's layout magnified, at least the
  // client area (the scroll area stretches it to that).
  const QSize least = g_zoom != 1.0f ? QSize(zoomed(layout.width()), zoomed(layout.height())) : QSize(0, 0);
  if (c->canvas()->minimumSize() != least) c->canvas()->setMinimumSize(least);
  if (!master)
    for (QObject* child : c->canvas()->children()) {
      auto* panel = qobject_cast<QWidget*>(child);
      if (panel && panel->property(kBasePanelProperty).toBool())
        placeDesigned(panel, QRect(0, 0, layout.width(), layout.height()));
    }
}

void applyZoom() {
  if (!haveApplication()) return;
  for (int id = 1; id <= count(); ++id) {
    Entry* e = find(id);
    if (!e || !e->widget || e->plain) continue;
    QWidget* w = e->widget;
    if (w->isWindow()) continue;
    // A widget shown in a table cell is placed by the cell.
    if (w->property(kDesignProperty).isValid() && w->parentWidget() == containerOf(e->parent))
      w->setGeometry(zoomedRect(w->property(kDesignProperty).toRect()));
    if (auto* t = qobject_cast<QTableWidget*>(w)) zoomTable(t);
  }
  for (int id = 1; id <= count(); ++id) {
    Entry* e = find(id);
    if (!e || !e->widget || e->plain || !e->widget->isWindow()) continue;
    Canvas* c = canvasOfWindow(e->widget);
    if (!c) continue;
    const QSize before = e->widget->size();
    if (e->kind == Kind::Window) growDialog(e->widget, c->madeSize);
    fitCanvas(e->widget);
    // Its layout size changed with the magnification: the program lays the
    // window out again (a window that grew has reported its resize).
    if (e->widget->size() == before) reportResize(e->widget);
  }
}

}  // namespace gui::detail
