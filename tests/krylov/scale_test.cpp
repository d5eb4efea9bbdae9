// Extreme scales: s A x = s b gives the iterations of A x = b for every
// method and norm over s from 1e-150 to 1e150 (bit for bit when s is a
// power of 2), and a right-hand side far from 1 is never taken for b = 0.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "problems.hpp"
#include "symmetric.hpp"

namespace krylovtest {
namespace {

struct Result {
  int ifail = -1, itn = -1;
  std::vector<double> x, r;
};

struct Method {
  bool sym;
  const char* name;
  int m;
  char precon;
};
const Method kMethods[] = {
    {false, "RGMRES", 5, 'N'},   {false, "RGMRES", 5, 'P'}, {false, "CGS", 0, 'P'},
    {false, "BICGSTAB", 1, 'N'}, {false, "BICGSTAB", 2, 'P'}, {false, "BICGSTAB", 6, 'N'},
    {false, "TFQMR", 0, 'N'},    {true, "CG", 0, 'P'},      {true, "SYMMLQ", 0, 'N'},
    {true, "SYMMLQ", 0, 'P'},
};

// One solve of A x = b by method ME, through the family's own driver loop.
Result solve_by(const Method& me, const Csr<double>& a, const std::vector<double>& b, char norm,
                int iterm, double anorm, double sigmax, double tol) {
  if (me.sym) {
    SymOptions o;
    o.method = me.name;
    o.precon = me.precon;
    o.norm = norm;
    o.iterm = iterm;
    o.anorm = anorm;
    o.sigmax = sigmax;
    o.tol = tol;
    const SymRun<double> r = solve(from_csr(a, me.precon == 'P'), b, o);
    return {r.ifail, r.itn, r.x, r.r};
  }
  Options o;
  o.method = me.name;
  o.m = me.m;
  o.precon = me.precon;
  o.norm = norm;
  o.iterm = iterm;
  o.anorm = anorm;
  o.sigmax = sigmax;
  o.tol = tol;
  const Outcome<double> r = solve(a, b, o);
  return {r.ifail, r.itn, r.x, r.r};
}

// s A x = s b with A, b of the unscaled problem; ANORM (NORM = '2') and
// SIGMAX (ITERM = 2) given as s times a bound of the unscaled one.
Result run(const Method& me, char norm, int iterm, double s) {
  const Csr<double> a0 = me.sym ? convection_diffusion<double>(8, 0.0)
                                : convection_diffusion<double>(8, 0.6);
  Csr<double> a = a0;
  for (double& e : a.val) e *= s;
  std::vector<double> b(a.n);
  for (int i = 0; i < a.n; ++i) b[i] = s * std::sin(1.0 + i);
  const double anorm = norm == '2' ? s * a0.norm1() : 0.0;
  const double sigmax = iterm == 2 ? (me.precon == 'P' ? 2.0 : s * a0.norm1()) : 0.0;
  return solve_by(me, a, b, norm, iterm, anorm, sigmax, 1e-9);
}

TEST(Scale, SameIterationsFromTinyToHuge) {
  // (Beyond 2^+-260 the squares of RGMRES's basis products leave the range
  // of the fast 2-norm, and the scaled one rounds differently.)
  const double powers[] = {std::ldexp(1.0, -260), std::ldexp(1.0, 260)};
  const double decimals[] = {1e-150, std::ldexp(1.0, -498), 1e-100, 1e100, std::ldexp(1.0, 498),
                             1e150};
  for (const Method& me : kMethods)
    for (char norm : {'1', 'I', '2'})
      for (int iterm : {1, 2}) {
        const std::string name = me.name;
        if (iterm == 2 && (norm != '2' || name == "TFQMR" || name == "CG")) continue;
        SCOPED_TRACE(name + " M " + std::to_string(me.m) + " " + me.precon + " NORM " + norm +
                     " ITERM " + std::to_string(iterm));
        const Result ref = run(me, norm, iterm, 1.0);
        ASSERT_EQ(ref.ifail, 0);
        for (double s : powers) {
          SCOPED_TRACE("s = " + std::to_string(std::log10(s)));
          const Result r = run(me, norm, iterm, s);
          EXPECT_EQ(r.ifail, 0);
          EXPECT_EQ(r.itn, ref.itn);
          EXPECT_EQ(r.x, ref.x);  // a power of 2 changes no bit
        }
        for (double s : decimals) {
          SCOPED_TRACE("s = " + std::to_string(std::log10(s)));
          const Result r = run(me, norm, iterm, s);
          EXPECT_EQ(r.ifail, 0);
          EXPECT_NEAR(r.itn, ref.itn, 1);
          for (int i = 0; i < static_cast<int>(r.x.size()); ++i)
            EXPECT_NEAR(r.x[i], ref.x[i], 1e-7 * norm_inf(ref.x));
        }
      }
}

// A right-hand side of size 1e-200 (or 1e200): the 2-norm neither
// underflows to 0 (which took b for zero: IFAIL 0 with x = 0) nor
// overflows, for every method.
TEST(Scale, TinyRightHandSideIsNotZero) {
  for (const Method& me : kMethods)
    for (double s : {1e-200, 1e-300, 1e200}) {
      SCOPED_TRACE(std::string(me.name) + " b of size " + std::to_string(std::log10(s)));
      const Csr<double> a = me.sym ? convection_diffusion<double>(8, 0.0)
                                   : convection_diffusion<double>(8, 0.6);
      std::vector<double> b(a.n);
      for (int i = 0; i < a.n; ++i) b[i] = s * std::sin(1.0 + i);
      const Result r = solve_by(me, a, b, '2', 1, a.norm1(), 0.0, 1e-10);
      EXPECT_EQ(r.ifail, 0);
      EXPECT_GT(r.itn, 0);
      // The residual relative to b, from the caller's own product.
      const std::vector<double> res = residual(a, b, r.x);
      EXPECT_LE(norm_inf(res), 1e-7 * norm_inf(b));
      EXPECT_EQ(r.r, res);
    }
}

// A start near the largest double: the iteration runs scaled down, where
// its test may pass although the caller's residual overflows; that is no
// convergence (it was IFAIL 0 with STPLHS = inf).
TEST(Scale, TestMetOnlyInScaledUnitsIsNoConvergence) {
  Csr<double> a;
  a.n = 4;
  a.add(0, 1.6810316258206219);
  a.end_row();
  a.add(1, 3.8021889465787604);
  a.end_row();
  a.add(2, 9.0);
  a.end_row();
  a.add(0, -1.3796663766188964);
  a.add(1, -0.70819188343352391);
  a.add(3, 4.0886297802772464);
  a.end_row();
  const std::vector<double> b = {1.7976931348623157e308, -5.7884110492446455e-199,
                                 1.6092887262637401, -2.7011409396635395};
  const std::vector<double> x0 = {-0.19731099231334515, 0.83503135616776181, 0.0,
                                  2.2160500327397044};
  Options o;
  o.tol = 0.637921889317421;
  o.maxitn = 15;
  o.anorm = 9.0;  // the infinity norm, as the one-call drivers give it
  const Outcome<double> r = solve(a, b, o, x0);
  ASSERT_EQ(r.setup_ifail, 0);
  if (r.ifail == 0) {
    EXPECT_TRUE(std::isfinite(r.stplhs) && std::isfinite(r.stprhs));
    EXPECT_LE(r.stplhs, r.stprhs);
  }
}

}  // namespace
}  // namespace krylovtest
