// The factor solves and SSOR sweeps for AVX-512.
#if defined(__AVX512F__)
#define KIV_PRECON_PATH avx512
#include "precon/kernels.inc"

const kiv::precon::FactorKernels* const kiv::precon::kFactorAvx512 =
    &kiv::precon::avx512::kTable;
#else
#include "precon/kernels.hpp"
const kiv::precon::FactorKernels* const kiv::precon::kFactorAvx512 = nullptr;
#endif
