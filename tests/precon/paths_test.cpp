// The incomplete-factor solves and the SSOR sweeps on every path this
// machine runs, bit for bit: against the baseline path, and for the factor
// solves against the substitutions written out here as plain scalar loops
// (each row's sum in storage order), on factors of small random matrices
// of odd and even orders, with the vectors off the vector alignment.
// Corrupted structure stops every path at the same place.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "frame/dispatch.hpp"
#include "hermitian.hpp"
#include "precon.hpp"
#include "precon/kernels.hpp"
#include "precon/ssor.hpp"
#include "support/paths.hpp"

namespace prec {
namespace {

namespace kp = kiv::precon;
using kiv::Path;
using kivtest::PathArray;

std::vector<std::pair<Path, const kp::FactorKernels*>> runnable() {
  return kivtest::runnable_paths(kp::kFactorSse2, kp::kFactorAvx2, kp::kFactorAvx512);
}

template <class T>
constexpr int kDoubles = kComplex<T> ? 2 : 1;

// The kernel of T's type.
template <class T, class F>
F of_type(const kiv::precon::RealComplex<F>& k) {
  return kComplex<T> ? k.complex : k.real;
}

template <class T>
const double* doubles(const std::vector<T>& v) {
  return reinterpret_cast<const double*>(v.data());
}
template <class T>
T* values(PathArray& p) {
  return reinterpret_cast<T*>(p.data());
}

template <class T>
class Paths_ : public ::testing::Test {};
using Scalars = ::testing::Types<double, Complex>;
TYPED_TEST_SUITE(Paths_, Scalars);

const int kOrders[] = {1, 2, 3, 8, 17, 31};
const int kOffsets[] = {0, 1, 3};

// (LU) x = P y or (LU)^T x = Q y, x in pivot order, as plain loops.
template <class T>
void lu_reference(const Ilu<T>& f, bool trans, const T* y, T* x) {
  const int n = f.n;
  const int* perm = trans ? f.ipivq.data() : f.ipivp.data();
  for (int i = 0; i < n; ++i) x[i] = y[perm[i] - 1];
  if (!trans) {
    for (int i = 0; i < n; ++i) {
      T s = x[i];
      for (int k = f.istr[i] - 1; k < f.idiag[i] - 1; ++k) s -= f.a[k] * x[f.icol[k] - 1];
      x[i] = s;
    }
    for (int i = n - 1; i >= 0; --i) {
      T s = x[i] * f.a[f.idiag[i] - 1];
      for (int k = f.idiag[i]; k < f.istr[i + 1] - 1; ++k) s -= f.a[k] * x[f.icol[k] - 1];
      x[i] = s;
    }
    return;
  }
  for (int i = 0; i < n; ++i) {
    const T xi = x[i];
    for (int k = f.idiag[i]; k < f.istr[i + 1] - 1; ++k) x[f.icol[k] - 1] -= f.a[k] * xi;
    x[i] = xi * f.a[f.idiag[i] - 1];
  }
  for (int i = n - 1; i >= 0; --i)
    for (int k = f.istr[i] - 1; k < f.idiag[i] - 1; ++k) x[f.icol[k] - 1] -= f.a[k] * x[i];
}

// Factors with and without pivoting, and with fill.
template <class T>
std::vector<Ilu<T>> lu_factors() {
  std::vector<Ilu<T>> v;
  for (int n : kOrders)
    for (const auto& [lfill, pstrat] : {std::pair{0, 'N'}, {2, 'C'}, {1, 'P'}}) {
      v.push_back(factorise(random_sparse<T>(n, 3, 4.0, 100 + n, pstrat != 'N'), lfill, 0.0,
                            pstrat, 'N'));
      EXPECT_EQ(v.back().ifail, 0) << n << pstrat;
    }
  return v;
}

TYPED_TEST(Paths_, LuSolvesGiveTheScalarBitsOnEveryPath) {
  using T = TypeParam;
  const auto paths = runnable();
  this->RecordProperty("paths", static_cast<int>(paths.size()));
  std::mt19937_64 gen(24);
  for (const Ilu<T>& f : lu_factors<T>())
    for (bool trans : {false, true})
      for (int offset : kOffsets) {
        const int n = f.n, len = kDoubles<T> * n;
        const PathArray y(len, offset, gen);
        PathArray want(len, offset + 1, gen);
        lu_reference(f, trans, reinterpret_cast<const T*>(y.data()), values<T>(want));
        for (const auto& [path, k] : paths) {
          PathArray x = want;
          std::fill(x.data(), x.data() + len, 7.0);
          unsigned bad = 0;
          const auto fn = of_type<T>(trans ? k->lu_solve_trans : k->lu_solve);
          const std::vector<int>& scatter = trans ? f.ipivp : f.ipivq;
          int identity = -1;
          const int stop = fn(n, doubles(f.a), f.icol.data(), f.istr.data(), f.idiag.data(),
                              (trans ? f.ipivq : f.ipivp).data(), scatter.data(), y.data(),
                              x.data(), &bad, &identity);
          EXPECT_EQ(stop, 0);
          EXPECT_EQ(bad, 0u);
          bool unmoved = true;
          for (int i = 0; i < n; ++i) unmoved = unmoved && scatter[i] == i + 1;
          EXPECT_EQ(identity, unmoved ? 1 : 0);
          EXPECT_TRUE(x.same_bits(want)) << kiv::path_name(path) << " n " << n << " trans "
                                         << trans << " offset " << offset;
        }
      }
}

// The whole routine, permutations included, forced onto each path.
TYPED_TEST(Paths_, IluRoutineGivesTheSameBitsOnEveryPath) {
  using T = TypeParam;
  std::mt19937_64 gen(7);
  for (const Ilu<T>& f : lu_factors<T>())
    for (const char* trans : {"N", "T"}) {
      const PathArray y(kDoubles<T> * f.n, 1, gen), init(kDoubles<T> * f.n, 3, gen);
      std::vector<PathArray> got;
      for (const auto& [path, k] : runnable()) {
        const Path before = kiv::dispatch_testing::force_path(path);
        got.push_back(init);
        char rec[KIV2_RECORD_LEN + 1];
        int ifail = 1;
        solve_call(f, trans, "C", reinterpret_cast<const T*>(y.data()), values<T>(got.back()),
                   rec, &ifail);
        kiv::dispatch_testing::force_path(before);
        EXPECT_EQ(ifail, 0);
        EXPECT_TRUE(got.back().same_bits(got.front()))
            << kiv::path_name(path) << " n " << f.n << " trans " << trans;
      }
    }
}

// A factor of F11JAF or F11JNF with its ordering, as the solve reads it.
template <class T>
struct IcFactor {
  int n = 0;
  std::vector<T> a;
  std::vector<int> icol, ipiv, istr;
};

template <class T>
IcFactor<T> ic_factor(int n, int lfill, const char* pstrat) {
  const Coo<Complex> h = random_hermitian(n, 3, 0.5, 300 + n);
  const int nnz = h.nnz(), la = 3 * nnz + 20 * n;
  std::vector<T> a(la);
  for (int k = 0; k < nnz; ++k) {
    if constexpr (kComplex<T>) a[k] = h.a[k];
    else a[k] = h.a[k].real();  // still diagonally dominant
  }
  std::vector<int> irow(la), icol(la), ipiv(n), istr(n + 1), iwork(2 * la - 3 * nnz + 7 * n + 1);
  std::copy(h.irow.begin(), h.irow.end(), irow.begin());
  std::copy(h.icol.begin(), h.icol.end(), icol.begin());
  int nnzfac = 0, npvmod = 0, ifail = 1;
  char rec[KIV2_RECORD_LEN + 1];
  const auto fn = kiv::Twin<T>::F11JAF;
  fn(n, nnz, a.data(), la, irow.data(), icol.data(), lfill, 0.0, "M", 0.0, pstrat, ipiv.data(),
     istr.data(), &nnzfac, &npvmod, iwork.data(), static_cast<int>(iwork.size()), rec, &ifail, 1,
     1, KIV2_RECORD_LEN);
  EXPECT_EQ(ifail, 0) << n;
  return {n, a, icol, ipiv, istr};
}

// L D L^H x = y gathered through IPIV, as plain loops.
template <class T>
void ic_reference(const IcFactor<T>& f, const T* y, T* x) {
  const int n = f.n;
  auto cj = [](T v) {
    if constexpr (kComplex<T>) return std::conj(v);
    else return v;
  };
  for (int i = 0; i < n; ++i) x[i] = y[f.ipiv[i] - 1];
  for (int i = 0; i < n; ++i) {
    T s = x[i];
    for (int k = f.istr[i] - 1; k < f.istr[i + 1] - 2; ++k) s -= f.a[k] * x[f.icol[k] - 1];
    x[i] = s;
  }
  for (int i = 0; i < n; ++i) x[i] = x[i] * f.a[f.istr[i + 1] - 2];
  for (int i = n - 1; i >= 0; --i)
    for (int k = f.istr[i] - 1; k < f.istr[i + 1] - 2; ++k) x[f.icol[k] - 1] -= cj(f.a[k]) * x[i];
}

TYPED_TEST(Paths_, IcSolveGivesTheScalarBitsOnEveryPath) {
  using T = TypeParam;
  std::mt19937_64 gen(11);
  for (int n : kOrders)
    for (const auto& [lfill, pstrat] : {std::pair{0, "N"}, {2, "M"}}) {
      const IcFactor<T> f = ic_factor<T>(n, lfill, pstrat);
      for (int offset : kOffsets) {
        const int len = kDoubles<T> * n;
        const PathArray y(len, offset, gen);
        PathArray want(len, offset + 2, gen);
        ic_reference(f, reinterpret_cast<const T*>(y.data()), values<T>(want));
        for (const auto& [path, k] : runnable()) {
          PathArray x = want;
          std::fill(x.data(), x.data() + len, 7.0);
          unsigned bad = 0;
          int identity = -1;
          EXPECT_EQ(of_type<T>(k->ic_solve)(n, doubles(f.a), f.icol.data(), f.istr.data(),
                                            f.ipiv.data(), y.data(), x.data(), &bad, &identity),
                    0);
          EXPECT_EQ(bad, 0u);
          bool fixed = true;
          for (int i = 0; i < n; ++i) fixed &= f.ipiv[i] == i + 1;
          EXPECT_EQ(identity, fixed ? 1 : 0);
          EXPECT_TRUE(x.same_bits(want))
              << kiv::path_name(path) << " n " << n << " " << pstrat << " offset " << offset;
        }
      }
    }
}

// A corrupted factor stops the Cholesky solve at the first row or IPIV
// value found bad, checked as the forward sweep reaches it, on every path,
// whatever comes after it.
TYPED_TEST(Paths_, IcSolveStopsAtTheFirstBadRowOrPivot) {
  using T = TypeParam;
  std::mt19937_64 gen(13);
  const int n = 37;
  const IcFactor<T> good = ic_factor<T>(n, 0, "N");
  struct Case {
    const char* what;
    int row, pivot;  // the row emptied, the IPIV value set to 0 (-1 none)
    int stop;
  };
  const Case cases[] = {
      {"row 5 empty", 5, -1, 6},
      {"IPIV(9) 0", -1, 8, -9},
      {"IPIV(3) 0 before row 20 empty", 20, 2, -3},
      {"row 4 empty before IPIV(30) 0", 4, 29, 5},
      {"last row empty", n - 1, -1, n},
  };
  const PathArray y(kDoubles<T> * n, 1, gen);
  for (const Case& c : cases) {
    IcFactor<T> f = good;
    if (c.row >= 0) f.istr[c.row + 1] = f.istr[c.row];
    if (c.pivot >= 0) f.ipiv[c.pivot] = 0;
    for (const auto& [path, k] : runnable()) {
      PathArray x(kDoubles<T> * n, 2, gen);
      unsigned bad = 0;
      int identity = -1;
      EXPECT_EQ(of_type<T>(k->ic_solve)(n, doubles(f.a), f.icol.data(), f.istr.data(),
                                        f.ipiv.data(), y.data(), x.data(), &bad, &identity),
                c.stop)
          << kiv::path_name(path) << " " << c.what;
    }
  }
  // A row ending beyond ISTR(N+1).
  IcFactor<T> f = good;
  f.istr[n] = f.istr[n - 1];
  for (const auto& [path, k] : runnable()) {
    PathArray x(kDoubles<T> * n, 2, gen);
    unsigned bad = 0;
    int identity = -1;
    EXPECT_EQ(of_type<T>(k->ic_solve)(n, doubles(f.a), f.icol.data(), f.istr.data(),
                                      f.ipiv.data(), y.data(), x.data(), &bad, &identity),
              n)
        << kiv::path_name(path);
  }
}

// The SSOR sweeps of a random matrix with its reciprocal diagonal, both
// transposes, and (complex) the Hermitian matrix's: every path as the
// baseline.
TYPED_TEST(Paths_, SsorSweepsGiveTheBaselineBitsOnEveryPath) {
  using T = TypeParam;
  std::mt19937_64 gen(5);
  const auto paths = runnable();
  for (int n : kOrders)
    for (double omega : {0.7, 1.3}) {
      const Coo<T> m = random_sparse<T>(n, 4, 3.0, 500 + n);
      std::vector<int> iwork(2 * n + 1);
      ASSERT_EQ(kp::row_structure(n, m.nnz(), m.irow.data(), m.icol.data(), iwork.data()), 0);
      std::vector<T> dinv(n);
      for (int i = 0; i < n; ++i) dinv[i] = T(1.0) / m.a[iwork[n + 1 + i] - 1];
      for (int kind : {0, 1, 2}) {
        if (kind == 2 && !kComplex<T>) continue;
        // The Hermitian matrix: its lower triangle, rows ending in the diagonal.
        const Coo<Complex> h = random_hermitian(n, 3, 0.5, 700 + n);
        std::vector<int> start(n + 1);
        ASSERT_EQ(kp::row_starts(n, h.nnz(), h.irow.data(), start.data()), 0);
        std::vector<double> hdinv(n);
        for (int i = 0; i < n; ++i) hdinv[i] = 1.0 / h.a[start[i + 1] - 2].real();
        for (int offset : kOffsets) {
          const int len = kDoubles<T> * n;
          const PathArray y(len, offset, gen), init(len, offset + 1, gen);
          std::vector<PathArray> got;
          for (const auto& [path, k] : paths) {
            got.push_back(init);
            const auto& s = k->ssor;
            const int r = kind == 2 ? s.complex_real_dinv(2, n, doubles(h.a), h.icol.data(),
                                                          start.data(), start.data() + 1, -1,
                                                          hdinv.data(), omega, y.data(),
                                                          got.back().data())
                                    : (kComplex<T> ? s.complex : s.real)(
                                          kind, n, doubles(m.a), m.icol.data(), iwork.data(),
                                          iwork.data() + n + 1, 0, doubles(dinv), omega, y.data(),
                                                           got.back().data());
            EXPECT_EQ(r, 0);
            EXPECT_TRUE(got.back().same_bits(got.front()))
                << kiv::path_name(path) << " n " << n << " kind " << kind << " offset " << offset;
          }
        }
      }
    }
}

// A corrupted factor: each path stops where the structure first fails,
// flags the same bad column, and leaves the same values behind.
TYPED_TEST(Paths_, CorruptedStructureStopsEveryPathAlike) {
  using T = TypeParam;
  const Ilu<T> good = factorise(random_sparse<T>(17, 3, 4.0, 9), 1, 0.0, 'N', 'N');
  ASSERT_EQ(good.ifail, 0);
  const int n = good.n, row = 6;  // a row with entries either side of its diagonal
  ASSERT_LT(good.istr[row] - 1, good.idiag[row] - 1);
  ASSERT_LT(good.idiag[row], good.istr[row + 1] - 1);
  struct Case {
    const char* what;
    std::function<void(Ilu<T>&)> corrupt;
    int stop_n, stop_t;  // the kernels' returns for each transpose
    unsigned bad;
  };
  const Case cases[] = {
      {"column 0 left of the diagonal", [&](Ilu<T>& f) { f.icol[f.istr[row] - 1] = 0; }, 0, 0, 1},
      {"column N+1 right of it", [&](Ilu<T>& f) { f.icol[f.idiag[row]] = n + 1; }, 0, 0, 1},
      {"diagonal outside its row", [&](Ilu<T>& f) { f.idiag[row] = f.istr[row + 1]; },
       row + 1, row + 1, 0},
      {"row start past the next", [&](Ilu<T>& f) { f.istr[row] = f.istr[row + 1] + 1; },
       row + 1, row + 1, 0},
      {"IPIVP out of range", [&](Ilu<T>& f) { f.ipivp[row] = n + 1; }, -(row + 1), 0, 0},
      {"IPIVQ out of range", [&](Ilu<T>& f) { f.ipivq[row] = 0; }, 0, -(row + 1), 0},
  };
  std::mt19937_64 gen(3);
  const PathArray y(kDoubles<T> * n, 1, gen), init(kDoubles<T> * n, 2, gen);
  for (const Case& c : cases) {
    Ilu<T> f = good;
    c.corrupt(f);
    for (bool trans : {false, true}) {
      std::vector<PathArray> got;
      for (const auto& [path, k] : runnable()) {
        got.push_back(init);
        unsigned bad = 0;
        const auto fn = of_type<T>(trans ? k->lu_solve_trans : k->lu_solve);
        int identity = -1;
        const int stop = fn(n, doubles(f.a), f.icol.data(), f.istr.data(), f.idiag.data(),
                            (trans ? f.ipivq : f.ipivp).data(), (trans ? f.ipivp : f.ipivq).data(),
                            y.data(), got.back().data(), &bad, &identity);
        EXPECT_EQ(stop, trans ? c.stop_t : c.stop_n) << c.what << " trans " << trans;
        EXPECT_EQ(bad, c.bad) << c.what << " trans " << trans;
        EXPECT_TRUE(got.back().same_bits(got.front()))
            << kiv::path_name(path) << " " << c.what << " trans " << trans;
      }
    }
  }
}

// A bad column stops the SSOR sweeps at its position on every path.
TYPED_TEST(Paths_, SsorBadColumnIsReportedAtItsPosition) {
  using T = TypeParam;
  const int n = 9;
  Coo<T> m = random_sparse<T>(n, 4, 3.0, 77);
  std::vector<int> iwork(2 * n + 1);
  ASSERT_EQ(kp::row_structure(n, m.nnz(), m.irow.data(), m.icol.data(), iwork.data()), 0);
  std::vector<T> dinv(n, T(0.5));
  std::mt19937_64 gen(1);
  const PathArray y(kDoubles<T> * n, 0, gen);
  // The first entry of row 4 (left of its diagonal), then the last entry of
  // row 3 (right of it: met first by the backward sweep only).
  const int left = iwork[4] - 1, right = iwork[4] - 2;
  ASSERT_LT(left, iwork[n + 1 + 4] - 1);
  ASSERT_GT(right, iwork[n + 1 + 3] - 1);
  for (const auto& [pos, val] : {std::pair{left, 0}, {right, n + 1}}) {
    std::vector<int> icol = m.icol;
    icol[pos] = val;
    for (const auto& [path, k] : runnable())
      for (int kind : {0, 1}) {
        PathArray x(kDoubles<T> * n, 1, gen);
        EXPECT_EQ((kComplex<T> ? k->ssor.complex : k->ssor.real)(
                      kind, n, doubles(m.a), icol.data(), iwork.data(), iwork.data() + n + 1, 0,
                      doubles(dinv), 1.1, y.data(), x.data()),
                  pos + 1)
            << kiv::path_name(path) << " kind " << kind;
      }
  }
}

}  // namespace
}  // namespace prec
