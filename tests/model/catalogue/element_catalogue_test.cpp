#include "model/catalogue/element_catalogue_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "kit/base/cp1252.h"
#include "kit/gui/boxes.h"
#include "model/records/records.h"
#include "support/zero_records.h"
#include "support/test_env.h"

namespace {

class ElementCatalogueTest : public ::testing::Test {
 protected:
  std::vector<gui::BoxRequest> boxes;
  void SetUp() override {
    // The built program data (with the default catalogue) is the program root.
    setenv("LOMAVERA_PROGRAM_ROOT", LMV_DATA_DIR, 1);
    zeroAllRecordsForTest();
    CatalogueFile = CatalogueFileRecord{};  // no notice shown yet
    std::filesystem::remove(elementCataloguePath());
    gui::setBoxHandler([this](const gui::BoxRequest& r) {
      boxes.push_back(r);
      return gui::defaultAnswer(r);
    });
  }
  void TearDown() override { gui::setBoxHandler({}); }
  void writeCatalogue(const std::string& text) { ASSERT_TRUE(testenv::writeFile(elementCataloguePath(), text)); }
};

std::string entry(const std::string& name, const std::string& values) {
  std::string n = name;
  n.resize(35, ' ');
  return n + " " + values + "\n";
}

}  // namespace

TEST_F(ElementCatalogueTest, DefaultCatalogueIsInstalledOnFirstReadAndLoaded) {
  ASSERT_FALSE(std::filesystem::exists(elementCataloguePath()));
  readElementCatalogue();
  EXPECT_TRUE(std::filesystem::exists(elementCataloguePath()));
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(WallModel.catalogueCount, 8);
  EXPECT_EQ(ElementCatalogueNames.names[1].sub(1, 35).substr(0, 15), "Hohlblock 60/40");
  EXPECT_FLOAT_EQ(ElementCatalogue.elementCount[1], 1.0f);
  EXPECT_FLOAT_EQ(ElementCatalogue.elementWidth[1], 60.0f);
  EXPECT_FLOAT_EQ(ElementCatalogue.elementHeight[1], 40.0f);
  EXPECT_FLOAT_EQ(ElementCatalogue.elementWeight[1], 330.0f);
  EXPECT_FLOAT_EQ(ElementCatalogue.elementVoidVolume[1], 95.0f);
  // Fields that touch each other are split by their columns; the name is Windows-1252.
  EXPECT_FLOAT_EQ(ElementCatalogue.elementWeight[6], 3450.0f);
  EXPECT_FLOAT_EQ(ElementCatalogue.elementVoidVolume[6], 1000.0f);
  EXPECT_EQ(cp1252::toUtf8(ElementCatalogueNames.names[6].sub(1, 9)), "Großblock");
  // An existing catalogue is never replaced by the default.
  writeCatalogue("  1\n" + entry("Eigenes Element", " 2.00  50.00 25.00  100.0  10.0"));
  EXPECT_TRUE(installDefaultElementCatalogue());
  readElementCatalogue();
  EXPECT_EQ(WallModel.catalogueCount, 1);
  EXPECT_FLOAT_EQ(ElementCatalogue.elementCount[1], 2.0f);
}

