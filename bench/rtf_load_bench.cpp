// Loading the report's viewer copy into the rich-text viewer: a 1 MB report
// with 30 metafile pictures. A calculation loads it up to three times and
// every click in the contents tree once more (then scrolls to the end and to
// the heading), so a load should stay well under 0.1 s.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "kit/gui/application.h"
#include "kit/gui/entries.h"
#include "kit/gui/rich_text.h"
#include "kit/gui/windows.h"
#include "kit/rtf_sample.h"

namespace {

struct Viewer {
  int entry = 0;
  std::string path;
  size_t bytes = 0;
};

const Viewer& viewer() {
  static Viewer v = [] {
    static int argc = 1;
    static char name[] = "rtf_load_bench";
    static char* argv[] = {name, nullptr};
    gui::startApplication(argc, argv);
    Viewer made;
    const int master = gui::createMasterWindow(0, 0, 1022, 694, "Eingabedaten und Ergebnisse");
    made.entry = gui::createTextEntry(master, 240, 30, 760, 680, "", 500000,
                                      gui::kEntryRichText + gui::kEntryDisplayOnly, "");
    // 12 chapters of 300 fixed-column lines, 30 pictures of 2500 curve points: 1 MB.
    const std::string report = rtfsample::report(12, 300, 30, 2500);
    made.bytes = report.size();
    made.path = "/tmp/lmv-rtf-load-bench-" + std::to_string(::getpid()) + ".rtf";
    if (std::FILE* f = std::fopen(made.path.c_str(), "wb")) {
      std::fwrite(report.data(), 1, report.size(), f);
      std::fclose(f);
    }
    return made;
  }();
  return v;
}

void BM_LoadViewerCopy(benchmark::State& state) {
  const Viewer& v = viewer();
  for (auto _ : state) benchmark::DoNotOptimize(gui::getTextFromFile(v.entry, v.path));
  state.counters["report_bytes"] = static_cast<double>(v.bytes);
}
BENCHMARK(BM_LoadViewerCopy)->Unit(benchmark::kMillisecond);

// A click in the contents tree: load, then the end, then the heading.
void BM_TreeClick(benchmark::State& state) {
  const Viewer& v = viewer();
  for (auto _ : state) {
    gui::getTextFromFile(v.entry, v.path);
    const int anchor = gui::findText(v.entry, "HEAD007");
    gui::setSelectedTextRange(v.entry, gui::kTextEnd, gui::kTextEnd);
    gui::setSelectedTextRange(v.entry, anchor, anchor);
  }
}
BENCHMARK(BM_TreeClick)->Unit(benchmark::kMillisecond);

}  // namespace
