// The product kernels for AVX-512: eight indices per compare, as on AVX2.
// Sixteen (zmm compares, a compressing store of the run ends) measured
// slower on the products, whose work is scalar arithmetic between the
// compares.
#if defined(__AVX512F__)
#define KIV_SPARSE_PATH avx512
#define KIV_SPARSE_LANES 8
#include "sparse/kernels.inc"

const kiv::sparse::ProductKernels* const kiv::sparse::kProductsAvx512 =
    &kiv::sparse::avx512::kTable;
#else
#include "sparse/kernels.hpp"
const kiv::sparse::ProductKernels* const kiv::sparse::kProductsAvx512 = nullptr;
#endif
