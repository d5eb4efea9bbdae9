// The factor solves and SSOR sweeps for the SSE2 baseline.
#define KIV_PRECON_PATH sse2
#include "precon/kernels.inc"

const kiv::precon::FactorKernels* const kiv::precon::kFactorSse2 = &kiv::precon::sse2::kTable;
