// The help pane, the help sketches and the manual through the program's real
// start-up: every key the program asks for has its section in the shipped help
// file, every sketch its drawing with a group for each highlighted detail;
// the reader's rules on made-up files; boxes for missing files; the manual
// handed to the desktop's opener; screenshots of the pane and three sketches.
// test-timeout: 180
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "draw/sketch.h"
#include "draw/world_window.h"
#include "input/help_sketch.h"
#include "input/help_text.h"
#include "input/manual_page.h"
#include "input/program_routines.h"
#include "input/started_program.h"
#include "input/task_commands.h"
#include "input/task_widgets.h"
#include "kit/base/cp1252.h"
#include "kit/graphics/graphics.h"
#include "kit/graphics/recording.h"
#include "kit/gui/frames.h"
#include "kit/gui/actions.h"
#include "kit/gui/boxes.h"
#include "kit/gui/menus.h"
#include "kit/gui/registry.h"
#include "kit/gui/sys_command.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"
#include "kit/settings/folders.h"
#include "kit/settings/registry.h"
#include "model/catalogue/element_catalogue_file.h"
#include "model/defaults/task_defaults.h"
#include "model/messages/messages.h"
#include "model/records/program_control.h"
#include "model/records/records.h"
#include "model/records/shell_state.h"
#include "model/records/widget_ids.h"
#include "model/texts/text_database.h"
#include "shell/input_handlers.h"
#include "shell/main_loop.h"
#include "shell/main_loop_state.h"
#include "shell/project_name.h"
#include "shell/shell_window_fixture.h"
#include "support/test_env.h"
#include "support/text_pattern.h"
#include "views/system_view.h"

namespace {

const shelltest::ScreenOfSize kScreen(1280, 1024);

// The keys the program asks for, under the names of both naming schemes.
const char* const kPartKeys[] = {
    "AllgemText", "Ausg1", "Ausg2", "Ausg3", "Ausg4", "Ausg5", "Ausg6", "Ausg7", "Ausg8", "Ausg9", "Ber1", "Ber2",
    "Ber3", "Bez", "Doppel", "Elemprop", "Elemtyp", "Ergeb", "FlLa", "Font", "Fundament", "Fundament1",
    "Fundament2", "GOK", "GOKGen", "GW", "GraphBe", "Wolb", "Wolb2", "Wolb3", "Wolb10", "Wolb20", "Wolb30",
    "Wolb40", "Kennw", "Kennw1", "Koo", "KopfFuss", "Lastf", "LiLa", "MauerEinzelE", "MauerEinzelE1", "MauerElem",
    "MauerElem1", "Mauertyp", "Para", "ProjText", "Reibbei", "RtfAufruf", "Schr", "Dulk", "Pirk", "Pirk2", "Pirk3",
    "Pirk4", "PirkEC7A", "PirkEC7D", "PirkLF", "PirkTS", "PirkVor", "TrLa", "UK", "Verfuell", "WandH", "WandNei",
    "XKListe", "ZuMa", "jnVerk",
    // the same fields under their other names
    "Hskr", "Hskr2", "Hskr3", "Hskr10", "Hskr20", "Hskr30", "Hskr40", "Wobe", "Wobe2", "Wobe3", "Wobe4", "WobeVor",
    "WobeLF", "WobeEC7A", "WobeEC7D", "WobeTS", "Pimu"};

// Sketch numbers with the highlight numbers the fields ask for (0: nothing
// red).
const std::map<int, std::vector<int>> kPartSketches = {
    {2, {1, 2}},       {3, {1, 2, 3, 4}}, {4, {1, 2, 3}},    {5, {1, 2}},    {6, {0, 1, 2}},  {7, {1}},
    {8, {0, 1, 2}},    {9, {1, 2, 3, 4, 5, 6, 7}},           {10, {0, 1, 2}}, {11, {1, 2}},   {12, {0, 1}},
    {13, {0, 1}},      {15, {1}},         {16, {0, 1}},      {17, {1, 2}},   {18, {0, 1, 2, 3, 4, 5, 6}},
    {19, {1, 2}},      {23, {0}},         {25, {1, 2}},      {26, {1, 2}},   {27, {0, 1, 2}}, {28, {3}},
    {32, {0, 1}},      {33, {1, 2}},      {34, {1, 2}},      {35, {1, 2, 3, 4}},              {36, {1, 2}},
    {37, {1}},         {38, {0, 1}},      {39, {1}},         {40, {1}},      {41, {1}},       {42, {1}},
    {43, {0, 1}},      {45, {0, 1, 2}},   {46, {0, 1, 2, 3}}, {47, {1, 2}},  {52, {1, 2, 3, 4}}, {53, {1}}};

std::string shippedHelpFile() { return testenv::dataDir() + "Hilf/lmva.rtf"; }
std::string shippedSketchFile() { return testenv::dataDir() + "Hilf/lmva.stg"; }

std::vector<std::string> linesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  std::string l;
  while (std::getline(in, l)) lines.push_back(l);
  return lines;
}

// Every "[HELP ...]" literal in the program's sources.
std::set<std::string> keysInSources() {
  std::set<std::string> keys;
  const textpattern::Pattern literal(R"re("\[HELP ([A-Za-z0-9]+)\]")re");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(testenv::sourceDir() + "src")) {
    if (!entry.is_regular_file()) continue;
    const std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    std::istringstream text(testenv::readFile(entry.path().string()));
    for (std::string line; std::getline(text, line);) {
      const size_t code = line.find_first_not_of(' ');
      if (code == std::string::npos || line.compare(code, 2, "//") == 0) continue;  // comments name keys too
      for (const auto& m : literal.allIn(line)) keys.insert(m[1]);
    }
  }
  return keys;
}

