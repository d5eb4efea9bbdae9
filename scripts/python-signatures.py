#!/usr/bin/env python3
"""Writes python/kiv2/_signatures.py, the ctypes shapes of the public header's functions.

The package declares every library function it calls from this table, so no
argument count or type is written by hand in python/.  Each function of
include/kiv2/*.h maps to its result and parameter kinds: 'p' an address
(pointers, and callbacks, which ctypes passes as addresses), 'i' an int,
'q' a long long, 'd' a double, 'v' no result.  Functions with a parameter of another kind
(a complex by value) are left out: the package calls their host wrappers.

    scripts/python-signatures.py --check   # fails when the file is stale (the tests run it)
    scripts/python-signatures.py --write
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
HEADERS = sorted((ROOT / "include" / "kiv2").glob("*.h"))
OUT = ROOT / "python" / "kiv2" / "_signatures.py"
CALLBACKS = {"kiv2_fun1", "kiv2_funn", "kiv2_adapter1", "kiv2_adaptern", "kiv2_newline_hook"}
DECL = re.compile(r"^KIV_API\s+(.*?)\b(\w+)\s*\(([^)]*)\)\s*;", re.M | re.S)


def strip_comments(text):
    return re.sub(r"/\*.*?\*/", " ", text, flags=re.S)


def kind(decl):
    decl = " ".join(decl.replace("KIV_CALL", " ").split())
    if "*" in decl or any(re.search(rf"\b{c}\b", decl) for c in CALLBACKS):
        return "p"
    base = re.sub(r"\b(const|unsigned|signed)\b", "", decl).split()
    if not base:
        return None
    if base[:2] == ["long", "long"]:
        return "q"
    return {"int": "i", "double": "d", "void": "v"}.get(base[0])


def signatures():
    table = {}
    for path in HEADERS:
        for ret, name, params in DECL.findall(strip_comments(path.read_text())):
            r = kind(ret)
            params = params.strip()
            ps = [] if params in ("", "void") else [kind(p) for p in params.split(",")]
            if r is None or None in ps or "v" in ps:
                continue
            table[name] = r + "".join(ps)
    return table


def render(table):
    lines = ['"""The ctypes shapes of the library\'s functions, from include/kiv2/*.h.',
             "",
             "Written by scripts/python-signatures.py; do not edit.  Each value is the",
             "result kind followed by the parameter kinds: p an address, i an int,",
             'q a long long, d a double, v no result."""',
             "",
             "SIGNATURES = {"]
    lines += [f'    "{name}": "{sig}",' for name, sig in sorted(table.items())]
    lines += ["}", ""]
    return "\n".join(lines)


def main():
    mode = sys.argv[1] if len(sys.argv) > 1 else "--check"
    if mode not in ("--check", "--write"):
        sys.exit(__doc__)
    text = render(signatures())
    if mode == "--write":
        OUT.write_text(text)
    elif not OUT.exists() or OUT.read_text() != text:
        sys.exit(f"python-signatures: {OUT.relative_to(ROOT)} is stale "
                 "(scripts/python-signatures.py --write rewrites it)")
    print(f"python-signatures: {text.count(chr(10) + '    ')} functions")


if __name__ == "__main__":
    main()
