// Gamma function: argument reduction to [0, 1) and a fixed Chebyshev-type
// polynomial for gamma(1 + T), with the thresholds of a double.
#include <cmath>

#include "frame/errors.hpp"
#include "frame/wrappers.hpp"
#include "kiv2.h"

namespace {

constexpr double kXbig = 170.0;      // gamma(170) is near the overflow limit
constexpr double kXsmall = 1.0e-17;  // below it, gamma(x) = 1/x to the last bit
constexpr double kXminv = 2.23e-308;
constexpr double kGbig = 4.3e+304;

// Q(2T - 1) approximates gamma(1 + T) on [0, 1]; c0 = gamma(3/2).
constexpr double kQ[24] = {
    0.886226925452758,      0.01616919872444251,   0.10370336342207545,
    -0.013411850570596776,  0.00904033494028102,   -0.002422595384362682,
    0.0009157859972889331,  -0.0002968901216332,   0.00010092814882336512,
    -3.363758332402688e-5,  1.125246429755904e-5,  -3.75499034136576e-6,
    1.25281466396672e-6,    -4.1780877635584e-7,   1.3938352259072e-7,
    -4.647749271552e-8,     1.538352152576e-8,     -5.1196133376e-9,
    1.8224316416e-9,        -6.1351395328e-10,     1.2767985664e-10,
    -4.014997504e-11,       4.265607168e-11,       -1.463812096e-11};

#define KIV_S14AA_MESSAGES(M)                                                \
  M(large_negative, " ** On entry, X is too large and negative: X =%12.4e.") \
  M(too_large, " ** On entry, X is too large: X =%12.4e.")                   \
  M(near_zero, " ** On entry, X is too close to zero: X =%12.4e.")           \
  M(negative_integer, " ** On entry, X is a negative integer: X =%12.4e.")
KIV_NAMED_MESSAGES(S14aaMessages, KIV_S14AA_MESSAGES);
constexpr S14aaMessages kMsg;

// The thresholds: true with the final value in *VALUE when no reduction is
// needed (an error, NaN, a tiny x).
template <class Rep>
bool threshold(double x, Rep& rep, double* value) {
  if (std::isnan(x)) {  // no threshold applies; NaN in, NaN out
    *value = x;
    return true;
  }
  if (std::fabs(x) > kXbig) {
    if (x < 0.0) {
      rep.fail(2, kMsg.large_negative, x);
      *value = 0.0;
      return true;
    }
    rep.fail(1, kMsg.too_large, x);
    *value = kGbig;
    return true;
  }
  if (std::fabs(x) <= kXsmall) {
    if (std::fabs(x) < kXminv) {
      rep.fail(3, kMsg.near_zero, x);
      // Both zeros give the positive value: -0.0 is not below zero.
      *value = x == 0.0 ? 1.0 / kXminv : std::copysign(1.0 / kXminv, x);
      return true;
    }
    *value = 1.0 / x;
    return true;
  }
  if (x < 0.0 && x - (std::trunc(x) - 1.0) == 1.0) {
    rep.fail(4, kMsg.negative_integer, x);
    *value = kGbig;
    return true;
  }
  return false;
}

// The argument reduction: gamma(x) = G * Q(U), U = 2T - 1, with G the product
// of G0 and COUNT factors x - k (x > 0) or x + k (x < 0; then G is inverted),
// k = 1 .. COUNT.
struct Reduction {
  double t, g0;
  int count;
  bool negative;
};

Reduction reduction(double x) {
  const double i = std::trunc(x);
  if (x < 0.0) return {x - i + 1.0, x, static_cast<int>(1.0 - i), true};
  const int m = static_cast<int>(i) - 1;
  return {x - i, m < 0 ? 1.0 / x : 1.0, m < 0 ? 0 : m, false};
}

double product(double x, const Reduction& r) {
  double g = r.g0;
  if (r.negative) {
    for (int k = 1; k <= r.count; ++k) g *= x + k;
    return 1.0 / g;
  }
  for (int k = 1; k <= r.count; ++k) g *= x - k;
  return g;
}

double polynomial(double u) {
  double q = kQ[23];
  for (int k = 22; k >= 0; --k) q = q * u + kQ[k];
  return q;
}

// Sixteen polynomials side by side, in pairs: the same multiplications and
// additions as polynomial(), in the same order, each rounded alone (no
// contraction), so every value has the bits of polynomial(u[j]).
typedef double Pair __attribute__((vector_size(16)));
constexpr int kLanes = 16;

void polynomials(const double* u, double* q) {
  Pair uu[kLanes / 2], qq[kLanes / 2];
  for (int p = 0; p < kLanes / 2; ++p) {
    uu[p] = Pair{u[2 * p], u[2 * p + 1]};
    qq[p] = Pair{kQ[23], kQ[23]};
  }
  for (int k = 22; k >= 0; --k) {
    const Pair c = {kQ[k], kQ[k]};
    for (int p = 0; p < kLanes / 2; ++p) qq[p] = qq[p] * uu[p] + c;
  }
  for (int p = 0; p < kLanes / 2; ++p) {
    q[2 * p] = qq[p][0];
    q[2 * p + 1] = qq[p][1];
  }
}

// The products of sixteen reductions side by side, in pairs, without a
// branch: the factor is x + s k with s = -1 (x > 0) or +1 (x < 0), which is
// x - k or x + k exactly, and a factor that an element does not have leaves
// it unchanged (a select, not a product); so each product has the bits of
// product().
void products(const double* x, const Reduction* r, double* g) {
  int most = 0;
  for (int j = 0; j < kLanes; ++j) most = r[j].count > most ? r[j].count : most;
  Pair xx[kLanes / 2], gg[kLanes / 2], cc[kLanes / 2], ss[kLanes / 2];
  for (int p = 0; p < kLanes / 2; ++p) {
    const Reduction &a = r[2 * p], &b = r[2 * p + 1];
    xx[p] = Pair{x[2 * p], x[2 * p + 1]};
    gg[p] = Pair{a.g0, b.g0};
    cc[p] = Pair{static_cast<double>(a.count), static_cast<double>(b.count)};
    ss[p] = Pair{a.negative ? 1.0 : -1.0, b.negative ? 1.0 : -1.0};
  }
  for (int k = 1; k <= most; ++k) {
    const Pair kk = {static_cast<double>(k), static_cast<double>(k)};
    for (int p = 0; p < kLanes / 2; ++p)
      gg[p] = kk <= cc[p] ? gg[p] * (xx[p] + ss[p] * kk) : gg[p];
  }
  const Pair zero = {0.0, 0.0}, one = {1.0, 1.0};
  for (int p = 0; p < kLanes / 2; ++p) {
    const Pair inverted = ss[p] > zero ? one / gg[p] : gg[p];
    g[2 * p] = inverted[0];
    g[2 * p + 1] = inverted[1];
  }
}

template <class Rep>
double gamma(double x, Rep& rep) {
  double value;
  if (threshold(x, rep, &value)) return value;
  const Reduction r = reduction(x);
  return product(x, r) * polynomial(2.0 * r.t - 1.0);
}

// Keeps an element's error number only: the array entry shows no message.
struct Silent {
  int ierr = 0;
  template <class... V>
  void fail(int e, kiv::Message, V...) {
    ierr = e;
  }
};

}  // namespace

