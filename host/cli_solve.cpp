// kivhost solve: A x = b from Matrix Market files.  Every method runs the
// library's reverse-communication loop here, kivhost answering its requests
// with the library's products and preconditioner solves, so that the
// iteration is shown as it goes and its history can be kept.  With --quiet
// the nonsymmetric methods and the Hermitian solves go through the
// library's one-call drivers instead; the loop here answers every request
// as those drivers do, so that both give the same iterates.
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <chrono>
#include <climits>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <numeric>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "cli.hpp"
#include "kiv2.h"
#include "mmio.hpp"
#include "tour.hpp"

namespace kivhost {
namespace {

constexpr const char* kName = "solve";

constexpr const char* kHelp =
    "Usage: kivhost solve A.mtx [b.mtx] [OPTION]...\n"
    "Solve A x = b by a preconditioned Krylov method of libkiv2.\n"
    "\n"
    "A is a square Matrix Market coordinate file: real, integer or complex;\n"
    "general, symmetric, skew-symmetric or hermitian.  b is an array or\n"
    "coordinate file of one column (default: A times a vector of ones).\n"
    "\n"
    "Options:\n"
    "  --method M      rgmres (default), cgs, bicgstab or tfqmr for any A;\n"
    "                  cg or symmlq for a symmetric (real) or Hermitian (complex) A\n"
    "  --precon P      none (default), jacobi, ssor, ilu (nonsymmetric methods)\n"
    "                  or ic (incomplete Cholesky, cg and symmlq)\n"
    "  --tol T         stopping tolerance, 0 <= T < 1 (default 1e-8; 0 selects\n"
    "                  the square root of the machine precision)\n"
    "  --criterion C   the stopping test: backward (default) or residual (below)\n"
    "  --maxitn N      largest number of iterations (default 10000)\n"
    "  --lfill K       level of fill of the incomplete factorisation, K >= 0\n"
    "                  (ilu, ic; default 0)\n"
    "  --dtol T        drop tolerance T >= 0 of the incomplete factorisation\n"
    "                  instead of a level of fill (ilu, ic)\n"
    "  --pstrat S      pivoting of the incomplete LU factorisation (ilu): none;\n"
    "                  user (kivhost's own row order: each column takes the\n"
    "                  free row holding its largest entry); partial (each row\n"
    "                  in turn picks its largest entry in a column not yet\n"
    "                  chosen); complete.  Default: partial\n"
    "                  when A has a zero or tiny diagonal entry (|a_ii| at most\n"
    "                  1e-8 times the largest entry of row i), none otherwise\n"
    "  --milu          modified incomplete LU: the fill dropped from a row is\n"
    "                  added to its pivot, so that M keeps the row sums of A\n"
    "  --omega W       SSOR relaxation parameter, 0 < W < 2 (ssor; default 1)\n"
    "  --out FILE      write the solution x as a Matrix Market array (neither\n"
    "                  A nor b; the old file stays until x is complete)\n"
    "  --history FILE  write the residual history as tab-separated text: a\n"
    "                  header line, then iteration, residual norm and seconds\n"
    "  --quiet         no progress line (below)\n"
    "  -h, --help      show this help and exit\n"
    "\n"
    "Stopping tests, with r the residual b - Ax that the method carries\n"
    "(infinity norms; cg and symmlq take ||A|| as the largest row sum of\n"
    "|re| + |im|):\n"
    "  backward   ||r|| <= T (||A|| ||x|| + ||b||), a small normwise backward\n"
    "             error: the library's own test\n"
    "  residual   ||r|| <= T ||b||: kivhost gives the library the smallest\n"
    "             positive normal number (2.2e-308) in place of ||A||, so that\n"
    "             the term ||A|| ||x|| drops out of the library's test\n"
    "\n"
    "kivhost runs the library's reverse-communication loop itself, answering\n"
    "its requests with the library's products and preconditioner solves, and\n"
    "shows the progress (iteration, residual norm, its target, elapsed time) on\n"
    "standard error.  With --quiet the nonsymmetric methods, and CG and SYMMLQ\n"
    "on a complex Hermitian matrix, run in one call of the library's drivers\n"
    "instead, with the same iterates (--history and --criterion residual keep\n"
    "the loop).  The summary goes to standard output, with the residual computed\n"
    "afresh from x: ||b - Ax||, relative to ||b||, and the backward error\n"
    "||b - Ax|| / (||A|| ||x|| + ||b||).  IFAIL is numbered as by the one-call\n"
    "drivers.\n"
    "\n"
    "Exit status: 0 converged, 1 the solver failed (its IFAIL and message are\n"
    "shown), 2 a usage error or a file that cannot be read, solved or written\n"
    "(one line says why; only a write that fails at the end comes after the\n"
    "solve).\n";

// A diagonal entry at most this many times the largest entry of its row is
// tiny: the incomplete LU factorisation then pivots by default.
constexpr double kTinyDiagonal = 1e-8;

struct Options {
  std::string a_path, b_path, out_path, history_path;
  std::string method = "rgmres", precon = "none", criterion = "backward";
  std::string pstrat;  // empty: chosen from the diagonal of A
  double tol = 1e-8, dtol = 0.0, omega = 1.0;
  int maxitn = 10000, lfill = 0;
  bool lfill_given = false, dtol_given = false, omega_given = false, milu = false, quiet = false;
  bool symmetric_method() const { return method == "cg" || method == "symmlq"; }
};

using Complex = std::complex<double>;

// The exported entries a solve uses, for one scalar type.
template <class T>
struct Entries;

template <>
struct Entries<double> {
  decltype(&F11XAF_HOST) product = KIVHOST_ENTRY(F11XAF_HOST);
  decltype(&F11ZAF_HOST) sort = KIVHOST_ENTRY(F11ZAF_HOST);
  decltype(&F11DAF_HOST) ilu = KIVHOST_ENTRY(F11DAF_HOST);
  decltype(&F11DBF_HOST) ilu_solve = KIVHOST_ENTRY(F11DBF_HOST);
  decltype(&F11DCF_HOST) ilu_driver = KIVHOST_ENTRY(F11DCF_HOST);
  decltype(&F11DEF_HOST) driver = KIVHOST_ENTRY(F11DEF_HOST);
  decltype(&F11DDF_HOST) ssor = KIVHOST_ENTRY(F11DDF_HOST);
  decltype(&F11BDF_HOST) setup = KIVHOST_ENTRY(F11BDF_HOST);
  decltype(&F11BEF_HOST) iterate = KIVHOST_ENTRY(F11BEF_HOST);
  decltype(&F11BFF_HOST) monitor = KIVHOST_ENTRY(F11BFF_HOST);
  decltype(&F11GDF_HOST) sym_setup = KIVHOST_ENTRY(F11GDF_HOST);
  decltype(&F11GEF_HOST) sym_iterate = KIVHOST_ENTRY(F11GEF_HOST);
  decltype(&F11GFF_HOST) sym_monitor = KIVHOST_ENTRY(F11GFF_HOST);
  decltype(&F11XEF_HOST) sym_product = KIVHOST_ENTRY(F11XEF_HOST);
  decltype(&F11JAF_HOST) ic = KIVHOST_ENTRY(F11JAF_HOST);
  decltype(&F11JBF_HOST) ic_solve = KIVHOST_ENTRY(F11JBF_HOST);
  static constexpr int kBlock = 100;  // the nonsymmetric solvers' state block
};

template <>
struct Entries<Complex> {
  decltype(&F11XNF_HOST) product = KIVHOST_ENTRY(F11XNF_HOST);
  decltype(&F11ZNF_HOST) sort = KIVHOST_ENTRY(F11ZNF_HOST);
  decltype(&F11DNF_HOST) ilu = KIVHOST_ENTRY(F11DNF_HOST);
  decltype(&F11DPF_HOST) ilu_solve = KIVHOST_ENTRY(F11DPF_HOST);
  decltype(&F11DQF_HOST) ilu_driver = KIVHOST_ENTRY(F11DQF_HOST);
  decltype(&F11DSF_HOST) driver = KIVHOST_ENTRY(F11DSF_HOST);
  decltype(&F11DRF_HOST) ssor = KIVHOST_ENTRY(F11DRF_HOST);
  decltype(&F11BRF_HOST) setup = KIVHOST_ENTRY(F11BRF_HOST);
  decltype(&F11BSF_HOST) iterate = KIVHOST_ENTRY(F11BSF_HOST);
  decltype(&F11BTF_HOST) monitor = KIVHOST_ENTRY(F11BTF_HOST);
  decltype(&F11GRF_HOST) sym_setup = KIVHOST_ENTRY(F11GRF_HOST);
  decltype(&F11GSF_HOST) sym_iterate = KIVHOST_ENTRY(F11GSF_HOST);
  decltype(&F11GTF_HOST) sym_monitor = KIVHOST_ENTRY(F11GTF_HOST);
  decltype(&F11XSF_HOST) sym_product = KIVHOST_ENTRY(F11XSF_HOST);
  decltype(&F11JNF_HOST) ic = KIVHOST_ENTRY(F11JNF_HOST);
  decltype(&F11JPF_HOST) ic_solve = KIVHOST_ENTRY(F11JPF_HOST);
  decltype(&F11JRF_HOST) herm_ssor = KIVHOST_ENTRY(F11JRF_HOST);
  decltype(&F11JQF_HOST) ic_driver = KIVHOST_ENTRY(F11JQF_HOST);
  decltype(&F11JSF_HOST) herm_driver = KIVHOST_ENTRY(F11JSF_HOST);
  static constexpr int kBlock = 120;
};

// The symmetric solvers' state block, real and complex.
constexpr int kSymBlock = 120;

double magnitude(double v) { return std::fabs(v); }
double magnitude(const Complex& v) { return std::abs(v); }
double parts(double v) { return std::fabs(v); }
double parts(const Complex& v) { return std::fabs(v.real()) + std::fabs(v.imag()); }
double conj(double v) { return v; }
Complex conj(const Complex& v) { return std::conj(v); }
double real(double v) { return v; }
double real(const Complex& v) { return v.real(); }
// Products written out as the library's preconditioners form them, so that
// a diagonal scaling here has the drivers' bits.
double times(double a, double b) { return a * b; }
Complex times(const Complex& a, double b) { return {a.real() * b, a.imag() * b}; }
Complex times(const Complex& a, const Complex& b) {
  return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}
template <class T>
T from(const Complex& v) {
  if constexpr (std::is_same_v<T, double>)
    return v.real();
  else
    return v;
}
// The larger of two norms, NaN winning: a NaN entry must not vanish from a
// summary.
double worse(double a, double b) { return std::isnan(b) || b > a ? b : a; }

// A norm as the summary shows it: "nan" whatever the sign bit of a NaN.
std::string shown(double v) {
  if (std::isnan(v)) return "nan";
  char text[32];
  std::snprintf(text, sizeof text, "%.3e", v);
  return text;
}

// Progress on standard error: one line rewritten in place on a terminal, a
// line now and then otherwise.
class Progress {
 public:
  Progress() : tty_(isatty(STDERR_FILENO) != 0), start_(clock::now()) {}
  double elapsed() const { return std::chrono::duration<double>(clock::now() - start_).count(); }
  void show(int itn, double lhs, double rhs, bool last) {
    const double t = elapsed();
    if (!last && t - shown_ < (tty_ ? 0.1 : 1.0)) return;
    shown_ = t;
    std::fprintf(stderr, "%siteration %6d  residual %s  target %s  %8.3f s%s", tty_ ? "\r" : "",
                 itn, shown(lhs).c_str(), shown(rhs).c_str(), t,
                 tty_ ? (last ? "\n" : "\x1b[K") : "\n");
    std::fflush(stderr);
    lines_ = !last;
  }
  // Ends a line left open on a terminal.
  void close() {
    if (tty_ && lines_) std::fputc('\n', stderr);
    lines_ = false;
  }

