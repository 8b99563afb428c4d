// The page "Elementsysteme" and the catalogue file it writes, through the
// real program: rows inserted and deleted with the buttons, cells edited,
// the file written in its columns and read back, values too wide for the
// file refused, and a write that cannot be done keeping the old file.
// test-timeout: 240
#include <filesystem>
#include <string>

#include "input/wall/catalogue_file.h"
#include "kit/gui/controls.h"
#include "wall_load_fixture.h"

namespace walltest {
namespace {

namespace fs = std::filesystem;

std::string name(int i) { return std::string(ElementCatalogueNames.names[i].trimmed()); }

int table() { return CallbackWidgetIds.catalogueTable; }

void showCataloguePage() { showPage(WidgetIds.wallPage, WidgetIds.elementSystemsPage); }

// The element list of the wall page as it shows the catalogue.
int listCount() { return gui::enqListCount(CallbackWidgetIds.elementSystemCombo); }

TEST_F(WallLoadPages, CatalogueRowsInsertedAndDeleted) {
  showCataloguePage();
  // Three elements to start from.
  gui::setActiveCell(table(), 1, 4);
  click(CallbackWidgetIds.deleteCatalogueRowButton);
  ASSERT_EQ(WallModel.catalogueCount, 3);
  EXPECT_EQ(listCount(), 3);

  // Insert at row 2 of three: four, the second and third equal.
  gui::setActiveCell(table(), 2, 2);
  click(CallbackWidgetIds.insertCatalogueRowButton);
  ASSERT_EQ(WallModel.catalogueCount, 4);
  EXPECT_EQ(name(1), "Block A");
  EXPECT_EQ(name(2), "Block B");
  EXPECT_EQ(name(3), "Block B");
  EXPECT_EQ(name(4), "Hohlblock 80/40");
  EXPECT_EQ(ElementCatalogue.elementWidth[3], 60.0f);
  EXPECT_EQ(MessageLog.inputModified, 1);
  EXPECT_EQ(cellText(table(), 1, 3), "Block B");
  int column = 0, row = 0;
  gui::enqActiveCell(table(), column, row);
  EXPECT_EQ(column, 2);
  EXPECT_EQ(row, 2);
  EXPECT_EQ(listCount(), 4);
  EXPECT_EQ(testenv::readFile(elementCataloguePath()).substr(0, 4), "  4\n");

  // Delete row 2 of four: three, in their order.
  gui::setActiveCell(table(), 1, 2);
  click(CallbackWidgetIds.deleteCatalogueRowButton);
  ASSERT_EQ(WallModel.catalogueCount, 3);
  EXPECT_EQ(name(1), "Block A");
  EXPECT_EQ(name(2), "Block B");
  EXPECT_EQ(name(3), "Hohlblock 80/40");
  EXPECT_EQ(cellText(table(), 1, 4), "");

  // Below the last element: delete removes the last, insert appends a copy
  // of the last.
  gui::setActiveCell(table(), 1, 9);
  click(CallbackWidgetIds.deleteCatalogueRowButton);
  ASSERT_EQ(WallModel.catalogueCount, 2);
  EXPECT_EQ(name(2), "Block B");
  gui::setActiveCell(table(), 1, 9);
  click(CallbackWidgetIds.insertCatalogueRowButton);
  ASSERT_EQ(WallModel.catalogueCount, 3);
  EXPECT_EQ(name(3), "Block B");
}

TEST_F(WallLoadPages, SelectedElementFollowsItsRow) {
  showCataloguePage();
  WallModel.selectedElement = 3;  // "Hohlblock 80/40"
  fillElementChoiceList();
  gui::setActiveCell(table(), 1, 1);
  click(CallbackWidgetIds.insertCatalogueRowButton);
  EXPECT_EQ(WallModel.selectedElement, 4);
  EXPECT_EQ(name(WallModel.selectedElement), "Hohlblock 80/40");
  EXPECT_EQ(gui::enqListSelection(CallbackWidgetIds.elementSystemCombo), 4);
  gui::setActiveCell(table(), 1, 2);
  click(CallbackWidgetIds.deleteCatalogueRowButton);
  gui::setActiveCell(table(), 1, 2);
  click(CallbackWidgetIds.deleteCatalogueRowButton);
  EXPECT_EQ(WallModel.selectedElement, 2);
  EXPECT_EQ(name(2), "Hohlblock 80/40");
  // The element itself deleted: the one after it takes its place.
  click(CallbackWidgetIds.deleteCatalogueRowButton);
  EXPECT_EQ(WallModel.selectedElement, 2);
  EXPECT_EQ(name(2), "Vollblock 50/20");
  gui::setActiveCell(table(), 1, 2);
  click(CallbackWidgetIds.deleteCatalogueRowButton);
  EXPECT_EQ(WallModel.catalogueCount, 1);
  EXPECT_EQ(WallModel.selectedElement, 1);
}

TEST_F(WallLoadPages, HundredElementsRefuseAnInsertion) {
  showCataloguePage();
  for (int i = 1; i <= kCatalogueCapacity; ++i) {
    gui::setCellText(table(), 1, i, "Stein " + std::to_string(i));
    for (int k = 2; k <= 6; ++k) gui::setCellValue(table(), k, i, static_cast<float>(k));
  }
  readCatalogueTable();
  ASSERT_EQ(WallModel.catalogueCount, 100);
  boxes().clear();
  gui::setActiveCell(table(), 1, 50);
  click(CallbackWidgetIds.insertCatalogueRowButton);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].title, "Eingabefehler");
  EXPECT_EQ(boxes()[0].text, "Die Zeile100 wird verwendet, daher kann keine weitere eingefügt werden");
  EXPECT_EQ(WallModel.catalogueCount, 100);
  EXPECT_EQ(name(50), "Stein 50");
  EXPECT_EQ(name(51), "Stein 51");
}

