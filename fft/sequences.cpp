// Many complex sequences of one length through the self-sorting complex
// engine, in the two layouts the routines take: by rows and by columns.
#include "fft/fft.hpp"

namespace kiv::fft {

void rows_transform(bool forward, int m, int n, const int* factors, const double* table, double* x,
                    double* scratch) {
  if (m == 1) return complex_transform(forward, n, factors, table, x, scratch);
  if (lanes_fit(factors)) return lanes_transform(forward, n, factors, table, m, x, scratch);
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
