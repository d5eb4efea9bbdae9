#!/usr/bin/env bash
# The documentation check: builds the reference manual (the docs target fails
# on any doxygen warning: an undocumented declaration, parameter or result),
# then checks that every row of the export table has a documented
# declaration in the public headers (include/kiv2.h and include/kiv2/) and
# that every routine with IFAIL lists its error numbers under "@par IFAIL".
# A host wrapper's list is its body's: the wrapper's brief must name the body
# (a link), and the body must be documented with the list.
#   scripts/check-docs.sh [build-dir]     (default build/normal, configured already)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/normal}
# The export names the headers show are the export table's (written by the script).
scripts/export-names.py --check
cmake --build "$build" --target docs
shopt -s nullglob
xml=("$build"/docs/xml/*_8h.xml)
[ ${#xml[@]} -gt 0 ] && [ -f "$build/docs/xml/kiv2_8h.xml" ] ||
  { echo "check-docs: $build/docs/xml/kiv2_8h.xml was not made" >&2; exit 1; }

# Documented functions, from doxygen's XML (undocumented ones are not there).
documented=$(awk '/<memberdef kind="function"/ { f = 1 }
                  f && /<name>/ { sub(/.*<name>/, ""); sub(/<\/name>.*/, ""); print; f = 0 }' "${xml[@]}" | sort -u)
exported=$(printf '#define KIV_EXPORT(id, k, function, kind) function\n#include "frame/all_exports.inc"\n' |
           cc -E -P -I. -x c - | tr -s ' \t' '\n\n' | grep -v '^$' | sort -u)
missing=$(comm -23 <(echo "$exported") <(echo "$documented"))
if [ -n "$missing" ]; then
  echo "check-docs: exports without a documented declaration in the public headers:" $missing >&2
  exit 1
fi

# Routines with an IFAIL argument need their "@par IFAIL" list; a host wrapper
# NAME_HOST may instead name its body NAME in its brief, when NAME has the list.
# One line per function: name, has IFAIL, has the list, bodies its brief links to.
table=$(awk '/<memberdef kind="function"/ { f = 1; name = ""; ifail = 0; list = 0; refs = ""; brief = 0 }
             f && /<name>/ && name == "" { name = $0; sub(/.*<name>/, "", name); sub(/<\/name>.*/, "", name) }
             f && /<briefdescription>/ { brief = 1 }
             f && brief { s = $0
                          while (match(s, /kindref="member">[A-Za-z0-9_]+/)) {
                            r = substr(s, RSTART + 17, RLENGTH - 17); refs = refs " " r
                            s = substr(s, RSTART + RLENGTH) } }
             f && /<\/briefdescription>/ { brief = 0 }
             f && /<declname>ifail<\/declname>/ { ifail = 1 }
             f && /<title>IFAIL<\/title>/ { list = 1 }
             f && /<\/memberdef>/ { print name, ifail, list, refs; f = 0 }' "${xml[@]}")
no_list=$(awk 'NR == FNR { if ($3) listed[$1] = 1; next }
               $2 && !$3 { ok = 0; body = $1; sub(/_HOST$/, "", body)
                           if (body != $1 && listed[body])
                             for (i = 4; i <= NF; i++) if ($i == body) ok = 1
                           if (!ok) print $1 }' <(echo "$table") <(echo "$table"))
if [ -n "$no_list" ]; then
  echo "check-docs: routines with IFAIL but no \"@par IFAIL\" list (nor a body with one named in the brief):" $no_list >&2
  exit 1
fi
echo "check-docs: $(echo "$exported" | wc -l) exported functions, all documented"
