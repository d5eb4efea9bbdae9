// Many complex sequences of one length through the self-sorting complex
// engine, in the two layouts the routines take: by rows and by columns.
#include <cmath>
#include <cstring>

#include "fft/fft.hpp"

namespace kiv::fft {
namespace {

// Many sequences by rows whose rows outrun the caches run a block of WIDTH
// lanes at a time, gathered into the scratch (2 N WIDTH complex values) and
// transformed there; per lane the operations are those of all at once.
constexpr long kBlockValues = 16384;  // complex values of a block: 256 KB

double scale(int n) { return 1.0 / std::sqrt(static_cast<double>(n)); }

int block_width(int m, int n) {
  // Past 2 MB of data, and rows long enough for their strided passes to
  // cost more than the gathering (short rows measured slower on SSE2).
  if (static_cast<long>(m) * n <= 8 * kBlockValues || n < 256) return 0;
  const long width = kBlockValues / n / 8 * 8;
  return width >= 16 && m >= 2 * width ? static_cast<int>(width) : 0;
}

void blocked_lanes(bool forward, int m, int n, const int* factors, const double* table,
                   double* x, double* scratch, int width) {
  double* a = scratch;
  double* y = scratch + 2L * n * width;
  for (int s0 = 0; s0 < m; s0 += width) {
    const int w = m - s0 < width ? m - s0 : width;
    const std::size_t bytes = sizeof(double) * 2 * static_cast<std::size_t>(w);
    for (long k = 0; k < n; ++k) std::memcpy(a + 2 * k * w, x + 2 * (k * m + s0), bytes);
    const double* r = lanes_passes(forward, n, factors, table, w, a, y, scale(n)) == Held::x ? a : y;
    for (long k = 0; k < n; ++k) std::memcpy(x + 2 * (k * m + s0), r + 2 * k * w, bytes);
  }
}

}  // namespace

void rows_transform(bool forward, int m, int n, const int* factors, const double* table, double* x,
                    double* scratch) {
  if (m == 1) return complex_transform(forward, n, factors, table, x, scratch);
  if (lanes_fit(factors)) {
    if (const int width = block_width(m, n); width > 0)
      return blocked_lanes(forward, m, n, factors, table, x, scratch, width);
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
