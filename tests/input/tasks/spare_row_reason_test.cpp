// test-timeout: 300
// A key typed on a grey spare row of a table says in the status line why
// nothing happened, through the program's real start-up and real key events:
// the point tables (ground line, groundwater, a layer polygon) as the load
// tables.
#include "input/tasks/user_actions.h"

#include "kit/gui/menus.h"
#include "model/records/records.h"

namespace tasktest {
namespace {

std::string statusNoticeSpareRowReason() { return cp1252::toUtf8(gui::enqStatusNotice(WidgetIds.statusBar)); }

TEST_F(TaskCommands, AKeyOnAGreySpareRowSaysWhyInTheStatusLine) {
  const std::string dir = folder("reservezeilen");
  fs::copy_file(example("schichten-grundwasser-lasten.lmv"), dir + "/aufgabe.lmv",
                fs::copy_options::overwrite_existing);
  openFromMenu(dir + "/aufgabe.lmv");
  ASSERT_GE(SoilLayers.layerCount, 1);
  struct Case {
    const char* name;
    int table;
    int used;  // rows in use; the row after them is white, the next grey
  };
  const Case kCases[] = {
      {"Geländelinie", CallbackWidgetIds.groundLineTable, SoilLayers.boundaryPointCount[0]},
      {"Grundwasser", CallbackWidgetIds.waterLineTable, WaterLines.gwPointCount},
      {"Schicht 1", PageWidgetIds.layerPolygonTables[1], SoilLayers.boundaryPointCount[1]},
      {"Linienlasten", CallbackWidgetIds.lineLoadTable, LoadTables.lineLoadCount},
      {"Flächenlasten", CallbackWidgetIds.surfaceLoadTable, LoadTables.surfaceLoadCount},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(showPageOf(c.table));
    gui::clearStatusNotice(WidgetIds.statusBar);
    const int spare = c.used + 2;
    typeIntoTableCell(c.table, spare, 1, "20");
    const std::string notice = statusNoticeSpareRowReason();
    EXPECT_NE(notice.find("nicht übernommen"), std::string::npos) << notice;
    EXPECT_NE(notice.find("graue Zeile " + std::to_string(spare)), std::string::npos) << notice;
    EXPECT_NE(notice.find("erste weiße Zeile"), std::string::npos) << notice;
    EXPECT_EQ(notice, "Eingabe nicht übernommen: die graue Zeile " + std::to_string(spare) +
                          " unter der Liste nimmt keine Eingabe; ein neuer Wert kommt in die erste weiße Zeile.");
  }
}

// "Pkt. davor einf." with a row below the points chosen (the white row and
// a grey one) inserts nothing and says why in the status line.
TEST_F(TaskCommands, InsertBeforeOnARowWithoutAPointSaysWhyInTheStatusLine) {
  const std::string dir = folder("reservezeilen-einf");
  fs::copy_file(example("schichten-grundwasser-lasten.lmv"), dir + "/aufgabe.lmv",
                fs::copy_options::overwrite_existing);
  openFromMenu(dir + "/aufgabe.lmv");
  struct Case {
    const char* name;
    int table, button;
    const int* count;
  };
  const Case kCases[] = {
      {"Geländelinie", CallbackWidgetIds.groundLineTable, CallbackWidgetIds.insertGroundPointButton,
       &SoilLayers.boundaryPointCount[0]},
      {"Grundwasser", CallbackWidgetIds.waterLineTable, CallbackWidgetIds.insertWaterPointButton,
       &WaterLines.gwPointCount},
      {"Schicht 1", PageWidgetIds.layerPolygonTables[1], PageWidgetIds.insertLayerPointButtons[1],
       &SoilLayers.boundaryPointCount[1]},
  };
  for (const Case& c : kCases) {
    for (const int below : {1, 2}) {
      SCOPED_TRACE(std::string(c.name) + " row " + std::to_string(below) + " below the points");
      ASSERT_TRUE(showPageOf(c.table));
      const int used = *c.count;
      gui::clearStatusNotice(WidgetIds.statusBar);
      selectRow(c.table, used + below);
      clickButton(c.button);
      EXPECT_EQ(*c.count, used);
      const std::string notice = statusNoticeSpareRowReason();
      EXPECT_NE(notice.find("Pkt. davor einf."), std::string::npos) << notice;
      EXPECT_NE(notice.find("Zeile " + std::to_string(used + below) + " hat keinen Punkt"), std::string::npos)
          << notice;
    }
  }
}

}  // namespace
}  // namespace tasktest
