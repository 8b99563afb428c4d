// test-timeout: 600
// The task file commands through the program's menu and toolbar: new,
// edit, save, open (same bytes), save under a new name, delete with and
// without consent, a deletion that fails; every cancel keeps the changed
// input and its undo history; a sample task read into the pages and read
// back writes the bytes it was read from; "Aufgabe neu" without a footer
// template goes on without footer lines.
#include "input/tasks/task_commands_fixture.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QLineEdit>
#include <QTabWidget>
#include <functional>
#include <vector>

#include "input/tasks/task_status.h"
#include "kit/settings/folders.h"
#include "input/tasks/task_transfer.h"
#include "model/taskfile/task_file.h"
#include "support/text_pattern.h"

namespace tasktest {
namespace {

bool titleHas(const std::string& text) {
  gui::WidgetInfo info;
  gui::enqWidgetInfo(WidgetIds.masterWindow, info);
  return cp1252::toUtf8(info.text).find(text) != std::string::npos;
}

int status(int widget) {
  gui::WidgetInfo info;
  gui::enqWidgetInfo(widget, info);
  return info.status;
}

// "Aufgabe neu" without an open task, named `name` in `dir`.
void createTask(const std::string& dir, const std::string& name) {
  choices.push_back({dir, name});
  post(CallbackWidgetIds.newTaskEntry);
}

TEST_F(TaskCommands, NewEditSaveOpenGiveTheSameBytes) {
  const std::string dir = folder("neu");
  createTask(dir, "wand");
  ASSERT_EQ(browsers.size(), 1u);
  EXPECT_EQ(browsers[0].title, "Neue Aufgabe speichern unter");
  EXPECT_EQ(TaskPaths.taskPath.str(), dir + "/wand.lmv");
  EXPECT_FALSE(fs::exists(dir + "/wand.lmv"));  // only a save writes it
  EXPECT_TRUE(titleHas("[" + dir + "/wand.lmv]"));
  EXPECT_EQ(status(CallbackWidgetIds.saveTaskIcon), 1);
  EXPECT_EQ(MessageLog.inputModified, 0);

  // A blank project name would be derived from the folders on the next read.
  typeInto(CallbackWidgetIds.projectNameEntry, "Nordwand");
  EXPECT_EQ(TaskTexts.projectName.str(), "Nordwand");
  typeLine(1, "Stützwand Nord");
  EXPECT_NE(MessageLog.inputModified, 0);
  EXPECT_GT(UndoBuffer.entryCount, 0);
  post(CallbackWidgetIds.saveTaskIcon);
  EXPECT_EQ(MessageLog.inputModified, 0);
  EXPECT_EQ(UndoBuffer.entryCount, 0);
  ASSERT_FALSE(bytes(dir + "/wand.lmv").empty());

  // Opened and saved: the task as the pages show it. Opened and saved once
  // more: the same bytes.
  TaskTexts.generalLines[1] = "anders";
  openFromMenu(dir + "/wand.lmv");
  EXPECT_EQ(TaskTexts.generalLines[1].str(), W("Stützwand Nord"));
  EXPECT_EQ(browsers.back().title, "Aufgabe modifizieren");
  EXPECT_EQ(MessageLog.inputModified, 0);
  post(CallbackWidgetIds.saveTaskEntry);
  const std::string once = bytes(dir + "/wand.lmv");
  openFromMenu(dir + "/wand.lmv");
  post(CallbackWidgetIds.saveTaskEntry);
  EXPECT_EQ(firstDifference(bytes(dir + "/wand.lmv"), once), -1);
}

// The project name keeps the 80 characters the task file holds: a name of
// 80 read from a file shows whole in its entry and stays whole after an edit
// elsewhere and a save (the entry took 60 and the save cut the rest); typed,
// the entry takes 80 and no more; its help names that number.
TEST_F(TaskCommands, TheProjectNameKeepsTheEightyCharactersTheFileHolds) {
  const std::string dir = folder("projektname");
  std::string name = W("Stützwand Nordhang, Bauabschnitt 2, Achse 14 bis 27, Variante Hohlblöcke ");
  for (char digit = '0'; name.size() < 80; digit = digit == '9' ? '0' : static_cast<char>(digit + 1)) name += digit;
  ASSERT_EQ(name.size(), sizeof(TaskTexts.projectName.c));
  // The file: the example with the long name.
  fs::copy_file(example("beispiel.lmv"), dir + "/lang.lmv", fs::copy_options::overwrite_existing);
  openFromMenu(dir + "/lang.lmv");
  TaskTexts.projectName = name;
  ASSERT_TRUE(writeTaskFile());

  openFromMenu(dir + "/lang.lmv");
  ASSERT_EQ(TaskTexts.projectName.str(), name);
  EXPECT_EQ(gui::enqTextSetting(CallbackWidgetIds.projectNameEntry), name);
  typeLine(1, "geändert");
  post(CallbackWidgetIds.saveTaskIcon);
  ASSERT_EQ(MessageLog.inputModified, 0);
  openFromMenu(dir + "/lang.lmv");
  EXPECT_EQ(TaskTexts.projectName.str(), name);
  EXPECT_EQ(TaskTexts.generalLines[1].str(), W("geändert"));

  // Typed: 90 characters give the first 80.
  typeInto(CallbackWidgetIds.projectNameEntry, (std::string(80, 'a') + std::string(10, 'b')).c_str());
  EXPECT_EQ(TaskTexts.projectName.str(), std::string(80, 'a'));

  // The help says what the entry takes.
  auto* entry = qobject_cast<QLineEdit*>(qt(CallbackWidgetIds.projectNameEntry));
  ASSERT_NE(entry, nullptr);
  const std::string help = bytes(testenv::sourceDir() + "data/help/lmva_rtf.txt");
  const size_t section = help.find("@ ProjText");
  ASSERT_NE(section, std::string::npos);
  const std::string text = help.substr(section, help.find("\n@ ", section + 1) - section);
  textpattern::Match m;
  ASSERT_TRUE(textpattern::Pattern(R"(bis (\d+) Zeichen)").foundIn(text, m)) << text;
  EXPECT_EQ(std::stoi(m[1]), entry->maxLength());
  EXPECT_EQ(entry->maxLength(), static_cast<int>(sizeof(TaskTexts.projectName.c)));
}

TEST_F(TaskCommands, SaveAsWritesTheNewNameAndKeepsTheOld) {
  const std::string dir = folder("unter");
  createTask(dir, "a.lmv");
  post(CallbackWidgetIds.saveTaskIcon);
  const std::string first = bytes(dir + "/a.lmv");
  typeLine(2, "Variante");
  choices.push_back({dir, "b"});
  post(CallbackWidgetIds.saveTaskAsIcon);
  EXPECT_EQ(browsers.back().title, "Aufgabe speichern unter ...");
  EXPECT_EQ(TaskPaths.taskPath.str(), dir + "/b.lmv");
  EXPECT_EQ(firstDifference(bytes(dir + "/a.lmv"), first), -1);
  EXPECT_NE(firstDifference(bytes(dir + "/b.lmv"), first), -1);
  EXPECT_EQ(MessageLog.inputModified, 0);
  EXPECT_EQ(RecentTaskPaths.paths[1].str(), dir + "/b.lmv");
  EXPECT_TRUE(titleHas("b.lmv]"));
  // The browser cancelled: the name and the flag stay.
  typeLine(3, "noch offen");
  const int entries = UndoBuffer.entryCount;
  post(CallbackWidgetIds.saveTaskAsEntry);
  EXPECT_EQ(TaskPaths.taskPath.str(), dir + "/b.lmv");
  EXPECT_NE(MessageLog.inputModified, 0);
  EXPECT_EQ(UndoBuffer.entryCount, entries);
}

TEST_F(TaskCommands, ChosenNamesGetTheTaskExtension) {
  struct Case {
    const char* typed;
    const char* saved;
  };
  const Case cases[] = {{"wand", "wand.lmv"}, {"wand.LMV", "wand.LMV"}, {"wand.Lmv", "wand.Lmv.lmv"}};
  for (const Case& c : cases) {
    std::string path;
    ASSERT_TRUE(combineChosenPath("/d", c.typed, path));
    EXPECT_EQ(path, std::string("/d/") + c.saved);
  }
  std::string path;
  boxes.clear();
  EXPECT_FALSE(combineChosenPath("/d", std::string(520, 'x'), path));
  EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(TaskCommands, CancelsKeepTheChangedInputAndItsUndoHistory) {
  const std::string dir = folder("abbruch");
  createTask(dir, "t");
  post(CallbackWidgetIds.saveTaskIcon);
  createTask(dir, "u");  // the copy branch: a task is open
  typeLine(1, "geändert");
  const int entries = UndoBuffer.entryCount;
  const std::string path = TaskPaths.taskPath.str();
  ASSERT_NE(MessageLog.inputModified, 0);

  // Open: browser cancelled.
  post(CallbackWidgetIds.openTaskIcon);
  // Open: a file chosen, the question answered Yes, the save then failing
  // (a folder stands where the task file goes).
  fs::remove(path);
  fs::create_directories(path + "/belegt");
  boxAnswers = {gui::kAnswerYes};
  openFromMenu(dir + "/t.lmv");
  fs::remove_all(path);
  // "Aufgabe neu": the copy's browser cancelled.
  boxAnswers = {gui::kAnswerNo, gui::kAnswerYes};
  post(CallbackWidgetIds.newTaskIcon);
  // "Aufgabe berechnen" answered No: the run goes on, the input stays changed.
  boxAnswers = {gui::kAnswerNo};
  post(CallbackWidgetIds.computeTaskEntry);

  EXPECT_EQ(TaskPaths.taskPath.str(), path);
  EXPECT_NE(MessageLog.inputModified, 0);
  EXPECT_GE(UndoBuffer.entryCount, entries);
  EXPECT_EQ(TaskTexts.generalLines[1].str(), W("geändert"));
}

TEST_F(TaskCommands, OpeningAsksToSaveChangedInput) {
  const std::string dir = folder("frage");
  createTask(dir, "alt");
  post(CallbackWidgetIds.saveTaskIcon);
  createTask(dir, "zweite");
  post(CallbackWidgetIds.saveTaskIcon);
  typeLine(1, "gespeichert?");
  boxes.clear();
  boxAnswers = {gui::kAnswerYes};
  openFromMenu(dir + "/alt.lmv");
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes[0].caption, "Daten speichern");
  EXPECT_EQ(TaskPaths.taskPath.str(), dir + "/alt.lmv");
  EXPECT_NE(bytes(dir + "/zweite.lmv").find("gespeichert?"), std::string::npos);
  // No: discarded, the file keeps what it had.
  typeLine(1, "verworfen");
  boxAnswers = {gui::kAnswerNo};
  openFromMenu(dir + "/zweite.lmv");
  EXPECT_EQ(bytes(dir + "/alt.lmv").find("verworfen"), std::string::npos);
  EXPECT_EQ(MessageLog.inputModified, 0);
}

TEST_F(TaskCommands, DeleteWithAndWithoutConsent) {
  const std::string dir = folder("loeschen");
  createTask(dir, "weg");
  post(CallbackWidgetIds.saveTaskIcon);
  testenv::writeFile(dir + "/weg.rtf", "{\\rtf1 alt}");
  boxAnswers = {gui::kAnswerNo};
  boxes.clear();
  post(CallbackWidgetIds.deleteTaskIcon);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Daten löschen");
  EXPECT_EQ(boxes[0].text, "Achtung:||Sollen die Daten witklich gelöscht werden ?||Aufgabe: " + dir + "/weg.lmv" +
                               "|Bericht: " + dir + "/weg.rtf");
  EXPECT_TRUE(fs::exists(dir + "/weg.lmv"));
  EXPECT_EQ(status(CallbackWidgetIds.saveTaskIcon), 1);

  // A file that cannot be deleted (here a folder with content in its
  // place): the deletion is reported, the task stays open.
  const std::string saved = bytes(dir + "/weg.lmv");
  fs::remove(dir + "/weg.lmv");
  fs::create_directories(dir + "/weg.lmv/inhalt");
  boxes.clear();
  boxAnswers = {gui::kAnswerYes};
  post(CallbackWidgetIds.deleteTaskIcon);
  fs::remove_all(dir + "/weg.lmv");
  testenv::writeFile(dir + "/weg.lmv", saved);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NE(boxes[1].text.find("weg.lmv"), std::string::npos);
  EXPECT_FALSE(TaskPaths.taskPath.isBlank());
  EXPECT_EQ(status(CallbackWidgetIds.saveTaskIcon), 1);

  boxAnswers = {gui::kAnswerYes};
  post(CallbackWidgetIds.deleteTaskIcon);
  EXPECT_FALSE(fs::exists(dir + "/weg.lmv"));
  EXPECT_FALSE(fs::exists(dir + "/weg.rtf"));
  EXPECT_TRUE(TaskPaths.taskPath.isBlank());
  EXPECT_EQ(status(CallbackWidgetIds.saveTaskIcon), 0);
  EXPECT_EQ(MessageLog.inputModified, 0);
  for (int i = 1; i <= WindowSettings.recentCount; ++i) EXPECT_NE(RecentTaskPaths.paths[i].str(), dir + "/weg.lmv");
}

// Saving drops the report of the former input beside the task; one that
// cannot be removed (here a folder with content under its name) is named
// with the cause, not taken for a file a word processor holds open.
TEST_F(TaskCommands, ASaveSaysWhyTheFormerReportStays) {
  const std::string dir = folder("bericht-ordner");
  createTask(dir, "mit");
  post(CallbackWidgetIds.saveTaskIcon);
  fs::create_directories(dir + "/mit.rtf/inhalt");
  typeLine(1, "geändert");
  boxes.clear();
  post(CallbackWidgetIds.saveTaskIcon);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Dateifehler");
  EXPECT_EQ(boxes[0].text, "Die Ergebnisdatei " + dir +
                               "/mit.rtf der früheren Eingaben kann nicht entfernt werden: sie ist ein Ordner mit "
                               "Inhalt.");
  EXPECT_NE(bytes(dir + "/mit.lmv").find(cp1252::fromUtf8("geändert")), std::string::npos);
  EXPECT_TRUE(fs::is_directory(dir + "/mit.rtf/inhalt"));
}

// Root passes over permission bits through CAP_DAC_OVERRIDE and its
// neighbours; while this lives they leave the thread's effective set (the
// permitted set keeps them, so they come back at the end), and a folder
// without write permission refuses root as it refuses any user.
class PermissionBitsBind {
 public:
  PermissionBitsBind() {
    if (::geteuid() != 0) return;
    __user_cap_header_struct head{_LINUX_CAPABILITY_VERSION_3, 0};
    if (::syscall(SYS_capget, &head, saved_) != 0) return;
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
      lowered[cap / 32].effective &= ~(1u << (cap % 32));
    dropped_ = ::syscall(SYS_capset, &head, lowered) == 0;
  }
  ~PermissionBitsBind() {
    if (!dropped_) return;
    __user_cap_header_struct head{_LINUX_CAPABILITY_VERSION_3, 0};
    ::syscall(SYS_capset, &head, saved_);
  }
  PermissionBitsBind(const PermissionBitsBind&) = delete;
  PermissionBitsBind& operator=(const PermissionBitsBind&) = delete;
  bool binds() const { return ::geteuid() != 0 || dropped_; }

