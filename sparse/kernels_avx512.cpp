// The product kernels for AVX-512: sixteen indices per compare, the run
// ends packed in a register (a compressing store straight to memory
// measured slower than eight indices a compare).
#if defined(__AVX512F__)
#define KIV_SPARSE_PATH avx512
#define KIV_SPARSE_LANES 16
#include "sparse/kernels.inc"

const kiv::sparse::ProductKernels* const kiv::sparse::kProductsAvx512 =
    &kiv::sparse::avx512::kTable;
#else
#include "sparse/kernels.hpp"
const kiv::sparse::ProductKernels* const kiv::sparse::kProductsAvx512 = nullptr;
#endif