TEST_F(WallLoadPages, CatalogueFileWrittenInItsColumnsAndReadBack) {
  showCataloguePage();
  // The hand-made lines of a count of 5 and of "Block A" (1, 50, 40, 120, 30).
  gui::setActiveCell(table(), 1, 1);
  click(CallbackWidgetIds.insertCatalogueRowButton);
  ASSERT_EQ(WallModel.catalogueCount, 5);
  const std::string file = testenv::readFile(elementCataloguePath());
  const std::string blockA = "Block A                              1.00  50.00 40.00  120.0  30.0";
  ASSERT_EQ(blockA.size(), 67u);
  EXPECT_EQ(file.substr(0, 4), "  5\n");
  EXPECT_EQ(file.substr(4, 68), blockA + "\n");
  EXPECT_EQ(catalogueFileLine(1), blockA);

  // A value edited in the table: written, and read back by the program's
  // own reader as it was typed.
  editCell(table(), 5, 4, "432,5");
  EXPECT_EQ(ElementCatalogue.elementWeight[4], 432.5f);
  ElementCatalogue.elementWeight[4] = 0.0f;
  WallModel.catalogueCount = 0;
  readElementCatalogue();
  EXPECT_EQ(WallModel.catalogueCount, 5);
  EXPECT_EQ(ElementCatalogue.elementWeight[4], 432.5f);
  EXPECT_EQ(name(5), "Vollblock 50/20");
  EXPECT_EQ(ElementCatalogue.elementCount[5], 2.0f);

  // A name alone does not write the file.
  const std::string before = testenv::readFile(elementCataloguePath());
  editCell(table(), 1, 2, "Block A neu");
  EXPECT_EQ(name(2), "Block A neu");
  EXPECT_EQ(testenv::readFile(elementCataloguePath()), before);
}

TEST_F(WallLoadPages, LongNameKeepsItsFirst35Characters) {
  showCataloguePage();
  const char* forty = "Betonstein mit Nut und Feder 60/40 rund";  // 39 + 1 characters below
  const std::string typed = std::string(forty) + "X";
  ASSERT_EQ(typed.size(), 40u);
  editCell(table(), 1, 2, typed.c_str());
  EXPECT_EQ(ElementCatalogueNames.names[2].sub(1, 35), typed.substr(0, 35));
  EXPECT_EQ(cellText(table(), 1, 2), typed.substr(0, 34));  // the cell shows what is kept
  EXPECT_EQ(ElementCatalogueNames.names[2].sub(36, 80), std::string(45, ' '));
  editCell(table(), 4, 2, "41");  // a value: the file is written
  EXPECT_EQ(catalogueFileLine(2).substr(0, 35), typed.substr(0, 35));
  EXPECT_NE(testenv::readFile(elementCataloguePath()).find(typed.substr(0, 35) + " "), std::string::npos);
}

