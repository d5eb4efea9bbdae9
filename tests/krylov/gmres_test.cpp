// RGMRES against an independent least-squares minimum: each cycle's iterate
// minimises the (preconditioned) residual over the Krylov space of the steps
// the cycle kept.  The reference, in long double, builds an orthonormal basis
// of that space and projects with a QR of the operator applied to it, each
// orthogonalised twice over.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <vector>

#include "problems.hpp"

namespace krylovtest {
namespace {

template <class T>
using Wide = std::conditional_t<std::is_same_v<T, Complex>, std::complex<long double>,
                                long double>;

template <class W>
long double wnorm(const std::vector<W>& x) {
  long double s = 0.0L;
  for (const W& v : x) s += std::norm(v);
  return std::sqrt(s);
}

template <class W>
W wdot(const std::vector<W>& x, const std::vector<W>& y) {  // x^H y
  W s = 0.0L;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if constexpr (std::is_same_v<W, long double>) s += x[i] * y[i];
    else s += std::conj(x[i]) * y[i];
  }
  return s;
}

// Projects X onto the orthogonal complement of the orthonormal Q, twice over.
template <class W>
void orthogonalise(const std::vector<std::vector<W>>& q, std::vector<W>& x) {
  for (int pass = 0; pass < 2; ++pass)
    for (const auto& qi : q) {
      const W h = wdot(qi, x);
      for (std::size_t i = 0; i < x.size(); ++i) x[i] -= h * qi[i];
    }
}

template <class W>
void normalise(std::vector<W>& x) {
  const long double s = wnorm(x);
  for (W& v : x) v /= s;
}

// min over y of ||r0 - B Z y||_2, Z spanning K_k(B, r0): an orthonormal Z,
// then a QR of B Z.
template <class W>
long double krylov_minimum(const std::function<std::vector<W>(const std::vector<W>&)>& op,
                           std::vector<W> r0, int k) {
  std::vector<std::vector<W>> z{r0}, q;
  normalise(z[0]);
  for (int j = 0; j < k; ++j) {
    std::vector<W> w = op(z[j]);
    if (j + 1 < k) {
      std::vector<W> next = w;
      orthogonalise(z, next);
      normalise(next);
      z.push_back(next);
    }
    orthogonalise(q, w);
    normalise(w);
    q.push_back(w);
  }
  orthogonalise(q, r0);
  return wnorm(r0);
}

template <class T>
std::vector<Wide<T>> widen(const std::vector<T>& x) {
  return std::vector<Wide<T>>(x.begin(), x.end());
}

// y = D^-1 A x in long double (D the diagonal of A, or I).
template <class T>
std::vector<Wide<T>> apply(const Csr<T>& a, bool jacobi, const std::vector<Wide<T>>& x) {
  std::vector<Wide<T>> y(a.n, 0.0L);
  for (int i = 0; i < a.n; ++i) {
    for (int p = a.start[i]; p < a.start[i + 1]; ++p) y[i] += Wide<T>(a.val[p]) * x[a.col[p]];
    if (jacobi) y[i] /= Wide<T>(a.diagonal(i));
  }
  return y;
}

// D^-1 (b - A x), or b - A x.
template <class T>
std::vector<Wide<T>> precon_residual(const Csr<T>& a, bool jacobi, const std::vector<T>& b,
                                     const std::vector<T>& x) {
  std::vector<Wide<T>> r = apply(a, false, widen(x));
  for (int i = 0; i < a.n; ++i) {
    r[i] = Wide<T>(b[i]) - r[i];
    if (jacobi) r[i] /= Wide<T>(a.diagonal(i));
  }
  return r;
}

// One full cycle of RGMRES(5) from x = 0: the minimum over K_5(M^-1 A, M^-1 b).
template <class T>
void expect_one_cycle_minimal(const Csr<T>& a, bool jacobi) {
  std::vector<T> b(a.n);
  for (int i = 0; i < a.n; ++i) b[i] = std::cos(0.3 * i) + T(0.5);
  Options o;
  o.method = "RGMRES";
  o.precon = jacobi ? 'P' : 'N';
  o.m = 5;
  o.maxitn = 5;
  o.tol = 1e-14;
  const Outcome<T> run = solve(a, b, o);
  ASSERT_EQ(run.ifail, 5);
  ASSERT_EQ(run.itn, 5);
  const long double got = wnorm(precon_residual(a, jacobi, b, run.x));
  std::vector<T> zero(a.n, T(0.0));
  const long double best = krylov_minimum<Wide<T>>(
      [&](const std::vector<Wide<T>>& x) { return apply(a, jacobi, x); },
      precon_residual(a, jacobi, b, zero), 5);
  EXPECT_NEAR(static_cast<double>(got / best), 1.0, 1e-12);
}

TEST(Gmres, OneCycleIsTheKrylovMinimum) {
  expect_one_cycle_minimal(convection_diffusion<double>(4, 3.0), false);
  expect_one_cycle_minimal(random_dominant<double>(30, 4, 7), true);
  expect_one_cycle_minimal(random_dominant<Complex>(30, 4, 11), true);
}

// A Vandermonde matrix, a_ij = i^(j-1) for i, j = 1..10 (condition 2e12),
// and b = e_1.  The first step's column of R is sqrt(10) long, the second's
// has 1-norm 5.4e8, so the condition estimate of R reaches 1.7e8, past the
// 1 / (sqrt(eps) sqrt(10)) = 2.1e7 the method accepts: the second step is
// discarded and the cycle ends after one.  The next cycle keeps the four
// steps left, and ends at 0.909, the minimum over x_1 + K_4(A, r_1); five
// steps of one cycle would reach 0.802, the minimum over K_5(A, e_1).
TEST(Gmres, IllConditionedStepEndsTheCycle) {
  const int n = 10;
  Csr<double> a;
  a.n = n;
  for (int i = 1; i <= n; ++i) {
    double p = 1.0;
    for (int j = 0; j < n; ++j, p *= i) a.add(j, p);
    a.end_row();
  }
  std::vector<double> b(n, 0.0);
  b[0] = 1.0;
  using A = Api<double>;
  std::vector<double> work(A::block);
  int lwreq = 0, ifail = 1;
  A::setup("RGMRES", 'N', 'I', 'N', 1, n, 5, 1e-10, 5, 0.0, 0.0, 1, &lwreq, work.data(),
           static_cast<int>(work.size()), &ifail);
  work.resize(lwreq);
  ifail = 1;
  A::setup("RGMRES", 'N', 'I', 'N', 1, n, 5, 1e-10, 5, 0.0, 0.0, 1, &lwreq, work.data(),
           lwreq, &ifail);
  ASSERT_EQ(ifail, 0);
  std::vector<double> u(n, 0.0), v = b, w(n, 1.0), x1;
  std::vector<int> cycle_itn;
  int irevcm = 0;
  for (int calls = 0; calls < 1000; ++calls) {
    ifail = 1;
    A::iterate(&irevcm, u.data(), v.data(), w.data(), work.data(), lwreq, &ifail);
    if (irevcm == 4) break;
    if (irevcm == 1) a.apply(u.data(), v.data());
    if (irevcm == -1) a.apply_adjoint(u.data(), v.data());
    if (irevcm == 3) {
      int itn, mfail = 1;
      double lhs, rhs, anorm, sigmax;
      A::monitor(&itn, &lhs, &rhs, &anorm, &sigmax, work.data(), lwreq, &mfail);
      cycle_itn.push_back(itn);
      if (x1.empty()) x1 = u;
    }
  }
  ASSERT_EQ(irevcm, 4);
  EXPECT_EQ(ifail, 5);  // the iteration limit, after the fifth step

  // The first cycle: one step, x_1 = (b, A b) / ||A b||^2 b = e_1 / 10.
  ASSERT_GE(cycle_itn.size(), 1u);
  EXPECT_EQ(cycle_itn[0], 1);
  ASSERT_EQ(x1.size(), static_cast<std::size_t>(n));
  EXPECT_NEAR(x1[0], 0.1, 1e-16);
  for (int i = 1; i < n; ++i) EXPECT_EQ(x1[i], 0.0) << i;

  const auto op = [&](const std::vector<long double>& x) { return apply(a, false, x); };
  std::vector<long double> r1(n, -0.1L);
  r1[0] = 0.9L;
  const long double kept = krylov_minimum<long double>(op, r1, 4);
  const long double one_cycle = krylov_minimum<long double>(op, widen(b), 5);
  const long double got = wnorm(precon_residual(a, false, b, u));
  EXPECT_NEAR(static_cast<double>(got / kept), 1.0, 1e-12) << static_cast<double>(got);
  EXPECT_GT(got, 1.1L * one_cycle);
}

}  // namespace
}  // namespace krylovtest
