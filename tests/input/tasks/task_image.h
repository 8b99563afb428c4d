// The task as the task file stores it, as a list of named fields: every
// value the writer puts into the file, in its order, within the counts the
// file uses (a point, load or row behind its list's count is no part of the
// task). Each field belongs to a group, the thing a user edits as one: a
// table (all its rows and its count), a text line, a layer's name or its
// soil values, a single entry or switch. The edit-sequence test compares two
// images field by field and asks which groups changed.
//
// Values are compared by their bytes: a real by its 32-bit pattern, an
// integer by its value, a text up to its last character that is neither a
// blank nor a NUL (the readers compare texts so, and the task file keeps the
// padding as it stands). A real is kept as its four bytes and written out
// (pattern and value) only for a field that differs: the edit sequences
// take several images per step.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/records/element_catalogue.h"
#include "model/records/partial_factors.h"
#include "model/records/records.h"

namespace taskimage {

struct Field {
  std::string group;
  std::string name;
  std::string bytes;  // a real: its four bytes; else as shown()
  bool real = false;
};

// A field's value as a difference names it: a real as its bit pattern and
// its value, an integer as its value, a text in quotes.
inline std::string shown(const Field& f) {
  if (!f.real) return f.bytes;
  std::uint32_t bits = 0;
  float v = 0.0f;
  std::memcpy(&bits, f.bytes.data(), sizeof bits);
  std::memcpy(&v, f.bytes.data(), sizeof v);
  return std::to_string(bits) + " (" + std::to_string(v) + ")";
}

using Image = std::vector<Field>;

// Group names of the tables, shared with the test's table descriptions.
inline std::string polygonGroup(int layer) { return "Polygon " + std::to_string(layer); }
inline std::string layerNameGroup(int layer) { return "Schicht " + std::to_string(layer) + " Name"; }
inline std::string layerValuesGroup(int layer) { return "Schicht " + std::to_string(layer) + " Kennwerte"; }
inline std::string textLineGroup(int line) { return "Texte Zeile " + std::to_string(line); }
inline std::string switchGroup(int word) { return "Schalter " + std::to_string(word); }
inline std::string reportSwitchGroup(int k) { return "Ausgabe " + std::to_string(k); }

class Builder {
 public:
  explicit Builder(Image& image) : image_(image) {}
  void real(const std::string& group, const std::string& name, float v) {
    std::string bytes(sizeof v, '\0');
    std::memcpy(bytes.data(), &v, sizeof v);
    image_.push_back({group, name, std::move(bytes), true});
  }
  void whole(const std::string& group, const std::string& name, int v) { put(group, name, std::to_string(v)); }
  void text(const std::string& group, const std::string& name, std::string_view t) {
    size_t n = t.size();
    while (n > 0 && (t[n - 1] == ' ' || t[n - 1] == '\0')) --n;
    put(group, name, "\"" + std::string(t.substr(0, n)) + "\"");
  }
  // Points of a line: the count and x, y of each point.
  void points(const std::string& group, int count, const float* x, const float* y) {
    whole(group, group + " Anzahl", count);
    for (int j = 1; j <= count; ++j) {
      real(group, group + " x[" + std::to_string(j) + "]", x[j - 1]);
      real(group, group + " y[" + std::to_string(j) + "]", y[j - 1]);
    }
  }

