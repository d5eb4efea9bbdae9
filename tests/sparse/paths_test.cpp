// The product kernels on every path this machine runs, bit for bit: each
// against a scatter in storage order written out here (every element of Y
// gets its terms in the order the entries give them) and so against each
// other, on sorted and unsorted storage with empty, long and repeated rows,
// odd sizes, blocks of checked indices cut anywhere, arrays off the vector
// alignment and ending where their allocation ends, and bad indices at
// block and vector boundaries.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "frame/dispatch.hpp"
#include "sparse/kernels.hpp"
#include "support/paths.hpp"

namespace {

namespace ks = kiv::sparse;
using kiv::Path;
using Array = kivtest::PathArray;

std::vector<std::pair<Path, const ks::ProductKernels*>> runnable() {
  return kivtest::runnable_paths(ks::kProductsSse2, ks::kProductsAvx2, ks::kProductsAvx512);
}

enum Op { plain, transposed, symmetric };
const char* const kOpNames[] = {"plain", "transposed", "symmetric"};

ks::Multiply kernel(const ks::ProductKernels& k, Op op, bool complex) {
  const ks::Multiply real[] = {k.plain_real, k.transposed_real, k.symmetric_real};
  const ks::Multiply cplx[] = {k.plain_complex, k.transposed_complex, k.symmetric_complex};
  return (complex ? cplx : real)[op];
}

// Y(i) += A(k) X(j), conjugating A(k) when CONJ; W doubles per value.
void add_term(int w, bool conj, const double* a, const double* xj, double* yi) {
  if (w == 1) {
    yi[0] += a[0] * xj[0];
    return;
  }
  const double ai = conj ? -a[1] : a[1];
  yi[0] += a[0] * xj[0] - ai * xj[1];
  yi[1] += a[0] * xj[1] + ai * xj[0];
}

// The scatter in storage order, into a zeroed Y.
std::vector<double> scatter(Op op, int w, int n, int nnz, const double* a, const int* irow,
                            const int* icol, const double* x) {
  std::vector<double> y(static_cast<size_t>(w) * n, 0.0);
  for (int k = 0; k < nnz; ++k) {
    const int i = irow[k] - 1, j = icol[k] - 1;
    if (op == transposed) {
      add_term(w, true, a + w * k, x + w * i, y.data() + w * j);
    } else {
      add_term(w, false, a + w * k, x + w * j, y.data() + w * i);
      if (op == symmetric && i != j) add_term(w, true, a + w * k, x + w * i, y.data() + w * j);
    }
  }
  return y;
}

// Indices placed OFFSET ints after a boundary and ending where their
// allocation ends, so that a read past the last one is caught.
struct Indices {
  std::vector<int> store;
  int offset;
  Indices(const std::vector<int>& v, int offset) : store(v.size() + offset), offset(offset) {
    std::copy(v.begin(), v.end(), store.begin() + offset);
  }
  int* data() { return store.data() + offset; }
};

struct Pattern {
  std::string name;
  int n;
  std::vector<int> irow, icol;
};

// Rows of lengths drawn from LENGTHS in turn (0: an empty row), columns at
// random (the lower triangle when LOWER).
Pattern sorted_rows(const std::string& name, int n, const std::vector<int>& lengths, bool lower,
                    std::mt19937_64& gen) {
  Pattern p{name, n, {}, {}};
  for (int i = 1; i <= n; ++i) {
    const int len = lengths[(i - 1) % lengths.size()];
    std::vector<int> cols;
    for (int t = 0; t < len; ++t) cols.push_back(1 + static_cast<int>(gen() % (lower ? i : n)));
    std::sort(cols.begin(), cols.end());
    if (lower && len > 0) cols.back() = i;  // the diagonal last
    for (int c : cols) {
      p.irow.push_back(i);
      p.icol.push_back(c);
    }
  }
  return p;
}

// Runs broken up and moved: rows met again later, repeated locations,
// descending rows.
Pattern shuffled_runs(const std::string& name, Pattern p, std::mt19937_64& gen) {
  p.name = name;
  const size_t nnz = p.irow.size();
  for (size_t k = 0; k + 3 < nnz; k += 7) {
    const size_t other = gen() % (nnz - 3);
    for (size_t t = 0; t < 3; ++t) {
      std::swap(p.irow[k + t], p.irow[other + t]);
      std::swap(p.icol[k + t], p.icol[other + t]);
    }
  }
  for (size_t k = 11; k < nnz; k += 13) {
    p.irow[k] = p.irow[k - 1];
    p.icol[k] = p.icol[k - 1];
  }
  return p;
}

std::vector<Pattern> patterns(bool lower) {
  std::mt19937_64 gen(lower ? 11 : 24);
  std::vector<Pattern> v;
  // Poisson-like rows, odd sizes, within one block and across several.
  v.push_back(sorted_rows("short rows", 7, {3, 5, 4}, lower, gen));
  v.push_back(sorted_rows("five per row", 331, {5, 4, 5, 5, 3}, lower, gen));
  // Empty rows (gaps in the rows of sorted storage), at the start too.
  v.push_back(sorted_rows("empty rows", 257, {0, 0, 2, 9, 0, 1, 6}, lower, gen));
  // Rows longer than a vector, than 64 entries and than a block.
  v.push_back(sorted_rows("long rows", 97, {1, 17, 70, 600, 2, 0, 33}, lower, gen));
  v.push_back(sorted_rows("one row", 1, {1}, lower, gen));
  v.push_back(sorted_rows("single entries", 1029, {1}, lower, gen));
  const Pattern base = sorted_rows("base", 401, {6, 1, 0, 8, 13, 2}, lower, gen);
  v.push_back(shuffled_runs("unsorted runs", base, gen));
  // Sorted, then one block whose rows descend: the blocks after it again
  // ascend from a row already started.
  Pattern back = sorted_rows("row met again", 300, {4, 6, 5}, lower, gen);
  for (size_t k = 600; k < 640 && k < back.irow.size(); ++k) back.irow[k] = 3 + (k - 600) % 5;
  if (lower)
    for (size_t k = 0; k < back.irow.size(); ++k) back.icol[k] = std::min(back.icol[k], back.irow[k]);
  v.push_back(back);
  return v;
}

bool same_bits(const std::vector<double>& want, const double* got) {
  return std::memcmp(want.data(), got, want.size() * sizeof(double)) == 0;
}

TEST(SparsePaths, ProductsGiveTheScatterBitsOnEveryPath) {
  const auto paths = runnable();
  RecordProperty("paths", static_cast<int>(paths.size()));
  std::mt19937_64 gen(7);
  for (Op op : {plain, transposed, symmetric})
    for (const Pattern& p : patterns(op == symmetric))
      for (int w : {1, 2})
        for (int offset : {0, 1, 3}) {
          const int nnz = static_cast<int>(p.irow.size());
          Indices irow(p.irow, offset), icol(p.icol, 2 * offset + 1);
          const Array a(static_cast<long>(w) * nnz, offset, gen), x(w * p.n, offset + 1, gen);
          const auto want = scatter(op, w, p.n, nnz, a.data(), irow.data(), icol.data(), x.data());
          for (const auto& [path, k] : paths) {
            Array y(w * p.n, offset + 2, gen);
            const Array before = y;
            const int bad = kernel(*k, op, w == 2)(p.n, nnz, a.data(), irow.data(), icol.data(),
                                                   x.data(), y.data());
            const std::string where = std::string(kiv::path_name(path)) + " " + kOpNames[op] +
                                      (w == 2 ? " complex " : " real ") + p.name + " offset " +
                                      std::to_string(offset);
            EXPECT_EQ(bad, 0) << where;
            EXPECT_TRUE(same_bits(want, y.data())) << where;
            // Nothing written outside Y.
            const size_t lead = y.offset, tail = y.store.size() - lead - want.size();
            EXPECT_EQ(std::memcmp(y.store.data(), before.store.data(), lead * sizeof(double)), 0)
                << where;
            EXPECT_EQ(std::memcmp(y.data() + want.size(), before.data() + want.size(),
                                  tail * sizeof(double)),
                      0)
                << where;
          }
        }
}

// An index outside 1..N is reported at the first entry that has one, row
// or column, wherever blocks of checked entries and vectors of compared
// indices begin and end, and whether the storage before it is sorted or
// not; only Y(1..N) is written.
TEST(SparsePaths, FirstBadIndexOnEveryPath) {
  const auto paths = runnable();
  std::mt19937_64 gen(3);
  const Pattern sorted = sorted_rows("sorted", 300, {5, 4, 5, 3}, false, gen);
  const Pattern unsorted = shuffled_runs("unsorted", sorted, gen);
  const int n = sorted.n, nnz = static_cast<int>(sorted.irow.size());
  ASSERT_GT(nnz, 1100);
  const int bad_values[] = {0, -1, n + 1, INT_MIN, INT_MAX};
  const int positions[] = {0, 1, 7, 8, 9, 63, 64, 65, 511, 512, 513, 1023, 1024, nnz - 1};
  int case_number = 0;
  for (const Pattern* p : {&sorted, &unsorted})
    for (int at : positions)
      for (bool in_row : {true, false}) {
        const int value = bad_values[case_number++ % 5];
        std::vector<int> r = p->irow, c = p->icol;
        (in_row ? r : c)[at] = value;
        // A later bad index of the other kind must not be the one reported.
        if (at + 3 < nnz) (in_row ? c : r)[at + 3] = n + 2;
        Indices irow(r, 1), icol(c, 0);
        for (Op op : {plain, transposed, symmetric})
          for (int w : {1, 2}) {
            const Array a(static_cast<long>(w) * nnz, 1, gen), x(w * n, 0, gen);
            for (const auto& [path, k] : paths) {
              Array y(w * n, 3, gen);
              const Array before = y;
              const int got = kernel(*k, op, w == 2)(n, nnz, a.data(), irow.data(), icol.data(),
                                                     x.data(), y.data());
              const std::string where = std::string(kiv::path_name(path)) + " " + kOpNames[op] +
                                        " " + p->name + " at " + std::to_string(at) +
                                        (in_row ? " row " : " column ") + std::to_string(value);
              EXPECT_EQ(got, at + 1) << where;
              const size_t lead = y.offset, used = static_cast<size_t>(w) * n;
              EXPECT_EQ(std::memcmp(y.store.data(), before.store.data(), lead * sizeof(double)),
                        0)
                  << where;
              EXPECT_EQ(std::memcmp(y.data() + used, before.data() + used,
                                    (y.store.size() - lead - used) * sizeof(double)),
                        0)
                  << where;
            }
          }
      }
}

// N < 1 (reachable with the check off): every entry is out of range.
TEST(SparsePaths, EmptyOrderRefusesAnyEntry) {
  int index = 1;
  double a[2] = {1.0, 2.0}, x[2] = {3.0, 4.0}, y[2] = {5.0, 6.0};
  for (const auto& [path, k] : runnable())
    for (Op op : {plain, transposed, symmetric})
      for (bool complex : {false, true}) {
        EXPECT_EQ(kernel(*k, op, complex)(0, 1, a, &index, &index, x, y), 1)
            << kiv::path_name(path);
        EXPECT_EQ(kernel(*k, op, complex)(0, 0, a, &index, &index, x, y), 0)
            << kiv::path_name(path);
        EXPECT_EQ(y[0], 5.0);
        EXPECT_EQ(y[1], 6.0);
      }
}

}  // namespace
