// A batch calculation ("lomavera <task>-c") leaves the settings file alone:
// several may run at once, and none may race the others (or the user's open
// program) on that file. Started as a user starts it, as a child process with
// a settings path of the test's own.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <string>

#include "support/test_env.h"
#include "support/test_folder.h"

namespace {

// Runs the program on the sample task with "-c" in `folder`, the settings
// file at `settings`; the exit code (-1 when it did not end normally).
int calculateBatchSettings(const std::filesystem::path& folder, const std::filesystem::path& settings) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("LOMAVERA_SETTINGS", QString::fromStdString(settings.string()));
  p.setProcessEnvironment(env);
  p.setWorkingDirectory(QString::fromStdString(folder.string()));
  // A copy in the folder: the run writes its report next to the task.
  const std::filesystem::path task = folder / "beispiel.lmv";
  std::filesystem::copy_file(testenv::sourceDir() + "examples/beispiel.lmv", task,
                             std::filesystem::copy_options::overwrite_existing);
  p.start(QString::fromUtf8(LMV_PROGRAM), QStringList{QString::fromStdString(task.string() + "-c")});
  if (!p.waitForFinished(240000)) return -1;
  return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

}  // namespace

TEST(BatchSettings, ACalculationWritesNoSettingsFile) {
  const testenv::TestFolder own("settings-none");
  const std::filesystem::path folder = own.dir();
  const std::filesystem::path settings = folder / "config" / "Tornvik.conf";
  ASSERT_EQ(calculateBatchSettings(folder, settings), 0);
  EXPECT_FALSE(std::filesystem::exists(settings));
  EXPECT_FALSE(std::filesystem::exists(folder / "config"));
}

// A settings file that differs from the task's values (another last task
// folder, a font size) stays byte for byte as it was, comment included.
TEST(BatchSettings, ACalculationLeavesAnExistingSettingsFileAsItWas) {
  const testenv::TestFolder own("settings-kept");
  const std::filesystem::path folder = own.dir();
  const std::filesystem::path settings = folder / "Tornvik.conf";
  const std::string before =
      "; edited by hand\n[software]\ntornvik\\lmvaroot=/nirgendwo/\ntornvik\\fontsize=12\n";
  ASSERT_TRUE(testenv::writeFile(settings.string(), before));
  ASSERT_EQ(calculateBatchSettings(folder, settings), 0);
  EXPECT_EQ(testenv::readFile(settings.string()), before);
}
