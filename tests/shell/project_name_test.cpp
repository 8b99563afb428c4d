/*
 * Checks that deriveProjectNameFromPath fills a blank project-name field from the task path, and
 * that installShellHooks registers it as the task model's hook.
 */
#include "shell/project_name.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/base/cp1252.h"
#include "kit/base/fixed_text.h"
#include "model/hooks/task_ui_hooks.h"
#include "model/records/records.h"

TEST(ProjectName, BlankNameTakesTheFolderBetweenTheSecondAndTheLastSeparator) {
  const struct {
    const char* path;
    const char* before;
    std::string expected;
  } cases[] = {
      {"/projekte/mauer/a.lmv", "", "mauer"},
      {"/home/anna/projekte/Mauer Süd/a.lmv", "", "anna/projekte/Mauer Süd"},
      {"/projekte/a.lmv", "", ""},               // two separators: nothing
      {"/a.lmv", "", ""},
      {"/projekte/mauer/a.lmv", "Eigener Name", "Eigener Name"},  // a name stays
  };
  for (const auto& c : cases) {
    TaskPaths.taskPath = W(c.path);
    FixedText<80> name;
    name = W(c.before);
    // The name comes from the text between the second and the last '/'. For
    // "/projekte/mauer/a.lmv" that is "mauer". With only two separators that span is empty.
    deriveProjectNameFromPath(name.c, 80);
    EXPECT_EQ(cp1252::toUtf8(name.trimmed()), c.expected) << c.path;
  }
  // Cut to the field.
  TaskPaths.taskPath = "/a/0123456789/x.lmv";
  // Four spaces count as blank. The 4-char field keeps only "0123" and has no terminator, so it is
  // read with an explicit length.
  char shortField[4] = {' ', ' ', ' ', ' '};
  deriveProjectNameFromPath(shortField, 4);
  EXPECT_EQ(std::string(shortField, 4), "0123");
}

TEST(ProjectName, InstalledAsTheTaskModelsHook) {
  installShellHooks();
  EXPECT_EQ(taskUiHooks.deriveProjectNameFromPath, &deriveProjectNameFromPath);
  // This reset keeps later tests from running with the shell's hook still installed.
  taskUiHooks = TaskUiHooks{};
}
