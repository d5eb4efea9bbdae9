// The PC types kiv2ilu and kiv2icc: one rank's sequential AIJ block factored
// by the library's incomplete LU or Cholesky, applied by its solves.  PETSc
// owns the distribution; the block is converted to coordinate storage once,
// and a set-up with the same nonzero pattern refactors in the same arrays.
#include "kiv2_petsc.h"

#include <petsc/private/pcimpl.h>

#include <algorithm>
#include <climits>
#include <new>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "kiv2.h"
#include "tarlec.h"

namespace {

constexpr int kRecordLen = 200;

// The program's own diversion, put back after each library call.
struct Output {
  tarlec_sink sink = nullptr;
  void* sink_context = nullptr;
  kiv2_newline_hook newline = nullptr;
  void* newline_user = nullptr;
} restored;

// While the library runs, its text is collected instead of printed and its
// newlines are dropped: a preconditioner never writes on standard output.
class Quiet {
 public:
  Quiet() {
    tarlec_set_sink(&Quiet::sink, this);
    kiv2_set_newline_hook(&Quiet::newline, nullptr);
  }
  ~Quiet() {
    tarlec_set_sink(restored.sink, restored.sink_context);
    kiv2_set_newline_hook(restored.newline, restored.newline_user);
  }
  Quiet(const Quiet&) = delete;
  Quiet& operator=(const Quiet&) = delete;
  // The message lines, joined by spaces, without the padding.
  const std::string& text() const { return text_; }

