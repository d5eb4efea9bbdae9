// The product kernels for AVX2: eight indices per compare.
#if defined(__AVX2__)
#define KIV_SPARSE_PATH avx2
#define KIV_SPARSE_LANES 8
#include "sparse/kernels.inc"

const kiv::sparse::ProductKernels* const kiv::sparse::kProductsAvx2 = &kiv::sparse::avx2::kTable;
#else
#include "sparse/kernels.hpp"
const kiv::sparse::ProductKernels* const kiv::sparse::kProductsAvx2 = nullptr;
#endif
