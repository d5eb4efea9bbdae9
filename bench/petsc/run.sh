#!/usr/bin/env bash
# kiv2's factors against PETSc's own under block Jacobi on 1 and 2 ranks:
# the ratios kiv2 / PETSc (time per iteration at a fixed iteration count,
# time to solution to a relative residual of 1e-8) and the 1-to-2-rank
# efficiency T1 / (2 T2).
#   bench/petsc/run.sh [build folder] [quick]
# "quick" measures at reduced sizes (2-D 300^2, 3-D 50^3) for a loaded machine.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/normal}
bench=$build/bench/bench_petsc
mpi=(mpirun --oversubscribe)
[ "$(id -u)" -eq 0 ] && mpi+=(--allow-run-as-root)
big2=1000 big3=100
[ "${2:-}" = quick ] && big2=300 big3=50
out=$(mktemp)
trap 'rm -f "$out"' EXIT
cases=(
  "poisson2d $big2 ilu -its 20"  "poisson2d $big2 icc -its 20"
  "poisson3d $big3 ilu -its 20"  "poisson3d $big3 icc -its 20"
  "poisson2d 300 ilu"  "poisson2d 300 icc"  "poisson3d 50 ilu"  "poisson3d 50 icc"
  "saddle 200 saddle"
)
for c in "${cases[@]}"; do
  read -r problem m pair extra <<<"$c"
  for ranks in 1 2; do
    # shellcheck disable=SC2086
    "${mpi[@]}" -n $ranks "$bench" -problem "$problem" -m "$m" -pair "$pair" -reps 3 $extra |
      sed "s/^/${extra:+fixed }/" | tee -a "$out"
  done
done
echo
echo "efficiency T1 / (2 T2) of each configuration (per iteration with a fixed count, else to solution)"
awk '$2 == "bench" || $1 == "bench" {
       fixed = ($1 == "fixed"); o = fixed; key = $(o+2) " " $(o+3) " " $(o+5) (fixed ? " per-iteration" : " to-solution")
       t = fixed ? $(o+13) : $(o+15); if ($(o+4) == 1) t1[key] = t; else t2[key] = t }
     END { for (k in t1) if (t2[k] > 0) printf "%-40s %5.0f%%\n", k, 100 * t1[k] / (2 * t2[k]) }' "$out" | sort
