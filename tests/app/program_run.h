// The program started as a user starts it, as a child process: in a folder of
// the test's own, with `folder`/daten as its machine data folder and the
// offscreen platform. Shared by the tests of batch runs.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/test_env.h"

namespace programrun {

struct ProgramRun {
  int exitCode = -1;  // -1 when it crashed or did not end in time
  std::string out, err;
  bool finished = false;  // ended within the time given
};

// What a run may get besides the usual: more environment variables, and a
// file size limit (RLIMIT_FSIZE, bytes; 0 none) that stands in for a full
// disk: a write beyond it fails as on a full disk (SIGXFSZ is ignored in the
// child, so the write comes back short instead of ending the program).
struct RunOptions {
  std::vector<std::pair<std::string, std::string>> env;
  rlim_t fileSizeLimit = 0;
  std::vector<std::string> unset;  // variables taken out of the environment
};

// Starts the program in `p` with the one command-line `argument` in `folder`
// (not waiting for it).
inline void startProgram(QProcess& p, const std::string& argument, const std::filesystem::path& folder,
                         const RunOptions& options = {}) {
  p.setWorkingDirectory(QString::fromStdString(folder.string()));
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("LOMAVERA_DATA_DIR", QString::fromStdString((folder / "daten").string()));
  env.insert("QT_QPA_PLATFORM", "offscreen");
  for (const auto& [name, value] : options.env) env.insert(QString::fromStdString(name), QString::fromStdString(value));
  for (const std::string& name : options.unset) env.remove(QString::fromStdString(name));
  p.setProcessEnvironment(env);
  if (options.fileSizeLimit > 0) {
    const rlim_t limit = options.fileSizeLimit;
    p.setChildProcessModifier([limit] {
      std::signal(SIGXFSZ, SIG_IGN);
      const struct rlimit r {limit, limit};
      ::setrlimit(RLIMIT_FSIZE, &r);
    });
  }
  // LMV_TEST_PROGRAM starts another build instead (an older one, to see a
  // test fail before its fix).
  const char* other = std::getenv("LMV_TEST_PROGRAM");
  p.start(QString::fromUtf8(other && *other ? other : LMV_PROGRAM), QStringList{QString::fromStdString(argument)});
}

// Runs the program with the one command-line `argument` in `folder`; a run
// that has not ended after `timeoutMs` is killed.
inline ProgramRun runProgram(const std::string& argument, const std::filesystem::path& folder, int timeoutMs,
                             const RunOptions& options = {}) {
  QProcess p;
  startProgram(p, argument, folder, options);
  ProgramRun r;
  r.finished = p.waitForFinished(timeoutMs);
  if (!r.finished) {
    p.kill();
    p.waitForFinished();
    return r;
  }
  r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = p.readAllStandardOutput().toStdString();
  r.err = p.readAllStandardError().toStdString();
  return r;
}

// An empty folder `name` in the test's temporary folder.
inline std::filesystem::path freshFolder(const std::string& name) {
  const std::filesystem::path f = testenv::tempPath(name);
  std::filesystem::remove_all(f);
  std::filesystem::create_directories(f);
  return f;
}

}  // namespace programrun
