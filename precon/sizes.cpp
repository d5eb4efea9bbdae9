// kiv2_driver_lwork, kiv2_factor_liwork, kiv2_factor_la: the lengths the
// drivers and the factorisations check, offered to callers (Linux
// extensions, not in the export table), from the formulas the routines
// themselves use.
#include <cstring>

#include "frame/option.hpp"
#include "frame/scalar.hpp"
#include "kiv2/precon.h"
#include "precon/sizes.hpp"

namespace {

using kiv::Complex;

bool named(const char* name, const char* routine) {
  return name != nullptr && std::strcmp(name, routine) == 0;
}

int length(const char* text) { return text == nullptr ? 0 : static_cast<int>(std::strlen(text)); }

// The shift of F11DEF/F11DSF (N when the inverse diagonal shares WORK), or
// -1 for a PRECON the driver refuses.
long long diagonal_shift(const char* precon, int n) {
  const kiv::Option p(precon == nullptr ? "" : precon, length(precon));
  if (!p.is_one_of("NJS")) return -1;
  return p.letter() == 'N' ? 0 : n;
}

template <class T>
long long nonsym(const char* method, long long shift, int n, int m) {
  const int code = kiv::krylov::method_code(method == nullptr ? "" : method, length(method));
  if (code == 0 || shift < 0) return -1;
  return kiv::precon::nonsym_requirement<T>(method, length(method), n, m, shift);
}

}  // namespace

extern "C" {

long long kiv2_driver_lwork(const char* driver, const char* method, const char* precon, int n,
                            int m) {
  if (n < 1 || method == nullptr) return -1;
  if (named(driver, "F11DCF")) return nonsym<double>(method, 0, n, m);
  if (named(driver, "F11DQF")) return nonsym<Complex>(method, 0, n, m);
  if (named(driver, "F11DEF")) return nonsym<double>(method, diagonal_shift(precon, n), n, m);
  if (named(driver, "F11DSF")) return nonsym<Complex>(method, diagonal_shift(precon, n), n, m);
  if (named(driver, "F11JQF") || named(driver, "F11JSF")) {
    if (kiv::krylov::sym_method_code(method, length(method)) == 0) return -1;
    return kiv::precon::herm_requirement(method, length(method), n);
  }
  return -1;
}

long long kiv2_factor_liwork(const char* factoriser, int n, int nnz, int la, int lfill) {
  if (n < 1 || nnz < 1) return -1;
  if (named(factoriser, "F11DAF") || named(factoriser, "F11DNF"))
    return kiv::precon::ilu_liwork(n);
  if (named(factoriser, "F11JAF") || named(factoriser, "F11JNF")) {
    if (la < kiv::precon::factor_la(nnz)) return -1;
    return kiv::precon::ichol_liwork(n, nnz, la, lfill);
  }
  return -1;
}

long long kiv2_factor_la(int nnz) { return nnz < 1 ? -1 : kiv::precon::factor_la(nnz); }

}  // extern "C"
