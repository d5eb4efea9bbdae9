// The vector kernels of the Krylov methods, one name per operation for the
// real and the complex scalar: the dense layer's standard-name entries where
// it has one, small loops for the fused updates it has not.
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>

#include "dense/blas.hpp"
#include "frame/scalar.hpp"
#include "krylov/kernels.hpp"

namespace kiv::krylov {

using ::kiv::Complex;

// ---------------------------------------------------------------------------
// Sums with independent accumulators.  A single running sum waits for each
// add to finish before the next; four (or eight) chains keep the adder busy,
// and their error bound is that of a sum over a quarter of the terms.  The
// chains are combined in one fixed order, so a given input gives the same
// bits on every run and every machine (no contraction into FMAs: the library
// is built without them).

// Four partial sums, the term of element i going to lane i % 4.
template <class T>
struct Lanes {
  T v[4] = {};
  T& operator[](int lane) { return v[lane]; }
  T sum() const { return (v[0] + v[1]) + (v[2] + v[3]); }
};

// Calls BODY(i, lane) for i = 0 .. n-1 in blocks of four, lane = i % 4.
template <class Body>
inline void by_lanes(int n, Body&& body) {
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    body(i, 0);
    body(i + 1, 1);
    body(i + 2, 2);
    body(i + 3, 3);
  }
  for (int lane = 0; i < n; ++i, ++lane) body(i, lane);
}

// Conjugated inner product (x, y) = sum conj(x_i) y_i, in eight chains
// (krylov/kernels.hpp).
inline double dot(int n, const double* x, const double* y) {
  return vector_kernels().sum_products(n, x, y);
}
inline Complex dot(int n, const Complex* x, const Complex* y) {
  double re, im;
  vector_kernels().cross_sums(2LL * n, reinterpret_cast<const double*>(x),
                              reinterpret_cast<const double*>(y), &re, &im);
  return {re, im};
}

// The level-1 updates and the one-sided matrix-vector product as inline
// loops, which the compiler vectorises where the reference BLAS would run
// scalar code behind a call; each element gets the reference's operations
// in the reference's order, so the results are those bits.

// y += a x (nothing when a = 0, as DAXPY).
inline void axpy(int n, double a, const double* x, double* y) {
  if (a == 0.0 || n <= 0) return;
  vector_kernels().axpy_real(n, a, x, y);
}
inline void axpy(int n, Complex a, const Complex* x, Complex* y) {
  if (a == Complex(0.0) || n <= 0) return;
  vector_kernels().axpy_complex(n, a.real(), a.imag(), reinterpret_cast<const double*>(x),
                                reinterpret_cast<double*>(y));
}

template <class T>
inline void copy(int n, const T* x, T* y) {
  if (n > 0) std::copy(x, x + n, y);
}

template <class T>
inline void scal(int n, double a, T* x) {
  for (int i = 0; i < n; ++i) x[i] *= a;
}

// y += alpha A x, A m by n (leading dimension lda): per element of y the
// columns in order, each scaled by alpha x_j first, as DGEMV does.
template <class T>
inline void gemv_add(int m, int n, T alpha, const T* a, int lda, const T* x, T* y) {
  T ax[16];  // n <= 10 (the BiCGSTAB order)
  for (int j = 0; j < n; ++j) ax[j] = mul(alpha, x[j]);
  for (int i = 0; i < m; ++i) {
    T s = y[i];
    for (int j = 0; j < n; ++j) s += mul(ax[j], a[i + static_cast<long>(j) * lda]);
    y[i] = s;
  }
}

// The 2-norm of N doubles scaled by their largest magnitude, in order:
// the rare case whose sum of squares leaves the safe range.
inline double scaled_norm(int n, const double* x) {
  double big = 0.0;
  for (int i = 0; i < n; ++i) {
    if (std::isnan(x[i])) return x[i];
    big = std::fmax(big, std::fabs(x[i]));
  }
  if (big == 0.0 || std::isinf(big)) return big;
  double ssq = 0.0;
  for (int i = 0; i < n; ++i) {
    const double t = x[i] / big;
    ssq += t * t;
  }
  return big * std::sqrt(ssq);
}

