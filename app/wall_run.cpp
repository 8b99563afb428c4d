/*
 * Runs the six wall-check passes of the current task, with no later phases, and prints a short
 * summary. The summary holds the task path, one line per finished pass with its base resultant and
 * two base pressures, and a note when fewer than six passes ran. It ends with the kind and number
 * of each recorded message.
 */
#include "wall_run.h"

#include "model/records/message_records.h"
#include "model/records/program_control.h"
#include "model/records/run_results.h"
#include "model/records/task_paths.h"
#include "kit/base/cp1252.h"
#include "wall/wall_check_sequence.h"

bool runWallChecksAndPrint(std::FILE* out) {
  const int passes = runWallCheckSequence(0);
  std::fprintf(out, "Aufgabe: %s\n", cp1252::toUtf8(TaskPaths.taskPath.trimmed()).c_str());
  std::fprintf(out, "Satz  Sit. Var.   H [kN/m]   V [kN/m]   x [m]   y [m]  sigma A  sigma B [kN/m2]\n");
  for (int k = 1; k <= passes && k <= 6; ++k) {
    const auto& s = RunResults.set[k];
    // Pass k belongs to situation (k+1)/2 and variant (k+1)%2: pass 3 gives situation 2, variant
    // 0.
    std::fprintf(out, "%4d %5d %4d %10.2f %10.2f %7.3f %7.3f %8.2f %8.2f\n", k, (k + 1) / 2, (k + 1) % 2,
                 s.baseResultantH, s.baseResultantV, s.baseResultantX, s.baseResultantY, s.basePressure[5],
                 s.basePressure[10]);
  }
  if (passes < 6) std::fprintf(out, "Berechnung nach %d von 6 Durchgängen abgebrochen.\n", passes);
  // At most kMessageCapacity messages are held, so only those are listed.
  const int recorded = MessageLog.messageCount < kMessageCapacity ? MessageLog.messageCount : kMessageCapacity;
  for (int i = 1; i <= recorded; ++i) {
    const int n = MessageLog.messageNumbers[i];
    std::fprintf(out, "%s %d\n", n < 0 ? "Warnung" : "Fehler", n < 0 ? -n : n);
  }
  return passes == 6;
}
