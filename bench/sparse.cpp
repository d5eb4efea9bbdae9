// Coordinate storage and products, each beside a peer in the same run:
//  - F11ZAF (two counting-sort passes) against std::sort of (row, col,
//    value) triples, NNZ = 10^4 .. 10^7;
//  - F11XAF and F11XNF (CHECK = 'N'), F11XAF through its host wrapper
//    (which also poisons Y), and F11XEF on the lower triangle, against a
//    plain CSR product of the same 2D Poisson matrix, real and complex, compiled as a user would (this file
//    is built with -O3 -march=native), and F11XAF against its "floor", a
//    STREAM-style triad that moves as many bytes as it does, N = 10^4 ..
//    4*10^6 rows.  Each reports bytes per second; against the floor the
//    time ratio is the inverse of the fraction of the triad's bandwidth
//    reached.
//
// Run with --benchmark_repetitions=5 or more: the ratios are of medians.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <complex>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "kiv2.h"
#include "paths.hpp"

namespace {

// ---------------------------------------------------------------- sorting

struct Triples {
  // Order of the square matrix; the row and column indices of every triple lie in 1..n.
  int n;
  std::vector<double> a;
  std::vector<int> irow, icol;
};

// Builds each NNZ's triples once and keeps them for the life of the program: try_emplace
// default-constructs the entry, and only the first call for a given NNZ fills it. The generator is
// seeded with NNZ, so every run gets the same data. For NNZ = 10^4, n = 1000 and rows average ten
// entries. Duplicate (row, col) pairs can occur. The values k + 1 are all distinct.
const Triples& random_triples(int nnz) {
  static std::map<int, Triples> cache;
  auto [it, fresh] = cache.try_emplace(nnz);
  if (fresh) {
    Triples& t = it->second;
    t.n = std::max(nnz / 10, 1);
    std::mt19937 gen(nnz);
    // Indices are drawn 1-based, in 1..n.
    std::uniform_int_distribution<int> index(1, t.n);
    for (int k = 0; k < nnz; ++k) {
      t.a.push_back(k + 1.0);
      t.irow.push_back(index(gen));
      t.icol.push_back(index(gen));
    }
  }
  return it->second;
}

void BM_F11ZAF(benchmark::State& state) {
  const Triples& in = random_triples(static_cast<int>(state.range(0)));
  Triples t;
  std::vector<int> istr(in.n + 1), iwork(in.n);
  char record[KIV2_RECORD_LEN + 1];
  for (auto _ : state) {
    state.PauseTiming();
    // F11ZAF is given the arrays and NNZ by pointer, so each iteration restores them from the
    // cached input before the timed call. The copy is left out of the timing.
    t = in;
    state.ResumeTiming();
    // NNZ goes to F11ZAF by address; it is reset from the restored copy on every pass.
    int nnz = static_cast<int>(t.a.size()), ifail = 1;
    F11ZAF(t.n, &nnz, t.a.data(), t.irow.data(), t.icol.data(), "S", "K", istr.data(),
           iwork.data(), record, &ifail, 1, 1, KIV2_RECORD_LEN);
    benchmark::DoNotOptimize(t.a.data());
  }
  // Throughput is counted as input triples per second, the same unit as BM_sort_triples.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_sort_triples(benchmark::State& state) {
  const Triples& in = random_triples(static_cast<int>(state.range(0)));
  struct Entry {
    int r, c;
    double v;
  };
  std::vector<Entry> e;
  for (auto _ : state) {
    state.PauseTiming();
    e.clear();
    // Rebuilding the unsorted array is untimed, so only std::sort is measured.
    for (std::size_t k = 0; k < in.a.size(); ++k) e.push_back({in.irow[k], in.icol[k], in.a[k]});
    state.ResumeTiming();
    std::sort(e.begin(), e.end(),
              [](const Entry& x, const Entry& y) { return x.r < y.r || (x.r == y.r && x.c < y.c); });
    benchmark::DoNotOptimize(e.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// With multiplier 10 this gives four sizes: 10^4, 10^5, 10^6 and 10^7 entries.
BENCHMARK(BM_F11ZAF)->Name("kiv/storage")->RangeMultiplier(10)->Range(10000, 10000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_sort_triples)->Name("std/storage")->RangeMultiplier(10)->Range(10000, 10000000)
    ->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- products

// The 5-point Laplacian on an m x m grid, in CS and in CSR.
struct Poisson {
  int n = 0;
  std::vector<double> a;
  std::vector<int> irow, icol, rowptr;
  std::vector<double> x, y;
  // Each nonzero costs 16 bytes (an 8-byte value and two 4-byte indices). Each row costs 16 more
  // (x read, y written). For m = 100, NNZ = 5*10^4 - 4*100 = 49600, so this is 953600 bytes.
  long bytes_cs() const { return 16L * a.size() + 16L * n; }
  // CSR keeps one 4-byte column per nonzero (12 bytes with the value), plus n + 1 row offsets.
  long bytes_csr() const { return 12L * a.size() + 4L * (n + 1) + 16L * n; }
};

// Rows are numbered 1-based (row = i*m + j + 1). Entries within a row are pushed in increasing
// column order, so irow never decreases. rowptr holds 0-based offsets into the same arrays.
const Poisson& poisson(int m) {
  static std::map<int, Poisson> cache;
  auto [it, fresh] = cache.try_emplace(m);
  if (fresh) {
    Poisson& p = it->second;
    p.n = m * m;
    p.rowptr.push_back(0);
    for (int i = 0; i < m; ++i)
      for (int j = 0; j < m; ++j) {
        const int row = i * m + j + 1;
        auto add = [&](int col, double v) {
          p.a.push_back(v);
          p.irow.push_back(row);
          p.icol.push_back(col);
        };
        if (i > 0) add(row - m, -1.0);
        if (j > 0) add(row - 1, -1.0);
        add(row, 4.0);
        if (j < m - 1) add(row + 1, -1.0);
        if (i < m - 1) add(row + m, -1.0);
        p.rowptr.push_back(static_cast<int>(p.a.size()));
      }
    p.x.assign(p.n, 1.0);
    // Every third entry of x is 0.5, so x is not all ones.
    for (int k = 0; k < p.n; k += 3) p.x[k] = 0.5;
    p.y.assign(p.n, 0.0);
  }
  return it->second;
}

void BM_F11XAF_host(benchmark::State& state) {
  // The cached matrix is shared, but y is written on each call, hence the const_cast.
  Poisson& p = const_cast<Poisson&>(poisson(static_cast<int>(state.range(0))));
  const int nnz = static_cast<int>(p.a.size());
  for (auto _ : state) {
    int ifail = 1;
    // The host wrapper takes the order and NNZ by address and has no record argument.
    F11XAF_HOST("N", &p.n, &nnz, p.a.data(), p.irow.data(), p.icol.data(), "N", p.x.data(),
                p.y.data(), &ifail, 1, 1);
    benchmark::DoNotOptimize(p.y.data());
  }
  state.SetBytesProcessed(state.iterations() * p.bytes_cs());
}

// The same matrix with complex values (a + a/2 i) and x.
struct ComplexPoisson {
  std::vector<std::complex<double>> a, x, y;
};
const ComplexPoisson& complex_poisson(int m) {
  static std::map<int, ComplexPoisson> cache;
  auto [it, fresh] = cache.try_emplace(m);
  if (fresh) {
    // The real matrix is built, or found in its cache, first; the complex values and x are derived
    // from it entry by entry.
    const Poisson& p = poisson(m);
    for (double v : p.a) it->second.a.emplace_back(v, 0.5 * v);
    // x becomes v - v i.
    for (double v : p.x) it->second.x.emplace_back(v, -v);
    it->second.y.resize(p.n);
  }
  return it->second;
}

void BM_F11XNF(benchmark::State& state) {
  const Poisson& p = poisson(static_cast<int>(state.range(0)));
  ComplexPoisson& c = const_cast<ComplexPoisson&>(complex_poisson(static_cast<int>(state.range(0))));
  char record[KIV2_RECORD_LEN + 1];
  for (auto _ : state) {
    int ifail = 1;
    F11XNF("N", p.n, static_cast<int>(c.a.size()), c.a.data(), p.irow.data(), p.icol.data(), "N",
           c.x.data(), c.y.data(), record, &ifail, 1, 1, KIV2_RECORD_LEN);
    benchmark::DoNotOptimize(c.y.data());
  }
  // A complex nonzero moves 24 bytes (16 for the value, 8 for two indices). Each row moves 32
  // (complex x and y).
  state.SetBytesProcessed(state.iterations() * (24L * c.a.size() + 32L * p.n));
}

void BM_csr_complex(benchmark::State& state) {
  const Poisson& p = poisson(static_cast<int>(state.range(0)));
  ComplexPoisson& c = const_cast<ComplexPoisson&>(complex_poisson(static_cast<int>(state.range(0))));
  // The 0-based column copy is made once per benchmark run, outside the timed loop.
  std::vector<int> col(p.icol);
  for (int& k : col) --k;
  for (auto _ : state) {
    const std::complex<double>* a = c.a.data();
    const std::complex<double>* x = c.x.data();
    for (int i = 0; i < p.n; ++i) {
      std::complex<double> s = 0.0;
      for (int k = p.rowptr[i]; k < p.rowptr[i + 1]; ++k) s += a[k] * x[col[k]];
      c.y[i] = s;
    }
    benchmark::DoNotOptimize(c.y.data());
  }
  // CSR counts one 4-byte index per nonzero, so 20 bytes, plus the row offsets.
  state.SetBytesProcessed(state.iterations() * (20L * c.a.size() + 4L * (p.n + 1) + 32L * p.n));
}

void BM_F11XAF(benchmark::State& state) {
  Poisson& p = const_cast<Poisson&>(poisson(static_cast<int>(state.range(0))));
  char record[KIV2_RECORD_LEN + 1];
  for (auto _ : state) {
    int ifail = 1;
    F11XAF("N", p.n, static_cast<int>(p.a.size()), p.a.data(), p.irow.data(), p.icol.data(),
           "N", p.x.data(), p.y.data(), record, &ifail, 1, 1, KIV2_RECORD_LEN);
    benchmark::DoNotOptimize(p.y.data());
  }
  state.SetBytesProcessed(state.iterations() * p.bytes_cs());
}

// The same matrix held by its lower triangle, multiplied as symmetric.
struct LowerPoisson {
  std::vector<double> a;
  std::vector<int> irow, icol;
};
// Keeps the entries with icol <= irow, so the diagonal and everything below it. That is (NNZ + n)
// / 2 entries: 29800 for m = 100. The order of the full matrix's rows is kept.
const LowerPoisson& lower_poisson(int m) {
  static std::map<int, LowerPoisson> cache;
  auto [it, fresh] = cache.try_emplace(m);
  if (fresh) {
    const Poisson& p = poisson(m);
    for (std::size_t k = 0; k < p.a.size(); ++k)
      if (p.icol[k] <= p.irow[k]) {
        it->second.a.push_back(p.a[k]);
        it->second.irow.push_back(p.irow[k]);
        it->second.icol.push_back(p.icol[k]);
      }
  }
  return it->second;
}

void BM_F11XEF(benchmark::State& state) {
  Poisson& p = const_cast<Poisson&>(poisson(static_cast<int>(state.range(0))));
  const LowerPoisson& l = lower_poisson(static_cast<int>(state.range(0)));
  char record[KIV2_RECORD_LEN + 1];
  for (auto _ : state) {
    int ifail = 1;
    F11XEF(p.n, static_cast<int>(l.a.size()), l.a.data(), l.irow.data(), l.icol.data(), "N",
           p.x.data(), p.y.data(), record, &ifail, 1, KIV2_RECORD_LEN);
    benchmark::DoNotOptimize(p.y.data());
  }
  // Counts 16 bytes per stored lower entry and 24 per row.
  state.SetBytesProcessed(state.iterations() * (16L * l.a.size() + 24L * p.n));
}

void BM_csr(benchmark::State& state) {
  Poisson& p = const_cast<Poisson&>(poisson(static_cast<int>(state.range(0))));
  // Column indices 0-based, as a CSR library keeps them.
  std::vector<int> col(p.icol);
  for (int& c : col) --c;
  for (auto _ : state) {
    const double* a = p.a.data();
    const double* x = p.x.data();
    for (int i = 0; i < p.n; ++i) {
      double s = 0.0;
      // Accumulates in the column order the arrays hold, the same order F11XAF receives.
      for (int k = p.rowptr[i]; k < p.rowptr[i + 1]; ++k) s += a[k] * x[col[k]];
      p.y[i] = s;
    }
    benchmark::DoNotOptimize(p.y.data());
  }
  state.SetBytesProcessed(state.iterations() * p.bytes_csr());
}

void BM_triad(benchmark::State& state) {
  const Poisson& p = poisson(static_cast<int>(state.range(0)));
  // A triad element touches three doubles (24 bytes). For m = 100, length = 953600 / 24 = 39733 by
  // integer division.
  const long length = p.bytes_cs() / 24;  // as many bytes as F11XAF moves
  std::vector<double> a(length), b(length, 1.0), c(length, 2.0);
  for (auto _ : state) {
    for (long i = 0; i < length; ++i) a[i] = b[i] + 3.0 * c[i];
    benchmark::DoNotOptimize(a.data());
  }
  // 24 * length can fall short of bytes_cs by up to 23 bytes.
  state.SetBytesProcessed(state.iterations() * 24 * length);
}

constexpr kivbench::Kernels kKernels = kivbench::Kernels::dispatched;

int register_products() {
  // BM_csr appears under three names, as the peer of the plain, host and symmetric products. Each
  // time it runs the same full-matrix CSR product.
  const std::pair<const char*, void (*)(benchmark::State&)> cases[] = {
      {"kiv/spmv", BM_F11XAF},         {"csr/spmv", BM_csr},
      {"floor/spmv", BM_triad},        {"kiv/spmv_host", BM_F11XAF_host},
      {"csr/spmv_host", BM_csr},       {"kiv/spmv_complex", BM_F11XNF},
      {"csr/spmv_complex", BM_csr_complex},
      {"kiv/spmv_symmetric", BM_F11XEF}, {"csr/spmv_symmetric", BM_csr},
  };
  // The grid sides 100, 316, 1000 and 2000 give n = 10^4, about 10^5, 10^6 and 4*10^6 rows.
  for (const auto& [name, fn] : cases)
    kivbench::add(name, fn, kKernels)
        ->Arg(100)
        ->Arg(316)
        ->Arg(1000)
        ->Arg(2000)
        ->Unit(benchmark::kMillisecond);
  return 0;
}
// Initialising this namespace-scope constant runs the registration during static initialisation,
// before the benchmark main parses its arguments.
const int kRegistered = register_products();

}  // namespace
