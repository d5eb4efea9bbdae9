// kivhost solve, shared by its parts: the options, the library's entries
// for one scalar type, the system as the library takes it, the factors and
// what a solve reports.  The parts:
//   cli_solve.cpp     the command: options, files, and the steps of a solve
//   solve_system.cpp  A and b made into the library's storage and checked
//   solve_factor.cpp  the incomplete factorisations behind the preconditioners
//   solve_loop.cpp    the reverse-communication runner and the one-call drivers
//   solve_report.cpp  the progress line, the history rows and the summary
#pragma once

#include <chrono>
#include <cmath>
#include <complex>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#include "cli.hpp"
#include "kiv2.h"
#include "mmio.hpp"
#include "tour.hpp"

namespace kivhost::solve_cmd {

constexpr const char* kName = "solve";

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
  static constexpr const char* kIluDriver = "F11DCF";
  static constexpr const char* kDriver = "F11DEF";
  static constexpr const char* kIlu = "F11DAF";
  static constexpr const char* kIc = "F11JAF";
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
  static constexpr const char* kIluDriver = "F11DQF";
  static constexpr const char* kDriver = "F11DSF";
  static constexpr const char* kIlu = "F11DNF";
  static constexpr const char* kIc = "F11JNF";
};

// The symmetric solvers' state block, real and complex.
constexpr int kSymBlock = 120;

inline double magnitude(double v) { return std::fabs(v); }
inline double magnitude(const Complex& v) { return std::abs(v); }
inline double parts(double v) { return std::fabs(v); }
inline double parts(const Complex& v) { return std::fabs(v.real()) + std::fabs(v.imag()); }
inline double conj(double v) { return v; }
inline Complex conj(const Complex& v) { return std::conj(v); }
inline double real(double v) { return v; }
inline double real(const Complex& v) { return v.real(); }
// Products written out as the library's preconditioners form them, so that
// a diagonal scaling here has the drivers' bits.
inline double times(double a, double b) { return a * b; }
inline Complex times(const Complex& a, double b) { return {a.real() * b, a.imag() * b}; }
inline Complex times(const Complex& a, const Complex& b) {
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
inline double worse(double a, double b) { return std::isnan(b) || b > a ? b : a; }

// A norm as the summary shows it: "nan" whatever the sign bit of a NaN.
inline std::string shown(double v) {
  if (std::isnan(v)) return "nan";
  char text[32];
  std::snprintf(text, sizeof text, "%.3e", v);
  return text;
}

// Progress on standard error: one line rewritten in place on a terminal, a
// line now and then otherwise.
class Progress {
 public:
  Progress();
  double elapsed() const;
  void show(int itn, double lhs, double rhs, bool last);
  // Ends a line left open on a terminal.
  void close();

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
  Watch(bool show, std::FILE* history);
  double elapsed() const { return progress_.elapsed(); }
  void step(int itn, double lhs, double rhs);
  void finish(int itn, double lhs, double rhs);
  void close();

 private:
  struct Row {
    int itn = 0;
    double residual = 0.0, seconds = 0.0;
  };
  void hold(const Row& row);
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

// The incomplete LU factor behind A.
template <class T>
struct IluFactor {
  int la = 0;
  std::vector<T> a;
  std::vector<int> irow, icol, ipivp, ipivq, istr, idiag;
};

// An incomplete Cholesky factor behind the lower triangle of A.
template <class T>
struct Factor {
  int la = 0;
  std::vector<T> a;
  std::vector<int> irow, icol, ipiv, istr;
};

// Input (solve_system.cpp).  A made into coordinate storage sorted by the
// library (a stored triangle mirrored), b given or A times ones, the lower
// triangle for the symmetric methods; checked against what the method and
// preconditioner need.  0, or the exit status after reporting.
template <class T>
int build_system(const Options& opt, Entries<T>& lib, const mm::Matrix& am, const mm::Matrix* bm,
                 System<T>& s);
// y = A x by the library; its IFAIL.
template <class T>
int product(Entries<T>& lib, const System<T>& s, const T* x, T* y);
// The pivoting of the incomplete LU factorisation (--pstrat, or chosen from
// the diagonal of A) and why.
template <class T>
void choose_pivoting(const Options& opt, const System<T>& s, std::string& pstrat,
                     std::string& why);
std::string oversize(const Options& opt, int n, int nnz, int lower_nnz, int m,
                     const std::string& method, const char* ilu_driver, const char* driver,
                     long long& lwork);

// Preconditioners (solve_factor.cpp): false after reporting a failure.
template <class T>
bool incomplete_lu(const Options& opt, Entries<T>& lib, const System<T>& s,
                   const std::string& pstrat, IluFactor<T>& f);
template <class T>
bool incomplete_cholesky(const Options& opt, Entries<T>& lib, const System<T>& s, Factor<T>& f);

// The solvers (solve_loop.cpp): 0, or the exit status after reporting.
template <class T>
int loop_nonsymmetric(const Options& opt, Entries<T>& lib, const System<T>& s,
                      const std::string& method, int m, IluFactor<T>* ilu, Outcome<T>& out,
                      Watch& watch);
template <class T>
int loop_symmetric(const Options& opt, Entries<T>& lib, const System<T>& s,
                   const std::string& method, Factor<T>* ic, Outcome<T>& out, Watch& watch);
template <class T>
int driver_nonsymmetric(const Options& opt, Entries<T>& lib, const System<T>& s,
                        const std::string& method, int m, long long lwork, IluFactor<T>* ilu,
                        Outcome<T>& out);
int driver_hermitian(const Options& opt, Entries<Complex>& lib, const System<Complex>& s,
                     const std::string& method, long long lwork, Factor<Complex>* ic,
                     Outcome<Complex>& out);

// The summary on standard output (solve_report.cpp), with the residual
// computed afresh from the final x.
template <class T>
void print_summary(const Options& opt, Entries<T>& lib, const System<T>& s,
                   const std::string& method, int m, const std::string& pstrat,
                   const std::string& why, const Outcome<T>& out);

}  // namespace kivhost::solve_cmd
