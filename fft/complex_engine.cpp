// The self-sorting complex engine: Stockham passes between the data and a
// scratch array, twiddles from a table built for the factor list.
//
// Pass with factor F, m the product of the earlier factors, L = N/(m F):
//   B(i, j, q) = w^(q i) sum_p A(i, p, j) exp(-2 pi i pq/F)
// with A(i, p, j) = A[i + L p + L F j] and B(i, j, q) = B[i + L j + L m q],
// w^(q i) the table entry i of the pass's row q.
#include <cmath>
#include <cstring>
#include <utility>

#include "fft/prime_dft.hpp"
#include "fft/dft.hpp"
#include "fft/fft.hpp"
#include "fft/kernels.hpp"
#include "frame/dispatch.hpp"

namespace kiv::fft {
namespace {

// A complex value in one 16-byte vector register: the butterflies of the
// passes then add and subtract both parts at once.
typedef double v2 __attribute__((vector_size(16)));
typedef long long v2i __attribute__((vector_size(16)));
struct V {
  v2 v;
};
inline V operator+(V a, V b) { return {a.v + b.v}; }
inline V operator-(V a, V b) { return {a.v - b.v}; }
inline V operator*(double s, V a) { return {s * a.v}; }
inline v2 swapped(v2 a) { return __builtin_shuffle(a, v2i{1, 0}); }
template <bool Fwd>
inline V rot(V a) {  // times -i (forward) or +i
  return {swapped(a.v) * (Fwd ? v2{1.0, -1.0} : v2{-1.0, 1.0})};
}
// A times W, or times the conjugate of W for the backward sign.
template <bool Fwd>
inline V twiddle(V a, V w) {
  const v2 re = __builtin_shuffle(a.v, v2i{0, 0}), im = __builtin_shuffle(a.v, v2i{1, 1});
  const v2 wt = Fwd ? swapped(w.v) * v2{-1.0, 1.0} : swapped(w.v);
  return {(Fwd ? w.v : w.v * v2{1.0, -1.0}) * re + wt * im};
}
inline V load(const double* a, long k) {
  V x;
  std::memcpy(&x.v, a + 2 * k, sizeof x.v);
  return x;
}
inline void store(double* a, long k, V x) { std::memcpy(a + 2 * k, &x.v, sizeof x.v); }

// A large prime F: each DFT through the chirp convolution.  False when
// its scratch cannot be had.
template <bool Fwd>
bool convolution_pass(int f, int L, int m, const double* a, double* b, const double* rows,
                      double scale) {
  PrimeDft conv(f, rows, rows + 1, 2L * L);
  if (!conv.ready()) return false;
  const long lf = static_cast<long>(L) * f, lm = static_cast<long>(L) * m;
  C* v = conv.values();
  for (int j = 0; j < m; ++j) {
    const double* aj = a + 2 * lf * j;
    double* bj = b + 2 * L * j;
    for (int i = 0; i < L; ++i) {
      for (int p = 0; p < f; ++p) {
        const V x = load(aj, i + static_cast<long>(L) * p);
        v[p] = {x.v[0], x.v[1]};
      }
      conv.transform(Fwd);
      store(bj, i, scale * V{v2{v[0].r, v[0].i}});
      for (int q = 1; q < f; ++q) {
        V y{v2{v[q].r, v[q].i}};
        if (i > 0) y = twiddle<Fwd>(y, load(rows, static_cast<long>(q - 1) * L + i));
        store(bj, i + lm * q, scale * y);
      }
    }
  }
  return true;
}

static_assert(kGeneralRadixMax < kPrimeDftFrom, "every prime below the convolutions' has a kernel");

// Any F >= 7: the roots are the first entries of the table rows.  Those
// up to kGeneralRadixMax run on the dispatched kernel.
template <bool Fwd>
void general_pass(int f, int L, int m, const double* a, double* b, const double* rows,
                  double scale) {
  if (f >= kPrimeDftFrom && convolution_pass<Fwd>(f, L, m, a, b, rows, scale)) return;
  if (f <= kGeneralRadixMax) return kernels().general_pass(f, Fwd, L, m, a, b, rows, scale);
  // A large prime whose convolution's scratch could not be had.
  const long lf = static_cast<long>(L) * f, lm = static_cast<long>(L) * m;
  auto root = [&](int r) {
    return r == 0 ? V{v2{1.0, 0.0}} : load(rows, static_cast<long>(r - 1) * L);
  };
  const int h = f / 2;
  for (int j = 0; j < m; ++j) {
    const double* aj = a + 2 * lf * j;
    double* bj = b + 2 * L * j;
    for (int i = 0; i < L; ++i) {
      const V x0 = load(aj, i);
      V y0 = x0;
      for (int p = 1; p < f; ++p) y0 = y0 + load(aj, i + L * p);
      store(bj, i, scale * y0);
      for (int q = 1; q <= h; ++q) {
        V s = x0, d{};
        int r = 0;
        for (int p = 1; p <= h; ++p) {
          r += q;
          if (r >= f) r -= f;
          const V u = load(aj, i + L * p), v = load(aj, i + L * (f - p));
          const v2 w = root(r).v;  // (cos, -sin) of 2 pi r/f
          s = s + w[0] * (u + v);
          d = d + (-w[1]) * (u - v);
        }
        const V e = rot<Fwd>(d);
        V y1 = s + e, y2 = s - e;
        if (i > 0) {
          y1 = twiddle<Fwd>(y1, load(rows, static_cast<long>(q - 1) * L + i));
          y2 = twiddle<Fwd>(y2, load(rows, static_cast<long>(f - q - 1) * L + i));
        }
        store(bj, i + lm * q, scale * y1);
        store(bj, i + lm * (f - q), scale * y2);
      }
    }
  }
}

// The factors with kernels of their own, dispatched to the widest path.
bool own_kernel(int f) { return f <= 5 || f == 7 || f == 11 || f == 13; }

template <bool Fwd>
void run_pass(int f, int L, int m, const double* a, double* b, const double* rows, double scale) {
  if (own_kernel(f)) return kernels().pass(f, Fwd, L, m, a, b, rows, scale);
  general_pass<Fwd>(f, L, m, a, b, rows, scale);
}

// The last pass multiplies by SCALE.
template <bool Fwd>
double* passes(int n, const int* factors, const double* table, double* x, double* y,
               double scale) {
  double* a = x;
  double* b = y;
  long row = 0;
  for (int k = 0, m = 1; n > 1 && factors[k] != 0; ++k) {
    const int f = factors[k], L = n / (m * f);
    run_pass<Fwd>(f, L, m, a, b, table + 2 * row, factors[k + 1] == 0 ? scale : 1.0);
    row += static_cast<long>(f - 1) * L;
    m *= f;
    std::swap(a, b);
  }
  return a;
}

template <bool Fwd>
double* run_lanes_passes(int n, const int* factors, const double* table, long lanes, double* x,
                     double* y, double scale) {
  double* a = x;
  double* b = y;
  long row = 0;
  for (int k = 0, m = 1; n > 1 && factors[k] != 0; ++k) {
    const int f = factors[k], L = n / (m * f);
    kernels().lanes_pass(f, Fwd, L, m, lanes, a, b, table + 2 * row,
                         factors[k + 1] == 0 ? scale : 1.0);
    row += static_cast<long>(f - 1) * L;
    m *= f;
    std::swap(a, b);
  }
  return a;
}

}  // namespace

const ComplexKernels& kernels() {
  return kernels_for(PathTables<ComplexKernels>{{kComplexSse2, kComplexAvx2, kComplexAvx512}});
}

int complex_factorise(int n, int* factors) {
  int count = 0;
  auto record = [&](int f) {
    if (count == kComplexTooMany) return false;
    factors[count++] = f;
    return true;
  };
  int rest = n;
  if (n == 1) record(1);
  for (int d : {5, 4, 2, 3})
    while (rest % d == 0 && rest > 1) {
      if (!record(d)) return kComplexTooMany;
      rest /= d;
    }
  for (int d = 7, step = 4; rest > 1; d += step, step = 6 - step) {
    if (static_cast<long long>(d) * d > rest) {
      if (!record(rest)) return kComplexTooMany;
      break;
    }
    while (rest % d == 0) {
      if (!record(d)) return kComplexTooMany;
      rest /= d;
    }
  }
  factors[count] = 0;
  return count;
}

void twiddle_rows(int n, const int* factors, double* re, double* im, int stride) {
  // Entry t of a long row is the product of a root at t0, a multiple of the
  // span, and one of span roots for t - t0: one multiplication per entry,
  // span + L/span roots per row (the span near sqrt L makes that least).
  if (n <= 1) return;
  constexpr int kMaxSpan = 256;
  const UnitRoots root(n);
  const ComplexKernels& kern = kernels();
  long at = 0;
  auto put = [&](C w) {
    re[stride * at] = w.r;
    im[stride * at] = w.i;
    ++at;
  };
  for (int k = 0, m = 1; factors[k] != 0; m *= factors[k], ++k) {
    const int f = factors[k], L = n / (m * f);
    int span = 4;
    while (span < kMaxSpan && static_cast<long>(span) * span < L) span *= 2;
    for (int q = 1; q < f; ++q) {
      const long long step = static_cast<long long>(q) * m;  // q m t < f m L = N
      // Entry 0 of a row of F >= 7 holds the radix's own root.
      const long long first = f >= 7 ? step * L : 0;
      if (L <= span) {
        for (int t = 0; t < L; ++t) put(root(t == 0 ? first : step * t));
      } else {
        C near[kMaxSpan];
        for (int d = 0; d < span; ++d) near[d] = root(step * d);
        const double* others = reinterpret_cast<const double*>(near + 1);
        for (int t0 = 0; t0 < L; t0 += span) {
          const C base = root(step * t0);
          put(t0 == 0 ? root(first) : base);
          const int count = (span < L - t0 ? span : L - t0) - 1;
          if (stride == 2 && im == re + 1) {  // interleaved: the products in place
            kern.span_products(base.r, base.i, others, count, re + 2 * at);
            at += count;
          } else {
            C made[kMaxSpan];
            kern.span_products(base.r, base.i, others, count, reinterpret_cast<double*>(made));
            for (int d = 0; d < count; ++d) put(made[d]);
          }
        }
      }
    }
  }
}

void complex_table(int n, const int* factors, double* table) {
  twiddle_rows(n, factors, table, table + 1, 2);
}

Held complex_passes(bool forward, int n, const int* factors, const double* table, double* x,
                    double* y, double scale) {
  const double* r = forward ? passes<true>(n, factors, table, x, y, scale)
                            : passes<false>(n, factors, table, x, y, scale);
  return r == x ? Held::x : Held::y;
}

bool lanes_fit(const int* factors) {
  for (int k = 0; factors[k] != 0; ++k)
    if (!own_kernel(factors[k])) return false;
  return true;
}

Held lanes_passes(bool forward, int n, const int* factors, const double* table, int lanes,
                  double* x, double* y, double scale) {
  const double* r = forward ? run_lanes_passes<true>(n, factors, table, lanes, x, y, scale)
                            : run_lanes_passes<false>(n, factors, table, lanes, x, y, scale);
  return r == x ? Held::x : Held::y;
}

void lanes_transform(bool forward, int n, const int* factors, const double* table, int lanes,
                     double* x, double* y) {
  const double s = 1.0 / std::sqrt(static_cast<double>(n));
  const double* r = forward ? run_lanes_passes<true>(n, factors, table, lanes, x, y, s)
                            : run_lanes_passes<false>(n, factors, table, lanes, x, y, s);
  if (r != x) std::memcpy(x, y, sizeof(double) * 2 * n * static_cast<std::size_t>(lanes));
}

void complex_transform(bool forward, int n, const int* factors, const double* table, double* x,
                       double* y) {
  const double s = 1.0 / std::sqrt(static_cast<double>(n));
  if (complex_passes(forward, n, factors, table, x, y, s) == Held::y)
    std::memcpy(x, y, sizeof(double) * 2 * n);
}

}  // namespace kiv::fft
