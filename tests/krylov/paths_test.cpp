// The Krylov vector kernels on every path this machine runs, bit for bit:
// against the baseline path and against the chain order written out here
// as plain scalar sums (element i to chain i % 8 or i % 4, chains combined
// in one fixed order), on random data with odd lengths, tails that fill no
// whole vector and arrays off the vector alignment.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "frame/dispatch.hpp"
#include "krylov/kernels.hpp"
#include "krylov/vectors.hpp"
#include "support/paths.hpp"

namespace {

namespace kk = kiv::krylov;
using kiv::Path;

using Array = kivtest::PathArray;

std::vector<std::pair<Path, const kk::VectorKernels*>> runnable() {
  return kivtest::runnable_paths(kk::kVectorSse2, kk::kVectorAvx2, kk::kVectorAvx512);
}

bool same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool same(const Array& a, const Array& b) { return a.same_bits(b); }

// The eight-chain sums written out: chain j gets element i with i % 8 = j
// in whole blocks of eight, a tail of pairs goes to chains 0 and 1, an odd
// last element is added after the chains are combined.
void eight_chains(long long len, const double* x, const double* y, double* re, double* im) {
  double a[8] = {}, c[8] = {};
  const long long blocks = len / 8 * 8;
  for (long long i = 0; i < blocks; ++i) {
    a[i % 8] += x[i] * y[i];
    c[i % 8] += x[i] * y[i ^ 1];
  }
  long long i = blocks;
  for (; i + 2 <= len; i += 2) {
    a[0] += x[i] * y[i];
    a[1] += x[i + 1] * y[i + 1];
    c[0] += x[i] * y[i + 1];
    c[1] += x[i + 1] * y[i];
  }
  *re = ((a[0] + a[2]) + (a[4] + a[6])) + ((a[1] + a[3]) + (a[5] + a[7]));
  if (i < len) *re += x[i] * y[i];
  *im = ((c[0] + c[2]) + (c[4] + c[6])) - ((c[1] + c[3]) + (c[5] + c[7]));
}

const int kLengths[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 33, 64, 101, 1000, 1027};

TEST(KrylovPaths, SumsGiveTheChainOrderBitsOnEveryPath) {
  const auto paths = runnable();
  RecordProperty("paths", static_cast<int>(paths.size()));
  std::mt19937_64 gen(24);
  for (int n : kLengths)
    for (int offset : {0, 1, 3, 5}) {
      const Array x(2 * n, offset, gen), y(2 * n, offset + 2, gen), z(2 * n, offset, gen);
      for (const auto& [path, k] : paths) {
        const char* name = kiv::path_name(path);
        // Real lengths N (odd ones end past the pairs) and complex ones 2N.
        for (long long len : {static_cast<long long>(n), 2LL * n}) {
          double want, want_im, re, im;
          eight_chains(len, x.data(), y.data(), &want, &want_im);
          EXPECT_TRUE(same(k->sum_products(len, x.data(), y.data()), want))
              << name << " len " << len << " offset " << offset;
          if (len % 2 == 0) {
            k->cross_sums(len, x.data(), y.data(), &re, &im);
            EXPECT_TRUE(same(re, want) && same(im, want_im))
                << name << " cross len " << len << " offset " << offset;
          }
        }
        // Two sums in one pass, four chains: (x, y) and (z, y).
        double a[4] = {}, c[4] = {}, ar[4] = {}, ai[4] = {}, cr[4] = {}, ci[4] = {};
        const double *xd = x.data(), *yd = y.data(), *zd = z.data();
        for (int i = 0; i < n; ++i) {
          a[i % 4] += xd[i] * yd[i];
          c[i % 4] += zd[i] * yd[i];
          ar[i % 4] += xd[2 * i] * yd[2 * i] + xd[2 * i + 1] * yd[2 * i + 1];
          ai[i % 4] += xd[2 * i] * yd[2 * i + 1] - xd[2 * i + 1] * yd[2 * i];
          cr[i % 4] += zd[2 * i] * yd[2 * i] + zd[2 * i + 1] * yd[2 * i + 1];
          ci[i % 4] += zd[2 * i] * yd[2 * i + 1] - zd[2 * i + 1] * yd[2 * i];
        }
        auto four = [](const double* s) { return (s[0] + s[1]) + (s[2] + s[3]); };
        double xy, zy, cxy[2], czy[2];
        k->dots_real(n, yd, xd, zd, &xy, &zy);
        EXPECT_TRUE(same(xy, four(a)) && same(zy, four(c))) << name << " dots n " << n;
        k->dots_complex(n, yd, xd, zd, cxy, czy);
        EXPECT_TRUE(same(cxy[0], four(ar)) && same(cxy[1], four(ai)) && same(czy[0], four(cr)) &&
                    same(czy[1], four(ci)))
            << name << " complex dots n " << n;
      }
    }
}

TEST(KrylovPaths, UpdatesGiveTheBaselineBitsOnEveryPath) {
  const auto paths = runnable();
  std::mt19937_64 gen(25);
  for (int n : kLengths)
    for (int offset : {0, 1, 2, 7}) {
      const Array x(2 * n, offset, gen), y(2 * n, offset + 1, gen);
      const double ar = 0.7, ai = -1.3;
      Array want_r = y, want_c = y;
      for (int i = 0; i < n; ++i) {
        want_r.data()[i] += ar * x.data()[i];
        const double xr = x.data()[2 * i], xi = x.data()[2 * i + 1];
        want_c.data()[2 * i] += ar * xr - ai * xi;
        want_c.data()[2 * i + 1] += ar * xi + ai * xr;
      }
      for (const auto& [path, k] : paths) {
        Array r = y, c = y;
        k->axpy_real(n, ar, x.data(), r.data());
        k->axpy_complex(n, ar, ai, x.data(), c.data());
        EXPECT_TRUE(same(r, want_r) && same(c, want_c))
            << kiv::path_name(path) << " axpy n " << n << " offset " << offset;
      }
    }
}

// The methods' entry points pick the table of the path in force.
TEST(KrylovPaths, ForcedPathReachesTheMethodsKernels) {
  std::mt19937_64 gen(26);
  const int n = 203;
  const Array x(2 * n, 1, gen), y(2 * n, 3, gen);
  const auto* xc = reinterpret_cast<const kk::Complex*>(x.data());
  const auto* yc = reinterpret_cast<const kk::Complex*>(y.data());
  std::vector<double> reals;
  std::vector<kk::Complex> complexes;
  for (const auto& [path, k] : runnable()) {
    const Path before = kiv::dispatch_testing::force_path(path);
    EXPECT_EQ(kiv::current_path(), path);
    EXPECT_EQ(&kk::vector_kernels(), k);
    reals.push_back(kk::dot(n, x.data(), y.data()));
    reals.push_back(kk::nrm2(n, x.data()));
    complexes.push_back(kk::dot(n, xc, yc));
    kiv::dispatch_testing::force_path(before);
  }
  for (std::size_t p = 1; p < reals.size(); ++p) EXPECT_TRUE(same(reals[p], reals[p % 2]));
  for (const kk::Complex& c : complexes) {
    EXPECT_TRUE(same(c.real(), complexes[0].real()));
    EXPECT_TRUE(same(c.imag(), complexes[0].imag()));
  }
}

}  // namespace
