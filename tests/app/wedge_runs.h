// Batch runs of the task in the records for the tests that judge the earth
// pressure by the trial-wedge referee (app/trial_wedge_referee.h): the task
// written by the program's own writer, calculated through "<task>-c" as a
// child process, and the figures the run printed: the earth pressure's
// resultant of the whole wall and of the joint on the foundation (the
// report's "Resultierende des Erddrucks" of each chapter, with the variable
// loads), the horizontal force of each result set (the summary's table) and
// the first value of each check of the summary.
#pragma once

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/batch_outcome.h"
#include "app/program_run.h"
#include "app/report_text.h"
#include "kit/base/cp1252.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/test_env.h"

namespace wedgeruns {

struct Printed {
  std::string name;
  int exitCode = -1;
  std::string out;
  // H (kN/m) of the earth pressure's resultant, with the variable loads:
  // [0] the whole wall, [1] the joint on the foundation; NaN where none
  // was printed.
  double wallH = std::nan(""), jointH = std::nan("");
  // x (m) where the soil's own wedges of the whole wall reach the ground
  // (the report's first "Keilende:"); NaN without one.
  double wedgeEnd = std::nan("");
  // H (kN/m) of the summary's result sets 1 to 6 (index 1..6; NaN missing).
  double setH[7] = {std::nan(""), std::nan(""), std::nan(""), std::nan(""), std::nan(""), std::nan(""), std::nan("")};
  // The first "Sicherheit"/"Ausnutzung" of each check line of the summary
  // (its name before the colon), "-" left out.
  std::map<std::string, double> checks;
  bool computed() const { return exitCode == 0 || exitCode == 3 || exitCode == 4; }
};

inline void readResultants(const std::vector<std::string>& report, Printed& r) {
  std::string section;
  int chapter = 0;
  bool taken = false;
  for (const std::string& l : report) {
    const size_t end = l.find("Keilende:");
    if (end != std::string::npos && !std::isfinite(r.wedgeEnd)) {
      const auto t = reporttext::tokens(l.substr(end + std::string("Keilende:").size()));
      if (!t.empty()) r.wedgeEnd = reporttext::number(t[0]);
    }
    if (reporttext::startsWith(l, "# Ergebnisse")) {
      ++chapter;
      taken = false;
    }
    if (reporttext::startsWith(l, "# ")) section = l;
    if (section != "# Resultierende des Erddrucks" || taken || !reporttext::startsWith(l, "Kraft H, V (kN/m)"))
      continue;
    const auto t = reporttext::tokens(l.substr(std::string("Kraft H, V (kN/m)").size()));
    if (t.empty()) continue;
    if (chapter == 1) r.wallH = reporttext::number(t[0]);
    if (chapter == 2) r.jointH = reporttext::number(t[0]);
    taken = true;
  }
}

inline void readSummary(Printed& r) {
  for (const std::string& l : reporttext::splitLines(r.out)) {
    const auto t = reporttext::tokens(l);
    if (t.size() >= 4 && t[0].size() == 1 && t[0][0] >= '1' && t[0][0] <= '6' && t[1].size() == 1) {
      r.setH[t[0][0] - '0'] = reporttext::number(t[3]);
      continue;
    }
    const size_t colon = l.find(':');
    if (colon == std::string::npos) continue;
    std::string name = l.substr(0, colon);
    const size_t paren = name.find(" (");
    if (paren != std::string::npos) name = name.substr(0, paren);
    const auto v = reporttext::tokens(l.substr(colon + 1));
    for (size_t i = 0; i + 1 < v.size(); ++i) {
      if (v[i] != "Sicherheit" && v[i] != "Ausnutzung") continue;
      std::string value = v[i + 1];
      if (!value.empty() && value.back() == ',') value.pop_back();
      if (value != "-" && !r.checks.count(name)) r.checks[name] = reporttext::number(value);
      break;
    }
  }
}

// Writes the records' task as `name`.lmv into `folder`, calculates it
// through "-c" and reads what it printed.
inline Printed calculate(const std::filesystem::path& folder, const std::string& name) {
  const BatchOutcome run = batchoutcome::calculateWrittenTask(folder, name);
  Printed r;
  r.name = name;
  r.exitCode = run.status;
  r.out = run.out + run.err;
  readResultants(run.report, r);
  readSummary(r);
  std::filesystem::remove(folder / (name + ".rtf"));
  return r;
}

}  // namespace wedgeruns
