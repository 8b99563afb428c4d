#!/usr/bin/env python3
"""Finds the files that compile only inside their unity batch.

    tools/alone_compiles.py MANIFEST COMPILE_COMMANDS [--jobs N] [--part K/N] [--without-pch]

MANIFEST lists the files of every target that compiles as a unity build,
one "<target><TAB><file>" a line (the build writes it:
<build>/unity_targets.txt); COMPILE_COMMANDS is the build's
compile_commands.json. A batch compiles its files one after the other in
one translation unit, so a file that lacks an include of its own compiles
as long as an earlier file of its batch has it, and breaks when the
batches change (a file added or removed) or in a build with LMV_UNITY=OFF.

Each file is parsed alone (-fsyntax-only: no code, no object) with the
flags of its target's batches as the build gives them, and the script
fails, naming the file and the compiler's first errors, where one does not
compile. Where the build has precompiled headers (LMV_PCH: GoogleTest, Qt
and std for the test files, Qt for the kit) the parse takes them as the
build's compilation of the file alone would, which costs the test files a
third of their parsing; such a build therefore does not see a file that
lacks an include of a header the precompiled one holds. --without-pch
leaves them out: every include the file uses must then be its own (a build
without precompiled headers, as under a compiler cache, is that already). A file that the build compiles alone anyway (LMV_UNITY=OFF, or a
file with options of its own) is left to the build, whose compilation of
it fails where it does not compile (with --without-pch it is parsed with
its own command); every other file is parsed with the command of the batch
that holds it (<build>/.../Unity/unity_N_cxx.cxx, whose includes name its
files in order).

The first file of a batch is not parsed again: the batch's compilation
(the same flags and precompiled header, and nothing before that file but
CMake's comment line) is already that file compiled alone, and the build
fails where it does not compile. Where anything else stands before the
first include (code CMake was asked to put there), the batch's flags differ
from the target's, or --without-pch drops a header the batch has, the
first file is parsed like the others. The files
are parsed in parallel: --jobs N, else LMV_JOBS, else one per core.
--part K/N parses only every N-th file from the K-th on (K from 1 to N),
so that the suite can run the check as N entries of a similar length.
At the end it prints what the parsing cost in CPU seconds.

Exit status 0 every file compiles alone, 1 some do not (each named), 2 a
wrong call or a target without a compile command.
"""
import concurrent.futures
import json
import os
import re
import resource
import shlex
import subprocess
import sys
import time

BATCH_FILE = re.compile(r"/CMakeFiles/(?P<target>[^/]+)\.dir/Unity/unity_\d+_cxx\.cxx$")
# A batch's line that brings in one of its files.
BATCH_INCLUDE = re.compile(r'^#include\s+"([^"]+)"$')
# Flags of a compilation that name its outputs: the parse writes nothing.
DROPPED_WITH_VALUE = {"-o", "-MT", "-MF", "-MQ"}
DROPPED = {"-c", "-MD", "-MMD"}
SHOWN_ERROR_LINES = 6


def read_manifest(path):
    files = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or "\t" not in line:
                continue
            target, item = line.split("\t", 1)
            if item.startswith("-> "):
                continue
            files.setdefault(target, []).append(item)
    return files


def entry_arguments(entry):
    if "arguments" in entry:
        return list(entry["arguments"])
    return shlex.split(entry["command"])


def parse_arguments(arguments, compiled, directory, source, without_pch):
    """The compile command's arguments made a parse of source alone;
    compiled is the file the command compiles (a batch or source itself)."""
    out = []
    skip = False
    for i, arg in enumerate(arguments):
        if skip:
            skip = False
            continue
        if arg in DROPPED_WITH_VALUE:
            skip = True
            continue
        if arg in DROPPED or (i > 0 and os.path.normpath(os.path.join(directory, arg)) == compiled):
            continue
        if without_pch and arg == "-Winvalid-pch":
            continue
        if without_pch and arg == "-include" and i + 1 < len(arguments) and "pch" in os.path.basename(arguments[i + 1]):
            skip = True
            continue
        out.append(arg)
    return out + ["-fsyntax-only", source]


def batch_files(path):
    """The files a unity batch includes, in order, and whether nothing but
    comments and blank lines stands before the first (None when the batch
    cannot be read)."""
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
    except OSError:
        return None
    files, clean_start = [], True
    in_comment = False
    for line in text.splitlines():
        stripped = line.strip()
        m = BATCH_INCLUDE.match(stripped)
        if m and not in_comment:
            files.append(os.path.normpath(m.group(1)))
            continue
        if files:
            continue
        # Before the first include: CMake's comment line, blank lines.
        if in_comment:
            in_comment = "*/" not in stripped
            continue
        if not stripped or stripped.startswith("//"):
            continue
        if stripped.startswith("/*"):
            in_comment = "*/" not in stripped[2:]
            continue
        clean_start = False
    return files, clean_start


