// The entries of the element catalogue as the page "Elementsysteme" keeps
// them, through the real program and real cell edits: a field typed as 0 or
// a blank name drops no entry below it, a count of 0 or less is refused with
// its reason, a row typed without a count is an entry, the list ends only at
// a row that is wholly empty, the spare rows below it take no typing, and a
// seeded run of random edits changes nothing but the cell edited.
// test-timeout: 300
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "input/wall/catalogue_file.h"
#include "kit/gui/controls.h"
#include "kit/gui/entries.h"
#include "shell/refusal_notice.h"
#include "wall_load_fixture.h"

namespace walltest {
namespace {

int table() { return CallbackWidgetIds.catalogueTable; }

void showCataloguePage() { showPage(WidgetIds.wallPage, WidgetIds.elementSystemsPage); }

std::string name(int i) { return cp1252::toUtf8(std::string(ElementCatalogueNames.names[i].sub(1, 35))); }

// One entry as the catalogue keeps it: the name's 35 characters and the
// five values.
struct Entry {
  std::string name = std::string(35, ' ');
  float values[5] = {0, 0, 0, 0, 0};
  bool operator==(const Entry& o) const {
    if (name != o.name) return false;
    for (int k = 0; k < 5; ++k)
      if (values[k] != o.values[k]) return false;
    return true;
  }
  bool empty() const { return *this == Entry{}; }
};

std::vector<Entry> entries() {
  std::vector<Entry> list;
  for (int i = 1; i <= WallModel.catalogueCount; ++i) {
    Entry e;
    e.name = name(i);
    for (int k = 0; k < 5; ++k) e.values[k] = catalogueValue(i, kCatalogueCountColumn + k);
    list.push_back(e);
  }
  return list;
}

// Every refusal the kit's handler is told of. Replaces the refusal handler
// the start-up installed (the status-line notice) and calls it on, so the
// program shows what it always shows.
struct RefusalRecorder {
  std::vector<std::string> texts;  // UTF-8, as valueRefusalText gives them
  gui::ValueRefusalHandler previous;
  RefusalRecorder() {
    previous = gui::setValueRefusalHandler([this](const gui::ValueRefusal& r) {
      texts.push_back(cp1252::toUtf8(valueRefusalText(r)));
      if (previous) previous(r);
    });
  }
  ~RefusalRecorder() { gui::setValueRefusalHandler(previous); }
};

// The catalogue file's line 1: the number of entries it holds.
std::string fileCount() { return testenv::readFile(elementCataloguePath()).substr(0, 4); }

// A field typed as 0, cleared, or a blank name in the second of four
// entries: the count is refused with its reason, every other field is kept;
// the third and fourth entries stay in the catalogue, in the file once a
// value is written, and after the file is read again and the pages read back
// as opening a task does.
TEST_F(WallLoadPages, AZeroFieldOrABlankNameDropsNoEntry) {
  struct Case {
    int column;
    const char* typed;
    bool refused;
  };
  const Case kCases[] = {
      {1, "", false},   {2, "0", true},   {2, "", true},   {2, "-1", true},  {3, "0", false},
      {4, "0", false},  {5, "0", false},  {6, "0", false}, {3, "-5", false}, {5, "", false},
  };
  showCataloguePage();
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.column) + " '" + c.typed + "'");
    ASSERT_TRUE(testenv::writeFile(elementCataloguePath(), kCatalogue));
    readElementCatalogue();
    loadPages();
    const std::vector<Entry> before = entries();
    ASSERT_EQ(before.size(), 4u);
    const std::string fileBefore = testenv::readFile(elementCataloguePath());
    RefusalRecorder refusals;
    editCell(table(), c.column, 2, c.typed);
    EXPECT_EQ(WallModel.catalogueCount, 4);
    EXPECT_EQ(name(3).substr(0, 15), "Hohlblock 80/40");
    EXPECT_EQ(name(4).substr(0, 15), "Vollblock 50/20");
    if (c.refused) {
      ASSERT_EQ(refusals.texts.size(), 1u);
      EXPECT_NE(refusals.texts[0].find("Zeile 2"), std::string::npos) << refusals.texts[0];
      EXPECT_NE(refusals.texts[0].find("größer als 0"), std::string::npos) << refusals.texts[0];
      EXPECT_NE(refusals.texts[0].find("Element löschen"), std::string::npos) << refusals.texts[0];
      EXPECT_EQ(entries(), before);
      EXPECT_EQ(cellValue(table(), 2, 2), 1.0f);
      EXPECT_EQ(testenv::readFile(elementCataloguePath()), fileBefore);
      EXPECT_TRUE(boxes().empty());
      continue;
    }
    EXPECT_TRUE(refusals.texts.empty());
    if (c.column > 1) {
      EXPECT_EQ(catalogueValue(2, c.column), std::atof(c.typed));
    }
    // A value of the last entry written: the file holds all four.
    editCell(table(), 3, 4, "51");
    EXPECT_EQ(fileCount(), "  4\n");
    const std::vector<Entry> kept = entries();
    readElementCatalogue();
    EXPECT_EQ(CatalogueFile.damagedLine, 0);
    EXPECT_EQ(entries(), kept);
    loadPages();
    EXPECT_EQ(entries(), kept);
    EXPECT_EQ(gui::enqListCount(CallbackWidgetIds.elementSystemCombo), 4);
  }
}

