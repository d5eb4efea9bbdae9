// The state block read back between calls: the protocol's fields, the reals
// the stopping test is formed from and every private real of the methods.
// A damaged block is refused (IFAIL 3, IREVCM 4, the block left as found)
// before it can restart the iteration, spin inside one call or end it with
// a wrong answer reported as success.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "problems.hpp"
#include "support/capture.hpp"
#include "symmetric.hpp"

namespace krylovtest {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One problem of either family driven a call at a time, with exact-size
// arrays.
struct Stepper {
  bool sym;
  Csr<double> a;
  std::vector<double> b, u, v, w, work;
  int lwreq = 0, irevcm = 0, ifail = 0, calls = 0;

  Stepper(bool symmetric, const std::string& method, int m, char precon, char norm, int iterm,
          Csr<double> matrix, std::vector<double> rhs, std::vector<double> x0 = {})
      : sym(symmetric), a(std::move(matrix)), b(std::move(rhs)) {
    const int n = a.n;
    const double anorm = norm == '2' ? a.norm1() : 0.0;
    const double sigmax = iterm == 2 ? 2.0 * a.norm1() : 0.0;
    for (int pass = 0; pass < 2; ++pass) {
      work.assign(pass == 0 ? 200 : lwreq, 0.0);
      int f = 1;
      char rec[KIV2_RECORD_LEN + 1];
      const char no = 'N';
      if (sym)
        F11GDF(method.c_str(), &precon, &no, &norm, &no, iterm, n, 1e-10, 200, anorm, sigmax, 0.0,
               0, 0, &lwreq, work.data(), static_cast<int>(work.size()), rec, &f,
               static_cast<int>(method.size()), 1, 1, 1, 1, KIV2_RECORD_LEN);
      else
        F11BDF(method.c_str(), &precon, &norm, &no, iterm, n, m, 1e-10, 200, anorm, sigmax, 0,
               &lwreq, work.data(), static_cast<int>(work.size()), rec, &f,
               static_cast<int>(method.size()), 1, 1, 1, KIV2_RECORD_LEN);
      EXPECT_EQ(f, 0) << method;
    }
    u = x0.empty() ? std::vector<double>(n, 0.0) : x0;
    v = b;
    w.assign(1, 1.0);
  }
  void call() {
    char rec[KIV2_RECORD_LEN + 1];
    ifail = -1;
    ++calls;
    kivtest::capture_host([&] {
      if (sym) F11GEF(&irevcm, u.data(), v.data(), w.data(), work.data(), lwreq, rec, &ifail,
                      KIV2_RECORD_LEN);
      else F11BEF(&irevcm, u.data(), v.data(), w.data(), work.data(), lwreq, rec, &ifail,
                  KIV2_RECORD_LEN);
    });
  }
  void answer() {
    if (irevcm == 1) a.apply(u.data(), v.data());
    else if (irevcm == -1) a.apply_adjoint(u.data(), v.data());
    else if (irevcm == 2)
      for (int i = 0; i < a.n; ++i) v[i] = u[i] / a.diagonal(i);
  }
  // Answers and calls until the end, at most LIMIT calls.
  void finish(int limit = 5000) {
    for (int k = 0; k < limit && irevcm != 4; ++k) {
      answer();
      call();
    }
  }
};

struct Config {
  bool sym;
  const char* method;
  int m;
  char precon, norm;
  int iterm;
};
const Config kConfigs[] = {
    {false, "RGMRES", 3, 'P', 'I', 1}, {false, "RGMRES", 3, 'N', '2', 2},
    {false, "CGS", 0, 'N', '1', 1},    {false, "BICGSTAB", 2, 'P', 'I', 1},
    {false, "BICGSTAB", 1, 'N', '2', 2}, {false, "TFQMR", 0, 'P', '2', 1},
    {true, "CG", 0, 'P', 'I', 1},      {true, "SYMMLQ", 0, 'N', '1', 1},
    {true, "SYMMLQ", 0, 'P', '2', 2},
};

Stepper make(const Config& c) {
  Csr<double> a = c.sym ? convection_diffusion<double>(6, 0.0) : matrix();
  std::vector<double> b(a.n);
  for (int i = 0; i < a.n; ++i) b[i] = std::sin(1.0 + i);
  return Stepper(c.sym, c.method, c.m, c.precon, c.norm, c.iterm, a, b);
}

// Damaged first-entry flag or request multiplier: once they made every later
// call start again (IFAIL 0, ITN 0, forever).
TEST(Reentry, DamagedProtocolFieldsAreRefused) {
  for (const Config& c : kConfigs) {
    const int first_flag = c.sym ? 105 : 95;
    struct Damage { int after_calls, field; double value; };
    const Damage damages[] = {{0, first_flag, 0.0}, {0, first_flag, 1.0}, {0, 24, 1.0},
                              {0, 23, 1.0},         {3, 24, 0.0},         {5, 24, 0.0},
                              {3, first_flag, 2.0}, {4, 5, 1.0},          {6, 23, 0.0}};
    for (const Damage& d : damages) {
      SCOPED_TRACE(std::string(c.method) + " after " + std::to_string(d.after_calls) +
                   " calls: WORK(" + std::to_string(d.field) + ") = " + std::to_string(d.value));
      Stepper s = make(c);
      for (int k = 0; k < d.after_calls; ++k) {
        s.call();
        s.answer();
      }
      ASSERT_NE(s.irevcm, 4);
      s.work[d.field - 1] = d.value;
      const std::vector<double> before = s.work;
      s.call();
      EXPECT_EQ(s.ifail, 3);
      EXPECT_EQ(s.irevcm, 4);
      EXPECT_EQ(0, std::memcmp(before.data(), s.work.data(), before.size() * sizeof(double)));
    }
  }
}

// Every real field an entry reads, set to a value out of its range or to an
// in-range value the iteration did not put there: IFAIL 3, never a restart,
// a spin within one call or a wrong answer reported as success.
TEST(Reentry, DamagedRealFieldsAreRefused) {
  for (const Config& c : kConfigs) {
    // tau, ANORM, SIGMAX, the framework's reals and the method's own.
    std::vector<int> fields = {51, 53, 54};
    const int real0 = c.sym ? 61 : 57, method0 = c.sym ? 75 : 70;
    const int method_count = std::string(c.method) == "SYMMLQ" ? 14
                             : std::string(c.method) == "TFQMR" || std::string(c.method) == "BICGSTAB" ? 8
                             : 4;
    if (c.sym) fields.push_back(52);
    for (int k = 0; k < 11; ++k) fields.push_back(real0 + k);
    for (int k = 0; k < method_count; ++k) fields.push_back(method0 + k);
    for (int field : fields)
      for (double value : {1e300, -7.0, kNaN, 0.5})
        for (int calls : {2, 7}) {
          SCOPED_TRACE(std::string(c.method) + " " + c.norm + " ITERM " +
                       std::to_string(c.iterm) + ": WORK(" + std::to_string(field) + ") = " +
                       std::to_string(value) + " after " + std::to_string(calls) + " calls");
          Stepper s = make(c);
          for (int k = 0; k < calls; ++k) {
            s.call();
            s.answer();
          }
          ASSERT_NE(s.irevcm, 4);
          if (s.work[field - 1] == value) continue;
          s.work[field - 1] = value;
          const std::vector<double> before = s.work;
          s.call();
          EXPECT_EQ(s.ifail, 3);
          EXPECT_EQ(s.irevcm, 4);
          EXPECT_EQ(0, std::memcmp(before.data(), s.work.data(), before.size() * sizeof(double)));
        }
  }
}

// A negative tolerance or ANORM on a 1 x 1 CG problem whose residual reaches
// exactly 0: the stopping test could never pass, and one call recursed
// until the stack overflowed (or ran MAXITN steps).  Now the first entry
// after the damage refuses the block, whatever MAXITN allows.
TEST(Reentry, NoSpinOnATestThatCannotPass) {
  for (int field : {51, 53})
    for (int calls : {1, 2, 3}) {
      SCOPED_TRACE("WORK(" + std::to_string(field) + ") = -1 after " + std::to_string(calls));
      Csr<double> a;
      a.n = 1;
      a.add(0, 2.0);
      a.end_row();
      Stepper s(true, "CG", 0, 'N', 'I', 1, a, {1.0});
      for (int k = 0; k < calls && s.irevcm != 4; ++k) {
        s.call();
        s.answer();
      }
      if (s.irevcm == 4) continue;
      s.work[field - 1] = -1.0;
      s.finish(10);
      EXPECT_EQ(s.irevcm, 4);
      EXPECT_EQ(s.ifail, 3);
    }
}

}  // namespace
}  // namespace krylovtest