 private:
  void put(const std::string& group, const std::string& name, std::string bytes) {
    image_.push_back({group, name, std::move(bytes)});
  }
  Image& image_;
};

inline int inRange(int n, int capacity) { return n < 0 ? 0 : (n > capacity ? capacity : n); }

inline void addTexts(Builder& b) {
  b.text("Projekt", "Projekt", TaskTexts.projectName.view());
  for (int r = 1; r <= kGeneralLineCount; ++r)
    b.text(textLineGroup(r), textLineGroup(r), TaskTexts.generalLines[r].view());
  const int footer = inRange(UiState.footerLineCount, kFooterLineCount);
  b.whole("Fusszeilen", "Fusszeilen Anzahl", footer);
  for (int i = 1; i <= footer; ++i) b.text("Fusszeilen", "Fusszeile " + std::to_string(i), FooterLines.lines[i].view());
}

inline void addWall(Builder& b) {
  b.whole("Mauertyp", "Mauertyp", WallModel.wallType);
  b.whole("Elementsystem", "Elementsystem", WallModel.selectedElement);
  const int e = WallModel.selectedElement >= 1 && WallModel.selectedElement <= kCatalogueCapacity
                    ? WallModel.selectedElement
                    : 1;
  const ElementCatalogueRecord& c = ElementCatalogue;
  b.text("Elementsystem", "Element Name", ElementCatalogueNames.names[e].view().substr(0, kCatalogueNameUsed));
  b.real("Elementsystem", "Element Anzahl", c.elementCount[e]);
  b.real("Elementsystem", "Element B", c.elementWidth[e]);
  b.real("Elementsystem", "Element H", c.elementHeight[e]);
  b.real("Elementsystem", "Element G", c.elementWeight[e]);
  b.real("Elementsystem", "Element V", c.elementVoidVolume[e]);
  b.whole("Doppelreihen", "Doppelreihen", WallModel.doubleElementRows);
  const WallElementsRecord& w = WallElements;
  b.real("Punkt 1 x", "Punkt 1 x", w.referenceX);
  b.real("Punkt 1 y", "Punkt 1 y", w.referenceY);
  b.real("Mauerhoehe", "Mauerhoehe", w.wallHeight);
  b.real("Wandneigung alt", "Wandneigung alt", w.wallInclination);
  b.real("Fundament Breite", "Fundament Breite", w.foundationWidth);
  b.real("Fundament Hoehe", "Fundament Hoehe", w.foundationHeight);
  b.real("Abstand Elemente-Fundament", "Abstand Elemente-Fundament", w.elementOffset);
  b.real("Reibbeiwert innerer", "Reibbeiwert innerer", w.innerFriction);
  b.real("Reibbeiwert aeusserer", "Reibbeiwert aeusserer", w.outerFriction);
  b.real("Verfuellung Wichte", "Verfuellung Wichte", w.fillUnitWeight);
  b.real("Verfuellung Auftrieb", "Verfuellung Auftrieb", w.fillUnitWeightBuoyant);
  b.real("Fundament Wichte", "Fundament Wichte", WallModel.foundationUnitWeight);
  b.real("Sohlreibungswinkel", "Sohlreibungswinkel", WallModel.baseFrictionAngle);
  b.real("Fundamentneigung oben", "Fundamentneigung oben", w.foundationTopInclination);
  b.real("Fundamentneigung unten", "Fundamentneigung unten", w.foundationBaseInclination);
  b.whole("Neigung gilt", "Neigung gilt", WallModel.inclinationFace);
  const int rows = inRange(WallModel.elementRowCount, kElementRowCapacity);
  b.whole("Elementreihen", "Elementreihen Anzahl", rows);
  for (int i = 1; i <= rows; ++i)
    for (int k = 1; k <= kElementRowValues; ++k)
      b.real("Elementreihen", "Elementreihe " + std::to_string(i) + "/" + std::to_string(k),
             w.elementRows(i, k));
  const int sections = inRange(WallModel.inclinationSectionCount, kInclinationSectionCapacity);
  b.whole("Koten", "Koten Anzahl", sections);
  for (int i = 1; i <= sections; ++i) {
    b.real("Koten", "Kote " + std::to_string(i), w.sectionElevation[i]);
    b.real("Koten", "Neigung " + std::to_string(i), w.sectionAngle[i]);
  }
  // The outline the file carries, built from the wall's geometry.
  const int k = inRange(WallModel.outlineCount, kOutlineCapacity);
  b.whole("Umriss", "Umriss Anzahl", k);
  b.whole("Umriss", "Umriss erster Mauerpunkt", WallModel.firstWallPoint);
  b.whole("Umriss", "Umriss letzter Mauerpunkt", WallModel.lastWallPoint);
  for (int i = 1; i <= k; ++i) {
    b.real("Umriss", "Umriss x[" + std::to_string(i) + "]", GroundPoints.outlineX[i]);
    b.real("Umriss", "Umriss y[" + std::to_string(i) + "]", GroundPoints.outlineY[i]);
  }
}

inline void addLayers(Builder& b) {
  b.points("GOK", inRange(SoilLayers.groundLinePointCount, kPolylinePoints), SoilLayers.groundLineX.data(),
           SoilLayers.groundLineY.data());
  b.points("GW", inRange(WaterLines.gwPointCount, kWaterPoints), WaterLines.gwX.data(), WaterLines.gwY.data());
  const int layers = inRange(SoilLayers.layerCount, kLayerCapacity);
  b.whole("Schichten", "Schichten Anzahl", layers);
  for (int i = 1; i <= layers; ++i) {
    b.text(layerNameGroup(i), layerNameGroup(i), SoilLayers.layerName[i].view());
    const int p = inRange(SoilLayers.boundaryPointCount[i], kPolylinePoints);
    b.points(polygonGroup(i), p, &SoilLayers.boundaryX(i, 1), &SoilLayers.boundaryY(i, 1));
    for (int k = 1; k <= kSoilParameters; ++k)
      b.real(layerValuesGroup(i), layerValuesGroup(i) + " " + std::to_string(k), SoilLayers.parameters(i, k));
  }
}

inline void addLoads(Builder& b) {
  const LoadTablesRecord& l = LoadTables;
  if (CalcOptions.lineLoadsOn == kYes) {
    const int n = inRange(l.lineLoadCount, kLineLoadCapacity);
    b.whole("Linienlasten", "Linienlasten Anzahl", n);
    for (int i = 1; i <= n; ++i) {
      const std::string r = "Linienlast " + std::to_string(i);
      b.real("Linienlasten", r + " x", l.lineLoadX[i]);
      b.real("Linienlasten", r + " Last", l.lineLoadValue[i]);
      b.whole("Linienlasten", r + " veraend.", l.lineLoadFlag[i]);
    }
  }
  if (CalcOptions.surfaceLoadsOn == kYes) {
    const int n = inRange(l.surfaceLoadCount, kSurfaceLoadCapacity);
    b.whole("Flaechenlasten", "Flaechenlasten Anzahl", n);
    for (int i = 1; i <= n; ++i) {
      const std::string r = "Flaechenlast " + std::to_string(i);
      b.real("Flaechenlasten", r + " x-Anf", l.surfaceLoadX(i, kLoadStart));
      b.real("Flaechenlasten", r + " x-Ende", l.surfaceLoadX(i, kLoadEnd));
      b.real("Flaechenlasten", r + " Last-A", l.surfaceLoadValue(i, kLoadStart));
      b.real("Flaechenlasten", r + " Last-E", l.surfaceLoadValue(i, kLoadEnd));
      b.whole("Flaechenlasten", r + " veraend.", l.surfaceLoadFlag[i]);
    }
  }
  if (CalcOptions.wallLoadsOn == kYes) {
    const int n = inRange(l.wallLoadCount, kWallLoadCapacity);
    b.whole("Einzellasten", "Einzellasten Anzahl", n);
    for (int i = 1; i <= n; ++i) {
      const std::string r = "Einzellast " + std::to_string(i);
      b.real("Einzellasten", r + " x", l.wallLoadX[i]);
      b.real("Einzellasten", r + " y", l.wallLoadY[i]);
      b.real("Einzellasten", r + " H", l.wallLoadForce(i, kLoadH));
      b.real("Einzellasten", r + " V", l.wallLoadForce(i, kLoadV));
      b.whole("Einzellasten", r + " veraend.", l.wallLoadFlag[i]);
    }
  }
  if (CalcOptions.windLoadsOn == kYes) {
    const int n = inRange(l.windLoadCount, kWindLoadCapacity);
    b.whole("Windlasten", "Windlasten Anzahl", n);
    for (int i = 1; i <= n; ++i) {
      const std::string r = "Windlast " + std::to_string(i);
      b.real("Windlasten", r + " yo", l.windTopY[i]);
      b.real("Windlasten", r + " yu", l.windBottomY[i]);
      b.real("Windlasten", r + " Ho", l.windTopPressure[i]);
      b.real("Windlasten", r + " Hu", l.windBottomPressure[i]);
    }
  }
}

inline void addCalculation(Builder& b) {
  for (int n = 1; n <= kCalcOptionsWords; ++n) b.whole(switchGroup(n), switchGroup(n), calcOptionsWord(n));
  const CalcOptionsRecord& o = CalcOptions;
  b.whole("Verkehrslasten", "Verkehrslasten", o.variableLoadsOn);
  b.whole("Bemessungssituation", "Bemessungssituation", o.designSituation);
  b.whole("reserviert", "reservierter Schalter", o.reservedSwitch);
  b.whole("Lastfallklasse", "Lastfallklasse", o.slopeLoadCase);
  b.whole("Schadensfolgeklasse", "Schadensfolgeklasse", o.consequenceClass);
  b.whole("Bemessungssituation Gleitkreis", "Bemessungssituation Gleitkreis", o.slopeDesignSituation);
  const CalcParametersRecord& p = CalcParameters;
  b.real("Erddruck Streifenbreite", "Erddruck Streifenbreite", p.earthPressureStripWidth);
  b.real("vertikale Streifenbreite", "vertikale Streifenbreite", p.verticalSliceWidth);
  b.real("horizontale Streifenbreite", "horizontale Streifenbreite", p.horizontalSliceWidth);
  b.real("Gleitflaechenbeiwert", "Gleitflaechenbeiwert", p.failurePlaneFactor);
  for (int i = 1; i <= 4; ++i) {
    b.real("Raster", "Raster x[" + std::to_string(i) + "]", p.gridCornerX[i]);
    b.real("Raster", "Raster y[" + std::to_string(i) + "]", p.gridCornerY[i]);
  }
  b.whole("Teilungen x", "Teilungen x", p.gridDivisionsX);
  b.whole("Teilungen y", "Teilungen y", p.gridDivisionsY);
  b.real("aktiver Anteil", "aktiver Anteil", p.activeShare);
  b.real("Ruhedruck Anteil", "Ruhedruck Anteil", p.atRestShare);
  b.whole("Mindesterddruck", "Mindesterddruck", p.minimumEarthPressureOn);
  b.whole("Keile", "Keile", p.endWedges);
  b.real("Abstand Mittelpunkte", "Abstand Mittelpunkte", p.centreSpacing);
  b.real("Beiwert Erdwiderstand", "Beiwert Erdwiderstand", p.earthResistanceFactor);
  b.whole("vertikaler Erdwiderstand", "vertikaler Erdwiderstand", p.verticalEarthResistanceOn);
  b.whole("Gleitkreisverfahren", "Gleitkreisverfahren", p.slopeMethod);
  b.real("Abminderung Erdwiderstand", "Abminderung Erdwiderstand", p.passiveReductionFactor);
  const PartialFactorsRecord& f = PartialFactors;
  const std::pair<const char*, float> factors[] = {
      {"Grundbruch Einwirkungen", f.brgActionFactor},   {"Grundbruch Wichte", f.brgUnitWeightFactor},
      {"Grundbruch Reibung", f.brgFrictionFactor},      {"Grundbruch Kohaesion", f.brgCohesionFactor},
      {"Grundbruch staendig", f.brgPermanentFactor},    {"Grundbruch veraenderlich", f.brgVariableFactor},
      {"Grundbruch Widerstand", f.brgResistanceFactor}, {"Grundbruch Gleiten", f.brgSlidingFactor},
      {"Grundbruch Wasser", f.brgWaterFactor},          {"Gleitkreis staendig", f.slopePermanentFactor},
      {"Gleitkreis veraenderlich", f.slopeVariableFactor}, {"Gleitkreis Reibung", f.slopeFrictionFactor},
      {"Gleitkreis Kohaesion", f.slopeCohesionFactor},  {"Gleitkreis Schub", f.slopeInternalForceFactor},
      {"Gleitkreis Anker", f.slopeAnchorFactor},        {"Gleitkreis Wasser", f.slopeWaterFactor},
  };
  for (const auto& [name, value] : factors) b.real(std::string("Beiwert ") + name, std::string("Beiwert ") + name, value);
}

inline void addOutput(Builder& b) {
  for (int k = 1; k <= kReportSwitches; ++k)
    b.whole(reportSwitchGroup(k), reportSwitchGroup(k), OutputOptions.reportSwitch[k]);
  b.whole("Ausgabe reserviert", "Ausgabe reserviert", OutputOptions.reservedWord);
  for (int j = 1; j <= kReportFigures; ++j) {
    b.whole("Bild " + std::to_string(j) + " gross", "Bild " + std::to_string(j) + " gross",
            OutputOptions.figureFullSize[j]);
    b.whole("Bild " + std::to_string(j) + " Massstab", "Bild " + std::to_string(j) + " Massstab",
            OutputOptions.figureScale[j]);
  }
}

// The task in memory now.
inline Image current() {
  Image image;
  Builder b(image);
  addTexts(b);
  addWall(b);
  addLayers(b);
  addLoads(b);
  addCalculation(b);
  addOutput(b);
  return image;
}

// The fields that differ between two images, by name (a field that only
// one of them has differs too), each with its group.
struct Difference {
  std::string group, name, before, after;
};

inline std::vector<Difference> differences(const Image& before, const Image& after) {
  // Images of the same fields in the same order (most of them) are compared
  // field by field; the differences come out by name, as from the maps below.
  bool sameFields = before.size() == after.size();
  for (size_t i = 0; sameFields && i < before.size(); ++i) sameFields = before[i].name == after[i].name;
  if (sameFields) {
    std::vector<Difference> out;
    for (size_t i = 0; i < before.size(); ++i)
      if (before[i].bytes != after[i].bytes)
        out.push_back({before[i].group, before[i].name, shown(before[i]), shown(after[i])});
    std::sort(out.begin(), out.end(), [](const Difference& x, const Difference& y) { return x.name < y.name; });
    return out;
  }
  std::map<std::string, const Field*> a, b;
  for (const Field& f : before) a[f.name] = &f;
  for (const Field& f : after) b[f.name] = &f;
  std::vector<Difference> out;
  for (const auto& [name, f] : a) {
    auto it = b.find(name);
    if (it == b.end())
      out.push_back({f->group, name, shown(*f), "(fehlt)"});
    else if (it->second->bytes != f->bytes)
      out.push_back({f->group, name, shown(*f), shown(*it->second)});
  }
  for (const auto& [name, f] : b)
    if (a.find(name) == a.end()) out.push_back({f->group, name, "(fehlt)", shown(*f)});
  return out;
}

inline std::set<std::string> changedGroups(const std::vector<Difference>& d) {
  std::set<std::string> groups;
  for (const Difference& x : d) groups.insert(x.group);
  return groups;
}

inline std::string describe(const std::vector<Difference>& d, size_t limit = 12) {
  std::string s;
  for (size_t i = 0; i < d.size() && i < limit; ++i)
    s += "  " + d[i].name + ": " + d[i].before + " -> " + d[i].after + "\n";
  if (d.size() > limit) s += "  ... " + std::to_string(d.size() - limit) + " more\n";
  return s;
}

}  // namespace taskimage
