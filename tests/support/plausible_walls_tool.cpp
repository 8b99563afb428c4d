// lmv_plausible_walls: writes the plausible walls of `count` seeds from
// `first` on as task files "wand-<seed>.lmv" into `folder` (made when
// missing) and prints one line per task: its path, a tab, its description.
// The catalogue is the program's own (share/lomavera beside the tool's bin/
// folder, or LOMAVERA_PROGRAM_ROOT); the settings and data folders the task
// defaults read are made inside `folder` for the time of the run.
//
//   lmv_plausible_walls <folder> <count> [first seed, default 1]
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "kit/gui/boxes.h"
#include "support/plausible_walls.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: lmv_plausible_walls <folder> <count> [first seed]\n");
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path folder = fs::absolute(argv[1]);
  const long count = std::strtol(argv[2], nullptr, 10);
  const unsigned long long first = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1ull;
  std::error_code ec;
  fs::create_directories(folder, ec);
  const fs::path work = folder / ".generator";
  fs::create_directories(work / "daten", ec);
  if (ec) {
    std::fprintf(stderr, "lmv_plausible_walls: %s cannot be made: %s\n", folder.c_str(), ec.message().c_str());
    return 2;
  }
  const fs::path root = fs::canonical("/proc/self/exe", ec).parent_path().parent_path() / "share" / "lomavera";
  setenv("LOMAVERA_PROGRAM_ROOT", root.c_str(), 0);
  setenv("LOMAVERA_SETTINGS", (work / "generator.conf").c_str(), 1);
  setenv("LOMAVERA_DATA_DIR", (work / "daten").c_str(), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  gui::setBatchMode(true);
  QApplication app(argc, argv);
  int failed = 0;
  for (long i = 0; i < count; ++i) {
    const unsigned long long seed = first + static_cast<unsigned long long>(i);
    const std::string description = plausible::makePlausibleWall(seed);
    const std::string path = plausible::writePlausibleTask(seed, folder.string());
    if (path.empty()) {
      std::fprintf(stderr, "lmv_plausible_walls: the task of seed %llu could not be written\n", seed);
      ++failed;
      continue;
    }
    std::printf("%s\t%s\n", path.c_str(), description.c_str());
  }
  fs::remove_all(work, ec);
  return failed == 0 ? 0 : 1;
}