TEST_F(WallLoadPages, ValueTooWideForTheFileIsRefused) {
  struct Case {
    int column;
    const char* typed;
    float old;
    bool fits;
  };
  const Case kCases[] = {
      {2, "99,99", 1.0f, true},      {2, "100", 1.0f, false},         {3, "999,99", 50.0f, true},
      {3, "1000", 50.0f, false},     {4, "-99,99", 40.0f, true},      {4, "-100", 40.0f, false},
      {5, "99999,9", 120.0f, true},  {5, "100000", 120.0f, false},    {6, "9999,94", 30.0f, true},
      {6, "9999,96", 30.0f, false},
  };
  showCataloguePage();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.typed);
    setKnownWall();
    ASSERT_TRUE(testenv::writeFile(elementCataloguePath(), kCatalogue));
    readElementCatalogue();
    loadPages();
    const std::string fileBefore = testenv::readFile(elementCataloguePath());
    editCell(table(), c.column, 1, c.typed);
    if (c.fits) {
      EXPECT_TRUE(boxes().empty());
      EXPECT_NE(catalogueValue(1, c.column), c.old);
      EXPECT_EQ(testenv::readFile(elementCataloguePath()).find('*'), std::string::npos);
      continue;
    }
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].title, "Elementsysteme");
    EXPECT_NE(boxes()[0].text.find("in Zeile 1|und Spalte " + std::to_string(c.column) + "|passt nicht"), std::string::npos)
        << boxes()[0].text;
    EXPECT_EQ(catalogueValue(1, c.column), c.old);
    EXPECT_EQ(cellValue(table(), c.column, 1), c.old);
    EXPECT_EQ(testenv::readFile(elementCataloguePath()), fileBefore);
  }

  // The same for an element value typed on the wall page with editing on.
  setKnownWall();
  ASSERT_TRUE(testenv::writeFile(elementCataloguePath(), kCatalogue));
  readElementCatalogue();
  loadPages();
  showPage(WidgetIds.wallPage, WidgetIds.generalWallPage);
  click(CallbackWidgetIds.editElementSystemsToggle);
  boxes().clear();
  typeInto(PageWidgetIds.extraWallEntries[4], "123456");
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].text.find("in Zeile 1|und Spalte 5|"), std::string::npos);
  EXPECT_EQ(ElementCatalogue.elementWeight[1], 120.0f);
  EXPECT_FLOAT_EQ(gui::enqValueSetting(PageWidgetIds.extraWallEntries[4]), 120.0f);
  EXPECT_EQ(WallElements.elementRows(1, kRowWeight), 120.0f);
  EXPECT_EQ(testenv::readFile(elementCataloguePath()).find('*'), std::string::npos);
}

TEST_F(WallLoadPages, FailedWriteKeepsTheOldFileAndTheModifiedFlag) {
  showCataloguePage();
  const std::string before = testenv::readFile(elementCataloguePath());
  // A folder with a file in it stands where the new catalogue is written
  // first: the write cannot be done.
  const fs::path blocked = fs::path(elementCataloguePath() + ".neu");
  fs::create_directories(blocked);
  ASSERT_TRUE(testenv::writeFile((blocked / "x").string(), "x"));
  MessageLog.inputModified = 1;
  editCell(table(), 3, 2, "65");
  fs::remove_all(blocked);
  ASSERT_FALSE(boxes().empty());
  EXPECT_EQ(boxes().back().title, "Fehler beim Öffnen der Datei");
  EXPECT_EQ(boxes().back().text, "Die Datei lmvael.dat wird gerade verwendet.");
  EXPECT_EQ(ProgramControl.programState, kStateError);
  EXPECT_EQ(MessageLog.inputModified, 1);
  EXPECT_EQ(testenv::readFile(elementCataloguePath()), before);
  EXPECT_EQ(ElementCatalogue.elementWidth[2], 65.0f);  // the user's value stays for the next write

  // A removed catalogue is not created again.
  fs::remove(elementCataloguePath());
  boxes().clear();
  ProgramControl.programState = kStateOk;
  writeElementCatalogue();
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, "Die Datei lmvael.dat wird gerade verwendet.");
  EXPECT_EQ(ProgramControl.programState, kStateError);
  EXPECT_FALSE(fs::exists(elementCataloguePath()));
}

