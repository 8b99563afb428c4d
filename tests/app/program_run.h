// The program started as a user starts it, as a child process: in a folder of
// the test's own, with `folder`/daten as its machine data folder and the
// offscreen platform. Shared by the tests of batch runs: the sample task in a
// fresh folder, a copy of the program data as the run's program root, the
// run with its status, standard output and error.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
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
  // The run is held to the permission bits as any user is: a run started by
  // root loses the capabilities that pass over them (reading, writing and
  // searching against the bits, acting as a file's owner), so that a file
  // without read permission or a folder without write permission refuses it.
  bool permissionBitsBind = false;
  // A folder the run sees on a read-only medium: bound read-only onto
  // itself in a mount namespace of the run's own (the test's folder stays
  // writable for the test).
  std::string readOnlyFolder;
  // Words given after the argument, each an argument of its own (a command
  // line of several words as a shell passes it).
  std::vector<std::string> moreArguments;
};

// Exit status of a child that could not be set up as RunOptions asks.
constexpr int kSetupRefused = 125;

// Takes the capabilities that pass over permission bits away from this
// process and every program it starts (the bounding set, so that root does
// not get them back at exec). False when the process may not do so.
inline bool dropPermissionOverride() {
  // Only root gets them back at exec; another user has lost them with the
  // ambient set.
  if (::geteuid() != 0) return ::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0) == 0 || errno == EINVAL;
  for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
    if (::prctl(PR_CAPBSET_READ, cap) == 1 && ::prctl(PR_CAPBSET_DROP, cap) != 0) return false;
  return ::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0) == 0 || errno == EINVAL;
}

// The steps of binding a folder read-only, each of which the system may
// refuse; bindReadOnly answers the one refused (kBound when none was).
enum BindStep : int {
  kBound = 0,
  kNamespaceRefused,      // no mount namespace of its own (no CAP_SYS_ADMIN)
  kRootIsNoMountPoint,    // "/" is no mount point (a chroot): nothing to make private
  kPrivateRefused,        // the mounts could not be made private otherwise
  kBindRefused,           // the folder could not be bound onto itself
  kReadOnlyRefused,       // the bound folder could not be made read-only
};

// Binds `folder` read-only onto itself in a new mount namespace of this
// process; the mounts are made private first, so that nothing of it reaches
// the namespace the test runs in. Answers the step the system refused.
inline BindStep bindReadOnly(const std::string& folder) {
  if (::unshare(CLONE_NEWNS) != 0) return kNamespaceRefused;
  if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    return errno == EINVAL ? kRootIsNoMountPoint : kPrivateRefused;
  if (::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND | MS_REC, nullptr) != 0) return kBindRefused;
  if (::mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
    return kReadOnlyRefused;
  return kBound;
}

// The reason a test skips for when the system refused `step` of binding a
// folder read-only: each names what the machine lacks, whole, as it stands in
// tests/support/skip-reasons.txt.
inline std::string bindRefusal(BindStep step) {
  const std::string head = "no read-only bind mount can be made here (";
  switch (step) {
    case kBound: return {};
    case kNamespaceRefused: return head + "no mount namespace of its own: no CAP_SYS_ADMIN in this user namespace)";
    case kRootIsNoMountPoint:
      return head + "\"/\" is no mount point, as in a chroot, so its mounts cannot be made private)";
    case kPrivateRefused: return head + "the mounts below \"/\" cannot be made private)";
    case kBindRefused: return head + "the folder cannot be bound onto itself)";
    case kReadOnlyRefused: return head + "the bound folder cannot be made read-only)";
  }
  return head + "unknown step)";
}

// The reason a test skips for when root may not drop the capabilities that
// pass over permission bits.
inline constexpr const char* kPermissionOverrideRefusal =
    "root may not drop CAP_DAC_OVERRIDE here (no CAP_SETPCAP): permission bits cannot bind a run";

