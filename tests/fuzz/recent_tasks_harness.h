// One read of the recent-task list "LMVAfile.txt" from arbitrary bytes,
// shared by the fuzz target and the replay test of its corpus. Whatever the
// bytes, the list holds at most its capacity of entries, each within its
// field and none blank, the entries past the count are blank, and the list
// the program writes from what it read reads back the same, entry for
// entry, with the same label mode.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_env.h"
#include "input/tasks/recent_tasks.h"
#include "model/records/records.h"
#include "model/records/shell_state.h"

namespace fuzzharness {

inline void runRecentTasksOnce(const uint8_t* data, size_t size) {
  using fuzzenv::require;
  if (ProductFiles.productCode.isBlank()) ProductFiles.productCode = "LMVA";
  const std::string path = recentTaskFilePath();
  require(fuzzenv::writeBytes(path, data, size), "list file written");
  WindowSettings.recentPathDisplay = 2;
  readRecentTaskList();
  const int n = WindowSettings.recentCount;
  require(n >= 0 && n <= kRecentTaskCapacity, "entry count");
  for (int i = 1; i <= kRecentTaskCapacity; ++i)
    require(RecentTaskPaths.paths[i].isBlank() == (i > n), "listed entries are paths, the rest blank");

  // Written as the program writes it and read again: the same list.
  const int mode = WindowSettings.recentPathDisplay;
  const auto read = RecentTaskPaths.paths;
  writeRecentTaskList(0);
  WindowSettings.recentCount = 0;
  WindowSettings.recentPathDisplay = mode == 1 ? 2 : 1;
  readRecentTaskList();
  require(WindowSettings.recentCount == n, "the list written reads back whole");
  require(WindowSettings.recentPathDisplay == mode, "the label mode reads back");
  for (int i = 1; i <= n; ++i) require(RecentTaskPaths.paths[i] == read[i], "an entry reads back as written");
}

}  // namespace fuzzharness