def batch_flags(entry):
    """A batch's compile command without what names the batch and its outputs:
    equal for two batches that compile their files alike."""
    directory = entry.get("directory", ".")
    compiled = os.path.normpath(os.path.join(directory, entry["file"]))
    return tuple(parse_arguments(entry_arguments(entry), compiled, directory, "", False)[:-1])


def commands_by_target(entries, manifest, without_pch=False):
    """The parses to run, each (target, file, folder, arguments); the files
    without a compile command; and the files the build compiles alone (the
    first of a batch, one with a command of its own), each (target, file)."""
    own = {}
    batch = {}
    batch_of = {}       # file -> (batch entry, its target, place in the batch, batch starts clean)
    target_flags = {}   # target -> the set of its batches' flags
    for entry in entries:
        path = os.path.normpath(os.path.join(entry.get("directory", "."), entry["file"]))
        own[path] = entry
        m = BATCH_FILE.search(path)
        if not m:
            continue
        target = m.group("target")
        batch.setdefault(target, entry)
        target_flags.setdefault(target, set()).add(batch_flags(entry))
        read = batch_files(path)
        if read is None:
            continue
        files, clean_start = read
        for place, source in enumerate(files):
            batch_of.setdefault(source, (entry, target, place, clean_start))
    jobs, missing, by_batch = [], [], []
    for target, files in manifest.items():
        for source in files:
            key = os.path.normpath(source)
            entry = own.get(key)
            if entry is not None and not without_pch:
                by_batch.append((target, source))
                continue
            if entry is None and key in batch_of:
                entry, batch_target, place, clean_start = batch_of[key]
                if (place == 0 and clean_start and not without_pch and batch_target == target
                        and len(target_flags.get(target, ())) == 1):
                    by_batch.append((target, source))
                    continue
            entry = entry or batch.get(target)
            if entry is None:
                missing.append((target, source))
                continue
            directory = entry.get("directory", ".")
            compiled = os.path.normpath(os.path.join(directory, entry["file"]))
            jobs.append((target, source, directory,
                         parse_arguments(entry_arguments(entry), compiled, directory, source, without_pch)))
    return jobs, missing, by_batch


def first_errors(text):
    lines = [l for l in text.splitlines() if " error: " in l or l.startswith("error:") or "fatal error" in l]
    return lines[:SHOWN_ERROR_LINES] or text.splitlines()[:SHOWN_ERROR_LINES]


def parse_alone(job):
    target, source, directory, arguments = job
    result = subprocess.run(arguments, cwd=directory, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            text=True, errors="replace")
    return target, source, result.returncode, result.stdout


def job_count(requested):
    if requested:
        return requested
    value = os.environ.get("LMV_JOBS", "")
    if value.isdigit() and int(value) > 0:
        return int(value)
    return len(os.sched_getaffinity(0)) if hasattr(os, "sched_getaffinity") else (os.cpu_count() or 1)


def main(argv):
    args = [a for a in argv[1:]]
    requested = 0
    without_pch = "--without-pch" in args
    args = [a for a in args if a != "--without-pch"]
    if "--jobs" in args:
        i = args.index("--jobs")
        if i + 1 >= len(args) or not args[i + 1].isdigit():
            print(__doc__, file=sys.stderr)
            return 2
        requested = int(args[i + 1])
        del args[i:i + 2]
    part, parts = 1, 1
    if "--part" in args:
        i = args.index("--part")
        spec = args[i + 1].split("/") if i + 1 < len(args) else []
        if len(spec) != 2 or not all(x.isdigit() for x in spec) or not 1 <= int(spec[0]) <= int(spec[1]):
            print(__doc__, file=sys.stderr)
            return 2
        part, parts = int(spec[0]), int(spec[1])
        del args[i:i + 2]
    if len(args) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    manifest = read_manifest(args[0])
    with open(args[1], encoding="utf-8") as f:
        entries = json.load(f)
    jobs, missing, by_batch = commands_by_target(entries, manifest, without_pch)
    jobs = jobs[part - 1::parts]
    by_batch = by_batch[part - 1::parts]
    for target, source in missing:
        print(f"{target}: no compile command for {source}")
    started = time.monotonic()
    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=job_count(requested)) as pool:
        for target, source, status, output in pool.map(parse_alone, jobs):
            if status != 0:
                failed.append((target, source, output))
    for target, source, output in sorted(failed):
        print(f"{target}: {source} does not compile alone")
        for line in first_errors(output):
            print(f"    {line}")
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    print(f"alone_compiles: {len(manifest)} targets, {len(jobs) + len(by_batch)} files, "
          f"{len(by_batch)} compiled alone by the build (first in a batch or alone), {len(jobs)} parsed, "
          f"{len(failed)} not alone; "
          f"{usage.ru_utime + usage.ru_stime:.1f} s of CPU ({usage.ru_utime:.1f} user, {usage.ru_stime:.1f} system), "
          f"{time.monotonic() - started:.1f} s")
    if missing:
        return 2
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
