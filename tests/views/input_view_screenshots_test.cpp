// The input views of the layered sample task as a user sees them, saved for a
// person to look at: the layer view (layer_view.png), the ground loads
// (ground_loads_view.png), the wall loads (wall_loads_view.png) and the
// groundwater (groundwater_view.png); each with its heading and something
// drawn in the colour of what it shows.
#include <string>

#include "results_test_env.h"
#include "views/input_views.h"
#include "views/view_frame.h"

namespace {

using resultstest::ResultsViewTest;

int primitivesInColour(int drawingColour) {
  int n = 0;
  const int entry = drawingColourEntry(drawingColour);
  for (const auto& p : gfx::recording().primitives)
    if (p.kind != gfx::PrimKind::Text && p.colour == entry) ++n;
  return n;
}

struct ViewCase {
  const char* file;
  void (*draw)();
  int view;
  const char* heading;  // UTF-8
  int slot;             // colour slot of what the view shows
};

}  // namespace

TEST_F(ResultsViewTest, InputViewsOfTheLayeredSample) {
  const ViewCase cases[] = {
      {"layer_view.png", &drawLayerView, kLayerView, "Bodenschichten", 4},
      {"ground_loads_view.png", &drawGroundLoadsView, kGroundLoadsView, "Lasten auf das Gelände", 7},
      {"wall_loads_view.png", &drawWallLoadsView, kWallLoadsView, "Lasten auf die Wand", 7},
      {"groundwater_view.png", &drawGwView, kGroundwaterView, "Grundwasser", 5},
  };
  for (const ViewCase& c : cases) {
    SCOPED_TRACE(c.file);
    gfx::clearRecording();
    ProgramControl.currentSelection = -1;
    c.draw();
    gfx::flushGraphics();
    EXPECT_EQ(ProgramControl.currentView, c.view);
    const auto all = texts();
    bool heading = false;
    for (const auto& t : all) heading = heading || t.text.find(W(c.heading)) != std::string::npos;
    EXPECT_TRUE(heading) << c.heading;
    EXPECT_GT(primitivesInColour(viewColour(c.slot)), 0);
    saveScreenshot(c.file);
  }
}