// The 2-norm as the root of the sum of squares, which is exact to a few
// ulps whenever that sum is neither tiny (squares below the underflow
// threshold could matter) nor beyond the overflow limit; the scaled sum
// takes the rare other cases.
inline double root_of_squares(double ssq, int n, const double* x) {
  if (ssq >= 1e-280 && ssq <= 1e300) return std::sqrt(ssq);
  return scaled_norm(n, x);
}
inline double root_of_squares(double ssq, int n, const Complex* x) {
  if (ssq >= 1e-280 && ssq <= 1e300) return std::sqrt(ssq);
  return scaled_norm(2 * n, reinterpret_cast<const double*>(x));
}
template <class T>
double nrm2(int n, const T* x) {
  return root_of_squares(re(dot(n, x, x)), n, x);
}

// (x, y) and (z, y) in one pass over y, in four chains.
inline void dots(int n, const double* y, const double* x, const double* z, double* xy,
                 double* zy) {
  vector_kernels().dots_real(n, y, x, z, xy, zy);
}
inline void dots(int n, const Complex* y, const Complex* x, const Complex* z, Complex* xy,
                 Complex* zy) {
  auto d = [](const Complex* v) { return reinterpret_cast<const double*>(v); };
  vector_kernels().dots_complex(n, d(y), d(x), d(z), reinterpret_cast<double*>(xy),
                                reinterpret_cast<double*>(zy));
}

// The fused passes of the methods (krylov/kernels.hpp), on the doubles of
// the vectors; [kIsComplex<T>] picks the twin.
template <class T>
inline const double* dbl(const T* p) {
  return reinterpret_cast<const double*>(p);
}
template <class T>
inline double* dbl(T* p) {
  return reinterpret_cast<double*>(p);
}

// y = x + b y, also to U (b real).
template <class T>
inline void next_direction(int n, double b, const T* x, T* y, T* u) {
  vector_kernels().direction((kIsComplex<T> ? 2LL : 1LL) * n, b, dbl(x), dbl(y), dbl(u));
}
// y = x - b y, also to U.
inline void next_direction_sub(int n, double b, const double* x, double* y, double* u) {
  vector_kernels().direction(n, -b, x, y, u);  // x + (-b) y is x - b y, bit for bit
}
inline void next_direction_sub(int n, Complex b, const Complex* x, Complex* y, Complex* u) {
  vector_kernels().direction_sub_complex(n, dbl(&b), dbl(x), dbl(y), dbl(u));
}

// x += a p, r -= a v (r also to U unless it is null); returns ||r||^2 and
// ||x||^2 in four chains.
template <class T>
inline void two_updates(int n, double a, const T* p, const T* v, T* x, T* r, T* u, double* rr,
                        double* xx) {
  vector_kernels().two_updates[kIsComplex<T>](n, a, dbl(p), dbl(v), dbl(x), dbl(r),
                                              u != nullptr ? dbl(u) : nullptr, rr, xx);
}

// w += c v; returns (next, w), four chains.
template <class T>
inline T gram_schmidt_dot(int n, T c, const T* v, const T* next, T* w) {
  T sum;
  vector_kernels().gram_schmidt[kIsComplex<T>](n, dbl(&c), dbl(v), dbl(next), dbl(w), dbl(&sum));
  return sum;
}
// w += c v; returns ||w||^2, four chains.
template <class T>
inline double gram_schmidt_norm(int n, T c, const T* v, T* w) {
  double sum;
  vector_kernels().gram_schmidt[kIsComplex<T>](n, dbl(&c), dbl(v), nullptr, dbl(w), &sum);
  return sum;
}

// x += v; returns ||x||^2, four chains.
template <class T>
inline double add_norm(int n, const T* v, T* x) {
  return vector_kernels().add_norm[kIsComplex<T>](n, dbl(v), dbl(x));
}

// q = v; returns (s, v), four chains.
template <class T>
inline T copy_dot(int n, const T* v, const T* s, T* q) {
  T sum;
  vector_kernels().copy_dot[kIsComplex<T>](n, dbl(v), dbl(s), dbl(q), dbl(&sum));
  return sum;
}

// u = r = r - a q, then t += b w unless T is null.
template <class T>
inline void residual_step(int n, T a, const T* q, T* r, T* u, T b, const T* w, T* t) {
  vector_kernels().residual_step[kIsComplex<T>](n, dbl(&a), dbl(q), dbl(r), dbl(u), dbl(&b),
                                                dbl(w), t != nullptr ? dbl(t) : nullptr);
}

