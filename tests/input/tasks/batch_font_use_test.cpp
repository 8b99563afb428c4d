// test-timeout: 300
// A batch run without a screen measures no text with the toolkit's fonts:
// its first measurement would load the font database (fontconfig and the
// font files), which costs such a run more than its calculation, for a help
// sketch or a view nobody sees. The program is started as main starts
// "-c": batch mode, the set-up of a run without a screen, the program's
// routines and data, then the main program on the command-line argument
// until it ends. The kit counts every text it measures or paints with a
// toolkit font (gfx::ToolkitFontUse).
// The same task opened in a window measures its help sketch: the count is
// live, and the sketch is drawn whole there.
#include "input/tasks/task_commands_fixture.h"

#include "input/program_routines.h"
#include "kit/graphics/font_use.h"
#include "kit/graphics/graphics.h"
#include "report/batch_summary.h"

namespace tasktest {
namespace {

class BatchFontUse : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = folder("schriften-im-stapellauf");
    previousFolder_ = fs::current_path();
    fs::current_path(dir_);  // where a run's results line lands
    boxes.clear();
  }
  void TearDown() override {
    fs::current_path(previousFolder_);
    if (boxHandlerReplaced_) startedprogram::release(previousBox_);
    gui::setBatchMode(false);
    gfx::setScreenOff(false);
    gui::setPlainWidgets(false);
    WindowSettings.layerPagesOnFirstUse = 0;
  }

  std::string copyOf(const std::string& name) {
    const std::string to = dir_ + "/" + name;
    fs::copy_file(example(name), to, fs::copy_options::overwrite_existing);
    return to;
  }

  // Puts the program in place as main does before its main program: with
  // `batchAndEnd` the batch mode and the set-up of a run without a screen,
  // then the routines and data. The box handler, replaced after
  // installProgram, records the boxes.
  void prepareAsMain(bool batchAndEnd) {
    startedprogram::clearStartUpRecords();
    RecentTaskPaths = RecentTaskPathsRecord{};
    ProgramControl.programState = kStateOk;
    gui::setBatchMode(batchAndEnd);
    setUpRunWithoutScreen(batchAndEnd);
    ASSERT_TRUE(installProgram());
    const gui::BoxHandler previous = gui::setBoxHandler([](const gui::BoxRequest& r) {
      boxes.push_back({cp1252::toUtf8(r.caption), cp1252::toUtf8(r.text), r.buttons});
      return gui::defaultAnswer(r);
    });
    if (!boxHandlerReplaced_) previousBox_ = previous;
    boxHandlerReplaced_ = true;
  }

  std::string dir_;
  fs::path previousFolder_;
  gui::BoxHandler previousBox_;
  bool boxHandlerReplaced_ = false;
};

TEST_F(BatchFontUse, BatchRunOfEitherExampleMeasuresNoTextWithTheToolkitsFonts) {
  for (const char* name : {"beispiel.lmv", "schichten-grundwasser-lasten.lmv"}) {
    SCOPED_TRACE(name);
    const std::string task = copyOf(name);
    prepareAsMain(true);
    ASSERT_TRUE(gfx::screenOff()) << "the offscreen platform puts no window on a screen";
    gfx::ToolkitFontUse = gfx::ToolkitFontUseRecord{};
    const int exitCode = runMainProgram(task + "-c");
    // The run did read, calculate and report the task.
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(MainLoopState.stopRequested, 1);
    EXPECT_NE(summaryOfLastRun().find("Grundbruch"), std::string::npos);
    EXPECT_TRUE(fs::exists(dir_ + "/" + fs::path(task).stem().string() + ".rtf"));
    EXPECT_EQ(gfx::ToolkitFontUse.measurements, 0);
    gui::setBatchMode(false);
    gfx::setScreenOff(false);
    gui::setPlainWidgets(false);
    WindowSettings.layerPagesOnFirstUse = 0;
  }
  EXPECT_TRUE(boxes.empty()) << boxes.front().caption << ": " << boxes.front().text;
}

TEST_F(BatchFontUse, TaskOpenedInTheWindowMeasuresItsHelpSketch) {
  const std::string task = copyOf("beispiel.lmv");
  prepareAsMain(false);
  ASSERT_FALSE(gfx::screenOff());
  gfx::ToolkitFontUse = gfx::ToolkitFontUseRecord{};
  startUpMainProgram(task);
  drain();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  EXPECT_GT(gfx::ToolkitFontUse.measurements, 0);
  EXPECT_TRUE(boxes.empty()) << boxes.front().caption << ": " << boxes.front().text;
}

}  // namespace
}  // namespace tasktest