// The groups ("GRUP n") of every sketch of a sketch file.
std::map<int, std::set<int>> sketchGroups(const std::string& path) {
  std::map<int, std::set<int>> groups;
  int current = -1;
  for (const auto& l : linesOf(path)) {
    if (l.compare(0, 4, "PICT") == 0) {
      current = std::stoi(l.substr(5, 5));
      groups[current];
    } else if (l.compare(0, 4, "GRUP") == 0 && current >= 0) {
      groups[current].insert(std::stoi(l.substr(5, 5)));
    }
  }
  return groups;
}

// One record of a sketch in the built sketch file: its kind, its numbers
// (a LINE or POLY: its count and flag, then x, y of every point) and the
// group it stands in (99 before the first GRUP).
struct SketchRecord {
  std::string kind;
  std::vector<float> v;
  int group = 99;
};

std::vector<SketchRecord> sketchRecords(const std::string& path, int number) {
  const std::vector<std::string> lines = linesOf(path);
  std::vector<SketchRecord> records;
  bool inside = false;
  int group = 99;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    if (l.compare(0, 4, "PICT") == 0) {
      if (inside) break;
      inside = std::stoi(l.substr(5, 5)) == number;
      ++i;  // the aspect line
      continue;
    }
    if (!inside || l.size() < 4) continue;
    SketchRecord r;
    r.kind = l.substr(0, 4);
    std::istringstream numbers(l.substr(4));
    for (float f; numbers >> f;) r.v.push_back(f);
    if (r.kind == "GRUP" && !r.v.empty()) group = static_cast<int>(r.v[0]);
    r.group = group;
    if ((r.kind == "LINE" || r.kind == "POLY") && !r.v.empty())
      for (int k = 0; k < static_cast<int>(r.v[0]) && i + 1 < lines.size(); ++k) {
        std::istringstream point(lines[++i]);
        for (float f; point >> f;) r.v.push_back(f);
      }
    if (r.kind == "TEXT") ++i;  // its text line
    records.push_back(r);
  }
  return records;
}

// What a recorded drawing puts outside the box x1..x2, y1..y2 (device
// units): points of lines and polygons, and texts with their advance, one em
// above and a quarter em below their base line.
std::string outsideOf(const gfx::Recording& rec, float x1, float x2, float y1, float y2) {
  std::string found;
  auto out = [&](float x, float y) { return x < x1 - 0.5f || x > x2 + 0.5f || y < y1 - 0.5f || y > y2 + 0.5f; };
  for (const gfx::Primitive& p : rec.primitives) {
    if (p.kind == gfx::PrimKind::Clear || p.points.empty()) continue;
    if (p.kind == gfx::PrimKind::Text) {
      const float x = p.points[0].x, y = p.points[0].y, h = p.charHeight;
      const float right = x + gfx::enqStrWidth(p.text, h);
      if (out(x, y - 0.25f * h) || out(right, y + h))
        found += "  text \"" + cp1252::toUtf8(p.text) + "\" from " + std::to_string(x) + " to " +
                 std::to_string(right) + " at " + std::to_string(y) + "\n";
      continue;
    }
    for (const gfx::Point2& pt : p.points)
      if (out(pt.x, pt.y)) {
        found += "  a point at " + std::to_string(pt.x) + ", " + std::to_string(pt.y) + "\n";
        break;
      }
  }
  return found;
}

class Help : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(installProgram());
    previousBox_ = gui::setBoxHandler([this](const gui::BoxRequest& r) {
      boxes_.push_back(cp1252::toUtf8(r.caption));
      return gui::kAnswerNo;
    });
    previousExit_ = gui::setExitHandler([this](int) {
      ++exits_;
      throw std::runtime_error("exit");
    });
    CallbackWidgetIds = CallbackWidgetIdsRecord{};
    WidgetIds = WidgetIdsRecord{};
    PageWidgetIds = PageWidgetIdsRecord{};
    WindowSettings = WindowSettingsRecord{};
    startUpMainProgram("");
    ASSERT_EQ(MainLoopState.stopRequested, 0);
    for (int guard = 0; guard < 20 && gui::pendingActions() > 0; ++guard) runMainLoopPass();
    // 1280 x 1024 laid out as a resize lays it out: the sketch frame and the pane get their sizes
    gui::WidgetProp p;
    p.state = gui::kStateNormal;
    gui::setWidgetProp(WidgetIds.masterWindow, p);
    p = gui::WidgetProp{};
    p.width = 1280;
    p.height = 1024;
    gui::setWidgetProp(WidgetIds.masterWindow, p);
    QApplication::processEvents();
    gui::flushCallbackQueue();
    gui::ActionState resized;
    resized.indicator = gui::kIndicatorResized;
    gui::postCallbackWithState(kMasterWindowValue, resized);
    runMainLoopPass();
    QApplication::processEvents();
    boxes_.clear();
    pane_ = WorldWindow.helpPaneIds[3];
    ASSERT_NE(pane_, 0);
  }
  void TearDown() override {
    gfx::stopRecording();
    gui::flushCallbackQueue();
    gui::setBoxHandler(previousBox_);
    gui::setExitHandler(previousExit_);
    gui::closeMenu();
    inputHandlers = InputHandlerTable{};
  }

  // A help file of our own in the temporary folder, made the one in use.
  std::string useHelpFile(const std::string& name, const std::string& text) {
    const std::string path = testenv::tempPath(name);
    testenv::writeFile(path, text);
    ProductFiles.helpTextPath = path;
    HelpState.lastHelpKey.blank();
    return path;
  }
  std::string useSketchFile(const std::string& name, const std::string& text) {
    const std::string path = testenv::tempPath(name);
    testenv::writeFile(path, text);
    ProductFiles.helpSketchPath = path;
    ProgramControl.shownSketchNumber = 0;
    ProgramControl.shownSketchHighlight = 0;
    return path;
  }
  std::string paneText() { return gui::enqTextSetting(pane_); }

  std::vector<std::string> boxes_;
  int exits_ = 0;
  int pane_ = 0;
  gui::BoxHandler previousBox_;
  gui::ExitHandler previousExit_;
};