// The one-direction minimal-residual step (krylov/kernels.hpp): with X,
// x += gx r and ||x||^2 to XX; else u = a w + gx r.  Then r -= g r1,
// w -= g w1, with ||r||^2 and (s, r) for the new r.
template <class T>
inline void mr_step(int n, T a, T gx, T g, const T* s, const T* r1, const T* w1, T* r, T* w, T* x,
                    T* u, double* rr, T* sr, double* xx) {
  vector_kernels().mr_step[kIsComplex<T>](n, dbl(&a), dbl(&gx), dbl(&g), dbl(s), dbl(r1), dbl(w1),
                                          dbl(r), dbl(w), x != nullptr ? dbl(x) : nullptr,
                                          u != nullptr ? dbl(u) : nullptr, rr, dbl(sr), xx);
}

// sum |x_i| (|Re| + |Im|), weighted by |w_i| unless W is null; four chains.
template <class T>
inline double sum_abs(int n, const T* x, const double* w) {
  return vector_kernels().sum_abs[kIsComplex<T>](n, dbl(x), w);
}

// max |x_i| (|Re| + |Im|), weighted by |w_i| unless W is null; NaN when
// an element is NaN (the first in order).
template <class T>
inline double max_abs(int n, const T* x, const double* w) {
  return vector_kernels().max_abs[kIsComplex<T>](n, dbl(x), w);
}

// With X, x += a p and ||x||^2 to XX; then r -= a v with ||r||^2 to RR and,
// unless S is null, (s, r) to SR; four chains.
template <class T>
inline void step_sums(int n, T a, const T* p, const T* v, const T* s, T* x, T* r, double* rr,
                      T* sr, double* xx) {
  vector_kernels().step_sums[kIsComplex<T>](
      n, dbl(&a), x != nullptr ? dbl(p) : nullptr, dbl(v), s != nullptr ? dbl(s) : nullptr,
      x != nullptr ? dbl(x) : nullptr, dbl(r), rr, s != nullptr ? dbl(sr) : nullptr, xx);
}

// CGS's directions: h = r + b q, then u = p = h + b (q + b p).
template <class T>
inline void cgs_directions(int n, T b, const T* r, const T* q, T* h, T* p, T* u) {
  vector_kernels().cgs_directions[kIsComplex<T>](n, dbl(&b), dbl(r), dbl(q), dbl(h), dbl(p),
                                                 dbl(u));
}
// CGS's q = h - a v, then u = h = h + q.
template <class T>
inline void cgs_q(int n, T a, const T* v, T* h, T* q, T* u) {
  vector_kernels().cgs_q[kIsComplex<T>](n, dbl(&a), dbl(v), dbl(h), dbl(q), dbl(u));
}

// TFQMR's half-step: d = y + c d, x += e d, r = s2 r + c2 w; with RS,
// ||r||^2 to RS and ||x||^2 to XS (four chains).
template <class T>
inline void tfqmr_smooth(int n, T c, T e, double s2, double c2, const T* y, const T* w, T* d, T* x,
                         T* r, double* rs, double* xs) {
  vector_kernels().tfqmr_smooth[kIsComplex<T>](n, dbl(&c), dbl(&e), s2, c2, dbl(y), dbl(w),
                                               dbl(d), dbl(x), dbl(r), rs, xs);
}

// w = a w, also to U (a real).
template <class T>
inline void scale_to(int n, double a, T* w, T* u) {
  vector_kernels().scale_to((kIsComplex<T> ? 2LL : 1LL) * n, a, dbl(w), dbl(u));
}
// x += V y, V's K columns of N elements LD apart, per element in column
// order.
template <class T>
inline void combine(int n, int k, const T* y, const T* v, long long ld, T* x) {
  vector_kernels().combine[kIsComplex<T>](n, k, dbl(y), dbl(v), ld, dbl(x));
}

// The first index (from 1) of the largest |x_i| (|Re| + |Im| for complex
// values); 1 when none is larger than the first, as IDAMAX.
template <class T>
int iamax(int n, const T* x) {
  if (n < 1) return 0;
  int best = 0;
  double big = abs1(x[0]);
  for (int i = 1; i < n; ++i)
    if (abs1(x[i]) > big) {
      big = abs1(x[i]);
      best = i;
    }
  return best + 1;
}

