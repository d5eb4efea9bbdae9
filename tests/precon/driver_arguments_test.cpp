// The argument checks of the six one-call drivers, one table over them:
// F11DCF, F11DQF (ILU factor), F11DEF, F11DSF (no, Jacobi or SSOR), F11JQF
// (IC factor) and F11JSF.  Each check runs on every driver it applies to,
// with the driver's own texts, and leaves X untouched.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/twins.hpp"
#include "hermitian.hpp"

namespace prec {
namespace {

using kivtest::report;

// One call of a driver.  LWORK 0 asks for the driver's requirement.
struct Call {
  std::string method;
  int m = 0;
  char precon = 'N';
  double omega = 1.0;
  double tol = 1e-8;
  int maxitn = 100;
  int lwork = 0;
};

// The arrays a caller may damage: the sizes and the indices of the matrix
// (of the factor's arrays for the drivers that take one).
struct Shape {
  int n = 0, nnz = 0, la = 0;
  std::vector<int> irow, icol;
};

struct Outcome {
  int ifail = 0;
  std::string lines;
  bool x_untouched = false;
};

class Driver {
 public:
  virtual ~Driver() = default;
  virtual Shape shape() const = 0;
  virtual Outcome call(const Call& c, const Shape& s) const = 0;
  // The workspace C needs.
  virtual long long need(const Call& c) const = 0;

  std::string name;
  bool factor = false;     // takes an incomplete factor (LA, the suffix)
  bool hermitian = false;  // SCS, CG and SYMMLQ
  int block = 0;           // the solver's state block
  std::string suffix;      // follows the entry messages
  std::vector<Call> good;  // calls that succeed
};

template <class T>
Outcome finish(const kivtest::Report& rep, const std::vector<T>& x, const std::vector<T>& x0) {
  return {rep.ifail, rep.lines, x == x0};
}

// F11DCF, F11DQF (FACTOR) and F11DEF, F11DSF on a small convection-diffusion
// matrix.
template <class T>
class Nonsymmetric : public Driver {
 public:
  explicit Nonsymmetric(bool with_factor)
      : m_(from_csr(krylovtest::convection_diffusion<T>(4, 0.5, T(kComplex<T> ? 0.2 : 0.0)))),
        f_(factorise(m_, 0, 0.0, 'N', 'N')) {
    factor = with_factor;
    block = kComplex<T> ? 120 : 100;
    name = factor ? kiv::Twin<T>::name.F11DCF : kiv::Twin<T>::name.F11DEF;
    if (factor) {
      const std::string pair = std::string(kiv::Twin<T>::name.F11DAF) + " and " + name;
      suffix = "\n    Check that A, IROW, ICOL, IPIVP, IPIVQ, ISTR and IDIAG\n"
               "    have not been corrupted between calls to " + pair + ".";
    }
    good = {{"RGMRES", 5, 'N'}, {"CGS", 0, 'J'}, {"BICGSTAB", 2, 'S'}, {"TFQMR", 0, 'N'}};
  }

  Shape shape() const override {
    if (factor) return {f_.n, f_.nnz, f_.la, f_.irow, f_.icol};
    return {m_.n, m_.nnz(), 0, m_.irow, m_.icol};
  }

  long long need(const Call& c) const override {
    return nonsymmetric_lwork(c.method.c_str(), c.m, m_.n, block) +
           (!factor && c.precon != 'N' ? m_.n : 0);
  }