std::string section(const char* path, const char* key) {
  std::string text;
  EXPECT_TRUE(readHelpSection(path, key, text)) << key;
  return text;
}

constexpr const char* kHeader = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\n\\pard\\f0\n";

// ---- the shipped files ----------------------------------------------------------

TEST_F(Help, EveryKeyOfTheProgramHasItsSectionInTheHelpFile) {
  std::set<std::string> keys(std::begin(kPartKeys), std::end(kPartKeys));
  EXPECT_EQ(keys.size(), 85u);
  const std::set<std::string> inSources = keysInSources();
  EXPECT_FALSE(inSources.empty());
  keys.insert(inSources.begin(), inSources.end());
  for (const auto& key : keys) {
    SCOPED_TRACE(key);
    const std::string full = "[HELP " + key + "]";
    std::string text;
    ASSERT_TRUE(readHelpSection(shippedHelpFile().c_str(), full.c_str(), text));
    EXPECT_NE(text.find(full), std::string::npos);
    EXPECT_EQ(text.rfind("{\\rtf1", 0), 0u);
    // the next key's group left open; the last section runs to the document's end
    EXPECT_TRUE(text.back() == '{' || key == "GraphBe") << text.back();
    EXPECT_GT(text.size(), 200u);
    EXPECT_LT(text.size(), static_cast<size_t>(kHelpTextCapacity));
  }
}

// The rows of the table of input fields in docs/help-fields.md: field,
// unit, help key.
struct FieldRow {
  std::string field, unit, key;
};

std::vector<FieldRow> fieldTable() {
  std::vector<FieldRow> rows;
  const textpattern::Pattern row(R"(^\| ([^|]+) \| ([^|]+) \| ([A-Za-z0-9]+) \|$)");
  for (const auto& l : linesOf(testenv::sourceDir() + "docs/help-fields.md")) {
    textpattern::Match m;
    if (row.matchesWhole(l, m) && m[1] != "Field") rows.push_back({m[1], m[2], m[3]});
  }
  return rows;
}

// A help section as plain UTF-8: the RTF escapes \'xx turned back into their
// Windows-1252 characters.
std::string plainSection(const std::string& rtf) {
  std::string bytes;
  for (size_t i = 0; i < rtf.size(); ++i) {
    if (rtf.compare(i, 2, "\\'") == 0 && i + 3 < rtf.size()) {
      bytes.push_back(static_cast<char>(std::stoi(rtf.substr(i + 2, 2), nullptr, 16)));
      i += 3;
    } else {
      bytes.push_back(rtf[i]);
    }
  }
  return cp1252::toUtf8(bytes);
}

// Whether the text names the unit as a word of its own ("m" not inside "cm"
// or "kN/m²", "cm" not inside "cm²").
bool namesUnit(const std::string& text, const std::string& unit) {
  const auto partOfUnit = [](const std::string& s, size_t at, bool before) {
    if (before ? at == 0 : at >= s.size()) return false;
    const unsigned char c = static_cast<unsigned char>(before ? s[at - 1] : s[at]);
    return std::isalpha(c) || c == '/' || c >= 0x80;  // letters, "/" and the bytes of "²", "³", "ß"
  };
  for (size_t at = text.find(unit); at != std::string::npos; at = text.find(unit, at + 1))
    if (!partOfUnit(text, at, true) && !partOfUnit(text, at + unit.size(), false)) return true;
  return false;
}

TEST_F(Help, EveryHelpSectionNamesTheUnitsOfItsFields) {
  const std::vector<FieldRow> rows = fieldTable();
  ASSERT_GE(rows.size(), 60u);
  for (const FieldRow& r : rows) {
    SCOPED_TRACE(r.field + " / " + r.key);
    std::string rtf;
    ASSERT_TRUE(readHelpSection(shippedHelpFile().c_str(), ("[HELP " + r.key + "]").c_str(), rtf));
    const std::string text = plainSection(rtf.substr(rtf.find("[HELP " + r.key + "]")));
    if (r.unit == "Text") continue;
    EXPECT_TRUE(namesUnit(text, r.unit)) << "the help does not name " << r.unit;
  }
  // The checks of the table itself: "m" found as a word, not inside "cm".
  EXPECT_TRUE(namesUnit("Breite in m.", "m"));
  EXPECT_FALSE(namesUnit("Breite in cm, Last in kN/m²", "m"));
  EXPECT_FALSE(namesUnit("Fläche in cm²", "cm"));
  EXPECT_TRUE(namesUnit("(kN/m²)", "kN/m²"));
}

