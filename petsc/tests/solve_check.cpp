// Solves a generated problem with the PC types registered and checks the
// answer from the returned x: the true residual, and x against the x another
// run saved (the same problem on another number of ranks).
//   solve_check -problem poisson2d|poisson3d|convdiff|saddle -m M
//               [-save x.bin] [-compare x.bin] [-compare_tol T] [-check_tol T]
//               [-expect_failure] [-refactor] [PETSc options]
// -refactor solves a second time with the matrix scaled by 2 (the same
// pattern, new values: the PC refactors) and checks that answer too.
// Prints "iterations N" and the reason; exit 0 only when every check holds
// (with -expect_failure: only when the KSP stopped because the PC failed).
#include <petscksp.h>

#include <cmath>
#include <string>

#include "kiv2_petsc.h"
#include "problems.hpp"

namespace {

PetscErrorCode run(int* status) {
  PetscFunctionBeginUser;
  PetscCall(KIV2PetscRegisterAll());
  char name[64] = "poisson2d", save[PETSC_MAX_PATH_LEN] = "", compare[PETSC_MAX_PATH_LEN] = "";
  PetscInt m = 50;
  PetscReal compare_tol = 1e-6, check_tol = 1e-6;
  PetscBool expect_failure = PETSC_FALSE, refactor = PETSC_FALSE;
  PetscCall(PetscOptionsGetString(nullptr, nullptr, "-problem", name, sizeof name, nullptr));
  PetscCall(PetscOptionsGetInt(nullptr, nullptr, "-m", &m, nullptr));
  PetscCall(PetscOptionsGetString(nullptr, nullptr, "-save", save, sizeof save, nullptr));
  PetscCall(PetscOptionsGetString(nullptr, nullptr, "-compare", compare, sizeof compare, nullptr));
  PetscCall(PetscOptionsGetReal(nullptr, nullptr, "-compare_tol", &compare_tol, nullptr));
  PetscCall(PetscOptionsGetReal(nullptr, nullptr, "-check_tol", &check_tol, nullptr));
  PetscCall(PetscOptionsGetBool(nullptr, nullptr, "-expect_failure", &expect_failure, nullptr));
  PetscCall(PetscOptionsGetBool(nullptr, nullptr, "-refactor", &refactor, nullptr));
  kiv2petsc::Problem problem{};
  PetscCheck(kiv2petsc::parse_problem(name, &problem), PETSC_COMM_WORLD, PETSC_ERR_ARG_WRONG,
             "unknown -problem %s", name);

  Mat A = nullptr;
  PetscCall(kiv2petsc::build_problem(PETSC_COMM_WORLD, problem, m, &A));
  Vec x = nullptr, b = nullptr, xtrue = nullptr, r = nullptr;
  PetscCall(MatCreateVecs(A, &x, &b));
  PetscCall(VecDuplicate(x, &xtrue));
  PetscCall(VecDuplicate(x, &r));
  // A smooth exact solution, the same element for element on any layout.
  PetscInt lo = 0, hi = 0;
  PetscCall(VecGetOwnershipRange(xtrue, &lo, &hi));
  for (PetscInt i = lo; i < hi; ++i) PetscCall(VecSetValue(xtrue, i, 1.0 + std::sin(0.01 * i), INSERT_VALUES));
  PetscCall(VecAssemblyBegin(xtrue));
  PetscCall(VecAssemblyEnd(xtrue));
  PetscCall(MatMult(A, xtrue, b));

  KSP ksp = nullptr;
  PetscCall(KSPCreate(PETSC_COMM_WORLD, &ksp));
  PetscCall(KSPSetOperators(ksp, A, A));
  PetscCall(KSPSetTolerances(ksp, 1e-9, PETSC_DEFAULT, PETSC_DEFAULT, 5000));
  PetscCall(KSPSetFromOptions(ksp));
  PetscCall(KSPSolve(ksp, b, x));
  if (refactor) {  // (2A) x = b: x is half the first answer's
    PetscCall(MatScale(A, 2.0));
    PetscCall(VecScale(xtrue, 0.5));
    PetscCall(KSPSolve(ksp, b, x));
    PetscCall(KSPView(ksp, PETSC_VIEWER_STDOUT_WORLD));
  }
  KSPConvergedReason reason;
  PetscInt its = 0;
  PetscCall(KSPGetConvergedReason(ksp, &reason));
  PetscCall(KSPGetIterationNumber(ksp, &its));
  PetscCall(MatMult(A, x, r));
  PetscCall(VecAYPX(r, -1.0, b));
  PetscReal rnorm = 0, bnorm = 0;
  PetscCall(VecNorm(r, NORM_2, &rnorm));
  PetscCall(VecNorm(b, NORM_2, &bnorm));
  PetscMPIInt size = 1;
  PetscCallMPI(MPI_Comm_size(PETSC_COMM_WORLD, &size));
  PetscCall(PetscPrintf(PETSC_COMM_WORLD, "%s m=%" PetscInt_FMT " ranks %d: iterations %" PetscInt_FMT
                        " reason %s relative residual %.3e\n",
                        name, m, size, its, KSPConvergedReasons[reason], (double)(rnorm / bnorm)));
  bool ok = true;
  if (expect_failure) {
    ok = reason == KSP_DIVERGED_PC_FAILED;
    if (ok) {
      PC pc = nullptr;
      PCFailedReason pcreason = PC_NOERROR;
      PetscCall(KSPGetPC(ksp, &pc));
      PetscCall(PCGetFailedReason(pc, &pcreason));
      PetscCall(PetscPrintf(PETSC_COMM_WORLD, "PC failed reason %s\n", PCFailedReasons[pcreason]));
      ok = pcreason != PC_NOERROR;
    }
  } else {
    ok = reason > 0 && rnorm <= check_tol * bnorm;
  }
  if (save[0]) {
    PetscViewer v = nullptr;
    PetscCall(PetscViewerBinaryOpen(PETSC_COMM_WORLD, save, FILE_MODE_WRITE, &v));
    PetscCall(VecView(x, v));
    PetscCall(PetscViewerDestroy(&v));
  }
  if (compare[0]) {
    Vec other = nullptr;
    PetscViewer v = nullptr;
    PetscCall(VecDuplicate(x, &other));
    PetscCall(PetscViewerBinaryOpen(PETSC_COMM_WORLD, compare, FILE_MODE_READ, &v));
    PetscCall(VecLoad(other, v));
    PetscCall(PetscViewerDestroy(&v));
    PetscReal diff = 0, xnorm = 0;
    PetscCall(VecNorm(x, NORM_2, &xnorm));
    PetscCall(VecAXPY(other, -1.0, x));
    PetscCall(VecNorm(other, NORM_2, &diff));
    PetscCall(PetscPrintf(PETSC_COMM_WORLD, "x against %s: relative difference %.3e\n", compare,
                          (double)(diff / xnorm)));
    if (!(diff <= compare_tol * xnorm)) ok = false;
    PetscCall(VecDestroy(&other));
  }
  *status = ok ? 0 : 1;
  PetscCall(KSPDestroy(&ksp));
  PetscCall(VecDestroy(&x));
  PetscCall(VecDestroy(&b));
  PetscCall(VecDestroy(&xtrue));
  PetscCall(VecDestroy(&r));
  PetscCall(MatDestroy(&A));
  PetscFunctionReturn(0);
}

}  // namespace

int main(int argc, char** argv) {
  PetscCall(PetscInitialize(&argc, &argv, nullptr, nullptr));
  int status = 0;
  if (run(&status)) MPI_Abort(PETSC_COMM_WORLD, 1);
  PetscCall(PetscFinalize());
  return status;
}
