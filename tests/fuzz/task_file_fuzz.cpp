// libFuzzer target: a task file opened as the program opens it, on arbitrary
// bytes: the reader, the outline, and the drawing of the system view.
// Built with -DLMV_FUZZ=ON and clang; scripts/fuzz-all runs it.
#include <string>

#include "fuzz/fuzz_env.h"
#include "fuzz/task_file_drawing.h"
#include "fuzz/task_file_harness.h"
#include "kit/graphics/recording.h"
#include "kit/gui/application.h"

namespace {
std::string g_scratch;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_scratch = fuzzenv::setUp("task_file", LMV_DATA_DIR) + "task.lmv";
  // The application for fonts and settings; the fuzzer's own arguments stay
  // away from it.
  static int argc = 1;
  static char name[] = "fuzz_task_file";
  static char* argv[] = {name, nullptr};
  gui::startApplication(argc, argv);
  fuzzharness::prepareDrawing();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  gfx::clearRecording();
  fuzzharness::runOnce(data, size, g_scratch);
  return 0;
}