 private:
  static void sink(const char* text, void* self) {
    std::string line(text);
    auto first = line.find_first_not_of(' ');
    auto last = line.find_last_not_of(' ');
    if (first == std::string::npos) return;
    auto& all = static_cast<Quiet*>(self)->text_;
    if (!all.empty()) all += ' ';
    all += line.substr(first, last - first + 1);
  }
  static void newline(void*) {}
  std::string text_;
};

// The option's full name as the user types it: "-sub_pc_kiv2ilu_levels".
std::string option_name(PC pc, const char* name) {
  const char* prefix = nullptr;
  PCGetOptionsPrefix(pc, &prefix);
  return std::string("-") + (prefix ? prefix : "") + name;
}

// The block in the library's coordinate storage, its factor behind it in the
// same arrays, and what the solves need; kept between set-ups.
struct Factor {
  int n = 0, nnz = 0, la = 0;
  int nnzfac = 0, npvmod = 0;
  std::vector<double> a;
  std::vector<int> irow, icol, iwork;
  std::vector<int> ipivp, ipivq, istr, idiag;
  std::vector<int> rowpos;  // for each stored entry taken, its place in the AIJ values
  bool factored = false;
  // Shown by -ksp_view: factorisations, and the set-ups among them that
  // (re)allocated the arrays.
  int factorisations = 0, allocating = 0;
  bool allocated = false;
};

struct Common {
  PetscInt levels = 0;
  PetscReal drop_tolerance = 0.0;
  PetscReal max_fill = 16.0;
  Factor f;
};

struct Ilu : Common {
  PetscInt pivoting = 0;  // index into kPivoting
  PetscBool milu = PETSC_FALSE;
};

struct Icc : Common {
  PetscInt ordering = 0;  // index into kOrdering
  PetscBool mic = PETSC_FALSE;
  PetscReal shift = 0.0;
};

const char* const kPivoting[] = {"none", "partial", "complete"};
const char kPivotingLetter[] = {'N', 'P', 'C'};
const char* const kOrdering[] = {"natural", "markowitz"};
const char kOrderingLetter[] = {'N', 'M'};

// Refuses what is not one rank's AIJ block, saying how a parallel matrix is
// meant to be used.
PetscErrorCode check_matrix(PC pc, const char* type) {
  PetscFunctionBegin;
  Mat A = pc->pmat;
  PetscBool seq = PETSC_FALSE;
  PetscCall(PetscObjectBaseTypeCompare((PetscObject)A, MATSEQAIJ, &seq));
  if (seq) PetscFunctionReturn(0);
  MatType mtype = nullptr;
  PetscCall(MatGetType(A, &mtype));
  PetscMPIInt size = 1;
  PetscCallMPI(MPI_Comm_size(PetscObjectComm((PetscObject)A), &size));
  if (size > 1)
    SETERRQ(PetscObjectComm((PetscObject)pc), PETSC_ERR_SUP,
            "PC %s factors one rank's sequential AIJ matrix, not the parallel matrix of type %s: "
            "use it on each rank's block with -pc_type bjacobi -sub_pc_type %s (or -pc_type asm "
            "-sub_pc_type %s)",
            type, mtype, type, type);
  SETERRQ(PetscObjectComm((PetscObject)pc), PETSC_ERR_SUP,
          "PC %s needs a sequential AIJ matrix (MATSEQAIJ), not one of type %s: convert it with "
          "MatConvert(A, MATSEQAIJ, ...)",
          type, mtype);
}

// Copies the block into F: the whole matrix (LU) or its lower triangle
// (Cholesky), sorted by row then column as AIJ keeps it.  The pattern is
// taken only when it changed; the values always.
PetscErrorCode load_block(PC pc, Factor& f, bool lower, bool new_pattern) {
  PetscFunctionBegin;
  Mat A = pc->pmat;
  const PetscScalar* vals = nullptr;
  if (new_pattern) {
    PetscInt n = 0;
    const PetscInt *ia = nullptr, *ja = nullptr;
    PetscBool done = PETSC_FALSE;
    PetscCall(MatGetRowIJ(A, 0, PETSC_FALSE, PETSC_FALSE, &n, &ia, &ja, &done));
    PetscCheck(done, PETSC_COMM_SELF, PETSC_ERR_SUP, "the matrix gave no row structure");
    f.rowpos.clear();
    std::vector<int> rows, cols;
    for (PetscInt i = 0; i < n; ++i)
      for (PetscInt k = ia[i]; k < ia[i + 1]; ++k)
        if (!lower || ja[k] <= i) {
          rows.push_back(static_cast<int>(i) + 1);
          cols.push_back(static_cast<int>(ja[k]) + 1);
          f.rowpos.push_back(static_cast<int>(k));
        }
    f.n = static_cast<int>(n);  // before the restore, which clears N
    PetscCall(MatRestoreRowIJ(A, 0, PETSC_FALSE, PETSC_FALSE, &n, &ia, &ja, &done));
    PetscCheck(f.rowpos.size() <= static_cast<std::size_t>(INT_MAX / 2), PETSC_COMM_SELF,
               PETSC_ERR_SUP, "the block has more entries than the library's int arrays hold");
    f.nnz = static_cast<int>(f.rowpos.size());
    f.la = 0;
    f.irow = std::move(rows);
    f.icol = std::move(cols);
    f.a.assign(f.rowpos.size(), 0.0);
    f.factored = false;
    f.allocated = true;
  }
  PetscCall(MatSeqAIJGetArrayRead(A, &vals));
  for (int k = 0; k < f.nnz; ++k) f.a[k] = PetscRealPart(vals[f.rowpos[k]]);
  PetscCall(MatSeqAIJRestoreArrayRead(A, &vals));
  PetscFunctionReturn(0);
}

// Gives the arrays LA places, the matrix kept in the first NNZ.
void resize(Factor& f, int la) {
  f.allocated = true;
  f.a.resize(la);
  f.irow.resize(la);
  f.icol.resize(la);
  f.la = la;
}

// The space the factor may take at most: MAX_FILL times the entries.
std::int64_t space_cap(const Common& c) {
  double cap = std::ceil(c.max_fill * c.f.nnz);
  return std::min<std::int64_t>(INT_MAX, c.f.nnz + static_cast<std::int64_t>(std::min(cap, 4e9)));
}

// The first try: the matrix and as many factor entries as the fill suggests.
std::int64_t first_space(const Common& c) {
  std::int64_t guess = c.levels >= 0 ? std::int64_t(c.f.nnz) * (c.levels + 1) : 3 * std::int64_t(c.f.nnz);
  return std::min(space_cap(c), std::int64_t(c.f.nnz) + guess);
}

// The options' ranges, checked before any work; the error names the option.
PetscErrorCode check_common(PC pc, const Common& c, const char* type) {
  PetscFunctionBegin;
  std::string base = std::string("pc_") + type + "_";
  PetscCheck(c.levels >= -1, PetscObjectComm((PetscObject)pc), PETSC_ERR_ARG_OUTOFRANGE,
             "%s %" PetscInt_FMT " is out of range: a level of fill >= 0, or -1 for the drop "
             "tolerance alone",
             option_name(pc, (base + "levels").c_str()).c_str(), c.levels);
  PetscCheck(c.drop_tolerance >= 0.0 && std::isfinite(c.drop_tolerance),
             PetscObjectComm((PetscObject)pc), PETSC_ERR_ARG_OUTOFRANGE,
             "%s %g is out of range: a drop tolerance >= 0",
             option_name(pc, (base + "drop_tolerance").c_str()).c_str(),
             static_cast<double>(c.drop_tolerance));
  PetscCheck(c.max_fill >= 1.0 && std::isfinite(c.max_fill), PetscObjectComm((PetscObject)pc),
             PETSC_ERR_ARG_OUTOFRANGE,
             "%s %g is out of range: the factor may take at least as many entries as the matrix (>= 1)",
             option_name(pc, (base + "max_fill").c_str()).c_str(), static_cast<double>(c.max_fill));
  PetscFunctionReturn(0);
}

// IFAIL of a factorisation: the space that ran out or a pivot that could
// not be used is the PC's failure (KSP stops with its reason); anything else
// the library refused is an error carrying its message.
PetscErrorCode factor_result(int ifail, const std::string& text, const char* routine) {
  PetscFunctionBegin;
  if (ifail == 0) PetscFunctionReturn(0);
  SETERRQ(PETSC_COMM_SELF, PETSC_ERR_LIB, "%s refused the block (IFAIL = %d): %s", routine, ifail,
          text.c_str());
}

// No C++ exception crosses into PETSc: a set-up that cannot get its memory
// is the PC's failure, as a factor that outgrows its space is.
template <class S, PetscErrorCode (*Body)(PC)>
PetscErrorCode guarded_setup(PC pc) {
  PetscFunctionBegin;
  try {
    PetscCall(Body(pc));
  } catch (const std::bad_alloc&) {
    static_cast<S*>(pc->data)->f = Factor{};
    PetscCall(PetscInfo(pc, "the factor's arrays could not be allocated\n"));
    PetscCall(PCSetFailedReason(pc, PC_FACTOR_OUTMEMORY));
  }
  PetscFunctionReturn(0);
}

// What both set-ups do before factorising: the checks, the block loaded
// (its pattern again only when it changed) and the failure cleared.  *DONE
// when there is nothing to factor (an empty block).
template <class S>
PetscErrorCode begin_setup(PC pc, S& s, const char* type, bool lower, bool* new_pattern,
                           bool* done) {
  PetscFunctionBegin;
  Factor& f = s.f;
  PetscCall(check_matrix(pc, type));
  PetscCall(check_common(pc, s, type));
  *new_pattern = !pc->setupcalled || pc->flag == DIFFERENT_NONZERO_PATTERN || f.a.empty();
  PetscCall(load_block(pc, f, lower, *new_pattern));
  PetscCall(PCSetFailedReason(pc, PC_NOERROR));
  f.factored = f.n == 0;
  *done = f.factored;
  PetscFunctionReturn(0);
}

// A factorisation that succeeded, counted for -ksp_view.
void count_factorisation(Factor& f) {
  f.factored = true;
  ++f.factorisations;
  if (f.allocated) ++f.allocating;
  f.allocated = false;
}

// ---------------------------------------------------------------- kiv2ilu

PetscErrorCode setup_ilu_body(PC pc) {
  PetscFunctionBegin;
  auto* s = static_cast<Ilu*>(pc->data);
  Factor& f = s->f;
  bool new_pattern = false, done = false;
  PetscCall(begin_setup(pc, *s, PCKIV2ILU, false, &new_pattern, &done));
  if (done) PetscFunctionReturn(0);
  if (new_pattern) {
    f.ipivp.assign(f.n, 0);
    f.ipivq.assign(f.n, 0);
    f.istr.assign(f.n + 1, 0);
    f.idiag.assign(f.n, 0);
    // (-1 for an empty block: F11DAF then refuses NNZ itself.)
    const long long liwork = kiv2_factor_liwork("F11DAF", f.n, f.nnz, 0, 0);
    f.iwork.assign(static_cast<std::size_t>(std::max(1LL, liwork)), 0);
  }
  std::int64_t la = f.la > 0 ? f.la : first_space(*s);
  const std::int64_t cap = space_cap(*s);
  char record[kRecordLen + 1] = {};
  const char pstrat = kPivotingLetter[s->pivoting];
  const char milu = s->milu ? 'M' : 'N';
  for (;;) {
    if (la != f.la) resize(f, static_cast<int>(la));
    int ifail = -13;
    Quiet quiet;
    F11DAF(f.n, f.nnz, f.a.data(), f.la, f.irow.data(), f.icol.data(), static_cast<int>(s->levels),
           s->drop_tolerance, &pstrat, &milu, f.ipivp.data(), f.ipivq.data(), f.istr.data(),
           f.idiag.data(), &f.nnzfac, &f.npvmod, f.iwork.data(), static_cast<int>(f.iwork.size()),
           record, &ifail, 1, 1, kRecordLen);
    if (ifail == 4 && la < cap) {
      la = std::min(cap, f.nnz + 2 * (la - f.nnz));
      continue;
    }
    if (ifail == 4) {
      PetscCall(PetscInfo(pc, "kiv2ilu: the factor needs more than %" PetscInt64_FMT " places\n",
                          static_cast<PetscInt64>(cap - f.nnz)));
      PetscCall(PCSetFailedReason(pc, PC_FACTOR_OUTMEMORY));
      PetscFunctionReturn(0);
    }
    PetscCall(factor_result(ifail, quiet.text(), "F11DAF"));
    break;
  }
  count_factorisation(f);
  PetscFunctionReturn(0);
}

// One factor solve y = M^-1 x by SOLVE(in, out, record, &ifail), quietly; a
// factor that is not there (its set-up failed) gives infinities, so that KSP
// stops with the PC's failed reason.
template <class Solve>
PetscErrorCode apply_factor(const Factor& f, Vec x, Vec y, const char* name, double flops,
                            Solve solve) {
  PetscFunctionBegin;
  if (!f.factored) {
    PetscCall(VecSetInf(y));
    PetscFunctionReturn(0);
  }
  if (f.n == 0) PetscFunctionReturn(0);
  const PetscScalar* in = nullptr;
  PetscScalar* out = nullptr;
  PetscCall(VecGetArrayRead(x, &in));
  PetscCall(VecGetArrayWrite(y, &out));
  char record[kRecordLen + 1] = {};
  int ifail = -13;
  std::string text;
  {
    Quiet quiet;
    solve(in, out, record, &ifail);
    if (ifail != 0) text = quiet.text();
  }
  PetscCall(VecRestoreArrayRead(x, &in));
  PetscCall(VecRestoreArrayWrite(y, &out));
  PetscCheck(ifail == 0, PETSC_COMM_SELF, PETSC_ERR_LIB, "%s refused the factor (IFAIL = %d): %s",
             name, ifail, text.c_str());
  PetscCall(PetscLogFlops(flops));
  PetscFunctionReturn(0);
}

PetscErrorCode solve_ilu(PC pc, Vec x, Vec y, char trans) {
  Factor& f = static_cast<Ilu*>(pc->data)->f;
  return apply_factor(f, x, y, "F11DBF", 2.0 * (2.0 * f.nnzfac - f.n),
                      [&](const PetscScalar* in, PetscScalar* out, char* record, int* ifail) {
                        F11DBF(&trans, f.n, f.a.data(), f.la, f.irow.data(), f.icol.data(),
                               f.ipivp.data(), f.ipivq.data(), f.istr.data(), f.idiag.data(), "N",
                               in, out, record, ifail, 1, 1, kRecordLen);
                      });
}

PetscErrorCode apply_ilu(PC pc, Vec x, Vec y) { return solve_ilu(pc, x, y, 'N'); }
PetscErrorCode apply_transpose_ilu(PC pc, Vec x, Vec y) { return solve_ilu(pc, x, y, 'T'); }

PetscErrorCode options_ilu(PC pc, PetscOptionItems* PetscOptionsObject) {
  PetscFunctionBegin;
  auto* s = static_cast<Ilu*>(pc->data);
  PetscOptionsHeadBegin(PetscOptionsObject, "kiv2 incomplete LU options");
  PetscCall(PetscOptionsInt("-pc_kiv2ilu_levels", "Largest level of fill (-1: the drop tolerance alone)",
                            "PCKIV2ILU", s->levels, &s->levels, nullptr));
  PetscCall(PetscOptionsReal("-pc_kiv2ilu_drop_tolerance",
                             "Drop tolerance relative to the largest |a(i,j)|", "PCKIV2ILU",
                             s->drop_tolerance, &s->drop_tolerance, nullptr));
  PetscCall(PetscOptionsEList("-pc_kiv2ilu_pivoting", "Pivoting for zero or small diagonals",
                              "PCKIV2ILU", kPivoting, 3, kPivoting[s->pivoting], &s->pivoting,
                              nullptr));
  PetscCall(PetscOptionsBool("-pc_kiv2ilu_milu", "Modified ILU (row sums kept)", "PCKIV2ILU",
                             s->milu, &s->milu, nullptr));
  PetscCall(PetscOptionsReal("-pc_kiv2ilu_max_fill",
                             "Largest factor as a multiple of the block's entries", "PCKIV2ILU",
                             s->max_fill, &s->max_fill, nullptr));
  PetscOptionsHeadEnd();
  PetscCall(check_common(pc, *s, "kiv2ilu"));
  PetscFunctionReturn(0);
}

PetscErrorCode view_factor(PetscViewer v, const Factor& f, bool failed) {
  PetscFunctionBegin;
  if (failed)
    PetscCall(PetscViewerASCIIPrintf(v, "  factor: failed (space or pivot)\n"));
  else if (f.factored)
    PetscCall(PetscViewerASCIIPrintf(
        v, "  factor: n = %d, %d matrix entries, %d factor entries (fill %.3g), %d modified pivots\n",
        f.n, f.nnz, f.nnzfac, f.nnz > 0 ? double(f.nnzfac) / f.nnz : 0.0, f.npvmod));
  if (f.factorisations > 0)
    PetscCall(PetscViewerASCIIPrintf(v, "  set-ups: %d factorisations, %d of them allocating\n",
                                     f.factorisations, f.allocating));
  else
    PetscCall(PetscViewerASCIIPrintf(v, "  factor: not set up\n"));
  PetscFunctionReturn(0);
}

PetscErrorCode view_ilu(PC pc, PetscViewer v) {
  PetscFunctionBegin;
  auto* s = static_cast<Ilu*>(pc->data);
  PetscBool ascii = PETSC_FALSE;
  PetscCall(PetscObjectTypeCompare((PetscObject)v, PETSCVIEWERASCII, &ascii));
  if (!ascii) PetscFunctionReturn(0);
  PetscCall(PetscViewerASCIIPrintf(
      v, "  kiv2 incomplete LU: levels %" PetscInt_FMT ", drop tolerance %g, pivoting %s, %s, max fill %g\n",
      s->levels, static_cast<double>(s->drop_tolerance), kPivoting[s->pivoting],
      s->milu ? "modified (MILU)" : "not modified", static_cast<double>(s->max_fill)));
  PetscCall(view_factor(v, s->f, pc->failedreason != PC_NOERROR));
  PetscFunctionReturn(0);
}

template <class S>
PetscErrorCode reset(PC pc) {
  PetscFunctionBegin;
  auto* s = static_cast<S*>(pc->data);
  s->f = Factor{};
  PetscFunctionReturn(0);
}

template <class S>
PetscErrorCode destroy(PC pc) {
  PetscFunctionBegin;
  delete static_cast<S*>(pc->data);
  pc->data = nullptr;
  PetscFunctionReturn(0);
}

PetscErrorCode create_ilu(PC pc) {
  PetscFunctionBegin;
  pc->data = new Ilu;
  pc->ops->setup = guarded_setup<Ilu, setup_ilu_body>;
  pc->ops->apply = apply_ilu;
  pc->ops->applytranspose = apply_transpose_ilu;
  pc->ops->setfromoptions = options_ilu;
  pc->ops->view = view_ilu;
  pc->ops->reset = reset<Ilu>;
  pc->ops->destroy = destroy<Ilu>;
  PetscFunctionReturn(0);
}

// ---------------------------------------------------------------- kiv2icc

// IWORK's length for SPACE places, the library's own: it grows with the
// space (level fill keeps a level per place).
std::int64_t icc_liwork(const Icc& s, std::int64_t la) {
  return kiv2_factor_liwork("F11JAF", s.f.n, s.f.nnz, static_cast<int>(la),
                            static_cast<int>(s.levels));
}

PetscErrorCode setup_icc_body(PC pc) {
  PetscFunctionBegin;
  auto* s = static_cast<Icc*>(pc->data);
  Factor& f = s->f;
  bool new_pattern = false, done = false;
  PetscCall(begin_setup(pc, *s, PCKIV2ICC, true, &new_pattern, &done));
  if (done) PetscFunctionReturn(0);
  if (new_pattern) {
    f.ipivp.assign(f.n, 0);
    f.istr.assign(f.n + 1, 0);
  }
  std::int64_t la = f.la > 0 ? f.la : first_space(*s);
  std::int64_t cap = space_cap(*s);
  while (cap > 2 * std::int64_t(f.nnz) && icc_liwork(*s, cap) > INT_MAX) cap = (cap + 2 * f.nnz) / 2;
  la = std::min(la, cap);
  char record[kRecordLen + 1] = {};
  const char pstrat = kOrderingLetter[s->ordering];
  const char mic = s->mic ? 'M' : 'N';
  for (;;) {
    if (la != f.la) {
      resize(f, static_cast<int>(la));
      f.iwork.assign(static_cast<std::size_t>(std::max<std::int64_t>(1, icc_liwork(*s, la))), 0);
    }
    int ifail = -13;
    Quiet quiet;
    F11JAF(f.n, f.nnz, f.a.data(), f.la, f.irow.data(), f.icol.data(), static_cast<int>(s->levels),
           s->drop_tolerance, &mic, s->shift, &pstrat, f.ipivp.data(), f.istr.data(), &f.nnzfac,
           &f.npvmod, f.iwork.data(), static_cast<int>(f.iwork.size()), record, &ifail, 1, 1,
           kRecordLen);
    if (ifail == 4 && la < cap) {
      la = std::min(cap, f.nnz + 2 * (la - f.nnz));
      continue;
    }
    if (ifail == 4 || ifail == 5) {
      PetscCall(PetscInfo(pc, "kiv2icc: the factorisation failed (IFAIL = %d): %s\n", ifail,
                          quiet.text().c_str()));
      PetscCall(PCSetFailedReason(pc, ifail == 4 ? PC_FACTOR_OUTMEMORY : PC_FACTOR_NUMERIC_ZEROPIVOT));
      PetscFunctionReturn(0);
    }
    PetscCall(factor_result(ifail, quiet.text(), "F11JAF"));
    break;
  }
  count_factorisation(f);
  PetscFunctionReturn(0);
}

PetscErrorCode apply_icc(PC pc, Vec x, Vec y) {
  Factor& f = static_cast<Icc*>(pc->data)->f;
  return apply_factor(f, x, y, "F11JBF", 4.0 * f.nnzfac,
                      [&](const PetscScalar* in, PetscScalar* out, char* record, int* ifail) {
                        F11JBF(f.n, f.a.data(), f.la, f.irow.data(), f.icol.data(),
                               f.ipivp.data(), f.istr.data(), "N", in, out, record, ifail, 1,
                               kRecordLen);
                      });
}

PetscErrorCode options_icc(PC pc, PetscOptionItems* PetscOptionsObject) {
  PetscFunctionBegin;
  auto* s = static_cast<Icc*>(pc->data);
  PetscOptionsHeadBegin(PetscOptionsObject, "kiv2 incomplete Cholesky options");
  PetscCall(PetscOptionsInt("-pc_kiv2icc_levels", "Largest level of fill (-1: the drop tolerance alone)",
                            "PCKIV2ICC", s->levels, &s->levels, nullptr));
  PetscCall(PetscOptionsReal("-pc_kiv2icc_drop_tolerance",
                             "Drop tolerance: a fill f of (r,c) kept when |f| >= tol sqrt(|d_r d_c|)",
                             "PCKIV2ICC", s->drop_tolerance, &s->drop_tolerance, nullptr));
  PetscCall(PetscOptionsEList("-pc_kiv2icc_ordering", "Elimination order", "PCKIV2ICC", kOrdering,
                              2, kOrdering[s->ordering], &s->ordering, nullptr));
  PetscCall(PetscOptionsBool("-pc_kiv2icc_mic", "Modified IC (row sums kept)", "PCKIV2ICC", s->mic,
                             &s->mic, nullptr));
  PetscCall(PetscOptionsReal("-pc_kiv2icc_shift", "Every diagonal times 1 + shift before the factor",
                             "PCKIV2ICC", s->shift, &s->shift, nullptr));
  PetscCall(PetscOptionsReal("-pc_kiv2icc_max_fill",
                             "Largest factor as a multiple of the lower triangle's entries",
                             "PCKIV2ICC", s->max_fill, &s->max_fill, nullptr));
  PetscOptionsHeadEnd();
  PetscCall(check_common(pc, *s, "kiv2icc"));
  PetscCheck(s->shift > -1.0 && std::isfinite(s->shift), PetscObjectComm((PetscObject)pc),
             PETSC_ERR_ARG_OUTOFRANGE,
             "%s %g is out of range: the diagonal is multiplied by 1 + shift, which must be > 0",
             option_name(pc, "pc_kiv2icc_shift").c_str(), static_cast<double>(s->shift));
  PetscFunctionReturn(0);
}

PetscErrorCode view_icc(PC pc, PetscViewer v) {
  PetscFunctionBegin;
  auto* s = static_cast<Icc*>(pc->data);
  PetscBool ascii = PETSC_FALSE;
  PetscCall(PetscObjectTypeCompare((PetscObject)v, PETSCVIEWERASCII, &ascii));
  if (!ascii) PetscFunctionReturn(0);
  PetscCall(PetscViewerASCIIPrintf(
      v, "  kiv2 incomplete Cholesky: levels %" PetscInt_FMT ", drop tolerance %g, ordering %s, %s, shift %g, max fill %g\n",
      s->levels, static_cast<double>(s->drop_tolerance), kOrdering[s->ordering],
      s->mic ? "modified (MIC)" : "not modified", static_cast<double>(s->shift),
      static_cast<double>(s->max_fill)));
  PetscCall(view_factor(v, s->f, pc->failedreason != PC_NOERROR));
  PetscFunctionReturn(0);
}

PetscErrorCode create_icc(PC pc) {
  PetscFunctionBegin;
  pc->data = new Icc;
  pc->ops->setup = guarded_setup<Icc, setup_icc_body>;
  pc->ops->apply = apply_icc;
  // The factor is symmetric: its transpose is itself.
  pc->ops->applytranspose = apply_icc;
  pc->ops->setfromoptions = options_icc;
  pc->ops->view = view_icc;
  pc->ops->reset = reset<Icc>;
  pc->ops->destroy = destroy<Icc>;
  PetscFunctionReturn(0);
}

}  // namespace

// No guard: registering a name again replaces it, and after PetscFinalize
// and a new PetscInitialize the registry is empty again.
PetscErrorCode KIV2PetscRegisterAll(void) {
  PetscFunctionBegin;
  PetscCall(PCRegister(PCKIV2ILU, create_ilu));
  PetscCall(PCRegister(PCKIV2ICC, create_icc));
  PetscFunctionReturn(0);
}

void KIV2PetscSetOutput(void (*sink)(const char*, void*), void* sink_context,
                        void (*newline)(void*), void* newline_user) {
  restored = {sink, sink_context, newline, newline_user};
}

PetscErrorCode PetscDLLibraryRegister_kiv2_petsc(void) { return KIV2PetscRegisterAll(); }