  Outcome call(const Call& c, const Shape& s) const override {
    const int lwork = c.lwork != 0 ? c.lwork : static_cast<int>(need(c));
    // A failure case may claim more than it has: the call must refuse it
    // before touching WORK.
    std::vector<T> work(std::clamp(lwork, 1, 1 << 20));
    const std::vector<T> b(m_.n, T(1.0)), x0(m_.n, T(0.5));
    std::vector<T> x = x0;
    double resnrm = -1.0;
    int nits = -1;
    const int len = static_cast<int>(c.method.size());
    if (factor) {
      Ilu<T> f = f_;
      const auto rep = report([&](char* rec, int* ifail) {
        return kiv::Twin<T>::F11DCF(c.method.c_str(), s.n, s.nnz, f.a.data(), s.la, s.irow.data(),
                                    s.icol.data(), f.ipivp.data(), f.ipivq.data(), f.istr.data(),
                                    f.idiag.data(), b.data(), c.m, c.tol, c.maxitn, x.data(),
                                    &resnrm, &nits, work.data(), lwork, rec, ifail, len,
                                    KIV2_RECORD_LEN);
      });
      return finish(rep, x, x0);
    }
    std::vector<int> iwork(2 * m_.n + 1);
    const char p[2] = {c.precon, 0};
    const auto rep = report([&](char* rec, int* ifail) {
      return kiv::Twin<T>::F11DEF(c.method.c_str(), p, s.n, s.nnz, m_.a.data(), s.irow.data(),
                                  s.icol.data(), c.omega, b.data(), c.m, c.tol, c.maxitn,
                                  x.data(), &resnrm, &nits, work.data(), lwork, iwork.data(), rec,
                                  ifail, len, 1, KIV2_RECORD_LEN);
    });
    return finish(rep, x, x0);
  }

 private:
  Coo<T> m_;
  Ilu<T> f_;
};

// F11JQF (FACTOR) and F11JSF on a small positive-definite Hermitian matrix.
class Hermitian : public Driver {
 public:
  explicit Hermitian(bool with_factor)
      : m_(random_hermitian(6, 2, 1.0, 4)), f_(factorise(m_, 0)) {
    factor = with_factor;
    hermitian = true;
    block = 120;
    name = factor ? "F11JQF" : "F11JSF";
    if (factor)
      suffix = "\n    Check that A, IROW, ICOL, IPIV and ISTR have not been\n"
               "    corrupted between calls to F11JNF and F11JQF.";
    good = {{"CG", 0, 'N'}, {"SYMMLQ", 0, 'J'}, {"CG", 0, 'S'}};
  }

  Shape shape() const override {
    if (factor) return {f_.n, f_.nnz, f_.la, f_.irow, f_.icol};
    return {m_.n, m_.nnz(), 0, m_.irow, m_.icol};
  }

  long long need(const Call& c) const override {
    return hermitian_lwork(c.method.c_str(), m_.n);
  }

  Outcome call(const Call& c, const Shape& s) const override {
    const int lwork = c.lwork != 0 ? c.lwork : static_cast<int>(need(c));
    std::vector<Complex> work(std::clamp(lwork, 1, 1 << 20));
    const std::vector<Complex> b(m_.n, 1.0), x0(m_.n, Complex(0.5, 0.25));
    std::vector<Complex> x = x0;
    double resnrm = -1.0;
    int nits = -1;
    const int len = static_cast<int>(c.method.size());
    if (factor) {
      Ic f = f_;
      const auto rep = report([&](char* rec, int* ifail) {
        return F11JQF(c.method.c_str(), s.n, s.nnz, f.a.data(), s.la, s.irow.data(),
                      s.icol.data(), f.ipiv.data(), f.istr.data(), b.data(), c.tol, c.maxitn,
                      x.data(), &resnrm, &nits, work.data(), lwork, rec, ifail, len,
                      KIV2_RECORD_LEN);
      });
      return finish(rep, x, x0);
    }
    std::vector<double> dinv(m_.n, -7.0);
    std::vector<int> iwork(m_.n + 1);
    const char p[2] = {c.precon, 0};
    const auto rep = report([&](char* rec, int* ifail) {
      return F11JSF(c.method.c_str(), p, s.n, s.nnz, m_.a.data(), s.irow.data(), s.icol.data(),
                    c.omega, b.data(), c.tol, c.maxitn, x.data(), &resnrm, &nits, dinv.data(),
                    work.data(), lwork, iwork.data(), rec, ifail, len, 1, KIV2_RECORD_LEN);
    });
    return finish(rep, x, x0);
  }

