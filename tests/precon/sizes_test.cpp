// The workspace lengths offered to callers (kiv2_driver_lwork,
// kiv2_factor_liwork, kiv2_factor_la): each is what the routine's own check
// enforces, so a call given it is accepted and one given one less is
// refused with the routine's IFAIL.  The drivers' acceptance is in
// driver_arguments_test.cpp, against the same lengths.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "hermitian.hpp"
#include "precon.hpp"

namespace prec {
namespace {

using kivtest::report;

// A tridiagonal, diagonally dominant matrix of order N: the whole of it
// (sorted by row, then column), or its lower triangle.
template <class T>
Coo<T> tridiagonal(int n, bool lower) {
  Coo<T> m;
  m.n = n;
  for (int i = 1; i <= n; ++i) {
    for (int j = i - 1; j <= (lower ? i : i + 1); ++j) {
      if (j < 1 || j > n) continue;
      m.irow.push_back(i);
      m.icol.push_back(j);
      m.a.push_back(i == j ? T(4.0) : T(-1.0));
    }
  }
  return m;
}

// F11DAF (or F11DNF) with LA and LIWORK as given: its IFAIL and lines.
template <class T>
kivtest::Report ilu(int n, int la, long long liwork) {
  const Coo<T> m = tridiagonal<T>(n, false);
  std::vector<T> a(la);
  std::vector<int> irow(la), icol(la), ipivp(n), ipivq(n), istr(n + 1), idiag(n),
      iwork(std::max(liwork, 1LL));
  std::copy(m.a.begin(), m.a.end(), a.begin());
  std::copy(m.irow.begin(), m.irow.end(), irow.begin());
  std::copy(m.icol.begin(), m.icol.end(), icol.begin());
  int nnzfac = 0, npvmod = 0;
  return report([&](char* rec, int* f) {
    return kiv::Twin<T>::F11DAF(n, m.nnz(), a.data(), la, irow.data(), icol.data(), 0, 0.0, "N",
                                "N", ipivp.data(), ipivq.data(), istr.data(), idiag.data(),
                                &nnzfac, &npvmod, iwork.data(), static_cast<int>(liwork), rec,
                                f, 1, 1, KIV2_RECORD_LEN);
  });
}

// F11JAF (or F11JNF) likewise, with LFILL (DTOL 0.01 when it is negative).
template <class T>
kivtest::Report ichol(int n, int la, int lfill, long long liwork) {
  const Coo<T> m = tridiagonal<T>(n, true);
  std::vector<T> a(la);
  std::vector<int> irow(la), icol(la), ipiv(n), istr(n + 1), iwork(std::max(liwork, 1LL));
  std::copy(m.a.begin(), m.a.end(), a.begin());
  std::copy(m.irow.begin(), m.irow.end(), irow.begin());
  std::copy(m.icol.begin(), m.icol.end(), icol.begin());
  int nnzfac = 0, npvmod = 0;
  return report([&](char* rec, int* f) {
    return kiv::Twin<T>::F11JAF(n, m.nnz(), a.data(), la, irow.data(), icol.data(), lfill, 0.01,
                                "N", 0.0, "N", ipiv.data(), istr.data(), &nnzfac, &npvmod,
                                iwork.data(), static_cast<int>(liwork), rec, f, 1, 1,
                                KIV2_RECORD_LEN);
  });
}

template <class T>
void check_factorisations() {
  const char* const lu = kiv::Twin<T>::name.F11DAF;
  const char* const ic = kiv::Twin<T>::name.F11JAF;
  for (int n : {1, 2, 7, 30}) {
    SCOPED_TRACE("N = " + std::to_string(n));
    const int nnz = 3 * n - 2, lower = 2 * n - 1;
    // LA: the least the factorisations take, and the tridiagonal's factor
    // has no fill, so it fits.
    const long long la = kiv2_factor_la(nnz), lower_la = kiv2_factor_la(lower);
    EXPECT_EQ(la, 2LL * nnz);
    const long long liwork = kiv2_factor_liwork(lu, n, nnz, static_cast<int>(la), 0);
    EXPECT_EQ(liwork, 7LL * n + 2);
    EXPECT_EQ(ilu<T>(n, static_cast<int>(la), liwork).ifail, 0);
    EXPECT_EQ(ilu<T>(n, static_cast<int>(la) - 1, liwork).ifail, 1);
    const auto short_iwork = ilu<T>(n, static_cast<int>(la), liwork - 1);
    EXPECT_EQ(short_iwork.ifail, 1);
    EXPECT_NE(short_iwork.lines.find("LIWORK is too small"), std::string::npos);

    for (int lfill : {0, 2, -1}) {
      for (long long extra : {0, 5}) {
        SCOPED_TRACE("LFILL " + std::to_string(lfill) + ", LA + " + std::to_string(extra));
        const int la_ic = static_cast<int>(lower_la + extra);
        const long long need = kiv2_factor_liwork(ic, n, lower, la_ic, lfill);
        EXPECT_EQ(need, (lfill >= 0 ? 2LL * la_ic - 3LL * lower : 1LL * la_ic - lower) +
                            7LL * n + 1);
        EXPECT_EQ(ichol<T>(n, la_ic, lfill, need).ifail, 0);
        const auto refused = ichol<T>(n, la_ic, lfill, need - 1);
        EXPECT_EQ(refused.ifail, 1);
        EXPECT_NE(refused.lines.find("LIWORK is too small"), std::string::npos);
      }
    }
    EXPECT_EQ(ichol<T>(n, static_cast<int>(lower_la) - 1, 0,
                       kiv2_factor_liwork(ic, n, lower, static_cast<int>(lower_la), 0))
                  .ifail,
              1);
  }
}

TEST(WorkspaceSizes, Factorisations) {
  check_factorisations<double>();
  check_factorisations<Complex>();
}

// The drivers' LWORK over methods, orders and M, against the formulas of
// their reference documentation; the diagonal of F11DEF/F11DSF's Jacobi
// and SSOR takes N more.
TEST(WorkspaceSizes, DriversTable) {
  for (int n : {1, 10, 1000, 100000}) {
    for (int m : {1, 2, 10, 50}) {
      for (const char* method : {"RGMRES", "CGS", "BICGSTAB", "TFQMR"}) {
        SCOPED_TRACE(std::string(method) + " N " + std::to_string(n) + " M " + std::to_string(m));
        const long long real = nonsymmetric_lwork(method, m, n, 100);
        const long long complex = nonsymmetric_lwork(method, m, n, 120);
        EXPECT_EQ(kiv2_driver_lwork("F11DCF", method, nullptr, n, m), real);
        EXPECT_EQ(kiv2_driver_lwork("F11DQF", method, "X", n, m), complex);
        EXPECT_EQ(kiv2_driver_lwork("F11DEF", method, "N", n, m), real);
        EXPECT_EQ(kiv2_driver_lwork("F11DEF", method, "j", n, m), real + n);
        EXPECT_EQ(kiv2_driver_lwork("F11DSF", method, "S", n, m), complex + n);
      }
    }
    for (const char* method : {"CG", "SYMMLQ"}) {
      EXPECT_EQ(kiv2_driver_lwork("F11JQF", method, nullptr, n, 0), hermitian_lwork(method, n));
      EXPECT_EQ(kiv2_driver_lwork("F11JSF", method, "J", n, 0), hermitian_lwork(method, n));
    }
  }
  // Beyond the int range the length is still exact in 64 bits.
  EXPECT_EQ(kiv2_driver_lwork("F11DCF", "RGMRES", nullptr, INT_MAX, 50),
            nonsymmetric_lwork("RGMRES", 50, INT_MAX, 100));
}

TEST(WorkspaceSizes, BadArguments) {
  EXPECT_EQ(kiv2_driver_lwork("F11XYZ", "CGS", "N", 10, 1), -1);
  EXPECT_EQ(kiv2_driver_lwork(nullptr, "CGS", "N", 10, 1), -1);
  EXPECT_EQ(kiv2_driver_lwork("F11DCF", "GMRES", nullptr, 10, 1), -1);
  EXPECT_EQ(kiv2_driver_lwork("F11DCF", nullptr, nullptr, 10, 1), -1);
  EXPECT_EQ(kiv2_driver_lwork("F11DCF", "CGS", nullptr, 0, 1), -1);
  // An M the driver refuses: V and the state block, what the driver writes
  // before its set-up checks M.
  EXPECT_EQ(kiv2_driver_lwork("F11DCF", "RGMRES", nullptr, 10, -3), 10 + 100);
  EXPECT_EQ(kiv2_driver_lwork("F11DEF", "CGS", "Q", 10, 1), -1);
  EXPECT_EQ(kiv2_driver_lwork("F11DEF", "CGS", nullptr, 10, 1), -1);
  EXPECT_EQ(kiv2_driver_lwork("F11JQF", "CGS", nullptr, 10, 1), hermitian_lwork("CG", 10))
      << "CG is compared on two characters, as the drivers compare it";
  EXPECT_EQ(kiv2_driver_lwork("F11JQF", "TFQMR", nullptr, 10, 1), -1);
  EXPECT_EQ(kiv2_factor_liwork("F11DAF", 0, 1, 2, 0), -1);
  EXPECT_EQ(kiv2_factor_liwork("F11JAF", 3, 5, 9, 0), -1) << "LA below 2 NNZ";
  EXPECT_EQ(kiv2_factor_liwork("F11BDF", 3, 5, 10, 0), -1);
  EXPECT_EQ(kiv2_factor_la(0), -1);
}

}  // namespace
}  // namespace prec
