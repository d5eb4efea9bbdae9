// The Krylov vector kernels for the SSE2 baseline: two doubles per vector.
#define KIV_KRYLOV_PATH sse2
#define KIV_KRYLOV_WIDTH 2
#include "krylov/kernels.inc"

const kiv::krylov::VectorKernels* const kiv::krylov::kVectorSse2 = &kiv::krylov::sse2::kTable;