// A catalogue that was not read as a whole is never written back from what
// was read: reading the pages back leaves it alone, and a value the user
// types is refused with the box that names the lines. A file that cannot be
// read gives an empty list (nothing to type into); one with a line after its
// counted entries keeps them in the table, and the line stays in the file.
TEST_F(WallLoadPages, DamagedCatalogueIsNeverWrittenBack) {
  std::string damaged = kCatalogue;
  damaged.replace(damaged.find("1.00  80.00"), 4, "1,00");
  const std::string appended = std::string(kCatalogue) + "Eigenes Element                      1.00  50.00 40.00  800.0  60.0\n";
  struct Case {
    const char* name;
    std::string bytes;
    int listed;
    const char* says;
  } cases[] = {{"comma", damaged, 0, "Zeile 4"}, {"appended", appended, 4, "Zeile 6"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(testenv::writeFile(elementCataloguePath(), c.bytes));
    readElementCatalogue();
    ASSERT_EQ(WallModel.catalogueCount, c.listed);
    ASSERT_FALSE(catalogueMayBeWritten());
    loadPages();  // fills the pages and reads them back, as opening a task does
    EXPECT_EQ(testenv::readFile(elementCataloguePath()), c.bytes);
    showCataloguePage();
    boxes().clear();
    editCell(table(), 3, 2, "65");
    EXPECT_EQ(testenv::readFile(elementCataloguePath()), c.bytes);
    if (c.listed == 0) continue;
    ASSERT_FALSE(boxes().empty());
    EXPECT_EQ(boxes().back().title, "Fehler in Datei");
    EXPECT_NE(boxes().back().text.find(c.says), std::string::npos) << boxes().back().text;
  }
}

// A catalogue without an entry would leave every task without a choice, so
// the program never writes one: deleting the last element leaves the file
// with its entry and says why.
TEST_F(WallLoadPages, ATableWithoutElementsIsNotWritten) {
  showCataloguePage();
  for (int k = 1; k <= 3; ++k) {
    gui::setActiveCell(table(), 1, 1);
    click(CallbackWidgetIds.deleteCatalogueRowButton);
  }
  ASSERT_EQ(WallModel.catalogueCount, 1);
  const std::string one = testenv::readFile(elementCataloguePath());
  ASSERT_EQ(one.substr(0, 4), "  1\n");
  boxes().clear();
  gui::setActiveCell(table(), 1, 1);
  click(CallbackWidgetIds.deleteCatalogueRowButton);
  EXPECT_EQ(WallModel.catalogueCount, 0);
  EXPECT_EQ(testenv::readFile(elementCataloguePath()), one);
  ASSERT_FALSE(boxes().empty());
  EXPECT_NE(boxes().back().text.find("kein Element mehr"), std::string::npos) << boxes().back().text;
}

// A run through "-c" changes no catalogue entry, so nothing it reads back
// from its pages writes the file.
TEST_F(WallLoadPages, NoCatalogueWriteWhileWritesAreOff) {
  showCataloguePage();
  const std::string before = testenv::readFile(elementCataloguePath());
  CatalogueFile.writesOff = 1;
  boxes().clear();
  editCell(table(), 3, 2, "65");
  CatalogueFile.writesOff = 0;
  EXPECT_EQ(ElementCatalogue.elementWidth[2], 65.0f);
  EXPECT_EQ(testenv::readFile(elementCataloguePath()), before);
  EXPECT_TRUE(boxes().empty());
  editCell(table(), 3, 2, "66");
  EXPECT_NE(testenv::readFile(elementCataloguePath()), before);
}

TEST_F(WallLoadPages, CatalogueValueChangeIsUndone) {
  showCataloguePage();
  editCell(table(), 3, 3, "85");
  EXPECT_EQ(ElementCatalogue.elementWidth[3], 85.0f);
  EXPECT_EQ(MessageLog.inputModified, 1);
  undoLastChange();
  EXPECT_EQ(ElementCatalogue.elementWidth[3], 80.0f);
  EXPECT_EQ(cellValue(table(), 3, 3), 80.0f);
  // A count of 0 in the middle is refused: the catalogue keeps its four
  // entries, and the file its lines.
  const std::string file = testenv::readFile(elementCataloguePath());
  editCell(table(), 2, 2, "0");
  EXPECT_EQ(WallModel.catalogueCount, 4);
  EXPECT_EQ(ElementCatalogue.elementCount[2], 1.0f);
  EXPECT_EQ(testenv::readFile(elementCataloguePath()), file);
}

TEST_F(WallLoadPages, ScreenshotOfTheCataloguePage) {
  QWidget* window = qt(WidgetIds.masterWindow);
  ASSERT_NE(window, nullptr);
  window->show();
  showPage(WidgetIds.wallPage, WidgetIds.generalWallPage);
  click(CallbackWidgetIds.editElementSystemsToggle);  // the page takes input only with editing on
  showCataloguePage();
  gui::setActiveCell(table(), 1, 2);
  click(CallbackWidgetIds.insertCatalogueRowButton);
  editCell(table(), 1, 3, "Block B mit Nut und Feder, 60/40 cm lang");
  editCell(table(), 3, 3, "62,5");
  ASSERT_EQ(WallModel.catalogueCount, 5);
  QApplication::processEvents();
  EXPECT_TRUE(window->grab().toImage().save(
      QString::fromStdString((screenshotDir() / "catalogue_page_edit.png").string())));
}

}  // namespace
}  // namespace walltest
