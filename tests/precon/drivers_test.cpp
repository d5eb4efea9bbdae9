// The one-call drivers: every method with every preconditioner on
// convection-diffusion, a complex shifted Laplacian and sherman1 (with its
// right-hand side), judged by the true residual; each IFAIL of the mapping
// from a constructed case.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>

#include "precon.hpp"
#include "support/random.hpp"

namespace prec {
namespace {

using kivtest::num;
using kivtest::report;

// Pairs a method name with the M passed to the driver; CGS and TFQMR pass 0.
struct Method {
  const char* name;
  int m;
};
// The four nonsymmetric methods, each run by solve_everything and entries_near_overflow; RGMRES
// restarts after 20 vectors and BICGSTAB uses order 2.
const Method kMethods[] = {{"RGMRES", 20}, {"CGS", 0}, {"BICGSTAB", 2}, {"TFQMR", 0}};

// The driver's workspace requirement for order n and the solver's state block; plain_solve adds n
// more when a preconditioner is used.
long long lwork_for(const Method& me, long long n, int block) {
  return nonsymmetric_lwork(me.name, me.m, n, block);
}

// NITS and RESNRM start at -1, so a call that never writes them is visible.
struct Result {
  int ifail = 0, nits = -1;
  double resnrm = -1.0;
};

// F11DCF/F11DQF on a factor.
template <class T>
Result ilu_solve(const Ilu<T>& f, const Method& me, const std::vector<T>& b, std::vector<T>& x,
                 double tol, int maxitn, int lwork = 0, std::string* lines = nullptr) {
  const int block = kComplex<T> ? 120 : 100;
  // LWORK 0 means "exactly the requirement"; callers pass a nonzero LWORK to test a short or an
  // exact workspace.
  if (lwork == 0) lwork = static_cast<int>(lwork_for(me, f.n, block));
  // A failure case may claim more than it has: the call must refuse it
  // before touching WORK.
  std::vector<T> work(std::clamp(lwork, 1, 1 << 20));
  Result r;
  // IPIVP and IPIVQ go to the driver as non-const pointers, so the const factor is cast to pass
  // them.
  auto& g = const_cast<Ilu<T>&>(f);
  const auto fn = kiv::Twin<T>::F11DCF;
  const auto rep = report([&](char* rec, int* ifail) {
    // The last two lengths are those of METHOD and of the record buffer, which report fills with
    // the printed lines.
    return fn(me.name, f.n, f.nnz, f.a.data(), f.la, f.irow.data(), f.icol.data(),
              g.ipivp.data(), g.ipivq.data(), f.istr.data(), f.idiag.data(), b.data(), me.m, tol,
              maxitn, x.data(), &r.resnrm, &r.nits, work.data(), lwork, rec, ifail,
              static_cast<int>(std::strlen(me.name)), KIV2_RECORD_LEN);
  });
  r.ifail = rep.ifail;
  if (lines) *lines = rep.lines;
  return r;
}

// F11DEF/F11DSF.
template <class T>
Result plain_solve(const Coo<T>& m, const Method& me, char precon, double omega,
                   const std::vector<T>& b, std::vector<T>& x, double tol, int maxitn,
                   int lwork = 0, std::string* lines = nullptr) {
  const int block = kComplex<T> ? 120 : 100;
  // Jacobi and SSOR need n more entries than PRECON 'N'; ZeroDiagonalCountsOnlyWithAPreconditioner
  // relies on that difference.
  if (lwork == 0) lwork = static_cast<int>(lwork_for(me, m.n, block) + (precon == 'N' ? 0 : m.n));
  // Unlike ilu_solve, WORK is sized to LWORK itself, so every LWORK passed here must be an honest
  // size.
  std::vector<T> work(std::max(lwork, 1));
  std::vector<int> iwork(2 * m.n + 1);
  Result r;
  const auto fn = kiv::Twin<T>::F11DEF;
  const char p[2] = {precon, 0};
  const auto rep = report([&](char* rec, int* ifail) {
    // The 1 is the length of the one-character PRECON string.
    return fn(me.name, p, m.n, m.nnz(), m.a.data(), m.irow.data(), m.icol.data(), omega,
              b.data(), me.m, tol, maxitn, x.data(), &r.resnrm, &r.nits, work.data(), lwork,
              iwork.data(), rec, ifail, static_cast<int>(std::strlen(me.name)), 1,
              KIV2_RECORD_LEN);
  });
  r.ifail = rep.ifail;
  if (lines) *lines = rep.lines;
  return r;
}

// ||b - A x||_inf against TOL (||b|| + ||A|| ||x||), and RESNRM is that
// residual.
template <class T>
void expect_solved(const Coo<T>& m, const std::vector<T>& b, const std::vector<T>& x,
                   const Result& r, double tol) {
  // A failed call stops here, so its X is never judged.
  ASSERT_EQ(r.ifail, 0);
  EXPECT_GT(r.nits, 0);
  std::vector<T> ax(m.n);
  std::vector<double> rows(m.n);
  // COO indices are 1-based; rows accumulates the absolute row sums, so an becomes the infinity
  // norm of A.
  for (int k = 0; k < m.nnz(); ++k) {
    ax[m.irow[k] - 1] += m.a[k] * x[m.icol[k] - 1];
    rows[m.irow[k] - 1] += std::abs(m.a[k]);
  }
  double res = 0.0, bn = 0.0, xn = 0.0, an = 0.0;
  for (int i = 0; i < m.n; ++i) {
    res = std::max(res, std::abs(b[i] - ax[i]));
    bn = std::max(bn, std::abs(b[i]));
    xn = std::max(xn, std::abs(x[i]));
    an = std::max(an, rows[i]);
  }
  // The 1.01 leaves a little room for rounding in the residual recomputed here.
  EXPECT_LE(res, 1.01 * tol * (bn + an * xn));
  // RESNRM must agree with the recomputed residual to within 1e-6 of the scale b and A x set.
  EXPECT_NEAR(r.resnrm, res, 1e-6 * (bn + an * xn));
}

template <class T>
void solve_everything(const Coo<T>& m, const std::vector<T>& b, double tol, int maxitn,
                      const std::string& precons) {
  // Both ILU(0) and ILU(1); an LA of 3 NNZ + 10 N leaves room for the fill.
  for (int lfill : {0, 1}) {
    const Ilu<T> f = factorise(m, lfill, 0.0, 'N', 'N', 3 * m.nnz() + 10 * m.n);
    ASSERT_EQ(f.ifail, 0);
    for (const Method& me : kMethods) {
      SCOPED_TRACE(std::string(me.name) + " ILU(" + std::to_string(lfill) + ")");
      std::vector<T> x(m.n);
      const Result r = ilu_solve(f, me, b, x, tol, maxitn);
      expect_solved(m, b, x, r, tol);
    }
  }
  // precons picks which of 'N', 'J' and 'S' run; the OMEGA of 1.3 counts only for 'S'.
  for (char precon : precons)
    for (const Method& me : kMethods) {
      SCOPED_TRACE(std::string(me.name) + " PRECON " + precon);
      std::vector<T> x(m.n);
      const Result r = plain_solve(m, me, precon, 1.3, b, x, tol, maxitn);
      expect_solved(m, b, x, r, tol);
    }
}

// A real nonsymmetric case with a random right-hand side from seed 4.
TEST(Drivers, ConvectionDiffusion) {
  const Coo<double> m = from_csr(krylovtest::convection_diffusion<double>(16, 0.8));
  solve_everything(m, kivtest::random<double>(m.n, 4), 1e-8, 1000, "NJS");
}

TEST(Drivers, ComplexShiftedLaplacian) {
  const Coo<Complex> m =
      from_csr(krylovtest::convection_diffusion<Complex>(14, 0.0, Complex(-0.3, 0.4)));
  solve_everything(m, kivtest::random<Complex>(m.n, 6), 1e-8, 1000, "NJS");
}

TEST(Drivers, Sherman1WithItsRightHandSide) {
  // Both files must hold the order-1000 system; the asserts stop the test before any solve if they
  // do not.
  const Coo<double> m = read_matrix_market(matrix_path("sherman1.mtx"));
  const std::vector<double> b = read_vector(matrix_path("sherman1_rhs1.mtx"));
  ASSERT_EQ(m.n, 1000);
  ASSERT_EQ(b.size(), 1000u);
  // Every preconditioner; unpreconditioned RGMRES(20) stagnates on it.
  solve_everything(m, b, 1e-8, 3000, "JS");
}

// PRECON = 'N' needs N less workspace and ignores a zero diagonal, which
// Jacobi refuses.  (The argument checks of every driver are in
// driver_arguments_test.cpp.)
TEST(Drivers, ZeroDiagonalCountsOnlyWithAPreconditioner) {
  const Coo<double> m = from_csr(krylovtest::convection_diffusion<double>(4, 0.5));
  const std::vector<double> b(m.n, 1.0);
  const int n = m.n;
  std::string lines;
  std::vector<double> x(n, 0.0);
  Coo<double> zero = m;
  // Row and column 3 are 1-based, so the zeroed entry is the third diagonal entry.
  for (int k = 0; k < zero.nnz(); ++k)
    if (zero.irow[k] == 3 && zero.icol[k] == 3) zero.a[k] = 0.0;
  const Method cgs{"CGS", 0};
  // base is the requirement without the preconditioner's extra n, enough only for PRECON 'N'.
  const int base = static_cast<int>(lwork_for(cgs, n, 100));
  EXPECT_EQ(plain_solve(zero, cgs, 'N', 1.0, b, x, 1e-8, 200, base).ifail, 0);
  // With LWORK 0 the full requirement is given, so the refusal comes from the zero diagonal and
  // gives IFAIL 3.
  EXPECT_EQ(plain_solve(zero, cgs, 'J', 1.0, b, x, 1e-8, 200, 0, &lines).ifail, 3);
  EXPECT_EQ(lines, " ** The matrix A has a zero diagonal entry in row               3.\n");
  // On the intact matrix Jacobi with base is n entries short and gets the LWORK refusal, IFAIL 1.
  EXPECT_EQ(plain_solve(m, cgs, 'J', 1.0, b, x, 1e-8, 200, base, &lines).ifail, 1);
}

// The iteration's outcomes: a corrupted factor (noticed at the first
// preconditioner solve), the accuracy limit, no convergence and breakdown.
TEST(Drivers, IterationFailuresMapToTheirIfail) {
  const Coo<double> m = from_csr(krylovtest::convection_diffusion<double>(20, 1.0));
  const std::vector<double> b(m.n, 1.0);
  std::string lines;
  std::vector<double> x(m.n);

  Ilu<double> f = factorise(m, 0, 0.0, 'N', 'N');
  // Moving one IDIAG pointer leaves the factor's arrays inconsistent; the driver notices it at the
  // first preconditioner solve.
  f.idiag[7] += 1;
  const Result r3 = ilu_solve(f, Method{"BICGSTAB", 1}, b, x, 1e-8, 100, 0, &lines);
  EXPECT_EQ(r3.ifail, 3);
  EXPECT_EQ(lines, " ** The CS representation of the preconditioner is invalid.\n"
                   "    Check that A, IROW, ICOL, IPIVP, IPIVQ, ISTR and IDIAG\n"
                   "    have not been corrupted between calls to F11DAF and F11DCF.\n");

  x.assign(m.n, 0.0);
  // TOL 1e-10 with no preconditioner is expected to hit the accuracy limit on this matrix, giving
  // IFAIL 4 after some iterations.
  const Result r4 = plain_solve(m, Method{"TFQMR", 0}, 'N', 1.0, b, x, 1e-10, 1000, 0, &lines);
  EXPECT_EQ(r4.ifail, 4);
  EXPECT_EQ(lines, " ** The required accuracy could not be obtained.\n"
                   "    However a reasonable accuracy may have been achieved.\n");
  EXPECT_GT(r4.nits, 0);

  x.assign(m.n, 0.0);
  // MAXITN 3 is far too few for TOL 1e-10, so the run stops with IFAIL 5, NITS 3 and a positive
  // residual.
  const Result r5 = plain_solve(m, Method{"CGS", 0}, 'J', 1.0, b, x, 1e-10, 3, 0, &lines);
  EXPECT_EQ(r5.ifail, 5);
  EXPECT_EQ(lines, " ** The solution has not converged after      3 iterations.\n");
  EXPECT_EQ(r5.nits, 3);
  EXPECT_GT(r5.resnrm, 0.0);

  // [0 1; 1 0] with b = e1: breakdown at the first step.
  const Coo<double> swap{2, {1.0, 1.0}, {1, 2}, {2, 1}};
  // The matrix is order 2 with ones at (1,2) and (2,1); paired with e1 it makes CGS break down,
  // IFAIL 6.
  const std::vector<double> e1{1.0, 0.0};
  std::vector<double> x2(2);
  const Result r6 = plain_solve(swap, Method{"CGS", 0}, 'N', 1.0, e1, x2, 1e-8, 10, 0, &lines);
  EXPECT_EQ(r6.ifail, 6);
  EXPECT_EQ(lines, " ** Algorithmic breakdown. A solution is returned, although\n"
                   "    it is possible that it is completely inaccurate.\n");
}


// Entries near the largest double make the row sums of A overflow: the
// drivers still run the iteration, which ends solved or with its own
// failure and a finite X, never with a failed internal call.
template <class T>
void entries_near_overflow() {
  Coo<T> m = from_csr(krylovtest::convection_diffusion<T>(6, 0.5));
  // Scaled by 4e307, any row whose absolute sum exceeds about 4.5 has a sum above the largest
  // double, about 1.8e308.
  for (T& e : m.a) e *= 4e307;
  std::vector<T> xt(m.n), b(m.n);
  // b is A times a known small xt, so the system is consistent and b itself stays finite.
  for (int i = 0; i < m.n; ++i) xt[i] = 0.1 * std::sin(1.0 + i);
  for (int k = 0; k < m.nnz(); ++k) b[m.irow[k] - 1] += m.a[k] * xt[m.icol[k] - 1];
  const Ilu<T> f = factorise(m, 0, 0.0, 'N', 'N', 3 * m.nnz() + 10 * m.n);
  ASSERT_EQ(f.ifail, 0);
  for (const Method& me : kMethods)
    for (char precon : {'N', 'J', 'S', 'I'}) {
      SCOPED_TRACE(std::string(me.name) + " PRECON " + precon);
      std::vector<T> x(m.n);
      std::string lines;
      const Result r = precon == 'I' ? ilu_solve(f, me, b, x, 1e-8, 500, 0, &lines)
                                     : plain_solve(m, me, precon, 1.0, b, x, 1e-8, 500, 0, &lines);
      // Only the iteration's own outcomes are allowed; an argument or internal failure, which
      // would print its lines, fails the check.
      EXPECT_TRUE(r.ifail == 0 || r.ifail == 4 || r.ifail == 5 || r.ifail == 6) << lines;
      for (const T& e : x) EXPECT_TRUE(std::isfinite(std::abs(e)));
    }
}

// Runs the same overflow case for real and for complex entries.
TEST(Drivers, EntriesNearOverflow) {
  entries_near_overflow<double>();
  entries_near_overflow<Complex>();
}

}  // namespace
}  // namespace prec
