// The Krylov vector kernels for AVX2: four doubles per vector.
#if defined(__AVX2__)
#define KIV_KRYLOV_PATH avx2
#define KIV_KRYLOV_WIDTH 4
#include "krylov/kernels.inc"

const kiv::krylov::VectorKernels* const kiv::krylov::kVectorAvx2 = &kiv::krylov::avx2::kTable;
#else
#include "krylov/kernels.hpp"
const kiv::krylov::VectorKernels* const kiv::krylov::kVectorAvx2 = nullptr;
#endif