// The stiffness modulus is stored and computed in kN/m2: the report's layer
// table, the help text and the help sketch name that unit, and none of them
// MN/m2 (a user who typed the MN/m2 figure got settlements a thousand times
// too large).
TEST_F(Help, StiffnessModulusIsInKilonewtonsPerSquareMetreEverywhere) {
  FixedText<kTextRecordLength> head;
  head.blank();
  int length = 0;
  readTextRecord(1523, head, length);
  const std::string units(head.trimmed());
  EXPECT_EQ(units.substr(units.rfind(' ') + 1), "kN/m2") << units;
  std::string rtf;
  ASSERT_TRUE(readHelpSection(shippedHelpFile().c_str(), "[HELP Kennw1]", rtf));
  const std::string text = plainSection(rtf.substr(rtf.find("[HELP Kennw1]")));
  EXPECT_NE(text.find("Es: Steifemodul für die Setzung in kN/m²"), std::string::npos) << text;
  EXPECT_EQ(text.find("MN/m² für"), std::string::npos);
  bool sketch = false;
  for (const auto& l : linesOf(shippedSketchFile())) {
    EXPECT_EQ(l.find("MN/m"), std::string::npos) << l;
    sketch = sketch || cp1252::toUtf8(l).find("Es (kN/m²)") != std::string::npos;
  }
  EXPECT_TRUE(sketch);
}

TEST_F(Help, HelpFileKeepsTheRulesOfItsReader) {
  const auto lines = linesOf(shippedHelpFile());
  ASSERT_GT(lines.size(), 300u);
  const textpattern::Pattern controlWordAtEnd(R"(\\[A-Za-z]+-?[0-9]*$)");
  const textpattern::Pattern keyLine(R"(^\{\\v \[HELP [A-Za-z0-9]+\]\}$)");
  int keyLines = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i]);
    EXPECT_LE(lines[i].size(), 512u);
    if (lines[i].find('[') != std::string::npos) {
      EXPECT_TRUE(keyLine.matchesWhole(lines[i]));  // no "[" in a text line
      ++keyLines;
    }
    for (unsigned char c : lines[i]) EXPECT_LT(c, 128);  // every other character escaped
    if (i + 1 < lines.size() && controlWordAtEnd.foundIn(lines[i])) {
      const char next = lines[i + 1].empty() ? ' ' : lines[i + 1][0];
      EXPECT_TRUE(next == '\\' || next == '{' || next == '}' || next == ' ') << lines[i + 1];
    }
  }
  EXPECT_EQ(keyLines, 85);
}

TEST_F(Help, EverySketchHasItsDrawingAndAGroupForEachHighlight) {
  const auto groups = sketchGroups(shippedSketchFile());
  EXPECT_EQ(groups.size(), kPartSketches.size());
  for (const auto& [number, details] : kPartSketches) {
    SCOPED_TRACE("sketch " + std::to_string(number));
    ASSERT_TRUE(groups.count(number));
    for (int d : details) {
      if (d > 0) {
        EXPECT_TRUE(groups.at(number).count(d - 1)) << "detail " << d;
      }
    }
  }
  // Every line fits the 80 columns the reader takes.
  for (const auto& l : linesOf(shippedSketchFile())) EXPECT_LE(l.size(), 80u) << l;
}

// Whatever shape the sketch frame has, everything a shipped sketch draws
// lies inside it: a slip circle below the wall or a label past the drawing
// area widens the fit instead of being cut at the frame's edge.
TEST_F(Help, EveryShippedSketchLiesWhollyInsideItsFrame) {
  const int frame = GraphicsFrames.sketchFrame;
  ASSERT_NE(frame, 0);
  const gui::WidgetProp laidOut = gui::enqWidgetProp(frame);
  ASSERT_GT(laidOut.width, 100);
  const struct {
    int width, height;
  } sizes[] = {{laidOut.width, laidOut.height}, {560, 220}, {260, 330}, {900, 420}, {330, 250}};
  std::string outside;
  for (const auto& size : sizes) {
    gui::WidgetProp p;
    p.width = size.width;
    p.height = size.height;
    gui::setWidgetProp(frame, p);
    for (const auto& [number, details] : kPartSketches) {
      ProgramControl.shownSketchNumber = 0;
      gfx::startRecording();
      gfx::clearRecording();
      showHelpSketch(number, details.back());
      gfx::stopRecording();
      float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
      gui::enqGraphicsPixelBounds(frame, x1, x2, y1, y2);
      EXPECT_FLOAT_EQ(x2 - x1, static_cast<float>(size.width));
      const std::string found = outsideOf(gfx::recording(), x1, x2, y1, y2);
      if (!found.empty())
        outside += "sketch " + std::to_string(number) + " in " + std::to_string(size.width) + " x " +
                   std::to_string(size.height) + ":\n" + found;
    }
  }
  EXPECT_EQ(outside, "");
  EXPECT_TRUE(boxes_.empty());
}