extern "C" {

double KIV_CALL S14AAF(double x, char* record, int* ifail, int record_len) {
  kiv::Reporter rep("S14AAF", record, record_len);
  const double value = gamma(x, rep);
  rep.finish(ifail);
  return value;
}

int kiv2_gamma_array(int n, const double* x, double* y, int* ifail) {
  // An element's failure is its IFAIL and value: nothing is shown and
  // nothing ends the process.  Blocks of elements are reduced first and their
  // polynomials then evaluated side by side, so that the long dependent chain
  // of one element overlaps the others' (each element's operations, and so
  // its bits, are those of S14AAF).
  constexpr int kBlock = 64;
  int failed = 0;
  for (int i0 = 0; i0 < n; i0 += kBlock) {
    const int nb = n - i0 < kBlock ? n - i0 : kBlock;
    double value[kBlock], xs[kBlock], u[kBlock], g[kBlock], q[kBlock];
    Reduction r[kBlock];
    bool final[kBlock];
    for (int j = 0; j < nb; ++j) {
      Silent rep;
      xs[j] = x[i0 + j];
      final[j] = threshold(xs[j], rep, &value[j]);
      // A finished element runs through the rest as gamma(1) would.
      r[j] = reduction(final[j] ? 1.0 : xs[j]);
      if (final[j]) xs[j] = 1.0;
      u[j] = 2.0 * r[j].t - 1.0;
      if (ifail != nullptr) ifail[i0 + j] = rep.ierr;
      failed += rep.ierr != 0;
    }
    int j = 0;
    for (; j + kLanes <= nb; j += kLanes) {
      products(xs + j, r + j, g + j);
      polynomials(u + j, q + j);
    }
    for (; j < nb; ++j) {
      g[j] = product(xs[j], r[j]);
      q[j] = polynomial(u[j]);
    }
    for (int j = 0; j < nb; ++j) y[i0 + j] = final[j] ? value[j] : g[j] * q[j];
  }
  return failed;
}

double KIV_CALL S14AAF_HOST(const double* x, int* ifail) {
  return kiv::host_call("S14AAF", ifail, kiv::no_poison,
                        [&](char* rec) { return S14AAF(*x, rec, ifail, KIV2_RECORD_LEN); });
}

}  // extern "C"
