// C06PFF and C06PJF against nested one-dimensional DFTs summed in long
// double, their edge cases, every failure row and their exports.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "frame/errors.hpp"
#include "kiv2.h"
#include "failure.hpp"
#include "reference.hpp"
#include "support/capture.hpp"

namespace {

using fftest::cd;
using fftest::cld;

// Shared by every test in this file as the record argument; one byte longer than KIV2_RECORD_LEN,
// the length the routines are told.
char g_record[KIV2_RECORD_LEN + 1];

// Total element count of a shape; an empty shape gives 1.
int product(const std::vector<int>& nd) {
  int p = 1;
  for (int v : nd) p *= v;
  return p;
}

// X transformed along dimension L (0-based) by a long double DFT of every
// line: the lines of length ND(L) at stride B, in A blocks.
std::vector<cld> along(const std::vector<cld>& x, const std::vector<int>& nd, int l, int sign) {
  // B is the product of the dimensions before L and is the stride between a line's elements; A is
  // the product of those after L and is the count of blocks. For ND = {3, 5, 2, 4} and L = 1
  // (0-based): B = 3, A = 2 * 4 = 8, n = 5.
  long b = 1, a = 1;
  for (int i = 0; i < l; ++i) b *= nd[i];
  for (std::size_t i = l + 1; i < nd.size(); ++i) a *= nd[i];
  const int n = nd[l];
  std::vector<cld> out(x.size());
  for (long blk = 0; blk < a; ++blk)
    for (long s = 0; s < b; ++s) {
      std::vector<cld> line(n);
      for (int k = 0; k < n; ++k) line[k] = x[s + b * (k + n * blk)];
      // Callers pass sign -1 for the forward direction and +1 for backward.
      const std::vector<cld> z = fftest::dft(line, sign);
      for (int k = 0; k < n; ++k) out[s + b * (k + n * blk)] = z[k];
    }
  return out;
}

// A long double copy, so the reference is summed in the wider type.
std::vector<cld> widen(const std::vector<cd>& x) { return {x.begin(), x.end()}; }

// The allowed error ratio depends only on the total length, not on how it is split into
// dimensions.
double ratio_allowed(const std::vector<int>& nd) { return fftest::allowed(product(nd)); }

// One shape with the WORK(1) values C06PFF and C06PJF are expected to report for it.
struct Shape {
  std::vector<int> nd;
  std::vector<double> used;  // WORK(1) after C06PFF for L = 1 .. NDIM
  double used_all;           // WORK(1) after C06PJF
};

// WORK(1) worked out by hand from the stated rule: 2 ND(1) in one dimension;
// (B+1) n with B the product before L when B > 1, else (A+1) n; 1 when n = 1.
const Shape kShapes[] = {
    {{7}, {14}, 14},
    {{16}, {32}, 32},
    {{6, 5}, {36, 35}, 36},
    {{1, 12}, {1, 24}, 24},
    {{12, 1}, {24, 1}, 24},
    {{4, 1, 9}, {40, 1, 45}, 45},
    {{3, 5, 2, 4}, {123, 20, 32, 124}, 124},
    {{17, 11, 8}, {1513, 198, 1504}, 1513},
};

TEST(C06pff, EveryDimensionAgainstNestedDfts) {
  for (const Shape& s : kShapes) {
    const int n = product(s.nd), ndim = static_cast<int>(s.nd.size());
    for (int l = 1; l <= ndim; ++l)
      for (const char* dir : {"F", "b"}) {
        SCOPED_TRACE(::testing::Message() << "N = " << n << " L = " << l << " " << dir);
        // WORK is exactly N + ND(L) + 15, the length the workspace test shows C06PFF requires. The
        // seed N + L gives each case its own data.
        std::vector<cd> x = fftest::random_complex(n, n + l), work(n + s.nd[l - 1] + 15);
        // The direction letter is accepted in either case: "b" is lowercase here and "f" below,
        // and IFAIL must still come back 0.
        const std::vector<cld> ref = along(widen(x), s.nd, l - 1, dir[0] == 'F' ? -1 : 1);
        // IFAIL starts nonzero so that the check after the call shows the routine set it to 0.
        int ifail = 1;
        C06PFF(0, dir, ndim, l, s.nd.data(), n, x.data(), work.data(),
               static_cast<int>(work.size()), g_record, &ifail, 1, KIV2_RECORD_LEN);
        ASSERT_EQ(ifail, 0);
        EXPECT_LE(fftest::error_ratio(x, ref), ratio_allowed(s.nd));
        // Worked from kShapes: for {6, 5} with L = 1, B = 1 so the rule uses (A+1) n = (5+1) * 6 =
        // 36. With L = 2, B = 6 > 1, giving (6+1) * 5 = 35.
        EXPECT_EQ(work[0], cd(s.used[l - 1], 0.0));
      }
  }
}

TEST(C06pjf, AllDimensionsAgainstNestedDfts) {
  std::vector<Shape> shapes(std::begin(kShapes), std::end(kShapes));
  // All lengths one: WORK(1) is 1, as for a single length-one dimension.
  shapes.push_back({{1, 1, 1}, {}, 1});
  // C06PJF reports the largest per-dimension value. Here L = 1 gives (240+1) * 32 = 7712, L = 2
  // gives 33 * 24 = 792 and L = 3 gives 769 * 10 = 7690, so the answer is 241 * 32.
  shapes.push_back({{32, 24, 10}, {}, 241 * 32});
  for (const Shape& s : shapes) {
    const int n = product(s.nd), ndim = static_cast<int>(s.nd.size());
    int longest = 0;
    for (int v : s.nd) longest = std::max(longest, v);
    for (const char* dir : {"f", "B"}) {
      SCOPED_TRACE(::testing::Message() << "N = " << n << " " << dir);
      // WORK is N + 3 (longest ND + 5), the minimum C06PJF checks.
      std::vector<cd> x = fftest::random_complex(n, 3 * n), work(n + 3 * (longest + 5));
      std::vector<cld> ref = widen(x);
      // The reference applies the one-dimensional DFT along each dimension in turn, each pass
      // taking the previous one's output.
      for (int l = 0; l < ndim; ++l) ref = along(ref, s.nd, l, dir[0] == 'f' ? -1 : 1);
      int ifail = 1;
      C06PJF(0, dir, ndim, s.nd.data(), n, x.data(), work.data(), static_cast<int>(work.size()),
             g_record, &ifail, 1, KIV2_RECORD_LEN);
      ASSERT_EQ(ifail, 0);
      EXPECT_LE(fftest::error_ratio(x, ref), ratio_allowed(s.nd));
      EXPECT_EQ(work[0], cd(s.used_all, 0.0));
    }
  }
}

// kiv2_c06pff_lwork and kiv2_c06pjf_lwork give exactly the LWORK each
// routine checks: N + ND(L) + 15 and N + 3 (max ND + 5); one less is
// refused with IFAIL 6 and 5.
TEST(MultiDimensionalWorkspace, TheLengthsTheRoutinesCheck) {
  const std::vector<std::vector<int>> shapes = {{1}, {7}, {4, 9}, {3, 1, 5}, {2, 16, 3, 2}};
  for (const std::vector<int>& nd : shapes) {
    const int ndim = static_cast<int>(nd.size());
    int n = 1, longest = 1;
    for (int d : nd) n *= d, longest = std::max(longest, d);
    const std::vector<cd> x0 = fftest::random_complex(n, 8);
    for (int l = 1; l <= ndim; ++l) {
      SCOPED_TRACE("NDIM " + std::to_string(ndim) + ", L " + std::to_string(l));
      // The exported size function must agree with the formula and with what the routine accepts,
      // checked below at that length and one less.
      const long long lwork = kiv2_c06pff_lwork(ndim, l, nd.data());
      EXPECT_EQ(lwork, n + nd[l - 1] + 15);
      // less = 0 passes the exact length and must succeed; less = 1 must fail with IFAIL 6.
      for (int less : {0, 1}) {
        std::vector<cd> x = x0, work(lwork);
        int ifail = 1;
        C06PFF(0, "F", ndim, l, nd.data(), n, x.data(), work.data(),
               static_cast<int>(lwork) - less, g_record, &ifail, 1, KIV2_RECORD_LEN);
        EXPECT_EQ(ifail, less ? 6 : 0);
      }
    }
    SCOPED_TRACE("C06PJF, NDIM " + std::to_string(ndim));
    const long long lwork = kiv2_c06pjf_lwork(ndim, nd.data());
    EXPECT_EQ(lwork, n + 3LL * (longest + 5));
    for (int less : {0, 1}) {
      std::vector<cd> x = x0, work(lwork);
      int ifail = 1;
      C06PJF(0, "B", ndim, nd.data(), n, x.data(), work.data(), static_cast<int>(lwork) - less,
             g_record, &ifail, 1, KIV2_RECORD_LEN);
      EXPECT_EQ(ifail, less ? 5 : 0);
    }
  }
  // In 64 bits beyond the int range; -1 for what the routines refuse first.
  const int big[2] = {INT_MAX, INT_MAX};
  // With one dimension of INT_MAX the result is computed in 64 bits, well past the int range.
  EXPECT_EQ(kiv2_c06pjf_lwork(1, big), INT_MAX + 3LL * (INT_MAX + 5LL));
  EXPECT_GT(kiv2_c06pff_lwork(2, 1, big), INT_MAX);
  const int zero[2] = {3, 0};
  // A zero-length dimension gives -1, as does L past NDIM below and NDIM = 0.
  EXPECT_EQ(kiv2_c06pff_lwork(2, 1, zero), -1);
  EXPECT_EQ(kiv2_c06pff_lwork(2, 3, big), -1);
  EXPECT_EQ(kiv2_c06pff_lwork(0, 1, big), -1);
  EXPECT_EQ(kiv2_c06pjf_lwork(2, zero), -1);
  EXPECT_EQ(kiv2_c06pjf_lwork(0, big), -1);
}

// A one-dimensional C06PFF must give exactly the bits of C06PCF on the same data, and report
// WORK(1) = 2N = 120.
TEST(C06pff, OneDimensionIsC06pcfAndLengthOneChangesNothing) {
  const int n = 60, nd = n;
  std::vector<cd> a = fftest::random_complex(n, 5), b = a, wa(n + n + 15), wb(2 * n);
  int ifail = 1;
  C06PFF(0, "F", 1, 1, &nd, n, a.data(), wa.data(), static_cast<int>(wa.size()), g_record, &ifail,
         1, KIV2_RECORD_LEN);
  C06PCF("F", b.data(), n, wb.data(), g_record, &ifail, 1, KIV2_RECORD_LEN);
  EXPECT_EQ(a, b);
  EXPECT_EQ(wa[0], cd(2.0 * n, 0.0));

  // Transforming along a dimension of length one leaves X bit-for-bit unchanged and reports
  // WORK(1) = 1.
  const int dims[3] = {5, 1, 4};
  const std::vector<cd> x0 = fftest::random_complex(20, 6);
  // WORK is pre-filled with (9, 9), so WORK(1) = 1 afterwards proves the routine wrote it.
  std::vector<cd> x = x0, work(40, cd(9, 9));
  C06PFF(0, "B", 3, 2, dims, 20, x.data(), work.data(), 40, g_record, &ifail, 1, KIV2_RECORD_LEN);
  EXPECT_EQ(ifail, 0);
  EXPECT_EQ(x, x0);
  EXPECT_EQ(work[0], cd(1.0, 0.0));
  const int ones[3] = {1, 1, 1};
  C06PJF(0, "F", 3, ones, 1, x.data(), work.data(), 40, g_record, &ifail, 1, KIV2_RECORD_LEN);
  EXPECT_EQ(ifail, 0);
  EXPECT_EQ(x, x0);
  EXPECT_EQ(work[0], cd(1.0, 0.0));
}

// ---------------------------------------------------------------------------
// Failure rows: the number, the host text and the record; X untouched.

struct Row {
  std::string name;
  std::function<int(cd* x, cd* work, int* ifail)> call;
  int ierr, label;
  std::string lines;
};

// Right-aligns a number in a field of the given width, for example v(16, 33) is 14 spaces then
// "33", matching the fixed-width fields in the messages.
std::string v(int width, long value) {
  const std::string t = std::to_string(value);
  return std::string(width - t.size(), ' ') + t;
}

// Every call passes 200 as the record length, not KIV2_RECORD_LEN.
std::vector<Row> rows() {
  // ND is captured by value so the returned closure owns the array its data() pointer refers to.
  auto pff = [](const char* d, int ndim, int l, std::vector<int> nd, int n, int lwork) {
    return [=](cd* x, cd* w, int* f) {
      return C06PFF(0, d, ndim, l, nd.data(), n, x, w, lwork, g_record, f, 1, 200);
    };
  };
  auto pjf = [](const char* d, int ndim, std::vector<int> nd, int n, int lwork) {
    return [=](cd* x, cd* w, int* f) {
      return C06PJF(0, d, ndim, nd.data(), n, x, w, lwork, g_record, f, 1, 200);
    };
  };
  const std::string lwork = " ** LWORK, = ";
  const int big = INT_MAX;
  // The LWORK minimum is computed from the N argument, not the product: with N = 15 and ND(2) = 4
  // it is 15 + 4 + 15 = 34. So LWORK 33 fails with 6, while LWORK 64 reaches the product check and
  // fails with 5. For C06PJF with {3, 7} and N = 20, the minimum is 20 + 3 * (7 + 5) = 56.
  return {
      {"C06PFF", pff("F", 0, 1, {4}, 4, 64), 1, 99999,
       " ** On entry, NDIM .lt. 1: NDIM = " + v(16, 0) + ".|"},
      {"C06PFF", pff("X", 2, 3, {4, 4}, 16, 64), 2, 99998,
       " ** On entry, L .lt. 1 or L .gt. NDIM: L = " + v(16, 3) + ".|"},
      {"C06PFF", pff("X", 2, 0, {4, 4}, 16, 64), 2, 99998,
       " ** On entry, L .lt. 1 or L .gt. NDIM: L = " + v(16, 0) + ".|"},
      {"C06PFF", pff("X", 2, 1, {0, 4}, 16, 64), 3, 99997, " ** X is an invalid value of DIRECT.|"},
      {"C06PFF", pff("F", 3, 1, {2, 3, -1}, 6, 64), 4, 99996,
       " ** ND(I) .lt. 1: ND(I) = " + v(12, -1) + " I = " + v(12, 3) + ".|"},
      // LWORK is checked before the product.
      {"C06PFF", pff("F", 2, 2, {4, 4}, 15, 33), 6, 99994,
       lwork + v(16, 33) + ",  must be at least:" + v(16, 34) + ".|"},
      {"C06PFF", pff("F", 2, 2, {4, 4}, 15, 64), 5, 99995,
       " ** N must = product of the ND(I): N = " + v(12, 15) + " ND(I) = " + v(12, 16) + ".|"},
      // Lengths beyond every int are shown as the largest int, not wrapped.
      {"C06PFF", pff("F", 1, 1, {big}, big, big), 6, 99994,
       lwork + v(16, big) + ",  must be at least:" + v(16, big) + ".|"},
      {"C06PFF", pff("F", 2, 1, {65536, 65536}, 16, 100000), 5, 99995,
       " ** N must = product of the ND(I): N = " + v(12, 16) + " ND(I) = " + v(12, big) + ".|"},
      {"C06PFF", pff("F", 4, 1, {2, big, big, big}, 1, 64), 5, 99995,
       " ** N must = product of the ND(I): N = " + v(12, 1) + " ND(I) = " + v(12, big) + ".|"},
      {"C06PJF", pjf("F", -2, {4}, 4, 64), 1, 99999, " ** NDIM .lt. 1: NDIM = " + v(16, -2) + ".|"},
      {"C06PJF", pjf("", 1, {0}, 4, 64), 2, 99998, " **   is an invalid value of DIRECT.|"},
      {"C06PJF", pjf("B", 2, {3, 0}, 0, 64), 3, 99997,
       " ** ND(I) .lt. 1: ND(I) = " + v(16, 0) + " I = " + v(16, 2) + ".|"},
      {"C06PJF", pjf("B", 2, {3, 7}, 20, 40), 5, 99995,
       lwork + v(16, 40) + ",  must be at least:" + v(16, 56) + ".|"},
      {"C06PJF", pjf("B", 2, {3, 7}, 20, 56), 4, 99996,
       " ** N = the product of the ND(I): N = " + v(12, 20) + " ND(I) = " + v(12, 21) + ".|"},
      {"C06PJF", pjf("F", 1, {big}, big, big), 5, 99995,
       lwork + v(16, big) + ",  must be at least:" + v(16, big) + ".|"},
      {"C06PJF", pjf("F", 3, {2048, 2048, 2048}, 64, 10000), 4, 99996,
       " ** N = the product of the ND(I): N = " + v(12, 64) + " ND(I) = " + v(12, big) + ".|"},
  };
}

TEST(MultiDimensionalFailures, EveryRowReportsItsNumberAndMessageAndLeavesXAlone) {
  for (const Row& row : rows()) {
    SCOPED_TRACE(row.name + " " + row.lines);
    // X0 is a copy, so the comparison after the call shows that a failing call leaves X unchanged.
    std::vector<cd> x = fftest::random_complex(64, 2), x0 = x, work(64);
    fftest::expect_failure([&](int* f) { return row.call(x.data(), work.data(), f); }, row.name,
                           row.ierr, row.label, row.lines, g_record);
    EXPECT_EQ(x, x0);
  }
}

// C06PJF composes its messages in 180-character lines: its widest one (a
// factor count no int reaches) is 81 characters, one more than the usual line.
TEST(MultiDimensionalFailures, WideLinesStayWhole) {
  // A message template with two %12ld fields; the expected text fills them with I = 3 and ND(I) =
  // 2^30 and ends with the '|' line terminator.
  const std::string text = " ** ND(I) must have < 31 prime factors: for I = %12ld ND(I) =%12ld.";
  const std::string shown = " ** ND(I) must have < 31 prime factors: for I = " + v(12, 3) +
                            " ND(I) =" + v(12, 1 << 30) + ".|";
  // Excluding the '|', the filled line must be longer than 80 characters, or the cut below would
  // test nothing.
  ASSERT_GT(shown.size() - 1, 80u);
  for (int len : {80, 180}) {
    // The same failure is reported through a Reporter with an 80- and a 180-character line length,
    // and the host output is captured each time.
    const std::string host = kivtest::capture_host([&] {
      kiv::Reporter rep("C06PJF", g_record, KIV2_RECORD_LEN, len);
      rep.fail(6, kiv::Message{text.c_str(), 99994}, 3, 1 << 30);
      int ifail = -13;
      rep.finish(&ifail);
    });
    // At 180 characters the line arrives whole; at 80 it is cut to its first 79 characters
    // followed by the terminator.
    if (len == 180)
      EXPECT_EQ(host, shown);
    else
      EXPECT_EQ(host, shown.substr(0, 79) + "|");  // cut where an 80-character line ends
  }
}

// ---------------------------------------------------------------------------

TEST(MultiDimensionalExports, WrappersPoisonWorkAndAgreeWithTheBodies) {
  using Pff = int(KIV_CALL*)(const char*, const int*, const int*, const int*, const int*,
                             kiv2_complex*, kiv2_complex*, const int*, int*, int);
  using Pjf = int(KIV_CALL*)(const char*, const int*, const int*, const int*, kiv2_complex*,
                             kiv2_complex*, const int*, int*, int);
  using PffBody = int(KIV_CALL*)(int, const char*, int, int, const int*, int, kiv2_complex*,
                                 kiv2_complex*, int, char*, int*, int, int);
  using PjfBody = int(KIV_CALL*)(int, const char*, int, const int*, int, kiv2_complex*,
                                 kiv2_complex*, int, char*, int*, int, int);
  // The exported wrappers and the bodies behind them are looked up by name; the test stops if any
  // lookup fails.
  const auto pff = reinterpret_cast<Pff>(kiv2_entry("_q27462@40"));
  const auto pjf = reinterpret_cast<Pjf>(kiv2_entry("_q59607@36"));
  const auto pff_body = reinterpret_cast<PffBody>(kiv2_entry("_q92645@52"));
  const auto pjf_body = reinterpret_cast<PjfBody>(kiv2_entry("_q40979@48"));
  ASSERT_TRUE(pff && pjf && pff_body && pjf_body);

  const int nd[2] = {6, 4}, ndim = 2, l = 2, n = 24, lwork = 80;
  const std::vector<cd> x0 = fftest::random_complex(n, 8);
  std::vector<cd> a = x0, b = x0, wa(lwork), wb(lwork);
  int ifail = 1;
  // The wrapper takes its scalars by pointer plus a trailing direction-string length and has no
  // record arguments. The body takes the same values by value, with the record buffer and its
  // length.
  pff("F", &ndim, &l, nd, &n, a.data(), wa.data(), &lwork, &ifail, 1);
  EXPECT_EQ(ifail, 0);
  pff_body(0, "F", ndim, l, nd, n, b.data(), wb.data(), lwork, g_record, &ifail, 1, 200);
  // Wrapper and body must produce identical bits for the same input.
  EXPECT_EQ(a, b);
  EXPECT_EQ(wa[0], cd(28.0, 0.0));  // (B+1) n with B = 6
  // The wrapper poisons every one of the LWORK elements; the body writes
  // the table and scratch it needs (28 values here) and WORK(1).
  EXPECT_EQ(wa[lwork - 1], cd(-2139062144.0, -2139062144.0));

  // Both copies are reset so the backward C06PJF pair starts from the same data.
  a = b = x0;
  pjf("B", &ndim, nd, &n, a.data(), wa.data(), &lwork, &ifail, 1);
  EXPECT_EQ(ifail, 0);
  pjf_body(0, "B", ndim, nd, n, b.data(), wb.data(), lwork, g_record, &ifail, 1, 200);
  EXPECT_EQ(a, b);
  EXPECT_EQ(wa[0], cd(30.0, 0.0));  // the larger of (A+1) n for L = 1 and 28

  // An error through a wrapper: the record agrees, the wrapper says nothing.
  const int bad = 0;
  // NDIM = 0 fails with the C06PJF error number 1. The check after the call confirms IFAIL holds
  // 1, and the captured host output must be empty.
  ifail = 1;
  const std::string host = kivtest::capture_host(
      [&] { pjf("F", &bad, nd, &n, a.data(), wa.data(), &lwork, &ifail, 1); });
  EXPECT_EQ(ifail, 1);
  EXPECT_EQ(host, "");
}

}  // namespace
