// The Krylov vector kernels for AVX-512: eight doubles per vector.
#if defined(__AVX512F__)
#define KIV_KRYLOV_PATH avx512
#define KIV_KRYLOV_WIDTH 8
#include "krylov/kernels.inc"

const kiv::krylov::VectorKernels* const kiv::krylov::kVectorAvx512 =
    &kiv::krylov::avx512::kTable;
#else
#include "krylov/kernels.hpp"
const kiv::krylov::VectorKernels* const kiv::krylov::kVectorAvx512 = nullptr;
#endif