// A row typed below the last entry is an entry as soon as it holds a name or
// a value, with or without a count; it leaves the list again only when it is
// wholly empty. A file entry whose count is 0 stays when the pages are read
// back and a value is written.
TEST_F(WallLoadPages, ARowWithoutACountIsAnEntryAndOnlyAnEmptyRowEndsTheList) {
  showCataloguePage();
  editCell(table(), 1, 5, "Neu 30/20");
  EXPECT_EQ(WallModel.catalogueCount, 5);
  editCell(table(), 3, 5, "30");
  EXPECT_EQ(WallModel.catalogueCount, 5);
  EXPECT_EQ(fileCount(), "  5\n");
  readElementCatalogue();
  EXPECT_EQ(WallModel.catalogueCount, 5);
  EXPECT_EQ(name(5).substr(0, 9), "Neu 30/20");
  EXPECT_EQ(ElementCatalogue.elementWidth[5], 30.0f);
  EXPECT_EQ(ElementCatalogue.elementCount[5], 0.0f);
  loadPages();
  EXPECT_EQ(WallModel.catalogueCount, 5);

  // Emptied again, the row ends the list.
  editCell(table(), 1, 5, "");
  EXPECT_EQ(WallModel.catalogueCount, 5);
  editCell(table(), 3, 5, "");
  EXPECT_EQ(WallModel.catalogueCount, 4);
  EXPECT_EQ(fileCount(), "  4\n");

  // An entry of the file with a count of 0 between others.
  std::string withZero = kCatalogue;
  withZero.replace(withZero.find("1.00  60.00"), 4, "0.00");
  ASSERT_TRUE(testenv::writeFile(elementCataloguePath(), withZero));
  readElementCatalogue();
  ASSERT_EQ(WallModel.catalogueCount, 4);
  loadPages();
  EXPECT_EQ(WallModel.catalogueCount, 4);
  editCell(table(), 3, 1, "52");
  EXPECT_EQ(fileCount(), "  4\n");
  EXPECT_NE(testenv::readFile(elementCataloguePath()).find("Vollblock 50/20"), std::string::npos);
}

// The rows of the catalogue and the next one take typing; the grey rows
// below take none, so nothing stands where the list never reads it.
TEST_F(WallLoadPages, SpareRowsOfTheCatalogueTakeNoTyping) {
  showCataloguePage();
  auto editable = [](int row) {
    gui::CellAttribs a;
    gui::enqCellAttribs(table(), 2, row, a);
    return a.editable;
  };
  for (int row = 1; row <= 5; ++row) EXPECT_EQ(editable(row), 1) << row;
  for (int row = 6; row <= kCatalogueCapacity; ++row) EXPECT_EQ(editable(row), 0) << row;
  editCell(table(), 1, 5, "Neu");
  EXPECT_EQ(editable(6), 1);
  EXPECT_EQ(editable(7), 0);
}

// Undo takes back a count typed into a new row (a count of 0 it gives back
// is no refusal) and then the row itself.
TEST_F(WallLoadPages, UndoTakesBackARowTypedBelowTheCatalogue) {
  showCataloguePage();
  const std::vector<Entry> before = entries();
  editCell(table(), 1, 5, "Neu");
  editCell(table(), 2, 5, "2");
  ASSERT_EQ(ElementCatalogue.elementCount[5], 2.0f);
  RefusalRecorder refusals;
  undoLastChange();
  EXPECT_EQ(ElementCatalogue.elementCount[5], 0.0f);
  EXPECT_EQ(WallModel.catalogueCount, 5);
  undoLastChange();
  EXPECT_EQ(WallModel.catalogueCount, 4);
  EXPECT_EQ(entries(), before);
  EXPECT_TRUE(refusals.texts.empty());
}