// Why this machine cannot run a child as RunOptions asks, tried in a child
// of its own; empty when it can.
inline std::string setupRefusal(const RunOptions& options) {
  constexpr int kNoPermissionDrop = 100;
  const pid_t child = ::fork();
  if (child == 0) {
    if (options.permissionBitsBind && !dropPermissionOverride()) ::_exit(kNoPermissionDrop);
    if (!options.readOnlyFolder.empty()) ::_exit(bindReadOnly(options.readOnlyFolder));
    ::_exit(kBound);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return "fork failed";
  const int step = WEXITSTATUS(status);
  if (step == kNoPermissionDrop) return kPermissionOverrideRefusal;
  if (step > kReadOnlyRefused) return "the probe of the mount steps ended with status " + std::to_string(step);
  return bindRefusal(static_cast<BindStep>(step));
}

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
  if (options.fileSizeLimit > 0 || options.permissionBitsBind || !options.readOnlyFolder.empty()) {
    const rlim_t limit = options.fileSizeLimit;
    const bool bind = options.permissionBitsBind;
    const std::string readOnly = options.readOnlyFolder;
    p.setChildProcessModifier([limit, bind, readOnly] {
      if (limit > 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const struct rlimit r {limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &r);
      }
      if (!readOnly.empty() && bindReadOnly(readOnly) != kBound) ::_exit(kSetupRefused);
      if (bind && !dropPermissionOverride()) ::_exit(kSetupRefused);
    });
  }
  // LMV_TEST_PROGRAM starts another build instead (an older one, to see a
  // test fail before its fix).
  const char* other = std::getenv("LMV_TEST_PROGRAM");
  QStringList arguments{QString::fromStdString(argument)};
  for (const std::string& word : options.moreArguments) arguments << QString::fromStdString(word);
  p.start(QString::fromUtf8(other && *other ? other : LMV_PROGRAM), arguments);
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

// The installed program data beside the executable (share/lomavera).
inline std::filesystem::path programRoot() {
  return std::filesystem::path(LMV_PROGRAM).parent_path().parent_path() / "share" / "lomavera";
}

// A copy of the program data `from` (the installed one when not given) in
// `folder`/programm, made the program root of the runs started with
// `options` (LOMAVERA_PROGRAM_ROOT); the copy's path. A test damages a file
// of the copy, never of the build's own data.
inline std::filesystem::path programCopy(const std::filesystem::path& folder, RunOptions& options,
                                         const std::filesystem::path& from = programRoot()) {
  const std::filesystem::path root = folder / "programm";
  std::filesystem::copy(from, root, std::filesystem::copy_options::recursive);
  options.env.push_back({"LOMAVERA_PROGRAM_ROOT", root.string() + "/"});
  return root;
}

// `text` holds `part` (standard output or error, a report).
inline bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The names of the scratch files a run makes for itself in the data folder
// `data` ("lmva-*" slip-circle files, "LMVA*" viewer copies and pictures).
inline std::vector<std::string> scratchFiles(const std::filesystem::path& data) {
  std::vector<std::string> found;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(data, ec)) {
    const std::string name = e.path().filename().string();
    if (name.rfind("lmva-", 0) == 0 || name.rfind("LMVA", 0) == 0) found.push_back(name);
  }
  return found;
}

// The element catalogue the program ships (lmvael.dat of its program data).
inline std::string shippedCatalogue() { return testenv::readFile((programRoot() / "lmvael.dat").string()); }

// `folder` with a copy of the sample task "beispiel.lmv" and an empty data
// folder; the task's path.
inline std::string sampleTaskIn(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder / "daten");
  const std::filesystem::path task = folder / "beispiel.lmv";
  std::filesystem::copy_file(testenv::sourceDir() + "examples/beispiel.lmv", task,
                             std::filesystem::copy_options::overwrite_existing);
  return task.string();
}

// The time a batch run of the sample task gets before it is killed.
constexpr int kSampleRunLimitMs = 120000;

// "lomavera <task>-c" in `folder`.
inline ProgramRun calculate(const std::string& task, const std::filesystem::path& folder,
                            const RunOptions& options = {}, int timeoutMs = kSampleRunLimitMs) {
  return runProgram(task + "-c", folder, timeoutMs, options);
}

// A run of the sample task in a fresh folder whose data folder holds
// `bytes` as its element catalogue: the folder, the catalogue's path and the
// run (none when the catalogue could not be written).
struct CatalogueRun {
  std::filesystem::path folder;
  std::string catalogue;
  bool written = false;
  ProgramRun run;
};
inline CatalogueRun calculateWithCatalogue(const std::string& name, const std::string& bytes) {
  CatalogueRun c;
  c.folder = freshFolder(name);
  const std::string task = sampleTaskIn(c.folder);
  c.catalogue = (c.folder / "daten" / "lmvael.dat").string();
  c.written = testenv::writeFile(c.catalogue, bytes);
  if (c.written) c.run = calculate(task, c.folder);
  return c;
}

}  // namespace programrun
