#include "input/layer_pages.h"

#include <string>

#include "kit/gui/actions.h"
#include "kit/gui/controls.h"
#include "kit/gui/trees.h"
#include "kit/gui/widgets.h"
#include "model/input_rules/soil_value_ranges.h"
#include "model/records/shell_state.h"
#include "model/records/widget_ids.h"
#include "input/layers/layer_editing.h"
#include "input/layers/layer_widgets.h"
#include "shell/input_forms/form_builder.h"

namespace {

using namespace forms;

// The face of the layer pages' widgets: a Windows sans-serif face at 10
// points in the original layout; here the kit's widget face (blank: the face
// the widget has), whose metrics fit the labels' widths, at 10 points.
constexpr const char* kLayerPageFace = "";
constexpr int kLayerPagePoints = 10;
constexpr int kPolygonRows = 30;

struct LayerProperty {
  const char* label;
  int labelWidth;
};

// The seven soil properties in page order: unit weight, buoyant unit weight,
// cohesion, friction angle, wall friction angles for the active pressure and
// the pressure at rest, stiffness modulus. Each entry takes values from 0 to
// the largest the input check takes (soilValueMost): a value beyond is
// refused at entry, the status line saying why, as on the other pages.
constexpr LayerProperty kProperties[7] = {
    {"Wichte (kN/m3) ", 100},         {"unter Auftrieb (kN/m3) ", 130}, {"Kohäsion (kN/m2) ", 140},
    {"Reibungswinkel (°) ", 140},     {"Wandreib.winkel Ea (°) ", 140}, {"Wandreib.winkel E0 (°) ", 140},
    {"Steifeziffer Es (kN/m2) ", 140},
};

int inLayerFace(int id) {
  gui::setWidgetFont(id, kLayerPageFace, kLayerPagePoints);
  return id;
}

void buildLayerPage(int layer) {
  PageWidgetIdsRecord& p = PageWidgetIds;
  const std::string number = layerNumberText(layer);
  const int page = createPage(CallbackWidgetIds.layersTabBox, 40, 0, number.c_str(), "");
  WidgetIds.layerPages[layer] = page;

  const int properties = createPanel(page, 10, 10, 300, 305);
  WidgetIds.layerPropertyPanels[layer] = properties;
  buildWidget(properties, heading(10, 3, 210, 20, "Schichtkennwerte "));
  inLayerFace(buildWidget(properties, label(30, 30, 230, 25, "Schichtbezeichnung ")));
  const std::string nameHelp = "Schichtbezeichnung für die Schicht" + number;
  buildWidget(properties, textEntry(&p.layerNameEntries[layer], 60, 57, 220, 25, 80, nameHelp.c_str()));
  for (int k = 1; k <= 7; ++k) {
    const LayerProperty& prop = kProperties[k - 1];
    const int y = 84 + 27 * (k - 1);
    inLayerFace(buildWidget(properties, label(30, y, prop.labelWidth, 25, prop.label)));
    inLayerFace(buildWidget(properties,
                            valueEntry(&p.layerPropertyEntries(layer, k), 180, y, 100, 25, "", 2, 0, soilValueMost(k))));
  }
  inLayerFace(buildWidget(properties, pushButton(&p.layerPageInsertButtons[layer], 10, 273, 130, 25,
                                                 "Schicht einfügen", 0, "", kPlain)));
  inLayerFace(buildWidget(properties, pushButton(&p.layerPageDeleteButtons[layer], 150, 273, 130, 25,
                                                 "Schicht löschen", 0, "", kPlain)));

  const int polygon = createPanel(page, 320, 10, 300, 305);
  p.layerPolygonPanels[layer] = polygon;
  const std::string polygonHeading = "Polygon Schichtunterkante" + number + " ";
  inLayerFace(buildWidget(polygon, heading(10, 3, 210, 20, polygonHeading.c_str())));
  inLayerFace(buildWidget(polygon, pushButton(&p.copyLayerPolygonButtons[layer], 160, 25, 130, 25,
                                              "Polygon kopieren", 0, "vorangegangenes Polygon übernehmen", kPlain)));
  inLayerFace(buildWidget(polygon, table(Kind::ValueTable, &p.layerPolygonTables[layer], 10, 60, 280, 190, 2,
                                         kPolygonRows, 25, "x (m)|y (m)", {115, 115}, "")));
  inLayerFace(buildWidget(polygon, pushButton(&p.insertLayerPointButtons[layer], 10, 270, 130, 25,
                                              "Pkt. davor einf.", 0, "Neuen Punkt vor aktuellem Punkt einfügen",
                                              kPlain)));
  inLayerFace(buildWidget(polygon, pushButton(&p.deleteLayerPointButtons[layer], 160, 270, 130, 25, "Punkt löschen",
                                              0, "aktuellen Punkt löschen", kPlain)));
}

// The bearing partial factors: friction angle and cohesion (shearFactorPair)
// stand where permanent and variable actions (the other partial-factor
// methods) stand.
struct BearingFactor {
  const char* label;
  int y, labelWidth;
  const char* help;
};

constexpr BearingFactor kBearingFactors[kBearingFactorEntryCount + 1] = {
    {"Reibungswinkel ", 100, 120, "Teilsicherheitsbeiwert für den Reibungswinkel"},
    {"Kohäsion ", 130, 100, "Teilsicherheitsbeiwert für die Kohäsion"},
    {"ständige Einwirkungen ", 100, 200, "Teilsicherheitsbeiwert für ständige Einwirkungen"},
    {"veränderl. Einwirkungen ", 130, 200, "Teilsicherheitsbeiwert für veränderliche Einwirkungen"},
    {"Wasser, Wasserdruck ", 160, 200, "Teilsicherheitsbeiwert für wasser bzw. Wasserdruck"},
    {"Erd-/Grundbruchwiderstand ", 190, 200, "Teilsicherheitsbeiwert für Erd-/Grundbruchwiderstand"},
    {"Gleitwiderstand ", 220, 200, "Teilsicherheitsbeiwert für Gleitwiderstand"},
};

// Only one of the two groups is ever in view; until the task's method
// decides, the shear-parameter pair (entries 1 and 2, shown for a method
// with shearFactorPair) stays out of view.
void buildBearingFactorEntries() {
  constexpr int kShearFactorPairLast = 2;
  constexpr int kWaterFactorEntry = 5;
  const int panel = WidgetIds.bearingFactorsPanel;
  for (int k = 1; k <= kBearingFactorEntryCount + 1; ++k) {
    const BearingFactor& f = kBearingFactors[k - 1];
    int* id = k <= kBearingFactorEntryCount ? &PageWidgetIds.bearingFactorEntries[k] : &WidgetIds.slidingFactorEntry;
    const int text = buildWidget(panel, label(20, f.y, f.labelWidth, 25, f.label, &WidgetIds.bearingFactorLabels[k]));
    // A factor the task file reads as 1 when it is 0 (all but water and
    // sliding) takes no 0.
    const float least = (k == kWaterFactorEntry || k == kBearingFactorEntryCount + 1) ? 0.0f : 0.01f;
    const int entry = buildWidget(panel, valueEntry(id, 225, f.y, 50, 25, f.help, 2, least, 10, 1.0f));
    if (k <= kShearFactorPairLast) {
      gui::setWidgetStatus(text, -1);
      gui::setWidgetStatus(entry, -1);
    }
  }
}

// Editable twins of the five element-data displays, in the same places; out
// of view while "Elementsysteme bearbeiten" is off, as it is at creation.
void buildElementDataEntries() {
  struct Place {
    int x, y, decimals;
  };
  constexpr Place kPlaces[kExtraWallEntryCount] = {{390, 30, 2}, {390, 55, 2}, {390, 80, 2}, {540, 30, 1}, {540, 55, 1}};
  for (int k = 1; k <= kExtraWallEntryCount; ++k) {
    const Place& at = kPlaces[k - 1];
    const int entry = buildWidget(WidgetIds.wallDataPanel, valueEntry(&PageWidgetIds.extraWallEntries[k], at.x, at.y,
                                                                      60, 25, "", at.decimals, 0, 0));
    gui::setWidgetStatus(entry, -1);
  }
}

void buildRecentTaskPanel() {
  PageWidgetIdsRecord& p = PageWidgetIds;
  p.recentPanel = createPanel(WidgetIds.mainPanel, 670, 20, 210, 290);
  buildWidget(p.recentPanel, heading(20, 3, 150, 25, "Zuletzt verwendet ", &p.recentPanelLabel));
  buildWidget(p.recentPanel, toggle(&p.recentPanelFullPathToggle, 20, 30, 180, 25, "ganzen Pfad anzeigen", 0,
                                    "Auswahl, ob der ganze Pfad zur Eingabedatei angezeigt wird", kPlain));
  p.recentPanelTree = gui::createTreeViewBox(p.recentPanel, 10, 60, 190, 260);

  WindowSettings.recentTrees[1] = p.recentPanelTree;
  WindowSettings.recentToggles[1] = p.recentPanelFullPathToggle;
  WindowSettings.recentTrees[2] = WidgetIds.recentDialogTree;
  WindowSettings.recentToggles[2] = CallbackWidgetIds.recentDialogFullPathToggle;
  WindowSettings.recentCount = 0;
  if (WidgetIds.recentWindow != 0) gui::defineCallback(WidgetIds.recentWindow, WidgetIds.recentWindow);
}

}  // namespace

void buildLayerPages() {
  if (WindowSettings.layerPagesOnFirstUse != 1) {
    for (int layer = 1; layer <= kSoilLayerPageCount; ++layer) buildLayerPage(layer);
    WindowSettings.layerPagesBuilt = 1;
  }
  buildBearingFactorEntries();
  buildElementDataEntries();
  buildRecentTaskPanel();
}

void ensureLayerPagesBuilt() {
  if (WindowSettings.layerPagesOnFirstUse != 1 || WindowSettings.layerPagesBuilt == 1) return;
  for (int layer = 1; layer <= kSoilLayerPageCount; ++layer) buildLayerPage(layer);
  WindowSettings.layerPagesBuilt = 1;
  showLayerPagesOfTask();
  // The new pages take their places at the window's next layout.
  gui::postCallback(WidgetIds.masterWindow, gui::kIndicatorResized, 0, 0, 0);
}
