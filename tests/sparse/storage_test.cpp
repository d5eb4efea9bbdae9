// Coordinate storage: the sorted-storage check and the four sorting routines.
#include <gtest/gtest.h>

#include <complex>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "support/report.hpp"
#include "coo.hpp"
#include "kiv2.h"
#include "sparse/storage.hpp"

namespace {

using kivtest::Coo;
using kivtest::report;
using Complex = std::complex<double>;
// Tests coordinate-storage handling: check_sorted_storage and the four sorting routines, F11ZAF
// and F11ZNF for general lists and F11ZBF and F11ZPF for lower triangles. Calls go through
// sort_with, which gathers the report, the new NNZ, the reordered arrays, and ISTR and IWORK into
// a Sorted value. Option tables, failure precedence, zero and duplicate handling, and large random
// lists are checked against hand-worked results or std::map sums. The wrapper test resolves
// exported names and expects kPoison in ISTR and IWORK after a wrapper refuses its input.
constexpr int kPoison = static_cast<int>(0x80808080u);


// The routines receive N by value and NNZ by pointer, so the new count comes back through it. The
// last three ints are the lengths of DUP, ZERO and the record.
template <class T>
using Body = int(KIV_CALL*)(int, int*, T*, int*, int*, const char*, const char*, int*, int*,
                            char*, int*, int, int, int);

// The outcome of one sorting call: the report, NNZ and every array.
template <class T>
struct Sorted {
  kivtest::Report rep;
  int nnz = 0;
  Coo<T> m;  // the arrays after the call, at their input length
  std::vector<int> istr, iwork;
};

// M is taken by value, so the caller's matrix stays unchanged while the routine reorders and
// merges this copy in place.
template <class T>
Sorted<T> sort_with(Body<T> body, Coo<T> m, const char* dup, const char* zero) {
  Sorted<T> s;
  s.nnz = m.nnz();
  // The -5 fill shows which elements the routine wrote. std::max stops a negative N from making a
  // negative size.
  s.istr.assign(std::max(m.n, 0) + 1, -5);
  s.iwork.assign(std::max(m.n, 0), -5);
  s.rep = report([&](char* rec, int* f) {
    return body(m.n, &s.nnz, m.a.data(), m.irow.data(), m.icol.data(), dup, zero,
                s.istr.data(), s.iwork.data(), rec, f, 1, 1, KIV2_RECORD_LEN);
  });
  // The arrays keep their input length. Only the first s.nnz entries are meaningful after the
  // call.
  s.m = std::move(m);
  return s;
}

// Summed, the entries give (1,1)=0, (1,2)=2-2=0, (2,1)=1+2+3=6 and (3,3)=5. Keeping the first
// value gives (1,2)=2 and (2,1)=1.
Coo<double> example() {
  // Duplicates at (1,2) summing to zero and three at (2,1); an explicit
  // zero at (1,1).
  return {3,
          {1.0, 2.0, 2.0, 0.0, 3.0, -2.0, 5.0},
          {2, 1, 2, 1, 2, 1, 3},
          {1, 2, 1, 1, 1, 2, 3}};
}

// ---------------------------------------------------------------- check

TEST(StorageCheck, CodesInOrderWithTheFirstOffendingEntry) {
  struct Case {
    bool sym;
    int n, nnz;
    std::vector<int> irow, icol;
    int code, i;
  };
  // Codes, as the cases show: 1 for bad N, 2 for NNZ < 1, 3 for too many entries (over N² or
  // N(N+1)/2), 4 and 5 for row and column range, 6 for disorder and 7 for a duplicate. i is the
  // 1-based entry, or 0 when no entry is at fault. Entries are scanned in order, so the first
  // offending entry wins whatever its code.
  const Case cases[] = {
      {false, 3, 3, {1, 2, 3}, {1, 2, 3}, 0, 0},
      {true, 3, 3, {1, 2, 3}, {1, 1, 3}, 0, 0},
      {false, 0, -1, {}, {}, 1, 0},
      {false, 2, 0, {}, {}, 2, 0},
      {false, 1, 2, {1, 1}, {1, 1}, 3, 0},
      {true, 2, 4, {1, 2, 2, 2}, {1, 1, 2, 2}, 3, 0},
      {false, 2, 4, {1, 1, 2, 2}, {1, 2, 1, 2}, 0, 0},  // N*N is allowed
      {false, 3, 3, {1, 4, 0}, {9, 1, 1}, 5, 1},        // entry 1's column first
      {false, 3, 3, {1, 4, 1}, {1, 9, 1}, 4, 2},        // row before column
      {true, 3, 2, {2, 2}, {1, 3}, 5, 2},               // above the diagonal
      {false, 3, 3, {1, 2, 1}, {1, 1, 3}, 6, 3},        // row goes back
      {false, 3, 3, {1, 1, 1}, {2, 1, 1}, 6, 2},        // column goes back
      {false, 3, 4, {1, 2, 2, 1}, {1, 3, 3, 1}, 7, 3},  // duplicate before disorder
      {false, 3, 3, {1, 2, 2}, {1, 3, 9}, 5, 3},        // range before order
  };
  // Only code and i are compared. Each message streams the expected values to name the case.
  for (const Case& c : cases) {
    const auto r =
        kiv::sparse::check_sorted_storage(c.n, c.nnz, c.irow.data(), c.icol.data(), c.sym);
    EXPECT_EQ(r.code, c.code) << c.code << " " << c.i;
    EXPECT_EQ(r.i, c.i) << c.code;
  }
}

// ---------------------------------------------------------------- failures

TEST(F11ZAF, FailuresInOrderOfPrecedenceWithNothingChanged) {
  struct Case {
    Body<double> body;
    Coo<double> m;
    int nnz;  // NNZ passed, when it differs from the arrays' length
    const char *dup, *zero;
    int ifail;
    std::string lines;
  };
  // The cases show the precedence: N, then NNZ, then the index ranges, which come before any check
  // of the DUP or ZERO letters, then DUP, then ZERO. In the third case, row 3 at entry 3 is never
  // reached, because column 9 at entry 2 comes first.
  const std::vector<Case> cases = {
      {F11ZAF, {0, {1}, {5}, {5}}, -1, "X", "X", 1,
       " ** On entry, N .lt. 1: N =               0.\n"},
      {F11ZAF, {2, {1}, {5}, {5}}, -1, "X", "X", 1,
       " ** On entry, NNZ .lt. 0: NNZ =              -1.\n"},
      {F11ZAF, {2, {1, 1, 1}, {1, 2, 3}, {1, 9, 1}}, 3, "X", "X", 2,
       " ** On entry, ICOL(I) .lt. 1 or ICOL(I) .gt. N:\n"
       "    I =                2, ICOL(I) =                9, N =                2.\n"},
      {F11ZAF, {2, {1, 1}, {1, 0}, {1, 0}}, 2, "S", "R", 2,
       " ** On entry, IROW(I) .lt. 1 or IROW(I) .gt. N:\n"
       "    I =                2, IROW(I) =                0, N =                2.\n"},
      {F11ZAF, {2, {1}, {1}, {1}}, 1, "x", "Q", 1,
       " ** On entry, DUP .ne. 'R', 'S', or 'F': DUP = 'x'.\n"},
      {F11ZAF, {2, {1}, {1}, {1}}, 1, "f", "Q", 1,
       " ** On entry, ZERO .ne. 'R', 'K', or 'F': ZERO   = 'Q'.\n"},
      {F11ZBF, {3, {1, 1}, {2, 2}, {1, 3}}, 2, "R", "K", 2,
       " ** On entry, ICOL(I) .lt. 1 or ICOL(I) .gt. IROW(I):\n"
       "    I =               2, ICOL(I) =               3, IROW(I) =               2.\n"},
      {F11ZBF, {2, {1}, {1}, {1}}, 1, "F", "K", 1,
       " ** On entry, DUP .ne. 'R' or 'S': DUP = 'F'.\n"},
      {F11ZBF, {2, {1}, {1}, {1}}, 1, "s", "F", 1,
       " ** On entry, ZERO .ne. 'R' or 'K': ZERO = 'F' .\n"},
  };
  for (const Case& c : cases) {
    // Here NNZ can differ from the array length, so the call is made directly instead of through
    // sort_with.
    Coo<double> m = c.m;
    Sorted<double> s;
    s.nnz = c.nnz;
    // Fixed sizes 4 and 3 are enough for every N in the table, which is at most 3.
    s.istr.assign(4, -5);
    s.iwork.assign(3, -5);
    s.rep = report([&](char* rec, int* f) {
      return c.body(m.n, &s.nnz, m.a.data(), m.irow.data(), m.icol.data(), c.dup, c.zero,
                    s.istr.data(), s.iwork.data(), rec, f, 1, 1, KIV2_RECORD_LEN);
    });
    s.m = m;
    EXPECT_EQ(s.rep.ifail, c.ifail) << c.lines;
    EXPECT_EQ(s.rep.lines, c.lines);
    // On every failure here, NNZ, all three arrays and the -5 fill in ISTR and IWORK must come
    // back unchanged.
    EXPECT_EQ(s.nnz, c.nnz);
    EXPECT_EQ(s.m.a, c.m.a);
    EXPECT_EQ(s.m.irow, c.m.irow);
    EXPECT_EQ(s.m.icol, c.m.icol);
    for (int x : s.istr) EXPECT_EQ(x, -5);
    for (int x : s.iwork) EXPECT_EQ(x, -5);
  }
}

TEST(F11ZAF, RecordCarriesRoutineLabelAndValues) {
  // Row 3 in a matrix of order 2 gives IFAIL 2. The record then holds I = 1, IROW(I) = 3 and N = 2
  // after the label and code.
  Coo<double> m{2, {1.0}, {3}, {1}};
  const auto s = sort_with<double>(F11ZAF, m, "S", "R");
  EXPECT_EQ(s.rep.record,
            "F11ZAF     2 99995     3                1                3                2");
}

// ---------------------------------------------------------------- DUP and ZERO

TEST(F11ZAF, DupAndZeroOptionsAsATable) {
  struct Entry {
    int i, j;
    double v;
  };
  struct Case {
    const char *dup, *zero;
    int ifail;
    std::vector<Entry> result;  // the entries NNZ describes afterwards
    std::vector<int> istr;      // when IFAIL = 0
  };
  // Worked from example(): summing gives (1,1)=0, (1,2)=0, (2,1)=6, (3,3)=5. With ZERO = 'R' only
  // the last two remain, so row 1 is empty and ISTR = {1,1,2,3}. Keeping the first value gives
  // (1,2)=2 and (2,1)=1, so only (1,1) is removed as zero.
  const Case cases[] = {
      {"S", "K", 0, {{1, 1, 0}, {1, 2, 0}, {2, 1, 6}, {3, 3, 5}}, {1, 3, 4, 5}},
      {"S", "R", 0, {{2, 1, 6}, {3, 3, 5}}, {1, 1, 2, 3}},
      {"R", "K", 0, {{1, 1, 0}, {1, 2, 2}, {2, 1, 1}, {3, 3, 5}}, {1, 3, 4, 5}},
      {"r", "r", 0, {{1, 2, 2}, {2, 1, 1}, {3, 3, 5}}, {1, 2, 3, 4}},
      // Zeros are judged after the merge: the first zero is (1,1).
      {"S", "F", 4, {{1, 1, 0}, {1, 2, 0}, {2, 1, 6}, {3, 3, 5}}, {}},
      {"R", "F", 4, {{1, 1, 0}, {1, 2, 2}, {2, 1, 1}, {3, 3, 5}}, {}},
      // Nothing merged before the first duplicate: all entries, sorted.
      {"F", "R", 3,
       {{1, 1, 0}, {1, 2, 2}, {1, 2, -2}, {2, 1, 1}, {2, 1, 2}, {2, 1, 3}, {3, 3, 5}},
       {}},
  };
  // Each case starts again from a fresh copy of example().
  for (const Case& c : cases) {
    const auto s = sort_with<double>(F11ZAF, example(), c.dup, c.zero);
    EXPECT_EQ(s.rep.ifail, c.ifail) << c.dup << c.zero;
    ASSERT_EQ(s.nnz, static_cast<int>(c.result.size())) << c.dup << c.zero;
    for (int k = 0; k < s.nnz; ++k) {
      EXPECT_EQ(s.m.irow[k], c.result[k].i);
      EXPECT_EQ(s.m.icol[k], c.result[k].j);
      EXPECT_EQ(s.m.a[k], c.result[k].v);
    }
    if (c.ifail == 0) {
      EXPECT_EQ(s.istr, c.istr);
      // After a successful call, IWORK holds the number of entries in each row, the difference
      // between neighbouring ISTR values.
      for (int i = 0; i < 3; ++i) EXPECT_EQ(s.iwork[i], c.istr[i + 1] - c.istr[i]);
    }
  }
  // With DUP = 'F', the first repeated location after sorting is (1,2), so the message names row
  // 1, column 2.
  const auto dup = sort_with<double>(F11ZAF, example(), "F", "K");
  EXPECT_EQ(dup.rep.lines,
            " ** On entry, a duplicate entry has been found in row I and column J:\n"
            "    I =                1, J =                2.\n");
  const auto zero = sort_with<double>(F11ZAF, example(), "S", "F");
  EXPECT_EQ(zero.rep.lines,
            " ** On entry, a zero entry has been found in row I and column J:\n"
            "    I =                1, J =                1.\n");
}

TEST(F11ZAF, RetryAfterAZeroFailureCountsEveryEntryOnce) {
  // The caller's natural recovery: ZERO = 'F' fails, then retry with 'R'.
  auto s = sort_with<double>(F11ZAF, example(), "S", "F");
  ASSERT_EQ(s.rep.ifail, 4);
  // The arrays are cut to the four merged entries, so the retry sees only the first call's output
  // and not the stale tail.
  s.m.a.resize(s.nnz);
  s.m.irow.resize(s.nnz);
  s.m.icol.resize(s.nnz);
  // If the merged values were summed a second time, (2,1) would not stay at 6.
  const auto retry = sort_with<double>(F11ZAF, s.m, "S", "R");
  EXPECT_EQ(retry.rep.ifail, 0);
  EXPECT_EQ(retry.nnz, 2);
  EXPECT_EQ(retry.m.a[0], 6.0);
  EXPECT_EQ(retry.m.a[1], 5.0);
}

TEST(F11ZAF, EmptyAndSingleEntryMatrices) {
  // With no entries, every row starts at 1 and ISTR(N+1) = NNZ + 1 = 1.
  auto s = sort_with<double>(F11ZAF, {3, {}, {}, {}}, "S", "R");
  EXPECT_EQ(s.rep.ifail, 0);
  EXPECT_EQ(s.nnz, 0);
  EXPECT_EQ(s.istr, (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(s.iwork, (std::vector<int>{0, 0, 0}));
  // DUP = 'F' has no duplicate to find here, and the single zero entry is removed, leaving NNZ =
  // 0.
  s = sort_with<double>(F11ZAF, {3, {0.0}, {2}, {3}}, "F", "R");
  EXPECT_EQ(s.rep.ifail, 0);
  EXPECT_EQ(s.nnz, 0);
  EXPECT_EQ(s.istr, (std::vector<int>{1, 1, 1, 1}));
}

TEST(F11ZNF, ComplexZerosAreBothPartsZero) {
  // (1,1) = i twice-listed with a zero, (2,1) = -0 + 0i, (2,2) = 1.
  const Coo<Complex> m{2, {{0, 1}, {0, 0}, {-0.0, 0}, {1, 0}}, {1, 1, 2, 2}, {1, 1, 1, 2}};
  for (auto body : {F11ZNF, F11ZPF}) {
    // With DUP = 'R', (1,1) keeps i. (2,1), with both parts zero, is removed even though its real
    // part is -0.0.
    const auto s = sort_with<Complex>(body, m, "R", "R");
    EXPECT_EQ(s.rep.ifail, 0);
    ASSERT_EQ(s.nnz, 2);
    EXPECT_EQ(s.m.a[0], Complex(0, 1));
    EXPECT_EQ(s.m.a[1], Complex(1, 0));
    // With ZERO = 'F', that same (2,1) entry makes the call fail with IFAIL 4.
    EXPECT_EQ(sort_with<Complex>(body, m, "R", "F").rep.ifail, 4);
  }
}

TEST(F11ZPF, AcceptsFailOptionsButWordsItsLettersLikeF11ZBF) {
  const Coo<Complex> m{2, {{1, 0}, {2, 0}}, {2, 2}, {1, 1}};
  // DUP = 'F' is accepted here and finds the repeated (2,1), so IFAIL is 3 and not 1.
  EXPECT_EQ(sort_with<Complex>(F11ZPF, m, "F", "F").rep.ifail, 3);
  const auto s = sort_with<Complex>(F11ZPF, m, "F", "X");
  EXPECT_EQ(s.rep.ifail, 1);
  EXPECT_EQ(s.rep.lines, " ** On entry, ZERO .ne. 'R' or 'K': ZERO = 'X' .\n");
}

TEST(F11ZAF, KeepingTheFirstValueIgnoresLaterInfinities) {
  const double inf = std::numeric_limits<double>::infinity();
  // With DUP = 'R' only 2.0 is kept. Summing would have mixed it with +inf and -inf.
  const auto s = sort_with<double>(F11ZAF, {1, {2.0, inf, -inf}, {1, 1, 1}, {1, 1, 1}}, "R", "K");
  EXPECT_EQ(s.nnz, 1);
  EXPECT_EQ(s.m.a[0], 2.0);
}

// ---------------------------------------------------------------- random

// Sorting random lists in both formats and both value types against a map.
template <class T>
void random_against_map(Body<T> body, bool sym, unsigned seed) {
  std::mt19937 gen(seed);
  // 20000 draws over at most 22500 locations give many repeated locations.
  const int n = 150, count = 20000;
  std::uniform_int_distribution<int> index(1, n), small(-2, 2);
  Coo<T> m{n, {}, {}, {}};
  std::map<std::pair<int, int>, T> sum, first;
  for (int k = 0; k < count; ++k) {
    int i = index(gen), j = index(gen);
    if (sym && j > i) std::swap(i, j);
    T v{};
    // Small integer values keep every sum exact, so the results can be compared with ==.
    if constexpr (std::is_same_v<T, double>) v = small(gen);
    else v = T(small(gen), small(gen));
    m.a.push_back(v);
    m.irow.push_back(i);
    m.icol.push_back(j);
    sum[{i, j}] += v;
    // try_emplace keeps the first value seen at each location, which is the reference for DUP =
    // 'R'.
    first.try_emplace({i, j}, v);
  }
  for (const char* dup : {"S", "R"}) {
    // std::map iterates in (row, column) order, the same order the sorted output must have.
    auto& ref = *dup == 'S' ? sum : first;
    const auto s = sort_with<T>(body, m, dup, "R");
    ASSERT_EQ(s.rep.ifail, 0);
    int k = 0;
    for (const auto& [loc, v] : ref) {
      // Locations whose reference value is zero are skipped, because ZERO = 'R' removes them.
      if (v == T{}) continue;
      ASSERT_LT(k, s.nnz);
      EXPECT_EQ(s.m.irow[k], loc.first);
      EXPECT_EQ(s.m.icol[k], loc.second);
      EXPECT_EQ(s.m.a[k], v);
      ++k;
    }
    EXPECT_EQ(k, s.nnz);
    // ISTR is 1-based. Its last element is one past the final entry.
    EXPECT_EQ(s.istr[n], s.nnz + 1);
    // Every entry from ISTR(i) up to ISTR(i+1) - 1 must lie in row i.
    for (int i = 1; i <= n; ++i)
      for (int p = s.istr[i - 1]; p < s.istr[i]; ++p) EXPECT_EQ(s.m.irow[p - 1], i);
    // The output must also pass the sorted-storage check in the same format, general or lower
    // triangle.
    EXPECT_EQ(kiv::sparse::check_sorted_storage(n, s.nnz, s.m.irow.data(), s.m.icol.data(), sym)
                  .code,
              0);
  }
}

TEST(SortingRoutines, RandomListsMatchAMapOfSums) {
  random_against_map<double>(F11ZAF, false, 1);
  random_against_map<double>(F11ZBF, true, 2);
  random_against_map<Complex>(F11ZNF, false, 3);
  random_against_map<Complex>(F11ZPF, true, 4);
}

// ---------------------------------------------------------------- wrappers

TEST(SortingRoutines, WrappersPoisonAndBodiesResolve) {
  using Host = int(KIV_CALL*)(const int*, int*, void*, int*, int*, const char*, const char*,
                              int*, int*, int*, int, int);
  // The three wrappers share one signature. They take N by pointer and have no record argument, so
  // one pointer type serves all three.
  for (const char* name : {"_q68381@48", "_q79557@48", "_q84157@48"}) {
    auto host = reinterpret_cast<Host>(kiv2_entry(name));
    ASSERT_NE(host, nullptr) << name;
    double a[4] = {1, 2, 2, 0};  // nonzero as two reals or as two complexes
    int n = 2, nnz = 2, irow[2] = {2, 1}, icol[2] = {1, 1}, istr[3], iwork[2], ifail = 1;
    // The entries are (2,1) and (1,1). Sorted, each row holds one, so ISTR(3) = 3.
    host(&n, &nnz, a, irow, icol, "S", "R", istr, iwork, &ifail, 1, 1);
    EXPECT_EQ(ifail, 0) << name;
    EXPECT_EQ(istr[2], 3) << name;
    irow[0] = 7;  // IFAIL = 2: ISTR and IWORK keep the poison
    ifail = 1;
    host(&n, &nnz, a, irow, icol, "S", "R", istr, iwork, &ifail, 1, 1);
    EXPECT_EQ(ifail, 2) << name;
    // On this failure every element of ISTR and IWORK holds the poison value.
    for (int x : istr) EXPECT_EQ(x, kPoison);
    for (int x : iwork) EXPECT_EQ(x, kPoison);
  }
  // N = 0: ISTR(1) alone is poisoned (N + 1 elements), nothing after it.
  auto host = reinterpret_cast<Host>(kiv2_entry("_q68381@48"));
  int n = 0, nnz = 0, istr[2] = {5, 5}, iwork[1] = {5}, ifail = 1;
  double a[1] = {1};
  int irow[1] = {1}, icol[1] = {1};
  // N = 0 fails with IFAIL 1. Only the N + 1 = 1 element of ISTR is poisoned, and IWORK, with N =
  // 0 elements, is untouched.
  host(&n, &nnz, a, irow, icol, "S", "R", istr, iwork, &ifail, 1, 1);
  EXPECT_EQ(ifail, 1);
  EXPECT_EQ(istr[0], kPoison);
  EXPECT_EQ(istr[1], 5);
  EXPECT_EQ(iwork[0], 5);
  // Each of these names must resolve to the address of the routine the tests call directly.
  EXPECT_EQ(kiv2_entry("_q38098@56"), reinterpret_cast<void*>(&F11ZAF));
  EXPECT_EQ(kiv2_entry("_q56966@56"), reinterpret_cast<void*>(&F11ZBF));
  EXPECT_EQ(kiv2_entry("_q70778@56"), reinterpret_cast<void*>(&F11ZNF));
  EXPECT_EQ(kiv2_entry("_q16903@56"), reinterpret_cast<void*>(&F11ZPF));
}

}  // namespace