 private:
  __user_cap_data_struct saved_[2] = {};
  bool dropped_ = false;
};

// "Aufgabe speichern" that cannot write the task file names the file and
// the cause the system gave, under the title of every file box: a folder
// without write permission, a folder where the file should be. The program
// goes on, the changed input stays unsaved and the previous file unchanged.
TEST_F(TaskCommands, AFailedSaveNamesTheFileAndTheCause) {
  struct Case {
    const char* name;
    std::function<void(const std::string& dir, const std::string& task)> block;
    std::function<std::string(const std::string& dir, const std::string& task)> cause;
    bool needsPermissionBits;
  };
  const std::vector<Case> cases = {
      {"schreibgeschuetzt",
       [](const std::string& dir, const std::string&) {
         fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
       },
       [](const std::string& dir, const std::string&) {
         return "im Ordner " + dir + " darf nicht geschrieben werden (keine Berechtigung)";
       },
       true},
      {"ordner",
       [](const std::string&, const std::string& task) {
         fs::remove(task);
         fs::create_directories(task + "/inhalt");
       },
       [](const std::string&, const std::string& task) { return task + " ist ein Ordner"; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string dir = folder(std::string("speichern-") + c.name);
    const std::string task = dir + "/wand.lmv";
    createTask(dir, "wand");
    post(CallbackWidgetIds.saveTaskIcon);
    ASSERT_TRUE(fs::is_regular_file(task));
    typeLine(1, "geändert");
    ASSERT_NE(MessageLog.inputModified, 0);
    c.block(dir, task);
    const std::string before = fs::is_regular_file(task) ? bytes(task) : std::string();
    boxes.clear();
    {
      PermissionBitsBind bind;
      if (c.needsPermissionBits && !bind.binds()) {
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace);
        GTEST_SKIP() << "root may not drop CAP_DAC_OVERRIDE here (capset refused)";
      }
      post(CallbackWidgetIds.saveTaskIcon);
    }
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Fehler beim Öffnen der Datei");
    EXPECT_EQ(boxes[0].text, "Die Datei  " + task +
                                 " kann nicht geöffnet werden oder nicht beschrieben werden: " +
                                 c.cause(dir, task) + ".");
    EXPECT_EQ(MainLoopState.stopRequested, 0);
    EXPECT_NE(MessageLog.inputModified, 0);
    EXPECT_EQ(TaskPaths.taskPath.str(), task);
    if (!before.empty()) {
      EXPECT_EQ(bytes(task), before);
    }
    EXPECT_FALSE(fs::exists(task + ".tmp~"));
    MessageLog.inputModified = 0;  // the next task opens without asking
  }
}

// The samples store the report switches as the output options page gives
// them back, so they survive the pages byte for byte.
TEST_F(TaskCommands, SampleTasksComeBackFromThePagesByteForByte) {
  for (const char* name : {"beispiel.lmv", "schichten-grundwasser-lasten.lmv"}) {
    SCOPED_TRACE(name);
    const std::string dir = folder(std::string("probe-") + name);
    fs::copy_file(example(name), dir + "/" + name, fs::copy_options::overwrite_existing);
    openFromMenu(dir + "/" + name);
    ASSERT_EQ(TaskPaths.taskPath.str(), dir + "/" + name);
    EXPECT_EQ(MessageLog.inputModified, 0);
    post(CallbackWidgetIds.saveTaskIcon);
    EXPECT_EQ(firstDifference(bytes(dir + "/" + name), bytes(example(name))), -1);
  }
}

TEST_F(TaskCommands, NewTaskWithoutFooterTemplateGoesOnWithoutFooter) {
  const std::string footer = folders::machineDataDir() + "tvkfoot.rtf";
  const std::string kept = bytes(footer);
  fs::remove(footer);
  UiState.footerLineCount = 3;
  boxes.clear();
  createTask(folder("ohnefuss"), "f");
  testenv::writeFile(footer, kept);
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes[0].caption, "Fehler mit Datei");
  EXPECT_EQ(MainLoopState.stopRequested, 0);
  EXPECT_FALSE(TaskPaths.taskPath.isBlank());
  EXPECT_EQ(UiState.footerLineCount, 0);
}

TEST_F(TaskCommands, FooterTemplateLinesBecomeTheNewTasksFooter) {
  const std::string footer = folders::machineDataDir() + "tvkfoot.rtf";
  const std::string kept = bytes(footer);
  std::string thirty;
  for (int i = 1; i <= 30; ++i) thirty += "Zeile " + std::to_string(i) + "\r\n";
  testenv::writeFile(footer, thirty);
  createTask(folder("fuss"), "f");
  testenv::writeFile(footer, kept);
  EXPECT_EQ(UiState.footerLineCount, 25);
  EXPECT_EQ(FooterLines.lines[25].str(), "Zeile 25");
  // Every line in use is shown, the first cut at 112, the others at 119.
  const std::string doc = footerLinesDocument();
  EXPECT_EQ(doc.rfind("{\\rtf1 {Zeile 1", 0), 0u);
  EXPECT_NE(doc.find("{Zeile 25"), std::string::npos);
  EXPECT_EQ(doc.back(), '}');
  UiState.footerLineCount = 1;
  FooterLines.lines[1] = "kurz";
  EXPECT_EQ(footerLinesDocument(), "{\\rtf1 {kurz" + std::string(108, ' ') + "\\par }}");
}

// Without a task the commands and pages that need one are greyed; opening a
// task makes them usable. Reading the pages back (each open, new and undo
// does) is no change: with a sample open, a cancelled browser and the next
// open ask nothing and leave nothing to undo, and an undo at once changes
// nothing, so the task saved then keeps its bytes.
TEST_F(TaskCommands, StartUpGreysTheTaskWidgetsAndReadingThePagesBackIsNoChange) {
  const int needTask[] = {CallbackWidgetIds.saveTaskIcon, CallbackWidgetIds.saveTaskEntry, WidgetIds.wallPage,
                          WidgetIds.layersPage, CallbackWidgetIds.projectNameEntry, CallbackWidgetIds.testInputIcon};
  for (int widget : needTask) EXPECT_EQ(status(widget), 0) << widget;
  EXPECT_EQ(status(CallbackWidgetIds.undoIcon), 0);
  EXPECT_EQ(status(CallbackWidgetIds.openTaskEntry), 1);
  // The greyed page "Texte" stays in front; greying turned no page.
  EXPECT_EQ(gui::pendingActions(), 0);
  auto* tabs = qobject_cast<QTabWidget*>(qt(CallbackWidgetIds.inputTabBox));
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->currentWidget(), qt(CallbackWidgetIds.textsPage));
  shelltest::saveScreenshot(WidgetIds.masterWindow, "tasks_start_without_task");