 private:
  using clock = std::chrono::steady_clock;
  bool tty_, lines_ = false;
  clock::time_point start_;
  double shown_ = -1.0;
};

// What the loop reports at each monitoring return and at its end: the
// progress line (unless quiet) and the history rows, written as they come
// (the latest held back: the final state replaces a row of its iteration).
class Watch {
 public:
  Watch(bool show, std::FILE* history) : show_(show), history_(history) {
    if (history_ != nullptr) std::fprintf(history_, "iteration\tresidual\tseconds\n");
  }
  double elapsed() const { return progress_.elapsed(); }
  void step(int itn, double lhs, double rhs) {
    hold({itn, lhs, elapsed()});
    if (show_) progress_.show(itn, lhs, rhs, false);
  }
  void finish(int itn, double lhs, double rhs) {
    if (held_ && last_.itn == itn) held_ = false;
    hold({itn, lhs, elapsed()});
    if (show_) progress_.show(itn, lhs, rhs, true);
  }
  void close() {
    hold({});
    held_ = false;
    progress_.close();
  }

 private:
  struct Row {
    int itn = 0;
    double residual = 0.0, seconds = 0.0;
  };
  void hold(const Row& row) {
    if (held_ && history_ != nullptr)
      std::fprintf(history_, "%d\t%.17g\t%.6f\n", last_.itn, last_.residual, last_.seconds);
    last_ = row;
    held_ = true;
  }
  bool show_;
  std::FILE* history_;
  Progress progress_;
  Row last_;
  bool held_ = false;
};

// A in coordinate storage sorted by the library, with its diagonal and
// infinity norm; LOWER its lower triangle (symmetric coordinate storage).
template <class T>
struct System {
  int n = 0, nnz = 0;
  std::vector<T> a, b;
  std::vector<int> irow, icol;
  std::vector<T> diag;
  double anorm = 0.0;  // largest row sum of |a_ij|
  int lower_nnz = 0;
  std::vector<T> lower_a;
  std::vector<int> lower_irow, lower_icol;
  // The Hermitian drivers' norm: the largest row sum of |re| + |im|, each
  // stored entry of the triangle added to its row and to its column.
  double lower_anorm = 0.0;
};

// What a solve reports: iterations, the IFAIL in the drivers' numbering and
// the library's message, the solution.
template <class T>
struct Outcome {
  int itn = 0, ifail = 0;
  bool itn_known = true;
  std::string message;
  std::vector<T> x;
  double seconds = 0.0;
};

// The first (1-based) row whose diagonal is zero, or 0.
template <class T>
int zero_diagonal(const System<T>& s) {
  for (int i = 0; i < s.n; ++i)
    if (s.diag[i] == T(0)) return i + 1;
  return 0;
}

// The first (1-based) row whose diagonal entry is zero or tiny beside the
// largest entry of its row, or 0; ROWMAX receives that row's largest entry.
template <class T>
int weak_diagonal(const System<T>& s, double& rowmax) {
  std::vector<double> largest(s.n, 0.0);
  for (int k = 0; k < s.nnz; ++k)
    largest[s.irow[k] - 1] = std::max(largest[s.irow[k] - 1], magnitude(s.a[k]));
  for (int i = 0; i < s.n; ++i)
    if (!(magnitude(s.diag[i]) > kTinyDiagonal * largest[i])) {
      rowmax = largest[i];
      return i + 1;
    }
  return 0;
}

// True when A equals its conjugate transpose, entry by entry.
template <class T>
bool hermitian(const System<T>& s) {
  std::vector<int> by_col(s.nnz);
  std::iota(by_col.begin(), by_col.end(), 0);
  std::sort(by_col.begin(), by_col.end(), [&s](int p, int q) {
    return s.icol[p] != s.icol[q] ? s.icol[p] < s.icol[q] : s.irow[p] < s.irow[q];
  });
  for (int k = 0; k < s.nnz; ++k) {
    const int t = by_col[k];
    if (s.irow[k] != s.icol[t] || s.icol[k] != s.irow[t] || s.a[k] != conj(s.a[t])) return false;
  }
  return true;
}

// User pivots: a row order that puts a large entry of each column on the
// diagonal.  Columns in turn take the free row holding their largest entry;
// a column whose rows are all taken gets a free row left over at the end.
template <class T>
std::vector<int> row_order(const System<T>& s) {
  std::vector<int> by_col(s.nnz);
  std::iota(by_col.begin(), by_col.end(), 0);
  std::stable_sort(by_col.begin(), by_col.end(),
                   [&s](int p, int q) { return s.icol[p] < s.icol[q]; });
  std::vector<int> ipivp(s.n, 0);
  std::vector<char> taken(s.n, 0);
  std::size_t k = 0;
  for (int j = 1; j <= s.n; ++j) {
    int best = -1;
    for (; k < by_col.size() && s.icol[by_col[k]] == j; ++k) {
      const int p = by_col[k], r = s.irow[p] - 1;
      if (!taken[r] && (best < 0 || magnitude(s.a[p]) > magnitude(s.a[best]))) best = p;
    }
    if (best >= 0) {
      ipivp[j - 1] = s.irow[best];
      taken[s.irow[best] - 1] = 1;
    }
  }
  int free_row = 0;
  for (int& p : ipivp) {
    if (p != 0) continue;
    while (taken[free_row]) ++free_row;
    taken[free_row] = 1;
    p = free_row + 1;
  }
  return ipivp;
}

// The largest LA this machine can take for a factor: half its memory, at
// a value and two indices an entry and as much again of integer workspace.
template <class T>
long long memory_bound() {
  const double memory = physical_memory();
  return memory > 0.0 ? static_cast<long long>(memory / 2.0 / (sizeof(T) + 4.0 * sizeof(int)))
                      : LLONG_MAX;
}

// Says that the factor outgrew the memory bound; false.
bool outgrown(const char* kind, long long la) {
  std::fprintf(stderr,
               "kivhost solve: the incomplete %s factor outgrows %lld entries, as many as this "
               "machine's memory allows; reduce --lfill or raise --dtol\n",
               kind, la);
  return false;
}

// The incomplete LU factor behind A.
template <class T>
struct IluFactor {
  int la = 0;
  std::vector<T> a;
  std::vector<int> irow, icol, ipivp, ipivq, istr, idiag;
};

// Factorises with LA doubled while the factor does not fit, up to the most
// a factor of A can hold (every place of every row, and a pivot entry per
// row) and the memory bound; false after reporting a failure.
template <class T>
bool incomplete_lu(const Options& opt, Entries<T>& lib, const System<T>& s,
                   const std::string& pstrat, IluFactor<T>& f) {
  const long long n = s.n, nnz = s.nnz;
  const int lfill = opt.dtol_given ? -1 : opt.lfill;
  const long long most = std::min<long long>(INT_MAX, nnz + n * (n + 1));
  const long long room = memory_bound<T>();
  long long la = std::min({most, room, 3 * nnz * (std::max(lfill, 0) + 1LL) + n});
  const int liwork = static_cast<int>(7 * n + 2);  // checked to fit beforehand
  const char* letter = pstrat == "none"      ? "N"
                       : pstrat == "user"    ? "U"
                       : pstrat == "partial" ? "P"
                                             : "C";
  std::vector<int> iwork(liwork);
  MessageCapture capture;
  int ifail = 0;
  for (;;) {
    f.la = static_cast<int>(la);
    f.a.assign(f.la, T(0));
    f.irow.assign(f.la, 0);
    f.icol.assign(f.la, 0);
    std::copy(s.a.begin(), s.a.end(), f.a.begin());
    std::copy(s.irow.begin(), s.irow.end(), f.irow.begin());
    std::copy(s.icol.begin(), s.icol.end(), f.icol.begin());
    f.ipivq.resize(s.n);
    if (pstrat == "user") {
      f.ipivp = row_order(s);
      std::iota(f.ipivq.begin(), f.ipivq.end(), 1);
    } else {
      f.ipivp.assign(s.n, 0);
    }
    f.istr.assign(s.n + 1LL, 0);
    f.idiag.assign(s.n, 0);
    int nnzfac = 0, npvmod = 0;
    ifail = kQuietSoft;
    lib.ilu(&s.n, &s.nnz, f.a.data(), &f.la, f.irow.data(), f.icol.data(), &lfill, &opt.dtol,
            letter, opt.milu ? "M" : "N", f.ipivp.data(), f.ipivq.data(), f.istr.data(),
            f.idiag.data(), &nnzfac, &npvmod, iwork.data(), &liwork, &ifail, 1, 1);
    if (ifail == 4 && la < most) {
      if (la >= room) return outgrown("LU", la);
      la = std::min({most, room, 2 * la});
      capture.clear();
      continue;
    }
    break;
  }
  if (ifail == 0) return true;
  std::fprintf(stderr, "kivhost solve: the incomplete LU factorisation failed, IFAIL = %d: %s\n",
               ifail, capture.text().c_str());
  return false;
}

// An incomplete Cholesky factor behind the lower triangle of A.
template <class T>
struct Factor {
  int la = 0;
  std::vector<T> a;
  std::vector<int> irow, icol, ipiv, istr;
};

// As incomplete_lu, LA bounded by the whole lower triangle with a diagonal
// entry inserted in every row.
template <class T>
bool incomplete_cholesky(const Options& opt, Entries<T>& lib, const System<T>& s, Factor<T>& f) {
  const int n = s.n, nnz = s.lower_nnz;
  const int lfill = opt.dtol_given ? -1 : opt.lfill;
  const double dshift = 0.0;
  const long long most = std::min<long long>(INT_MAX / 2, nnz + 1LL * n * (n + 1LL) / 2 + n);
  const long long room = memory_bound<T>();
  long long la = std::min({most, room, 2LL * nnz * (std::max(lfill, 0) + 2LL) + n});
  MessageCapture capture;
  int ifail = 0;
  for (;;) {
    f.la = static_cast<int>(la);
    const long long liwork = (lfill >= 0 ? 2LL * f.la - 3LL * nnz : 1LL * f.la - nnz) + 7LL * n + 1;
    if (liwork > INT_MAX) {
      std::fprintf(stderr,
                   "kivhost solve: the incomplete Cholesky factorisation's workspace for LA = %d "
                   "does not fit an int\n",
                   f.la);
      return false;
    }
    const int liw = static_cast<int>(liwork);
    f.a.assign(f.la, T(0));
    f.irow.assign(f.la, 0);
    f.icol.assign(f.la, 0);
    f.ipiv.assign(n, 0);
    f.istr.assign(n + 1LL, 0);
    std::vector<int> iwork(liw);
    std::copy(s.lower_a.begin(), s.lower_a.end(), f.a.begin());
    std::copy(s.lower_irow.begin(), s.lower_irow.end(), f.irow.begin());
    std::copy(s.lower_icol.begin(), s.lower_icol.end(), f.icol.begin());
    int nnzfac = 0, npvmod = 0;
    ifail = kQuietSoft;
    lib.ic(&n, &nnz, f.a.data(), &f.la, f.irow.data(), f.icol.data(), &lfill, &opt.dtol, "N",
           &dshift, "N", f.ipiv.data(), f.istr.data(), &nnzfac, &npvmod, iwork.data(), &liw, &ifail,
           1, 1);
    if (ifail == 4 && la < most) {
      if (la >= room) return outgrown("Cholesky", la);
      la = std::min({most, room, 2 * la});
      capture.clear();
      continue;
    }
    if (ifail == 0) return true;
    break;
  }
  std::fprintf(stderr,
               "kivhost solve: the incomplete Cholesky factorisation failed, IFAIL = %d: %s\n",
               ifail, capture.text().c_str());
  return false;
}

// The drivers' IFAIL for the reverse-communication routines' own: a failed
// preconditioner solve is 3; then 2 (accuracy limit) is 4, 5 and 6 (and 7,
// the symmetric methods' "not positive-definite") stay, anything else is
// the driver's internal-call error.
int driver_ifail(int inner, bool precon_failed, bool symmetric) {
  if (precon_failed) return 3;
  switch (inner) {
    case 0:
      return 0;
    case 2:
      return 4;
    case 5:
    case 6:
      return inner;
    case 7:
      return 7;
    default:
      return symmetric ? 8 : 7;
  }
}

// One solve by reverse communication, for both families: SETUP(lwreq,
// work, lwork, ifail) is called twice (the first call asks for the
// workspace length); ITERATE(irevcm, x, v, wgt, work, lwork, ifail) is
// answered with PRODUCT(transpose, x, v) -> IFAIL of the product,
// APPLY(x, v) -> whether the preconditioner solve worked, and
// MONITOR(work, lwork, itn, lhs, rhs) -> IFAIL of the monitor.  FAILED is
// the IFAIL shown when the loop ends without a final request.
template <class T, class Setup, class Iterate, class Product, class Apply, class Monitor>
int run_loop(int n, int block, const std::vector<T>& b, bool symmetric, int failed, Setup&& setup,
             Iterate&& iterate, Product&& product, Apply&& apply, Monitor&& monitor,
             Outcome<T>& out, Watch& watch) {
  int lwreq = 0, lwork = block, ifail = kQuietSoft;
  std::vector<T> work(lwork);
  std::string message;
  {
    MessageCapture capture;
    for (int pass = 0; pass < 2 && ifail == kQuietSoft; ++pass) {
      setup(&lwreq, work.data(), &lwork, &ifail);
      if (ifail == 0 && pass == 0) {
        lwork = lwreq;  // the first pass asked for the length
        work.assign(lwork, T(0));
        ifail = kQuietSoft;
      }
    }
    message = capture.text();
  }
  if (ifail != 0) {
    std::fprintf(stderr, "kivhost solve: the set-up failed, IFAIL = %d: %s\n", ifail,
                 message.c_str());
    return kExitFailed;
  }

  out.x.assign(n, T(0));
  std::vector<T> v = b;
  const std::vector<double> wgt(n, 1.0);
  int irevcm = 0, inner = 0;
  bool precon_failed = false;
  double lhs = 0.0, rhs = 0.0;
  {
    MessageCapture capture;
    for (;;) {
      inner = kQuietSoft;
      iterate(&irevcm, out.x.data(), v.data(), wgt.data(), work.data(), &lwork, &inner);
      if (irevcm == 1 || irevcm == -1) {
        // Stop at once when a request cannot be answered.
        if (product(irevcm == -1, out.x.data(), v.data()) != 0) irevcm = 6;
      } else if (irevcm == 2) {
        if (!apply(out.x.data(), v.data())) {
          irevcm = 6;
          precon_failed = true;
        }
      } else if (irevcm == 3) {
        if (monitor(work.data(), &lwork, &out.itn, &lhs, &rhs) == 0) watch.step(out.itn, lhs, rhs);
      } else {
        break;
      }
    }
    out.message = capture.text();
  }
  out.seconds = watch.elapsed();
  out.ifail = irevcm != 4 ? failed : driver_ifail(inner, precon_failed, symmetric);
  if (monitor(work.data(), &lwork, &out.itn, &lhs, &rhs) == 0) watch.finish(out.itn, lhs, rhs);
  watch.close();
  return 0;
}

// The nonsymmetric methods by reverse communication: set up as the one-call
// drivers do (preconditioned unless none, infinity norm, ||A|| given),
// each request answered as they answer it.
template <class T>
int loop_nonsymmetric(const Options& opt, Entries<T>& lib, const System<T>& s,
                      const std::string& method, int m, IluFactor<T>* ilu, Outcome<T>& out,
                      Watch& watch) {
  const int n = s.n;
  std::vector<T> dinv;
  std::vector<int> iwork;
  if (opt.precon == "jacobi" || opt.precon == "ssor") {
    dinv.resize(n);
    for (int i = 0; i < n; ++i) dinv[i] = T(1.0) / s.diag[i];
    iwork.resize(2 * static_cast<std::size_t>(n) + 1);
  }
  bool first_solve = true;
  auto apply = [&](const T* u, T* v) {
    int ifail = 1;
    if (opt.precon == "jacobi") {
      for (int i = 0; i < n; ++i) v[i] = times(u[i], dinv[i]);
      return true;
    }
    if (opt.precon == "ssor") {
      lib.ssor("N", &n, &s.nnz, s.a.data(), s.irow.data(), s.icol.data(), dinv.data(), &opt.omega,
               "N", u, v, iwork.data(), &ifail, 1, 1);
    } else {
      // The factor is checked on the first solve only, as the drivers do.
      lib.ilu_solve("N", &n, ilu->a.data(), &ilu->la, ilu->irow.data(), ilu->icol.data(),
                    ilu->ipivp.data(), ilu->ipivq.data(), ilu->istr.data(), ilu->idiag.data(),
                    first_solve ? "C" : "N", u, v, &ifail, 1, 1);
      first_solve = false;
    }
    return ifail == 0;
  };

  const bool precon = opt.precon != "none";
  const int iterm = 1, monit = 1, method_len = static_cast<int>(method.size());
  const double sigmax = 0.0;
  const double anorm = opt.criterion == "residual" ? DBL_MIN : s.anorm;
  return run_loop<T>(
      n, Entries<T>::kBlock, s.b, false, 7,
      [&](int* lwreq, T* work, int* lwork, int* ifail) {
        lib.setup(method.c_str(), precon ? "P" : "N", "I", "N", &iterm, &n, &m, &opt.tol,
                  &opt.maxitn, &anorm, &sigmax, &monit, lwreq, work, lwork, ifail, method_len, 1,
                  1, 1);
      },
      lib.iterate,
      [&](bool transpose, const T* x, T* v) {
        int pfail = 1;
        lib.product(transpose ? "T" : "N", &n, &s.nnz, s.a.data(), s.irow.data(), s.icol.data(),
                    "N", x, v, &pfail, 1, 1);
        return pfail;
      },
      apply,
      [&](T* work, int* lwork, int* itn, double* lhs, double* rhs) {
        double an = 0.0, sg = 0.0;
        int mfail = 1;
        lib.monitor(itn, lhs, rhs, &an, &sg, work, lwork, &mfail);
        return mfail;
      },
      out, watch);
}

// CG and SYMMLQ by reverse communication on the lower triangle, set up and
// answered as the Hermitian drivers do (for a real matrix there is no
// driver: the same loop).
template <class T>
int loop_symmetric(const Options& opt, Entries<T>& lib, const System<T>& s,
                   const std::string& method, Factor<T>* ic, Outcome<T>& out, Watch& watch) {
  const int n = s.n, nnz = s.lower_nnz;
  std::vector<double> dinv;
  std::vector<int> iwork;
  if (opt.precon == "jacobi" || opt.precon == "ssor") {
    dinv.resize(n);
    for (int i = 0; i < n; ++i) dinv[i] = 1.0 / real(s.diag[i]);
    iwork.resize(2 * static_cast<std::size_t>(n) + 1);
  }
  bool first_solve = true;
  auto apply = [&](const T* u, T* v) {
    int ifail = 1;
    if (opt.precon == "jacobi") {
      for (int i = 0; i < n; ++i) v[i] = times(u[i], dinv[i]);
      return true;
    }
    if (opt.precon == "ssor") {
      if constexpr (std::is_same_v<T, double>) {
        // SSOR of the whole matrix: with A symmetric, M is too.
        lib.ssor("N", &n, &s.nnz, s.a.data(), s.irow.data(), s.icol.data(), dinv.data(), &opt.omega,
                 "N", u, v, iwork.data(), &ifail, 1, 1);
      } else {
        lib.herm_ssor(&n, &nnz, s.lower_a.data(), s.lower_irow.data(), s.lower_icol.data(),
                      dinv.data(), &opt.omega, "N", u, v, iwork.data(), &ifail, 1);
      }
    } else {
      lib.ic_solve(&n, ic->a.data(), &ic->la, ic->irow.data(), ic->icol.data(), ic->ipiv.data(),
                   ic->istr.data(), first_solve ? "C" : "N", u, v, &ifail, 1);
      first_solve = false;
    }
    return ifail == 0;
  };

  const bool precon = opt.precon != "none";
  const int method_len = static_cast<int>(method.size());
  const int iterm = 1, monit = 1, maxits = 1;
  const double sigmax = 0.0, sigtol = 0.0;
  const double anorm = opt.criterion == "residual" ? DBL_MIN : s.lower_anorm;
  return run_loop<T>(
      n, kSymBlock, s.b, true, 8,
      [&](int* lwreq, T* work, int* lwork, int* ifail) {
        lib.sym_setup(method.c_str(), precon ? "P" : "N", "N", "I", "N", &iterm, &n, &opt.tol,
                      &opt.maxitn, &anorm, &sigmax, &sigtol, &maxits, &monit, lwreq, work, lwork,
                      ifail, method_len, 1, 1, 1, 1);
      },
      lib.sym_iterate,
      [&](bool, const T* x, T* v) {
        int pfail = 1;
        lib.sym_product(&n, &nnz, s.lower_a.data(), s.lower_irow.data(), s.lower_icol.data(), "N",
                        x, v, &pfail, 1);
        return pfail;
      },
      apply,
      [&](T* work, int* lwork, int* itn, double* lhs, double* rhs) {
        double an = 0.0, sg = 0.0, sigerr = 0.0;
        int its = 0, mfail = 1;
        lib.sym_monitor(itn, lhs, rhs, &an, &sg, &its, &sigerr, work, lwork, &mfail);
        return mfail;
      },
      out, watch);
}

// The nonsymmetric methods in one call of the library's drivers.
template <class T>
int driver_nonsymmetric(const Options& opt, Entries<T>& lib, const System<T>& s,
                        const std::string& method, int m, long long lwork, IluFactor<T>* ilu,
                        Outcome<T>& out) {
  const int n = s.n, lw = static_cast<int>(lwork);  // checked to fit beforehand
  std::vector<T> work(lw);
  out.x.assign(n, T(0));
  double resnrm = 0.0;
  const int method_len = static_cast<int>(method.size());
  MessageCapture capture;
  Progress clock;
  out.ifail = kQuietSoft;
  if (ilu != nullptr) {
    lib.ilu_driver(method.c_str(), &n, &s.nnz, ilu->a.data(), &ilu->la, ilu->irow.data(),
                   ilu->icol.data(), ilu->ipivp.data(), ilu->ipivq.data(), ilu->istr.data(),
                   ilu->idiag.data(), s.b.data(), &m, &opt.tol, &opt.maxitn, out.x.data(), &resnrm,
                   &out.itn, work.data(), &lw, &out.ifail, method_len);
  } else {
    const char* precon = opt.precon == "jacobi" ? "J" : opt.precon == "ssor" ? "S" : "N";
    std::vector<int> iwork(2 * static_cast<std::size_t>(n) + 1);
    lib.driver(method.c_str(), precon, &n, &s.nnz, s.a.data(), s.irow.data(), s.icol.data(),
               &opt.omega, s.b.data(), &m, &opt.tol, &opt.maxitn, out.x.data(), &resnrm, &out.itn,
               work.data(), &lw, iwork.data(), &out.ifail, method_len, 1);
  }
  // The count is set on success and on IFAIL 4, 5 and 6.
  out.itn_known = out.ifail == 0 || (out.ifail >= 4 && out.ifail <= 6);
  out.seconds = clock.elapsed();
  out.message = capture.text();
  return 0;
}

// CG and SYMMLQ on a Hermitian matrix in one call of the library's drivers.
int driver_hermitian(const Options& opt, Entries<Complex>& lib, const System<Complex>& s,
                     const std::string& method, long long lwork, Factor<Complex>* ic,
                     Outcome<Complex>& out) {
  const int n = s.n, nnz = s.lower_nnz;
  const int lw = static_cast<int>(lwork), method_len = static_cast<int>(method.size());
  std::vector<Complex> work(lw);
  out.x.assign(n, Complex(0));
  double resnrm = 0.0;
  MessageCapture capture;
  Progress clock;
  out.ifail = kQuietSoft;
  if (ic != nullptr) {
    lib.ic_driver(method.c_str(), &n, &nnz, ic->a.data(), &ic->la, ic->irow.data(), ic->icol.data(),
                  ic->ipiv.data(), ic->istr.data(), s.b.data(), &opt.tol, &opt.maxitn, out.x.data(),
                  &resnrm, &out.itn, work.data(), &lw, &out.ifail, method_len);
  } else {
    const char* precon = opt.precon == "jacobi" ? "J" : opt.precon == "ssor" ? "S" : "N";
    std::vector<double> dinv(n);
    std::vector<int> iwork(n + 1LL);
    lib.herm_driver(method.c_str(), precon, &n, &nnz, s.lower_a.data(), s.lower_irow.data(),
                    s.lower_icol.data(), &opt.omega, s.b.data(), &opt.tol, &opt.maxitn,
                    out.x.data(), &resnrm, &out.itn, dinv.data(), work.data(), &lw, iwork.data(),
                    &out.ifail, method_len, 1);
  }
  // These drivers set the count on success only.
  out.itn_known = out.ifail == 0;
  out.seconds = clock.elapsed();
  out.message = capture.text();
  return 0;
}

// The lengths a solve hands the library are ints: the first that would not
// fit, as a usage message, or "".  LWORK receives the drivers' workspace.
std::string oversize(const Options& opt, long long n, long long nnz, long long lower_nnz,
                     long long m, const std::string& method, long long block, long long& lwork) {
  const char* what = nullptr;
  long long need = 0;
  auto check = [&](const char* name, long long length) {
    if (what == nullptr && length > INT_MAX) what = name, need = length;
  };
  if (!opt.symmetric_method()) {
    // The drivers' LWORK (BLOCK the state block, one more for RGMRES), and
    // N more for a diagonal preconditioner of F11DEF/F11DSF.
    lwork = method == "RGMRES"     ? m * (m + n + 5) + 4 * n + block + 1
            : method == "CGS"      ? 8 * n + block
            : method == "BICGSTAB" ? m * (m + 2) + 2 * n * (m + 3) + block
                                   : 11 * n + block;
    if (opt.precon != "ilu") lwork += n;
    check("the solver's workspace", lwork);
    check("the preconditioner's workspace", 2 * n + 1);
    if (opt.precon == "ilu") {
      check("the incomplete LU factorisation's workspace", 7 * n + 2);
      check("the incomplete LU factor", 2 * nnz);
    }
  } else {
    lwork = (method == "CG" ? 6 : 7) * n + kSymBlock;
    check("the solver's workspace", lwork);
    check("the preconditioner's workspace", 2 * n + 1);
    if (opt.precon == "ic") {
      check("the incomplete Cholesky factor", 2 * lower_nnz);
      check("the incomplete Cholesky factorisation's workspace", lower_nnz + 7 * n + 1);
    }
  }
  if (what == nullptr) return "";
  return opt.a_path + ": n = " + std::to_string(n) + " is too large for the library: " + what +
         " needs " + std::to_string(need) + " elements, more than an int can count";
}

template <class T>
int solve(const Options& opt, const mm::Matrix& am, const mm::Matrix* bm) {
  Entries<T> lib;
  System<T> s;
  s.n = am.rows;
  // Stored triangles are mirrored: the products of the nonsymmetric
  // methods take A whole.
  for (std::size_t k = 0; k < am.values.size(); ++k) {
    const int i = am.irow[k], j = am.icol[k];
    const Complex v = am.values[k];
    s.irow.push_back(i), s.icol.push_back(j), s.a.push_back(from<T>(v));
    if (i == j || am.symmetry == mm::Symmetry::general) continue;
    const Complex w = am.symmetry == mm::Symmetry::symmetric        ? v
                      : am.symmetry == mm::Symmetry::skew_symmetric ? -v
                                                                    : std::conj(v);
    s.irow.push_back(j), s.icol.push_back(i), s.a.push_back(from<T>(w));
  }
  s.nnz = static_cast<int>(s.a.size());  // at least n and at most INT_MAX: checked by run
  {
    std::vector<int> istr(s.n + 1LL), iwork(s.n);
    int ifail = 1;
    lib.sort(&s.n, &s.nnz, s.a.data(), s.irow.data(), s.icol.data(), "F", "K", istr.data(),
             iwork.data(), &ifail, 1, 1);
    if (ifail != 0) {
      std::fprintf(stderr, "kivhost solve: the library could not sort A (IFAIL = %d)\n", ifail);
      return kExitFailed;
    }
    // An empty row or column makes A singular: no method can solve it.
    std::vector<char> used(s.n, 0);
    for (int k = 0; k < s.nnz; ++k) used[s.icol[k] - 1] = 1;
    for (int i = 0; i < s.n; ++i) {
      const bool row = istr[i] == istr[i + 1];
      if (row || !used[i])
        return input_error(kName, opt.a_path + ": " + (row ? "row " : "column ") +
                                      std::to_string(i + 1) +
                                      " of A has no entries: A is singular");
    }
  }
  std::vector<double> rowsum(s.n, 0.0);
  s.diag.assign(s.n, T(0));
  for (int k = 0; k < s.nnz; ++k) {
    rowsum[s.irow[k] - 1] += magnitude(s.a[k]);
    if (s.irow[k] == s.icol[k]) s.diag[s.irow[k] - 1] = s.a[k];
  }
  for (double r : rowsum) s.anorm = std::max(s.anorm, r);

  auto product = [&](const T* x, T* y) {
    int ifail = 1;
    lib.product("N", &s.n, &s.nnz, s.a.data(), s.irow.data(), s.icol.data(), "N", x, y, &ifail, 1,
                1);
    return ifail;
  };
  if (bm != nullptr) {
    for (const auto& v : bm->values) s.b.push_back(from<T>(v));
  } else {
    std::vector<T> ones(s.n, T(1));
    s.b.resize(s.n);
    if (product(ones.data(), s.b.data()) != 0) {
      std::fprintf(stderr, "kivhost solve: the library's product failed\n");
      return kExitFailed;
    }
    for (const T& v : s.b)
      if (!std::isfinite(magnitude(v)))
        return input_error(kName,
                           opt.a_path + ": A times a vector of ones overflows; give b in a file");
  }

  const bool symmetric = opt.symmetric_method();
  if (symmetric) {
    if (!hermitian(s))
      return usage_error(kName, opt.a_path + ": --method " + opt.method + " needs a " +
                                    (std::is_same_v<T, double> ? "symmetric" : "Hermitian") +
                                    " matrix; A is not");
    std::vector<double> sums(s.n, 0.0);
    for (int k = 0; k < s.nnz; ++k)
      if (s.icol[k] <= s.irow[k]) {
        s.lower_a.push_back(s.a[k]);
        s.lower_irow.push_back(s.irow[k]);
        s.lower_icol.push_back(s.icol[k]);
        sums[s.irow[k] - 1] += parts(s.a[k]);
        if (s.icol[k] != s.irow[k]) sums[s.icol[k] - 1] += parts(s.a[k]);
      }
    s.lower_nnz = static_cast<int>(s.lower_a.size());
    for (double r : sums) s.lower_anorm = std::max(s.lower_anorm, r);
  }
  if (opt.precon == "jacobi" || opt.precon == "ssor")
    if (const int i = zero_diagonal(s); i != 0)
      return usage_error(kName, opt.a_path + ": --precon " + opt.precon +
                                    " needs a nonzero diagonal; A(" + std::to_string(i) + "," +
                                    std::to_string(i) + ") is zero");

  std::string method = opt.method;
  for (char& c : method) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const int m = method == "RGMRES"     ? std::min(30, s.n)
                : method == "BICGSTAB" ? std::min(2, s.n)
                                       : 1;
  long long lwork = 0;
  if (const std::string big =
          oversize(opt, s.n, s.nnz, s.lower_nnz, m, method, Entries<T>::kBlock, lwork);
      !big.empty())
    return input_error(kName, big);

  // The pivoting of the incomplete LU factorisation, and why.
  std::string pstrat = opt.pstrat, why = "--pstrat";
  if (opt.precon == "ilu" && pstrat.empty()) {
    double rowmax = 0.0;
    if (const int i = weak_diagonal(s, rowmax); i != 0) {
      pstrat = "partial";
      char text[160];
      if (s.diag[i - 1] == T(0))
        std::snprintf(text, sizeof text, "the default: A(%d,%d) is zero", i, i);
      else
        std::snprintf(text, sizeof text,
                      "the default: |A(%d,%d)| = %.1e is tiny beside %.1e in its row", i, i,
                      magnitude(s.diag[i - 1]), rowmax);
      why = text;
    } else {
      pstrat = "none";
      why = "the default: no zero or tiny diagonal entry";
    }
  }

  // Unwritable outputs are reported before any work.
  std::unique_ptr<mm::Output> out_file, history_file;
  try {
    if (!opt.out_path.empty()) out_file = std::make_unique<mm::Output>(opt.out_path);
    if (!opt.history_path.empty()) history_file = std::make_unique<mm::Output>(opt.history_path);
  } catch (const mm::Error& e) {
    std::fprintf(stderr, "kivhost solve: %s\n", e.what());
    return kExitUsage;
  }

  IluFactor<T> ilu;
  Factor<T> ic;
  if (opt.precon == "ilu" && !incomplete_lu(opt, lib, s, pstrat, ilu)) return kExitFailed;
  if (opt.precon == "ic" && !incomplete_cholesky(opt, lib, s, ic)) return kExitFailed;
  IluFactor<T>* ilu_p = opt.precon == "ilu" ? &ilu : nullptr;
  Factor<T>* ic_p = opt.precon == "ic" ? &ic : nullptr;

  const bool loop = !opt.quiet || history_file || opt.criterion == "residual" ||
                    (symmetric && std::is_same_v<T, double>);
  Watch watch(!opt.quiet, history_file ? history_file->get() : nullptr);
  Outcome<T> out;
  int status;
  if (!symmetric)
    status = loop ? loop_nonsymmetric(opt, lib, s, method, m, ilu_p, out, watch)
                  : driver_nonsymmetric(opt, lib, s, method, m, lwork, ilu_p, out);
  else if (loop)
    status = loop_symmetric(opt, lib, s, method, ic_p, out, watch);
  else if constexpr (std::is_same_v<T, Complex>)
    status = driver_hermitian(opt, lib, s, method, lwork, ic_p, out);
  else
    status = kExitFailed;  // a real symmetric solve always loops
  if (status != 0) return status;

  // The residual, computed afresh from the final x.
  std::vector<T> ax(s.n);
  product(out.x.data(), ax.data());
  double rnorm = 0.0, bnorm = 0.0, xnorm = 0.0;
  for (int i = 0; i < s.n; ++i) {
    rnorm = worse(rnorm, magnitude(s.b[i] - ax[i]));
    bnorm = worse(bnorm, magnitude(s.b[i]));
    xnorm = worse(xnorm, magnitude(out.x[i]));
  }
  const double scale = s.anorm * xnorm + bnorm;
  auto ratio = [](double num, double den) { return num == 0.0 ? 0.0 : num / den; };
  std::printf("matrix      %s: n = %d, %d entries held\n", opt.a_path.c_str(), s.n,
              symmetric ? s.lower_nnz : s.nnz);
  std::printf("method      %s", method.c_str());
  if (method == "RGMRES") std::printf(" (restart %d)", m);
  if (method == "BICGSTAB") std::printf(" (l = %d)", m);
  std::printf("\nprecon      %s", opt.precon.c_str());
  if (opt.precon == "ilu" || opt.precon == "ic") {
    if (opt.dtol_given)
      std::printf(" (drop tolerance %g", opt.dtol);
    else
      std::printf(" (level of fill %d", opt.lfill);
    std::printf("%s)", opt.milu ? ", modified" : "");
  }
  if (opt.precon == "ssor") std::printf(" (omega %g)", opt.omega);
  if (opt.precon == "ilu") std::printf("\npivoting    %s (%s)", pstrat.c_str(), why.c_str());
  if (out.itn_known)
    std::printf("\niterations  %d\n", out.itn);
  else
    std::printf("\niterations  not reported by the driver after IFAIL %d\n", out.ifail);
  std::printf("residual    ||b - Ax|| = %s (infinity norm)\n", shown(rnorm).c_str());
  std::printf("relative    ||b - Ax|| / ||b|| = %s\n", shown(ratio(rnorm, bnorm)).c_str());
  std::printf("backward    ||b - Ax|| / (||A|| ||x|| + ||b||) = %s\n",
              shown(ratio(rnorm, scale)).c_str());
  if (opt.criterion == "residual")
    std::printf("criterion   residual: ||r|| <= T ||b||, T = %.1e\n", opt.tol);
  else
    std::printf("criterion   backward: ||r|| <= T (||A|| ||x|| + ||b||), T = %.1e\n", opt.tol);
  std::printf("time        %.3f s\n", out.seconds);
  std::printf("IFAIL       %d%s%s\n", out.ifail, out.message.empty() ? "" : ": ",
              out.message.c_str());

  try {
    if (history_file) history_file->close();
    if (out_file) {
      std::vector<Complex> x(out.x.begin(), out.x.end());
      mm::write_vector(*out_file, x, std::is_same_v<T, Complex>);
    }
  } catch (const mm::Error& e) {
    std::fprintf(stderr, "kivhost solve: %s\n", e.what());
    return kExitUsage;
  }
  return out.ifail == 0 ? EXIT_SUCCESS : kExitFailed;
}

// Option combinations the methods cannot take: a usage message, or "".
std::string conflict(const Options& opt) {
  const bool factor = opt.precon == "ilu" || opt.precon == "ic";
  if (opt.precon == "ic" && !opt.symmetric_method())
    return "--precon ic needs --method cg or symmlq";
  if (opt.precon == "ilu" && opt.symmetric_method())
    return "--precon ilu needs a nonsymmetric method (rgmres, cgs, bicgstab or tfqmr); "
           "cg and symmlq take ic";
  if (opt.lfill_given && !factor) return "--lfill applies to --precon ilu or ic";
  if (opt.dtol_given && !factor) return "--dtol applies to --precon ilu or ic";
  if (opt.lfill_given && opt.dtol_given) return "give --lfill or --dtol, not both";
  if (!opt.pstrat.empty() && opt.precon != "ilu") return "--pstrat applies to --precon ilu";
  if (opt.milu && opt.precon != "ilu") return "--milu applies to --precon ilu";
  if (opt.omega_given && opt.precon != "ssor") return "--omega applies to --precon ssor";
  // An output over an input would lose the user's data.
  const std::pair<const char*, const std::string*> outputs[] = {{"--out", &opt.out_path},
                                                                {"--history", &opt.history_path}};
  const std::pair<const char*, const std::string*> others[] = {
      {"--history", &opt.history_path}, {"A", &opt.a_path}, {"b", &opt.b_path}};
  for (const auto& [option, path] : outputs)
    for (const auto& [other, other_path] : others)
      if (option != other && !path->empty() && !other_path->empty() &&
          mm::same_file(*path, *other_path))
        return std::string(option) + " and " + other + " name the same file";
  return "";
}

// One of WORDS, or a usage error naming them.
bool choose(std::string_view value, std::initializer_list<std::string_view> words, const char* what,
            std::string& out) {
  for (std::string_view w : words)
    if (value == w) {
      out = value;
      return true;
    }
  std::string list;
  std::size_t k = 0;
  for (std::string_view w : words)
    list += (k++ == 0 ? "" : k == words.size() ? " or " : ", ") + std::string(w);
  usage_error(kName,
              std::string("unknown ") + what + " '" + mm::printable(value) + "' (" + list + ")");
  return false;
}

int run(int argc, char** argv) {
  Options opt;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.size() < 2 || arg[0] != '-') {
      files.emplace_back(arg);
      continue;
    }
    if (arg == "--quiet") {
      opt.quiet = true;
      continue;
    }
    if (arg == "--milu") {
      opt.milu = true;
      continue;
    }
    static constexpr std::string_view kValued[] = {
        "--method", "--precon", "--tol",   "--criterion", "--maxitn", "--lfill",
        "--dtol",   "--pstrat", "--omega", "--out",       "--history"};
    if (std::find(std::begin(kValued), std::end(kValued), arg) == std::end(kValued))
      return usage_error(kName, "unknown option '" + mm::printable(arg) + "'");
    if (i + 1 >= argc) return usage_error(kName, "option '" + std::string(arg) + "' needs a value");
    const char* value = argv[++i];
    const std::string_view val = value;
    if (arg == "--method") {
      if (!choose(val, {"rgmres", "cgs", "bicgstab", "tfqmr", "cg", "symmlq"}, "method",
                  opt.method))
        return kExitUsage;
    } else if (arg == "--precon") {
      if (!choose(val, {"none", "jacobi", "ssor", "ilu", "ic"}, "preconditioner", opt.precon))
        return kExitUsage;
    } else if (arg == "--criterion") {
      if (!choose(val, {"backward", "residual"}, "criterion", opt.criterion)) return kExitUsage;
    } else if (arg == "--pstrat") {
      if (!choose(val, {"none", "user", "partial", "complete"}, "pivoting", opt.pstrat))
        return kExitUsage;
    } else if (arg == "--tol") {
      if (!parse_double(kName, arg, value, 0.0, 1.0, opt.tol)) return kExitUsage;
    } else if (arg == "--maxitn") {
      if (!parse_int(kName, arg, value, 1, INT32_MAX, opt.maxitn)) return kExitUsage;
    } else if (arg == "--lfill") {
      if (!parse_int(kName, arg, value, 0, INT32_MAX, opt.lfill)) return kExitUsage;
      opt.lfill_given = true;
    } else if (arg == "--dtol") {
      if (!parse_double(kName, arg, value, 0.0, HUGE_VAL, opt.dtol)) return kExitUsage;
      opt.dtol_given = true;
    } else if (arg == "--omega") {
      if (!parse_double(kName, arg, value, 0.0, 2.0, opt.omega, true)) return kExitUsage;
      opt.omega_given = true;
    } else if (arg == "--out") {
      opt.out_path = value;
    } else {
      opt.history_path = value;
    }
  }
  if (files.empty()) return usage_error(kName, "missing the matrix file A.mtx");
  if (files.size() > 2) return usage_error(kName, "too many files: '" + files[2] + "'");
  opt.a_path = files[0];
  if (files.size() == 2) opt.b_path = files[1];
  if (const std::string c = conflict(opt); !c.empty()) return usage_error(kName, c);

