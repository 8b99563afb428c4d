#!/usr/bin/env python3
"""Writes the field tables of the records that hold site coordinates.

    tools/record_fields.py           writes the tables
    tools/record_fields.py --check   compares them with what it would write

Reads the struct declarations of the records listed below from their headers
and writes, per subsystem, src/<subsystem>/records/record_fields.cpp: each
record's fields (name, offset, size; nested records with their own table),
for the frame's registry (model/records/frame_registry.h). The compiler works
out offsets and sizes. The test model_record_field_tables_current runs the
check: a field added to a record (or taken away, or renamed) and not to its
table fails it, wherever the field falls, padding included, with the
sentence that says what to run: this script. A new record joins the list
here.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# subsystem -> (headers to include, struct names of the records in it)
SUBSYSTEMS = {
    "model": ([
        "model/records/soil_layers.h", "model/records/water_lines.h", "model/records/wall.h",
        "model/records/load_tables.h", "model/records/calc_options.h", "model/records/result_sets.h",
        "model/records/run_results.h",
    ], ["SoilLayersRecord", "WaterLinesRecord", "GroundPointsRecord", "WallElementsRecord", "LoadTablesRecord",
        "CalcParametersRecord", "ResultSetsRecord", "RunResultsRecord"]),
    "wall": ([
        "wall/records/resultant_results.h", "wall/records/earth_pressure_results.h",
        "wall/records/step_soil_loads.h", "wall/records/joint_work_arrays.h", "wall/records/resistance_face.h",
        "wall/records/joint_diagram_work.h", "wall/records/wall_force_sums.h",
    ], ["ResultantResultsRecord", "LoadResultantRecord", "EarthPressureResultsRecord", "StepSoilLoadsRecord",
        "JointWorkArraysRecord", "ResistanceFaceRecord", "JointDiagramWorkRecord", "WallForceSumsRecord"]),
    "bearing": ([
        "bearing/records/bearing_records.h", "bearing/bearing_driver_work.h", "bearing/bearing_cases.h",
        "bearing/bearing_phase.h",
    ], ["FoundationBaseRecord", "FoundationLoadRecord", "LoadSegmentsRecord", "BearingWorkRecord",
        "BearingCheckWorkRecord", "BearingCaseRecords", "ElementJointChecksRecord"]),
    "slope": ([
        "slope/records/slope_results.h", "slope/records/slope_situation_results.h",
        "slope/records/slip_circle_work.h",
    ], ["SlopeResultsRecord", "SlopeSituationResultsRecord", "SlipCircleWorkRecord"]),
}
ORDER = ["model", "wall", "bearing", "slope"]


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    return re.sub(r"//[^\n]*", " ", text)


def all_sources():
    out = {}
    for sub in ORDER:
        for dirpath, _, files in os.walk(os.path.join(ROOT, "src", sub)):
            for f in files:
                if f.endswith(".h"):
                    p = os.path.join(dirpath, f)
                    out[p] = strip_comments(open(p, encoding="utf-8", errors="replace").read())
    return out


SOURCES = None


def struct_body(name):
    for path, text in SOURCES.items():
        m = re.search(r"\bstruct\s+" + name + r"\s*\{", text)
        if not m:
            continue
        depth, i = 1, m.end()
        while depth:
            depth += {"{": 1, "}": -1}.get(text[i], 0)
            i += 1
        return text[m.end():i - 1], path
    return None, None


def split_top(text, sep):
    parts, depth, cur = [], 0, ""
    for ch in text:
        if ch in "<([{":
            depth += 1
        elif ch in ">)]}":
            depth -= 1
        if ch == sep and depth == 0:
            parts.append(cur)
            cur = ""
        else:
            cur += ch
    parts.append(cur)
    return parts


def statements(body):
    """Member declarations of a struct body (methods and their bodies left out)."""
    out, depth, cur = [], 0, ""
    for ch in body:
        if ch == "{":
            depth += 1
            if depth == 1 and "(" in cur:
                cur += ch
                continue
        if ch == "}":
            depth -= 1
            if depth == 0 and "(" in cur:
                cur = ""  # a method's body ends the method
                continue
        if ch == ";" and depth == 0:
            out.append(cur.strip())
            cur = ""
            continue
        cur += ch
    return [s for s in out if s]


def fields_of(name):
    body, _ = struct_body(name)
    if body is None:
        sys.exit("record_fields: no struct " + name)
    fields = []
    for st in statements(body):
        st = re.sub(r"\s+", " ", st)
        if st.startswith(("static ", "using ", "constexpr ", "friend ", "public:", "private:", "template")):
            continue
        if "(" in st and "=" not in st.split("(")[0]:
            continue  # a method
        decls = split_top(st, ",")
        first = re.sub(r"\s*(=.*|\{.*\})$", "", decls[0].strip())
        m = re.match(r"(.*?)\b([A-Za-z_]\w*)\s*(\[[^\]]*\])*$", first)
        if not m:
            sys.exit("record_fields: cannot read '%s' in %s" % (st, name))
        ctype = m.group(1).strip()
        names = [m.group(2)]
        for d in decls[1:]:
            d = re.sub(r"\s*(=.*|\{.*\})$", "", d.strip())
            mm = re.match(r"([A-Za-z_]\w*)", d)
            names.append(mm.group(1))
        for n in names:
            fields.append((ctype, n))
    return fields


def element_info(ctype):
    """(first index expression or None, element struct type or None)."""
    m = re.match(r"Arr\s*<\s*(\w+)\s*,\s*([^,]+),", ctype)
    if m:
        return m.group(2).strip(), m.group(1)
    m = re.match(r"Arr2\s*<\s*(\w+)\s*,", ctype)
    if m:
        return "kFlatIndex", m.group(1)
    return None, ctype


def tables_text():
    """{path of a subsystem's record_fields.cpp: its text}"""
    global SOURCES
    SOURCES = all_sources()
    written = set()
    texts = {}
    for sub in ORDER:
        headers, records = SUBSYSTEMS[sub]
        tables = []  # (type, fields)
        pending = list(records)
        while pending:
            t = pending.pop(0)
            if t in written:
                continue
            written.add(t)
            fs = fields_of(t)
            tables.append((t, fs))
            for ctype, _ in fs:
                _, elem = element_info(ctype)
                body, _ = struct_body(elem) if re.match(r"^[A-Z]\w*$", elem) else (None, None)
                if body is not None and elem not in written:
                    pending.append(elem)
        # nested tables first, so each is declared before use
        tables.reverse()
        lines = [
            "// Written by tools/record_fields.py from the record headers: do not edit",
            "// by hand (run the script again when a record changes; the test",
            "// model_record_field_tables_current fails until then).",
            '#include "model/records/frame_registry.h"',
            "",
            "#include <cstddef>",
            "",
        ]
        lines += ['#include "%s"' % h for h in headers]
        lines += ["", "#pragma GCC diagnostic push", '#pragma GCC diagnostic ignored "-Winvalid-offsetof"', ""]
        lines += ["extern const FieldLayout kLayoutOf%s;" % t for t, _ in tables] + [""]
        for t, fs in tables:
            lines.append("static const RecordField kFieldsOf%s[] = {" % t)
            for ctype, n in fs:
                first, elem = element_info(ctype)
                inner = "&kLayoutOf%s" % elem if elem in written and re.match(r"^[A-Z]", elem) and struct_body(elem)[0] is not None else "nullptr"
                lines.append("    {\"%s\", offsetof(%s, %s), sizeof(%s::%s), elementBytesOf<decltype(%s::%s)>(), holdsFloatsOf<decltype(%s::%s)>(), %s, %s}," %
                             (n, t, n, t, n, t, n, t, n, first if first else "kNoIndex", inner))
            lines.append("};")
            lines.append("const FieldLayout kLayoutOf%s{\"%s\", sizeof(%s), kFieldsOf%s, std::size(kFieldsOf%s)};" %
                         (t, t, t, t, t))
            lines.append("")
        lines.append("#pragma GCC diagnostic pop")
        out = os.path.join(ROOT, "src", sub, "records", "record_fields.cpp")
        texts[out] = ("\n".join(lines) + "\n", len(tables))
    return texts


def main():
    check = sys.argv[1:] == ["--check"]
    if sys.argv[1:] and not check:
        sys.exit("usage: tools/record_fields.py [--check]")
    stale = []
    for out, (text, count) in tables_text().items():
        name = os.path.relpath(out, ROOT)
        if check:
            try:
                same = open(out, encoding="utf-8").read() == text
            except OSError:
                same = False
            if not same:
                stale.append(name)
            continue
        open(out, "w", encoding="utf-8").write(text)
        print("wrote", name, count, "tables")
    if check:
        for name in stale:
            print("%s does not match the records it lists: run tools/record_fields.py" % name)
        if stale:
            sys.exit(1)
        print("the field tables match their records")


if __name__ == "__main__":
    main()
