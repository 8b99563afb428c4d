#!/usr/bin/env python3
"""Finds the file-local names that a unity build could join.

    tools/unity_names.py MANIFEST

MANIFEST lists the files of every target that compiles as a unity build,
one "<target><TAB><file>" a line (the build writes it:
<build>/unity_targets.txt). The files of a target compile in batches of
LMV_UNITY_BATCH_SIZE, in one compilation each, and the batches change with
every file added, so a name private to one file is private to its target
in truth. The script fails, naming both files, where

  - two files of one target define the same file-local name in the same
    namespace: a routine, type, constant or alias in an unnamed namespace,
    a static routine or variable at namespace scope, a macro a file
    defines and does not undefine again (a batch would refuse the second,
    or take it for an overload of the first, silently);
  - a file-local name equals a routine, type or constant that a header
    declares in the same namespace and that a file of the target includes
    (directly or through other headers), or a routine that any header
    beside the files of a library the target links declares (one include
    away): a batch that holds both takes the file's routine for an overload
    of the header's, or refuses the call;
  - a using-declaration or namespace alias of one file names what another
    file of the target defines for itself, or two of them name different
    things under one name.

Identical type aliases, using-declarations and namespace aliases may
repeat. It reads the text (comments, strings and preprocessor lines
taken out), not the compiler's view: a declaration it cannot place is
left alone. Exit status 0 clean, 1 clashes found (each on a line of its
own), 2 a wrong call.
"""
import os
import re
import sys

TOKEN = re.compile(r"[A-Za-z_][A-Za-z0-9_]*|::|->|==|!=|<=|>=|[-+*/%&|^]=|&&|\|\||\d[\w.']*|\S")
KEYWORDS_BEFORE_NAME = {"struct", "class", "union", "enum"}
SPECIFIERS = {
    "static", "inline", "constexpr", "consteval", "constinit", "const", "volatile", "extern", "thread_local",
    "unsigned", "signed", "long", "short", "int", "char", "bool", "float", "double", "void", "auto", "typename",
    "mutable", "explicit", "virtual", "noexcept", "override", "final", "friend", "register",
}


# Names that GoogleTest looks up by the type of their argument: each file
# gives its own types an overload, as the library asks.
OVERLOADED_BY_DESIGN = {"PrintTo"}