  const std::string dir = folder("unveraendert");
  for (const char* name : {"beispiel.lmv", "schichten-grundwasser-lasten.lmv"})
    fs::copy_file(example(name), dir + "/" + name, fs::copy_options::overwrite_existing);
  const std::string path = dir + "/schichten-grundwasser-lasten.lmv";
  openFromMenu(path);
  ASSERT_EQ(TaskPaths.taskPath.str(), path);
  for (int widget : needTask) EXPECT_EQ(status(widget), 1) << widget;
  EXPECT_EQ(UndoBuffer.entryCount, 0);
  EXPECT_EQ(UndoBuffer.grouping, 0);

  boxes.clear();
  post(CallbackWidgetIds.openTaskIcon);  // browser cancelled
  EXPECT_EQ(MessageLog.inputModified, 0);
  EXPECT_EQ(UndoBuffer.entryCount, 0);
  post(CallbackWidgetIds.undoIcon + kSelectOffset);
  EXPECT_EQ(MessageLog.inputModified, 0);
  post(CallbackWidgetIds.saveTaskIcon);
  EXPECT_EQ(firstDifference(bytes(path), bytes(example("schichten-grundwasser-lasten.lmv"))), -1);

  openFromMenu(dir + "/beispiel.lmv");
  EXPECT_EQ(TaskPaths.taskPath.str(), dir + "/beispiel.lmv");
  for (const Box& b : boxes) EXPECT_NE(b.caption, "Daten speichern") << b.text;
}

}  // namespace
}  // namespace tasktest
