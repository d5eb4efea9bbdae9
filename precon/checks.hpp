// The checks of indices read back from caller arrays (ranges and
// permutations), which the solves of a factor and the SSOR sweeps run on
// data that may have been corrupted between calls, and the texts of the
// factorisations' size checks.
#pragma once

#include <algorithm>
#include <complex>

#include "frame/errors.hpp"
#include "sparse/storage.hpp"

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

// The check of a factor read back from the caller's arrays (CHECK = 'C'):
// N; the row starts ISTR, whose NNZ = ISTR(N+1) - ISTR(1) entries from
// ISTR(1) must lie within LA and within the bound of the storage (SYM:
// SCS); the factor's storage; and each row's start against IROW, after the
// diagonal position IDIAG of the row at each diagonal entry (a factor
// whose table has no IDIAG row keeps no diagonal positions).
// Reports from the rows of MSG (N with IFAIL 2, the rest with IFAIL 3);
// true when the factor passes.
template <class Msgs>
bool factor_ok(Reporter& rep, const Msgs& msg, int n, int la, const int* irow, const int* icol,
               const int* istr, const int* idiag, bool sym) {
  if (n < 1) {
    rep.fail(2, msg.n_small, n);
    return false;
  }
  const long long first = istr[0], count = static_cast<long long>(istr[n]) - first;
  const double dn = n;
  if (first < 1 || count < 1 || first - 1 + count > la ||
      static_cast<double>(count) > (sym ? 0.5 * dn * (dn + 1.0) : dn * dn)) {
    rep.fail(3, msg.istr_invalid);
    return false;
  }
  const int off = istr[0] - 1;
  const auto c =
      sparse::check_sorted_storage(n, static_cast<int>(count), irow + off, icol + off, sym);
  if (c.code != 0) {
    sparse::report_entry(rep, msg, c.code, off + c.i, n, irow, icol, 3, sym);
    return false;
  }
  for (int k = off; k < istr[n] - 1; ++k) {
    const int r = irow[k];
    if constexpr (requires { msg.idiag; }) {
      if (r == icol[k] && idiag[r - 1] != k + 1) {
        rep.fail(3, msg.idiag, r);
        return false;
      }
    }
    if ((k == off || r > irow[k - 1]) && istr[r - 1] != k + 1) {
      rep.fail(3, msg.istr_row, r);
      return false;
    }
  }
  return true;
}

}  // namespace kiv::precon