// The sketch of the reference point marks the earth-side top corner of the
// foundation, and the sketch of the foundation dimensions the element offset
// from the middle of the lowest element row to the earth-side edge of the
// foundation: where the sections of both fields put them.
TEST_F(Help, ReferencePointAndElementOffsetAreDrawnWhereTheirSectionsPutThem) {
  const std::string help = shippedHelpFile();
  EXPECT_NE(section(help.c_str(), "[HELP Koo]").find("erdseitigen oberen Ecke des Fundaments"), std::string::npos);
  EXPECT_NE(section(help.c_str(), "[HELP Fundament1]")
                .find("Mittelpunktes der untersten Elementreihe vom erdseitigen Fundamentrand"),
            std::string::npos);
  for (int number : {2, 4}) {
    SCOPED_TRACE("sketch " + std::to_string(number));
    const std::vector<SketchRecord> records = sketchRecords(shippedSketchFile(), number);
    // The foundation is the lowest box, the lowest element row the box on it;
    // the earth lies on the side of the higher ground line (smaller y).
    const SketchRecord* foundation = nullptr;
    for (const SketchRecord& r : records)
      if (r.kind == "RECT" && (!foundation || r.v[1] > foundation->v[1])) foundation = &r;
    ASSERT_NE(foundation, nullptr);
    const float fx = foundation->v[0], fy = foundation->v[1], fw = foundation->v[2];
    const SketchRecord* row = nullptr;
    float earthGroundY = 1e9f, earthGroundX = 0.0f;
    for (const SketchRecord& r : records) {
      if (r.kind == "RECT" && std::fabs(r.v[1] + r.v[3] - fy) < 0.01f) row = &r;
      if (r.kind == "LINE" && r.v[0] == 2 && r.v[1] == 0 && r.v[3] == r.v[5] && r.v[3] < earthGroundY) {
        earthGroundY = r.v[3];
        earthGroundX = (r.v[2] + r.v[4]) / 2.0f;
      }
    }
    ASSERT_NE(row, nullptr);
    const float earthEdge = earthGroundX > fx + fw / 2.0f ? fx + fw : fx;
    if (number == 2) {
      int marks = 0;
      for (const SketchRecord& r : records)
        if (r.kind == "CIRC" && r.v[5] == 1) {
          ++marks;
          EXPECT_NEAR(r.v[0] + r.v[2] / 2.0f, earthEdge, 0.01f);
          EXPECT_NEAR(r.v[1] + r.v[3] / 2.0f, fy, 0.01f);
        }
      EXPECT_EQ(marks, 1);
    } else {
      // The arrows of the offset (group 2, detail 3) span from the row's
      // middle to the foundation's earth-side edge.
      float from = 1e9f, to = -1e9f;
      for (const SketchRecord& r : records)
        if (r.kind == "PFEI" && r.group == 2) {
          EXPECT_FLOAT_EQ(r.v[1], r.v[3]);  // level
          from = std::min({from, r.v[0], r.v[2]});
          to = std::max({to, r.v[0], r.v[2]});
        }
      EXPECT_NEAR(from, std::min(row->v[0] + row->v[2] / 2.0f, earthEdge), 0.01f);
      EXPECT_NEAR(to, std::max(row->v[0] + row->v[2] / 2.0f, earthEdge), 0.01f);
    }
  }
}

// The page "Texte": its help, the head of its table and the cut of a longer
// line name one length of a line, which the task file's line (80
// characters) holds.
TEST_F(Help, TextsPageHelpTableHeadAndTheCutAgreeOnTheLineLength) {
  const textpattern::Pattern count(R"re(je (\d+) Zeichen)re");
  textpattern::Match m;
  const std::string text = section(shippedHelpFile().c_str(), "[HELP AllgemText]");
  ASSERT_TRUE(count.foundIn(text, m)) << text;
  const int helpLength = std::stoi(m[1]);
  auto* table = qobject_cast<QTableWidget*>(gui::detail::widgetOf(CallbackWidgetIds.generalTextTable));
  ASSERT_NE(table, nullptr);
  ASSERT_NE(table->horizontalHeaderItem(0), nullptr);
  const std::string head = table->horizontalHeaderItem(0)->text().toStdString();
  ASSERT_TRUE(count.foundIn(head, m)) << head;
  EXPECT_EQ(std::stoi(m[1]), helpLength) << head;
  EXPECT_LE(helpLength, TaskTexts.generalLines[1].length);

  // A line one character longer is cut to that length with a word.
  startedprogram::enableTaskWidgets();
  const std::string line(static_cast<size_t>(helpLength) + 1, 'x');
  ASSERT_TRUE(startedprogram::typeIntoCell(CallbackWidgetIds.generalTextTable, 1, 1, line.c_str()));
  // moving on to the next line: the table reports its select callback, on
  // which the page reads its lines
  table->setCurrentCell(1, 0);
  for (int guard = 0; guard < 20; ++guard) {
    QApplication::processEvents();
    if (gui::pendingActions() == 0) break;
    runMainLoopPass();
  }
  EXPECT_EQ(std::count(boxes_.begin(), boxes_.end(), "Eingabefehler"), 1);
  EXPECT_EQ(table->item(0, 0)->text().toStdString(), line.substr(0, static_cast<size_t>(helpLength)));
}

TEST_F(Help, ShippedSectionShowsInThePane) {
  initTaskDefaults(0);
  showHelpText("[HELP Kennw]");
  const std::string shown = paneText();
  EXPECT_NE(shown.find("Bodenkennwerte"), std::string::npos) << shown;
  EXPECT_NE(shown.find(W("Reibungswinkel")), std::string::npos);
  EXPECT_EQ(shown.find("[HELP"), std::string::npos);  // the key is hidden
  EXPECT_EQ(shown.find("Wandreibung"), std::string::npos);  // the next section is not shown
  EXPECT_TRUE(boxes_.empty());
}

// ---- the reader's rules ------------------------------------------------------------

TEST_F(Help, SameKeyIsReadOnceUntilTheTaskDefaults) {
  const std::string dir = testenv::tempPath("hilfe");
  std::filesystem::create_directories(dir);
  gfx::createRegistryValue(0, "software\\Tornvik", "helpRoot", dir);
  const std::string path = dir + "/lmva.rtf";
  testenv::writeFile(path, std::string(kHeader) + "{\\v [HELP A]}\nErster Text\\par}\n{\\v [HELP B]}\nB\\par}\n}\n");
  initTaskDefaults(0);
  ASSERT_EQ(std::string(ProductFiles.helpTextPath.trimmed()), path);
  showHelpText("[HELP A]");
  EXPECT_NE(paneText().find("Erster Text"), std::string::npos);
  testenv::writeFile(path, std::string(kHeader) + "{\\v [HELP A]}\nZweiter Text\\par}\n}\n");
  showHelpText("[HELP A]");  // the same key: the file is not read again
  EXPECT_NE(paneText().find("Erster Text"), std::string::npos);
  initTaskDefaults(0);
  showHelpText("[HELP A]");
  EXPECT_NE(paneText().find("Zweiter Text"), std::string::npos);
  gfx::createRegistryValue(0, "software\\Tornvik", "helpRoot", "");
}

