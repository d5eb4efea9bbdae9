// The factor solves and SSOR sweeps for AVX2.
#if defined(__AVX2__)
#define KIV_PRECON_PATH avx2
#include "precon/kernels.inc"

const kiv::precon::FactorKernels* const kiv::precon::kFactorAvx2 = &kiv::precon::avx2::kTable;
#else
#include "precon/kernels.hpp"
const kiv::precon::FactorKernels* const kiv::precon::kFactorAvx2 = nullptr;
#endif
