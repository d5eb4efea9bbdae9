// Diverging iterations end as the family's failure: every entry accepts the
// block the previous one wrote, whatever values the iteration produced
// (overflow included), and the end hands back a finite U with V = b - A U.
// The set-ups refuse the norms no iteration could use.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "problems.hpp"
#include "symmetric.hpp"
#include "support/report.hpp"

namespace krylovtest {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

template <class T>
struct Operators {
  Csr<T> a;
  std::vector<T> minv;  // the preconditioner, M^-1 = diag(minv)
  std::vector<T> b, x0;
};

// The diverging problems: an indefinite A (a Laplacian shifted past its
// smallest eigenvalue), a preconditioner from a wrong matrix (random signs
// and sizes), entries near 1e300 with a first residual that overflows, and
// a wrong preconditioner whose images grow by 1e200 at each solve.
template <class T>
std::vector<std::pair<std::string, Operators<T>>> diverging() {
  std::vector<std::pair<std::string, Operators<T>>> out;
  const int nx = 5, n = nx * nx;
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  auto ones = [n](double s) { return std::vector<T>(n, T(s)); };
  {
    Operators<T> p{convection_diffusion<T>(nx, 0.0, T(-5.0)), ones(1.0), ones(0.0), ones(0.0)};
    for (int i = 0; i < n; ++i) p.b[i] = std::sin(1.0 + i);
    out.push_back({"indefinite A", p});
  }
  {
    Operators<T> p{convection_diffusion<T>(nx, 0.0), {}, ones(1.0), ones(0.0)};
    for (int i = 0; i < n; ++i)
      p.minv.push_back((unit(gen) < 0.5 ? -1.0 : 1.0) * std::pow(10.0, 8.0 * unit(gen) - 4.0));
    out.push_back({"preconditioner from a wrong matrix", p});
  }
  {
    Operators<T> p{convection_diffusion<T>(nx, 0.0), ones(1.0), ones(1e300), ones(1e10)};
    for (T& e : p.a.val) e *= 1e300;
    out.push_back({"entries near 1e300", p});
  }
  {
    Operators<T> p{convection_diffusion<T>(nx, 2.0), ones(1e200), ones(1.0), ones(0.0)};
    out.push_back({"preconditioner of growth 1e200", p});
  }
  {
    // Upper bidiagonal 1.7e300 (1 - S): its products overflow within a few steps.
    Csr<T> a;
    a.n = n;
    for (int i = 0; i < n; ++i) {
      a.add(i, T(1.7e300));
      if (i + 1 < n) a.add(i + 1, T(-1.7e300));
      a.end_row();
    }
    Operators<T> p{a, ones(1.0), ones(1e300), ones(0.0)};
    out.push_back({"bidiagonal near 1.7e300", p});
  }
  return out;
}

// U finite, and V the residual of U (or the same infinity where b - A U
// overflows).
template <class T>
void expect_honest_end(const Operators<T>& p, const std::vector<T>& u, const std::vector<T>& v) {
  const int n = p.a.n;
  std::vector<T> au(n);
  p.a.apply(u.data(), au.data());
  double scale = 0.0;
  for (int i = 0; i < n; ++i) {
    ASSERT_TRUE(std::isfinite(std::abs(u[i]))) << "U(" << i << ")";
    scale = std::max(scale, std::abs(p.b[i]) + std::abs(au[i]));
  }
  for (int i = 0; i < n; ++i) {
    const T r = p.b[i] - au[i];
    if (std::isfinite(std::abs(r)))
      EXPECT_LE(std::abs(v[i] - r), 1e-12 * scale) << "V(" << i << ")";
    else
      EXPECT_FALSE(std::isfinite(std::abs(v[i]))) << "V(" << i << ")";
  }
}

// Drives the general family to its end: every entry but the last must
// return IFAIL 0, the last a failure of the iteration itself.
template <class T>
int run_general(const Operators<T>& p, const std::string& method, char precon, char norm,
                double anorm, int m = 0) {
  using A = Api<T>;
  const int n = p.a.n;
  Options o;
  o.method = method;
  o.precon = precon;
  o.norm = norm;
  o.m = m > 0 ? m : method == "RGMRES" ? 4 : 2;
  o.maxitn = 200;
  o.anorm = anorm;
  int lwreq = 0, ifail = 1;
  std::vector<T> work(A::block);
  A::setup(o.method, o.precon, o.norm, o.weight, o.iterm, n, o.m, o.tol, o.maxitn, o.anorm,
           o.sigmax, o.monit, &lwreq, work.data(), A::block, &ifail);
  EXPECT_EQ(ifail, 0);
  work.resize(lwreq);
  std::vector<T> u = p.x0, v = p.b;
  std::vector<double> w(n, 1.0);
  int irevcm = 0;
  for (int k = 0; k < 100000; ++k) {
    ifail = 1;
    A::iterate(&irevcm, u.data(), v.data(), w.data(), work.data(), lwreq, &ifail);
    if (irevcm == 4) break;
    if (ifail != 0) {
      ADD_FAILURE() << "IFAIL " << ifail << " at entry " << k;
      return ifail;
    }
    if (irevcm == 1) p.a.apply(u.data(), v.data());
    else if (irevcm == -1) p.a.apply_adjoint(u.data(), v.data());
    else if (irevcm == 2)
      for (int i = 0; i < n; ++i) v[i] = p.minv[i] * u[i];
  }
  if (irevcm != 4) ADD_FAILURE() << "no end";
  EXPECT_TRUE(ifail == 0 || ifail == 2 || ifail == 5 || ifail == 6) << "IFAIL " << ifail;
  expect_honest_end(p, u, v);
  int itn = 0, mfail = 1;
  double d[4];
  A::monitor(&itn, &d[0], &d[1], &d[2], &d[3], work.data(), lwreq, &mfail);
  EXPECT_EQ(mfail, 0);
  return ifail;
}

template <class T>
int run_symmetric(const Operators<T>& p, const std::string& method, char precon) {
  Problem<T> prob;
  prob.n = p.a.n;
  prob.apply = [&p](const T* x, T* y) { p.a.apply(x, y); };
  prob.precondition = [&p](const T* x, T* y) {
    for (int i = 0; i < p.a.n; ++i) y[i] = p.minv[i] * x[i];
  };
  SymOptions o;
  o.method = method;
  o.precon = precon;
  o.norm = 'I';
  o.maxitn = 200;
  const SymRun<T> run = solve(prob, p.b, o, -1, 5, p.x0);
  EXPECT_EQ(run.setup_ifail, 0);
  EXPECT_EQ(run.requests.back(), 4);
  EXPECT_TRUE(run.ifail == 0 || run.ifail == 2 || run.ifail == 5 || run.ifail == 6 ||
              run.ifail == 7)
      << "IFAIL " << run.ifail << "\n" << run.lines;
  expect_honest_end(p, run.x, run.r);
  EXPECT_EQ(run.monitor_ifail, 0);
  return run.ifail;
}

template <class T>
void diverge_all() {
  for (const auto& [what, p] : diverging<T>()) {
    // The problem does diverge: some of its runs fail.
    int failed = 0;
    for (char precon : {'N', 'P'}) {
      for (const char* method : {"RGMRES", "CGS", "BICGSTAB", "TFQMR"})
        for (char norm : {'1', 'I', '2'})
          for (double anorm : {norm == '2' ? 1e-300 : 0.0, 1e300})
            for (int m : {0, 1}) {  // M = 1 too: BiCGSTAB(1) ends mid-step
              SCOPED_TRACE(what + " " + method + " " + precon + " NORM " + norm +
                           " ANORM " + std::to_string(anorm) + " M " + std::to_string(m));
              failed += run_general(p, method, precon, norm, anorm, m) != 0;
            }
      for (const char* method : {"CG", "SYMMLQ"}) {
        SCOPED_TRACE(what + " " + method + " " + precon);
        failed += run_symmetric(p, method, precon) != 0;
      }
    }
    EXPECT_GT(failed, 0) << what;
  }
}

TEST(Diverge, EveryMethodEndsWithItsOwnFailure) { diverge_all<double>(); }
TEST(Diverge, EveryComplexMethodEndsWithItsOwnFailure) { diverge_all<Complex>(); }

// A norm that is an infinity or a NaN is refused by the set-up, naming it.
template <class T>
void nonfinite_norms() {
  const double nan = std::nan("");
  struct Case { double anorm, sigmax; int iterm; int arg; };
  const Case cases[] = {
      {kInf, 0.0, 1, 10}, {nan, 0.0, 1, 10}, {-kInf, 0.0, 1, 10},
      {0.0, kInf, 2, 11}, {0.0, nan, 2, 11}, {kInf, 8.0, 2, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.anorm) + " " + std::to_string(c.sigmax));
    std::vector<T> work(200);
    int lwreq = 0;
    const kivtest::Report g = kivtest::report([&](char* rec, int* ifail) {
      const char precon = 'N', norm = c.iterm == 2 ? '2' : 'I', weight = 'N';
      kiv::Twin<T>::F11BDF("RGMRES", &precon, &norm, &weight, c.iterm, 10, 2, 0.0, 10, c.anorm,
                           c.sigmax, 0, &lwreq, work.data(), 200, rec, ifail, 6, 1, 1, 1,
                           KIV2_RECORD_LEN);
    });
    EXPECT_EQ(g.ifail, -c.arg);
    EXPECT_NE(g.lines.find("parameter number " + std::to_string(c.arg) +
                           " had an illegal value."),
              std::string::npos)
        << g.lines;
    SymOptions o;
    o.method = c.iterm == 2 ? "SYMMLQ" : "CG";
    o.iterm = c.iterm;
    o.anorm = c.anorm;
    o.sigmax = c.sigmax;
    const kivtest::Report s = setup(o, 10, work, &lwreq);
    EXPECT_EQ(s.ifail, -c.arg);
  }
}