TEST_F(ElementCatalogueTest, ColumnsShortLinesAndBadNumbers) {
  writeCatalogue("  4\n" + entry("Element A", " 1.00  50.00 40.00  800.0  60.0") +
                 entry("Kurz", " 1.50  70.00") +          // H, G, V missing: 0
                 entry("Ohne Punkt", "  150   5000  4000   8000   600") +  // implied decimals
                 entry("Kaputt", " 1.00  x0.00 40.00  800.0  60.0"));
  readElementCatalogue();
  // The entry that holds no number refuses the file: the box names the file
  // and the line, the element list is empty, the file is marked damaged, and
  // the state word stays (the program starts and computes without it).
  ASSERT_EQ(WallModel.catalogueCount, 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Fehler in Datei");
  EXPECT_NE(boxes[0].text.find("lmvael.dat kann in Zeile 5 nicht gelesen werden"), std::string::npos) << boxes[0].text;
  EXPECT_EQ(ProgramControl.programState, kStateOk);
  EXPECT_EQ(CatalogueFile.damagedLine, 5);
  EXPECT_FALSE(catalogueMayBeWritten());
  // The same file without the broken entry reads its columns.
  boxes.clear();
  writeCatalogue("  3\n" + entry("Element A", " 1.00  50.00 40.00  800.0  60.0") +
                 entry("Kurz", " 1.50  70.00") +          // H, G, V missing: 0
                 entry("Ohne Punkt", "  150   5000  4000   8000   600"));  // implied decimals
  readElementCatalogue();
  ASSERT_EQ(WallModel.catalogueCount, 3);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(ElementCatalogueNames.names[1].sub(1, 35), std::string("Element A") + std::string(26, ' '));
  EXPECT_FLOAT_EQ(ElementCatalogue.elementVoidVolume[1], 60.0f);
  EXPECT_FLOAT_EQ(ElementCatalogue.elementWidth[2], 70.0f);
  EXPECT_FLOAT_EQ(ElementCatalogue.elementHeight[2], 0.0f);
  EXPECT_FLOAT_EQ(ElementCatalogue.elementVoidVolume[2], 0.0f);
  EXPECT_FLOAT_EQ(ElementCatalogue.elementCount[3], 1.5f);
  EXPECT_FLOAT_EQ(ElementCatalogue.elementWidth[3], 50.0f);
  EXPECT_FLOAT_EQ(ElementCatalogue.elementWeight[3], 800.0f);

  // A decimal comma, a byte-order mark and a header that is no number: each
  // is named with its line. A clean file read again clears the mark.
  struct Case {
    std::string text;
    int line;
    int count;
  } cases[] = {
      {"  2\n" + entry("Element A", " 1.00  50.00 40.00  800.0  60.0") +
           entry("Komma", " 1,00  50.00 40.00  800.0  60.0"),
       3, 0},
      {"\xEF\xBB\xBF  1\n" + entry("Element A", " 1.00  50.00 40.00  800.0  60.0"), 1, 0},
      {"zwei\n", 1, 0},
  };
  for (const Case& c : cases) {
    boxes.clear();
    writeCatalogue(c.text);
    readElementCatalogue();
    EXPECT_EQ(CatalogueFile.damagedLine, c.line) << c.text;
    EXPECT_EQ(WallModel.catalogueCount, c.count) << c.text;
    ASSERT_EQ(boxes.size(), 1u) << c.text;
    EXPECT_NE(boxes[0].text.find("Zeile " + std::to_string(c.line)), std::string::npos) << boxes[0].text;
  }
  boxes.clear();
  writeCatalogue("  1\n" + entry("Element A", " 1.00  50.00 40.00  800.0  60.0"));
  readElementCatalogue();
  EXPECT_EQ(CatalogueFile.damagedLine, 0);
  EXPECT_TRUE(boxes.empty());
}

// A catalogue beyond the bound, or no regular file, is refused unread with a
// box that says so, not that the file is missing; the list is empty, and
// the state word stays (a task carries its element: the program starts and
// computes; it ended a batch run with exit status 1 and no report). The
// file is not written back.
TEST_F(ElementCatalogueTest, OversizedOrIrregularCatalogueIsRefusedUnread) {
  writeCatalogue("  1\n" + entry("Element A", " 1.00  50.00 40.00  800.0  60.0"));
  std::filesystem::resize_file(elementCataloguePath(), kCatalogueMaxBytes + 1);
  WallModel.catalogueCount = 3;
  readElementCatalogue();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find(W("zu groß")), std::string::npos) << boxes[0].text;
  EXPECT_EQ(WallModel.catalogueCount, 0);
  EXPECT_EQ(ProgramControl.programState, kStateOk);
  EXPECT_FALSE(catalogueMayBeWritten());
  // The same cause again (the reading before the next task) says nothing new.
  readElementCatalogue();
  EXPECT_EQ(boxes.size(), 1u);

  boxes.clear();
  std::filesystem::remove(elementCataloguePath());
  std::filesystem::create_directory(elementCataloguePath());
  readElementCatalogue();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find(W("keine gewöhnliche Datei")), std::string::npos) << boxes[0].text;
  std::filesystem::remove(elementCataloguePath());
}

