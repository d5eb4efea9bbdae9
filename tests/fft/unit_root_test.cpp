// The roots of unity against long double: every value must be the correctly
// rounded cosine or sine unless the long double reference cannot decide the
// rounding (within a few of its own ulps of a rounding boundary).
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "fft/dft.hpp"
#include "fft/fft.hpp"

namespace {

constexpr long double kPiL = 3.141592653589793238462643383279502884L;

// cos and sin of 2 pi r/n in long double, the angle first brought within
// an eighth of a turn of a quarter turn by exact integer work.
void reference(long long r, long long n, long double* c, long double* s) {
  r %= n;
  const long long q = (4 * r + n / 2) / n;  // the nearest quarter turn
  const long long e = 4 * r - q * n;        // |e| <= n/2
  const long double a = kPiL / 2 * (static_cast<long double>(e) / n);
  const long double ca = std::cos(a), sa = std::sin(a);
  switch (q % 4) {
    case 0:
      *c = ca, *s = sa;
      break;
    case 1:
      *c = -sa, *s = ca;
      break;
    case 2:
      *c = -ca, *s = -sa;
      break;
    default:
      *c = sa, *s = -ca;
      break;
  }
}

struct Tally {
  long checked = 0, undecided = 0;
};

// GOT is the rounding of REF, or REF is too close to a boundary to tell.
void expect_rounded(double got, long double ref, Tally* t, long long r, long long n) {
  ++t->checked;
  const double near = static_cast<double>(ref);
  if (got == near && std::signbit(got) == std::signbit(near)) return;
  if (got == 0.0 && near == 0.0) return;  // a zero's sign is the reduction's
  const long double mid = (static_cast<long double>(got) + near) / 2;
  const long double room = 8 * std::ldexp(std::fabs(ref), -64) + 0x1p-16440L;
  if (std::fabs(ref - mid) <= room && std::nextafter(got, near) == near) {
    ++t->undecided;
    return;
  }
  ADD_FAILURE() << "r = " << r << ", n = " << n << ": " << got << " for "
                << static_cast<double>(ref) << " (diff " << static_cast<double>(got - ref) << ")";
}

void check(long long r, long long n, Tally* t) {
  const kiv::fft::C w = kiv::fft::unit_root(r, n);
  long double c, s;
  reference(r, n, &c, &s);
  expect_rounded(w.r, c, t, r, n);
  expect_rounded(w.i, -s, t, r, n);
}

TEST(UnitRoot, CorrectlyRoundedAgainstLongDouble) {
  Tally t;
  for (int n = 1; n <= 400; ++n)
    for (int r = 0; r < n; ++r) check(r, n, &t);
  std::mt19937_64 gen(24);
  for (long long n : {1009LL, 4096LL, 65536LL, 100003LL, 262144LL, 3LL * 5 * 7 * 11 * 13 * 17 * 19,
                      1LL << 30, 2147483647LL})
    for (int i = 0; i < 20000; ++i) check(static_cast<long long>(gen() % n), n, &t);
  // Exact values: the axes and the diagonals.
  EXPECT_EQ(kiv::fft::unit_root(0, 7).r, 1.0);
  EXPECT_EQ(kiv::fft::unit_root(3, 12).i, -1.0);
  EXPECT_EQ(kiv::fft::unit_root(6, 12).r, -1.0);
  EXPECT_EQ(kiv::fft::unit_root(1, 8).r, 0.7071067811865476);
  EXPECT_EQ(kiv::fft::unit_root(-1, 8).i, 0.7071067811865476);  // r taken mod n
  // The long double reference leaves only a few values undecided.
  EXPECT_LT(t.undecided * 1000, t.checked) << t.undecided << " of " << t.checked;
  RecordProperty("undecided", static_cast<int>(t.undecided));
}

// The products of exact roots: within a few ulps of the reference, and the
// exact roots themselves where one level suffices (N/2 below 256).
TEST(UnitRoot, ManyRootsOfOneLengthStayWithinAFewUlps) {
  std::mt19937_64 gen(7);
  for (long long n : {2LL, 7LL, 510LL, 4096LL, 100003LL, 262144LL, 1LL << 24, 2147483647LL}) {
    const kiv::fft::UnitRoots roots(n);
    double worst = 0;
    for (int i = 0; i < 20000; ++i) {
      const long long r = i < 600 ? i % n : static_cast<long long>(gen() % n);
      const kiv::fft::C w = roots(r);
      long double c, s;
      reference(r, n, &c, &s);
      worst = std::max({worst, static_cast<double>(std::fabs(w.r - c)),
                        static_cast<double>(std::fabs(w.i + s))});
      if (n <= 510) {
        EXPECT_EQ(w.r, kiv::fft::unit_root(r, n).r) << r << " " << n;
        EXPECT_EQ(w.i, kiv::fft::unit_root(r, n).i) << r << " " << n;
      }
    }
    EXPECT_LE(worst, 4 * 0x1p-53) << n;
  }
}

}  // namespace
