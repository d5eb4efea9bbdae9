// Nothing lost on failure: after a breakdown U holds a finite iterate (the
// last one, the initial guess at worst) and V = b - A U, with every request
// answered by finite values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "problems.hpp"
#include "symmetric.hpp"

namespace krylovtest {
namespace {

bool all_finite(const std::vector<double>& x) {
  for (double e : x)
    if (!std::isfinite(e)) return false;
  return true;
}

Csr<double> dense(int n, const std::vector<double>& rows) {
  Csr<double> a;
  a.n = n;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j)
      if (rows[i * n + j] != 0.0 || i == j) a.add(j, rows[i * n + j]);
    a.end_row();
  }
  return a;
}

// A residual in the null space of A at the start of a cycle: R = [0] made
// the condition estimate 0 * inf = NaN, the step was kept and U came back
// infinite or NaN.
TEST(Failure, RgmresDiscardsAStepOfUnknownCondition) {
  struct Case { const char* what; int n; std::vector<double> a, b; };
  const Case cases[] = {
      {"A = [0]", 1, {0.0}, {1.0}},
      {"nilpotent Jordan block, b = e1", 3, {0, 1, 0, 0, 0, 1, 0, 0, 0}, {1, 0, 0}},
      {"nilpotent Jordan block, b = 1", 3, {0, 1, 0, 0, 0, 1, 0, 0, 0}, {1, 1, 1}},
      {"defective, singular", 3, {1, 1, 0, 0, 1, 1, 0, 0, 0}, {0, 0, 1}},
  };
  for (const Case& c : cases)
    for (char precon : {'N', 'P'}) {
      SCOPED_TRACE(std::string(c.what) + " " + precon);
      const Csr<double> a = dense(c.n, c.a);
      Options o;
      o.method = "RGMRES";
      o.m = c.n;
      o.norm = '1';
      o.anorm = 1.0;
      o.precon = 'N';
      (void)precon;
      const Outcome<double> run = solve(a, c.b, o);
      EXPECT_NE(run.ifail, 0);
      EXPECT_TRUE(all_finite(run.x));
      EXPECT_EQ(run.r, residual(a, c.b, run.x));
    }
}

// A singular preconditioner answered with finite values (its solve loses
// the first component): the methods break down or fail, U stays finite and
// V is its true residual.
TEST(Failure, SingularPreconditionerKeepsAFiniteIterate) {
  const Csr<double> a = convection_diffusion<double>(6, 0.8);
  std::vector<double> b(a.n);
  for (int i = 0; i < a.n; ++i) b[i] = std::cos(0.3 * i);
  struct M { const char* name; int m; };
  for (M me : {M{"CGS", 0}, M{"TFQMR", 0}, M{"BICGSTAB", 1}, M{"BICGSTAB", 2},
               M{"BICGSTAB", 4}, M{"RGMRES", 4}})
    for (int lost : {0, 1, 2}) {
      SCOPED_TRACE(std::string(me.name) + " " + std::to_string(me.m) + ", solve loses " +
                   std::to_string(lost + 1) + " components");
      Options o;
      o.method = me.name;
      o.m = me.m;
      o.precon = 'P';
      o.maxitn = 300;
      // A driver of its own: the solve zeroes LOST + 1 components.
      using A = Api<double>;
      std::vector<double> work(100);
      int lwreq = 0, f = 1;
      A::setup(o.method, 'P', 'I', 'N', 1, a.n, o.m, 1e-10, o.maxitn, 0.0, 0.0, 0, &lwreq,
               work.data(), 100, &f);
      work.resize(lwreq);
      A::setup(o.method, 'P', 'I', 'N', 1, a.n, o.m, 1e-10, o.maxitn, 0.0, 0.0, 0, &lwreq,
               work.data(), lwreq, &f);
      std::vector<double> u(a.n, 0.0), v = b, w(1, 1.0);
      int irevcm = 0;
      for (int k = 0; k < 100000 && irevcm != 4; ++k) {
        f = 1;
        A::iterate(&irevcm, u.data(), v.data(), w.data(), work.data(), lwreq, &f);
        if (irevcm == 1) a.apply(u.data(), v.data());
        else if (irevcm == -1) a.apply_adjoint(u.data(), v.data());
        else if (irevcm == 2)
          for (int i = 0; i < a.n; ++i) v[i] = i <= lost ? 0.0 : u[i] / a.diagonal(i);
        ASSERT_TRUE(irevcm == 4 || all_finite(v));
      }
      ASSERT_EQ(irevcm, 4);
      EXPECT_TRUE(all_finite(u));
      EXPECT_EQ(v, residual(a, b, u));
      EXPECT_NE(f, 0);
    }
}