def strip_text(text):
    """The text without comments, string and character literals (kept as
    empty literals) and with line continuations joined; newlines stay."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            seg = text[i:n if j < 0 else j + 2]
            out.append("\n" * seg.count("\n"))
            i = n if j < 0 else j + 2
        elif c == 'R' and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == '_')):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            end = text.find(")" + m.group(1) + '"', i)
            seg = text[i:n if end < 0 else end + len(m.group(1)) + 2]
            out.append('""' + "\n" * seg.count("\n"))
            i = n if end < 0 else end + len(m.group(1)) + 2
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():  # digit separator 1'000
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out).replace("\\\n", " ")


def split_preprocessor(text):
    """(code without preprocessor lines, [(directive, rest)] in order)."""
    code, directives = [], []
    for line in text.split("\n"):
        s = line.strip()
        if s.startswith("#"):
            m = re.match(r"#\s*(\w+)\s*(.*)", s)
            if m:
                directives.append((m.group(1), m.group(2)))
            code.append("")
        else:
            code.append(line)
    return "\n".join(code), directives


def skip_angles(tokens, i):
    """The index after the template argument list that starts at tokens[i] == '<'."""
    depth = 0
    while i < len(tokens):
        t = tokens[i]
        if t == "<":
            depth += 1
        elif t == ">":
            depth -= 1
            if depth == 0:
                return i + 1
        elif t in ";{}":
            return i
        i += 1
    return i


def assigns(stmt):
    """Whether a statement has an "=" outside parentheses and template
    arguments (an initialiser, not a default argument)."""
    t = list(stmt)
    if t[:2] == ["template", "<"]:
        t = t[skip_angles(t, 1):]
    depth = 0
    j = 0
    while j < len(t):
        x = t[j]
        if x == "<" and j > 0 and re.match(r"\w+$", t[j - 1]) and t[j - 1] != "operator":
            j = skip_angles(t, j)
            continue
        if x in "([":
            depth += 1
        elif x in ")]":
            depth -= 1
        elif x == "=" and depth == 0 and (j == 0 or t[j - 1] != "operator"):
            return True
        j += 1
    return False


def without_attributes(tokens):
    """The tokens without their attribute lists ([[nodiscard]],
    [[maybe_unused]], [[deprecated("...")]]): the tokenizer splits "[[" in
    two, and "[ [" opens nothing but an attribute list in a declaration."""
    out = []
    i = 0
    while i < len(tokens):
        if tokens[i] == "[" and i + 1 < len(tokens) and tokens[i + 1] == "[":
            depth = 0
            while i < len(tokens):
                if tokens[i] == "[":
                    depth += 1
                elif tokens[i] == "]":
                    depth -= 1
                i += 1
                if depth == 0:
                    break
            continue
        out.append(tokens[i])
        i += 1
    return out


def declared_name(stmt):
    """(kind, name, text) of a declaration at namespace scope, or None.
    kind: 'type', 'alias', 'using', 'nsalias', 'routine', 'value'."""
    t = without_attributes(stmt)
    while t and t[0] == "template":
        t = t[skip_angles(t, 1):] if len(t) > 1 and t[1] == "<" else t[1:]
    if not t:
        return None
    if t[0] == "using":
        if len(t) > 1 and t[1] == "namespace":
            return None  # a using-directive
        if len(t) > 2 and t[2] == "=":
            return ("alias", t[1], " ".join(t[3:]))
        name = [x for x in t[1:] if x not in ("typename",)]
        if name and re.match(r"\w+$", name[-1]):
            return ("using", name[-1], " ".join(name))
        return None
    if t[0] == "namespace" and len(t) > 3 and t[2] == "=":
        return ("nsalias", t[1], " ".join(t[3:]))
    if t[0] in ("static_assert", "extern") and (len(t) < 2 or t[1] != "const"):
        if t[0] == "static_assert" or (len(t) > 1 and t[1].startswith('"')):
            return None
    if re.match(r"[A-Z][A-Z0-9_]*$", t[0]) and len(t) > 1 and t[1] == "(":
        return None  # a macro's use (TEST_F, INSTANTIATE_TEST_SUITE_P, ...)
    k = 0
    while k < len(t) and t[k] in SPECIFIERS:
        k += 1
    if k < len(t) and t[k] in KEYWORDS_BEFORE_NAME:
        j = k + 1
        if j < len(t) and t[j] in ("class", "struct"):
            j += 1
        while j < len(t) and t[j] == "alignas":
            j += 1
            if j < len(t) and t[j] == "(":  # alignas(8): past its argument
                depth = 0
                while j < len(t):
                    depth += {"(": 1, ")": -1}.get(t[j], 0)
                    j += 1
                    if depth == 0:
                        break
        if j < len(t) and re.match(r"\w+$", t[j]) and (j + 1 == len(t) or t[j + 1] in ("{", ":", "final", ";")):
            return ("type", t[j], "")
        if j + 1 == len(t) or t[j] == "{":
            return None
    j = k
    while j < len(t):
        x = t[j]
        if x == "<" and j > 0 and re.match(r"\w+$", t[j - 1]) and t[j - 1] != "operator":
            j = skip_angles(t, j)
            continue
        if x in ("(", "[", "{", "="):
            if j == 0:
                return None
            prev = t[j - 1]
            if prev == "operator" or (j >= 2 and t[j - 2] == "operator"):
                return None
            if j >= 2 and t[j - 2] in ("::", "~"):
                return None  # a member defined outside its class
            if not re.match(r"[A-Za-z_]\w*$", prev) or prev in SPECIFIERS:
                return None
            return ("routine" if x == "(" else "value", prev, "")
        j += 1
    if t and re.match(r"[A-Za-z_]\w*$", t[-1]) and len(t) >= 2 and t[-1] not in SPECIFIERS and t[-2] != "::":
        return ("value", t[-1], "")
    return None


def scan(path):
    """The names a file defines for itself and those it declares for its
    includers: ({(ns, name): (kind, text)}, {(ns, name)}, macros, includes)."""
    with open(path, encoding="cp1252", errors="replace") as f:
        raw = f.read()
    code, directives = split_preprocessor(strip_text(raw))
    macros = set()
    # (the literals are gone from the stripped text: the includes come from the file as it stands)
    includes = re.findall(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', raw, re.M)
    for d, rest in directives:
        if d == "define":
            m = re.match(r"(\w+)", rest)
            if m:
                macros.add(m.group(1))
        elif d == "undef":
            macros.discard(rest.strip())
    tokens = TOKEN.findall(code)
    local, public = {}, {}
    # The scope stack: ('ns', [names]) for a named namespace, ('anon', [])
    # for an unnamed one, ('link', []) for extern "C", ('other', []) for
    # every other brace (a body, a class).
    stack = []
    stmt = []

    def note(statement):
        kinds = [k for k, _ in stack]
        if "other" in kinds:
            return
        ns = "::".join(part for k, parts in stack if k == "ns" for part in parts)
        got = declared_name(statement)
        if not got:
            return
        kind, name, text = got
        if "anon" in kinds or without_attributes(statement)[:1] == ["static"] or kind in ("using", "nsalias"):
            local.setdefault((ns, name), (kind, text))
        elif kind in ("routine", "type", "value", "alias"):
            public.setdefault((ns, name), (kind, text))

    i = 0
    while i < len(tokens):
        x = tokens[i]
        if x == "{":
            if stmt[:1] == ["namespace"] or stmt[:2] == ["inline", "namespace"]:
                parts = [s for s in stmt[1:] if s not in ("::", "inline", "namespace")]
                stack.append(("ns", parts) if parts else ("anon", []))
            elif stmt[:1] == ["extern"] and len(stmt) == 2 and stmt[1].startswith('"'):
                stack.append(("link", []))
            elif assigns(stmt) or (stmt and stmt[-1] in (",", "(", "return")):
                # an initialiser's braces belong to the statement
                depth = 1
                i += 1
                while i < len(tokens) and depth:
                    depth += {"{": 1, "}": -1}.get(tokens[i], 0)
                    i += 1
                continue
            else:
                if stmt:
                    note(stmt)
                stack.append(("other", []))
            stmt = []
        elif x == "}":
            if stack:
                stack.pop()
            stmt = []
        elif x == ";":
            if stmt:
                note(stmt)
            stmt = []
        else:
            stmt.append(x)
        i += 1
    return local, public, macros, includes


def resolve(include, here, roots):
    for base in [os.path.dirname(here)] + roots:
        p = os.path.normpath(os.path.join(base, include))
        if os.path.isfile(p):
            return p
    return None


def main(argv):
    if len(argv) != 2:
        sys.stderr.write("usage: unity_names.py MANIFEST\n")
        return 2
    targets, deps = {}, {}
    with open(argv[1], encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if "\t" in line:
                target, path = line.split("\t", 1)
                if path.startswith("-> "):
                    deps.setdefault(target, []).append(path[3:])
                elif path.endswith((".cpp", ".cc", ".cxx")):
                    targets.setdefault(target, []).append(os.path.normpath(path))
    if not targets:
        sys.stderr.write("unity_names.py: no target in %s\n" % argv[1])
        return 2
    scanned = {}

    def scan_once(p):
        if p not in scanned:
            scanned[p] = scan(p)
        return scanned[p]

    clashes = []
    for target, files in sorted(targets.items()):
        roots = sorted({p.split("/src/")[0] + "/src" for p in files if "/src/" in p} |
                       {p.split("/tests/")[0] + "/tests" for p in files if "/tests/" in p})
        roots += [r[:-len("/tests")] + "/src" for r in roots if r.endswith("/tests")]
        owner = {}
        for path in files:
            local, _, macros, _ = scan_once(path)
            for key, (kind, text) in local.items():
                owner.setdefault(key, []).append((path, kind, text))
            for m in macros:
                owner.setdefault(("#define", m), []).append((path, "macro", ""))
        for key, entries in sorted(owner.items()):
            if len(entries) < 2 or key[1] in OVERLOADED_BY_DESIGN:
                continue
            defining = [e for e in entries if e[1] not in ("alias", "using", "nsalias")]
            aliases = [e for e in entries if e[1] in ("alias", "using", "nsalias")]
            same_alias = len({(e[1], e[2]) for e in aliases}) <= 1
            if len(defining) >= 2 or (defining and aliases) or not same_alias:
                ns, name = key
                shown = name if ns in ("", "#define") else ns + "::" + name
                paths = [e[0] for e in entries]
                clashes.append("%s: %s %s defined in %s and %s" % (target, "macro" if ns == "#define" else "name",
                                                                    shown, ", ".join(paths[:-1]), paths[-1]))
        # names of the headers the target's files include
        headers, todo = set(), []
        for path in files:
            todo += [(inc, path) for inc in scan_once(path)[3]]
        while todo:
            inc, frm = todo.pop()
            p = resolve(inc, frm, roots)
            if p and p not in headers:
                headers.add(p)
                todo += [(i2, p) for i2 in scan_once(p)[3]]
        # and the routines of every header beside the files of the libraries
        # it links (a file may include any of them tomorrow)
        below, todo = set(), list(deps.get(target, []))
        while todo:
            lib = todo.pop()
            if lib not in below and lib in targets:
                below.add(lib)
                todo += deps.get(lib, [])
        beside = set()
        for lib in below:
            for folder in {os.path.dirname(p) for p in targets[lib]}:
                beside |= {os.path.join(folder, h) for h in os.listdir(folder) if h.endswith(".h")}
        declared = {}
        for h in sorted(headers):
            for key, what in scan_once(h)[1].items():
                declared.setdefault(key, (h, what))
        for h in sorted(beside - headers):
            for key, what in scan_once(h)[1].items():
                if what[0] == "routine":
                    declared.setdefault(key, (h, what))
        for key, entries in sorted(owner.items()):
            if key not in declared:
                continue
            h, what = declared[key]
            if all(e[1] in ("using", "nsalias") or (e[1], e[2]) == ("alias", what[1]) and what[0] == "alias"
                   for e in entries):
                continue
            if True:
                ns, name = key
                shown = name if not ns else ns + "::" + name
                clashes.append("%s: name %s of %s is declared in %s" % (target, shown, entries[0][0], h))
    for c in clashes:
        print(c)
    print("unity_names: %d targets, %d files, %d clashes" % (len(targets), sum(len(v) for v in targets.values()),
                                                           len(clashes)))
    return 1 if clashes else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