TEST(Diverge, NonfiniteNormsAreRefusedAtSetUp) {
  nonfinite_norms<double>();
  nonfinite_norms<Complex>();
}

}  // namespace
}  // namespace krylovtest

namespace krylovtest {
namespace {

// A and b scaled into the subnormal range: every method ends with a finite
// U and V = b - A U, whatever its order, norm and preconditioning.
template <class T>
void subnormal_problem() {
  Operators<T> p{convection_diffusion<T>(5, 0.5), {}, {}, {}};
  const int n = p.a.n;
  for (T& e : p.a.val) e *= 1e-310;
  for (int i = 0; i < n; ++i) {
    p.b.push_back(T(1e-310 * std::sin(1.0 + i)));
    p.minv.push_back(T(1.0) / p.a.diagonal(i));
  }
  p.x0.assign(n, T(0.0));
  for (char precon : {'N', 'P'})
    for (char norm : {'1', 'I'})
      for (const char* method : {"RGMRES", "CGS", "BICGSTAB", "TFQMR"})
        for (int l = 1; l <= (std::string(method) == "BICGSTAB" ? 5 : 1); ++l) {
          SCOPED_TRACE(std::string(method) + " l " + std::to_string(l) + " " + precon + " " +
                       norm);
          run_general(p, method, precon, norm, 0.0, l);
        }
}

TEST(Diverge, SubnormalProblemsEndHonestly) {
  subnormal_problem<double>();
  subnormal_problem<Complex>();
}

}  // namespace
}  // namespace krylovtest
