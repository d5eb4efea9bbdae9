// The real and complex twins: routines that are one template body over the
// scalar type.  kiv::Twin<T>::F11BDF is F11BDF for double and F11BRF for
// complex, and Twin<T>::name.F11BDF its name as messages print it.  The
// library's bodies, the tests, the fuzz targets and the benchmarks that
// run a routine for both scalars take the pair from here.
#pragma once

#include "kiv2.h"

// Each row: the real routine, then its complex twin.
#define KIV_TWIN_ROWS(X)                                                        \
  X(F11ZAF, F11ZNF) X(F11ZBF, F11ZPF) X(F11XAF, F11XNF) X(F11XEF, F11XSF)       \
  X(F11BDF, F11BRF) X(F11BEF, F11BSF) X(F11BFF, F11BTF)                         \
  X(F11GDF, F11GRF) X(F11GEF, F11GSF) X(F11GFF, F11GTF)                         \
  X(F11DAF, F11DNF) X(F11DAZ, F11DNZ) X(F11DBF, F11DPF) X(F11DCF, F11DQF)       \
  X(F11DDF, F11DRF) X(F11DEF, F11DSF) X(F11DKF, F11DXF)                         \
  X(F11JAF, F11JNF) X(F11JAZ, F11JNZ) X(F11JBF, F11JPF)                         \
  KIV_TWIN_HOST_ROWS(X)

// The host wrappers of the twins.
#define KIV_TWIN_HOST_ROWS(X)                                                   \
  X(F11ZAF_HOST, F11ZNF_HOST) X(F11XAF_HOST, F11XNF_HOST)                       \
  X(F11XEF_HOST, F11XSF_HOST) X(F11DAF_HOST, F11DNF_HOST)                       \
  X(F11DBF_HOST, F11DPF_HOST) X(F11DCF_HOST, F11DQF_HOST)                       \
  X(F11DDF_HOST, F11DRF_HOST) X(F11DEF_HOST, F11DSF_HOST)                       \
  X(F11DKF_HOST, F11DXF_HOST) X(F11JAF_HOST, F11JNF_HOST)                       \
  X(F11JBF_HOST, F11JPF_HOST)                                                   \
  X(F11BDF_HOST, F11BRF_HOST) X(F11BEF_HOST, F11BSF_HOST)                       \
  X(F11BFF_HOST, F11BTF_HOST) X(F11GDF_HOST, F11GRF_HOST)                       \
  X(F11GEF_HOST, F11GSF_HOST) X(F11GFF_HOST, F11GTF_HOST)

namespace kiv {

template <class T>
struct Twin;

#define KIV_TWIN_REAL_(R, C) static constexpr auto R = &::R;
#define KIV_TWIN_COMPLEX_(R, C) static constexpr auto R = &::C;
#define KIV_TWIN_REAL_NAME_(R, C) const char* R = #R;
#define KIV_TWIN_COMPLEX_NAME_(R, C) const char* R = #C;

struct RealTwinNames {
  KIV_TWIN_ROWS(KIV_TWIN_REAL_NAME_)
};
struct ComplexTwinNames {
  KIV_TWIN_ROWS(KIV_TWIN_COMPLEX_NAME_)
};

template <>
struct Twin<double> {
  KIV_TWIN_ROWS(KIV_TWIN_REAL_)
  static constexpr RealTwinNames name{};
};

template <>
struct Twin<kiv2_complex> {
  KIV_TWIN_ROWS(KIV_TWIN_COMPLEX_)
  static constexpr ComplexTwinNames name{};
};

#undef KIV_TWIN_REAL_
#undef KIV_TWIN_COMPLEX_
#undef KIV_TWIN_REAL_NAME_
#undef KIV_TWIN_COMPLEX_NAME_

}  // namespace kiv
