// kivhost-mpi solve: one sparse system on many MPI ranks.  Rank 0 reads the
// Matrix Market file with kivhost's reader; PETSc distributes the rows in
// its default layout and runs the Krylov method; each rank's block is
// factored by kiv2 (block Jacobi with kiv2ilu, or kiv2icc under CG).
#include <petscksp.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kiv2_petsc.h"
#include "mmio.hpp"

namespace {

namespace mm = kivhost::mm;

// Returned when rank 0 cannot read or check the files, when PetscInitialize() or PetscFinalize()
// fails, and when the Krylov method ends with a reason of zero or below; main() also aborts with
// it after a PETSc error.
constexpr int kExitFailed = 1;  // an error, or the method did not converge
// Only main() returns this, when parse() reports a problem with the command's own arguments.
constexpr int kExitUsage = 2;

// Printed for --help or -h and after a usage error, and handed to PetscInitialize() as the text
// that PETSc's -help shows.
const char kUsage[] =
    "usage: kivhost-mpi solve A.mtx [b.mtx] [--method gmres|cg] [--out x.mtx] [PETSc options]\n"
    "\n"
    "Solves A x = b on the ranks mpirun starts.  Rank 0 reads A (Matrix Market, real,\n"
    "general or symmetric) and b (default: A times a vector of ones); the rows are\n"
    "distributed in PETSc's default layout.  The defaults: GMRES with block Jacobi and\n"
    "kiv2's incomplete LU on each block (-sub_pc_type kiv2ilu), relative tolerance 1e-8;\n"
    "--method cg (symmetric files) takes CG with kiv2's incomplete Cholesky\n"
    "(-sub_pc_type kiv2icc).  Every PETSc option (-ksp_type, -pc_type,\n"
    "-sub_pc_kiv2ilu_levels 1, -ksp_rtol, -ksp_view, -help ...) overrides them.\n"
    "--out writes x as a Matrix Market array file from rank 0.  The files come\n"
    "before the PETSc options: a word after a PETSc option is taken as its value.\n"
    "\n"
    "  mpirun -n 4 kivhost-mpi solve data/matrices/sherman1.mtx\n";

// An empty path means the file was not given. An empty out_path means no solution file is written.
struct Options {
  std::string a_path, b_path, out_path, method = "gmres";
};

// The command's own arguments, taken out of ARGV; the rest is PETSc's.
// An empty string on success, else the problem.
std::string parse(int argc, char** argv, Options& opt, std::vector<char*>& petsc) {
  // PETSc's argument vector keeps the program name first, as PetscInitialize() expects.
  petsc.push_back(argv[0]);
  // The command word must be exactly argv[1]; anything else stops the parse before any other
  // argument is looked at.
  if (argc < 2 || std::strcmp(argv[1], "solve") != 0) return "the command is kivhost-mpi solve";
  for (int i = 2; i < argc; ++i) {
    std::string arg = argv[i];
    // Both options take the next word as their value even when it starts with a dash, so "--out
    // -x" writes to a file named "-x".
    if (arg == "--method" || arg == "--out") {
      if (i + 1 >= argc) return arg + " needs a value";
      (arg == "--method" ? opt.method : opt.out_path) = argv[++i];
    } else if (arg.rfind("--", 0) == 0) {
      // "--help" also ends up here, but main() scans argv for it on its own and prints the usage
      // before this error could be shown.
      return "unknown option " + arg;
    } else if (arg[0] == '-') {
      // A word with one leading dash goes to PETSc. The word after it is kept with it as its value
      // unless it starts with a dash that is not followed by a digit or '.'. So "-ksp_rtol 1e-6"
      // and "-sub_pc_kiv2ilu_levels -1" stay pairs, while "-ksp_view -ksp_monitor" are two flags.
      // A file name after a flag is swallowed as its value.
      petsc.push_back(argv[i]);
      // A PETSc option's value, when it has one.
      if (i + 1 < argc && (argv[i + 1][0] != '-' || std::isdigit(static_cast<unsigned char>(argv[i + 1][1])) ||
                           argv[i + 1][1] == '.'))
        petsc.push_back(argv[++i]);
    } else if (opt.a_path.empty()) {
      // The first plain word is A and the second is b; a third is an error.
      opt.a_path = arg;
    } else if (opt.b_path.empty()) {
      opt.b_path = arg;
    } else {
      return "one matrix file and at most one right-hand side file";
    }
  }
  if (opt.a_path.empty()) return "no matrix file";
  if (opt.method != "gmres" && opt.method != "cg") return "--method is gmres or cg";
  // The null entry ends the vector as argv[argc] does. main() counts it out of pargc.
  petsc.push_back(nullptr);
  return {};
}

// What rank 0 read, or why it could not.
struct Problem {
  // Empty when the read and every check succeeded; rank 0 broadcasts only whether it is empty.
  std::string error;
  mm::Matrix a;
  // Left empty when no b file was named; assemble() then forms b as A times a vector of ones.
  std::vector<std::complex<double>> b;
};

// Runs on rank 0 alone. Every exception from the reader or the checks is caught and kept in error,
// so no exception leaves the rank while the others wait in MPI.
Problem read_problem(const Options& opt) {
  Problem p;
  try {
    p.a = mm::read(opt.a_path);
    const auto& a = p.a;
    if (!a.coordinate) throw mm::Error(opt.a_path + ": A must be a coordinate (sparse) file");
    if (a.complex) throw mm::Error(opt.a_path + ": A must be real (this command solves real systems)");
    if (a.rows != a.cols) throw mm::Error(opt.a_path + ": A must be square");
    if (a.symmetry != mm::Symmetry::general && a.symmetry != mm::Symmetry::symmetric)
      throw mm::Error(opt.a_path + ": A must be general or symmetric");
    // CG relies on symmetry, and only a file declared symmetric counts, not a general file whose
    // entries happen to be symmetric.
    if (opt.method == "cg" && a.symmetry != mm::Symmetry::symmetric)
      throw mm::Error(opt.a_path + ": --method cg needs a symmetric file");
    if (!opt.b_path.empty()) {
      mm::Matrix bm = mm::read(opt.b_path);
      if (bm.complex) throw mm::Error(opt.b_path + ": b must be real");
      p.b = mm::dense_vector(bm, opt.b_path);
      // b must have exactly one element per row of A.
      if (static_cast<int>(p.b.size()) != a.rows)
        throw mm::Error(opt.b_path + ": b has " + std::to_string(p.b.size()) + " elements, A has " +
                        std::to_string(a.rows) + " rows");
    }
  } catch (const std::exception& e) {
    p.error = e.what();
  }
  return p;
}

// The matrix assembled from rank 0's entries, preallocated from counts that
// rank 0 forms and scatters; x and b in the matching layout.
PetscErrorCode assemble(const Problem& p, int rank, Mat* A, Vec* x, Vec* b, bool* symmetric) {
  PetscFunctionBeginUser;
  // Only rank 0's Problem is filled. The broadcast gives every rank n and the symmetry flag
  // (stored as 0 or 1) before any collective creation call.
  PetscInt sizes[2] = {p.a.rows, p.a.symmetry == mm::Symmetry::symmetric};
  PetscCallMPI(MPI_Bcast(sizes, 2, MPIU_INT, 0, PETSC_COMM_WORLD));
  const PetscInt n = sizes[0];
  *symmetric = sizes[1] != 0;
  // Vectors and matrix share the layout that PETSC_DECIDE gives b: the matrix below takes hi - lo
  // local rows and columns, so its row split matches b's.
  PetscCall(VecCreate(PETSC_COMM_WORLD, b));
  PetscCall(VecSetSizes(*b, PETSC_DECIDE, n));
  PetscCall(VecSetFromOptions(*b));
  PetscCall(VecDuplicate(*b, x));
  const PetscInt* ranges = nullptr;
  // ranges has size + 1 entries; rank r owns rows ranges[r] up to but not including ranges[r+1].
  PetscCall(VecGetOwnershipRanges(*b, &ranges));
  PetscInt lo = 0, hi = 0;
  PetscCall(VecGetOwnershipRange(*b, &lo, &hi));
  PetscMPIInt size = 1;
  PetscCallMPI(MPI_Comm_size(PETSC_COMM_WORLD, &size));

  // Entries per row inside and outside the rank's diagonal block.
  std::vector<PetscInt> dcount, ocount;
  std::vector<int> owner;
  if (rank == 0) {
    dcount.assign(n, 0);
    ocount.assign(n, 0);
    owner.assign(n, 0);
    // Maps each row to its rank. For n = 10 on 3 ranks, ranges {0,4,7,10} give rows 0-3 to rank 0,
    // 4-6 to rank 1 and 7-9 to rank 2.
    for (int r = 0, i = 0; r < size; ++r)
      for (; i < ranges[r + 1]; ++i) owner[i] = r;
    // The column split matches the row split, so entry (i, j) lies in row i's diagonal block
    // exactly when row j has the same owner as row i.
    auto count = [&](int i, int j) { (owner[i] == owner[j] ? dcount : ocount)[i] += 1; };
    for (std::size_t k = 0; k < p.a.irow.size(); ++k) {
      // Matrix Market indices are 1-based.
      int i = p.a.irow[k] - 1, j = p.a.icol[k] - 1;
      count(i, j);
      // A symmetric file holds one triangle, so each off-diagonal entry also counts once for its
      // mirror in row j.
      if (*symmetric && i != j) count(j, i);
    }
    // Caps each count at the block's width. With 3 local columns, a row whose file repeats the
    // same column 5 times still asks for only 3 diagonal-block slots.
    for (PetscInt i = 0; i < n; ++i) {  // repeated entries may over-count
      dcount[i] = std::min(dcount[i], ranges[owner[i] + 1] - ranges[owner[i]]);
      ocount[i] = std::min(ocount[i], n - (ranges[owner[i] + 1] - ranges[owner[i]]));
    }
  }
  // Every rank computes counts and displacements, but MPI_Scatterv reads them only at the root.
  std::vector<PetscMPIInt> counts(size), displs(size);
  for (int r = 0; r < size; ++r) {
    counts[r] = static_cast<PetscMPIInt>(ranges[r + 1] - ranges[r]);
    displs[r] = static_cast<PetscMPIInt>(ranges[r]);
  }
  // The extra element keeps each buffer non-empty even on a rank that owns no rows.
  std::vector<PetscInt> d_nnz(hi - lo + 1), o_nnz(hi - lo + 1);
  // Each rank receives its own slice of rank 0's per-row counts. The send buffer of the other
  // ranks, empty here, is not read.
  PetscCallMPI(MPI_Scatterv(dcount.data(), counts.data(), displs.data(), MPIU_INT, d_nnz.data(),
                            static_cast<PetscMPIInt>(hi - lo), MPIU_INT, 0, PETSC_COMM_WORLD));
  PetscCallMPI(MPI_Scatterv(ocount.data(), counts.data(), displs.data(), MPIU_INT, o_nnz.data(),
                            static_cast<PetscMPIInt>(hi - lo), MPIU_INT, 0, PETSC_COMM_WORLD));

  PetscCall(MatCreate(PETSC_COMM_WORLD, A));
  PetscCall(MatSetSizes(*A, hi - lo, hi - lo, n, n));
  PetscCall(MatSetType(*A, MATAIJ));
  // Options may change the matrix type, so both preallocations follow. PETSc applies only the one
  // that matches the actual type: sequential AIJ on one rank, MPI AIJ on several.
  PetscCall(MatSetFromOptions(*A));
  PetscCall(MatSeqAIJSetPreallocation(*A, 0, d_nnz.data()));
  PetscCall(MatMPIAIJSetPreallocation(*A, 0, d_nnz.data(), 0, o_nnz.data()));
  // Rank 0 sets every entry. ADD_VALUES sums repeated entries, and entries owned by other ranks
  // wait in PETSc's stash until assembly sends them.
  if (rank == 0) {
    for (std::size_t k = 0; k < p.a.irow.size(); ++k) {
      PetscInt i = p.a.irow[k] - 1, j = p.a.icol[k] - 1;
      PetscScalar v = p.a.values[k].real();
      PetscCall(MatSetValue(*A, i, j, v, ADD_VALUES));
      if (*symmetric && i != j) PetscCall(MatSetValue(*A, j, i, v, ADD_VALUES));
    }
  }
  // Assembly is collective, so every rank calls it, including those that set nothing.
  PetscCall(MatAssemblyBegin(*A, MAT_FINAL_ASSEMBLY));
  PetscCall(MatAssemblyEnd(*A, MAT_FINAL_ASSEMBLY));
  if (*symmetric) PetscCall(MatSetOption(*A, MAT_SYMMETRIC, PETSC_TRUE));

  if (rank == 0 && !p.b.empty())
    for (PetscInt i = 0; i < n; ++i) PetscCall(VecSetValue(*b, i, p.b[i].real(), INSERT_VALUES));
  PetscCall(VecAssemblyBegin(*b));
  PetscCall(VecAssemblyEnd(*b));
  // Only rank 0 knows whether b was read. The broadcast makes every rank take the same branch,
  // because MatMult() is collective.
  PetscInt has_b = rank == 0 && !p.b.empty();
  PetscCallMPI(MPI_Bcast(&has_b, 1, MPIU_INT, 0, PETSC_COMM_WORLD));
  if (!has_b) {
    // The ones left in x are the exact solution of the b that MatMult() forms here.
    PetscCall(VecSet(*x, 1.0));
    PetscCall(MatMult(*A, *x, *b));
  }
  PetscFunctionReturn(0);
}

// "bjacobi, blocks kiv2ilu" or the PC's type alone.
PetscErrorCode describe_pc(PC pc, std::string& text) {
  // Called after KSPSetUp(), when block Jacobi and ASM have created their sub-KSPs. Only the first
  // local block's PC is named.
  PetscFunctionBeginUser;
  PCType type = nullptr;
  PetscCall(PCGetType(pc, &type));
  text = type ? type : "none";
  PetscBool bjacobi = PETSC_FALSE, asm_ = PETSC_FALSE;
  PetscCall(PetscObjectTypeCompare((PetscObject)pc, PCBJACOBI, &bjacobi));
  PetscCall(PetscObjectTypeCompare((PetscObject)pc, PCASM, &asm_));
  if (!bjacobi && !asm_) PetscFunctionReturn(0);
  PetscInt nlocal = 0;
  KSP* sub = nullptr;
  if (bjacobi) PetscCall(PCBJacobiGetSubKSP(pc, &nlocal, nullptr, &sub));
  else PetscCall(PCASMGetSubKSP(pc, &nlocal, nullptr, &sub));
  // A rank with no local block keeps only the outer PC's type.
  if (nlocal < 1) PetscFunctionReturn(0);
  PC subpc = nullptr;
  PetscCall(KSPGetPC(sub[0], &subpc));
  PCType subtype = nullptr;
  PetscCall(PCGetType(subpc, &subtype));
  text += std::string(", blocks ") + (subtype ? subtype : "none");
  PetscFunctionReturn(0);
}

// Gathers x onto rank 0, where whole has all n entries; on the other ranks whole is empty.
PetscErrorCode write_solution(Vec x, const std::string& path, int rank) {
  PetscFunctionBeginUser;
  VecScatter scatter = nullptr;
  Vec whole = nullptr;
  PetscCall(VecScatterCreateToZero(x, &scatter, &whole));
  PetscCall(VecScatterBegin(scatter, x, whole, INSERT_VALUES, SCATTER_FORWARD));
  PetscCall(VecScatterEnd(scatter, x, whole, INSERT_VALUES, SCATTER_FORWARD));
  PetscInt bad = 0;
  if (rank == 0) {
    const PetscScalar* v = nullptr;
    PetscInt n = 0;
    PetscCall(VecGetLocalSize(whole, &n));
    PetscCall(VecGetArrayRead(whole, &v));
    // write_vector() takes complex values, so the real entries are copied into complex ones.
    std::vector<std::complex<double>> xs(v, v + n);
    PetscCall(VecRestoreArrayRead(whole, &v));
    try {
      mm::write_vector(path, xs, false);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "kivhost-mpi solve: %s\n", e.what());
      bad = 1;
    }
  }
  // Rank 0's write failure is broadcast so that every rank reaches PetscCheck() with the same flag
  // and raises the error together.
  PetscCallMPI(MPI_Bcast(&bad, 1, MPIU_INT, 0, PETSC_COMM_WORLD));
  PetscCall(VecScatterDestroy(&scatter));
  PetscCall(VecDestroy(&whole));
  PetscCheck(!bad, PETSC_COMM_WORLD, PETSC_ERR_FILE_WRITE, "could not write %s", path.c_str());
  PetscFunctionReturn(0);
}