// The count of the selected element typed as 0 on the wall page (editing
// on) is refused as in the table: the element and the wall's element rows
// keep their count.
TEST_F(WallLoadPages, ACountOf0OnTheWallPageIsRefused) {
  showPage(WidgetIds.wallPage, WidgetIds.generalWallPage);
  click(CallbackWidgetIds.editElementSystemsToggle);
  const std::string file = testenv::readFile(elementCataloguePath());
  RefusalRecorder refusals;
  boxes().clear();
  typeInto(PageWidgetIds.extraWallEntries[1], "0");
  ASSERT_EQ(refusals.texts.size(), 1u);
  EXPECT_NE(refusals.texts[0].find("größer als 0"), std::string::npos) << refusals.texts[0];
  EXPECT_EQ(refusals.texts[0],
            "Eingabe nicht übernommen: die Anzahl der Elemente je Meter in Zeile 1 der Elementsysteme muss größer als "
            "0 sein (ein Element entfernt \"Element löschen\"); der vorige Wert gilt.");
  EXPECT_EQ(ElementCatalogue.elementCount[1], 1.0f);
  EXPECT_FLOAT_EQ(gui::enqValueSetting(PageWidgetIds.extraWallEntries[1]), 1.0f);
  EXPECT_EQ(WallModel.elementRowCount, 3);
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(WallElements.elementRows(r, kRowElementCount), 1.0f) << r;
  EXPECT_EQ(WallModel.catalogueCount, 4);
  EXPECT_EQ(testenv::readFile(elementCataloguePath()), file);
  // A count greater than 0 is taken.
  typeInto(PageWidgetIds.extraWallEntries[1], "1,5");
  EXPECT_EQ(ElementCatalogue.elementCount[1], 1.5f);
  EXPECT_EQ(refusals.texts.size(), 1u);
}

// Seeded random edits of the catalogue's cells (names, values, 0, cleared,
// negative; in its rows and the next one), some taken back by undo. After
// every edit the entries are those before with the one cell changed (or
// unchanged when refused), the list ending at its last row that holds
// anything; undo gives back the entries before the edit. At the end the file
// holds what the table shows. LMV_CATALOGUE_EDIT_STEPS and
// LMV_CATALOGUE_EDIT_SEED set the number of steps (300 in CI) and the seed.
TEST_F(WallLoadPages, RandomCatalogueEditsChangeOnlyTheCellEdited) {
  const char* steps = std::getenv("LMV_CATALOGUE_EDIT_STEPS");
  const int kSteps = steps ? std::atoi(steps) : 300;
  const char* seed = std::getenv("LMV_CATALOGUE_EDIT_SEED");
  std::mt19937 random(seed ? static_cast<unsigned>(std::atol(seed)) : 52003u);
  auto pickInt = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  const float kLimits[5] = {50.0f, 900.0f, 900.0f, 90000.0f, 9000.0f};
  const int kDecimals[5] = {2, 2, 2, 1, 1};
  showCataloguePage();
  RefusalRecorder refusals;
  struct Done {
    std::vector<Entry> before;
  };
  std::vector<Done> undoable;
  for (int step = 0; step < kSteps; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    const std::vector<Entry> before = entries();
    if (!undoable.empty() && pickInt(1, 5) == 1) {
      undoLastChange();
      EXPECT_EQ(entries(), undoable.back().before);
      undoable.pop_back();
      if (HasFailure()) return;
      continue;
    }
    const int row = pickInt(1, static_cast<int>(before.size()) + 1);
    const int column = pickInt(1, 6);
    std::string typed;
    float value = 0.0f;
    const int kind = pickInt(1, 6);
    if (column == 1) {
      typed = kind <= 2 ? "" : "Stein " + std::to_string(pickInt(1, 999));
    } else if (kind == 1) {
      typed = "0";
    } else if (kind == 2) {
      typed = "";
    } else if (kind == 3) {
      typed = "-" + std::to_string(pickInt(1, 9));
      value = -std::atof(typed.c_str() + 1);
    } else {
      const int k = column - 2;
      const float scale = kDecimals[k] == 2 ? 100.0f : 10.0f;
      const int units = pickInt(1, static_cast<int>(kLimits[k] * scale));
      typed = gui::formatValue(static_cast<float>(units) / scale, kDecimals[k]);
      gui::parseValue(typed, value);
    }
    // What the catalogue should hold afterwards.
    std::vector<Entry> expected = before;
    if (row > static_cast<int>(expected.size())) expected.resize(static_cast<size_t>(row));
    Entry& e = expected[static_cast<size_t>(row - 1)];
    const bool refused = column == 2 && value <= 0.0f && value != e.values[0];
    if (column == 1) {
      e.name = typed + std::string(35 - typed.size(), ' ');
    } else if (!refused) {
      e.values[column - 2] = value;
    }
    while (!expected.empty() && expected.back().empty()) expected.pop_back();
    const size_t refusedBefore = refusals.texts.size();
    const int undoEntries = UndoBuffer.entryCount;
    editCell(table(), column, row, typed.c_str());
    EXPECT_EQ(entries(), expected) << "row " << row << " column " << column << " '" << typed << "'";
    EXPECT_EQ(refusals.texts.size(), refusedBefore + (refused ? 1u : 0u));
    if (UndoBuffer.entryCount > undoEntries) undoable.push_back({before});
    if (HasFailure()) return;
  }
  // A value written: the file read back gives the entries the table shows.
  editCell(table(), 3, 1, "77");
  const std::vector<Entry> shown = entries();
  readElementCatalogue();
  EXPECT_EQ(CatalogueFile.damagedLine, 0);
  EXPECT_EQ(entries(), shown);
}

}  // namespace
}  // namespace walltest
