// The roots of unity of every engine, from basic IEEE operations alone (no
// libm, whose sine and cosine differ between platforms): the same bits on
// every machine and build.
//
// exp(-2 pi i r/n): r is brought to an angle phi <= pi/4 by quarter turns
// and a reflection (exact integer work), phi is split into a + b with
// a = k pi/256 and |b| <= pi/512, and
//   sin(a + b) = sin a + (sin a (cos b - 1) + cos a sin b),
//   cos(a + b) = cos a + (cos a (cos b - 1) - sin a sin b)
// in double-double, from a table of sin a, cos a made at compile time by
// Taylor series in double-double and short series for b.  The sum carries
// about 2^-70 relative error before its final rounding, so the results are
// the correctly rounded values but for the rare value that close to a
// rounding boundary.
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
  // k = round(128 t); b = (pi/2)(t - k/128) = (pi/256) e/n, |e| <= n/2.
  const std::int64_t k = (256 * rest + n) / (2 * n);
  const std::int64_t e = 128 * rest - k * n;
  const double de = static_cast<double>(e), dn = static_cast<double>(n);
  const double qh = de / dn;
  const DD p = two_prod(qh, dn);
  const DD q = quick_two_sum(qh, ((de - p.hi) - p.lo) / dn);
  const DD b = add(mul(DD{kPi256[0], kPi256[1]}, q), DD{kPi256[2] * q.hi, 0.0});

  // sin b = b + b z (-1/6 + z/120 - ...), cos b - 1 = -b^2/2 + z^2/24 - ...
  const double z = b.hi * b.hi;
  const double sin_tail =
      b.hi * z * (-1.0 / 6 + z * (1.0 / 120 + z * (-1.0 / 5040 + z * (1.0 / 362880))));
  const DD sb = add(b, DD{sin_tail, 0.0});
  DD b2 = two_prod(b.hi, b.hi);
  b2 = quick_two_sum(b2.hi, b2.lo + 2.0 * b.hi * b.lo);
  const double cos_tail = z * z * (1.0 / 24 + z * (-1.0 / 720 + z * (1.0 / 40320)));
  const DD cm1 = add(DD{-0.5 * b2.hi, -0.5 * b2.lo}, DD{cos_tail, 0.0});

  const SinCos& a = kTable.at[k];
  const DD s = add(a.s, add(mul(a.s, cm1), mul(a.c, sb)));
  const DD c = add(a.c, add(mul(a.c, cm1), neg(mul(a.s, sb))));
  return {c.hi + c.lo, s.hi + s.lo};
}

}  // namespace

C unit_root(long long r, long long n) {
  r %= n;
  if (r < 0) r += n;
  // The angle 2 pi r/n as quarter turns and (pi/2) rest/n within the next
  // quarter; past its middle, the complement's sine and cosine exchanged.
  const std::int64_t quad = 4 * r / n;
  std::int64_t rest = 4 * r - quad * n;
  const bool upper = 2 * rest > n;
  if (upper) rest = n - rest;
  const C cs = quarter_sincos(rest, n);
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

}  // namespace kiv::fft
