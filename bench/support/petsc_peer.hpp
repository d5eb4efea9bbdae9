// PETSc as a peer of the sparse solvers (when it was found at
// configuration): the test problem as a sequential AIJ matrix and the timed
// solve of a Krylov method set up beforehand, reported as report_solve()
// reports the library's.  One process, no MPI ranks beyond the first.
#pragma once

#include <petscksp.h>

#include <vector>

#include "sparse_problems.hpp"

namespace kivbench {

// Initialises PETSc once, before the first matrix is made.
inline void petsc_start() {
  static const bool started = [] {
    PetscInitializeNoArguments();
    return true;
  }();
  (void)started;
}

// The problem's matrix (a symmetric problem mirrored), the right-hand side
// B, and a solution vector.
struct PetscSystem {
  Mat a = nullptr;
  Vec b = nullptr, x = nullptr;
  PetscSystem(const Problem& p, const std::vector<double>& bv) {
    petsc_start();
    std::vector<PetscInt> nz(p.n, 0);
    for (int k = 0; k < p.nnz; ++k) {
      ++nz[p.irow[k] - 1];
      if (p.symmetric && p.irow[k] != p.icol[k]) ++nz[p.icol[k] - 1];
    }
    MatCreateSeqAIJ(PETSC_COMM_SELF, p.n, p.n, 0, nz.data(), &a);
    for (int k = 0; k < p.nnz; ++k) {
      const PetscInt i = p.irow[k] - 1, j = p.icol[k] - 1;
      MatSetValue(a, i, j, p.a[k], INSERT_VALUES);
      if (p.symmetric && i != j) MatSetValue(a, j, i, p.a[k], INSERT_VALUES);
    }
    MatAssemblyBegin(a, MAT_FINAL_ASSEMBLY);
    MatAssemblyEnd(a, MAT_FINAL_ASSEMBLY);
    VecCreateSeq(PETSC_COMM_SELF, p.n, &b);
    VecDuplicate(b, &x);
    for (PetscInt i = 0; i < p.n; ++i) VecSetValue(b, i, bv[i], INSERT_VALUES);
    VecAssemblyBegin(b);
    VecAssemblyEnd(b);
  }
  PetscSystem(const PetscSystem&) = delete;
  PetscSystem& operator=(const PetscSystem&) = delete;
  ~PetscSystem() {
    VecDestroy(&x);
    VecDestroy(&b);
    MatDestroy(&a);
  }
};

// A solver of TYPE with the preconditioner PC_TYPE (level 0) on SIDE,
// stopping at ||b - A x||_2 <= TOL ||b||_2 from x = 0 (the unpreconditioned
// residual: CG has it with the preconditioner on the left, GMRES only with
// it on the right).
inline KSP petsc_solver(const PetscSystem& s, KSPType type, PCType pc_type, PCSide side,
                        double tol, int maxitn) {
  KSP ksp;
  PC pc;
  KSPCreate(PETSC_COMM_SELF, &ksp);
  KSPSetOperators(ksp, s.a, s.a);
  KSPSetType(ksp, type);
  KSPGetPC(ksp, &pc);
  PCSetType(pc, pc_type);
  PCFactorSetLevels(pc, 0);
  KSPSetPCSide(ksp, side);
  KSPSetNormType(ksp, KSP_NORM_UNPRECONDITIONED);
  KSPSetTolerances(ksp, tol, 0.0, PETSC_DEFAULT, maxitn);
  return ksp;
}

// Times KSPSolve (the factor is made untimed before the first run) and
// reports the iterations (-1 when it did not converge).
inline void time_petsc_solve(benchmark::State& state, KSP ksp, const PetscSystem& s, int n) {
  KSPSetUp(ksp);
  int itn = 0;
  double seconds = 0.0;
  std::int64_t runs = 0;
  for (auto _ : state) {
    VecSet(s.x, 0.0);
    const double t0 = cpu_seconds();
    KSPSolve(ksp, s.b, s.x);
    seconds += cpu_seconds() - t0;
    ++runs;
    PetscInt its = 0;
    KSPConvergedReason reason;
    KSPGetIterationNumber(ksp, &its);
    KSPGetConvergedReason(ksp, &reason);
    itn = reason > 0 ? static_cast<int>(its) : -1;
  }
  report_solve(state, itn, seconds, runs, n);
  KSPDestroy(&ksp);
}

}  // namespace kivbench
