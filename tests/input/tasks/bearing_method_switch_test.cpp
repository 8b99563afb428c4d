// test-timeout: 300
// The bearing method switched 4 -> 8 -> 4 on the checks page, through the
// program's real start-up: each change of the method loads the chosen
// method's partial factors for its design situation into the seven bearing
// factors (the page's reader does so on every change of the method, and
// "Anfangswerte setzen" does the same), so the values typed for method 4
// before give way to its table's; every other value the user set (the
// slope factors among them) stays as typed, and one undo per change gives
// the factors typed back.
#include <set>
#include <string>
#include <vector>

#include "bearing/foundation_load.h"
#include "input/tasks/task_commands_fixture.h"
#include "input/tasks/task_image.h"
#include "input/tasks/user_actions.h"
#include "kit/gui/controls.h"
#include "model/records/calc_options.h"
#include "model/records/partial_factors.h"

namespace tasktest {
namespace {

class BearingMethodSwitch : public TaskCommands {
 protected:
  void SetUp() override {
    TaskCommands::SetUp();
    const std::string dir = folder("verfahren");
    fs::copy_file(example("beispiel.lmv"), dir + "/wand.lmv", fs::copy_options::overwrite_existing);
    openFromMenu(dir + "/wand.lmv");
    ASSERT_FALSE(TaskPaths.taskPath.isBlank());
  }
  // The method chosen in the list as a user does (the list's callback).
  static void chooseMethod(int method) {
    const int list = CallbackWidgetIds.bearingMethodCombo;
    ASSERT_TRUE(showPageOf(list));
    gui::setListEntry(list, gui::kListSelect, method, "");
    post(list);
    ASSERT_EQ(CalcOptions.bearingMethod, method);
  }
  // The seven bearing factors of the task.
  static std::vector<float> bearingFactors() {
    const PartialFactorsRecord& f = PartialFactors;
    return {f.brgFrictionFactor,  f.brgCohesionFactor,   f.brgPermanentFactor, f.brgVariableFactor,
            f.brgResistanceFactor, f.brgSlidingFactor, f.brgWaterFactor};
  }
};

TEST_F(BearingMethodSwitch, EachChangeLoadsTheMethodsTableAndLeavesTheRestAsTyped) {
  chooseMethod(4);
  // The user's factors under method 4.
  const auto& entry = PageWidgetIds.bearingFactorEntries;
  typeIntoEntry(entry[3], "1,35");
  typeIntoEntry(entry[4], "1,5");
  typeIntoEntry(entry[6], "1,4");
  typeIntoEntry(WidgetIds.slidingFactorEntry, "1,1");
  typeIntoEntry(entry[5], "1,35");
  typeIntoEntry(CallbackWidgetIds.slopePermanentFactorEntry, "1,2");
  typeIntoEntry(CallbackWidgetIds.slopeFrictionFactorEntry, "1,3");
  ASSERT_EQ(PartialFactors.brgPermanentFactor, 1.35f);
  ASSERT_EQ(PartialFactors.brgSlidingFactor, 1.1f);
  const std::vector<float> typed = bearingFactors();
  const taskimage::Image before = taskimage::current();

  chooseMethod(8);
  chooseMethod(4);
  // Method 4's table for the task's design situation.
  const PartialFactorsRecord kept = PartialFactors;
  applyDesignSituationFactors(4, CalcOptions.designSituation);
  const std::vector<float> table = bearingFactors();
  PartialFactors = kept;
  EXPECT_EQ(bearingFactors(), table);
  // Only the bearing factors and the method's words changed.
  std::set<std::string> changedGroups;
  for (const auto& d : taskimage::differences(before, taskimage::current())) changedGroups.insert(d.group);
  std::set<std::string> allowed = {"Bemessungssituation"};
  for (int n = 1; n <= kCalcOptionsWords; ++n) allowed.insert(taskimage::switchGroup(n));
  for (const std::string& g : changedGroups)
    EXPECT_TRUE(g.rfind("Beiwert Grundbruch", 0) == 0 || allowed.count(g) == 1) << g;
  EXPECT_EQ(PartialFactors.slopePermanentFactor, 1.2f);
  EXPECT_EQ(PartialFactors.slopeFrictionFactor, 1.3f);
  // Two undos, one per change: the factors as typed.
  post(CallbackWidgetIds.undoIcon + kSelectOffset);
  post(CallbackWidgetIds.undoIcon + kSelectOffset);
  EXPECT_EQ(CalcOptions.bearingMethod, 4);
  EXPECT_EQ(bearingFactors(), typed);
}

}  // namespace
}  // namespace tasktest
