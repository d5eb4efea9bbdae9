// The complex engine's kernels for AVX2: two complex values per vector.
#if defined(__AVX2__)
#define KIV_FFT_PATH avx2
#define KIV_FFT_WIDTH 2
#include "fft/kernels.inc"

const kiv::fft::ComplexKernels* const kiv::fft::kComplexAvx2 = &kiv::fft::avx2::kTable;
#else
#include "fft/kernels.hpp"
const kiv::fft::ComplexKernels* const kiv::fft::kComplexAvx2 = nullptr;
#endif