 private:
  Coo<Complex> m_;
  Ic f_;
};

std::vector<std::unique_ptr<Driver>> drivers() {
  std::vector<std::unique_ptr<Driver>> d;
  d.push_back(std::make_unique<Nonsymmetric<double>>(true));
  d.push_back(std::make_unique<Nonsymmetric<Complex>>(true));
  d.push_back(std::make_unique<Nonsymmetric<double>>(false));
  d.push_back(std::make_unique<Nonsymmetric<Complex>>(false));
  d.push_back(std::make_unique<Hermitian>(true));
  d.push_back(std::make_unique<Hermitian>(false));
  return d;
}

std::string lwork_lines(long long lwork, long long need) {
  return " ** On entry, LWORK is too small: LWORK =" + num(lwork) +
         ".\n    Minimum required value of LWORK =" + num(need) + ".\n";
}

// A failed argument check: IFAIL, the exact lines, X untouched.
void expect_refused(const Outcome& o, int ifail, const std::string& lines) {
  EXPECT_EQ(o.ifail, ifail);
  EXPECT_EQ(o.lines, lines);
  EXPECT_TRUE(o.x_untouched);
}

// LWORK: exactly the requirement, as kiv2_driver_lwork gives it, works, one
// less does not; a requirement beyond the int range is too small for any
// LWORK and is refused before any array of that order is touched; an
// unknown METHOD or a bad M with a WORK too short for the driver's own
// vectors gets the LWORK message before anything is written to WORK.
TEST(DriverArguments, Workspace) {
  for (const auto& d : drivers()) {
    SCOPED_TRACE(d->name);
    const Shape s = d->shape();
    for (const Call& c : d->good) {
      SCOPED_TRACE(c.method + " PRECON " + c.precon);
      const long long need = d->need(c);
      const char p[2] = {c.precon, 0};
      EXPECT_EQ(kiv2_driver_lwork(d->name.c_str(), c.method.c_str(), p, s.n, c.m), need);
      EXPECT_EQ(d->call(c, s).ifail, 0);
      Call short_by_one = c;
      short_by_one.lwork = static_cast<int>(need - 1);
      expect_refused(d->call(short_by_one, s), 1, lwork_lines(need - 1, need));
    }
    Shape huge = s;
    huge.n = 400000000;
    Call all = d->good.front();
    all.lwork = INT_MAX;
    expect_refused(d->call(all, huge), 1, lwork_lines(INT_MAX, INT_MAX));

    std::vector<Call> unknown = {{"GMRES", 5}};
    if (!d->hermitian) {
      unknown.push_back({"BICGSTAB", -10});
      expect_refused(d->call({"RGMRES", 50000, 'N', 1.0, 1e-8, 100, INT_MAX}, s), 1,
                     lwork_lines(INT_MAX, INT_MAX));
    }
    for (Call c : unknown) {
      c.lwork = 5;
      expect_refused(d->call(c, s), 1, lwork_lines(5, s.n + d->block));
    }
  }
}

// METHOD, M, TOL and MAXITN, checked by the set-up after the driver's own
// checks (the workspace is what the call's method needs, or the most any
// needs): F11DEF, F11DSF and F11JSF print TOL after a blank.
TEST(DriverArguments, SolverOptions) {
  for (const auto& d : drivers()) {
    SCOPED_TRACE(d->name);
    const Shape s = d->shape();
    const std::string tol = d->factor ? " ** On entry, TOL .ge. 1.0: TOL =  1.0000e+00.\n"
                                      : " ** On entry, TOL .ge. 1.0: TOL =   1.0000e+00.\n";
    const std::string maxitn = " ** On entry, MAXITN .lt. 1: MAXITN =" + num(0) + ".\n";
    std::vector<std::pair<Call, std::string>> cases;
    if (d->hermitian) {
      cases = {
          {{"GMRES"}, " ** On entry, METHOD .ne. 'CG' or 'SYMMLQ': METHOD = 'GMRES'.\n"},
          {{"CG", 0, 'N', 1.0, 1.0}, tol},
          {{" symmlq ", 0, 'N', 1.0, 1e-8, 0}, maxitn},
      };
    } else {
      cases = {
          {{"GMRES", 5},
           " ** On entry, METHOD .ne. 'RGMRES', 'CGS', or '  BICGSTAB':\n    METHOD = 'GMRES'.\n"},
          {{"RGMRES", 0},
           " ** On entry, M .lt. 1 or M .gt. MIN (N,50):\n    M =" + num(0) + " N =" + num(s.n) +
               ".\n"},
          {{"BICGSTAB", 11},
           " ** On entry, M .lt. 1 or M .gt. MIN (N,10):\n    M =" + num(11) + " N =" + num(s.n) +
               ".\n"},
          {{"CGS", 0, 'N', 1.0, 1.0}, tol},
          {{" cgs  ", 0, 'N', 1.0, 1e-8, 0}, maxitn},
      };
    }
    for (const auto& [c, lines] : cases) {
      SCOPED_TRACE(lines);
      expect_refused(d->call(c, s), 1, lines);
    }
  }
}

// PRECON and OMEGA of the drivers built on A alone; OMEGA counts only with
// SSOR.
TEST(DriverArguments, Preconditioner) {
  for (const auto& d : drivers()) {
    if (d->factor) continue;
    SCOPED_TRACE(d->name);
    const Shape s = d->shape();
    const std::string method = d->good.front().method;
    const int m = d->good.front().m;
    expect_refused(d->call({method, m, 'X'}, s), 1,
                   " ** On entry, PRECON .ne. 'N', 'J' or 'S': PRE  CON = 'X'.\n");
    expect_refused(d->call({method, m, 'S', 2.0}, s), 1,
                   " ** On entry, OMEGA .le. 0.0 or OMEGA .ge. 2.0: OMEGA =   2.0000e+00.\n");
    EXPECT_EQ(d->call({method, m, 'J', 2.0, 1e-8, 100}, s).ifail, 0);
  }
}

// The storage of A (of the factor's arrays): sizes IFAIL 1, entries IFAIL
// 2 with the suffix of the factor's drivers; LA.  N and NNZ below 1 with an
// LA between 2 NNZ and NNZ are still reported (the run would otherwise take
// N = -100); with arrays shorter than NNZ, LA is reported and no entry
// beyond LA is read (a bad index just past LA would otherwise be named).
TEST(DriverArguments, Storage) {
  for (const auto& d : drivers()) {
    SCOPED_TRACE(d->name);
    const Shape s = d->shape();
    const Call c = d->good.front();
    const std::string sfx = d->suffix + "\n";

    Shape bad = s;
    std::swap(bad.irow[1], bad.irow[2]);
    std::swap(bad.icol[1], bad.icol[2]);
    expect_refused(d->call(c, bad), 2,
                   " ** On entry, A(I) is out of order:\n    I =" + num(3) + "." + sfx);
    bad = s;
    bad.irow[1] = bad.irow[0];
    bad.icol[1] = bad.icol[0];
    expect_refused(d->call(c, bad), 2,
                   " ** On entry, the location (IROW(I), ICOL(I)) is a duplicate:\n    I =" +
                       num(2) + "." + sfx);
    bad = s;
    bad.irow[0] = s.n + 1;
    expect_refused(d->call(c, bad), 2,
                   " ** On entry, IROW(I) .lt. 1 or IROW(I) .gt. N:\n    I = " + num(1) +
                       ", IROW(I) = " + num(s.n + 1) + ", N = " + num(s.n) + "." + sfx);
    bad = s;
    bad.icol[1] = d->hermitian ? bad.irow[1] + 1 : s.n + 1;
    expect_refused(d->call(c, bad), 2,
                   d->hermitian ? " ** On entry, ICOL(I) .lt. 1 or ICOL(I) .gt. IROW(I):\n    I =" +
                                      num(2) + ", ICOL(I) =" + num(bad.icol[1]) +
                                      ", IROW(I) =" + num(bad.irow[1]) + "." + sfx
                                : " ** On entry, ICOL(I) .lt. 1 or ICOL(I) .gt. N:\n    I = " +
                                      num(2) + ", ICOL(I) = " + num(s.n + 1) + ", N = " +
                                      num(s.n) + "." + sfx);
    bad = s;
    bad.n = -100;
    bad.nnz = -5;
    bad.la = -7;
    expect_refused(d->call(c, bad), 1, " ** On entry, N .lt. 1: N =" + num(-100) + ".\n");
    if (!d->factor) continue;
    const std::string la = " ** On entry, LA .lt. 2*NNZ:\n    LA =";
    bad = s;
    bad.la = 2 * s.nnz - 1;
    expect_refused(d->call(c, bad), 1, la + num(2 * s.nnz - 1) + " NNZ =" + num(s.nnz) + ".\n");
    bad = s;
    bad.la = s.nnz - 1;
    bad.irow[s.nnz - 1] = 0;
    expect_refused(d->call(c, bad), 1, la + num(s.nnz - 1) + " NNZ =" + num(s.nnz) + ".\n");
  }
}

}  // namespace
}  // namespace prec
