#!/usr/bin/env python3
"""Counts the instructions of a calculation from the window on both examples,
as a user starts it: bench/window_calculation_count (the program started as
the tests of tests/input/tasks start it, offscreen, the task opened from the
menu) under valgrind's callgrind with --toggle-collect on
measuredWindowCalculation, which posts "Aufgabe berechnen" and runs the events
that follow until the window is idle: the input check, the calculation and
its drawings (the slip-circle search's trail among them), the report and its
viewer shown and painted. The start-up and the opening of the task are not
counted. Instruction counts do not depend on the machine's load.

Budgets (the build before the slip-circle search's graded grids, 74c5b03,
took 1,446 and 1,936 million from "Aufgabe berechnen" to the viewer):

  beispiel.lmv                       at most 1,450 million instructions
  schichten-grundwasser-lasten.lmv   at most 1,950 million instructions

Prints one line per example with "met" or "MISSED"; status 1 when a budget
is missed, 2 when a run fails. The budgets hold for an optimised build
without sanitizers (docs/speed.md has the figures).

Usage: window_calculation.py <window_calculation_count> [valgrind]
"""
import os
import subprocess
import sys
import tempfile

M = 1e6
BUDGETS = (("beispiel.lmv", 1450 * M), ("schichten-grundwasser-lasten.lmv", 1950 * M))


def instructions(program, valgrind, task, work):
    """The instructions inside measuredWindowCalculation for `task`."""
    out = os.path.join(work, task + ".callgrind")
    cmd = [valgrind, "--tool=callgrind", "--callgrind-out-file=" + out,
           "--toggle-collect=measuredWindowCalculation*", program]
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LMV_WINDOW_TASK=task)
    p = subprocess.run(cmd, cwd=work, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if p.returncode != 0 or "[  PASSED  ] 1 test" not in p.stdout:
        print("%s: the run failed (status %d)\n%s%s" % (task, p.returncode, p.stdout[-1500:], p.stderr[-1500:]))
        sys.exit(2)
    with open(out) as f:
        for line in f:
            if line.startswith("totals:"):
                return int(line.split()[1])
    print("%s: callgrind wrote no totals" % task)
    sys.exit(2)


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        sys.exit(2)
    program = os.path.abspath(sys.argv[1])  # the runs start in a folder of their own
    valgrind = sys.argv[2] if len(sys.argv) > 2 else "valgrind"
    missed = 0
    with tempfile.TemporaryDirectory(prefix="lomavera-window-count-") as work:
        for task, budget in BUDGETS:
            count = instructions(program, valgrind, task, work)
            verdict = "met" if count <= budget else "MISSED"
            missed += verdict != "met"
            print("%s from \"Aufgabe berechnen\" until the window is idle: %.1f million instructions"
                  " (budget %.0f million: %s)" % (task, count / M, budget / M, verdict))
    if missed:
        print("%d budget%s MISSED" % (missed, "" if missed == 1 else "s"))
        sys.exit(1)
    print("every budget met")


if __name__ == "__main__":
    main()