// A norm as the summary shows it.
std::string shown(double v) {
  // Gives one fixed spelling for NaN. Other values print with three decimals, for example
  // 0.000123456 as "1.235e-04".
  if (std::isnan(v)) return "nan";
  char text[32];
  std::snprintf(text, sizeof text, "%.3e", v);
  return text;
}

// Registers the kiv2 PC types before any options are read. Rank 0 reads and checks the files; a
// failure is broadcast, so every rank returns together with the failure status instead of a PETSc
// error.
PetscErrorCode run(const Options& opt, int* status) {
  PetscFunctionBeginUser;
  PetscMPIInt rank = 0, size = 1;
  PetscCallMPI(MPI_Comm_rank(PETSC_COMM_WORLD, &rank));
  PetscCallMPI(MPI_Comm_size(PETSC_COMM_WORLD, &size));
  PetscCall(KIV2PetscRegisterAll());

  Problem p;
  if (rank == 0) p = read_problem(opt);
  PetscInt failed = !p.error.empty();
  PetscCallMPI(MPI_Bcast(&failed, 1, MPIU_INT, 0, PETSC_COMM_WORLD));
  if (failed) {
    if (rank == 0) std::fprintf(stderr, "kivhost-mpi solve: %s\n", p.error.c_str());
    *status = kExitFailed;
    PetscFunctionReturn(0);
  }
  Mat A = nullptr;
  Vec x = nullptr, b = nullptr;
  bool symmetric = false;
  PetscCall(assemble(p, rank, &A, &x, &b, &symmetric));
  // Counts the entries rank 0 read, one triangle for a symmetric file. Other ranks hold 0 here,
  // but only rank 0 prints.
  const std::size_t held = p.a.irow.size();
  // Frees rank 0's copy of the entries once A holds them.
  p = Problem{};

  // The defaults, before the options so that the options override them.
  const bool cg = opt.method == "cg";
  // The sub-PC default goes into the options database only when the user gave none. It applies to
  // whichever block PC the options choose, block Jacobi or ASM.
  PetscBool has_sub = PETSC_FALSE;
  PetscCall(PetscOptionsHasName(nullptr, nullptr, "-sub_pc_type", &has_sub));
  if (!has_sub) PetscCall(PetscOptionsSetValue(nullptr, "-sub_pc_type", cg ? PCKIV2ICC : PCKIV2ILU));
  KSP ksp = nullptr;
  PC pc = nullptr;
  PetscCall(KSPCreate(PETSC_COMM_WORLD, &ksp));
  PetscCall(KSPSetOperators(ksp, A, A));
  PetscCall(KSPSetType(ksp, cg ? KSPCG : KSPGMRES));
  PetscCall(KSPGetPC(ksp, &pc));
  PetscCall(PCSetType(pc, PCBJACOBI));
  // Relative tolerance 1e-8 and at most 10000 iterations, with PETSc's default absolute and
  // divergence tolerances. KSPSetFromOptions() afterwards lets the options replace all of these.
  PetscCall(KSPSetTolerances(ksp, 1e-8, PETSC_DEFAULT, PETSC_DEFAULT, 10000));
  PetscCall(KSPSetFromOptions(ksp));

  // The barrier starts every rank's clock together. The measured time covers KSPSetUp(), where the
  // blocks are factored, and the solve, and rank 0's value is printed.
  PetscCall(MPI_Barrier(PETSC_COMM_WORLD));
  double start = MPI_Wtime();
  PetscCall(KSPSetUp(ksp));
  PetscCall(KSPSolve(ksp, b, x));
  double seconds = MPI_Wtime() - start;

  KSPConvergedReason reason = KSP_CONVERGED_ITERATING;
  PetscInt its = 0;
  PetscCall(KSPGetConvergedReason(ksp, &reason));
  PetscCall(KSPGetIterationNumber(ksp, &its));
  // The residual afresh from x, not the method's own estimate.
  Vec r = nullptr;
  PetscCall(VecDuplicate(b, &r));
  PetscCall(MatMult(A, x, r));
  // VecAYPX() sets r = b + (-1)·r, that is, b - A x.
  PetscCall(VecAYPX(r, -1.0, b));
  PetscReal rnorm = 0, bnorm = 0, xnorm = 0, anorm = 0;
  PetscCall(VecNorm(r, NORM_INFINITY, &rnorm));
  PetscCall(VecNorm(b, NORM_INFINITY, &bnorm));
  PetscCall(VecNorm(x, NORM_INFINITY, &xnorm));
  // The infinity norm of A is its largest absolute row sum.
  PetscCall(MatNorm(A, NORM_INFINITY, &anorm));
  KSPType ktype = nullptr;
  PetscCall(KSPGetType(ksp, &ktype));
  std::string method = ktype ? ktype : "?";
  PetscBool gmres = PETSC_FALSE;
  PetscCall(PetscObjectTypeCompare((PetscObject)ksp, KSPGMRES, &gmres));
  if (gmres) {
    PetscInt restart = 0;
    PetscCall(KSPGMRESGetRestart(ksp, &restart));
    method += " (restart " + std::to_string(restart) + ")";
  }
  std::string precon;
  PetscCall(describe_pc(pc, precon));
  // A zero denominator gives 0 when the numerator is also 0, otherwise infinity; for example b = 0
  // and r = 0 show 0.
  auto ratio = [](double a, double b) { return b > 0 ? a / b : (a == 0 ? 0.0 : INFINITY); };
  PetscInt n = 0;
  PetscCall(VecGetSize(x, &n));
  PetscCall(PetscPrintf(PETSC_COMM_WORLD, "matrix      %s: n = %" PetscInt_FMT ", %zu entries held%s\n",
                        opt.a_path.c_str(), n, held, symmetric ? " (symmetric)" : ""));
  PetscCall(PetscPrintf(PETSC_COMM_WORLD, "method      %s\n", method.c_str()));
  PetscCall(PetscPrintf(PETSC_COMM_WORLD, "precon      %s\n", precon.c_str()));
  PetscCall(PetscPrintf(PETSC_COMM_WORLD, "ranks       %d\n", size));
  PetscCall(PetscPrintf(PETSC_COMM_WORLD, "iterations  %" PetscInt_FMT "\n", its));
  PetscCall(PetscPrintf(PETSC_COMM_WORLD, "residual    ||b - Ax|| = %s (infinity norm)\n",
                        shown(rnorm).c_str()));
  PetscCall(PetscPrintf(PETSC_COMM_WORLD, "relative    ||b - Ax|| / ||b|| = %s\n",
                        shown(ratio(rnorm, bnorm)).c_str()));
  PetscCall(PetscPrintf(PETSC_COMM_WORLD, "backward    ||b - Ax|| / (||A|| ||x|| + ||b||) = %s\n",
                        shown(ratio(rnorm, anorm * xnorm + bnorm)).c_str()));
  PetscCall(PetscPrintf(PETSC_COMM_WORLD, "time        %.3f s\n", seconds));
  PetscCall(PetscPrintf(PETSC_COMM_WORLD, "reason      %s\n", KSPConvergedReasons[reason]));
  // A failed factorisation on a block surfaces as this KSP reason, and the PC's own failed reason
  // is printed next to it.
  if (reason == KSP_DIVERGED_PC_FAILED) {
    PCFailedReason why = PC_NOERROR;
    PetscCall(PCGetFailedReason(pc, &why));
    PetscCall(PetscPrintf(PETSC_COMM_WORLD, "pc failed   %s (-info shows the factorisation's reason)\n",
                          PCFailedReasons[why]));
  }
  // Only a positive converged reason gives exit status 0.
  if (!opt.out_path.empty()) PetscCall(write_solution(x, opt.out_path, rank));
  *status = reason > 0 ? 0 : kExitFailed;

  PetscCall(VecDestroy(&r));
  PetscCall(KSPDestroy(&ksp));
  PetscCall(MatDestroy(&A));
  PetscCall(VecDestroy(&x));
  PetscCall(VecDestroy(&b));
  PetscFunctionReturn(0);
}

}  // namespace

// The command's own words are taken out before PetscInitialize(), so PETSc never sees them. The
// help scan uses the raw argv, so --help prints the usage even when parsing failed, for example
// with no matrix file.
int main(int argc, char** argv) {
  Options opt;
  std::vector<char*> petsc_args;
  std::string problem = parse(argc, argv, opt, petsc_args);
  bool help = false;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) help = true;
  if (help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (!problem.empty()) {
    std::fprintf(stderr, "kivhost-mpi: %s\n\n%s", problem.c_str(), kUsage);
    return kExitUsage;
  }
  // The final null entry is not counted as an argument.
  int pargc = static_cast<int>(petsc_args.size()) - 1;
  char** pargv = petsc_args.data();
  PetscErrorCode ierr = PetscInitialize(&pargc, &pargv, nullptr, kUsage);
  // PETSc's error handling is not available yet, so a failed initialisation simply returns.
  if (ierr) return kExitFailed;
  int status = 0;
  ierr = run(opt, &status);
  // An error on one rank ends every rank at once: none waits for the others.
  if (ierr) MPI_Abort(PETSC_COMM_WORLD, kExitFailed);
  // The status from run() is returned only when finalisation succeeds.
  ierr = PetscFinalize();
  return ierr ? kExitFailed : status;
}
