// The workspace lengths the preconditioners' routines check, in 64 bits:
// one formula each, used by the routines' own checks and by the extension
// entry points that let callers ask for them (precon/sizes.cpp).
#pragma once

#include <algorithm>

#include "krylov/krylov.hpp"

namespace kiv::precon {

// The workspace of a driver: the solver's (KNOWN, 0 for a METHOD the set-up
// will reject), N for V and SHIFT more.  A METHOD that is rejected later
// still needs room for what the driver writes before the set-up does: V,
// the shift and the set-up's block.
inline long long driver_requirement(long long known, long long n, int block, long long shift) {
  return std::max(known + shift, n + shift + block);
}

// LWORK of the nonsymmetric drivers (F11DCF, F11DEF and their complex
// twins): SHIFT is N when F11DEF keeps the inverse diagonal in WORK.
template <class T>
long long nonsym_requirement(const char* method, int method_len, long long n, long long m,
                             long long shift) {
  const int code = krylov::method_code(method, method_len);
  const long long solver = krylov::solver_workspace<T>(krylov::Family::general, code, n, m);
  return driver_requirement(solver > 0 ? solver + n : 0, n, krylov::kBlockLen<T>, shift);
}

// LWORK of the Hermitian drivers (F11JQF, F11JSF).
inline long long herm_requirement(const char* method, int method_len, long long n) {
  const int code = krylov::sym_method_code(method, method_len);
  const long long solver =
      krylov::solver_workspace<Complex>(krylov::Family::symmetric, code, n, 0);
  return driver_requirement(solver > 0 ? solver + n : 0, n, krylov::kSymBlockLen, 0);
}

// LIWORK of the incomplete LU factorisations (F11DAF, F11DNF).
inline long long ilu_liwork(long long n) { return 7 * n + 2; }

// LIWORK of the incomplete Cholesky factorisations (F11JAF, F11JNF): one
// level per possible fill entry (LFILL >= 0 only), 7N + 1 for the lists,
// buckets and counts, a true column per copy slot.
inline long long ichol_liwork(long long n, long long nnz, long long la, int lfill) {
  const long long lv = lfill >= 0 ? la - 2 * nnz + 1 : 1;
  return lv + 7 * n + (la - nnz);
}

// The least LA of the factorisations and the drivers that take a factor:
// the matrix and room behind it (the fill needs more).
inline long long factor_la(long long nnz) { return 2 * nnz; }

}  // namespace kiv::precon
