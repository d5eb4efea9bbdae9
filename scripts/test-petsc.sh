#!/usr/bin/env bash
# The PETSc plug-in on 1 and 2 MPI ranks: the generated problems and
# sherman1 converge, with the residual checked from x and x on 2 ranks equal
# to x on 1; the iteration counts of PETSc's own ILU(0) and ICC(0); a PETSc
# program that does not link the plug-in loads it with -dll_append; every
# error ends within seconds with its message.  (The petsc4py test is in
# python/tests.)
#   scripts/test-petsc.sh [build folder, default build/normal]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build/normal}" && pwd)
kivhost_mpi=$build/kivhost-mpi
check=$build/petsc/kiv2_petsc_solve_check
dll_check=$build/petsc/kiv2_petsc_dll_check
for p in "$kivhost_mpi" "$check" "$dll_check"; do
  [ -x "$p" ] || { echo "test-petsc: $p missing (was PETSc found when $build was configured?)" >&2; exit 1; }
done
mpi=(mpirun --oversubscribe)
[ "$(id -u)" -eq 0 ] && mpi+=(--allow-run-as-root)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }

# run LABEL RANKS PROGRAM ARGS...: must succeed within two minutes.
run() {
  local label=$1 ranks=$2
  shift 2
  if timeout 120 "${mpi[@]}" -n "$ranks" "$@" >"$work/out" 2>"$work/err"; then
    grep -E "^(iterations|relative|x against)|ranks [0-9]:" "$work/out" | sed "s/^/  [$label] /"
  else
    fail "$label (exit $?)"
    tail -n 20 "$work/out" "$work/err" >&2
  fi
}

# refused LABEL TEXT PROGRAM ARGS...: on 2 ranks, must fail within 30 seconds
# with TEXT in its output, and print nothing of the library's on stdout.
refused() {
  local label=$1 text=$2 rc=0 t0=$SECONDS
  shift 2
  timeout 30 "${mpi[@]}" -n 2 "$@" >"$work/out" 2>"$work/err" || rc=$?
  if [ "$rc" -eq 0 ]; then
    fail "$label: succeeded"
  elif [ "$rc" -eq 124 ]; then
    fail "$label: still running after 30 s"
  elif ! grep -qF -- "$text" "$work/out" "$work/err"; then
    fail "$label: no '$text' in the output"
    tail -n 20 "$work/out" "$work/err" >&2
  elif grep -q '\*\*' "$work/out"; then
    fail "$label: the library's message reached standard output"
  else
    echo "  [$label] refused in $((SECONDS - t0)) s: $(grep -m1 -ohF -- "$text" "$work/out" "$work/err")"
  fi
}

echo "-- 1 and 2 ranks: converged, residual from x, x on 2 ranks against x on 1"
problems=(
  "poisson2d 200 -ksp_type gmres -sub_pc_type kiv2ilu"
  "poisson3d 30 -ksp_type gmres -sub_pc_type kiv2ilu"
  "poisson3d 30 -ksp_type cg -sub_pc_type kiv2icc"
  "convdiff 200 -ksp_type gmres -sub_pc_type kiv2ilu -sub_pc_kiv2ilu_levels 1"
  "saddle 100 -ksp_type gmres -sub_pc_type kiv2ilu -sub_pc_kiv2ilu_pivoting partial"
)
for p in "${problems[@]}"; do
  read -r name m opts <<<"$p"
  # shellcheck disable=SC2086
  run "$name, 1 rank" 1 "$check" -problem "$name" -m "$m" -pc_type bjacobi $opts -save "$work/x1.bin"
  # shellcheck disable=SC2086
  run "$name, 2 ranks" 2 "$check" -problem "$name" -m "$m" -pc_type bjacobi $opts -compare "$work/x1.bin"
done

# sherman1 and a 3-D Poisson file through kivhost-mpi, x written by rank 0.
awk -v m=20 'BEGIN {
  n = m * m * m; nnz = n + 3 * (m - 1) * m * m  # the lower triangle
  print "%%MatrixMarket matrix coordinate real symmetric"; print n, n, nnz
  for (i = 1; i <= n; i++) {
    x = (i - 1) % m; y = int((i - 1) / m) % m; z = int((i - 1) / (m * m))
    if (z > 0) print i, i - m * m, -1; if (y > 0) print i, i - m, -1; if (x > 0) print i, i - 1, -1
    print i, i, 6 } }' >"$work/poisson3d.mtx"
maxdiff() {  # the largest |a_i - b_i| / max|a| of two array files
  paste <(grep -v '^%' "$1" | tail -n +2) <(grep -v '^%' "$2" | tail -n +2) |
    awk '{d = $1 - $2; if (d < 0) d = -d; if (d > m) m = d; a = $1 < 0 ? -$1 : $1; if (a > s) s = a}
         END {printf "%.3e\n", m / s}'
}
# x is as close as the tolerance and the condition allow: a tight tolerance.
for f in "data/matrices/sherman1.mtx -ksp_rtol 1e-12" "$work/poisson3d.mtx --method cg -ksp_rtol 1e-12"; do
  read -r file opts <<<"$f"
  for ranks in 1 2; do
    # shellcheck disable=SC2086
    run "$(basename "$file"), kivhost-mpi, $ranks rank(s)" $ranks "$kivhost_mpi" solve "$file" $opts --out "$work/x$ranks.mtx"
    if [ -s "$work/out" ] && ! grep -q "reason      CONVERGED" "$work/out"; then fail "$file on $ranks ranks: not converged"; fi
    if grep -q '^$' "$work/out"; then fail "$file: a blank line on standard output"; fi
  done
  d=$(maxdiff "$work/x1.mtx" "$work/x2.mtx")
  echo "  [$(basename "$file")] x on 2 ranks against 1: max difference / max |x| = $d"
  awk -v d="$d" 'BEGIN { exit !(d <= 1e-6) }' || fail "$file: x differs between 1 and 2 ranks ($d)"