TEST_F(Help, SectionsAsTheReaderCutsThem) {
  const std::string path = useHelpFile(
      "rules.rtf", std::string(kHeader) +
                       "{\\v [HELP Eins]}\n"
                       "{\\b Eins}\\par   \n"
                       " zweite Zeile\\par}\n"
                       "{\\v [HELP Maue\n"
                       "rElem]}Geteilter Schluessel\\par}\n"
                       "{\\v [HELP /alt Kennw]}Mit Wort\\par}\n"
                       "{\n"
                       "[HELP Letzt]\n"
                       "}Letzter Abschnitt\\par}\n");
  const std::string header = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\f0";
  // trailing blanks dropped, lines joined without a separator, the next key's "{" left open
  EXPECT_EQ(section(path.c_str(), "[HELP Eins]"),
            header + "{\\v [HELP Eins]}{\\b Eins}\\par zweite Zeile\\par}{");
  // a key split over two lines
  const std::string split = section(path.c_str(), "[HELP MauerElem]");
  EXPECT_EQ(split, header + "{\\v [HELP MauerElem]}Geteilter Schluessel\\par}{");
  // a "/word" inside a key is left out
  EXPECT_EQ(section(path.c_str(), "[HELP Kennw]"), header + "{\\v [HELP /alt Kennw]}Mit Wort\\par}{");
  // the key alone on its line after a "{" line; the last section runs to the end of the file
  EXPECT_EQ(section(path.c_str(), "[HELP Letzt]"), header + "{[HELP Letzt]}Letzter Abschnitt\\par}");
  std::string text;
  bool opened = false;
  EXPECT_FALSE(readHelpSection(path.c_str(), "[HELP Fehlt]", text, &opened));
  EXPECT_TRUE(opened);  // a missing key is no missing file: no box
  EXPECT_FALSE(readHelpSection((path + ".fehlt").c_str(), "[HELP Eins]", text, &opened));
  EXPECT_FALSE(opened);
  // in the pane: formatted, the key hidden
  showHelpText("[HELP MauerElem]");
  EXPECT_NE(paneText().find("Geteilter Schluessel"), std::string::npos);
  // a key not in the file leaves the pane as it is
  showHelpText("[HELP Fehlt]");
  EXPECT_NE(paneText().find("Geteilter Schluessel"), std::string::npos);
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(Help, LongSectionIsCutAtTheBuffer) {
  std::string body;
  const std::string line(400, 'x');
  while (body.size() < static_cast<size_t>(kHelpTextCapacity) + 20000) body += " " + line + "\n";
  const std::string path = useHelpFile("long.rtf", std::string(kHeader) + "{\\v [HELP Lang]}\n" + body + "}\n");
  std::string text;
  ASSERT_TRUE(readHelpSection(path.c_str(), "[HELP Lang]", text));
  EXPECT_EQ(text.size(), static_cast<size_t>(kHelpTextCapacity));
}

TEST_F(Help, MissingHelpFileShowsTheBoxAndLeavesThePane) {
  useHelpFile("da.rtf", std::string(kHeader) + "{\\v [HELP A]}\nVorher\\par}\n");
  showHelpText("[HELP A]");
  ASSERT_NE(paneText().find("Vorher"), std::string::npos);
  ProductFiles.helpTextPath = testenv::tempPath("fehlt/lmva.rtf");
  showHelpText("[HELP B]");
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0], "Fehler beim Öffnen der Datei");
  EXPECT_NE(paneText().find("Vorher"), std::string::npos);
  showHelpText("[HELP B]");  // the key counts as shown
  EXPECT_EQ(boxes_.size(), 1u);
}

// ---- sketches ------------------------------------------------------------------

// The polygons drawn in red and in black.
struct Colours {
  int red = 0, black = 0;
};
Colours polygonColours() {
  Colours c;
  for (const auto& p : gfx::recording().primitives) {
    if (p.kind != gfx::PrimKind::Polyline) continue;
    if (p.rgb.r > 200 && p.rgb.g == 0) ++c.red;
    if (p.rgb.r == 0 && p.rgb.g == 0 && p.rgb.b == 0) ++c.black;
  }
  return c;
}

const char* const kTwoGroups =
    "PICT    1\n"
    "ASPT     1.2500\n"
    "GRUP    0\n"
    "RECT    10.0000    10.0000    20.0000    10.0000     0     0\n"
    "GRUP    1\n"
    "RECT    40.0000    10.0000    20.0000    10.0000     0     0\n"
    "PICT    2\n"
    "ASPT     1.0000\n"
    "RECT    10.0000    10.0000    20.0000    10.0000     0     0\n";

