// The product kernels for the SSE2 baseline: four indices per compare.
#define KIV_SPARSE_PATH sse2
#define KIV_SPARSE_LANES 4
#include "sparse/kernels.inc"

const kiv::sparse::ProductKernels* const kiv::sparse::kProductsSse2 = &kiv::sparse::sse2::kTable;
