// kiv2's factors against PETSc's own in block Jacobi, interleaved: each
// repetition runs every configuration once, in turn, so that the load of a
// shared machine falls on all of them alike; the medians are printed.
//   mpirun -n R bench_petsc -problem poisson2d|poisson3d|saddle -m M
//          [-its K] [-reps N] [-pair ilu|icc|saddle]
// -its K runs exactly K iterations (time per iteration); without it each
// solve runs to -ksp_rtol 1e-8 (time to solution).  One line per
// configuration, "bench <problem> <m> <ranks> <config> setup <s> solve <s>
// its <k> per_it <s> total <s> reason <r>", then the ratios kiv2 / PETSc.
#include <petscksp.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kiv2_petsc.h"
#include "problems.hpp"

namespace {

struct Config {
  const char* name;
  KSPType ksp;
  std::vector<std::pair<const char*, const char*>> options;  // for the sub PC
};

struct Times {
  std::vector<double> setup, solve, per_it;
  PetscInt its = 0;
  KSPConvergedReason reason = KSP_CONVERGED_ITERATING;
};

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

PetscErrorCode run_once(Mat A, Vec b, const Config& c, PetscInt fixed_its, Times& t) {
  PetscFunctionBeginUser;
  for (auto& [key, value] : c.options) PetscCall(PetscOptionsSetValue(nullptr, key, value));
  KSP ksp = nullptr;
  PC pc = nullptr;
  Vec x = nullptr;
  PetscCall(VecDuplicate(b, &x));
  PetscCall(KSPCreate(PETSC_COMM_WORLD, &ksp));
  PetscCall(KSPSetOperators(ksp, A, A));
  PetscCall(KSPSetType(ksp, c.ksp));
  PetscCall(KSPGetPC(ksp, &pc));
  PetscCall(PCSetType(pc, PCBJACOBI));
  if (fixed_its > 0) {
    PetscCall(KSPSetTolerances(ksp, 0.0, 0.0, PETSC_DEFAULT, fixed_its));
    PetscCall(KSPSetConvergenceTest(ksp, KSPConvergedSkip, nullptr, nullptr));
  } else {
    PetscCall(KSPSetTolerances(ksp, 1e-8, PETSC_DEFAULT, PETSC_DEFAULT, 20000));
  }
  if (std::string(c.ksp) == KSPGMRES) PetscCall(KSPGMRESSetRestart(ksp, 30));
  PetscCall(KSPSetFromOptions(ksp));
  PetscCall(MPI_Barrier(PETSC_COMM_WORLD));
  double t0 = MPI_Wtime();
  PetscCall(KSPSetUp(ksp));
  PetscCall(KSPSetUpOnBlocks(ksp));
  PetscCall(MPI_Barrier(PETSC_COMM_WORLD));
  double t1 = MPI_Wtime();
  PetscCall(KSPSolve(ksp, b, x));
  PetscCall(MPI_Barrier(PETSC_COMM_WORLD));
  double t2 = MPI_Wtime();
  PetscCall(KSPGetIterationNumber(ksp, &t.its));
  PetscCall(KSPGetConvergedReason(ksp, &t.reason));
  t.setup.push_back(t1 - t0);
  t.solve.push_back(t2 - t1);
  t.per_it.push_back(t.its > 0 ? (t2 - t1) / t.its : 0.0);
  PetscCall(KSPDestroy(&ksp));
  PetscCall(VecDestroy(&x));
  for (auto& [key, value] : c.options) PetscCall(PetscOptionsClearValue(nullptr, key));
  PetscFunctionReturn(0);
}

PetscErrorCode run() {
  PetscFunctionBeginUser;
  PetscCall(KIV2PetscRegisterAll());
  char name[32] = "poisson2d", pair[32] = "ilu";
  PetscInt m = 100, fixed_its = 0, reps = 3;
  PetscCall(PetscOptionsGetString(nullptr, nullptr, "-problem", name, sizeof name, nullptr));
  PetscCall(PetscOptionsGetString(nullptr, nullptr, "-pair", pair, sizeof pair, nullptr));
  PetscCall(PetscOptionsGetInt(nullptr, nullptr, "-m", &m, nullptr));
  PetscCall(PetscOptionsGetInt(nullptr, nullptr, "-its", &fixed_its, nullptr));
  PetscCall(PetscOptionsGetInt(nullptr, nullptr, "-reps", &reps, nullptr));
  kiv2petsc::Problem problem{};
  PetscCheck(kiv2petsc::parse_problem(name, &problem), PETSC_COMM_WORLD, PETSC_ERR_ARG_WRONG,
             "unknown -problem %s", name);
  std::vector<Config> configs;
  const std::string p = pair;
  if (p == "ilu")
    configs = {{"kiv2ilu", KSPGMRES, {{"-sub_pc_type", "kiv2ilu"}}},
               {"petsc-ilu", KSPGMRES, {{"-sub_pc_type", "ilu"}}}};
  else if (p == "icc")
    configs = {{"kiv2icc", KSPCG, {{"-sub_pc_type", "kiv2icc"}}},
               {"petsc-icc", KSPCG, {{"-sub_pc_type", "icc"}, {"-sub_pc_factor_shift_type", "none"}}}};
  else if (p == "saddle")
    // PETSc's ILU(0) meets a zero pivot here; it factors only with a shift.
    configs = {{"kiv2ilu-partial", KSPGMRES, {{"-sub_pc_type", "kiv2ilu"}, {"-sub_pc_kiv2ilu_pivoting", "partial"}}},
               {"petsc-ilu-shift", KSPGMRES, {{"-sub_pc_type", "ilu"}, {"-sub_pc_factor_shift_type", "nonzero"}}}};
  else
    SETERRQ(PETSC_COMM_WORLD, PETSC_ERR_ARG_WRONG, "unknown -pair %s", pair);

  Mat A = nullptr;
  Vec b = nullptr, ones = nullptr;
  PetscCall(kiv2petsc::build_problem(PETSC_COMM_WORLD, problem, m, &A));
  PetscCall(MatCreateVecs(A, &ones, &b));
  PetscCall(VecSet(ones, 1.0));
  PetscCall(MatMult(A, ones, b));
  PetscMPIInt size = 1;
  PetscCallMPI(MPI_Comm_size(PETSC_COMM_WORLD, &size));

  std::vector<Times> times(configs.size());
  for (PetscInt r = 0; r < reps; ++r)
    for (std::size_t c = 0; c < configs.size(); ++c) PetscCall(run_once(A, b, configs[c], fixed_its, times[c]));
  for (std::size_t c = 0; c < configs.size(); ++c) {
    const Times& t = times[c];
    PetscCall(PetscPrintf(PETSC_COMM_WORLD,
                          "bench %s %" PetscInt_FMT " %d %s setup %.4f solve %.4f its %" PetscInt_FMT
                          " per_it %.6f total %.4f reason %s\n",
                          name, m, size, configs[c].name, median(t.setup), median(t.solve), t.its,
                          median(t.per_it), median(t.setup) + median(t.solve),
                          KSPConvergedReasons[t.reason]));
  }
  const Times &k = times[0], &q = times[1];
  PetscCall(PetscPrintf(PETSC_COMM_WORLD,
                        "ratio %s %" PetscInt_FMT " %d %s/%s per_it %.3f total %.3f\n", name, m, size,
                        configs[0].name, configs[1].name, median(k.per_it) / median(q.per_it),
                        (median(k.setup) + median(k.solve)) / (median(q.setup) + median(q.solve))));
  PetscCall(VecDestroy(&b));
  PetscCall(VecDestroy(&ones));
  PetscCall(MatDestroy(&A));
  PetscFunctionReturn(0);
}

}  // namespace

int main(int argc, char** argv) {
  PetscCall(PetscInitialize(&argc, &argv, nullptr, nullptr));
  if (run()) MPI_Abort(PETSC_COMM_WORLD, 1);
  PetscCall(PetscFinalize());
  return 0;
}