// The catalogue is read as it is meant to be read: line 1 gives the count,
// the counted entries are read and what follows is not. A count of 0 or less
// is an empty list, a count above 100 reads the first 100, a file that ends
// before its count reads what it holds; lines after the entries are named.
// Each such reading tells one notice (an information box) and marks the file
// so that it is never written back; the state word stays. Only what cannot
// be read is refused (an error box, an empty list): an empty file, a count
// or a value that is no number. (A round before refused all of these, and
// the program did not start.)
TEST_F(ElementCatalogueTest, TheCountedEntriesAreReadAndWhatFollowsIsNamed) {
  const std::string a = entry("Element A", " 1.00  50.00 40.00  800.0  60.0");
  const std::string b = entry("Element B", " 2.00  60.00 40.00  900.0  70.0");
  std::string hundredTwenty = "150\n";
  for (int i = 1; i <= 120; ++i) hundredTwenty += entry("E" + std::to_string(i), " 1.00  50.00 40.00  800.0  60.0");
  struct Case {
    const char* name;
    std::string text;
    int damagedLine;   // 0: read
    int count;         // entries in the list
    int firstIgnored, lastIgnored;
    const char* caption;  // of the one box; nullptr: none
    const char* says;     // in the box
  } cases[] = {
      {"empty", "", 1, 0, 0, 0, "Fehler in Datei", "ist leer"},
      {"count no number", "zwei\n" + a, 1, 0, 0, 0, "Fehler in Datei", "\"zwei\" ist keine Zahl"},
      {"blank count", "   \n" + a, 0, 0, 2, 2, "Hinweis zum Elementkatalog", "die Anzahl 0, die Elementliste ist leer"},
      {"count 0", "  0\n" + a + b, 0, 0, 2, 3, "Hinweis zum Elementkatalog", "Zeilen 2 bis 3 sind nicht gelesen"},
      {"count 0 alone", "  0\n", 0, 0, 0, 0, nullptr, ""},
      {"count -5", " -5\n", 0, 0, 0, 0, nullptr, ""},
      {"beyond the capacity", hundredTwenty, 0, 100, 102, 121, "Hinweis zum Elementkatalog",
       "Zeile 1 nennt die Anzahl 150; der Elementkatalog fasst höchstens 100 Elemente, gelesen sind die ersten 100. "
       "Zeilen 102 bis 121 nach den 100 gelesenen Elementen sind nicht gelesen"},
      {"9999", "9999\n" + a + b, 0, 2, 0, 0, "Hinweis zum Elementkatalog",
       "Zeile 1 nennt die Anzahl 9999, die Datei enthält aber nur 2 Elemente; sie sind gelesen."},
      {"too few lines", "  9\r\n" + a + b, 0, 2, 0, 0, "Hinweis zum Elementkatalog", "enthält aber nur 2 Elemente"},
      {"extra lines", "  1\n" + a + "\n" + b, 0, 1, 4, 4, "Hinweis zum Elementkatalog",
       "Zeile 4 nach den 1 gelesenen Elementen ist nicht gelesen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.clear();
    ProgramControl.programState = kStateOk;
    writeCatalogue(c.text);
    readElementCatalogue();
    EXPECT_EQ(CatalogueFile.damagedLine, c.damagedLine);
    EXPECT_EQ(WallModel.catalogueCount, c.count);
    EXPECT_EQ(CatalogueFile.firstIgnoredLine, c.firstIgnored);
    EXPECT_EQ(CatalogueFile.lastIgnoredLine, c.lastIgnored);
    EXPECT_EQ(ProgramControl.programState, kStateOk);
    EXPECT_EQ(catalogueMayBeWritten(), c.caption == nullptr);
    if (c.caption == nullptr) {
      EXPECT_TRUE(boxes.empty());
      continue;
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, c.caption);
    EXPECT_NE(boxes[0].text.find(elementCataloguePath()), std::string::npos) << boxes[0].text;
    EXPECT_NE(boxes[0].text.find(W(c.says)), std::string::npos) << boxes[0].text;
    EXPECT_NE(boxes[0].text.find(W("nicht verändert")), std::string::npos) << boxes[0].text;
    EXPECT_EQ(boxes[0].text, c.damagedLine != 0 ? catalogueDamageText() : catalogueNoticeText());
    // Read again while the file stays as it is (before every task): no
    // second box.
    boxes.clear();
    readElementCatalogue();
    EXPECT_TRUE(boxes.empty());
  }
  // Blank lines after the entries, CR LF line ends and a last entry whole
  // without its line end read cleanly.
  for (const std::string& clean :
       {"  2\n" + a + b + "\n  \n", "  1\r\n" + a.substr(0, a.size() - 1) + "\r\n", "  2\n" + a + b.substr(0, 67)}) {
    boxes.clear();
    writeCatalogue(clean);
    readElementCatalogue();
    EXPECT_EQ(CatalogueFile.damagedLine, 0) << clean;
    EXPECT_EQ(CatalogueFile.damage, kCatalogueClean) << clean;
    EXPECT_TRUE(catalogueMayBeWritten()) << clean;
    EXPECT_TRUE(boxes.empty()) << clean;
    EXPECT_TRUE(catalogueDamageText().empty());
    EXPECT_TRUE(catalogueNoticeText().empty());
  }
  EXPECT_FLOAT_EQ(ElementCatalogue.elementVoidVolume[2], 70.0f);
}

// A line shorter than an entry reads as filled with blanks, the last one
// without its line end too: the fields it lacks are 0, the file is read
// cleanly and may be written back. (It was refused as cut off, with an
// empty list, when it was the last line and had no line end.)
TEST_F(ElementCatalogueTest, AShortLastLineReadsAsFilledWithBlanks) {
  const std::string a = entry("Element A", " 1.00  50.00 40.00  800.0  60.0");
  const std::string b = entry("Element B", " 2.00  60.00 40.00  900.0  70.0");
  // Element B up to its width (column 48), then up to its weight (column 61).
  for (const size_t kept : {size_t{48}, size_t{61}}) {
    for (const char* end : {"", "\n", "\r\n"}) {
      SCOPED_TRACE(std::to_string(kept) + " characters, line end " + std::to_string(std::string(end).size()));
      boxes.clear();
      writeCatalogue("  2\n" + a + b.substr(0, kept) + end);
      readElementCatalogue();
      EXPECT_EQ(CatalogueFile.damagedLine, 0);
      EXPECT_EQ(CatalogueFile.damage, kCatalogueClean);
      ASSERT_EQ(WallModel.catalogueCount, 2);
      EXPECT_EQ(ElementCatalogueNames.names[2].sub(1, 9), "Element B");
      EXPECT_FLOAT_EQ(ElementCatalogue.elementCount[2], 2.0f);
      EXPECT_FLOAT_EQ(ElementCatalogue.elementWidth[2], 60.0f);
      EXPECT_FLOAT_EQ(ElementCatalogue.elementHeight[2], kept == 48 ? 0.0f : 40.0f);
      EXPECT_FLOAT_EQ(ElementCatalogue.elementWeight[2], kept == 48 ? 0.0f : 900.0f);
      EXPECT_FLOAT_EQ(ElementCatalogue.elementVoidVolume[2], 0.0f);
      EXPECT_TRUE(catalogueMayBeWritten());
      EXPECT_TRUE(boxes.empty());
    }
  }
}

// A count of 0 empties the list and leaves the values in memory; a refused
// file too.
TEST_F(ElementCatalogueTest, AnEmptyListLeavesTheValuesInMemory) {
  writeCatalogue("  1\n" + entry("Element A", " 1.00  50.00 40.00  800.0  60.0"));
  readElementCatalogue();
  ASSERT_EQ(WallModel.catalogueCount, 1);
  for (const char* text : {"  0\n", "  1\nElement Z                           x.00  50.00 40.00  800.0  60.0\n"}) {
    writeCatalogue(text);
    readElementCatalogue();
    EXPECT_EQ(WallModel.catalogueCount, 0) << text;
    EXPECT_FLOAT_EQ(ElementCatalogue.elementWeight[1], 800.0f) << text;
    EXPECT_EQ(ElementCatalogueNames.names[1].sub(1, 9), "Element A") << text;
  }
}

TEST_F(ElementCatalogueTest, MissingCatalogueGivesTheErrorBoxAndAnEmptyList) {
  InstallFolders.progRoot = "/nonexistent/lomavera/";  // no default to install either
  WallModel.catalogueCount = 3;
  MessageLog.inputModified = 1;
  readElementCatalogue();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].kind, gui::BoxKind::Error);
  EXPECT_EQ(boxes[0].caption, W("Fehler beim Öffnen der Datei"));
  // Nothing in the data folder and nothing shipped to copy there.
  EXPECT_EQ(boxes[0].text, W("Die Datei lmvael.dat wurde im Programmpfad nicht gefunden (/nonexistent/lomavera/"
                             "lmvael.dat ist nicht vorhanden). Die Elementliste bleibt leer."));
  // The program starts and computes without it: the state word stays, the
  // list is empty.
  EXPECT_EQ(ProgramControl.programState, kStateOk);
  EXPECT_EQ(MessageLog.inputModified, 0);
  EXPECT_EQ(WallModel.catalogueCount, 0);
}
