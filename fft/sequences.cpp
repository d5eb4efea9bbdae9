// Many complex sequences of one length through the self-sorting complex
// engine, in the two layouts the routines take: by rows and by columns.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "fft/fft.hpp"

namespace kiv::fft {
namespace {

// Many lanes of short rows run kTileLanes lanes at a time through a buffer,
// so that each pass stays in the first-level cache instead of streaming the
// whole array; every lane goes through the operations lanes_transform()
// gives it among all, so the bits are the same.  Long rows gain nothing
// (their buffers leave that cache; measured at 64 rows of 4096), nor do
// arrays of 256 KB or less, which stay near the core all through.  (Short
// columns through the same buffer measured no faster than one at a time.)
constexpr long kTileLanes = 16;
bool tiles_pay(int m, int n) {
  const long bytes = 16L * m * n;
  return n <= 128 && m >= 2 * kTileLanes && bytes > (1L << 18);
}

// A tile of W lanes (kTileLanes but for the last) between the rows of X
// and the buffer.
template <long W>
void gather(long w, int n, long m, const double* x, double* buf) {
  const std::size_t bytes = sizeof(double) * 2 * (W > 0 ? W : w);
  for (long k = 0; k < n; ++k) std::memcpy(buf + 2 * w * k, x + 2 * k * m, bytes);
}
template <long W>
void scatter(long w, int n, long m, const double* buf, double* x) {
  const std::size_t bytes = sizeof(double) * 2 * (W > 0 ? W : w);
  for (long k = 0; k < n; ++k) std::memcpy(x + 2 * k * m, buf + 2 * w * k, bytes);
}

void tiled_lanes(bool forward, int m, int n, const int* factors, const double* table, double* x,
                 double* scratch) {
  const long t = kTileLanes;
  const double scale = 1.0 / std::sqrt(static_cast<double>(n));
  double* buf = scratch;
  double* other = scratch + 2 * t * n;
  for (long s0 = 0; s0 < m; s0 += t) {
    const long w = std::min<long>(t, m - s0);
    double* xs = x + 2 * s0;
    w == t ? gather<kTileLanes>(w, n, m, xs, buf) : gather<0>(w, n, m, xs, buf);
    const double* out =
        lanes_passes(forward, n, factors, table, static_cast<int>(w), buf, other, scale) ==
                Held::x
            ? buf
            : other;
    w == t ? scatter<kTileLanes>(w, n, m, out, xs) : scatter<0>(w, n, m, out, xs);
  }
}

}  // namespace

void rows_transform(bool forward, int m, int n, const int* factors, const double* table, double* x,
                    double* scratch) {
  if (m == 1) return complex_transform(forward, n, factors, table, x, scratch);
  if (lanes_fit(factors)) {
    if (tiles_pay(m, n)) return tiled_lanes(forward, m, n, factors, table, x, scratch);
    return lanes_transform(forward, n, factors, table, m, x, scratch);
  }
  if (m != n) {
    transpose(m, n, x, scratch);
    for (int s = 0; s < m; ++s)
      complex_transform(forward, n, factors, table, scratch + 2L * n * s, x);
    transpose(n, m, scratch, x);
  } else {
    transpose_square(n, x);
    for (int s = 0; s < m; ++s)
      complex_transform(forward, n, factors, table, x + 2L * n * s, scratch);
    transpose_square(n, x);
  }
}

void columns_transform(bool forward, int n, int m, const int* factors, const double* table,
                       double* x, double* scratch) {
  for (int s = 0; s < m; ++s)
    complex_transform(forward, n, factors, table, x + 2L * n * s, scratch);
}

}  // namespace kiv::fft