done

echo "-- a second set-up with the same pattern refactors in the same arrays; the transposed solve"
for pc in kiv2ilu kiv2icc; do
  run "refactor $pc, 1 rank" 1 "$check" -problem poisson2d -m 50 -ksp_type gmres -pc_type $pc -refactor
  grep -q "set-ups: 2 factorisations, 1 of them allocating" "$work/out" ||
    fail "$pc: the second set-up did not reuse the arrays ($(grep set-ups "$work/out"))"
done
run "sherman1, BiCG (the transposed solve), 2 ranks" 2 "$kivhost_mpi" solve data/matrices/sherman1.mtx -ksp_type bicg
grep -q "reason      CONVERGED" "$work/out" || fail "BiCG with kiv2ilu did not converge"

echo "-- 1 rank, against PETSc's own factors at the same fill: iterations within one"
its() { "${mpi[@]}" -n 1 "$check" "$@" | sed -n 's/.*iterations \([0-9]*\).*/\1/p'; }
for p in "poisson2d 100" "poisson3d 20" "convdiff 100"; do
  read -r name m <<<"$p"
  pairs=("-ksp_type gmres -pc_type kiv2ilu|-ksp_type gmres -pc_type ilu")
  [ "$name" != convdiff ] &&
    pairs+=("-ksp_type cg -pc_type kiv2icc|-ksp_type cg -pc_type icc -pc_factor_shift_type none")
  for pair in "${pairs[@]}"; do
    # shellcheck disable=SC2086
    ours=$(its -problem "$name" -m "$m" ${pair%%|*})
    # shellcheck disable=SC2086
    theirs=$(its -problem "$name" -m "$m" ${pair##*|})
    echo "  [$name $m] ${pair%%|*}: $ours iterations, PETSc's: $theirs"
    if [ -z "$ours" ] || [ -z "$theirs" ] || [ $((ours - theirs)) -gt 1 ] || [ $((theirs - ours)) -gt 1 ]; then
      fail "$name: iterations $ours against PETSc's $theirs"
    fi
  done
done

echo "-- a program that does not link the plug-in: -dll_append"
run "dll_append, 2 ranks" 2 "$dll_check" -dll_append "$build/libkiv2_petsc.so" -pc_type bjacobi \
  -sub_pc_type kiv2ilu -ksp_view
grep -q "kiv2 incomplete LU" "$work/out" || fail "-dll_append: the KSP did not use kiv2ilu"
refused "without -dll_append" "Unknown type" "$dll_check" -pc_type bjacobi -sub_pc_type kiv2ilu

echo "-- errors and failures on 2 ranks"
sherman=data/matrices/sherman1.mtx
refused "level out of range" "-sub_pc_kiv2ilu_levels -5 is out of range" \
  "$kivhost_mpi" solve "$sherman" -sub_pc_kiv2ilu_levels -5
refused "shift out of range" "-sub_pc_kiv2icc_shift -2. is out of range" \
  "$kivhost_mpi" solve "$work/poisson3d.mtx" --method cg -sub_pc_kiv2icc_shift -2
refused "unknown pivoting" "Unknown option sideways for -sub_pc_kiv2ilu_pivoting" \
  "$kivhost_mpi" solve "$sherman" -sub_pc_kiv2ilu_pivoting sideways
# Each rank's diagonal block of [0 I; I 0] holds no entry: the library
# refuses it, and its message is the error's text.
printf '%%%%MatrixMarket matrix coordinate real general\n4 4 4\n1 3 1\n2 4 1\n3 1 1\n4 2 1\n' >"$work/swap.mtx"
refused "library's refusal" "On entry, NNZ .lt. 1" "$kivhost_mpi" solve "$work/swap.mtx"
refused "space ran out (LU)" "DIVERGED_PC_FAILED" \
  "$kivhost_mpi" solve "$sherman" -sub_pc_kiv2ilu_levels 3 -sub_pc_kiv2ilu_max_fill 1
refused "space ran out (Cholesky)" "DIVERGED_PC_FAILED" \
  "$kivhost_mpi" solve "$work/poisson3d.mtx" --method cg -sub_pc_kiv2icc_levels 4 -sub_pc_kiv2icc_max_fill 1
run "failed reason to the program" 2 "$check" -problem poisson2d -m 40 -pc_type bjacobi \
  -sub_pc_type kiv2ilu -sub_pc_kiv2ilu_levels 2 -sub_pc_kiv2ilu_max_fill 1 -expect_failure
grep -q "PC failed reason" "$work/out" || fail "the program did not see the PC's failed reason"
refused "unreadable file" "$work/missing.mtx: No such file" "$kivhost_mpi" solve "$work/missing.mtx"
refused "parallel AIJ given directly" "-pc_type bjacobi -sub_pc_type kiv2ilu" \
  "$kivhost_mpi" solve "$sherman" -pc_type kiv2ilu

if [ "$failures" -ne 0 ]; then
  echo "test-petsc: $failures failure(s)" >&2
  exit 1
fi
echo "test-petsc: every check passed"
