/*
 * Helpers shared by the layer editing. Tracked writes set a widget between an untracked read and a
 * tracked read. The point tables are read and written with shownPointCount as the rule for where a
 * line ends. Page titles come from the layer names or, when a name is blank, from the layer
 * numbers. Boxes come from the message catalogue. The table readers and writers always cover all
 * kPointTableRows rows, and x and y arrays are indexed from 0 for row 1.
 */
#include "input/layers/layer_widgets.h"

#include <string>

#include "input/layers/layer_texts.h"
#include "input/layers/xk_list.h"
#include "input/tracking/tracked_readers.h"
#include "kit/base/cp1252.h"
#include "kit/base/fixed_text.h"
#include "kit/gui/boxes.h"
#include "kit/gui/tables.h"
#include "kit/gui/widgets.h"
#include "model/messages/message_catalogue.h"
#include "model/messages/messages.h"
#include "model/records/records.h"
#include "model/records/widget_ids.h"
#include "model/texts/text_database.h"

void writeTextCellTracked(int table, int column, int row, std::string_view text) {
  FixedText<80> shown;
  // shown is only a local buffer; no record changes, so all that remains of the second read is its
  // undo entry.
  readTextCellTracked(table, column, row, shown, 0);
  FixedText<80> value;
  value = text;
  gui::setCellText(table, column, row, value.str());
  readTextCellTracked(table, column, row, shown, 1);
}

void writeTextFieldTracked(int entry, std::string_view text) {
  FixedText<80> shown;
  readTextFieldTracked(entry, shown, 0);
  FixedText<80> value;
  value = text;
  gui::setTextSetting(entry, value.str());
  readTextFieldTracked(entry, shown, 1);
}

// All 30 rows are always written: a count of 0 empties the table, and a count above 30 fills all
// rows.
void writePointTableTracked(int table, int count, const float* x, const float* y, float* copyX, float* copyY) {
  for (int row = 1; row <= kPointTableRows; ++row) {
    const bool used = row <= count;
    if (used) {
      setRealCellTracked(table, 1, row, x[row - 1]);
      setRealCellTracked(table, 2, row, y[row - 1]);
    } else {
      clearRealCellTracked(table, 1, row);
      clearRealCellTracked(table, 2, row);
    }
    // copyX and copyY are checked separately, so either one may be absent.
    if (copyX) copyX[row - 1] = used ? x[row - 1] : 0.0f;
    if (copyY) copyY[row - 1] = used ? y[row - 1] : 0.0f;
  }
}

namespace {

// A cell whose text is empty or only spaces counts as blank; the result of the query is not
// checked.
bool cellBlank(int table, int column, int row) {
  float value = 0.0f;
  std::string text;
  gui::enqCellSetting(table, column, row, value, text);
  return text.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

int readPointTableTracked(int table, float* x, float* y) {
  for (int row = 1; row <= kPointTableRows; ++row) {
    readCoordinateCellTracked(table, 1, row, x[row - 1], 1);
    readCoordinateCellTracked(table, 2, row, y[row - 1], 1);
  }
  const int count = shownPointCount(x, y);
  // The table shows what the line holds: a left-empty cell of a point shows
  // its 0, a row below the last point shows nothing (a 0 that undo or a
  // deleted point left there). Neither changes a value. A cell the user is
  // typing into (x typed, Tab to y) keeps its editor's text: a 0 written
  // there would be typed after.
  for (int row = 1; row <= kPointTableRows; ++row)
    for (int column = 1; column <= 2; ++column) {
      const bool blank = cellBlank(table, column, row);
      // With count 3 and row 2's x left blank, that cell is set to 0, unless its editor is open.
      if (row <= count && blank && !gui::enqCellEditorOpen(table, column, row))
        gui::setCellValue(table, column, row, 0.0f);
      // A row below the last point that still shows text, such as a 0, is cleared.
      if (row > count && !blank) gui::clearArrayCell(table, column, row);
    }
  return count;
}

const char* layerNumberText(int layer) {
  static constexpr const char* kNumbers[kSoilLayerPageCount + 1] = {
      "  ", " 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", "10",
      "11", "12", "13", "14", "15", "16", "17", "18", "19", "20"};
  // Any layer outside 1..20 gets entry 0, the two blanks.
  return layer >= 1 && layer <= kSoilLayerPageCount ? kNumbers[layer] : kNumbers[0];
}

// Rows (0,0), (5,0), (0,0) give 2: row 2 holds x = 5, and the empty row 1 above it stays inside
// the line.
int shownPointCount(const float* x, const float* y) {
  int count = 0;
  for (int row = 1; row <= kPointTableRows; ++row)
    if (x[row - 1] != 0.0f || y[row - 1] != 0.0f) count = row;
  return count;
}

void setLayerPageTitleFrom(int layer, std::string_view name) {
  // A page not built (identifier 0) has no title yet.
  if (layer < 1 || layer > kLayerCapacity || WidgetIds.layerPages[layer] == 0) return;
  FixedText<80> text;
  text = name;
  // A blank name gives the number, so layer 3 is titled " 3".
  const std::string title = text.isBlank() ? std::string(layerNumberText(layer)) : text.str();
  // A page's title is its tab's text.
  gui::WidgetInfo info;
  // The widget's whole info is fetched and written back, so only its text changes.
  gui::enqWidgetInfo(WidgetIds.layerPages[layer], info);
  info.text = title;
  gui::setWidgetInfo(WidgetIds.layerPages[layer], info);
}

void setLayerPageTitle(int layer) {
  if (layer < 1 || layer > kLayerCapacity) return;
  setLayerPageTitleFrom(layer, SoilLayers.layerName[layer].view());
}

void showLayerEditingBox(int number) {
  MessageEntry entry;
  // When the entry is not found, a generic input-error box is shown.
  if (readMessageCatalogueEntry(messageCataloguePath(), number, entry) != CatalogueLookup::Found) {
    gui::displayErrorBox(textRecord(kTextInputErrorCaption), textRecord(kTextActionNotCarriedOut));
    return;
  }
  std::string text;
  // Trimmed lines are joined with '|', so lines "A" and "B" give "A|B"; while the text is still
  // empty no separator is added, so blank first lines leave no leading '|'.
  for (const FixedText<kCatalogueLineLength>& line : entry.lines) {
    if (!text.empty()) text.push_back('|');
    text.append(line.trimmed());
  }
  const std::string title(entry.title.trimmed());
  // An Error entry gets an error box; every other kind gets an information box.
  if (entry.kind == MessageKind::Error)
    gui::displayErrorBox(title, text);
  else
    gui::displayInfoBox(title, text);
}

void showNoLayerChosenBox(bool insert) {
  // The two records are joined by "||".
  gui::displayErrorBox(textRecord(insert ? kTextInsertLayerFailed : kTextDeleteLayerFailed),
                       textRecord(kTextClickAnElementFirst) + "||" + textRecord(kTextElementOfALayer));
}

void rebuildXkListKeepingFlag(int mode) {
  // The modified flag is saved before the rebuild and restored after it, so the rebuild's own
  // writes do not mark the input as changed.
  const int modified = MessageLog.inputModified;
  rebuildXkList(mode);
  MessageLog.inputModified = modified;
}