// x / d with Smith's scaling, so that no product of the parts overflows.
inline double quotient(double x, double d) { return x / d; }
inline Complex quotient(Complex x, Complex d) {
  const double a = x.real(), b = x.imag(), c = d.real(), e = d.imag();
  if (std::fabs(c) < std::fabs(e)) {
    const double ratio = c / e, den = c * ratio + e;
    return {(a * ratio + b) / den, (b * ratio - a) / den};
  }
  const double ratio = e / c, den = e * ratio + c;
  return {(b * ratio + a) / den, (b - a * ratio) / den};
}

// x = T x or x = T^-1 x with T upper triangular (DIAG "U": unit diagonal),
// column by column in the order of the reference DTRMV/DTRSV, so the bits
// do not depend on the system BLAS.
template <class T>
void trmv(const char* diag, int n, const T* a, int lda, T* x) {
  const bool unit = diag[0] == 'U';
  for (int j = 0; j < n; ++j) {
    const T* col = a + static_cast<long>(j) * lda;
    if (x[j] == T(0.0)) continue;
    const T t = x[j];
    for (int i = 0; i < j; ++i) x[i] += mul(t, col[i]);
    if (!unit) x[j] = mul(x[j], col[j]);
  }
}
template <class T>
void trsv(const char* diag, int n, const T* a, int lda, T* x) {
  const bool unit = diag[0] == 'U';
  for (int j = n - 1; j >= 0; --j) {
    const T* col = a + static_cast<long>(j) * lda;
    if (x[j] == T(0.0)) continue;
    if (!unit) x[j] = quotient(x[j], col[j]);
    const T t = x[j];
    for (int i = j - 1; i >= 0; --i) x[i] -= mul(t, col[i]);
  }
}

// sqrt(x^2 + y^2) without overflow or harmful underflow, from the square
// root alone (correctly rounded everywhere, unlike the platform's hypot).
inline double pythag(double x, double y) {
  const double p = std::fmax(std::fabs(x), std::fabs(y)), q = std::fmin(std::fabs(x), std::fabs(y));
  if (p == 0.0 || q == 0.0 || !(p <= 1.7976931348623157e308)) return p + q;
  const double r = q / p;
  return p * std::sqrt(1.0 + r * r);
}

// Plane rotations.  rotg turns (a, b) into (r, 0): on return a = r, and
// [c s; -conj(s) c] is the rotation; rot applies it to the pair (x, y).
// The real one takes r's sign from the larger of a and b, as DROTG.
inline void rotg(double& a, double b, double& c, double& s) {
  const double safmin = 0x1p-1022, safmax = 0x1p1022;
  const double anorm = std::fabs(a), bnorm = std::fabs(b);
  if (bnorm == 0.0) {
    c = 1.0;
    s = 0.0;
    return;
  }
  if (anorm == 0.0) {
    c = 0.0;
    s = 1.0;
    a = b;
    return;
  }
  const double scl = std::fmin(safmax, std::fmax(safmin, std::fmax(anorm, bnorm)));
  const double sigma = std::copysign(1.0, anorm > bnorm ? a : b);
  const double as = a / scl, bs = b / scl;
  const double r = sigma * (scl * std::sqrt(as * as + bs * bs));
  c = a / r;
  s = b / r;
  a = r;
}
// The complex rotation (c real, s complex, r carrying the phase of a).
inline void rotg(Complex& a, Complex b, double& c, Complex& s) {
  const double abs_a = pythag(a.real(), a.imag());
  if (abs_a == 0.0) {
    c = 0.0;
    s = 1.0;
    a = b;
    return;
  }
  const double abs_b = pythag(b.real(), b.imag());
  const double scale = abs_a + abs_b;
  const double norm = scale * pythag(abs_a / scale, abs_b / scale);
  const Complex alpha = {a.real() / abs_a, a.imag() / abs_a};
  c = abs_a / norm;
  const Complex t = mul(alpha, Complex(b.real(), -b.imag()));
  s = {t.real() / norm, t.imag() / norm};
  a = {alpha.real() * norm, alpha.imag() * norm};
}
inline void rot(double& x, double& y, double c, double s) {
  const double t = c * x + s * y;
  y = c * y - s * x;
  x = t;
}
inline void rot(Complex& x, Complex& y, double c, Complex s) {
  const Complex t = c * x + s * y;
  y = c * y - std::conj(s) * x;
  x = t;
}

}  // namespace kiv::krylov
