// Every dispatched kernel on every path this machine runs, against the
// baseline path, bit for bit: random data, odd lengths, tails that fill no
// whole vector, arrays off the vector alignment; then whole transforms
// through the host wrappers, hashed, on every path.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "fft/hermitian.hpp"
#include "fft/kernels.hpp"
#include "frame/dispatch.hpp"
#include "kiv2.h"
#include "support/paths.hpp"
#include "win/fft_hash.hpp"

namespace {

namespace kf = kiv::fft;
using kiv::Path;

using Array = kivtest::PathArray;

std::vector<std::pair<Path, const kf::ComplexKernels*>> runnable() {
  return kivtest::runnable_paths(kf::kComplexSse2, kf::kComplexAvx2, kf::kComplexAvx512);
}

TEST(Paths, EveryKernelGivesTheBaselineBitsOnEveryPath) {
  const auto paths = runnable();
  RecordProperty("paths", static_cast<int>(paths.size()));
  std::mt19937_64 gen(2024);
  struct Shape {
    int L, m;
    long lanes;
  };
  // L = 1 (the last pass), L below, at and past a vector, odd L with
  // tails; lanes the same.
  const Shape shapes[] = {{1, 3, 1}, {2, 1, 3}, {3, 2, 5}, {5, 1, 4}, {6, 3, 7},
                          {9, 2, 9}, {17, 1, 2}, {33, 2, 1}, {64, 1, 16}};
  for (int f : {2, 3, 4, 5, 7, 11, 13})
    for (const Shape& s : shapes)
      for (bool forward : {true, false})
        for (int offset : {0, 1, 2, 3, 6}) {  // heads of 0 to 3 values, or none
          const long n = static_cast<long>(s.L) * s.m * f;
          const Array a(2 * n * s.lanes, offset, gen), rows(2 * n, offset, gen);
          const double scale = s.L == 1 ? 0.125 : 1.0;
          std::vector<Array> out, lanes_out;
          for (const auto& [path, k] : paths) {
            Array in = a, b(2 * n, offset, gen), lb(2 * n * s.lanes, offset, gen);
            std::fill(b.store.begin(), b.store.end(), 7.0);
            std::fill(lb.store.begin(), lb.store.end(), 7.0);
            k->pass(f, forward, s.L, s.m, in.data(), b.data(), rows.data(), scale);
            k->lanes_pass(f, forward, s.L, s.m, s.lanes, in.data(), lb.data(), rows.data(), scale);
            EXPECT_TRUE(in.same_bits(a)) << "the input changed on " << kiv::path_name(path);
            out.push_back(b);
            lanes_out.push_back(lb);
          }
          for (std::size_t p = 1; p < paths.size(); ++p) {
            EXPECT_TRUE(out[p].same_bits(out[0]))
                << kiv::path_name(paths[p].first) << " pass f = " << f << " L = " << s.L
                << " m = " << s.m << (forward ? " forward" : " backward") << " offset " << offset;
            EXPECT_TRUE(lanes_out[p].same_bits(lanes_out[0]))
                << kiv::path_name(paths[p].first) << " lanes pass f = " << f << " L = " << s.L
                << " m = " << s.m << " lanes = " << s.lanes << " offset " << offset;
          }
        }
}

// The pass of the larger odd radices: the same bits on every path, and
// as the last pass of one DFT (L = 1, the table rows then the roots) the
// DFT summed directly.
TEST(Paths, GeneralRadixPassGivesTheBaselineBitsOnEveryPath) {
  const auto paths = runnable();
  std::mt19937_64 gen(2026);
  const std::pair<int, int> shapes[] = {{1, 2}, {2, 1}, {3, 2}, {5, 1}, {9, 1}, {17, 2}};
  for (int f : {17, 19, 29, 89})
    for (const auto& [L, m] : shapes)
      for (bool forward : {true, false})
        for (int offset : {0, 1, 3}) {
          const long n = static_cast<long>(L) * m * f;
          const Array a(2 * n, offset, gen), rows(2 * n, offset, gen);
          std::vector<Array> out;
          for (const auto& [path, k] : paths) {
            Array in = a, b(2 * n, offset, gen);
            std::fill(b.store.begin(), b.store.end(), 7.0);
            k->general_pass(f, forward, L, m, in.data(), b.data(), rows.data(), 0.5);
            EXPECT_TRUE(in.same_bits(a)) << "the input changed on " << kiv::path_name(path);
            out.push_back(b);
          }
          for (std::size_t p = 1; p < paths.size(); ++p)
            EXPECT_TRUE(out[p].same_bits(out[0]))
                << kiv::path_name(paths[p].first) << " f = " << f << " L = " << L
                << " m = " << m << (forward ? " forward" : " backward") << " offset " << offset;
        }
  for (int f : {17, 89})
    for (bool forward : {true, false}) {
      const double pi = std::acos(-1.0), sign = forward ? -1.0 : 1.0;
      std::vector<double> rows(2 * f), x(2 * f), y(2 * f);
      for (int r = 1; r < f; ++r) {
        rows[2 * (r - 1)] = std::cos(2 * pi * r / f);
        rows[2 * (r - 1) + 1] = -std::sin(2 * pi * r / f);
      }
      std::uniform_real_distribution<double> u(-1.0, 1.0);
      for (double& v : x) v = u(gen);
      for (const auto& [path, k] : paths) {
        k->general_pass(f, forward, 1, 1, x.data(), y.data(), rows.data(), 1.0);
        for (int q = 0; q < f; ++q) {
          double re = 0.0, im = 0.0;
          for (int p = 0; p < f; ++p) {
            const double t = sign * 2 * pi * static_cast<double>(p * q % f) / f;
            re += x[2 * p] * std::cos(t) - x[2 * p + 1] * std::sin(t);
            im += x[2 * p] * std::sin(t) + x[2 * p + 1] * std::cos(t);
          }
          EXPECT_NEAR(y[2 * q], re, 1e-13 * f) << kiv::path_name(path) << " f = " << f;
          EXPECT_NEAR(y[2 * q + 1], im, 1e-13 * f) << kiv::path_name(path) << " f = " << f;
        }
      }
    }
}

// The real kernels: rows to complex rows and back, and the split of N/2
// complex rows into N+2 conjugate-even rows and its inverse, for even
// lengths with an odd or even count of pairs (N/2 = 4k or 4k+2), lane counts
// below, at and past a vector with tails, arrays off the vector alignment.
TEST(Paths, RealKernelsGiveTheBaselineBitsOnEveryPath) {
  const auto paths = runnable();
  std::mt19937_64 gen(2025);
  for (int n : {2, 4, 6, 8, 12, 18, 32})
    for (long lanes : {1L, 2L, 3L, 5L, 8L, 13L})
      for (int offset : {0, 1, 2, 5}) {
        const long reals = (n + 2) * lanes;
        const Array x(reals, offset, gen), z(n * lanes, offset, gen),
            roots(2 * (n / 4 + 1), offset, gen);
        const double s = 0.375;
        std::vector<Array> outs[4];
        for (const auto& [path, k] : paths) {
          Array xi = x, zi = z, split_out = x, join_out = z, inter = z, deinter = x;
          for (Array* a : {&split_out, &join_out, &inter, &deinter})
            std::fill(a->store.begin(), a->store.end(), 7.0);
          k->lanes_interleave(n / 2, lanes, xi.data(), inter.data());
          k->lanes_deinterleave(n / 2, lanes, zi.data(), deinter.data());
          k->lanes_split(n, lanes, zi.data(), roots.data(), split_out.data(), s);
          k->lanes_join(n, lanes, roots.data(), xi.data(), join_out.data(), s);
          EXPECT_TRUE(xi.same_bits(x) && zi.same_bits(z)) << "an input changed";
          outs[0].push_back(inter);
          outs[1].push_back(deinter);
          outs[2].push_back(split_out);
          outs[3].push_back(join_out);
        }
        const char* names[] = {"interleave", "deinterleave", "split", "join"};
        for (int kind = 0; kind < 4; ++kind)
          for (std::size_t p = 1; p < paths.size(); ++p)
            EXPECT_TRUE(outs[kind][p].same_bits(outs[kind][0]))
                << kiv::path_name(paths[p].first) << " " << names[kind] << " n = " << n
                << " lanes = " << lanes << " offset " << offset;
        // Interleaving and back is the identity.
        Array back = x;
        paths.back().second->lanes_deinterleave(n / 2, lanes, outs[0].back().data(), back.data());
        EXPECT_TRUE(back.same_bits(x)) << "n = " << n << " lanes = " << lanes;
      }
}

// The split and join of one sequence, values and their mirrors a vector at
// a time: the same bits on every path, in place or not.
TEST(Paths, OneSequenceSplitAndJoinGiveTheBaselineBitsOnEveryPath) {
  const auto paths = runnable();
  std::mt19937_64 gen(13);
  for (int n : {2, 4, 6, 8, 12, 18, 20, 32, 50, 64, 100})
    for (int offset : {0, 1, 2, 6}) {
      const Array z(n, offset, gen), roots(2 * (n / 4 + 1), offset, gen);
      const double s = 0.625;
      std::vector<Array> outs[2];
      for (const auto& [path, k] : paths) {
        Array split_out(n + 2, offset, gen), join_out = z, in_place(n + 2, offset, gen);
        std::fill(split_out.store.begin(), split_out.store.end(), 7.0);
        std::fill(join_out.store.begin(), join_out.store.end(), 7.0);
        std::copy(z.store.begin(), z.store.end(), in_place.store.begin());
        k->split_one(n, z.data(), roots.data(), split_out.data(), s);
        k->split_one(n, in_place.data(), roots.data(), in_place.data(), s);
        EXPECT_TRUE(std::memcmp(in_place.data(), split_out.data(), (n + 2) * sizeof(double)) == 0)
            << kiv::path_name(path) << " split in place, n = " << n;
        k->join_one(n, roots.data(), split_out.data(), join_out.data(), s);
        k->join_one(n, roots.data(), in_place.data(), in_place.data(), s);
        EXPECT_TRUE(std::memcmp(in_place.data(), join_out.data(), n * sizeof(double)) == 0)
            << kiv::path_name(path) << " join in place, n = " << n;
        outs[0].push_back(split_out);
        outs[1].push_back(join_out);
      }
      for (int kind = 0; kind < 2; ++kind)
        for (std::size_t p = 1; p < paths.size(); ++p)
          EXPECT_TRUE(outs[kind][p].same_bits(outs[kind][0]))
              << kiv::path_name(paths[p].first) << (kind == 0 ? " split" : " join")
              << " n = " << n << " offset " << offset;
    }
}

// The products that fill the twiddle table's long rows, every count up to
// past two vectors, misaligned.
TEST(Paths, TwiddleProductsGiveTheBaselineBitsOnEveryPath) {
  const auto paths = runnable();
  std::mt19937_64 gen(11);
  for (int count = 0; count <= 19; ++count)
    for (int offset : {0, 1, 2, 6}) {
      const Array base(2, offset, gen), near(2 * count, offset, gen);
      std::vector<Array> outs;
      for (const auto& [path, k] : paths) {
        Array out = near;
        std::fill(out.store.begin(), out.store.end(), 7.0);
        k->span_products(base.data()[0], base.data()[1], near.data(), count, out.data());
        outs.push_back(out);
      }
      for (std::size_t p = 1; p < paths.size(); ++p)
        EXPECT_TRUE(outs[p].same_bits(outs[0]))
            << kiv::path_name(paths[p].first) << " count = " << count << " offset " << offset;
      // Against the product written out.
      const double* b = base.data();
      const double* w = near.data();
      const double* o = outs[0].data();
      for (int d = 0; d < count; ++d) {
        EXPECT_EQ(o[2 * d], b[0] * w[2 * d] - b[1] * w[2 * d + 1]);
        EXPECT_EQ(o[2 * d + 1], b[0] * w[2 * d + 1] + b[1] * w[2 * d]);
      }
    }
}

// The real engine's passes on many sequences, vectors across them: on
// every path the bits of the one-lane-at-a-time combine and split they
// replace (the generic odd radix those of the baseline path), for both
// arrangements the engine runs (blocks of sub-transforms
// side by side, or apart), sub-transform lengths with and without a middle
// frequency, lane counts with tails, arrays off the vector alignment.
template <int F>
void hermitian_reference(bool forward, const kf::PassShape& g, const double* in, double* out,
                         const double* re, const double* im) {
  auto twiddles = [&](int j, kf::C* w) {
    for (int q = 1; q < F; ++q) w[q] = {re[(q - 1) * g.m + j], im[(q - 1) * g.m + j]};
  };
  const kf::Roots roots(F >= 7 ? F : 1);
  if (forward)
    kf::hermitian_combine<F, false, false>(g, in, out, twiddles, roots);
  else
    kf::hermitian_split<F, false, false>(g, in, out, twiddles, roots);
}

TEST(Paths, HermitianPassesOnManySequencesGiveTheBitsOfOneLaneAtATime) {
  const auto paths = runnable();
  std::mt19937_64 gen(31);
  using Ref = void (*)(bool, const kf::PassShape&, const double*, double*, const double*,
                       const double*);
  const std::pair<int, Ref> factors[] = {
      {2, hermitian_reference<2>}, {3, hermitian_reference<3>},   {4, hermitian_reference<4>},
      {5, hermitian_reference<5>}, {6, hermitian_reference<6>},   {7, hermitian_reference<7>},
      {11, hermitian_reference<11>}, {13, hermitian_reference<13>},
      {17, nullptr}, {23, nullptr}};
  for (const auto& [f, reference] : factors)
    for (int m : {1, 2, 3, 4, 7})
      for (int blocks : {1, 3})
        for (int lanes : {2, 3, 5, 8, 13})
          for (bool forward : {true, false})
            for (int offset : {0, 1, 3}) {
              const long sub = static_cast<long>(lanes) * m, whole = sub * f * blocks;
              // Forward: sub-transforms of all blocks side by side, each
              // block's result whole; the split the other way round.
              const kf::PassShape g{true,        m,
                                    lanes,       blocks,
                                    forward ? sub : sub * f,
                                    forward ? sub * f : sub,
                                    sub * blocks};
              const Array in(whole, offset, gen), re((f - 1) * m, offset, gen),
                  im((f - 1) * m, offset, gen);
              Array want(whole, offset, gen);
              std::fill(want.store.begin(), want.store.end(), 7.0);
              if (reference != nullptr)
                reference(forward, g, in.data(), want.data(), re.data(), im.data());
              else  // the generic radix: the baseline path's bits
                paths[0].second->real_pass(f, forward, g, in.data(), want.data(), re.data(),
                                           im.data());
              for (const auto& [path, k] : paths) {
                Array got = want, x = in;
                std::fill(got.store.begin(), got.store.end(), 7.0);
                k->real_pass(f, forward, g, x.data(), got.data(), re.data(), im.data());
                EXPECT_TRUE(x.same_bits(in)) << "the input changed";
                EXPECT_TRUE(got.same_bits(want))
                    << kiv::path_name(path) << (forward ? " combine" : " split") << " f = " << f
                    << " m = " << m << " blocks = " << blocks << " lanes = " << lanes
                    << " offset " << offset;
              }
            }
}

// The products of the prime-length convolutions, every count up to past
// two vectors, misaligned, in place and not: the same bits on every path,
// and the product written out.
TEST(Paths, ConvolutionProductsGiveTheBaselineBitsOnEveryPath) {
  const auto paths = runnable();
  std::mt19937_64 gen(19);
  for (int count = 0; count <= 19; ++count)
    for (int offset : {0, 1, 2, 5}) {
      const Array a(2 * count, offset, gen), w(2 * count, offset, gen);
      for (const auto& [path, k] : paths) {
        Array out = a, in_place = a;
        std::fill(out.store.begin(), out.store.end(), 7.0);
        k->products(a.data(), w.data(), count, out.data());
        k->products(in_place.data(), w.data(), count, in_place.data());
        EXPECT_TRUE(std::memcmp(in_place.data(), out.data(), 2 * count * sizeof(double)) == 0)
            << kiv::path_name(path) << " in place, count = " << count;
        const double* x = a.data();
        const double* y = w.data();
        const double* o = out.data();
        for (int d = 0; d < count; ++d) {
          const double re = x[2 * d] * y[2 * d] - x[2 * d + 1] * y[2 * d + 1];
          const double im = x[2 * d] * y[2 * d + 1] + x[2 * d + 1] * y[2 * d];
          EXPECT_EQ(std::memcmp(&o[2 * d], &re, 8), 0) << kiv::path_name(path) << " " << d;
          EXPECT_EQ(std::memcmp(&o[2 * d + 1], &im, 8), 0) << kiv::path_name(path) << " " << d;
        }
        EXPECT_EQ(o[2 * count], 7.0) << "wrote past the end on " << kiv::path_name(path);
      }
    }
}

// Many real sequences at once (across the sequences, by the lanes kernels)
// give each sequence the bits it gets alone, forward and backward, on every
// path.
TEST(Paths, ManyRealSequencesGiveTheBitsOfOneAtATime) {
  std::mt19937_64 gen(7);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  char record[KIV2_RECORD_LEN + 1];
  for (int p = 0; p <= static_cast<int>(kiv::best_path()); ++p) {
    const Path was = kiv::dispatch_testing::force_path(static_cast<Path>(p));
    // Odd lengths and those below 8 run the real engine's own passes.
    for (int n : {2, 4, 6, 8, 12, 15, 64, 105, 1000, 1001, 4913})
      for (int m : {2, 3, 7})
        for (const char* direct : {"F", "B"}) {
          std::vector<double> x(static_cast<std::size_t>(m) * (n + 2));
          for (double& v : x) v = u(gen);
          std::vector<double> one(x), work(2 * n + (n + 2) * m);
          int ifail = 1;
          C06PPF(direct, m, n, x.data(), work.data(), record, &ifail, 1, KIV2_RECORD_LEN);
          ASSERT_EQ(ifail, 0);
          for (int q = 0; q < m; ++q) {
            std::vector<double> y(n + 2), w1(3 * n);
            for (int k = 0; k < n + 2; ++k) y[k] = one[q + static_cast<std::size_t>(k) * m];
            C06PPF(direct, 1, n, y.data(), w1.data(), record, &ifail, 1, KIV2_RECORD_LEN);
            ASSERT_EQ(ifail, 0);
            for (int k = 0; k < n + 2; ++k)
              ASSERT_EQ(std::memcmp(&y[k], &x[q + static_cast<std::size_t>(k) * m], 8), 0)
                  << kiv::path_name(static_cast<Path>(p)) << " " << direct << " n = " << n
                  << " m = " << m << " sequence " << q << " element " << k;
          }
        }
    kiv::dispatch_testing::force_path(was);
  }
}

// The hash of the host-wrapper transforms, the same on every path; printed
// so that other builds (32-bit, the DLL's smoke host) can be compared.
TEST(Paths, TransformHashIsTheSameOnEveryPath) {
  const fft_hash::Wrappers w{C06PCF_HOST, C06PPF_HOST, C06PRF_HOST, C06FAF_HOST};
  std::uint64_t first = 0;
  for (int p = 0; p <= static_cast<int>(kiv::best_path()); ++p) {
    const Path was = kiv::dispatch_testing::force_path(static_cast<Path>(p));
    int failures = -1;
    const std::uint64_t h = fft_hash::transforms(w, &failures);
    kiv::dispatch_testing::force_path(was);
    EXPECT_EQ(failures, 0);
    std::printf("fft hash on %-6s: %016" PRIx64 "\n", kiv::path_name(static_cast<Path>(p)), h);
    if (p == 0)
      first = h;
    else
      EXPECT_EQ(h, first) << kiv::path_name(static_cast<Path>(p));
  }
}

TEST(Paths, ForcingAPathTheMachineLacksKeepsTheWidestItHas) {
  const Path was = kiv::dispatch_testing::force_path(Path::avx512);
  EXPECT_EQ(kiv::current_path(), kiv::best_path());
  kiv::dispatch_testing::force_path(Path::sse2);
  EXPECT_EQ(kiv::current_path(), Path::sse2);
  kiv::dispatch_testing::force_path(was);
  EXPECT_EQ(kiv::current_path(), was);
}

}  // namespace