  mm::Matrix a, b;
  try {
    a = mm::read(opt.a_path);
    if (!opt.b_path.empty()) b = mm::read(opt.b_path);
  } catch (const mm::Error& e) {
    std::fprintf(stderr, "kivhost solve: %s\n", e.what());
    return kExitUsage;
  }
  if (!a.coordinate)
    return usage_error(kName, opt.a_path + ": A must be a coordinate (sparse) file");
  if (a.rows != a.cols)
    return usage_error(kName, opt.a_path + ": A is " + std::to_string(a.rows) + " x " +
                                  std::to_string(a.cols) + ", not square");
  // Every row of a nonsingular A holds an entry: fewer entries than rows is
  // refused before anything of length n is made.
  long long held = 0;
  for (std::size_t k = 0; k < a.values.size(); ++k)
    held += a.symmetry != mm::Symmetry::general && a.irow[k] != a.icol[k] ? 2 : 1;
  if (held > INT_MAX)
    return input_error(kName, opt.a_path + ": too many entries once the triangle is mirrored");
  if (held < a.rows)
    return input_error(kName, opt.a_path + ": " + std::to_string(held) + " entries for " +
                                  std::to_string(a.rows) +
                                  " rows: some row is empty, so A is singular");
  if (!opt.b_path.empty()) {
    if (b.cols != 1 || b.rows != a.rows)
      return usage_error(kName, opt.b_path + ": b is " + std::to_string(b.rows) + " x " +
                                    std::to_string(b.cols) + "; A needs " + std::to_string(a.rows) +
                                    " x 1");
    b.values = mm::dense_vector(b, opt.b_path);
  }
  const bool complex = a.complex || (!opt.b_path.empty() && b.complex);
  const mm::Matrix* bp = opt.b_path.empty() ? nullptr : &b;
  return complex ? solve<Complex>(opt, a, bp) : solve<double>(opt, a, bp);
}

}  // namespace

KIVHOST_COMMAND("solve", "solve A x = b from Matrix Market files by a Krylov method", kHelp, run);

}  // namespace kivhost
