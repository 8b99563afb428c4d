// libFuzzer target: the task-file reader on arbitrary bytes.
// Built with -DLMV_FUZZ=ON and clang; scripts/fuzz-taskfile runs it.
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <string>

#include "fuzz/task_file_harness.h"
#include "kit/gui/boxes.h"

namespace {
std::string g_scratch;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("lmvfuzz-" + std::to_string(::getpid()));
  fs::create_directories(dir / "data");
  setenv("LOMAVERA_SETTINGS", (dir / "Tornvik.conf").c_str(), 1);
  setenv("LOMAVERA_DATA_DIR", (dir / "data").c_str(), 1);
  setenv("LOMAVERA_PROGRAM_ROOT", LMV_DATA_DIR, 1);
  gui::setBatchMode(true);
  gui::setBoxHandler([](const gui::BoxRequest& r) { return gui::defaultAnswer(r); });
  gui::setExitHandler([](int) { std::abort(); });  // the reader must never end the program
  g_scratch = (dir / "task.lmv").string();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzharness::runOnce(data, size, g_scratch);
  return 0;
}
