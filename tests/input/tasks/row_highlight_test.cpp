// test-timeout: 300
// A row clicked in a point table of "GOK, GW" or of a layer page highlights
// its own line on the view beside it (drawn in the selection colour with its
// point numbers), through the program's real start-up and real clicks.
#include <map>
#include <string>

#include "input/tasks/task_commands_fixture.h"
#include "input/tasks/user_actions.h"
#include "draw/world_window.h"
#include "kit/graphics/recording.h"

namespace tasktest {
namespace {

constexpr int kSelectionColour = 12;  // the drawing colour of a highlighted line

// How many lines and texts a click on `row` of `table` draws in the
// selection colour.
int highlightedAfterClick(int table, int row, std::string& drawn) {
  gfx::startRecording();
  gfx::clearRecording();
  clickCell(tableWidget(table), row, 1);
  int n = 0;
  const int selected = drawingColourEntry(kSelectionColour);  // its palette entry
  std::map<int, int> colours;
  for (const auto& p : gfx::recording().primitives) {
    if (p.colour == selected) ++n;
    ++colours[p.colour];
  }
  gfx::stopRecording();
  drawn.clear();
  for (const auto& [colour, count] : colours) drawn += std::to_string(count) + " in " + std::to_string(colour) + "; ";
  return n;
}

// The groundwater row highlights the groundwater line as the ground-line
// and the layer rows highlight theirs. Before, a page change cleared the
// second selection that the groundwater view highlights by, and its rows
// left the line as it was.
TEST_F(TaskCommands, EveryPointTableRowHighlightsItsLine) {
  const std::string dir = folder("hervorheben");
  fs::copy_file(example("schichten-grundwasser-lasten.lmv"), dir + "/aufgabe.lmv",
                fs::copy_options::overwrite_existing);
  openFromMenu(dir + "/aufgabe.lmv");
  ASSERT_GE(WaterLines.gwPointCount, 1);
  const struct {
    const char* name;
    int table;
  } cases[] = {{"GOK", CallbackWidgetIds.groundLineTable},
               {"GW", CallbackWidgetIds.waterLineTable},
               {"Schicht 1", PageWidgetIds.layerPolygonTables[1]}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Another page first: each table is reached by a page change.
    ASSERT_TRUE(showPageOf(CallbackWidgetIds.generalTextTable));
    ASSERT_TRUE(showPageOf(c.table));
    std::string drawn;
    EXPECT_GT(highlightedAfterClick(c.table, 1, drawn), 0) << "drawn: " << drawn;
  }
}

}  // namespace
}  // namespace tasktest
