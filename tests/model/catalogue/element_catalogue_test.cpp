#include "model/catalogue/element_catalogue_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "kit/base/cp1252.h"
#include "kit/gui/boxes.h"
#include "model/records/records.h"
#include "model/records/zero_records_for_test.h"
#include "support/test_env.h"

namespace {

class ElementCatalogueTest : public ::testing::Test {
 protected:
  std::vector<gui::BoxRequest> boxes;
  void SetUp() override {
    // The built program data (with the default catalogue) is the program root.
    setenv("LOMAVERA_PROGRAM_ROOT", LMV_DATA_DIR, 1);
    zeroAllRecordsForTest();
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
  // The entry that holds no number ends the reading: the entries before it
  // stay, the box names the file and the line, the file is marked damaged.
  ASSERT_EQ(WallModel.catalogueCount, 3);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Fehler in Datei");
  EXPECT_NE(boxes[0].text.find("lmvael.dat kann in Zeile 5 nicht gelesen werden"), std::string::npos) << boxes[0].text;
  EXPECT_EQ(ProgramControl.programState, kStateError);
  EXPECT_EQ(CatalogueFile.damagedLine, 5);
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
       3, 1},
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
// box that says so, not that the file is missing.
TEST_F(ElementCatalogueTest, OversizedOrIrregularCatalogueIsRefusedUnread) {
  writeCatalogue("  1\n" + entry("Element A", " 1.00  50.00 40.00  800.0  60.0"));
  std::filesystem::resize_file(elementCataloguePath(), kCatalogueMaxBytes + 1);
  WallModel.catalogueCount = 3;
  readElementCatalogue();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find(W("zu groß")), std::string::npos) << boxes[0].text;
  EXPECT_EQ(WallModel.catalogueCount, 3);
  EXPECT_EQ(ProgramControl.programState, kStateError);

  boxes.clear();
  std::filesystem::remove(elementCataloguePath());
  std::filesystem::create_directory(elementCataloguePath());
  readElementCatalogue();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find(W("keine gewöhnliche Datei")), std::string::npos) << boxes[0].text;
  std::filesystem::remove(elementCataloguePath());
}

TEST_F(ElementCatalogueTest, CountsOutsideTheCapacityAndEarlyEnds) {
  ElementCatalogue.elementWidth[1] = 77.0f;
  writeCatalogue("  0\n" + entry("Nicht gelesen", " 1.00  50.00 40.00  800.0  60.0"));
  readElementCatalogue();
  EXPECT_EQ(WallModel.catalogueCount, 0);
  EXPECT_FLOAT_EQ(ElementCatalogue.elementWidth[1], 77.0f);  // values in memory stay

  writeCatalogue(" -5\n");
  readElementCatalogue();
  EXPECT_EQ(WallModel.catalogueCount, 0);

  std::string text = "150\n";
  for (int i = 1; i <= 120; ++i) text += entry("E" + std::to_string(i), " 1.00  50.00 40.00  800.0  60.0");
  writeCatalogue(text);
  readElementCatalogue();
  EXPECT_EQ(WallModel.catalogueCount, 100);

  writeCatalogue("  9\r\n" + std::string("Zwei Zeilen nur") + std::string(20, ' ') + "  1.00  50.00 40.00  800.0  60.0\r\n");
  readElementCatalogue();
  EXPECT_EQ(WallModel.catalogueCount, 1);
  EXPECT_FLOAT_EQ(ElementCatalogue.elementVoidVolume[1], 60.0f);  // CR LF line ends
}

TEST_F(ElementCatalogueTest, MissingCatalogueGivesTheErrorBoxAndChangesNothing) {
  InstallFolders.progRoot = "/nonexistent/lomavera/";  // no default to install either
  WallModel.catalogueCount = 3;
  MessageLog.inputModified = 1;
  readElementCatalogue();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].kind, gui::BoxKind::Error);
  EXPECT_EQ(boxes[0].caption, W("Fehler beim Öffnen der Datei"));
  // Nothing in the data folder and nothing shipped to copy there.
  EXPECT_EQ(boxes[0].text, W("Die Datei lmvael.dat wurde im Programmpfad nicht gefunden (/nonexistent/lomavera/"
                             "lmvael.dat ist nicht vorhanden)."));
  EXPECT_EQ(ProgramControl.programState, kStateError);
  EXPECT_EQ(MessageLog.inputModified, 0);
  EXPECT_EQ(WallModel.catalogueCount, 3);
}