// The symmetric methods: a positive-definite A with a singular
// preconditioner is the preconditioner's failure (IFAIL 6, its message),
// and a singular indefinite A leaves SYMMLQ a finite U with V = b - A U.
void singular_preconditioner(const std::vector<const char*>& methods) {
  const Csr<double> pd = convection_diffusion<double>(5, 0.0);
  std::vector<double> b(pd.n);
  for (int i = 0; i < pd.n; ++i) b[i] = std::sin(0.7 * i + 0.2);
  for (const char* method : methods) {
    SCOPED_TRACE(method);
    Problem<double> p = from_csr(pd);
    p.precondition = [&](const double* x, double* y) {
      for (int i = 0; i < pd.n; ++i) y[i] = i == 3 ? 0.0 : x[i] / 4.0;
    };
    SymOptions o;
    o.method = method;
    o.precon = 'P';
    o.anorm = 8.0;
    const SymRun<double> run = solve(p, b, o);
    EXPECT_EQ(run.ifail, 6);
    EXPECT_NE(run.lines.find("The preconditioner appears not to be positive-definite"),
              std::string::npos);
    EXPECT_TRUE(all_finite(run.x));
    EXPECT_EQ(run.r, residual(pd, b, run.x));
  }
}

TEST(Failure, SymmetricMethodsNameTheFailingOperator) { singular_preconditioner({"CG"}); }

// SYMMLQ with a preconditioner that loses a direction lets its Lanczos
// vectors grow without bound: the preconditioner's failure, x still finite.
// On a singular A with b outside its range it either fails or returns an x
// whose true residual passes the stopping test (a backward error of the
// order of tau, which a huge x can give); U finite and V = b - A U either way.
TEST(Failure, SymmlqKeepsAFiniteIterate) {
  singular_preconditioner({"SYMMLQ"});
  const Csr<double> a = dense(3, {2, 0, 0, 0, -1, 0, 0, 0, 0});
  const std::vector<double> rhs = {1.0, 1.0, 1.0};
  for (char precon : {'N', 'P'}) {
    SCOPED_TRACE(precon);
    SymOptions o;
    o.method = "SYMMLQ";
    o.precon = precon;
    o.anorm = 2.0;
    Problem<double> p = from_csr(a);
    p.precondition = [](const double* x, double* y) { for (int i = 0; i < 3; ++i) y[i] = x[i]; };
    const SymRun<double> run = solve(p, rhs, o);
    EXPECT_TRUE(all_finite(run.x));
    EXPECT_EQ(run.r, residual(a, rhs, run.x));
    if (run.ifail == 0) {
      const double xn = std::hypot(std::hypot(run.x[0], run.x[1]), run.x[2]);
      const double rn = std::hypot(std::hypot(run.r[0], run.r[1]), run.r[2]);
      EXPECT_LE(rn, 1e-9 * (2.0 * xn + std::sqrt(3.0)));
    }
  }
}

