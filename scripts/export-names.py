#!/usr/bin/env python3
"""Writes the export names into the public headers from the export table.

The export table (frame/all_exports.inc, one KIV_EXPORT(id, K, function, kind)
row per export) is the one place an export name is written by hand.  Each
exported function's declaration in include/kiv2/*.h shows its names twice:
in a trailing comment on the declaration's first line, for a reader of the
header, and in the words "exported as `_qNNNNN@K`" of its documentation block,
for the reference manual (added as a sentence of their own where missing).  Both are written by this script.

    scripts/export-names.py --check   # fails on any difference (CI)
    scripts/export-names.py --write   # rewrites the headers from the table
"""
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
HEADERS = sorted((ROOT / "include" / "kiv2").glob("*.h"))

NAME = r"`_q\d+@\d+`"
SENTENCE = re.compile(r"([Ee]xported(?:\s+\*)?\s+as)(\s+\*?\s*)(" + NAME + r"(?:(?:,|\s+and)\s+(?:\*\s+)?" + NAME + r")*)")
DECL = re.compile(r"^KIV_API\s[^;{(]*?\b(\w+)\s*\(", re.M)
TRAILING = re.compile(r"/\*\s*(_q\d+@\d+(?:\s+and\s+_q\d+@\d+)*)(.*?)\*/\s*$")
ANY_NAME = re.compile(r"_q\d+@\d+")


def export_table():
    """{function: [export name, ...]} in table order."""
    src = '#define KIV_EXPORT(id, k, function, kind) @ id k function\n#include "frame/all_exports.inc"\n'
    out = subprocess.run(["cc", "-E", "-P", "-I", str(ROOT), "-x", "c", "-"], input=src,
                         capture_output=True, text=True, check=True).stdout
    table = {}
    for ident, k, fn in re.findall(r"@\s+(\d+)\s+(\d+)\s+(\w+)", out):
        table.setdefault(fn, []).append(f"_q{ident}@{k}")
    return table


def doc_block_before(text, start):
    """(begin, end) of the /** ... */ block ending just before START, or None."""
    end = text.rfind("*/", 0, start)
    if end < 0 or text[end + 2:start].strip():
        return None
    begin = text.rfind("/**", 0, end)
    return (begin, end + 2) if begin >= 0 else None


def rewrite(text, table, problems, path):
    seen = set()
    out, pos = [], 0
    for m in DECL.finditer(text):
        fn = m.group(1)
        names = table.get(fn)
        line_end = text.find("\n", m.start())
        block = doc_block_before(text, m.start())
        if names is None:
            stray = ANY_NAME.findall(text[m.start():line_end])
            if block:
                stray += [x for s in SENTENCE.finditer(text[block[0]:block[1]])
                          for x in ANY_NAME.findall(s.group(3))]
            if stray:
                problems.append(f"{path.name}: {fn} is not exported but shows {', '.join(stray)}")
            continue
        seen.add(fn)
        shown = " and ".join(names)
        ticks = " and ".join(f"`{n}`" for n in names)
        if block is None:
            problems.append(f"{path.name}: {fn} has no documentation block")
            continue
        doc = text[block[0]:block[1]]
        sentences = list(SENTENCE.finditer(doc))
        if len(sentences) > 1:
            problems.append(f"{path.name}: {fn} says \"Exported as\" more than once")
        if sentences:
            s = sentences[0]
            new_doc = doc[:s.start()] + f"{s.group(1)}{s.group(2)}{ticks}" + doc[s.end():]
        else:
            # In the brief: a complex twin copies its real twin's details, not its brief.
            brief = doc.find("@brief")
            if brief < 0:
                problems.append(f"{path.name}: {fn} has no @brief to carry its export names")
                continue
            stop = re.compile(r"\n \*\s*(?:\n|@)|\*/").search(doc, brief)
            cut = stop.start()
            line_start = doc.rfind("\n", 0, cut) + 1
            words = f" Exported as {ticks}."
            if cut - line_start + len(words) <= 96:
                new_doc = doc[:cut] + words + doc[cut:]
            else:
                new_doc = doc[:cut] + "\n *       " + words + doc[cut:]
        first_line = text[m.start():line_end]
        t = TRAILING.search(first_line)
        if t:
            new_line = first_line[:t.start()] + f"/* {shown}{t.group(2).rstrip()} */"
        else:
            new_line = first_line.rstrip() + f"  /* {shown} */"
        out.append(text[pos:block[0]])
        out.append(new_doc)
        out.append(text[block[1]:m.start()])
        out.append(new_line)
        pos = line_end
    out.append(text[pos:])
    return "".join(out), seen


def main():
    mode = sys.argv[1] if len(sys.argv) > 1 else "--check"
    if mode not in ("--check", "--write"):
        sys.exit(__doc__)
    table = export_table()
    problems, seen, changed = [], set(), []
    for path in HEADERS:
        text = path.read_text()
        new, found = rewrite(text, table, problems, path)
        dup = seen & found
        if dup:
            problems.append(f"{path.name}: declared again: {', '.join(sorted(dup))}")
        seen |= found
        if new != text:
            changed.append(path)
            if mode == "--write":
                path.write_text(new)
    missing = sorted(set(table) - seen)
    if missing:
        problems.append("exports without a declaration in include/kiv2: " + ", ".join(missing))
    for p in problems:
        print("export-names:", p, file=sys.stderr)
    if mode == "--check" and changed:
        for path in changed:
            print(f"export-names: {path.relative_to(ROOT)} differs from the export table "
                  "(scripts/export-names.py --write rewrites it)", file=sys.stderr)
    if problems or (mode == "--check" and changed):
        sys.exit(1)
    count = sum(len(v) for v in table.values())
    print(f"export-names: {count} export names of {len(table)} functions, "
          f"{'written into' if changed and mode == '--write' else 'as in'} the headers")


if __name__ == "__main__":
    main()
