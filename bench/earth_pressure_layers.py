#!/usr/bin/env python3
"""Counts the instructions of the earth pressure (computeEarthPressure and
what it calls, both passes of the six calls of the wall check) on the
layered sample parted into 5, 10 and 20 layers (BM_WallCheckLayers of
bench/wall_check_bench, one iteration each), with valgrind's callgrind: the
counts do not depend on the machine's load, as times do. Fails when the
cost grows faster than the layers:

  20 layers        at most 35 million instructions (22 before the second
                   pass ran again where steps under a row took no share
                   of a load: the sample's foundation under its slab, and
                   its loads that count in the minimum earth pressure
                   alone)
  20 : 5 layers    at most 2.6 times (a cost linear in the layers from the
                   figures below: 2.4; the strip probes before they stopped
                   where a line has passed the wall back: 2.8)
  beispiel on 20 thin layers beside the wall (BM_WallCheckThinLayers)
                   at most 25 million instructions (December 2026: 8.0
                   million; 62.7 million while every failure line looked up
                   the run of layers of its soil layer by layer, in each of
                   the strip probes; 20.5 million before the probes)

Figures of December 2026 (RelWithDebInfo, GCC 12): 17.7, 23.5 and 31.5
million for 5, 10 and 20 layers with the second pass run twice (8.1, 12.7
and 19.6 once; before the probes stopped: 8.7, 14.3 and 24.4 million; with
no strip probed at all 6.0, 8.4 and 13.7 million). The budgets hold for an
optimised build without sanitizers.

Prints a table and one line per budget with "met" or "MISSED"; status 1
when a budget is missed, 2 when a run fails.

Usage: earth_pressure_layers.py <wall_check_bench> [valgrind]
"""
import os
import subprocess
import sys
import tempfile

M = 1e6
LAYERS = (5, 10, 20)
MOST_AT_20 = 35 * M
MOST_RATIO = 2.6
MOST_THIN = 25 * M


def instructions(bench, valgrind, layers, work, case="BM_WallCheckLayers/%d$"):
    """The instructions inside computeEarthPressure of one run of the case."""
    out = os.path.join(work, "layers-%d-%d.callgrind" % (layers, len(case)))
    cmd = [valgrind, "--tool=callgrind", "--callgrind-out-file=" + out,
           "--toggle-collect=computeEarthPressure*", bench, "--benchmark_min_time=0",
           "--benchmark_filter=" + (case % layers if "%d" in case else case)]
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    p = subprocess.run(cmd, cwd=work, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if p.returncode != 0 or "layers=%d" % layers not in p.stdout:
        print("%d layers: the run failed (status %d)\n%s%s" % (layers, p.returncode, p.stdout[-1500:],
                                                               p.stderr[-1500:]))
        sys.exit(2)
    with open(out) as f:
        for line in f:
            if line.startswith("totals:"):
                return int(line.split()[1])
    print("%d layers: callgrind wrote no totals" % layers)
    sys.exit(2)


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        sys.exit(2)
    bench = os.path.abspath(sys.argv[1])
    valgrind = sys.argv[2] if len(sys.argv) > 2 else "valgrind"
    with tempfile.TemporaryDirectory(prefix="lmv-earth-pressure-layers-") as work:
        counts = {n: instructions(bench, valgrind, n, work) for n in LAYERS}
        thin = instructions(bench, valgrind, 20, work, "BM_WallCheckThinLayers$")
    print("| layers | instructions in computeEarthPressure |")
    print("| --- | --- |")
    for n in LAYERS:
        print("| %d | %.2f million |" % (n, counts[n] / M))
    missed = 0
    at20, ratio = counts[20], counts[20] / counts[5]
    ok = at20 <= MOST_AT_20
    missed += not ok
    print("20 layers: %.2f million (budget %.0f million: %s)" % (at20 / M, MOST_AT_20 / M, "met" if ok else "MISSED"))
    ok = ratio <= MOST_RATIO
    missed += not ok
    print("20 : 5 layers: %.2f (budget %.1f: %s)" % (ratio, MOST_RATIO, "met" if ok else "MISSED"))
    ok = thin <= MOST_THIN
    missed += not ok
    print("beispiel on 20 thin layers: %.2f million (budget %.0f million: %s)" % (thin / M, MOST_THIN / M,
                                                                             "met" if ok else "MISSED"))
    sys.exit(1 if missed else 0)


main()
