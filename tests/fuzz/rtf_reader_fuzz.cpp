// libFuzzer target: the RTF reader of the rich-text entries on arbitrary
// bytes. Built with -DLMV_FUZZ=ON and clang; scripts/fuzz-all runs it with
// its dictionary rtf_reader.dict and LeakSanitizer suppressions rtf_reader.supp.
#include <cstdlib>

#include "fuzz/rtf_reader_harness.h"
#include "kit/gui/application.h"
#include "kit/gui/boxes.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  gui::setBatchMode(true);
  // Fonts for the layout and the pictures' text; the fuzzer's own arguments
  // stay away from the application.
  static int argc = 1;
  static char name[] = "fuzz_rtf_reader";
  static char* argv[] = {name, nullptr};
  gui::startApplication(argc, argv);
  // Lay out one document before the first input, so that the fonts' one-time
  // set-up is not taken for a leak of that input.
  static const char kWarmUp[] = "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fmodern Courier New;}}\\f0 a\\f1 b\\b c}";
  rtffuzz::runOnce(reinterpret_cast<const uint8_t*>(kWarmUp), sizeof kWarmUp - 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  rtffuzz::runOnce(data, size);
  return 0;
}
