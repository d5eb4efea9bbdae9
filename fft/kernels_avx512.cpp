// The complex engine's kernels for AVX-512: four complex values per vector.
#if defined(__AVX512F__)
#define KIV_FFT_PATH avx512
#define KIV_FFT_WIDTH 4
#include "fft/kernels.inc"

const kiv::fft::ComplexKernels* const kiv::fft::kComplexAvx512 = &kiv::fft::avx512::kTable;
#else
#include "fft/kernels.hpp"
const kiv::fft::ComplexKernels* const kiv::fft::kComplexAvx512 = nullptr;
#endif
