// The roots of unity of every engine, from basic IEEE operations alone (no
// libm, whose sine and cosine differ between platforms): the same bits on
// every machine and build.
//
// exp(-2 pi i r/n): r is brought to an angle phi <= pi/4 by quarter turns
// and a reflection (exact integer work), phi is split into a + b with
// a = k pi/256 and |b| <= pi/512, and
//   sin(a + b) = sin a + (sin a (cos b - 1) + cos a sin b),
//   cos(a + b) = cos a + (cos a (cos b - 1) - sin a sin b)
// from a table of sin a, cos a in double-double made at compile time by
// Taylor series, short series for b, and exact products for the leading
// terms.  The sum carries about 2^-65 relative error before its final
// rounding, so the results are the correctly rounded values but for the
// rare value that close to a rounding boundary.
#include <cstdint>

#include "fft/dft.hpp"
#include "fft/fft.hpp"

namespace kiv::fft {
namespace {

// A double-double value hi + lo, |lo| <= ulp(hi)/2.
struct DD {
  double hi, lo;
};

constexpr DD quick_two_sum(double a, double b) {  // |a| >= |b|
  const double s = a + b;
  return {s, b - (s - a)};
}
constexpr DD two_sum(double a, double b) {
  const double s = a + b, bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}
// Dekker's exact product (no fused multiply-add).
constexpr DD two_prod(double a, double b) {
  constexpr double kSplit = 134217729.0;  // 2^27 + 1
  const double p = a * b;
  const double ta = kSplit * a, ah = ta - (ta - a), al = a - ah;
  const double tb = kSplit * b, bh = tb - (tb - b), bl = b - bh;
  return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}
constexpr DD add(DD a, DD b) {
  DD s = two_sum(a.hi, b.hi);
  const DD t = two_sum(a.lo, b.lo);
  s = quick_two_sum(s.hi, s.lo + t.hi);
  return quick_two_sum(s.hi, s.lo + t.lo);
}
constexpr DD neg(DD a) { return {-a.hi, -a.lo}; }
constexpr DD mul(DD a, DD b) {
  const DD p = two_prod(a.hi, b.hi);
  return quick_two_sum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}
constexpr DD div(DD a, double b) {
  const double q1 = a.hi / b;
  const DD p = two_prod(q1, b);
  const double r = ((a.hi - p.hi) - p.lo) + a.lo;
  return quick_two_sum(q1, r / b);
}

// pi/256 to 160 bits, as three doubles.
constexpr double kPi256[3] = {0x1.921fb54442d18p-7, 0x1.1a62633145c07p-61,
                              -0x1.f1976b7ed8fbcp-117};

struct SinCos {
  DD s, c;
};

// sin and cos of k pi/256, k = 0 .. 64, by Taylor series in double-double.
constexpr SinCos table_entry(int k) {
  const DD x = add(two_prod(kPi256[0], k), add(two_prod(kPi256[1], k), DD{kPi256[2] * k, 0.0}));
  const DD x2 = mul(x, x);
  DD s = x, c = {1.0, 0.0}, term_s = x, term_c = {1.0, 0.0};
  for (int j = 1; j <= 16; ++j) {
    term_s = neg(div(mul(term_s, x2), (2.0 * j) * (2.0 * j + 1)));
    term_c = neg(div(mul(term_c, x2), (2.0 * j - 1) * (2.0 * j)));
    s = add(s, term_s);
    c = add(c, term_c);
  }
  return {s, c};
}

struct Table {
  SinCos at[65];
  constexpr Table() : at() {
    for (int k = 0; k <= 64; ++k) at[k] = table_entry(k);
  }
};
constexpr Table kTable;

// cos and sin of (pi/2) t for t = rest/n in [0, 1/2].
C quarter_sincos(std::int64_t rest, std::int64_t n) {
  // k near 128 t (a tie may go either way: the series below hold for
  // |b| <= 3 pi/512), b = (pi/2)(t - k/128) = (pi/256) e/n.
  const double dn = static_cast<double>(n);
  const std::int64_t k = static_cast<std::int64_t>(128.0 * static_cast<double>(rest) / dn + 0.5);
  const double de = static_cast<double>(128 * rest - k * n);
  // b = bh + bl to about 2^-106 relative: e/n as qh + ql, times pi/256.
  const double qh = de / dn;
  const DD p = two_prod(qh, dn);
  const double ql = ((de - p.hi) - p.lo) / dn;
  const DD b0 = two_prod(kPi256[0], qh);
  const double bh = b0.hi, bl = b0.lo + (kPi256[0] * ql + kPi256[1] * qh);

  // sin b - b and cos b - 1, small beside b and 1: plain doubles suffice.
  const double z = bh * bh;
  const double sin_tail =
      bh * z * (-1.0 / 6 + z * (1.0 / 120 + z * (-1.0 / 5040 + z * (1.0 / 362880))));
  const DD zz = two_prod(bh, bh);
  const double cm1 = -0.5 * zz.hi + ((-0.5 * zz.lo - bh * bl) +
                                      z * z * (1.0 / 24 + z * (-1.0 / 720 + z * (1.0 / 40320))));
  const double sb_lo = bl + sin_tail;  // sin b = bh + sb_lo

  // sin(a+b) = sa + sa cm1 + ca sin b, cos(a+b) = ca + ca cm1 - sa sin b:
  // the leading products exact, the rest below 2^-60 of the result.
  const SinCos& a = kTable.at[k];
  const DD cs = two_prod(a.c.hi, bh), ss = two_prod(a.s.hi, bh);
  const DD s1 = two_sum(a.s.hi, cs.hi), c1 = two_sum(a.c.hi, -ss.hi);
  const double s_rest =
      s1.lo + (a.s.lo + cs.lo + (a.c.hi * sb_lo + a.c.lo * bh + a.s.hi * cm1));
  const double c_rest =
      c1.lo + (a.c.lo - ss.lo + (a.c.hi * cm1 - a.s.hi * sb_lo - a.s.lo * bh));
  return {c1.hi + c_rest, s1.hi + s_rest};
}

}  // namespace

namespace {

// The quarter turns and the reflection: (c, s) of the reduced angle to
// exp(-2 pi i r/n) as (cos, -sin).
C turn(C cs, int quad, bool upper) {
  double c = upper ? cs.i : cs.r, s = upper ? cs.r : cs.i;
  switch (quad) {  // turn by quarters: (c, s) -> (-s, c)
    case 1: {
      const double t = c;
      c = -s, s = t;
      break;
    }
    case 2:
      c = -c, s = -s;
      break;
    case 3: {
      const double t = c;
      c = s, s = -t;
      break;
    }
    default:
      break;
  }
  return {c, -s};
}

}  // namespace

C unit_root(long long r, long long n) {
  if (r < 0 || r >= n) {
    r %= n;
    if (r < 0) r += n;
  }
  // The angle 2 pi r/n as quarter turns and (pi/2) rest/n within the next
  // quarter; past its middle, the complement's sine and cosine exchanged.
  const int quad = static_cast<int>(4 * r / n);
  std::int64_t rest = 4 * r - quad * n;
  const bool upper = 2 * rest > n;
  if (upper) rest = n - rest;
  return turn(quarter_sincos(rest, n), quad, upper);
}

UnitRoots::UnitRoots(long long n) : n_(n) {
  // Digits of the reduced angle's rest <= n/2, the fewest levels of at
  // most 256 exact roots, each level as short as it can be.
  const long long top = n / 2 + 1;
  int bits = 0;
  while ((1LL << bits) < top) ++bits;
  levels_ = (bits + 7) / 8;
  if (levels_ == 0) levels_ = 1;
  bits_ = (bits + levels_ - 1) / levels_;
  for (int l = 0; l < levels_; ++l) {
    const long long unit = 1LL << (bits_ * l);
    for (long long d = 0; d < (1LL << bits_); ++d)
      digit_[l][d] = d * unit <= n / 2 ? quarter_sincos(d * unit, n) : C{0.0, 0.0};
  }
}

C UnitRoots::operator()(long long r) const {
  const long long n = n_;
  if (r < 0 || r >= n) {
    r %= n;
    if (r < 0) r += n;
  }
  const long long r4 = 4 * r;
  const int quad = r4 < 2 * n ? (r4 < n ? 0 : 1) : (r4 < 3 * n ? 2 : 3);
  long long rest = r4 - quad * n;
  const bool upper = 2 * rest > n;
  if (upper) rest = n - rest;
  // Highest digit first, each product of (cos, sin) pairs in one order.
  const int mask = (1 << bits_) - 1;
  int l = levels_ - 1;
  C cs = digit_[l][(rest >> (bits_ * l)) & mask];
  for (--l; l >= 0; --l) {
    const C d = digit_[l][(rest >> (bits_ * l)) & mask];
    cs = {cs.r * d.r - cs.i * d.i, cs.r * d.i + cs.i * d.r};
  }
  return turn(cs, quad, upper);
}

}  // namespace kiv::fft