TEST_F(Help, SameSketchWithAnotherHighlightIsDrawnAgain) {
  useSketchFile("zwei.stg", kTwoGroups);
  gfx::startRecording();
  gfx::clearRecording();
  showHelpSketch(1, 1);
  EXPECT_FLOAT_EQ(WorldWindow.sketchAspect, 1.25f);
  Colours c = polygonColours();
  EXPECT_EQ(c.red, 1);
  EXPECT_EQ(c.black, 1);
  gfx::clearRecording();
  showHelpSketch(1, 1);  // shown already: nothing drawn
  EXPECT_TRUE(gfx::recording().primitives.empty());
  showHelpSketch(1, 2);
  c = polygonColours();
  EXPECT_EQ(c.red, 1);
  EXPECT_EQ(c.black, 1);
  EXPECT_EQ(gfx::recording().primitives.size() > 2, true);
  gfx::clearRecording();
  showHelpSketch(1, 0);
  EXPECT_EQ(polygonColours().red, 0);
  // a number not in the file draws nothing
  gfx::clearRecording();
  showHelpSketch(7, 1);
  EXPECT_TRUE(gfx::recording().primitives.empty());
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(Help, CircleOfABoxTenByTenHasRadiusFivePointFiveNine) {
  useSketchFile("kreis.stg",
                "PICT    3\n"
                "ASPT     1.0000\n"
                "CIRC    20.0000    30.0000    10.0000    10.0000     0     0\n");
  gfx::startRecording();
  gfx::clearRecording();
  showHelpSketch(3, 0);
  std::vector<gfx::Primitive> outlines;
  for (const auto& p : gfx::recording().primitives)
    if (p.kind == gfx::PrimKind::Polyline) outlines.push_back(p);
  ASSERT_EQ(outlines.size(), 1u);
  ASSERT_EQ(outlines[0].points.size(), 74u);  // 73 points and the first again
  const float cx = mapSketchToDeviceX(25.0f), cy = mapSketchToDeviceY(35.0f);
  for (const auto& pt : outlines[0].points)
    EXPECT_NEAR(std::hypot(pt.x - cx, pt.y - cy) / WorldWindow.scale, 5.5902f, 0.01f);
}

TEST_F(Help, LineWithoutPointsAndPolygonsBeyondTheStore) {
  std::string file = "PICT    4\nASPT     0.0000\nLINE     0     0\nRECT    10.0000    10.0000     5.0000     5.0000     0     1\n";
  file += "POLY   101     0\n";
  for (int k = 0; k < 101; ++k) file += "    1.0000     2.0000\n";
  file += "POLY     0     0\nLINE     3     1\n    0.0000     0.0000\n   50.0000     0.0000\n   50.0000    50.0000\n";
  file += "TEXT    10.0000    60.0000     6.0000     0     0     0\nx 1.5 m\n";
  useSketchFile("linie.stg", file);
  gfx::startRecording();
  gfx::clearRecording();
  showHelpSketch(4, 0);
  int filled = 0, outlines = 0, lines = 0, texts = 0;
  for (const auto& p : gfx::recording().primitives) {
    if (p.kind == gfx::PrimKind::Polygon) ++filled;
    if (p.kind == gfx::PrimKind::Polyline) ++outlines;
    if (p.kind == gfx::PrimKind::Line) ++lines;
    if (p.kind == gfx::PrimKind::Text) {
      ++texts;
      EXPECT_EQ(p.text, "x 1,5 m");  // decimal comma
    }
  }
  EXPECT_EQ(filled, 1);    // the rectangle after the empty line
  EXPECT_EQ(outlines, 1);  // nothing of the polygons with 101 and 0 points
  EXPECT_GT(lines, 3);     // the rectangle's sides and the dashed line
  EXPECT_EQ(texts, 1) << WorldWindow.deviceX1 - WorldWindow.deviceX0 << " " << WorldWindow.scale;
  EXPECT_FLOAT_EQ(WorldWindow.sketchAspect, 0.0f);
}

TEST_F(Help, MissingSketchFileIsReportedOnceAndTheProgramGoesOn) {
  ProductFiles.helpSketchPath = testenv::tempPath("fehlt/lmva.stg");
  HelpState.sketchFileReported = 0;
  ProgramControl.shownSketchNumber = 0;
  showHelpSketch(2, 1);
  showHelpSketch(3, 1);
  redrawHelpSketch();
  EXPECT_EQ(exits_, 0);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0], "Fehler mit Datei");
}

TEST_F(Help, RedrawAfterAResizeDrawsTheSketchAgain) {
  useSketchFile("zwei.stg", kTwoGroups);
  showHelpSketch(1, 2);
  gfx::startRecording();
  gfx::clearRecording();
  callHandler(&InputHandlerTable::redrawHelpSketch);
  const Colours c = polygonColours();
  EXPECT_EQ(c.red, 1);
  EXPECT_EQ(c.black, 1);
  EXPECT_FLOAT_EQ(WorldWindow.sketchAspect, 1.25f);
}

// ---- screenshots ------------------------------------------------------------------

std::filesystem::path screenshotDir() {
  const std::filesystem::path dir =
      std::filesystem::path(testenv::dataDir()).parent_path().parent_path().parent_path() / "test-output";
  std::filesystem::create_directories(dir);
  return dir;
}

void grab(int widget, const std::string& name) {
  QWidget* w = gui::detail::widgetOf(widget);
  ASSERT_NE(w, nullptr);
  QApplication::processEvents();
  const QImage shot = w->grab().toImage();
  ASSERT_FALSE(shot.isNull()) << name;
  EXPECT_TRUE(shot.save(QString::fromStdString((screenshotDir() / (name + ".png")).string())));
}

