#!/usr/bin/env bash
# A user's clone has nothing beside it: clones the committed tree into an
# empty folder, builds the release there without a compiler warning, runs
# the README's main job (scripts/kivhost.sh) and requires a tour with no
# stop skipped; no file may lead outside the repository.
set -euo pipefail
cd "$(dirname "$0")/.."
if outside=$(git grep -n -E '\.\./shared'); then
  echo "check-clone: paths outside the repository:" >&2
  echo "$outside" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git clone -q . "$work/kiv2"
# The release build the main job makes, held to no compiler warning.
cmake -S "$work/kiv2" -B "$work/kiv2/build/release" -DCMAKE_BUILD_TYPE=Release -DKIV2_TESTS=OFF \
  -DKIV2_WERROR=ON >/dev/null
cmake --build "$work/kiv2/build/release" -j"$(nproc)" --target kivhost >"$work/build.log" 2>&1 || {
  grep -B5 -A20 -m3 -E "(warning|error):" "$work/build.log" >&2 || tail -n 40 "$work/build.log" >&2
  echo "check-clone: the release build failed or warned" >&2
  exit 1
}
# From another folder, so that nothing depends on the current one.
out=$(cd "$work" && kiv2/scripts/kivhost.sh 2>&1) || {
  echo "$out" >&2
  echo "check-clone: the tour failed in a fresh clone" >&2
  exit 1
}
if grep -i "skipped" <<<"$out" >&2; then
  echo "check-clone: a tour stop was skipped in a fresh clone" >&2
  exit 1
fi
echo "check-clone: the tour ran every stop ($(grep -c '^== ' <<<"$out") stops) from a fresh clone"
