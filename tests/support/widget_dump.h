// What the kit tells of every widget made so far, one line per widget, as
// the program can read it back: kind, text, state, entry texts and values,
// toggles, list entries and selections, tree counts, and every table cell
// with its attributes. Two windows built alike give equal lists whether
// their widgets are toolkit widgets or plain ones.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kit/gui/controls.h"
#include "kit/gui/entries.h"
#include "kit/gui/menus.h"
#include "kit/gui/tables.h"
#include "kit/gui/trees.h"
#include "kit/gui/widgets.h"

namespace widgetdump {

// Placement and sizes are left out unless asked for: the toolkit fits some
// of them to its fonts and style (a closed combo box's height, a table's
// default column width), which no read-back uses.
// Nor the state of a window: the offscreen platform of the tests does not
// keep a window maximised.
struct Options {
  bool geometry = false;
  bool windowState = false;
};

constexpr int kKindStatusBar = 22;  // as enqWidgetInfo reports a status bar

inline std::string bits(float v) {
  unsigned u = 0;
  std::memcpy(&u, &v, sizeof u);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%08x", u);
  return buf;
}

inline std::string tableCells(int id, const Options& o) {
  float v = 0;
  std::string text;
  int columns = 0, rows = 0;
  while (columns < 1000 && gui::enqCellSetting(id, columns + 1, 1, v, text)) ++columns;
  while (rows < 100000 && gui::enqCellSetting(id, 1, rows + 1, v, text)) ++rows;
  std::string s = " cells " + std::to_string(columns) + "x" + std::to_string(rows);
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= columns; ++c) {
      gui::enqCellSetting(id, c, r, v, text);
      gui::CellAttribs a;
      gui::enqCellAttribs(id, c, r, a);
      s += " [" + text + "|" + bits(v) + "|" + std::to_string(a.decimals) + "," + std::to_string(a.background) + "," +
           std::to_string(a.textColour) + "," + std::to_string(a.editable) + "," + std::to_string(a.widget) + "," +
           std::to_string(a.textCell);
      if (o.geometry) s += "," + std::to_string(a.width) + "," + std::to_string(a.height);
      s += "]";
    }
  int ac = 0, ar = 0, fc = 0, fr = 0, nc = 0, nr = 0;
  gui::enqActiveCell(id, ac, ar);
  gui::enqArrayCells(id, fc, fr, nc, nr);
  s += " active " + std::to_string(ac) + "," + std::to_string(ar) + " block " + std::to_string(fc) + "," +
       std::to_string(fr) + "," + std::to_string(nc) + "," + std::to_string(nr);
  for (const std::string& t : gui::enqTextArray(id, 1, 1, columns, rows)) s += "|" + t;
  return s;
}

inline std::string widgetLine(int id, const Options& o = {}) {
  gui::WidgetInfo info;
  gui::enqWidgetInfo(id, info);
  std::string s = std::to_string(id) + " kind " + std::to_string(info.kind) + " text '" + info.text + "' status " +
                  std::to_string(info.status) + " visible " + std::to_string(info.visible) + " decimals " +
                  std::to_string(info.decimals);
  if (o.windowState) s += " state " + std::to_string(info.state);
  if (o.geometry) {
    const gui::WidgetProp p = gui::enqWidgetProp(id);
    s += " at " + std::to_string(p.x) + "," + std::to_string(p.y) + " size " + std::to_string(p.width) + "x" +
         std::to_string(p.height);
  }
  s += " setting '" + gui::enqTextSetting(id) + "' value " + bits(gui::enqValueSetting(id)) + " toggle " +
       std::to_string(gui::enqToggleSwitch(id)) + " list " + std::to_string(gui::enqListSelection(id)) + "/" +
       std::to_string(gui::enqListCount(id));
  for (int k = 1; k <= gui::enqListCount(id); ++k) s += "|" + gui::enqListEntry(id, k);
  s += " tree " + std::to_string(gui::enqTreeEntryCount(id)) + " progress " + std::to_string(gui::enqProgressValue(id));
  if (info.kind == gui::kKindValueTable || info.kind == gui::kKindTextTable) s += tableCells(id, o);
  if (info.kind == kKindStatusBar) {
    for (int part = 1; part <= 16; ++part) s += "|" + gui::enqStatusBarText(id, part);
    s += " notice '" + gui::enqStatusNotice(id) + "'";
  }
  return s;
}

// Every widget from 1 to the highest identifier.
inline std::vector<std::string> allWidgets(const Options& o = {}) {
  std::vector<std::string> lines;
  for (int id = 1; id <= gui::enqHighestWidgetId(); ++id) lines.push_back(widgetLine(id, o));
  return lines;
}

}  // namespace widgetdump