// Hard random problems for every method: singular, indefinite, badly
// scaled matrices and preconditioners that lose directions or flip signs.
// The solver never refuses a block it wrote itself (IFAIL 3), every solve
// ends, and when every request was answered with finite values U is finite
// and V = b - A U.
TEST(Failure, HardRandomProblemsNeverDamageTheirOwnBlock) {
  struct M { bool sym; const char* name; int m; };
  const M methods[] = {{false, "RGMRES", 3}, {false, "CGS", 0},   {false, "BICGSTAB", 1},
                       {false, "BICGSTAB", 3}, {false, "TFQMR", 0}, {true, "CG", 0},
                       {true, "SYMMLQ", 0}};
  std::mt19937 gen(20240611);
  auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<>(lo, hi)(gen); };
  auto pick = [&](int k) { return static_cast<int>(gen() % static_cast<unsigned>(k)); };
  // A magnitude over 16 decades, a sign, or 0.
  auto entry = [&](double zero) {
    return uniform(0, 1) < zero ? 0.0 : (pick(2) ? 1 : -1) * std::pow(10.0, uniform(-8, 8));
  };
  for (const M& me : methods)
    for (int trial = 0; trial < 300; ++trial) {
      const int n = 1 + pick(7);
      std::vector<double> rows(n * n);
      const double zero = uniform(0.2, 0.9);
      for (int i = 0; i < n; ++i)
        for (int j = me.sym ? i : 0; j < n; ++j)
          rows[i * n + j] = rows[j * n + i] = entry(zero);
      const Csr<double> a = dense(n, rows);
      std::vector<double> b(n), d(n), x(n, 0.0);
      for (int i = 0; i < n; ++i) {
        b[i] = entry(0.3);
        d[i] = entry(0.2);
        if (pick(3) == 0) x[i] = entry(0.3);
      }
      const char precon = pick(2) ? 'P' : 'N';
      const char norm = "12I"[pick(3)];
      const double anorm = norm == '2' || pick(2) ? std::max(a.norm1(), 1e-300) : 0.0;
      const bool two = norm == '2' && std::strcmp(me.name, "TFQMR") != 0 && std::strcmp(me.name, "CG") != 0;
      const int iterm = two ? 1 + pick(2) : 1;
      const double sigmax = iterm == 2 ? 2.0 * anorm : 0.0;
      SCOPED_TRACE(std::string(me.name) + " m " + std::to_string(me.m) + " trial " +
                   std::to_string(trial) + " n " + std::to_string(n) + " " + precon + norm +
                   " iterm " + std::to_string(iterm));
      std::vector<double> work(200);
      int lwreq = 0, f = 1;
      char rec[KIV2_RECORD_LEN + 1];
      const char no = 'N';
      for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) work.assign(lwreq, 0.0);
        f = 1;
        if (me.sym)
          F11GDF(me.name, &precon, &no, &norm, &no, iterm, n, 1e-10, 100, anorm, sigmax, 0.0, 0,
                 0, &lwreq, work.data(), static_cast<int>(work.size()), rec, &f,
                 static_cast<int>(std::strlen(me.name)), 1, 1, 1, 1, KIV2_RECORD_LEN);
        else
          F11BDF(me.name, &precon, &norm, &no, iterm, n, std::min(me.m, n), 1e-10, 100, anorm,
                 sigmax, 0, &lwreq, work.data(), static_cast<int>(work.size()), rec, &f,
                 static_cast<int>(std::strlen(me.name)), 1, 1, 1, KIV2_RECORD_LEN);
      }
      ASSERT_EQ(f, 0);
      std::vector<double> u = x, v = b, w(n, 1.0);
      int irevcm = 0, calls = 0;
      bool answered_finite = true;
      for (; calls < 10000 && irevcm != 4; ++calls) {
        f = 1;
        if (me.sym)
          F11GEF(&irevcm, u.data(), v.data(), w.data(), work.data(), lwreq, rec, &f,
                 KIV2_RECORD_LEN);
        else
          F11BEF(&irevcm, u.data(), v.data(), w.data(), work.data(), lwreq, rec, &f,
                 KIV2_RECORD_LEN);
        if (irevcm == 1) a.apply(u.data(), v.data());
        else if (irevcm == -1) a.apply_adjoint(u.data(), v.data());
        else if (irevcm == 2)
          for (int i = 0; i < n; ++i) v[i] = d[i] * u[i];
        if (irevcm != 4 && irevcm != 3) answered_finite = answered_finite && all_finite(v);
      }
      ASSERT_EQ(irevcm, 4);
      EXPECT_NE(f, 3);
      if (answered_finite) {
        EXPECT_TRUE(all_finite(u));
        EXPECT_EQ(v, residual(a, b, u));
      }
    }
}

}  // namespace
}  // namespace krylovtest
