// The checks of indices read back from caller arrays (ranges and
// permutations), which the solves of a factor and the SSOR sweeps run on
// data that may have been corrupted between calls, and the texts of the
// factorisations' size checks.
#pragma once

#include <algorithm>
#include <complex>

// The advice that ends each message about a factor read back from the
// caller's arrays; PAIR names the factorisation and the routine that read
// it ("F11DAF and F11DBF").
#define KIV_TEXT_ILU_ADVICE(PAIR)                                \
  "\n    Check that A, IROW, ICOL, IPIVP, IPIVQ, ISTR and IDIAG\n" \
  "    have not been corrupted between calls to " PAIR "."
#define KIV_TEXT_ICHOL_ADVICE(PAIR)                               \
  "\n    Check that A, IROW, ICOL, IPIV and ISTR have not been\n" \
  "    corrupted between calls to " PAIR "."

// The arrays of a factorisation (LA elements each) and its integer
// workspace, too short.
#define KIV_TEXT_LA_SMALL " ** On entry, LA .lt. 2*NNZ:\n    LA =%16ld NNZ =%16ld."
#define KIV_TEXT_LIWORK_SMALL                              \
  " ** On entry, LIWORK is too small: LIWORK =%16ld.\n" \
  "    Minimum required value of LIWORK =%16ld."

namespace kiv::precon {

// True when 1 <= v <= n, one compare.
inline bool in_range(int v, int n) {
  return static_cast<unsigned>(v) - 1u < static_cast<unsigned>(n);
}

// The first index I with P(I) repeating an earlier value (P known to hold
// values in 1..N only), or 0.  X serves as the marks.
template <class T>
int first_repeat(const int* p, int n, T* x) {
  std::fill(x, x + n, T(-1.0));
  for (int i = 0; i < n; ++i) {
    T& mark = x[p[i] - 1];
    if (std::real(mark) > 0.0) return i + 1;
    mark = T(1.0);
  }
  return 0;
}

}  // namespace kiv::precon