TEST_F(Help, ScreenshotsOfThePaneAndThreeSketches) {
  initTaskDefaults(0);
  showHelpText("[HELP Kennw]");
  grab(WidgetIds.masterWindow, "help_pane_kennw");
  grab(WorldWindow.helpPaneIds[2], "help_pane_kennw_detail");
  const struct {
    int number, highlight;
    const char* name;
  } shots[] = {{46, 2, "help_sketch_46_2"}, {9, 4, "help_sketch_9_4"}, {35, 3, "help_sketch_35_3"},
               {4, 1, "help_sketch_4_1"}, {32, 1, "help_sketch_32_1"}, {18, 4, "help_sketch_18_4"},
               {2, 1, "help_sketch_2_1"},   {2, 2, "help_sketch_2_2"},   {4, 3, "help_sketch_4_3"}};
  for (const auto& s : shots) {
    showHelpSketch(s.number, s.highlight);
    grab(GraphicsFrames.sketchFrame, s.name);
  }
  // every sketch with its last highlight on one sheet
  QImage sheet(8 * 240, 5 * 190, QImage::Format_RGB32);
  sheet.fill(Qt::lightGray);
  QPainter painter(&sheet);
  int cell = 0;
  for (const auto& [number, details] : kPartSketches) {
    showHelpSketch(number, details.back());
    QApplication::processEvents();
    const QImage shot = gui::detail::widgetOf(GraphicsFrames.sketchFrame)->grab().toImage();
    const QRect place((cell % 8) * 240 + 2, (cell / 8) * 190 + 16, 236, 172);
    painter.drawImage(place, shot.scaled(place.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    painter.drawText((cell % 8) * 240 + 4, (cell / 8) * 190 + 13,
                     QString("%1/%2").arg(number).arg(details.back()));
    ++cell;
  }
  painter.end();
  EXPECT_TRUE(sheet.save(QString::fromStdString((screenshotDir() / "help_sketches_all.png").string())));
  EXPECT_TRUE(boxes_.empty());
}

// ---- the manual -----------------------------------------------------------------

TEST_F(Help, ManualIsHandedToTheOpenerAsOneArgument) {
  std::vector<std::pair<std::string, std::vector<std::string>>> started;
  const auto previous = gui::setSysCommandLauncher([&](const std::string& p, const std::vector<std::string>& a) {
    started.push_back({p, a});
    return true;
  });
  InstallFolders.helpRoot.blank();
  callHandler(&InputHandlerTable::openManualPage, "lmva");  // "Hilfe zum Programm"
  gui::setSysCommandLauncher(previous);
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].first, "xdg-open");
  ASSERT_EQ(started[0].second.size(), 1u);
  EXPECT_EQ(started[0].second[0], folders::installedProgramRoot() + "Doku/lmva.htm");
  EXPECT_TRUE(std::filesystem::is_regular_file(started[0].second[0]));
  // a help folder of its own: "Doku" beside it; a blank in the path stays in the one argument
  InstallFolders.helpRoot = "/opt/mein programm/Hilf/";
  EXPECT_EQ(manualPagePath("lmva"), "/opt/mein programm/Doku/lmva.htm");
  InstallFolders.helpRoot.blank();
  EXPECT_TRUE(boxes_.empty());
}

// Where the manual puts a command into a menu („entry“ im Menü „menu“), the
// program's menu bar has that menu with that entry, and every menu it names
// is one of the bar's.
TEST_F(Help, MenusTheManualNamesHoldTheEntriesItPutsInThem) {
  auto* window = qobject_cast<QMainWindow*>(gui::detail::widgetOf(WidgetIds.masterWindow));
  ASSERT_NE(window, nullptr);
  std::map<std::string, std::set<std::string>> menus;
  for (QAction* title : window->menuBar()->actions()) {
    if (!title->menu()) continue;
    std::set<std::string>& entries = menus[title->text().remove('&').toStdString()];
    for (QAction* entry : title->menu()->actions())
      if (!entry->isSeparator()) entries.insert(entry->text().remove('&').toStdString());
  }
  ASSERT_TRUE(menus.count("Datei"));
  std::string html = testenv::readFile(folders::installedProgramRoot() + "Doku/lmva.htm");
  ASSERT_FALSE(html.empty());
  std::replace(html.begin(), html.end(), '\n', ' ');
  const textpattern::Pattern inMenu("„([^“]+)“ im Menü „([^“]+)“");
  int placed = 0;
  for (const auto& m : inMenu.allIn(html)) {
    ++placed;
    SCOPED_TRACE(m[0]);
    ASSERT_TRUE(menus.count(m[2])) << "no menu " << m[2];
    EXPECT_TRUE(menus.at(m[2]).count(m[1])) << "no entry " << m[1];
  }
  EXPECT_GE(placed, 3);
  const textpattern::Pattern menu("Menü „([^“]+)“");
  for (const auto& m : menu.allIn(html)) EXPECT_TRUE(menus.count(m[1])) << "no menu " << m[1];
}

TEST_F(Help, EveryLocalLinkOfTheManualResolves) {
  const std::string page = folders::installedProgramRoot() + "Doku/lmva.htm";
  const std::string html = testenv::readFile(page);
  ASSERT_FALSE(html.empty());
  std::set<std::string> ids;
  const textpattern::Pattern id(R"re(\bid="([^"]+)")re");
  for (const auto& m : id.allIn(html)) ids.insert(m[1]);
  const textpattern::Pattern href(R"re(\bhref="([^"]+)")re");
  int links = 0;
  for (const auto& m : href.allIn(html)) {
    const std::string target = m[1];
    SCOPED_TRACE(target);
    if (target.find("://") != std::string::npos || target.rfind("mailto:", 0) == 0) continue;
    ++links;
    const size_t hash = target.find('#');
    const std::string file = target.substr(0, hash);
    if (!file.empty()) {
      EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(page).parent_path() / file));
    }
    if (hash != std::string::npos && file.empty()) {
      EXPECT_TRUE(ids.count(target.substr(hash + 1)));
    }
  }
  EXPECT_GE(links, 7);
  for (const char* part : {"id=\"start\"", "id=\"eingabe\"", "id=\"rechnen\"", "id=\"ausdruck\"", "id=\"stapel\"",
                           "id=\"dateien\"", "-C"})
    EXPECT_NE(html.find(part), std::string::npos) << part;
}

}  // namespace
